#pragma once
// What the report tables of label, value and unit rows share: their texts by
// number, labels filled with a speed, values that never read "inf" or "nan",
// and the three text columns under no heading lines.
#include "foundation/data_table.h"
#include "foundation/format_id.h"

#include <string>

namespace report_text {

// How a table reads its texts; a text that cannot be had throws.
using TextLoader = std::string (*)(unsigned id);

// The value shown where a figure does not apply or cannot be had.
inline constexpr const char* NO_VALUE = "-";

// The text of id through load, or from the string table without one.
std::string Load(TextLoader load, unsigned id);

// The text of id filled with a speed and its unit label. A text whose
// conversions do not take a double and a text, in that order, throws
// std::runtime_error and is never used as a format.
std::string FormatSpeedLabel(TextLoader load, FormatId id, double speed, const std::string& unit);

// value through a printf format that takes one double; NO_VALUE when the value
// is not a finite number.
std::string Number(double value, const char* format);

// seconds as h:mm:ss; NO_VALUE when not a finite number.
std::string Elapsed(double seconds);

// a / b, for a number; NaN (so NO_VALUE once formatted) when b is 0.
double Ratio(double a, double b);

// The layout of a label, value and unit table: no heading lines, the row
// headings hidden, three left-, right- and left-aligned text columns of the
// given widths and spacings (the unit column has none).
struct TEXT_COLUMNS {
    int labelWidth;
    int labelSpacing;
    int valueWidth;
    int valueSpacing;
    int unitWidth;
};
void SetTextColumns(CDataTable& table, const TEXT_COLUMNS& columns);

} // namespace report_text
