/*
 * Turns calculator text into numbers and back. ParseLeadingDouble takes what it can from the front
 * of a text and falls back to 0, while ParseWholeText accepts a text only if the number fills it,
 * blanks aside. FormatShortNumber goes the other way.
 */
#include "performance/calculator_text.h"

#include "foundation/format.h"

#include <charconv>
#include <cmath>

namespace {

constexpr const char* BLANKS = " \t\n\v\f\r";

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(BLANKS);
    return text.substr(first, last - first + 1);
}

} // namespace

double ParseLeadingDouble(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return 0.0;
    text.remove_prefix(first);
    // from_chars takes no plus sign; a minus it reads itself.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars reads "inf" and "nan" without an error, so the finite test is what turns them
    // into 0.
    if (error != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

std::string FormatShortNumber(double value)
{
    std::string text = FormatDouble(value, "%.3f");
    // 800 starts as "800.000": the zeros go, then the bare point. Without the check for a point, a
    // plain "800" would shrink to "8".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    // -0.0004 rounds to "-0.000", which is cut to "-0".
    if (text == "-0")
        text = "0";
    return text;
}

// Writes value only on success, so a rejected text leaves the caller's number as it was.
bool ParseWholeText(std::string_view text, bool integer, double& value)
{
    text = trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    const char* const end = text.data() + text.size();
    if (integer) {
        long long whole = 0;
        const auto result = std::from_chars(text.data(), end, whole);
        // Reading must reach the end: "12.5" stops at the point and fails as an integer.
        if (result.ec != std::errc() || result.ptr != end)
            return false;
        value = static_cast<double>(whole);
        return true;
    }
    double real = 0.0;
    const auto result = std::from_chars(text.data(), end, real, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(real))
        return false;
    value = real;
    return true;
}
