#pragma once
// The identifiers of the documents' texts by name, one IDS_ constant each,
// made from the strings*.inc files beside it, where each text and its name
// are written once.
#include "foundation/format_id.h"

#define TEXT(name, identifier, text) inline constexpr unsigned name = identifier;
#define FORMAT(name, identifier, text) inline constexpr FormatId name{identifier};
#include "documents/strings.inc"
#include "documents/strings_comparison.inc"
#include "documents/strings_edit.inc"
#include "documents/strings_fuel_map.inc"
#undef FORMAT
#undef TEXT
