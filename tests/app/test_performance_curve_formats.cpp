// Change Format over the real result windows of a configuration and of a
// performance comparison: the fuel economy chart and its table, the engine
// chart and its table, each swapped for the other with the choice recorded;
// the command acts on the first open comparison, and Plot Performance
// Curves opens the window of the chosen format. The windows' titles are
// checked on the way.
#include "app/app_commands.h"
#include "app/app_services.h"
#include "app/main_frame.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "chart_checks.h"
#include "documents/component_editors.h"
#include "documents/config_comp_doc.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "foundation/current_user.h"
#include "no_component_editors.h"
#include "performance/result_frame.h"
#include "reports/charts/graph_views.h"
#include "reports/views/perf_comp_view.h"
#include "reports/views/table_views.h"
#include "test_classes.h"
#include "uikit/doc_template.h"
#include "uikit/view_formats.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

const char* const MANUAL = "Manual T10-1650.cfg";

// The "Performance Curve" dialog answering OK with a curve, installed for
// its life.
class CCurveDialogs : public CNoComponentEditors {
public:
    class CChooser : public CPerformanceCurveChooser {
    public:
        explicit CChooser(int curve) : m_Curve(curve) {}
        bool Run() override { return true; }
        int GetCurve() const override { return m_Curve; }

    private:
        int m_Curve;
    };

    std::unique_ptr<CPerformanceCurveChooser> MakePerformanceCurveChooser() override
    {
        return std::make_unique<CChooser>(curve);
    }

    int curve = 1;
};

} // namespace

// The charts' own cases are in tests/reports.
class TestPerformanceCurveFormats : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void viewsTitlesAndFormats();

private:
    CConfigCompDoc* newComparison();

    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTorvaneApp> m_App;
    std::unique_ptr<CMainFrame> m_Frame;
    QPointer<CConfigDoc> m_Manual;
};

void TestPerformanceCurveFormats::initTestCase()
{
    m_Folders =
        std::make_unique<CAppTestFolders>("torvane-fuel-engine-formats", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CTorvaneApp>(CTorvaneApp::DataLoad::AtStartUp);
    QCOMPARE(m_App->Services().DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CMainFrame>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Manual = OpenSampleCopy(*m_App, m_Folders->Root(), MANUAL, "manual.cfg");
    QVERIFY(m_Manual && m_Manual->IsConfigComplete());
}

void TestPerformanceCurveFormats::cleanupTestCase()
{
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestPerformanceCurveFormats::init()
{
    GetCurrentUser()->m_Units = EnglishUnitSettings();
}

// A new, empty performance comparison without a window.
CConfigCompDoc* TestPerformanceCurveFormats::newComparison()
{
    return qobject_cast<CConfigCompDoc*>(
        m_App->NewDocument(&m_App->GetTemplate(DocTemplateId::PerfComp), false));
}

void TestPerformanceCurveFormats::viewsTitlesAndFormats()
{
    CViewFormats& formats = m_Frame->ViewFormats();
    formats = CViewFormats();
    m_Frame->resize(1000, 700);
    m_Frame->show();

    // The fuel economy chart and its table swap with Change Format.
    m_Manual->GetResults().ToggleResultWindow(ResultWindow::FuelEconomy, formats);
    auto* economy = m_Manual->FindView<CFuelEcon>();
    QVERIFY(economy);
    QCOMPARE(economy->GetViewTitle(), std::string("Constant Speed Fuel Economy"));
    m_Frame->MdiArea()->setActiveSubWindow(economy->GetParentFrame());
    ChangeFormat(*m_App, *m_Frame->MdiArea(), formats);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_Manual->FindView<CFuelEcon>());
    auto* economyTable =
        qobject_cast<CResultTableView*>(m_Manual->FindView(CResultTableView::ClassOf(RESULT_FUEL_ECONOMY)));
    QVERIFY(economyTable);
    m_Frame->MdiArea()->setActiveSubWindow(economyTable->GetParentFrame());
    ChangeFormat(*m_App, *m_Frame->MdiArea(), formats);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    economy = m_Manual->FindView<CFuelEcon>();
    QVERIFY(economy);
    delete economy->GetParentFrame();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Change Format works on the first open comparison: the automatic one,
    // which opening the sample made, goes first.
    while (CTorvaneDoc* open = m_App->Finders().FindPerfCompDoc())
        open->OnCloseDocument();
    QPointer<CConfigCompDoc> empty = newComparison();
    QVERIFY(empty);
    formats = CViewFormats();
    // Plot Performance Curves opens the chart, or the table when the table
    // is the choice.
    CCurveDialogs dialogs;
    formats.Set(ViewFormat::PerformanceCurves, CViewFormats::TABLE);
    empty->OnPlotPerformanceCurves(formats);
    QVERIFY(empty->FindView<CPerfCompView>());
    QVERIFY(!empty->FindView<CEngPerfComparison>());
    QCOMPARE(empty->m_CurveChoice, 1);
    formats = CViewFormats();
    empty->OnPlotPerformanceCurves(formats);
    auto* chartView = empty->FindView<CEngPerfComparison>();
    QVERIFY(chartView);
    delete empty->FindView<CPerfCompView>()->GetParentFrame();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(empty);
    QMdiSubWindow* window = chartView->GetParentFrame();
    QVERIFY(window);
    QTRY_VERIFY(!chartView->IsRefreshPending());
    QCOMPARE(chartView->GetViewTitle(), std::string("Engine Power Comparison Graph"));
    // While the store is empty the chart is empty.
    QCOMPARE(chartView->GetGraph()->GetDrawMode(), DRAW_MODE_CLEAR);
    m_Frame->MdiArea()->setActiveSubWindow(window);
    ChangeFormat(*m_App, *m_Frame->MdiArea(), formats);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(empty);
    auto* tableView = empty->FindView<CPerfCompView>();
    QVERIFY(tableView);
    QCOMPARE(tableView->GetViewTitle(), std::string("Engine Performance Comparison Table"));
    QVERIFY(!empty->FindView<CEngPerfComparison>());
    m_Frame->MdiArea()->setActiveSubWindow(tableView->GetParentFrame());
    ChangeFormat(*m_App, *m_Frame->MdiArea(), formats);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (empty) {
        QVERIFY(empty->FindView<CEngPerfComparison>());
        empty->OnCloseDocument();
    }
}

TORVANE_TEST_CLASS(TestPerformanceCurveFormats)
#include "test_performance_curve_formats.moc"
