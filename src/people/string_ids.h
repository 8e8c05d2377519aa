#pragma once
// The identifiers of the people's texts (login, users, customers, access
// codes) by name, one IDS_ constant each, made from strings.inc, where each
// text and its name are written once.
#define TEXT(name, identifier, text) inline constexpr unsigned name = identifier;
#include "people/strings.inc"
#undef TEXT
