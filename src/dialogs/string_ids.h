#pragma once
// The identifiers of the component dialogs' texts by name, made from strings.inc.
#define TEXT(name, identifier, text) inline constexpr unsigned name = identifier;
#include "dialogs/strings.inc"
#include "dialogs/strings_editors.inc"
#undef TEXT
