/*
 * Supplies the shared text, number and layout helpers for tables of label, value and unit rows.
 * Figures that cannot be had travel as NaN through the arithmetic and become a dash only when
 * Number or Elapsed formats them.
 */
#include "reports/tables/text_table.h"

#include "foundation/format.h"
#include "foundation/string_table.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace report_text {

namespace {

// Every cell is a text; the format index only names the kind of column.
constexpr int TEXT_FORMAT = 6;

} // namespace

std::string Load(TextLoader load, unsigned id)
{
    return load ? load(id) : LoadStringOrThrow(id);
}

std::string FormatSpeedLabel(TextLoader load, FormatId id, double speed, const std::string& unit)
{
    const std::initializer_list<FormatArgument> arguments = {FormatArgument::Double, FormatArgument::Text};
    // The string table's own check lets a translation give way to the built-in text.
    const std::string format = load ? load(id.id) : LoadFormatOrThrow(id, arguments);
    // A text from the caller's loader has not been checked yet, so this test must come before
    // FormatC, which would otherwise read arguments of the wrong type.
    if (!FormatTakes(format, arguments))
        throw std::runtime_error("String with resource ID " + std::to_string(id.id) +
                                 " does not take its arguments");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    return FormatC(format.c_str(), speed, unit.c_str());
#pragma GCC diagnostic pop
}

std::string Number(double value, const char* format)
{
    return std::isfinite(value) ? FormatDouble(value, format) : NO_VALUE;
}

std::string Elapsed(double seconds)
{
    return std::isfinite(seconds) ? FormatElapsedTime(seconds) : NO_VALUE;
}

double Ratio(double a, double b)
{
    // Dividing 5 by 0 would give infinity, which still passes a test such as "> 0"; NaN fails it.
    return b != 0.0 ? a / b : std::numeric_limits<double>::quiet_NaN();
}

void SetTextColumns(CDataTable& table, const TEXT_COLUMNS& columns)
{
    table.m_nHeadingLines = 0;
    // The index one past the last column stands for the row headings, and zero width hides them.
    // The table's column count must therefore be set before this call.
    table.SetColumn(table.m_nColumns, TABLE_COLUMN{{"", "", "", ""}, 0, 0, 0, TA_LEFT});
    table.SetColumn(
        0, TABLE_COLUMN{{"", "", "", ""}, TEXT_FORMAT, columns.labelWidth, columns.labelSpacing, TA_LEFT});
    table.SetColumn(
        1, TABLE_COLUMN{{"", "", "", ""}, TEXT_FORMAT, columns.valueWidth, columns.valueSpacing, TA_RIGHT});
    table.SetColumn(2, TABLE_COLUMN{{"", "", "", ""}, TEXT_FORMAT, columns.unitWidth, 0, TA_LEFT});
}

} // namespace report_text
