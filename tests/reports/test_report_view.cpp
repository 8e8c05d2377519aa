// The graph-view base over a small chart of the test's own: the caption from
// the current configuration's path, the chart cleared for an incomplete
// configuration and filled once it is complete, clicks reaching the chart,
// the one delayed refresh, the chart kept the view's size, Edit > Copy and
// the chart deleted with the view.
#include "app_test_folders.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "model/config.h"
#include "reports/charts/report_view.h"
#include "reports/charts/torvane_graph.h"
#include "reports_test_host.h"
#include "test_classes.h"
#include "test_main_window.h"
#include "uikit/command_ids.h"
#include "uikit/doc_template.h"
#include "uikit/torvane_doc.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// Runs the graph-view base against a recording chart and view, in a host built afresh for each
// case. Windows registers CLineView with the acceleration template and opens it on a document; the
// view hands its chart to the base and keeps a plain pointer for looking inside. A case then
// changes the configuration, the window or the focus and reads what the chart and view recorded.
// This counter is shared by all cases and goes up with every chart destroyed, so a case that reads
// it must zero it first.
int g_ChartsDeleted = 0;

// One line of three points; records its fills and the clicks it is told of.
class CLineChart : public CTorvaneGraph {
public:
    ~CLineChart() override { ++g_ChartsDeleted; }
    void CreateGraph(QWidget* parent, const QRect& rect) override
    {
        Create(parent, rect);
        GraphType = GRAPH_LINE;
        GridStyle = 3;
        ColorData.Set(0, 9);
    }
    void FillData(CTorvaneDoc* document) override
    {
        // Counts calls, not data: clearing the chart must leave this number as it was, which is
        // how the cases tell a clear from a fill.
        ++fills;
        filledFrom = document;
        NumSets = 1;
        NumPoints = 3;
        for (std::size_t point = 0; point < 3; ++point) {
            XPosData.Set(0, point, static_cast<double>(point));
            // The points come out as (0, 10), (1, 20) and (2, 30), enough for the plot to have
            // ranges on both axes.
            GraphData.Set(0, point, 10.0 * static_cast<double>(point + 1));
        }
        LeftTitle = "Vehicle Speed, mile/h";
    }
    int OnHotSpot(CTorvaneDoc* document, long hit) override
    {
        // The hit packs two 16-bit numbers, the high one first: 0x00020005 is recorded as {2, 5}.
        hits.push_back({static_cast<int>(hit >> 16), static_cast<int>(hit & 0xFFFF)});
        clickedOn = document;
        // The base still handles the click, and its answer is what the view returns to the caller.
        return CTorvaneGraph::OnHotSpot(document, hit);
    }

    int fills = 0;
    // This and clickedOn are only compared with the document's address; the chart owns neither.
    CTorvaneDoc* filledFrom = nullptr;
    CTorvaneDoc* clickedOn = nullptr;
    std::vector<std::pair<int, int>> hits;
};

// A view with its own chart that counts the refreshes it gets. It overrides RefreshGraph only to
// record the call and then lets the base do the work.
class CLineView : public CReportView {
public:
    explicit CLineView(CTorvaneDoc& document) : CReportView(document)
    {
        auto chart = std::make_unique<CLineChart>();
        // The pointer has to be taken before the move, because chart is empty once SetGraph has
        // it.
        m_Chart = chart.get();
        SetGraph(std::move(chart));
    }
    std::string GetViewTitle() const override { return "Route Profile"; }
    void RefreshGraph() override
    {
        ++refreshes;
        // The time is taken before the base refreshes, so the length of the redraw does not count
        // in it.
        refreshedAfter = opened.elapsed();
        CReportView::RefreshGraph();
    }
    CLineChart& Chart() const { return *m_Chart; }
    int TimerPeriod() const { return m_nTimerPeriod; }

    QElapsedTimer opened;
    int refreshes = 0;
    // Stays -1 until the first refresh.
    qint64 refreshedAfter = -1;

private:
    // Not owned: the chart belongs to the base through SetGraph and goes with the view, so this
    // pointer is good just as long as the view is.
    CLineChart* m_Chart;
};

// A document that is not a configuration, for the cases where the view has no chart data to show.
class COtherDoc : public CTorvaneDoc {};

void deleteClosedWindows()
{
    // deleteLater leaves an object alive until its event is handled. Sending those events here,
    // for all receivers, destroys the closed windows without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Marks every component as set. It tells no view, so a caller with a view already open must call
// UpdateAllViews afterwards.
void completeConfiguration(CConfigDoc& document)
{
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        document.GetConfig().SetStatus(component, STATUS_SET);
}

// The test host without data, its main window shown, the test's graph view
// registered as the acceleration window of a configuration.
struct Windows {
    Windows() : app(CReportsTestHost::DataLoad::None)
    {
        frame.resize(1000, 700);
        app.SetMainWindow(&frame, frame.MdiArea());
        // Must come before a view is opened, since the template makes the view from the class
        // registered here.
        app.GetTemplate(DocTemplateId::Acceleration).SetViewClass<CLineView>();
        frame.show();
    }
    // Overload resolution picks this one for a CConfigDoc and the other for any other document.
    // The result is what the document finds afterwards, so it is null if no view was opened.
    CLineView* openView(CConfigDoc& document)
    {
        document.ToggleView(CViewClass::Of<CLineView>(), app.GetTemplate(DocTemplateId::Acceleration));
        return document.FindView<CLineView>();
    }
    // A view on a document of another kind, in a window of its own.
    CLineView* openView(CTorvaneDoc& document)
    {
        auto* view = new CLineView(document);
        QMdiSubWindow* window = frame.MdiArea()->addSubWindow(view);
        // No template takes part here, so the first update is called by hand, once the view sits
        // in its window.
        view->OnInitialUpdate();
        window->show();
        return view;
    }

    // Declared before app, so it is built first and destroyed last: the host holds a pointer to
    // this window and must not outlive it.
    CTestMainWindow frame;
    CReportsTestHost app;
};

} // namespace

// Qt Test runs the private slots as cases in the order declared, between initTestCase and
// cleanupTestCase. Because Q_OBJECT stands in a source file, the moc file has to be included at
// its end.
class TestReportView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void captionFromTheCurrentConfiguration();
    void incompleteClearsCompleteFills();
    void otherDocumentsShowNothing();
    void clicksReachTheChart();
    void activationSelectsTheConfiguration();
    void oneRefreshAfterOpening();
    void theChartKeepsTheViewsSize();
    void copyPutsAnImageOnTheClipboard();
    void closingDeletesTheChartOnce();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
};

void TestReportView::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-report-view");
}

void TestReportView::cleanupTestCase()
{
    m_Folders.reset();
}

void TestReportView::captionFromTheCurrentConfiguration()
{
    {
        Windows windows;
        COtherDoc route;
        CLineView* view = windows.openView(route);
        QCOMPARE(view->GetFrameCaption(), QString(":- Route Profile"));
        QVERIFY(!view->TakesDocumentTitle());
        // The route document is a local and dies before windows does, so the window with its view
        // has to go while the document still exists.
        delete view->GetParentFrame();
    }
    Windows windows;
    CConfigDoc* config = windows.app.NewConfiguration();
    QVERIFY(config);
    const std::string path = (m_Folders->Root() / "Line Haul 80k.cfg").string();
    config->SetPathName(path, false);
    CLineView* view = windows.openView(*config);
    QVERIFY(view);
    QCOMPARE(view->GetFrameCaption(), QString::fromStdString(path + ":- Route Profile"));
    // The document's title does not take the caption over.
    config->SetTitle("Renamed");
    QCOMPARE(view->GetFrameCaption(), QString::fromStdString(path + ":- Route Profile"));
}

void TestReportView::incompleteClearsCompleteFills()
{
    Windows windows;
    CConfigDoc* config = windows.app.NewConfiguration();
    // The case needs a new configuration to start incomplete; otherwise the clear state below
    // would show nothing.
    QVERIFY(config && !config->IsConfigComplete());
    CLineView* view = windows.openView(*config);
    QVERIFY(view);
    CLineChart& chart = view->Chart();
    QVERIFY(chart.GetWindow());
    QCOMPARE(chart.GetDrawMode(), DRAW_MODE_CLEAR);
    QCOMPARE(chart.SDKPaint, short(0));
    QCOMPARE(chart.fills, 0);
    QVERIFY(!chart.GetPlotGeometry().HasRanges());

    completeConfiguration(*config);
    // The view looks at the component states again on this update.
    config->UpdateAllViews(nullptr);
    QCOMPARE(chart.fills, 1);
    QCOMPARE(chart.filledFrom, static_cast<CTorvaneDoc*>(config));
    QCOMPARE(chart.GetDrawMode(), DRAW_MODE_DRAW);
    QCOMPARE(chart.SDKPaint, short(1));
    QVERIFY(chart.GetPlotGeometry().HasRanges());

    // A component missing again clears it.
    config->GetConfig().SetStatus(2, STATUS_NOT_SET);
    config->UpdateAllViews(nullptr);
    // Still 1: the chart was cleared without being asked for data.
    QCOMPARE(chart.fills, 1);
    QCOMPARE(chart.GetDrawMode(), DRAW_MODE_CLEAR);
    QCOMPARE(chart.SDKPaint, short(0));
}

void TestReportView::otherDocumentsShowNothing()
{
    // Even with a complete configuration current, a view of another
    // document shows its own document's data: none.
    Windows windows;
    CConfigDoc* config = windows.app.NewConfiguration();
    completeConfiguration(*config);
    COtherDoc other;
    CLineView* view = windows.openView(other);
    QCOMPARE(view->Chart().GetDrawMode(), DRAW_MODE_CLEAR);
    QCOMPARE(view->Chart().fills, 0);
    QVERIFY(!CReportView::HasChartData(nullptr));
    // As in the caption case, the view must go before the local document it refers to.
    delete view->GetParentFrame();
}

void TestReportView::clicksReachTheChart()
{
    Windows windows;
    CConfigDoc* config = windows.app.NewConfiguration();
    CLineView* view = windows.openView(*config);
    CLineChart& chart = view->Chart();
    // The high half is 2 and the low half 5; the 0 is the chart's answer passed back.
    QCOMPARE(view->OnGraphMessage(0x00020005), 0L);
    QCOMPARE(chart.hits, (std::vector<std::pair<int, int>>{{2, 5}}));
    QCOMPARE(chart.clickedOn, static_cast<CTorvaneDoc*>(config));

    // From the chart, when it answers clicks and names the view.
    chart.HotSpot(1, 2);
    QCOMPARE(chart.hits.size(), std::size_t(1)); // Hot is off
    // Turns Hot on and names the view as receiver. The same HotSpot call that was dropped above
    // now arrives through the view.
    chart.EnableHotSpots(view);
    QCOMPARE(chart.Hot, short(1));
    chart.HotSpot(1, 2);
    QCOMPARE(chart.hits.back(), (std::pair<int, int>{1, 2}));
}

void TestReportView::activationSelectsTheConfiguration()
{
    Windows windows;
    CConfigDoc* first = windows.app.NewConfiguration();
    CConfigDoc* second = windows.app.NewConfiguration();
    CLineView* view = windows.openView(*first);
    // Moves the selection to the second configuration first, so that the last check can pass only
    // if activating the chart's window brings it back.
    windows.frame.MdiArea()->setActiveSubWindow(second->GetViews().front()->GetParentFrame());
    QCOMPARE(windows.app.Finders().GetSelectedConfig(), second);
    windows.frame.MdiArea()->setActiveSubWindow(view->GetParentFrame());
    QCOMPARE(windows.app.Finders().GetSelectedConfig(), first);
}

void TestReportView::oneRefreshAfterOpening()
{
    Windows windows;
    CConfigDoc* config = windows.app.NewConfiguration();
    // The view's clock starts when it is made; the template opens it at once.
    auto& accelerationTemplate = windows.app.GetTemplate(DocTemplateId::Acceleration);
    QElapsedTimer clock;
    // A factory takes the place of the registered class so that each view gets a copy of the
    // clock. The copy keeps the start time, so the clock must be started before the frame is
    // created.
    accelerationTemplate.SetViewFactory([&clock](CTorvaneDoc& document) -> CDocumentView* {
        auto* view = new CLineView(document);
        view->opened = clock;
        return view;
    });
    clock.start();
    QMdiSubWindow* frame = accelerationTemplate.CreateNewFrame(*config);
    QVERIFY(frame);
    auto* view = qobject_cast<CReportView*>(frame->widget());
    QVERIFY(view);
    // Opening is done in two steps here instead of through openView, to look at the pending
    // refresh before an event loop has run.
    accelerationTemplate.InitialUpdateFrame(frame, *config, true);
    auto* lineView = static_cast<CLineView*>(view);
    QVERIFY(lineView->IsRefreshPending());
    QCOMPARE(lineView->refreshes, 0);
    // Runs the event loop until the refresh has come, for two seconds at most.
    QTRY_COMPARE_WITH_TIMEOUT(lineView->refreshes, 1, 2000);
    // Only a lower bound: it shows that the refresh waited, while a busy machine may well deliver
    // it later.
    QVERIFY(lineView->refreshedAfter >= 45);
    QVERIFY(!lineView->IsRefreshPending());
    // A timer that repeated would fire again within one more of its periods:
    // wait out two and see that no second refresh came.
    QTimer twoPeriods;
    twoPeriods.setSingleShot(true);
    QSignalSpy passed(&twoPeriods, &QTimer::timeout);
    twoPeriods.start(2 * lineView->TimerPeriod());
    QVERIFY(passed.wait());
    QCOMPARE(lineView->refreshes, 1);
    QCOMPARE(lineView->Chart().GetWindow()->size(), lineView->size());
}

void TestReportView::theChartKeepsTheViewsSize()
{
    Windows windows;
    CConfigDoc* config = windows.app.NewConfiguration();
    completeConfiguration(*config);
    CLineView* view = windows.openView(*config);
    QMdiSubWindow* frame = view->GetParentFrame();
    // The sizes go up and then down, so the chart has to shrink as well as grow.
    for (const QSize size : {QSize(520, 330), QSize(800, 450), QSize(300, 200)}) {
        frame->resize(size);
        QCoreApplication::processEvents();
        // The frame's size includes its border and title bar, so the chart is held against the
        // view's own area, position included.
        QCOMPARE(view->Chart().GetWindow()->geometry(), view->rect());
    }
}

void TestReportView::copyPutsAnImageOnTheClipboard()
{
    Windows windows;
    CConfigDoc* config = windows.app.NewConfiguration();
    completeConfiguration(*config);
    CLineView* view = windows.openView(*config);
    view->GetParentFrame()->resize(600, 400);
    QCoreApplication::processEvents();
    QVERIFY(view->IsCommandEnabled(ID_EDIT_COPY));
    // Emptied first, so that an image found afterwards can only come from the command.
    QGuiApplication::clipboard()->clear();
    view->OnCommand(ID_EDIT_COPY);
    const QImage image = QGuiApplication::clipboard()->image();
    QVERIFY(!image.isNull());
    // The picture has the view's size, not the 600 by 400 of the frame around it.
    QCOMPARE(image.size(), view->size());
}

void TestReportView::closingDeletesTheChartOnce()
{
    Windows windows;
    CConfigDoc* config = windows.app.NewConfiguration();
    CLineView* view = windows.openView(*config);
    // QPointer turns null when the widget is destroyed, which the last check relies on; view
    // itself must not be used after the windows are deleted.
    QPointer<QWidget> chartWindow = view->Chart().GetWindow();
    QVERIFY(chartWindow);
    // Charts of earlier cases have been counted too, so the count starts again just before the
    // close.
    g_ChartsDeleted = 0;
    QVERIFY(view->GetParentFrame()->close());
    deleteClosedWindows();
    QVERIFY(!config->FindView<CLineView>());
    QCOMPARE(g_ChartsDeleted, 1);
    QVERIFY(!chartWindow);
}

TORVANE_TEST_CLASS(TestReportView)
#include "test_report_view.moc"
