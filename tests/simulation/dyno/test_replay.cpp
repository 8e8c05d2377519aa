// The replay of a profile on engines whose maps are worked out by hand: the
// bands and their edges, idle detection, fuel and DEF per interval, the
// engines that cannot run, the totals and shares, and the run as a whole.
#include "simulation/dyno/dyno_test_support.h"

#include "foundation/format.h"
#include "simulation/dyno_log_file.h"

#include <cmath>
#include <numeric>

namespace {
namespace TORVANE_UNITY_ID {

// Full-load hp of the test engines at 1400 r/min, a point of their curve.
const double kFullPower1400 = HpOf(1600, 1400);

class Replay : public DynoFolder {
protected:
    // The profile loaded from bytes; the test fails when it does not load.
    std::unique_ptr<CDynoLoadProfile> Profile(const std::string& bytes)
    {
        auto profile = std::make_unique<CDynoLoadProfile>(m_Tables.Tables());
        profile->m_FileName = Write("profile.lpf", bytes).string();
        EXPECT_EQ(profile->Load(), 0) << profile->m_ErrorText;
        return profile;
    }

    std::unique_ptr<CDynoEngine> Engine(int id)
    {
        auto engine = std::make_unique<CDynoEngine>(m_Tables.Tables(), id, "engine");
        EXPECT_EQ(engine->LoadEngine(), 0);
        return engine;
    }
};

double Sum(const DynoBandRow& row)
{
    return std::accumulate(row.begin(), row.end(), 0.0);
}

double Sum(const DynoBandTable& table)
{
    double sum = 0.0;
    for (const DynoBandRow& row : table)
        sum += Sum(row);
    return sum;
}

TEST(DynoBands, SearchAtTheEdges)
{
    const DynoBandLimits loads = DynoLoadLimits();
    struct Case {
        double value;
        int band;
    } cases[] = {
        {-5, 0},
        {0, 0},
        {10, 0},
        {10.01, 1},
        {20, 1},
        {95, 9},
        {100, 9},
        // Beyond the last limit: still counted, in the last band.
        {100.5, 9},
        {1e300, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindDynoBand(c.value, loads), c.band) << c.value;

    // Limits out of order (an engine governed below the ninth limit) keep
    // their index order: the first limit at or above the value wins.
    const DynoBandLimits rpm{700, 1000, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1675};
    EXPECT_EQ(FindDynoBand(1650, rpm), 7);
    EXPECT_EQ(FindDynoBand(1750, rpm), 8);
    EXPECT_EQ(FindDynoBand(1900, rpm), 9);
}

TEST(DynoBands, SharesOfAZeroTotalAreZero)
{
    DynoBandTable cells{};
    const DynoBandShares none = ShareDynoBands(cells);
    EXPECT_EQ(none.total, 0.0);
    EXPECT_EQ(Sum(none.percent), 0.0);
    EXPECT_EQ(Sum(none.bySpeed), 0.0);

    cells[2][3] = 3.0;
    cells[2][4] = 1.0;
    cells[9][0] = 4.0;
    const DynoBandShares some = ShareDynoBands(cells);
    EXPECT_DOUBLE_EQ(some.total, 8.0);
    EXPECT_DOUBLE_EQ(some.percent[2][3], 37.5);
    EXPECT_DOUBLE_EQ(some.bySpeed[2], 50.0);
    EXPECT_DOUBLE_EQ(some.byLoad[0], 50.0);
    EXPECT_DOUBLE_EQ(Sum(some.bySpeed), 100.0);
    EXPECT_DOUBLE_EQ(Sum(some.byLoad), 100.0);
}

TEST_F(Replay, ProfileTimeByBands)
{
    // Each interval counts at the item that ends it.
    auto profile = Profile(Header(RATED_ENGINE_ID) + "0,1000,5\n"
                                                     "10,1500,50\n"
                                                     "30,1975,10\n"
                                                     "35,1975.5,10.01\n" // above the top limit: the last band
                                                     "40,1000,101\n");
    const CDynoLoadProfileStats& stats = *profile->m_Stats;
    // The recording engine's bands: 700, 1000, 1200, 1300 ... 1800, 1975.
    ASSERT_NE(profile->m_Engine, nullptr);
    EXPECT_EQ(stats.m_RpmLimits, profile->m_Engine->m_Results->m_RpmLimits);
    EXPECT_DOUBLE_EQ(stats.m_RpmLimits[9], RATED_ENGINE_TOP_RPM);
    EXPECT_DOUBLE_EQ(stats.m_LoadLimits[0], 10.0);
    EXPECT_DOUBLE_EQ(stats.m_LoadLimits[9], 100.0);

    EXPECT_DOUBLE_EQ(stats.m_Time[1][0], 0.0);
    EXPECT_DOUBLE_EQ(stats.m_Time[5][4], 10.0);
    EXPECT_DOUBLE_EQ(stats.m_Time[9][0], 20.0);
    EXPECT_DOUBLE_EQ(stats.m_Time[9][1], 5.0);
    EXPECT_DOUBLE_EQ(stats.m_Time[1][9], 5.0);
    EXPECT_DOUBLE_EQ(stats.m_TotalTime, 40.0);
    EXPECT_DOUBLE_EQ(Sum(stats.m_Time), stats.m_TotalTime);
    EXPECT_DOUBLE_EQ(stats.m_Percent[9][0], 50.0);
    EXPECT_DOUBLE_EQ(stats.m_PercentBySpeed[9], 62.5);
    EXPECT_DOUBLE_EQ(stats.m_PercentByLoad[0], 50.0);
    EXPECT_NEAR(Sum(stats.m_PercentBySpeed), 100.0, 1e-9);
    EXPECT_NEAR(Sum(stats.m_PercentByLoad), 100.0, 1e-9);
    EXPECT_NEAR(Sum(stats.m_Percent), 100.0, 1e-9);
}

TEST_F(Replay, ProfileWithoutItsEngineUsesFixedBands)
{
    for (int id : {UNKNOWN_ENGINE_ID, NO_ADV_MAP_ENGINE_ID}) {
        auto profile = Profile(Header(id) + "0,800,5\n10,800.5,5\n30,2600,5\n");
        EXPECT_EQ(profile->m_Engine, nullptr) << id;
        const CDynoLoadProfileStats& stats = *profile->m_Stats;
        for (int i = 0; i < DYNO_BANDS; ++i)
            EXPECT_DOUBLE_EQ(stats.m_RpmLimits[i], 800.0 + 200.0 * i) << id;
        EXPECT_DOUBLE_EQ(stats.m_Time[1][0], 10.0) << id;
        EXPECT_DOUBLE_EQ(stats.m_Time[9][0], 20.0) << id;
    }
}

TEST_F(Replay, IdleBetween500And900Exclusive)
{
    // An hour in each interval; load 50 everywhere.
    auto profile = Profile(Header() + "0,1000,50\n3600,500,50\n7200,501,50\n10800,899,50\n14400,900,50\n");
    for (int id : {RATED_ENGINE_ID, DEF_ENGINE_ID}) {
        auto engine = Engine(id);
        ASSERT_FALSE(engine->m_Error) << engine->m_ErrorText;
        ASSERT_EQ(profile->RunEngine(*engine, nullptr), 0);
        const CEngine& model = *engine->m_Engine;
        const auto& items = profile->m_Items;
        for (int k : {2, 3}) { // 501 and 899: the idle rates for an hour
            EXPECT_DOUBLE_EQ(items[k].m_Fuel, model.GetIdleFuelRate(true)) << id << " " << k;
            EXPECT_DOUBLE_EQ(items[k].m_Def, model.GetDefIdleRate()) << id << " " << k;
        }
        for (int k : {1, 4}) { // 500 and 900: the map at half load
            const double power = model.GetPower(items[k].m_Rpm, true) * 0.5;
            EXPECT_DOUBLE_EQ(items[k].m_Fuel, model.GetFuelRate(items[k].m_Rpm, power, true))
                << id << " " << k;
            EXPECT_NE(items[k].m_Fuel, model.GetIdleFuelRate(true)) << id << " " << k;
        }
    }
    // The test maps' idle rates: the advanced map's for the engine without
    // DEF, the base map's fuel and the DEF map's rate for the DEF engine.
    auto rated = Engine(RATED_ENGINE_ID);
    EXPECT_DOUBLE_EQ(rated->m_Engine->GetIdleFuelRate(true), 0.2);
    EXPECT_DOUBLE_EQ(rated->m_Engine->GetDefIdleRate(), 0.0);
    auto def = Engine(DEF_ENGINE_ID);
    EXPECT_DOUBLE_EQ(def->m_Engine->GetIdleFuelRate(true), 5.1);
    EXPECT_DOUBLE_EQ(def->m_Engine->GetDefIdleRate(), 0.2);
}

TEST_F(Replay, FuelAndDefFromTheMapsAtTheLoadsPower)
{
    // Half an hour at half load on the 1400 r/min map line, then a quarter
    // hour at full load.
    auto profile = Profile(Header() + "0,1400,50\n1800,1400,50\n2700,1400,100\n");
    const double half = kFullPower1400 * 0.5;
    const double full = kFullPower1400;
    struct Case {
        int id;
        double fuelHalf, fuelFull; // lb/h from the hand-made maps
        double defHalf, defFull;
    } cases[] = {
        // No DEF: fuel from the advanced map FMA1.
        {RATED_ENGINE_ID, 0.2 + 0.012 * half, 0.2 + 0.012 * full, 0.0, 0.0},
        // DEF: fuel from the base map FMB1, DEF from FMA1.
        {DEF_ENGINE_ID, 14.0 + 0.34 * half, 14.0 + 0.34 * full, 0.2 + 0.012 * half, 0.2 + 0.012 * full},
        // A pairing: the larger curve, which is the cruise one at 1400 r/min.
        {PAIRING_ID, 0.2 + 0.012 * (half + 15.0), 0.2 + 0.012 * (full + 30.0), 0.0, 0.0},
    };
    for (const Case& c : cases) {
        auto engine = Engine(c.id);
        ASSERT_FALSE(engine->m_Error) << c.id << engine->m_ErrorText;
        ASSERT_EQ(profile->RunEngine(*engine, nullptr), 0) << c.id;
        const auto& items = profile->m_Items;
        EXPECT_EQ(items[0].m_Fuel, 0.0);
        EXPECT_NEAR(items[1].m_Fuel, c.fuelHalf / 2, 1e-9) << c.id;
        EXPECT_NEAR(items[2].m_Fuel, c.fuelFull / 4, 1e-9) << c.id;
        EXPECT_NEAR(items[1].m_Def, c.defHalf / 2, 1e-9) << c.id;
        EXPECT_NEAR(items[2].m_Def, c.defFull / 4, 1e-9) << c.id;

        // 1400 r/min is band 4; 50 percent band 4, 100 band 9.
        const CDynoEngineResults& results = *engine->m_Results;
        EXPECT_NEAR(results.m_Fuel[4][4], c.fuelHalf / 2, 1e-9) << c.id;
        EXPECT_NEAR(results.m_Fuel[4][9], c.fuelFull / 4, 1e-9) << c.id;
        EXPECT_NEAR(results.m_TotalFuel, c.fuelHalf / 2 + c.fuelFull / 4, 1e-9) << c.id;
        EXPECT_DOUBLE_EQ(results.m_TotalFuel, Sum(results.m_Fuel)) << c.id;
        EXPECT_DOUBLE_EQ(results.m_TotalDef, Sum(results.m_Def)) << c.id;
        EXPECT_NEAR(Sum(results.m_FuelPercentBySpeed), 100.0, 1e-9) << c.id;
        EXPECT_NEAR(Sum(results.m_FuelPercentByLoad), 100.0, 1e-9) << c.id;
        EXPECT_NEAR(results.m_FuelPercentBySpeed[4], 100.0, 1e-9) << c.id;
        EXPECT_NEAR(results.m_FuelPercent[4][4] + results.m_FuelPercent[4][9], 100.0, 1e-9) << c.id;
        // No DEF at all: shares of a zero total are zero, not NaN.
        const double defShare = Sum(results.m_DefPercentByLoad);
        EXPECT_NEAR(defShare, c.defHalf > 0 ? 100.0 : 0.0, 1e-9) << c.id;
    }
}

TEST_F(Replay, TopSpeedOfTheEngine)
{
    auto atTop = Profile(Header() + "0,1000,50\n10," + FormatC("%.1f", RATED_ENGINE_TOP_RPM) + ",50\n");
    auto engine = Engine(RATED_ENGINE_ID);
    EXPECT_DOUBLE_EQ(engine->m_MaxRpm, RATED_ENGINE_TOP_RPM);
    EXPECT_EQ(atTop->RunEngine(*engine, nullptr), 0);
    EXPECT_FALSE(engine->m_Error);

    auto above = Profile(Header() + "0,1000,50\n10,1975.01,50\n");
    auto fresh = Engine(RATED_ENGINE_ID);
    EXPECT_EQ(above->RunEngine(*fresh, nullptr), -1);
    EXPECT_TRUE(fresh->m_Error);
    EXPECT_EQ(fresh->m_ErrorText, "Error: Load Profile exceeds maximum RPM rating of engine.");
    EXPECT_EQ(Sum(fresh->m_Results->m_Fuel), 0.0);
    EXPECT_EQ(above->m_Items[1].m_Fuel, 0.0);
}

TEST_F(Replay, EnginesThatCannotRun)
{
    struct Case {
        int id;
        int code;
        const char* error;
        bool hasEngine;
        bool hasResults;
    } cases[] = {
        {RATED_ENGINE_ID, 0, "", true, true},
        {PAIRING_ID, 0, "", true, true},
        {UNKNOWN_ENGINE_ID, -1, "Error: Could not retrieve engine information from the database.", true,
         false},
        {65536 + RATED_ENGINE_ID, -1, "Error: Could not retrieve engine information from the database.", true,
         false},
        {-1, -1, "Error: Could not retrieve engine information from the database.", true, false},
        {NO_ADV_MAP_ENGINE_ID, -6, "Error: Engine has no fuel map.", true, true},
    };
    for (const Case& c : cases) {
        CDynoEngine engine(m_Tables.Tables(), c.id);
        EXPECT_EQ(engine.LoadEngine(), c.code) << c.id;
        EXPECT_EQ(engine.m_Error, c.code != 0) << c.id;
        EXPECT_EQ(engine.m_ErrorText, c.error) << c.id;
        EXPECT_EQ(engine.m_Engine != nullptr, c.hasEngine) << c.id;
        EXPECT_EQ(engine.m_Results != nullptr, c.hasResults) << c.id;
    }
}

TEST_F(Replay, ValuesNoEngineMeetsFailThatEngineOnly)
{
    auto profile = Profile(Header() + "0,1400,50\n10,1400,1e308\n");
    auto engine = Engine(RATED_ENGINE_ID);
    EXPECT_EQ(profile->RunEngine(*engine, nullptr), -1);
    EXPECT_EQ(engine->m_ErrorText, "Error: Load Profile values are out of range for this engine.");
}

TEST_F(Replay, RunOfSeveralEngines)
{
    const auto path = Write("run.lpf", Header(DEF_ENGINE_ID) + "0,1400,50\n3600,1400,50\n");
    CDynamometer dyno(m_Tables.Tables());
    EXPECT_EQ(dyno.AddEngine(RATED_ENGINE_ID, "Rated, 2007, 450 hp"), 0);
    EXPECT_EQ(dyno.AddEngine(UNKNOWN_ENGINE_ID, ""), 0);
    EXPECT_EQ(dyno.AddEngine(DEF_ENGINE_ID, "DEF"), 0);
    EXPECT_EQ(dyno.AddEngine(NO_ADV_MAP_ENGINE_ID, "No map"), 0);
    EXPECT_EQ(dyno.m_EngineCount, 4);
    EXPECT_EQ(dyno.m_Engines[1]->m_Description, "4321");
    EXPECT_EQ(dyno.SetLoadProfileFile(path.string()), 0);
    EXPECT_EQ(dyno.Run(), 0);

    ASSERT_NE(dyno.m_LoadProfile->m_Engine, nullptr);
    EXPECT_EQ(dyno.m_LoadProfile->m_Engine->m_EngineId, DEF_ENGINE_ID);
    const bool failed[] = {false, true, false, true};
    for (int k = 0; k < 4; ++k) {
        const CDynoEngine& engine = *dyno.m_Engines[k];
        EXPECT_EQ(engine.m_Error, failed[k]) << k;
        if (!engine.m_Error) {
            EXPECT_GT(engine.m_Results->m_TotalFuel, 0.0) << k;
        }
    }
    // The items hold the last engine replayed: the DEF engine.
    EXPECT_NEAR(dyno.m_LoadProfile->m_Items[1].m_Fuel, 14.0 + 0.34 * kFullPower1400 * 0.5, 1e-9);
    // Engine failures are the report's to show; the model's own message
    // for the unknown id is all that was shown.
    for (const auto& entry : m_Sink.Messages())
        EXPECT_EQ(entry.text, "Cannot retrieve engine data.");

    dyno.Reset();
    EXPECT_EQ(dyno.m_EngineCount, 0);
    EXPECT_TRUE(dyno.m_Engines.empty());
    EXPECT_EQ(dyno.m_LoadProfile, nullptr);
}

TEST_F(Replay, ProfileFailureEndsTheRunWithItsMessage)
{
    CDynamometer dyno(m_Tables.Tables());
    EXPECT_EQ(dyno.Run(), -3); // no profile named

    ASSERT_EQ(dyno.AddEngine(RATED_ENGINE_ID, "Rated"), 0);
    ASSERT_EQ(dyno.SetLoadProfileFile(Write("bad.lpf", Header() + "5,1000,50\n").string()), 0);
    m_Sink.Sink().Clear();
    EXPECT_EQ(dyno.Run(), -4);
    EXPECT_TRUE(dyno.m_LoadProfile->m_Error);
    ASSERT_EQ(m_Sink.Messages().size(), 1u);
    EXPECT_EQ(m_Sink.Messages()[0].text,
              "Error: Bad Load Profile Entry. First data item must have a time value of 0.");
    EXPECT_EQ(dyno.m_Engines[0]->m_Engine, nullptr); // never prepared

    ASSERT_EQ(dyno.SetLoadProfileFile((m_Folder / "none.lpf").string()), 0);
    EXPECT_EQ(dyno.Run(), -3);
    EXPECT_EQ(m_Sink.Messages().back().text, "Error: Could not open load profile file for input.");
}

} // namespace TORVANE_UNITY_ID
} // namespace
