// The common frame of the result tables: the zero-grade search, the display
// passes that every result runs again before each display, and what the
// clipboard text leaves out. The passes are tried on every row of
// STEADY_STATE_RESULTS, so that a result added there is tried with them.
#include "performance/results/results_test_support.h"

#include "performance/acceleration_table.h"
#include "performance/fuel_econ_table.h"
#include "performance/gear_label.h"
#include "performance/grade_table.h"
#include "performance/op_range_table.h"
#include "performance/result_tables.h"
#include "performance/shift_table.h"
#include "performance/start_table.h"
#include "performance/top_speed_search.h"
#include "performance/vehicle_power_table.h"

#include <memory>

namespace {
namespace TORVANE_UNITY_ID {

// Everything a display shows of a table: its text, notes and column widths.
std::string Shown(const CDataTable& table)
{
    std::string widths;
    for (std::uint8_t width : table.m_Widths)
        widths += std::to_string(width) + " ";
    return TableText(table) + "widths " + widths + "\n";
}

using ZeroGradeSearch = ResultTest;

TEST_F(ZeroGradeSearch, FindsTheCrossingWithinItsTolerance)
{
    const auto config = Manual();
    const CEngine& engine = config->GetEngine();
    const double lower = engine.GetRating().PeakTorqueRPM;
    const double upper = engine.GetGovernedRpm() + static_cast<double>(engine.GetDroop());
    const int top = StepCount(*config, Direction::Forward) - 1;
    const double found = FindZeroGradeEngineSpeed(*config, top, false);
    ASSERT_GT(found, lower);
    ASSERT_LT(found, upper);

    // The crossing itself, by a search to the last bit.
    auto grade = [&](double rpm) {
        return CGradeability(config->GetPhysics())
            .GetGradeability(config->GetPhysics().GetSpeedAtEngineRpm(rpm, Direction::Forward, top), rpm,
                             Direction::Forward, top, false);
    };
    double low = lower;
    double high = upper;
    for (int i = 0; i < 60; ++i)
        (grade((low + high) / 2) > 0 ? low : high) = (low + high) / 2;
    EXPECT_NEAR(found, low, (upper - lower) / 1024);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST_F(ZeroGradeSearch, MinusOneWhereLevelRoadCannotBeHeldAtPeakTorque)
{
    const auto config = Manual();
    const int top = StepCount(*config, Direction::Forward) - 1;
    // So heavy that even the peak torque cannot hold a level road in top gear.
    config->GetApplication().SetGrossWeight(2.0e6, 1.0);
    EXPECT_EQ(FindZeroGradeEngineSpeed(*config, top, false), -1.0);
    // A step that does not exist has no crossing either.
    EXPECT_EQ(FindZeroGradeEngineSpeed(*config, top + 1, false), -1.0);
    EXPECT_EQ(FindZeroGradeEngineSpeed(*config, -1, false), -1.0);
}

TEST_F(ZeroGradeSearch, CruiseRatingReachesAHigherSpeed)
{
    const auto config = ManualWithCruise();
    const int top = StepCount(*config, Direction::Forward) - 1;
    EXPECT_GT(FindZeroGradeEngineSpeed(*config, top, true), FindZeroGradeEngineSpeed(*config, top, false));
}

using DisplayPasses = ResultTest;

TEST_F(DisplayPasses, RunningThemTwiceGivesTheSameTable)
{
    for (const bool automatic : {false, true}) {
        const auto config = automatic ? Automatic() : ManualWithCruise();
        for (const STEADY_STATE_RESULT& result : STEADY_STATE_RESULTS) {
            const int type = result.type;
            SCOPED_TRACE(std::to_string(type) + (automatic ? " automatic" : " manual"));
            const auto table = MakeResultTable(type, *config);
            ASSERT_TRUE(table);
            PrepareResultTable(*table, *config);
            const std::string once = Shown(*table);
            PrepareResultTable(*table, *config);
            EXPECT_EQ(Shown(*table), once);
        }
    }
}

TEST_F(DisplayPasses, AChangeOfUnitsTakesEffectAtTheNextPass)
{
    const auto config = ManualWithCruise();
    for (const STEADY_STATE_RESULT& result : STEADY_STATE_RESULTS) {
        const int type = result.type;
        SCOPED_TRACE(type);
        const auto table = MakeResultTable(type, *config);
        PrepareResultTable(*table, *config);
        const std::string english = Shown(*table);
        units.Units().SetPreset(1);
        PrepareResultTable(*table, *config);
        const std::string metric = Shown(*table);
        // The same table built afresh in metric units shows the same.
        const auto fresh = MakeResultTable(type, *config);
        PrepareResultTable(*fresh, *config);
        EXPECT_EQ(Shown(*fresh), metric);
        if (type != RESULT_STARTABILITY) {
            EXPECT_NE(metric, english) << "percentages only in the startability";
        }
        units.Units().SetPreset(0);
        PrepareResultTable(*table, *config);
        EXPECT_EQ(Shown(*table), english);
    }
}

TEST_F(DisplayPasses, HiddenColumnsStayOutOfTheClipboardText)
{
    units.Units().SetPreset(1);
    const auto config = Manual();
    CAccelerationTable table(*config);
    table.ConvertUnits();
    CClipboardText clip;
    table.CopyToClipboardText(clip);
    const std::string text = ClipboardLines(clip);
    // The internal speed, distance and acceleration columns are hidden: only
    // the metric twins reach the text.
    EXPECT_EQ(text.find("mile"), std::string::npos) << text;
    EXPECT_NE(text.find("km/h"), std::string::npos);
    // Row headings and six visible columns: six TABs a line.
    const std::string firstLine = text.substr(0, text.find('\n'));
    EXPECT_EQ(std::count(firstLine.begin(), firstLine.end(), '\t'), 6);
}

TEST_F(DisplayPasses, ABreakRowShowsNoNumbers)
{
    const auto config = Manual();
    CAccelerationTable table(*config);
    table.ConvertUnits();
    ASSERT_EQ(table.GetRowHeading(0), "BREAK");
    EXPECT_EQ(table.GetDouble(0, 0), 0.0);
    CClipboardText clip;
    table.CopyToClipboardText(clip);
    // Heading lines 0 and 1, the blank line, then the start block's three lines.
    EXPECT_EQ(clip.GetCell(3, 0), " ");
    EXPECT_EQ(clip.GetCell(4, 0), FormatGearLabel(Direction::Forward, 0, *config));
    for (int column = 1; column <= table.m_nColumns; ++column)
        EXPECT_EQ(clip.GetCell(4, column), "") << column;
}

TEST_F(DisplayPasses, OnlyTheSteadyStateResultsAreBuiltByType)
{
    const auto config = Manual();
    EXPECT_EQ(MakeResultTable(RESULT_SUMMARY, *config), nullptr);
    EXPECT_EQ(MakeResultTable(RESULT_ENGINE_COMPARISON, *config), nullptr);
}

// Through the base, each table runs its own passes in its own order: the
// gradeability marks its rows after the unit pass, the fuel economy converts
// the notes it has just made, the shift schedule adds its notes last. A case
// per row of STEADY_STATE_RESULTS, in its order: a result added there without
// its passes here does not build.
TEST_F(DisplayPasses, TheBaseRunsEachTablesOwnPasses)
{
    struct PassCase {
        int type;
        std::unique_ptr<CDataTable> (*byHand)(const CConfig&);
    };
    static constexpr PassCase cases[] = {
        {RESULT_ACCELERATION,
         [](const CConfig& c) -> std::unique_ptr<CDataTable> {
             auto t = std::make_unique<CAccelerationTable>(c);
             t->ConvertUnits();
             return t;
         }},
        {RESULT_FUEL_ECONOMY,
         [](const CConfig& c) -> std::unique_ptr<CDataTable> {
             auto t = std::make_unique<CFuelEconTable>(c);
             t->AddNotes(c);
             t->ConvertUnits();
             return t;
         }},
        {RESULT_GRADEABILITY,
         [](const CConfig& c) -> std::unique_ptr<CDataTable> {
             auto t = std::make_unique<CGradeTable>(c);
             t->ConvertUnits();
             t->AddNotes(c);
             return t;
         }},
        {RESULT_OPERATING_RANGE,
         [](const CConfig& c) -> std::unique_ptr<CDataTable> {
             auto t = std::make_unique<COpRangeTable>(c);
             t->ConvertUnits();
             return t;
         }},
        {RESULT_SHIFT_SCHEDULE,
         [](const CConfig& c) -> std::unique_ptr<CDataTable> {
             auto t = std::make_unique<CShiftTable>(c);
             t->ConvertUnits();
             t->AddSpeedNotes(c);
             return t;
         }},
        {RESULT_STARTABILITY,
         [](const CConfig& c) -> std::unique_ptr<CDataTable> { return std::make_unique<CStartTable>(c); }},
        {RESULT_VEHICLE_POWER,
         [](const CConfig& c) -> std::unique_ptr<CDataTable> {
             auto t = std::make_unique<CVehiclePowerTable>(c);
             t->ConvertUnits();
             return t;
         }},
    };
    static_assert(FollowsSteadyStateResults(cases, &PassCase::type));
    units.Units().SetPreset(1);
    const auto config = ManualWithCruise();
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.type);
        const std::unique_ptr<CResultTable> table = MakeResultTable(c.type, *config);
        ASSERT_TRUE(table);
        PrepareResultTable(*table, *config);
        EXPECT_EQ(Shown(*table), Shown(*c.byHand(*config)));
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
