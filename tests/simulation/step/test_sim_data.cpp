// The run's results: shift counting, the time-weighted load, the interval
// totals by gear and cruise, the load windows, the trip totals with their
// guards, the idle correction and the engine-speed bands.
#include "component_edits.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "model/config.h"
#include "simulation/sim_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

struct Sample {
    double time;     // s at the end of the state's step
    double duration; // s of its step
    double distance; // ft
    double fuel;     // gal used
    int gear;
    int cruise = 0;
    double demanded = 0.0; // hp
    double available = 0.0;
};

CSimState State(const Sample& s)
{
    CSimState state;
    state.m_Vehicle.m_Time = s.time;
    state.m_Vehicle.m_PrevTime = s.time - s.duration;
    state.m_Vehicle.m_Distance = s.distance;
    state.m_Vehicle.m_FuelUsed = s.fuel;
    state.m_Vehicle.m_Gear = s.gear;
    state.m_Vehicle.m_Cruise = s.cruise;
    state.m_Info.m_DemandedPower = s.demanded;
    state.m_Info.m_AvailablePower = s.available;
    return state;
}

class SimData : public ::testing::Test {
protected:
    void SetUp() override
    {
        CConfig config;
        EditSteps(config.GetTransmission(), Direction::Forward,
                  [&](std::vector<GEAR_ENTRY>& steps) { steps.resize(10); }); // top gear index 9
        results.SetConfig(config);
    }
    void Fill(const std::vector<Sample>& samples)
    {
        results.ClearStates();
        for (const Sample& s : samples)
            results.m_States.push_back(State(s));
    }

    CScopedRecordingSink sink;
    CSimData results;
};

TEST_F(SimData, ShiftsThroughTheFirstGearAreNotCounted)
{
    Fill({{0, 0, 0, 0, 3}, {1, 1, 10, 0, 0}, {2, 1, 20, 0, 1}, {3, 1, 30, 0, 4}});
    results.CountShifts();
    EXPECT_EQ(results.GetShiftCount(), 2); // 3 to 1, then 1 to 4
}

TEST_F(SimData, ShiftCountsDoNotDependOnWhereTheBatchesEnd)
{
    // A launch from the first gear up to the fifth: the shifts after the
    // first gear count however the run's batches cut the states (each batch
    // begins with the last state of the one before).
    const std::vector<int> gears = {0, 0, 1, 1, 2, 3, 3, 4};
    for (const std::size_t cut :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}, gears.size()}) {
        SCOPED_TRACE(cut);
        results.ResetShiftCounts();
        std::vector<Sample> first;
        std::vector<Sample> second;
        for (std::size_t i = 0; i < gears.size(); ++i) {
            const Sample sample{double(i), 1, 10.0 * double(i), 0, gears[i]};
            if (i < cut)
                first.push_back(sample);
            if (i + 1 >= cut)
                second.push_back(sample);
        }
        Fill(first);
        results.CountShifts();
        Fill(second);
        results.CountShifts();
        EXPECT_EQ(results.GetShiftCount(), 3); // 1 to 2, 2 to 3, 3 to 4
    }
}

TEST_F(SimData, IntervalsGoToTheLaterStatesGearAndCruise)
{
    Fill({{0, 0, 0, 0.0, 8},
          {10, 10, 800, 0.1, 9, 1},   // top gear, cruising
          {20, 10, 1700, 0.3, 9, 0},  // top gear
          {25, 5, 2000, 0.4, 8, 0}}); // top - 1
    results.AccumulateCruise();
    results.AccumulateTopGear();
    results.AccumulateTopGearMinus1();
    EXPECT_DOUBLE_EQ(results.m_SimTable.m_CruiseTime, 10.0);
    EXPECT_DOUBLE_EQ(results.GetCruiseDistance(), 800.0);
    EXPECT_DOUBLE_EQ(results.GetTopGearCruiseTime(), 10.0);
    EXPECT_DOUBLE_EQ(results.GetTopGearTime(), 20.0);
    EXPECT_DOUBLE_EQ(results.GetTopGearDistance(), 1700.0);
    EXPECT_NEAR(results.GetTopGearFuel(), 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(results.GetTopGearMinus1Time(), 5.0);
    EXPECT_NEAR(results.GetTopGearMinus1Fuel(), 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(results.GetTopGearTimePercent(), 80.0);
    // The carried-over state alone adds nothing.
    Fill({{25, 5, 2000, 0.4, 9, 1}});
    results.AccumulateTopGear();
    EXPECT_DOUBLE_EQ(results.GetTopGearTime(), 20.0);
}

TEST_F(SimData, AverageLoadWeightsEachLoadByTheIntervalAfterIt)
{
    // 50 % for 10 s, then 100 % for 30 s; a negative load counts as 0.0001 %.
    Fill({{0, 0, 0, 0, 1, 0, 100, 200}, {10, 10, 0, 0, 1, 0, 200, 200}, {40, 30, 0, 0, 1, 0, -50, 200}});
    EXPECT_NEAR(results.UpdateAverageLoad(), (0.0 * 0 + 50.0 * 10 + 100.0 * 30) / 40.0, 1e-9);
    // A batch in which no time passes keeps the average.
    const double before = results.m_SimTable.m_AverageLoad;
    Fill({{40, 0, 0, 0, 1, 0, -50, 200}});
    EXPECT_DOUBLE_EQ(results.UpdateAverageLoad(), before);
    // The peek gives the same figure without taking anything in.
    Fill({{40, 0, 0, 0, 1}, {50, 10, 0, 0, 1, 0, 150, 200}});
    const double peek = results.PeekAverageLoad(1);
    EXPECT_DOUBLE_EQ(results.PeekAverageLoad(1), peek);
    EXPECT_DOUBLE_EQ(results.UpdateAverageLoad(), peek);
}

TEST_F(SimData, LoadWindowsAverageTheirLastSeconds)
{
    // A constant 90 % load: above 85 % once 60 s have run, and above 75 %.
    bool above60 = false;
    bool above120 = false;
    for (int t = 1; t <= 200; ++t) {
        const CSimState state = State({double(t), 1.0, 0, 0, 1, 0, 180, 200});
        above60 = results.CheckLoad60(state);
        above120 = results.CheckLoad120(state);
        if (t < 60) {
            EXPECT_FALSE(above60) << t;
            EXPECT_FALSE(above120) << t;
        }
    }
    EXPECT_TRUE(above60);
    EXPECT_TRUE(above120);
    // Only the window's samples stay.
    EXPECT_LE(results.m_Load60Window.size(), 62u);
    EXPECT_LE(results.m_Load120Window.size(), 122u);
}

TEST_F(SimData, TripTotalsAndTheirGuards)
{
    results.m_SimTable.m_FuelDensity = 7.0;
    results.StoreResults(100.0, 2.0, 500.0, 36000.0, 80.0, 600.0, 70.0);
    const CSimTable& row = results.m_SimTable;
    EXPECT_DOUBLE_EQ(row.m_FuelEconomy, 500.0 / (10.0 + 100.0)); // the regeneration's 70 lb counts
    EXPECT_DOUBLE_EQ(row.m_DefEconomy, 250.0);
    EXPECT_DOUBLE_EQ(row.m_AverageSpeed, 50.0);

    // No fuel or time: no economy, no speed, and no division.
    results.StoreResults(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(row.m_FuelEconomy, 0.0);
    EXPECT_DOUBLE_EQ(row.m_AverageSpeed, 0.0);

    // A zero density is reported and taken as 7.05 lb/gal.
    results.m_SimTable.m_FuelDensity = 0.0;
    results.StoreResults(100.0, 0.0, 500.0, 36000.0, 0.0, 0.0, 70.5);
    EXPECT_DOUBLE_EQ(row.m_FuelEconomy, 500.0 / 110.0);
    ASSERT_FALSE(sink.Messages().empty());
    EXPECT_EQ(sink.Messages().back().text, CalculationErrorText(8));
}

TEST_F(SimData, IdleTimeMakesItsShareOfTheTrip)
{
    results.m_SimTable.m_FuelDensity = 7.0;
    results.StoreResults(100.0, 0.0, 500.0, 36000.0, 0.0, 0.0, 0.0);
    results.AddIdleTime(0);
    EXPECT_DOUBLE_EQ(results.m_SimTable.m_TripTime, 36000.0);
    for (unsigned refused : {100u, 250u}) {
        results.AddIdleTime(refused);
        EXPECT_DOUBLE_EQ(results.m_SimTable.m_TripTime, 36000.0) << refused;
    }
    results.AddIdleTime(50);
    EXPECT_DOUBLE_EQ(results.m_SimTable.m_TripTime, 72000.0);
    EXPECT_DOUBLE_EQ(results.GetIdleTime(), 36000.0);
    // The default engine has no idle rate: no idle fuel, economy unchanged.
    EXPECT_DOUBLE_EQ(results.m_SimTable.m_FuelEconomy, 5.0);
}

TEST_F(SimData, StateTotalsNeedAState)
{
    results.ClearStates();
    EXPECT_THROW(results.GetTotalTime(), std::invalid_argument);
    EXPECT_DOUBLE_EQ(results.GetTopGearTimePercent(), 0.0);
}

TEST(RpmBands, LimitsByEngineFamilyAndGovernedSpeed)
{
    CEngine engine;
    EditRating(engine, [&](CEngineRating& r) {
        r.Curve.m_X[0] = 800.0;
        r.Curve.m_X[1] = 2100.0;
        r.Curve.m_Count = 2;
    });
    CRpmBands bands;
    EditRating(engine, [&](CEngineRating& r) { r.Model = "VK14"; });
    bands.Init(engine);
    EXPECT_DOUBLE_EQ(bands.GetLimit(0), 700.0);
    EXPECT_DOUBLE_EQ(bands.GetLimit(1), 1000.0);
    EXPECT_DOUBLE_EQ(bands.GetLimit(8), 1800.0);
    EXPECT_DOUBLE_EQ(bands.GetLimit(9), 2175.0);
    for (const char* model : {"WRN9", "XWRN9-600"}) {
        EditRating(engine, [&](CEngineRating& r) { r.Model = model; });
        bands.Init(engine);
        EXPECT_DOUBLE_EQ(bands.GetLimit(1), 1200.0) << model;
        EXPECT_DOUBLE_EQ(bands.GetLimit(8), 2200.0) << model;
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
