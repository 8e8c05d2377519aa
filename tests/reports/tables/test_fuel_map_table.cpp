// The fuel map plot's table: the ten quantities of a map point, both BSFC
// cells 0 at no power, which map each kind reads (the DEF map of an engine
// that takes DEF too), the lines and engines that give no table, and the
// group headings centred over their columns.
#include "reports/tables/fuel_map_table.h"

#include "component_edits.h"
#include "foundation/recording_canvas.h"
#include "model/config.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace fuelmaptable {

// A map of two lines (1200 and 1800 r/min) of points points each: power
// first + 100 k hp, fuel 20 + 10 k lb/h.
ENGINE_FUEL_MAP mapOf(int points, double firstHp)
{
    ENGINE_FUEL_MAP map;
    map.NRPMPoints = 2;
    map.NFuelPoints = static_cast<std::uint8_t>(points);
    map.RPM[0] = 1200;
    map.RPM[1] = 1800;
    for (int line = 0; line < 2; ++line) {
        for (int k = 0; k < points; ++k) {
            map.Power[line][k] = firstHp + 100.0 * k;
            map.Fuel[line][k] = 20.0 + 10.0 * k;
        }
    }
    return map;
}

// A 2010 engine certified 1 takes DEF: the engine's own choice of the map
// in use is then always the base map.
std::unique_ptr<CConfig> engineConfig(const std::string& advancedName, bool def)
{
    auto config = std::make_unique<CConfig>();
    CEngine& engine = config->GetEngine();
    EditRating(engine, [&](CEngineRating& r) {
        // The name decides whether there is an advanced map to show. Both maps are set below
        // whatever the name is, so a test that passes "None" or an empty name shows that the name
        // counts and not the map data.
        r.FuelMapAdv = advancedName;
        r.ModelYear = def ? 2010 : 2004;
        r.Cert = 1;
    });
    // The two maps differ in point count, first power and fuel density, so a row count, the first
    // power cell or a gal/h figure each reveals which map a table read. A change to one of these
    // numbers has to keep them apart.
    engine.SetBaseMap(mapOf(4, 50.0));
    engine.SetAdvMap(mapOf(5, 0.0));
    engine.SetBaseFuelDensity(7.1);
    engine.SetAdvFuelDensity(9.1);
    return config;
}

TEST(FuelMapTable, ValuesOfAPointInEveryUnit)
{
    auto config = engineConfig("ADV1", false);
    EditBaseMap(config->GetEngine(), [&](ENGINE_FUEL_MAP& m) {
        m.Power[1][2] = 300.0;
        m.Fuel[1][2] = 100.0;
    });
    const CFuelMapTable table(config.get(), 1, CFuelMapTable::BASE_MAP);
    // The table has one row per fuel point of the chosen line, so the base map's four points give
    // four rows. The point edited at index 2 is read from row 2 below, hence the assertion before
    // any cell is touched.
    ASSERT_EQ(table.GetRowCount(), 4);
    ASSERT_EQ(table.m_nColumns, CFuelMapTable::COLUMNS);
    struct EXPECTED {
        int column;
        double value;
        // 1e-9 is for the figures stored in the map itself. The derived ones are allowed half a
        // unit of the last decimal written in the list, such as 0.005 for 223.71.
        double tolerance;
    };
    const std::vector<EXPECTED> expected = {
        {CFuelMapTable::POWER_HP, 300.0, 1e-9},       {CFuelMapTable::POWER_KW, 223.71, 0.005},
        {CFuelMapTable::TORQUE_LB_FT, 875.33, 0.005}, {CFuelMapTable::TORQUE_NM, 1186.79, 0.005},
        {CFuelMapTable::FUEL_LB_H, 100.0, 1e-9},      {CFuelMapTable::FUEL_GAL_H, 14.08, 0.005},
        {CFuelMapTable::FUEL_KG_H, 45.36, 0.005},     {CFuelMapTable::FUEL_L_H, 53.32, 0.005},
        {CFuelMapTable::BSFC_LB_HP_H, 0.333, 0.0005}, {CFuelMapTable::BSFC_KG_KW_H, 0.203, 0.0005},
    };
    for (const EXPECTED& cell : expected) {
        SCOPED_TRACE(cell.column);
        EXPECT_TRUE(table.IsDouble(2, cell.column));
        EXPECT_NEAR(table.GetDouble(2, cell.column), cell.value, cell.tolerance);
    }
}

// Specific consumption is fuel divided by power, which has no finite value at 0 hp. The cells must
// then hold the number 0, while the fuel itself still shows. The next point, 30 lb/h at 100 hp,
// proves that the zero does not spread to the other rows.
TEST(FuelMapTable, NoPowerGivesNoSpecificConsumption)
{
    const auto config = engineConfig("ADV1", false);
    // The advanced map's first point has 0 hp and 20 lb/h.
    const CFuelMapTable table(config.get(), 0, CFuelMapTable::ADVANCED_MAP);
    ASSERT_EQ(table.GetRowCount(), 5);
    EXPECT_EQ(table.GetDouble(0, CFuelMapTable::FUEL_LB_H), 20.0);
    EXPECT_EQ(table.GetDouble(0, CFuelMapTable::BSFC_LB_HP_H), 0.0);
    EXPECT_EQ(table.GetDouble(0, CFuelMapTable::BSFC_KG_KW_H), 0.0);
    EXPECT_GT(table.GetDouble(1, CFuelMapTable::BSFC_LB_HP_H), 0.0);
}

TEST(FuelMapTable, EachKindReadsItsOwnMapAndDensity)
{
    // With DEF the engine itself would pick the base map, so a table that asked for the map in use
    // would show four rows for the advanced kind as well. The expectations are the same in both
    // passes because the kind alone must decide.
    for (bool def : {false, true}) {
        SCOPED_TRACE(def ? "engine with DEF" : "engine without DEF");
        const auto config = engineConfig("DEF0607", def);
        const CFuelMapTable base(config.get(), 1, CFuelMapTable::BASE_MAP);
        const CFuelMapTable advanced(config.get(), 1, CFuelMapTable::ADVANCED_MAP);
        EXPECT_EQ(base.GetRowCount(), 4);
        EXPECT_EQ(advanced.GetRowCount(), 5);
        EXPECT_EQ(base.GetDouble(0, CFuelMapTable::POWER_HP), 50.0);
        EXPECT_EQ(advanced.GetDouble(0, CFuelMapTable::POWER_HP), 0.0);
        EXPECT_NEAR(base.GetDouble(0, CFuelMapTable::FUEL_GAL_H), 20.0 / 7.1, 1e-9);
        EXPECT_NEAR(advanced.GetDouble(0, CFuelMapTable::FUEL_GAL_H), 20.0 / 9.1, 1e-9);
        // Torque from the line's own speed.
        EXPECT_NEAR(base.GetDouble(1, CFuelMapTable::TORQUE_LB_FT), 150.0 * 5252.0 / 1800.0, 1e-9);
    }
}

TEST(FuelMapTable, NoTableWithoutAnAdvancedMapOrTheLine)
{
    struct CASE {
        const char* name;
        const char* advancedName;
        int line;
        bool withConfig;
    };
    const std::vector<CASE> cases = {
        {"advanced map None", "None", 0, true}, {"advanced map empty", "", 0, true},
        {"no configuration", "ADV1", 0, false}, {"line beyond the map", "ADV1", 2, true},
        {"negative line", "ADV1", -1, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const auto config = engineConfig(c.advancedName, false);
        for (int kind : {CFuelMapTable::BASE_MAP, CFuelMapTable::ADVANCED_MAP}) {
            const CFuelMapTable table(c.withConfig ? config.get() : nullptr, c.line, kind);
            EXPECT_EQ(table.GetRowCount(), 0);
            // An empty table has no columns either, not merely no rows, so its cells and headings
            // must not be read.
            EXPECT_EQ(table.m_nColumns, 0);
        }
    }
}

TEST(FuelMapTable, GroupHeadingsAreCentredOverTheirColumns)
{
    const auto config = engineConfig("ADV1", false);
    CFuelMapTable table(config.get(), 0, CFuelMapTable::BASE_MAP);
    const CanvasRect rect{0, 0, 780, -200};
    std::vector<int> left;
    std::vector<int> right;
    // The edges are asked for with the same rectangle the page is drawn in; otherwise the
    // positions compared below would not belong together.
    table.GetColumnEdges(rect.left, rect.top, rect.right, rect.bottom, left, right);

    CRecordingCanvas canvas;
    TABLE_PAGING paging;
    // Twenty lines a page leave room for the four points of the base map, so page 0 is enough.
    paging.nFirstPageLines = 20;
    paging.nPageLines = 20;
    table.DrawPage(&canvas, 0, paging, rect, 12, FontRole::Body, FontRole::Heading);

    struct GROUP {
        const char* text;
        int from;
        int to;
    };
    // from and to are the first and last column of a group. Fuel spans four columns, the others
    // two each, which together cover columns 0 to 9.
    for (const GROUP& group :
         {GROUP{"Power", 0, 1}, GROUP{"Torque", 2, 3}, GROUP{"Fuel", 4, 7}, GROUP{"BSFC", 8, 9}}) {
        SCOPED_TRACE(group.text);
        const CRecordingCanvas::Text* text = canvas.FindText(group.text);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->at.y, rect.top);
        const int from = left[static_cast<std::size_t>(group.from)];
        const int to = right[static_cast<std::size_t>(group.to)];
        const int width = FixedTextExtent(text->text, FontRole::Heading).cx;
        // The same integer division has to be used here as in the drawing, since the position is
        // compared exactly and not within a tolerance.
        EXPECT_EQ(text->at.x, from + (to - from - width) / 2);
    }
    // The unit line stands under them, and no joined cell shows.
    EXPECT_TRUE(canvas.FindText("L/hr"));
    EXPECT_FALSE(canvas.FindText("???"));
}

} // namespace fuelmaptable

} // namespace TORVANE_UNITY_ID
} // namespace
