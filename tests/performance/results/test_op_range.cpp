// The operating range result: the bands of a manual and of an automatic, the
// steps between gears, the hidden columns and the metric twins.
#include "performance/results/results_test_support.h"

#include "performance/op_range_table.h"

namespace {
namespace TORVANE_UNITY_ID {

enum {
    TRANS_RATIO = 0,
    SECOND = 1,
    TOTAL = 2,
    STEP = 3,
    LOW_RPM = 4,
    LOW_SPEED = 5,
    LOW_SHOWN = 6,
    HIGH_RPM = 7,
    HIGH_SPEED = 8,
    HIGH_SHOWN = 9
};

using OperatingRange = ResultTest;

TEST_F(OperatingRange, AManualRunsFromPeakTorqueToItsUpshifts)
{
    const auto config = Manual();
    config->GetTransmission().SetForwardGearCount(5);
    Rebuild(*config);
    COpRangeTable table(*config);
    table.ConvertUnits();
    ASSERT_EQ(table.GetRowCount(), 5);
    // From the peak torque, 1200 r/min, at 1200 / (28.5 x ratio) mile/h.
    const double ratios[5] = {14.8, 10.95, 8.09, 5.97, 4.46};
    for (int i = 0; i < 5; ++i) {
        const auto step = static_cast<std::uint8_t>(i);
        EXPECT_EQ(table.GetRowHeading(i), config->GetGearLabel(Direction::Forward, step));
        EXPECT_EQ(table.GetDouble(i, LOW_RPM), 1200.0);
        EXPECT_DOUBLE_EQ(table.GetDouble(i, LOW_SPEED), 1200.0 / (28.5 * ratios[i]));
        if (i < 4) {
            EXPECT_EQ(table.GetDouble(i, HIGH_RPM), 1900.0)
                << "the standard schedule's upshift, the governed r/min";
            EXPECT_NEAR(table.GetDouble(i, STEP),
                        (table.GetDouble(i, TOTAL) / table.GetDouble(i + 1, TOTAL) - 1.0) * 100.0, 1e-12);
        }
    }
    EXPECT_EQ(CDataTable::FormatCell(0, 0, table.GetCell(4, STEP)), "N/A");
    EXPECT_EQ(table.GetDouble(4, HIGH_SPEED), 65.0);
    EXPECT_DOUBLE_EQ(table.GetDouble(4, HIGH_RPM), 65.0 * 28.5 * 4.46);
    EXPECT_EQ(table.m_Widths[LOW_RPM], 0);
    EXPECT_EQ(table.m_Widths[SECOND], 0) << "a one-speed axle's ratio is computed, not shown";
    EXPECT_EQ(table.m_Widths[table.m_nColumns], 4);
    EXPECT_TRUE(table.m_Notes.empty());
    EXPECT_EQ(table.m_TrailingLines, std::vector<std::string>{"BREAK"});
}

TEST_F(OperatingRange, StepBetweenTotalReductionsOf12And8)
{
    const auto config = Manual();
    // Gears of 12 / 3.42 and 8 / 3.42: total reductions 12 and 8.
    config->GetTransmission().SetForwardGearCount(2);
    EditGear(config->GetTransmission(), Direction::Forward, 0, [&](TRANS_GEAR& g) { g.Ratio = 12.0 / 3.42; });
    EditGear(config->GetTransmission(), Direction::Forward, 1, [&](TRANS_GEAR& g) { g.Ratio = 8.0 / 3.42; });
    Rebuild(*config);
    const COpRangeTable table(*config);
    ASSERT_EQ(table.GetRowCount(), 2);
    EXPECT_NEAR(table.GetDouble(0, STEP), 50.0, 1e-9);
}

TEST_F(OperatingRange, AnAutomaticStartsEachStepAt65PercentOfTheLastUpshift)
{
    const auto config = Automatic();
    COpRangeTable table(*config);
    table.ConvertUnits();
    EXPECT_EQ(table.GetDouble(0, LOW_SPEED), 0.0);
    EXPECT_EQ(table.GetDouble(0, LOW_RPM), 0.0);
    // Step 1, first gear (3.51) locked up, from 65 % of the speed at which
    // the converter step below it shifts: the engine turns 28.5 x 3.51
    // r/min per mile/h.
    const double speed = 0.65 * config->GetTransmission().GetUpshiftSpeed(Direction::Forward, 0);
    EXPECT_DOUBLE_EQ(table.GetDouble(1, LOW_SPEED), speed);
    EXPECT_DOUBLE_EQ(table.GetDouble(1, LOW_RPM), speed * 28.5 * 3.51);
    // Step 4, third gear (1.43) locked up, after second gear (1.91) locked up,
    // which shifts at 1900 r/min, 1900 / (28.5 x 1.91) = 34.904 mile/h: from
    // 0.65 x 34.904 = 22.688 mile/h, 22.688 x 28.5 x 1.43 = 924.6 r/min.
    EXPECT_DOUBLE_EQ(table.GetDouble(4, LOW_SPEED), 0.65 * 1900.0 / (28.5 * 1.91));
    EXPECT_NEAR(table.GetDouble(4, LOW_RPM), 0.65 * 1900.0 * 1.43 / 1.91, 1e-9);
    EXPECT_EQ(table.m_Widths[STEP], 0);
    EXPECT_EQ(table.m_Widths[LOW_RPM], 9);
    EXPECT_EQ(Headings(table, TOTAL)[2], "*");
    EXPECT_EQ(Headings(table, LOW_SPEED), (std::vector<std::string>{"???", "???", "mile/h", ""}));
    EXPECT_EQ(table.m_TrailingLines.back(), " ");
    // "???" headings are copied empty.
    CClipboardText clip;
    table.CopyToClipboardText(clip);
    EXPECT_EQ(clip.GetCell(0, LOW_SPEED + 1), "");
    EXPECT_EQ(clip.GetCell(0, LOW_SHOWN + 1), "Minimum");
}

TEST_F(OperatingRange, MetricTwinsAndHiddenInternalSpeeds)
{
    units.Units().SetPreset(1);
    const auto config = Manual();
    COpRangeTable table(*config);
    EXPECT_EQ(table.GetDouble(0, LOW_SHOWN), 0.0) << "before the unit pass";
    table.ConvertUnits();
    EXPECT_EQ(Headings(table, LOW_SHOWN)[2], "km/h");
    EXPECT_EQ(Headings(table, HIGH_SHOWN)[2], "km/h");
    EXPECT_EQ(Headings(table, LOW_SPEED)[2], "mile/h");
    EXPECT_DOUBLE_EQ(table.GetDouble(2, HIGH_SHOWN), table.GetDouble(2, HIGH_SPEED) * 1.609344);
    const std::string text = TableText(table);
    EXPECT_EQ(text.find("mile/h"), std::string::npos) << text;
}

} // namespace TORVANE_UNITY_ID
} // namespace
