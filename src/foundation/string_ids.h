#pragma once
// The identifiers of the texts of the foundation by name, one IDS_ constant
// each, made from strings.inc, strings_storage.inc and strings_table.inc, where
// each text and its name are written once.
#define TEXT(name, identifier, text) inline constexpr unsigned name = identifier;
#include "foundation/strings.inc"
#include "foundation/strings_storage.inc"
#include "foundation/strings_table.inc"
#undef TEXT
