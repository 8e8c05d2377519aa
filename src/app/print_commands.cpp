/*
 * Prints or previews the reports chosen in a dialog, sets up the printer and opens the worksheet.
 * The Print Reports command collects what can be reported, runs the dialog and leaves its outcome
 * in two flags and a page selection that are shared by the methods. The flags decide which report
 * view the lookups return, and a lookup may open the view's window first. Printing looks the views
 * up again through the flags and clears them at the end, while a preview receives its view
 * directly and leaves the flags set.
 */
#include "app/print_commands.h"

#include "app/app_services.h"
#include "app/main_frame.h"
#include "app/print_reports.h"
#include "app/print_reports_dialog.h"
#include "app/report_output.h"
#include "app/shell_seams.h"
#include "app/string_ids.h"
#include "app/torvane_app.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "documents/results_doc.h"
#include "foundation/installed_files.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "reports/views/config_view.h"
#include "reports/views/results_view.h"
#include "reports/views/torvane_view.h"
#include "simulation/sim_data.h"
#include "uikit/command_ids.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

#include <system_error>

namespace {

// The fallback of GetFileOpener when there is no application or its seams name no opener.
CFileOpener g_desktopOpener;

// The first of a comparison's windows that prints reports.
CTorvaneView* firstReportView(const CTorvaneDoc* document)
{
    if (!document)
        return nullptr;
    for (CDocumentView* view : document->GetViews()) {
        if (auto* report = qobject_cast<CTorvaneView*>(view))
            return report;
    }
    return nullptr;
}

// Page types that are no reason for advisory notes: the front cover and the
// comparisons, which say nothing of the configuration's own fitness.
bool needsAdvisoryNotes(int pageType)
{
    return pageType != PAGE_FRONT_COVER && pageType != PAGE_PERFORMANCE_COMPARISON &&
           pageType != PAGE_SIMULATION_COMPARISON && pageType != PAGE_ENGINE_PERFORMANCE_COMPARISON;
}

// The Close item of a document window's system menu; none when its menu
// has no such item.
QAction* closeItem(QMdiSubWindow* frame)
{
    QMenu* menu = frame ? frame->systemMenu() : nullptr;
    if (!menu)
        return nullptr;
    // The text is compared without its mnemonic mark, so "&Close" matches. text() returns a copy,
    // so removing the mark does not change the menu.
    for (QAction* action : menu->actions()) {
        if (action->text().remove(QLatin1Char('&')) == QLatin1String("Close"))
            return action;
    }
    return nullptr;
}

} // namespace

bool CFileOpener::Open(const std::filesystem::path& file)
{
    // True means that the desktop accepted the request; the program it starts may still fail to
    // show the file.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

CFileOpener& GetFileOpener()
{
    CTorvaneApp* app = GetTorvaneApp();
    CFileOpener* installed = app ? app->Seams().fileOpener : nullptr;
    return installed ? *installed : g_desktopOpener;
}

void OpenWorksheet(const std::filesystem::path& file)
{
    const std::string caption = LoadStringOrThrow(IDS_WORKSHEET_ERROR_CAPTION);
    std::error_code error;
    // With the error code, a path that cannot be examined counts as not found instead of throwing.
    // A folder is refused in the same way.
    if (!std::filesystem::is_regular_file(file, error)) {
        ShowCaptionedMessage(LoadStringOrThrow(IDS_WORKSHEET_NOT_FOUND), caption, MB_OK | MB_ICONERROR);
        return;
    }
    if (!GetFileOpener().Open(file))
        ShowCaptionedMessage(LoadStringOrThrow(IDS_WORKSHEET_NO_PROGRAM), caption, MB_OK | MB_ICONERROR);
}

// The frame becomes the QObject parent and deletes this object along with its other children.
CPrintCommands::CPrintCommands(CMainFrame& frame, CTorvaneApp& app)
    : QObject(&frame), m_Frame(frame), m_App(app)
{
}

// Finds the view that prints the performance reports, opening its window when needed. The current
// configuration goes first; the comparison is used only when there is no current configuration,
// not when that configuration fails to give a view.
CTorvaneView* CPrintCommands::performanceView()
{
    if (!m_bPrintConfigPages)
        return nullptr;
    if (CConfigDoc* config = m_App.Finders().GetCurrentConfigDoc()) {
        // The result window is toggled only when no view exists yet. The view is then looked up
        // anew, so the answer is null if none appeared.
        if (!config->FindView<CConfigView>())
            config->GetResults().ToggleResultWindow(ResultWindow::Summary, m_Frame.ViewFormats());
        return config->FindView<CConfigView>();
    }
    return firstReportView(m_App.Finders().FindPerfCompDoc());
}

// The counterpart of performanceView for simulation reports: the current results document goes
// first, and the comparison serves only when there is none.
CTorvaneView* CPrintCommands::simulationView()
{
    if (!m_bPrintSimPages)
        return nullptr;
    if (auto* results = qobject_cast<CResultsDoc*>(m_App.Finders().GetCurrentResultsDoc())) {
        if (!results->FindView<CResultsView>())
            results->OnSimulationSummary();
        return results->FindView<CResultsView>();
    }
    return firstReportView(m_App.Finders().FindSimCompDoc());
}

void CPrintCommands::OnFilePrintReports()
{
    // Cleared at the start so that a choice from an earlier run cannot survive an early return
    // below.
    m_bPrintConfigPages = false;
    m_bPrintSimPages = false;
    CConfigDoc* config = m_App.Finders().GetCurrentConfigDoc();
    auto* results = qobject_cast<CResultsDoc*>(m_App.Finders().GetCurrentResultsDoc());
    const CTorvaneDoc* perfComp = m_App.Finders().FindPerfCompDoc();
    const CTorvaneDoc* simComp = m_App.Finders().FindSimCompDoc();

    // Asked only when both a configuration and results are present; any answer but Yes ends the
    // command before the dialog appears.
    if (config && results && results->IsOutdated() &&
        ShowMessage(LoadStringOrThrow(IDS_RESULTS_OUTDATED), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;

    const bool hasResults = results && results->HasResults();
    PRINT_REPORTS_STATE state;
    state.configComplete = config && config->IsConfigComplete();
    if (config) {
        state.configAutomatic = config->GetConfig().IsAutomatic();
        state.configNoAdvancedMap = config->GetConfig().GetEngine().IsFuelMapAdvNone();
    }
    state.hasResults = hasResults;
    // These two values describe the configuration kept with the simulation results, which is a
    // separate object from the current document's.
    if (const CConfig* run = results ? results->GetSimDataRef().GetConfig() : nullptr) {
        state.runAutomatic = run->IsAutomatic();
        state.runNoAdvancedMap = run->GetEngine().IsFuelMapAdvNone();
    }
    // A comparison counts only when one of its windows can print reports, because printing needs
    // that view later.
    state.perfComparison = firstReportView(perfComp) != nullptr;
    state.simComparison = firstReportView(simComp) != nullptr;
    state.accessLevel = GetCurrentAccessLevel();
    CPrintReportsChoice choice(state);
    const CConfigDoc* selected = m_App.Finders().GetSelectedConfig();
    CPrintReportsDialog dialog(choice, selected ? selected->GetTitle() : std::string(), &m_Frame);
    const int answer = dialog.exec();
    // If the dialog's kind cannot be chosen, both flags stay false and both lookups below return
    // null. Otherwise the kind sets one of them, so at most one view is found.
    if (choice.CanChoose(choice.GetKind())) {
        m_bPrintConfigPages = choice.GetKind() == REPORT_PERFORMANCE;
        m_bPrintSimPages = choice.GetKind() == REPORT_SIMULATION;
    }
    if (answer != QDialog::Accepted && answer != CPrintReportsDialog::PREVIEW)
        return;

    // The lookups may open windows and a preview may run for a while, so the views are held in
    // pointers that turn null if a view is destroyed.
    const QPointer<CTorvaneView> performance = performanceView();
    const QPointer<CTorvaneView> simulation = simulationView();
    if (performance || simulation) {
        // The selection outlives the command, so pages left from an earlier run are cleared before
        // the new ones are set.
        for (int type = 0; type < REPORT_PAGE_COUNT; ++type)
            m_Selection.Set(type, 0);
    }
    bool configurationPages = false;
    for (int type : choice.GetSelection()) {
        // The kind is a set of bits: a page is taken when one of its bits matches a report whose
        // view was found.
        const std::uint8_t kind = g_reportPages[static_cast<std::size_t>(type)].kind;
        if (((kind & REPORT_PERFORMANCE) && performance) || ((kind & REPORT_SIMULATION) && simulation))
            m_Selection.Set(type, 1);
        // Remembers whether any chosen page calls for advisory notes. A front cover alone does
        // not; a front cover together with a page outside the excluded types does.
        configurationPages = configurationPages || needsAdvisoryNotes(type);
    }
    // The notes are added without being chosen, but only with a complete configuration for
    // performance reports or with existing results for simulation reports.
    if (configurationPages &&
        ((performance && m_App.Finders().IsCurrentConfigComplete()) || (simulation && hasResults)))
        m_Selection.Set(PAGE_ADVISORY_NOTES, 1);

    // Accepted means print. OnFilePrint takes no arguments and relies on the flags and the
    // selection set above.
    if (answer == QDialog::Accepted) {
        OnFilePrint();
        return;
    }
    if (performance && m_bPrintConfigPages)
        preview(performance);
    if (simulation && m_bPrintSimPages)
        preview(simulation);
}

void CPrintCommands::preview(CTorvaneView* view)
{
    const QPointer<QMdiSubWindow> frame = view->GetParentFrame();
    if (frame) {
        m_Frame.MdiArea()->setActiveSubWindow(frame);
        frame->raise();
        // A minimised report window comes back; the others keep their state
        // (maximised windows stay so, rather than being piled up behind the
        // preview).
        if (frame->isMinimized())
            frame->showNormal();
    }
    // The preview fills the main window: the component bar makes room, and
    // the report's window stays open under it.
    const QPointer<QAction> close = closeItem(frame);
    // Preview works on a reference to the view, so the window's Close item is disabled until the
    // preview is over.
    if (close)
        close->setEnabled(false);
    m_Frame.SetPreviewMode(true);
    // The steps after this call undo the preparations, so they count on Preview not returning
    // before the preview has ended.
    GetReportOutput().Preview(*view, m_Selection);
    m_Frame.SetPreviewMode(false);
    // Tested again because the menu item may have been destroyed together with its window in the
    // meantime.
    if (close)
        close->setEnabled(true);
}

// Prints the views that the flags select, using the pages in m_Selection; with both flags false it
// prints nothing. The flags may be cleared only after both lookups, since each lookup reads its
// own.
void CPrintCommands::OnFilePrint()
{
    if (const QPointer<CTorvaneView> performance = performanceView())
        GetReportOutput().Print(*performance, m_Selection);
    if (const QPointer<CTorvaneView> simulation = simulationView())
        GetReportOutput().Print(*simulation, m_Selection);
    // The dynamometer report prints from its own preview once its view
    // exists; it joins here, printed once and then forgotten.
    m_bPrintConfigPages = false;
    m_bPrintSimPages = false;
}

void CPrintCommands::OnFilePrintSetup()
{
    // The application's shared printer, held by reference, so the settings chosen here also apply
    // to later uses of it.
    QPrinter& printer = m_App.Services().Printer();
    QPrintDialog dialog(&printer, &m_Frame);
    dialog.setWindowTitle(QCoreApplication::translate("CPrintCommands", "Printer Setup"));
    // Choosing the printer and its paper only: what to print is Print
    // Reports' choice, and a file is chosen when a report is printed.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // A native print dialog may contain no Qt button box, so both lookups are checked and its
    // buttons then keep their own text.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QCoreApplication::translate("CPrintCommands", "OK"));
    }
    // The answer is not needed: the dialog itself applies accepted settings to the printer, and
    // the orientation is set again after Cancel too.
    dialog.exec();
    // Reports are printed in portrait whatever the printer's own setting.
    printer.setPageOrientation(QPageLayout::Portrait);
}

void CPrintCommands::OnFilePrintWorksheet()
{
    const INSTALLED_FILE worksheet = FindInstalledFile("Worksheet.pdf");
    // A refusal text means that the file must not be opened; the text itself is the message shown
    // to the user.
    if (!worksheet.refusal.empty()) {
        ShowCaptionedMessage(worksheet.refusal, LoadStringOrThrow(IDS_WORKSHEET_ERROR_CAPTION),
                             MB_OK | MB_ICONERROR);
        return;
    }
    OpenWorksheet(worksheet.path);
}

CPrintCommands* ConnectPrintCommands(CMainFrame& frame, CTorvaneApp& app)
{
    // The frame owns the object, so the caller must not delete the returned pointer. The handlers
    // hold the same plain pointer and are themselves kept by the frame.
    auto* commands = new CPrintCommands(frame, app);
    frame.SetCommandHandler(ID_FILE_PRINT_REPORTS, [commands] { commands->OnFilePrintReports(); });
    frame.SetCommandHandler(ID_FILE_PRINT_SETUP, [commands] { commands->OnFilePrintSetup(); });
    frame.SetCommandHandler(ID_FILE_PRINT_WORKSHEET, [commands] { commands->OnFilePrintWorksheet(); });
    return commands;
}
