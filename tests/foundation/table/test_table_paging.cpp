/*
 * Tests how a data table is split into pages and drawn, using a recording canvas that keeps the
 * texts, lines, rectangles and fills the expectations then read. The paging tests fill a table,
 * give CountPages a TABLE_PAGING with two line budgets, and pass the same struct on to the
 * drawing, so its row position carries over between calls. Counting and drawing are held to the
 * same steps, since a difference would give a page count that the drawn pages do not match. The
 * layout tests compare exact canvas units, with y growing smaller down the page.
 */
#include "foundation/data_table.h"
#include "foundation/recording_canvas.h"
#include "table_test_support.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <stdexcept>

namespace {
namespace TORVANE_UNITY_ID {

using Pages = std::vector<std::vector<std::string>>;

// ---- Page counts of tables without breaks ----

struct PlainCase {
    const char* name;
    int rows;
    // Lines that page one may hold. With 0 it stays empty but is still counted as a page.
    int firstBudget;
    int laterBudget;
    int pages;
};

// GoogleTest finds this by argument-dependent lookup and prints the name when a case fails;
// without it the struct would be shown as raw bytes.
void PrintTo(const PlainCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlainPageCount : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainPageCount, CountsAndDrawsEveryRowOnce)
{
    const PlainCase& c = GetParam();
    CDataTable table(0, 0);
    const auto rows = NumberedRows("r", c.rows);
    FillLinesOnlyTable(table, rows);
    TABLE_PAGING paging = Budgets(c.firstBudget, c.laterBudget);

    EXPECT_EQ(table.CountPages(paging), c.pages);
    // The struct goes to the drawing as the count left it. Joining the pages and comparing them
    // with the rows catches a row lost or repeated at a page edge, which the page count alone
    // cannot show.
    const Pages pages = DrawEveryPage(table, paging);
    EXPECT_EQ(Concat(pages), rows);
}

// 30 rows with budgets 5 and 10 fill 5, 10, 10 and 5 lines, so four pages; 6 rows with budgets 0
// and 5 give an empty page, then 5 and 1. The case names become test names, so they are limited to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tables, PlainPageCount,
    ::testing::Values(PlainCase{"EmptyTableIsOnePage", 0, 10, 10, 1}, PlainCase{"OneRow", 1, 10, 10, 1},
                      PlainCase{"ExactlyOnePage", 10, 10, 10, 1}, PlainCase{"OneRowOver", 11, 10, 10, 2},
                      PlainCase{"PartLastPage", 25, 10, 10, 3}, PlainCase{"SmallerFirstPage", 30, 5, 10, 4},
                      PlainCase{"FirstPageWithoutRoom", 6, 0, 5, 3},
                      // Long tables are counted and drawn whole, past twenty pages.
                      PlainCase{"ThirtyFourPages", 100, 3, 3, 34}),
    [](const ::testing::TestParamInfo<PlainCase>& info) { return std::string(info.param.name); });

// Page one takes 5 of the 8 rows and page two has room for none. No later page could move on
// either, so a count that waited for the last 3 rows would not end; it stops at 2.
TEST(PageCount, LaterPagesWithoutRoomEndTheCount)
{
    CDataTable table(0, 0);
    FillLinesOnlyTable(table, NumberedRows("r", 8));
    TABLE_PAGING paging = Budgets(5, 0);
    EXPECT_EQ(table.CountPages(paging), 2);
}

TEST(PageCount, ResetsTheStateAndKeepsTheBudgets)
{
    CDataTable table(0, 0);
    FillLinesOnlyTable(table, NumberedRows("r", 5));
    TABLE_PAGING paging = Budgets(2, 3);
    // Leftovers of an earlier use. Counting on from row 4 would find one row left and give one
    // page; from the start the 5 rows fill 2 and 3 lines, two pages.
    paging.nRow = 4;
    paging.nPendingLines = 1;
    EXPECT_EQ(table.CountPages(paging), 2);
    EXPECT_EQ(paging.nFirstPageLines, 2);
    EXPECT_EQ(paging.nPageLines, 3);
}

// ---- Break items ----

struct BreakTable {
    // A row whose text is BREAK is not printed as such; what appears in its place is chosen by
    // kinds.
    std::vector<std::string> rows;
    // Read in order, first by the breaks in the rows, then by those in the trailing lines. A
    // BREAK_MARKER is an extra entry without a break of its own: the break passes over it and
    // takes the entry after it.
    std::vector<std::uint8_t> kinds;
    // One entry for a BREAK_BLOCK, telling how many of blockLines belong to it.
    std::vector<std::uint8_t> blockCounts = {};
    std::vector<std::string> blockLines = {};
    std::vector<std::string> trailing = {};
};

// The arrays are set directly, so a mismatch between them and the BREAK rows is not noticed here
// but when the pages are counted.
void Fill(CDataTable& table, const BreakTable& layout)
{
    FillLinesOnlyTable(table, layout.rows);
    table.m_BreakKinds = layout.kinds;
    table.m_BlockLineCounts = layout.blockCounts;
    table.m_BlockLines = layout.blockLines;
    table.m_TrailingLines = layout.trailing;
}

Pages Paginate(const BreakTable& layout, int budget)
{
    CDataTable table(0, 0);
    Fill(table, layout);
    TABLE_PAGING paging = Budgets(budget, budget);
    return DrawEveryPage(table, paging);
}

TEST(Breaks, BlockThatDoesNotFitMovesWholeAndDropsItsLeadingBlank)
{
    const BreakTable layout{
        {"r0", "r1", "r2", "BREAK", "r3"}, {BREAK_BLOCK}, {3}, {" ", "Block A", "Block B"}};
    // The 3 rows and the block's 3 lines make 6, over the budget of 5, so the block moves whole,
    // and its leading blank has nothing to separate at the top of a page. With a budget of 7,
    // rows, block and r3 fit exactly.
    EXPECT_EQ(Paginate(layout, 5), (Pages{{"r0", "r1", "r2"}, {"Block A", "Block B", "r3"}}));
    EXPECT_EQ(Paginate(layout, 7), (Pages{{"r0", "r1", "r2", " ", "Block A", "Block B", "r3"}}));
}

TEST(Breaks, SectionThatDoesNotFitOpensTheNextPage)
{
    // The break shows a blank and a title, so with its 8 rows the section needs 10 lines, and the
    // 4 rows before it leave 6. On the next page the blank falls away and the section takes 9.
    const BreakTable layout{Concat({NumberedRows("r", 4), {"BREAK"}, NumberedRows("a", 8)}),
                            {BREAK_CRUISE_POWER}};
    EXPECT_EQ(Paginate(layout, 10),
              (Pages{NumberedRows("r", 4), Concat({{"Cruise Power"}, NumberedRows("a", 8)})}));
}

TEST(Breaks, MarkerLetsASectionSplit)
{
    const auto rows = Concat({NumberedRows("r", 4), {"BREAK"}, NumberedRows("a", 8), {"BREAK", "b0"}});

    const BreakTable kept{rows, {BREAK_CRUISE_POWER, BREAK_BLANK}};
    EXPECT_EQ(Paginate(kept, 10),
              (Pages{NumberedRows("r", 4), Concat({{"Cruise Power"}, NumberedRows("a", 8)}), {"b0"}}));

    // Three entries for two breaks, as the marker has no BREAK row. Page one can now be filled to
    // its 10 lines: 4 rows, the blank, the title and 4 rows of the section.
    const BreakTable split{rows, {BREAK_CRUISE_POWER, BREAK_MARKER, BREAK_BLANK}};
    EXPECT_EQ(Paginate(split, 10),
              (Pages{{"r0", "r1", "r2", "r3", " ", "Cruise Power", "a0", "a1", "a2", "a3"},
                     {"a4", "a5", "a6", "a7", " ", "b0"}}));
}

TEST(Breaks, BlankBreakLineOpeningAPageIsDroppedButBlankTrailingLineIsNot)
{
    const BreakTable breakAtTop{{"r0", "r1", "BREAK", "r2"}, {BREAK_BLANK}};
    EXPECT_EQ(Paginate(breakAtTop, 2), (Pages{{"r0", "r1"}, {"r2"}}));

    // A blank given as a trailing line counts as text, so it keeps its place at the top of page
    // two, unlike the blank that a break makes.
    const BreakTable blankTrailing{{"r0", "r1"}, {}, {}, {}, {" ", "T"}};
    EXPECT_EQ(Paginate(blankTrailing, 2), (Pages{{"r0", "r1"}, {" ", "T"}}));
}

TEST(Breaks, TrailingBreakTakesTheNextKind)
{
    // The break in the rows uses up BREAK_BLANK, which vanishes at the top of the page. The
    // trailing break goes on from there in the same list, passes the marker and takes
    // BREAK_CRUISE_TORQUE; starting the list again would show a bare blank.
    const BreakTable layout{
        {"BREAK", "r0"}, {BREAK_BLANK, BREAK_MARKER, BREAK_CRUISE_TORQUE}, {}, {}, {"T1", "BREAK", "T2"}};
    EXPECT_EQ(Paginate(layout, 20), (Pages{{"r0", "T1", " ", "Cruise Torque", "T2"}}));
}

TEST(Breaks, BreakThatShowsNothingHandsOnToABreakThatFollows)
{
    // The first break, of kind 7, adds no line but uses up its entry. The second takes
    // BREAK_BLANK, so one blank parts r0 and r1, not two.
    const BreakTable layout{{"r0", "BREAK", "BREAK", "r1"}, {7, BREAK_BLANK}};
    EXPECT_EQ(Paginate(layout, 20), (Pages{{"r0", " ", "r1"}}));
}

TEST(Breaks, ArraysShorterThanTheBreaksThrow)
{
    // In order: no kind for the break, a marker with no kind after it, a block without a line
    // count, and a block of 2 lines with one supplied. Each must throw rather than read past the
    // end of an array.
    const BreakTable cases[] = {
        {{"r0", "BREAK", "r1"}, {}},
        {{"BREAK", "r1"}, {BREAK_MARKER}},
        {{"BREAK", "r1"}, {BREAK_BLOCK}},
        {{"BREAK", "r1"}, {BREAK_BLOCK}, {2}, {"only one"}},
    };
    for (const BreakTable& layout : cases) {
        CDataTable table(0, 0);
        Fill(table, layout);
        TABLE_PAGING paging = Budgets(10, 10);
        EXPECT_THROW(table.CountPages(paging), std::invalid_argument);
    }
}

// ---- Drawing and counting advance alike ----

// A table with columns, cells of every kind, spans, every break kind, markers,
// trailing lines and a trailing break.
void FillMixedTable(CDataTable& table)
{
    // No rows yet, as the loop below adds them. The row heading's column has the index after the
    // last data column, here 3, although it stands leftmost on the page.
    table.SetSize(0, 3);
    table.m_nHeadingLines = 2;
    table.SetColumn(3, TABLE_COLUMN{{"Gear", "", "", ""}, 6, 8, 2, TA_LEFT});
    table.SetColumn(0, TABLE_COLUMN{{"Speed", "mph", "", ""}, 0, 6, 2, TA_RIGHT});
    table.SetColumn(1, TABLE_COLUMN{{"???", "", "", ""}, 9, 8, 2, TA_CENTER});
    table.SetColumn(2, TABLE_COLUMN{{"Time", "", "", ""}, 0, 8, 0, TA_RIGHT});
    const char* headings[] = {"1st",   "2nd", "BREAK", "3rd", "4th", "5th",   "BREAK", "6th",
                              "BREAK", "7th", "BREAK", "8th", "9th", "BREAK", "10th"};
    for (const char* heading : headings) {
        // AddRow gives the new number of rows, so the index of the row just added is one less.
        const int row = table.AddRow() - 1;
        table.SetRowHeading(row, heading);
        table.SetDouble(row * 1.5, row, 0);
        table.SetString(row % 3 == 0 ? "---" : "BOX", row, 1);
        table.SetTime(row * 60.0, row, 2);
    }
    auto spanning = std::make_unique<CStringValue>("wide");
    spanning->m_Span = std::make_pair(2, 1);
    table.SetCell(std::move(spanning), 0, 0);
    // Eight entries serve six breaks, five in the rows and one in the trailing lines, because two
    // are markers. The breaks take, in order, blank, cruise power, block, cruise torque, 9 and
    // blank, so this list and the BREAK texts must be changed together.
    table.m_BreakKinds = {
        BREAK_BLANK, BREAK_MARKER, BREAK_CRUISE_POWER, BREAK_MARKER, BREAK_BLOCK, BREAK_CRUISE_TORQUE,
        9,           BREAK_BLANK};
    table.m_BlockLineCounts = {3};
    table.m_BlockLines = {" ", "Block", "lines"};
    table.m_TrailingLines = {"after", "BREAK", "last"};
}

TEST(DrawRows, DrawingAdvancesTheStateExactlyAsCounting)
{
    // The small budgets move the page ends through the table, so that they fall at different
    // places among the blocks, sections and trailing lines.
    for (int budget = 1; budget <= 8; ++budget) {
        CDataTable table(0, 0);
        FillMixedTable(table);
        TABLE_PAGING counted = Budgets(budget, budget);
        TABLE_PAGING drawn = counted;
        const CanvasRect rect{0, 900, 500, 0};
        // The bound ends the loop should the state stop moving on.
        for (int page = 1; page < 100; ++page) {
            CRecordingCanvas canvas;
            const bool countDone = table.DrawRows(nullptr, budget, counted, rect, 12);
            const bool drawDone = table.DrawRows(&canvas, budget, drawn, rect, 12);
            ASSERT_EQ(countDone, drawDone) << "budget " << budget << " page " << page;
            // Stops at the first difference, since later pages start from this state and would
            // differ merely because of it.
            ASSERT_EQ(counted, drawn) << "budget " << budget << " page " << page;
            if (countDone)
                break;
        }
    }
}

TEST(DrawPage, NullCanvasAdvancesAsDrawing)
{
    CDataTable table(0, 0);
    FillMixedTable(table);
    TABLE_PAGING counted = Budgets(4, 6);
    // Copied before the count, so only one of the two states has been through CountPages. The
    // check after page 0 passes only if that leaves no trace.
    TABLE_PAGING drawn = counted;
    const int pages = table.CountPages(counted);
    // Goes one page beyond both ends: page 0 and the page after the last must keep the two states
    // equal too.
    for (int page = 0; page <= pages + 1; ++page) {
        CRecordingCanvas canvas;
        table.DrawPage(nullptr, page, counted, CanvasRect{0, 900, 500, 0}, 12, FontRole::Body,
                       FontRole::Heading);
        table.DrawPage(&canvas, page, drawn, CanvasRect{0, 900, 500, 0}, 12, FontRole::Body,
                       FontRole::Heading);
        EXPECT_EQ(counted, drawn) << "page " << page;
    }
}

TEST(DrawPage, EveryPageRepeatsTheHeadingsAndRowsAppearOnce)
{
    CDataTable table(0, 0);
    FillMixedTable(table);
    TABLE_PAGING paging = Budgets(3, 5);
    const Pages pages = DrawEveryPage(table, paging);
    ASSERT_GT(pages.size(), 2u);

    const std::vector<std::string> names{"1st", "2nd", "3rd", "4th", "5th",
                                         "6th", "7th", "8th", "9th", "10th"};
    std::vector<std::string> rowHeadings;
    for (const auto& page : pages) {
        bool hasRows = false;
        for (const std::string& text : page) {
            // Picks the row headings out of the column headings, cells and break lines that share
            // the page. Joined over the pages, they must give the names once and in order.
            if (std::find(names.begin(), names.end(), text) != names.end()) {
                rowHeadings.push_back(text);
                hasRows = true;
            }
        }
        // Headings open every page that has rows.
        if (hasRows) {
            EXPECT_EQ(page.front(), "Gear");
        }
    }
    EXPECT_EQ(rowHeadings, names);
    EXPECT_EQ(pages.front().front(), "Gear");
    EXPECT_EQ(pages.back().back(), "last");
}

// ---- Layout ----

void FillTwoColumnTable(CDataTable& table, int rows)
{
    // Index 2 is the row heading. With their spacing the columns take 8 + 2, 10 + 2 and 10 + 2
    // characters, 34 in total.
    table.SetSize(rows, 2);
    table.SetColumn(2, TABLE_COLUMN{{"", "", "", ""}, 6, 8, 2, TA_LEFT});
    table.SetColumn(0, TABLE_COLUMN{{"", "", "", ""}, 0, 10, 2, TA_RIGHT});
    table.SetColumn(1, TABLE_COLUMN{{"", "", "", ""}, 0, 10, 2, TA_RIGHT});
}

TEST(ColumnEdges, VisibleColumnsShareTheSpanByCharacters)
{
    CDataTable table(0, 0);
    FillTwoColumnTable(table, 1);
    EXPECT_EQ(table.GetTotalWidth(), 34);
    std::vector<int> left;
    std::vector<int> right;
    table.GetColumnEdges(0, 0, 220, 0, left, right);
    // 220 units are shared by 34 characters. Column 0 runs from character 10 to 20, at 64.7 and
    // 129.4, cut to 64 and 129; the row heading, last in the arrays, ends at character 8, at 51.
    // Positions are cut, not widths: a cut width of 64 added to 64 would give 128.
    EXPECT_EQ(left, (std::vector<int>{64, 142, 0}));
    EXPECT_EQ(right, (std::vector<int>{129, 207, 51}));
}

TEST(ColumnEdges, HiddenColumnTakesNoRoomAndNoSpacing)
{
    CDataTable table(1, 3);
    table.SetColumn(3, TABLE_COLUMN{{"", "", "", ""}, 6, 8, 2, TA_LEFT});
    table.SetColumn(0, TABLE_COLUMN{{"", "", "", ""}, 0, 10, 2, TA_RIGHT});
    // Width 0 hides the column. Its spacing of 5 must drop out as well, or the total would be 39.
    table.SetColumn(1, TABLE_COLUMN{{"", "", "", ""}, 0, 0, 5, TA_RIGHT});
    table.SetColumn(2, TABLE_COLUMN{{"", "", "", ""}, 0, 10, 2, TA_RIGHT});
    EXPECT_EQ(table.GetTotalWidth(), 34);
    std::vector<int> left;
    std::vector<int> right;
    table.GetColumnEdges(100, 0, 320, 0, left, right);
    // The same edges as without the hidden column, moved right by 100. Both edges of the hidden
    // column fall at 242, where the next one starts.
    EXPECT_EQ(left, (std::vector<int>{164, 242, 242, 100}));
    EXPECT_EQ(right, (std::vector<int>{229, 242, 307, 151}));
}

TEST(ColumnEdges, TableOfZeroWidthPutsEveryEdgeAtTheLeft)
{
    CDataTable table(2, 2);
    // The columns still have width 0, so sharing out the span by the total would divide by zero.
    EXPECT_EQ(table.GetTotalWidth(), 0);
    std::vector<int> left;
    std::vector<int> right;
    table.GetColumnEdges(15, 0, 300, 0, left, right);
    EXPECT_EQ(left, (std::vector<int>{15, 15, 15}));
    EXPECT_EQ(right, (std::vector<int>{15, 15, 15}));

    TABLE_PAGING paging = Budgets(10, 10);
    EXPECT_EQ(table.CountPages(paging), 1);
    CRecordingCanvas canvas;
    table.DrawPage(&canvas, 1, paging, CanvasRect{15, 500, 300, 0}, 12, FontRole::Body, FontRole::Heading);
    // Both rows are passed although they have no width to be drawn in, so paging does not depend
    // on the layout.
    EXPECT_EQ(paging.nRow, 2);
}

// ---- Drawing one text ----

struct CellTextCase {
    const char* name;
    std::string text;
    int align;
    int expectedX;
};

void PrintTo(const CellTextCase& c, std::ostream* os)
{
    *os << c.name;
}

class CellText : public ::testing::TestWithParam<CellTextCase> {};

// The y comes from the current position, the x from the box 0 to 45, so the starting 7 has no
// effect. Half of the 3 free units is cut to 1 for centring. Ten characters are 60 wide, so right
// alignment starts them at 45 - 60 = -15 instead of cutting them.
TEST_P(CellText, IsPlacedInItsBoxByAlignment)
{
    const CellTextCase& c = GetParam();
    CRecordingCanvas canvas;
    canvas.MoveTo(7, 100);
    CDataTable::DrawCellText(&canvas, c.text, c.align, 0, 45);
    ASSERT_EQ(canvas.Texts().size(), 1u);
    EXPECT_EQ(canvas.Texts()[0].at, (CanvasPoint{c.expectedX, 100}));
    EXPECT_EQ(canvas.Texts()[0].align, TEXT_LEFT | TEXT_TOP);
    EXPECT_EQ(canvas.GetCurrentPosition(), (CanvasPoint{7, 100}));
}

// Body text is 6 units a character: "abcdefg" is 42 wide, 3 less than the box.
INSTANTIATE_TEST_SUITE_P(
    Alignments, CellText,
    ::testing::Values(CellTextCase{"Left", "abcdefg", CELL_ALIGN_LEFT, 0},
                      CellTextCase{"RightByTheFreeRoom", "abcdefg", CELL_ALIGN_RIGHT, 3},
                      CellTextCase{"CentreHalvesTruncated", "abcdefg", CELL_ALIGN_CENTER, 1},
                      CellTextCase{"WideTextRunsPastTheLeft", "abcdefghij", CELL_ALIGN_RIGHT, -15},
                      CellTextCase{"WideTextRunsPastTheRight", "abcdefghij", CELL_ALIGN_LEFT, 0}),
    [](const ::testing::TestParamInfo<CellTextCase>& info) { return std::string(info.param.name); });

TEST(CellText, RuleIsALineAtNineTenthsOfTheTextHeight)
{
    CRecordingCanvas canvas;
    canvas.MoveTo(10, 100);
    CDataTable::DrawCellText(&canvas, "---", CELL_ALIGN_RIGHT, 20, 80);
    ASSERT_EQ(canvas.Lines().size(), 1u);
    // The rule fills its box from 20 to 80 whatever the alignment, and takes its y, 10 lower, from
    // the current position.
    EXPECT_EQ(canvas.Lines()[0].from, (CanvasPoint{20, 90}));
    EXPECT_EQ(canvas.Lines()[0].to, (CanvasPoint{80, 90}));
    EXPECT_TRUE(canvas.Texts().empty());
    EXPECT_EQ(canvas.GetCurrentPosition(), (CanvasPoint{10, 100}));
}

TEST(CellText, NothingHappensWithoutACanvas)
{
    EXPECT_NO_THROW(CDataTable::DrawCellText(nullptr, "x", CELL_ALIGN_LEFT, 0, 10));
}

// ---- Drawing rows ----

TEST(DrawRow, CheckBoxSitsAtTheLeftOfItsBoxWhateverTheAlignment)
{
    CDataTable table(0, 0);
    FillTwoColumnTable(table, 1);
    // The check box is recognised by its formatted text: format 6 has width 0.
    table.SetColumn(1, TABLE_COLUMN{{"", "", "", ""}, 6, 10, 2, TA_RIGHT});
    // Column 1 runs from 142 to 207 here. Placed by the column's right alignment, the square would
    // end at 207; it must start at 142.
    table.SetString("BOX", 0, 1);
    std::vector<int> left;
    std::vector<int> right;
    table.GetColumnEdges(0, 0, 220, 0, left, right);

    CRecordingCanvas canvas;
    canvas.MoveTo(0, 300);
    table.DrawRow(&canvas, 0, 12, left, right);
    ASSERT_EQ(canvas.Rectangles().size(), 1u);
    // Text height 12: the square runs from 1 to 10 units below the line's top.
    EXPECT_EQ(canvas.Rectangles()[0], (CanvasRect{142, 299, 151, 290}));
}

TEST(DrawRow, RowHeadingIsCentredInABoxOfItsFormatWidth)
{
    CDataTable table(1, 1);
    table.SetColumn(1, TABLE_COLUMN{{"", "", "", ""}, 3, 10, 0, TA_LEFT});
    table.SetColumn(0, TABLE_COLUMN{{"", "", "", ""}, 0, 10, 0, TA_RIGHT});
    table.SetRowHeading(0, "ab");
    std::vector<int> left;
    std::vector<int> right;
    table.GetColumnEdges(0, 0, 200, 0, left, right);

    CRecordingCanvas canvas;
    table.DrawRow(&canvas, 0, 12, left, right);
    ASSERT_NE(canvas.FindText("ab"), nullptr);
    // Format 3 is five characters wide: a box from 25 to 75 in a column 0..100.
    EXPECT_EQ(canvas.FindText("ab")->at.x, 25);

    // Alignment works inside the centred box, not the column: "ab" is 12 wide and must end at 75,
    // not at 100.
    table.SetColumnAlign(1, CELL_ALIGN_RIGHT);
    canvas.Clear();
    table.DrawRow(&canvas, 0, 12, left, right);
    EXPECT_EQ(canvas.FindText("ab")->at.x, 75 - 12);
}

TEST(DrawRow, CellsAreFormattedByTheirValueFormat)
{
    CDataTable table(1, 1);
    table.SetColumn(1, TABLE_COLUMN{{"", "", "", ""}, 6, 5, 0, TA_LEFT});
    table.SetColumn(0, TABLE_COLUMN{{"", "", "", ""}, 9, 20, 0, TA_LEFT});
    table.SetDouble(1.5, 0, 0);
    std::vector<int> left;
    std::vector<int> right;
    table.GetColumnEdges(0, 0, 250, 0, left, right);
    CRecordingCanvas canvas;
    table.DrawRow(&canvas, 0, 12, left, right);
    // The search text includes the padding, so this fixes both the width of 8 and the 3 decimals
    // that format 9 gives.
    EXPECT_NE(canvas.FindText("   1.500"), nullptr);
}

TEST(DrawRow, CellOverridesSpanAlignmentAndFont)
{
    CDataTable table(1, 3);
    // The row heading has no width, so the three columns take 100 units each, starting at 0.
    table.SetColumn(3, TABLE_COLUMN{{"", "", "", ""}, 6, 0, 0, TA_LEFT});
    for (int c = 0; c < 3; ++c)
        table.SetColumn(c, TABLE_COLUMN{{"", "", "", ""}, 6, 10, 0, TA_RIGHT});
    auto wide = std::make_unique<CStringValue>("wide");
    // Joins columns 0 and 1 into a box from 0 to 200. Four characters of 6 units, aligned right as
    // the column asks, start at 176.
    wide->m_Span = std::make_pair(2, 1);
    table.SetCell(std::move(wide), 0, 0);
    auto covered = std::make_unique<CStringValue>("covered");
    // A span of zero columns keeps the cell from being drawn, so it cannot print over the wide
    // one.
    covered->m_Span = std::make_pair(0, 1);
    table.SetCell(std::move(covered), 0, 1);
    auto bold = std::make_unique<CStringValue>("bold");
    // Wins over the column's right alignment, so the text starts at 200, the left edge of column
    // 2.
    bold->m_Align = CELL_ALIGN_LEFT;
    bold->m_Font = FontRole::TextBold;
    table.SetCell(std::move(bold), 0, 2);

    std::vector<int> left;
    std::vector<int> right;
    table.GetColumnEdges(0, 0, 300, 0, left, right);
    CRecordingCanvas canvas;
    canvas.SelectFont(FontRole::Body);
    table.DrawRow(&canvas, 0, 12, left, right);

    ASSERT_NE(canvas.FindText("wide"), nullptr);
    EXPECT_EQ(canvas.FindText("wide")->at.x, 200 - 24);
    EXPECT_EQ(canvas.FindText("covered"), nullptr);
    ASSERT_NE(canvas.FindText("bold"), nullptr);
    EXPECT_EQ(canvas.FindText("bold")->at.x, 200);
    EXPECT_EQ(canvas.FindText("bold")->font, FontRole::TextBold);
    // The bold font holds for that one cell; if the earlier font did not come back, later text
    // would be drawn in bold.
    EXPECT_EQ(canvas.GetFont(), FontRole::Body);
}

// ---- Headings ----

TEST(DrawHeadings, MergedHeadingCentresTheNextOverBothColumns)
{
    CDataTable table(0, 0);
    FillTwoColumnTable(table, 1);
    table.m_nHeadingLines = 2;
    table.SetColumnHeading(2, 0, "Gear");
    table.SetColumnHeading(0, 0, "???");
    table.SetColumnHeading(1, 0, "Speed");
    table.SetColumnHeading(2, 1, "???");
    table.SetColumnHeading(0, 1, "a");
    table.SetColumnHeading(1, 1, "b");

    CRecordingCanvas canvas;
    canvas.SelectFont(FontRole::Heading);
    table.DrawHeadings(&canvas, CanvasRect{0, 500, 220, 0}, 12);

    // Heading text is 7 units a character. Edges: row heading 0..51,
    // column 0 64..129, column 1 142..207.
    struct Expected {
        const char* text;
        CanvasPoint at;
    };
    const Expected expected[] = {
        {"Gear", {11, 500}},   // centred in its own column
        {"Speed", {118, 500}}, // centred over columns 0 and 1
        {"a", {61, 488}},      // the row-heading "???" merges into column 0
        {"b", {171, 488}},
    };
    // "Speed" is 35 wide in a box from 64 to 207; half of the 108 free units is 54, so x is 118.
    // The box of "a" runs from 0 to 129, and half of 122 is 61. The second line lies 12 lower.
    ASSERT_EQ(canvas.Texts().size(), 4u);
    for (const Expected& e : expected) {
        const auto* text = canvas.FindText(e.text);
        ASSERT_NE(text, nullptr) << e.text;
        EXPECT_EQ(text->at, e.at) << e.text;
    }
}

// ---- Pages ----

TEST(DrawPage, ShadesAndDrawsHeadingsThenRowsAtTheBodyTextHeight)
{
    CDataTable table(0, 0);
    FillTwoColumnTable(table, 3);
    table.m_nHeadingLines = 2;
    table.SetColumnHeading(0, 0, "Speed");
    table.SetColumnHeading(0, 1, "mph");
    for (int r = 0; r < 3; ++r)
        table.SetRowHeading(r, "row" + std::to_string(r));

    CRecordingCanvas canvas;
    canvas.SelectFont(FontRole::Text);
    TABLE_PAGING paging = Budgets(10, 10);
    table.DrawPage(&canvas, 1, paging, CanvasRect{0, 500, 220, 0}, 15, FontRole::Body, FontRole::Heading);

    ASSERT_EQ(canvas.Fills().size(), 1u);
    // Two heading lines of 15 end at 470. The shade reaches 2 units past the top and the sides,
    // and 3 below, to 467. With the empty line, the first row starts at 500 - 3 * 15 = 455.
    EXPECT_EQ(canvas.Fills()[0].rect, (CanvasRect{-2, 502, 222, 467}));
    EXPECT_EQ(canvas.Fills()[0].color, (CanvasColor{240, 240, 240}));
    EXPECT_EQ(canvas.FindText("Speed")->at.y, 500);
    EXPECT_EQ(canvas.FindText("Speed")->font, FontRole::Heading);
    EXPECT_EQ(canvas.FindText("mph")->at.y, 485);
    // One empty line after the headings; rows are as high as the body's "M".
    EXPECT_EQ(canvas.FindText("row0")->at.y, 455);
    EXPECT_EQ(canvas.FindText("row0")->font, FontRole::Body);
    EXPECT_EQ(canvas.FindText("row1")->at.y, 455 - FixedLineHeight(FontRole::Body));
    // The page used the heading and body fonts; the caller's own must be selected again
    // afterwards.
    EXPECT_EQ(canvas.GetFont(), FontRole::Text);
}

TEST(DrawPage, PageOfOnlyTrailingLinesHasNoHeadings)
{
    CDataTable table(0, 0);
    FillTwoColumnTable(table, 2);
    table.m_nHeadingLines = 1;
    table.SetColumnHeading(0, 0, "Speed");
    table.m_TrailingLines = {"t1", "t2"};
    TABLE_PAGING paging = Budgets(2, 2);
    // The two rows use up page one, which leaves the trailing lines a page to themselves.
    ASSERT_EQ(table.CountPages(paging), 2);

    CRecordingCanvas canvas;
    table.DrawPage(&canvas, 2, paging, CanvasRect{0, 500, 220, 0}, 12, FontRole::Body, FontRole::Heading);
    EXPECT_TRUE(canvas.Fills().empty());
    EXPECT_EQ(canvas.TextStrings(), (std::vector<std::string>{"t1", "t2"}));
    // The first line stands at the top edge, so no room is kept for the headings left out.
    EXPECT_EQ(canvas.FindText("t1")->at, (CanvasPoint{0, 500}));
}

TEST(DrawPage, PageZeroDrawsLikePageOne)
{
    CDataTable table(0, 0);
    FillLinesOnlyTable(table, NumberedRows("r", 5));
    TABLE_PAGING paging = Budgets(3, 3);
    CRecordingCanvas first;
    CRecordingCanvas zero;
    table.DrawPage(&first, 1, paging, CanvasRect{0, 500, 220, 0}, 12, FontRole::Body, FontRole::Heading);
    // The struct has already been used to draw r0 to r2. Page 0 must start over; going on from
    // there would draw r3 and r4.
    table.DrawPage(&zero, 0, paging, CanvasRect{0, 500, 220, 0}, 12, FontRole::Body, FontRole::Heading);
    EXPECT_EQ(zero.TextStrings(), first.TextStrings());
}

// ---- Notes ----

TEST(DrawNotes, TitleThenIndentedNotesOneLineApart)
{
    CDataTable table(1, 1);
    table.m_Notes = {"n1", "n2"};
    CRecordingCanvas canvas;
    // The result counts the notes without their title, so 2 although three lines are drawn.
    EXPECT_EQ(table.DrawNotes(&canvas, CanvasRect{10, 300, 400, 0}, 12), 2);
    ASSERT_EQ(canvas.Texts().size(), 3u);
    EXPECT_EQ(canvas.Texts()[0].text, "Additional Notes:");
    EXPECT_EQ(canvas.Texts()[0].at, (CanvasPoint{10, 300}));
    // Notes stand 25 units to the right of the title, and each line is one text height of 12
    // lower.
    EXPECT_EQ(canvas.Texts()[1].at, (CanvasPoint{35, 288}));
    EXPECT_EQ(canvas.Texts()[2].at, (CanvasPoint{35, 276}));

    CDataTable none(1, 1);
    CRecordingCanvas empty;
    // Without notes the title is left out too.
    EXPECT_EQ(none.DrawNotes(&empty, CanvasRect{10, 300, 400, 0}, 12), 0);
    EXPECT_TRUE(empty.Texts().empty());
}

} // namespace TORVANE_UNITY_ID
} // namespace
