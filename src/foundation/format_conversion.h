#pragma once
// How a printf conversion specification is read, once for the whole program:
// FormatC formats by it, and the string table checks its formats and their
// translations by it, so that what a check takes for a conversion, token and
// stop character alike, is what is formatted.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The kinds of argument that a printf conversion reads, after the default
// promotions: an integer of int's size or smaller, a wider one (long long, and
// long and size_t where they are wider than int), double, long double, a C
// string, any other pointer.
enum class FormatArgument { Int, WideInt, Double, LongDouble, Text, Pointer };

struct FORMAT_CONVERSION {
    std::size_t begin = 0;     // the '%'
    std::size_t end = 0;       // just past the conversion letter
    int stars = 0;             // '*' width and precision: ints read before the value
    FormatArgument argument{}; // what the value is read as
};

// The conversion whose '%' is at format[at] ("%%" is none and gives nullopt).
// A conversion is '%', flags of "-+ #0'", a width and a precision each of
// digits or '*', a length of hh, h, l, ll, L, j, z or t, and a letter of
// diouxX, c, eEfFgGaA, s or p, with a length that suits its letter. Nothing
// else is taken: a position ("%1$d"), "%n", an unknown letter or length, and
// a text that ends, or holds a NUL, before the letter give nullopt.
std::optional<FORMAT_CONVERSION> ReadFormatConversion(std::string_view format, std::size_t at);

// Every conversion of format in order, "%%" being none, up to its first NUL
// (where printf stops reading); nullopt when a '%' begins no whole conversion.
std::optional<std::vector<FORMAT_CONVERSION>> ReadFormatConversions(std::string_view format);
