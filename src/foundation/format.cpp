#include "foundation/format.h"

#include "foundation/numeric.h"
#include "foundation/units.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <locale.h>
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

std::string vformat(const char* format, va_list args)
{
    CLocaleScope scope;
    char small[128];
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (needed < 0)
        return {};
    if (static_cast<std::size_t>(needed) < sizeof small)
        return std::string(small, static_cast<std::size_t>(needed));
    std::vector<char> big(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(big.data(), big.size(), format, args);
    return std::string(big.data(), static_cast<std::size_t>(needed));
}

// True when the first conversion of format has an 'l' length modifier.
bool usesLongArgument(const char* format)
{
    for (const char* p = format; *p; ++p) {
        if (*p != '%')
            continue;
        if (p[1] == '%') {
            ++p;
            continue;
        }
        for (++p; *p && std::strchr("-+ #0123456789.*", *p); ++p) {
        }
        return *p == 'l';
    }
    return false;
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
std::string FormatDouble(double value, const char* format) { return FormatC(format, value); }

// Formats written for 32-bit longs ("%5ld") are common in the table patterns;
// a long on this platform is wider, so the value is widened to match the format.
std::string FormatInt(int value, const char* format)
{
    if (usesLongArgument(format))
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
