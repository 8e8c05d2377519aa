// What the program computes, written out whole so that a reshaping of the
// code can be shown to change none of it: every result table of the test
// configurations in English and metric units, and the state after every step
// of whole runs of the three test tractors, driven at the program's own pace
// (a hundred steps a batch), with each run's totals and result tables and its
// totals again at one step a batch. The runs: every shipped route one way and
// there and back; some with the trip's options, speed limits exceeded there
// and back with a lighter return, stops put in one way; and some with the
// regeneration data the configuration document gives, as it is and with
// triggers that fall due often. Run it before and after a change and compare
// the files byte for byte:
//
//   TORVANE_DUMP=/tmp/before build/test/tools/dump_results
//
// It is built with the tests (it reuses their vehicles) and writes its four
// files into the folder TORVANE_DUMP names; figures.txt holds the key figures
// of the test tractors on four routes, the ones a change of the simulation is
// judged by.
#include "datafiles/route_data_file.h"
#include "performance/result_test_support.h"
#include "performance/shipped/shipped_configs.h"
#include "simulation/run/shipped_vehicle.h"

#include "foundation/message_sink.h"
#include "model/config_document_file.h"
#include "performance/result_tables.h"
#include "simulation/shift_strategy.h"
#include "simulation/sim_constants.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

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

void DumpTables(std::ostream& out, const std::string& name, const CConfig& config)
{
    for (int preset : {0, 1}) {
        ScopedUnits units(preset);
        // Every steady-state result (NAMED_RESULTS follows them at build
        // time): one left out would pass a reshaping unseen.
        for (const NAMED_RESULT& result : NAMED_RESULTS) {
            out << "=== " << name << " " << result.name << (preset ? " metric" : " english") << "\n";
            std::unique_ptr<CResultTable> table = MakeResultTable(result.type, config);
            if (!table) {
                out << "(no table)\n";
                continue;
            }
            PrepareResultTable(*table, config);
            out << ResultText(result.type, *table);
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
        << v.m_Segment << ' ' << Exact(v.m_Altitude) << ' ' << Exact(v.m_EffectiveWeight) << ' ' << v.m_Cruise
        << ' ' << v.m_Braking << ' ' << Exact(v.m_FuelUsed) << ' ' << Exact(v.m_DefUsed) << ' '
        << Exact(v.m_RegenTime) << ' ' << Exact(v.m_RegenFuel) << ' ' << i.m_Mode << ' '
        << Exact(i.m_EngineRpm) << ' ' << Exact(i.m_Acceleration) << ' ' << Exact(i.m_FuelRate) << ' '
        << Exact(i.m_DefRate) << ' ' << Exact(i.m_DemandedPower) << ' ' << Exact(i.m_AvailablePower) << ' '
        << i.m_Engaged << ' ' << i.m_MapSelect << ' ' << state.m_RegenCount << ' ' << state.m_Regenerating
        << ' ' << (i.m_StatusText ? i.m_StatusText : "-") << '\n';
}

void DumpRow(std::ostream& out, const CSimResultBlock& row)
{
    for (const double value :
         {row.m_TripDistance, row.m_TripTime, row.m_TripFuel, row.m_TripDef, row.m_FuelEconomy,
          row.m_DefEconomy, row.m_AverageSpeed, row.m_AverageLoad, row.m_TopGearTimePercent,
          row.m_TopGearTime, row.m_TopGearFuel, row.m_TopGearMinus1Time, row.m_TopGearMinus1Fuel,
          row.m_CruiseTime, row.m_CruiseFuel, row.m_AdvancedMapTime, row.m_RegenFuel, row.m_IdleTime,
          row.m_IdleFuel})
        out << Exact(value) << ' ';
    out << row.m_ShiftCount << ' ' << row.m_TopShiftCount << ' ' << row.m_TopDownshifts << ' '
        << row.m_TopMinus1Downshifts << '\n';
}

// Passes every step to the configuration's own strategy and writes out the
// state each step ends with.
class CDumpingStrategy : public CShiftStrategy {
public:
    CDumpingStrategy(const CShiftStrategy& inner, std::ostream& out) : m_Inner(inner), m_Out(out) {}

    void Step(const CSimState& last, CSimData& results, CStepContext& context) const override
    {
        m_Inner.Step(last, results, context);
        DumpState(m_Out, results.m_States.back());
    }

private:
    const CShiftStrategy& m_Inner;
    std::ostream& m_Out;
};

// How a configuration simulates regeneration in a run.
enum class Regeneration {
    None,          // no regeneration data
    Defaults,      // the data the configuration document gives the tractor
    TenthTriggers, // the same with its triggers edited to a tenth
};

struct DUMP_TRIP {
    const char* name;
    bool roundTrip;
    bool exceed;
    double returnWeight; // lb
    int stops;           // one way
    Regeneration regeneration;
};

const DUMP_TRIP kOneWay{"one way", false, false, 80000.0, 0, Regeneration::None};
const DUMP_TRIP kThereAndBack{"there and back", true, false, 80000.0, 0, Regeneration::None};

// The trips on some routes beyond every route's one way and there and back:
// the flat interstate, the plains interstate, the mountain crossing and the
// stop-heavy downtown loop.
const struct {
    DUMP_TRIP trip;
    std::vector<int> routes;
} kMoreTrips[] = {
    {{"exceeding speed limits there and back, 35000 lb back", true, true, 35000.0, 0, Regeneration::None},
     {1, 2, 9}},
    {{"five stops one way", false, false, 80000.0, 5, Regeneration::None}, {1, 9}},
    {{"regeneration defaults there and back", true, false, 80000.0, 0, Regeneration::Defaults}, {1, 2}},
    {{"regeneration triggers at a tenth one way", false, false, 80000.0, 0, Regeneration::TenthTriggers},
     {1, 2, 9, 19}},
};

std::unique_ptr<CConfig> TripTractor(const char* box, Regeneration regeneration)
{
    auto config = ShippedTractor(box);
    if (!config || regeneration == Regeneration::None)
        return config;
    const auto key = RegenApplicationKey(config->GetApplication().GetCategory());
    if (!key) {
        ADD_FAILURE() << "no regeneration key";
        return nullptr;
    }
    LoadRegenerationDefaults(*config, *key, ShippedDataSet::Manager(), false);
    EXPECT_TRUE(config->GetRegenSettings().m_RegenDataLoaded) << box;
    if (regeneration == Regeneration::TenthTriggers) {
        CRegenSettings& regen = config->GetRegenSettings();
        regen.m_TriggersEdited = 1;
        regen.m_EditTriggerHours = regen.m_TriggerHours / 10.0;
        regen.m_EditTriggerMiles = regen.m_TriggerMiles / 10.0;
        regen.m_EditTriggerKg = regen.m_TriggerKg / 10.0;
    }
    return config;
}

RUN_OPTIONS TripOptions(const DUMP_TRIP& trip)
{
    RUN_OPTIONS options = QuietTrip();
    options.m_RoundTrip = trip.roundTrip;
    options.m_ExceedSpeedLimit = trip.exceed;
    options.m_ReturnWeight = trip.returnWeight;
    options.m_Stops = trip.stops;
    return options;
}

// The run of config over route for trip at the program's pace, every step's
// state, its totals and tables; then the same run's totals at one step a batch.
void DumpRun(std::ostream& out, const CConfig& config, int routeId, const DUMP_TRIP& trip)
{
    const CLoadedRoute loaded = ShippedRoute(routeId);
    CSimData results;
    results.SetConfig(config);
    CSimRunDriver driver;
    RUN_OPTIONS options = TripOptions(trip);
    if (!driver.Setup(loaded, results, options)) {
        out << "not set up\n";
        return;
    }
    const CDumpingStrategy dumping(*ShiftStrategyFor(*results.GetConfig()), out);
    driver.UseStrategy(dumping);
    // The end code is the driver's, dumped below.
    static_cast<void>(driver.RunToEnd());
    const CSimState& last = results.m_States.back();
    DumpState(out, last);
    out << "end " << driver.GetEndCode() << " steps " << driver.GetStepCount() << " regenerations "
        << last.m_RegenCount << ' ' << Exact(last.m_RegenTimeTotal) << ' ' << Exact(last.m_RegenFuelTotal)
        << "\n";
    DumpRow(out, results.m_SimTable);
    out << TableText(results.m_GearSummary) << TableText(results.m_FuelData) << TableText(results.m_TimeData)
        << TableText(results.m_SpeedData) << TableText(results.m_IdleData);

    CSimData stepByStep;
    stepByStep.SetConfig(config);
    CSimRunDriver slow;
    options = TripOptions(trip);
    if (!slow.Setup(loaded, stepByStep, options)) {
        out << "not set up\n";
        return;
    }
    slow.Start();
    while (!slow.IsOver())
        slow.Tick(1);
    out << "one step a batch: end " << slow.GetEndCode() << " steps " << slow.GetStepCount() << "\n";
    DumpRow(out, stepByStep.m_SimTable);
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
            for (const DUMP_TRIP* trip : {&kOneWay, &kThereAndBack}) {
                out << "=== " << box << " route " << route.m_RouteId << ' ' << trip->name << "\n";
                DumpRun(out, *config, route.m_RouteId, *trip);
            }
        }
        for (const auto& more : kMoreTrips) {
            auto tripConfig = TripTractor(box, more.trip.regeneration);
            ASSERT_TRUE(tripConfig);
            for (const int routeId : more.routes) {
                out << "=== " << box << " route " << routeId << ' ' << more.trip.name << "\n";
                DumpRun(out, *tripConfig, routeId, more.trip);
            }
        }
    }
}

// --- The key figures of the test tractors on four shipped routes -------------------------

// Passes every step to the configuration's own strategy and watches the states
// it makes: the gear changes made while moving (for the shifts into a gear and
// straight back out of it on level road), and the time in top gear with the
// engine r/min it turned there.
class CWatchingStrategy : public CShiftStrategy {
public:
    explicit CWatchingStrategy(const CShiftStrategy& inner) : m_Inner(inner) {}

    void Step(const CSimState& last, CSimData& results, CStepContext& context) const override
    {
        const std::size_t from = results.m_States.size() - 1;
        m_Inner.Step(last, results, context);
        const int top = context.config.GetTransmission().GetStepCount(Direction::Forward) - 1;
        for (std::size_t i = from; i < results.m_States.size(); ++i)
            watch(results.m_States[i], top, context.route);
    }

    // Shifts into a gear and, as the next shift within a minute, back out to
    // the gear it came from, both made at a grade of at most 1 % and neither
    // while braking for a stop or a lower limit.
    int LevelReturns() const { return m_LevelReturns; }
    double TopGearSeconds() const { return m_TopSeconds; }
    double TopGearRpm() const { return m_TopSeconds > 0.0 ? m_TopRpmSeconds / m_TopSeconds : 0.0; }

private:
    struct SHIFT {
        int from;
        int to;
        double time; // s
        bool level;  // and not braking
    };

    void watch(const CSimState& state, int top, const CRouteEng& route) const
    {
        const CVehicleState& v = state.m_Vehicle;
        if (m_Seen && v.m_Time > m_Time && m_Gear == top && v.m_Gear == top) {
            m_TopSeconds += v.m_Time - m_Time;
            m_TopRpmSeconds += (v.m_Time - m_Time) * state.m_Info.m_EngineRpm;
        }
        if (m_Seen && v.m_Gear != m_Gear && v.m_Speed > SimConstants().tolerance) {
            const bool level = !v.m_Braking && v.m_Segment < route.GetCount() &&
                               std::fabs(route.GetGrade(v.m_Segment)) <= 1.0;
            const SHIFT shift{m_Gear, v.m_Gear, v.m_Time, level};
            if (m_HasShift && m_Shift.to == shift.from && m_Shift.from == shift.to && m_Shift.level &&
                shift.level && shift.time - m_Shift.time <= 60.0)
                ++m_LevelReturns;
            m_Shift = shift;
            m_HasShift = true;
        }
        m_Seen = true;
        m_Gear = v.m_Gear;
        m_Time = v.m_Time;
    }

    const CShiftStrategy& m_Inner;
    mutable bool m_Seen = false;
    mutable int m_Gear = 0;
    mutable double m_Time = 0.0;
    mutable bool m_HasShift = false;
    mutable SHIFT m_Shift{};
    mutable int m_LevelReturns = 0;
    mutable double m_TopSeconds = 0.0;
    mutable double m_TopRpmSeconds = 0.0;
};

// The flat interstate, the plains interstate, the mountain crossing and the
// stop-heavy downtown loop.
const int kFigureRoutes[] = {1, 2, 9, 19};

std::string Fixed(double value, int decimals)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

struct FIGURES {
    const char* box = "";
    std::string route;
    int end = 0;
    CSimTable row;
    int regenerations = 0;
    double regenerationFuel = 0.0; // lb
    double regenerationTime = 0.0; // s counted
    double topGearRpm = 0.0;
    int levelReturns = 0;
};

// One way at 80,000 lb at the program's own pace (100 steps a tick).
FIGURES RunFigures(const char* box, const CConfig& config, int routeId)
{
    const CLoadedRoute loaded = ShippedRoute(routeId);
    CSimData results;
    results.SetConfig(config);
    CSimRunDriver driver;
    RUN_OPTIONS options = QuietTrip();
    FIGURES figures;
    figures.box = box;
    figures.route = std::to_string(routeId) + " " + loaded.m_Route.m_RouteName;
    if (!driver.Setup(loaded, results, options)) {
        ADD_FAILURE() << box << " on " << routeId;
        return figures;
    }
    const CWatchingStrategy watching(*ShiftStrategyFor(*results.GetConfig()));
    driver.UseStrategy(watching);
    figures.end = driver.RunToEnd();
    const CSimState& last = results.m_States.back();
    figures.row.CSimResultBlock::operator=(results.m_SimTable);
    figures.regenerations = last.m_RegenCount;
    figures.regenerationFuel = last.m_RegenFuelTotal;
    figures.regenerationTime = last.m_RegenTimeTotal;
    figures.topGearRpm = watching.TopGearRpm();
    figures.levelReturns = watching.LevelReturns();
    return figures;
}

std::string Clock(double seconds)
{
    const long s = std::lround(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

// The key figures of the test tractors one way over the flat interstate, the
// plains interstate, the mountain crossing and the stop-heavy downtown loop:
// with the regeneration defaults the configuration document gives them (none
// falls due one way on these routes), time, average speed, economy, shifts,
// top gear and what the fleet figures are judged by (DEF share, engine r/min
// in top gear, a gear shifted into and straight back out of on level road,
// per 100 miles); then with the regeneration triggers edited to a tenth of
// the defaults, the regenerations, their fuel and their counted time.
TEST_F(TestTractors, Figures)
{
    CScopedRecordingSink sink;
    std::ofstream out(DumpFile("figures.txt"), std::ios::binary | std::ios::trunc);
    ASSERT_TRUE(out);
    ScopedUnits units(0);
    std::vector<FIGURES> defaults;
    std::vector<FIGURES> tenth;
    for (const char* box : kBoxes) {
        const auto config = TripTractor(box, Regeneration::Defaults);
        const auto edited = TripTractor(box, Regeneration::TenthTriggers);
        ASSERT_TRUE(config && edited);
        for (const int routeId : kFigureRoutes) {
            defaults.push_back(RunFigures(box, *config, routeId));
            tenth.push_back(RunFigures(box, *edited, routeId));
        }
    }
    out << "| vehicle | route | end | time | mile/h | mile/gal | shifts | % top gear | top gear r/min "
           "| regenerations | DEF % of fuel | level returns per 100 mi |\n"
           "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const FIGURES& f : defaults) {
        const CSimResultBlock& row = f.row;
        out << "| " << f.box << " | " << f.route << " | " << f.end << " | " << Clock(row.m_TripTime) << " | "
            << Fixed(row.m_AverageSpeed, 1) << " | " << Fixed(row.m_FuelEconomy, 2) << " | "
            << row.m_ShiftCount << " | " << Fixed(row.m_TopGearTimePercent, 1) << " | "
            << Fixed(f.topGearRpm, 0) << " | " << f.regenerations << " | "
            << Fixed(row.m_TripFuel > 0.0 ? 100.0 * row.m_TripDef / row.m_TripFuel : 0.0, 2) << " | "
            << Fixed(row.m_TripDistance > 0.0 ? 100.0 * f.levelReturns / row.m_TripDistance : 0.0, 2)
            << " |\n";
    }
    out << "\nTriggers at a tenth of the defaults:\n\n"
           "| vehicle | route | end | mile/gal | regenerations | regeneration fuel lb | regeneration time s "
           "|\n"
           "|---|---|---|---|---|---|---|\n";
    for (const FIGURES& f : tenth)
        out << "| " << f.box << " | " << f.route << " | " << f.end << " | " << Fixed(f.row.m_FuelEconomy, 2)
            << " | " << f.regenerations << " | " << Fixed(f.regenerationFuel, 1) << " | "
            << Fixed(f.regenerationTime, 0) << " |\n";
    out.close();
    std::ifstream written(DumpFile("figures.txt"));
    std::cout << written.rdbuf();
}

} // namespace
