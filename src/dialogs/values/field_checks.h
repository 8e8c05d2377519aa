#pragma once
// What every component dialog does with the text of an edit field, without
// any window: numbers shown and read in the C locale whatever the user's
// locale, and the standard prompts for a text that is refused.
//
// A check returns the prompt to show, or an empty string when the text is
// taken; it writes the value only then. The dialogs run their checks through
// CFieldValidator (dialogs/field_validator.h), which shows the first prompt
// and puts the focus on its field.
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Up to 15 significant digits without trailing zeros: 1.27, 6.096, 80000.
std::string FormatFieldNumber(double value);

// The whole text as a finite number (blanks around it allowed); none when
// anything else is in it, it is empty, or it reads as NaN or infinity.
[[nodiscard]] std::optional<double> ParseFieldNumber(std::string_view text);

// The leading numeric part of the text, as fields that are checked when they
// lose the focus read it ("2.5x" is 2.5); 0 when there is none or it is not
// finite ("nan", "inf").
double ParseLeadingNumber(std::string_view text);

// Significant digits a range prompt gives its limits, by the kind of value the
// field holds: most fields hold doubles; a field whose limit is the largest
// single-precision value holds a float's worth.
inline constexpr int DOUBLE_FIELD_DIGITS = std::numeric_limits<double>::digits10;
inline constexpr int FLOAT_FIELD_DIGITS = std::numeric_limits<float>::digits10;

// A limit as a range prompt tells it: "%g" with that many digits, so the
// largest float reads 3.40282e+38 rather than its 39 digits.
std::string FormatRangeLimit(double limit, int digits = DOUBLE_FIELD_DIGITS);

// "Please enter a number." when the text is not one; "Please enter a number
// between <low> and <high>." when it lies outside low..high as the prompt
// tells them (FormatRangeLimit with digits; both taken).
std::string CheckNumberField(std::string_view text, double low, double high, double& value,
                             int digits = DOUBLE_FIELD_DIGITS);
std::string CheckNumberField(std::string_view text, double& value);

// "Enter no more than <most> characters." for a longer text (counted in UTF-8
// characters).
std::string CheckTextField(std::string_view text, std::size_t most, std::string& value);
