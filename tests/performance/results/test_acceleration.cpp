// The acceleration result: its blocks and rows for a manual, an automatic and
// the automated family, the stops of the run, and the notes in both units.
#include "performance/results/results_test_support.h"

#include "foundation/format.h"
#include "performance/acceleration_table.h"
#include "performance/gear_label.h"

#include <cmath>

namespace {
namespace TORVANE_UNITY_ID {

// Runs a vehicle configuration up through its gears by building a CAccelerationTable from it, then
// checks the rows and break data left in the table. Each test makes its configuration through
// ResultTest and finishes every change to it before the table is constructed, since the run is
// computed from that state. Row 1 is the first data row; later rows headed "BREAK" separate one
// gear from the next. Notes are checked only after ConvertUnits, which follows the unit preset in
// force when it is called. The even columns named here are the ones the tests calculate with, and
// the odd ones carry the displayed units.
enum { SPEED = 0, SPEED_SHOWN = 1, RPM = 2, TIME = 3, FEET = 4, MILES = 6, ACCELERATION = 8 };

// The gear steps whose blocks the table holds, from their labels.
std::vector<std::string> BlockLabels(const CDataTable& table)
{
    std::vector<std::string> labels;
    // A block has three lines with the label in the middle, so labels sit at 1, 4, 7 and so on.
    for (std::size_t line = 1; line < table.m_BlockLines.size(); line += 3)
        labels.push_back(table.m_BlockLines[line]);
    return labels;
}

using Acceleration = ResultTest;

TEST_F(Acceleration, AManualGetsABlockPerGearEachOpeningWithItsShift)
{
    const auto config = Manual();
    const CAccelerationTable table(*config);
    const int gears = StepCount(*config, Direction::Forward);
    std::vector<std::string> labels;
    for (int g = 0; g < gears; ++g)
        labels.push_back(FormatGearLabel(Direction::Forward, g, *config));
    EXPECT_EQ(BlockLabels(table), labels);
    EXPECT_EQ(table.m_BlockLineCounts, std::vector<std::uint8_t>(gears, 3));
    EXPECT_EQ(table.m_BlockLines[0], " ");
    EXPECT_EQ(table.m_BlockLines[2], " ");
    // Kind 5 for the first block, 4 then 5 for every later one, 4 then 1 at the end.
    std::vector<std::uint8_t> kinds = {BREAK_BLOCK};
    // For ten gears this makes 1 + 9 x 2 + 2 = 21 kinds.
    for (int g = 1; g < gears; ++g)
        kinds.insert(kinds.end(), {BREAK_MARKER, BREAK_BLOCK});
    kinds.insert(kinds.end(), {BREAK_MARKER, BREAK_BLANK});
    EXPECT_EQ(table.m_BreakKinds, kinds);
    EXPECT_EQ(table.m_TrailingLines, std::vector<std::string>{"BREAK"});

    const double roadLimit = config->GetEngine().GetMaxRoadSpeed(1.0);
    double lastTime = 0.0;
    // Starting at 1 keeps row - 1 valid when a break is met. The continue leaves lastTime alone,
    // so time must also rise across a shift.
    for (int row = 1; row < table.GetRowCount(); ++row) {
        if (table.GetRowHeading(row) == "BREAK") {
            // The shift row after the break is slower than the row before it.
            EXPECT_LT(table.GetDouble(row + 1, SPEED), table.GetDouble(row - 1, SPEED)) << row;
            EXPECT_LT(table.GetDouble(row + 1, ACCELERATION), 0.0) << row;
            continue;
        }
        const double speed = table.GetDouble(row, SPEED);
        EXPECT_LE(table.GetDouble(row, ACCELERATION), 50.0);
        EXPECT_LE(speed, roadLimit);
        // Strictly greater than a start of 0.0, so even the first row of a manual needs a time
        // above zero.
        EXPECT_GT(table.GetDouble(row, TIME), lastTime) << row;
        lastTime = table.GetDouble(row, TIME);
        EXPECT_DOUBLE_EQ(table.GetDouble(row, FEET), 5280.0 * table.GetDouble(row, MILES));
        // A whole odd speed shows only at the speed limit (65 mile/h).
        if (speed == std::trunc(speed) && std::fmod(speed, 2.0) != 0.0) {
            EXPECT_EQ(speed, 65.0) << row;
        }
    }
    EXPECT_EQ(table.GetDouble(table.GetRowCount() - 1, SPEED), 65.0) << "the run ends at the road limit";
    EXPECT_TRUE(sink.Messages().empty());
}

TEST_F(Acceleration, AnAutomaticStartsFromRestAndKeepsItsSpeedThroughShifts)
{
    const auto config = Automatic();
    const CAccelerationTable table(*config);
    EXPECT_EQ(table.GetDouble(1, SPEED), 0.0);
    EXPECT_EQ(table.GetDouble(1, TIME), 0.0);
    EXPECT_EQ(table.GetDouble(1, MILES), 0.0);
    EXPECT_GT(table.GetDouble(1, ACCELERATION), 0.0);
    int shifts = 0;
    // The bounds keep both neighbours of a break inside the table, because the rows on either side
    // are compared.
    for (int row = 2; row + 1 < table.GetRowCount(); ++row) {
        if (table.GetRowHeading(row) != "BREAK")
            continue;
        ++shifts;
        EXPECT_EQ(table.GetDouble(row + 1, SPEED), table.GetDouble(row - 1, SPEED));
        EXPECT_EQ(table.GetDouble(row + 1, ACCELERATION), 0.0);
    }
    // Without this count the test would pass on a table that has no breaks at all.
    EXPECT_GT(shifts, 3);
}

TEST_F(Acceleration, AShiftBelow800RpmIsTakenAt800)
{
    const auto config = Manual();
    // A minute to shift into the third gear: the vehicle nearly stops.
    EditStep(config->GetTransmission(), Direction::Forward, 2, [&](GEAR_ENTRY& s) { s.ShiftTime = 60.0; });
    const CAccelerationTable table(*config);
    const std::string third = FormatGearLabel(Direction::Forward, 2, *config);
    std::size_t block = 0;
    for (int row = 1; row < table.GetRowCount(); ++row) {
        if (table.GetRowHeading(row) != "BREAK")
            continue;
        ++block;
        if (table.m_BlockLines[3 * block + 1] != third)
            continue;
        EXPECT_EQ(table.GetDouble(row + 1, RPM), 800.0);
        // The speed has to follow from the 800 r/min in the new gear, not from where the long
        // shift left the vehicle.
        EXPECT_DOUBLE_EQ(table.GetDouble(row + 1, SPEED),
                         config->GetPhysics().GetSpeedAtEngineRpm(800.0, Direction::Forward, 2));
        return;
    }
    // Reached only when no block carries the label, so a missing third gear cannot pass unnoticed.
    FAIL() << "no third gear";
}

TEST_F(Acceleration, TheAutomatedFamilyStartsInSecondAndSkipsThirdFifthAndSeventh)
{
    const auto config = Manual();
    config->GetTransmission().SetModel("VX9"); // the automated family
    const CAccelerationTable table(*config);
    std::vector<std::string> labels;
    // Step indices count from zero: leaving out 0, 2, 4 and 6 drops the first, third, fifth and
    // seventh gears.
    for (int g : {1, 3, 5, 7, 8, 9})
        labels.push_back(FormatGearLabel(Direction::Forward, g, *config));
    EXPECT_EQ(BlockLabels(table), labels);
}

TEST_F(Acceleration, AnOddSpeedLimitGetsItsRow)
{
    const auto config = Manual();
    config->GetEngine().SetSpeedLimit(63.0, 1.0);
    config->GetEngine().SetCruiseSpeed(63.0);
    const CAccelerationTable table(*config);
    const std::vector<std::string> speeds = ColumnTexts(table, SPEED);
    // Rows fall on even speeds, so the run goes from 62 to a closing row at 63, and 61 gets none.
    // The texts compared are rounded to one decimal.
    EXPECT_EQ(speeds.back(), "63.0");
    EXPECT_EQ(std::count(speeds.begin(), speeds.end(), "61.0"), 0);
    EXPECT_EQ(std::count(speeds.begin(), speeds.end(), "62.0"), 1);
}

TEST_F(Acceleration, ARunThatCannotStartKeepsItsStartBlockAndRow)
{
    const auto config = Manual();
    // Rolling resistance of ten times the weight.
    config->GetTires() =
        WithStoredCoefficients(config->GetTires(), config->GetTires().GetRollSpeedCoeff(), 1.0e4);
    CAccelerationTable table(*config);
    ASSERT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.GetDouble(1, TIME), 0.0);
    // The same pattern as a full run, with a single gear: 1 + 0 + 2 = 3 kinds.
    EXPECT_EQ(table.m_BreakKinds, (std::vector<std::uint8_t>{BREAK_BLOCK, BREAK_MARKER, BREAK_BLANK}));
    table.ConvertUnits();
    // The run never gets as far as the first mark of 10 mile/h, so there is no time to note.
    EXPECT_TRUE(table.m_Notes.empty());
}

TEST_F(Acceleration, NotesMarkWholeMilesPerHourInEitherUnits)
{
    const auto config = Manual();
    CAccelerationTable table(*config);
    table.ConvertUnits();
    ASSERT_EQ(table.m_Notes.size(), 4u);
    // The first row that reaches each mark gives its time.
    for (std::size_t m = 0; m < 4; ++m) {
        const int mark = 10 * static_cast<int>(m + 1);
        int row = 1;
        // Truncation accepts the first row from 10.0 up to just under 11 for the mark of 10, so a
        // row need not hit the mark exactly.
        while (std::trunc(table.GetDouble(row, SPEED)) != mark || table.GetRowHeading(row) == "BREAK")
            ++row;
        EXPECT_EQ(table.m_Notes[m], "Acceleration time for 0 - " + std::to_string(mark) +
                                        "mile/h = " + FormatElapsedTime(table.GetDouble(row, TIME)));
    }
    EXPECT_EQ(Headings(table, SPEED_SHOWN)[1], "mile/h");

    units.Units().SetPreset(1);
    table.ConvertUnits();
    // Still four after a second conversion: the notes are replaced, not added to.
    ASSERT_EQ(table.m_Notes.size(), 4u);
    // The marks stay at 10, 20, 30 and 40 mile/h and only their text changes: 10 x 1.609 = 16.09
    // shows as 16, and 40 x 1.609 = 64.37 as 64.
    const char* const metric[] = {"16km/h", "32km/h", "48km/h", "64km/h"};
    for (std::size_t m = 0; m < 4; ++m)
        EXPECT_NE(table.m_Notes[m].find(std::string("0 - ") + metric[m] + " = "), std::string::npos)
            << table.m_Notes[m];
    EXPECT_EQ(Headings(table, SPEED_SHOWN)[1], "km/h");
    EXPECT_EQ(Headings(table, 5)[1], "m");
    EXPECT_EQ(Headings(table, 7)[1], "km");
    EXPECT_EQ(Headings(table, 9)[1], "km/h/s");
    // MILES still holds miles after the switch to metric, which lets the same table be converted
    // again; only the column beside it changes unit.
    EXPECT_DOUBLE_EQ(table.GetDouble(5, 5), table.GetDouble(5, MILES) * 1609.344);
}

} // namespace TORVANE_UNITY_ID
} // namespace
