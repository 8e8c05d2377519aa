#pragma once
// Reading and showing the numbers of the calculator dialogs. They read what
// the user types as it is typed: the number at the start of a text, whatever
// follows it; and show a value with a printf precision, or "***" where there
// is none to show.
#include <string>
#include <string_view>

// What a result shows when it cannot be computed.
inline constexpr const char* NO_RESULT_TEXT = "***";

// The real number at the start of text (leading blanks, a sign, digits, a
// point, an exponent; what follows is ignored). No number, one too large for
// a double, or one that is not finite, gives 0.
double ParseLeadingDouble(std::string_view text);

// Only the first this many characters of a field are read.
inline constexpr std::size_t CALC_FIELD_READ_LENGTH = 19;

// value with at most three decimals and no trailing zeros ("72.42", "1.125", "800").
std::string FormatShortNumber(double value);

// Whether text is a whole number (blanks around it allowed) and that number;
// integer asks for digits only.
[[nodiscard]] bool ParseWholeText(std::string_view text, bool integer, double& value);
