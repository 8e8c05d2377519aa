// The shift schedule and startability charts over the shipped samples: the
// shift chart's sets, axes, peak-torque band and connector, titles and print
// styles, its VSL label and peak-torque callout, which covers no line; the
// startability chart's
// bars, legend, guide panel layout, printed copy and click texts; a fill
// that fails; and what a user sees of both on screen and on paper.
#include "app_test_folders.h"
#include "chart_checks.h"
#include "component_edits.h"
#include "foundation/current_user.h"
#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "model/config.h"
#include "needed_tools.h"
#include "performance/result_frame.h"
#include "performance/shift_table.h"
#include "reports/chart_model/graph_kit.h"
#include "reports/charts/chart_palette.h"
#include "reports/charts/config_report_graphs.h"
#include "reports/charts/graph_views.h"
#include "reports/charts/op_range_graph.h"
#include "reports/charts/report_view.h"
#include "reports/charts/shift_graph.h"
#include "reports/charts/start_graph.h"
#include "reports/pages/report_pages.h"
#include "reports_test_host.h"
#include "test_classes.h"
#include "test_main_window.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The three sample files the charts are drawn from. initTestCase opens a copy of each under a
// short name, and the test rows pick them by number through sample(): 0 for the manual, 1 for the
// automated, 2 for the automatic.
const char* const MANUAL = "Manual T10-1650.cfg";
const char* const AUTOMATED = "Automated VX9-OA-1450.cfg";
const char* const AUTOMATIC = "Automatic KB-6 Severe.cfg";

// Records what a chart draws on itself, on a chart of 800 x 400 units.
class CRecordingGraphKit : public CGraphKit {
public:
    struct TEXT {
        int x, y;
        std::string text;
    };
    struct BOX {
        int x, y, width, height, style, colour;
    };
    // The scale is accepted but has no effect on the measures below, so a text's width is 7 units
    // a character at any scale. "Startability", 12 characters, is 84 units wide, which lets the
    // expected layouts be worked out by hand.
    bool SetTextScale(int) override { return true; }
    double GetTextWidth(const std::string& text, unsigned) override { return 7.0 * double(text.size()); }
    double GetTextHeight(const std::string&, unsigned) override { return 12.0; }
    void DrawBox(int x, int y, int width, int height, int style, int colour) override
    {
        boxes.push_back({x, y, width, height, style, colour});
    }
    void DrawLine(int, int, int, int, int, int) override {}
    void DrawText(int x, int y, const std::string& text, unsigned, int) override
    {
        texts.push_back({x, y, text});
    }
    double GetChartWidth() override { return 800.0; }
    double GetChartHeight() override { return 400.0; }
    // Keeps the anchor and the bounds of the shape; colours and styles are dropped. The outline's
    // points are offsets from the anchor. It must hold at least one point, as the iterators found
    // here are dereferenced.
    void DrawOutline(double x, double y, const GRAPH_OUTLINE& outline, int, int) override
    {
        anchors.push_back({x, y});
        const auto [left, right] = std::minmax_element(
            outline.begin(), outline.end(), [](GRAPH_POINT a, GRAPH_POINT b) { return a.x < b.x; });
        const auto [bottom, top] = std::minmax_element(
            outline.begin(), outline.end(), [](GRAPH_POINT a, GRAPH_POINT b) { return a.y < b.y; });
        // The smaller y goes in as the rectangle's first corner, so its height stays positive
        // although y grows upwards. An outline of -100..0 by -20..20 anchored at (714, 216) is
        // kept as 614..714 by 196..236.
        outlines.push_back(QRectF(QPointF(x + left->x, y + bottom->y), QPointF(x + right->x, y + top->y)));
    }

    // Matches a whole drawn string, not a part of one. A text that the chart breaks into lines has
    // to be looked up line by line, as the peak-torque callout's "Peak", "Torque" and "RPM" are.
    bool HasText(const std::string& text) const
    {
        for (const TEXT& item : texts)
            if (item.text == text)
                return true;
        return false;
    }

    std::vector<TEXT> texts;
    std::vector<BOX> boxes;
    std::vector<GRAPH_POINT> anchors;
    std::vector<QRectF> outlines; // each outline's bounds, in chart units (y up)
};

// Pixels of text and frames: dark whatever their hue.
int countDark(const QImage& image, const QRect& area)
{
    int count = 0;
    // Clipping keeps pixelColor inside the image. QRect's bottom() and right() are the last row
    // and column themselves, hence the <= below; an area wholly outside gives an empty rectangle,
    // no pass of the loops and a count of 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += image.pixelColor(x, y).lightness() < 110 ? 1 : 0;
    return count;
}

// Builds a chart without a parent widget, so the returned pointer is its only owner, and fills it
// once. The size has to be set before the fill. The default of 800 x 400 is also the size the
// recording kit reports.
template <class TGraph> std::unique_ptr<TGraph> filled(CConfigDoc* document, QSize size = {800, 400})
{
    auto chart = std::make_unique<TGraph>();
    chart->CreateGraph(nullptr, QRect(QPoint(0, 0), size));
    chart->SDKPaint = 1;
    chart->FillData(document);
    return chart;
}

// The engine's peak-torque r/min set for the life of the object.
class CPeakTorque {
public:
    // Saves both old values before writing the new ones, and releases the document's results last.
    // Charts must be filled after this object is made, or they would show the old rating. Both
    // numbers have to fit 16 bits; 0 stands for a value that is not given.
    CPeakTorque(CConfigDoc& document, int low, int high) : m_Document(document)
    {
        m_Low = document.GetConfig().GetEngine().GetRating().PeakTorqueRPM;
        m_High = document.GetConfig().GetEngine().GetRating().PeakTorqueRPM2;
        set(static_cast<std::uint16_t>(low), static_cast<std::uint16_t>(high));
        document.GetResults().ReleaseResults();
    }
    ~CPeakTorque()
    {
        set(m_Low, m_High);
        // The samples are shared by the tests, so results worked out with the test's rating must
        // not outlive it. As this runs in the destructor, it also happens when a failing check
        // leaves the test early.
        m_Document.GetResults().ReleaseResults();
    }

private:
    void set(std::uint16_t low, std::uint16_t high)
    {
        EditRating(m_Document.GetConfig().GetEngine(), [&](CEngineRating& rated) {
            rated.PeakTorqueRPM = low;
            rated.PeakTorqueRPM2 = high;
        });
    }

    // Held by reference: the document has to stay open until this object is gone.
    CConfigDoc& m_Document;
    std::uint16_t m_Low = 0;
    std::uint16_t m_High = 0;
};

// A chart whose fill always fails, in a graph view.
class CFailingGraph : public CTorvaneGraph {
public:
    void CreateGraph(QWidget* parent, const QRect& rect) override { Create(parent, rect); }
    void FillData(CTorvaneDoc*) override
    {
        // Counted before the throw, so that failed tries are counted too.
        ++fills;
        throw std::runtime_error("No engine data");
    }
    int fills = 0;
};

// Hands the failing chart to a report view and keeps a plain pointer to it for the checks. The
// pointer is taken before the move, since the unique_ptr is empty afterwards, and it may be used
// only while the view lives.
class CFailingView : public CReportView {
public:
    explicit CFailingView(CTorvaneDoc& document) : CReportView(document)
    {
        auto graph = std::make_unique<CFailingGraph>();
        chart = graph.get();
        SetGraph(std::move(graph));
    }
    CFailingGraph* chart = nullptr;
};

} // namespace

// Three documents are opened once and shared by the test functions, each of which must put back
// what it edits in them, preferably before its first check, because a failing QCOMPARE or QVERIFY
// returns at once. A slot whose name ends in _data supplies the rows for the slot of the same
// name, which reads them with QFETCH. Only the user's units are reset between rows, by init().
class TestShiftStartGraphs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void shiftSets_data();
    void shiftSets();
    void shiftAxes_data();
    void shiftAxes();
    void shiftPeakTorque_data();
    void shiftPeakTorque();
    void shiftTitlesAndPrintStyles();
    void shiftLabels_data();
    void shiftLabels();
    void shiftCalloutCoversNoLine();
    void startBarsAndLegend_data();
    void startBarsAndLegend();
    void startPanelLayoutAndPrintedCopy();
    void startClickTexts();
    void aFailedFillIsToldOnce();
    void whatAUserSees_data();
    void whatAUserSees();
    void printedPages_data();
    void printedPages();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_App;
    std::unique_ptr<CTestMainWindow> m_Frame;
    // The documents are not owned here; a QPointer turns null when its document is deleted.
    QPointer<CConfigDoc> m_Manual;
    QPointer<CConfigDoc> m_Automated;
    QPointer<CConfigDoc> m_Automatic;
    // Any number other than 0 and 1 gives the automatic sample.
    CConfigDoc* sample(int which) const
    {
        return which == 0 ? m_Manual.data() : which == 1 ? m_Automated.data() : m_Automatic.data();
    }
};

void TestShiftStartGraphs::initTestCase()
{
    // The test folders come first and the application host second; the samples can be copied and
    // opened only once both exist and the host has its main window.
    m_Folders = std::make_unique<CAppTestFolders>("torvane-shift-start", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CReportsTestHost>();
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CTestMainWindow>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Manual = OpenSampleCopy(*m_App, m_Folders->Root(), MANUAL, "manual.cfg");
    m_Automated = OpenSampleCopy(*m_App, m_Folders->Root(), AUTOMATED, "automated.cfg");
    m_Automatic = OpenSampleCopy(*m_App, m_Folders->Root(), AUTOMATIC, "automatic.cfg");
    // If one of these checks fails, Qt Test runs none of the test functions, so they may use the
    // three pointers without testing them again.
    QVERIFY(m_Manual && m_Automated && m_Automatic);
    // The rows expect different sets, titles and legends by sample number, so the samples must
    // really be of these kinds.
    QVERIFY(m_Automated->GetConfig().GetTransmission().IsAutomatedFamily());
    QVERIFY(m_Automatic->GetConfig().IsAutomatic());
}

void TestShiftStartGraphs::cleanupTestCase()
{
    // The reverse of the set-up: the documents close while the window and the host still exist,
    // and the folders holding their files go last.
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestShiftStartGraphs::init()
{
    // Runs before each row of each test. The tests that switch the user to metric units do not
    // switch back; they rely on this line.
    GetCurrentUser()->m_Units = EnglishUnitSettings();
}

void TestShiftStartGraphs::shiftSets_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second"); // -1: filled once
    QTest::newRow("manual") << 0 << -1;
    QTest::newRow("automatic") << 2 << -1;
    // Fills one chart object twice, with three sets and then with two, to show that nothing of the
    // manual's data stays behind.
    QTest::newRow("automatic after a manual") << 0 << 2;
}

void TestShiftStartGraphs::shiftSets()
{
    QFETCH(int, first);
    QFETCH(int, second);
    auto chart = filled<CShiftGraph>(sample(first));
    CConfigDoc* document = sample(first);
    if (second >= 0) {
        document = sample(second);
        chart->FillData(document);
    }
    const bool automatic = document->GetConfig().IsAutomatic();
    // The expected values come from the document's own shift table, read after the fill. The cast
    // gives null when the slot is empty or holds another kind of result, and the check below then
    // ends the test.
    const auto* table =
        dynamic_cast<const CShiftTable*>(document->GetResults().PeekResult(ResultSlot::ShiftSchedule));
    QVERIFY(table);
    QCOMPARE(chart->GraphType, GRAPH_LINE);
    QCOMPARE(chart->GridStyle, short(3));
    QCOMPARE(int(chart->NumPoints), int(table->m_UpshiftLineSpeed.size()));
    // The upshift line is the last set whatever their number: index 1 of an automatic's two sets,
    // index 2 of a manual's three.
    const auto top = static_cast<std::size_t>(chart->NumSets - 1);
    for (std::size_t i = 0; i < table->m_UpshiftLineSpeed.size(); ++i) {
        QCOMPARE(chart->XPosData.Get(top, i), table->m_UpshiftLineSpeed[i]);
        QCOMPARE(chart->GraphData.Get(top, i), table->m_UpshiftLineRpm[i]);
    }
    // Comparing whole vectors checks the length as well: two sets must give exactly {2, 2}.
    QCOMPARE(chart->PatternData.Values(), std::vector<int>(std::size_t(chart->NumSets), 2));
    if (automatic) {
        QCOMPARE(int(chart->NumSets), 2);
        QCOMPARE(chart->ColorData[1], 12);
        // The unused first set holds nothing, whatever was filled before.
        QCOMPARE(chart->GraphData.Row(0).Size(), std::size_t(0));
        QCOMPARE(chart->XPosData.Row(0).Size(), std::size_t(0));
    } else {
        // Set 1 is the downshift line, which an automatic's chart does not have. Set 0 is the
        // connector to the peak torque, checked point by point in shiftPeakTorque.
        QCOMPARE(int(chart->NumSets), 3);
        QCOMPARE(chart->ColorData.Values(), (std::vector<int>{9, 9, 12}));
        for (std::size_t i = 0; i < table->m_DownshiftLineSpeed.size(); ++i)
            QCOMPARE(chart->GraphData.Get(1, i), table->m_DownshiftLineRpm[i]);
    }
}

void TestShiftStartGraphs::shiftAxes_data()
{
    QTest::addColumn<double>("highestRpm");
    QTest::addColumn<double>("rpmTop");
    QTest::addColumn<int>("rpmTicks");
    QTest::addColumn<double>("highestSpeed");
    QTest::addColumn<double>("speedTop");
    QTest::addColumn<int>("speedTicks");
    // The r/min axis rises in steps of 400 and leaves room above the data: 2099 goes to 2400 in 6
    // ticks. A speed axis may end at the highest speed itself: 60 stays 60, in 12 ticks of 5.
    QTest::newRow("2099 r/min, 60 mile/h") << 2099.0 << 2400.0 << 6 << 60.0 << 60.0 << 12;
    // One r/min below a multiple of 400 still fits under it, so 1599 gives 1600. One mile/h above
    // 60 moves the speed axis to 80, with ticks of 10 instead of 5.
    QTest::newRow("1599 r/min, 61 mile/h") << 1599.0 << 1600.0 << 4 << 61.0 << 80.0 << 8;
    // A value that is itself a multiple of 400 takes the next one, 1600 giving 2000. The speed
    // ticks widen again here: 150 in 6 ticks of 25.
    QTest::newRow("1600 r/min, 130 mile/h") << 1600.0 << 2000.0 << 5 << 130.0 << 150.0 << 6;
}

void TestShiftStartGraphs::shiftAxes()
{
    QFETCH(double, highestRpm);
    QFETCH(double, rpmTop);
    QFETCH(int, rpmTicks);
    QFETCH(double, highestSpeed);
    QFETCH(double, speedTop);
    QFETCH(int, speedTicks);
    const RPM_AXIS rpm = ShiftRpmAxis(highestRpm);
    QCOMPARE(rpm.max, rpmTop);
    QCOMPARE(rpm.ticks, rpmTicks);
    const SPEED_AXIS speed = OpRangeSpeedAxis(highestSpeed);
    QCOMPARE(speed.max, speedTop);
    QCOMPARE(speed.ticks, speedTicks);

    // The filled chart takes both from its data.
    auto chart = filled<CShiftGraph>(m_Manual);
    double xMax = 0.0;
    double yMax = 0.0;
    // Three sets is the manual's number. The connector counts towards the highest values too, so a
    // peak-torque point beyond the shift lines would also have to fit on the axes.
    for (std::size_t set = 0; set < 3; ++set) {
        for (std::size_t i = 0; i < std::size_t(chart->NumPoints); ++i) {
            xMax = std::max(xMax, chart->XPosData.Get(set, i));
            yMax = std::max(yMax, chart->GraphData.Get(set, i));
        }
    }
    QCOMPARE(chart->XAxisStyle, AXIS_STYLE_FIXED);
    QCOMPARE(chart->XAxisMax, OpRangeSpeedAxis(xMax).max);
    QCOMPARE(int(chart->XAxisTicks), OpRangeSpeedAxis(xMax).ticks);
    QCOMPARE(chart->YAxisMax[0], ShiftRpmAxis(yMax).max);
    QCOMPARE(chart->YAxisTicks[0], ShiftRpmAxis(yMax).ticks);
    QCOMPARE(chart->YAxisStyle.Values(), (std::vector<int>{2, 2}));
}

void TestShiftStartGraphs::shiftPeakTorque_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("limitLines");
    QTest::addColumn<int>("connectorEnd");
    QTest::addColumn<int>("calloutRpm");
    // A single value is marked with 2 limit lines, and both the connector and the callout go to
    // it.
    QTest::newRow("low only") << 1200 << 0 << 2 << 1200 << 1200;
    QTest::newRow("high only") << 0 << 1400 << 2 << 1400 << 1400;
    // Two values make a band with 4 limit lines. The connector ends at the lower edge, 1100, while
    // the callout points to the middle: (1100 + 1400) / 2 = 1250.
    QTest::newRow("band") << 1100 << 1400 << 4 << 1100 << 1250;
    QTest::newRow("none") << 0 << 0 << 0 << 0 << 0;
}

void TestShiftStartGraphs::shiftPeakTorque()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, limitLines);
    QFETCH(int, connectorEnd);
    QFETCH(int, calloutRpm);
    // Has to stand before the fill, which takes the rating from the document.
    CPeakTorque peak(*m_Manual, low, high);
    auto chart = filled<CShiftGraph>(m_Manual);
    const auto* table =
        dynamic_cast<const CShiftTable*>(m_Manual->GetResults().PeekResult(ResultSlot::ShiftSchedule));
    QVERIFY(table);
    QCOMPARE(int(chart->LimitLines), limitLines);
    QCOMPARE(chart->LimitLowValue, double(low));
    QCOMPARE(chart->LimitHighValue, double(high));
    // A band is filled with pattern 0 and a single value with pattern 1. Without a peak torque the
    // expected value is the chart's own, so any pattern passes.
    QCOMPARE(int(chart->LimitFillPattern), limitLines == 4   ? 0
                                           : limitLines == 2 ? 1
                                                             : int(chart->LimitFillPattern));
    QCOMPARE(chart->Foreground[14], 10);
    QCOMPARE(chart->GetCalloutRpm(), calloutRpm);
    // The connector: from where the top gear begins ...
    const auto points = static_cast<std::size_t>(chart->NumPoints);
    // The top gear begins at the last but one point of the upshift line. The table therefore needs
    // at least two points, or the unsigned index points - 2 would wrap round.
    QCOMPARE(chart->XPosData.Get(0, 0), table->m_UpshiftLineSpeed[points - 2]);
    QCOMPARE(chart->GraphData.Get(0, 0), table->m_UpshiftLineRpm[points - 2]);
    // The connector has as many points as the other sets but only two distinct ends: its last but
    // one point still has the starting r/min, and just the last one moves to the marked value.
    QCOMPARE(chart->GraphData.Get(0, points - 2), table->m_UpshiftLineRpm[points - 2]);
    // ... to the marked r/min in the top gear.
    QCOMPARE(chart->GraphData.Get(0, points - 1), double(connectorEnd));
    // Without a peak torque the last point is at 0 r/min, and there is no marked speed to compare.
    if (connectorEnd == 0)
        return;
    if (high == 0)
        QCOMPARE(chart->XPosData.Get(0, points - 1), table->m_PeakTorqueSpeed);
    // Top gear: the higher the r/min, the higher the speed.
    const double perRpm = table->m_UpshiftLineSpeed[points - 1] / table->m_UpshiftLineRpm[points - 1];
    // In one gear, speed and r/min keep a fixed ratio. If the top gear's last point were 75 mile/h
    // at 1500 r/min, the ratio would be 0.05, and a connector ending at 1200 r/min would have to
    // lie at 60 mile/h.
    QVERIFY(std::abs(chart->XPosData.Get(0, points - 1) - perRpm * connectorEnd) < 0.05);
}

void TestShiftStartGraphs::shiftTitlesAndPrintStyles()
{
    auto english = filled<CShiftGraph>(m_Manual);
    QCOMPARE(english->LeftTitle, std::string("Engine Speed, r/min"));
    QCOMPARE(english->LeftTitleStyle, short(1));
    QCOMPARE(english->BottomTitle, std::string("Vehicle Speed, mile/h"));
    // Changed only after the first chart is filled. That chart keeps its values in miles, so the
    // two can be compared point by point below.
    GetCurrentUser()->m_Units = MetricUnitSettings();
    auto metric = filled<CShiftGraph>(m_Manual);
    QCOMPARE(metric->BottomTitle, std::string("Vehicle Speed, km/h"));
    // Set 2 is the manual's upshift line; the index 5 needs a line of at least six points.
    QVERIFY(std::abs(metric->XPosData.Get(2, 5) - 1.609344 * english->XPosData.Get(2, 5)) < 1e-9);

    // Restyles the chart already filled. With the colours all 0, the lines can be told apart only
    // by their patterns: 0 for the upshift line, 1 for the downshift line.
    metric->SetHatchStyles();
    QCOMPARE(metric->ColorData.Values(), (std::vector<int>{0, 0, 0}));
    QCOMPARE(metric->ThickLines, short(0));
    QCOMPARE(metric->PatternedLines, short(1));
    QCOMPARE(metric->PatternData[2], 0);
    QCOMPARE(metric->PatternData[1], 1);
}

void TestShiftStartGraphs::shiftLabels_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<bool>("emptyRange");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("labelAt");
    QTest::newRow("mile/h") << false << false << "VSL 65" << 65.0;
    // The label shows the limit rounded, but it stands at the exact value: 65 mile/h is 104.607
    // km/h, written as 105.
    QTest::newRow("km/h") << true << false << "VSL 105" << 65.0 * 1.609344;
    QTest::newRow("empty axis range") << false << true << "" << 0.0;
}

void TestShiftStartGraphs::shiftLabels()
{
    QFETCH(bool, metric);
    QFETCH(bool, emptyRange);
    QFETCH(QString, label);
    QFETCH(double, labelAt);
    if (metric)
        GetCurrentUser()->m_Units = MetricUnitSettings();
    CEngine& engine = m_Manual->GetConfig().GetEngine();
    // The limit is changed only around the fill and put back before the first check, since a
    // failing check would leave the changed limit in the shared document.
    const double limit = engine.GetSpeedLimit(1.0);
    engine.SetSpeedLimitAlone(65.0);
    CPeakTorque peak(*m_Manual, 1100, 1400);
    auto chart = filled<CShiftGraph>(m_Manual);
    engine.SetSpeedLimitAlone(limit);
    // The largest and smallest speed, the largest and smallest r/min, then the plot's width,
    // height and place in chart units. A speed of 65 lies 65/150 of the 640 units in from the left
    // edge at 80, at about 357.3.
    PLOT_GEOMETRY plot{150.0, 0.0, 2400.0, 0.0, 640.0, 300.0, 80.0, 60.0};
    // With the largest speed equal to the smallest there is no scale to place a label by, so
    // neither an outline nor a text may be drawn.
    if (emptyRange)
        plot.xMax = plot.xMin;
    chart->SetPlotGeometry(plot);
    CRecordingGraphKit kit;
    chart->DrawLabels(kit);
    if (emptyRange) {
        QVERIFY(kit.anchors.empty());
        QVERIFY(kit.texts.empty());
        return;
    }
    QVERIFY(kit.HasText(label.toStdString()));
    // Exactly two outlines, in drawing order: the speed limit's label at index 0 and the
    // peak-torque callout at index 1.
    QCOMPARE(kit.anchors.size(), std::size_t(2));
    QVERIFY(std::abs(kit.anchors[0].x - plot.MapX(labelAt)) < 1e-9);
    // The style-3 callout names the peak torque one word a line at the
    // plot's right edge, inside the plot, at the middle of the band.
    QVERIFY(kit.HasText("Peak") && kit.HasText("Torque") && kit.HasText("RPM"));
    QCOMPARE(kit.anchors[1].x, 80.0 + 640.0 - 6.0);
    QCOMPARE(kit.anchors[1].y, plot.MapY(1250.0));
    // The right end of a word is worked out with the kit's own measure: "Torque" ends 42 units
    // after its x. Other texts, such as the speed limit's label, are not held to the plot's edges.
    for (const CRecordingGraphKit::TEXT& text : kit.texts) {
        if (text.text == "Peak" || text.text == "Torque" || text.text == "RPM")
            QVERIFY(text.x > plot.left && text.x + 7.0 * double(text.text.size()) < plot.left + plot.width);
    }
}

// Plots ever narrower for the same speeds, as the tiles of a small screen
// are: the top gear's line and the downshift line come to the plot's right
// edge, where the callout stands. Where it would cover a line it is left out.
void TestShiftStartGraphs::shiftCalloutCoversNoLine()
{
    CPeakTorque peak(*m_Manual, 1100, 1400);
    auto chart = filled<CShiftGraph>(m_Manual);
    int drawn = 0;
    int leftOut = 0;
    // The chart is filled once and only its geometry changes, 43 times from 150 down to 66. The
    // lowest value stays just above the 65 mile/h of the common limit, so the plots remain usable
    // while the lines spread to the right.
    for (double xMax = 150.0; xMax >= 66.0; xMax -= 2.0) {
        const PLOT_GEOMETRY plot{xMax, 0.0, 2400.0, 0.0, 640.0, 300.0, 80.0, 60.0};
        chart->SetPlotGeometry(plot);
        // A new kit for each plot, because its lists only grow and would still hold the callout of
        // the plot before.
        CRecordingGraphKit kit;
        chart->DrawLabels(kit);
        if (!kit.HasText("Torque")) {
            ++leftOut;
            continue;
        }
        ++drawn;
        // The callout as drawn, its box and pointer: the last outline, at the
        // plot's right edge (the speed limit's label comes first).
        QVERIFY(!kit.outlines.empty());
        QCOMPARE(kit.anchors.back().x, plot.left + plot.width - 6.0);
        const QRectF box = kit.outlines.back();
        // Goes through the connector as well as the shift lines; i starts at 1 because a segment
        // joins point i - 1 to point i.
        for (int set = 0; set < chart->NumSets; ++set) {
            const auto s = static_cast<std::size_t>(set);
            for (std::size_t i = 1; i < static_cast<std::size_t>(chart->NumPoints); ++i) {
                const QPointF from(plot.MapX(chart->XPosData.Get(s, i - 1)),
                                   plot.MapY(chart->GraphData.Get(s, i - 1)));
                const QPointF to(plot.MapX(chart->XPosData.Get(s, i)), plot.MapY(chart->GraphData.Get(s, i)));
                // Walks along the segment, since a line can cross the box with both its ends
                // outside. A step of 1/256 is exact in binary, so t reaches 1.0 itself and 257
                // places are tested, both ends included.
                for (double t = 0.0; t <= 1.0; t += 1.0 / 256.0)
                    QVERIFY2(!box.contains(from + (to - from) * t),
                             qPrintable(
                                 QStringLiteral("x up to %1: set %2 under the callout").arg(xMax).arg(set)));
            }
        }
    }
    // Both outcomes must occur: if the callout were never drawn, or never left out, the loop would
    // have passed without testing the rule.
    QVERIFY(drawn > 0);
    QVERIFY(leftOut > 0);
}

void TestShiftStartGraphs::startBarsAndLegend_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("noReverse");
    QTest::addColumn<int>("points");
    // The number of points is not the records plus a fixed number: 4 records give 6 points, 3 give
    // 4 and 2 give 3. Hence both the row's name and its column state them.
    QTest::newRow("manual: 4 records") << 0 << false << 6;
    QTest::newRow("manual without reverse: 3 records") << 0 << true << 4;
    QTest::newRow("automated") << 1 << false << 6;
    QTest::newRow("automatic: 2 records") << 2 << false << 3;
}

void TestShiftStartGraphs::startBarsAndLegend()
{
    QFETCH(int, which);
    QFETCH(bool, noReverse);
    QFETCH(int, points);
    CConfigDoc* document = sample(which);
    CTransmission& transmission = document->GetConfig().GetTransmission();
    // A copy of the steps, not a reference, so that it survives the clearing below.
    const std::vector<GEAR_ENTRY> reverse = transmission.GetReverseSteps();
    if (noReverse)
        EditSteps(transmission, Direction::Reverse, [&](std::vector<GEAR_ENTRY>& steps) { steps.clear(); });
    auto chart = filled<CStartGraph>(document);
    // Put back straight after the fill, which is the only step that needs the gears gone, and
    // before any check can end the test. In the rows that keep reverse this writes the same steps
    // again.
    transmission.SetSteps(Direction::Reverse, reverse);

    QCOMPARE(chart->GraphType, GRAPH_BAR);
    QCOMPARE(chart->Hot, short(1));
    QCOMPARE(int(chart->NumPoints), points);
    QCOMPARE(chart->GetGuideHeading().m_Text, std::string("Application Catagory"));
    QCOMPARE(chart->GetGuide().m_Rows.size(), std::size_t(8));
    QVERIFY(chart->IsLegendBuilt());
    QCOMPARE(chart->LeftTitle, std::string(which == 2 ? "Stall Gradeability" : "Startability Index"));
    // When there are reverse gears, the first bar belongs to them; its label has to contain an R.
    if (!noReverse)
        QVERIFY(chart->LabelText[0].find('R') != std::string::npos);
    const auto& rows = chart->GetLegend().m_Rows;
    if (which == 1) {
        QCOMPARE(int(chart->NumSets), 2);
        // With two sets the colours go by set: 9 for startability and 12 for power launch, the
        // same order as the legend's rows.
        QCOMPARE(chart->ColorData.Values(), (std::vector<int>{9, 12}));
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0][1].GetText(0), std::string("Startability"));
        QCOMPARE(rows[1][1].GetText(0), std::string("Power Launch"));
        // Only the legend's last row has a bottom border. With a single row, as in the other
        // branch, the first row is also the last and has it.
        QCOMPARE(rows[0][0].bottomBorder, 0);
        QCOMPARE(rows[1][0].bottomBorder, 1);
        QVERIFY(chart->GraphData.Get(1, 1) > 0.0);
    } else {
        QCOMPARE(int(chart->NumSets), 1);
        // With one set the list holds six colours, all 9, whether the chart has 6, 4 or 3 points.
        QCOMPARE(chart->ColorData.Values(), std::vector<int>(6, 9));
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0][1].GetText(0), std::string("Startability"));
        QCOMPARE(rows[0][0].bottomBorder, 1);
        QCOMPARE(rows[0][1].bottomBorder, 1);
    }
    QVERIFY(rows[0][0].m_Texts[0].m_Highlight);
    QCOMPARE(rows[0][0].m_Texts[0].m_HighlightColor, 9);
}

void TestShiftStartGraphs::startPanelLayoutAndPrintedCopy()
{
    auto chart = filled<CStartGraph>(m_Manual);
    // A chart with room for the guide at the axes' labels' size (the kit's
    // 7 units a character): its panel over the right third.
    CRecordingGraphKit kit;
    // The size is passed in and need not be the kit's own 800 x 400; the kit serves here to
    // measure the text.
    QVERIFY(chart->GuideFits(kit, 1600.0, 800.0));
    chart->DrawTables(kit, 1600.0, 800.0);
    QVERIFY(!kit.boxes.empty());
    const CRecordingGraphKit::BOX& panel = kit.boxes.front();
    // The panel starts at two thirds of the width, 1600 * 2 / 3 = 1066.67 cut to 1066, and ends
    // one unit short of 1600.
    QCOMPARE(panel.x, 1066);
    QCOMPARE(panel.y, 0);
    QCOMPARE(panel.x + panel.width, 1599);
    QCOMPARE(panel.height, 800);
    QCOMPARE(panel.colour, 15);
    const CChartTable& guide = chart->GetGuide();
    // The third from 1066 to 1600 is 534 wide. The guide takes 8 tenths of it, 427.2, after a
    // margin of one tenth: 1066 + 53.4 = 1119.4. Its y is its upper edge, so 760 and a height of
    // 720 leave 40 units above and below.
    QVERIFY(std::abs(guide.x - 1119.4) < 1e-9 && guide.y == 760.0);
    QVERIFY(std::abs(guide.width - 427.2) < 1e-9 && guide.height == 720.0);
    QVERIFY(guide.m_Rows[1][0].GetFontSize() >= READABLE_TEXT_SCALE);
    // A reference, so it follows the chart: after the second DrawTables below it shows the new
    // place of the legend.
    const CChartTable& legend = chart->GetLegend();
    // The legend's text is as large as the axes' labels, the legend as
    // large as its text needs, its right edge where the bars' area ends.
    QCOMPARE(legend.m_Rows[0][1].GetFontSize(), 100);
    QCOMPARE(legend.width, 44.0 + 98.0);
    QCOMPARE(legend.height, 18.0);
    // The same margin of 53.4 is kept from the panel and from the chart's top: 1066 - 53.4 =
    // 1012.6 and 800 - 53.4 = 746.6.
    QVERIFY(std::abs(legend.x + legend.width - 1012.6) < 1e-9 && std::abs(legend.y - 746.6) < 1e-9);
    QVERIFY(kit.HasText("Application Catagory"));
    QVERIFY(kit.HasText("Line Haul / Long Haul"));
    QVERIFY(kit.HasText("Startability"));

    // At 800 x 400 the guide's widest line ("Line Haul / Long Haul" and two
    // "O"s, 161 units) would have to shrink to two thirds to fit its column:
    // no panel, no guide, and the legend at the chart's top right.
    CRecordingGraphKit small;
    QVERIFY(!chart->GuideFits(small, 800.0, 400.0));
    chart->DrawTables(small, 800.0, 400.0);
    QVERIFY(!small.HasText("Application Catagory"));
    QVERIFY(!small.HasText("Line Haul / Long Haul"));
    QVERIFY(small.HasText("Startability"));
    // The panel would be a box of colour 15 over the full height of 400. Smaller boxes of that
    // colour are allowed.
    for (const CRecordingGraphKit::BOX& box : small.boxes)
        QVERIFY(box.colour != 15 || box.height < 400);
    // Without the panel the legend moves to the chart's own right edge. The margin is still a
    // tenth of the right third: 800 * 2 / 3 is cut to 533, 267 units remain, and 800 - 26.7 =
    // 773.3.
    QVERIFY(std::abs(legend.x + legend.width - 773.3) < 1e-9);
    // Too low for the guide's fourteen lines, however wide.
    QVERIFY(!chart->GuideFits(small, 3000.0, 150.0));

    // The printed copy keeps the guide and the legend, and its panel takes
    // the print colour.
    CStartGraph copy;
    // The styles must change before the copy is made, so that the copy takes over the black
    // swatch; until here it had colour 9.
    chart->SetHatchStyles();
    QCOMPARE(chart->CopyTo(copy, DRAW_STYLE_MONOCHROME), 0);
    // Its swatch is as black as its hatched bars.
    QCOMPARE(copy.GetLegend().m_Rows[0][0].m_Texts[0].m_HighlightColor, 0);
    QVERIFY(copy.IsPrintCopy() && !chart->IsPrintCopy());
    QCOMPARE(copy.GetGuide().m_Rows.size(), std::size_t(8));
    QCOMPARE(copy.GetLegend().m_Rows.size(), std::size_t(1));
    QCOMPARE(copy.GetGuideHeading().m_Text, std::string("Application Catagory"));
    CRecordingGraphKit printed;
    // The copy draws its guide at 800 x 400, the very size at which the chart itself left it out
    // above.
    copy.DrawTables(printed, 800.0, 400.0);
    QCOMPARE(printed.boxes.front().colour, 7);
    QVERIFY(printed.HasText("Application Catagory"));
}

void TestShiftStartGraphs::startClickTexts()
{
    // A two-speed axle names the reverse bar's axle speed.
    {
        CConfig& config = m_Manual->GetConfig();
        const std::uint8_t speeds = config.GetAxles().GetSpeedCount();
        config.GetAxles().SetSpeedCount(2);
        // Worked out while the axle still has two speeds, under the same conditions as the text.
        // The speed count is put back before the comparison, which may end the test.
        const double reduction = GetTotalReduction(config.GetTransmission(), config.GetAxles(),
                                                   Direction::Reverse, std::uint8_t(0));
        const std::string text = StartHotSpotText(config, 0, 27.456, 0.0);
        config.GetAxles().SetSpeedCount(speeds);
        // Bar 0 is the first reverse gear on the axle speed L. The index is shown with two
        // decimals, so 27.456 reads 27.46.
        QCOMPARE(text, FormatC("Reverse gear 1:\n  (Axle Speed = L)\n\nStartability Index:\t\t27.46\n"
                               "Total Reduction:\t\t%.2f\n",
                               reduction));
    }
    // The automated family adds the power launch index.
    {
        const CConfig& config = m_Automated->GetConfig();
        const std::string text = StartHotSpotText(config, 1, 30.0, 12.345);
        QVERIFY2(
            text.find("Startability Index:\t\t30.00\nPower Launch Index:\t\t12.35\nTotal Reduction:\t\t") !=
                std::string::npos,
            text.c_str());
        // rfind with position 0 looks at the start of the text only, so this means "begins with".
        // Bar 1 is already a forward gear here.
        QVERIFY(text.rfind("Forward gear ", 0) == 0);
    }
    // An automatic's converter step closes with the converter line.
    {
        const CConfig& config = m_Automatic->GetConfig();
        const std::string text = StartHotSpotText(config, 1, 40.0, 0.0);
        QVERIFY2(text.find("Stall Gradeability:\t\t40.00\n") != std::string::npos, text.c_str());
        const std::string closing = "(excluding converter torque ratio)\n";
        // The length is compared first, as the subtraction would wrap round for a shorter text and
        // substr would throw.
        QVERIFY2(text.size() > closing.size() && text.substr(text.size() - closing.size()) == closing,
                 text.c_str());
    }
    // Without reverse gears the first bar is the first forward gear.
    {
        CTransmission& transmission = m_Manual->GetConfig().GetTransmission();
        const std::vector<GEAR_ENTRY> reverse = transmission.GetReverseSteps();
        EditSteps(transmission, Direction::Reverse, [&](std::vector<GEAR_ENTRY>& steps) { steps.clear(); });
        // With no reverse gears, bar 0 must not be taken for one. The text is made while the list
        // is empty, and the gears return before the check.
        const std::string text = StartHotSpotText(m_Manual->GetConfig(), 0, 20.0, 0.0);
        transmission.SetSteps(Direction::Reverse, reverse);
        QVERIFY2(text.rfind("Forward gear 1:\n", 0) == 0, text.c_str());
    }
    // A click shows one information box; beyond the records nothing.
    auto chart = filled<CStartGraph>(m_Manual);
    // Has to exist before the clicks, so that it records their messages.
    CScopedRecordingSink sink;
    chart->OnHotSpot(m_Manual, 0);
    // The manual sample has 6 points, 0 to 5, but only 4 records. Point 5 can therefore be clicked
    // although no record belongs to it, and it must stay silent.
    chart->OnHotSpot(m_Manual, 5);
    QCOMPARE(sink.Messages().size(), std::size_t(1));
    QVERIFY(sink.Messages()[0].flags & MB_ICONINFORMATION);
    QVERIFY(sink.Messages()[0].text.rfind("Reverse gear 1:\n", 0) == 0);
}

void TestShiftStartGraphs::aFailedFillIsToldOnce()
{
    // The chart itself names what is missing.
    QPointer<CConfigDoc> fresh = m_App->NewConfiguration();
    QVERIFY(fresh);
    CShiftGraph shift;
    try {
        shift.FillData(fresh);
        // Reached only if the fill does not throw. An exception of another type is not caught here
        // either, so both the type and the text are fixed.
        QFAIL("no error");
    } catch (const std::runtime_error& error) {
        QCOMPARE(std::string(error.what()), std::string("No engine data"));
    }
    // Closed by the test itself. Should a check above fail first, cleanupTestCase closes the
    // document with the others.
    fresh->OnCloseDocument();

    // The view catches it: the chart is cleared and the text told once.
    CScopedRecordingSink sink;
    auto* view = new CFailingView(*m_Manual);
    view->resize(600, 400);
    view->OnInitialUpdate();
    // A second update after the first one has failed: the chart must be filled again, yet the text
    // may not be told a second time.
    view->OnUpdate(nullptr, 0, nullptr);
    QVERIFY(view->chart->fills >= 2);
    QCOMPARE(view->chart->GetDrawMode(), DRAW_MODE_CLEAR);
    QCOMPARE(sink.Messages().size(), std::size_t(1));
    QCOMPARE(sink.Messages()[0].text, std::string("No engine data"));
    // The chart belongs to the view and goes with it, so the checks on view->chart come before
    // this.
    delete view;
}

void TestShiftStartGraphs::whatAUserSees_data()
{
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("which");
    // The row names also become the names of the kept pictures, so they have to stay distinct.
    QTest::newRow("shift-manual") << true << 0;
    QTest::newRow("shift-automated") << true << 1;
    QTest::newRow("shift-automatic") << true << 2;
    QTest::newRow("start-manual") << false << 0;
    QTest::newRow("start-automated") << false << 1;
    QTest::newRow("start-automatic") << false << 2;
}

void TestShiftStartGraphs::whatAUserSees()
{
    QFETCH(bool, shift);
    QFETCH(int, which);
    const QColor white(Qt::white);
    if (shift) {
        CPeakTorque peak(*sample(which), 1100, 1400);
        auto chart = filled<CShiftGraph>(sample(which));
        QCOMPARE(chart->SetDrawMode(DRAW_MODE_DRAW), 0);
        const QImage image = chart->GetImage();
        QCOMPARE(image.size(), QSize(800, 400));
        KeepShot(image, QTest::currentDataTag());
        const PLOT_GEOMETRY& plot = chart->GetPlotGeometry();
        QVERIFY(plot.HasRanges());
        // MapY counts upwards from the bottom of the chart, while image rows count downwards from
        // the top. A place 216 units up is row 184 of 400.
        const auto pixelY = [&](double rpm) { return int(400 - plot.MapY(rpm)); };
        // The band's colour over white fills the rows between 1100 and 1400
        // r/min, and none above 1600.
        const QColor band = GraphColour(10);
        // The band is painted with an opacity of 90 in 255 over white: a channel of 255 stays 255,
        // and one of 0 becomes about 165. The count looks for this mixed colour, not for the
        // palette's own.
        const double a = 90.0 / 255.0;
        const QColor blended(int(band.red() * a + 255 * (1 - a)), int(band.green() * a + 255 * (1 - a)),
                             int(band.blue() * a + 255 * (1 - a)));
        const int left = int(plot.left) + 5;
        const int width = int(plot.width) - 10;
        // Stays 50 r/min inside both edges of the band, and 5 pixels inside the plot's sides, so
        // that border pixels do not matter. Half the area is enough, since lines and the callout
        // cover some of it.
        const QRect inside(left, pixelY(1350), width, pixelY(1150) - pixelY(1350));
        QVERIFY2(CountColour(image, inside, blended) > inside.width() * inside.height() / 2,
                 qPrintable(image.pixelColor(left + width / 2, pixelY(1250)).name()));
        QCOMPARE(CountColour(image, QRect(left, pixelY(2000), width, pixelY(1700) - pixelY(2000)), blended),
                 0);
        // The callout's box lies inside the plot at its right edge, at the
        // band's middle.
        const QRect callout(int(plot.left + plot.width) - 80, pixelY(1250) - 30, 80, 60);
        QVERIFY(CountColour(image, callout, Qt::black) > 30);
        QVERIFY(countDark(image, QRect(770, pixelY(1250) - 20, 30, 40)) > 10);
        return;
    }
    // Large enough for the guide at the axes' labels' size: the panel
    // covers the right third, and no bar or grid shows through.
    auto chart = filled<CStartGraph>(sample(which), {1400, 700});
    QCOMPARE(chart->SetDrawMode(DRAW_MODE_DRAW), 0);
    const QImage image = chart->GetImage();
    QCOMPARE(image.size(), QSize(1400, 700));
    KeepShot(image, QTest::currentDataTag());
    // The panel starts at 1400 * 2 / 3 = 933. The area tested lies a little inside it, from 945 to
    // 1394, clear of its borders, and must show neither of the two bar colours.
    const QRect panel(945, 0, 450, 700);
    QCOMPARE(CountColour(image, panel, GraphColour(9)), 0);
    QCOMPARE(CountColour(image, panel, GraphColour(12)), 0);
    QVERIFY(CountColour(image, panel, white) > panel.width() * panel.height() * 6 / 10);
    QVERIFY(countDark(image, panel) > 500); // the guide's text and lines
    QVERIFY(CountColour(image, QRect(0, 0, 933, 700), GraphColour(9)) > 500);

    // Too small for it: the bars take the whole width, with no panel.
    auto small = filled<CStartGraph>(sample(which));
    QCOMPARE(small->SetDrawMode(DRAW_MODE_DRAW), 0);
    const QImage smallImage = small->GetImage();
    KeepShot(smallImage, QTest::currentDataTag() + QStringLiteral("-small"));
    // These columns lie in the right third, which begins at 533. Bars found here show that they
    // spread over the width the panel would have taken.
    QVERIFY(CountColour(smallImage, QRect(540, 0, 255, 400), GraphColour(9)) > 500);

    // The legend covers no bar, in a tile of All Graphs on a 1024x700 screen
    // (where the automated sample's power launch bar of gear 1 reached up
    // into it) and at the sizes above: the value axis rises instead.
    auto tile = filled<CStartGraph>(sample(which), {248, 240});
    QCOMPARE(tile->SetDrawMode(DRAW_MODE_DRAW), 0);
    KeepShot(tile->GetImage(), QTest::currentDataTag() + QStringLiteral("-tile"));
    // The three charts have been drawn by now, which their plot geometry and their legend's place
    // depend on.
    for (const CStartGraph* shown : {tile.get(), small.get(), chart.get()}) {
        const PLOT_GEOMETRY& plot = shown->GetPlotGeometry();
        const CChartTable& legend = shown->GetLegend();
        QVERIFY(plot.HasRanges());
        const int sets = shown->NumSets;
        for (int point = 0; point < shown->NumPoints; ++point) {
            for (int set = 0; set < sets; ++set) {
                // A point's bars share a span of 0.6 centred on its number, split evenly among the
                // sets. With two sets, point 1 has its bars from 0.7 to 1.0 and from 1.0 to 1.3.
                const double left = plot.MapX(point - 0.3 + set * 0.6 / sets);
                const double right = plot.MapX(point - 0.3 + (set + 1) * 0.6 / sets);
                // Bars wholly to the left or right of the legend cannot touch it, however high
                // they are.
                if (right <= legend.x || left >= legend.x + legend.width)
                    continue;
                const double top = plot.MapY(shown->GraphData.Get(std::size_t(set), std::size_t(point)));
                // Both heights count upwards, and legend.y is the upper edge. The bar's top must
                // therefore stay below the legend's lower edge, legend.y - legend.height.
                QVERIFY2(top < legend.y - legend.height,
                         qPrintable(QStringLiteral("bar %1 of set %2 at %3, the legend from %4")
                                        .arg(point)
                                        .arg(set)
                                        .arg(top)
                                        .arg(legend.y - legend.height)));
            }
        }
    }
}

void TestShiftStartGraphs::printedPages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("shift schedule") << int(PAGE_SHIFT_SCHEDULE)
                                    << QStringList{"Peak", "Torque", "RPM", "VSL", "Engine Speed, r/min"};
    QTest::newRow("startability") << int(PAGE_STARTABILITY)
                                  << QStringList{"Application Catagory", "Startability Index", "Refuse"};
}

void TestShiftStartGraphs::printedPages()
{
    QFETCH(int, page);
    QFETCH(QStringList, texts);
    std::unique_ptr<CTorvaneGraph> chart;
    std::unique_ptr<CTorvaneGraph> copy;
    // Makes the chart for the screen and an empty chart of the same kind to print from; the page
    // number decides which kind, as the next check confirms.
    QVERIFY(MakeConfigReportGraphs(page, chart, copy));
    QVERIFY(page == PAGE_SHIFT_SCHEDULE ? dynamic_cast<CShiftGraph*>(copy.get()) != nullptr
                                        : dynamic_cast<CStartGraph*>(copy.get()) != nullptr);
    chart->CreateGraph(nullptr, QRect(0, 0, 1400, 700));
    chart->SDKPaint = 1;
    chart->FillData(m_Manual);
    // The print styles go on the filled chart first, then the copy takes them over. It is the copy
    // that is printed below.
    chart->SetHatchStyles();
    QCOMPARE(chart->CopyTo(*copy, DRAW_STYLE_MONOCHROME), 0);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    QVERIFY(PrintChartToPdf(*copy, pdf));
    // Comes after the printing has been checked, so that part does not depend on the two tools.
    REQUIRE_TOOLS("pdftotext", "pdftoppm");
    const QString text = PdfText(pdf);
    // A null string means the text could not be read, which is told apart from a page that simply
    // has no text.
    QVERIFY2(!text.isNull(), "pdftotext could not read the printed PDF");
    for (const QString& wanted : texts)
        QVERIFY2(text.contains(wanted), qPrintable(wanted + " in:\n" + text));
    const QImage image = PdfPage(pdf, folder.filePath(QStringLiteral("page")));
    QVERIFY(!image.isNull());
    KeepShot(image, QStringLiteral("printed-") + QTest::currentDataTag());
    // Takes the chart to lie at (100, 100), 700 x 350 pixels, and leaves out a tenth on each side:
    // 560 x 280 pixels from (170, 135). Black found there comes from the plot and not from the
    // titles around it.
    const QRect plot(100 + 70, 100 + 35, 700 - 140, 350 - 70);
    QVERIFY(CountColour(image, plot, Qt::black) > 500);
}

TORVANE_TEST_CLASS(TestShiftStartGraphs)
#include "test_shift_start_graphs.moc"
