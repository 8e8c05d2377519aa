// The chart table: its layout in a frame, the common font size, where the
// texts of a cell stand, highlights and edges, and its one error.
#include "performance/chart_kit.h"
#include "performance/chart_table.h"
#include "performance/startability.h"

#include "foundation/message_sink.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// A chart whose text is 10 units wide per character and 20 high at 100 %,
// scaling with the text scale, and which records what is drawn. It takes
// every scale, or only onlyScale when that is set; a scale it refuses
// leaves its scale as it was.
class RecordingKit : public CChartKit {
public:
    struct Box {
        int x, y, width, height, style, colour;
    };
    struct Line {
        int x1, y1, x2, y2, style, colour;
    };
    struct Text {
        int x, y;
        std::string text;
        int colour;
    };

    bool SetTextScale(int percent) override
    {
        if (onlyScale != 0 && percent != onlyScale)
            return false;
        scale = percent;
        return true;
    }
    double GetTextWidth(const std::string& text, unsigned) override
    {
        return 10.0 * static_cast<double>(text.size()) * scale / 100.0;
    }
    double GetTextHeight(const std::string&, unsigned) override { return 20.0 * scale / 100.0; }
    void DrawBox(int x, int y, int width, int height, int style, int colour) override
    {
        boxes.push_back({x, y, width, height, style, colour});
    }
    void DrawLine(int x1, int y1, int x2, int y2, int style, int colour) override
    {
        lines.push_back({x1, y1, x2, y2, style, colour});
    }
    void DrawText(int x, int y, const std::string& text, unsigned, int colour) override
    {
        texts.push_back({x, y, text, colour});
    }

    int scale = 100;
    int onlyScale = 0;
    std::vector<Box> boxes;
    std::vector<Line> lines;
    std::vector<Text> texts;
};

CChartCell CellOf(std::initializer_list<const char*> texts)
{
    CChartCell cell;
    for (const char* text : texts)
        cell.AddString(text);
    return cell;
}

// The startability guide in a frame 200 wide and 90 high whose top is at 90.
void buildPlacedGuide(CChartTable& guide)
{
    BuildStartabilityGuide(guide);
    guide.SetPosition(0.0, 90.0);
    guide.SetSize(200.0, 90.0);
}

TEST(ChartTable, TheGuideSharesItsHeightByLinesOfText)
{
    CChartTable guide;
    buildPlacedGuide(guide);
    ASSERT_EQ(guide.m_Rows.size(), 8u);
    RecordingKit kit;
    guide.Draw(kit);

    const double lines[] = {2, 3, 1, 1, 1, 2, 1, 3};
    double top = 90.0;
    for (std::size_t r = 0; r < 8; ++r) {
        for (const CChartCell& cell : guide.m_Rows[r]) {
            EXPECT_NEAR(cell.GetHeight(), 90.0 * lines[r] / 14.0, 1e-9) << "row " << r;
            EXPECT_NEAR(cell.GetY(), top, 1e-9) << "row " << r;
            EXPECT_EQ(cell.GetWidth(), 100.0);
        }
        top -= 90.0 * lines[r] / 14.0;
    }
    EXPECT_NEAR(guide.m_Rows[1][0].GetHeight(), 19.29, 0.005);
    EXPECT_EQ(guide.m_Rows[0][1].GetX(), 100.0);
}

TEST(ChartTable, TheWidestTextDecidesTheCommonFontSize)
{
    CChartTable guide;
    buildPlacedGuide(guide);
    RecordingKit kit;
    guide.LayoutEqual();
    // "Line Haul / Long Haul", 21 characters, and two "O": 230 units at 100 %
    // in a cell 100 wide.
    EXPECT_EQ(guide.m_Rows[1][0].FitFontSize(kit), 100 * 100 / 230);
    EXPECT_EQ(guide.m_Rows[0][1].FitFontSize(kit), 100 * 100 / 220) << "Minimum Startability";
    EXPECT_EQ(guide.GetCommonFontSize(kit), 100 * 100 / 230);
    guide.Draw(kit);
    for (const auto& row : guide.m_Rows) {
        for (const CChartCell& cell : row)
            EXPECT_EQ(cell.GetFontSize(), 43);
    }
}

TEST(ChartTable, TheTextsOfACellStandAsABlockOnItsMiddle)
{
    for (int count : {1, 3}) {
        CChartTable table;
        CChartCell cell = count == 1 ? CellOf({"A"}) : CellOf({"A", "B", "C"});
        table.AddRow({cell});
        table.SetPosition(0.0, 100.0);
        table.SetSize(100.0, 60.0);
        RecordingKit kit;
        table.Draw(kit);
        const int fontSize = table.m_Rows[0][0].GetFontSize();
        EXPECT_EQ(fontSize, 100 * 100 / 30);
        const int t = static_cast<int>(20.0 * fontSize / 100.0);
        const double middle = 100 - 60 / 2 + t / 2;
        ASSERT_EQ(kit.texts.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(kit.texts.front().x, 50);
        EXPECT_EQ(kit.texts.front().y, std::lround(middle + (count - 1) * t / 2.0));
        EXPECT_EQ(kit.texts.back().y, std::lround(middle - (count - 1) * t / 2.0));
        // The fill comes first, from the lower left corner.
        ASSERT_FALSE(kit.boxes.empty());
        EXPECT_EQ(kit.boxes.front().y, 40);
        EXPECT_EQ(kit.boxes.front().colour, 7);
    }
}

TEST(ChartTable, AHighlightIsClippedToItsCell)
{
    CChartCell cell;
    CChartText text;
    text.m_Text = "abc";
    text.m_Highlight = true;
    cell.AddText(text);
    cell.SetPosition(0.0, 40.0);
    cell.SetSize(20.0, 40.0);
    RecordingKit kit;
    cell.Draw(kit);
    ASSERT_EQ(kit.boxes.size(), 2u);
    // 3 characters of 10 units: 30 wide about the centre at 10, cut to the cell.
    EXPECT_EQ(kit.boxes[1].x, 0);
    EXPECT_EQ(kit.boxes[1].width, 20);
    EXPECT_EQ(kit.boxes[1].colour, 15);

    cell.SetSize(100.0, 40.0);
    kit.boxes.clear();
    cell.Draw(kit);
    EXPECT_EQ(kit.boxes[1].x, 50 - 15);
    EXPECT_EQ(kit.boxes[1].width, 30);
}

TEST(ChartTable, AnEdgeOfColourZeroIsNotDrawn)
{
    CChartCell cell = CellOf({"x"});
    cell.SetPosition(10.0, 50.0);
    cell.SetSize(40.0, 20.0);
    RecordingKit kit;
    cell.Draw(kit);
    ASSERT_EQ(kit.lines.size(), 4u);
    EXPECT_EQ(kit.lines[0].y1, 50); // top, right, bottom, left
    EXPECT_EQ(kit.lines[2].y1, 30);
    cell.SetTopBorder(0);
    cell.SetLeftBorder(-1);
    kit.lines.clear();
    cell.Draw(kit);
    ASSERT_EQ(kit.lines.size(), 2u);
    EXPECT_EQ(kit.lines[0].x1, 50); // the right edge
}

TEST(ChartTable, RowsOfAnotherWidthAreRefused)
{
    CChartTable table;
    table.AddRow({CellOf({"a"}), CellOf({"b"})});
    try {
        table.AddRow({CellOf({"c"}), CellOf({"d"}), CellOf({"e"})});
        FAIL() << "a row of three cells went in";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "All rows must have the same number of elements");
    }
    EXPECT_EQ(table.m_Rows.size(), 1u);
    // Emptied, the table still wants rows of its first width.
    table.RemoveAllRows();
    EXPECT_THROW(table.AddRow({CellOf({"c"})}), std::runtime_error);
}

TEST(ChartTable, TheGuideAsAGridOfStrings)
{
    CChartTable guide;
    BuildStartabilityGuide(guide);
    const auto grid = guide.GetTextGrid();
    ASSERT_EQ(grid.size(), 14u);
    EXPECT_EQ(grid[0], (std::vector<std::string>{"Application", "Minimum Startability"}));
    EXPECT_EQ(grid[1], (std::vector<std::string>{"", "Index"}));
    EXPECT_EQ(grid[2], (std::vector<std::string>{"Line Haul / Long Haul", "16 up to 160K"}));
    EXPECT_EQ(grid[13], (std::vector<std::string>{"", "18 up to 250K"}));
    // Outer frame in colour 3, inner lines in colour 1.
    const CChartCell& last = guide.m_Rows[7][1];
    EXPECT_EQ(last.leftBorder, 1);
    EXPECT_EQ(last.rightBorder, 3);
    EXPECT_EQ(last.bottomBorder, 3);
    EXPECT_EQ(guide.m_Rows[3][0].bottomBorder, 1);
    EXPECT_EQ(guide.m_Rows[3][0].GetFillColor(), 15);
}

} // namespace

// A legend sized to its text keeps the size asked for, however small its
// frame was: each column as wide as its widest text (a highlight counted at
// its own width) and two "O"s, each row its lines and half a line.
TEST(ChartTable, SizedToItsTextAtTheSizeAsked)
{
    RecordingKit kit;
    CChartTable legend;
    legend.SetSize(1.0, 1.0);
    CChartCell swatch;
    CChartText blanks;
    blanks.m_Text = "   ";
    blanks.m_Highlight = true;
    swatch.AddText(blanks);
    legend.AddRow({swatch, CellOf({"Startability"})});
    legend.AddRow({swatch, CellOf({"Power", "Launch"})});
    legend.SetPosition(100.0, 300.0);
    ASSERT_TRUE(legend.SizeToText(kit, 50));

    // At 50 %: "O" 5 wide and 10 high.
    EXPECT_DOUBLE_EQ(legend.width, 40.0 + 70.0);
    EXPECT_DOUBLE_EQ(legend.height, 15.0 + 25.0);
    const CChartCell& name = legend.m_Rows[1][1];
    EXPECT_EQ(name.GetFontSize(), 50);
    EXPECT_DOUBLE_EQ(name.GetX(), 140.0);
    EXPECT_DOUBLE_EQ(name.GetY(), 285.0);
    EXPECT_DOUBLE_EQ(name.GetHeight(), 25.0);

    legend.DrawCells(kit);
    ASSERT_EQ(kit.texts.size(), 5u);
    EXPECT_EQ(kit.scale, 50);
    EXPECT_EQ(kit.texts[1].text, "Startability");
}

// A size the chart refuses leaves the chart at another: texts measured and
// drawn there would not fit the cells laid out for them, so they are left
// out, and a legend sized to its texts is not sized at all.
TEST(ChartTable, TextsAtASizeTheChartRefusesAreLeftOut)
{
    CChartTable guide;
    buildPlacedGuide(guide);
    RecordingKit kit;
    kit.onlyScale = 100; // the guide's texts fit at 43 %
    guide.Draw(kit);
    EXPECT_TRUE(kit.texts.empty());
    EXPECT_FALSE(kit.boxes.empty()) << "the cells are drawn without their texts";
    EXPECT_EQ(guide.m_Rows[0][0].GetLineHeight(kit, 43), 0.0);

    RecordingKit refusing;
    refusing.onlyScale = 50;
    EXPECT_EQ(guide.m_Rows[1][0].FitFontSize(refusing), 0) << "no size fits when 100 % cannot be measured";

    CChartTable legend;
    legend.AddRow({CellOf({"Startability"})});
    legend.SetPosition(100.0, 300.0);
    legend.SetSize(1.0, 1.0);
    EXPECT_FALSE(legend.SizeToText(refusing, 60));
    EXPECT_EQ(legend.width, 1.0);
    EXPECT_EQ(legend.m_Rows[0][0].GetFontSize(), 100);
}

} // namespace TORVANE_UNITY_ID
} // namespace
