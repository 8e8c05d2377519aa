#pragma once
// The identifiers of the texts of the data-file manager and the data
// verification by name, one IDS_ constant each, made from strings.inc, where
// each text and its name are written once.
#include "foundation/format_id.h"

#define TEXT(name, identifier, text) inline constexpr unsigned name = identifier;
#define FORMAT(name, identifier, text) inline constexpr FormatId name{identifier};
#include "dataset/strings.inc"
#undef FORMAT
#undef TEXT
