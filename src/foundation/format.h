#pragma once
// Number-to-text helpers. All of them format as the C locale does, whatever
// locale the process runs in, and none of them cuts its result short.
#include <string>
#include <string_view>

// printf into a string under the C locale.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

// value with a printf format that takes one double, such as "%8.3f".
std::string FormatDouble(double value, const char* format);

// value with a printf format that takes one int, such as "%5d".
std::string FormatInt(int value, const char* format);

// A duration in seconds as h:mm:ss ("1:02:05"); hours keep counting past a day.
// A negative duration is shown with a leading minus sign.
std::string FormatElapsedTime(double seconds);

// The integer at the start of text as atoi reads it (leading blanks, a sign,
// digits; anything else ends the number, no digits give 0), except that a
// number too large for an int stops at its limit instead of being undefined.
int ParseLeadingInt(std::string_view text);
