#pragma once
// The results a user sees either as a chart or as a table, one row each:
// everything the program knows a result by. The configuration's result
// windows, the run's, View > Change Format, the Performance and Simulation
// commands, the template views and the table views all read this table, so
// that a result added here is opened, checked in its menu, cached and
// changed in format alike. The core's part of a steady-state result (how its
// table is computed) is its row of STEADY_STATE_RESULTS; the checks below
// refuse to build a table that leaves out a row of either, or names one twice.
#include "documents/doc_template_id.h"
#include "performance/result_tables.h"
#include "uikit/command_ids.h"
#include "uikit/view_formats.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>

enum class ResultOwner { Config, PerfComp, Results };

// The result tables a configuration document keeps, one slot each, in the
// order they are dropped.
enum class ResultSlot : int {
    Gradeability,
    Startability,
    OperatingRange,
    FuelEconomy,
    ShiftSchedule,
    Acceleration,
    VehiclePower,
    EnginePower,
    FuelMapBase,     // the engine's base fuel map at the chosen engine-speed line
    FuelMapAdvanced, // its advanced fuel map at the same line
    EngineTorque,
    Summary,
    Count
};

// The windows of a configuration that the Performance commands toggle, in the
// order All Graphs opens them.
enum class ResultWindow : int {
    Summary, // the configuration's own window; no chart-or-table choice
    Acceleration,
    Gradeability,
    OperatingRange,
    ShiftSchedule,
    Startability,
    VehiclePower,
    FuelEconomy,
    Count
};

// The windows of a run that the Simulation commands toggle.
enum class SimResultWindow : int {
    Summary, // the document's own window; no chart-or-table choice
    TimeLoadRpm,
    FuelLoadRpm,
    TimeSpeedRpm,
    GearShiftSummary,
    IdleFuel,
    RouteGraph, // a chart only
};

// What the configuration document knows a steady-state result by.
struct CONFIG_RESULT_ID {
    ResultType type;     // its row of STEADY_STATE_RESULTS
    ResultSlot slot;     // where the document keeps its table
    ResultWindow window; // what its Performance command opens and closes
};

// One of a result's two windows: its template and the name of its view
// class, which the template is registered with.
struct RESULT_TEMPLATE {
    DocTemplateId id;
    const char* viewClass;
};

// Whether a result is computed from the engine's fuel: such a result needs an
// advanced fuel map and no automatic transmission before its command opens it.
enum class ResultFuel : bool { None, FuelMap };

struct RESULT_WINDOW_KIND {
    ViewFormat format; // chooses between the two windows
    DocTemplateId chart;
    DocTemplateId table;
    int command; // checked in its menu while either window is open
    ResultOwner owner;
    std::optional<CONFIG_RESULT_ID> config; // a configuration's result only
    std::optional<SimResultWindow> run;     // a run's result only: what its Simulation command toggles
    ResultFuel fuel = ResultFuel::None;
    const char* chartClass = "";
    const char* tableClass = "";
};

constexpr RESULT_WINDOW_KIND ConfigResultKind(ViewFormat format, RESULT_TEMPLATE chart, RESULT_TEMPLATE table,
                                              int command, CONFIG_RESULT_ID id,
                                              ResultFuel fuel = ResultFuel::None)
{
    return {format, chart.id,     table.id, command,         ResultOwner::Config,
            id,     std::nullopt, fuel,     chart.viewClass, table.viewClass};
}

constexpr RESULT_WINDOW_KIND RunResultKind(ViewFormat format, RESULT_TEMPLATE chart, RESULT_TEMPLATE table,
                                           int command, SimResultWindow window,
                                           ResultFuel fuel = ResultFuel::None)
{
    return {format,       chart.id, table.id, command,         ResultOwner::Results,
            std::nullopt, window,   fuel,     chart.viewClass, table.viewClass};
}

// The performance curves of a comparison: its command asks which curve
// first, and then shows the window whichever it was.
constexpr RESULT_WINDOW_KIND ComparisonResultKind(ViewFormat format, RESULT_TEMPLATE chart,
                                                  RESULT_TEMPLATE table, int command)
{
    return {format,       chart.id,     table.id,         command,         ResultOwner::PerfComp,
            std::nullopt, std::nullopt, ResultFuel::None, chart.viewClass, table.viewClass};
}

// One row per view format, in the order of ViewFormat.
inline constexpr RESULT_WINDOW_KIND RESULT_WINDOW_KINDS[] = {
    ConfigResultKind(ViewFormat::Acceleration, {DocTemplateId::Acceleration, "CAcceleration"},
                     {DocTemplateId::AccelTableView, "CAccelTableView"}, ID_PERFORMANCE_ACCELERATION,
                     {RESULT_ACCELERATION, ResultSlot::Acceleration, ResultWindow::Acceleration}),
    ConfigResultKind(ViewFormat::ShiftSchedule, {DocTemplateId::ShiftSchedule, "CShiftSchedule"},
                     {DocTemplateId::ShiftTableView, "CShiftTableView"}, ID_PERFORMANCE_SHIFT_SCHEDULE,
                     {RESULT_SHIFT_SCHEDULE, ResultSlot::ShiftSchedule, ResultWindow::ShiftSchedule}),
    ConfigResultKind(ViewFormat::Gradeability, {DocTemplateId::Gradeability, "CGradeability"},
                     {DocTemplateId::GradeTableView, "CGradeTableView"}, ID_PERFORMANCE_GRADEABILITY,
                     {RESULT_GRADEABILITY, ResultSlot::Gradeability, ResultWindow::Gradeability}),
    ConfigResultKind(ViewFormat::Startability, {DocTemplateId::Startability, "CStartability"},
                     {DocTemplateId::StartTableView, "CStartTableView"}, ID_PERFORMANCE_STARTABILITY,
                     {RESULT_STARTABILITY, ResultSlot::Startability, ResultWindow::Startability}),
    ConfigResultKind(ViewFormat::OperatingRange, {DocTemplateId::OperatingRange, "COperatingRange"},
                     {DocTemplateId::RangeTableView, "CRangeTableView"}, ID_PERFORMANCE_OPERATING_RANGE,
                     {RESULT_OPERATING_RANGE, ResultSlot::OperatingRange, ResultWindow::OperatingRange}),
    ConfigResultKind(ViewFormat::FuelEconomy, {DocTemplateId::FuelEcon, "CFuelEcon"},
                     {DocTemplateId::FuelTableView, "CFuelTableView"}, ID_PERFORMANCE_FUEL_ECONOMY,
                     {RESULT_FUEL_ECONOMY, ResultSlot::FuelEconomy, ResultWindow::FuelEconomy},
                     ResultFuel::FuelMap),
    ConfigResultKind(ViewFormat::VehiclePower, {DocTemplateId::VehiclePower, "CVehiclePower"},
                     {DocTemplateId::PowerTableView, "CPowerTableView"}, ID_PERFORMANCE_VEHICLE_POWER,
                     {RESULT_VEHICLE_POWER, ResultSlot::VehiclePower, ResultWindow::VehiclePower}),
    RunResultKind(ViewFormat::IdleFuel, {DocTemplateId::IdleFuelView, "CIdleFuelView"},
                  {DocTemplateId::IdleFuelTableView, "CIdleFuelTableView"}, ID_SIMULATION_IDLE_FUEL,
                  SimResultWindow::IdleFuel, ResultFuel::FuelMap),
    RunResultKind(ViewFormat::FuelLoadRpm, {DocTemplateId::FuelHist, "CFuelHist"},
                  {DocTemplateId::FuelHistTable, "CFuelHistTable"}, ID_SIMULATION_FUEL_LOAD_RPM,
                  SimResultWindow::FuelLoadRpm, ResultFuel::FuelMap),
    RunResultKind(ViewFormat::TimeLoadRpm, {DocTemplateId::TimeHist, "CTimeHist"},
                  {DocTemplateId::TimeHistTable, "CTimeHistTable"}, ID_SIMULATION_TIME_LOAD_RPM,
                  SimResultWindow::TimeLoadRpm),
    RunResultKind(ViewFormat::TimeSpeedRpm, {DocTemplateId::SpeedHist, "CSpeedHist"},
                  {DocTemplateId::SpeedHistTable, "CSpeedHistTable"}, ID_SIMULATION_TIME_SPEED_RPM,
                  SimResultWindow::TimeSpeedRpm),
    RunResultKind(ViewFormat::GearShiftSummary, {DocTemplateId::GearView, "CGearView"},
                  {DocTemplateId::GearHistTable, "CGearHistTable"}, ID_SIMULATION_GEAR_SHIFT_SUMMARY,
                  SimResultWindow::GearShiftSummary),
    ComparisonResultKind(
        ViewFormat::PerformanceCurves, {DocTemplateId::EngPerfComparison, "CEngPerfComparison"},
        {DocTemplateId::PerfCompView, "CPerfCompView"}, ID_UTILITIES_PLOT_PERFORMANCE_CURVES),
};

// The configuration's results in the order of the Performance menu and the
// toolbar, after the configuration's own window.
inline constexpr ResultWindow PERFORMANCE_MENU_RESULTS[] = {
    ResultWindow::Acceleration,   ResultWindow::FuelEconomy,   ResultWindow::Gradeability,
    ResultWindow::OperatingRange, ResultWindow::ShiftSchedule, ResultWindow::Startability,
    ResultWindow::VehiclePower,
};

// The kind a view format chooses for.
constexpr const RESULT_WINDOW_KIND& FindResultWindowKind(ViewFormat format)
{
    return RESULT_WINDOW_KINDS[static_cast<std::size_t>(format)];
}

// The index of no row of RESULT_WINDOW_KINDS. The lookups that run at compile
// time answer with an index: GCC with the undefined-behaviour checks cannot
// compare a row's address with null in a constant expression, so those that
// answer with a pointer are for run time only.
constexpr std::size_t NO_RESULT_WINDOW_KIND = std::size(RESULT_WINDOW_KINDS);

// The row of the result a Performance command toggles; none for the
// configuration's own window.
constexpr std::size_t ResultWindowKindIndex(ResultWindow window)
{
    for (std::size_t i = 0; i < std::size(RESULT_WINDOW_KINDS); ++i)
        if (RESULT_WINDOW_KINDS[i].config && RESULT_WINDOW_KINDS[i].config->window == window)
            return i;
    return NO_RESULT_WINDOW_KIND;
}

// The row of the result a Simulation command toggles; none for the run's own
// windows.
constexpr std::size_t ResultWindowKindIndex(SimResultWindow window)
{
    for (std::size_t i = 0; i < std::size(RESULT_WINDOW_KINDS); ++i)
        if (RESULT_WINDOW_KINDS[i].run == window)
            return i;
    return NO_RESULT_WINDOW_KIND;
}

// The result a Performance command toggles; null for the configuration's own
// window.
inline const RESULT_WINDOW_KIND* FindResultWindowKind(ResultWindow window)
{
    const std::size_t row = ResultWindowKindIndex(window);
    return row == NO_RESULT_WINDOW_KIND ? nullptr : &RESULT_WINDOW_KINDS[row];
}

// The result a Simulation command toggles; null for the run's own windows.
inline const RESULT_WINDOW_KIND* FindResultWindowKind(SimResultWindow window)
{
    const std::size_t row = ResultWindowKindIndex(window);
    return row == NO_RESULT_WINDOW_KIND ? nullptr : &RESULT_WINDOW_KINDS[row];
}

// The result whose window a command opens; null for any other command.
inline const RESULT_WINDOW_KIND* FindResultWindowKindOfCommand(int command)
{
    for (const RESULT_WINDOW_KIND& kind : RESULT_WINDOW_KINDS)
        if (kind.command == command)
            return &kind;
    return nullptr;
}

// The configuration's result of a result type (ResultType); null for a type
// that is not a steady-state result.
inline const RESULT_WINDOW_KIND* FindResultWindowKindOfType(int resultType)
{
    for (const RESULT_WINDOW_KIND& kind : RESULT_WINDOW_KINDS)
        if (kind.config && kind.config->type == resultType)
            return &kind;
    return nullptr;
}

constexpr std::size_t ResultWindowKindCount(ResultOwner owner)
{
    std::size_t count = 0;
    for (const RESULT_WINDOW_KIND& kind : RESULT_WINDOW_KINDS)
        count += kind.owner == owner ? 1 : 0;
    return count;
}

// The commands of the configuration's results, in the Performance menu's
// order.
constexpr std::array<int, ResultWindowKindCount(ResultOwner::Config)> PerformanceMenuResultCommands()
{
    std::array<int, ResultWindowKindCount(ResultOwner::Config)> commands{};
    std::size_t next = 0;
    for (ResultWindow window : PERFORMANCE_MENU_RESULTS)
        if (const std::size_t row = ResultWindowKindIndex(window);
            row != NO_RESULT_WINDOW_KIND && next < commands.size())
            commands[next++] = RESULT_WINDOW_KINDS[row].command;
    return commands;
}

// The commands of a run's results, in the Simulation menu's order: that of
// their windows.
constexpr std::array<int, ResultWindowKindCount(ResultOwner::Results)> SimulationMenuResultCommands()
{
    std::array<int, ResultWindowKindCount(ResultOwner::Results)> commands{};
    std::size_t next = 0;
    for (int window = 0; window <= static_cast<int>(SimResultWindow::RouteGraph); ++window)
        if (const std::size_t row = ResultWindowKindIndex(static_cast<SimResultWindow>(window));
            row != NO_RESULT_WINDOW_KIND && next < commands.size())
            commands[next++] = RESULT_WINDOW_KINDS[row].command;
    return commands;
}

// The template of the window that formats choose for the result.
inline DocTemplateId ChosenTemplate(const RESULT_WINDOW_KIND& kind, const CViewFormats& formats)
{
    return formats.OpensTable(kind.format) ? kind.table : kind.chart;
}

namespace result_window_checks {

constexpr bool rowsFollowTheFormats()
{
    if (std::size(RESULT_WINDOW_KINDS) != CViewFormats::COUNT)
        return false;
    for (std::size_t i = 0; i < std::size(RESULT_WINDOW_KINDS); ++i)
        if (static_cast<std::size_t>(RESULT_WINDOW_KINDS[i].format) != i)
            return false;
    return true;
}

// Whether two rows name one template, command, cache slot or window.
constexpr bool sharesAnIdentity(const RESULT_WINDOW_KIND& a, const RESULT_WINDOW_KIND& b)
{
    if (a.chart == b.chart || a.chart == b.table || a.table == b.chart || a.table == b.table ||
        a.command == b.command)
        return true;
    if (a.config && b.config && (a.config->slot == b.config->slot || a.config->window == b.config->window))
        return true;
    return a.run && a.run == b.run;
}

constexpr bool noIdentityTwice()
{
    for (std::size_t i = 0; i < std::size(RESULT_WINDOW_KINDS); ++i) {
        const RESULT_WINDOW_KIND& kind = RESULT_WINDOW_KINDS[i];
        if (kind.chart == kind.table || kind.command == 0)
            return false;
        for (std::size_t j = i + 1; j < std::size(RESULT_WINDOW_KINDS); ++j)
            if (sharesAnIdentity(kind, RESULT_WINDOW_KINDS[j]))
                return false;
    }
    return true;
}

// Each window of a configuration but its own has a row; with no window twice,
// counting them is enough.
constexpr bool everyConfigWindowHasARow()
{
    return ResultWindowKindCount(ResultOwner::Config) + 1 == static_cast<std::size_t>(ResultWindow::Count) &&
           ResultWindowKindIndex(ResultWindow::Summary) == NO_RESULT_WINDOW_KIND;
}

// Every steady-state result of the core has one row, and every row of a
// configuration's result one of the core's results.
constexpr bool everySteadyStateResultHasOneRow()
{
    if (ResultWindowKindCount(ResultOwner::Config) != std::size(STEADY_STATE_RESULTS))
        return false;
    for (const STEADY_STATE_RESULT& result : STEADY_STATE_RESULTS) {
        std::size_t rows = 0;
        for (const RESULT_WINDOW_KIND& kind : RESULT_WINDOW_KINDS)
            rows += kind.config && kind.config->type == result.type ? 1 : 0;
        if (rows != 1)
            return false;
    }
    return true;
}

// The Performance menu names each configuration's result once.
constexpr bool performanceMenuHoldsEveryResultOnce()
{
    if (std::size(PERFORMANCE_MENU_RESULTS) != ResultWindowKindCount(ResultOwner::Config))
        return false;
    for (std::size_t i = 0; i < std::size(PERFORMANCE_MENU_RESULTS); ++i) {
        if (ResultWindowKindIndex(PERFORMANCE_MENU_RESULTS[i]) == NO_RESULT_WINDOW_KIND)
            return false;
        for (std::size_t j = i + 1; j < std::size(PERFORMANCE_MENU_RESULTS); ++j)
            if (PERFORMANCE_MENU_RESULTS[i] == PERFORMANCE_MENU_RESULTS[j])
                return false;
    }
    return true;
}

// Each window is registered under the name of its view class.
constexpr bool everyWindowIsNamed()
{
    for (const RESULT_WINDOW_KIND& kind : RESULT_WINDOW_KINDS)
        if (!kind.chartClass || !*kind.chartClass || !kind.tableClass || !*kind.tableClass)
            return false;
    return true;
}

} // namespace result_window_checks

// A format added without its row would leave View > Change Format without a
// window to change to.
static_assert(result_window_checks::rowsFollowTheFormats());
static_assert(result_window_checks::noIdentityTwice());
static_assert(result_window_checks::everyConfigWindowHasARow());
static_assert(result_window_checks::everySteadyStateResultHasOneRow());
static_assert(result_window_checks::performanceMenuHoldsEveryResultOnce());
static_assert(result_window_checks::everyWindowIsNamed());
