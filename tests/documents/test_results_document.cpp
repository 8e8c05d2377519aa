// The results document on its own: how a run's end code sets its state, and
// a results file, which holds nothing to read, opening without results and
// saving nothing. Run Simulation, the shell's command that makes and runs
// these documents, is tested with the shell.
#include "app_test_folders.h"
#include "documents/results_doc.h"
#include "foundation/message_sink.h"
#include "scripted_sink.h"
#include "simulation/sim_data.h"
#include "test_classes.h"
#include "test_host.h"
#include "test_main_window.h"
#include "uikit/blank_view.h"
#include "uikit/doc_template.h"

#include <QObject>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

class TestResultsDocument : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void runEndCodesGiveTheRunState_data();
    void runEndCodesGiveTheRunState();
    void aSimFileOpensWithoutResults();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTestHost> m_App;
    std::unique_ptr<CTestMainWindow> m_Frame;
};

void TestResultsDocument::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-results-document", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CTestHost>(CTestHost::DataLoad::AtStartUp);
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    // A window of the results' own kind, by which the document's is found.
    m_App->GetTemplate(DocTemplateId::Results).SetViewClass<CBlankView>();
    m_Frame = std::make_unique<CTestMainWindow>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Frame->resize(1000, 700);
    m_Frame->show();
}

void TestResultsDocument::cleanupTestCase()
{
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestResultsDocument::cleanup()
{
    CScopedRecordingSink quiet;
    m_App->CloseAllDocuments();
}

void TestResultsDocument::runEndCodesGiveTheRunState_data()
{
    QTest::addColumn<int>("endCode");
    QTest::addColumn<int>("runState");
    QTest::newRow("finished") << 3 << 1;
    QTest::newRow("stalled") << 2 << 1;
    QTest::newRow("ended early") << 0 << 1;
    QTest::newRow("error") << 1 << 2;
    QTest::newRow("not available") << 4 << 2;
}

// A stall cannot be had from the shipped data at this level: the end code is
// handed to the document as the progress window hands it.
void TestResultsDocument::runEndCodesGiveTheRunState()
{
    QFETCH(int, endCode);
    QFETCH(int, runState);
    CScriptedSink sink;
    auto* results =
        qobject_cast<CResultsDoc*>(m_App->NewDocument(&m_App->GetTemplate(DocTemplateId::Results), true));
    QVERIFY(results);
    QCOMPARE(results->GetRunState(), 0);
    results->GetSimDataRef().m_States.emplace_back();

    results->OnRunComplete(endCode);

    QCOMPARE(results->GetRunState(), runState);
    QCOMPARE(results->HasResults(), runState == 1);
    QCOMPARE(results->GetFinishedSimData() != nullptr, runState == 1);
    // A failed run keeps no states.
    QCOMPARE(results->GetSimDataRef().m_States.empty(), runState == 2);
    QVERIFY(sink.Texts().empty());
}

void TestResultsDocument::aSimFileOpensWithoutResults()
{
    CScriptedSink sink;
    const fs::path path = m_Folders->Root() / "earlier run.sim";
    std::ofstream(path) << "not read";

    auto* results = qobject_cast<CResultsDoc*>(m_App->OpenDocumentFile(path.string()));

    QVERIFY(results);
    QCOMPARE(results->GetRunState(), 0);
    QVERIFY(!results->HasResults());
    QVERIFY(!results->GetFinishedSimData());
    QVERIFY(!results->IsModified());
    QCOMPARE(results->GetTitle(), std::string("EARLIER RUN.SIM"));
    QVERIFY(results->HasTemplateView(m_App->GetTemplate(DocTemplateId::Results)));
    QVERIFY(sink.Texts().empty());
    // Saving writes nothing and leaves it unmodified.
    results->SetModifiedFlag(true);
    QVERIFY(results->OnSaveDocument((m_Folders->Root() / "other.sim").string()));
    QVERIFY(!results->IsModified());
    QVERIFY(!fs::exists(m_Folders->Root() / "other.sim"));
    QVERIFY(results->PromptToSave(true));
}

TORVANE_TEST_CLASS(TestResultsDocument)
#include "test_results_document.moc"
