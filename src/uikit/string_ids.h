#pragma once
// The identifiers of the window kit's texts by name, one IDS_ constant each,
// made from strings.inc, where each text and its name are written once.
#define TEXT(name, identifier, text) inline constexpr unsigned name = identifier;
#include "uikit/strings.inc"
#undef TEXT
