// The printing commands: the question about results older than their
// configuration, which view prints which kind of report, the page marks and
// the advisory notes that join a configuration's pages, Cancel, the preview
// with the component bar put away, and the worksheet's errors.
#include "app/app_services.h"
#include "app/main_frame.h"
#include "app/print_commands.h"
#include "app/print_reports_dialog.h"
#include "app/report_output.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "documents/results_doc.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/unit_settings.h"
#include "modal.h"
#include "reports/views/config_comp_view.h"
#include "reports/views/config_view.h"
#include "reports/views/results_view.h"
#include "reports/views/sim_comp_view.h"
#include "reports/views/torvane_view.h"
#include "scripted_sink.h"
#include "shell_test_seams.h"
#include "shots.h"
#include "simulation/sim_run_driver.h"
#include "test_classes.h"
#include "uikit/command_ids.h"
#include "uikit/doc_template.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPageLayout>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kManual = "Manual T10-1650.cfg";

// Whether Close of the system menu of the view's window is enabled.
bool closeItemEnabled(CTorvaneView& view)
{
    QMdiSubWindow* window = view.GetParentFrame();
    if (!window)
        return false;
    // The menu text carries the "&" of its shortcut letter, so "&Close" is compared as "Close". A
    // missing window or a menu without that item also counts as not enabled.
    for (QAction* action : window->systemMenu()->actions()) {
        if (action->text().remove(QLatin1Char('&')) == QLatin1String("Close"))
            return action->isEnabled();
    }
    return false;
}

// Every report sent out, with what the main window looked like meanwhile.
struct RecordingOutput : CReportOutput {
    // The state is copied at the moment of the call, because the command puts the main window back
    // before the test can look at it.
    struct Sent {
        std::string verb;
        // A QPointer turns null if the view is deleted after the report was sent, so a later
        // comparison fails instead of reading a dead view.
        QPointer<CTorvaneView> view;
        CPageSelection selection;
        bool componentBarHidden = false;
        bool closeEnabled = true;
        bool maximised = false;
    };

    explicit RecordingOutput(CMainFrame& frame) : m_Frame(frame) {}
    void Print(CTorvaneView& view, const CPageSelection& selection) override
    {
        record("print", view, selection);
    }
    void Preview(CTorvaneView& view, const CPageSelection& selection) override
    {
        record("preview", view, selection);
    }

    std::vector<Sent> sent;

private:
    // Runs inside the printing command, so the bar, the Close item and the maximised state are
    // those the user would see during the output. A view without a window is recorded as not
    // maximised.
    void record(const char* verb, CTorvaneView& view, const CPageSelection& selection)
    {
        QMdiSubWindow* frame = view.GetParentFrame();
        sent.push_back({verb, &view, selection, m_Frame.ComponentBar()->isHidden(), closeItemEnabled(view),
                        frame && frame->isMaximized()});
    }

    CMainFrame& m_Frame;
};

// Answers every Print Reports dialog shown while it lives.
class DialogAnswers {
public:
    explicit DialogAnswers(std::function<void(CPrintReportsDialog&)> answer) : m_Answer(std::move(answer))
    {
        // The lambda uses this object, and the timer that calls it is a member, so it cannot fire
        // once the object is gone.
        QObject::connect(&m_Timer, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<CPrintReportsDialog*>(QApplication::activeModalWidget())) {
                // Counted at each pass that finds the dialog open. The answer must therefore close
                // the dialog, or the same one would be counted and answered again.
                ++shown;
                m_Answer(*dialog);
            }
        });
        // A timer of zero fires whenever the event loop is idle, including the loop the modal
        // dialog runs itself. That is how the dialog gets answered while the command that opened
        // it is still waiting.
        m_Timer.start(0);
    }
    int shown = 0;

private:
    std::function<void(CPrintReportsDialog&)> m_Answer;
    QTimer m_Timer;
};

// Selects pages (of the kind, when given), then presses button.
std::function<void(CPrintReportsDialog&)> choose(std::vector<int> pages,
                                                 QPushButton* (CPrintReportsDialog::*button)() const,
                                                 QRadioButton* (CPrintReportsDialog::*kind)() const = nullptr)
{
    // Everything is captured by value, because the returned function is called long after choose
    // has returned.
    return [pages, button, kind](CPrintReportsDialog& dialog) {
        // The kind is clicked before the rows are read, so the selection is made in the list as it
        // stands for that kind.
        if (kind)
            (dialog.*kind)()->click();
        QListWidget* list = dialog.ReportList();
        // The page type is kept in each row's user data. A wanted page that is not in the list is
        // passed over without an error, and rows that were already selected stay selected.
        for (int row = 0; row < list->count(); ++row) {
            if (std::find(pages.begin(), pages.end(), list->item(row)->data(Qt::UserRole).toInt()) !=
                pages.end())
                list->item(row)->setSelected(true);
        }
        QTest::mouseClick((dialog.*button)(), Qt::LeftButton);
    };
}

// A report view on a performance comparison, where the comparison's own
// report view is still to come.
class StandInReportView : public CTorvaneView {
public:
    explicit StandInReportView(CTorvaneDoc& document) : CTorvaneView(document) {}
    std::string GetViewTitle() const override { return "Performance Comparison"; }
    // Nothing has to be drawn: the tests need only a window on a document, and reports go to the
    // recording output.
    void OnDraw(CCanvas&) override {}
};

// The shipped data, the main window with the printing commands, a
// recording output and a sink that answers every question by default.
struct Program {
    Program()
        : folders("torvane-print-commands", CAppTestFolders::Data::Shipped),
          app(CTorvaneApp::DataLoad::AtStartUp)
    {
        // Units and access level belong to the current user and not to this object, so they are
        // set here and do not depend on what an earlier case left.
        GetCurrentUser()->m_Units = CUnitSettings();
        GetCurrentUser()->SetAccessLevel(AccessLevel::Sales);
        app.SetMainWindow(&frame, frame.MdiArea());
        commands = ConnectPrintCommands(frame, app);
        // From here on reports go to the recorder and not to a printer or a preview window.
        app.Seams().reportOutput = &output;
        frame.resize(1000, 700);
        frame.show();
    }
    // The documents are closed while the frame and the sink still exist, and the seam is cleared
    // before the output it points to is destroyed.
    ~Program()
    {
        app.CloseAllDocuments();
        app.Seams().reportOutput = nullptr;
    }

    // The sample is opened where it lies in the source tree, not from a copy, so a test must not
    // save it.
    CConfigDoc* openSample(const char* sample)
    {
        return qobject_cast<CConfigDoc*>(
            app.OpenDocumentFile((fs::path(TORVANE_SOURCE_DIR) / "samples" / sample).string()));
    }
    // Makes a results document with its window and ties it to the configuration, without running a
    // simulation. Returns null when the document could not be made.
    CResultsDoc* newResults(CConfigDoc* config)
    {
        auto* results =
            qobject_cast<CResultsDoc*>(app.NewDocument(&app.GetTemplate(DocTemplateId::Results), true));
        if (results)
            results->SetConfigDoc(config);
        return results;
    }
    // Returns only after the dialog it may show has closed, so the object that answers the dialog
    // must exist before this is called.
    void printReports() { frame.Command(ID_FILE_PRINT_REPORTS)->trigger(); }

    // The order of these members matters. The folders come first, since the application loads its
    // data while it is built; the frame comes before the output, which keeps a reference to it.
    // Destruction runs the other way round.
    CAppTestFolders folders;
    CTorvaneApp app;
    CMainFrame frame;
    CScriptedSink sink;
    RecordingOutput output{frame};
    CPrintCommands* commands = nullptr;
};

// Lists the page types marked to print in rising order of their value, whatever order they were
// chosen in. Expected lists have to be written in that same order.
std::vector<int> marked(const CPageSelection& selection)
{
    std::vector<int> types;
    for (int type = 0; type < REPORT_PAGE_COUNT; ++type) {
        if (selection.Get(type) == 1)
            types.push_back(type);
    }
    return types;
}

// Opens nothing; remembers what it was asked to open.
struct ScriptedOpener : CFileOpener {
    // Installs itself for its lifetime. The destructor clears the seam and does not bring back an
    // earlier opener, so two of these must not overlap.
    explicit ScriptedOpener(bool opens) : opens(opens) { SetSeam(&CShellSeams::fileOpener, this); }
    ~ScriptedOpener() override { SetSeam(&CShellSeams::fileOpener, nullptr); }
    // The file is noted even when the answer is a refusal, so a test can tell "asked and refused"
    // from "never asked".
    bool Open(const fs::path& file) override
    {
        asked.push_back(file);
        return opens;
    }
    bool opens;
    std::vector<fs::path> asked;
};

} // namespace

// The cases trigger a command of the main window with something already waiting to answer its
// dialog, then read what the recording output received. All but the worksheet case build a Program
// for this; that one needs only an application without data, whose seam takes the scripted opener.
class TestPrintCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outdatedResultsAskFirst();
    void theAdvisoryNotesJoinAConfigurationsPages();
    void aComparisonAloneprintsThroughItsView();
    void aMissingSummaryIsOpenedToPrint();
    void cancelPrintsNothing();
    void thePreviewPutsTheComponentBarAway();
    void theWorksheetsErrors();
    void printerSetupLeavesThePrinterInPortrait();
};

void TestPrintCommands::outdatedResultsAskFirst()
{
    const std::string question = "The Simulation has not been run since the\nConfiguration was last "
                                 "modified.\nDo you wish to proceed?";
    // Each answer gets a new Program, so the counts checked at the end belong to that answer
    // alone.
    for (const int answer : {int(IDNO), int(IDYES)}) {
        Program program;
        CConfigDoc* config = program.openSample(kManual);
        QVERIFY(config);
        CResultsDoc* results = program.newResults(config);
        QVERIFY(results);
        results->MarkOutdated();

        // Declared after the Program, so it receives the question in place of the Program's own
        // sink until the end of this round.
        CScriptedSink sink({answer});
        DialogAnswers dialogs(choose({PAGE_ACCELERATION}, &CPrintReportsDialog::PrintButton,
                                     &CPrintReportsDialog::PerformanceButton));
        program.printReports();
        QCOMPARE(sink.Texts().at(0), question);
        // Only the low four bits, which hold the set of buttons, are compared. Other flags such as
        // the icon do not matter here.
        QCOMPARE(sink.Flags().at(0) & 0x0Fu, unsigned(MB_YESNO));
        // No ends the command before the dialog: nothing shown, nothing sent. Yes goes on to one
        // dialog and one report.
        QCOMPARE(dialogs.shown, answer == IDYES ? 1 : 0);
        QCOMPARE(program.output.sent.size(), std::size_t(answer == IDYES ? 1 : 0));
    }

    // Results that are not outdated are not asked about.
    Program program;
    CConfigDoc* config = program.openSample(kManual);
    QVERIFY(config && program.newResults(config));
    CScriptedSink sink;
    DialogAnswers dialogs(choose({}, &CPrintReportsDialog::CancelButton));
    // The results are newly made and were never marked outdated, so the dialog comes up at once
    // and the sink stays empty.
    program.printReports();
    QVERIFY(sink.Texts().empty());
    QCOMPARE(dialogs.shown, 1);
}

void TestPrintCommands::theAdvisoryNotesJoinAConfigurationsPages()
{
    struct Case {
        const char* name;
        std::vector<int> chosen;
        std::vector<int> marked;
    };
    // The notes join as soon as one chosen page is neither the front cover nor a comparison. The
    // cover alone prints alone; the cover with the acceleration page prints three pages, the third
    // being the notes.
    const Case cases[] = {
        {"front cover alone", {PAGE_FRONT_COVER}, {PAGE_FRONT_COVER}},
        {"the comparisons alone",
         {PAGE_PERFORMANCE_COMPARISON, PAGE_ENGINE_PERFORMANCE_COMPARISON},
         {PAGE_PERFORMANCE_COMPARISON, PAGE_ENGINE_PERFORMANCE_COMPARISON}},
        {"front cover and acceleration",
         {PAGE_FRONT_COVER, PAGE_ACCELERATION},
         {PAGE_FRONT_COVER, PAGE_ACCELERATION, PAGE_ADVISORY_NOTES}},
        {"summary letter", {PAGE_SUMMARY_LETTER}, {PAGE_SUMMARY_LETTER, PAGE_ADVISORY_NOTES}},
    };
    Program program;
    CConfigDoc* config = program.openSample(kManual);
    QVERIFY(config && config->IsConfigComplete());
    for (const Case& c : cases) {
        // One Program serves all the cases, so the reports of the case before must be dropped for
        // the count of one to hold.
        program.output.sent.clear();
        DialogAnswers dialogs(choose(c.chosen, &CPrintReportsDialog::PrintButton));
        program.printReports();
        QVERIFY2(dialogs.shown == 1, c.name);
        QVERIFY2(program.output.sent.size() == 1, c.name);
        const RecordingOutput::Sent& sent = program.output.sent.front();
        QCOMPARE(sent.verb, std::string("print"));
        // However the pages are mixed, a configuration's report goes out through the
        // configuration's own view.
        QVERIFY2(sent.view == config->FindView<CConfigView>(), c.name);
        QVERIFY2(marked(sent.selection) == c.marked, c.name);
        // Every other page type is marked not to print.
        for (int type = 0; type < REPORT_PAGE_COUNT; ++type)
            QVERIFY2(sent.selection.Get(type) == 0 || sent.selection.Get(type) == 1, c.name);
        // Print forgets the kind once the pages are out.
        QVERIFY(!program.commands->PrintsConfigPages());
    }
}

void TestPrintCommands::aComparisonAloneprintsThroughItsView()
{
    {
        // A performance comparison prints through its own table window.
        Program program;
        CTorvaneDoc* comparison =
            program.app.NewDocument(&program.app.GetTemplate(DocTemplateId::PerfComp), true);
        QVERIFY(comparison);
        auto* view = comparison->FindView<CConfigCompView>();
        QVERIFY(view);
        // With no configuration open, the comparison's view is the only one the report can go to.
        QVERIFY(!program.app.Finders().GetCurrentConfigDoc());

        DialogAnswers dialogs(choose({PAGE_PERFORMANCE_COMPARISON}, &CPrintReportsDialog::PrintButton));
        program.printReports();
        QCOMPARE(program.output.sent.size(), std::size_t(1));
        // Both sides are brought to the base class pointer, because QCOMPARE wants two values of
        // the same type.
        QCOMPARE(program.output.sent[0].view.data(), static_cast<CTorvaneView*>(view));
        QCOMPARE(marked(program.output.sent[0].selection), std::vector<int>{PAGE_PERFORMANCE_COMPARISON});
    }
    {
        // A simulation comparison prints through its own view; without
        // results it is the only page offered, and brings no advisory notes.
        Program program;
        CTorvaneDoc* comparison =
            program.app.NewDocument(&program.app.GetTemplate(DocTemplateId::SimComp), true);
        QVERIFY(comparison);
        // Written out by hand because the state of the dialog has to be checked while it is open,
        // before the pages are chosen.
        DialogAnswers dialogs([](CPrintReportsDialog& dialog) {
            QVERIFY(dialog.SimulationButton()->isChecked());
            QVERIFY(!dialog.PerformanceButton()->isEnabled());
            // The front cover is asked for on purpose. It is not in the list, so it is passed
            // over, and only the simulation comparison is marked in the end.
            choose({PAGE_FRONT_COVER, PAGE_SIMULATION_COMPARISON}, &CPrintReportsDialog::PrintButton)(dialog);
        });
        program.printReports();
        QCOMPARE(program.output.sent.size(), std::size_t(1));
        QCOMPARE(program.output.sent[0].view.data(),
                 static_cast<CTorvaneView*>(comparison->FindView<CSimCompView>()));
        QCOMPARE(marked(program.output.sent[0].selection), std::vector<int>{PAGE_SIMULATION_COMPARISON});
    }
}

void TestPrintCommands::aMissingSummaryIsOpenedToPrint()
{
    // Results with a finished run whose summary window was closed: the
    // summary opens again to print the simulation report, advisory notes
    // included.
    Program program;
    CConfigDoc* config = program.openSample(kManual);
    QVERIFY(config);
    CResultsDoc* results = program.newResults(config);
    QVERIFY(results);
    // Puts the results in the state of a finished run without running a simulation.
    results->OnRunComplete(RUN_FINISHED);
    // A second window keeps the document open while its summary closes.
    program.app.GetTemplate(DocTemplateId::SimView).SetViewClass<StandInReportView>();
    // The second window has to be open before the summary goes, because the document closes with
    // its last window. The view class is set on the template first, since the template makes the
    // view.
    results->ToggleTemplateView(&program.app.GetTemplate(DocTemplateId::SimView));
    // Deleting the window takes the view with it at once, so the check that follows needs no event
    // loop.
    delete results->FindView<CResultsView>()->GetParentFrame();
    QVERIFY(!results->FindView<CResultsView>());

    DialogAnswers dialogs(choose({PAGE_SIMULATION_LETTER}, &CPrintReportsDialog::PrintButton));
    program.printReports();
    QCOMPARE(program.output.sent.size(), std::size_t(1));
    // The summary is back although nothing but the print command was called, and the report below
    // must have gone out through this new view.
    QVERIFY(results->FindView<CResultsView>());
    QCOMPARE(program.output.sent[0].view.data(),
             static_cast<CTorvaneView*>(results->FindView<CResultsView>()));
    QCOMPARE(marked(program.output.sent[0].selection),
             (std::vector<int>{PAGE_SIMULATION_LETTER, PAGE_ADVISORY_NOTES}));
}

void TestPrintCommands::cancelPrintsNothing()
{
    Program program;
    QVERIFY(program.openSample(kManual));
    for (auto button : {&CPrintReportsDialog::CancelButton}) {
        // A page is selected before the button is pressed, so an empty output is due to Cancel and
        // not to an empty choice.
        DialogAnswers dialogs(choose({PAGE_ACCELERATION}, button));
        program.printReports();
        QCOMPARE(dialogs.shown, 1);
    }
    // Escape has to count as Cancel. The answering object of the loop above is already gone, so
    // this one alone sees the dialog.
    DialogAnswers escape([](CPrintReportsDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    program.printReports();
    QCOMPARE(escape.shown, 1);
    QVERIFY(program.output.sent.empty());
}

void TestPrintCommands::thePreviewPutsTheComponentBarAway()
{
    Program program;
    CConfigDoc* config = program.openSample(kManual);
    QVERIFY(config);
    // isHidden tells whether the bar itself was put away, whatever the state of the window around
    // it. Checked first so that the hiding seen later is the preview's doing.
    QVERIFY(!program.frame.ComponentBar()->isHidden());
    // The windows are maximised, as the program opens them on a small screen.
    config->GetResults().ToggleResultWindow(ResultWindow::Acceleration, program.frame.ViewFormats());
    const QList<QMdiSubWindow*> windows = program.frame.MdiArea()->subWindowList();
    // With a second window open, it means something that the previewed view ends up as the active
    // one.
    QVERIFY(windows.size() >= 2);
    windows.front()->showMaximized();
    DialogAnswers dialogs(choose({PAGE_ACCELERATION}, &CPrintReportsDialog::PreviewButton));
    program.printReports();
    QCOMPARE(program.output.sent.size(), std::size_t(1));
    const RecordingOutput::Sent& sent = program.output.sent.front();
    QCOMPARE(sent.verb, std::string("preview"));
    QVERIFY(sent.view == config->FindView<CConfigView>());
    // These values were recorded during the preview. The same two are read again at the end, when
    // the bar must be back and Close enabled.
    QVERIFY(sent.componentBarHidden);
    QVERIFY(!sent.closeEnabled);
    QCOMPARE(program.frame.MdiArea()->activeSubWindow(), sent.view->GetParentFrame());
    // The preview keeps the windows as they were: still maximised.
    QVERIFY(sent.maximised);
    // Asked of the live window this time: activating the previewed view must not have brought the
    // windows back to normal size, either during the preview or after it.
    QVERIFY(program.frame.MdiArea()->activeSubWindow()->isMaximized());

    QVERIFY(!program.frame.ComponentBar()->isHidden());
    QVERIFY(closeItemEnabled(*sent.view));
}

void TestPrintCommands::theWorksheetsErrors()
{
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("torvane-worksheet-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path sheet = folder / "Worksheet.pdf";
    // The stream is a temporary, so the file is written and closed by the end of the statement.
    // Only its existence counts, as the scripted opener never reads it.
    std::ofstream(sheet) << "%PDF-1.4\n";

    struct Case {
        const char* name;
        fs::path file;
        bool opens;
        std::string message; // empty: none
    };
    // In the missing case the opener would say yes, so the message can come only from the check of
    // the file itself. In the second case the file exists and the refusal comes from the opener.
    const Case cases[] = {
        {"missing", folder / "missing" / "Worksheet.pdf", true, "File not found."},
        {"nothing opens it", sheet, false, "No program registered to open the selected file."},
        {"opened", sheet, true, ""},
    };
    // The scripted opener goes into an application's seams.
    CTorvaneApp app(CTorvaneApp::DataLoad::None);
    for (const Case& c : cases) {
        CScopedRecordingSink sink;
        ScriptedOpener opener(c.opens);
        OpenWorksheet(c.file);
        if (c.message.empty()) {
            QVERIFY2(sink.Messages().empty(), c.name);
        } else {
            QVERIFY2(sink.Messages().size() == 1, c.name);
            QCOMPARE(sink.Messages()[0].text, c.message);
            QCOMPARE(sink.Messages()[0].caption, std::string("Error opening worksheet template"));
            QCOMPARE(sink.Messages()[0].flags & MB_ICONMASK, unsigned(MB_ICONERROR));
        }
        // The opener is asked once for a file that exists and not at all for a missing one, which
        // shows that the file is checked first.
        QVERIFY2(opener.asked.size() == (fs::exists(c.file) ? 1u : 0u), c.name);
    }
    fs::remove_all(folder);
}

void TestPrintCommands::printerSetupLeavesThePrinterInPortrait()
{
    Program program;
    QPrinter& printer = program.app.Services().Printer();
    // Set to landscape beforehand, so that portrait at the end is the command's work and not the
    // state the printer started in.
    printer.setPageOrientation(QPageLayout::Landscape);
    QString title;
    // Arranged before the trigger, which returns only when the dialog has closed. The title is
    // read while the dialog exists; had none come up, it would still be empty and the comparison
    // below would fail.
    WhenModal([&title](QWidget* dialog) {
        title = dialog->windowTitle();
        SaveShot(dialog, QStringLiteral("printer_setup"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    program.frame.Command(ID_FILE_PRINT_SETUP)->trigger();
    QCOMPARE(title, QStringLiteral("Printer Setup"));
    // The dialog was left with Escape, so the printer goes back to portrait even when the setup is
    // cancelled.
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    // The command must keep the same printer object, or references taken earlier, such as the one
    // above, would no longer be the application's printer.
    QCOMPARE(&program.app.Services().Printer(), &printer);
}

TORVANE_TEST_CLASS(TestPrintCommands)
#include "test_print_commands.moc"
