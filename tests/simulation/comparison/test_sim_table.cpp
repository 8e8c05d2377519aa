// The simulation row's trip totals: the economies and average speed that
// SetResults derives, with regeneration fuel counted at the row's density and
// the zero cases; what a copy keeps; and the totals a whole quiet run leaves
// in its row.
#include "simulation/run/shipped_vehicle.h"

#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/storage_helper.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"
#include "simulation/sim_table.h"

#include <string>

namespace {
namespace TORVANE_UNITY_ID {

// One call of SetResults: the row's density, the arguments that vary, then the economies and speed
// expected back. Fuel and DEF are in gallons, while regen is in pounds and becomes gallons through
// the density.
struct TripCase {
    const char* what;
    double density; // lb/gal of the row
    double fuel, def, miles, seconds, regen;
    double fuelEconomy, defEconomy, averageSpeed;
    bool densityMessage;
};

// Fuel economy is miles / (fuel + regen / density): 7.0 lb at 7.0 lb/gal adds one gallon, so 65 /
// (10 + 1). The zero density row reaches the same 65 / 11 from 7.05 lb, because 7.05 lb/gal then
// stands in. Without trip fuel the economy is 0 even though regeneration burned a gallon.
const TripCase kTrips[] = {
    {"plain", 7.0, 10.0, 0.5, 65.0, 3600.0, 0.0, 6.5, 130.0, 65.0, false},
    {"regeneration of one gallon", 7.0, 10.0, 0.5, 65.0, 3600.0, 7.0, 65.0 / 11.0, 130.0, 65.0, false},
    {"no DEF", 7.0, 10.0, 0.0, 65.0, 3600.0, 0.0, 6.5, 0.0, 65.0, false},
    {"no time", 7.0, 10.0, 0.5, 65.0, 0.0, 0.0, 6.5, 130.0, 0.0, false},
    {"no distance", 7.0, 10.0, 0.5, 0.0, 3600.0, 7.0, 0.0, 0.0, 0.0, false},
    {"no fuel", 7.0, 0.0, 0.0, 65.0, 3600.0, 7.0, 0.0, 0.0, 65.0, false},
    {"zero density", 0.0, 10.0, 0.0, 65.0, 3600.0, 7.05, 65.0 / 11.0, 0.0, 65.0, true},
};

TEST(SimTableResults, TripEconomiesAndSpeed)
{
    for (const TripCase& c : kTrips) {
        SCOPED_TRACE(c.what);
        CScopedRecordingSink sink;
        CSimTable row;
        // Set by hand because no SetConfig fills it here, and before SetResults, which reads it.
        row.m_FuelDensity = c.density;
        row.SetResults(c.fuel, c.def, c.miles, c.seconds, 88.0, 42.0, c.regen);
        EXPECT_DOUBLE_EQ(row.m_FuelEconomy, c.fuelEconomy);
        EXPECT_DOUBLE_EQ(row.m_DefEconomy, c.defEconomy);
        EXPECT_DOUBLE_EQ(row.m_AverageSpeed, c.averageSpeed);
        EXPECT_EQ(row.m_TripFuel, c.fuel);
        EXPECT_EQ(row.m_TripDef, c.def);
        EXPECT_EQ(row.m_TripDistance, c.miles);
        EXPECT_EQ(row.m_TripTime, c.seconds);
        EXPECT_EQ(row.m_RegenFuel, c.regen);
        EXPECT_EQ(row.m_TopGearTimePercent, 88.0);
        EXPECT_EQ(row.m_AdvancedMapTime, 42.0);
        // The idle rate comes from the engine of the row's configuration, so a row without one
        // shows 0.
        EXPECT_EQ(row.m_IdleFuelRate, 0.0) << "no configuration";
        // A zero density is reported once but does not stop the calculation. The count is asserted
        // first because front() needs a message to be there.
        if (c.densityMessage) {
            ASSERT_EQ(sink.Messages().size(), 1u);
            EXPECT_EQ(sink.Messages().front().text, CalculationErrorText(8));
        } else {
            EXPECT_TRUE(sink.Messages().empty());
        }
    }
}

using SimTableRun = ShippedDataSet;

TEST_F(SimTableRun, ACopyKeepsTheTripButNotTheRunsBreakdown)
{
    CScopedRecordingSink sink;
    const auto config = ShippedTractor(SHIPPED_AUTOMATED);
    ASSERT_TRUE(config);
    CSimTable row;
    // The configuration has to be in place before SetResults for the row to show an idle fuel
    // rate.
    row.SetConfig(config.get());
    row.m_Description = "Run 1";
    row.m_RouteName = "Korrin Gap";
    row.m_ShiftCount = 120;
    row.m_TopShiftCount = 9;
    row.m_AverageLoad = 61.0;
    row.m_IdleTime = 300.0;
    row.m_IdleFuel = 0.4;
    row.m_CruiseTime = 1500.0;
    row.m_TopGearTime = 1800.0;
    row.m_TopGearMinus1Time = 400.0;
    row.m_TopGearMinus1Fuel = 0.9;
    row.m_TopGearCruiseFuel = 2.0;
    // Gives 59.4 / 20 = 2.97 miles per gallon and 59.4 / 4300 * 3600 = 49.7 mile/h. The 41.0
    // percent is stored as passed and not derived from m_TopGearTime, which would give 41.9.
    row.SetResults(20.0, 0.7, 59.4, 4300.0, 41.0, 0.0, 0.0);
    EXPECT_EQ(row.m_IdleFuelRate, config->GetEngine().GetIdleFuelRate(true));
    EXPECT_GT(row.m_IdleFuelRate, 0.0);

    CSimTable copy;
    copy.m_CruiseFuel = 5.0; // whatever the target held goes
    copy.Copy(&row);
    EXPECT_EQ(copy.m_Description, "Run 1");
    EXPECT_EQ(copy.m_RouteName, "Korrin Gap");
    ASSERT_TRUE(copy.m_Config);
    // The std::pair in the first entry fixes the type of the list, which lets the others be bare
    // braces. Note that idle time and the time one below top gear are kept while their fuels are
    // dropped.
    for (const auto& [kept, original] : {std::pair{copy.m_AverageLoad, 61.0},
                                         {copy.m_IdleTime, 300.0},
                                         {copy.m_TopGearMinus1Time, 400.0},
                                         {copy.m_TripFuel, 20.0},
                                         {copy.m_TripDistance, 59.4},
                                         {copy.m_FuelEconomy, row.m_FuelEconomy},
                                         {copy.m_DefEconomy, row.m_DefEconomy},
                                         {copy.m_AverageSpeed, row.m_AverageSpeed},
                                         {copy.m_TopGearTimePercent, 41.0}})
        EXPECT_EQ(kept, original);
    EXPECT_EQ(copy.m_ShiftCount, 120);
    EXPECT_EQ(copy.m_TopShiftCount, 9);
    // The idle fuel rate is 0 here even though the copy has a configuration, so Copy does not work
    // it out again.
    for (double dropped : {copy.m_IdleFuel, copy.m_CruiseTime, copy.m_CruiseFuel, copy.m_TopGearTime,
                           copy.m_TopGearMinus1Fuel, copy.m_TopGearCruiseFuel, copy.m_IdleFuelRate})
        EXPECT_EQ(dropped, 0.0);
    // The qualified name picks the m_IdleTime of the route settings, whatever a derived class
    // declares under the same name. It must match the source's too.
    EXPECT_EQ(copy.CRouteDataSettings::m_IdleTime, row.CRouteDataSettings::m_IdleTime);

    // Written and read back, the copy still has no breakdown to show.
    CStorageHelper storage(CStorageElement::NewStorage());
    ASSERT_EQ(copy.Write(storage), S_OK);
    CSimTable read;
    // Read into a new row, so a value that is not 0 can only have come from the storage.
    ASSERT_EQ(read.Read(storage, 0x0106), S_OK);
    EXPECT_EQ(read.m_TripFuel, 20.0);
    EXPECT_EQ(read.m_ShiftCount, 120);
    for (double dropped : {read.m_IdleFuel, read.m_CruiseTime, read.m_TopGearTime, read.m_TopGearMinus1Fuel,
                           read.m_TopGearCruiseFuel, read.m_IdleFuelRate})
        EXPECT_EQ(dropped, 0.0);
}

TEST_F(SimTableRun, AWholeQuietRunLeavesItsTotalsInItsRow)
{
    ASSERT_EQ(Mask(), 0);
    CScopedRecordingSink sink;
    const auto config = ShippedTractor(SHIPPED_AUTOMATED);
    ASSERT_TRUE(config);
    const CLoadedRoute route = ShippedRoute(KORRIN_GAP);
    CSimData results;
    RUN_OPTIONS options = QuietTrip();
    ASSERT_EQ(RunRouteSimulation(nullptr, results, route, config.get(), options), RUN_FINISHED);
    EXPECT_TRUE(sink.Messages().empty()) << sink.Messages().front().text;

    const CSimTable& row = results.m_SimTable;
    // The run's configuration copy lives in the row, with its figures.
    ASSERT_TRUE(row.m_Config);
    // There is one copy of the configuration, owned by the row, and the results hand out that same
    // object.
    EXPECT_EQ(results.GetConfig(), row.m_Config.get());
    EXPECT_EQ(row.m_Subject, config->GetSubject());
    EXPECT_GT(row.m_FirstStartability, 0.0);
    EXPECT_GT(row.m_FuelDensity, 6.5);

    // The trip it ran and the totals.
    EXPECT_EQ(row.m_RouteName, route.m_Route.m_RouteName);
    EXPECT_EQ(row.m_OutboundWeight, 80000.0);
    EXPECT_NEAR(row.m_TripDistance, 59.4, 0.05);
    // The results count distance in feet and the row in miles: 59.4 miles are 313632 feet.
    EXPECT_DOUBLE_EQ(row.m_TripDistance, results.GetTotalDistance() / 5280.0);
    EXPECT_DOUBLE_EQ(row.m_TripTime, results.GetTotalTime());
    EXPECT_GT(row.m_TripFuel, 0.0);
    EXPECT_GT(row.m_TripDef, 0.0);
    // Repeats the rule of the trip table with the run's own numbers: regeneration pounds over
    // density give gallons, which join the trip fuel.
    EXPECT_DOUBLE_EQ(row.m_FuelEconomy,
                     row.m_TripDistance / (row.m_RegenFuel / row.m_FuelDensity + row.m_TripFuel));
    EXPECT_DOUBLE_EQ(row.m_DefEconomy, row.m_TripDistance / row.m_TripDef);
    EXPECT_DOUBLE_EQ(row.m_AverageSpeed, row.m_TripDistance / row.m_TripTime * 3600.0);
    EXPECT_GT(row.m_FuelEconomy, 2.0);
    EXPECT_LT(row.m_FuelEconomy, 5.5);
    EXPECT_GT(row.m_ShiftCount, 0);
    EXPECT_GT(row.m_AverageLoad, 10.0);
    EXPECT_LT(row.m_AverageLoad, 100.0);
    EXPECT_GT(row.m_TopGearMinus1Time, 0.0);
    // Time in top gear and time one gear below cannot overlap, so together they fit in the trip.
    // What remains was spent in other gears.
    EXPECT_LE(row.m_TopGearTime + row.m_TopGearMinus1Time, row.m_TripTime);
    // Here the percentage does follow from the times, because the run works it out before it fills
    // the row. The tolerance covers rounding only.
    EXPECT_NEAR(row.m_TopGearTimePercent, 100.0 * row.m_TopGearTime / row.m_TripTime, 1e-9);
    EXPECT_EQ(row.m_IdleFuelRate, config->GetEngine().GetIdleFuelRate(true));
}

} // namespace TORVANE_UNITY_ID
} // namespace
