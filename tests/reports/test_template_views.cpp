// The program's windows as the views bind them to the documents' templates:
// every result of a configuration has its chart and its table, and All
// Graphs opens the seven charts beside the summary without a message; a new
// route document shows the route profile, empty until a route is chosen; a
// results file opens with the simulation summary. What the documents do with
// whatever windows their templates have is tested in tests/documents.
#include "app_test_folders.h"
#include "chart_checks.h"
#include "documents/config_doc.h"
#include "documents/config_results.h"
#include "documents/journey_doc.h"
#include "documents/result_window_kinds.h"
#include "documents/results_doc.h"
#include "foundation/message_sink.h"
#include "reports/charts/graph_views.h"
#include "reports/charts/torvane_graph.h"
#include "reports/views/results_view.h"
#include "reports_test_host.h"
#include "test_classes.h"
#include "uikit/doc_template.h"
#include "uikit/view_formats.h"

#include <QMdiArea>
#include <QObject>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

class TestTemplateViews : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void everyResultHasItsChartAndItsTable();
    void aNewRouteDocumentShowsAnEmptyProfile();
    void aResultsFileOpensWithTheSummary();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_Host;
    std::unique_ptr<QMdiArea> m_Area;
};

void TestTemplateViews::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-template-views", CAppTestFolders::Data::Shipped);
    m_Host = std::make_unique<CReportsTestHost>();
    QCOMPARE(m_Host->DataFilesLoadMask(), 0);
    m_Area = std::make_unique<QMdiArea>();
    m_Area->resize(1000, 800);
    m_Area->show();
    m_Host->SetMainWindow(m_Area.get(), m_Area.get());
}

void TestTemplateViews::cleanupTestCase()
{
    m_Host->CloseAllDocuments();
    m_Area.reset();
    m_Host.reset();
    m_Folders.reset();
}

void TestTemplateViews::cleanup()
{
    CScopedRecordingSink quiet;
    m_Host->CloseAllDocuments();
}

void TestTemplateViews::everyResultHasItsChartAndItsTable()
{
    CConfigDoc* config = OpenSampleCopy(*m_Host, m_Folders->Root(), "Manual T10-1650.cfg", "TRUCK.cfg");
    QVERIFY(config);
    QVERIFY(PutCruiseRating(*config));
    // Every result of a configuration in the result windows table: a manual
    // with an advanced fuel map opens each one, those of the fuel too.
    std::vector<const RESULT_WINDOW_KIND*> results;
    for (const RESULT_WINDOW_KIND& kind : RESULT_WINDOW_KINDS)
        if (kind.config)
            results.push_back(&kind);
    const CViewFormats charts;
    CViewFormats tables;
    for (const RESULT_WINDOW_KIND* result : results)
        tables.Set(result->format, CViewFormats::TABLE);
    for (const RESULT_WINDOW_KIND* result : results) {
        QVERIFY(config->GetResults().CanOpenResultWindow(result->config->window, charts));
        QVERIFY(config->GetResults().CanOpenResultWindow(result->config->window, tables));
        QVERIFY(!config->GetResults().HasResultWindow(result->config->window));
    }
    QVERIFY(config->GetResults().HasResultWindow(ResultWindow::Summary));

    CScopedRecordingSink sink;
    config->GetResults().OnPerformanceAllGraphs(charts);
    QCOMPARE(config->GetViewCount(), 1 + static_cast<int>(results.size()));
    for (const RESULT_WINDOW_KIND* result : results)
        QVERIFY(config->GetResults().HasResultWindow(result->config->window));
    QVERIFY(sink.Messages().empty());
}

void TestTemplateViews::aNewRouteDocumentShowsAnEmptyProfile()
{
    auto* route =
        qobject_cast<CJourneyDoc*>(m_Host->NewDocument(&m_Host->GetTemplate(DocTemplateId::Route), true));
    QVERIFY(route);
    QVERIFY(!route->HasRoute());
    auto* view = route->FindView<CRouteView>();
    QVERIFY(view);
    QCOMPARE(view->GetGraph()->GetDrawMode(), DRAW_MODE_CLEAR);
}

void TestTemplateViews::aResultsFileOpensWithTheSummary()
{
    CScopedRecordingSink sink;
    const fs::path path = m_Folders->Root() / "earlier run.sim";
    std::ofstream(path) << "not read";
    auto* results = qobject_cast<CResultsDoc*>(m_Host->OpenDocumentFile(path.string()));
    QVERIFY(results);
    QVERIFY(results->FindView<CResultsView>());
    QCOMPARE(results->GetViewCount(), 1);
    QVERIFY(sink.Messages().empty());
}

TORVANE_TEST_CLASS(TestTemplateViews)
#include "test_template_views.moc"
