#pragma once
// How the user and customer dialogs compare and order the names they list.
// A row of such a list is always found by the name kept with it, never by
// reading its text back: "Ann" is the beginning of "Anna", and a customer's
// name may itself hold a parenthesis.
#include <cstddef>
#include <string_view>

// Equal as the user and customer tables match their names: without regard to
// ASCII letter case.
bool SameName(std::string_view a, std::string_view b);

// The order of a sorted list: without regard to ASCII letter case, then by
// the bytes, so that two texts differing only in case keep one order.
bool ListedBefore(std::string_view a, std::string_view b);

// The number of characters of UTF-8 text; each byte that begins no
// well-formed character counts as one.
std::size_t CharacterCount(std::string_view text);
