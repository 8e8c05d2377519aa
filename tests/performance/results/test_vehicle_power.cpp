// The vehicle power result: the points of a gear step, the bounds of their
// loop, the cruise section and the units of the display columns.
#include "performance/results/results_test_support.h"

#include "performance/gear_label.h"
#include "performance/vehicle_power_table.h"

#include <cmath>

namespace {
namespace TORVANE_UNITY_ID {

using VehiclePower = ResultTest;

TEST_F(VehiclePower, PointsFromTheStartRpmAtEvenSpeedsToTheEndRpm)
{
    const auto config = Manual();
    const int top = StepCount(*config, Direction::Forward) - 1;
    const auto points = CalculateVehiclePower(*config, top, 850.0, 1850.0, false);
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points.front().engineRpm, 850.0);
    EXPECT_EQ(points.back().engineRpm, 1850.0);
    // The speeds between are even and whole (to the round trip through the
    // engine speed).
    double even = std::trunc(std::trunc(points.front().speed) / 2.0) * 2.0 + 2.0;
    for (std::size_t i = 1; i + 1 < points.size(); ++i, even += 2.0)
        EXPECT_NEAR(points[i].speed, even, 1e-9) << i;
    EXPECT_GT(points.back().speed, points[points.size() - 2].speed);
    for (const VEHICLE_POWER_POINT& point : points) {
        EXPECT_NEAR(point.netPower - point.wheelPower, point.drivelineLoss, 1e-9);
        EXPECT_LT(point.netPower, point.grossPower);
    }

    // The last point: 1850 r/min in the top step (1.0) is 1850 / 28.5 =
    // 64.912 mile/h. The engine gives half of 1313 x 1800 / 5252 = 450 hp
    // and 1200 x 1900 / 5252 = 434.120 hp, 442.060 hp. The accessories with
    // air conditioning take (3.24074e-6 + 1.6667e-6) x 1850^2 + (0.00166667
    // - 0.00138889) x 1850 - 0.4 = 16.910 hp, the fan none: 425.151 hp net.
    // The gear (0.986) and the tandem axles (0.947) pass 0.933742 of it,
    // 396.981 hp, and lose 28.170 hp. The air takes 0.8 x 114.75 ft2 x
    // 64.912^3 / 158980 = 157.936 hp, the rolling 80000 x 64.912 x (0.0495 x
    // 64.912 + 3.5) / 375000 = 92.963 hp; the rest, 146.082 hp, x 37500 /
    // (80000 lb x 64.912 mile/h) is 1.0549 %.
    const VEHICLE_POWER_POINT& last = points.back();
    EXPECT_NEAR(last.speed, 64.91228070175438, 1e-9);
    EXPECT_NEAR(last.grossPower, 442.06016755521705, 1e-9);
    EXPECT_NEAR(last.netPower, 425.150561155217, 1e-6);
    EXPECT_NEAR(last.wheelPower, 396.9809352741946, 1e-6);
    EXPECT_NEAR(last.drivelineLoss, 28.169625881022398, 1e-6);
    EXPECT_NEAR(last.airPower, 157.9358760545775, 1e-6);
    EXPECT_NEAR(last.rollingPower, 92.96349646044936, 1e-6);
    EXPECT_NEAR(last.gradeability, 1.0548964202625712, 1e-6);
}

TEST_F(VehiclePower, TheNextEvenSpeedAboveAWholeOne)
{
    const auto config = Manual();
    // Engine speeds at 3.7 and 4.0 mile/h in the third step.
    for (const auto& [speed, next] : {std::pair{3.7, 4.0}, std::pair{4.0, 6.0}}) {
        // A hair above, so that the round trip through the r/min stays at or above it.
        const double start =
            config->GetPhysics().GetEngineRpmAtSpeed(speed, Direction::Forward, 2) * (1.0 + 1e-12);
        ASSERT_GE(config->GetPhysics().GetSpeedAtEngineRpm(start, Direction::Forward, 2), speed);
        const auto points = CalculateVehiclePower(*config, 2, start, 1850.0, false);
        ASSERT_GE(points.size(), 2u);
        EXPECT_NEAR(points[1].speed, next, 1e-9) << speed;
    }
}

TEST_F(VehiclePower, AStartAtOrAboveTheEndGivesOnePoint)
{
    const auto config = Manual();
    const auto points = CalculateVehiclePower(*config, 3, 1900.0, 1850.0, false);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].engineRpm, 1850.0);
}

TEST_F(VehiclePower, AStepWhoseRpmDoesNotRiseEndsItsList)
{
    const auto config = Manual();
    // A ratio of 0 from bad data: the speed conversions fall back on their
    // guards, and the engine speed never climbs to the end.
    EditStep(config->GetTransmission(), Direction::Forward, 0, [&](GEAR_ENTRY& s) { s.Ratio = 0.0; });
    const auto points = CalculateVehiclePower(*config, 0, 800.0, 1850.0, false);
    EXPECT_LE(points.size(), 2u);
    EXPECT_LT(points.back().engineRpm, 1850.0);

    // A list that keeps rising stops after 500 points.
    const auto many = CalculateVehiclePower(*Manual(), 0, 800.0, 1.0e300, false);
    EXPECT_EQ(many.size(), 500u);
}

TEST_F(VehiclePower, TableOfEveryStepWithItsBlocks)
{
    const auto config = Manual();
    const CVehiclePowerTable table(*config);
    const int gears = StepCount(*config, Direction::Forward);
    EXPECT_EQ(table.GetRowHeading(0), "BREAK");
    EXPECT_EQ(table.m_BlockLines[0], FormatGearLabel(Direction::Forward, 0, *config));
    EXPECT_EQ(table.m_BlockLines[1], " ");
    EXPECT_EQ(table.m_BlockLineCounts.front(), 2);
    EXPECT_EQ(table.m_BlockLineCounts.size(), static_cast<std::size_t>(gears));
    EXPECT_EQ(table.m_BlockLines[3], FormatGearLabel(Direction::Forward, 1, *config));
    EXPECT_EQ(table.GetDouble(1, 3), 800.0) << "the first step starts at 800 r/min";
    EXPECT_EQ(table.GetRowHeading(table.GetRowCount() - 1), "");
    std::vector<std::uint8_t> kinds(gears, BREAK_BLOCK);
    kinds.insert(kinds.end(), {BREAK_MARKER, BREAK_BLANK});
    EXPECT_EQ(table.m_BreakKinds, kinds) << "no cruise section without a cruise rating";
    int starts = 0;
    for (int row = 1; row < table.GetRowCount(); ++row) {
        if (table.GetRowHeading(row - 1) == "BREAK" && row > 1) {
            EXPECT_EQ(table.GetDouble(row, 3), 850.0) << row;
            ++starts;
        }
        if (table.GetRowHeading(row) == "BREAK" || row + 1 == table.GetRowCount()) {
            const int last = table.GetRowHeading(row) == "BREAK" ? row - 1 : row;
            EXPECT_EQ(table.GetDouble(last, 3), 1850.0) << "rated r/min + 50";
        }
    }
    EXPECT_EQ(starts, gears - 1);
}

TEST_F(VehiclePower, ACruiseRatingRepeatsTheTwoTopSteps)
{
    const auto config = ManualWithCruise();
    const CVehiclePowerTable table(*config);
    const int gears = StepCount(*config, Direction::Forward);
    std::vector<std::uint8_t> kinds(gears, BREAK_BLOCK);
    kinds.insert(kinds.end(),
                 {BREAK_MARKER, BREAK_CRUISE_POWER, BREAK_BLOCK, BREAK_BLOCK, BREAK_MARKER, BREAK_BLANK});
    EXPECT_EQ(table.m_BreakKinds, kinds);
    const std::size_t lines = table.m_BlockLines.size();
    EXPECT_EQ(table.m_BlockLines[lines - 5], FormatGearLabel(Direction::Forward, gears - 2, *config));
    EXPECT_EQ(table.m_BlockLines[lines - 2], FormatGearLabel(Direction::Forward, gears - 1, *config));
    // The cruise rating's power, with its gradeability on the rated engine.
    const auto rated = CalculateVehiclePower(*config, gears - 1, 850, 1850, false);
    const auto cruise = CalculateVehiclePower(*config, gears - 1, 850, 1850, true);
    EXPECT_GT(cruise.back().grossPower, rated.back().grossPower);
    EXPECT_EQ(cruise.back().gradeability, rated.back().gradeability);

    config->GetTransmission().SetForwardGearCount(1);
    Rebuild(*config);
    ASSERT_EQ(StepCount(*config, Direction::Forward), 1);
    const CVehiclePowerTable single(*config);
    EXPECT_EQ(single.m_BreakKinds, (std::vector<std::uint8_t>{BREAK_BLOCK, BREAK_MARKER, BREAK_BLANK}));
}

TEST_F(VehiclePower, DisplayColumnsFollowTheUnits)
{
    const auto config = Manual();
    CVehiclePowerTable table(*config);
    EXPECT_EQ(Headings(table, 5)[2], "hp");
    units.Units().SetPreset(1);
    table.ConvertUnits();
    EXPECT_EQ(Headings(table, 1)[2], "km/h");
    for (int column : {5, 7, 9, 11, 13, 15})
        EXPECT_EQ(Headings(table, column)[2], "kW") << column;
    EXPECT_EQ(Headings(table, 4)[2], "hp");
    EXPECT_DOUBLE_EQ(table.GetDouble(3, 5), table.GetDouble(3, 4) * 0.7457);
    EXPECT_DOUBLE_EQ(table.GetDouble(3, 1), table.GetDouble(3, 0) * 1.609344);
    for (int column : {0, 4, 6, 8, 10, 12, 14})
        EXPECT_EQ(table.m_Widths[static_cast<std::size_t>(column)], 0) << column;
    EXPECT_EQ(table.m_Widths[9], 7);
}

} // namespace TORVANE_UNITY_ID
} // namespace
