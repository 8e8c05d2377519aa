// What the program computes, written out whole so that a reshaping of the
// code can be shown to change none of it: every result table of the test
// configurations in English and metric units, and the state after every step
// of whole runs of the three test tractors over every shipped route, one way
// and there and back, with the run's totals and result tables. Run it before
// and after a change and compare the files byte for byte:
//
//   TORVANE_DUMP=/tmp/before build/test/tools/dump_results
//
// It is built with the tests (it reuses their vehicles) and writes its three
// files into the folder TORVANE_DUMP names.
#include "datafiles/route_data_file.h"
#include "performance/result_test_support.h"
#include "performance/shipped/shipped_configs.h"
#include "simulation/run/shipped_vehicle.h"

#include "foundation/message_sink.h"
#include "performance/result_tables.h"
#include "performance/start_table.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path DumpFile(const char* name)
{
    const char* folder = std::getenv("TORVANE_DUMP");
    if (!folder || !*folder) {
        ADD_FAILURE() << "TORVANE_DUMP names no folder to write to";
        return {};
    }
    fs::create_directories(folder);
    return fs::path(folder) / name;
}

// Numbers as their full binary value, so that any change shows.
std::string Exact(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

const struct {
    int type;
    const char* name;
} kResults[] = {
    {RESULT_ACCELERATION, "acceleration"},     {RESULT_FUEL_ECONOMY, "fuel_economy"},
    {RESULT_GRADEABILITY, "gradeability"},     {RESULT_OPERATING_RANGE, "operating_range"},
    {RESULT_SHIFT_SCHEDULE, "shift_schedule"}, {RESULT_STARTABILITY, "startability"},
    {RESULT_VEHICLE_POWER, "vehicle_power"},
};

void DumpTables(std::ostream& out, const std::string& name, const CConfig& config)
{
    for (int preset : {0, 1}) {
        ScopedUnits units(preset);
        for (const auto& result : kResults) {
            out << "=== " << name << " " << result.name << (preset ? " metric" : " english") << "\n";
            std::unique_ptr<CResultTable> table = MakeResultTable(result.type, config);
            if (!table) {
                out << "(no table)\n";
                continue;
            }
            PrepareResultTable(*table, config);
            if (result.type == RESULT_STARTABILITY) {
                CClipboardText clip;
                CopyStartTableToClipboardText(dynamic_cast<const CStartTable&>(*table), clip);
                out << ClipboardLines(clip);
            } else {
                out << TableText(*table);
            }
        }
    }
}

using PerformanceConfigurations = ShippedData;

TEST_F(PerformanceConfigurations, Tables)
{
    CScopedRecordingSink sink;
    std::ofstream out(DumpFile("results_configurations.txt"), std::ios::binary | std::ios::trunc);
    ASSERT_TRUE(out);
    for (const ShippedChoice& choice : kShippedChoices)
        DumpTables(out, choice.name, *Assemble(choice));
}

using TestTractors = ShippedDataSet;

const char* const kBoxes[] = {SHIPPED_MANUAL, SHIPPED_AUTOMATED, SHIPPED_AUTOMATIC};

TEST_F(TestTractors, Tables)
{
    CScopedRecordingSink sink;
    std::ofstream out(DumpFile("results_tractors.txt"), std::ios::binary | std::ios::trunc);
    ASSERT_TRUE(out);
    for (const char* box : kBoxes) {
        auto config = ShippedTractor(box);
        ASSERT_TRUE(config);
        DumpTables(out, box, *config);
    }
}

void DumpState(std::ostream& out, const CSimState& state)
{
    const CVehicleState& v = state.m_Vehicle;
    const CVehicleInfo& i = state.m_Info;
    out << Exact(v.m_Time) << ' ' << Exact(v.m_Distance) << ' ' << Exact(v.m_Speed) << ' ' << v.m_Gear << ' '
        << v.m_Segment << ' ' << Exact(v.m_Altitude) << ' ' << Exact(v.m_EffectiveWeight) << ' ' << v.m_Cruise << ' '
        << v.m_Braking << ' ' << Exact(v.m_FuelUsed) << ' ' << Exact(v.m_DefUsed) << ' ' << Exact(v.m_RegenTime)
        << ' ' << Exact(v.m_RegenFuel) << ' ' << i.m_Mode << ' ' << Exact(i.m_EngineRpm) << ' '
        << Exact(i.m_Acceleration) << ' ' << Exact(i.m_FuelRate) << ' ' << Exact(i.m_DefRate) << ' '
        << Exact(i.m_DemandedPower) << ' ' << Exact(i.m_AvailablePower) << ' ' << i.m_Engaged << ' ' << i.m_MapSelect
        << ' ' << state.m_RegenCount << ' ' << state.m_Regenerating << ' '
        << (i.m_StatusText ? i.m_StatusText : "-") << '\n';
}

void DumpRow(std::ostream& out, const CSimTable& row)
{
    for (const double value :
         {row.m_TripDistance, row.m_TripTime, row.m_TripFuel, row.m_TripDef, row.m_FuelEconomy, row.m_DefEconomy,
          row.m_AverageSpeed, row.m_AverageLoad, row.m_TopGearTimePercent, row.m_TopGearTime, row.m_TopGearFuel,
          row.m_TopGearMinus1Time, row.m_TopGearMinus1Fuel, row.m_CruiseTime, row.m_CruiseFuel, row.m_AdvancedMapTime,
          row.m_RegenFuel, row.m_IdleTime, row.m_IdleFuel})
        out << Exact(value) << ' ';
    out << row.m_ShiftCount << ' ' << row.m_TopShiftCount << ' ' << row.m_TopDownshifts << ' '
        << row.m_TopMinus1Downshifts << '\n';
}

TEST_F(TestTractors, Runs)
{
    CScopedRecordingSink sink;
    std::ofstream out(DumpFile("runs.txt"), std::ios::binary | std::ios::trunc);
    ASSERT_TRUE(out);
    ScopedUnits units(0);
    CRouteDataFile& routes = Manager().GetRouteDataFile();
    for (const char* box : kBoxes) {
        auto config = ShippedTractor(box);
        ASSERT_TRUE(config);
        CRouteData route;
        for (int index = 0; routes.GetRecord(route, index) == 0; ++index) {
            for (const bool roundTrip : {false, true}) {
                out << "=== " << box << " route " << route.m_RouteId
                    << (roundTrip ? " there and back" : " one way") << "\n";
                const CLoadedRoute loaded = ShippedRoute(route.m_RouteId);
                CSimData results;
                results.SetConfig(*config);
                CSimRunDriver driver;
                RUN_OPTIONS options = QuietTrip();
                options.m_RoundTrip = roundTrip;
                if (!driver.Setup(loaded, results, options)) {
                    out << "not set up\n";
                    continue;
                }
                driver.Start();
                while (!driver.IsOver()) {
                    driver.Tick(1);
                    if (!results.m_States.empty())
                        DumpState(out, results.m_States.back());
                }
                out << "end " << driver.GetEndCode() << " steps " << driver.GetStepCount() << "\n";
                DumpRow(out, results.m_SimTable);
                out << TableText(results.m_GearSummary) << TableText(results.m_FuelData)
                    << TableText(results.m_TimeData) << TableText(results.m_SpeedData)
                    << TableText(results.m_IdleData);
            }
        }
    }
}

} // namespace
