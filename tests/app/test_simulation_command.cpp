// Run Simulation over the shipped data, the shell's command: the shipped
// sample configurations run over a short shipped route, with the route
// choice, the trip dialog and every message box answered by the test; the
// runs join the automatic simulation comparison and leave it with their
// results. The results document on its own is tested in tests/documents.
#include "app/app_services.h"
#include "app/auto_comparisons.h"
#include "app/main_frame.h"
#include "app/simulation_command.h"
#include "app/string_ids.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "documents/journey_doc.h"
#include "documents/results_doc.h"
#include "documents/sim_comp_doc.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "reports/charts/graph_views.h"
#include "reports/views/results_view.h"
#include "reports/views/sim_comp_view.h"
#include "reports/views/table_views.h"
#include "run_dialogs/prepare_sim_dialog.h"
#include "scripted_sink.h"
#include "shots.h"
#include "simulation/sim_data.h"
#include "test_classes.h"
#include "test_seams.h"
#include "uikit/doc_template.h"
#include "uikit/view_formats.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int PORT_ARTERIAL = 24; // a short shipped route

// Answers every trip dialog that opens, OK (true) or Cancel (false), in
// order, and counts the dialogs shown. The answers outlive the test that set
// them (a wait for a dialog that never came is still queued): once they run
// out, or the object goes, the wait ends without touching anything.
class TripAnswers {
public:
    explicit TripAnswers(std::deque<bool> answers) : m_State(std::make_shared<STATE>())
    {
        m_State->answers = std::move(answers);
        arm(m_State);
    }
    ~TripAnswers() { m_State->answers.clear(); }
    TripAnswers(const TripAnswers&) = delete;
    TripAnswers& operator=(const TripAnswers&) = delete;

    int Shown() const { return m_State->shown; }

private:
    struct STATE {
        std::deque<bool> answers;
        int shown = 0;
    };

    static void arm(const std::shared_ptr<STATE>& state)
    {
        QTimer::singleShot(0, [state] {
            if (state->answers.empty())
                return;
            auto* trip = qobject_cast<CPrepareSim*>(QApplication::activeModalWidget());
            if (!trip) {
                arm(state);
                return;
            }
            ++state->shown;
            const bool ok = state->answers.front();
            state->answers.pop_front();
            if (ok)
                trip->OkButton()->click();
            else
                trip->CancelButton()->click();
            arm(state);
        });
    }

    std::shared_ptr<STATE> m_State;
};

bool contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<std::string> rowNames(const CSimCompDoc& comparison)
{
    std::vector<std::string> names;
    for (const auto& row : comparison.m_SimStore->m_Rows)
        names.push_back(row->m_Description);
    return names;
}

int countStartingWith(const std::vector<std::string>& texts, const std::string& start)
{
    return static_cast<int>(std::count_if(
        texts.begin(), texts.end(), [&start](const std::string& text) { return text.rfind(start, 0) == 0; }));
}

} // namespace

class TestSimulationCommand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void completeConfigurationsRunInOpeningOrder();
    void cancellingTheSecondTripClosesOnlyItsResults();
    void withoutARouteTheCommandStops();
    void closingEarlierSummariesClosesOnlyTheSelectedOnes();
    void runsJoinTheAutomaticComparisonUntilTheirResultsClose();
    void aModifiedConfigurationIsOfferedToBeSaved();
    void aDocumentRunsOnceAndToggledTablesCloseAgain();

private:
    CConfigDoc* openSample(const std::string& name);
    void selectRoute();
    std::vector<CResultsDoc*> resultsDocuments() const;
    CSimCompDoc* simComparison() const;

    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTorvaneApp> m_App;
    std::unique_ptr<CMainFrame> m_Frame;
};

void TestSimulationCommand::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-results-document", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CTorvaneApp>(CTorvaneApp::DataLoad::AtStartUp);
    QCOMPARE(m_App->Services().DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CMainFrame>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Frame->resize(1000, 700);
    m_Frame->show();
    fs::create_directories(m_Folders->Root() / "configs");
    for (const char* name : {"Manual T10-1650.cfg", "Automatic KB-6 Severe.cfg", "Automated VX9-OA-1450.cfg"})
        fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / name, m_Folders->Root() / "configs" / name);
}

void TestSimulationCommand::cleanupTestCase()
{
    SetSeam(&CAppSeams::routeChooser, {});
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestSimulationCommand::cleanup()
{
    CScopedRecordingSink quiet;
    m_App->CloseAllDocuments();
    m_App->Finders().SetSelectedConfig(nullptr);
    SetSeam(&CAppSeams::routeChooser, {});
}

CConfigDoc* TestSimulationCommand::openSample(const std::string& name)
{
    auto* config =
        qobject_cast<CConfigDoc*>(m_App->OpenDocumentFile((m_Folders->Root() / "configs" / name).string()));
    return config && config->IsConfigComplete() ? config : nullptr;
}

void TestSimulationCommand::selectRoute()
{
    SetSeam(&CAppSeams::routeChooser, [](QWidget*, int, bool) {
        return std::optional<ROUTE_CHOICE>(ROUTE_CHOICE{PORT_ARTERIAL, false});
    });
    m_App->Simulation().OnSimulationSelectRoute();
}

std::vector<CResultsDoc*> TestSimulationCommand::resultsDocuments() const
{
    std::vector<CResultsDoc*> found;
    for (CTorvaneDoc* document : m_App->GetTemplate(DocTemplateId::Results).GetDocuments())
        found.push_back(qobject_cast<CResultsDoc*>(document));
    return found;
}

CSimCompDoc* TestSimulationCommand::simComparison() const
{
    return qobject_cast<CSimCompDoc*>(m_App->Finders().FindSimCompDoc());
}

// --- Run Simulation ---------------------------------------------------------------------

void TestSimulationCommand::completeConfigurationsRunInOpeningOrder()
{
    CScriptedSink sink;
    selectRoute();
    CConfigDoc* automatic = openSample("Automatic KB-6 Severe.cfg");
    CConfigDoc* incomplete = m_App->NewConfiguration();
    CConfigDoc* manual = openSample("Manual T10-1650.cfg");
    QVERIFY(automatic && incomplete && manual);
    QVERIFY(!incomplete->IsConfigComplete());
    m_App->Finders().SetSelectedConfig(automatic);

    TripAnswers trips({true, true});
    m_App->Simulation().OnSimulationRun();

    QCOMPARE(trips.Shown(), 2);
    const std::vector<CResultsDoc*> results = resultsDocuments();
    QCOMPARE(results.size(), std::size_t(2));
    QCOMPARE(results[0]->GetConfigDoc(), automatic);
    QCOMPARE(results[1]->GetConfigDoc(), manual);
    QCOMPARE(automatic->GetResults().GetResultsDoc(), static_cast<CTorvaneDoc*>(results[0]));
    QCOMPARE(manual->GetResults().GetResultsDoc(), static_cast<CTorvaneDoc*>(results[1]));
    QVERIFY(!incomplete->GetResults().GetResultsDoc());
    for (CResultsDoc* run : results) {
        QCOMPARE(run->GetRunState(), 1);
        QCOMPARE(run->GetEndCode(), 3);
        QVERIFY(run->FindView<CResultsView>());
        QVERIFY(run->GetSimDataRef().m_SimTable.m_TripDistance > 0.0);
        // Its printed pages name the configuration that was run, not the
        // results document.
        QCOMPARE(run->FindView<CResultsView>()->GetDocumentTitle(), run->GetConfigDoc()->GetTitle());
    }
    // The last configuration run stays selected; the command's own state is over.
    QCOMPARE(m_App->Finders().GetSelectedConfig(), manual);
    QVERIFY(!m_App->Simulation().IsRunInProgress());
    QVERIFY(!m_App->Simulation().GetRunRoundTrip());
    // Each run told how it ended; saved configurations are not offered to be saved.
    QCOMPARE(countStartingWith(sink.Texts(), "The vehicle has completed the route successfully"), 2);
    QCOMPARE(countStartingWith(sink.Texts(), "Save changes to"), 0);
    // The first run fixed the automatic comparison's transmission kind: the
    // manual one is refused, but keeps its results.
    const CSimCompDoc* comparison = simComparison();
    QVERIFY(comparison);
    QCOMPARE(comparison->GetTitle(), std::string("AUTOCOMP.SCT"));
    QCOMPARE(rowNames(*comparison), std::vector<std::string>{"Automatic KB-6 Severe.cfg"});
    QVERIFY(contains(sink.Texts(), "It is not possible to mix Manual and Automatic Configurations"));

    // A window of the first run speaks for its configuration.
    m_Frame->MdiArea()->setActiveSubWindow(results[0]->FindView<CResultsView>()->GetParentFrame());
    QCOMPARE(m_App->Finders().GetSelectedConfig(), automatic);

    // What a user sees of the second run.
    if (QMdiSubWindow* frame = results[1]->FindView<CResultsView>()->GetParentFrame()) {
        frame->resize(frame->sizeHint());
        QApplication::processEvents();
        SaveShot(frame, QStringLiteral("results_summary"));
        // A results document has no file: the caption is the view's title.
        QCOMPARE(frame->windowTitle(), QStringLiteral("Simulation Summary"));
    }
}

void TestSimulationCommand::cancellingTheSecondTripClosesOnlyItsResults()
{
    CScriptedSink sink;
    selectRoute();
    CConfigDoc* first = openSample("Manual T10-1650.cfg");
    CConfigDoc* second = openSample("Automatic KB-6 Severe.cfg");
    QVERIFY(first && second);

    TripAnswers trips({true, false});
    m_App->Simulation().OnSimulationRun();

    QCOMPARE(trips.Shown(), 2);
    const std::vector<CResultsDoc*> results = resultsDocuments();
    QCOMPARE(results.size(), std::size_t(1));
    QCOMPARE(results[0]->GetConfigDoc(), first);
    QCOMPARE(results[0]->GetRunState(), 1);
    QVERIFY(!second->GetResults().GetResultsDoc());
    QCOMPARE(m_App->Finders().GetSelectedConfig(), second);
    QVERIFY(simComparison());
    QCOMPARE(rowNames(*simComparison()), std::vector<std::string>{"Manual T10-1650.cfg"});
}

void TestSimulationCommand::withoutARouteTheCommandStops()
{
    CScriptedSink sink;
    QVERIFY(openSample("Manual T10-1650.cfg"));
    int asked = 0;
    SetSeam(&CAppSeams::routeChooser, [&asked](QWidget*, int, bool) {
        ++asked;
        return std::optional<ROUTE_CHOICE>();
    });
    TripAnswers trips({false});

    m_App->Simulation().OnSimulationRun();

    QCOMPARE(asked, 1);
    QVERIFY(!m_App->Finders().FindRouteDoc());
    QVERIFY(resultsDocuments().empty());
    QCOMPARE(sink.Texts(), std::vector<std::string>{
                               "Warning: you cannot run a simulation\nunless you Select a Route first"});
    QCOMPARE(trips.Shown(), 0);
}

void TestSimulationCommand::closingEarlierSummariesClosesOnlyTheSelectedOnes()
{
    CScriptedSink firstRun;
    selectRoute();
    CConfigDoc* manual = openSample("Manual T10-1650.cfg");
    CConfigDoc* automatic = openSample("Automatic KB-6 Severe.cfg");
    QVERIFY(manual && automatic);
    TripAnswers trips({true, true});
    m_App->Simulation().OnSimulationRun();
    QCOMPARE(trips.Shown(), 2);
    QPointer<CResultsDoc> manualResults = qobject_cast<CResultsDoc*>(manual->GetResults().GetResultsDoc());
    QPointer<CResultsDoc> automaticResults =
        qobject_cast<CResultsDoc*>(automatic->GetResults().GetResultsDoc());
    QVERIFY(manualResults && automaticResults);
    m_App->Finders().SetSelectedConfig(manual);

    {
        // Cancel: nothing changes, nothing runs.
        CScriptedSink sink({IDCANCEL});
        m_App->Simulation().OnSimulationRun();
        QCOMPARE(sink.Texts(), std::vector<std::string>{"Close existing simulation results and continue?"});
        QCOMPARE(sink.Flags()[0] & MB_BUTTONMASK, unsigned(MB_OKCANCEL));
        QVERIFY(manualResults && automaticResults);
        QCOMPARE(m_App->Finders().GetSelectedConfig(), manual);
    }
    {
        // OK: the selected configuration's summary goes, and with it its
        // results; the other configuration's stay. Both trips are cancelled.
        CScriptedSink sink({IDOK});
        TripAnswers none({false, false});
        m_App->Simulation().OnSimulationRun();
        QCOMPARE(none.Shown(), 2);
        QVERIFY(!manualResults);
        QVERIFY(automaticResults);
        QCOMPARE(automatic->GetResults().GetResultsDoc(), static_cast<CTorvaneDoc*>(automaticResults.data()));
        QVERIFY(!manual->GetResults().GetResultsDoc());
        QCOMPARE(resultsDocuments().size(), std::size_t(1));
    }
}

// Two runs of one transmission kind join the automatic comparison, which is
// saved as "AutoComp.sct" in the user data folder and reopens as a
// simulation comparison; closing a run's results takes its row out, and a
// new run of the same configuration joins again.
void TestSimulationCommand::runsJoinTheAutomaticComparisonUntilTheirResultsClose()
{
    CScriptedSink sink;
    selectRoute();
    CConfigDoc* manual = openSample("Manual T10-1650.cfg");
    CConfigDoc* automated = openSample("Automated VX9-OA-1450.cfg");
    QVERIFY(manual && automated);
    {
        TripAnswers trips({true, true});
        m_App->Simulation().OnSimulationRun();
        QCOMPARE(trips.Shown(), 2);
    }
    QVERIFY(m_App->Comparisons().IsAutoComparisonSuppressed());
    CSimCompDoc* comparison = simComparison();
    QVERIFY(comparison);
    const fs::path automatic = fs::path(GetUserDataFolder()) / "AutoComp.sct";
    QCOMPARE(comparison->GetPathName(), automatic.string());
    QCOMPARE(comparison->m_SimStore->m_Comment, std::string("Automatic simulation comparison."));
    QCOMPARE(rowNames(*comparison),
             (std::vector<std::string>{"Manual T10-1650.cfg", "Automated VX9-OA-1450.cfg"}));
    const auto* manualRun = qobject_cast<CResultsDoc*>(manual->GetResults().GetResultsDoc());
    QVERIFY(manualRun);
    QVERIFY(!comparison->m_SimStore->m_RouteName.empty());
    QCOMPARE(comparison->m_SimStore->m_RouteName, manualRun->GetSimDataRef().m_SimTable.m_RouteName);
    QVERIFY(!comparison->IsModified());
    const double economy = comparison->m_SimStore->m_Rows[1]->m_FuelEconomy;
    QVERIFY(economy > 0.0);

    if (QMdiSubWindow* frame = comparison->FindView<CSimCompView>()->GetParentFrame()) {
        m_Frame->MdiArea()->setActiveSubWindow(frame);
        frame->resize(frame->sizeHint().width(), 300);
        QApplication::processEvents();
        SaveShot(frame, QStringLiteral("sim_comp_view"));
        QCOMPARE(frame->windowTitle(), QStringLiteral("AUTOCOMP.SCT: Simulation Comparison Table"));
    }

    // The file reopens as a simulation comparison with both runs.
    comparison->OnCloseDocument();
    comparison = qobject_cast<CSimCompDoc*>(m_App->OpenDocumentFile(automatic.string()));
    QVERIFY(comparison);
    QCOMPARE(rowNames(*comparison),
             (std::vector<std::string>{"Manual T10-1650.cfg", "Automated VX9-OA-1450.cfg"}));
    QCOMPARE(comparison->m_SimStore->m_Rows[1]->m_FuelEconomy, economy);

    // Closing the manual run's results takes its row out.
    QPointer<CResultsDoc> manualResults = qobject_cast<CResultsDoc*>(manual->GetResults().GetResultsDoc());
    QVERIFY(manualResults);
    manualResults->OnCloseDocument();
    QCOMPARE(rowNames(*comparison), std::vector<std::string>{"Automated VX9-OA-1450.cfg"});

    // Run again: the automated configuration's earlier results are still
    // open and in the table, so only the manual run joins.
    m_App->Finders().SetSelectedConfig(manual);
    {
        TripAnswers trips({true, true});
        m_App->Simulation().OnSimulationRun();
        QCOMPARE(trips.Shown(), 2);
    }
    QCOMPARE(simComparison(), comparison);
    QCOMPARE(rowNames(*comparison),
             (std::vector<std::string>{"Automated VX9-OA-1450.cfg", "Manual T10-1650.cfg"}));
    QVERIFY(contains(sink.Texts(), "These results are already in the comparison table!"));
}

void TestSimulationCommand::aModifiedConfigurationIsOfferedToBeSaved()
{
    selectRoute();
    CConfigDoc* manual = openSample("Manual T10-1650.cfg");
    QVERIFY(manual);
    manual->SetModifiedFlag(true);
    // The end of the run, then the save question, answered No.
    CScriptedSink sink({IDOK, IDNO});
    TripAnswers trips({true});

    m_App->Simulation().OnSimulationRun();

    QCOMPARE(trips.Shown(), 1);
    QVERIFY(contains(sink.Texts(), "Save changes to " + manual->GetPathName() + "?"));
    QVERIFY(manual->IsModified());
    QPointer<CResultsDoc> results = qobject_cast<CResultsDoc*>(manual->GetResults().GetResultsDoc());
    QVERIFY(results);
    QCOMPARE(results->GetRunState(), 1);

    // Closing the configuration closes its results, which ask nothing more.
    const std::size_t told = sink.Texts().size();
    manual->OnCloseDocument();
    QVERIFY(!results);
    QCOMPARE(sink.Texts().size(), told);
}

void TestSimulationCommand::aDocumentRunsOnceAndToggledTablesCloseAgain()
{
    CScriptedSink sink;
    selectRoute();
    QVERIFY(openSample("Manual T10-1650.cfg"));
    auto* results =
        qobject_cast<CResultsDoc*>(m_App->NewDocument(&m_App->GetTemplate(DocTemplateId::Results), true));
    QVERIFY(results);
    TripAnswers trips({true, false});

    results->RunSimulation(0);
    QCOMPARE(trips.Shown(), 1);
    QCOMPARE(results->GetRunState(), 1);
    QVERIFY(!results->IsOutdated());
    const double distance = results->GetSimDataRef().m_SimTable.m_TripDistance;

    // A second run is refused at once: no trip dialog, the results unchanged.
    results->RunSimulation(1);
    QCOMPARE(trips.Shown(), 1);
    QCOMPARE(results->GetRunState(), 1);
    QCOMPARE(results->GetSimDataRef().m_SimTable.m_TripDistance, distance);

    // The Chart-or-Table choice picks the table: the command opens it, and
    // the same command closes it again; the summary keeps the document open.
    CViewFormats formats;
    formats.Set(ViewFormat::GearShiftSummary, CViewFormats::TABLE);
    QVERIFY(CResultsDoc::CanOpenResultWindow(SimResultWindow::GearShiftSummary, formats));
    results->ToggleResultWindow(SimResultWindow::GearShiftSummary, formats);
    QVERIFY(results->FindView<CGearHistTable>());
    QVERIFY(results->HasResultWindow(SimResultWindow::GearShiftSummary));
    results->ToggleResultWindow(SimResultWindow::GearShiftSummary, formats);
    QVERIFY(!results->FindView<CGearHistTable>());
    QVERIFY(results->FindView<CResultsView>());
    // The chart choice opens the gear summary's chart instead.
    const CViewFormats charts;
    QVERIFY(CResultsDoc::CanOpenResultWindow(SimResultWindow::GearShiftSummary, charts));
    results->ToggleResultWindow(SimResultWindow::GearShiftSummary, charts);
    QVERIFY(results->FindView<CGearView>());
    QCOMPARE(results->GetViewCount(), 2);
    results->ToggleResultWindow(SimResultWindow::GearShiftSummary, charts);
    QCOMPARE(results->GetViewCount(), 1);
    // The route graph is a chart whatever the choice.
    results->ToggleResultWindow(SimResultWindow::RouteGraph, formats);
    QVERIFY(results->FindView<CSimView>());
    QApplication::processEvents();
    results->ToggleResultWindow(SimResultWindow::RouteGraph, formats);
    QVERIFY(!results->FindView<CSimView>());
}

TORVANE_TEST_CLASS(TestSimulationCommand)
#include "test_simulation_command.moc"
