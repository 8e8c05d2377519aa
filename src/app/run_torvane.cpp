#include "app/run_torvane.h"

#include "app/about_dialog.h"
#include "app/app_commands.h"
#include "app/app_services.h"
#include "app/dynamometer_command.h"
#include "app/main_frame.h"
#include "app/open_commands.h"
#include "app/perf_comp_commands.h"
#include "app/pictures.h"
#include "app/print_commands.h"
#include "app/rules/startup_probe.h"
#include "app/select_config_dialog.h"
#include "app/shell_seams.h"
#include "app/sim_comp_commands.h"
#include "app/simulation_command.h"
#include "app/string_ids.h"
#include "app/title_splash.h"
#include "app/torvane_app.h"
#include "app/welcome_dialog.h"
#include "calculators/calculator_tools.h"
#include "dialogs/axle_editor_dialogs.h"
#include "dialogs/choice_dialogs.h"
#include "dialogs/component_dialog_factory.h"
#include "dialogs/config_warn_dialog.h"
#include "dialogs/engine_sel_dialog.h"
#include "dialogs/environment_dialog.h"
#include "dialogs/tire_editor_dialogs.h"
#include "dialogs/trans_ed_dialog.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "documents/journey_doc.h"
#include "documents/results_doc.h"
#include "foundation/file_lock.h"
#include "foundation/installed_files.h"
#include "foundation/language_file.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/settings_store.h"
#include "foundation/string_table.h"
#include "model/advisory_notes_window.h"
#include "model/config.h"
#include "people/accounts/access_codes.h"
#include "people/customers_dialog.h"
#include "people/qt_key_derivation.h"
#include "people/qt_login_prompts.h"
#include "people/user_admin_dialog.h"
#include "reports/dyno/dyno_report_printer.h"
#include "run_dialogs/route_select_dialog.h"
#include "uikit/command_ids.h"
#include "uikit/language_module.h"
#include "uikit/lock_wait_dialog.h"
#include "uikit/message_box_sink.h"
#include "uikit/window_helpers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QScopeGuard>
#include <QTimer>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

// Keeps the splash up until it has shown for the given time, with the event
// loop running so that it repaints and the desktop sees a live program.
void WaitForSplash(const QElapsedTimer& shown, int milliseconds)
{
    const qint64 remaining = milliseconds - shown.elapsed();
    if (remaining <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(remaining), &loop, &QEventLoop::quit);
    loop.exec();
}

void connectResultCommands(CMainFrame& frame, CTorvaneApp& torvane)
{
    for (const PERFORMANCE_RESULT_COMMAND& command : PerformanceResultCommands()) {
        const ResultWindow window = command.window;
        frame.SetCommandHandler(command.id, [&frame, &torvane, window] {
            if (CConfigDoc* config = ConfigForCommand(torvane))
                config->GetResults().ToggleResultWindow(window, frame.ViewFormats());
        });
    }
    frame.SetCommandHandler(ID_PERFORMANCE_ALL_GRAPHS, [&frame, &torvane] {
        if (CConfigDoc* config = ConfigForCommand(torvane))
            config->GetResults().OnPerformanceAllGraphs(frame.ViewFormats());
    });
}

void connectSimulationCommands(CMainFrame& frame, CTorvaneApp& torvane)
{
    frame.SetCommandHandler(ID_SIMULATION_RUN, [&frame, &torvane] {
        torvane.Simulation().OnSimulationRun();
        frame.Refresh();
    });
    for (const SIMULATION_RESULT_COMMAND& command : SimulationResultCommands()) {
        const SimResultWindow window = command.window;
        frame.SetCommandHandler(command.id, [&frame, &torvane, window] {
            if (CResultsDoc* results = ResultsForCommand(torvane))
                results->ToggleResultWindow(window, frame.ViewFormats());
        });
    }
}

// The Edit menu's component commands, in the order of the configuration's
// components.
constexpr int EDIT_COMMANDS[] = {ID_EDIT_APPLICATION, ID_EDIT_ENGINE, ID_EDIT_TRANSMISSION, ID_EDIT_DRIVELINE,
                                 ID_EDIT_TIRES,       ID_EDIT_AXLES,  ID_EDIT_ACCESSORIES};

void connectEditCommands(CMainFrame& frame, CTorvaneApp& torvane)
{
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component) {
        frame.SetCommandHandler(EDIT_COMMANDS[component], [&frame, &torvane, component] {
            EditComponentCommand(torvane, component);
            frame.Refresh();
        });
    }
    frame.SetCommandHandler(ID_PERFORMANCE_ADVISORY_NOTES, [&torvane] {
        if (CConfigDoc* config = ConfigForCommand(torvane))
            config->GetEditing().OnAdvisoryNotes();
    });
}

// What a probed start also tells of the installation, past its data: its
// pictures draw (the SVG plugin is there) and its access codes are set, so
// that a login could succeed. A milestone missing from the probe's file is
// what failed.
void probeInstallation(const CStartupProbe& probe)
{
    if (!RenderPicture(QStringLiteral("splash"), QSize(64, 64)).isNull())
        probe.Milestone("pictures");
    CSettingsStore keys(CAccessCodes::InstallationFile().path);
    const CQtKeyDerivation derivation;
    if (CAccessCodes(keys, derivation).AreSet())
        probe.Milestone("access-codes");
}

} // namespace

std::optional<FRAME_CONFIG> CurrentFrameConfig(CTorvaneApp& torvane)
{
    const CConfigDoc* config = torvane.Finders().GetCurrentConfigDoc();
    if (!config)
        return std::nullopt;
    FRAME_CONFIG shown;
    shown.title = config->GetTitle();
    for (int component = 0; component < CMainFrame::COMPONENT_COUNT; ++component)
        shown.status[static_cast<std::size_t>(component)] = config->GetComponentStatus(component);
    return shown;
}

int RunTorvane(const TORVANE_RUN& run)
{
    // Before the first window, the splash among them, so that every text
    // shown comes from the module; without one the built-in texts stay.
    CLanguageModule language;
    const LANGUAGE_FILE module = FindLanguageFile();
    // Told once, here, before any text it would have replaced is shown.
    if (!module.refusal.empty())
        ShowMessage(module.refusal, MB_OK | MB_ICONWARNING);
    if (!module.path.empty())
        // A module that Qt does not take leaves the built-in texts.
        static_cast<void>(language.Load(module.bytes));

    const CStartupProbe& probe = CStartupProbe::Get();
    // A wait for the lock of the user's records that another program holds
    // is shown, and may be stopped; a probed start, with nobody to see a
    // window, says on standard error what it waits for.
    CLockWaitDialog lockWindow;
    if (!probe.IsActive())
        SetLockWaiter(&lockWindow);
    const auto lockWaiterGone = qScopeGuard([] { SetLockWaiter(nullptr); });
    auto splash = std::make_unique<CTitle>();
    splash->show();
    QApplication::processEvents();
    probe.Milestone("splash");
    QElapsedTimer shown;
    shown.start();

    CTorvaneApp torvane;
    if (torvane.Services().DataFilesLoadMask() != 0)
        return EXIT_FAILURE;
    probe.Milestone("ready-for-login");
    if (probe.IsActive()) {
        probeInstallation(probe);
        return EXIT_SUCCESS;
    }
    WaitForSplash(shown, run.splashMilliseconds);
    splash.reset();

    CQtLoginPrompts dialogs;
    CQtKeyDerivation derivation;
    // The installation's codes, never the user's settings: a user who could
    // write their own keys there would log in at any level. Nobody logs in
    // with keys from a folder that may be someone else's.
    const INSTALLED_FILE keyFile = CAccessCodes::InstallationFile();
    if (!run.codes && !keyFile.refusal.empty()) {
        ShowMessage(keyFile.refusal, MB_OK | MB_ICONERROR);
        return EXIT_FAILURE;
    }
    CSettingsStore installationKeys(keyFile.path);
    CAccessCodes installed(installationKeys, derivation);
    CLoginPrompts& prompts = run.prompts ? *run.prompts : dialogs;
    const CAccessCodeCheck& codes = run.codes ? *run.codes : installed;
    if (!torvane.Services().Login(prompts, codes))
        return EXIT_SUCCESS;

    CMainFrame frame;
    torvane.SetMainWindow(&frame, frame.MdiArea());
    MAIN_FRAME_LINKS links;
    links.currentConfig = [&torvane] { return CurrentFrameConfig(torvane); };
    links.editComponent = [&torvane](int component) { EditComponentCommand(torvane, component); };
    links.newConfiguration = [&torvane] { torvane.NewConfiguration(); };
    links.closeRemainingDocuments = [&torvane] { torvane.CloseAllDocuments(); };
    links.openFile = [&torvane](const std::string& path) { torvane.OpenDocumentFile(path); };
    frame.SetLinks(std::move(links));
    // Later, not at once: a configuration that is closing is still listed
    // while it tells that it goes.
    torvane.Finders().SetCurrentConfigListener(
        [&frame] { QTimer::singleShot(0, &frame, &CMainFrame::Refresh); });
    if (run.boxes)
        run.boxes->SetParent(&frame);
    dialogs.SetParent(&frame);
    frame.showMaximized();

    if (run.file.empty())
        torvane.NewConfiguration();
    else
        torvane.OpenDocumentFile(run.file);

    const auto chooseCustomer = [&frame, &torvane] {
        CCustomersDialog customers(&frame);
        customers.Init();
        customers.exec();
        torvane.Services().Features().UseFeature(FEATURE_CUSTOMER_DATA);
    };
    const auto openConfiguration = [&torvane] { OnFileOpenConfiguration(torvane); };
    CCurrentUser& user = *GetCurrentUser();
    const auto welcomeWhenAsked = [&] {
        if (!user.m_ShowWelcome)
            return;
        CWelcome welcome(user, &frame);
        welcome.SetCustomerCommand(chooseCustomer);
        welcome.SetOpenConfigurationCommand(openConfiguration);
        welcome.exec();
    };
    frame.SetCommandHandler(ID_FILE_CUSTOMER, chooseCustomer);
    ConnectOpenCommands(frame, torvane);
    frame.SetCommandHandler(ID_FILE_SAVE_CONFIGURATION, [&torvane] {
        if (CConfigDoc* config = torvane.Finders().GetCurrentConfigDoc())
            config->OnFileSave();
    });
    frame.SetCommandHandler(ID_FILE_SAVE_CONFIGURATION_AS, [&torvane] {
        if (CConfigDoc* config = torvane.Finders().GetCurrentConfigDoc())
            config->OnFileSaveAs();
    });
    frame.SetCommandHandler(ID_FILE_LOGIN, [&] {
        const bool loggedIn = torvane.Services().Login(dialogs, codes);
        // A code the login recognised sets the level even when the login is
        // then cancelled: the windows follow the level, as the menu does.
        CloseWindowsBeyondAccessLevel(torvane, *frame.MdiArea());
        if (!loggedIn)
            return;
        frame.Refresh();
        welcomeWhenAsked();
    });
    frame.SetCommandHandler(ID_UTILITIES_SELECT_CONFIGURATION, [&] { SelectConfiguration(torvane, &frame); });
    connectResultCommands(frame, torvane);
    // Until each component has its own dialog, one list of its records.
    CComponentDialogFactory componentDialogs(&frame);
    CShellSeams& seams = torvane.Seams();
    seams.componentEditors = &componentDialogs;
    CCalculatorTools calculators(seams, &frame);
    CConfigWarnDlgFactory notesWindows(&frame);
    SetAdvisoryNotesWindowFactory(&notesWindows);
    CEnvironmentDialogs environment(&frame);
    seams.environmentChooser = &environment;
    CFuelMapTool fuelMap(&frame);
    seams.toolDialogs[ID_UTILITIES_FUEL_MAP_PLOT] = &fuelMap;
    CTransEdEditor transmissionEditor;
    seams.transDataEditor = &transmissionEditor;
    CAxleDataTool axleEditor(&frame);
    seams.toolDialogs[ID_UTILITIES_AXLE_DATA_EDITOR] = &axleEditor;
    CTireDataTool tireEditor(&frame);
    seams.toolDialogs[ID_UTILITIES_TIRE_DATA_EDITOR] = &tireEditor;
    CEngineDataEditorTool engineDataEditor(&frame);
    seams.toolDialogs[ID_UTILITIES_ENGINE_DATA_EDITOR] = &engineDataEditor;
    connectEditCommands(frame, torvane);
    ConnectPerfCompCommands(frame, torvane);
    ConnectSimCompCommands(frame, torvane);
    ConnectDynamometerCommand(frame, torvane);
    static CDynoReportPreview dynoReport;
    seams.dynoReportOpener = &dynoReport;
    ConnectPrintCommands(frame, torvane);
    seams.routeChooser = ChooseRoute;
    frame.SetCommandHandler(ID_SIMULATION_SELECT_ROUTE,
                            [&torvane] { torvane.Simulation().OnSimulationSelectRoute(); });
    connectSimulationCommands(frame, torvane);
    frame.SetCommandHandler(ID_UTILITIES_TESTS, [&frame, &torvane] {
        // A user without scripts of their own starts at the shipped example.
        const QString script = QFileDialog::getOpenFileName(
            &frame, QString(), FileDialogFolder(".tvn"),
            QCoreApplication::translate("CMainFrame", "Test Script Files (*.tvn);;All Files (*.*)"));
        if (script.isEmpty())
            return;
        torvane.Services().RememberOpenedFile(script.toStdString());
        torvane.Simulation().RunBatchTests(script.toStdString());
    });
    frame.SetCommandHandler(ID_CUSTOMIZE_USER_ADMINISTRATION, [&frame] {
        CUserAdminDialog administration(&frame);
        administration.exec();
    });
    // Units, Change Format, the Window commands, the tools, and the one
    // table of rules that enables and checks every command.
    ConnectAppCommands(frame, torvane, dialogs);

    welcomeWhenAsked();
    torvane.Services().OfferReleaseNotes([&frame] {
        CAboutDlg about(&frame);
        about.exec();
    });
    // The login, welcome and release notes came and went before the window
    // had the keyboard; Ctrl+N must work without a click first.
    frame.TakeBackActivation();

    const int result = QApplication::exec();
    torvane.Finders().SetCurrentConfigListener({});
    SetAdvisoryNotesWindowFactory(nullptr);
    // The dialogs go before the application: nothing may ask for them after.
    seams = CShellSeams();
    torvane.Services().Logout();
    if (run.boxes)
        run.boxes->SetParent(nullptr);
    return result;
}
