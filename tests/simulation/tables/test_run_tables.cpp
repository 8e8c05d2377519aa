// The result tables of a whole run: laid out, fed and finished by the run
// driver, they agree with the run's totals; and every table ends with the
// trip's notes when the trip has a route name.
#include "tables_test_support.h"

#include "foundation/message_sink.h"
#include "simulation/run/shipped_vehicle.h"
#include "simulation/sim_run_driver.h"

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

using RunTables = ShippedDataSet;

double TotalRowSum(const CBandTable& table)
{
    double sum = 0.0;
    for (int k = 0; k < CBandTable::BAND_COUNT; ++k)
        sum += table.GetDouble(CBandTable::BAND_COUNT + 1, CBandTable::FIRST_BAND_COLUMN + k);
    return sum;
}

double ColumnSum(const CDataTable& table, int column)
{
    double sum = 0.0;
    for (int r = 0; r < table.GetRowCount(); ++r)
        sum += table.GetDouble(r, column);
    return sum;
}

struct RunCase {
    const char* transmission;
    int routeId;
};

const RunCase kRunCases[] = {
    {SHIPPED_AUTOMATIC, COASTAL_INTERSTATE},
    {SHIPPED_AUTOMATED, KORRIN_GAP},
};

TEST_F(RunTables, AfterAQuietRunTheTablesAgreeWithTheRunsTotals)
{
    ASSERT_EQ(Mask(), 0);
    for (const RunCase& c : kRunCases) {
        SCOPED_TRACE(std::string(c.transmission) + " on route " + std::to_string(c.routeId));
        CScopedRecordingSink sink;
        ScopedUser user;
        auto config = ShippedTractor(c.transmission);
        ASSERT_TRUE(config);
        const CLoadedRoute route = ShippedRoute(c.routeId);
        CSimData results;
        RUN_OPTIONS options = QuietTrip();
        ASSERT_EQ(RunRouteSimulation(nullptr, results, route, config.get(), options), RUN_FINISHED);
        const auto& row = results.m_SimTable;
        ASSERT_GT(row.m_TripTime, 0.0);

        // Every interval of the run lies in some band: the shares make the
        // whole, full-load intervals included.
        for (const CBandTable* table : {static_cast<const CBandTable*>(&results.m_FuelData),
                                        static_cast<const CBandTable*>(&results.m_TimeData),
                                        static_cast<const CBandTable*>(&results.m_SpeedData)}) {
            ASSERT_EQ(table->GetRowCount(), 13);
            EXPECT_NEAR(TotalRowSum(*table), 100.0, 1e-6);
            EXPECT_NEAR(ColumnSum(*table, CBandTable::TOTAL_COLUMN), 100.0, 1e-6);
        }

        // The gear summary's time is the trip time, its distance the trip's.
        const CGearSummary& gears = results.m_GearSummary;
        ASSERT_EQ(gears.GetRowCount(), config->GetTransmission().GetStepCount(Direction::Forward) + 1);
        EXPECT_NEAR(ColumnSum(gears, CGearSummary::TIME), 100.0, 1e-6);
        EXPECT_NEAR(ColumnSum(gears, CGearSummary::DISTANCE_SHARE), 100.0, 1e-6);
        EXPECT_NEAR(ColumnSum(gears, CGearSummary::DISTANCE), row.m_TripDistance, 1e-6);
        EXPECT_DOUBLE_EQ(row.m_TopGearTimePercent, gears.GetTotal());

        // The trip's own row of the idle analysis is the trip itself.
        const CIdleData& idle = results.m_IdleData;
        ASSERT_EQ(idle.GetRowCount(), 18);
        EXPECT_EQ(idle.GetRowHeading(0), "Trip Idle 0.0%");
        EXPECT_NEAR(idle.GetDouble(0, CIdleData::ECONOMY), row.m_FuelEconomy, 1e-9);
        EXPECT_NEAR(idle.GetDouble(0, CIdleData::SPEED), row.m_AverageSpeed, 1e-9);
        EXPECT_NEAR(idle.GetDouble(0, CIdleData::DRIVING_FUEL), row.m_TripFuel, 1e-12);

        // Every table names the trip.
        for (const CDataTable* table :
             {static_cast<const CDataTable*>(&results.m_FuelData), static_cast<const CDataTable*>(&gears),
              static_cast<const CDataTable*>(&idle)}) {
            ASSERT_EQ(table->m_Notes.size(), 2u);
            EXPECT_EQ(table->m_Notes[1], route.m_Route.m_RouteName);
        }

        // The percent-idle option refills the analysis with the trip's new share.
        results.AddIdleTime(10);
        EXPECT_EQ(idle.GetRowHeading(2).rfind("Trip Idle 10.0%", 0) == 0 ||
                      idle.GetRowHeading(3).rfind("Trip Idle 10.0%", 0) == 0,
                  true);
        EXPECT_TRUE(sink.Messages().empty()) << sink.Messages().front().text;
    }
}

TEST_F(RunTables, EveryTableEndsWithABlankLineAndTheTripsNotes)
{
    CScopedRecordingSink sink;
    ScopedUser user;
    CConfig config;
    CSimData results;
    results.m_OutboundWeight = 80000.0;
    results.m_ReturnWeight = 80000.0;
    for (const char* name : {"Coastal Interstate", ""}) {
        SCOPED_TRACE(name);
        results.m_RouteName = name;
        ASSERT_EQ(results.GetResultTables().size(), 5u);
        for (CRunResultTable* hook : results.GetResultTables()) {
            hook->Init(results, config);
            const auto* table = dynamic_cast<const CDataTable*>(hook);
            ASSERT_NE(table, nullptr);
            ASSERT_FALSE(table->m_TrailingLines.empty());
            EXPECT_EQ(table->m_TrailingLines.front(), "BREAK");
            EXPECT_EQ(table->m_BreakKinds, (std::vector<std::uint8_t>{4, 1}));
            if (*name)
                EXPECT_EQ(table->m_Notes, (std::vector<std::string>{"One Way Trip - Outbound weight 80000 lb",
                                                                    "Coastal Interstate"}));
            else
                EXPECT_TRUE(table->m_Notes.empty());
        }
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
