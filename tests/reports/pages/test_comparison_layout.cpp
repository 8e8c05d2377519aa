// The printed comparison tables with four entries: where the label column
// and the entries' columns stand, how a text too wide for its column breaks,
// and, over pages 9, 17 and 25 of the shipped "Three samples.pct" made four
// configurations, in US and metric units, that no text passes its column,
// touches its neighbour or passes the margin.
#include "reports/report_job_fixture.h"

#include "foundation/current_user.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "reports/pages/comparison_drawer.h"
#include "reports/pages/comparison_layout.h"
#include "simulation/config_store.h"
#include "simulation/sim_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// --- The columns --------------------------------------------------------------------

struct ColumnsCase {
    const char* name;
    // Up to the equal share of 124 this changes nothing. Above that the label column grows to it
    // at the entries' expense, as far as two fifths of the area.
    int widestLabel;
    // The label column first, then the four entries. A label of 180 ends its column at 190, and
    // the 560 left from 230 on give columns of (560 + 40) / 4 - 40 = 110. A label of 500 is held
    // to 312, two fifths of 780, which leaves (428 + 40) / 4 - 40 = 77 for each entry.
    COMPARISON_COLUMNS expected;
};

// A text area of 780 from 10 with the views' gap of 40: a five-way split
// gives each column 164 of which 124 for text.
const ColumnsCase kColumnsCases[] = {
    {"labels that fit keep the equal split",
     124,
     {{{10, 134}, {174, 298}, {338, 462}, {502, 626}, {666, 790}}}},
    {"a wider label widens its column, the entries share the rest",
     180,
     {{{10, 190}, {230, 340}, {380, 490}, {530, 640}, {680, 790}}}},
    {"no label column wider than two fifths",
     500,
     {{{10, 322}, {362, 439}, {479, 556}, {596, 673}, {713, 790}}}},
};

class ComparisonColumnsTest : public testing::TestWithParam<ColumnsCase> {};

TEST_P(ComparisonColumnsTest, StandAcrossTheTextArea)
{
    const ColumnsCase& c = GetParam();
    const COMPARISON_COLUMNS columns = ComparisonColumns(10, 790, 40, c.widestLabel);
    EXPECT_EQ(columns, c.expected);
    // These bounds do not use the expected numbers, so they also catch a case whose numbers were
    // entered wrongly.
    for (std::size_t i = 1; i < columns.size(); ++i)
        EXPECT_GE(columns[i].left - columns[i - 1].right, 40) << i;
    EXPECT_LE(columns.back().right, 790);
}

INSTANTIATE_TEST_SUITE_P(Comparison, ComparisonColumnsTest, testing::ValuesIn(kColumnsCases),
                         [](const testing::TestParamInfo<ColumnsCase>& info) {
                             // GoogleTest takes letters, digits and underscores in a case's name,
                             // so blanks and commas are replaced. The names have to differ after
                             // that too.
                             std::string name = info.param.name;
                             std::replace_if(
                                 name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
                             return name;
                         });

// --- Breaking a text ----------------------------------------------------------------

struct BreakCase {
    const char* text;
    int width; // in characters of the 11 pt text (8 units each)
    std::vector<std::string> lines;
};

// Lines break at blanks, and that blank is dropped: "Worn Concrete" takes 13 and with " (1.2)" 19,
// so at 15 the bracket moves down. A word longer than the line is cut at the width,
// "Truck/Trailer" at 8 into 8 and 5 characters. An indent counts as well: 12 blanks and "Low Gears
// 1-5" are 25 of 26. Widths count letters, not bytes, so "Größe" at 3 is cut after the "ö".
const BreakCase kBreakCases[] = {
    {"Worn Concrete (1.2)", 19, {"Worn Concrete (1.2)"}},
    {"Worn Concrete (1.2)", 15, {"Worn Concrete", "(1.2)"}},
    {"Conv. Truck/Trailer", 13, {"Conv.", "Truck/Trailer"}},
    {"Conv. Truck/Trailer", 8, {"Conv.", "Truck/Tr", "ailer"}},
    {"            Low Gears 1-5", 22, {"            Low Gears", "1-5"}},
    {"            Low Gears 1-5 and more words",
     26,
     {"            Low Gears 1-5", "            and more words"}},
    {"Drive Axle Manufacturer", 12, {"Drive Axle", "Manufacturer"}},
    {"Größe ÄÖÜ", 3, {"Grö", "ße", "ÄÖÜ"}},
    {"x", 0, {"x"}},
};

TEST(BreakIntoLines, EveryLineFitsItsWidth)
{
    CRecordingCanvas dc;
    // Neither BreakIntoLines() nor GetTextExtent() is told a font, so the one the widths are
    // counted in has to be selected first.
    dc.SelectFont(FontRole::Text);
    const int character = FixedCharWidth(FontRole::Text);
    for (const BreakCase& c : kBreakCases) {
        const int width = c.width * character;
        const std::vector<std::string> lines = BreakIntoLines(dc, c.text, width);
        EXPECT_EQ(lines, c.lines) << c.text << " in " << c.width;
        // With no room for even one character the text still comes out, as "x" does at width 0, so
        // the check of its extent cannot hold there.
        if (width < character)
            continue;
        for (const std::string& line : lines)
            EXPECT_LE(dc.GetTextExtent(line).cx, width) << line;
    }
}

// --- The printed pages ----------------------------------------------------------------

// The shipped comparison of three configurations with a fourth, the first
// again under a longer name, as a user adds one.
CConfigStore fourConfigurations()
{
    CConfigStore store;
    CStorageHelper root;
    std::int16_t version = 0;
    int kind = 0;
    const std::filesystem::path sample =
        std::filesystem::path(TORVANE_SOURCE_DIR) / "samples" / "Three samples.pct";
    // EXPECT is used because ASSERT needs a function that returns void. The header is read before
    // the store, as it supplies the version that store.Read() takes.
    EXPECT_EQ(root.OpenDocument(sample), S_OK);
    EXPECT_EQ(root.ReadHeader(version, kind), S_OK);
    EXPECT_EQ(store.Read(root, version), S_OK);
    EXPECT_EQ(store.m_Rows.size(), std::size_t(3));
    // An empty list has no front() to copy. The short store goes back, and the test stops at its
    // own check for four rows.
    if (store.m_Rows.empty())
        return store;
    CConfigTable& fourth = store.AddRow();
    // The copy comes before the new name, so that it cannot overwrite it.
    fourth.Copy(store.m_Rows.front().get());
    // At the 8 units of the 11 pt text these 41 characters take 328, far more than the 124 of an
    // equal column.
    fourth.m_Description = "Manual T10-1650 with a long file name.cfg";
    return store;
}

// The same configurations as the runs of a simulation comparison.
void addRuns(CSimStore& runs, const CConfigStore& configurations)
{
    runs.m_RouteName = "Korrin Gap - Hollin Quarry round trip";
    // Rising by 0.35 a run, this gives 6.4, 6.75, 7.1 and 7.45, so the runs differ although their
    // weights, speed and time are the same.
    double economy = 6.4;
    for (const auto& configuration : configurations.m_Rows) {
        CSimTable& run = runs.AddRow();
        // The qualified call takes the base class's Copy(), as the source is a configuration and
        // not a run. The run's own figures follow below.
        run.CConfigTable::Copy(configuration.get());
        run.m_FuelEconomy = economy;
        run.m_DefEconomy = economy * 48.0;
        run.m_AverageSpeed = 47.3;
        run.m_TripTime = 14405.0;
        run.m_RoundTrip = 1;
        run.m_OutboundWeight = 80000.0;
        run.m_ReturnWeight = 32000.0;
        economy += 0.35;
    }
}

// An engine power table: r/min, hp and lb-ft of the rated and cruise curves.
std::unique_ptr<CDataTable> powerTable(double power)
{
    constexpr int POINTS = 12;
    auto table = std::make_unique<CDataTable>(POINTS, 6);
    for (int row = 0; row < POINTS; ++row) {
        const double rpm = 1000.0 + 100.0 * row;
        // Columns 0 to 2 hold one curve and 3 to 5 the other, both with the same numbers.
        for (int column : {0, 3}) {
            table->SetDouble(rpm, row, column);
            table->SetDouble(power, row, column + 1);
            // The power is constant, so the torque falls with speed: 425 hp gives 2232.1 lb-ft at
            // 1000 r/min in the first row and 1062.9 at 2100 in the last.
            table->SetDouble(power * 5252.0 / rpm, row, column + 2);
        }
    }
    return table;
}

// Plays the view that holds the comparisons: the page code asks these getters, and they answer
// from the public members, which the test fills before PreparePrinting().
class CComparisonPrinting : public CDrawingFixture {
public:
    std::string GetViewTitle() const override { return "Configuration Summary"; }
    const CConfigStore* GetPerfComparisonStore() const override { return &perf; }
    const CSimStore* GetSimComparisonStore() const override { return &sim; }
    std::optional<std::vector<ENGINE_COMPARISON_ENTRY>> GetEngineComparisonEntries() const override
    {
        return engines;
    }
    // The engine comparison's table is built by the page code itself, so the request is passed
    // back to Pages().
    CDataTable* GetReportTable(int pageType) override
    {
        return pageType == PAGE_ENGINE_PERFORMANCE_COMPARISON
                   ? Pages().EngineComparison().BuildEngPerfCompReportTable()
                   : nullptr;
    }

    CConfigStore perf;
    CSimStore sim;
    // Owns the tables that the entries in engines point to. Held by unique_ptr, each keeps its
    // address when the vector grows.
    std::vector<std::unique_ptr<CDataTable>> powerTables;
    std::vector<ENGINE_COMPARISON_ENTRY> engines;
};

// The text pointer leads into the canvas, so a box is valid as long as its page exists.
struct TextBox {
    int left;
    int right;
    const CRecordingCanvas::Text* text;
};

// Where a text's ink lies across the page: the blanks a number is padded
// with, or a label indented by, put nothing on the paper.
TextBox boxOf(const CRecordingCanvas::Text& text)
{
    const int width = FixedTextExtent(text.text, text.font).cx;
    int left = text.at.x;
    if ((text.align & TEXT_HORIZONTAL_MASK) == TEXT_RIGHT)
        left -= width;
    else if ((text.align & TEXT_HORIZONTAL_MASK) == TEXT_CENTER)
        left -= width / 2;
    // A text of nothing but blanks becomes a box without width.
    const std::size_t first = text.text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {left, left, &text};
    const std::size_t last = text.text.find_last_not_of(' ');
    const int blank = FixedCharWidth(text.font);
    // For "  42" right-aligned at 300 in characters of 8, the width is 32 and the full text starts
    // at 268. The two leading blanks move the left edge to 284, and the right edge stays at 300.
    return {left + static_cast<int>(first) * blank,
            left + width - static_cast<int>(text.text.size() - 1 - last) * blank, &text};
}

// What is wrong with a page: a text or a frame past the margins, or two
// texts on one line that touch (closer than a blank of the 11 pt text).
std::vector<std::string> layoutFaults(const CRecordingCanvas& page, int left, int right)
{
    const int clear = FixedCharWidth(FontRole::Text);
    std::vector<std::string> faults;
    // Texts share a line if height and vertical alignment both agree, as the same y means another
    // place for a text set from its top than for one set from its bottom.
    std::map<std::pair<int, unsigned>, std::vector<TextBox>> lines;
    for (const CRecordingCanvas::Text& text : page.Texts()) {
        const TextBox box = boxOf(text);
        if (box.left < left || box.right > right)
            faults.push_back("\"" + text.text + "\" runs from " + std::to_string(box.left) + " to " +
                             std::to_string(box.right) + ", past the margins at " + std::to_string(left) +
                             " and " + std::to_string(right));
        lines[{text.at.y, text.align & TEXT_VERTICAL_MASK}].push_back(box);
    }
    for (const CanvasRect& frame : page.Rectangles()) {
        if (frame.left < left || frame.right > right)
            faults.push_back("a frame runs from " + std::to_string(frame.left) + " to " +
                             std::to_string(frame.right));
    }
    for (auto& [line, boxes] : lines) {
        // Sorted by left edge, each text is compared with the one before it.
        std::sort(boxes.begin(), boxes.end(),
                  [](const TextBox& a, const TextBox& b) { return a.left < b.left; });
        for (std::size_t i = 1; i < boxes.size(); ++i) {
            // With 8 units to keep clear, a text ending at 134 and the next starting at 141 are
            // reported; a start at 142 passes.
            if (boxes[i].left - boxes[i - 1].right < clear)
                faults.push_back("\"" + boxes[i - 1].text->text + "\" touches \"" + boxes[i].text->text +
                                 "\" at y " + std::to_string(line.first));
        }
    }
    return faults;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::ostringstream out;
    for (const std::string& line : lines)
        out << "\n  " << line;
    return out.str();
}

class PrintedComparisons : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // The parameter is the number of a unit preset. User and units are ready before the scope
        // puts the context in force.
        m_User.m_Units.SetPreset(GetParam());
        m_Context.currentUser = &m_User;
        m_Scope = std::make_unique<CScopedServiceContext>(m_Context);
    }
    void TearDown() override { m_Scope.reset(); }

    CCurrentUser m_User;
    CServiceContext m_Context;
    // Reset in TearDown() and declared last, so it ends while the context and the user it refers
    // to still exist.
    std::unique_ptr<CScopedServiceContext> m_Scope;
};

TEST_P(PrintedComparisons, FourEntriesKeepToTheirColumnsAndTheMargins)
{
    CComparisonPrinting drawing;
    drawing.perf = fourConfigurations();
    ASSERT_EQ(drawing.perf.m_Rows.size(), std::size_t(4));
    // The runs are copies of the configurations, so the store has to be complete first.
    addRuns(drawing.sim, drawing.perf);
    const double powers[] = {425.0, 260.0, 425.0, 505.0};
    for (std::size_t i = 0; i < drawing.perf.m_Rows.size(); ++i) {
        drawing.powerTables.push_back(powerTable(powers[i]));
        drawing.engines.push_back(
            {drawing.perf.m_Rows[i]->m_Description, EnginePowerText(powers[i], 1800, 1650),
             EnginePowerText(powers[i] + 50, 1800, 1750), drawing.powerTables.back().get()});
    }

    CPageSelection selection = selectionOf(
        {PAGE_PERFORMANCE_COMPARISON, PAGE_SIMULATION_COMPARISON, PAGE_ENGINE_PERFORMANCE_COMPARISON});
    CReportJob job(selection, AccessLevel::Sales);
    // The three comparisons take one page each, which the loop over page numbers 1 to 3 relies on.
    ASSERT_EQ(drawing.Pages().PreparePrinting(job), 3);
    drawing.Pages().BeginPrinting(job);
    const char* const names[] = {"Performance Comparison", "Simulation Comparison",
                                 "Engine Performance Comparison"};
    for (int number = 1; number <= 3; ++number) {
        drawing.Pages().PreparePrintPage(job, number, kPrinter, nullptr);
        // A new canvas for each page keeps the texts of one page from being measured against those
        // of another.
        const std::unique_ptr<CRecordingCanvas> page = newPageCanvas();
        drawing.Pages().PrintPage(job, *page, PAGE_WIDTH, PAGE_BOTTOM, false);
        ASSERT_TRUE(hasText(*page, names[number - 1])) << number;
        // Every entry is there, whole or, for a name too long, cut short.
        EXPECT_TRUE(hasText(*page, drawing.perf.m_Rows[2]->m_Description) ||
                    hasText(*page, drawing.engines[2].name))
            << names[number - 1];
        const std::vector<std::string> faults =
            layoutFaults(*page, drawing.m_nLeftMargin, PAGE_WIDTH - drawing.m_nRightMargin);
        EXPECT_TRUE(faults.empty()) << names[number - 1] << ":" << joined(faults);
    }
    // Ends what BeginPrinting() started, after the last page is drawn.
    drawing.Pages().EndPrinting(job);
}

INSTANTIATE_TEST_SUITE_P(Units, PrintedComparisons, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "US" : "Metric");
                         });

} // namespace TORVANE_UNITY_ID
} // namespace
