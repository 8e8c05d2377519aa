// The gear shift summary: a row per forward gear with its total reduction
// and an "Idle" row, the gear column by auxiliary box and axle speeds,
// intervals by the later state's gear and standing time to "Idle",
// finishing into shares and distance in the user's unit, the top gear's
// share, the converter note of an automatic, and the clipboard text.
#include "tables_test_support.h"

#include "foundation/message_sink.h"
#include "model/config.h"
#include "simulation/gear_summary.h"

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

// Three forward steps of 4, 2 and 1 on 3.5 axles: reductions 14, 7, 3.5.
CConfig ThreeSpeed(bool automatic = false)
{
    CConfig config;
    config.GetAxles().SetRatio(0, 3.5);
    config.GetTransmission().SetAutomatic(automatic);
    const double ratios[] = {4.0, 2.0, 1.0};
    std::vector<GEAR_ENTRY> steps;
    for (int g = 0; g < 3; ++g) {
        GEAR_ENTRY entry;
        entry.Ratio = ratios[g];
        // The index counts from 0 while the row headings count from 1, so a state whose m_Gear is
        // 2 belongs to the row headed "3".
        entry.GearIndex = static_cast<std::uint8_t>(g);
        entry.Flags = automatic ? GEAR_LOCKUP : 0;
        steps.push_back(entry);
    }
    config.GetTransmission().SetSteps(Direction::Forward, std::move(steps));
    return config;
}

class GearSummary : public ::testing::Test {
protected:
    CScopedRecordingSink sink;
    ScopedUser user;
    CSimData results;
    // The table is a member of results, so this reference has to be declared after it: members are
    // initialised in the order of their declaration. The table's methods are handed the same
    // object again, because the states they read are kept there and not in the table.
    CGearSummary& table = results.m_GearSummary;
};

TEST_F(GearSummary, ARowPerGearAndTheIdleRow)
{
    const CConfig config = ThreeSpeed();
    table.Init(results, config);
    ASSERT_EQ(table.GetRowCount(), 4);
    EXPECT_EQ(table.m_nColumns, 4);
    EXPECT_EQ(table.GetRowHeading(0), "1");
    EXPECT_EQ(table.GetRowHeading(2), "3");
    EXPECT_EQ(table.GetRowHeading(3), "Idle");
    EXPECT_DOUBLE_EQ(table.GetDouble(0, 0), 14.0);
    EXPECT_DOUBLE_EQ(table.GetDouble(2, 0), 3.5);
    // The cells without a meaning for standing hold a string value instead of a number. The cast
    // gives null for a cell of another type, and the ASSERT stops the test before that null is
    // dereferenced.
    for (int c : {0, 2, 3}) {
        const auto* text = dynamic_cast<const CStringValue*>(table.GetCell(3, c));
        ASSERT_NE(text, nullptr) << c;
        EXPECT_EQ(text->m_Text, "N/A");
    }
    EXPECT_TRUE(table.IsDouble(3, 1)) << "the idle time is kept";

    EXPECT_EQ(table.m_nHeadingLines, 2);
    // Columns 0 to 3 hold data. Index 4, one past the last of them, addresses the column of row
    // headings, in m_Widths as well as in GetHeadingText.
    EXPECT_EQ(table.GetHeadingText(4, 0), "Gear");
    EXPECT_EQ(table.GetHeadingText(4, 1), "");
    EXPECT_EQ(table.m_Widths[4], 6);
    EXPECT_EQ(table.GetHeadingText(0, 0), "Total");
    EXPECT_EQ(table.GetHeadingText(0, 1), "Reduction");
    EXPECT_EQ(table.GetHeadingText(1, 0), "Percent");
    EXPECT_EQ(table.GetHeadingText(1, 1), "Time, seconds");
    EXPECT_EQ(table.GetHeadingText(2, 0), "???");
    EXPECT_EQ(table.GetHeadingText(2, 1), "Percent");
    EXPECT_EQ(table.GetHeadingText(3, 0), "Distance, ");
    EXPECT_EQ(table.GetHeadingText(3, 1), "mile");
}

// One layout of the gear column. The expected heading is its second line, under "Gear", and the
// width is that of the whole column; 0 auxiliary ratios stands for a gearbox without an auxiliary
// box.
struct LabelCase {
    const char* what;
    int auxRatios;
    int axleSpeeds;
    const char* heading;
    int width;
};

const LabelCase kLabelCases[] = {
    {"plain", 0, 1, "", 6},
    {"two-speed axle", 0, 2, "Trans, Diff", 15},
    {"auxiliary box", 2, 1, "Trans, Aux", 14},
    {"both: the auxiliary box wins", 2, 2, "Trans, Aux", 14},
};

TEST_F(GearSummary, TheGearColumnByAuxiliaryBoxAndAxleSpeeds)
{
    for (const LabelCase& c : kLabelCases) {
        SCOPED_TRACE(c.what);
        CConfig config = ThreeSpeed();
        config.GetTransmission().SetAuxRatioCount(static_cast<std::uint8_t>(c.auxRatios));
        config.GetAxles().SetSpeedCount(static_cast<std::uint8_t>(c.axleSpeeds));
        // The bit is set in all cases, so the axle speed count is checked with it present: a count
        // that took the bit in would differ from c.axleSpeeds.
        config.GetAxles().SetAlm(1);
        // The same table is laid out again for each case, so Init has to replace the heading,
        // width and counts left by the case before.
        table.Init(results, config);
        EXPECT_EQ(table.m_AuxRatioCount, c.auxRatios);
        EXPECT_EQ(table.m_AxleSpeedCount, c.axleSpeeds) << "the ALM bit is no axle speed";
        EXPECT_EQ(table.GetHeadingText(4, 1), c.heading);
        EXPECT_EQ(table.m_Widths[4], c.width);
    }
}

TEST_F(GearSummary, IntervalsGoToTheLaterStatesGearAndStandingToIdle)
{
    const CConfig config = ThreeSpeed();
    table.Init(results, config);
    // 10 s and 500 ft in gear 2, standing 30 s (whatever the gear), 20 s and
    // 2140 ft in gear 3; an interval without time or distance adds nothing.
    SetStates(results, {{0, 0, 0, 0, 0, 0, 0},
                        {10, 500, 0, 0, 0, 0, 1},
                        {40, 500, 0, 0, 0, 0, 2},
                        {40, 500, 0, 0, 0, 0, 0}});
    table.Accumulate(results, config);
    // The state at 40 s and 500 ft has to stay, as it is the start of the next interval: 60 - 40 =
    // 20 s and 2640 - 500 = 2140 ft. Without it the new state would have nothing to be measured
    // from, and with all the old states kept their intervals would be counted twice.
    KeepLastState(results);
    results.m_States.push_back(TableState({60, 2640, 0, 0, 0, 0, 2}));
    table.Accumulate(results, config);
    EXPECT_DOUBLE_EQ(table.GetDouble(0, 1), 0.0);
    EXPECT_DOUBLE_EQ(table.GetDouble(1, 1), 10.0);
    EXPECT_DOUBLE_EQ(table.GetDouble(1, 2), 500.0);
    EXPECT_DOUBLE_EQ(table.GetDouble(2, 1), 20.0);
    EXPECT_DOUBLE_EQ(table.GetDouble(2, 2), 2140.0);
    EXPECT_DOUBLE_EQ(table.GetDouble(3, 1), 30.0);

    // Until here columns 1 and 2 hold plain seconds and feet. Finishing turns them into
    // percentages of 60 s and 2640 ft and fills column 3 with the distance in the user's unit.
    table.Finish(results);
    double time = 0.0;
    double distance = 0.0;
    double miles = 0.0;
    // The loop takes in the idle row, whose columns 2 and 3 are texts. The sums come to 100 % and
    // 2640 / 5280 = 0.5 mile only if GetDouble yields 0 for such a cell.
    for (int r = 0; r < 4; ++r) {
        time += table.GetDouble(r, 1);
        distance += table.GetDouble(r, 2);
        miles += table.GetDouble(r, 3);
    }
    EXPECT_DOUBLE_EQ(time, 100.0);
    EXPECT_DOUBLE_EQ(distance, 100.0);
    EXPECT_DOUBLE_EQ(miles, 0.5);
    EXPECT_DOUBLE_EQ(table.GetDouble(3, 1), 50.0);
    EXPECT_DOUBLE_EQ(table.GetDouble(2, 3), 2140.0 / 5280.0);
    // Standing time stays in the divisor: 20 s of 60 s is 33.3 %, where 20 s of the 30 s under way
    // would be 66.7 %.
    EXPECT_DOUBLE_EQ(table.GetTotal(), 100.0 / 3.0) << "the top gear's share of the time";
    EXPECT_FALSE(table.IsDouble(3, 3)) << "the idle row keeps its texts";

    // Finishing again would divide again: it changes nothing.
    table.Finish(results);
    EXPECT_DOUBLE_EQ(table.GetTotal(), 100.0 / 3.0);
}

TEST_F(GearSummary, MetricDistanceIsInKilometres)
{
    // The unit has to be chosen before Init, since the heading is expected to read "km" before any
    // state has been added.
    user.Units().SetPreset(1);
    const CConfig config = ThreeSpeed();
    table.Init(results, config);
    EXPECT_EQ(table.GetHeadingText(3, 1), "km");
    SetStates(results, {{0, 0, 0, 0, 0, 0, 2}, {60, 5280, 0, 0, 0, 0, 2}});
    table.Accumulate(results, config);
    table.Finish(results);
    EXPECT_DOUBLE_EQ(table.GetDouble(2, 3), 1.609344);
}

TEST_F(GearSummary, ARunWithoutTimeOrDistanceHasNoShares)
{
    const CConfig config = ThreeSpeed();
    table.Init(results, config);
    // Standing only: time but no distance.
    SetStates(results, {{0, 0, 0, 0, 0, 0, 0}, {30, 0, 0, 0, 0, 0, 0}});
    table.Accumulate(results, config);
    table.Finish(results);
    EXPECT_DOUBLE_EQ(table.GetDouble(3, 1), 100.0);
    for (int r = 0; r < 3; ++r) {
        // The distance total is 0 here, so a plain division would give NaN, which compares equal
        // to nothing and would fail this check.
        EXPECT_EQ(table.GetDouble(r, 2), 0.0);
        EXPECT_EQ(table.GetDouble(r, 3), 0.0);
    }
    // Nothing at all.
    table.Init(results, config);
    // A single state bounds no interval, so the total time is 0 and the top gear's share has to
    // come out as 0 without a division. The Init before it also reopens the table, which the first
    // Finish had closed.
    SetStates(results, {{0, 0, 0, 0, 0, 0, 2}});
    table.Finish(results);
    EXPECT_EQ(table.GetTotal(), 0.0);
}

TEST_F(GearSummary, AGearWithoutARowIsLeftOut)
{
    const CConfig config = ThreeSpeed();
    table.Init(results, config);
    // Index 3 is also the row number of "Idle", and -1 lies before the first row, so gears have to
    // be checked against the number of gear rows. Both intervals cover distance, 500 and 400 ft,
    // so they do not count as standing either.
    SetStates(results, {{0, 0, 0, 0, 0, 0, 0}, {10, 500, 0, 0, 0, 0, 3}, {20, 900, 0, 0, 0, 0, -1}});
    table.Accumulate(results, config);
    EXPECT_EQ(table.GetDouble(3, 1), 0.0) << "gear 3 is not the idle row";
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(table.GetDouble(r, 1), 0.0);
}

TEST_F(GearSummary, AnAutomaticAddsTheConverterNote)
{
    table.Init(results, ThreeSpeed());
    EXPECT_EQ(table.m_TrailingLines, std::vector<std::string>{"BREAK"});
    EXPECT_EQ(table.m_BreakKinds, (std::vector<std::uint8_t>{4, 1}));

    // Laying out the same table a second time must replace the trailing lines, not append to them.
    table.Init(results, ThreeSpeed(true));
    EXPECT_EQ(table.m_TrailingLines,
              (std::vector<std::string>{
                  "BREAK", "* Converter torque ratio is not included in the Total Reduction", " "}));
    EXPECT_EQ(table.m_BreakKinds, (std::vector<std::uint8_t>{4, 1}));
}

TEST_F(GearSummary, TheClipboardText)
{
    const CConfig config = ThreeSpeed(true);
    table.Init(results, config);
    SetStates(results, {{0, 0, 0, 0, 0, 0, 2}, {60, 5280, 0, 0, 0, 0, 2}, {90, 5280, 0, 0, 0, 0, 2}});
    table.Accumulate(results, config);
    table.Finish(results);
    const auto lines = ClipboardCells(table);
    // Two heading lines, a blank, 4 rows, a blank, the note and its blank line.
    ASSERT_EQ(lines.size(), 2u + 1u + 4u + 1u + 2u);
    EXPECT_EQ(lines[0], (std::vector<std::string>{"Gear", "Total", "Percent", "", "Distance, "}));
    EXPECT_EQ(lines[1], (std::vector<std::string>{"", "Reduction", "Time, seconds", "Percent", "mile"}));
    const std::vector<std::string> top = lines[5];
    ASSERT_EQ(top.size(), 5u);
    // Cells are padded on the left to 15, 11, 12 and 12 characters, the "N/A" texts included. The
    // reduction is given to three decimals, the other columns to one. The 60 s of 90 s in gear
    // make 66.7 %.
    EXPECT_EQ(top[1], "          3.500");
    EXPECT_EQ(top[2], "       66.7");
    EXPECT_EQ(top[3], "       100.0");
    EXPECT_EQ(top[4], "         1.0");
    EXPECT_EQ(lines[6], (std::vector<std::string>{"Idle", "            N/A", "       33.3", "         N/A",
                                                  "         N/A"}));
    EXPECT_EQ(lines[8][0], "* Converter torque ratio is not included in the Total Reduction");
}

} // namespace TORVANE_UNITY_ID
} // namespace
