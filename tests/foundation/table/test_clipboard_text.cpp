/*
 * Checks how a table becomes tab-separated text. CopyToClipboardText writes a CDataTable into the
 * cell grid of a CClipboardText, TidyForSpreadsheet may then rework that grid, and GetText joins
 * the cells with tabs and the rows with CR LF. Tidying comes after a copy of the same table, since
 * it works on the rows that copy wrote. Some tests use one clipboard object for several copies, so
 * a new copy must replace the old content. The last tests drive the grid alone.
 */
#include "foundation/clipboard_text.h"
#include "foundation/data_table.h"
#include "table_test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// Two heading lines, three data columns of which the second is hidden, two rows.
void FillSpeedTorqueTable(CDataTable& table)
{
    // The size comes first: SetSize starts the table from nothing, and the columns must exist
    // before SetColumn can fill them.
    table.SetSize(2, 3);
    table.m_nHeadingLines = 2;
    // With three data columns, index 3 is the column of the row headings. It is set like the
    // others but is written first in the copy.
    table.SetColumn(3, TABLE_COLUMN{{"Gear", "", "", ""}, 6, 6, 1, TA_LEFT});
    table.SetColumn(0, TABLE_COLUMN{{"Speed", "mph", "", ""}, 0, 6, 1, TA_RIGHT});
    // A width of 0 hides the column: neither its headings nor its cells reach the copy.
    table.SetColumn(1, TABLE_COLUMN{{"Hidden", "x", "", ""}, 0, 0, 0, TA_RIGHT});
    // Format 5 prints two decimals and format 0 prints one. In a width of 8, 1234.5 becomes "
    // 1234.50"; in a width of 6, 12.34 becomes "  12.3".
    table.SetColumn(2, TABLE_COLUMN{{"Torque", "lb-ft", "", ""}, 5, 8, 0, TA_RIGHT});
    table.SetRowHeading(0, "1st");
    table.SetDouble(12.34, 0, 0);
    table.SetDouble(1234.5, 0, 2);
    table.SetRowHeading(1, "2nd");
    table.SetDouble(8.0, 1, 0);
    table.SetDouble(900.0, 1, 2);
}

// Splits at each CR LF and keeps empty pieces. A text without a line end, even an empty one, gives
// one piece, and a text that ended in a line end would give an extra empty piece, so a stray final
// line end shows up in the comparisons.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 2;
    }
}

TEST(TableCopy, SmallTableGivesTabsAndLineEndsWithoutAFinalLineEnd)
{
    CDataTable table(0, 0);
    FillSpeedTorqueTable(table);
    CClipboardText clip;
    table.CopyToClipboardText(clip);
    // Three visible columns make two tabs on each line. The line of bare tabs separates the
    // headings from the rows.
    EXPECT_EQ(clip.GetText(), "Gear\tSpeed\tTorque\r\n"
                              "\tmph\tlb-ft\r\n"
                              "\t\t\r\n"
                              "1st\t  12.3\t 1234.50\r\n"
                              "2nd\t   8.0\t  900.00");

    // Trailing lines follow after another separating line. Their text goes into the first column
    // and the remaining cells stay empty, so each line keeps the same number of tabs.
    table.m_TrailingLines = {"Note"};
    table.CopyToClipboardText(clip);
    EXPECT_EQ(Lines(clip.GetText()), (std::vector<std::string>{"Gear\tSpeed\tTorque", "\tmph\tlb-ft", "\t\t",
                                                               "1st\t  12.3\t 1234.50",
                                                               "2nd\t   8.0\t  900.00", "\t\t", "Note\t\t"}));
}

TEST(TableCopy, CellsTakeTheColumnWidthAndTheFormatPrecision)
{
    CDataTable table(1, 1);
    table.m_nHeadingLines = 0;
    table.SetColumn(1, TABLE_COLUMN{{"", "", "", ""}, 6, 4, 0, TA_LEFT});
    table.SetColumn(0, TABLE_COLUMN{{"", "", "", ""}, 5, 12, 0, TA_RIGHT});
    table.SetRowHeading(0, "row");
    table.SetDouble(1234.5, 0, 0);
    CClipboardText clip;
    table.CopyToClipboardText(clip);
    // The separating line is written even without heading lines. The number is padded to the
    // column's width of 12, not to the smaller width of its format, which gives five blanks before
    // the seven characters. The row heading gets no padding.
    EXPECT_EQ(clip.GetText(), "\t\r\nrow\t     1234.50");
}

TEST(TableCopy, MergedHeadingsAreEmptyButRowHeadingsStayAsTheyAre)
{
    CDataTable table(1, 2);
    table.m_nHeadingLines = 1;
    for (int c = 0; c <= 2; ++c)
        table.SetColumn(c, TABLE_COLUMN{{"", "", "", ""}, 3, 5, 1, TA_LEFT});
    table.SetColumnHeading(2, 0, "???");
    table.SetColumnHeading(0, 0, "???");
    table.SetColumnHeading(1, 0, "Load");
    table.SetRowHeading(0, "???");
    table.SetLong(7, 0, 0);
    table.SetString("x", 0, 1);
    CClipboardText clip;
    table.CopyToClipboardText(clip);
    // Number and text are both padded on the left to the width of 5, although the columns are left
    // aligned.
    EXPECT_EQ(Lines(clip.GetText()), (std::vector<std::string>{"\t\tLoad", "\t\t", "???\t    7\t    x"}));
}

TEST(TableCopy, BreaksWriteTheirLinesInKindOrder)
{
    CDataTable table(0, 0);
    // A row headed "BREAK" is not copied as a row. It stands for the lines that the next entries
    // of m_BreakKinds ask for.
    FillLinesOnlyTable(table, {"r0", "BREAK", "r1", "BREAK", "r2", "BREAK", "r3", "BREAK", "r4"});
    // Five kinds serve four breaks. The first gives an empty line and "Cruise Power", BREAK_MARKER
    // and BREAK_BLANK together give the one empty line between r1 and r2, the block gives L1 and
    // L2, and 8 writes nothing between r3 and r4.
    table.m_BreakKinds = {BREAK_CRUISE_POWER, BREAK_MARKER, BREAK_BLANK, BREAK_BLOCK, 8};
    // A block break takes its number of lines from here and the lines themselves from
    // m_BlockLines, so the two lists must agree.
    table.m_BlockLineCounts = {2};
    table.m_BlockLines = {"L1", "L2"};
    // The trailing break takes no kind: the kinds above are used up.
    table.m_TrailingLines = {"BREAK", "T"};
    CClipboardText clip;
    table.CopyToClipboardText(clip);
    EXPECT_EQ(Lines(clip.GetText()), (std::vector<std::string>{"", "r0", "", "Cruise Power", "r1", "", "r2",
                                                               "L1", "L2", "r3", "r4", "", "T"}));
}

TEST(TableCopy, BreakWithoutAKindThrows)
{
    CDataTable table(0, 0);
    FillLinesOnlyTable(table, {"r0", "BREAK", "r1"});
    CClipboardText clip;
    // The table has a break row but m_BreakKinds is empty. The copy must throw rather than read
    // past the end of the list.
    EXPECT_THROW(table.CopyToClipboardText(clip), std::invalid_argument);
}

TEST(TableCopy, CruiseTorqueBreak)
{
    CDataTable table(0, 0);
    FillLinesOnlyTable(table, {"BREAK", "r0"});
    table.m_BreakKinds = {BREAK_CRUISE_TORQUE};
    CClipboardText clip;
    table.CopyToClipboardText(clip);
    // The first empty line is the separator after the headings, the second belongs to the break
    // itself.
    EXPECT_EQ(Lines(clip.GetText()), (std::vector<std::string>{"", "", "Cruise Torque", "r0"}));
}

TEST(TableCopy, WideTableKeepsEveryColumn)
{
    // With the row headings this makes 26 columns, more than the 18 that SetCell accepts, so the
    // copy has to widen the grid itself.
    const int columns = 25;
    CDataTable table(1, columns);
    table.m_nHeadingLines = 1;
    table.SetColumn(columns, TABLE_COLUMN{{"Row", "", "", ""}, 6, 4, 0, TA_LEFT});
    for (int c = 0; c < columns; ++c) {
        const std::string heading = "c" + std::to_string(c);
        table.SetColumn(c, TABLE_COLUMN{{heading.c_str(), "", "", ""}, 3, 3, 0, TA_RIGHT});
        table.SetLong(c, 0, c);
    }
    CClipboardText clip;
    table.CopyToClipboardText(clip);
    const auto lines = Lines(clip.GetText());
    // One heading line, the separating line and one row.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("Row\tc0\tc1\t"));
    EXPECT_TRUE(lines[0].ends_with("\tc23\tc24"));
    // 26 cells need 25 tabs, which is the number of data columns. The row heading was never set,
    // so the line begins with a tab.
    EXPECT_EQ(std::count(lines[2].begin(), lines[2].end(), '\t'), columns);
    EXPECT_TRUE(lines[2].ends_with("\t 24"));

    // Single-cell access keeps its standard width after the next Reset.
    clip.Reset();
    // Column 18 was in use during the wide copy. Reset must take the grid back to 18 columns,
    // which makes 17 the last valid index.
    EXPECT_EQ(clip.SetCell(0, 18, "x"), -2);
    EXPECT_EQ(clip.GetCell(0, 18), "ERROR_GE_2");
}

TEST(TableCopy, LaterSmallerCopyLeavesNoOldLines)
{
    CDataTable big(0, 0);
    FillLinesOnlyTable(big, NumberedRows("r", 38));
    big.m_nHeadingLines = 1;
    CClipboardText clip;
    big.CopyToClipboardText(clip);
    // 38 rows, one empty heading line and the separating line make 40.
    EXPECT_EQ(Lines(clip.GetText()).size(), 40u);

    CDataTable small(0, 0);
    FillLinesOnlyTable(small, {"a"});
    small.m_nHeadingLines = 1;
    // Copies into the grid that still holds the 40 lines. Three lines must come out, with none of
    // the older rows behind them.
    small.CopyToClipboardText(clip);
    EXPECT_EQ(Lines(clip.GetText()), (std::vector<std::string>{"", "", "a"}));
}

// What a spreadsheet gets from a table view: one heading row, numbers and
// texts without the blanks of their columns' widths; a hidden column stays
// out and the rest of the copy keeps its shape.
TEST(SpreadsheetCopy, HeadingLinesJoinIntoOneRowAndCellsLoseTheirPadding)
{
    CDataTable table(0, 0);
    FillSpeedTorqueTable(table);
    // Each part loses its outer blanks before the parts are joined by one blank, so "Distance, "
    // and "  km" become "Distance, km".
    table.SetColumnHeading(0, 0, "Distance, ");
    table.SetColumnHeading(0, 1, "  km");
    table.m_TrailingLines = {"  Note"};
    CClipboardText clip;
    table.CopyToClipboardText(clip);
    // The copy has seven lines. Folding the two heading lines into one leaves six; the separating
    // lines stay.
    table.TidyForSpreadsheet(clip);
    EXPECT_EQ(Lines(clip.GetText()),
              (std::vector<std::string>{"Gear\tDistance, km\tTorque lb-ft", "\t\t", "1st\t12.3\t1234.50",
                                        "2nd\t8.0\t900.00", "\t\t", "Note\t\t"}));
}

// A heading centred over a group of columns ("???" left of it) names each
// column of the group; a table without heading lines only loses padding.
TEST(SpreadsheetCopy, GroupHeadingsStandInEveryColumnOfTheGroup)
{
    CDataTable table(1, 4);
    table.m_nHeadingLines = 3;
    for (int c = 0; c <= 4; ++c)
        table.SetColumn(c, TABLE_COLUMN{{"", "", "", ""}, 0, 6, 1, TA_RIGHT});
    table.SetColumn(2, TABLE_COLUMN{{"", "", "", ""}, 0, 0, 0, TA_RIGHT});
    const char* headings[3][5] = {{"???", "???", "Hidden", "Gradeability, %", "Gear"},
                                  {"Low", "???", "x", "High", ""},
                                  {"1050 RPM", "Shift RPM", "", "", ""}};
    for (int line = 0; line < 3; ++line) {
        for (int c = 0; c <= 4; ++c)
            table.SetColumnHeading(c, line, headings[line][c]);
    }
    EXPECT_EQ(table.GetJoinedHeading(0), "Gradeability, % Low 1050 RPM");
    EXPECT_EQ(table.GetJoinedHeading(1), "Gradeability, % High Shift RPM");
    EXPECT_EQ(table.GetJoinedHeading(3), "Gradeability, % High");
    EXPECT_EQ(table.GetJoinedHeading(4), "Gear");
    // Index 4 is the row heading column and the last valid one.
    EXPECT_THROW(table.GetJoinedHeading(5), std::invalid_argument);

    table.SetRowHeading(0, "1");
    // Rounded to one decimal this is zero, and it must read "0.0" without a minus sign.
    table.SetDouble(-0.01, 0, 0);
    table.SetString("  x", 0, 1);
    table.SetString("y ", 0, 3);
    CClipboardText clip;
    table.CopyToClipboardText(clip);
    table.TidyForSpreadsheet(clip);
    EXPECT_EQ(Lines(clip.GetText()).front(),
              "Gear\tGradeability, % Low 1050 RPM\tGradeability, % High Shift RPM\tGradeability, % High");
    EXPECT_EQ(Lines(clip.GetText()).back(), "1\t0.0\tx\ty");

    CDataTable plain(1, 1);
    // With no heading lines there is nothing to fold: the separating line stays first and the
    // heading "Ignored" does not appear.
    plain.m_nHeadingLines = 0;
    plain.SetColumn(0, TABLE_COLUMN{{"Ignored", "", "", ""}, 0, 8, 0, TA_RIGHT});
    plain.SetString("  a  ", 0, 0);
    plain.CopyToClipboardText(clip);
    plain.TidyForSpreadsheet(clip);
    EXPECT_EQ(Lines(clip.GetText()), (std::vector<std::string>{"\t", "\ta"}));
}

TEST(ClipboardGrid, RemoveRowsMovesTheRestUp)
{
    CClipboardText clip;
    for (int row = 0; row < 4; ++row)
        ASSERT_EQ(clip.SetCell(row, 0, std::string(1, static_cast<char>('a' + row))), 0);
    // The arguments are the first row and a count, so "b" and "c" go and "d" moves up to row 1.
    clip.RemoveRows(1, 2);
    EXPECT_EQ(clip.GetRowCount(), 2);
    EXPECT_EQ(Lines(clip.GetText()), (std::vector<std::string>{"a", "d"}));
    // Two rows are left, so a count of 5 runs past the end and removes just row 1. The next call,
    // with a negative row and a count of 0, changes nothing.
    clip.RemoveRows(1, 5);
    clip.RemoveRows(-1, 0);
    EXPECT_EQ(clip.GetText(), "a");
    // The rows freed are empty when they come back.
    ASSERT_EQ(clip.SetCell(2, 0, "e"), 0);
    EXPECT_EQ(Lines(clip.GetText()), (std::vector<std::string>{"a", "", "e"}));
}

// A refused column still grows the grid to its row, and the columns in use to
// the grid's width but no further.
TEST(ClipboardGrid, SingleCellsOutsideTheGridAreRefused)
{
    CClipboardText clip;
    // -2 reports a refused column and -1, further down, a refused row.
    EXPECT_EQ(clip.SetCell(0, 18, "x"), -2);
    EXPECT_EQ(clip.GetColumnCount(), 18);
    EXPECT_EQ(clip.GetRowCount(), 1);
    EXPECT_EQ(clip.GetText(), std::string(17, '\t'));
    // Reading outside the grid gives this text, while an unset cell inside it gives an empty
    // string.
    EXPECT_EQ(clip.GetCell(0, 18), "ERROR_GE_2");
    EXPECT_EQ(clip.GetCell(3, 0), "ERROR_GE_2");
    EXPECT_EQ(clip.SetCell(-1, 0, "x"), -1);

    EXPECT_EQ(clip.SetCell(2, 17, "edge"), 0);
    EXPECT_EQ(clip.GetCell(2, 17), "edge");
    EXPECT_EQ(clip.GetCell(1, 0), "");
    EXPECT_EQ(clip.GetColumnCount(), 18);
    EXPECT_EQ(clip.GetRowCount(), 3);

    // Returns 0 although 30 columns were asked for: the column count stays at the grid's 18.
    EXPECT_EQ(clip.EnsureSize(4, 30), 0);
    EXPECT_EQ(clip.GetColumnCount(), 18);

    EXPECT_EQ(clip.SetCell(5, 40, "x"), -2);
    EXPECT_EQ(clip.GetRowCount(), 6);
    EXPECT_EQ(clip.GetColumnCount(), 18);
    EXPECT_EQ(clip.GetCell(5, 0), "");
}

TEST(ClipboardGrid, TextOfRowsAndIncludedColumns)
{
    CClipboardText clip;
    EXPECT_EQ(clip.GetText(), "");
    ASSERT_EQ(clip.SetCell(0, 0, "a"), 0);
    ASSERT_EQ(clip.SetCell(0, 2, "c"), 0);
    ASSERT_EQ(clip.SetCell(1, 1, "e"), 0);
    // Each row is written over the columns in use by the whole grid, three here, even where a row
    // has just one cell set.
    EXPECT_EQ(clip.GetText(), "a\t\tc\r\n\te\t");

    clip.SetInclude(0, false);
    EXPECT_EQ(clip.GetText(), "\tc\r\ne\t");

    // Reset also forgets the left-out column: the tab before "z" below is column 0 being written
    // again.
    clip.Reset();
    EXPECT_EQ(clip.GetText(), "");
    EXPECT_EQ(clip.GetCell(0, 0), "");
    ASSERT_EQ(clip.SetCell(0, 1, "z"), 0);
    EXPECT_EQ(clip.GetText(), "\tz");
}

// A spreadsheet must get the included columns only: a left-out column, the
// first above all, leaves no empty cell and no stray TAB behind.
TEST(ClipboardGrid, LeftOutColumnsLeaveNoSeparatorBehind)
{
    struct Case {
        const char* name;
        std::vector<int> leftOut;
        const char* text;
    };
    // With all columns left out, the line end between the two rows still remains.
    const Case cases[] = {
        {"all in", {}, "a\tb\tc\r\nd\te\tf"},     {"first left out", {0}, "b\tc\r\ne\tf"},
        {"middle left out", {1}, "a\tc\r\nd\tf"}, {"last left out", {2}, "a\tb\r\nd\te"},
        {"first two left out", {0, 1}, "c\r\nf"}, {"all left out", {0, 1, 2}, "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CClipboardText clip;
        const char* cells[2][3] = {{"a", "b", "c"}, {"d", "e", "f"}};
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 3; ++col)
                ASSERT_EQ(clip.SetCell(row, col, cells[row][col]), 0);
        }
        for (int col : c.leftOut)
            clip.SetInclude(col, false);
        EXPECT_EQ(clip.GetText(), c.text);
    }
}

TEST(ClipboardGrid, ClearCellsKeepsTheShape)
{
    CClipboardText clip;
    ASSERT_EQ(clip.SetCell(1, 1, "x"), 0);
    clip.ClearCells();
    EXPECT_EQ(clip.GetCell(1, 1), "");
    // Two rows of two columns remain in use after clearing, so the text is one tab a row.
    EXPECT_EQ(clip.GetText(), "\t\r\n\t");
}

} // namespace TORVANE_UNITY_ID
} // namespace
