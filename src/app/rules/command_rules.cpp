/*
 * Works out from a command id and a snapshot of the program's state whether the command is enabled
 * and whether it is checked. RuleOf picks the rule, from the fixed table first and then from the
 * command's row in the result windows table, and CommandState tests the context's fields that the
 * rule calls for. A last step can switch a command off whatever its rule said. No state is kept
 * between calls, so the caller must ask again once the context has changed.
 */
#include "app/rules/command_rules.h"

#include "app/rules/utilities_menu.h"
#include "documents/result_window_kinds.h"
#include "uikit/command_ids.h"

#include <map>

namespace {

// A command left out keeps the state its window gives it.
const std::map<int, CommandRule>& ruleTable()
{
    using R = CommandRule;
    // Built on the first call and constant from then on. A map keeps one rule for an id, so a
    // second row for the same id would not add a condition; one of the two would be lost without a
    // message.
    static const std::map<int, CommandRule> table = {
        // Always open: the file, login, people and tools that need nothing.
        {ID_FILE_CUSTOMER, R::Always},
        {ID_FILE_LOGIN, R::Always},
        {ID_CUSTOMIZE_USER_ADMINISTRATION, R::Always},
        {ID_CUSTOMIZE_UNITS, R::Always},
        {ID_UTILITIES_RATIO_CALCULATOR, R::Always},
        {ID_FILE_NEW_CONFIGURATION, R::Always},
        {ID_FILE_OPEN_CONFIGURATION, R::Always},
        {ID_PERF_COMP_NEW, R::Always},
        {ID_PERF_COMP_OPEN, R::Always},
        {ID_SIM_COMP_OPEN, R::Always},
        {ID_SIM_COMP_NEW, R::Always},
        {ID_UTILITIES_AXLE_DATA_EDITOR, R::Always},
        {ID_UTILITIES_TIRE_DATA_EDITOR, R::Always},
        {ID_UTILITIES_ENVIRONMENT, R::Always},
        {ID_UTILITIES_DYNAMOMETER, R::Always},
        {ID_UTILITIES_EXPORT_CSV, R::Always},
        {ID_UTILITIES_DATA_VERIFICATION, R::Always},
        {ID_FILE_PRINT_SETUP, R::Always},
        // The driveline has its own dialog that works without a configuration.
        {ID_EDIT_DRIVELINE, R::Always},
        {ID_SIMULATION_SELECT_ROUTE, R::Always},
        {ID_CUSTOMIZE_OPTIONS, R::Always},
        {ID_HELP_TECHNICAL, R::Always},
        {ID_UTILITIES_TESTS, R::Always},
        {ID_CUSTOMIZE_FORMAT, R::Always},
        {ID_UTILITIES_IDLE_CALCULATOR, R::Always},
        {ID_APP_ABOUT, R::Always},

        {ID_UTILITIES_FUEL_MAP_EDITOR, R::Never},
        {ID_NEXT_PANE, R::Never},
        {ID_PREV_PANE, R::Never},

        {ID_EDIT_APPLICATION, R::Config},
        {ID_EDIT_TIRES, R::Config},
        {ID_EDIT_TRANSMISSION, R::Config},
        {ID_EDIT_ACCESSORIES, R::Config},
        {ID_EDIT_ENGINE, R::Config},
        {ID_EDIT_AXLES, R::Config},
        {ID_UTILITIES_ENGINE_DATA_EDITOR, R::Config},
        {ID_FILE_SAVE_CONFIGURATION, R::Config},
        {ID_FILE_SAVE_CONFIGURATION_AS, R::Config},
        {ID_UTILITIES_SHIFT_SCHEDULE, R::Config},
        {ID_UTILITIES_REGENERATION_EDITOR, R::Config},

        {ID_SIMULATION_RUN, R::ConfigComplete},
        {ID_PERFORMANCE_ALL_GRAPHS, R::ConfigComplete},
        {ID_VIEW_CHANGE_FORMAT, R::ConfigComplete},

        {ID_PERF_COMP_SAVE, R::PerfComp},
        {ID_PERF_COMP_SAVE_AS, R::PerfComp},
        {ID_PERF_COMP_EDIT, R::PerfComp},
        {ID_SIM_COMP_SAVE, R::SimComp},
        {ID_SIM_COMP_SAVE_AS, R::SimComp},
        {ID_SIM_COMP_EDIT, R::SimComp},

        {ID_WINDOW_CLOSE, R::Window},
        {ID_WINDOW_CLOSE_ALL, R::Window},
        {ID_WINDOW_MINIMISE_ALL, R::Window},

        // The commands of the results that open as a chart or a table are
        // ruled by their rows of the result windows table.
        {ID_PERFORMANCE_SUMMARY, R::Summary},
        {ID_SIMULATION_SUMMARY, R::RunResult},
        {ID_SIMULATION_ROUTE_GRAPH, R::RunResult},

        {ID_FILE_PRINT_REPORTS, R::PrintReports},
        {ID_FILE_PRINT_WORKSHEET, R::PrintWorksheet},
        {ID_UTILITIES_SELECT_CONFIGURATION, R::SelectConfig},
        {ID_UTILITIES_AXLE_COMPARISON, R::AxleComparison},
        {ID_UTILITIES_FUEL_MAP_PLOT, R::FuelMapPlot},
        {ID_PERFORMANCE_ADVISORY_NOTES, R::AdvisoryNotes},
    };
    return table;
}

// A result's command: open for what its document needs, and for a result
// of the engine's fuel also what the fuel needs.
CommandRule resultRule(const RESULT_WINDOW_KIND& kind)
{
    const bool fuel = kind.fuel == ResultFuel::FuelMap;
    switch (kind.owner) {
    case ResultOwner::Config:
        return fuel ? CommandRule::ConfigFuelResult : CommandRule::ConfigResult;
    case ResultOwner::Results:
        return fuel ? CommandRule::RunFuelResult : CommandRule::RunResult;
    // A comparison's result has a single rule, so the fuel flag plays no part here.
    case ResultOwner::PerfComp:
        break;
    }
    return CommandRule::PerformanceCurves;
}

bool isOpen(const COMMAND_CONTEXT& context, int id)
{
    return context.openViews.count(id) != 0;
}

} // namespace

CommandRule RuleOf(int id)
{
    const auto& table = ruleTable();
    // The fixed table wins: a row there hides the rule that the result windows table would give
    // the same command.
    if (const auto it = table.find(id); it != table.end())
        return it->second;
    if (const RESULT_WINDOW_KIND* kind = FindResultWindowKindOfCommand(id))
        return resultRule(*kind);
    return CommandRule::None;
}

// An id listed here stays disabled until it is also in the context's dialogs. The list has no
// effect on a command whose rule is None, because CommandState returns before it asks.
bool NeedsDialog(int id)
{
    switch (id) {
    case ID_UTILITIES_RATIO_CALCULATOR:
    case ID_UTILITIES_IDLE_CALCULATOR:
    case ID_UTILITIES_AXLE_COMPARISON:
    case ID_UTILITIES_ENGINE_DATA_EDITOR:
    case ID_UTILITIES_AXLE_DATA_EDITOR:
    case ID_UTILITIES_TIRE_DATA_EDITOR:
    case ID_UTILITIES_ENVIRONMENT:
    case ID_UTILITIES_FUEL_MAP_PLOT:
    case ID_UTILITIES_SHIFT_SCHEDULE:
    case ID_UTILITIES_REGENERATION_EDITOR:
    case ID_UTILITIES_PLOT_PERFORMANCE_CURVES:
        return true;
    default:
        return false;
    }
}

std::optional<COMMAND_STATE> CommandState(int id, const COMMAND_CONTEXT& c)
{
    using R = CommandRule;
    const CommandRule rule = RuleOf(id);
    // Starts enabled and without a check value, so a rule that sets no check leaves the command
    // uncheckable rather than unchecked.
    COMMAND_STATE state;
    switch (rule) {
    case R::None:
        // No state at all, which is not the same as a disabled one: the caller must leave the
        // command as its window set it.
        return std::nullopt;
    case R::Always:
        break;
    case R::Never:
        state.enabled = false;
        break;
    case R::Config:
        state.enabled = c.hasConfig;
        break;
    case R::ConfigComplete:
    case R::AxleComparison:
        state.enabled = c.hasConfig && c.configComplete;
        break;
    case R::PerfComp:
        state.enabled = c.perfCompOpen;
        break;
    case R::SimComp:
        state.enabled = c.simCompOpen;
        break;
    case R::Window:
        state.enabled = c.activeWindow;
        break;
    case R::Summary:
        state.enabled = c.hasConfig;
        state.checked = c.hasConfig && isOpen(c, id);
        break;
    case R::ConfigResult:
        state.enabled = c.hasConfig && c.configComplete;
        // Completeness is left out of the check mark: if the configuration becomes incomplete
        // while its result is open, the command is disabled but still checked.
        state.checked = c.hasConfig && isOpen(c, id);
        break;
    case R::ConfigFuelResult:
        state.enabled = c.hasConfig && c.configComplete && !c.automatic && c.advancedFuelMap;
        state.checked = c.hasConfig && isOpen(c, id);
        break;
    case R::RunResult:
        state.enabled = c.hasResults;
        state.checked = isOpen(c, id);
        break;
    case R::RunFuelResult:
        // Results alone are not enough, since the fuel map and the transmission are read from the
        // current configuration. With results, a configuration and an advanced map, an automatic
        // still disables the command.
        state.enabled = c.hasResults && c.hasConfig && c.advancedFuelMap && !c.automatic;
        state.checked = isOpen(c, id);
        break;
    case R::PrintReports:
        state.enabled = (c.hasConfig && c.configComplete) || c.hasResults || c.perfCompOpen || c.simCompOpen;
        break;
    case R::PrintWorksheet:
        // Open documents count here, not their contents: one incomplete configuration enables the
        // worksheet, while by itself it leaves the reports disabled.
        state.enabled = c.openConfigs > 0 || c.resultsOpen || c.perfCompOpen || c.simCompOpen;
        break;
    case R::SelectConfig:
        state.enabled = c.openConfigs > 1;
        break;
    case R::FuelMapPlot:
        state.enabled = c.hasConfig && CUtilitiesMenu::MayRun(id, c.accessLevel) && c.advancedFuelMap;
        break;
    case R::PerformanceCurves:
        // Status 2, a flagged engine, is refused just as 0 is.
        state.enabled = c.hasConfig && c.engineStatus == 1;
        state.checked = isOpen(c, id);
        break;
    case R::AdvisoryNotes:
        state.enabled = c.hasConfig && c.configComplete && c.advisoryNotes > 0;
        // Built on enabled, so an open notes window loses its check mark once the count of notes
        // falls to 0.
        state.checked = state.enabled && c.notesWindowOpen;
        break;
    }
    // A window that cannot be made yet, or a dialog not yet installed,
    // leaves its command with nothing to do.
    if (c.missingViews.count(id) != 0 || (NeedsDialog(id) && c.dialogs.count(id) == 0))
        state.enabled = false;
    // The ratio calculator shows the effect of the last test: its rule is Always, yet it comes
    // back disabled while its id is not in dialogs. That test changes enabled alone, so a check
    // value set by the rule is returned unchanged.
    return state;
}
