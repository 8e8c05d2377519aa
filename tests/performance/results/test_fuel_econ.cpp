// The constant-speed fuel economy result: its rows in the two highest gears,
// the cruise fuel-rate factor, and its notes, including an engine that has
// no economy to show.
#include "performance/results/results_test_support.h"

#include "foundation/string_table.h"
#include "model/physics.h"
#include "performance/fuel_econ_table.h"
#include "performance/string_ids.h"
#include "scoped_translation.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// Checks the economy rows and notes by building a CFuelEconTable from a fixture truck, changed
// first where a case needs it. The constructor computes the rows and writes a first set of notes,
// so changes to the engine, the weight or the translation must come before it. A change of units
// afterwards needs AddNotes and then ConvertUnits. The unshown speed and economy columns keep
// mile/h and mile/gal, while their SHOWN twins carry the display units.
struct EconomyColumn {
    enum : int { SPEED = 0, SPEED_SHOWN = 1, RPM = 2, ECONOMY = 3, ECONOMY_SHOWN = 4 };
};

using FuelEconomy = ResultTest;

TEST_F(FuelEconomy, RowsOfTheTwoHighestGears)
{
    const auto config = Manual();
    const CFuelEconTable table(*config);
    const int gears = StepCount(*config, Direction::Forward);
    const std::vector<std::string> labels = {config->GetGearLabel(Direction::Forward, gears - 2),
                                             config->GetGearLabel(Direction::Forward, gears - 1)};
    std::size_t block = 0;
    int row = 0;
    for (; block < 2; ++block) {
        const auto step = static_cast<std::uint8_t>(gears - 2 + block);
        const double revs = config->GetTires().GetRevsPerDistance(1.0);
        const double ratio =
            GetTotalReduction(config->GetTransmission(), config->GetAxles(), Direction::Forward, step);
        // A gear's block runs from its road speed at 1200 r/min up to 65 mile/h or its upshift
        // speed, whichever is lower.
        const double start = RpmToSpeed(1200.0, ratio, revs);
        const double top = std::min(
            65.0, RpmToSpeed(config->GetTransmission().GetUpshiftRpm(Direction::Forward, step), ratio, revs));
        std::vector<double> expected;
        // The start is listed only if its whole part is even. In top gear, at 28.5 r/min per
        // mile/h, 1200 r/min is 42.105 mile/h: 42 is even, so 42.105 gets a row, and 44, 46 and so
        // on follow. A start of 43.5 would get none, and the block would begin at 44.
        if (std::fmod(std::trunc(start), 2.0) == 0.0)
            expected.push_back(start);
        // The 0.0001 moves a whole-numbered start on to the next mile/h, so that it is not listed
        // twice. Stopping 0.1 short of the top does the same for the last row, which is added
        // after the loop.
        for (double speed = std::ceil(start + 0.0001); speed < top - 0.1; speed += 1.0) {
            if (std::fmod(speed, 2.0) == 0.0 || speed == 65.0)
                expected.push_back(speed);
        }
        expected.push_back(top);
        for (double speed : expected) {
            EXPECT_EQ(table.GetRowHeading(row), labels[block]);
            EXPECT_DOUBLE_EQ(table.GetDouble(row, EconomyColumn::SPEED), speed) << row;
            EXPECT_NEAR(table.GetDouble(row, EconomyColumn::RPM), SpeedToRpm(speed, ratio, revs), 1e-9);
            EXPECT_GT(table.GetDouble(row, EconomyColumn::ECONOMY), 0.0);
            ++row;
        }
        // The row counter runs on through both gears and steps over the break that closes each
        // block, so the final comparison with the row count also rules out surplus rows.
        EXPECT_EQ(table.GetRowHeading(row++), "BREAK");
    }
    EXPECT_EQ(row, table.GetRowCount());
    EXPECT_EQ(table.m_BreakKinds, (std::vector<std::uint8_t>{4, 1, 4, 1}));
}

TEST_F(FuelEconomy, CruiseControlWithoutACruiseRatingBurnsAtTheCruiseFactor)
{
    const auto config = Manual();
    config->GetEngine().SetCruiseControl(0);
    const CFuelEconTable steady(*config);
    // Both tables come from the same config, each built right after its own setting, so cruise
    // control is all that differs. An economy of 6.00 mile/gal would become 6.12.
    config->GetEngine().SetCruiseControl(1);
    const CFuelEconTable cruising(*config);
    ASSERT_EQ(steady.GetRowCount(), cruising.GetRowCount());
    EXPECT_NEAR(cruising.GetDouble(0, EconomyColumn::ECONOMY) / steady.GetDouble(0, EconomyColumn::ECONOMY),
                1.02, 1e-12);
}

TEST_F(FuelEconomy, NotesWithACruiseRating)
{
    const auto config = ManualWithCruise();
    CFuelEconTable table(*config);
    ASSERT_EQ(table.m_Notes.size(), 4u);
    // Finding the text at position 0 is a test of the beginning only; the computed figures behind
    // it are left open.
    EXPECT_EQ(table.m_Notes[0].rfind("  Fuel Economy at Vehicle Speed Limit (65.0 mile/h, ", 0), 0u)
        << table.m_Notes[0];
    EXPECT_EQ(table.m_Notes[1].rfind("  Fuel Economy at Maximum Speed (", 0), 0u) << table.m_Notes[1];
    EXPECT_EQ(table.m_Notes[2], "Cruise Power");
    EXPECT_EQ(table.m_Notes[3].rfind("  Fuel Economy at Maximum Speed (", 0), 0u) << table.m_Notes[3];
    // Both notes begin alike, so only their figures can tell them apart: the cruise curve must
    // lead to a maximum of its own.
    EXPECT_NE(table.m_Notes[1], table.m_Notes[3]);
    for (const std::string& note : table.m_Notes)
        EXPECT_LE(note.size(), 119u);

    // The notes carry their units in the text, so they are written anew before ConvertUnits
    // handles the columns. The limit of 65 mile/h is 104.607 km/h and shows as 104.6.
    units.Units().SetPreset(1);
    table.AddNotes(*config);
    table.ConvertUnits();
    EXPECT_EQ(table.m_Notes[0].rfind("  Fuel Economy at Vehicle Speed Limit (104.6 km/h, ", 0), 0u)
        << table.m_Notes[0];
    EXPECT_NE(table.m_Notes[0].find(" km/L"), std::string::npos);
    EXPECT_EQ(Headings(table, EconomyColumn::SPEED_SHOWN)[2], "km/h");
    EXPECT_EQ(Headings(table, EconomyColumn::ECONOMY_SHOWN)[2], "km/L");
    EXPECT_NEAR(table.GetDouble(0, EconomyColumn::ECONOMY_SHOWN),
                table.GetDouble(0, EconomyColumn::ECONOMY) * 0.4251439077933434, 1e-12);
}

TEST_F(FuelEconomy, ASpeedLimitOutsideTheEngineSpeedsIsNotAttainable)
{
    // One limit on either side of the engine's range: in top gear 15 mile/h needs 427.5 r/min,
    // below the idle speed of 600, and 120 mile/h needs 3420 r/min, far above the governed 1900.
    for (double limit : {15.0, 120.0}) {
        const auto config = Manual();
        config->GetEngine().SetSpeedLimit(limit, 1.0);
        const CFuelEconTable table(*config);
        ASSERT_FALSE(table.m_Notes.empty());
        EXPECT_NE(table.m_Notes[0].find(") is not attainable in top gear"), std::string::npos)
            << table.m_Notes[0];
        EXPECT_EQ(table.m_Notes[0].rfind("  Vehicle Speed Limit (", 0), 0u);
    }
}

TEST_F(FuelEconomy, AVehicleThatCannotHoldLevelRoadInTopGearHasNoMaximumSpeed)
{
    const auto config = Manual();
    // So heavy that level road is held only below the top steps.
    config->GetApplication().SetGrossWeight(1.5e6, 1.0);
    const CFuelEconTable table(*config);
    ASSERT_GE(table.m_Notes.size(), 2u);
    // At the peak torque's 42.105 mile/h in top gear, rolling alone would take 1500000 x 42.105 x
    // (0.0495 x 42.105 + 3.5) / 375000, about 940 hp, against the 450 hp the engine gives at 1800
    // r/min. The search for a maximum speed therefore finds none.
    EXPECT_EQ(table.m_Notes[1].rfind("  Maximum Speed (", 0), 0u) << table.m_Notes[1];
    EXPECT_NE(table.m_Notes[1].find("is not attainable in top gear"), std::string::npos) << table.m_Notes[1];
}

TEST_F(FuelEconomy, AnEngineWithoutAnAdvancedMapShowsNoEconomy)
{
    const auto config = Manual();
    EditRating(config->GetEngine(), [&](CEngineRating& r) { r.FuelMapAdv = "NONE"; });
    ASSERT_TRUE(config->GetEngine().IsBaseMapOnly());
    CFuelEconTable table(*config);
    table.ConvertUnits();
    for (int row : DataRows(table)) {
        // The cell holds no number at all, which is why it can show as "***" while GetDouble still
        // reads 0 from it.
        EXPECT_FALSE(table.IsDouble(row, EconomyColumn::ECONOMY));
        EXPECT_EQ(CDataTable::FormatCell(0, 2, table.GetCell(row, EconomyColumn::ECONOMY_SHOWN)), "***");
        EXPECT_EQ(table.GetDouble(row, EconomyColumn::ECONOMY), 0.0) << "a chart reads no figure";
    }
    ASSERT_EQ(table.m_Notes.size(), 3u);
    EXPECT_NE(table.m_Notes[0].find("in top gear: *** mile/gal"), std::string::npos) << table.m_Notes[0];
    EXPECT_NE(table.m_Notes[1].find("in top gear: *** mile/gal"), std::string::npos) << table.m_Notes[1];
    EXPECT_EQ(table.m_Notes[2], "  Fuel economy is not shown (***): the engine has no advanced fuel map");
    EXPECT_NE(TableText(table).find("***"), std::string::npos);
}

// The "***" takes the place of the economy's own conversion, wherever a
// translation puts a "%.2f" of its own after a "%%".
TEST_F(FuelEconomy, NoEconomyFillsTheFigureOfATranslatedNote)
{
    const std::unordered_map<unsigned, std::string> translation{
        {IDS_ECONOMY_AT_MAXIMUM.id, "  100%%.2f: (%.1f %s, %.0f %s) %.2f %s"}};
    // The translation has to be in place while the table is built, as the constructor writes the
    // notes. The map is declared first and so outlives this object.
    const CScopedTranslation installed(translation);
    ASSERT_EQ(installed.Refused(), std::vector<unsigned>{});
    const auto config = Manual();
    EditRating(config->GetEngine(), [&](CEngineRating& r) { r.FuelMapAdv = "NONE"; });
    const CFuelEconTable table(*config);
    ASSERT_EQ(table.m_Notes.size(), 3u);
    const std::string& note = table.m_Notes[1];
    EXPECT_TRUE(note.starts_with("  100%.2f: (") && note.ends_with(") *** mile/gal")) << note;
}

} // namespace TORVANE_UNITY_ID
} // namespace
