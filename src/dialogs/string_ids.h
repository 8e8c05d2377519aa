#pragma once
// The identifiers of the component dialogs' texts by name, made from strings.inc.
#include "foundation/format_id.h"

#define TEXT(name, identifier, text) inline constexpr unsigned name = identifier;
#define FORMAT(name, identifier, text) inline constexpr FormatId name{identifier};
#include "dialogs/strings.inc"
#include "dialogs/strings_editors.inc"
#undef FORMAT
#undef TEXT
