// The shift schedule result: its rows with the cells that do not apply, the
// automatic's layout, the progressive block, the notes, the shift lines and
// the errors of a configuration without its components.
#include "performance/results/results_test_support.h"

#include "foundation/format.h"
#include "performance/shift_table.h"

namespace {
namespace TORVANE_UNITY_ID {

// Checks the shift table of a manual and an automatic against hand-worked speeds, engine speeds,
// headings and notes. A test takes a fresh configuration, changes it where needed, with a Rebuild
// after a new shift schedule, and constructs the table, which already holds its steps, shift lines
// and trailing lines. ConvertUnits then prepares the shown columns and AddSpeedNotes adds the
// notes. Row 0 is a break marker, so a step counted from 0 in the physics calls stands in the row
// one higher, and the step count is also the top step's row.
struct ShiftColumn {
    enum : int {
        TRANS_RATIO = 0,
        SECOND = 1,
        TOTAL = 2,
        STEP = 3,
        DOWN_RPM = 4,
        DOWN_SPEED = 5,
        DOWN_SHOWN = 6,
        UP_RPM = 7,
        UP_SPEED = 8,
        UP_SHOWN = 9
    };
};

// Reads a cell as formatted text, because a cell that does not apply is recognised by its "N/A"
// and not by a number.
std::string Cell(const CDataTable& table, int row, int column)
{
    return CDataTable::FormatCell(0, 1, table.GetCell(row, column));
}

using ShiftSchedule = ResultTest;

TEST_F(ShiftSchedule, StepsWithTheCellsThatDoNotApply)
{
    const auto config = Manual();
    CShiftTable table(*config);
    table.ConvertUnits();
    const int forward = StepCount(*config, Direction::Forward);
    ASSERT_EQ(table.GetRowCount(), forward + 1);
    EXPECT_EQ(table.GetRowHeading(0), "BREAK");
    // A down shift leaves its row's step for the one below, and the first step has none below it,
    // so its three down shift cells stay without a figure.
    for (int column : {ShiftColumn::DOWN_RPM, ShiftColumn::DOWN_SPEED, ShiftColumn::DOWN_SHOWN})
        EXPECT_EQ(Cell(table, 1, column), "N/A") << column;
    // The step compares a gear with the next one up, which the top step lacks.
    EXPECT_EQ(Cell(table, forward, ShiftColumn::STEP), "N/A");
    // 14.8 / 10.95 is 1.3516, a step of about 35.16 %. The axle ratio is common to both gears and
    // cancels out.
    EXPECT_NEAR(table.GetDouble(1, ShiftColumn::STEP), (14.8 / 10.95 - 1.0) * 100.0, 1e-9);
    // Up at the governed 1900 r/min; down into the second step (10.95) at the
    // speed where the first (14.8) shifts up: 1900 x 10.95 / 14.8 r/min.
    EXPECT_DOUBLE_EQ(table.GetDouble(2, ShiftColumn::DOWN_RPM), 1405.7432432432431);
    EXPECT_EQ(table.GetDouble(1, ShiftColumn::UP_RPM), 1900.0);
    // The top step's up shift is the maximum road speed and the r/min it
    // needs: 65 mile/h x 28.5 in the top step (1.0).
    EXPECT_EQ(table.GetDouble(forward, ShiftColumn::UP_SPEED), 65.0);
    EXPECT_DOUBLE_EQ(table.GetDouble(forward, ShiftColumn::UP_RPM), 1852.5);
    EXPECT_EQ(Headings(table, ShiftColumn::STEP), (std::vector<std::string>{"Step", "", "%", ""}));
    EXPECT_EQ(Headings(table, ShiftColumn::DOWN_SHOWN),
              (std::vector<std::string>{"Veh. Down Shift", "Speed", "mile/h", ""}));
    EXPECT_EQ(Headings(table, ShiftColumn::DOWN_RPM), (std::vector<std::string>{"???", "RPM", "r/min", ""}));
    EXPECT_EQ(table.m_TrailingLines, std::vector<std::string>{"BREAK"});
    EXPECT_EQ(table.m_BreakKinds, (std::vector<std::uint8_t>{4, 1, 4, 1}));
    EXPECT_TRUE(sink.Messages().empty());
}

// The cruise speed of 62 lies above the limit of 60, so the top row must end at 62. The internal
// speed column is filled by the constructor, so no unit pass is needed here.
TEST_F(ShiftSchedule, CruiseSpeedAtOrAboveTheLimitIsTheTopStepsSpeed)
{
    const auto config = Manual();
    config->GetEngine().SetSpeedLimit(60.0, 1.0);
    config->GetEngine().SetCruiseSpeed(62.0);
    const CShiftTable table(*config);
    EXPECT_EQ(table.GetDouble(StepCount(*config, Direction::Forward), ShiftColumn::UP_SPEED), 62.0);
}

TEST_F(ShiftSchedule, AnAutomaticHidesTheStepAndNamesTheConverter)
{
    const auto config = Automatic();
    CShiftTable table(*config);
    table.ConvertUnits();
    table.AddSpeedNotes(*config);
    // The asterisk in the units line of the total reduction points to the converter note among the
    // trailing lines.
    EXPECT_EQ(Headings(table, ShiftColumn::TOTAL)[2], "*");
    // A width of 0 hides the column; its cells stay in the table.
    EXPECT_EQ(table.m_Widths[ShiftColumn::STEP], 0);
    EXPECT_EQ(Headings(table, ShiftColumn::DOWN_SPEED)[1], "???");
    EXPECT_EQ(table.m_TrailingLines,
              (std::vector<std::string>{
                  "BREAK", "* Converter torque ratio is not included in the Total Reduction", " "}));
    ASSERT_EQ(table.m_Notes.size(), 1u) << "no clutch engagement notes";
    // rfind from position 0 can only match at the start of the note, so this tests the prefix and
    // leaves the r/min figure open.
    EXPECT_EQ(table.m_Notes[0].rfind("Vehicle Speed Limit (65.0 mile/h) RPM in top gear is ", 0), 0u);
}

TEST_F(ShiftSchedule, ClutchEngagementNotesInMetricUnits)
{
    // The units are chosen before the table is built, and the notes follow them too: the limit of
    // 65 mile/h reads 65 x 1.609344 = 104.6 km/h.
    units.Units().SetPreset(1);
    const auto config = Manual();
    CShiftTable table(*config);
    table.ConvertUnits();
    table.AddSpeedNotes(*config);
    EXPECT_EQ(Headings(table, ShiftColumn::UP_SHOWN)[2], "km/h");
    EXPECT_DOUBLE_EQ(table.GetDouble(3, ShiftColumn::UP_SHOWN),
                     table.GetDouble(3, ShiftColumn::UP_SPEED) * 1.609344);
    ASSERT_EQ(table.m_Notes.size(), 3u);
    // The physics calls count steps from 0, so the top gear is the step count less one.
    EXPECT_EQ(table.m_Notes[0],
              FormatC("Vehicle Speed Limit (104.6 km/h) RPM in top gear is %.0f r/min",
                      config->GetPhysics().GetEngineRpmAtSpeed(65.0, Direction::Forward,
                                                               StepCount(*config, Direction::Forward) - 1)));
    // The physics gives mile/h whatever the display units, hence the factor applied to the
    // expected velocity.
    EXPECT_EQ(table.m_Notes[1],
              FormatC("1st reverse ratio (13.80) clutch engagement (800 r/min) velocity: %.2f km/h",
                      config->GetPhysics().GetSpeedAtEngineRpm(800, Direction::Reverse, 0) * 1.609344));
    EXPECT_EQ(table.m_Notes[2],
              FormatC("1st forward ratio (14.80) clutch engagement (800 r/min) velocity: %.2f km/h",
                      config->GetPhysics().GetSpeedAtEngineRpm(800, Direction::Forward, 0) * 1.609344));
}

TEST_F(ShiftSchedule, AProgressiveScheduleAddsItsBlockOnce)
{
    const auto config = Manual();
    config->GetTransmission().SetShiftSchedule(SHIFT_PROGRESSIVE);
    config->GetTransmission().SetProgressiveRpm({1500, 1600, 1700});
    Rebuild(*config);
    CShiftTable table(*config);
    const std::vector<std::string> expected = {"BREAK",
                                               "Progressive Shifting:",
                                               "            Low Gears 1-5 1500 r/min",
                                               "            Mid Gears 6-9 1600 r/min",
                                               "            High Gears 1700 r/min",
                                               " "};
    // Compared before the other calls to show that the constructor alone writes the block.
    EXPECT_EQ(table.m_TrailingLines, expected);
    table.ConvertUnits();
    table.AddSpeedNotes(*config);
    // The repeated call must leave the trailing lines as they were, without a second block.
    table.AddSpeedNotes(*config);
    EXPECT_EQ(table.m_TrailingLines, expected);
}

TEST_F(ShiftSchedule, ShiftLinesRunFromStepToStep)
{
    const auto config = Manual();
    const CShiftTable table(*config);
    const int forward = StepCount(*config, Direction::Forward);
    // Each step g, counted from 0, owns two points of a line: its start at 2g and its end at 2g +
    // 1.
    ASSERT_EQ(table.m_UpshiftLineSpeed.size(), 2u * forward);
    ASSERT_EQ(table.m_DownshiftLineSpeed.size(), 2u * forward);
    EXPECT_EQ(table.m_UpshiftLineSpeed[0], 0.0);
    // Starts at 1 because each pass looks back one step. For g = 1, point 2 must equal point 1,
    // and down shift point 1 must match the down speed in row 2, the second step.
    for (int g = 1; g < forward; ++g) {
        const std::size_t at = 2 * static_cast<std::size_t>(g);
        // Each upshift line starts where the step below was left ...
        EXPECT_EQ(table.m_UpshiftLineSpeed[at], table.m_UpshiftLineSpeed[at - 1]);
        // ... and each downshift line ends where the step above shifts down into it.
        EXPECT_DOUBLE_EQ(table.m_DownshiftLineSpeed[at - 1], table.GetDouble(g + 1, ShiftColumn::DOWN_SPEED));
    }
    EXPECT_EQ(table.m_UpshiftLineSpeed.back(), 65.0);
    // 1200 / 28.5 is about 42.1 mile/h.
    EXPECT_DOUBLE_EQ(table.m_PeakTorqueSpeed, 1200.0 / 28.5) << "the peak torque in the top step (1.0)";
}

TEST_F(ShiftSchedule, AConfigurationWithoutItsComponentsThrows)
{
    struct Case {
        const char* what;
        int component;
        const char* error;
    };
    const Case cases[] = {
        {"transmission", COMPONENT_TRANSMISSION, "No transmission data"},
        {"engine", COMPONENT_ENGINE, "No engin data"},
        {"axles", COMPONENT_AXLES, "No axle data"},
    };
    for (const Case& c : cases) {
        // A new configuration for each case keeps a component unset earlier from raising its own
        // error first.
        const auto config = Manual();
        config->SetStatus(c.component, STATUS_NOT_SET);
        try {
            CShiftTable table(*config);
            // Reached only if the constructor returns, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::runtime_error& e) {
            // The whole text is compared, so any change to a message's wording or spelling must be
            // made here as well.
            EXPECT_STREQ(e.what(), c.error) << c.what;
        }
    }
    // A transmission without forward steps is none, and is tested first.
    CConfig empty;
    EXPECT_THROW(
        {
            try {
                CShiftTable table(empty);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "No transmission data");
                // Thrown again after the text check, since EXPECT_THROW fails if the exception
                // does not leave the block.
                throw;
            }
        },
        std::runtime_error);
}

} // namespace TORVANE_UNITY_ID
} // namespace
