// The gradeability result: its layout for manual and automatic
// transmissions, reverse and cruise rows, footnotes, and the notes with the
// rows they mark.
#include "performance/results/results_test_support.h"

#include "foundation/format.h"
#include "performance/grade_table.h"
#include "performance/top_speed_search.h"

namespace {
namespace TORVANE_UNITY_ID {

enum {
    ENTRY_RPM = 0,
    ENTRY_SPEED = 1,
    ENTRY_SHOWN = 2,
    ENTRY_GRADE = 3,
    SHIFT_RPM = 4,
    SHIFT_SPEED = 5,
    SHIFT_SHOWN = 6,
    SHIFT_GRADE = 7
};

using Gradeability = ResultTest;

TEST_F(Gradeability, AManualEntersEveryStepAt1050Rpm)
{
    const auto config = Manual();
    CGradeTable table(*config);
    table.ConvertUnits();
    table.AddNotes(*config);
    const int reverse = StepCount(*config, Direction::Reverse);
    const int forward = StepCount(*config, Direction::Forward);
    ASSERT_EQ(reverse, 2);
    ASSERT_EQ(table.GetRowCount(), reverse + forward + 1);
    EXPECT_EQ(table.m_Widths[ENTRY_RPM], 0);
    EXPECT_EQ(Headings(table, ENTRY_SHOWN), (std::vector<std::string>{"1050 RPM", "Speed", "mile/h", ""}));
    EXPECT_EQ(Headings(table, ENTRY_GRADE), (std::vector<std::string>{"1050 RPM", "Gradeabil'y", "%", ""}));
    EXPECT_EQ(Headings(table, SHIFT_RPM), (std::vector<std::string>{"Shift RPM", "", "r/min", ""}));
    EXPECT_EQ(table.GetRowHeading(reverse), "BREAK");
    for (int row : DataRows(table))
        EXPECT_EQ(table.GetDouble(row, ENTRY_RPM), 1050.0) << row;
    EXPECT_EQ(table.m_TrailingLines, std::vector<std::string>{"BREAK"});
    EXPECT_EQ(table.m_BreakKinds, (std::vector<std::uint8_t>{4, 1, 1}));
}

TEST_F(Gradeability, ReverseRowsShowNegativeSpeedsAndTheGradesOfPositiveOnes)
{
    const auto config = Manual();
    CGradeTable table(*config);
    table.ConvertUnits();
    EXPECT_EQ(table.GetRowHeading(0), "R1");
    // R1 (13.8) is entered at 1050 r/min: 1050 / (28.5 x 13.8) = 2.6697 mile/h.
    EXPECT_NEAR(table.GetDouble(0, ENTRY_SPEED), -2.669717772692601, 1e-12);
    EXPECT_NEAR(table.GetDouble(0, ENTRY_SHOWN), -2.669717772692601, 1e-12);
    EXPECT_LT(table.GetDouble(0, SHIFT_SHOWN), 0.0);
    // At 1050 r/min the engine gives half of 1500 x 1000 / 5252 plus
    // 1600 x 1100 / 5252, 310.358 hp; the accessories with air conditioning
    // take 5.302 hp ((3.24074e-6 + 1.6667e-6) x 1050^2 + (0.00166667 -
    // 0.00138889) x 1050 - 0.4). R1 (0.93) and the tandem axles (0.947) pass
    // 0.88071 of the rest: 268.666 hp, less 0.011 hp of air and 80000 x 2.6697
    // x (0.0495 x 2.6697 + 3.5) / 375000 = 2.069 hp of rolling: 266.586 hp,
    // x 37500 / (80000 lb x 2.6697 mile/h) = 46.807 %.
    EXPECT_NEAR(table.GetDouble(0, ENTRY_GRADE), 46.80727992076204, 1e-6);

    config->GetTransmission().SetReverseGearCount(0);
    Rebuild(*config);
    const CGradeTable forwardOnly(*config);
    EXPECT_EQ(forwardOnly.GetRowHeading(0), "BREAK")
        << "without reverse steps the table starts with its break";
}

TEST_F(Gradeability, AnAutomaticShowsItsEntryRpmAndFootnotes)
{
    const auto config = Automatic();
    CGradeTable table(*config);
    table.ConvertUnits();
    EXPECT_EQ(table.m_Widths[ENTRY_RPM], 9);
    EXPECT_EQ(Headings(table, ENTRY_RPM), (std::vector<std::string>{"Minimum", "RPM \u00b9", "r/min", ""}));
    EXPECT_EQ(Headings(table, SHIFT_RPM), (std::vector<std::string>{"Maximum", "RPM \u00b2", "r/min", ""}));
    EXPECT_EQ(Headings(table, ENTRY_GRADE)[0], "Min. RPM");
    EXPECT_EQ(Headings(table, SHIFT_GRADE)[0], "Max. RPM");
    EXPECT_EQ(table.m_TrailingLines,
              (std::vector<std::string>{
                  "BREAK", "\u00b9 Minimum RPM is the engine speed after shifting into a gear range.",
                  "\u00b2 Maximum RPM is the engine speed at which a gear range shift would occur.", " "}));
    // The first forward step is entered at the converter's stall r/min,
    // which this converter has at 1234 r/min.
    EditConverter(config->GetTransmission(), [&](CTorqueConverter& k) { k.m_EngineRpm[0] = 1234.0; });
    const CGradeTable stalled(*config);
    EXPECT_EQ(stalled.GetDouble(StepCount(*config, Direction::Reverse) + 1, ENTRY_RPM), 1234.0);
}

TEST_F(Gradeability, CruiseRowsRepeatTheTwoHighestSteps)
{
    const auto config = ManualWithCruise();
    CGradeTable table(*config);
    table.ConvertUnits();
    table.AddNotes(*config);
    const int reverse = StepCount(*config, Direction::Reverse);
    const int forward = StepCount(*config, Direction::Forward);
    ASSERT_EQ(table.GetRowCount(), reverse + forward + 4);
    const int cruiseBreak = reverse + forward + 1;
    EXPECT_EQ(table.GetRowHeading(cruiseBreak), "BREAK");
    EXPECT_EQ(table.GetRowHeading(cruiseBreak + 1), table.GetRowHeading(cruiseBreak - 2));
    EXPECT_EQ(table.GetRowHeading(cruiseBreak + 2), table.GetRowHeading(cruiseBreak - 1));
    EXPECT_EQ(table.m_BreakKinds, (std::vector<std::uint8_t>{4, 1, 4, 2, 1}));
    EXPECT_GT(table.GetDouble(cruiseBreak + 1, SHIFT_GRADE), table.GetDouble(cruiseBreak - 2, SHIFT_GRADE));

    ASSERT_EQ(table.m_Notes.size(), 5u);
    EXPECT_EQ(table.m_Notes[0].rfind("  Gradeability at Vehicle Speed Limit (65.0 mile/h, ", 0), 0u);
    EXPECT_EQ(table.m_Notes[2], "Cruise Power");
    EXPECT_EQ(table.m_Notes[3].rfind("  Gradeability at Cruise Speed (65.0 mile/h, ", 0), 0u);

    // Each pass whose highest speed lies in the top step marks its own row:
    // the rated pass the top forward step, the cruise pass its cruise row.
    const double rated = FindZeroGradeEngineSpeed(*config, forward - 1, false);
    const double cruise = FindZeroGradeEngineSpeed(*config, forward - 1, true);
    ASSERT_GT(rated, 0.0);
    ASSERT_NE(rated, cruise);
    EXPECT_EQ(table.GetDouble(cruiseBreak - 1, SHIFT_RPM), rated);
    EXPECT_EQ(table.GetDouble(cruiseBreak - 1, SHIFT_GRADE), 0.0);
    EXPECT_EQ(table.GetDouble(cruiseBreak + 2, SHIFT_RPM), cruise);
    // The top step (1.0) runs at rpm / 28.5 mile/h.
    EXPECT_DOUBLE_EQ(table.GetDouble(cruiseBreak + 2, SHIFT_SPEED), cruise / 28.5);
    EXPECT_EQ(table.GetDouble(cruiseBreak + 2, SHIFT_GRADE), 0.0);
    EXPECT_EQ(table.m_Notes[1],
              FormatC("  Gradeability at Maximum Speed (%.1f mile/h, %.0f r/min) in top gear: 0.0%%",
                      rated / 28.5, rated));
}

TEST_F(Gradeability, CruiseFlagAtOrAboveTheLimitTakesTheCruiseSpeed)
{
    const auto config = Manual();
    config->GetEngine().SetSpeedLimit(60.0, 1.0);
    config->GetEngine().SetCruiseSpeed(62.0);
    const CGradeTable table(*config);
    EXPECT_EQ(table.m_Notes[0].rfind("  Gradeability at Vehicle Speed Limit (62.0 mile/h, ", 0), 0u)
        << table.m_Notes[0];
    config->GetEngine().SetCruiseControl(0);
    const CGradeTable limited(*config);
    EXPECT_EQ(limited.m_Notes[0].rfind("  Gradeability at Vehicle Speed Limit (60.0 mile/h, ", 0), 0u);
}

TEST_F(Gradeability, NotesWhereSpeedsCannotBeReachedInTopGear)
{
    const auto config = Manual();
    config->GetEngine().SetSpeedLimit(15.0, 1.0);
    config->GetEngine().SetCruiseSpeed(15.0);
    // So heavy that level road is held only below the top steps.
    config->GetApplication().SetGrossWeight(1.5e6, 1.0);
    const CGradeTable table(*config);
    ASSERT_EQ(table.m_Notes.size(), 2u);
    EXPECT_EQ(table.m_Notes[0].rfind("  Vehicle Speed Limit (15.0 mile/h, ", 0), 0u) << table.m_Notes[0];
    EXPECT_NE(table.m_Notes[0].find("is not attainable in top gear"), std::string::npos);
    EXPECT_EQ(table.m_Notes[1].rfind("  Maximum Speed (", 0), 0u) << table.m_Notes[1];
    EXPECT_NE(table.m_Notes[1].find("is not attainable in top gear"), std::string::npos);
}

TEST_F(Gradeability, MetricUnitsRelabelAndRescaleTheTwins)
{
    units.Units().SetPreset(1);
    const auto config = Manual();
    CGradeTable table(*config);
    table.ConvertUnits();
    EXPECT_EQ(Headings(table, ENTRY_SHOWN)[2], "km/h");
    EXPECT_EQ(Headings(table, SHIFT_SHOWN)[2], "km/h");
    EXPECT_EQ(Headings(table, ENTRY_SPEED)[2], "mile/h");
    EXPECT_EQ(table.m_Widths[ENTRY_SPEED], 0);
    EXPECT_EQ(table.m_Widths[SHIFT_SPEED], 0);
    EXPECT_DOUBLE_EQ(table.GetDouble(5, SHIFT_SHOWN), table.GetDouble(5, SHIFT_SPEED) * 1.609344);
}

} // namespace TORVANE_UNITY_ID
} // namespace
