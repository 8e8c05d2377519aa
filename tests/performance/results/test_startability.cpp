// The startability result: which gears get a figure, the rows of the table
// with the guide under them, its headings, and its clipboard text.
#include "performance/results/results_test_support.h"

#include "performance/start_table.h"
#include "performance/startability.h"

namespace {
namespace TORVANE_UNITY_ID {

using Startability = ResultTest;

std::vector<std::string> Labels(const std::vector<STARTABILITY_GEAR>& gears)
{
    std::vector<std::string> labels;
    for (const STARTABILITY_GEAR& gear : gears)
        labels.push_back(gear.label);
    return labels;
}

void SetForwardGears(CConfig& config, int count)
{
    config.GetTransmission().SetForwardGearCount(static_cast<std::uint8_t>(count));
    Rebuild(config);
}

TEST_F(Startability, AManualGetsFourGearRowsAndTheGuide)
{
    const auto config = Manual();
    const CStartTable table(*config);
    ASSERT_EQ(table.GetRowCount(), 18);
    EXPECT_EQ(table.m_RowCount, 18);
    const std::vector<std::string> labels = {"R1", "1", "2", "3"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(table.GetRowHeading(row), labels[static_cast<std::size_t>(row)]);
        EXPECT_EQ(CDataTable::FormatCell(0, 0, table.GetCell(row, 0)), labels[static_cast<std::size_t>(row)]);
        EXPECT_TRUE(table.IsDouble(row, 1));
        EXPECT_GT(table.GetDouble(row, 1), 0.0);
    }
    // First gear: the engine's 1000 lb-ft at 800 r/min through 14.8 x 3.42
    // at 500 revolutions per mile on 80000 lb, 1000 x 14.8 x 3.42 x 500 /
    // (10.7 x 80000) = 29.565, below the driveline's 20000 lb-ft behind the
    // gears, 20000 x 3.42 x 500 / (10.7 x 80000) = 39.953.
    EXPECT_NEAR(table.GetDouble(1, 1), 29.565420560747665, 1e-9);
    // The guide from row 4: spanning texts in the first and third columns.
    EXPECT_EQ(CDataTable::FormatCell(0, 0, table.GetCell(4, 0)), "Application");
    EXPECT_EQ(CDataTable::FormatCell(0, 0, table.GetCell(4, 2)), "Minimum Startability");
    EXPECT_EQ(CDataTable::FormatCell(0, 0, table.GetCell(17, 2)), "18 up to 250K");
    EXPECT_EQ(table.GetCell(4, 0)->m_Span, (std::pair<int, int>(2, 1)));
    EXPECT_EQ(table.GetCell(4, 1)->m_Span, (std::pair<int, int>(0, 1)));
    EXPECT_EQ(Headings(table, 1)[1], "Startability Index");
    EXPECT_EQ(Headings(table, 2), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(table.m_nHeadingLines, 2);
    EXPECT_EQ(table.m_Widths[table.m_nColumns], 0);
}

TEST_F(Startability, AnAutomaticGetsTwoGearRowsOfStallGradeability)
{
    const auto config = Automatic();
    const CStartTable table(*config);
    ASSERT_EQ(table.GetRowCount(), 16);
    EXPECT_EQ(table.GetRowHeading(0), "R1C");
    EXPECT_EQ(table.GetRowHeading(1), "1C");
    EXPECT_EQ(CDataTable::FormatCell(0, 0, table.GetCell(2, 0)), "Application");
    EXPECT_EQ(Headings(table, 1)[1], "Stall Gradeability");
}

TEST_F(Startability, FewerForwardStepsGiveFewerFigures)
{
    const auto manual = Manual();
    SetForwardGears(*manual, 3);
    ASSERT_EQ(StepCount(*manual, Direction::Forward), 3);
    EXPECT_EQ(Labels(CalculateStartability(*manual)), (std::vector<std::string>{"R1", "1", "2"}));
    SetForwardGears(*manual, 1);
    EXPECT_EQ(Labels(CalculateStartability(*manual)), std::vector<std::string>{"R1"});

    // One automatic gear gives two steps, converter and lockup: one figure.
    const auto automatic = Automatic();
    SetForwardGears(*automatic, 1);
    ASSERT_EQ(StepCount(*automatic, Direction::Forward), 2);
    EXPECT_EQ(Labels(CalculateStartability(*automatic)), (std::vector<std::string>{"R1C", "1C"}));
}

TEST_F(Startability, WithoutReverseTheLastGearRowKeepsItsZeros)
{
    const auto config = Manual();
    config->GetTransmission().SetReverseGearCount(0);
    Rebuild(*config);
    const CStartTable table(*config);
    EXPECT_EQ(table.GetRowHeading(0), "1");
    EXPECT_EQ(table.GetRowHeading(3), "");
    EXPECT_TRUE(table.IsDouble(3, 0));
    EXPECT_EQ(table.GetDouble(3, 0), 0.0);
    EXPECT_EQ(table.GetDouble(3, 1), 0.0);
}

TEST_F(Startability, TheAutomatedFamilyAddsItsPowerLaunchIndex)
{
    const auto config = Manual();
    config->GetTransmission().SetModel("VX9"); // the automated family
    for (const STARTABILITY_GEAR& gear : CalculateStartability(*config))
        EXPECT_EQ(gear.values.size(), 2u) << gear.label;
    const CStartTable table(*config);
    EXPECT_TRUE(table.m_PowerLaunch);
    EXPECT_EQ(Headings(table, 2), (std::vector<std::string>{"Power Launch", "Startability Index", "", ""}));
    // The peak torque in first gear, 1650 x 14.8 x 3.42 x 500 / (10.7 x
    // 80000) = 48.783, is held to the driveline's 39.953.
    EXPECT_NEAR(table.GetDouble(1, 2), 39.953271028037385, 1e-9);
}

TEST_F(Startability, AnAuxiliaryBoxChoosesTheFirstStepOfNewGears)
{
    const auto config = Manual();
    EXPECT_EQ(ChooseStartabilitySteps(*config), (std::vector<int>{0, 1, 2}));
    AddAuxiliaryBox(*config, 1.0, 0.85);
    for (int step = 0; step < 8; ++step)
        ASSERT_EQ(
            config->GetTransmission().GetTransGearIndex(Direction::Forward, static_cast<std::uint8_t>(step)),
            step / 2);
    // The search keeps the step index, not the gear index, as its mark.
    EXPECT_EQ(ChooseStartabilitySteps(*config), (std::vector<int>{0, 2, 6}));
    const CStartTable table(*config);
    EXPECT_TRUE(table.m_HasAuxiliary);
    EXPECT_EQ(table.GetRowHeading(3), config->GetGearLabel(Direction::Forward, 6));
}

TEST_F(Startability, TheClipboardTextGivesEachGearLabelOnce)
{
    const auto config = Manual();
    const CStartTable table(*config);
    CClipboardText clip;
    CopyStartTableToClipboardText(table, clip);
    // Two heading lines and the blank line, then the gear rows.
    for (int row = 3; row < 7; ++row) {
        EXPECT_EQ(clip.GetCell(row, 0), "") << row;
        EXPECT_NE(clip.GetCell(row, 1).find(table.GetRowHeading(row - 3)), std::string::npos);
    }
    EXPECT_EQ(clip.GetCell(1, 1), "Gear");
    const std::string text = ClipboardLines(clip);
    EXPECT_NE(text.find("Oil Field / Mining"), std::string::npos);
}

} // namespace TORVANE_UNITY_ID
} // namespace
