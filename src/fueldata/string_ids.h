#pragma once
// The identifiers of the texts of the fuel data table by name, one IDS_
// constant each, made from strings.inc, where each text and its name are
// written once.
#define TEXT(name, identifier, text) inline constexpr unsigned name = identifier;
#include "fueldata/strings.inc"
#undef TEXT
