#pragma once
// The identifiers of the texts of the foundation by name, one IDS_ constant
// each, made from strings.inc, strings_storage.inc and strings_table.inc, where
// each text and its name are written once.
#include "foundation/format_id.h"

#define TEXT(name, identifier, text) inline constexpr unsigned name = identifier;
#define FORMAT(name, identifier, text) inline constexpr FormatId name{identifier};
#include "foundation/strings.inc"
#include "foundation/strings_storage.inc"
#include "foundation/strings_table.inc"
#undef FORMAT
#undef TEXT
