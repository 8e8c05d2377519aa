#pragma once
// The identifiers of the texts of the route simulation by name, one IDS_
// constant each, made from strings.inc, where each text and its name are
// written once.
#define TEXT(name, identifier, text) inline constexpr unsigned name = identifier;
#include "simulation/strings.inc"
#undef TEXT
