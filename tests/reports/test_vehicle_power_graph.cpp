// The vehicle power chart over the manual sample and copies of it (geared
// to a chosen top speed, with a cruise rating, in metric units): its axes,
// sets, titles and print styles, its labels from recorded primitives and in
// its printed copy, its window, what a user sees of it on screen, and its
// printed page.
#include "app_test_folders.h"
#include "chart_checks.h"
#include "dataset/data_file_manager.h"
#include "documents/document_finders.h"
#include "foundation/current_user.h"
#include "model/config.h"
#include "model/physics.h"
#include "model/transmission_tables.h"
#include "needed_tools.h"
#include "performance/result_frame.h"
#include "reports/charts/chart_palette.h"
#include "reports/charts/config_report_graphs.h"
#include "reports/charts/graph_views.h"
#include "reports/charts/graph_window.h"
#include "reports/charts/vehicle_power_graph.h"
#include "reports/pages/report_pages.h"
#include "reports/printing/report_printer.h"
#include "reports/views/config_view.h"
#include "reports_test_host.h"
#include "test_classes.h"
#include "test_main_window.h"
#include "uikit/view_formats.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Whether a segment runs through a box: an end inside, or across an edge.
bool crossesBox(const QLineF& segment, const QRectF& box)
{
    if (box.contains(segment.p1()) || box.contains(segment.p2()))
        return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    return std::any_of(std::begin(edges), std::end(edges), [&segment](const QLineF& edge) {
        return segment.intersects(edge) == QLineF::BoundedIntersection;
    });
}

const char* const MANUAL = "Manual T10-1650.cfg";
constexpr double KM_PER_MILE = 1.609344;
constexpr double KW_PER_HP = 0.7457;

struct FilledChart {
    std::unique_ptr<CVehiclePowerGraph> chart = std::make_unique<CVehiclePowerGraph>();
    explicit FilledChart(CConfigDoc* document, QSize size = {800, 400})
    {
        chart->CreateGraph(nullptr, QRect(QPoint(0, 0), size));
        chart->SDKPaint = 1;
        chart->FillData(document);
    }
    CVehiclePowerGraph& operator*() { return *chart; }
    CVehiclePowerGraph* operator->() { return chart.get(); }
};

const CGraphDrawing& drawingOf(const CGraph& chart)
{
    return static_cast<const CGraphWindow*>(chart.GetWindow())->Drawing();
}

// What a chart's own drawing asks of the kit: 7 units a character and 12 a
// line at 100 %, a chart of 800 by 400.
class CRecordingGraphKit : public CGraphKit {
public:
    struct TEXT {
        int x, y;
        std::string text;
        unsigned flags;
        int colour;
        int scale;
    };
    struct BOX {
        int x, y, width, height, style, colour;
    };
    struct OUTLINE {
        double x, y;
    };

    bool SetTextScale(int percent) override
    {
        if (percent <= 0)
            return false;
        scales.push_back(percent);
        return true;
    }
    double GetTextWidth(const std::string& text, unsigned) override
    {
        // "½" is one character of two bytes.
        const auto characters = static_cast<double>(QString::fromStdString(text).size());
        return 7.0 * characters * scales.back() / 100.0;
    }
    double GetTextHeight(const std::string&, unsigned) override { return 12.0 * scales.back() / 100.0; }
    void DrawBox(int x, int y, int width, int height, int style, int colour) override
    {
        boxes.push_back({x, y, width, height, style, colour});
    }
    void DrawLine(int, int, int, int, int, int colour) override { lineColours.push_back(colour); }
    void DrawText(int x, int y, const std::string& text, unsigned flags, int colour) override
    {
        texts.push_back({x, y, text, flags, colour, scales.back()});
    }
    double GetChartWidth() override { return 800.0; }
    double GetChartHeight() override { return 400.0; }
    void DrawOutline(double x, double y, const GRAPH_OUTLINE&, int, int) override
    {
        outlines.push_back({x, y});
    }

    const TEXT* Find(const std::string& text) const
    {
        for (const TEXT& t : texts) {
            if (t.text == text)
                return &t;
        }
        return nullptr;
    }

    std::vector<int> scales{100};
    std::vector<TEXT> texts;
    std::vector<BOX> boxes;
    std::vector<int> lineColours;
    std::vector<OUTLINE> outlines;
};

PLOT_GEOMETRY plotOf(const CVehiclePowerGraph& chart)
{
    PLOT_GEOMETRY plot;
    plot.xMin = 0.0;
    plot.xMax = chart.XAxisMax;
    plot.yMin = 0.0;
    plot.yMax = chart.YAxisMax[0];
    plot.left = 60.0;
    plot.bottom = 40.0;
    plot.width = 640.0;
    plot.height = 300.0;
    return plot;
}

const std::vector<std::string> GRADE_LABELS{"0%", "½%", "1%",  "2%",  "3%",  "4%",
                                            "6%", "8%", "10%", "12%", "15%", "20%"};

} // namespace

class TestVehiclePowerGraph : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void axesOfTheFill_data();
    void axesOfTheFill();
    void setLayout_data();
    void setLayout();
    void roadLoadOfEveryGrade();
    void titlesAndUnits();
    void printStyles();
    void gradeLabels();
    void gradeLabelsLeftOutNotShrunk_data();
    void gradeLabelsLeftOutNotShrunk();
    void speedLimitCalloutClearOfGradeLabels_data();
    void speedLimitCalloutClearOfGradeLabels();
    void gearNumbersAndSpeedLimit_data();
    void gearNumbersAndSpeedLimit();
    void gearNumbersStandWhereTheyStood_data();
    void gearNumbersStandWhereTheyStood();
    void cruiseLegend_data();
    void cruiseLegend();
    void printedCopyKeepsItsLabels();
    void inItsView();
    void incompleteConfigurationShowsTheEmptyChart();
    void whatAUserSees_data();
    void whatAUserSees();
    void printedPage();

private:
    CConfigDoc* openCopy(const std::string& name);

    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_App;
    std::unique_ptr<CTestMainWindow> m_Frame;
    QPointer<CConfigDoc> m_Manual;
    QPointer<CConfigDoc> m_Cruise;
};

CConfigDoc* TestVehiclePowerGraph::openCopy(const std::string& name)
{
    return OpenSampleCopy(*m_App, m_Folders->Root(), MANUAL, name);
}

void TestVehiclePowerGraph::initTestCase()
{
    m_Folders =
        std::make_unique<CAppTestFolders>("torvane-vehicle-power-graph", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CReportsTestHost>();
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CTestMainWindow>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Manual = openCopy("manual.cfg");
    m_Cruise = openCopy("cruise.cfg");
    QVERIFY(m_Manual && m_Cruise);
    QVERIFY(PutCruiseRating(*m_Cruise));
    QVERIFY(HasCruiseRating(m_Cruise->GetConfig().GetEngine()));
    QVERIFY(!HasCruiseRating(m_Manual->GetConfig().GetEngine()));
    QCOMPARE(StepCount(m_Manual->GetConfig(), Direction::Forward), 10);
}

void TestVehiclePowerGraph::cleanupTestCase()
{
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestVehiclePowerGraph::init()
{
    GetCurrentUser()->m_Units = EnglishUnitSettings();
}

// The manual sample geared (by its axle ratio) to a top speed in the user's
// units, and as it is (a top speed of 0).
void TestVehiclePowerGraph::axesOfTheFill_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<double>("topSpeed");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<int>("ticks");
    QTest::newRow("58 km/h") << true << 58.0 << 10.0 << 60.0 << 12;
    QTest::newRow("61 km/h") << true << 61.0 << 20.0 << 80.0 << 8;
    QTest::newRow("121 km/h") << true << 121.0 << 50.0 << 150.0 << 6;
    QTest::newRow("119 mile/h") << false << 119.0 << 20.0 << 120.0 << 12;
    QTest::newRow("the sample") << false << 0.0 << 0.0 << 0.0 << 0;
}

void TestVehiclePowerGraph::axesOfTheFill()
{
    QFETCH(bool, metric);
    QFETCH(double, topSpeed);
    QFETCH(double, step);
    QFETCH(double, xMax);
    QFETCH(int, ticks);
    if (metric)
        GetCurrentUser()->m_Units.SetPreset(1);
    const double speedFactor = metric ? KM_PER_MILE : 1.0;
    QPointer<CConfigDoc> document = openCopy("geared.cfg");
    QVERIFY(document);
    CConfig& config = document->GetConfig();
    if (topSpeed > 0.0) {
        const double now = BuildVehiclePowerCurves(config).gears.back().back().speed * speedFactor;
        config.GetAxles().SetRatio(0, config.GetAxles().GetRatio(0) * now / topSpeed);
        config.CheckEngineTransmission(true);
        document->GetResults().ReleaseResults();
    }
    const VEHICLE_POWER_CURVES curves = BuildVehiclePowerCurves(config);
    FilledChart chart(document);
    if (topSpeed > 0.0) {
        QVERIFY(std::abs(curves.gears.back().back().speed * speedFactor - topSpeed) < 1e-6);
        QCOMPARE(chart->XAxisMax, xMax);
        QCOMPARE(int(chart->XAxisTicks), ticks);
        QCOMPARE(VehiclePowerAxes(topSpeed, 0.0).step, step);
    }
    QCOMPARE(chart->XAxisStyle, AXIS_STYLE_FIXED);
    QCOMPARE(chart->XAxisMin, 0.0);

    // The power axis: the top wheel power up to a whole hundred.
    double topPower = 0.0;
    for (const VEHICLE_POWER_CURVE& curve : curves.gears) {
        for (const VEHICLE_POWER_POINT& point : curve)
            topPower = std::max(topPower, point.wheelPower * (metric ? KW_PER_HP : 1.0));
    }
    const double yMax = chart->YAxisMax[0];
    QCOMPARE(yMax, std::ceil(topPower / 100.0) * 100.0);
    QVERIFY(yMax >= topPower && yMax < topPower + 100.0);

    // The fan stops at either limit and leaves through one of them.
    for (std::size_t g = 0; g < CVehiclePowerGraph::GRADE_COUNT; ++g) {
        for (std::size_t i = 0; i < std::size_t(chart->NumPoints); ++i) {
            QVERIFY(chart->XPosData.Get(g, i) <= chart->XAxisMax);
            QVERIFY(chart->GraphData.Get(g, i) <= yMax);
        }
        const std::size_t end = std::size_t(chart->NumPoints) - 1;
        const bool right = chart->XPosData.Get(g, end) > chart->XAxisMax - 0.1 - 1e-9;
        const bool top = chart->GraphData.Get(g, end) > 0.9 * yMax;
        QVERIFY2(right || top, qPrintable(QStringLiteral("grade set %1").arg(g)));
    }
    document->OnCloseDocument();

    // The bare rule, power side.
    QCOMPARE(VehiclePowerAxes(50.0, 401.0).yMax, 500.0);
    QCOMPARE(VehiclePowerAxes(50.0, 400.0).yMax, 400.0);
}

void TestVehiclePowerGraph::setLayout_data()
{
    QTest::addColumn<bool>("cruise");
    QTest::newRow("ten gears") << false;
    QTest::newRow("with a cruise rating") << true;
}

void TestVehiclePowerGraph::setLayout()
{
    QFETCH(bool, cruise);
    CConfigDoc* document = cruise ? m_Cruise.data() : m_Manual.data();
    FilledChart chart(document);
    const VEHICLE_POWER_CURVES curves = BuildVehiclePowerCurves(document->GetConfig());
    QCOMPARE(int(curves.gears.size()), 10);
    QCOMPARE(int(curves.cruise.size()), cruise ? 2 : 0);
    const int sets = cruise ? 24 : 22;
    QCOMPARE(int(chart->NumSets), sets);
    QCOMPARE(chart->GetGearCurveCount(), 10);
    QCOMPARE(chart->GetGrades(), (std::array<double, 12>{0, 0.5, 1, 2, 3, 4, 6, 8, 10, 12, 15, 20}));
    QCOMPARE(chart->GraphType, GRAPH_LINE);
    QCOMPARE(chart->GridStyle, short(3));
    std::vector<int> colours(12, 15);
    colours.insert(colours.end(), 10, 9);
    if (cruise)
        colours.insert(colours.end(), 2, 12);
    QCOMPARE(chart->ColorData.Values(), colours);

    // Every gear and cruise curve as computed, then its last point repeated.
    QCOMPARE(int(chart->NumPoints), 150);
    std::vector<const VEHICLE_POWER_CURVE*> all;
    for (const VEHICLE_POWER_CURVE& curve : curves.gears)
        all.push_back(&curve);
    for (const VEHICLE_POWER_CURVE& curve : curves.cruise)
        all.push_back(&curve);
    for (std::size_t c = 0; c < all.size(); ++c) {
        const std::size_t set = 12 + c;
        const VEHICLE_POWER_CURVE& curve = *all[c];
        QVERIFY(!curve.empty() && curve.size() < 150);
        for (std::size_t i = 0; i < 150; ++i) {
            const VEHICLE_POWER_POINT& point = curve[std::min(i, curve.size() - 1)];
            QCOMPARE(chart->XPosData.Get(set, i), point.speed);
            QCOMPARE(chart->GraphData.Get(set, i), point.wheelPower);
        }
    }
    // Grade sets are padded the same way.
    for (std::size_t g = 0; g < 12; ++g) {
        const std::size_t end = 149;
        std::size_t last = end;
        while (last > 0 && chart->XPosData.Get(g, last - 1) == chart->XPosData.Get(g, end) &&
               chart->GraphData.Get(g, last - 1) == chart->GraphData.Get(g, end))
            --last;
        QVERIFY2(last < 120, qPrintable(QStringLiteral("grade set %1 ends at %2").arg(g).arg(last)));
    }
    // The top speed is that of the last curve: the top gear's cruise curve
    // with a cruise rating.
    const VEHICLE_POWER_CURVE& top = cruise ? curves.cruise.back() : curves.gears.back();
    QCOMPARE(chart->XAxisMax, VehiclePowerAxes(top.back().speed, 0.0).xMax);
    QCOMPARE(chart->HasCruiseLegend(), cruise);
}

// Each grade's curve is the level-road load of the configuration (its own
// aerodynamic and rolling power) plus the grade's power, at its speeds.
void TestVehiclePowerGraph::roadLoadOfEveryGrade()
{
    for (const bool metric : {false, true}) {
        if (metric)
            GetCurrentUser()->m_Units.SetPreset(1);
        const double speedFactor = metric ? KM_PER_MILE : 1.0;
        const double powerFactor = metric ? KW_PER_HP : 1.0;
        FilledChart chart(m_Manual);
        const CConfig& config = m_Manual->GetConfig();
        const double weight = config.GetApplication().GetGrossWeight(1.0);
        for (std::size_t g = 0; g < 12; ++g) {
            QVERIFY(chart->XPosData.Get(g, 0) == 0.0);
            for (std::size_t i = 0; i < 150; ++i) {
                const double speed = chart->XPosData.Get(g, i) / speedFactor;
                const double level =
                    config.GetPhysics().GetAeroPower(speed) + config.GetPhysics().GetRollingPower(speed);
                const double expected =
                    (level + CalcGradePower(speed, weight, chart->GetGrades()[g])) * powerFactor;
                QVERIFY2(std::abs(chart->GraphData.Get(g, i) - expected) < 1e-6 * std::max(1.0, expected),
                         qPrintable(QStringLiteral("grade set %1 point %2").arg(g).arg(i)));
            }
            // The coarse pass steps by 2, the fine one by 0.1 from where the
            // coarse one stopped.
            QCOMPARE(chart->XPosData.Get(g, 1), 2.0);
        }
    }
}

void TestVehiclePowerGraph::titlesAndUnits()
{
    FilledChart english(m_Cruise);
    QCOMPARE(english->LeftTitle, std::string("Wheel Power, hp"));
    QCOMPARE(english->BottomTitle, std::string("Vehicle Speed, mile/h"));
    QCOMPARE(english->LeftTitleStyle, short(1));
    GetCurrentUser()->m_Units.SetPreset(1);
    FilledChart metric(m_Cruise);
    QCOMPARE(metric->LeftTitle, std::string("Wheel Power, kW"));
    QCOMPARE(metric->BottomTitle, std::string("Vehicle Speed, km/h"));
    QCOMPARE(metric->NumSets, english->NumSets);
    for (std::size_t set = 12; set < std::size_t(english->NumSets); ++set) {
        for (std::size_t i = 0; i < 150; i += 7) {
            QCOMPARE(metric->GraphData.Get(set, i), english->GraphData.Get(set, i) * KW_PER_HP);
            QCOMPARE(metric->XPosData.Get(set, i), english->XPosData.Get(set, i) * KM_PER_MILE);
        }
    }
}

void TestVehiclePowerGraph::printStyles()
{
    for (CConfigDoc* document : {m_Manual.data(), m_Cruise.data()}) {
        FilledChart chart(document);
        chart->SetHatchStyles();
        const int sets = chart->NumSets;
        QCOMPARE(chart->ColorData.Values(), std::vector<int>(std::size_t(sets), 0));
        QCOMPARE(chart->ThickLines, short(0));
        QCOMPARE(chart->PatternedLines, short(1));
        std::vector<int> patterns(12, 2);
        patterns.insert(patterns.end(), std::size_t(sets - 13), 1);
        patterns.push_back(0);
        QCOMPARE(chart->PatternData.Values(), patterns);
    }
}

// Where each grade's label stands: right of the plot for the curves that
// reach its right edge, on its top edge for those that leave through it.
void TestVehiclePowerGraph::gradeLabels()
{
    // The manual sample's fan leaves through the top; the cruise rating's
    // in km/h, on a wider speed axis, reaches the right edge as well.
    int right = 0;
    int top = 0;
    for (const bool metric : {false, true}) {
        if (metric)
            GetCurrentUser()->m_Units.SetPreset(1);
        FilledChart chart(metric ? m_Cruise : m_Manual);
        const PLOT_GEOMETRY plot = plotOf(*chart);
        chart->SetPlotGeometry(plot);
        CRecordingGraphKit kit;
        chart->DrawLabels(kit);
        const std::size_t end = 149;
        double highest = 0.0;
        int leftOut = 0;
        for (std::size_t g = 0; g < 12; ++g) {
            const CRecordingGraphKit::TEXT* label = kit.Find(GRADE_LABELS[g]);
            if (!label) {
                ++leftOut;
                continue;
            }
            QCOMPARE(label->colour, 0);
            QCOMPARE(label->scale, 100);
            const double x = chart->XPosData.Get(g, end);
            const double y = chart->GraphData.Get(g, end);
            if (x > 0.98 * plot.xMax) {
                ++right;
                QCOMPARE(label->flags, CHART_TEXT_LEFT);
                QCOMPARE(label->x, int(plot.left + plot.width + 10.0));
                QCOMPARE(label->y, int(plot.MapY(y) - 12.0 / 2.0));
            } else {
                ++top;
                QCOMPARE(label->flags, CHART_TEXT_ABOVE);
                QCOMPARE(label->x, int(plot.MapX(x)));
                QCOMPARE(label->y, int(plot.bottom + plot.height));
                highest = plot.bottom + plot.height + 12.0;
            }
        }
        // The steep grades crowd in at the left: a few are left out.
        QVERIFY(leftOut <= 4);
        QVERIFY(kit.Find("0%"));
        // The speed limit's callout stands over the top-edge labels, its
        // pointer's tip a blank (7) clear of them.
        QCOMPARE(kit.outlines.size(), std::size_t(1));
        QVERIFY(kit.outlines[0].y - 12.0 - 0.03 * 400.0 >= highest + 7.0 - 1.0);
    }
    QVERIFY(right > 0 && top > 0);
}

// Top-edge labels that would run into each other are not shrunk: the later
// (steeper) one is left out, the others keep the axes' labels' size.
void TestVehiclePowerGraph::gradeLabelsLeftOutNotShrunk_data()
{
    QTest::addColumn<double>("gap"); // drawing units between the last two top-edge labels
    QTest::addColumn<bool>("both");
    // "15%" and "20%" are 21 units wide each and a blank of 7 apart at least.
    QTest::newRow("room to spare") << 60.0 << true;
    QTest::newRow("just enough") << 28.0 << true;
    QTest::newRow("a unit short") << 27.0 << false;
    QTest::newRow("half a label") << 10.6 << false;
}

void TestVehiclePowerGraph::gradeLabelsLeftOutNotShrunk()
{
    QFETCH(double, gap);
    QFETCH(bool, both);
    FilledChart chart(m_Manual);
    PLOT_GEOMETRY plot = plotOf(*chart);
    plot.xMax = 100.0;
    plot.width = 1000.0; // 10 units a mile/h
    chart->SetPlotGeometry(plot);
    // Grades 0 to 7 reach the right edge; 8 (10 %), 9 (12 %), 10 (15 %) and
    // 11 (20 %) leave through the top, far apart but for the last two.
    const std::size_t end = 149;
    const double xs[12] = {100, 100, 100, 100, 100, 100, 100, 100, 80, 60, 30, 30 - gap / 10.0};
    for (std::size_t g = 0; g < 12; ++g)
        chart->XPosData.Set(g, end, xs[g]);
    CRecordingGraphKit kit;
    chart->DrawLabels(kit);
    for (std::size_t g = 8; g < 12; ++g) {
        const CRecordingGraphKit::TEXT* label = kit.Find(GRADE_LABELS[g]);
        if (g == 11 && !both) {
            QVERIFY(!label);
            continue;
        }
        QVERIFY(label);
        QCOMPARE(label->scale, 100);
    }
}

// The speed limit's callout and the grade labels on the plot's top edge
// never touch: the callout stands a blank over them, and where the chart's
// top holds it lower the label under its pointer is left out.
void TestVehiclePowerGraph::speedLimitCalloutClearOfGradeLabels_data()
{
    QTest::addColumn<double>("plotTop"); // of a chart 400 high
    QTest::addColumn<bool>("underIt");   // the 10 % label under the pointer drawn
    QTest::newRow("room above the labels") << 340.0 << true;
    QTest::newRow("held down by the chart's top") << 360.0 << false;
}

void TestVehiclePowerGraph::speedLimitCalloutClearOfGradeLabels()
{
    QFETCH(double, plotTop);
    QFETCH(bool, underIt);
    CEngine& engine = m_Manual->GetConfig().GetEngine();
    const double limit = engine.GetSpeedLimit(1.0);
    engine.SetSpeedLimitAlone(65.0);
    FilledChart chart(m_Manual);
    engine.SetSpeedLimitAlone(limit);
    PLOT_GEOMETRY plot = plotOf(*chart);
    plot.xMax = 100.0;
    plot.width = 1000.0; // 10 units a mile/h: the limit at 710
    plot.height = plotTop - plot.bottom;
    chart->SetPlotGeometry(plot);
    // 10 % leaves through the top right under the limit, the steeper ones
    // far from it; the others reach the right edge.
    const std::size_t end = 149;
    const double xs[12] = {100, 100, 100, 100, 100, 100, 100, 100, 65, 40, 20, 5};
    for (std::size_t g = 0; g < 12; ++g)
        chart->XPosData.Set(g, end, xs[g]);
    CRecordingGraphKit kit;
    chart->DrawLabels(kit);

    // The callout "VSL 65": a box of 49 x 12 hanging from its anchor, its
    // pointer 12 long and 24 wide at its head.
    QCOMPARE(kit.outlines.size(), std::size_t(1));
    const double x = kit.outlines[0].x;
    const double y = kit.outlines[0].y;
    const QRectF callout[] = {{x - 24.5, y - 12.0, 49.0, 12.0}, {x - 12.0, y - 24.0, 24.0, 12.0}};
    QCOMPARE(x, 710.0);
    QVERIFY(y <= 395.0);
    // A blank (7) apart, less a unit for the labels' whole-unit places.
    int onTop = 0;
    for (const std::string& grade : GRADE_LABELS) {
        const CRecordingGraphKit::TEXT* label = kit.Find(grade);
        if (!label || label->flags != CHART_TEXT_ABOVE)
            continue;
        ++onTop;
        const double width = 7.0 * QString::fromStdString(grade).size();
        const QRectF box(label->x - width / 2.0, label->y, width, 12.0);
        for (const QRectF& part : callout)
            QVERIFY2(!box.adjusted(-6.0, -6.0, 6.0, 6.0).intersects(part), grade.c_str());
    }
    QCOMPARE(kit.Find("10%") != nullptr, underIt);
    QCOMPARE(onTop, underIt ? 4 : 3);
}

void TestVehiclePowerGraph::gearNumbersAndSpeedLimit_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<bool>("cruise");
    QTest::addColumn<QString>("vsl");
    QTest::addColumn<double>("at");
    QTest::newRow("mile/h") << false << false << "VSL 65" << 65.0;
    QTest::newRow("km/h, cruise rating") << true << true << "VSL 105" << 65.0 * KM_PER_MILE;
}

void TestVehiclePowerGraph::gearNumbersAndSpeedLimit()
{
    QFETCH(bool, metric);
    QFETCH(bool, cruise);
    QFETCH(QString, vsl);
    QFETCH(double, at);
    if (metric)
        GetCurrentUser()->m_Units.SetPreset(1);
    CConfigDoc* document = cruise ? m_Cruise.data() : m_Manual.data();
    CEngine& engine = document->GetConfig().GetEngine();
    const double limit = engine.GetSpeedLimit(1.0);
    engine.SetSpeedLimitAlone(65.0);
    FilledChart chart(document);
    engine.SetSpeedLimitAlone(limit);
    QCOMPARE(chart->GetSpeedLimit(), at);
    const PLOT_GEOMETRY plot = plotOf(*chart);
    chart->SetPlotGeometry(plot);
    CRecordingGraphKit kit;
    chart->DrawLabels(kit);

    // Gear numbers beside their own gear curves, blue, none for the cruise
    // curves: at most six half figures off a point of the curve, on no line
    // (the white grade curves' included), half a figure clear of each other.
    std::vector<std::string> numbers;
    std::vector<QRectF> boxes;
    const double height = 12.0 * 1.2;
    const double gap = 7.0 * 1.2 / 2.0;
    const auto lineOf = [&](std::size_t set) {
        std::vector<QPointF> line;
        for (std::size_t i = 0; i < std::size_t(chart->NumPoints); ++i)
            line.emplace_back(plot.MapX(chart->XPosData.Get(set, i)),
                              plot.MapY(chart->GraphData.Get(set, i)));
        return line;
    };
    for (const CRecordingGraphKit::TEXT& text : kit.texts) {
        if (text.colour != 9)
            continue;
        numbers.push_back(text.text);
        const std::size_t set = 11 + std::stoul(text.text);
        const double width = 7.0 * 1.2 * double(text.text.size());
        const QRectF box(text.x - width / 2.0, text.y, width, height);
        double nearest = 1e9;
        for (const QPointF& point : lineOf(set)) {
            nearest = std::min(nearest,
                               std::hypot(std::max({box.left() - point.x(), 0.0, point.x() - box.right()}),
                                          std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()})));
        }
        QVERIFY2(nearest <= 6.0 * gap + 1.0, text.text.c_str());
        for (std::size_t other = 0; other < std::size_t(chart->NumSets); ++other) {
            const std::vector<QPointF> line = lineOf(other);
            for (std::size_t i = 1; i < line.size(); ++i)
                QVERIFY2(!crossesBox(QLineF(line[i - 1], line[i]), box), text.text.c_str());
        }
        QCOMPARE(text.scale, 120);
        for (const QRectF& other : boxes)
            QVERIFY2(!box.adjusted(-gap + 0.5, -gap + 0.5, gap - 0.5, gap - 0.5).intersects(other),
                     text.text.c_str());
        boxes.push_back(box);
    }
    QVERIFY(numbers.size() >= 6);
    QVERIFY(std::is_sorted(numbers.begin(), numbers.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a) < std::stoi(b);
    }));
    QCOMPARE(numbers.back(), std::string("10"));

    // The limit's callout above the plot at its unrounded speed.
    const CRecordingGraphKit::TEXT* label = kit.Find(vsl.toStdString());
    QVERIFY(label);
    QCOMPARE(label->scale, 100);
    QCOMPARE(kit.outlines.size(), std::size_t(1));
    QCOMPARE(kit.outlines[0].x, plot.MapX(at));
    QVERIFY(kit.outlines[0].y > plot.bottom + plot.height);
}

// Where the gear numbers of the shipped manual sample stand, as the search
// for their places first put them: one made faster finds the same places,
// and leaves out the same numbers. Each number and its point.
void TestVehiclePowerGraph::gearNumbersStandWhereTheyStood_data()
{
    QTest::addColumn<bool>("cruise");
    QTest::addColumn<bool>("eighteen"); // the benchmark's: an eighteen-speed box, a cruise rating
    QTest::addColumn<QSizeF>("plotSize");
    QTest::addColumn<QString>("places");
    QTest::newRow("mile/h") << false << false << QSizeF(640.0, 300.0)
                            << "1 (66, 141), 2 (102, 303), 3 (121, 303), 4 (138, 304), 5 (175, 306), "
                               "6 (146, 193), 7 (149, 153), 8 (185, 160), 9 (229, 165), 10 (287, 167)";
    QTest::newRow("km/h, cruise rating")
        << true << false << QSizeF(640.0, 300.0)
        << "1 (67, 124), 2 (104, 260), 3 (132, 262), 4 (154, 263), 5 (175, 264), 6 (156, 157), "
           "7 (156, 127), 8 (194, 153), 9 (277, 149), 10 (304, 129)";
    // Crowded: the numbers of the second to the sixth gear find no gap.
    QTest::newRow("mile/h, a small plot")
        << false << false << QSizeF(320.0, 150.0)
        << "1 (64, 159), 7 (155, 175), 8 (127, 126), 9 (184, 138), 10 (323, 156)";
    // The fourth, sixth and seventh gears' numbers find no gap among the low gears.
    QTest::newRow("km/h, eighteen speeds, cruise rating")
        << true << true << QSizeF(640.0, 300.0)
        << "1 (64, 123), 2 (92, 261), 3 (99, 282), 5 (117, 265), 8 (163, 263), 9 (185, 266), 10 (200, 285), "
           "11 (223, 263), 12 (245, 264), 13 (278, 262), 14 (320, 263), 15 (233, 127), 16 (415, 288), "
           "17 (515, 267), 18 (344, 135)";
}

void TestVehiclePowerGraph::gearNumbersStandWhereTheyStood()
{
    QFETCH(bool, cruise);
    QFETCH(bool, eighteen);
    QFETCH(QSizeF, plotSize);
    QFETCH(QString, places);
    if (cruise)
        GetCurrentUser()->m_Units.SetPreset(1);
    CConfigDoc* document = cruise ? m_Cruise.data() : m_Manual.data();
    if (eighteen) {
        document = openCopy("eighteen.cfg");
        QVERIFY(document && PutCruiseRating(*document));
        const CDataFileManager& data = m_App->DataFiles();
        CTransmission& transmission = document->GetConfig().GetTransmission();
        transmission.SetManufacturer("Torbek");
        transmission.SetForwardGearCount(18);
        transmission.SetModel("T18-2250");
        QCOMPARE(transmission.LoadFromDataFiles(
                     {data.GetTransmissionDataFile(), data.GetAutomaticGearDataFile(),
                      data.GetConverterLossDataFile(), data.GetTorqueConverterDataFile()}),
                 0);
        document->GetConfig().CheckEngineTransmission(true);
        document->GetResults().ReleaseResults();
    }
    FilledChart chart(document);
    PLOT_GEOMETRY plot = plotOf(*chart);
    plot.width = plotSize.width();
    plot.height = plotSize.height();
    chart->SetPlotGeometry(plot);
    CRecordingGraphKit kit;
    chart->DrawLabels(kit);
    QStringList found;
    for (const CRecordingGraphKit::TEXT& text : kit.texts) {
        if (text.colour == 9)
            found << QStringLiteral("%1 (%2, %3)")
                         .arg(QString::fromStdString(text.text))
                         .arg(text.x)
                         .arg(text.y);
    }
    QCOMPARE(found.join(QStringLiteral(", ")), places);
}

void TestVehiclePowerGraph::cruiseLegend_data()
{
    QTest::addColumn<bool>("cruise");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("shown"); // else too small to read: left out
    QTest::newRow("no cruise rating") << false << 640.0 << 300.0 << false;
    QTest::newRow("a window") << true << 640.0 << 300.0 << true;
    QTest::newRow("a page chart") << true << 3000.0 << 1500.0 << true;
    QTest::newRow("a narrow plot") << true << 200.0 << 300.0 << false;
    QTest::newRow("a low plot") << true << 640.0 << 40.0 << false;
}

void TestVehiclePowerGraph::cruiseLegend()
{
    QFETCH(bool, cruise);
    QFETCH(double, width);
    QFETCH(double, height);
    FilledChart chart(cruise ? m_Cruise : m_Manual);
    PLOT_GEOMETRY plot = plotOf(*chart);
    plot.width = width;
    plot.height = height;
    chart->SetPlotGeometry(plot);
    CRecordingGraphKit kit;
    chart->DrawLabels(kit);
    const CRecordingGraphKit::TEXT* text = kit.Find("Cruise Power");
    QFETCH(bool, shown);
    if (!shown) {
        QVERIFY(!text && kit.boxes.empty() && kit.lineColours.empty());
        return;
    }
    QVERIFY(text);
    QVERIFY(text->scale <= 120 && text->scale >= READABLE_TEXT_SCALE);
    QCOMPARE(kit.boxes.size(), std::size_t(1));
    const CRecordingGraphKit::BOX& box = kit.boxes[0];
    QCOMPARE(box.style, 512);
    QCOMPARE(box.colour, 15);
    QVERIFY(box.height <= 0.35 * height + 1.0);
    QVERIFY(box.width <= 0.3 * width + 1.0);
    // In the plot's lower right, an "O" in from its edges.
    const double o = 7.0 * text->scale / 100.0;
    QVERIFY(std::abs(box.x + box.width + o - (plot.left + plot.width)) <= 2.0);
    QVERIFY(std::abs(box.y - (plot.bottom + o)) <= 1.0);
    // A red sample, then the text inside the box.
    QCOMPARE(kit.lineColours, std::vector<int>{12});
    QVERIFY(text->x > box.x && text->x < box.x + box.width);
    QVERIFY(text->y > box.y && text->y < box.y + box.height);
}

// The printed copy, monochrome, records the labels the chart drew, from the
// configuration it was filled from whichever is current.
void TestVehiclePowerGraph::printedCopyKeepsItsLabels()
{
    FilledChart chart(m_Cruise);
    m_App->Finders().SetSelectedConfig(m_Manual);
    QCOMPARE(chart->SetDrawMode(DRAW_MODE_DRAW), 0);
    chart->SetHatchStyles();
    CVehiclePowerGraph copy;
    QCOMPARE(chart->CopyTo(copy, DRAW_STYLE_MONOCHROME), 0);
    m_App->Finders().SetSelectedConfig(nullptr);
    QCOMPARE(copy.GetGearCurveCount(), chart->GetGearCurveCount());
    QStringList drawn;
    QStringList copied;
    for (const CGraphDrawing::ITEM& item : drawingOf(*chart).Items()) {
        if (item.path.isEmpty())
            drawn << item.text;
    }
    for (const CGraphDrawing::ITEM& item : drawingOf(copy).Items()) {
        if (item.path.isEmpty())
            copied << item.text;
    }
    QCOMPARE(copied, drawn);
    for (const char* wanted : {"½%", "0%", "10", "Cruise Power"})
        QVERIFY2(copied.contains(QString::fromUtf8(wanted)), wanted);
    QVERIFY(std::any_of(copied.begin(), copied.end(), [](const QString& t) { return t.startsWith("VSL "); }));

    // An unfilled chart draws nothing of its own.
    CVehiclePowerGraph empty;
    empty.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    empty.SDKPaint = 1;
    QCOMPARE(empty.SetDrawMode(DRAW_MODE_DRAW), 0);
    QVERIFY(drawingOf(empty).IsEmpty());
}

void TestVehiclePowerGraph::inItsView()
{
    const CViewFormats formats;
    m_Frame->resize(1000, 700);
    m_Frame->show();
    QVERIFY(m_Manual->GetResults().CanOpenResultWindow(ResultWindow::VehiclePower, formats));
    m_Manual->GetResults().ToggleResultWindow(ResultWindow::VehiclePower, formats);
    auto* view = m_Manual->FindView<CVehiclePower>();
    QVERIFY(view);
    QCOMPARE(view->GetViewTitle(), std::string("Vehicle Power"));
    view->GetParentFrame()->setGeometry(0, 0, 820, 460);
    QVERIFY(QTest::qWaitForWindowExposed(m_Frame.get()));
    QTRY_VERIFY(!view->IsRefreshPending());
    QVERIFY(view->GetFrameCaption().endsWith(":- Vehicle Power"));
    const auto* chart = static_cast<const CVehiclePowerGraph*>(view->GetGraph());
    QCOMPARE(chart->GetDrawMode(), DRAW_MODE_DRAW);
    QCOMPARE(int(chart->NumSets), 22);
    QVERIFY(HasDrawnText(drawingOf(*chart), QStringLiteral("½%")));
    KeepShot(m_Frame->grab().toImage(), QStringLiteral("vehpower-window"));

    m_Manual->GetResults().ToggleResultWindow(ResultWindow::VehiclePower, formats);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_Manual->FindView<CVehiclePower>());
}

void TestVehiclePowerGraph::incompleteConfigurationShowsTheEmptyChart()
{
    QPointer<CConfigDoc> fresh = m_App->NewConfiguration();
    QVERIFY(fresh);
    QVERIFY(!fresh->IsConfigComplete());
    auto* view = new CVehiclePower(*fresh);
    QMdiSubWindow* window = m_Frame->MdiArea()->addSubWindow(view);
    window->resize(820, 440);
    view->OnInitialUpdate();
    window->show();
    QCoreApplication::processEvents();
    auto* chart = static_cast<CVehiclePowerGraph*>(view->GetGraph());
    QCOMPARE(chart->GetDrawMode(), DRAW_MODE_CLEAR);
    QCOMPARE(int(chart->NumPoints), 0);
    // Filled all the same, it has no curves and draws no labels.
    chart->FillData(fresh);
    QCOMPARE(int(chart->NumPoints), 0);
    QCOMPARE(chart->GetGearCurveCount(), 0);
    CRecordingGraphKit kit;
    chart->DrawLabels(kit);
    QVERIFY(kit.texts.empty());
    delete window;
    fresh->OnCloseDocument();
}

void TestVehiclePowerGraph::whatAUserSees_data()
{
    QTest::addColumn<bool>("cruiseMetric");
    QTest::newRow("manual") << false;
    QTest::newRow("cruise-metric") << true;
}

void TestVehiclePowerGraph::whatAUserSees()
{
    QFETCH(bool, cruiseMetric);
    if (cruiseMetric)
        GetCurrentUser()->m_Units.SetPreset(1);
    FilledChart chart(cruiseMetric ? m_Cruise : m_Manual);
    QCOMPARE(chart->SetDrawMode(DRAW_MODE_DRAW), 0);
    const QImage image = chart->GetImage();
    QCOMPARE(image.size(), QSize(800, 400));
    KeepShot(image, QStringLiteral("vehpower-") + QTest::currentDataTag());

    const PLOT_GEOMETRY& plot = chart->GetPlotGeometry();
    QVERIFY(plot.HasRanges());
    QCOMPARE(plot.xMax, chart->XAxisMax);
    QCOMPARE(plot.yMax, chart->YAxisMax[0]);
    const QRect plotArea(int(plot.left), int(400 - plot.bottom - plot.height), int(plot.width),
                         int(plot.height));
    QVERIFY(CountColour(image, plotArea, GraphColour(9)) > 300);
    if (cruiseMetric)
        QVERIFY(CountColour(image, plotArea, GraphColour(12)) > 50);

    // The plot is tinted, and the white grade curves stand out of it.
    const QColor tint = GraphColour(16);
    QVERIFY(CountColour(image, plotArea, tint) > plotArea.width() * plotArea.height() / 4);
    const auto pixelOf = [&](double x, double y) {
        return QPoint(int(plot.MapX(x)), int(400 - plot.MapY(y)));
    };
    for (std::size_t g : {std::size_t(0), std::size_t(6), std::size_t(11)}) {
        int white = 0;
        int tried = 0;
        for (std::size_t i = 4; i < 60; i += 5) {
            const QPoint at = pixelOf(chart->XPosData.Get(g, i), chart->GraphData.Get(g, i));
            if (!plotArea.adjusted(3, 3, -3, -3).contains(at))
                continue;
            ++tried;
            if (CountColour(image, QRect(at - QPoint(1, 1), QSize(3, 3)), Qt::white) > 0)
                ++white;
        }
        QVERIFY2(tried > 0 && white * 4 >= tried * 3,
                 qPrintable(QStringLiteral("grade set %1: %2 of %3").arg(g).arg(white).arg(tried)));
    }

    // The grade labels stand above the plot or right of it, inside the
    // chart, none on another: the steepest grades, crowded at the left, may
    // be left out.
    std::vector<QRectF> labels;
    const QRectF plotPixels(plot.left, 400 - plot.bottom - plot.height, plot.width, plot.height);
    for (const CGraphDrawing::ITEM& item : drawingOf(*chart).Items()) {
        if (!item.path.isEmpty() || !item.text.endsWith(QLatin1Char('%')))
            continue;
        const QRectF& rect = item.textRect;
        QVERIFY2(rect.bottom() <= plotPixels.top() + 1.0 || rect.left() >= plotPixels.right(),
                 qPrintable(item.text));
        QVERIFY2(QRectF(0, 0, 800, 400).contains(rect), qPrintable(item.text));
        for (const QRectF& other : labels)
            QVERIFY2(!rect.intersects(other), qPrintable(item.text));
        labels.push_back(rect);
    }
    QVERIFY(labels.size() >= 8 && labels.size() <= 12);
}

void TestVehiclePowerGraph::printedPage()
{
    std::unique_ptr<CTorvaneGraph> chart;
    std::unique_ptr<CTorvaneGraph> copy;
    QVERIFY(MakeConfigReportGraphs(PAGE_VEHICLE_POWER, chart, copy));
    QVERIFY(dynamic_cast<CVehiclePowerGraph*>(chart.get()) && dynamic_cast<CVehiclePowerGraph*>(copy.get()));

    auto* view = m_Manual->FindView<CConfigView>();
    QVERIFY(view);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vehicle-power.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    CPageSelection selection;
    selection.Choose(REPORT_PERFORMANCE, {PAGE_VEHICLE_POWER});
    const REPORT_PRINT_OUTCOME outcome = PrintReport(*view, selection, AccessLevel::Engineering, printer);
    QVERIFY2(outcome.error.empty(), outcome.error.c_str());
    QVERIFY(outcome.pages > 0);
    REQUIRE_TOOLS("pdftotext", "pdftoppm");
    const QString text = PdfText(path);
    QVERIFY2(!text.isNull(), "pdftotext could not read the printed PDF");
    for (const char* wanted : {"Wheel Power, hp", "Vehicle Speed, mile/h", "VSL", "½%", "1%"})
        QVERIFY2(text.contains(QString::fromUtf8(wanted)),
                 qPrintable(QString::fromUtf8(wanted) + " in: " + text));
    const QImage page = PdfPage(path, folder.filePath(QStringLiteral("page")));
    QVERIFY(!page.isNull());
    KeepShot(page, QStringLiteral("vehpower-printed"));
    // The chart stands in the page's upper half: dark lines and the tint.
    const QRect upper(0, page.height() / 8, page.width(), page.height() * 3 / 8);
    QVERIFY(CountColour(page, upper, GraphColour(9)) > 200);
    QVERIFY(CountColour(page, upper, GraphColour(16)) > 2000);
}

TORVANE_TEST_CLASS(TestVehiclePowerGraph)
#include "test_vehicle_power_graph.moc"
