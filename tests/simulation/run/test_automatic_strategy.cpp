// The automatic strategy on a shipped tractor: which boxes it drives, its
// downshift r/min by load, the step lengths, the launch and shift sequence of
// the six-speed automatic, its upshifts for economy and its top gear at road
// speed, a limit that rises ahead, the engine's r/min at highway speed, the
// fuel-map choice at its thresholds and the regeneration steps, in steady
// steps too.
#include "recorded_run.h"
#include "shipped_vehicle.h"

#include "foundation/message_sink.h"
#include "simulation/automatic_strategy.h"
#include "simulation/manual_strategy.h"
#include "simulation/sim_constants.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"

#include <algorithm>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

using AutomaticStrategy = ShippedDataSet;

const CAutomaticStrategy& automatic = ::AutomaticStrategy();

// A state on the route's first point, engaged, at a speed.
CSimState Cruising(const CConfig& config, double speed)
{
    CSimState state;
    state.Init();
    state.m_Vehicle.m_Segment = 0;
    state.m_Vehicle.m_Speed = speed;
    state.m_GrossWeight = 80000.0;
    state.m_Vehicle.SetGear(config, 80000.0, config.GetTransmission().GetStepCount(Direction::Forward) - 1);
    state.m_Info.Engage(config);
    return state;
}

struct GearStep {
    int gear;
    int mode;
    double time;
    double distance;
};

// Every state of a run of config over route, as far as steps go.
std::vector<GearStep> Steps(const CConfig& config, const CLoadedRoute& route, int steps)
{
    CSimData results;
    results.SetConfig(config);
    CSimRunDriver driver;
    RUN_OPTIONS options = QuietTrip();
    EXPECT_TRUE(driver.Setup(route, results, options));
    driver.Start();
    std::vector<GearStep> seen;
    for (int i = 0; i < steps && driver.GetEndCode() == RUN_RUNNING; ++i) {
        driver.Tick(1);
        const CSimState& state = results.m_States.back();
        seen.push_back({state.m_Vehicle.m_Gear, state.m_Info.m_Mode, state.m_Vehicle.m_Time,
                        state.m_Vehicle.m_Distance});
    }
    return seen;
}

// The gears the run shifted up into, in order, and the shifts' own steps.
std::vector<int> Upshifts(const std::vector<GearStep>& steps)
{
    std::vector<int> gears;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].mode != MODE_GEAR_UP)
            continue;
        gears.push_back(steps[i].gear);
        if (i > 0) {
            EXPECT_DOUBLE_EQ(steps[i].time, steps[i - 1].time) << "a shift takes no time";
            EXPECT_DOUBLE_EQ(steps[i].distance, steps[i - 1].distance);
        }
    }
    return gears;
}

const CLoadedRoute& FlatRoad()
{
    static const CLoadedRoute road = Synthetic({Point(0, 55), Point(5280.0 * 20, 55)});
    return road;
}

TEST_F(AutomaticStrategy, DownshiftRpmFollowsTheLoad)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    const double governed = config->GetEngine().GetGovernedRpm();
    CSimState state = Cruising(*config, 40.0);
    state.m_Info.m_AvailablePower = 400.0;
    const struct {
        double demanded;
        bool braking;
        double share;
    } cases[] = {{0.0, false, 0.65},
                 {-50.0, false, 0.65},
                 {200.0, false, 0.725},
                 {400.0, false, 0.8},
                 {400.0, true, 0.65}};
    for (const auto& c : cases) {
        state.m_Info.m_DemandedPower = c.demanded;
        state.m_Vehicle.m_Braking = c.braking;
        EXPECT_NEAR(automatic.DownshiftRpm(state, *config), c.share * governed, 1e-9)
            << c.demanded << " " << c.braking;
    }
}

TEST_F(AutomaticStrategy, StepLengths)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    // On a 2 % grade no step is longer than 5000 ft.
    const CLoadedRoute hill =
        Synthetic({Point(0, 55, 0.0), Point(100000, 55, 2000.0), Point(200000, 55, 2000.0)});
    CSimState state = Cruising(*config, 30.0);
    state.m_Vehicle.UpdateBrakingPoint(*config, hill.m_Route, false);
    CStepContext context{*config, hill.m_Route};
    double distance = 0.0;
    double time = 0.0;
    automatic.LimitStepLength(state, context, true, 55.0, hill.m_Route.GetGrade(0), distance, time);
    EXPECT_DOUBLE_EQ(distance, 5000.0);
    // Accelerating at 1 mile/h/s the time step changes the speed by 1 mile/h at most.
    state.m_Info.m_Acceleration = 1.0;
    automatic.LimitStepLength(state, context, false, 55.0, hill.m_Route.GetGrade(0), distance, time);
    EXPECT_LE(time, 1.0 + 1e-12);

    // A steady step at 55 mile/h over 880 ft takes 10.91 s.
    const CLoadedRoute flat = Synthetic({Point(0, 55), Point(100000, 55)});
    CSimState steady = Cruising(*config, 55.0);
    steady.m_Vehicle.UpdateBrakingPoint(*config, flat.m_Route, false);
    CStepContext flatContext{*config, flat.m_Route};
    automatic.SteadyStep(steady, flatContext, 880.0);
    EXPECT_NEAR(steady.m_Vehicle.m_Time, 880.0 * 0.6818181818181818 / 55.0, 1e-9);
    EXPECT_EQ(steady.m_Info.m_Mode, MODE_STEADY);
    EXPECT_DOUBLE_EQ(steady.m_Vehicle.m_Speed, 55.0);
}

TEST_F(AutomaticStrategy, TheAutomaticLaunchesInFirstAndShiftsUpOneStepAtATime)
{
    CScopedRecordingSink sink;
    // The engine's governor droop as the data gives it, and none, as the
    // engine dialog leaves a rating chosen there: no operating point may
    // then pass the governed r/min, which the engine only ever nears.
    for (const std::uint16_t droop : {75, 0}) {
        SCOPED_TRACE(droop);
        auto config = ShippedTractor(SHIPPED_AUTOMATIC);
        ASSERT_TRUE(config);
        config->GetEngine().SetDroop(droop);
        config->CheckEngineTransmission(true);
        const std::vector<GearStep> steps = Steps(*config, FlatRoad(), 400);
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.front().gear, 0);
        const std::vector<int> up = Upshifts(steps);
        ASSERT_FALSE(up.empty());
        for (std::size_t i = 0; i < up.size(); ++i)
            EXPECT_EQ(up[i], static_cast<int>(i) + 1);
        EXPECT_GE(up.back(), 4) << "into the lockup steps at road speed";
    }
}

TEST_F(AutomaticStrategy, ShiftsUpForEconomyIntoAGearThatHoldsTheSpeedWellAboveItsDownshift)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    const int top = config->GetTransmission().GetStepCount(Direction::Forward) - 1;
    // Holding a speed in fifth, far below governed r/min (some 1,570-1,680
    // r/min here); sixth turns some 190 r/min less, over the downshift r/min
    // its load gives (1,370-1,480 r/min) with room to spare, or too little.
    const struct {
        const char* name;
        double speed; // mile/h, also the limit: held, unless a higher one is given
        double limit;
        double grade; // percent
        bool up;
    } cases[] = {
        {"LevelRoad", 64.0, 64.0, 0.0, true},
        {"HalfAPercentUp", 64.0, 64.0, 0.5, true},
        {"OnePercentUp", 64.0, 64.0, 1.0, false},
        {"TooCloseToItsDownshift", 60.0, 60.0, 0.0, false},
        {"AcceleratingAtFullPower", 60.0, 70.0, 0.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CLoadedRoute road = Synthetic(
            {Point(0, c.limit, 0.0), Point(100000, c.limit, 1000.0 * c.grade), Point(200000, c.limit)});
        CStepContext context{*config, road.m_Route};
        CSimState state = Cruising(*config, c.speed);
        state.m_Vehicle.SetGear(*config, 80000.0, top - 1);
        state.m_Vehicle.UpdateBrakingPoint(*config, road.m_Route, false);
        automatic.StepAutomatic(state, context);
        ASSERT_EQ(context.endCode, STEP_RUNNING);
        EXPECT_EQ(state.m_Vehicle.m_Gear, c.up ? top : top - 1);
        if (c.up) {
            EXPECT_EQ(state.m_Info.m_Mode, MODE_GEAR_UP);
            EXPECT_LT(state.m_Info.m_EngineRpm, config->GetEngine().GetGovernedRpm());
        }
    }
}

TEST_F(AutomaticStrategy, CruisesInItsTopGearAndStaysThere)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    // 30 miles of level road at 65 mile/h, a point every mile.
    std::vector<CSegEng> points;
    for (int mile = 0; mile <= 30; ++mile)
        points.push_back(Point(mile * 5280.0, 65));
    const RECORDED_RUN run = RecordRun(*config, Synthetic(points));
    ASSERT_EQ(run.code, RUN_FINISHED);
    const int top = config->GetTransmission().GetStepCount(Direction::Forward) - 1;
    EXPECT_GE(ShareOfTimeInGear(run, top, 1350.0, 1550.0), 0.8);
    EXPECT_EQ(ShiftsStraightBack(MovingGearChanges(run.states)), 0);
}

TEST_F(AutomaticStrategy, OnlyABoxWithAConverterShiftsByLoad)
{
    CScopedRecordingSink sink;
    const struct {
        const char* transmission;
        const CShiftStrategy* strategy;
    } cases[] = {
        {SHIPPED_AUTOMATIC, &automatic},
        {SHIPPED_AUTOMATED, &ManualStrategy()},
        {SHIPPED_MANUAL, &ManualStrategy()},
    };
    for (const auto& c : cases) {
        auto config = ShippedTractor(c.transmission);
        ASSERT_TRUE(config);
        EXPECT_EQ(ShiftStrategyFor(*config), c.strategy) << c.transmission;
    }
}

// The fastest a run of config over a level road may go: its engine's road or
// cruise speed, or what its governor allows in the top step.
double FastestAllowed(const CConfig& config)
{
    const CEngine& engine = config.GetEngine();
    const double road = engine.GetCruiseControl() ? engine.GetCruiseSpeed(1.0) : engine.GetSpeedLimit(1.0);
    const double governor = config.GetPhysics().GetSpeedAtEngineRpm(
        engine.GetGovernedRpm() + engine.GetDroop(), Direction::Forward,
        config.GetTransmission().GetStepCount(Direction::Forward) - 1);
    return std::min(road, governor);
}

TEST_F(AutomaticStrategy, ARiseOfTheLimitIsFollowed)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    // An engine set to cruise at 70, so that the option has room to show.
    config->GetEngine().SetCruiseControl(1);
    config->GetEngine().SetCruiseSpeed(70.0);
    config->GetEngine().SetSpeedLimitAlone(70.0);
    const double mile = 5280.0;
    // Settled at 55 on the first stretch, the truck meets a 65 stretch.
    const CLoadedRoute road = Synthetic({Point(0, 55), Point(5 * mile, 65), Point(30 * mile, 65)});
    for (const bool exceed : {false, true}) {
        SCOPED_TRACE(exceed);
        CSimData results;
        results.SetConfig(*config);
        CSimRunDriver driver;
        RUN_OPTIONS options = QuietTrip();
        options.m_ExceedSpeedLimit = exceed;
        ASSERT_TRUE(driver.Setup(road, results, options));
        driver.Start();
        double fastestFirst = 0.0;
        CSimState fastest;
        while (driver.GetEndCode() == RUN_RUNNING) {
            driver.Tick(1);
            const CSimState& state = results.m_States.back();
            if (state.m_Vehicle.m_Distance < 5 * mile)
                fastestFirst = std::max(fastestFirst, state.m_Vehicle.m_Speed);
            if (state.m_Vehicle.m_Speed > fastest.m_Vehicle.m_Speed)
                fastest = state;
        }
        EXPECT_EQ(driver.GetEndCode(), RUN_FINISHED);
        const double allowed = FastestAllowed(*config);
        ASSERT_GT(allowed, 65.5);
        const double speed = fastest.m_Vehicle.m_Speed;
        if (!exceed) {
            EXPECT_NEAR(fastestFirst, 55.0, 1e-6);
            EXPECT_NEAR(speed, 65.0, 1e-6) << "the higher limit is reached";
        } else {
            // The option lifts both limits: only the engine holds the truck
            // back, once its last time step is done (1 mile/h at most).
            EXPECT_GE(speed, allowed - 1e-6);
            EXPECT_LE(speed, allowed + SimConstants().maxSpeedStep);
        }
        // Its engine turns as its gearing says at that speed.
        EXPECT_NEAR(fastest.m_Info.m_EngineRpm,
                    config->GetPhysics().GetEngineRpmAtSpeed(
                        speed, Direction::Forward, static_cast<std::uint8_t>(fastest.m_Vehicle.m_Gear)),
                    1e-6 * fastest.m_Info.m_EngineRpm);
    }
}

TEST_F(AutomaticStrategy, TheEngineTurnsAtTheSpeedTheTruckRuns)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    // Above 55 mile/h too: the demand is the one of the speed driven.
    const int top = config->GetTransmission().GetStepCount(Direction::Forward) - 1;
    CSimState state = Cruising(*config, 65.0);
    ASSERT_TRUE(state.m_Info.TryAcceleration(
        *config, 0.0, 65.0, top, false, 80000.0, state.m_Vehicle.m_EffectiveWeight, 0.0, 1.0,
        config->GetEngine().GetGovernedRpm() + config->GetEngine().GetDroop()));
    EXPECT_NEAR(
        state.m_Info.m_EngineRpm,
        config->GetPhysics().GetEngineRpmAtSpeed(65.0, Direction::Forward, static_cast<std::uint8_t>(top)),
        1e-6);
}

TEST_F(AutomaticStrategy, FuelMapChoiceWithoutRegenerationData)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    config->GetRegenSettings().m_RegenDataLoaded = 0;
    const CLoadedRoute flat = Synthetic({Point(0, 65), Point(100000, 65)});
    const struct {
        double altitude;
        double speed;
        bool load60;
        bool load120;
        bool advanced;
    } cases[] = {{5500.0, 40.0, false, false, false}, {5500.1, 40.0, false, false, true},
                 {0.0, 50.0, false, false, false},    {0.0, 50.1, false, false, true},
                 {0.0, 40.0, true, false, true},      {0.0, 40.0, false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.altitude << " ft, " << c.speed << " mile/h");
        CSimState state = Cruising(*config, c.speed);
        state.m_Vehicle.m_Altitude = c.altitude;
        state.m_Vehicle.m_HighLoad60 = c.load60;
        state.m_Vehicle.m_HighLoad120 = c.load120;
        state.m_SavedInfo.m_FuelRate = 100.0;
        CStepContext context{*config, flat.m_Route};
        state.FuelBookkeeping(context, 10.0);
        EXPECT_EQ(state.m_Info.m_MapSelect, c.advanced ? 1 : 0);
        EXPECT_EQ(state.m_Vehicle.m_AdvancedMap, c.advanced);
        EXPECT_STREQ(state.m_FuelMapText, c.advanced ? "Advanced" : "Base");
        EXPECT_FALSE(state.m_Vehicle.m_RegenSimulated);
        EXPECT_NEAR(state.m_Vehicle.m_FuelUsed, CFuelEconomy(config->GetPhysics()).GetFuelVolume(100.0, 10.0),
                    1e-12);
    }
}

TEST_F(AutomaticStrategy, RegenerationStartsAtItsTriggerEndsWithItsTimeAndRearms)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    config->GetRegenSettings().m_RegenDataLoaded = 1;
    config->GetRegenSettings().m_TriggerHours = 0.0; // a time trigger of 0: due at once
    config->GetRegenSettings().m_TriggerMiles = 1000.0;
    config->GetRegenSettings().m_TriggerKg = 1000.0;
    config->GetRegenSettings().m_HwyRegen = {20.0, 0.5}; // 20 minutes, 0.5 gal
    const CLoadedRoute flat = Synthetic({Point(0, 65), Point(10000000, 65)});
    CStepContext context{*config, flat.m_Route};
    ASSERT_GT(config->GetRegenSettings().GetRegenDuration(DUTY_HIGHWAY), 0.0);

    CSimState state = Cruising(*config, 40.0);
    state.m_Vehicle.UpdateBrakingPoint(*config, flat.m_Route, false);
    state.m_Vehicle.m_RegenSimulated = true;
    state.m_SavedInfo.m_FuelRate = 100.0;
    state.FuelBookkeeping(context, 1.0);
    EXPECT_EQ(state.m_RegenCount, 1);
    EXPECT_TRUE(state.m_Regenerating);
    EXPECT_STREQ(state.m_FuelMapText, "Regen");
    EXPECT_EQ(state.m_Info.m_MapSelect, 1);
    EXPECT_DOUBLE_EQ(state.m_Vehicle.m_RegenTimeLeft, 1200.0);
    EXPECT_DOUBLE_EQ(state.m_Vehicle.m_RegenFuelAcc, 0.0) << "a starting regeneration's fuel stays out";

    // The advances draw it down; the pass after its time is used up ends it and re-arms.
    const double dose = state.m_Vehicle.m_RegenFuelLeft;
    for (int i = 0; i < 120; ++i) {
        state.m_Vehicle.AdvanceByTime(*config, flat.m_Route, 0.0, 10.0, false);
        state.FuelBookkeeping(context, 10.0);
    }
    EXPECT_NEAR(state.m_Vehicle.m_RegenFuel, dose, 1e-9);
    EXPECT_FALSE(state.m_Regenerating);
    EXPECT_STREQ(state.m_FuelMapText, "Normal");
    EXPECT_DOUBLE_EQ(state.m_Vehicle.m_RegenTimeLeft, 1200.0);
    EXPECT_DOUBLE_EQ(state.m_Vehicle.m_RegenTimeAcc, 0.0);
    // Due again at the next pass; every start counts.
    state.FuelBookkeeping(context, 1.0);
    EXPECT_EQ(state.m_RegenCount, 2);

    // With the switch off the accumulators grow and nothing starts.
    config->GetRegenSettings().m_SimulateRegen = 0;
    CSimState off = Cruising(*config, 40.0);
    off.m_Vehicle.UpdateBrakingPoint(*config, flat.m_Route, false);
    off.m_Vehicle.m_RegenSimulated = true;
    off.m_SavedInfo.m_FuelRate = 100.0;
    for (int i = 0; i < 10; ++i) {
        off.m_Vehicle.AdvanceByTime(*config, flat.m_Route, 0.0, 10.0, false);
        off.FuelBookkeeping(context, 10.0);
    }
    EXPECT_EQ(off.m_RegenCount, 0);
    EXPECT_STREQ(off.m_FuelMapText, "Normal");
    EXPECT_EQ(off.m_Info.m_MapSelect, 0);
    EXPECT_DOUBLE_EQ(off.m_Vehicle.m_RegenTimeAcc, 100.0);
    EXPECT_GT(off.m_Vehicle.m_RegenFuelAcc, 0.0);
}

// Regeneration data with a time trigger of hours (the others out of reach)
// and regenerations of minutes.
void RegenerateEvery(CConfig& config, double hours, double minutes)
{
    config.GetRegenSettings().m_RegenDataLoaded = 1;
    config.GetRegenSettings().m_TriggerHours = hours;
    config.GetRegenSettings().m_TriggerMiles = 1000.0;
    config.GetRegenSettings().m_TriggerKg = 1000.0;
    config.GetRegenSettings().m_HwyRatio = {1.0, 1.0, 1.0};
    config.GetRegenSettings().m_HwyRegen = {minutes, 0.5};
}

TEST_F(AutomaticStrategy, ARegenerationThatFallsDueWhileHoldingSpeedStarts)
{
    CScopedRecordingSink sink;
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    RegenerateEvery(*config, 0.0, 20.0);
    const CLoadedRoute flat = Synthetic({Point(0, 65), Point(100000, 65)});
    CStepContext context{*config, flat.m_Route};
    CSimState state = Cruising(*config, 55.0);
    state.m_Vehicle.UpdateBrakingPoint(*config, flat.m_Route, false);
    state.m_Vehicle.m_RegenSimulated = true;
    automatic.SteadyStep(state, context, 880.0);
    EXPECT_EQ(state.m_RegenCount, 1);
    EXPECT_TRUE(state.m_Regenerating);
    EXPECT_STREQ(state.m_FuelMapText, "Regen");
    EXPECT_DOUBLE_EQ(state.m_Vehicle.m_RegenTimeLeft, 1200.0);
}

TEST_F(AutomaticStrategy, RegeneratesAsOftenAsAManualOnACruise)
{
    // 200 miles of level road, a point every mile: the automatic holds its
    // speed in steady steps from point to point, as the manual does on its
    // steady paths. Due every half hour, ten minutes each.
    std::vector<CSegEng> points;
    for (int mile = 0; mile <= 200; ++mile)
        points.push_back(Point(mile * 5280.0, 55));
    const CLoadedRoute road = Synthetic(points);
    int regenerations[2] = {0, 0};
    int index = 0;
    for (const char* transmission : {SHIPPED_MANUAL, SHIPPED_AUTOMATIC}) {
        SCOPED_TRACE(transmission);
        CScopedRecordingSink sink;
        auto config = ShippedTractor(transmission);
        ASSERT_TRUE(config);
        RegenerateEvery(*config, 0.5, 10.0);
        const RECORDED_RUN run = RecordRun(*config, road);
        ASSERT_EQ(run.code, RUN_FINISHED);
        regenerations[index++] = run.last.m_RegenCount;
    }
    // 3.6 hours: a regeneration every 40 minutes or so.
    EXPECT_GE(regenerations[0], 4);
    EXPECT_NEAR(regenerations[1], regenerations[0], 1) << "the automatic's against the manual's";
}

} // namespace TORVANE_UNITY_ID
} // namespace
