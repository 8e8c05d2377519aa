/*
 * Carries out the commands that reach across documents and windows, and gathers the program state
 * that decides which commands may run. ConnectAppCommands registers the handlers once, and each
 * handler looks up the current documents when its command comes. MakeCommandContext is registered
 * there too, and reads that state afresh on every call. Two tables built at compile time pair
 * command ids with result windows, so the command lists handed out and the open or missing marks
 * in the context come from the same rows. Commands that need a document find the current one first
 * and make a new one only when there is none.
 */
#include "app/app_commands.h"

#include "app/about_dialog.h"
#include "app/app_services.h"
#include "app/main_frame.h"
#include "app/rules/login_windows.h"
#include "app/string_ids.h"
#include "app/torvane_app.h"
#include "dataset/data_file_manager.h"
#include "dataset/data_verification_test.h"
#include "documents/component_editors.h"
#include "documents/config_comp_doc.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "documents/result_window_kinds.h"
#include "documents/results_doc.h"
#include "documents/tool_dialogs.h"
#include "foundation/current_user.h"
#include "foundation/feature_tracker.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "model/advisory_notes_window.h"
#include "model/config.h"
#include "model/display_units.h"
#include "model/environment.h"
#include "simulation/sim_data.h"
#include "uikit/command_ids.h"
#include "uikit/doc_template.h"
#include "uikit/document_view.h"
#include "uikit/view_formats.h"
#include "uikit/wait_cursor.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

namespace {

// A template without a view kind matches no view, so its windows are neither switched by Change
// Format nor closed after a login.
bool isOfTemplate(CTorvaneApp& app, DocTemplateId id, const CDocumentView& view)
{
    const std::optional<CViewClass>& kind = app.GetTemplate(id).GetViewKind();
    return kind && kind->Matches(view);
}

// The owner says which finder to ask. The result is null when no such document is open, so callers
// must test it.
CTorvaneDoc* ownerDocument(CTorvaneApp& app, ResultOwner owner)
{
    switch (owner) {
    case ResultOwner::Config:
        return app.Finders().GetCurrentConfigDoc();
    case ResultOwner::PerfComp:
        return app.Finders().FindPerfCompDoc();
    case ResultOwner::Results:
        return app.Finders().GetCurrentResultsDoc();
    }
    return nullptr;
}

// The Performance commands: the configuration's own window, then one command
// per result of the configuration.
constexpr auto CONFIG_WINDOWS = [] {
    // The size must equal one plus the number of kinds that have a config part. With three such
    // kinds there are four entries: the summary at 0 and the kinds at 1 to 3. A size too small
    // fails to compile, because the write past the end happens in a constant expression; one too
    // large would leave entries with id 0 at the end.
    std::array<PERFORMANCE_RESULT_COMMAND, 1 + ResultWindowKindCount(ResultOwner::Config)> commands{};
    commands[0] = {ID_PERFORMANCE_SUMMARY, ResultWindow::Summary};
    std::size_t next = 1;
    for (const RESULT_WINDOW_KIND& kind : RESULT_WINDOW_KINDS)
        if (kind.config)
            commands[next++] = {kind.command, kind.config->window};
    return commands;
}();

// The Simulation commands: the run's summary, one command per result of the
// run, and the route chart.
constexpr auto RUN_RESULT_WINDOWS = [] {
    // Two fixed entries enclose the kinds that have a run part. With three such kinds the array
    // holds five: the summary at 0, the kinds at 1 to 3 and the route chart at 4.
    std::array<SIMULATION_RESULT_COMMAND, 2 + ResultWindowKindCount(ResultOwner::Results)> commands{};
    commands[0] = {ID_SIMULATION_SUMMARY, SimResultWindow::Summary};
    std::size_t next = 1;
    for (const RESULT_WINDOW_KIND& kind : RESULT_WINDOW_KINDS)
        if (kind.run)
            commands[next++] = {kind.command, *kind.run};
    // After the loop next stands on the one slot still free, so the route chart must be written
    // last.
    commands[next] = {ID_SIMULATION_ROUTE_GRAPH, SimResultWindow::RouteGraph};
    return commands;
}();

// The same seven ids as the TOOLS table in ConnectAppCommands. A tool added there needs its id
// here as well, or the command context will not report that its dialog is installed.
constexpr int TOOL_COMMANDS[] = {
    ID_UTILITIES_RATIO_CALCULATOR,   ID_UTILITIES_IDLE_CALCULATOR,  ID_UTILITIES_AXLE_COMPARISON,
    ID_UTILITIES_ENGINE_DATA_EDITOR, ID_UTILITIES_AXLE_DATA_EDITOR, ID_UTILITIES_TIRE_DATA_EDITOR,
    ID_UTILITIES_FUEL_MAP_PLOT,
};

// Null when there is no area, no current window, or a window whose widget is not a document view.
CDocumentView* activeView(const QMdiArea* area)
{
    QMdiSubWindow* window = area ? area->currentSubWindow() : nullptr;
    return window ? qobject_cast<CDocumentView*>(window->widget()) : nullptr;
}

} // namespace

void EditEnvironment(CTorvaneApp& app)
{
    CEnvironmentChooser* dialog = GetEnvironmentChooser();
    CEnvironment* environment = GetEnvironment();
    if (!dialog || !environment)
        return;
    // Counted as soon as the dialog is about to open, so a cancelled dialog counts as a use too.
    app.Services().Features().UseFeature(FEATURE_ENVIRONMENTAL_CONDITIONS);
    const CUnitSettings units = CurrentUnitSettings();
    // Temperature goes through a pair of conversion functions, while pressure needs only a factor:
    // with a factor of 2 a stored 10 is shown as 20, and a typed 30 is stored as 15. The same
    // units object serves both directions, so a value left untouched comes back as it was, apart
    // from rounding.
    double temperature = units.TemperatureToDisplay(environment->m_RefTemperature);
    double pressure = environment->m_RefPressure * units.GetPressureFactor();
    if (!dialog->Run(temperature, pressure))
        return;
    // Both values are stored before Recompute, which would otherwise work with one new and one old
    // value. After a Cancel neither is touched.
    environment->m_RefTemperature = units.TemperatureFromDisplay(temperature);
    environment->m_RefPressure = pressure / units.GetPressureFactor();
    environment->Recompute();
}

std::span<const PERFORMANCE_RESULT_COMMAND> PerformanceResultCommands()
{
    // The table has static storage, so the span stays valid for the whole run of the program.
    return CONFIG_WINDOWS;
}

std::span<const SIMULATION_RESULT_COMMAND> SimulationResultCommands()
{
    return RUN_RESULT_WINDOWS;
}

CConfigDoc* ConfigForCommand(CTorvaneApp& app)
{
    if (CConfigDoc* config = app.Finders().GetCurrentConfigDoc())
        return config;
    // The new configuration is not handed back here, so the finder is asked a second time. Its
    // answer can still be null, and every caller tests for that.
    app.NewConfiguration();
    return app.Finders().GetCurrentConfigDoc();
}

CResultsDoc* ResultsForCommand(CTorvaneApp& app)
{
    // A current results document of another class fails the cast and counts as none, so a new one
    // is made. The second cast can fail too, which leaves the caller with null.
    if (auto* results = qobject_cast<CResultsDoc*>(app.Finders().GetCurrentResultsDoc()))
        return results;
    app.NewDocument(&app.GetTemplate(DocTemplateId::Results), true);
    return qobject_cast<CResultsDoc*>(app.Finders().GetCurrentResultsDoc());
}

void EditComponentCommand(CTorvaneApp& app, int component)
{
    try {
        // ConfigForCommand stands inside the try as well, so an error while a new configuration is
        // being made is told in the same way as one from the editing itself.
        if (CConfigDoc* config = ConfigForCommand(app))
            config->GetEditing().OnEditComponent(component);
    } catch (const std::exception& error) {
        ShowCaptionedMessage(error.what(), LoadStringOrThrow(IDS_ERROR_CAPTION), MB_OK | MB_ICONERROR);
    }
}

COMMAND_CONTEXT MakeCommandContext(const CTorvaneApp& constApp, const CViewFormats& formats,
                                   const QMdiArea* area)
{
    // The finders are const; the templates are looked up through the same object.
    auto& app = const_cast<CTorvaneApp&>(constApp);
    COMMAND_CONTEXT context;
    const CConfigDoc* config = app.Finders().GetCurrentConfigDoc();
    // Without a configuration the fields set in this block keep their defaults, and no Performance
    // command is entered as open or missing.
    if (config) {
        const CConfig& configuration = config->GetConfig();
        context.hasConfig = true;
        context.configComplete = config->IsConfigComplete();
        context.automatic = configuration.IsAutomatic();
        context.advancedFuelMap = !configuration.GetEngine().IsFuelMapAdvNone();
        context.engineStatus = config->GetComponentStatus(1);
        context.advisoryNotes = configuration.GetAdvisoryNoteCount();
        // Open and missing are asked separately: the first is whether the window exists now, the
        // second whether it could be opened in the format chosen for it.
        for (const PERFORMANCE_RESULT_COMMAND& entry : CONFIG_WINDOWS) {
            if (config->GetResults().HasResultWindow(entry.window))
                context.openViews.insert(entry.id);
            if (!config->GetResults().CanOpenResultWindow(entry.window, formats))
                context.missingViews.insert(entry.id);
        }
    }
    context.notesWindowOpen = IsConfigWarnDlgOpen();
    context.openConfigs = app.Finders().GetOpenConfigCount();
    context.hasResults = app.Finders().HasCurrentResults();
    context.perfCompOpen = app.Finders().FindPerfCompDoc() != nullptr;
    context.simCompOpen = app.Finders().FindSimCompDoc() != nullptr;
    context.resultsOpen = app.Finders().FindResultsDoc() != nullptr;
    context.activeWindow = area && area->currentSubWindow();
    context.accessLevel = GetCurrentAccessLevel();

    // A run's windows count on the selected configuration's results only.
    const CConfigDoc* selected = app.Finders().GetSelectedConfig();
    const auto* results =
        selected ? qobject_cast<const CResultsDoc*>(selected->GetResults().GetResultsDoc()) : nullptr;
    // Whether a run's window can be opened does not depend on a document, so missing windows are
    // entered even when there are no results. Only the open marks need them.
    for (const SIMULATION_RESULT_COMMAND& entry : RUN_RESULT_WINDOWS) {
        if (results && results->HasResultWindow(entry.window))
            context.openViews.insert(entry.id);
        if (!CResultsDoc::CanOpenResultWindow(entry.window, formats))
            context.missingViews.insert(entry.id);
    }
    const RESULT_WINDOW_KIND& curves = FindResultWindowKind(ViewFormat::PerformanceCurves);
    // The chart and the table belong to one command, so either of them being open marks that
    // command as open.
    for (DocTemplateId window : {curves.chart, curves.table}) {
        const std::optional<CViewClass>& kind = app.GetTemplate(window).GetViewKind();
        if (kind && app.Finders().FindPerfCompView(*kind))
            context.openViews.insert(curves.command);
    }
    for (int id : TOOL_COMMANDS) {
        if (GetToolDialog(id))
            context.dialogs.insert(id);
    }
    if (GetEnvironmentChooser())
        context.dialogs.insert(ID_UTILITIES_ENVIRONMENT);
    // The three editors share one owner. While it is absent none of their commands is entered as
    // having a dialog.
    if (const CComponentEditors* editors = GetComponentEditors()) {
        if (editors->HasShiftScheduleEditor())
            context.dialogs.insert(ID_UTILITIES_SHIFT_SCHEDULE);
        if (editors->HasRegenerationEditor())
            context.dialogs.insert(ID_UTILITIES_REGENERATION_EDITOR);
        if (editors->HasPerformanceCurveChooser())
            context.dialogs.insert(ID_UTILITIES_PLOT_PERFORMANCE_CURVES);
    }
    return context;
}

void ChangeFormat(CTorvaneApp& app, QMdiArea& area, CViewFormats& formats)
{
    CDocumentView* view = activeView(&area);
    if (!view)
        return;
    // The first kind whose chart or table matches the active view decides, and the function ends
    // there. For an active chart the other template is the table and TABLE is recorded; for an
    // active table it is the reverse.
    for (const RESULT_WINDOW_KIND& pair : RESULT_WINDOW_KINDS) {
        const bool isChart = isOfTemplate(app, pair.chart, *view);
        if (!isChart && !isOfTemplate(app, pair.table, *view))
            continue;
        CDocTemplate& other = app.GetTemplate(isChart ? pair.table : pair.chart);
        // A format whose other window cannot be made yet is no change at all:
        // the window the user looks at stays.
        if (!CTorvaneDoc::CanOpenTemplateView(&other))
            return;
        // Opening the other window may destroy this one. The guarded pointer then reads null, and
        // the delete below is skipped instead of hitting a dead window.
        QPointer<QMdiSubWindow> window = view->GetParentFrame();
        if (CTorvaneDoc* document = ownerDocument(app, pair.owner)) {
            // Only opened when not open already: toggling an open one would
            // close it along with the window it replaces.
            if (!document->FindView(*other.GetViewKind()))
                document->ToggleView(*other.GetViewKind(), other);
            formats.Set(pair.format, isChart ? CViewFormats::TABLE : CViewFormats::CHART);
        }
        // Deleted rather than closed: no close event is sent, so nothing can refuse it or ask a
        // question. The replacement is opened first, so the document is not without a window in
        // between.
        if (window)
            delete window.data();
        return;
    }
}

void RefreshAfterUnits(CTorvaneApp& app)
{
    // Found before any refresh: a refresh may change which window is active.
    CConfigDoc* config = app.Finders().GetCurrentConfigDoc();
    CTorvaneDoc* route = app.Finders().FindRouteDoc();
    auto* results = qobject_cast<CResultsDoc*>(app.Finders().GetCurrentResultsDoc());
    CTorvaneDoc* perfComp = app.Finders().FindPerfCompDoc();
    CTorvaneDoc* simComp = app.Finders().FindSimCompDoc();
    if (config) {
        // The notes are brought up to date before the views are redrawn, so that the views can
        // show the new ones.
        config->GetConfig().UpdateAdvisoryNotes(0, 0, true);
        config->RefreshViews();
    }
    if (route)
        route->RefreshViews();
    if (results) {
        // A results document may be open without a finished run, and then there is no idle data to
        // convert. The views are refreshed in both cases.
        if (results->HasResults()) {
            CSimData& data = results->GetSimDataRef();
            data.m_IdleData.ConvertUnits(data);
        }
        results->RefreshViews();
    }
    if (perfComp)
        perfComp->RefreshViews();
    if (simComp)
        simComp->RefreshViews();
}

void CloseWindowsBeyondAccessLevel(CTorvaneApp& app, QMdiArea& area)
{
    const std::vector<DocTemplateId> closed = WindowsClosedAtLevel(GetCurrentAccessLevel());
    if (closed.empty())
        return;
    // The windows are collected first and closed in a second pass, because closing changes the
    // area's list. Windows that hold no document view are left alone.
    QList<QPointer<QMdiSubWindow>> closing;
    for (QMdiSubWindow* window : area.subWindowList()) {
        const auto* view = qobject_cast<const CDocumentView*>(window->widget());
        if (view &&
            std::ranges::any_of(closed, [&](DocTemplateId id) { return isOfTemplate(app, id, *view); }))
            closing.append(window);
    }
    // A closing window may take others with it (its document's).
    for (const QPointer<QMdiSubWindow>& window : closing) {
        // The answer of close is not looked at: a window that refuses stays, and the loop goes on
        // with the next one.
        if (window)
            window->close();
    }
}

void CloseAllWindows(QMdiArea& area)
{
    QMdiSubWindow* asked = nullptr;
    // With A, B and C open and C current, C closes and B may become current. If B refuses it is
    // still current on the next turn, equals the window asked last, and the loop ends with A and B
    // open. Without that test it would ask B for ever.
    while (QMdiSubWindow* window = area.currentSubWindow()) {
        // Still the one asked last: its closing was refused.
        if (window == asked)
            return;
        asked = window;
        window->close();
    }
}

void MinimiseAllWindows(CMainFrame& frame)
{
    QMdiArea* area = frame.MdiArea();
    // The loop works on its own copy of the list, since minimising windows can change the
    // activation order.
    const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (QMdiSubWindow* window : windows) {
        // Minimising a hidden window would make it visible again, so hidden ones are skipped.
        if (!window->isHidden())
            window->showMinimized();
    }
    frame.ArrangeIcons();
}

void ConnectAppCommands(CMainFrame& frame, CTorvaneApp& app, CLoginPrompts& unitsPrompts)
{
    // The handlers hold references to the frame, the application and the prompts, so all three
    // must live as long as commands can arrive. The view formats are fetched when the command
    // runs, not when it is connected.
    frame.SetCommandHandler(ID_VIEW_CHANGE_FORMAT,
                            [&frame, &app] { ChangeFormat(app, *frame.MdiArea(), frame.ViewFormats()); });
    frame.SetCommandHandler(ID_CUSTOMIZE_UNITS, [&app, &unitsPrompts] {
        // The refresh follows only when EditUnits reports true, so otherwise the open views are
        // left as they are.
        if (app.Services().EditUnits(unitsPrompts))
            RefreshAfterUnits(app);
    });

    frame.SetCommandHandler(ID_WINDOW_CLOSE, [&frame] {
        if (QMdiSubWindow* window = frame.MdiArea()->currentSubWindow())
            window->close();
    });
    frame.SetCommandHandler(ID_WINDOW_CLOSE_ALL, [&frame] { CloseAllWindows(*frame.MdiArea()); });
    frame.SetCommandHandler(ID_WINDOW_MINIMISE_ALL, [&frame] { MinimiseAllWindows(frame); });
    frame.SetCommandHandler(ID_HELP_TECHNICAL, [&app, &frame] {
        app.Services().Features().UseFeature(FEATURE_HELP_TECHNICAL);
        frame.OpenHelp("technical.html");
    });
    frame.SetCommandHandler(ID_APP_ABOUT, [&frame] {
        CAboutDlg about(&frame);
        about.exec();
    });

    // The administrator's two data checks; both work on the tables in
    // memory and write beside the data files.
    frame.SetCommandHandler(ID_UTILITIES_EXPORT_CSV, [&app] {
        CWaitCursor wait;
        const std::vector<std::string> failures = app.Services().DataFiles().ExportToCsv();
        if (failures.empty())
            return;
        std::string text;
        // The line break goes in front of every failure but the first, so two failures give two
        // lines with no empty line at either end.
        for (const std::string& failure : failures)
            text += (text.empty() ? "" : "\n") + failure;
        ShowMessage(text, MB_OK | MB_ICONERROR);
    });
    frame.SetCommandHandler(ID_UTILITIES_DATA_VERIFICATION, [] {
        CWaitCursor wait;
        CDataVerificationTest test;
        // The run has shown its count of errors, or why it could not write
        // its report; the command has nothing to add.
        static_cast<void>(test.Run());
    });

    frame.SetCommandHandler(ID_UTILITIES_SHIFT_SCHEDULE, [&app] {
        if (CConfigDoc* config = ConfigForCommand(app))
            config->GetEditing().OnUserShiftSchedule();
    });
    frame.SetCommandHandler(ID_UTILITIES_REGENERATION_EDITOR, [&app] {
        if (CConfigDoc* config = ConfigForCommand(app))
            config->GetEditing().OnRegenerationEditor();
    });
    frame.SetCommandHandler(ID_UTILITIES_PLOT_PERFORMANCE_CURVES, [&frame, &app] {
        // The comparison document is made only when none is open, then looked up again. If it
        // could not be made, the cast gives null and nothing is plotted.
        if (!app.Finders().FindPerfCompDoc())
            app.NewDocument(&app.GetTemplate(DocTemplateId::PerfComp), true);
        if (auto* comparison = qobject_cast<CConfigCompDoc*>(app.Finders().FindPerfCompDoc()))
            comparison->OnPlotPerformanceCurves(frame.ViewFormats());
    });

    // The tools with dialogs of their own, with the feature each counts.
    struct TOOL {
        int id;
        int feature;
        bool needsConfig; // a configuration command: one is made when none is open
    };
    static constexpr TOOL TOOLS[] = {
        {ID_UTILITIES_RATIO_CALCULATOR, FEATURE_RATIO_CALCULATOR, false},
        {ID_UTILITIES_IDLE_CALCULATOR, FEATURE_IDLEWISE_CALC, false},
        {ID_UTILITIES_AXLE_COMPARISON, FEATURE_AXLE_COMPARISON, true},
        {ID_UTILITIES_ENGINE_DATA_EDITOR, FEATURE_ENGINE_DATA_EDITOR, false},
        {ID_UTILITIES_AXLE_DATA_EDITOR, FEATURE_AXLE_DATA_EDITOR, false},
        {ID_UTILITIES_TIRE_DATA_EDITOR, FEATURE_TIRE_DATA_EDITOR, false},
        {ID_UTILITIES_FUEL_MAP_PLOT, FEATURE_FUEL_MAP_PLOTS, true},
    };
    for (const TOOL& tool : TOOLS) {
        // Each handler keeps its own copy of its table row, and one body serves all seven tools.
        frame.SetCommandHandler(tool.id, [&app, tool] {
            // The dialog is tested before the configuration is fetched. The other way round, a
            // tool without a dialog would leave a new, unwanted configuration open.
            CToolDialog* dialog = GetToolDialog(tool.id);
            if (!dialog)
                return;
            CConfigDoc* config =
                tool.needsConfig ? ConfigForCommand(app) : app.Finders().GetCurrentConfigDoc();
            if (tool.needsConfig && !config)
                return;
            app.Services().Features().UseFeature(tool.feature);
            // The engine data editor opens on the current engine: none, nothing.
            if (tool.id == ID_UTILITIES_ENGINE_DATA_EDITOR && !config)
                return;
            // The ratio and idle calculators and the axle and tire data editors can receive a null
            // configuration here, so their dialogs must accept one. The other three get a
            // configuration that exists.
            dialog->Run(config);
        });
    }

    frame.SetCommandHandler(ID_UTILITIES_ENVIRONMENT, [&app] { EditEnvironment(app); });

    // The frame is given a function instead of a finished context, so each request sees the
    // documents, windows and access level of that moment.
    frame.SetCommandContext(
        [&frame, &app] { return MakeCommandContext(app, frame.ViewFormats(), frame.MdiArea()); });
}
