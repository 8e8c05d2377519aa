// The table of command rules: every command against the states that decide
// it, and the main window taking its items' states from the table.
#include "app/main_frame.h"
#include "app/rules/command_rules.h"
#include "app/rules/command_table.h"
#include "test_classes.h"
#include "uikit/command_ids.h"

#include <QAction>
#include <QTest>

#include <functional>
#include <string>

namespace {

// A complete configuration with an advanced fuel map and a manual box, the
// user at level 0, nothing else open.
COMMAND_CONTEXT completeManual()
{
    // Fields not named here keep the struct's defaults. Rows built by with() start from this
    // state, so a change here alters what many of them prove.
    COMMAND_CONTEXT c;
    c.hasConfig = true;
    c.configComplete = true;
    c.advancedFuelMap = true;
    // Status 1 is what the performance curves rows need to be enabled; one of them sets 2 and
    // expects the command to be disabled.
    c.engineStatus = 1;
    // One open configuration is not enough for the select command, which the table expects to be
    // enabled at two.
    c.openConfigs = 1;
    c.activeWindow = true;
    return c;
}

COMMAND_CONTEXT nothingOpen()
{
    return COMMAND_CONTEXT{};
}

// One row of the table: a command, a state, and the answer expected. The context is a function, so
// the state is built afresh when the row is checked and no row can affect another. The name is
// what a failed check prints.
struct CASE {
    const char* name;
    int id;
    std::function<COMMAND_CONTEXT()> context;
    bool enabled;
    // Empty means that the command has no check mark at all, which is a different answer from
    // false, a mark that is off.
    std::optional<bool> checked;
};

// Wraps a change into a function that builds the complete manual state and then applies the change
// to it. A row thus names just what differs: setting configComplete to false leaves the engine,
// the fuel map and the active window as they were. The change is captured by value because the
// returned function is kept in the table.
template <class F> std::function<COMMAND_CONTEXT()> with(F change)
{
    return [change] {
        COMMAND_CONTEXT c = completeManual();
        change(c);
        return c;
    };
}

const std::vector<CASE>& cases()
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid. Most rules have a row on each side of their condition, differing in as little
    // as possible, so a failing name points at the condition concerned.
    static const std::vector<CASE> table = {
        // Always and never.
        {"customer with nothing open", ID_FILE_CUSTOMER, nothingOpen, true, {}},
        {"new configuration with nothing open", ID_FILE_NEW_CONFIGURATION, nothingOpen, true, {}},
        {"driveline without a configuration", ID_EDIT_DRIVELINE, nothingOpen, true, {}},
        {"printer setup with nothing open", ID_FILE_PRINT_SETUP, nothingOpen, true, {}},
        {"fuel map editor with everything", ID_UTILITIES_FUEL_MAP_EDITOR, completeManual, false, {}},
        // A current configuration.
        {"engine without a configuration", ID_EDIT_ENGINE, nothingOpen, false, {}},
        {"engine of an incomplete configuration",
         ID_EDIT_ENGINE,
         with([](auto& c) { c.configComplete = false; }),
         true,
         {}},
        {"save without a configuration", ID_FILE_SAVE_CONFIGURATION, nothingOpen, false, {}},
        {"regeneration editor of an incomplete one",
         ID_UTILITIES_REGENERATION_EDITOR,
         with([](auto& c) {
             c.configComplete = false;
             // The command also needs its dialog to be listed; the next row leaves it out on a
             // complete configuration and expects the command to be disabled.
             c.dialogs = {ID_UTILITIES_REGENERATION_EDITOR};
         }),
         true,
         {}},
        {"regeneration editor not installed", ID_UTILITIES_REGENERATION_EDITOR, completeManual, false, {}},
        {"shift schedule editor without a configuration",
         ID_UTILITIES_SHIFT_SCHEDULE,
         [] {
             // Begins from an empty state because with() would bring a configuration along. The
             // dialog is listed, so it cannot be the reason for the refusal.
             COMMAND_CONTEXT c;
             c.dialogs = {ID_UTILITIES_SHIFT_SCHEDULE};
             return c;
         },
         false,
         {}},
        // A complete one.
        {"run of an incomplete configuration",
         ID_SIMULATION_RUN,
         with([](auto& c) { c.configComplete = false; }),
         false,
         {}},
        {"run of a complete one", ID_SIMULATION_RUN, completeManual, true, {}},
        {"change format of an incomplete one",
         ID_VIEW_CHANGE_FORMAT,
         with([](auto& c) { c.configComplete = false; }),
         false,
         {}},
        {"all graphs of a complete one", ID_PERFORMANCE_ALL_GRAPHS, completeManual, true, {}},
        // The summary and the results of a configuration.
        {"summary without a configuration", ID_PERFORMANCE_SUMMARY, nothingOpen, false, false},
        {"summary of an incomplete one, open", ID_PERFORMANCE_SUMMARY, with([](auto& c) {
             // The summary needs a configuration but not a complete one, unlike the acceleration
             // row below. The mark comes from the open view.
             c.configComplete = false;
             c.openViews = {ID_PERFORMANCE_SUMMARY};
         }),
         true, true},
        {"acceleration of an incomplete one", ID_PERFORMANCE_ACCELERATION,
         with([](auto& c) { c.configComplete = false; }), false, false},
        {"acceleration open on the current one", ID_PERFORMANCE_ACCELERATION,
         with([](auto& c) { c.openViews = {ID_PERFORMANCE_ACCELERATION}; }), true, true},
        {"gradeability, another result open", ID_PERFORMANCE_GRADEABILITY,
         with([](auto& c) { c.openViews = {ID_PERFORMANCE_ACCELERATION}; }), true, false},
        {"startability whose chosen window cannot be made", ID_PERFORMANCE_STARTABILITY,
         with([](auto& c) { c.missingViews = {ID_PERFORMANCE_STARTABILITY}; }), false, false},
        // Fuel economy: not for an automatic, only with an advanced fuel map.
        {"fuel economy of a complete manual", ID_PERFORMANCE_FUEL_ECONOMY, completeManual, true, false},
        {"fuel economy of a complete automatic", ID_PERFORMANCE_FUEL_ECONOMY,
         with([](auto& c) { c.automatic = true; }), false, false},
        {"fuel economy without an advanced fuel map", ID_PERFORMANCE_FUEL_ECONOMY,
         with([](auto& c) { c.advancedFuelMap = false; }), false, false},
        {"fuel economy open on an automatic", ID_PERFORMANCE_FUEL_ECONOMY, with([](auto& c) {
             // Disabled and still checked: the mark follows the open view even where the automatic
             // rules the command out. The advisory notes at the end of the table behave
             // differently.
             c.automatic = true;
             c.openViews = {ID_PERFORMANCE_FUEL_ECONOMY};
         }),
         false, true},
        // A run's results.
        {"time in bands without results", ID_SIMULATION_TIME_LOAD_RPM, completeManual, false, false},
        {"time in bands with results, open", ID_SIMULATION_TIME_LOAD_RPM, with([](auto& c) {
             // Compared with the row above, the results enable the command and the open view sets
             // the mark.
             c.hasResults = true;
             c.openViews = {ID_SIMULATION_TIME_LOAD_RPM};
         }),
         true, true},
        {"summary of the run with results", ID_SIMULATION_SUMMARY, with([](auto& c) { c.hasResults = true; }),
         true, false},
        {"fuel bands of an automatic's run", ID_SIMULATION_FUEL_LOAD_RPM, with([](auto& c) {
             // The results are there, so the automatic is what disables the command; the run
             // summary above is enabled with results on a manual.
             c.hasResults = true;
             c.automatic = true;
         }),
         false, false},
        {"idle analysis without an advanced fuel map", ID_SIMULATION_IDLE_FUEL, with([](auto& c) {
             // Results alone are not enough here, as the advanced fuel map is needed too.
             c.hasResults = true;
             c.advancedFuelMap = false;
         }),
         false, false},
        {"idle analysis of a manual's run, open", ID_SIMULATION_IDLE_FUEL, with([](auto& c) {
             // The fuel map comes from the complete manual state, so together with the results
             // both conditions hold.
             c.hasResults = true;
             c.openViews = {ID_SIMULATION_IDLE_FUEL};
         }),
         true, true},
        // Printing.
        {"print reports with nothing open", ID_FILE_PRINT_REPORTS, nothingOpen, false, {}},
        {"print reports of a complete configuration", ID_FILE_PRINT_REPORTS, completeManual, true, {}},
        {"print reports of an incomplete one",
         ID_FILE_PRINT_REPORTS,
         with([](auto& c) { c.configComplete = false; }),
         false,
         {}},
        {"print reports with results only",
         ID_FILE_PRINT_REPORTS,
         [] {
             // No configuration at all: results by themselves are enough to print reports.
             COMMAND_CONTEXT c;
             c.hasResults = true;
             return c;
         },
         true,
         {}},
        {"print reports with a performance comparison",
         ID_FILE_PRINT_REPORTS,
         [] {
             // An open performance comparison is also enough by itself; the next row shows the
             // same for a simulation comparison.
             COMMAND_CONTEXT c;
             c.perfCompOpen = true;
             return c;
         },
         true,
         {}},
        {"print reports with a simulation comparison",
         ID_FILE_PRINT_REPORTS,
         [] {
             COMMAND_CONTEXT c;
             c.simCompOpen = true;
             return c;
         },
         true,
         {}},
        {"worksheet with an incomplete configuration",
         ID_FILE_PRINT_WORKSHEET,
         with([](auto& c) { c.configComplete = false; }),
         true,
         {}},
        {"worksheet with an empty results document",
         ID_FILE_PRINT_WORKSHEET,
         [] {
             // The document is open but hasResults is left unset, so an open results document is
             // enough for the worksheet even when it holds no results.
             COMMAND_CONTEXT c;
             c.resultsOpen = true;
             return c;
         },
         true,
         {}},
        {"worksheet with nothing open", ID_FILE_PRINT_WORKSHEET, nothingOpen, false, {}},
        // Comparisons and windows.
        {"save performance comparison, none open", ID_PERF_COMP_SAVE, completeManual, false, {}},
        {"edit performance comparison, one open",
         ID_PERF_COMP_EDIT,
         with([](auto& c) { c.perfCompOpen = true; }),
         true,
         {}},
        {"save simulation comparison as, one open",
         ID_SIM_COMP_SAVE_AS,
         with([](auto& c) { c.simCompOpen = true; }),
         true,
         {}},
        {"edit simulation comparison, only a performance one",
         ID_SIM_COMP_EDIT,
         with([](auto& c) { c.perfCompOpen = true; }),
         false,
         {}},
        {"close all without a window", ID_WINDOW_CLOSE_ALL, nothingOpen, false, {}},
        {"minimise all with a window", ID_WINDOW_MINIMISE_ALL, completeManual, true, {}},
        // Utilities.
        {"select configuration with one open", ID_UTILITIES_SELECT_CONFIGURATION, completeManual, false, {}},
        {"select configuration with two open",
         ID_UTILITIES_SELECT_CONFIGURATION,
         with([](auto& c) { c.openConfigs = 2; }),
         true,
         {}},
        {"axle comparison of an incomplete one",
         ID_UTILITIES_AXLE_COMPARISON,
         with([](auto& c) {
             // The dialog is listed so that the incomplete configuration is the one thing missing.
             // The two rows after this one complete the set: both conditions met, then the dialog
             // left out.
             c.configComplete = false;
             c.dialogs = {ID_UTILITIES_AXLE_COMPARISON};
         }),
         false,
         {}},
        {"axle comparison of a complete one",
         ID_UTILITIES_AXLE_COMPARISON,
         with([](auto& c) { c.dialogs = {ID_UTILITIES_AXLE_COMPARISON}; }),
         true,
         {}},
        {"axle comparison without its dialog", ID_UTILITIES_AXLE_COMPARISON, completeManual, false, {}},
        {"fuel map plot at level 3",
         ID_UTILITIES_FUEL_MAP_PLOT,
         with([](auto& c) {
             // The row in which everything holds: level, dialog, configuration and advanced fuel
             // map. Each of the next three rows takes away one of these, apart from the dialog.
             c.accessLevel = AccessLevel::Administrator;
             c.dialogs = {ID_UTILITIES_FUEL_MAP_PLOT};
         }),
         true,
         {}},
        {"fuel map plot at level 1",
         ID_UTILITIES_FUEL_MAP_PLOT,
         with([](auto& c) {
             // Differs from the row above in the access level alone, so Engineering is too low for
             // the plot.
             c.accessLevel = AccessLevel::Engineering;
             c.dialogs = {ID_UTILITIES_FUEL_MAP_PLOT};
         }),
         false,
         {}},
        {"fuel map plot without an advanced fuel map",
         ID_UTILITIES_FUEL_MAP_PLOT,
         with([](auto& c) {
             // The level and the dialog are right, leaving the fuel map as the reason for the
             // refusal.
             c.accessLevel = AccessLevel::Administrator;
             c.advancedFuelMap = false;
             c.dialogs = {ID_UTILITIES_FUEL_MAP_PLOT};
         }),
         false,
         {}},
        {"fuel map plot without a configuration",
         ID_UTILITIES_FUEL_MAP_PLOT,
         [] {
             COMMAND_CONTEXT c;
             c.accessLevel = AccessLevel::Administrator;
             // Set by hand because this state does not start from the complete one. Without it the
             // missing fuel map would also explain the refusal, and the row would not prove that a
             // configuration is needed.
             c.advancedFuelMap = true;
             c.dialogs = {ID_UTILITIES_FUEL_MAP_PLOT};
             return c;
         },
         false,
         {}},
        {"ratio calculator without its dialog", ID_UTILITIES_RATIO_CALCULATOR, nothingOpen, false, {}},
        {"ratio calculator with its dialog",
         ID_UTILITIES_RATIO_CALCULATOR,
         [] {
             // The calculator needs its dialog and nothing else; no configuration is open here.
             COMMAND_CONTEXT c;
             c.dialogs = {ID_UTILITIES_RATIO_CALCULATOR};
             return c;
         },
         true,
         {}},
        {"engine data editor with its dialog, no configuration",
         ID_UTILITIES_ENGINE_DATA_EDITOR,
         [] {
             // The same empty state as for the ratio calculator, with the opposite answer: this
             // editor needs a configuration even when its dialog is listed.
             COMMAND_CONTEXT c;
             c.dialogs = {ID_UTILITIES_ENGINE_DATA_EDITOR};
             return c;
         },
         false,
         {}},
        {"performance curves with the engine set, open", ID_UTILITIES_PLOT_PERFORMANCE_CURVES,
         with([](auto& c) {
             // An incomplete configuration is enough here, because engineStatus is still 1 from
             // the complete state.
             c.configComplete = false;
             c.openViews = {ID_UTILITIES_PLOT_PERFORMANCE_CURVES};
             c.dialogs = {ID_UTILITIES_PLOT_PERFORMANCE_CURVES};
         }),
         true, true},
        {"performance curves with the engine flagged", ID_UTILITIES_PLOT_PERFORMANCE_CURVES,
         with([](auto& c) {
             // Status 2 disables the command although the configuration is complete and the dialog
             // is listed. No view is open, so the mark is off as well.
             c.engineStatus = 2;
             c.dialogs = {ID_UTILITIES_PLOT_PERFORMANCE_CURVES};
         }),
         false, false},
        {"performance curves without a configuration, open", ID_UTILITIES_PLOT_PERFORMANCE_CURVES,
         [] {
             // Neither a configuration nor the dialog is present, so the command is disabled, but
             // the open view still gives it a check mark.
             COMMAND_CONTEXT c;
             c.engineStatus = 1;
             c.openViews = {ID_UTILITIES_PLOT_PERFORMANCE_CURVES};
             return c;
         },
         false, true},
        // Advisory notes: checked only while enabled.
        {"notes of a complete one without notes", ID_PERFORMANCE_ADVISORY_NOTES, completeManual, false,
         false},
        {"notes of a complete one, window shut", ID_PERFORMANCE_ADVISORY_NOTES,
         with([](auto& c) { c.advisoryNotes = 2; }), true, false},
        {"notes of a complete one, window open", ID_PERFORMANCE_ADVISORY_NOTES, with([](auto& c) {
             // The notes window has its own flag and is not looked up in openViews. The row above
             // has the same two notes with the window shut and expects the mark to be off.
             c.advisoryNotes = 2;
             c.notesWindowOpen = true;
         }),
         true, true},
        {"notes of an incomplete one, window open", ID_PERFORMANCE_ADVISORY_NOTES, with([](auto& c) {
             // The notes and the open window are as in the row above, so the incomplete
             // configuration alone turns off both the command and its mark.
             c.configComplete = false;
             c.advisoryNotes = 2;
             c.notesWindowOpen = true;
         }),
         false, false},
    };
    return table;
}

} // namespace

// Tests the rules at three levels that share no state: the rule function on its own against the
// rows above, the menu's command table for entries without a rule, and a main window that is fed a
// context and shows the outcome on its actions.
class TestCommandRules : public QObject {
    Q_OBJECT
private slots:
    void commandsAgainstStates();
    void everyMenuCommandHasItsRule();
    void theWindowTakesTheTablesStateButNeedsAHandler();
};

void TestCommandRules::commandsAgainstStates()
{
    for (const CASE& row : cases()) {
        // The context is built here, one row at a time. The check on has_value() must come first,
        // because the next two lines read through the optional.
        const std::optional<COMMAND_STATE> state = CommandState(row.id, row.context());
        QVERIFY2(state.has_value(), row.name);
        QVERIFY2(state->enabled == row.enabled, row.name);
        // Compares two optionals: an empty one equals only another empty one, so a command that
        // reports false where no mark is expected fails.
        QVERIFY2(state->checked == row.checked, row.name);
    }
}

void TestCommandRules::everyMenuCommandHasItsRule()
{
    // The window's own commands and those of the framework are left to it.
    const std::set<int> windowOwn = {
        ID_EDIT_COPY,      ID_VIEW_TOOLBAR,   ID_VIEW_STATUS_BAR, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ,
        ID_WINDOW_ARRANGE, ID_HELP_INDEX,     ID_HELP_USING,      ID_CONTEXT_HELP,   ID_HELP,
        ID_APP_EXIT,       ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE2,  ID_FILE_MRU_FILE3, ID_FILE_MRU_FILE4};
    for (const COMMAND_ENTRY& entry : CommandTable()) {
        // Exactly one of the two must hold. A command with neither a rule nor a place in the set
        // gives false != false and fails; one with both gives true != true and fails too. A new
        // menu command therefore needs a rule or an entry in the set above.
        const bool ruled = RuleOf(entry.id) != CommandRule::None;
        QVERIFY2(ruled != (windowOwn.count(entry.id) != 0), entry.menuText);
    }
}

void TestCommandRules::theWindowTakesTheTablesStateButNeedsAHandler()
{
    // The window stands alone here, without an application behind it, so its states come from the
    // context and handlers set below.
    CMainFrame frame(nullptr, 1024);
    COMMAND_CONTEXT context;
    // The function captures the local variable by reference and returns a copy of it on each call,
    // so later assignments to context reach the window when it next asks.
    frame.SetCommandContext([&context] { return context; });
    // Its own update says enabled; the table says no configuration, no run.
    frame.SetCommandHandler(
        ID_SIMULATION_RUN, [] {},
        [] {
            // The handler's own answer is yes, so the disabled state checked next can come only
            // from the table. Refresh is not called in between: setting the handler must already
            // bring the action up to date.
            return COMMAND_STATE{true, {}};
        });
    QVERIFY(!frame.Command(ID_SIMULATION_RUN)->isEnabled());
    // The same handler stays in place and just the context changes, so the switch to enabled shows
    // that the window asks for the context again.
    context = completeManual();
    frame.Refresh();
    QVERIFY(frame.Command(ID_SIMULATION_RUN)->isEnabled());
    // Ruled "always", but nothing to run.
    QVERIFY(!frame.Command(ID_UTILITIES_EXPORT_CSV)->isEnabled());
    // A check mark from the table.
    context.openViews = {ID_PERFORMANCE_ACCELERATION};
    // The context changed after the last Refresh, so the mark is expected as a result of setting
    // this handler. No update function is given this time, which leaves the table as the source of
    // the state.
    frame.SetCommandHandler(ID_PERFORMANCE_ACCELERATION, [] {});
    // The table gives this command a true or false mark, so its action has to be checkable before
    // the mark can show.
    QVERIFY(frame.Command(ID_PERFORMANCE_ACCELERATION)->isCheckable());
    QVERIFY(frame.Command(ID_PERFORMANCE_ACCELERATION)->isChecked());
}

TORVANE_TEST_CLASS(TestCommandRules)
#include "test_command_rules.moc"
