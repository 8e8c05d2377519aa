/*
 * Checks the table model alone: its shape, its typed cells and its column layout. Row headings run
 * parallel to the rows, and the column arrays have one entry more than there are data columns, the
 * last one for the row headings. Calls treat a bad index in two ways: cell access reads it as no
 * cell and drops writes, while the heading, column and row swapping calls tested here throw. Tests
 * read the public arrays directly where the stored layout itself matters.
 */
#include "foundation/data_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
namespace TORVANE_UNITY_ID {

TEST(DataTableShape, ConstructedTableHasZeroCellsAndEmptyColumns)
{
    CDataTable table(1, 10);
    ASSERT_EQ(table.GetRowCount(), 1);
    ASSERT_EQ(table.m_Rows[0].size(), 10u);
    for (int c = 0; c < 10; ++c) {
        EXPECT_TRUE(table.IsDouble(0, c));
        EXPECT_EQ(table.GetDouble(0, c), 0.0);
    }
    EXPECT_EQ(table.m_nHeadingLines, 4);
    // Ten data columns plus the row heading column at index 10 make 11 entries, while a row holds
    // just its ten data cells.
    EXPECT_EQ(table.m_Widths.size(), 11u);
    EXPECT_EQ(table.m_Spacings.size(), 11u);
    EXPECT_EQ(table.m_Formats.size(), 11u);
    EXPECT_EQ(table.m_Aligns.size(), 11u);
    for (const auto& line : table.m_Headings) {
        ASSERT_EQ(line.size(), 11u);
        for (const auto& text : line)
            EXPECT_EQ(text, "");
    }
    for (auto width : table.m_Widths)
        EXPECT_EQ(width, 0);
    EXPECT_EQ(table.GetRowHeading(0), "");
}

TEST(DataTableShape, ZeroCountsGiveAnEmptyTable)
{
    CDataTable table(0, 0);
    EXPECT_EQ(table.GetRowCount(), 0);
    EXPECT_EQ(table.m_nColumns, 0);
    EXPECT_EQ(table.m_nHeadingLines, 4);
}

TEST(DataTableShape, AddRowReturnsCountOfZeroNumberCells)
{
    CDataTable table(0, 0);
    // Sets the number of columns before any row exists; AddRow takes the width of its rows from
    // it.
    table.SetSize(0, 3);
    // The result is the new number of rows, so the row just added has the index one below it.
    EXPECT_EQ(table.AddRow(), 1);
    EXPECT_EQ(table.AddRow(), 2);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_TRUE(table.IsDouble(r, c));
            EXPECT_EQ(table.GetDouble(r, c), 0.0);
        }
    }
    EXPECT_EQ(table.m_RowHeadings.size(), 2u);
}

// Converting one column in place must not touch the others of a fresh row.
TEST(DataTableShape, CellsOfANewRowAreDistinct)
{
    CDataTable table(2, 3);
    // Both steps write into the cell itself through the reference: 0 * 2 + 5 = 5. If the cells of
    // a row shared one value object, the neighbours would read 5 too.
    table.GetDoubleRef(0, 1) *= 2.0;
    table.GetDoubleRef(0, 1) += 5.0;
    EXPECT_EQ(table.GetDouble(0, 1), 5.0);
    EXPECT_EQ(table.GetDouble(0, 0), 0.0);
    EXPECT_EQ(table.GetDouble(0, 2), 0.0);
    EXPECT_EQ(table.GetDouble(1, 1), 0.0);
    EXPECT_NE(table.GetCell(0, 0), table.GetCell(0, 1));
}

TEST(DataTableShape, SetSizeAgainStartsFromNothing)
{
    CDataTable table(3, 2);
    // Gives each of these lists some content first, so that the empty results below prove that
    // SetSize cleared them.
    table.SetRowHeading(0, "BREAK");
    table.m_BreakKinds.push_back(BREAK_BLOCK);
    table.m_BlockLineCounts.push_back(1);
    table.m_BlockLines.push_back("x");
    table.SetSize(2, 4);
    EXPECT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.m_Rows[0].size(), 4u);
    EXPECT_EQ(table.GetRowHeading(0), "");
    EXPECT_TRUE(table.m_BreakKinds.empty());
    EXPECT_TRUE(table.m_BlockLineCounts.empty());
    EXPECT_TRUE(table.m_BlockLines.empty());
}

TEST(DataTableShape, SwapRowsMovesRowWithItsHeading)
{
    CDataTable table(6, 2);
    for (int r = 0; r < 6; ++r) {
        table.SetRowHeading(r, "r" + std::to_string(r));
        table.SetDouble(r, r, 0);
    }
    table.SwapRows(5, 4);
    EXPECT_EQ(table.GetRowHeading(4), "r5");
    EXPECT_EQ(table.GetDouble(4, 0), 5.0);
    EXPECT_EQ(table.GetRowHeading(5), "r4");
    EXPECT_EQ(table.GetDouble(5, 0), 4.0);

    // Swapping a row with itself must keep its heading and cells.
    table.SwapRows(2, 2);
    EXPECT_EQ(table.GetRowHeading(2), "r2");
    EXPECT_EQ(table.GetDouble(2, 0), 2.0);

    // Row 6 is one past the end. The throw must come before anything is moved: row 5 still holds
    // "r4" from the first swap.
    EXPECT_THROW(table.SwapRows(5, 6), std::invalid_argument);
    EXPECT_EQ(table.GetRowHeading(5), "r4");
}

TEST(DataTableShape, RemoveLastRowTakesItsHeading)
{
    CDataTable table(3, 2);
    table.SetRowHeading(2, "last");
    table.RemoveLastRow();
    EXPECT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.m_RowHeadings.size(), 2u);
    table.RemoveLastRow();
    table.RemoveLastRow();
    // The table is already empty by now, and a further removal must do nothing.
    table.RemoveLastRow();
    EXPECT_EQ(table.GetRowCount(), 0);
}

TEST(DataTableShape, AddTextRowAppendsThreeTextCellsOrNothing)
{
    CDataTable table(0, 0);
    table.SetSize(1, 4);
    // Returns the new row count, 2, so the added row is row 1.
    EXPECT_EQ(table.AddTextRow("Trip Time", "1:02:03", "hh:mm:ss"), 2);
    for (int col = 0; col < 3; ++col)
        EXPECT_FALSE(table.IsDouble(1, col)) << col;
    // A format width and precision of 0 leave the text without padding, so the stored text itself
    // is compared.
    EXPECT_EQ(CDataTable::FormatCell(0, 0, table.GetCell(1, 0)), "Trip Time");
    EXPECT_EQ(CDataTable::FormatCell(0, 0, table.GetCell(1, 1)), "1:02:03");
    EXPECT_EQ(CDataTable::FormatCell(0, 0, table.GetCell(1, 2)), "hh:mm:ss");
    // A column beyond the three keeps the number cell a new row gets.
    EXPECT_TRUE(table.IsDouble(1, 3));

    // Fewer than three columns: refused before any row is added.
    for (int columns : {0, 2}) {
        SCOPED_TRACE(columns);
        CDataTable narrow(0, 0);
        narrow.SetSize(1, columns);
        const int rows = narrow.GetRowCount();
        // The check on the columns has to come before the row is added. Otherwise a caller that
        // catches the exception would be left with an extra row.
        EXPECT_THROW(narrow.AddTextRow("a", "b", "c"), std::invalid_argument);
        EXPECT_EQ(narrow.GetRowCount(), rows);
    }
}

TEST(DataTableCells, NumberAccessorsSeeOnlyNumberCells)
{
    CDataTable table(1, 4);
    table.SetString("N/A", 0, 0);
    table.SetTime(3725, 0, 1);
    table.SetLong(7, 0, 2);
    table.SetDouble(2.5, 0, 3);

    EXPECT_FALSE(table.IsDouble(0, 0));
    EXPECT_FALSE(table.IsDouble(0, 1));
    EXPECT_FALSE(table.IsDouble(0, 2));
    EXPECT_TRUE(table.IsDouble(0, 3));
    // A text or time cell reads as 0.0 through GetDouble: the 3725 seconds are not handed out as a
    // number. Callers that must tell this from a real zero ask IsDouble first.
    EXPECT_EQ(table.GetDouble(0, 0), 0.0);
    EXPECT_EQ(table.GetDouble(0, 1), 0.0);
    EXPECT_EQ(table.GetDouble(0, 3), 2.5);
    EXPECT_EQ(table.GetLongRef(0, 2), 7);
}

// A conversion loop that multiplies every cell of a column, "N/A" cells
// included, must leave no trace behind a cell that is not a number.
TEST(DataTableCells, WritesThroughANonNumberCellChangeNothing)
{
    CDataTable table(3, 1);
    table.SetString("N/A", 0, 0);
    table.SetString("N/A", 1, 0);
    table.SetDouble(10.0, 2, 0);

    // A text cell has no number to refer to, yet the call must return a reference that can be
    // written. The 42 must not turn up in a later read, neither of this cell nor of another text
    // cell.
    table.GetDoubleRef(0, 0) = 42.0;
    EXPECT_EQ(table.GetDouble(0, 0), 0.0);
    EXPECT_EQ(table.GetDouble(1, 0), 0.0);
    // A fresh reference has to start at 0 again, whatever was written through an earlier one.
    EXPECT_EQ(table.GetDoubleRef(1, 0), 0.0);
    for (int r = 0; r < 3; ++r)
        table.GetDoubleRef(r, 0) *= 2.0;
    EXPECT_EQ(table.GetDouble(2, 0), 20.0);
    EXPECT_EQ(table.GetCell(0, 0)->Format(0, 0), "N/A");

    // The same rule for whole numbers: this cell holds a double, so the 9 reaches neither it nor
    // the next reference handed out.
    table.GetLongRef(2, 0) = 9;
    EXPECT_EQ(table.GetLongRef(1, 0), 0);
    EXPECT_EQ(table.GetDouble(2, 0), 20.0);
}

// Setting a number gives the cell a plain number whatever it held before: a
// number cell's own font, span and alignment go, as with a new cell, and a
// text cell becomes a number.
TEST(DataTableCells, SettingANumberLeavesAPlainNumber)
{
    CDataTable table(1, 2);
    table.SetDouble(1.0, 0, 0);
    // This pointer is used just to style the cell. The checks after SetDouble fetch the cell
    // again, so they hold whether it was reset in place or replaced.
    CValue* styled = table.GetCell(0, 0);
    styled->m_Font = FontRole::Heading;
    styled->m_Span = std::pair{2, 1};
    styled->m_Align = 1;
    table.SetString("N/A", 0, 1);

    table.SetDouble(7.5, 0, 0);
    table.SetDouble(8.5, 0, 1);

    for (int col : {0, 1}) {
        SCOPED_TRACE(col);
        const CValue* cell = table.GetCell(0, col);
        // Ends the test on a null pointer, before the lines below read through it.
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(table.IsDouble(0, col));
        EXPECT_FALSE(cell->m_Font.has_value());
        EXPECT_FALSE(cell->m_Span.has_value());
        EXPECT_FALSE(cell->m_Align.has_value());
    }
    EXPECT_EQ(table.GetDouble(0, 0), 7.5);
    EXPECT_EQ(table.GetDouble(0, 1), 8.5);
}

TEST(DataTableCells, PlacesOutsideTheGridReadAsNoCell)
{
    CDataTable table(2, 2);
    EXPECT_EQ(table.GetCell(2, 0), nullptr);
    EXPECT_EQ(table.GetCell(0, -1), nullptr);
    EXPECT_FALSE(table.IsDouble(0, 2));
    EXPECT_EQ(table.GetDouble(5, 5), 0.0);
    // Row 2 is one past the end. The write is dropped without an exception and does not make the
    // table grow.
    table.SetDouble(3.0, 2, 0);
    table.GetDoubleRef(-1, 0) = 3.0;
    EXPECT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.GetDouble(1, 0), 0.0);
}

TEST(DataTableCells, FormatCellCutsAt119BytesOnACharacterBoundary)
{
    EXPECT_EQ(CDataTable::FormatCell(6, 1, nullptr), "");

    const CStringValue ascii(std::string(200, 'x'));
    // The limit of 119 counts bytes, not characters, which matters for the next text.
    EXPECT_EQ(CDataTable::FormatCell(0, 0, &ascii), std::string(119, 'x'));

    // 118 bytes then a two-byte character: the character does not fit whole.
    const CStringValue accented(std::string(118, 'x') + "\xC3\xA9" + "yy");
    // The whole character would end at byte 120, one too many. Cutting at 119 would leave half of
    // it and make the text invalid UTF-8, so the cut moves back to 118.
    EXPECT_EQ(CDataTable::FormatCell(0, 0, &accented), std::string(118, 'x'));

    const CDoubleValue number(1e300);
    // With one decimal this number prints as 301 digits, a point and a zero, 303 characters, so
    // the limit applies to numbers as well.
    EXPECT_EQ(CDataTable::FormatCell(6, 1, &number).size(), 119u);
}

TEST(DataTableColumns, SetColumnStoresLayoutAndHeadings)
{
    CDataTable table(1, 2);
    // After the four headings come format, width, spacing and text alignment. A null heading is
    // allowed and reads back as an empty text.
    table.SetColumn(1, TABLE_COLUMN{{"Engine", "Speed", nullptr, "r/min"}, 9, 8, 2, TA_RIGHT});
    EXPECT_EQ(table.m_Widths[1], 8);
    EXPECT_EQ(table.m_Formats[1], 9);
    EXPECT_EQ(table.m_Spacings[1], 2);
    EXPECT_EQ(table.m_Aligns[1], CELL_ALIGN_RIGHT);
    EXPECT_EQ(table.GetHeadingText(1, 0), "Engine");
    EXPECT_EQ(table.GetHeadingText(1, 2), "");
    EXPECT_EQ(table.GetHeadingText(1, 3), "r/min");

    // Index 2 is the row heading column of this table with two data columns.
    table.SetColumnHeading(2, 0, "Gear");
    EXPECT_EQ(table.GetHeadingText(2, 0), "Gear");
}

TEST(DataTableColumns, TextAlignBecomesAlignmentCode)
{
    struct Case {
        int textAlign;
        int code;
    };
    // The value must match exactly. TA_RIGHT with a further bit set is not taken as right, and
    // like any value not known it falls back to left.
    const Case cases[] = {{TA_CENTER, CELL_ALIGN_CENTER},
                          {TA_RIGHT, CELL_ALIGN_RIGHT},
                          {TA_LEFT, CELL_ALIGN_LEFT},
                          {TA_RIGHT | 8, CELL_ALIGN_LEFT},
                          {99, CELL_ALIGN_LEFT}};
    CDataTable table(1, 1);
    for (const Case& c : cases) {
        table.SetColumnTextAlign(0, c.textAlign);
        EXPECT_EQ(table.m_Aligns[0], c.code) << "text align " << c.textAlign;
    }
    // SetColumnAlign stores the code as given, without the translation and fallback above.
    table.SetColumnAlign(1, 7);
    EXPECT_EQ(table.m_Aligns[1], 7);
}

TEST(DataTableColumns, ValueFormatTable)
{
    // The position in this list is the format index, and each pair is format width and precision:
    // format 9 gives width 8 and three decimals. The column's own width, 10 in the loop, has no
    // influence on them.
    const int expected[25][2] = {{6, 1}, {6, 1}, {6, 1}, {5, 0}, {1, 0}, {5, 2}, {0, 0}, {6, 1}, {6, 1},
                                 {8, 3}, {6, 2}, {5, 1}, {5, 2}, {5, 2}, {6, 2}, {6, 3}, {4, 2}, {4, 2},
                                 {6, 1}, {1, 0}, {6, 4}, {6, 2}, {4, 1}, {5, 0}, {4, 0}};
    CDataTable table(1, 1);
    for (int index = 0; index < 25; ++index) {
        table.SetColumn(0, TABLE_COLUMN{{"", "", "", ""}, index, 10, 1, TA_LEFT});
        EXPECT_EQ(table.GetColumnFormatWidth(0), expected[index][0]) << "format " << index;
        EXPECT_EQ(table.GetColumnPrecision(0), expected[index][1]) << "format " << index;
    }
    // 25 is one past the last format. It reads as width 0 and precision 0 rather than throwing.
    table.SetColumn(0, TABLE_COLUMN{{"", "", "", ""}, 25, 10, 1, TA_LEFT});
    EXPECT_EQ(table.GetColumnFormatWidth(0), 0);
    EXPECT_EQ(table.GetColumnPrecision(0), 0);
}

TEST(DataTableColumns, IndexesOutsideTheArraysThrow)
{
    CDataTable table(2, 3);
    const TABLE_COLUMN column{{"", "", "", ""}, 0, 6, 1, TA_LEFT};
    EXPECT_THROW(table.SetRowHeading(2, "x"), std::invalid_argument);
    EXPECT_THROW(table.GetRowHeading(-1), std::invalid_argument);
    // Three data columns use the indexes 0 to 2 and the row headings use 3, so 4 is the first bad
    // index and 3 must pass.
    EXPECT_THROW(table.SetColumn(4, column), std::invalid_argument);
    EXPECT_NO_THROW(table.SetColumn(3, column));
    // There are four heading lines, 0 to 3.
    EXPECT_THROW(table.SetColumnHeading(0, 4, "x"), std::invalid_argument);
    EXPECT_THROW(table.GetHeadingText(-1, 0), std::invalid_argument);
    EXPECT_THROW(table.GetColumnFormatWidth(4), std::invalid_argument);
    EXPECT_THROW(table.GetColumnPrecision(-1), std::invalid_argument);
}

} // namespace TORVANE_UNITY_ID
} // namespace
