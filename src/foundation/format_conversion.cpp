/*
 * Parses printf conversion specifications and classifies the argument each one reads.
 * ReadFormatConversions scans a format for '%' and hands each one that is not part of "%%" to
 * ReadFormatConversion, which moves an index over flags, width, precision, length and letter in
 * that order. The letter and length then go through argumentOf, and for integers integerOf, to
 * become a FormatArgument. Nothing is kept between calls, and a nullopt at any stage passes up and
 * refuses the whole result.
 */
#include "foundation/format_conversion.h"

#include <cstdint>
#include <cstring>

namespace {

// What an integer conversion with that length reads; nullopt for a length
// that is not an integer's or a size this platform's printf reads as neither
// int nor long long.
std::optional<FormatArgument> integerOf(std::string_view length)
{
    std::size_t bytes = sizeof(int);
    if (length == "l")
        bytes = sizeof(long);
    else if (length == "ll")
        bytes = sizeof(long long);
    else if (length == "j")
        bytes = sizeof(std::intmax_t);
    else if (length == "z")
        bytes = sizeof(std::size_t);
    else if (length == "t")
        bytes = sizeof(std::ptrdiff_t);
    else if (!length.empty() && length != "h" && length != "hh")
        return std::nullopt;
    // Sizes are compared, not names: where long has 8 bytes, "%ld" falls through to WideInt; where
    // it has 4, it is Int like "%d".
    if (bytes == sizeof(int))
        return FormatArgument::Int;
    if (bytes == sizeof(long long))
        return FormatArgument::WideInt;
    return std::nullopt;
}

std::optional<FormatArgument> argumentOf(char letter, std::string_view length)
{
    // strchr also finds the terminating NUL, so letter must not be '\0'; the letter check in
    // ReadFormatConversion sees to that.
    if (std::strchr("diouxX", letter))
        return integerOf(length);
    if (std::strchr("eEfFgGaA", letter)) {
        if (length.empty() || length == "l")
            return FormatArgument::Double;
        if (length == "L")
            return FormatArgument::LongDouble;
        return std::nullopt;
    }
    if (!length.empty())
        return std::nullopt; // wide characters and texts
    switch (letter) {
    case 'c':
        return FormatArgument::Int;
    case 's':
        return FormatArgument::Text;
    case 'p':
        return FormatArgument::Pointer;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<FORMAT_CONVERSION> ReadFormatConversion(std::string_view format, std::size_t at)
{
    const auto is = [&](std::size_t k, const char* set) {
        // Past the end or at a NUL this is false for every set, so callers may probe any index
        // without a bounds check.
        return k < format.size() && format[k] != '\0' && std::strchr(set, format[k]) != nullptr;
    };
    const auto digits = [&](std::size_t k) {
        while (is(k, "0123456789"))
            ++k;
        return k;
    };
    if (!is(at, "%") || is(at + 1, "%"))
        return std::nullopt;
    FORMAT_CONVERSION conversion;
    conversion.begin = at;
    std::size_t k = at + 1;
    // The digits are only looked past here; k stays put, so that a leading 0 is still read as a
    // flag.
    if (is(digits(k), "$"))
        return std::nullopt; // a position
    while (is(k, "-+ #0'"))
        ++k;
    // A width, then a precision after its '.': digits, or a '*' that reads an int.
    for (bool precision = false;; precision = true) {
        if (is(k, "*")) {
            ++conversion.stars;
            ++k;
            if (is(k, "0123456789$"))
                return std::nullopt; // "%*5d", or a position for the '*'
        } else {
            k = digits(k);
        }
        // The second pass ends here, so another '.' is left for the letter check to refuse.
        // "%-*.3f" leaves with stars 1 and k at the 'f', index 5, giving end 6.
        if (precision || !is(k, "."))
            break;
        ++k;
    }
    const std::size_t lengthStart = k;
    if (is(k, "hl")) {
        const char first = format[k++];
        // Only the same letter twice is one length; in "%hld" the 'l' is left over and fails as a
        // letter.
        if (k < format.size() && format[k] == first)
            ++k; // hh, ll
    } else if (is(k, "Ljzt")) {
        ++k;
    }
    const std::string_view length = format.substr(lengthStart, k - lengthStart);
    if (!is(k, "diouxXceEfFgGaAsp"))
        return std::nullopt;
    const std::optional<FormatArgument> argument = argumentOf(format[k], length);
    if (!argument)
        return std::nullopt;
    conversion.argument = *argument;
    conversion.end = k + 1;
    return conversion;
}

std::optional<std::vector<FORMAT_CONVERSION>> ReadFormatConversions(std::string_view format)
{
    format = format.substr(0, format.find('\0'));
    std::vector<FORMAT_CONVERSION> found;
    for (std::size_t at = format.find('%'); at != std::string_view::npos; at = format.find('%', at)) {
        if (at + 1 < format.size() && format[at + 1] == '%') {
            // Both signs are skipped, or the second would begin a conversion: "%%d" has none.
            at += 2;
            continue;
        }
        const std::optional<FORMAT_CONVERSION> conversion = ReadFormatConversion(format, at);
        if (!conversion)
            return std::nullopt;
        found.push_back(*conversion);
        at = conversion->end;
    }
    // Empty, not nullopt, when the format has no conversions.
    return found;
}
