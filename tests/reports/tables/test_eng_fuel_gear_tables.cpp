// The engineering summary's fuel-map and gear tables: the fuel table's grid
// of power and fuel rows per map point under the r/min of each line, its
// units, the map it takes and when it refuses to be built; the gear table's
// rows, the cells beyond a side's last gear, the heading groups of a manual
// and of an automatic, and the gears' own values.
#include "component_edits.h"
#include "reports/tables/eng_fuel_table.h"
#include "reports/tables/eng_gear_table.h"

#include "foundation/recording_canvas.h"
#include "model/config.h"
#include "performance/result_frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace engtables {

// A map of lines r/min lines from 1200 in steps of 100 and points points a
// line; power 100 x (point + 1) + line, fuel 10 x (point + 1) + line.
ENGINE_FUEL_MAP testMap(int lines, int points)
{
    ENGINE_FUEL_MAP map;
    map.NRPMPoints = static_cast<std::uint8_t>(lines);
    map.NFuelPoints = static_cast<std::uint8_t>(points);
    for (int line = 0; line < lines; ++line) {
        map.RPM[line] = static_cast<std::uint16_t>(1200 + 100 * line);
        for (int point = 0; point < points; ++point) {
            map.Power[line][point] = 100.0 * (point + 1) + line;
            map.Fuel[line][point] = 10.0 * (point + 1) + line;
        }
    }
    return map;
}

std::unique_ptr<CConfig> fuelConfig(const ENGINE_FUEL_MAP& advanced, const std::string& advancedName = "ADV1")
{
    auto config = std::make_unique<CConfig>();
    EditRating(config->GetEngine(), [&](CEngineRating& r) { r.FuelMapAdv = advancedName; });
    config->GetEngine().SetAdvMap(advanced);
    // The base map is 2 by 2 on purpose. A table's column and row counts then tell which of the
    // two maps it was built from, as long as the advanced map has another size.
    config->GetEngine().SetBaseMap(testMap(2, 2));
    return config;
}

// A width of 0 asks for no padding, so the text can be compared directly, and an empty cell gives
// an empty string.
std::string shownCell(const CDataTable& table, int row, int col)
{
    return CDataTable::FormatCell(0, table.GetColumnPrecision(col), table.GetCell(row, col));
}

// A transmission of forward and reverse gears: ratio 10 / (gear + 1),
// efficiency 0.9 + gear / 100, shift time 1 + gear / 10; steps in gear order
// with up-shift 2000 + gear and down-shift 1200 + gear.
std::unique_ptr<CConfig> gearConfig(int forward, int reverse, bool automatic)
{
    auto config = std::make_unique<CConfig>();
    CTransmission& transmission = config->GetTransmission();
    transmission.SetForwardGearCount(static_cast<std::uint8_t>(forward));
    transmission.SetReverseGearCount(static_cast<std::uint8_t>(reverse));
    transmission.SetAutomatic(automatic);
    // Fills one side of the transmission. The base sets the ratios apart: reverse starts from 12,
    // so its second gear is 12 / 2 = 6.0 where the forward one is 10 / 2 = 5.0, and a mix-up of
    // the sides shows.
    auto fill = [&](Direction direction, int count, double base) {
        std::vector<GEAR_ENTRY> steps;
        for (int gear = 0; gear < count; ++gear) {
            const auto index = static_cast<std::uint8_t>(gear);
            transmission.SetGearData(direction, index,
                                     TRANS_GEAR{base / (gear + 1), 0.9 + gear / 100.0, 1.0 + gear / 10.0});
            GEAR_ENTRY step;
            step.GearIndex = index;
            step.UpshiftRpm = 2000.0 + gear;
            step.DownshiftRpm = 1200.0 + gear;
            steps.push_back(step);
        }
        transmission.SetSteps(direction, std::move(steps));
    };
    fill(Direction::Forward, forward, 10.0);
    fill(Direction::Reverse, reverse, 12.0);
    return config;
}

// The heading text drawn over a group, and its centre.
struct DRAWN_HEADING {
    bool found = false;
    int centre = 0;
};

// Draws the first page on a recording canvas and looks the text up there. The result is copied out
// by value because the found entry belongs to the canvas, which ends with this function. A text
// that was not drawn leaves found false.
DRAWN_HEADING drawnHeading(CDataTable& table, const std::string& text)
{
    CRecordingCanvas canvas;
    TABLE_PAGING paging;
    paging.nFirstPageLines = 40;
    paging.nPageLines = 40;
    table.DrawPage(&canvas, 1, paging, CanvasRect{0, 0, 700, -500}, 12, FontRole::Body, FontRole::Heading);
    const CRecordingCanvas::Text* drawn = canvas.FindText(text);
    if (!drawn)
        return {};
    return {true, drawn->at.x + FixedTextExtent(drawn->text, FontRole::Heading).cx / 2};
}

// The middle of columns from..to as the table lays them out over 0..700.
int groupCentre(const CDataTable& table, int from, int to)
{
    // These bounds must stay the same as the drawing area in drawnHeading, or the centres no
    // longer refer to the same layout.
    std::vector<int> left;
    std::vector<int> right;
    table.GetColumnEdges(0, 0, 700, -500, left, right);
    return (left[static_cast<std::size_t>(from)] + right[static_cast<std::size_t>(to)]) / 2;
}

} // namespace engtables

using namespace engtables;

TEST(EngFuelTable, TenByTenMapGivesTenColumnsAndTwentyNineRows)
{
    const auto config = fuelConfig(testMap(10, 10));
    CEngFuelTable table;
    // Init chooses the map and sets up columns and headings, and may refuse; Fill then adds the
    // rows. The heading test below therefore needs no Fill.
    ASSERT_TRUE(table.Init(config.get(), EnglishUnitSettings()));
    table.Fill(config.get(), EnglishUnitSettings());
    ASSERT_EQ(table.m_nColumns, 10);
    // Each point takes a power row, a fuel row and a separator, but the last has no separator: 10
    // x 3 - 1 = 29. Counting points from 0, point p has power on row 3p and fuel on row 3p + 1.
    ASSERT_EQ(table.GetRowCount(), 29);
    EXPECT_EQ(table.m_nHeadingLines, 3);
    // Point 10 is the last: its power row 27, its fuel row 28, no separator.
    EXPECT_EQ(table.GetRowHeading(28), "Fuel Rate (lb/h)");
    // Point 10 gives fuel 10 x 10 plus the line number, so the first column reads 100 and the last
    // 109.
    EXPECT_DOUBLE_EQ(table.GetDouble(28, 0), 100.0);
    EXPECT_DOUBLE_EQ(table.GetDouble(28, 9), 109.0);
    EXPECT_EQ(table.GetRowHeading(27), "Engine Power (hp)");
    EXPECT_DOUBLE_EQ(table.GetDouble(27, 3), 1003.0);
    // Separator rows: empty texts and no heading.
    EXPECT_EQ(table.GetRowHeading(2), "");
    EXPECT_FALSE(table.IsDouble(2, 0));
    EXPECT_EQ(shownCell(table, 2, 0), "");
    EXPECT_DOUBLE_EQ(table.GetDouble(1, 4), 14.0);
}

TEST(EngFuelTable, HeadingsGiveEachLinesRpmUnderEngineRpm)
{
    const auto config = fuelConfig(testMap(4, 3));
    CEngFuelTable table;
    ASSERT_TRUE(table.Init(config.get(), EnglishUnitSettings()));
    EXPECT_EQ(table.GetHeadingText(0, 2), " 1200 ");
    EXPECT_EQ(table.GetHeadingText(3, 2), " 1500 ");
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(table.GetHeadingText(column, 0), "???");
    EXPECT_EQ(table.GetHeadingText(3, 0), "Engine RPM");
    EXPECT_EQ(table.m_Widths[4], 20); // the row headings
    const DRAWN_HEADING drawn = drawnHeading(table, "Engine RPM");
    ASSERT_TRUE(drawn.found);
    EXPECT_NEAR(drawn.centre, groupCentre(table, 0, 3), 1);
}

TEST(EngFuelTable, MetricRowsReadKilogramsAndKilowatts)
{
    const auto config = fuelConfig(testMap(3, 2));
    CEngFuelTable table;
    ASSERT_TRUE(table.Init(config.get(), MetricUnitSettings()));
    table.Fill(config.get(), MetricUnitSettings());
    EXPECT_EQ(table.GetRowHeading(0), "Engine Power (kW)");
    EXPECT_EQ(table.GetRowHeading(1), "Fuel Rate (kg/h)");
    EXPECT_DOUBLE_EQ(table.GetDouble(1, 2), 12.0 * 0.45359237);
    EXPECT_NEAR(table.GetDouble(0, 0), 100.0 * MetricUnitSettings().GetPowerFactor(), 1e-9);
}

TEST(EngFuelTable, WhichMapAndWhenThereIsNoTable)
{
    {
        SCOPED_TRACE("no configuration");
        CEngFuelTable table;
        EXPECT_FALSE(table.Init(nullptr));
        EXPECT_EQ(table.GetRowCount(), 0);
    }
    {
        SCOPED_TRACE("no advanced map");
        // A filled advanced map is set here as well, so it is the name NONE that makes Init
        // refuse. The base map is present too and must not step in for it.
        const auto config = fuelConfig(testMap(3, 3), "NONE");
        CEngFuelTable table;
        EXPECT_FALSE(table.Init(config.get(), EnglishUnitSettings()));
        EXPECT_EQ(table.GetRowCount(), 0);
        EXPECT_EQ(table.m_nColumns, 0);
    }
    {
        SCOPED_TRACE("an empty map");
        for (const auto& [lines, points] : {std::pair{0, 3}, std::pair{3, 0}}) {
            const auto config = fuelConfig(testMap(lines, points));
            // Both maps are emptied, so that a table cannot come from the other one. No lines and
            // no points are tried separately, as either is enough to refuse.
            config->GetEngine().SetBaseMap(testMap(lines, points));
            CEngFuelTable table;
            EXPECT_FALSE(table.Init(config.get(), EnglishUnitSettings()));
            EXPECT_EQ(table.GetRowCount(), 0);
        }
    }
    {
        SCOPED_TRACE("an engine taking DEF prints its base map");
        const auto config = fuelConfig(testMap(5, 5));
        EditRating(config->GetEngine(), [&](CEngineRating& r) {
            r.ModelYear = 2012;
            r.Cert = 1;
        });
        // The expectations below rest on the engine taking DEF, so the model year and
        // certification set above must first be shown to have that effect.
        ASSERT_TRUE(config->GetEngine().UsesDef());
        CEngFuelTable table;
        ASSERT_TRUE(table.Init(config.get(), EnglishUnitSettings()));
        table.Fill(config.get(), EnglishUnitSettings());
        // The advanced map has 5 lines, the base map 2 lines of 2 points: two columns and 2 x 3 -
        // 1 = 5 rows show that the base map was printed.
        EXPECT_EQ(table.m_nColumns, 2);
        EXPECT_EQ(table.GetRowCount(), 5);
    }
}

TEST(EngGearTable, RowsAndTheCellsBeyondASidesLastGear)
{
    const auto config = gearConfig(18, 4, false);
    CEngGearTable table;
    table.Init(config.get());
    table.Fill(config.get());
    // The longer side decides the number of rows. The 4 reverse gears end at row 3, and their
    // columns must stay empty text from there down, not show zeros.
    ASSERT_EQ(table.GetRowCount(), 18);
    ASSERT_EQ(table.m_nColumns, 10);
    EXPECT_EQ(table.m_nHeadingLines, 4);
    EXPECT_EQ(table.m_Widths[10], 0);
    for (int row = 4; row < 18; ++row)
        for (int column = 6; column < 10; ++column) {
            EXPECT_FALSE(table.IsDouble(row, column)) << row << ", " << column;
            EXPECT_EQ(shownCell(table, row, column), "");
        }
    // The last gear of either side is still a number, which fixes the exact row where the blanks
    // begin.
    EXPECT_TRUE(table.IsDouble(17, 5));
    EXPECT_TRUE(table.IsDouble(3, 9));

    // Without a configuration both calls must pass quietly and leave a table with no rows.
    CEngGearTable none;
    none.Init(nullptr);
    none.Fill(nullptr);
    EXPECT_EQ(none.GetRowCount(), 0);
}

TEST(EngGearTable, ValuesAreTheGearsOwn)
{
    const auto config = gearConfig(6, 2, false);
    CEngGearTable table;
    table.Init(config.get());
    table.Fill(config.get());
    // Forward gear 3 and reverse gear 2.
    const std::vector<double> forward = {3.0, 10.0 / 3, 0.92, 1.2, 2002.0, 1202.0};
    for (int column = 0; column < 6; ++column)
        EXPECT_DOUBLE_EQ(table.GetDouble(2, column), forward[static_cast<std::size_t>(column)]) << column;
    // The reverse side has four columns, with no efficiency or shift time: gear number, ratio 12 /
    // 2 = 6.0, and the up-shift and down-shift speeds of gear index 1.
    const std::vector<double> reverse = {2.0, 6.0, 2001.0, 1201.0};
    for (int column = 6; column < 10; ++column)
        EXPECT_DOUBLE_EQ(table.GetDouble(1, column), reverse[static_cast<std::size_t>(column - 6)]) << column;
}

// The expected layout for one kind of transmission. A group's two numbers are its first and last
// column, both included.
struct GEAR_HEADING_CASE {
    const char* name;
    bool automatic;
    std::vector<int> widths;   // columns 0 to 9
    std::vector<int> spacings; // the same
    // Where each group name stands and the columns it spans.
    std::vector<std::tuple<std::string, int, int>> groups;
};

TEST(EngGearTable, HeadingGroupsOfAManualAndOfAnAutomatic)
{
    // An automatic keeps all ten columns but gives those for shift time and shift speeds a width
    // of 0. The wide gap of 4 between the sides moves with them, from column 5 to column 2, the
    // last forward column still visible.
    const std::vector<GEAR_HEADING_CASE> cases = {
        {"manual",
         false,
         {4, 8, 12, 12, 12, 12, 4, 8, 12, 12},
         {1, 1, 1, 1, 1, 4, 1, 1, 1, 0},
         {{"Forward Gears", 0, 5}, {"Reverse Gears", 6, 9}}},
        {"automatic",
         true,
         {4, 8, 12, 0, 0, 0, 4, 8, 0, 0},
         {1, 1, 4, 1, 1, 1, 1, 0, 1, 0},
         {{"Forward Gears", 0, 2}, {"Reverse Gears", 6, 7}}},
    };
    for (const GEAR_HEADING_CASE& test : cases) {
        SCOPED_TRACE(test.name);
        const auto config = gearConfig(6, 2, test.automatic);
        CEngGearTable table;
        table.Init(config.get());
        table.Fill(config.get());
        // The list of widths also has an entry for the row headings after the ten columns, so just
        // the first ten are compared.
        EXPECT_EQ(std::vector<int>(table.m_Widths.begin(), table.m_Widths.begin() + 10), test.widths);
        EXPECT_EQ(std::vector<int>(table.m_Spacings.begin(), table.m_Spacings.begin() + 10), test.spacings);
        for (const auto& [text, from, to] : test.groups) {
            SCOPED_TRACE(text);
            EXPECT_EQ(table.GetHeadingText(to, 0), text);
            const DRAWN_HEADING drawn = drawnHeading(table, text);
            ASSERT_TRUE(drawn.found);
            EXPECT_NEAR(drawn.centre, groupCentre(table, from, to), 1);
        }
        EXPECT_EQ(table.GetHeadingText(2, 3), "%");
        EXPECT_EQ(table.GetHeadingText(3, 3), "s");
        if (!test.automatic) {
            // Each shift schedule over its up-shift and down-shift pair.
            EXPECT_EQ(table.GetHeadingText(5, 1), "Shift Schedule");
            EXPECT_EQ(table.GetHeadingText(9, 1), "Shift Schedule");
            EXPECT_EQ(table.GetHeadingText(4, 1), "???");
            EXPECT_EQ(table.GetHeadingText(8, 1), "???");
            // The same text is drawn once for each side, so looking up a single match would not
            // do; the page is drawn here and its texts are gone through one by one.
            CRecordingCanvas canvas;
            TABLE_PAGING paging;
            paging.nFirstPageLines = 40;
            paging.nPageLines = 40;
            table.DrawPage(&canvas, 1, paging, CanvasRect{0, 0, 700, -500}, 12, FontRole::Body,
                           FontRole::Heading);
            int schedules = 0;
            for (const CRecordingCanvas::Text& text : canvas.Texts())
                if (text.text == "Shift Schedule") {
                    ++schedules;
                    const int centre = text.at.x + FixedTextExtent(text.text, FontRole::Heading).cx / 2;
                    // A heading to the left of the first reverse column belongs to the forward
                    // pair, columns 4 and 5, and one to the right of it to the reverse pair, 8 and
                    // 9.
                    const int pair = centre < groupCentre(table, 6, 6) ? 4 : 8;
                    EXPECT_NEAR(centre, groupCentre(table, pair, pair + 1), 1);
                }
            // The centring check runs only for headings that were drawn, so the count makes sure
            // there were two.
            EXPECT_EQ(schedules, 2);
        }
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
