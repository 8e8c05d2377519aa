// Walks of the class of test_walkthrough.h: a run over a shipped route, the
// menus by access level, and a report previewed and printed.
#include "test_walkthrough.h"

#include "app/custom_file_dialog.h"
#include "app/main_frame.h"
#include "app/print_reports_dialog.h"
#include "app/torvane_app.h"
#include "dialogs/engine_dialog.h"
#include "documents/document_finders.h"
#include "documents/results_doc.h"
#include "documents/sim_comp_doc.h"
#include "run_dialogs/prepare_sim_dialog.h"
#include "run_dialogs/route_select_dialog.h"
#include "uikit/command_ids.h"
#include "uikit/doc_template.h"

#include <QRegularExpression>

#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRadioButton>
#include <QTest>

using namespace walk;

// A sales engineer opens two shipped samples (a manual and an automated box,
// which may be compared), chooses a route, runs the simulation with the trip
// the program proposes, watches the first run, and reads the summary of the
// runs and the automatic comparison they fill.
void TestWalkthrough::aSampleIsRunOverAShippedRoute()
{
    const fs::path manual = Sample("Manual T10-1650.cfg");
    const fs::path automated = Sample("Automated VX9-OA-1450.cfg");
    QString detailsCaption;
    QStringList endMessages;
    int runs = 0;
    int comparisonRows = -1;
    CProgressWatch watch;
    qApp->installEventFilter(&watch);
    const auto endMessage = [&](QMessageBox* box) { endMessages << box->text(); };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            OpenFile(manual),
            WithConfiguration("first opened", true).Then(Trigger(ID_FILE_OPEN_CONFIGURATION)),
            ChooseFile("choose the automated sample", automated),
            WithConfiguration("both opened", true).Then(Trigger(ID_SIMULATION_SELECT_ROUTE)),
            Modal<CRouteSelectDialog>("a route")
                .Do([](CRouteSelectDialog* select) { select->resize(600, 540); })
                .Then([](CRouteSelectDialog* select) { select->OkButton()->click(); }),
            Main("chosen")
                .When([](CMainFrame*) { return CurrentRoute() != nullptr; })
                .Then(Trigger(ID_SIMULATION_RUN)),
            Modal<CPrepareSim>("the trip proposed")
                .Do([&](CPrepareSim* details) { detailsCaption = details->windowTitle(); })
                .Shot("31-simulation-details")
                .Then([](CPrepareSim* details) { details->OkButton()->click(); }),
            // The end of each run, over the progress window.
            Modal<QMessageBox>("first run over")
                .When(RunEnded)
                .Do(endMessage)
                .Shot("33-run-ended")
                .Then(Pick(QMessageBox::Ok)),
            Modal<QMessageBox>("second run over").When(RunEnded).Do(endMessage).Then(Pick(QMessageBox::Ok)),
            Main("finished").Do([&](CMainFrame*) {
                const CDocTemplate& resultsTemplate = GetTorvaneApp()->GetTemplate(DocTemplateId::Results);
                for (CTorvaneDoc* document : resultsTemplate.GetDocuments())
                    if (const auto* results = qobject_cast<const CResultsDoc*>(document);
                        results && results->HasResults())
                        ++runs;
                const auto* comparison =
                    qobject_cast<const CSimCompDoc*>(GetTorvaneApp()->Finders().FindSimCompDoc());
                if (comparison)
                    comparisonRows = static_cast<int>(comparison->m_SimStore->m_Rows.size());
            }),
            Settled("summary-drawn").Shot("34-simulation-summary").Then([](CMainFrame* frame) {
                if (auto* comparison = GetTorvaneApp()->Finders().FindSimCompDoc())
                    if (!comparison->GetViews().empty())
                        if (QMdiSubWindow* window = comparison->GetViews().front()->GetParentFrame()) {
                            frame->MdiArea()->setActiveSubWindow(window);
                            window->showMaximized();
                        }
            }),
            Settled("comparison-drawn").Shot("35-automatic-simulation-comparison").Then(Close),
        },
        {ContinueWelcome(), DeclineNotes(), RunTheTripProposed()});
    qApp->removeEventFilter(&watch);

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QCOMPARE(detailsCaption, QStringLiteral("Manual T10-1650.cfg: Simulation Details"));
    QCOMPARE(runs, 2);
    QCOMPARE(comparisonRows, 2);
    QCOMPARE(watch.m_Caption, QStringLiteral("Manual T10-1650.cfg: Simulation Progress"));
    QVERIFY2(watch.m_Percent.startsWith(QLatin1String("Route Simulation (")), qPrintable(watch.m_Percent));
    QCOMPARE(endMessages, QStringList(2, QStringLiteral("The vehicle has completed the route successfully")));
}

// A user logs in as sales, then as engineering and as administrator, and
// looks at the Utilities menu each time; then opens the open dialog on a
// sample and reads its File Details before cancelling.
void TestWalkthrough::theMenusFollowTheAccessLevel()
{
    const fs::path sample = Sample("Manual T10-1650.cfg");
    QList<int> utilityCounts;
    QString details;
    const auto utilities = [&](const char* shot) {
        return [&utilityCounts, shot](CMainFrame* frame) {
            utilityCounts << static_cast<int>(ShowPopup(frame, QStringLiteral("&Utilities"), shot).size());
        };
    };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn("longhaul"),
            Main("sales menu").Do(utilities("38-utilities-sales")).Then(Trigger(ID_FILE_LOGIN)),
            LogIn("gearratio"),
            Main("engineering menu").Do(utilities("39-utilities-engineering")).Then(Trigger(ID_FILE_LOGIN)),
            LogIn("torquemax"),
            Main("administrator menu")
                .Do(utilities("40-utilities-administrator"))
                .Then(Trigger(ID_FILE_OPEN_CONFIGURATION)),
            Modal<CCustomFileDialog>("file details")
                .Do([&](CCustomFileDialog* files) { return FileChosen(files, sample); })
                .Do([&](CCustomFileDialog* files) {
                    files->resize(900, 560);
                    files->ShowFileSummary(QString::fromStdString(sample.string()));
                    details = files->SummaryEdit()->toPlainText();
                })
                .Shot("41-open-dialog-file-details")
                .Then([](CCustomFileDialog* files) { files->reject(); }),
            Main("done").Then(Close),
        },
        {ContinueWelcome()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    // Six items for sales, the data editors' group for engineering, all of
    // them for the administrator.
    QCOMPARE(utilityCounts.size(), 3);
    QVERIFY2(utilityCounts[0] < utilityCounts[1] && utilityCounts[1] < utilityCounts[2],
             qPrintable(QString::number(utilityCounts[0]) + QLatin1Char(' ') +
                        QString::number(utilityCounts[1]) + QLatin1Char(' ') +
                        QString::number(utilityCounts[2])));
    QVERIFY2(!details.isEmpty(), "the File Details panel stayed empty");
}

// A salesman opens a sample, gives it another engine, runs it over a shipped
// route, looks at the performance report in the preview and prints the
// simulation report to a PDF file through the print dialog.
void TestWalkthrough::aReportIsPreviewedAndPrintedToPdf()
{
    const fs::path sample = Sample("Manual T10-1650.cfg");
    const fs::path pdf = m_Root / "simulation report.pdf";
    int previewPages = 0;
    const auto pageCount = [](QPrintPreviewDialog* preview) {
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        return pages ? pages->pageCount() : 0;
    };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            OpenFile(sample),
            WithConfiguration("opened", true).Then(Trigger(ID_EDIT_ENGINE)),
            Modal<CEngineDialog>("another engine").Then([](CEngineDialog* engine) {
                ChooseRating(engine, 1160);
                engine->accept();
            }),
            Command("choose a route", ID_SIMULATION_SELECT_ROUTE),
            Modal<CRouteSelectDialog>("a route").Then(
                [](CRouteSelectDialog* select) { select->OkButton()->click(); }),
            Main("chosen")
                .When([](CMainFrame*) { return CurrentRoute() != nullptr; })
                .Then(Trigger(ID_SIMULATION_RUN)),
            Modal<CPrepareSim>("the trip").Then([](CPrepareSim* details) { details->OkButton()->click(); }),
            Modal<QMessageBox>("run over").When(RunEnded).Then(Pick(QMessageBox::Ok)),
            Command("preview asked", ID_FILE_PRINT_REPORTS),
            Modal<CPrintReportsDialog>("performance reports")
                .Do([](CPrintReportsDialog* reports) {
                    reports->resize(reports->sizeHint());
                    reports->PerformanceButton()->click();
                    SelectReports(reports, {QStringLiteral("Front Cover"), QStringLiteral("Acceleration")});
                })
                .Shot("40-print-reports-performance")
                .Then([](CPrintReportsDialog* reports) { reports->PreviewButton()->click(); }),
            Modal<QPrintPreviewDialog>("preview").Do(
                [](QPrintPreviewDialog* preview) { preview->resize(900, 760); }),
            // Looked at once the preview has made its pages.
            Modal<QPrintPreviewDialog>("preview made")
                .When([&](QPrintPreviewDialog* preview) { return pageCount(preview) > 0; })
                .Do([&](QPrintPreviewDialog* preview) { previewPages = pageCount(preview); })
                .Shot("41-print-preview")
                .Then([](QPrintPreviewDialog* preview) { preview->reject(); }),
            Main("previewed").Shot("41b-after-preview").Then(Trigger(ID_FILE_PRINT_REPORTS)),
            Modal<CPrintReportsDialog>("simulation reports")
                .Do([](CPrintReportsDialog* reports) {
                    reports->resize(reports->sizeHint());
                    reports->SimulationButton()->click();
                    reports->SelectAllButton()->click();
                })
                .Shot("42-print-reports-simulation")
                .Then([&](CPrintReportsDialog* reports) {
                    PrintTo(pdf);
                    reports->PrintButton()->click();
                }),
            Modal<QPrintDialog>("print").Shot("43-print-dialog").Then([](QPrintDialog* print) {
                print->accept();
            }),
            Settled("printed")
                .When([&](CMainFrame*) { return fs::exists(pdf); })
                .Shot("45-after-printing")
                .Then(Close),
        },
        {
            ContinueWelcome(),
            // After the run the changed configuration may be saved; not now.
            AnswerTo<QMessageBox>([](QMessageBox* box) {
                if (!box->text().startsWith(QLatin1String("Save changes")) || !box->button(QMessageBox::No))
                    return false;
                Shot(box, "39-save-after-run");
                box->button(QMessageBox::No)->click();
                return true;
            }),
            DeclineNotes(),
            RunTheTripProposed(),
        });

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    // The cover, two pages of Acceleration and the advisory notes page that
    // every report of a complete configuration gets.
    QCOMPARE(previewPages, 4);
    QVERIFY(fs::exists(pdf));
    // The printed pages, for the eye when pictures are asked for.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
    QVERIFY(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+([6-9]|[1-9][0-9])"))),
             qPrintable(text));
    QVERIFY(ShotsOfPdf(pdf, "44-printed-page"));
}
