/*
 * Checks the text that table cells give for a width and a number of decimals, and that new cells
 * carry no overrides. Small helpers wrap the value types in pointers to their common base, so one
 * list of cases goes through the same Format call. The expected texts follow printf's field rules:
 * the width pads on the left and does not cut.
 */
#include "foundation/value.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>

namespace {
namespace TORVANE_UNITY_ID {

struct FormatCase {
    const char* name;
    // Held by pointer because GoogleTest copies its parameters, and a copy by base type would lose
    // the derived cell.
    std::shared_ptr<CValue> cell;
    int width;
    int precision;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.name;
}

std::shared_ptr<CValue> Double(double v)
{
    return std::make_shared<CDoubleValue>(v);
}
std::shared_ptr<CValue> Long(int v)
{
    return std::make_shared<CLongValue>(v);
}
std::shared_ptr<CValue> String(const char* s)
{
    return std::make_shared<CStringValue>(s);
}
std::shared_ptr<CValue> Time(double s)
{
    return std::make_shared<CTimeValue>(s);
}

class CellFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CellFormat, GivesPrintfFieldText)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(c.cell->Format(c.width, c.precision), c.expected);
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. 59.6 is rounded to 60 before it is split, or
// the seconds would read 60, and hours do not wrap at 24. 1.25 is exact in binary, so it is a true
// tie and goes to the even digit, 1.2.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellFormat,
    ::testing::Values(FormatCase{"DoubleWidth6Precision1", Double(12.345), 6, 1, "  12.3"},
                      FormatCase{"DoubleWidth8Precision3", Double(12.345), 8, 3, "  12.345"},
                      FormatCase{"DoubleWidth0Precision0", Double(12.345), 0, 0, "12"},
                      FormatCase{"DoubleRoundsHalfCents", Double(1234.5), 12, 2, "     1234.50"},
                      // A value that rounds to zero prints without a sign, in its width.
                      FormatCase{"NegativeRoundsToUnsignedZero", Double(-0.04), 5, 1, "  0.0"},
                      FormatCase{"NegativeZeroLosesItsSign", Double(-0.0), 4, 1, " 0.0"},
                      FormatCase{"NegativeThatRoundsAwayFromZeroKeepsItsSign", Double(-0.06), 5, 1, " -0.1"},
                      FormatCase{"NumberWiderThanWidthComesOutWhole", Double(123456.789), 6, 1, "123456.8"},
                      FormatCase{"LongWidth5", Long(42), 5, 0, "   42"},
                      FormatCase{"LongWiderThanWidth", Long(42), 1, 0, "42"},
                      FormatCase{"LongIgnoresPrecision", Long(-7), 4, 3, "  -7"},
                      FormatCase{"StringPadded", String("abc"), 6, 0, "   abc"},
                      FormatCase{"StringNeverCut", String("abc"), 2, 0, "abc"},
                      FormatCase{"TimeWidth8", Time(3725), 8, 0, " 1:02:05"},
                      FormatCase{"TimeSecondsRoundUpToMinute", Time(59.6), 0, 0, "0:01:00"},
                      FormatCase{"TimeHoursPastADay", Time(25 * 3600 + 61), 3, 2, "25:01:01"},
                      FormatCase{"NegativeWidthTakenAsZero", Double(1.25), -5, 1, "1.2"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// A value set from the start would override the column's alignment or the current font in cells
// that did not ask for it.
TEST(Cell, NewCellsHaveNoOverrides)
{
    const std::shared_ptr<CValue> cells[] = {Double(1), Long(1), String("x"), Time(1)};
    for (const auto& cell : cells) {
        EXPECT_FALSE(cell->m_Span.has_value());
        EXPECT_FALSE(cell->m_Font.has_value());
        EXPECT_FALSE(cell->m_Align.has_value());
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
