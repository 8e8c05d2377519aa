// The route profile and the simulation profile: their fixed properties, the
// altitude axis rounded up to whole steps, the titles in the user's units,
// about 600 points whatever the route's length, the route's speed limits as
// steps and its stops as drops to 0, every standstill of a run kept, an open
// route profile redrawn when another route is loaded, and both windows as a
// user sees them.
#include "app_test_folders.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "documents/journey_doc.h"
#include "documents/sim_results_source.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/numeric.h"
#include "foundation/services.h"
#include "model/config.h"
#include "performance/result_frame.h"
#include "reports/charts/graph_views.h"
#include "reports/charts/profile_graphs.h"
#include "reports/charts/report_view.h"
#include "reports_test_host.h"
#include "shots.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"
#include "test_classes.h"
#include "test_main_window.h"
#include "test_seams.h"
#include "uikit/doc_template.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int DOWNTOWN_LOOP = 19; // urban, with stops and a speed-limit change
constexpr int KORRIN_GAP = 9;     // over the mountain

// A finished run's results, or none, as a results document lends them.
class CRunDoc : public CTorvaneDoc, public CSimResultsSource {
public:
    // The chart gets the address of the live data, not a copy, so a CRunDoc must outlive each view
    // that shows it. With finished off it gets null, even if data holds points.
    const CSimData* GetFinishedSimData() const override { return finished ? &data : nullptr; }
    CSimData data;
    bool finished = true;
};

// A run's graph points: at 1 ft steps, at speed and altitude.
void setGraphPoints(CSimData& data, const std::vector<std::pair<double, double>>& speedAndAltitude)
{
    // Starts from nothing, so the first point lies at distance 0 and the distances keep rising.
    data.ClearGraphPoints();
    double distance = 0.0;
    for (const auto& [speed, altitude] : speedAndAltitude) {
        // A run's points have the same type as a route's. The vehicle's speed goes where a route
        // point has its speed limit, and the tests below read it back as m_SpeedLimit.
        data.m_GraphData.AddPoint({distance, altitude, speed, 1.0, 0.0});
        distance += 1.0;
    }
}

// Reads only as many values as the chart says it has points, so the row may be longer than what is
// returned.
std::vector<double> row(const CGraph2dRealArray& data, short points)
{
    std::vector<double> values;
    for (std::size_t i = 0; i < static_cast<std::size_t>(points); ++i)
        values.push_back(data.Get(0, i));
    return values;
}

// The chart points at distance x (display units), in order.
std::vector<double> speedsAt(const CTorvaneGraph& chart, double x)
{
    // One distance can hold several points: a vertical line is drawn as points with equal x. Their
    // order is the order of drawing, so the callers can compare whole sequences such as 30, 0, 30,
    // 25.
    std::vector<double> speeds;
    for (std::size_t i = 0; i < static_cast<std::size_t>(chart.NumPoints); ++i) {
        // The tolerance takes up the rounding of feet divided by 5280. It is far below the
        // distance of two points 1 ft apart, about 0.00019 mile, so neighbours are not mixed up.
        if (std::abs(chart.XPosData.Get(0, i) - x) < 1e-9)
            speeds.push_back(chart.OverlayData.Get(0, i));
    }
    return speeds;
}

} // namespace

class TestProfileGraphs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void fixedProperties();
    void altitudeAxisInWholeSteps_data();
    void altitudeAxisInWholeSteps();
    void titlesInTheUsersUnits();
    void aboutSixHundredPointsWithFirstAndLast();
    void speedLimitsAsStepsAndStopsAsDrops();
    void aRunKeepsEveryStandstill();
    void nothingToShowClearsTheChart();
    void loadingAnotherRouteRedrawsTheProfile();
    void theWindowsAsAUserSeesThem();

private:
    // Loads the route into the open route document, or into a new one if none is open, and returns
    // null if that fails.
    CJourneyDoc* routeDocument(int routeId);
    // A quiet run of the shipped automatic sample over the route.
    bool runOver(int routeId, CSimData& results);

    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_App;
    std::unique_ptr<CTestMainWindow> m_Frame;
    QPointer<CConfigDoc> m_Config;
};

void TestProfileGraphs::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-profile-graphs", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CReportsTestHost>();
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CTestMainWindow>();
    m_Frame->resize(1100, 760);
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Frame->show();
    // Opened in place in the source tree and not as a copy, so a test that saved this document
    // would change the shipped sample.
    const std::string sample = std::string(TORVANE_SOURCE_DIR) + "/samples/Automatic KB-6 Severe.cfg";
    m_Config = qobject_cast<CConfigDoc*>(m_App->OpenDocumentFile(sample));
    QVERIFY(m_Config);
    // The simulation runs below take their vehicle from this document, so an incomplete one is
    // stopped here and not in each test.
    QVERIFY(m_Config->IsConfigComplete());
}

void TestProfileGraphs::cleanupTestCase()
{
    // An empty function takes the chooser out again, so no test's answer stays behind while the
    // documents close.
    SetSeam(&CAppSeams::routeChooser, {});
    // The documents close while the window and the host still exist; the folders are removed after
    // everything that used them.
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestProfileGraphs::init()
{
    GetCurrentUser()->m_Units = EnglishUnitSettings();
}

// Runs after each test function and each data row, also after a failed one. Without it
// routeDocument would find the last test's document still open and reuse it, along with its view.
void TestProfileGraphs::cleanup()
{
    if (CTorvaneDoc* route = m_App->Finders().FindRouteDoc())
        route->OnCloseDocument();
    SetSeam(&CAppSeams::routeChooser, {});
}

CJourneyDoc* TestProfileGraphs::routeDocument(int routeId)
{
    // Answers the question for a route in place of a dialog, which would wait for a user. It is
    // set before a document is found or made, so it is ready whenever the question comes. The id
    // is captured by value because the function stays set after this call returns.
    SetSeam(&CAppSeams::routeChooser, [routeId](QWidget*, int, bool) {
        return ROUTE_CHOICE{routeId, false};
    });
    auto* document = qobject_cast<CJourneyDoc*>(m_App->Finders().FindRouteDoc());
    if (!document)
        document =
            qobject_cast<CJourneyDoc*>(m_App->NewDocument(&m_App->GetTemplate(DocTemplateId::Route), true));
    if (!document)
        return nullptr;
    // SelectRoute runs document code that could close the document. The QPointer then turns null,
    // and the caller gets null instead of a dangling pointer.
    QPointer<CJourneyDoc> alive(document);
    document->SelectRoute();
    return alive.data();
}

bool TestProfileGraphs::runOver(int routeId, CSimData& results)
{
    // Catches the messages of the load and the run, so none of them waits for an answer during a
    // test.
    CScopedRecordingSink sink;
    CLoadedRoute route;
    if (route.Load(routeId, false) != CLoadedRoute::LOADED)
        return false;
    RUN_OPTIONS trip;
    trip.m_OutboundWeight = 33000.0;
    trip.m_ReturnWeight = 33000.0;
    trip.m_Quiet = true;
    // Any outcome but a finished run counts as a failure, so the tests never judge a chart by half
    // a run.
    return RunRouteSimulation(nullptr, results, route, &m_Config->GetConfig(), trip) == RUN_FINISHED;
}

void TestProfileGraphs::fixedProperties()
{
    CRouteGraph route;
    CSimGraph sim;
    // The two addresses have different types, and a braced list in a loop needs one common type;
    // hence the casts to the base class.
    for (CTorvaneGraph* chart : {static_cast<CTorvaneGraph*>(&route), static_cast<CTorvaneGraph*>(&sim)}) {
        chart->CreateGraph(nullptr, QRect(0, 0, 800, 400));
        QVERIFY(chart->GetWindow());
        QCOMPARE(chart->GraphType, GRAPH_LINE);
        QCOMPARE(chart->GridStyle, short(3));
        QCOMPARE(chart->ColorData.Values(), (std::vector<int>{9}));
        QCOMPARE(chart->OverlayColor.Values(), (std::vector<int>{12}));
        // Index 1 is the left title's colour and index 2 the right one's. Each matches its line, 9
        // for the altitude and 12 for the speed, which tells the reader which axis belongs to
        // which line.
        QCOMPARE(chart->Foreground[1], 9);
        QCOMPARE(chart->Foreground[2], 12);
        QCOMPARE(chart->OverlayGraph, short(2));
        QCOMPARE(chart->OverlayGraphType, GRAPH_LINE);
        QCOMPARE(chart->NumSets, short(1));
        QCOMPARE(chart->NumPoints, short(0));
        QCOMPARE(chart->YAxisStyle[0], int(AXIS_STYLE_FIXED));
        QCOMPARE(chart->YAxisTicks[0], 5);
        QCOMPARE(chart->YAxisMin[0], 0.0);
        QCOMPARE(chart->PatternData.Values(), (std::vector<int>{2}));
        QCOMPARE(chart->OverlayPattern.Values(), (std::vector<int>{2}));

        // Monochrome: the axis titles black with their lines.
        chart->SetHatchStyles();
        // Checked last, because SetHatchStyles overwrites the colours compared above.
        QCOMPARE(chart->ColorData[0], 0);
        QCOMPARE(chart->OverlayColor[0], 0);
        QCOMPARE(chart->Foreground[1], 0);
        QCOMPARE(chart->Foreground[2], 0);
    }
}

// A step is 5000 ft or 1500 m, and the top is the first whole step at or above the highest point:
// 5001 ft gives 10000, 3200 m gives 4500. The 1500 m row passes through feet, about 4921.26, and
// back; a rounding error on the way must not push the top to 3000. At sea level no step is needed
// and the top stays 0.
void TestProfileGraphs::altitudeAxisInWholeSteps_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<double>("highestFt");
    QTest::addColumn<double>("axisMax");
    QTest::newRow("just below a step") << false << 4999.0 << 5000.0;
    QTest::newRow("on a step") << false << 5000.0 << 5000.0;
    QTest::newRow("just above a step") << false << 5001.0 << 10000.0;
    QTest::newRow("at sea level") << false << 0.0 << 0.0;
    QTest::newRow("3200 m") << true << 3200.0 / 0.3048 << 4500.0;
    QTest::newRow("1500 m") << true << 1500.0 / 0.3048 << 1500.0;
}

void TestProfileGraphs::altitudeAxisInWholeSteps()
{
    QFETCH(bool, metric);
    QFETCH(double, highestFt);
    QFETCH(double, axisMax);
    if (metric)
        GetCurrentUser()->m_Units = MetricUnitSettings();
    // The highest point in the middle, where the sampling would skip it on a
    // long route: the axis takes every point into account.
    CRunDoc run;
    // The other points lie at 100 ft, or lower if the highest itself is lower. In the sea level
    // row that makes all of them 0, so nothing rises above the tested height.
    std::vector<std::pair<double, double>> points(2000, {50.0, std::min(100.0, highestFt)});
    points[1001].second = highestFt;
    setGraphPoints(run.data, points);
    CSimGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillData(&run);
    QCOMPARE(chart.YAxisMax[0], axisMax);
    QCOMPARE(chart.YAxisMin[0], 0.0);
}

void TestProfileGraphs::titlesInTheUsersUnits()
{
    CJourneyDoc* document = routeDocument(DOWNTOWN_LOOP);
    QVERIFY(document);
    CRunDoc run;
    QVERIFY(runOver(DOWNTOWN_LOOP, run.data));
    struct Expected {
        CUnitSettings units;
        const char* left;
        const char* routeRight;
        const char* simRight;
        const char* bottom;
    };
    const Expected cases[] = {
        {EnglishUnitSettings(), "Altitude, ft", "Speed Limit, mile/h", "Vehicle Speed, mile/h",
         "Distance, mile"},
        {MetricUnitSettings(), "Altitude, m", "Speed Limit, km/h", "Vehicle Speed, km/h", "Distance, km"},
    };
    std::vector<double> englishX;
    // The same route and the same run are charted in each unit system. Only the units differ
    // between the passes, so the stored data must be converted during the fill.
    for (const Expected& expected : cases) {
        GetCurrentUser()->m_Units = expected.units;
        CRouteGraph route;
        route.CreateGraph(nullptr, QRect(0, 0, 800, 400));
        route.FillData(document);
        CSimGraph sim;
        sim.CreateGraph(nullptr, QRect(0, 0, 800, 400));
        sim.FillData(&run);
        QCOMPARE(route.LeftTitle, std::string(expected.left));
        QCOMPARE(route.RightTitle, std::string(expected.routeRight));
        QCOMPARE(route.BottomTitle, std::string(expected.bottom));
        QCOMPARE(route.LeftTitleStyle, short(1));
        QCOMPARE(route.RightTitleStyle, short(2));
        QCOMPARE(sim.LeftTitle, std::string(expected.left));
        QCOMPARE(sim.RightTitle, std::string(expected.simRight));
        QCOMPARE(sim.BottomTitle, std::string(expected.bottom));

        // Distances in mile or km; the axis runs in round steps to the first
        // one at or past the route's end.
        const CRouteEng& points = document->GetLoadedRoute().m_Route;
        // In display units, as the chart stores its distances already converted.
        const double last = route.XPosData.Get(0, static_cast<std::size_t>(route.NumPoints - 1));
        // One factor serves distances and speeds alike, since mile to km and mile/h to km/h have
        // the same ratio. Altitudes are stored in feet and need the length factor instead.
        const double factor = expected.units.GetDistanceFactor();
        QVERIFY(std::abs(last - points.GetEndDistance() / 5280.0 * factor) < 1e-9);
        QCOMPARE(route.XAxisStyle, short(2));
        // The expected axis comes from the same rounding function with at most 10 intervals, so
        // this checks that the chart passes the converted end to it and not the one in miles.
        QCOMPARE(route.XAxisMax, RoundAxis(last, 10).max);
        QCOMPARE(route.XAxisTicks, short(RoundAxis(last, 10).intervals));
        // The axis may stop short of the last point by a hair: 0.0001 mile is about half a foot
        // and cannot be seen.
        QVERIFY(route.XAxisMax >= last - 1e-4);
        QVERIFY(route.XAxisTicks <= 10);
        QCOMPARE(route.GraphData.Get(0, 0), points.GetPoint(0).m_Altitude * expected.units.GetLengthFactor());
        QCOMPARE(route.OverlayData.Get(0, 0), points.GetPoint(0).m_SpeedLimit * factor);
    }
}

void TestProfileGraphs::aboutSixHundredPointsWithFirstAndLast()
{
    struct Case {
        std::size_t points;
        int lowest;
        int highest;
    };
    // A short route point by point; a long one about 600 of them.
    for (const Case c : {Case{1200, 599, 601}, Case{3001, 599, 601}, Case{450, 450, 450}}) {
        CRunDoc run;
        std::vector<std::pair<double, double>> points(c.points, {50.0, 500.0});
        // Each point is 1 ft higher than the one before, so an altitude tells which point was
        // taken. The last of 1200 must show 500 + 1199 = 1699.
        for (std::size_t i = 0; i < c.points; ++i)
            points[i].second = 500.0 + static_cast<double>(i);
        setGraphPoints(run.data, points);
        CSimGraph chart;
        chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
        chart.FillData(&run);
        QVERIFY2(chart.NumPoints >= c.lowest && chart.NumPoints <= c.highest,
                 qPrintable(QString::number(chart.NumPoints)));
        const std::vector<double> x = row(chart.XPosData, chart.NumPoints);
        QCOMPARE(x.front(), 0.0);
        // The points are 1 ft apart and start at 0, so the last of 1200 lies at 1199 / 5280, about
        // 0.227 mile. Sampling in fixed strides could miss it, and the curve would end too early.
        QCOMPARE(x.back(), static_cast<double>(c.points - 1) / 5280.0);
        QCOMPARE(chart.GraphData.Get(0, static_cast<std::size_t>(chart.NumPoints - 1)),
                 500.0 + static_cast<double>(c.points - 1));
        // Evenly spread: no gap much wider than the average one.
        const double gap = x.back() / (chart.NumPoints - 1);
        // For 3001 points drawn as 601 the average gap is 5 ft, so none may reach 8 ft. A chart
        // that spent its points on one part of the distance would fail here.
        for (std::size_t i = 1; i < x.size(); ++i)
            QVERIFY(x[i] - x[i - 1] < 1.6 * gap);
        // Nothing left over from a fill with more points.
        QCOMPARE(chart.XPosData.Row(0).Size(), static_cast<std::size_t>(chart.NumPoints));
    }
}

void TestProfileGraphs::speedLimitsAsStepsAndStopsAsDrops()
{
    CJourneyDoc* document = routeDocument(DOWNTOWN_LOOP);
    QVERIFY(document);
    CRouteGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillData(document);
    const CRouteEng& route = document->GetLoadedRoute().m_Route;
    // Below 600 points no point is sampled away. The loop relies on this, as it expects to find
    // each point of the route in the chart.
    QVERIFY(route.GetCount() < 600);
    int steps = 0;
    int stops = 0;
    // Looks at pairs, since a step or a drop depends on the limit before the point. Writing i + 1
    // on the left keeps an empty route from wrapping the unsigned count.
    for (std::size_t i = 0; i + 1 < route.GetCount(); ++i) {
        const CSegEng& point = route.GetPoint(i);
        const CSegEng& next = route.GetPoint(i + 1);
        // Feet to miles, the chart's unit here because init has set English units.
        const double x = next.m_Distance / 5280.0;
        const std::vector<double> speeds = speedsAt(chart, x);
        const double before = point.m_SpeedLimit;
        if (next.m_IdleTime != 0.0) {
            // Down to 0 and back up at the stop, then on at the next limit.
            ++stops;
            // With a limit of 30 before the stop and 25 after it the points are 30, 0, 30, 25. All
            // four are expected even if the limit stays the same, then 30, 0, 30, 30. Stops are
            // tested before steps, so a stop with a new limit counts only as a stop.
            QCOMPARE(speeds, (std::vector<double>{before, 0.0, before, next.m_SpeedLimit}));
        } else if (next.m_SpeedLimit != before) {
            // A vertical step at the second point.
            ++steps;
            // A change from 30 to 25 puts both values at the same distance. With the new value
            // alone the line would slope all the way from the point before.
            QCOMPARE(speeds, (std::vector<double>{before, next.m_SpeedLimit}));
        } else {
            QCOMPARE(speeds, (std::vector<double>{next.m_SpeedLimit}));
        }
    }
    // Without these two counts the loop would also pass on a route that has neither steps nor
    // stops and so proves nothing about them.
    QVERIFY(steps > 0);
    QVERIFY(stops > 0);
}

void TestProfileGraphs::aRunKeepsEveryStandstill()
{
    CRunDoc run;
    QVERIFY(runOver(DOWNTOWN_LOOP, run.data));
    const CRouteEng& points = run.data.m_GraphData;
    // Sampled: far more points than the chart writes.
    QVERIFY2(points.GetCount() > 1200, qPrintable(QString::number(points.GetCount())));
    int standstills = 0;
    // In a run's points this field holds the vehicle's speed, so 0 means that it stands still.
    for (const CSegEng& point : points.GetPoints())
        standstills += point.m_SpeedLimit == 0.0 ? 1 : 0;
    // The start, the stops of the loop and the end.
    QVERIFY(standstills > 5);

    CSimGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillData(&run);
    int drawn = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(chart.NumPoints); ++i)
        drawn += chart.OverlayData.Get(0, i) == 0.0 ? 1 : 0;
    // Equal counts mean that the sampling has dropped no standstill and written none twice. Unlike
    // a route's stop, a standstill needs no added points, as the run itself slows down to it.
    QCOMPARE(drawn, standstills);
    // The count alone could be right with the zeros in the wrong places, so each standstill is
    // also looked up at its own distance.
    for (const CSegEng& point : points.GetPoints()) {
        if (point.m_SpeedLimit == 0.0)
            QVERIFY(!speedsAt(chart, point.m_Distance / 5280.0).empty());
    }
    // The chart may exceed its usual size only by the standstills it must keep: with 10 of them it
    // has at most 611 points.
    QVERIFY(chart.NumPoints < 600 + standstills + 2);
    QCOMPARE(chart.XPosData.Get(0, static_cast<std::size_t>(chart.NumPoints - 1)),
             points.GetEndDistance() / 5280.0);
}

void TestProfileGraphs::nothingToShowClearsTheChart()
{
    // A run without finished results: the window is cleared, the chart keeps
    // its titles and no data.
    CRunDoc run;
    setGraphPoints(run.data, {{50.0, 10.0}, {50.0, 20.0}});
    // The points are there but the run does not count as finished. An empty chart now shows that
    // the flag decides, not the lack of data.
    run.finished = false;
    auto* view = new CSimView(run);
    QMdiSubWindow* window = m_Frame->MdiArea()->addSubWindow(view);
    view->OnInitialUpdate();
    window->show();
    // The reference is used again after the update below, so the view must refill this same chart
    // and not replace it.
    const CTorvaneGraph& chart = *view->GetGraph();
    QCOMPARE(chart.GetDrawMode(), DRAW_MODE_CLEAR);
    QCOMPARE(chart.SDKPaint, short(0));
    QCOMPARE(chart.NumPoints, short(0));

    run.finished = true;
    // Setting the flag changes nothing on the screen; the view fills its chart again when its
    // document tells it to.
    run.UpdateAllViews(nullptr);
    QCOMPARE(chart.GetDrawMode(), DRAW_MODE_DRAW);
    QCOMPARE(chart.NumPoints, short(2));
    QVERIFY(view->GetFrameCaption().endsWith(":- Distance vs Speed and Altitude"));

    CSimGraph untouched;
    untouched.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    // A configuration is no source of run results. The fill must then leave no points but still
    // set the titles.
    untouched.FillData(m_Config);
    QCOMPARE(untouched.NumPoints, short(0));
    QCOMPARE(untouched.LeftTitle, std::string("Altitude, ft"));
    // The view refers to run, a local of this function, and so must be gone before the function
    // ends.
    delete window;
}

void TestProfileGraphs::loadingAnotherRouteRedrawsTheProfile()
{
    CJourneyDoc* document = routeDocument(DOWNTOWN_LOOP);
    QVERIFY(document);
    auto* view = document->FindView<CRouteView>();
    QVERIFY(view);
    QVERIFY(view->GetFrameCaption().endsWith(":- Route Profile"));
    // Held across the second load: the checks after it look at the same chart object, which must
    // have been filled again in place.
    const CTorvaneGraph& chart = *view->GetGraph();
    QCOMPARE(chart.GetDrawMode(), DRAW_MODE_DRAW);
    const double loopEnd = document->GetLoadedRoute().m_Route.GetEndDistance() / 5280.0;
    QCOMPARE(chart.XAxisMax, RoundAxis(loopEnd, 10).max);
    QCOMPARE(chart.YAxisMax[0], 5000.0);

    // The open document is found and reused, so the second route arrives in the view that already
    // shows the first.
    QCOMPARE(routeDocument(KORRIN_GAP), document);
    const double gapEnd = document->GetLoadedRoute().m_Route.GetEndDistance() / 5280.0;
    // The two routes must differ clearly in length, or a chart that was not redrawn could pass the
    // checks that follow.
    QVERIFY(std::abs(gapEnd - loopEnd) > 1.0);
    QCOMPARE(chart.XAxisMax, RoundAxis(gapEnd, 10).max);
    // The axis is rounded and could agree by chance; the last point must lie exactly at the new
    // route's end.
    const double last = chart.XPosData.Get(0, static_cast<std::size_t>(chart.NumPoints - 1));
    QVERIFY(std::abs(last - gapEnd) < 1e-9);
    QCOMPARE(chart.GetDrawMode(), DRAW_MODE_DRAW);
}

void TestProfileGraphs::theWindowsAsAUserSeesThem()
{
    CJourneyDoc* document = routeDocument(KORRIN_GAP);
    QVERIFY(document);
    auto* view = document->FindView<CRouteView>();
    QVERIFY(view && view->GetParentFrame());
    view->GetParentFrame()->resize(900, 500);
    // Runs the event loop until the delayed refresh is done, and fails if that takes too long. A
    // picture taken earlier could show an unfinished chart.
    QTRY_VERIFY(!view->IsRefreshPending());
    SaveShot(view->GetParentFrame(), QStringLiteral("profile-route"));

    CRunDoc run;
    QVERIFY(runOver(DOWNTOWN_LOOP, run.data));
    auto* sim = new CSimView(run);
    QMdiSubWindow* window = m_Frame->MdiArea()->addSubWindow(sim);
    window->resize(900, 500);
    sim->OnInitialUpdate();
    window->show();
    QTRY_VERIFY(!sim->IsRefreshPending());
    // The plot has its ranges only after the chart has been laid out, so this rules out a picture
    // of an empty frame.
    QVERIFY(sim->GetGraph()->GetPlotGeometry().HasRanges());
    SaveShot(window, QStringLiteral("profile-sim"));

    // New units do not reach an open chart by themselves; the update that follows makes the view
    // convert its data again.
    GetCurrentUser()->m_Units = MetricUnitSettings();
    // The update lays the chart out anew before it returns; the axes of the
    // old units are deleted later, and the picture is taken once they are.
    run.UpdateAllViews(nullptr);
    // Objects marked with deleteLater go only when this event is delivered, so it is sent here by
    // hand. Otherwise the old axes could still be in the picture.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SaveShot(window, QStringLiteral("profile-sim-metric"));
    // Closes the view before run, which it shows, goes out of scope.
    delete window;
}

// The class with Q_OBJECT is declared in a source file and not in a header, so the moc output must
// be included at the end, where the class is known.
TORVANE_TEST_CLASS(TestProfileGraphs)
#include "test_profile_graphs.moc"
