#include "foundation/format.h"

#include "foundation/format_conversion.h"
#include "foundation/numeric.h"
#include "foundation/units.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <optional>
#include <string_view>
#include <vector>

namespace {

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Switches this thread to the C locale for one formatting call.
class CLocaleScope {
public:
    CLocaleScope() : m_Previous(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(m_Previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_Previous;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
// One conversion (spec holds exactly one, with its '*' ints before the value).
template <class... Values> std::string formatOne(const std::string& spec, Values... values)
{
    char small[128];
    const int needed = std::snprintf(small, sizeof small, spec.c_str(), values...);
    if (needed < 0)
        return {};
    if (static_cast<std::size_t>(needed) < sizeof small)
        return std::string(small, static_cast<std::size_t>(needed));
    std::vector<char> big(static_cast<std::size_t>(needed) + 1);
    std::snprintf(big.data(), big.size(), spec.c_str(), values...);
    return std::string(big.data(), static_cast<std::size_t>(needed));
}
#pragma GCC diagnostic pop

// A number printed with a sign but no digit other than 0: a negative value
// that rounds to zero, which reads as a fault ("-0.0").
bool isSignedZero(const std::string& text)
{
    bool zero = false;
    for (char c : text) {
        if (c >= '1' && c <= '9')
            return false;
        zero = zero || c == '0';
    }
    return zero && text.find('-') != std::string::npos;
}

// printf of format, one conversion at a time, so that a floating value that
// rounds to zero prints as zero without a sign, in its field's width. A '%'
// that begins no conversion the string table's checks take (see
// format_conversion.h) reads no argument: it and the rest of the format are
// kept as written.
std::string vformat(const char* format, va_list args)
{
    CLocaleScope scope;
    std::string out;
    const char* p = format;
    while (*p) {
        const char* percent = std::strchr(p, '%');
        if (!percent) {
            out.append(p);
            break;
        }
        out.append(p, percent);
        if (percent[1] == '%') {
            out += '%';
            p = percent + 2;
            continue;
        }
        const std::string_view rest(percent);
        const std::optional<FORMAT_CONVERSION> conversion = ReadFormatConversion(rest, 0);
        if (!conversion) {
            out.append(rest);
            break;
        }
        int stars[2] = {0, 0};
        for (int i = 0; i < conversion->stars; ++i)
            stars[i] = va_arg(args, int);
        const std::string spec(rest.substr(0, conversion->end));
        p = percent + conversion->end;
        const auto one = [&](auto value) {
            switch (conversion->stars) {
            case 0:
                return formatOne(spec, value);
            case 1:
                return formatOne(spec, stars[0], value);
            default:
                return formatOne(spec, stars[0], stars[1], value);
            }
        };
        const bool isUnsigned = std::strchr("ouxX", spec.back()) != nullptr;
        switch (conversion->argument) {
        case FormatArgument::LongDouble: {
            const long double value = va_arg(args, long double);
            std::string text = one(value);
            out += std::signbit(value) && isSignedZero(text) ? one(0.0L) : text;
            break;
        }
        case FormatArgument::Double: {
            const double value = va_arg(args, double);
            std::string text = one(value);
            out += std::signbit(value) && isSignedZero(text) ? one(0.0) : text;
            break;
        }
        case FormatArgument::Text:
            out += one(va_arg(args, const char*));
            break;
        case FormatArgument::Pointer:
            out += one(va_arg(args, void*));
            break;
        case FormatArgument::WideInt:
            out += isUnsigned ? one(va_arg(args, unsigned long long)) : one(va_arg(args, long long));
            break;
        case FormatArgument::Int:
            out += isUnsigned ? one(va_arg(args, unsigned)) : one(va_arg(args, int));
            break;
        }
    }
    return out;
}

// True when the first conversion of format reads an integer wider than int.
bool readsWideInteger(const char* format)
{
    const auto conversions = ReadFormatConversions(format);
    return conversions && !conversions->empty() && conversions->front().argument == FormatArgument::WideInt;
}

} // namespace

std::string FormatC(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    return text;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string FormatDouble(double value, const char* format)
{
    return FormatC(format, value);
}

// Formats written for 32-bit longs ("%5ld") are common in the table patterns;
// a long on this platform is wider, so the value is widened to match the format.
std::string FormatInt(int value, const char* format)
{
    if (readsWideInteger(format))
        return FormatC(format, static_cast<long>(value));
    return FormatC(format, value);
}
#pragma GCC diagnostic pop

std::string FormatElapsedTime(double seconds)
{
    if (std::isnan(seconds))
        seconds = 0.0;
    if (seconds < 0.0) {
        // A duration that rounds to nothing has no sign.
        const std::string magnitude = FormatElapsedTime(-seconds);
        return magnitude == "0:00:00" ? magnitude : "-" + magnitude;
    }
    // Durations beyond the counters' range are shown at their limit.
    constexpr double maxSeconds = 4294967295.0 * SECONDS_PER_HOUR;
    if (seconds > maxSeconds)
        seconds = maxSeconds;

    unsigned long long hours = static_cast<unsigned long long>(std::floor(seconds / SECONDS_PER_HOUR));
    unsigned long long minutes = static_cast<unsigned long long>(
        std::floor((seconds - static_cast<double>(hours) * SECONDS_PER_HOUR) / SECONDS_PER_MINUTE));
    unsigned long long secs =
        static_cast<unsigned long long>(RoundTo(seconds - static_cast<double>(hours) * SECONDS_PER_HOUR -
                                                    static_cast<double>(minutes) * SECONDS_PER_MINUTE,
                                                0));
    while (secs >= 60) {
        secs -= 60;
        ++minutes;
    }
    while (minutes >= 60) {
        minutes -= 60;
        ++hours;
    }
    return FormatC("%01llu:%02llu:%02llu", hours, minutes, secs);
}

int ParseLeadingInt(std::string_view text)
{
    std::size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string_view::npos)
        return 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-')
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            break;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}
