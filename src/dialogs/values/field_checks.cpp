#include "dialogs/values/field_checks.h"

#include "dialogs/string_ids.h"
#include "foundation/format.h"
#include "foundation/string_table.h"

#include <charconv>
#include <cmath>

std::string FormatFieldNumber(double value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    std::string shown(text, result.ptr);
    // to_chars writes "1e+06" where a field shows plain digits. Plain, the
    // largest and smallest doubles take over 300 characters.
    if (shown.find('e') != std::string::npos) {
        char digits[400];
        const auto fixed = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
        if (fixed.ec == std::errc())
            shown.assign(digits, fixed.ptr);
    }
    return shown;
}

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// from_chars takes no leading '+', which a user may type; only one sign is a
// number's, so "+-3" is none.
std::from_chars_result readNumber(std::string_view text, double& value)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+'))
            return {text.data(), std::errc::invalid_argument};
    }
    return std::from_chars(text.data(), text.data() + text.size(), value);
}

} // namespace

std::optional<double> ParseFieldNumber(std::string_view text)
{
    text = trimmed(text);
    double value = 0.0;
    const auto result = readNumber(text, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    // from_chars reads "nan" and "inf", which no field means and every range
    // test lets through (a NaN compares false with both limits).
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

double ParseLeadingNumber(std::string_view text)
{
    text = trimmed(text);
    double value = 0.0;
    if (readNumber(text, value).ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

std::string FormatRangeLimit(double limit, int digits)
{
    return FormatC("%.*g", digits, limit);
}

std::string CheckNumberField(std::string_view text, double low, double high, double& value, int digits)
{
    const std::optional<double> number = ParseFieldNumber(text);
    if (!number)
        return LoadStringOrThrow(IDS_FIELD_ENTER_NUMBER);
    // The limits as the prompt shows them: 6 x 0.3048 m is 1.8288000000000002
    // in binary, and the 1.8288 the prompt offers must be taken.
    const std::string lowText = FormatRangeLimit(low, digits);
    const std::string highText = FormatRangeLimit(high, digits);
    const double shownLow = ParseFieldNumber(lowText).value_or(low);
    const double shownHigh = ParseFieldNumber(highText).value_or(high);
    if (*number < shownLow || *number > shownHigh)
        return FormatText(IDS_FIELD_NUMBER_RANGE, lowText.c_str(), highText.c_str());
    value = *number;
    return {};
}

std::string CheckNumberField(std::string_view text, double& value)
{
    const std::optional<double> number = ParseFieldNumber(text);
    if (!number)
        return LoadStringOrThrow(IDS_FIELD_ENTER_NUMBER);
    value = *number;
    return {};
}

std::string CheckTextField(std::string_view text, std::size_t most, std::string& value)
{
    std::size_t characters = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    if (characters > most)
        return FormatText(IDS_FIELD_TEXT_TOO_LONG, static_cast<int>(most));
    value = std::string(text);
    return {};
}
