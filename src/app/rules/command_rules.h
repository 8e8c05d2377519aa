#pragma once
// When each command of the program can be chosen and when it shows a check
// mark, as one table of rules over a plain picture of the program's state.
// The main window asks it before a menu opens, when a document window is
// activated and when the documents change; the application fills the state.
#include "foundation/access_level.h"

#include <optional>
#include <set>

// Whether a command can be chosen now, and whether it shows a check mark (a
// command with a check value is checkable).
struct COMMAND_STATE {
    bool enabled = true;
    std::optional<bool> checked;
    friend bool operator==(const COMMAND_STATE&, const COMMAND_STATE&) = default;
};

// What the rules look at. "Current configuration" is the one the finders
// give (the active window's, else the selected one).
struct COMMAND_CONTEXT {
    bool hasConfig = false;       // a current configuration exists
    bool configComplete = false;  // ... with all seven components set
    bool automatic = false;       // ... whose transmission is an automatic
    bool advancedFuelMap = false; // ... whose engine has an advanced fuel map
    int engineStatus = 0;         // ... its engine component's status (0 not set, 1 set, 2 flagged)
    int advisoryNotes = 0;        // ... its number of advisory notes
    bool notesWindowOpen = false; // the advisory-notes window is open
    int openConfigs = 0;          // configuration documents open
    bool hasResults = false;      // the current results hold a finished run
    bool perfCompOpen = false;    // a performance comparison document is open
    bool simCompOpen = false;     // a simulation comparison document is open
    bool resultsOpen = false;     // a results document is open
    bool activeWindow = false;    // a document window is active
    AccessLevel accessLevel = AccessLevel::Sales; // the logged-in user's
    // Commands whose chart or table is open: a configuration result's on the
    // current configuration, a run's on the selected configuration's
    // results, the performance curves on the performance comparison.
    std::set<int> openViews;
    // Commands that open a dialog of their own and have it installed; the
    // others of that kind stay disabled until theirs is.
    std::set<int> dialogs;
    // Result commands whose chosen window (chart or table) cannot be made
    // yet; they stay disabled.
    std::set<int> missingViews;
};

// Which rule decides a command's state.
enum class CommandRule {
    None,              // not ruled here: the window decides (Copy, toolbar, window list...)
    Always,            // always enabled
    Never,             // never enabled
    Config,            // a current configuration exists
    ConfigComplete,    // the current configuration is complete
    PerfComp,          // a performance comparison is open
    SimComp,           // a simulation comparison is open
    Window,            // a document window is active
    Summary,           // a configuration; checked while its summary window is open
    ConfigResult,      // a complete configuration; checked while the result is open on it
    ConfigFuelResult,  // complete, no automatic, an advanced fuel map; checked while open
    RunResult,         // results; checked while open on the selected configuration's results
    RunFuelResult,     // results, an advanced fuel map, no automatic; checked while open
    PrintReports,      // a complete configuration, results or a comparison
    PrintWorksheet,    // a configuration, results or comparison document is open
    SelectConfig,      // more than one configuration open
    AxleComparison,    // a complete configuration
    FuelMapPlot,       // the user's level may run it and an advanced fuel map
    PerformanceCurves, // the engine set; checked while the curves are open
    AdvisoryNotes,     // complete with notes; checked while enabled and the notes window is open
};

// The rule of a command; None for one the table does not hold.
CommandRule RuleOf(int id);

// Commands whose dialog is installed separately (the tools' dialogs, the
// shift schedule, regeneration and performance curve editors): disabled
// until it is, whatever their rule says.
bool NeedsDialog(int id);

// The state of a command by its rule, or none for a command the table does
// not rule.
[[nodiscard]] std::optional<COMMAND_STATE> CommandState(int id, const COMMAND_CONTEXT& context);
