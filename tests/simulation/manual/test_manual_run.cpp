// Whole runs of the shipped manual tractor: quiet runs over the flat
// interstate and the mountain crossing with plausible totals, the same trips
// driven by the shipped automatic for comparison, a stop on the way, a wall
// that stalls it, and roads that no leg file may hold, which end within the
// run's budget.
#include "simulation/run/shipped_vehicle.h"

#include "foundation/message_sink.h"
#include "simulation/manual_strategy.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

using ManualRuns = ShippedDataSet;

struct Trip {
    int code = -1;
    double miles = 0.0;
    double seconds = 0.0;
    double gallons = 0.0;
    double mpg = 0.0;
    double averageSpeed = 0.0;
    int shifts = 0;
    std::vector<std::string> messages;
};

Trip Drive(const CConfig& config, const CLoadedRoute& route)
{
    CScopedRecordingSink sink;
    CSimData results;
    RUN_OPTIONS options = QuietTrip();
    Trip trip;
    trip.code = RunRouteSimulation(nullptr, results, route, &config, options);
    const auto& row = results.m_SimTable;
    trip.miles = row.m_TripDistance;
    trip.seconds = row.m_TripTime;
    trip.gallons = row.m_TripFuel;
    trip.mpg = row.m_FuelEconomy;
    trip.averageSpeed = row.m_AverageSpeed;
    trip.shifts = row.m_ShiftCount;
    for (const auto& entry : sink.Messages())
        trip.messages.push_back(entry.text);
    return trip;
}

TEST_F(ManualRuns, QuietRunsOverTheShippedRoutesFinishWithPlausibleTotals)
{
    ASSERT_EQ(Mask(), 0);
    CScopedRecordingSink sink;
    auto manual = ShippedTractor(SHIPPED_MANUAL);
    ASSERT_TRUE(manual);
    // 80000 lb: 4-9 mile/gal on the flat interstate, less over the mountain;
    // at least the launch's shifts from the second gear up to the tenth (those
    // into and out of the first are not counted).
    const struct {
        int routeId;
        double miles;
        double lowestMpg;
        double highestMpg;
        int fewestShifts;
        int mostShifts;
    } cases[] = {
        {COASTAL_INTERSTATE, 476.0, 4.0, 9.0, 8, 60},
        {KORRIN_GAP, 59.4, 2.0, 5.5, 8, 80},
    };
    double flatMpg = 0.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routeId);
        const Trip trip = Drive(*manual, ShippedRoute(c.routeId));
        EXPECT_EQ(trip.code, RUN_FINISHED);
        EXPECT_TRUE(trip.messages.empty()) << trip.messages.front();
        EXPECT_NEAR(trip.miles, c.miles, 0.05);
        EXPECT_GT(trip.mpg, c.lowestMpg);
        EXPECT_LT(trip.mpg, c.highestMpg);
        EXPECT_GT(trip.averageSpeed, 20.0);
        EXPECT_LT(trip.averageSpeed, 66.0);
        EXPECT_NEAR(trip.seconds, trip.miles / trip.averageSpeed * 3600.0, 0.01 * trip.seconds);
        EXPECT_GE(trip.shifts, c.fewestShifts);
        EXPECT_LE(trip.shifts, c.mostShifts);
        if (c.routeId == COASTAL_INTERSTATE)
            flatMpg = trip.mpg;
        else
            EXPECT_LT(trip.mpg, flatMpg) << "the mountain costs fuel";
    }
}

TEST_F(ManualRuns, TheManualAndTheAutomaticDriveTheSameTripsInComparableTimes)
{
    CScopedRecordingSink sink;
    auto manual = ShippedTractor(SHIPPED_MANUAL);
    auto automatic = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(manual && automatic);
    for (const int routeId : {COASTAL_INTERSTATE, KORRIN_GAP}) {
        SCOPED_TRACE(routeId);
        const CLoadedRoute route = ShippedRoute(routeId);
        const Trip byHand = Drive(*manual, route);
        const Trip automated = Drive(*automatic, route);
        ASSERT_EQ(byHand.code, RUN_FINISHED);
        ASSERT_EQ(automated.code, RUN_FINISHED);
        EXPECT_DOUBLE_EQ(byHand.miles, automated.miles);
        // Same truck, engine and road: neither takes a third longer than the
        // other, nor burns a third more fuel.
        EXPECT_LT(byHand.seconds, 1.33 * automated.seconds);
        EXPECT_LT(automated.seconds, 1.33 * byHand.seconds);
        EXPECT_LT(byHand.gallons, 1.33 * automated.gallons);
        EXPECT_LT(automated.gallons, 1.33 * byHand.gallons);
    }
}

TEST_F(ManualRuns, TheAutomatedBoxLaunchesInItsSecondStepAndSkipsOddStepsOnTheWayUp)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATED);
    ASSERT_TRUE(config);
    const int steps = config->GetTransmission().GetStepCount(Direction::Forward);
    ASSERT_EQ(steps, 12);
    ASSERT_EQ(ShiftStrategyFor(*config), &ManualStrategy());
    CSimData results;
    results.SetConfig(*config);
    CSimRunDriver driver;
    RUN_OPTIONS options = QuietTrip();
    ASSERT_TRUE(driver.Setup(Synthetic({Point(0, 65), Point(5280.0 * 10, 65)}), results, options));
    driver.Start();
    // The gear each step ended in, and the upshifts among them.
    std::vector<int> gears;
    std::vector<int> upshifts;
    while (driver.GetEndCode() == RUN_RUNNING) {
        driver.Tick(1);
        const CSimState& state = results.m_States.back();
        if (!gears.empty() && state.m_Vehicle.m_Gear > gears.back())
            upshifts.push_back(state.m_Vehicle.m_Gear);
        gears.push_back(state.m_Vehicle.m_Gear);
    }
    EXPECT_EQ(driver.GetEndCode(), RUN_FINISHED);
    ASSERT_FALSE(gears.empty());
    EXPECT_EQ(gears.front(), 1) << "pulls away in the second step";
    EXPECT_EQ(*std::min_element(gears.begin(), gears.end()), 1);
    // 1 -> 3 -> 5 -> 7, then a step at a time to the top.
    const std::vector<int> expected = {3, 5, 7, 8, 9, 10, 11};
    EXPECT_EQ(upshifts, expected);
}

TEST_F(ManualRuns, AStopIdlesItsTimeAndTheTruckPullsAwayAgain)
{
    CScopedRecordingSink sink;
    auto manual = ShippedTractor(SHIPPED_MANUAL);
    ASSERT_TRUE(manual);
    const double mile = 5280.0;
    const Trip through = Drive(*manual, Synthetic({Point(0, 55), Point(5 * mile, 55), Point(10 * mile, 55)}));
    const Trip marker =
        Drive(*manual, Synthetic({Point(0, 55), Point(5 * mile, 55, 0, CSegEng::STOP_WITHOUT_IDLING),
                                  Point(10 * mile, 55)}));
    const Trip idle =
        Drive(*manual, Synthetic({Point(0, 55), Point(5 * mile, 55, 0, 120.0), Point(10 * mile, 55)}));
    for (const Trip* trip : {&through, &marker, &idle})
        ASSERT_EQ(trip->code, RUN_FINISHED);
    EXPECT_NEAR(marker.miles, 10.0, 1e-6);
    // Braking to the stop and climbing through the gears again costs time
    // and shifts; waiting adds its 120 s and its fuel.
    EXPECT_GT(marker.seconds, through.seconds + 20.0);
    EXPECT_GT(marker.shifts, through.shifts);
    EXPECT_NEAR(idle.seconds - marker.seconds, 120.0, 1e-6);
    EXPECT_GT(idle.gallons, marker.gallons);
}

TEST_F(ManualRuns, AWallStallsTheTruck)
{
    CScopedRecordingSink sink;
    auto manual = ShippedTractor(SHIPPED_MANUAL);
    ASSERT_TRUE(manual);
    // 40 % from the start: steeper than first gear can start on.
    ASSERT_LT(CGradeability(manual->GetPhysics()).GetStartability(80000, Direction::Forward, 0), 40.0);
    const Trip wall =
        Drive(*manual, Synthetic({Point(0, 55, 0), Point(5000, 55, 2000), Point(9000, 55, 2000)}));
    EXPECT_EQ(wall.code, RUN_STALLED);
    EXPECT_LT(wall.miles, 0.01);
}

// Roads that leg files refuse, driven all the same (a route is only points):
// whatever a path meets, its sub-steps come out of the run's budget, and one
// that moves nothing ends it.
TEST_F(ManualRuns, ARoadNoLegFileMayHoldEndsTheRunWithinItsBudget)
{
    CScopedRecordingSink sink;
    auto manual = ShippedTractor(SHIPPED_MANUAL);
    ASSERT_TRUE(manual);
    const struct {
        const char* name;
        std::vector<CSegEng> points;
    } cases[] = {
        // A mile of level road, then a billion feet down it: steady sub-steps
        // of 10000 ft over the grade's percent, a twentieth of a thousandth of
        // a foot each, every one a state.
        {"BillionFeetDown", {Point(0, 55), Point(5280, 55), Point(10560, 55, -1e9)}},
        // Limits a hair below zero: a shift's coast there cannot move.
        {"LimitAMillionthBelowZero", {Point(0, 25), Point(100, -1e-6), Point(200, 55)}},
        {"LimitJustBelowZero", {Point(0, 25), Point(1000, -8e-13), Point(1100, 55)}},
    };
    constexpr std::int64_t kBudget = 5000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSimData results;
        results.SetConfig(*manual);
        CSimRunDriver driver;
        RUN_OPTIONS options = QuietTrip();
        ASSERT_TRUE(driver.Setup(Synthetic(c.points), results, options));
        driver.SetStepLimit(kBudget);
        driver.Start();
        std::size_t held = 0;
        for (int tick = 0; tick < kBudget && !driver.IsOver(); ++tick) {
            driver.Tick();
            held = std::max(held, results.GetHeldBytes());
        }
        EXPECT_TRUE(driver.IsOver());
        EXPECT_LE(driver.GetStepCount(), kBudget);
        // Each sub-step kept is a state held until the end of its tick.
        EXPECT_LE(held, 4 * kBudget * sizeof(CSimState));
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
