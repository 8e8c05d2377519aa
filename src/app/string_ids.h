#pragma once
// The identifiers of the application shell's texts by name, one IDS_ constant
// each, made from strings.inc, where each text and its name are written once.
#include "foundation/format_id.h"

#define TEXT(name, identifier, text) inline constexpr unsigned name = identifier;
#define FORMAT(name, identifier, text) inline constexpr FormatId name{identifier};
#include "app/strings.inc"
#include "app/strings_frame.inc"
#include "app/strings_open.inc"
#include "app/strings_perfcomp.inc"
#include "app/strings_print.inc"
#include "app/strings_simcomp.inc"
#undef FORMAT
#undef TEXT
