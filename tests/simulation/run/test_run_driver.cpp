// The run driver: quiet runs of shipped vehicles over shipped routes with
// plausible totals, one-way and round-trip distances, stops and the halt at
// them, the end codes and their messages, End and Abort, the trace, memory
// that does not grow with the route, and runs that end the same at any pace.
#include "recorded_run.h"
#include "shipped_vehicle.h"

#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "simulation/data_log.h"
#include "simulation/shift_strategy.h"
#include "simulation/sim_constants.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

using RunDriver = ShippedDataSet;

// A flat road of miles at 55 mile/h, a point every mile.
CLoadedRoute FlatRoad(int miles)
{
    std::vector<CSegEng> points;
    // Inclusive, so that both ends carry a point: FlatRoad(5) makes six, from 0 to 26400 ft, and
    // FlatRoad(0) a lone point at 0.
    for (int m = 0; m <= miles; ++m)
        points.push_back(Point(m * 5280.0, 55));
    return Synthetic(points);
}

// What Simulate copies out of a run's results and sink before both go out of scope. The code stays
// -1 until the run's own is stored.
struct RunOutcome {
    int code = -1;
    CSimTable row;
    std::vector<std::string> messages;
};

// The quiet trip there and back, at returnWeight on the way back.
RUN_OPTIONS RoundTrip(double returnWeight)
{
    // Starts from the quiet trip, so a run differs from a plain one in the way back and its weight
    // (lb) alone.
    RUN_OPTIONS trip = QuietTrip();
    trip.m_RoundTrip = true;
    trip.m_ReturnWeight = returnWeight;
    return trip;
}

// The trip one way with its prompts and messages.
RUN_OPTIONS ShownTrip()
{
    // Only the quiet flag changes, so the run itself is that of QuietTrip and a test can compare
    // the messages it shows.
    RUN_OPTIONS trip = QuietTrip();
    trip.m_Quiet = false;
    return trip;
}

// Drives the route to its end in one call and returns copies. The trip is taken by value: what the
// run does to its options stays in here, and a caller can pass the same ones again.
RunOutcome Simulate(const CConfig& config, const CLoadedRoute& route, RUN_OPTIONS trip = QuietTrip())
{
    // A sink for each call, so the messages collected below are this run's and not those of an
    // earlier run in the same test.
    CScopedRecordingSink sink;
    CSimData results;
    RunOutcome outcome;
    outcome.code = RunRouteSimulation(nullptr, results, route, &config, trip);
    const CSimTable& row = results.m_SimTable;
    // The qualified call copies the settings part of the row, such as the round trip flag and the
    // return weight. The totals follow one by one; a total that neither this call nor the lines
    // below carry keeps the value of a new CSimTable, so a test that wants another one must add it
    // here.
    outcome.row.CRouteDataSettings::Copy(&row);
    outcome.row.m_TripDistance = row.m_TripDistance;
    outcome.row.m_TripTime = row.m_TripTime;
    outcome.row.m_TripFuel = row.m_TripFuel;
    outcome.row.m_FuelEconomy = row.m_FuelEconomy;
    outcome.row.m_AverageSpeed = row.m_AverageSpeed;
    outcome.row.m_ShiftCount = row.m_ShiftCount;
    // The texts are copied because the sink ends with this function.
    for (const auto& entry : sink.Messages())
        outcome.messages.push_back(entry.text);
    return outcome;
}

// One vehicle on one route with the totals expected of it: the distance is met within 0.05 miles,
// and the economy must lie strictly between the two bounds, in mile/gal.
struct QuietCase {
    const char* transmission;
    int routeId;
    double miles;
    double lowestMpg;
    double highestMpg;
};

// 80000 lb: 4-9 mile/gal on the flat interstate, less over the mountain.
const QuietCase kQuietCases[] = {
    {SHIPPED_AUTOMATIC, COASTAL_INTERSTATE, 476.0, 4.0, 9.0},
    {SHIPPED_AUTOMATIC, KORRIN_GAP, 59.4, 2.0, 5.5},
    {SHIPPED_AUTOMATED, COASTAL_INTERSTATE, 476.0, 4.0, 9.0},
    {SHIPPED_AUTOMATED, KORRIN_GAP, 59.4, 2.0, 5.5},
};

TEST_F(RunDriver, QuietRunsOfShippedVehiclesFinishWithPlausibleTotals)
{
    ASSERT_EQ(Mask(), 0);
    // The flat interstate's economy by kind of box, 0 for the automatic and 1 for the automated.
    // Each mountain case is compared with the entry of its own box, so in kQuietCases the
    // interstate has to come before the mountain; the other way round the limit would still be 0
    // and the check would fail.
    double flatMpg[2] = {0, 0};
    for (const QuietCase& c : kQuietCases) {
        SCOPED_TRACE(std::string(c.transmission) + " on route " + std::to_string(c.routeId));
        CScopedRecordingSink sink;
        auto config = ShippedTractor(c.transmission);
        ASSERT_TRUE(config);
        const RunOutcome run = Simulate(*config, ShippedRoute(c.routeId));
        EXPECT_EQ(run.code, RUN_FINISHED);
        // The streamed front() is evaluated only when the check fails, and then there is a message
        // to show.
        EXPECT_TRUE(run.messages.empty()) << run.messages.front();
        const CSimTable& row = run.row;
        EXPECT_NEAR(row.m_TripDistance, c.miles, 0.05);
        EXPECT_GT(row.m_FuelEconomy, c.lowestMpg);
        EXPECT_LT(row.m_FuelEconomy, c.highestMpg);
        EXPECT_GT(row.m_AverageSpeed, 20.0);
        EXPECT_LT(row.m_AverageSpeed, 66.0);
        // Ties three totals together: distance in miles over speed in mile/h gives hours, times
        // 3600 the seconds. 476 miles at 60 mile/h would be 28560 s, and the trip time may be off
        // by 1 % of itself.
        EXPECT_NEAR(row.m_TripTime, row.m_TripDistance / row.m_AverageSpeed * 3600.0, 0.01 * row.m_TripTime);
        EXPECT_GT(row.m_ShiftCount, 0);
        // Wrapping one side in std::string compares the texts; two bare const char pointers would
        // compare addresses.
        const int kind = c.transmission == std::string(SHIPPED_AUTOMATIC) ? 0 : 1;
        if (c.routeId == COASTAL_INTERSTATE)
            flatMpg[kind] = row.m_FuelEconomy;
        else
            EXPECT_LT(row.m_FuelEconomy, flatMpg[kind]) << "the mountain costs fuel";
    }
}

TEST_F(RunDriver, TheTestTractorsMakeLongHaulEconomyOnTheFlatInterstate)
{
    // What a long-haul tractor at 80,000 lb makes at highway speed on a flat
    // road, whichever box it has: the figure a customer compares with his
    // fleet, with DEF at a few percent of its diesel, and a box that does not
    // hunt between two gears. The automatic cruises in its top gear, at the
    // r/min its gearing is bought for, and makes about what the manual does.
    double manualEconomy = 0.0;
    // The manual goes first because its economy is the automatic's yardstick below. With the
    // automatic ahead of it the bound would be 0.95 x 0, which any positive economy passes.
    for (const char* transmission : {SHIPPED_MANUAL, SHIPPED_AUTOMATED, SHIPPED_AUTOMATIC}) {
        SCOPED_TRACE(transmission);
        CScopedRecordingSink sink;
        auto config = ShippedTractor(transmission);
        ASSERT_TRUE(config);
        // RecordRun rather than Simulate, because the gear checks below need the states of the run
        // and not just its totals.
        const RECORDED_RUN run = RecordRun(*config, ShippedRoute(COASTAL_INTERSTATE));
        ASSERT_EQ(run.code, RUN_FINISHED);
        const CSimResultBlock& row = run.row;
        EXPECT_GE(row.m_FuelEconomy, 5.5);
        EXPECT_LE(row.m_FuelEconomy, 7.5);
        EXPECT_GE(row.m_AverageSpeed, 62.0);
        EXPECT_LE(row.m_AverageSpeed, 65.0);
        // DEF is bounded as a share of the fuel, so the check doesn't depend on the route's
        // length: 100 units of fuel allow 2 to 5 of DEF.
        EXPECT_GE(row.m_TripDef, 0.02 * row.m_TripFuel);
        EXPECT_LE(row.m_TripDef, 0.05 * row.m_TripFuel);
        // At most twice in a hundred miles.
        EXPECT_LE(ShiftsStraightBack(MovingGearChanges(run.states)), 2.0 * row.m_TripDistance / 100.0);
        if (transmission == std::string(SHIPPED_MANUAL))
            manualEconomy = row.m_FuelEconomy;
        if (transmission == std::string(SHIPPED_AUTOMATIC)) {
            // Gears count from 0 inside the simulation, so the top one of ten forward steps would
            // be 9.
            const int top = config->GetTransmission().GetStepCount(Direction::Forward) - 1;
            // At least 80 % of the time has to be in top gear with the engine between 1350 and
            // 1550 r/min; top gear at other engine speeds doesn't count towards it.
            EXPECT_GE(ShareOfTimeInGear(run, top, 1350.0, 1550.0), 0.8);
            EXPECT_GE(row.m_FuelEconomy, 0.95 * manualEconomy);
        }
    }
}

TEST_F(RunDriver, RoundTripsDoubleTheDistanceAndCarryTheReturnWeight)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    const CLoadedRoute road = FlatRoad(20);
    const RunOutcome oneWay = Simulate(*config, road);
    // The same 80000 lb that the one-way row reports as its return weight, so these two runs
    // differ in the way back and not in a weight.
    const RunOutcome loaded = Simulate(*config, road, RoundTrip(80000));
    const RunOutcome empty = Simulate(*config, road, RoundTrip(35000));
    for (const RunOutcome* run : {&oneWay, &loaded, &empty})
        EXPECT_EQ(run->code, RUN_FINISHED);
    EXPECT_NEAR(oneWay.row.m_TripDistance, 20.0, 1e-6);
    EXPECT_NEAR(loaded.row.m_TripDistance, 40.0, 1e-6);
    EXPECT_EQ(loaded.row.m_RoundTrip, 1);
    EXPECT_EQ(oneWay.row.m_RoundTrip, 0);
    EXPECT_DOUBLE_EQ(oneWay.row.m_ReturnWeight, 80000.0);
    EXPECT_DOUBLE_EQ(empty.row.m_ReturnWeight, 35000.0);
    // Both runs cover the same 40 miles and share the way out, so the difference in fuel comes
    // from the 45000 lb less on the way back.
    EXPECT_LT(empty.row.m_TripFuel, loaded.row.m_TripFuel) << "the way back is driven lighter";
    // Holds although one row is a round trip of 40 miles and the other a single one of 20: IsEqual
    // lets neither the flag nor the totals tell two rows apart.
    EXPECT_TRUE(oneWay.row.IsEqual(loaded.row));
}

// Three roads of the same length and limit differ only in the point at 5 miles: no stop, a stop
// without a wait, and a stop of 120 s. Marker less through is therefore the cost of braking and
// pulling away, and idle less marker the cost of the wait alone.
TEST_F(RunDriver, StopsOnARouteIdleTheirTime)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    const double mile = 5280.0;
    // Point takes the distance in ft, the limit in mile/h, the altitude in ft and the idle time in
    // s. STOP_WITHOUT_IDLING goes in the place of the idle time and marks a halt that adds no
    // waiting.
    const RunOutcome through =
        Simulate(*config, Synthetic({Point(0, 55), Point(5 * mile, 55), Point(10 * mile, 55)}));
    const RunOutcome marker =
        Simulate(*config, Synthetic({Point(0, 55), Point(5 * mile, 55, 0, CSegEng::STOP_WITHOUT_IDLING),
                                     Point(10 * mile, 55)}));
    const RunOutcome idle =
        Simulate(*config, Synthetic({Point(0, 55), Point(5 * mile, 55, 0, 120.0), Point(10 * mile, 55)}));
    for (const RunOutcome* run : {&through, &marker, &idle})
        ASSERT_EQ(run->code, RUN_FINISHED);
    // Stopping and pulling away costs time; waiting adds its 120 s, and its fuel.
    EXPECT_GT(marker.row.m_TripTime, through.row.m_TripTime + 20.0);
    // The tolerance can be this tight because both runs brake and pull away alike, so all their
    // motion cancels out and the wait remains.
    EXPECT_NEAR(idle.row.m_TripTime - marker.row.m_TripTime, 120.0, 1e-6);
    EXPECT_GT(idle.row.m_TripFuel, marker.row.m_TripFuel);
}

// Every state a run made, field by field, and what it left in its results.
testing::AssertionResult SameRun(const RECORDED_RUN& a, const RECORDED_RUN& b)
{
    // The comparisons below are exact, without tolerance: the pace may group the steps into ticks
    // but must not change any result. The cheap checks come first, and equal sizes are established
    // before the loop indexes both lists with one counter. A NaN in a compared number counts as a
    // difference, even between two runs that both have it.
    if (a.code != b.code)
        return testing::AssertionFailure() << "end codes " << a.code << " and " << b.code;
    if (a.states.size() != b.states.size())
        return testing::AssertionFailure() << a.states.size() << " and " << b.states.size() << " states";
    // True if any of the listed fields differ. A field of the state that isn't named here can
    // differ unnoticed, so a new one that the pace must not touch belongs in this list.
    const auto differ = [](const CSimState& x, const CSimState& y) {
        const CVehicleState& u = x.m_Vehicle;
        const CVehicleState& v = y.m_Vehicle;
        return u.m_Time != v.m_Time || u.m_Distance != v.m_Distance || u.m_Speed != v.m_Speed ||
               u.m_Gear != v.m_Gear || u.m_Segment != v.m_Segment || u.m_FuelUsed != v.m_FuelUsed ||
               u.m_DefUsed != v.m_DefUsed || u.m_RegenTime != v.m_RegenTime ||
               x.m_RegenCount != y.m_RegenCount || x.m_Info.m_Mode != y.m_Info.m_Mode ||
               x.m_Info.m_EngineRpm != y.m_Info.m_EngineRpm ||
               x.m_Info.m_Acceleration != y.m_Info.m_Acceleration;
    };
    // Stops at the first state that differs, which is where two runs part; the later differences
    // mostly follow from it.
    for (std::size_t i = 0; i < a.states.size(); ++i) {
        if (differ(a.states[i], b.states[i]))
            return testing::AssertionFailure() << "state " << i << " at " << a.states[i].m_Vehicle.m_Time
                                               << " and " << b.states[i].m_Vehicle.m_Time << " s";
    }
    // The last state is a member of its own in the record, so the loop above doesn't cover it.
    if (differ(a.last, b.last))
        return testing::AssertionFailure() << "the last states, at " << a.last.m_Vehicle.m_Time << " and "
                                           << b.last.m_Vehicle.m_Time << " s";
    const CSimResultBlock& x = a.row;
    const CSimResultBlock& y = b.row;
    if (x.m_TripTime != y.m_TripTime || x.m_TripFuel != y.m_TripFuel || x.m_ShiftCount != y.m_ShiftCount ||
        x.m_AverageLoad != y.m_AverageLoad || x.m_TopGearTimePercent != y.m_TopGearTimePercent ||
        x.m_CruiseTime != y.m_CruiseTime)
        return testing::AssertionFailure()
               << "the totals: " << x.m_TripTime << " s, " << x.m_ShiftCount << " shifts, load "
               << x.m_AverageLoad << " % and " << y.m_TripTime << " s, " << y.m_ShiftCount << " shifts, load "
               << y.m_AverageLoad << " %";
    if (a.tables != b.tables)
        return testing::AssertionFailure() << "the result tables";
    if (a.graphPoints != b.graphPoints)
        return testing::AssertionFailure() << a.graphPoints << " and " << b.graphPoints << " graph points";
    return testing::AssertionSuccess();
}

TEST_F(RunDriver, ARunEndsAtTheSameStateWhateverItsPace)
{
    // A mile to a stop without idling, a mile to a minute's stop, a mile to the end.
    const double mile = 5280.0;
    // The points lie at 0, 5280, 10560 and 15840 ft, so one run meets both kinds of stop and the
    // end of the route, where a tick's boundary could fall in the middle of braking, waiting or
    // pulling away.
    const CLoadedRoute road = Synthetic({Point(0, 55), Point(mile, 55, 0, CSegEng::STOP_WITHOUT_IDLING),
                                         Point(2 * mile, 55, 0, 60.0), Point(3 * mile, 55)});
    RUN_OPTIONS thereAndBack = QuietTrip();
    thereAndBack.m_RoundTrip = true;
    // The route is held by value, so the ones made in the list below live as long as the loop that
    // drives them.
    const struct {
        const char* transmission;
        CLoadedRoute route;
        RUN_OPTIONS trip;
    } cases[] = {
        {SHIPPED_MANUAL, road, QuietTrip()},
        {SHIPPED_AUTOMATED, road, QuietTrip()},
        {SHIPPED_AUTOMATIC, road, QuietTrip()},
        // Back up the descent, the automated box comes to rest a little short
        // of the end, in a gear it shifted into while rolling to a halt, and
        // pulls away from there in its start step.
        {SHIPPED_AUTOMATED, ShippedRoute(KORRIN_GAP_DESCENT), thereAndBack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.transmission << " over " << c.route.m_Route.m_RouteName);
        CScopedRecordingSink sink;
        auto config = ShippedTractor(c.transmission);
        ASSERT_TRUE(config);
        // Recorded without a pace, this run is the reference for the paced ones. It must finish
        // first: runs that broke off alike would agree as well and prove nothing.
        const RECORDED_RUN whole = RecordRun(*config, c.route, c.trip);
        ASSERT_EQ(whole.code, RUN_FINISHED);
        // One step a tick puts a boundary after each step, 7 puts them at other places, and
        // STEPS_PER_TICK is the driver's own pace.
        for (const int pace : {1, 7, CSimRunDriver::STEPS_PER_TICK}) {
            SCOPED_TRACE(testing::Message() << pace << " steps a tick");
            EXPECT_TRUE(SameRun(RecordRun(*config, c.route, c.trip, pace), whole));
        }
    }
}

TEST_F(RunDriver, ATruckBrakedToAStopStandsStillAndShiftsNothingThere)
{
    const double mile = 5280.0;
    const CLoadedRoute road =
        Synthetic({Point(0, 55), Point(mile, 55, 0, CSegEng::STOP_WITHOUT_IDLING), Point(2 * mile, 55)});
    // The truck may come to rest a little short of a point, so reaching it is judged within the
    // simulation's own tolerance and not by an exact distance.
    const double tolerance = SimConstants().tolerance;
    for (const char* transmission : {SHIPPED_MANUAL, SHIPPED_AUTOMATED, SHIPPED_AUTOMATIC}) {
        SCOPED_TRACE(transmission);
        CScopedRecordingSink sink;
        auto config = ShippedTractor(transmission);
        ASSERT_TRUE(config);
        const RECORDED_RUN run = RecordRun(*config, road);
        ASSERT_EQ(run.code, RUN_FINISHED);
        const std::vector<CSimState>& states = run.states;
        // Finds the first state at the stop. If none gets there the index ends at the list's size,
        // and the assertion after the loop ends the test before it is used.
        std::size_t arrival = 0;
        while (arrival < states.size() && states[arrival].m_Vehicle.m_Distance < mile - tolerance)
            ++arrival;
        ASSERT_LT(arrival, states.size());
        const CSimState& arrived = states[arrival];
        EXPECT_EQ(arrived.m_Vehicle.m_Speed, 0.0) << "braked to a halt";
        // Until it waits there (no time, the stop has no idling), no gear is
        // worked: a shift's time would pass at the stop.
        std::size_t waiting = arrival;
        // Walks from the arrival to the first waiting state. The bound on the size keeps a run
        // that never waits from reading past the end; the assertion below then reports it.
        while (waiting < states.size() && states[waiting].m_Info.m_Mode != MODE_WAITING) {
            const int mode = states[waiting].m_Info.m_Mode;
            EXPECT_TRUE(mode != MODE_GEAR_DOWN && mode != MODE_GEAR_UP)
                << "a shift at " << states[waiting].m_Vehicle.m_Speed << " mile/h";
            ++waiting;
        }
        ASSERT_LT(waiting, states.size());
        // Exact equality is meant: a stop without idling passes no time between the halt and the
        // waiting state, and a shift worked in between would show up here.
        EXPECT_EQ(states[waiting].m_Vehicle.m_Time, arrived.m_Vehicle.m_Time);
        EXPECT_EQ(states[waiting].m_Vehicle.m_Gear, StartGear(*config));
        // The end of the route is a stop too.
        EXPECT_EQ(run.last.m_Vehicle.m_Speed, 0.0);
        EXPECT_NEAR(run.last.m_Vehicle.m_Distance, 2 * mile, tolerance);
    }
}

// Calls HandleStop on a state made by hand, without a driver. The state stands at 1000 ft, the end
// of stretch 0, where the second point asks for 120 s.
TEST_F(RunDriver, AWaitingStateIdlesInTheStartGear)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATED);
    ASSERT_TRUE(config);
    const CLoadedRoute road = Synthetic({Point(0, 55), Point(1000, 55, 0, 120.0), Point(5000, 55)});
    CSimState standing;
    standing.Init();
    standing.m_Vehicle.m_Segment = 0; // braked to a stop at the end of the first stretch
    standing.m_Vehicle.m_Distance = 1000.0;
    // A gear other than the start gear, so the check further down shows that the wait itself
    // changed it.
    standing.m_Vehicle.m_Gear = 4;
    // Braking motion, set because the waiting state's label is derived from it: the check below
    // expects the status text for slowing with the brakes.
    standing.m_Info.m_Acceleration = SimConstants().brakingDecel;
    standing.m_Info.m_Braking = true;
    CSimData results;
    results.m_States.push_back(standing);
    // HandleStop returns true when it has made the stop, and it appends the waiting state to the
    // same list it was called from. The new state is therefore fetched with back() after the call.
    ASSERT_TRUE(results.m_States.back().HandleStop(results, *config, road.m_Route));
    ASSERT_EQ(results.m_States.size(), 2u);
    const CSimState& waiting = results.m_States.back();
    EXPECT_EQ(waiting.m_Info.m_Mode, MODE_WAITING);
    // The 120 s of the point, counted from a clock that stood at 0.
    EXPECT_DOUBLE_EQ(waiting.m_Vehicle.m_Time, 120.0);
    EXPECT_EQ(waiting.m_Vehicle.m_Gear, 1) << "the automated box waits in its start step";
    EXPECT_GT(waiting.m_Vehicle.m_FuelUsed, 0.0);
    // Its label is one of the step's own, from its motion.
    EXPECT_STREQ(waiting.m_Info.m_StatusText, STATUS_DECREASE_VELOCITY_BRAKES);
    // It waits once: the stop is spent.
    EXPECT_FALSE(results.m_States.back().HandleStop(results, *config, road.m_Route));
}

TEST_F(RunDriver, EndCodesAndTheirMessages)
{
    auto automatic = ShippedTractor(SHIPPED_AUTOMATIC);
    auto manual = ShippedTractor(SHIPPED_MANUAL);
    ASSERT_TRUE(automatic && manual);
    const CLoadedRoute road = FlatRoad(5);

    const RunOutcome finished = Simulate(*automatic, road, ShownTrip());
    EXPECT_EQ(finished.code, RUN_FINISHED);
    // Comparing the whole list checks the text and also that nothing else was shown.
    EXPECT_EQ(finished.messages,
              std::vector<std::string>{"The vehicle has completed the route successfully"});

    // A wall: 40 % from the start.
    const RunOutcome stalled = Simulate(
        *automatic, Synthetic({Point(0, 55, 0), Point(5000, 55, 2000), Point(9000, 55, 2000)}), ShownTrip());
    EXPECT_EQ(stalled.code, RUN_STALLED);
    EXPECT_EQ(stalled.messages, std::vector<std::string>{"Warning: this vehicle has stalled"});

    // Shows first that this tractor can drive the road, so the refusal below is due to the missing
    // gears. The gear count is then changed in the configuration itself and stays 0 for the rest
    // of the test.
    EXPECT_EQ(Simulate(*manual, road).code, RUN_FINISHED);
    // A box without forward gears has no strategy to drive it: no run, a clear code.
    manual->GetTransmission().SetForwardGearCount(0);
    const RunOutcome noGears = Simulate(*manual, road, ShownTrip());
    EXPECT_EQ(noGears.code, RUN_NOT_AVAILABLE);
    EXPECT_EQ(noGears.messages,
              std::vector<std::string>{
                  "Route simulation is not available for a transmission without forward gears."});
    // The same refusal as above, but a quiet trip leaves the message out and the end code is what
    // tells the caller.
    EXPECT_EQ(Simulate(*manual, road).messages.size(), 0u) << "quiet";

    // No configuration.
    CSimData results;
    RUN_OPTIONS trip = QuietTrip();
    // Without a configuration the call returns an error code, and the road being good doesn't
    // matter.
    EXPECT_EQ(RunRouteSimulation(nullptr, results, road, nullptr, trip), RUN_ERROR);

    // A run route without points ends in error, never as finished.
    CLoadedRoute none;
    const RunOutcome nothing = Simulate(*automatic, none, ShownTrip());
    EXPECT_EQ(nothing.code, RUN_ERROR);
    EXPECT_EQ(nothing.messages, std::vector<std::string>{"Warning: there is an error in the simulation"});
}

TEST_F(RunDriver, TheStepBudgetEndsARunInError)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    CSimData results;
    results.SetConfig(*config);
    CSimRunDriver driver;
    RUN_OPTIONS trip = QuietTrip();
    ASSERT_TRUE(driver.Setup(FlatRoad(50), results, trip));
    // The budget that Setup leaves for 50 miles. It is replaced only afterwards, by one far too
    // small for the route.
    EXPECT_GT(driver.GetStepLimit(), 1000000);
    driver.SetStepLimit(25);
    // Capturing has to start before the run, and each capture is closed by one GetCapturedStderr,
    // which also returns the text.
    testing::internal::CaptureStderr();
    EXPECT_EQ(driver.RunToEnd(), RUN_ERROR);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "VEHICLE_ERROR in ::::::::::CSimRunDriver::RunSteps - step limit\n");
    // Through the sink, which keeps it for a headless run's own report too.
    EXPECT_EQ(sink.Sink().Diagnostics(),
              std::vector<std::string>{"VEHICLE_ERROR in ::::::::::CSimRunDriver::RunSteps - step limit\n"});
    // Exactly 25: the budget counts the steps taken, and the run ends without taking a 26th.
    EXPECT_EQ(driver.GetStepCount(), 25);
    EXPECT_TRUE(driver.IsOver());
    EXPECT_LT(results.m_SimTable.m_TripDistance, 50.0);
}

// A step that ends with a code no step has: what a broken strategy would do.
class CUnknownEnd : public CShiftStrategy {
public:
    // Makes no state and touches nothing else in the context, so the end code is all the driver
    // has to go by.
    void Step(const CSimState&, CSimData&, CStepContext& context) const override { context.endCode = 7; }
};

TEST_F(RunDriver, AnUnknownEndCodeIsAnErrorAndSaysSoOnStandardError)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    CSimData results;
    results.SetConfig(*config);
    CSimRunDriver driver;
    RUN_OPTIONS trip = ShownTrip();
    ASSERT_TRUE(driver.Setup(FlatRoad(5), results, trip));
    const CUnknownEnd unknown;
    // Given to the driver after Setup and before the first step, so that the run's very first step
    // already ends with the unknown code.
    driver.UseStrategy(unknown);
    testing::internal::CaptureStderr();
    EXPECT_EQ(driver.RunToEnd(), RUN_ERROR);
    // A headless or batch run still learns why it ended; the user sees the message.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "VEHICLE_ERROR in ::::::::::CProgressDialog::OnTimer - default\n");
    EXPECT_EQ(sink.Sink().Diagnostics(),
              std::vector<std::string>{"VEHICLE_ERROR in ::::::::::CProgressDialog::OnTimer - default\n"});
    EXPECT_EQ(driver.GetEndMessage(), "Unknown Simulation Error!");
    // An assertion rather than an expectation, because back() on an empty list would be undefined.
    ASSERT_FALSE(sink.Messages().empty());
    EXPECT_EQ(sink.Messages().back().text, "Unknown Simulation Error!");
}

// The expected budgets fit a million steps plus 2000 for each whole mile: 50 miles give 1000000 +
// 100000, and 5279 ft, no whole mile, a million. Lengths whose budget exceeds a 64-bit count must
// stop at its largest value, since converting such a double to an integer is undefined; a length
// that is not a number adds nothing to the million.
TEST_F(RunDriver, TheStepBudgetOfARouteTooLongToCountSaturates)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    const struct {
        const char* name;
        double end; // ft
        std::int64_t budget;
    } cases[] = {
        {"FiftyMiles", 50 * 5280.0, 1100000},
        {"UnderAMile", 5279.0, 1000000},
        {"FarBeyondAnyRoad", 1e300, kMost},
        {"Infinite", std::numeric_limits<double>::infinity(), kMost},
        {"NotANumber", std::numeric_limits<double>::quiet_NaN(), 1000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSimData results;
        results.SetConfig(*config);
        CSimRunDriver driver;
        RUN_OPTIONS trip = QuietTrip();
        // Setup alone fixes the budget. No step is driven, so roads that could never be finished
        // can be tried here.
        ASSERT_TRUE(driver.Setup(Synthetic({Point(0, 55), Point(c.end, 55)}), results, trip));
        EXPECT_EQ(driver.GetStepLimit(), c.budget);
    }
}

TEST_F(RunDriver, EndKeepsThePartialRunAndAbortDropsIt)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    const CLoadedRoute road = FlatRoad(30);
    {
        CSimData results;
        results.SetConfig(*config);
        CSimRunDriver driver;
        RUN_OPTIONS trip = ShownTrip();
        ASSERT_TRUE(driver.Setup(road, results, trip));
        // Start comes before the first Tick, and the progress text reads 0 % until steps are
        // taken.
        driver.Start();
        EXPECT_EQ(driver.GetPercentText(), "Route Simulation (0% Complete)");
        // Three ticks of 10 steps, at most 30 in all: enough for some progress and far too few for
        // 30 miles.
        for (int i = 0; i < 3; ++i)
            driver.Tick(10);
        EXPECT_GT(driver.GetPercentComplete(), 0.0);
        EXPECT_TRUE(driver.End()); // asked, and Yes by default
        EXPECT_EQ(sink.Messages().back().text, "The Simulation will be terminated\n");
        // Ending by hand leaves the code at running, so this code alone doesn't tell an ended run
        // from one still under way. The totals are nevertheless worked out for the part driven.
        EXPECT_EQ(driver.GetEndCode(), RUN_RUNNING);
        EXPECT_GT(results.m_SimTable.m_TripDistance, 0.0);
        EXPECT_LT(results.m_SimTable.m_TripDistance, 30.0);
    }
    {
        CSimData results;
        results.SetConfig(*config);
        CSimRunDriver driver;
        RUN_OPTIONS trip = ShownTrip();
        ASSERT_TRUE(driver.Setup(road, results, trip));
        driver.Start();
        driver.Tick(10);
        testing::internal::CaptureStderr();
        // Unlike End, Abort sets an error code, writes a diagnostic and empties the states, so
        // nothing of the run remains to be shown.
        EXPECT_TRUE(driver.Abort());
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "VEHICLE_ERROR in ::::::::::CProgressDialog::OnCancel\n");
        EXPECT_TRUE(driver.IsAborted());
        EXPECT_EQ(driver.GetEndCode(), RUN_ERROR);
        EXPECT_TRUE(results.m_States.empty());
    }
}

TEST_F(RunDriver, ARoundTripsTraceHoldsABlockPerLeg)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    // The service context holds a pointer to this user. Declared first, the user is destroyed last
    // and outlives the scope that uses it.
    CCurrentUser user;
    user.SetAccessLevel(AccessLevel::Engineering);
    CServiceContext services;
    services.currentUser = &user;
    services.userDataFolder = UserDir().string();
    CScopedServiceContext scope(services);

    CSimData results;
    RUN_OPTIONS trip = RoundTrip(80000);
    // The title names the trace file: Tractor.txt in the user data folder set above.
    trip.m_TraceTitle = "Tractor";
    ASSERT_EQ(RunRouteSimulation(nullptr, results, FlatRoad(5), config.get(), trip), RUN_FINISHED);
    // Binary mode keeps the carriage returns on Windows too; the checks below look for them.
    std::ifstream file(UserDir() / "Tractor.txt", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    std::stringstream text;
    text << file.rdbuf();
    const std::string trace = text.str();
    std::size_t headers = 0;
    // Counts the header lines by their first column. Searching on from one past the last hit keeps
    // the same header from being found again; two blocks are expected, one out and one back.
    for (std::size_t at = trace.find("     Time,"); at != std::string::npos;
         at = trace.find("     Time,", at + 1))
        ++headers;
    EXPECT_EQ(headers, 2u);
    EXPECT_EQ(trace.substr(0, 2), "\r\n");
    // The first row: time, gear 1, and the altitude of the flat road.
    const std::size_t row = trace.find("\r\n", trace.find("Idl Time Const,")) + 2;
    EXPECT_EQ(trace.substr(row + 9, 6), ",   1,");

    // A state's record: the gear one-based, the load 0 without available power.
    CSimState state;
    // Index 1 is the second gear, which the record writes as 2. Equal altitudes now and before
    // keep the road level in the record.
    state.m_Vehicle.m_Gear = 1;
    state.m_Vehicle.m_Time = 12.5;
    state.m_Vehicle.m_Altitude = 600.0;
    state.m_Vehicle.m_PrevAltitude = 600.0;
    // A demand with no power available: the load must come out as 0 and not as the result of a
    // division by zero.
    state.m_Info.m_DemandedPower = 50.0;
    CDataLog record;
    state.FillTraceRecord(record, *config, FlatRoad(1).m_Route);
    std::string line;
    record.WriteRow(line);
    // The first 36 characters are four whole columns (10 + 5 + 9 + 9 with their commas) and three
    // blanks of the fifth, so the check covers the widths as well as the values.
    EXPECT_EQ(line.substr(0, 36), "    12.50,   2,     600,       0,   ");
    EXPECT_DOUBLE_EQ(record.m_Values[DL_ENG_LOAD], 0.0);
    EXPECT_EQ(record.m_Counts[DL_CLUTCH], 1);
}

TEST_F(RunDriver, ALongRunHoldsNoMoreMemoryThanAShortOne)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    // Drives a flat road to its end and returns the most bytes the results held after any tick.
    // Reading them once at the end could miss a higher level on the way.
    const auto peakBytes = [&](int miles) {
        CSimData results;
        results.SetConfig(*config);
        CSimRunDriver driver;
        RUN_OPTIONS trip = QuietTrip();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and doesn't
        // compile in a lambda that returns one.
        EXPECT_TRUE(driver.Setup(FlatRoad(miles), results, trip));
        driver.Start();
        std::size_t peak = 0;
        while (!driver.IsOver()) {
            driver.Tick();
            peak = std::max(peak, results.GetHeldBytes());
        }
        EXPECT_EQ(driver.GetEndCode(), RUN_FINISHED) << miles;
        return peak;
    };
    const std::size_t shortRun = peakBytes(500);
    const std::size_t longRun = peakBytes(5000);
    // Ten times the road may take at most twice the bytes. A run that kept all its states would
    // need about ten times as many; the factor of 2 leaves room for buffers that are filled to
    // different levels.
    EXPECT_LE(longRun, 2 * shortRun) << shortRun << " bytes for 500 miles";
}

} // namespace TORVANE_UNITY_ID
} // namespace
