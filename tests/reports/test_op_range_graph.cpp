// The operating range chart over the shipped samples: its speed axis, its
// floating bars and titles in either unit system, the text of a click on a
// bar, an incomplete configuration's empty chart, and what a user sees of it on
// screen and on paper.
#include "app_test_folders.h"
#include "chart_checks.h"
#include "foundation/current_user.h"
#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "model/config.h"
#include "needed_tools.h"
#include "performance/result_frame.h"
#include "reports/charts/chart_palette.h"
#include "reports/charts/config_report_graphs.h"
#include "reports/charts/graph_views.h"
#include "reports/charts/graph_window.h"
#include "reports/charts/op_range_graph.h"
#include "reports/pages/report_pages.h"
#include "reports_test_host.h"
#include "test_classes.h"
#include "test_main_window.h"
#include "uikit/view_formats.h"

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

namespace {

const char* const MANUAL = "Manual T10-1650.cfg";
const char* const AUTOMATIC = "Automatic KB-6 Severe.cfg";

// A chart created and filled with no view or window around it. The default member initializer
// makes the chart before the constructor body runs, so the body can use it at once. The units are
// those of the current user at the time of the fill, so set them before building one of these; a
// later change leaves the filled data as it is.
struct FilledChart {
    std::unique_ptr<COpRangeGraph> chart = std::make_unique<COpRangeGraph>();
    explicit FilledChart(CConfigDoc* document)
    {
        chart->CreateGraph(nullptr, QRect(0, 0, 800, 400));
        chart->SDKPaint = 1;
        chart->FillData(document);
    }
    COpRangeGraph* operator->() { return chart.get(); }
    COpRangeGraph& operator*() { return *chart; }
};

// Sends one click to the chart and returns the text of the message it raised. A click without a
// message gives an empty string. Several messages, or one without the information icon, give a
// marker text that matches no expected answer, so the caller's comparison fails and prints it.
std::string clickText(COpRangeGraph& chart, CConfigDoc* document, int point, int set)
{
    CScopedRecordingSink sink;
    // The hot spot code holds the set in the upper 16 bits and the point in the lower 16: set 1,
    // point 2 gives 65536 + 2 = 65538. The point must stay between 0 and 65535, or its bits would
    // run into the set.
    chart.OnHotSpot(document, (static_cast<long>(set) << 16) | point);
    if (sink.Messages().empty())
        return {};
    if (sink.Messages().size() != 1 || (sink.Messages()[0].flags & MB_ICONINFORMATION) == 0)
        return "<not one information box>";
    return sink.Messages()[0].text;
}

} // namespace

class TestOpRangeGraph : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void speedAxisSteps_data();
    void speedAxisSteps();
    void floatingBarsOfTheManual();
    void clickOnEitherSegment();
    void automaticReadsMinimumRpm();
    void metricSpeeds();
    void incompleteConfigurationShowsTheEmptyChart();
    void whatAUserSees_data();
    void whatAUserSees();
    void printedPage();

private:
    // Declared in the order they are made. Members are destroyed in reverse, so even without
    // cleanupTestCase the frame would go first and the folders last.
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_App;
    std::unique_ptr<CTestMainWindow> m_Frame;
    // The documents are not owned here. QPointer turns null when a document is destroyed, which is
    // why the three can simply stay set after CloseAllDocuments.
    QPointer<CConfigDoc> m_Manual;
    QPointer<CConfigDoc> m_Automatic;
    QPointer<CConfigDoc> m_Cruise;
};

void TestOpRangeGraph::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-op-range-graph", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CReportsTestHost>();
    // A failed check in initTestCase keeps Qt Test from running the test functions, so they may
    // rely on loaded data files and three open documents.
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CTestMainWindow>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Manual = OpenSampleCopy(*m_App, m_Folders->Root(), MANUAL, "manual.cfg");
    m_Automatic = OpenSampleCopy(*m_App, m_Folders->Root(), AUTOMATIC, "automatic.cfg");
    // A second copy of the manual sample under its own name. The cruise rating below goes into
    // this one, so m_Manual keeps the sample's own values for the other tests.
    m_Cruise = OpenSampleCopy(*m_App, m_Folders->Root(), MANUAL, "cruise.cfg");
    QVERIFY(m_Manual && m_Automatic && m_Cruise);
    QVERIFY(PutCruiseRating(*m_Cruise));
}

void TestOpRangeGraph::cleanupTestCase()
{
    // The documents close first, while the host and the window they were opened in still exist.
    // The folders go last, since the opened copies lie in them.
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestOpRangeGraph::init()
{
    // Runs before each test function and each data row. metricSpeeds leaves metric units behind,
    // and without this the tests after it would compare mile/h texts with km/h charts.
    GetCurrentUser()->m_Units = EnglishUnitSettings();
}

// The axis ends on the first whole step at or above the highest speed, with two ticks to a step:
// 58 gives 60, six steps of 10 and 12 ticks; 130 gives 150, three steps of 50 and 6 ticks. The
// "exactly" rows pin the limits: 60 still takes steps of 10, as steps of 20 would give 6 ticks,
// and 120 still takes steps of 20, as steps of 50 would end at 150.
void TestOpRangeGraph::speedAxisSteps_data()
{
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("ticks");
    QTest::newRow("58: steps of 10") << 58.0 << 60.0 << 12;
    QTest::newRow("exactly 60") << 60.0 << 60.0 << 12;
    QTest::newRow("95: steps of 20") << 95.0 << 100.0 << 10;
    QTest::newRow("exactly 120") << 120.0 << 120.0 << 12;
    QTest::newRow("130: steps of 50") << 130.0 << 150.0 << 6;
}

void TestOpRangeGraph::speedAxisSteps()
{
    QFETCH(double, highest);
    QFETCH(double, top);
    QFETCH(int, ticks);
    const SPEED_AXIS axis = OpRangeSpeedAxis(highest);
    QCOMPARE(axis.max, top);
    QCOMPARE(axis.ticks, ticks);
}

// A floating bar is a stack of two segments. Set 0 reaches from 0 to the low speed and has the
// background's colour, so it does not show; set 1 holds the difference up to the high speed in
// colour 9. A gear running from 10 to 25 is stored as 10 and 15.
void TestOpRangeGraph::floatingBarsOfTheManual()
{
    FilledChart chart(m_Manual);
    const CConfig& config = m_Manual->GetConfig();
    const CDataTable* table = m_Manual->GetResults().PeekResult(ResultSlot::OperatingRange);
    QVERIFY(table);
    const int gears = StepCount(config, Direction::Forward);
    QCOMPARE(int(chart->NumPoints), gears);
    QCOMPARE(chart->GraphStyle, BAR_STYLE_STACKED);
    QCOMPARE(chart->ColorData.Values(), (std::vector<int>{chart->Background[0], 9}));
    QCOMPARE(chart->LeftTitle, std::string("Vehicle Speed, mile/h"));
    QCOMPARE(chart->BottomTitle, std::string("Gear"));
    double highest = 0.0;
    for (int i = 0; i < gears; ++i) {
        const auto p = static_cast<std::size_t>(i);
        // Columns 5 and 8 of the result table hold the ends of the bar. They compare directly with
        // the chart because init has set English units.
        const double low = table->GetDouble(i, 5);
        const double high = table->GetDouble(i, 8);
        highest = std::max(highest, high);
        // Gear 1 stands on 0; the others float from their low speed.
        QCOMPARE(chart->GraphData.Get(0, p), i == 0 ? 0.0 : low);
        // The sum is the top of the bar. For gear 1 set 0 is 0, so set 1 alone must hold the whole
        // high speed.
        QCOMPARE(chart->GraphData.Get(0, p) + chart->GraphData.Get(1, p), high);
        QCOMPARE(chart->LabelText[p], table->GetRowHeading(i));
    }
    // Shows that the 0 under gear 1 is the chart's choice and not the table's value. The true low
    // speed is no longer in the bar data, so the chart keeps it apart for the click text.
    QVERIFY(table->GetDouble(0, 5) > 0.0);
    QCOMPARE(chart->GetFirstGearLowSpeed(), table->GetDouble(0, 5));
    QCOMPARE(chart->YAxisStyle[0], int(AXIS_STYLE_FIXED));
    QCOMPARE(chart->YAxisMin[0], 0.0);
    QCOMPARE(chart->YAxisMax[0], OpRangeSpeedAxis(highest).max);
    QCOMPARE(chart->YAxisTicks[0], OpRangeSpeedAxis(highest).ticks);
    QVERIFY(chart->YAxisMax[0] >= highest);
}

void TestOpRangeGraph::clickOnEitherSegment()
{
    FilledChart chart(m_Manual);
    const CConfig& config = m_Manual->GetConfig();
    const double low = chart->GetFirstGearLowSpeed();
    // Gear 1 stands on 0, so its upper segment is the full speed at shift. For any other gear the
    // lower segment would have to be added.
    const double shift = chart->GraphData.Get(1, 0);
    const double reduction =
        GetTotalReduction(config.GetTransmission(), config.GetAxles(), Direction::Forward, std::uint8_t(0));
    // The gear index 0 is told as gear 1. Tabs, line breaks and decimals count, since the whole
    // text is compared.
    const std::string expected = FormatC("Forward gear 1:\n\nVehicle Speed at Shift RPM:\t\t%4.02f mile/h\n"
                                         "Vehicle Speed at Peak Torque RPM:\t%4.02f mile/h\n"
                                         "Total Reduction:\t\t\t%.03f\n",
                                         shift, low, reduction);
    // The set tells which segment was hit. Both belong to the same gear and must give the same
    // text, although the lower one cannot be seen.
    QCOMPARE(clickText(*chart, m_Manual, 0, 0), expected);
    QCOMPARE(clickText(*chart, m_Manual, 0, 1), expected);
    // Beyond the bars: nothing.
    QCOMPARE(clickText(*chart, m_Manual, chart->NumPoints, 1), std::string());
    // Without a document there is no configuration to describe, so the click must pass without a
    // message.
    QCOMPARE(clickText(*chart, nullptr, 0, 1), std::string());
}

void TestOpRangeGraph::automaticReadsMinimumRpm()
{
    FilledChart chart(m_Automatic);
    const std::string second = clickText(*chart, m_Automatic, 1, 1);
    QVERIFY2(second.find("\nVehicle Speed at Minimum RPM:\t") != std::string::npos, second.c_str());
    // From gear 2 on the lower segment is the true low speed, so the expected number can be read
    // from the chart's data.
    QVERIFY(second.find(FormatC("%4.02f mile/h", chart->GraphData.Get(0, 1))) != std::string::npos);
    // Gear 1 tells its true low speed here too.
    const std::string first = clickText(*chart, m_Automatic, 0, 0);
    QVERIFY(first.find(FormatC("Minimum RPM:\t%4.02f mile/h", chart->GetFirstGearLowSpeed())) !=
            std::string::npos);
}

void TestOpRangeGraph::metricSpeeds()
{
    // Filled before the units change. Its data stay in mile/h and serve as the reference for the
    // metric chart.
    FilledChart english(m_Manual);
    GetCurrentUser()->m_Units = MetricUnitSettings();
    FilledChart metric(m_Manual);
    QCOMPARE(metric->LeftTitle, std::string("Vehicle Speed, km/h"));
    for (std::size_t p = 0; p < static_cast<std::size_t>(metric->NumPoints); ++p) {
        // Both segments must be converted, or bars would float at the wrong height: 10 and 15
        // mile/h become 16.09344 and 24.14016 km/h.
        for (std::size_t set = 0; set < 2; ++set)
            QVERIFY(std::abs(metric->GraphData.Get(set, p) - 1.609344 * english->GraphData.Get(set, p)) <
                    1e-9);
    }
    const std::string text = clickText(*metric, m_Manual, 2, 1);
    QVERIFY(text.find(" km/h\nVehicle Speed at Peak Torque RPM:\t") != std::string::npos);
    QVERIFY(text.find("mile/h") == std::string::npos);
    // Index 9 is the tenth gear, so this needs a sample with at least ten. The axis top must be
    // chosen from the converted speeds; one chosen from the mile/h values could cut the bar off.
    QVERIFY(metric->YAxisMax[0] >= metric->GraphData.Get(0, 9) + metric->GraphData.Get(1, 9));
}

void TestOpRangeGraph::incompleteConfigurationShowsTheEmptyChart()
{
    QPointer<CConfigDoc> fresh = m_App->NewConfiguration();
    QVERIFY(fresh);
    QVERIFY(!fresh->IsConfigComplete());
    auto* view = new COperatingRange(*fresh);
    // The window takes the view as its child, so deleting the window below deletes the view and
    // its chart too.
    QMdiSubWindow* window = m_Frame->MdiArea()->addSubWindow(view);
    window->resize(820, 440);
    view->OnInitialUpdate();
    window->show();
    // Lets the events of the resize and the show run, so the checks see the chart after the window
    // has been handled and not just after the fill.
    QCoreApplication::processEvents();
    const auto* chart = static_cast<const COpRangeGraph*>(view->GetGraph());
    QCOMPARE(chart->GetDrawMode(), DRAW_MODE_CLEAR);
    QCOMPARE(int(chart->NumPoints), 0);
    // Showing the view must not leave a result table behind for a configuration that cannot be
    // calculated.
    QVERIFY(!fresh->GetResults().PeekResult(ResultSlot::OperatingRange));
    // The view refers to the document, so it goes before the document closes. The chart pointer is
    // dead from here on.
    delete window;
    fresh->OnCloseDocument();
}

void TestOpRangeGraph::whatAUserSees_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("manual") << 0;
    QTest::newRow("automatic") << 1;
    QTest::newRow("cruise") << 2;
}

void TestOpRangeGraph::whatAUserSees()
{
    QFETCH(int, which);
    CConfigDoc* document = which == 0 ? m_Manual.data() : which == 1 ? m_Automatic.data() : m_Cruise.data();
    FilledChart chart(document);
    QCOMPARE(chart->SetDrawMode(DRAW_MODE_DRAW), 0);
    const QImage image = chart->GetImage();
    QCOMPARE(image.size(), QSize(800, 400));
    KeepShot(image, QStringLiteral("range-") + QTest::currentDataTag());
    const PLOT_GEOMETRY& plot = chart->GetPlotGeometry();
    QVERIFY(plot.HasRanges());
    QCOMPARE(plot.yMax, chart->YAxisMax[0]);
    // The plot geometry counts upwards from the bottom edge, image rows count down from the top.
    // In the 400 pixel high image a height of 100 is row 300.
    const auto pixelY = [&](double speed) { return int(400 - plot.MapY(speed)); };
    // The same turn for the whole plot: its top row is 400 less its bottom and its height, so a
    // bottom of 50 and a height of 300 start at row 50.
    const QRect plotArea(int(plot.left), int(400 - plot.bottom - plot.height), int(plot.width),
                         int(plot.height));
    QVERIFY(CountColour(image, plotArea, GraphColour(9)) > 500);
    for (int gear = 0; gear < chart->NumPoints; ++gear) {
        const auto p = static_cast<std::size_t>(gear);
        const int x = int(plot.MapX(gear));
        const double low = chart->GraphData.Get(0, p);
        const double high = low + chart->GraphData.Get(1, p);
        // The bar's middle is blue ...
        QVERIFY(CountColour(image, QRect(x - 2, pixelY((low + high) / 2) - 2, 5, 5), GraphColour(9)) > 0);
        // ... and below its low speed the background shows (gear 1 stands on 0).
        if (gear > 0 && low > plot.yMax * 0.05) {
            // Looks halfway between 0 and the low speed, where only the hidden segment lies. Bars
            // whose low speed is at most 5% of the axis, 3 on an axis to 60, are left out, as the
            // gap is too thin for a 5 by 5 patch.
            const QRect below(x - 2, pixelY(low * 0.5) - 2, 5, 5);
            QVERIFY2(CountColour(image, below, GraphColour(9)) == 0, qPrintable(QString::number(gear)));
            QVERIFY(CountColour(image, below, Qt::white) > 0);
        }
    }
}

void TestOpRangeGraph::printedPage()
{
    std::unique_ptr<CTorvaneGraph> chart;
    std::unique_ptr<CTorvaneGraph> copy;
    // The page gives two charts: one is filled, the other receives the monochrome copy that is
    // printed. Both must be range charts for the copy to draw the same bars.
    QVERIFY(MakeConfigReportGraphs(PAGE_OPERATING_RANGE, chart, copy));
    QVERIFY(dynamic_cast<COpRangeGraph*>(chart.get()) && dynamic_cast<COpRangeGraph*>(copy.get()));
    chart->CreateGraph(nullptr, QRect(0, 0, 1400, 700));
    chart->SDKPaint = 1;
    chart->FillData(m_Manual);
    // The hatching must be set before CopyTo, since the copy takes over the chart as it stands
    // then.
    chart->SetHatchStyles();
    QCOMPARE(chart->CopyTo(*copy, DRAW_STYLE_MONOCHROME), 0);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("range.pdf"));
    QVERIFY(PrintChartToPdf(*copy, pdf));
    // Asked for only after the PDF has been written, so the printing itself is checked before the
    // tools are needed.
    REQUIRE_TOOLS("pdftotext", "pdftoppm");
    const QString text = PdfText(pdf);
    QVERIFY2(!text.isNull(), "pdftotext could not read the printed PDF");
    QVERIFY2(text.contains(QStringLiteral("Vehicle Speed, mile/h")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Gear")));
    const QImage page = PdfPage(pdf, folder.filePath(QStringLiteral("page")));
    QVERIFY(!page.isNull());
    KeepShot(page, QStringLiteral("range-printed"));
    // Starts at 170, 135 and measures 560 by 280: a box of 700 by 350, half the chart's size, less
    // a tenth on each side. Text along the edges thus adds nothing to the black count.
    const QRect plot(100 + 70, 100 + 35, 700 - 140, 350 - 70);
    QVERIFY(CountColour(page, plot, Qt::black) > 500);
}

TORVANE_TEST_CLASS(TestOpRangeGraph)
#include "test_op_range_graph.moc"
