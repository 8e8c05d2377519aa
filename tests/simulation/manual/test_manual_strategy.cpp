// The manual strategy on the shipped 10-speed tractor (on 3.42 axles, with the
// default application's drag): the launch from rest and its first upshift,
// the trial path's quarter-step retries and halvings, the stall check, the
// shift checks with their labels and counters, the economy shift that would
// cross a route point, the user-entered schedule's band, the steady sub-steps
// on a grade, and the regeneration of the trial step.
#include "simulation/run/shipped_vehicle.h"

#include "foundation/message_sink.h"
#include "foundation/units.h"
#include "simulation/manual_strategy.h"
#include "simulation/sim_constants.h"
#include "simulation/sim_data.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

using ManualShifting = ShippedDataSet;

constexpr double kWeight = 80000.0;

const CManualStrategy& strategy = ManualStrategy();

// A road climbing at grade percent for its first 100,000 ft, then level.
CRouteEng Road(double grade, double limit = 55.0, double firstPoint = 100000.0)
{
    CRouteEng route;
    route.AddPoint(Point(0.0, limit));
    route.AddPoint(Point(firstPoint, limit, firstPoint * grade / 100.0));
    route.AddPoint(Point(firstPoint + 100000.0, limit, firstPoint * grade / 100.0));
    route.m_OutboundWeight = kWeight;
    route.m_ReturnWeight = kWeight;
    return route;
}

// A state on the road's first point, clutch closed, with its operating point.
CSimState Driving(const CConfig& config, const CRouteEng& route, double speed, int gear)
{
    CSimState state;
    state.Init();
    CVehicleState& v = state.m_Vehicle;
    v.m_Segment = 0;
    v.m_Speed = speed;
    state.m_GrossWeight = kWeight;
    v.SetGear(config, kWeight, gear);
    v.UpdateBrakingPoint(config, route, false);
    state.m_Info.m_Engaged = true;
    state.m_Info.OperatingPointAtSpeed(config, route, v, kWeight, v.m_EffectiveWeight, speed, gear,
                                       v.m_Altitude, false, v.m_Cruise, false);
    state.m_SavedInfo = state.m_Info;
    return state;
}

// The manual tractor on the configuration's 3.42 axles and the default
// application's drag: the scenarios below are laid out on the speeds at which
// its gears fall on them and on that road load.
std::unique_ptr<CConfig> ScenarioTractor()
{
    auto config = ShippedTractorOnAxles(SHIPPED_MANUAL, DEFAULT_AXLE_RATIO);
    if (config)
        config->GetApplication().m_DragCoefficient = CApplication().m_DragCoefficient;
    return config;
}

bool IsShiftReason(const char* label)
{
    for (const char* reason : {STATUS_UP_MORE_HP, STATUS_DOWN_MORE_HP, STATUS_DOWN_AVOID_STALLING,
                               STATUS_UP_FUEL_ECON, STATUS_DOWN_FUEL_ECON})
        if (label && std::strcmp(label, reason) == 0)
            return true;
    return false;
}

std::string Label(const CSimState& state)
{
    return state.m_Info.m_StatusText ? state.m_Info.m_StatusText : "";
}

TEST_F(ManualShifting, ALaunchClimbsAMilePerHourAStepAndShiftsUpAtTheTopOfFirstGear)
{
    CScopedRecordingSink sink;
    auto config = ScenarioTractor();
    ASSERT_TRUE(config);
    const CRouteEng road = Road(0.0);
    CSimData results;
    CSimState first;
    first.Init();
    first.m_Vehicle.UpdateSegment(road);
    results.m_States.push_back(first);
    const double upshift = config->GetTransmission().GetUpshiftSpeed(Direction::Forward, 0);
    ASSERT_GT(upshift, 4.0);
    ASSERT_LT(upshift, 5.0);

    // Each step from rest or below the top of the window is one sub-step of 1
    // mile/h, judged at its middle speed, where full power gives more than the
    // wanted 3 mile/h/s: a third of a second each.
    const double speeds[] = {1.0, 2.0, 3.0, 4.0, upshift};
    for (double expected : speeds) {
        const CSimState before = results.m_States.back();
        const std::size_t count = results.m_States.size();
        ASSERT_EQ(results.m_States.back().Step(results, *config, road, strategy), STEP_RUNNING);
        ASSERT_EQ(results.m_States.size(), count + 1) << expected;
        const CSimState& now = results.m_States.back();
        EXPECT_DOUBLE_EQ(now.m_Vehicle.m_Speed, expected);
        EXPECT_EQ(now.m_Vehicle.m_Gear, 0);
        EXPECT_EQ(now.m_Info.m_Mode, MODE_DRIVE);
        EXPECT_NEAR(now.m_Vehicle.m_Time - before.m_Vehicle.m_Time,
                    (expected - before.m_Vehicle.m_Speed) / 3.0, 1e-12);
        EXPECT_EQ(Label(now), STATUS_INCREASE_VELOCITY);
        // The advance was made with the operating point of the middle speed.
        const double middle = (before.m_Vehicle.m_Speed + expected) / 2.0;
        EXPECT_NEAR(now.m_SavedInfo.m_EngineRpm,
                    std::max(800.0, config->GetPhysics().GetEngineRpmAtSpeed(middle, Direction::Forward, 0)),
                    1e-6);
    }
    EXPECT_TRUE(results.m_States[1].m_Info.m_Engaged) << "the launch closed the clutch";
    EXPECT_FALSE(results.m_States.front().m_Info.m_Engaged) << "on a copy: the state before stays as it was";

    // At the gear's upshift speed the upshift is forced: the clutch is open
    // for second gear's shift time, the truck coasts, and no reason is given.
    const CSimState before = results.m_States.back();
    ASSERT_EQ(results.m_States.back().Step(results, *config, road, strategy), STEP_RUNNING);
    const CSimState& shifted = results.m_States.back();
    EXPECT_EQ(shifted.m_Vehicle.m_Gear, 1);
    EXPECT_EQ(shifted.m_Info.m_Mode, MODE_GEAR_UP);
    EXPECT_NEAR(shifted.m_Vehicle.m_Time - before.m_Vehicle.m_Time,
                config->GetTransmission().GetShiftTime(Direction::Forward, 1), 1e-9);
    EXPECT_LT(shifted.m_Vehicle.m_Speed, before.m_Vehicle.m_Speed);
    EXPECT_DOUBLE_EQ(shifted.m_Vehicle.m_FuelUsed, before.m_Vehicle.m_FuelUsed)
        << "no fuel with the clutch open";
    EXPECT_FALSE(IsShiftReason(shifted.m_Info.m_StatusText)) << Label(shifted);
    EXPECT_TRUE(shifted.m_PerformanceUpshift);
}

// Gear 8 on a level road: past its upshift speed the engine runs into the
// governor's droop, and full power holds a speed a little below 50 mile/h,
// short of which the truck still gains speed and beyond which it slows.
double BalanceSpeed(const CConfig& config, const CRouteEng& road)
{
    double low = config.GetTransmission().GetUpshiftSpeed(Direction::Forward, 8);
    double high = 55.0;
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2.0;
        (Driving(config, road, middle, 8).m_Info.m_Acceleration > 0.0 ? low : high) = middle;
    }
    return low;
}

TEST_F(ManualShifting, ATrialPathThatCannotMakeTheWholeChangeIsRetriedInQuartersAndHalved)
{
    CScopedRecordingSink sink;
    auto config = ScenarioTractor();
    ASSERT_TRUE(config);
    const CRouteEng flat = Road(0.0);
    const double balance = BalanceSpeed(*config, flat);
    ASSERT_GT(balance, 48.0);
    ASSERT_LT(balance, 50.0);
    CStepContext context{*config, flat};

    // Starting `below` the balance speed, the 1 mile/h step turns at its
    // middle; retries of a quarter sub-step with the change halved go on
    // until one sub-step ends short of the balance, and the path stops before
    // the sub-step that would turn.
    const struct {
        double below;
        double gained;
    } cases[] = {{0.3, 0.25}, {0.05, 0.03125}, {0.01, 0.0078125}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.below);
        const CSimState state = Driving(*config, flat, balance - c.below, 8);
        ASSERT_GT(state.m_Info.m_Acceleration, 0.0);
        ASSERT_DOUBLE_EQ(state.m_Info.TrialSpeedStep(state.m_Vehicle.m_Speed, false), 1.0);
        std::vector<CSimState> whole;
        EXPECT_FALSE(strategy.TrialPath(state, whole, context, 1.0, 1.0));
        EXPECT_TRUE(whole.empty());

        CSimData results;
        ASSERT_TRUE(strategy.SearchTrialPath(state, results, context));
        ASSERT_EQ(results.m_States.size(), 1u);
        EXPECT_NEAR(results.m_States[0].m_Vehicle.m_Speed - state.m_Vehicle.m_Speed, c.gained, 1e-12);
        EXPECT_GT(results.m_States[0].m_Info.m_Acceleration, 0.0);
        EXPECT_EQ(context.endCode, STEP_RUNNING);
    }

    // A path none of whose sub-steps can start (power for acceleration but
    // none left over the tolerance) is given up after its halvings: nothing
    // appended, no end code.
    CSimState stuck = Driving(*config, flat, balance - 0.3, 8);
    stuck.m_Info.m_Acceleration = SimConstants().tolerance / 2.0;
    CSimData results;
    EXPECT_FALSE(strategy.SearchTrialPath(stuck, results, context));
    EXPECT_TRUE(results.m_States.empty());
    EXPECT_EQ(context.endCode, STEP_RUNNING);
}

TEST_F(ManualShifting, ASlowingTrialPathClearsThePerformanceUpshift)
{
    CScopedRecordingSink sink;
    auto config = ScenarioTractor();
    ASSERT_TRUE(config);
    const CRouteEng flat = Road(0.0);
    CStepContext context{*config, flat};
    const double balance = BalanceSpeed(*config, flat);
    for (const double offset : {-1.0, 1.0}) {
        CSimState state = Driving(*config, flat, balance + offset, 8);
        state.m_PerformanceUpshift = true;
        CSimData results;
        ASSERT_TRUE(strategy.SearchTrialPath(state, results, context)) << offset;
        EXPECT_EQ(results.m_States.back().m_PerformanceUpshift, offset < 0.0) << offset;
        EXPECT_EQ(results.m_States.back().m_Vehicle.m_Speed<state.m_Vehicle.m_Speed, offset> 0.0);
    }
}

TEST_F(ManualShifting, TheStallCheck)
{
    CScopedRecordingSink sink;
    auto config = ScenarioTractor();
    ASSERT_TRUE(config);
    const double startability =
        CGradeability(config->GetPhysics()).GetStartability(kWeight, Direction::Forward, 0);
    const double speed800 = config->GetPhysics().GetSpeedAtEngineRpm(800.0, Direction::Forward, 0);
    ASSERT_GT(startability, 5.0);
    const struct {
        double speed;
        double grade;
        bool checking;
        double demanded;
        bool risk;
    } cases[] = {
        {0.5 * speed800, startability + 1.0, false, 0.0, true},  // without checking the load does not matter
        {0.5 * speed800, startability + 1.0, true, 20.0, false}, // checking: 20 hp is not enough load
        {0.5 * speed800, startability + 1.0, true, 20.5, true},
        {0.5 * speed800, startability - 1.0, false, 100.0, false}, // the gear can start on this grade
        {speed800, startability + 1.0, false, 100.0, false},       // at the 800 r/min speed
    };
    for (const auto& c : cases) {
        const CRouteEng road = Road(c.grade);
        CStepContext context{*config, road};
        CSimState state = Driving(*config, road, c.speed, 0);
        state.m_Info.m_DemandedPower = c.demanded;
        EXPECT_EQ(strategy.StallRisk(state, context, c.checking, 0, speed800), c.risk)
            << c.speed << " mile/h on " << c.grade << " %, checking " << c.checking << ", " << c.demanded
            << " hp";
    }
}

struct ShiftCase {
    const char* what;
    double grade;
    double speed;
    int gear;
    double acceleration; // replaces the state's own when not 0
    int expectedGear;    // -1: any gear in the shift's direction
    int mode;
    const char* label; // null: no shift reason
};

TEST_F(ManualShifting, PerformanceShiftsAndTheirLabels)
{
    CScopedRecordingSink sink;
    auto config = ScenarioTractor();
    ASSERT_TRUE(config);
    const CTransmission& t = config->GetTransmission();
    const double startability3 =
        CGradeability(config->GetPhysics()).GetStartability(kWeight, Direction::Forward, 3);
    const double startability0 =
        CGradeability(config->GetPhysics()).GetStartability(kWeight, Direction::Forward, 0);
    ASSERT_LT(startability3 + 2.0, startability0);
    const ShiftCase cases[] = {
        {"at the upshift speed: forced", 0.0, t.GetUpshiftSpeed(Direction::Forward, 3), 3, 0.0, 4,
         MODE_GEAR_UP, nullptr},
        {"more from the next gear", 0.0, 45.0, 8, -0.5, 9, MODE_GEAR_UP, STATUS_UP_MORE_HP},
        {"losing speed above the downshift speed", 4.8, 49.0, 9, 0.0, 8, MODE_GEAR_DOWN, STATUS_DOWN_MORE_HP},
        {"losing speed at the downshift speed: forced", 4.8, 45.0, 9, 0.0, -1, MODE_GEAR_DOWN, nullptr},
        {"below 800 r/min on a grade the gear cannot start on", startability3 + 1.0, 4.0, 3, 0.0, -1,
         MODE_GEAR_DOWN, STATUS_DOWN_AVOID_STALLING},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CRouteEng road = Road(c.grade);
        CStepContext context{*config, road};
        CSimState state = Driving(*config, road, c.speed, c.gear);
        if (c.acceleration != 0.0)
            state.m_Info.m_Acceleration = c.acceleration;
        CSimData results;
        ASSERT_TRUE(strategy.ShiftForPerformance(state, results, context));
        ASSERT_EQ(results.m_States.size(), 1u) << "a shift appends one state";
        const CSimState& shifted = results.m_States[0];
        if (c.expectedGear >= 0) {
            EXPECT_EQ(shifted.m_Vehicle.m_Gear, c.expectedGear);
        }
        EXPECT_EQ(shifted.m_Vehicle.m_Gear > c.gear, c.mode == MODE_GEAR_UP);
        EXPECT_EQ(shifted.m_Info.m_Mode, c.mode);
        EXPECT_TRUE(shifted.m_Info.m_Engaged);
        EXPECT_EQ(shifted.m_PerformanceUpshift, c.mode == MODE_GEAR_UP);
        if (c.label) {
            EXPECT_EQ(Label(shifted), c.label);
        } else {
            EXPECT_FALSE(IsShiftReason(shifted.m_Info.m_StatusText)) << Label(shifted);
        }
    }

    const CRouteEng flat = Road(0.0);
    CStepContext context{*config, flat};
    // A performance upshift waits for the speed of peak torque in the next gear.
    const double peakInTop = config->GetPhysics().GetSpeedAtEngineRpm(
        config->GetEngine().GetRating().PeakTorqueRPM, Direction::Forward, 9);
    for (const double speed : {peakInTop - 0.5, peakInTop + 0.5}) {
        CSimState state = Driving(*config, flat, speed, 8);
        state.m_Info.m_Acceleration = -0.5;
        CSimData shifted;
        EXPECT_EQ(strategy.ShiftForPerformance(state, shifted, context), speed > peakInTop) << speed;
    }
    // Pulling hard in the middle of gear 7 no other gear does better; and
    // after a performance upshift no voluntary downshift at the downshift speed.
    CSimData results;
    EXPECT_FALSE(strategy.ShiftForPerformance(Driving(*config, flat, 30.0, 7), results, context));
    CSimState justUp = Driving(*config, flat, t.GetDownshiftSpeed(Direction::Forward, 7), 7);
    justUp.m_Info.m_Acceleration = -1.0;
    EXPECT_TRUE(strategy.ShiftForPerformance(justUp, results, context));
    results.m_States.clear();
    justUp.m_PerformanceUpshift = true;
    EXPECT_FALSE(strategy.ShiftForPerformance(justUp, results, context));
    EXPECT_TRUE(results.m_States.empty());
}

TEST_F(ManualShifting, AForcedUpshiftWaitsForAGearThatHoldsTheSpeed)
{
    CScopedRecordingSink sink;
    // The automated box shifts up early by its schedule: on a mountain it
    // hunted between two steps a hundred times.
    auto config = ShippedTractor(SHIPPED_AUTOMATED);
    ASSERT_TRUE(config);
    const CTransmission& t = config->GetTransmission();
    // A climb on which some gear pulls at its upshift speed and the next one
    // cannot hold that speed at full power.
    const CRouteEng climb = Road(4.8);
    const CRouteEng flat = Road(0.0);
    int gear = -1;
    for (int g = 1; g + 1 < t.GetStepCount(Direction::Forward) && gear < 0; ++g) {
        const double speed = t.GetUpshiftSpeed(Direction::Forward, static_cast<std::uint8_t>(g));
        if (Driving(*config, climb, speed, g).m_Info.m_ReservePower >= 0.0 &&
            Driving(*config, climb, speed, g + 1).m_Info.m_ReservePower < 0.0)
            gear = g;
    }
    ASSERT_GE(gear, 0);
    const double speed = t.GetUpshiftSpeed(Direction::Forward, static_cast<std::uint8_t>(gear));
    // On the climb the box stays in its gear and runs on at the governor
    // rather than hunt between the two; on the level the upshift is taken.
    for (const CRouteEng* road : {&climb, &flat}) {
        CStepContext context{*config, *road};
        CSimData results;
        const bool shifted =
            strategy.ShiftForPerformance(Driving(*config, *road, speed, gear), results, context);
        EXPECT_EQ(shifted, road == &flat) << (road == &flat ? "level" : "climb");
    }
}

TEST_F(ManualShifting, TopGearShiftsAreCountedAndTheElectronicBoxCountsBothWays)
{
    CScopedRecordingSink sink;
    auto config = ScenarioTractor();
    ASSERT_TRUE(config);
    const CRouteEng climb = Road(4.8);
    for (const int electronic : {0, 1}) {
        config->GetTransmission().SetElectronic(static_cast<std::uint8_t>(electronic));
        CStepContext context{*config, climb};
        CSimData results;
        ASSERT_TRUE(strategy.ShiftForPerformance(Driving(*config, climb, 49.0, 9), results, context));
        ASSERT_EQ(results.m_States.back().m_Vehicle.m_Gear, 8);
        ASSERT_TRUE(strategy.ShiftForPerformance(Driving(*config, climb, 36.0, 8), results, context));
        ASSERT_EQ(results.m_States.back().m_Vehicle.m_Gear, 7);
        EXPECT_EQ(results.m_SimTable.m_TopDownshifts, 1);
        EXPECT_EQ(results.m_SimTable.m_TopMinus1Downshifts, 1);
        EXPECT_EQ(results.m_SimTable.m_TopShiftCount, electronic);
    }
}

TEST_F(ManualShifting, AUserEnteredScheduleHoldsTheGearBetweenItsShiftPoints)
{
    CScopedRecordingSink sink;
    auto config = ScenarioTractor();
    ASSERT_TRUE(config);
    const CTransmission& t = config->GetTransmission();
    const CRouteEng climb = Road(4.8);
    // 49 mile/h in top gear lies between its downshift and upshift r/min, 45 below.
    const struct {
        std::uint8_t schedule;
        double speed;
        int shifts;
    } cases[] = {{SHIFT_STANDARD, 49.0, 1}, {SHIFT_USER, 49.0, 0}, {SHIFT_USER, 45.0, 1}};
    for (const auto& c : cases) {
        config->GetTransmission().SetShiftSchedule(c.schedule);
        CStepContext context{*config, climb};
        const CSimState state = Driving(*config, climb, c.speed, 9);
        const double rpm = state.m_Info.m_EngineRpm;
        EXPECT_EQ(rpm > t.GetDownshiftRpm(Direction::Forward, 9) &&
                      rpm < t.GetUpshiftRpm(Direction::Forward, 9),
                  c.speed == 49.0);
        CSimData results;
        EXPECT_EQ(strategy.ShiftForPerformance(state, results, context), c.shifts == 1)
            << int(c.schedule) << " at " << c.speed;
        EXPECT_EQ(results.m_States.size(), static_cast<std::size_t>(c.shifts));
    }
}

TEST_F(ManualShifting, FuelEconomyShifts)
{
    CScopedRecordingSink sink;
    auto config = ScenarioTractor();
    ASSERT_TRUE(config);
    const struct {
        double grade;
        double speed;
        int gear;
        int best;
        const char* label;
    } cases[] = {
        {0.0, 35.0, 7, 8, STATUS_UP_FUEL_ECON},   // cruising in too low a gear
        {3.0, 35.0, 9, 8, STATUS_DOWN_FUEL_ECON}, // top gear cannot hold the speed on the climb
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const CRouteEng road = Road(c.grade);
        CStepContext context{*config, road};
        const CSimState state = Driving(*config, road, c.speed, c.gear);
        EXPECT_EQ(strategy.BestEconomyGear(state, context), c.best);
        CSimData results;
        ASSERT_TRUE(strategy.ShiftForFuelEconomy(state, results, context));
        ASSERT_EQ(results.m_States.size(), 1u);
        const CSimState& shifted = results.m_States[0];
        // The shift takes the first candidate from the lowest up that holds
        // the speed, and a higher one only for more acceleration: up to the
        // economy gear, down to it or below.
        if (c.best > c.gear)
            EXPECT_EQ(shifted.m_Vehicle.m_Gear, c.best);
        else
            EXPECT_LE(shifted.m_Vehicle.m_Gear, c.best);
        EXPECT_GE(shifted.m_Info.m_Acceleration, 0.0);
        EXPECT_EQ(Label(shifted), c.label);
        EXPECT_TRUE(shifted.m_EconomyHold) << "the next step skips the performance check";
        EXPECT_GT(shifted.m_Vehicle.m_Time, state.m_Vehicle.m_Time);
    }

    // A shift whose coasting would pass a route point is not taken; nor is
    // one while braking, nor in the gear that is already the best.
    const CRouteEng close = Road(0.0, 55.0, 30.0);
    CStepContext context{*config, close};
    CSimData results;
    const CSimState crossing = Driving(*config, close, 35.0, 7);
    ASSERT_EQ(strategy.BestEconomyGear(crossing, context), 8);
    EXPECT_FALSE(strategy.ShiftForFuelEconomy(crossing, results, context));
    CSimState braking = crossing;
    braking.m_Vehicle.m_Braking = true;
    EXPECT_FALSE(strategy.ShiftForFuelEconomy(braking, results, context));
    EXPECT_FALSE(strategy.ShiftForFuelEconomy(Driving(*config, close, 35.0, 8), results, context));
    EXPECT_TRUE(results.m_States.empty());
}

TEST_F(ManualShifting, AnAutomatedBoxStandingStillNeverIntegratesADownshift)
{
    CScopedRecordingSink sink;
    auto automated = ShippedTractor(SHIPPED_AUTOMATED);
    auto manual = ScenarioTractor();
    ASSERT_TRUE(automated && manual);
    const CRouteEng road = Road(0.0);
    const double lowest = std::numeric_limits<double>::lowest();
    for (const CConfig* config : {automated.get(), manual.get()}) {
        CStepContext context{*config, road};
        const CSimState standing = Driving(*config, road, 0.0, 3);
        std::vector<CSimState> states;
        EXPECT_EQ(strategy.IntegrateTrial(standing, states, context, false, -1, 0.0, 0.0, lowest),
                  config == manual.get());
        EXPECT_LE(states.size(), 1u);
    }
}

TEST_F(ManualShifting, SteadySubStepsOnAGradeAreAtMost10000FtOverItsPercent)
{
    CScopedRecordingSink sink;
    auto config = ScenarioTractor();
    ASSERT_TRUE(config);
    const struct {
        double grade;
        std::size_t subSteps;
    } cases[] = {{0.0, 1}, {2.0, 2}, {4.0, 4}, {-4.0, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        const CRouteEng road = Road(c.grade, 55.0, 10000.0);
        CStepContext context{*config, road};
        CSimState state = Driving(*config, road, 15.0, 5);
        CSimData results;
        ASSERT_TRUE(strategy.StepManual(state, results, context));
        ASSERT_EQ(results.m_States.size(), c.subSteps);
        double at = 0.0;
        for (const CSimState& s : results.m_States) {
            EXPECT_LE(s.m_Vehicle.m_Distance - at, 10000.0 / std::max(std::fabs(c.grade), 1.0) + 1e-4);
            EXPECT_DOUBLE_EQ(s.m_Vehicle.m_Speed, 15.0);
            at = s.m_Vehicle.m_Distance;
        }
        EXPECT_NEAR(at, 10000.0, 1e-6);
        EXPECT_EQ(results.m_States.back().m_Vehicle.m_Segment, 1u);
        EXPECT_NEAR(results.m_States.back().m_Vehicle.m_Time, 10000.0 * MPH_PER_FPS / 15.0, 1e-6);
        EXPECT_EQ(state.m_Info.m_Mode, MODE_STEADY);
    }

    // A steady path that cannot take a single sub-step (past its braking
    // point without braking) is an error, and the state keeps its operating point.
    const CRouteEng road = Road(0.0);
    CStepContext context{*config, road};
    CSimState lost = Driving(*config, road, 15.0, 5);
    lost.m_Vehicle.m_BrakingPoint = lost.m_Vehicle.m_Distance - 10.0;
    const CVehicleInfo before = lost.m_Info;
    CSimData results;
    EXPECT_FALSE(strategy.StepManual(lost, results, context));
    EXPECT_EQ(context.endCode, STEP_ERROR);
    EXPECT_TRUE(results.m_States.empty());
    EXPECT_EQ(lost.m_Info.m_Mode, before.m_Mode);
    EXPECT_DOUBLE_EQ(lost.m_Info.m_DemandedPower, before.m_DemandedPower);
}

TEST_F(ManualShifting, TheSteadyPathStopsAtTheBrakingPointAndTheNextTrialPathBrakes)
{
    CScopedRecordingSink sink;
    auto config = ScenarioTractor();
    ASSERT_TRUE(config);
    // A stop 2 miles ahead of a truck holding 45 mile/h in top gear.
    CRouteEng road;
    road.AddPoint(Point(0.0, 55.0));
    road.AddPoint(Point(10560.0, 55.0, 0.0, 60.0));
    road.AddPoint(Point(20000.0, 55.0));
    road.m_OutboundWeight = road.m_ReturnWeight = kWeight;
    CStepContext context{*config, road};
    CSimState state = Driving(*config, road, 45.0, 9);
    const double brakingPoint = state.m_Vehicle.m_BrakingPoint;
    EXPECT_NEAR(brakingPoint, 10560.0 - 45.0 * 45.0 * FPS_PER_MPH / 3.0, 1e-6);
    ASSERT_FALSE(state.m_Vehicle.m_Braking);

    CSimData results;
    ASSERT_TRUE(strategy.StepManual(state, results, context));
    const CSimState& there = results.m_States.back();
    EXPECT_NEAR(there.m_Vehicle.m_Distance, brakingPoint, 1e-6);
    EXPECT_TRUE(there.m_Vehicle.m_Braking);
    EXPECT_DOUBLE_EQ(there.m_Vehicle.m_Speed, 45.0);

    // From there the trial path slows toward the bottom of the target window
    // at the braking deceleration.
    const CSimState braking = there;
    results.m_States.clear();
    ASSERT_TRUE(strategy.SearchTrialPath(braking, results, context));
    ASSERT_FALSE(results.m_States.empty());
    double speed = braking.m_Vehicle.m_Speed;
    for (const CSimState& s : results.m_States) {
        EXPECT_DOUBLE_EQ(s.m_SavedInfo.m_Acceleration, SimConstants().brakingDecel);
        EXPECT_LT(s.m_Vehicle.m_Speed, speed);
        speed = s.m_Vehicle.m_Speed;
    }
    EXPECT_NEAR(braking.m_Vehicle.m_Speed - speed, 1.0, 1e-9) << "at most 1 mile/h a path";
}

TEST_F(ManualShifting, ARegenerationWhoseTimeRunsOutEndsInTheTrialStep)
{
    CScopedRecordingSink sink;
    auto config = ScenarioTractor();
    ASSERT_TRUE(config);
    config->GetRegenSettings().m_RegenDataLoaded = 1;
    config->GetRegenSettings().m_TriggerMiles = 1000.0;
    config->GetRegenSettings().m_TriggerKg = 1000.0;
    config->GetRegenSettings().m_HwyRegen = {20.0, 0.5};
    const CRouteEng road = Road(0.0);
    // With a time trigger at 0 as with one of 100 h: no regeneration runs on
    // without time left to draw its dose from.
    for (const double hours : {0.0, 100.0}) {
        SCOPED_TRACE(hours);
        config->GetRegenSettings().m_TriggerHours = hours;
        CStepContext context{*config, road};
        CSimState state = Driving(*config, road, 40.0, 8);
        state.m_Vehicle.m_RegenSimulated = true;
        state.m_Regenerating = true;
        state.m_Vehicle.m_RegenActive = true;
        state.m_RegenCount = 1;
        state.m_Vehicle.m_RegenTimeLeft = -0.5; // used up by the last advance
        state.m_Vehicle.m_RegenFuelLeft = 0.0;
        strategy.StepAutomaticTrial(state, context, 1.0, false);
        EXPECT_FALSE(state.m_Regenerating);
        EXPECT_FALSE(state.m_Vehicle.m_RegenActive);
        EXPECT_STREQ(state.m_FuelMapText, "Normal");
        EXPECT_DOUBLE_EQ(state.m_Vehicle.m_RegenTimeLeft, 1200.0) << "the next one is armed";

        // The next 100 ft draw no regeneration fuel.
        const double drawn = state.m_Vehicle.m_RegenFuel;
        const double startTime = state.m_Vehicle.m_Time;
        state.m_SavedInfo = state.m_Info;
        state.m_Vehicle.AdvanceByDistance(*config, road, 0.0, 100.0, false);
        EXPECT_DOUBLE_EQ(state.m_Vehicle.m_RegenFuel, drawn);
        // A trigger at 0 starts the next regeneration at the next pass, counted.
        strategy.StepAutomaticTrial(state, context, state.m_Vehicle.m_Time - startTime, false);
        EXPECT_EQ(state.m_RegenCount, hours == 0.0 ? 2 : 1);
        EXPECT_EQ(state.m_Regenerating, hours == 0.0);
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
