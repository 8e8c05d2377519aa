// The converter match tables and the transmission output table over the
// shipped samples: the match table's cells from the converter points and the
// engine, its heading groups, formats and units, a failed match point; the
// lockup table's droop rows; the output table's gear blocks and rows for a
// manual and an automatic, the cruise block, a transmission without forward
// gears and the units.
#include "component_edits.h"
#include "reports/tables/converter_match_tables.h"
#include "reports/tables/transmission_output_table.h"

#include "sim_report_support.h"

#include "foundation/format.h"
#include "foundation/recording_canvas.h"
#include "foundation/units.h"
#include "performance/gear_label.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace convertertables {

// Gives a cell's text the way the table formats it, from its column's own width and precision, so
// a test can check decimals and dashes that the raw number would not show.
std::string shown(const CDataTable& table, int row, int col)
{
    return CDataTable::FormatCell(table.GetColumnFormatWidth(col), table.GetColumnPrecision(col),
                                  table.GetCell(row, col));
}

// Drops the leading padding of a formatted cell. Text of nothing but spaces has to be caught
// first, because substr throws when its start is npos.
std::string trimmed(std::string text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// The first heading line's texts as drawn, with the x they are centred on.
struct DRAWN_HEADING {
    std::string text;
    // The centre and not the left edge, so that headings of different lengths can be compared with
    // the middle of the columns they span.
    int x;
};
std::vector<DRAWN_HEADING> topHeadings(CDataTable& table)
{
    CRecordingCanvas canvas;
    const CanvasRect rect{0, 0, 1000, -400};
    table.DrawHeadings(&canvas, rect, 12);
    // The drawing area runs from 0 down to -400, so the greatest y is the highest line. One pass
    // finds it and a second collects the texts on it, because the texts need not arrive in order
    // of height.
    int top = INT_MIN;
    for (const auto& text : canvas.Texts())
        top = std::max(top, text.at.y);
    std::vector<DRAWN_HEADING> drawn;
    for (const auto& text : canvas.Texts())
        if (text.at.y == top)
            drawn.push_back({text.text, text.at.x + FixedTextExtent(text.text, text.font).cx / 2});
    return drawn;
}

// Uses the same 0 to 1000 by -400 area as topHeadings; the two positions can be compared only
// while both areas agree.
int centreOfColumns(const CDataTable& table, int first, int last)
{
    std::vector<int> left, right;
    table.GetColumnEdges(0, 0, 1000, -400, left, right);
    return (left[static_cast<std::size_t>(first)] + right[static_cast<std::size_t>(last)]) / 2;
}

// Loads the two sample vehicles once for the suite and shares them between its tests. A test that
// needs a changed vehicle edits its own copy, since an edit to the shared one would reach the
// tests that run after it.
class ConverterTables : public ShippedDataSet {
protected:
    static void SetUpTestSuite()
    {
        ShippedDataSet::SetUpTestSuite();
        // The suite takes ownership through raw static pointers, which the teardown deletes before
        // the base class tears down its own data. A sample that could not be had leaves a null
        // here, which delete accepts.
        s_Automatic = SampleVehicle(Sample::Automatic).release();
        s_Manual = SampleVehicle(Sample::ManualDef).release();
    }
    static void TearDownTestSuite()
    {
        delete s_Automatic;
        delete s_Manual;
        ShippedDataSet::TearDownTestSuite();
    }
    static CConfig* s_Automatic;
    static CConfig* s_Manual;
};
CConfig* ConverterTables::s_Automatic = nullptr;
CConfig* ConverterTables::s_Manual = nullptr;

TEST_F(ConverterTables, MatchTableRowsFollowTheConverterPointsAndTheEngine)
{
    ASSERT_TRUE(s_Automatic);
    const CConfig& config = *s_Automatic;
    ASSERT_TRUE(config.IsAutomatic());
    CEngineConverterTable table(config, EnglishUnitSettings());
    ASSERT_EQ(table.GetRowCount(), 20);
    ASSERT_EQ(table.m_nColumns, 12);
    EXPECT_EQ(table.m_nHeadingLines, 3);
    EXPECT_EQ(table.m_Widths[12], 0); // no row headings

    const double inRatio = config.GetTransmission().GetInputRatio();
    for (int row = 0; row < 20; ++row) {
        double sr, tr, kp, kt, ne, nt;
        config.GetTransmission().GetConverterPoint(row, sr, tr, kp, kt, ne, nt);
        // The engine speed is a divisor in the figures below, so a zero has to stop the test here;
        // a failed match point has a test of its own.
        ASSERT_GT(ne, 0.0) << row;
        // Engine power is what remains of the gross figure after the fan and the accessories,
        // worked out from its parts as a check on the table.
        const double pe = config.GetPhysics().GetEnginePower(ne, false) -
                          config.GetPhysics().GetFanPower(ne, false) -
                          config.GetPhysics().GetAccessoryPower(ne);
        // Power times 5252 over r/min gives torque: 400 hp at 2100 r/min is about 1000 lb-ft.
        // Dividing the speed by the input ratio refers that torque to the converter's input, and
        // the torque ratio then raises it to the turbine.
        const double tt = config.GetNetPower(ne, false, false) * 5252.0 / (ne / inRatio) * tr;
        const double pt = tt * nt / 5252.0;
        EXPECT_DOUBLE_EQ(table.GetDouble(row, 0), sr);
        EXPECT_DOUBLE_EQ(table.GetDouble(row, 4), pe);
        EXPECT_DOUBLE_EQ(table.GetDouble(row, 6), pe * 5252.0 / ne);
        EXPECT_NEAR(table.GetDouble(row, 9), tt, 1e-9);
        EXPECT_NEAR(table.GetDouble(row, 7), pt, 1e-9);
        // The power lost between engine and turbine appears as heat at 42.407 BTU/min per
        // horsepower, so 50 hp lost makes about 2120 BTU/min. The multiplication also enlarges
        // rounding errors, hence the wider tolerance.
        EXPECT_NEAR(table.GetDouble(row, 10), (pe - pt) * 42.407, 1e-6);
        EXPECT_DOUBLE_EQ(table.GetDouble(row, 11), sr * tr * 100.0);
    }
    // Efficiency is the converter's alone: SR 0.5 and TR 1.8 give 90.0.
    CConfig fixture = config;
    // Changes point 5 in a copy, and the table is built afterwards from that copy. The speed and
    // torque ratios alone should decide the result: 0.5 x 1.8 x 100 = 90.0, whatever the engine
    // delivers at that point.
    EditConverter(fixture.GetTransmission(), [&](CTorqueConverter& k) {
        k.m_SpeedRatio[5] = 0.5;
        k.m_TorqueRatio[5] = 1.8;
    });
    const CEngineConverterTable changed(fixture, EnglishUnitSettings());
    EXPECT_EQ(trimmed(shown(changed, 5, 11)), "90.0");

    // Formats: ratios four decimals, K factors two, power one, r/min and torque none.
    EXPECT_EQ(trimmed(shown(table, 3, 0)), FormatC("%.4f", table.GetDouble(3, 0)));
    EXPECT_EQ(trimmed(shown(table, 3, 1)), FormatC("%.4f", table.GetDouble(3, 1)));
    EXPECT_EQ(trimmed(shown(table, 3, 2)), FormatC("%.2f", table.GetDouble(3, 2)));
    EXPECT_EQ(trimmed(shown(table, 3, 3)), FormatC("%.2f", table.GetDouble(3, 3)));
    EXPECT_EQ(trimmed(shown(table, 3, 4)), FormatC("%.1f", table.GetDouble(3, 4)));
    EXPECT_EQ(trimmed(shown(table, 3, 5)), FormatC("%.0f", table.GetDouble(3, 5)));
    EXPECT_EQ(trimmed(shown(table, 3, 9)), FormatC("%.0f", table.GetDouble(3, 9)));
}

TEST_F(ConverterTables, MatchTableGroupsEngineAndTurbineColumns)
{
    CEngineConverterTable table(*s_Automatic, EnglishUnitSettings());
    const auto headings = topHeadings(table);
    bool engine = false, turbine = false;
    for (const DRAWN_HEADING& heading : headings) {
        if (heading.text == "Engine") {
            engine = true;
            EXPECT_NEAR(heading.x, centreOfColumns(table, 4, 6), 1);
        }
        // The word Turbine may also stand over columns to the left of the engine group, so a
        // heading counts as the group's name only when it lies to the right of the engine columns'
        // centre.
        if (heading.text == "Turbine" && heading.x > centreOfColumns(table, 4, 6)) {
            turbine = true;
            EXPECT_NEAR(heading.x, centreOfColumns(table, 7, 9), 1);
        }
    }
    // The position checks sit inside conditions in the loop and would pass unseen if a heading
    // were not drawn, so the flags make sure that both were met.
    EXPECT_TRUE(engine);
    EXPECT_TRUE(turbine);
    EXPECT_EQ(table.GetHeadingText(10, 2), "BTU/min");
    EXPECT_EQ(table.GetHeadingText(11, 2), "%");
}

TEST_F(ConverterTables, MetricChangesPowerAndTorqueOnly)
{
    const CEngineConverterTable english(*s_Automatic, EnglishUnitSettings());
    const CEngineConverterTable metric(*s_Automatic, MetricUnitSettings());
    const double power = MetricUnitSettings().GetPowerFactor();
    const double torque = MetricUnitSettings().GetTorqueFactor();
    EXPECT_EQ(metric.GetHeadingText(4, 2), "kW");
    EXPECT_EQ(metric.GetHeadingText(6, 2), "Nm");
    // Heat stays in BTU/min in metric too, which is why column 10 is among the unchanged columns
    // below although it is derived from power.
    EXPECT_EQ(metric.GetHeadingText(10, 2), "BTU/min");
    for (int row = 0; row < 20; ++row) {
        for (int col : {4, 7})
            EXPECT_NEAR(metric.GetDouble(row, col), english.GetDouble(row, col) * power, 1e-9);
        for (int col : {6, 9})
            EXPECT_NEAR(metric.GetDouble(row, col), english.GetDouble(row, col) * torque, 1e-9);
        for (int col : {0, 1, 2, 3, 5, 8, 10, 11})
            EXPECT_DOUBLE_EQ(metric.GetDouble(row, col), english.GetDouble(row, col));
    }
}

TEST_F(ConverterTables, FailedMatchPointShowsDashesNotInfinity)
{
    CConfig fixture = *s_Automatic;
    // An engine speed of zero stands for a point where no match was found. Torque divides by that
    // speed, so the figures derived from it would otherwise become infinite or not a number.
    EditConverter(fixture.GetTransmission(), [&](CTorqueConverter& k) { k.m_EngineRpm[7] = 0.0; });
    const CEngineConverterTable match(fixture, EnglishUnitSettings());
    const CTransmissionOutputTable output(fixture, EnglishUnitSettings());
    for (int col : {6, 7, 9, 10})
        EXPECT_EQ(trimmed(shown(match, 7, col)), "-") << col;
    // The zero speed itself is still printed as a number; the dash is kept for the figures that
    // cannot be derived from it.
    EXPECT_EQ(trimmed(shown(match, 7, 5)), "0");
    // The first gear runs in converter operation: its eighth row is point 7.
    ASSERT_EQ(output.GetRowHeading(0), "BREAK");
    for (int col : {3, 4, 5, 6, 7})
        EXPECT_EQ(trimmed(shown(output, 8, col)), "-") << col;
    // A dash must come from a finite stored value as well, so the raw numbers of both tables are
    // checked cell by cell, break rows included.
    for (const CDataTable* table :
         {static_cast<const CDataTable*>(&match), static_cast<const CDataTable*>(&output)})
        for (int row = 0; row < table->GetRowCount(); ++row)
            for (int col = 0; col < table->m_nColumns; ++col)
                EXPECT_TRUE(std::isfinite(table->GetDouble(row, col))) << row << "," << col;
}

TEST_F(ConverterTables, LockupTableEndsInTheDroopBand)
{
    CConfig fixture = *s_Automatic;
    CEngine& engine = fixture.GetEngine();
    // A 12-point rated curve ending at 1900, droop 75.
    EditRating(engine, [](CEngineRating& rating) {
        CPowerCurve& curve = rating.Curve;
        // The arrays grow to at least twelve entries before they are written by index, but longer
        // ones are not cut; the count of 12 is what marks the end of the curve.
        curve.m_X.resize(std::max<std::size_t>(curve.m_X.size(), 12));
        curve.m_Y.resize(std::max<std::size_t>(curve.m_Y.size(), 12));
        curve.m_Count = 12;
        for (int i = 0; i < 12; ++i) {
            curve.m_X[static_cast<std::size_t>(i)] = 800.0 + 100.0 * i;
            curve.m_Y[static_cast<std::size_t>(i)] = 100.0 + 20.0 * i;
        }
    });
    engine.SetDroop(75);
    ASSERT_EQ(engine.GetGovernedRpm(), 1900);
    const CConverterLockupTable table(fixture, EnglishUnitSettings());
    ASSERT_EQ(table.GetRowCount(), 14);
    // The droop is an integer, so half of 75 is 37 and the first extra row reads 1900 + 37 = 1937;
    // the second takes the whole droop, 1900 + 75 = 1975. With the twelve curve points they make
    // the 14 rows.
    EXPECT_EQ(table.GetDouble(12, 0), 1937.0);
    EXPECT_EQ(table.GetDouble(13, 0), 1975.0);
    const double inRatio = fixture.GetTransmission().GetInputRatio();
    for (int row = 0; row < 14; ++row) {
        const double n = table.GetDouble(row, 0);
        const double p = fixture.GetNetPower(n, true, false);
        EXPECT_DOUBLE_EQ(table.GetDouble(row, 2), p);
        // In lockup no torque ratio enters: the turbine torque is the net torque times the input
        // ratio, since the turbine turns at the engine speed divided by that ratio.
        EXPECT_NEAR(table.GetDouble(row, 1), p * 5252.0 * inRatio / n, 1e-9);
    }
    EXPECT_EQ(table.GetHeadingText(2, 0), "Turbine");
    EXPECT_EQ(table.GetHeadingText(1, 0), "???");
}

// The output table's rows between break rows, gear by gear.
std::vector<int> rowsPerBlock(const CDataTable& table)
{
    std::vector<int> blocks;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        // A break row opens a block with a count of zero and is not counted itself; rows before
        // the first break are ignored. Break, three rows, break gives 3 and 0, so a break followed
        // directly by another shows up as an empty block.
        if (table.GetRowHeading(row) == "BREAK")
            blocks.push_back(0);
        else if (!blocks.empty())
            ++blocks.back();
    }
    return blocks;
}

TEST_F(ConverterTables, OutputTableOfAManualListsEveryGearInDirectDrive)
{
    CConfig fixture = *s_Manual;
    // With the cruise rating in use the table would gain further blocks after the last gear, and
    // the row count below would not hold.
    EditCruiseRating(fixture.GetEngine(), [&](CEngineRating& r) { r.InUse = 0; });
    // The sample's rated curve cut to its first twelve points.
    EditRating(fixture.GetEngine(), [&](CEngineRating& r) { r.Curve.m_Count = 12; });
    // The splines are set up again once the curve has been cut, before the table or the checks
    // below read power from the engine.
    ASSERT_TRUE(fixture.GetEngine().SetupSplines());
    const CTransmission& transmission = fixture.GetTransmission();
    ASSERT_EQ(transmission.GetStepCount(Direction::Forward), 10);
    const CTransmissionOutputTable table(fixture, EnglishUnitSettings());
    // Ten gears of one break row, twelve curve points and two droop rows each: 10 x 15 = 150.
    ASSERT_EQ(table.GetRowCount(), 150);
    EXPECT_EQ(rowsPerBlock(table), std::vector<int>(10, 14));
    const int governed = fixture.GetEngine().GetGovernedRpm();
    const int droop = fixture.GetEngine().GetDroop();
    for (int gear = 0; gear < 10; ++gear) {
        // A gear's block starts with its break row at 15 x gear, so its last row is 14 further on;
        // for the tenth gear that is 15 x 9 + 14 = 149, the end of the table.
        const int last = 15 * gear + 14;
        EXPECT_EQ(table.GetDouble(last - 1, 2), governed + droop / 2) << gear;
        EXPECT_EQ(table.GetDouble(last, 2), governed + droop) << gear;
        for (int row = 15 * gear + 1; row <= last; ++row)
            EXPECT_EQ(trimmed(shown(table, row, 0)), "N/A");
        // The label names the gear as the result tables do.
        EXPECT_EQ(table.m_BlockLines[static_cast<std::size_t>(3 * gear + 1)],
                  FormatGearLabel(Direction::Forward, gear, fixture));
    }
    // At full droop the net power has fallen below zero, and the table must show the negative
    // power and torque as they are, not cut them off at zero.
    EXPECT_LT(table.GetDouble(149, 1), 0.0);
    EXPECT_LT(table.GetDouble(149, 3), 0.0);

    // Direct drive: output r/min through the gear, torque after its losses.
    const int row = 15 * 3 + 5;
    const double n = table.GetDouble(row, 2);
    const double ratio = transmission.GetTransRatio(Direction::Forward, 3);
    const double tin = fixture.GetNetPower(n, true, false) * 5252.0 * transmission.GetInputRatio() / n;
    // Efficiency is applied to the input torque first, then the speed-dependent loss is taken off,
    // and only the remainder is multiplied by the gear ratio. With 0.97, 1000, a loss of 20 and a
    // ratio of 2 that is (970 - 20) x 2 = 1900; another order gives another result.
    const double tout = (transmission.GetTransEfficiency(Direction::Forward, 3) * tin -
                         transmission.GetOutputLossTorque(n, Direction::Forward, 3)) *
                        ratio;
    EXPECT_NEAR(table.GetDouble(row, 5), n / ratio, 1e-9);
    EXPECT_NEAR(table.GetDouble(row, 6), tout, 1e-9);
    EXPECT_NEAR(table.GetDouble(row, 7), (table.GetDouble(row, 1) - tout * (n / ratio) / 5252.0) * 42.407,
                1e-6);
}

TEST_F(ConverterTables, OutputTableOfAnAutomaticHasConverterBlocks)
{
    const CConfig& config = *s_Automatic;
    const CTransmission& transmission = config.GetTransmission();
    const CTransmissionOutputTable table(config, EnglishUnitSettings());
    const int steps = transmission.GetStepCount(Direction::Forward);
    const auto blocks = rowsPerBlock(table);
    // A cruise rating in use adds three blocks after the gears: an empty one for its heading and
    // one for each of the top two gears.
    ASSERT_EQ(static_cast<int>(blocks.size()), steps + (config.GetEngine().GetCruiseRating().InUse ? 3 : 0));
    const int curvePoints = config.GetEngine().GetRating().Curve.m_Count;
    for (int step = 0; step < steps; ++step) {
        const bool converter =
            (transmission.GetGearFlags(Direction::Forward, static_cast<std::uint8_t>(step)) &
             GEAR_CONVERTER) != 0;
        // A step in converter operation has one row for each of the 20 converter points; a step
        // without it has the rated curve's points and the two droop rows.
        EXPECT_EQ(blocks[static_cast<std::size_t>(step)], converter ? 20 : curvePoints + 2) << step;
    }
    // The label and row checks below hold for a converter block only, so the first step must be
    // one.
    ASSERT_TRUE(transmission.GetGearFlags(Direction::Forward, 0) & GEAR_CONVERTER);
    const std::string& label = table.m_BlockLines[1];
    EXPECT_EQ(label, FormatGearLabel(Direction::Forward, 0, config));
    // Searching backwards from position 0 can match only at the start, which makes this a test of
    // how the label begins.
    EXPECT_EQ(label.rfind("Forward 1, Ratio ", 0), 0u) << label;
    EXPECT_NE(label.find("; Start, Converter Operation"), std::string::npos) << label;
    // Converter rows carry the speed ratio of their point.
    double sr, tr, kp, kt, ne, nt;
    // Row 0 is the break row, so converter point 4 stands on row 5.
    transmission.GetConverterPoint(4, sr, tr, kp, kt, ne, nt);
    EXPECT_DOUBLE_EQ(table.GetDouble(5, 0), sr);
    EXPECT_DOUBLE_EQ(table.GetDouble(5, 2), ne);
}

TEST_F(ConverterTables, CruiseRatingRepeatsTheTopTwoGears)
{
    CConfig fixture = *s_Manual;
    CEngine& engine = fixture.GetEngine();
    // The rated values are copied into the cruise rating before it is edited, so only the use flag
    // and the number of points differ from a complete rating.
    engine.SetCruiseRating(engine.GetRating());
    EditCruiseRating(engine, [&](CEngineRating& r) {
        r.InUse = 1;
        r.Curve.m_Count = 10;
    });
    const CTransmissionOutputTable table(fixture, EnglishUnitSettings());
    const auto blocks = rowsPerBlock(table);
    // Ten gears, the empty block under the cruise heading and the two repeated gears make 13. The
    // repeated gears take the cruise curve's length, 10 points + 2 droop rows = 12.
    ASSERT_EQ(blocks.size(), 13u);
    EXPECT_EQ(blocks[10], 0);
    EXPECT_EQ(blocks[11], 12);
    EXPECT_EQ(blocks[12], 12);
    const auto& lines = table.m_BlockLines;
    ASSERT_EQ(lines.size(), 10u * 3 + 2 + 2 * 3);
    EXPECT_EQ(lines[31], "Cruise Power");
    EXPECT_EQ(lines[33], FormatGearLabel(Direction::Forward, 8, fixture));
    EXPECT_EQ(lines[36], FormatGearLabel(Direction::Forward, 9, fixture));
}

TEST_F(ConverterTables, OutputTableWithoutForwardGearsHasHeadingsOnly)
{
    CConfig fixture = *s_Manual;
    EditSteps(fixture.GetTransmission(), Direction::Forward,
              [&](std::vector<GEAR_ENTRY>& steps) { steps.clear(); });
    ASSERT_EQ(fixture.GetTransmission().GetStepCount(Direction::Forward), 0);
    const CTransmissionOutputTable table(fixture, EnglishUnitSettings());
    EXPECT_EQ(table.GetRowCount(), 0);
    EXPECT_EQ(table.GetHeadingText(6, 0), "Transmission Output");
    EXPECT_EQ(table.GetHeadingText(3, 0), "Engine");
}

TEST_F(ConverterTables, OutputTableInMetricChangesPowerAndTorqueOnly)
{
    const CTransmissionOutputTable english(*s_Automatic, EnglishUnitSettings());
    const CTransmissionOutputTable metric(*s_Automatic, MetricUnitSettings());
    ASSERT_EQ(english.GetRowCount(), metric.GetRowCount());
    const double power = MetricUnitSettings().GetPowerFactor();
    const double torque = MetricUnitSettings().GetTorqueFactor();
    EXPECT_EQ(metric.GetHeadingText(1, 2), "kW");
    EXPECT_EQ(metric.GetHeadingText(6, 2), "Nm");
    for (int row = 0; row < english.GetRowCount(); ++row) {
        // Break rows are separators and hold no figures to convert, so they are left out of the
        // comparison.
        if (english.GetRowHeading(row) == "BREAK")
            continue;
        for (int col : {1, 4})
            EXPECT_NEAR(metric.GetDouble(row, col), english.GetDouble(row, col) * power, 1e-9);
        for (int col : {3, 6})
            EXPECT_NEAR(metric.GetDouble(row, col), english.GetDouble(row, col) * torque, 1e-9);
        // Speed ratio, both speeds and the heat figure must not change with the units, although
        // the heat is derived from power.
        for (int col : {0, 2, 5, 7})
            EXPECT_DOUBLE_EQ(metric.GetDouble(row, col), english.GetDouble(row, col));
    }
}

} // namespace convertertables

} // namespace TORVANE_UNITY_ID
} // namespace
