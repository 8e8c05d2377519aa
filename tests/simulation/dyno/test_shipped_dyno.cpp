// A recorded trip replayed on two shipped engines: the 450 hp VK14 of 2021
// and the 285 hp WRN9 of 2021 with its own speed bands; plausible fuel and
// DEF for the trip's miles, and the tables that the report prints.
#include "simulation/run/shipped_vehicle.h"

#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "model/engine.h"
#include "simulation/dynamometer.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>

namespace {
namespace TORVANE_UNITY_ID {

using ShippedDyno = ShippedDataSet;

constexpr int WRN9_ENGINE_ID = 1150; // 285 hp
constexpr double TRIP_MILES = 48.0;

// An hour of a loaded tractor every 5 seconds: idling at the yard, pulling
// away, cruising, a long climb, the descent with the fuel off, idling again.
std::string RecordedTrip()
{
    std::string text = "Tri-county loop, 80000 lb\nmiles=" + std::to_string(TRIP_MILES) +
                       "\nengineid=" + std::to_string(SHIPPED_ENGINE_ID) + "\n";
    for (int t = 0; t <= 3600; t += 5) {
        double rpm = 650;
        double load = 5;
        if (t > 300 && t <= 420) {
            rpm = 1100 + (t % 40) * 15; // up through the gears
            load = 90;
        } else if (t > 420 && t <= 3000) {
            rpm = 1400 + 50 * std::sin(t / 60.0);
            load = 55 + 20 * std::sin(t / 97.0);
        } else if (t > 3000 && t <= 3300) {
            rpm = 1500;
            load = 95;
        } else if (t > 3300 && t <= 3500) {
            rpm = 1600;
            load = 0;
        }
        text += FormatC("%d,%.1f,%.1f\n", t, rpm, load);
    }
    return text;
}

double BandSum(const DynoBandRow& row)
{
    return std::accumulate(row.begin(), row.end(), 0.0);
}

TEST_F(ShippedDyno, RecordedTripOnTwoShippedEngines)
{
    ASSERT_EQ(Mask(), 0);
    CScopedRecordingSink sink;
    const std::filesystem::path path = UserDir() / "loop.lpf";
    std::ofstream(path, std::ios::binary) << RecordedTrip();

    const CConfigTables tables = ShippedConfigTables();
    CDynamometer dyno(tables.engine);
    ASSERT_EQ(dyno.AddEngine(SHIPPED_ENGINE_ID, "VK14, 2021, 450 hp"), 0);
    ASSERT_EQ(dyno.AddEngine(WRN9_ENGINE_ID, "WRN9, 2021, 285 hp"), 0);
    ASSERT_EQ(dyno.SetLoadProfileFile(path.string()), 0);
    ASSERT_EQ(dyno.Run(), 0);
    EXPECT_TRUE(sink.Messages().empty());

    const CDynoLoadProfile& profile = *dyno.m_LoadProfile;
    EXPECT_EQ(profile.m_ItemCount, 721);
    ASSERT_NE(profile.m_Engine, nullptr);
    EXPECT_DOUBLE_EQ(profile.m_Stats->m_TotalTime, 3600.0);
    EXPECT_NEAR(BandSum(profile.m_Stats->m_PercentBySpeed), 100.0, 1e-9);
    // Ten idle minutes at the yard and at the end, in the first speed band.
    EXPECT_NEAR(profile.m_Stats->m_PercentBySpeed[0], 100.0 * 400 / 3600, 1e-9);

    struct Expect {
        double lowMpg, highMpg;
    } expect[] = {{3.5, 8.0}, {5.0, 12.0}};
    double gallons[2] = {};
    for (int k = 0; k < 2; ++k) {
        const CDynoEngine& engine = *dyno.m_Engines[k];
        ASSERT_FALSE(engine.m_Error) << engine.m_ErrorText;
        const CDynoEngineResults& results = *engine.m_Results;
        gallons[k] = results.m_TotalFuel / engine.m_Engine->GetFuelDensity(true);
        const double mpg = TRIP_MILES / gallons[k];
        EXPECT_GT(mpg, expect[k].lowMpg) << engine.m_Description;
        EXPECT_LT(mpg, expect[k].highMpg) << engine.m_Description;
        // DEF of a 2021 engine: some percent of the diesel by volume (the
        // shipped DEF maps dose from 7 to 12 percent on this trip).
        const double defGallons = results.m_TotalDef / engine.m_Engine->GetDefDensity();
        EXPECT_GT(defGallons / gallons[k], 0.01) << engine.m_Description;
        EXPECT_LT(defGallons / gallons[k], 0.15) << engine.m_Description;
        EXPECT_NEAR(BandSum(results.m_FuelPercentBySpeed), 100.0, 1e-9);
        EXPECT_NEAR(BandSum(results.m_FuelPercentByLoad), 100.0, 1e-9);
        EXPECT_NEAR(BandSum(results.m_DefPercentByLoad), 100.0, 1e-9);
    }
    EXPECT_GT(gallons[0], gallons[1]);

    // Each engine's own bands: the WRN9 family's limits, and the top at the
    // governed speed plus droop.
    const CDynoEngineResults& vk = *dyno.m_Engines[0]->m_Results;
    const CDynoEngineResults& wrn = *dyno.m_Engines[1]->m_Results;
    EXPECT_DOUBLE_EQ(vk.m_RpmLimits[1], 1000.0);
    EXPECT_DOUBLE_EQ(wrn.m_RpmLimits[1], 1200.0);
    const CEngine& wrn9 = *dyno.m_Engines[1]->m_Engine;
    EXPECT_DOUBLE_EQ(wrn.m_RpmLimits[9], wrn9.GetGovernedRpm() + wrn9.GetDroop());
    EXPECT_DOUBLE_EQ(dyno.m_Engines[1]->m_MaxRpm, wrn.m_RpmLimits[9]);
    EXPECT_EQ(profile.m_Stats->m_RpmLimits, vk.m_RpmLimits);
}

// The shipped example, an hour of regional delivery recorded on the samples'
// engine: it loads whole and gives that engine a loaded regional tractor's
// fuel and DEF over its miles.
TEST_F(ShippedDyno, TheShippedRegionalDeliveryProfile)
{
    ASSERT_EQ(Mask(), 0);
    CScopedRecordingSink sink;
    const CConfigTables tables = ShippedConfigTables();
    CDynamometer dyno(tables.engine);
    ASSERT_EQ(dyno.AddEngine(SHIPPED_ENGINE_ID, "VK14, 2021, 450 hp"), 0);
    ASSERT_EQ(dyno.SetLoadProfileFile(
                  (std::filesystem::path(TORVANE_SOURCE_DIR) / "samples" / "Regional delivery.lpf").string()),
              0);
    ASSERT_EQ(dyno.Run(), 0);
    EXPECT_TRUE(sink.Messages().empty());

    const CDynoLoadProfile& profile = *dyno.m_LoadProfile;
    EXPECT_EQ(profile.m_ItemCount, 3601);
    EXPECT_EQ(profile.m_EngineId, SHIPPED_ENGINE_ID);
    ASSERT_NE(profile.m_Engine, nullptr);
    EXPECT_DOUBLE_EQ(profile.m_Stats->m_TotalTime, 3600.0);
    const CDynoEngine& engine = *dyno.m_Engines[0];
    ASSERT_FALSE(engine.m_Error) << engine.m_ErrorText;
    const double gallons = engine.m_Results->m_TotalFuel / engine.m_Engine->GetFuelDensity(true);
    const double mpg = profile.m_Miles / gallons;
    EXPECT_GT(mpg, 4.0);
    EXPECT_LT(mpg, 8.5);
    const double defGallons = engine.m_Results->m_TotalDef / engine.m_Engine->GetDefDensity();
    EXPECT_GT(defGallons / gallons, 0.01);
    EXPECT_LT(defGallons / gallons, 0.15);
}

} // namespace TORVANE_UNITY_ID
} // namespace
