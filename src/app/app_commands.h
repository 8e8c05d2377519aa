#pragma once
// The application's commands that act on more than one document or on the
// windows: the state the command rules look at, Change Format, Units with
// its refresh, the Window commands, and the tools that open their own
// dialogs. ConnectAppCommands hands them to the main window.
#include "app/rules/command_rules.h"

#include <span>

enum class ResultWindow : int;
enum class SimResultWindow : int;
class CConfigDoc;
class CLoginPrompts;
class CResultsDoc;
class CMainFrame;
class CTorvaneApp;
class CViewFormats;
class QMdiArea;

// Environmental Conditions: the reference temperature and pressure shown in
// the user's units and, on OK, taken back into the environment, which then
// recomputes its altitude factors. Nothing while no dialog is installed.
void EditEnvironment(CTorvaneApp& app);

// The configuration a configuration command acts on: the current one, or a
// new one when none is open (none when that is refused).
CConfigDoc* ConfigForCommand(CTorvaneApp& app);
// The results a Simulation command acts on: the current ones, or a new,
// empty results document when none is open.
CResultsDoc* ResultsForCommand(CTorvaneApp& app);
// A component command (component 0..6) on ConfigForCommand's configuration.
// An error of the command (an engine whose data cannot be read) is told and
// the program goes on, whichever way the command came.
void EditComponentCommand(CTorvaneApp& app, int component);

// The program's state as the command rules see it.
COMMAND_CONTEXT MakeCommandContext(const CTorvaneApp& app, const CViewFormats& formats, const QMdiArea* area);

// Change Format: the active result window's chart becomes its table or the
// table its chart; the choice is recorded and the old window goes. Anything
// else active leaves everything as it is.
void ChangeFormat(CTorvaneApp& app, QMdiArea& area, CViewFormats& formats);

// Units: after the units dialog's OK every open document shows the new units;
// a finished run's idle analysis is converted first.
void RefreshAfterUnits(CTorvaneApp& app);

// After a login: closes the windows of the commands that the user's access
// level may not run (app/rules/login_windows.h), each as Close Window does.
// A changed document whose last window that is asks whether to save it; its
// Cancel keeps the window.
void CloseWindowsBeyondAccessLevel(CTorvaneApp& app, QMdiArea& area);

// Close All: closes the active document window again and again; stops when
// none is left or one refuses to close (the window asked last is still the
// active one). Closes the active window only for Close Window.
void CloseAllWindows(QMdiArea& area);
// Minimise All: every document window minimised, then the icons arranged.
void MinimiseAllWindows(CMainFrame& frame);

// Connects the commands above, the tools' dialogs, Select Configuration's
// companions and the command rules to the main window.
void ConnectAppCommands(CMainFrame& frame, CTorvaneApp& app, CLoginPrompts& unitsPrompts);

// The Performance commands and the result window of a configuration each
// toggles; the Simulation commands and the window of a run.
struct PERFORMANCE_RESULT_COMMAND {
    int id;
    ResultWindow window;
};
struct SIMULATION_RESULT_COMMAND {
    int id;
    SimResultWindow window;
};
std::span<const PERFORMANCE_RESULT_COMMAND> PerformanceResultCommands();
std::span<const SIMULATION_RESULT_COMMAND> SimulationResultCommands();
