#pragma once
// The identifiers of the texts of the data-file manager and the data
// verification by name, one IDS_ constant each, made from strings.inc, where
// each text and its name are written once.
#define TEXT(name, identifier, text) inline constexpr unsigned name = identifier;
#include "dataset/strings.inc"
#undef TEXT
