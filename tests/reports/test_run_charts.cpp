// The gear summary and idle fuel charts of a run: the gear chart filled from
// a gear summary (a category per gear step and the Idle row), its bottom
// title and click texts for plain, two-speed axle, auxiliary box and
// automatic drivelines, its legend; the idle chart filled from idle fuel
// analyses with the trip's row in the middle, first or missing, its titles
// in both unit systems and its trip marker; their views opened by the result
// commands through the Chart-or-Table choice; both as a user sees them after
// a headless run of the shipped manual sample over a shipped route with
// 10 % idle, and their printed pages.
//
// TORVANE_SHOTS_DIR=<folder> keeps 800 x 400 pictures of both charts and the
// printed pages.
#include "app_test_folders.h"
#include "chart_checks.h"
#include "documents/config_doc.h"
#include "documents/results_doc.h"
#include "foundation/current_user.h"
#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "model/config.h"
#include "model/gear_entry.h"
#include "needed_tools.h"
#include "performance/result_frame.h"
#include "quiet_run.h"
#include "reports/chart_model/chart_callout.h"
#include "reports/charts/acceleration_graph.h"
#include "reports/charts/chart_palette.h"
#include "reports/charts/graph_views.h"
#include "reports/charts/graph_window.h"
#include "reports/charts/idle_fuel_graph.h"
#include "reports/charts/sim_gear_graph.h"
#include "reports/pages/report_job.h"
#include "reports/pages/report_pages.h"
#include "reports/printing/report_printer.h"
#include "reports/views/results_view.h"
#include "reports/views/table_views.h"
#include "reports_test_host.h"
#include "shots.h"
#include "simulation/gear_summary.h"
#include "simulation/idle_data.h"
#include "simulation/sim_data.h"
#include "test_classes.h"
#include "test_main_window.h"
#include "uikit/doc_template.h"
#include "uikit/view_formats.h"

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The copy of the manual sample feeds the shared run and every click test but the automatic one.
// gearFillFromASummary expects ten forward steps of it, and the fixed indices 9 and 10 in
// gearClickOnTheChart rest on that.
const char* const MANUAL = "Manual T10-1650.cfg";
const char* const AUTOMATIC = "Automatic KB-6 Severe.cfg";
// Korrin Gap: 59 miles over a 4.8 % crossing.
constexpr int ROUTE = 9;
// chartsAsAUserSeesThem depends on this value: 10 % divided by the 5 % step puts the marker over
// category 2, and the marker text reads "Trip Idle 10.0%".
constexpr unsigned PERCENT_IDLE = 10;

// A run's totals as the idle fuel analysis reads them: a 10-hour drive of
// 500 miles on 80 gal, idling at 1 gal/h, and a trip idle share in percent;
// the analysis filled in the current user's units.
std::unique_ptr<CSimData> idleRun(double sharePercent)
{
    // The trip time is stretched so that idling takes the wanted share of it: at 12.3 the trip
    // lasts 36000 / 0.877 = 41049 s, of which 5049 s are idle. The share must stay below 100,
    // where the division has no result. The totals have to be set before Init and Fill, which are
    // handed the run.
    auto run = std::make_unique<CSimData>();
    CSimTable& row = run->m_SimTable;
    const double drive = 36000.0;
    row.m_TripTime = drive / (1.0 - sharePercent / 100.0);
    row.m_IdleTime = row.m_TripTime - drive;
    row.m_TripDistance = 500.0;
    row.m_TripFuel = 80.0;
    row.m_RegenFuel = 0.0;
    row.m_FuelDensity = 7.0;
    row.m_IdleFuelRate = 7.0;
    run->m_IdleData.Init(*run);
    run->m_IdleData.Fill(*run);
    return run;
}

// The first forward step that pred accepts; -1 when none does.
int findStep(const CConfig& config, const std::function<bool(std::uint8_t)>& pred)
{
    // The loop counts in int and casts for each call, as the step parameter is a byte. Callers
    // check the result for -1 before they use it as a step.
    for (int s = 0; s < StepCount(config, Direction::Forward); ++s) {
        if (pred(static_cast<std::uint8_t>(s)))
            return s;
    }
    return -1;
}

// A kit that measures 10 units a character and 20 a line and records the
// callouts and texts it is asked to draw.
class CRecordingGraphKit : public CGraphKit {
public:
    // One DrawOutline call with its arguments in order, so a test can compare the anchor, the
    // shape and both colours separately.
    struct OUTLINE {
        double x, y;
        GRAPH_OUTLINE points;
        int fill, frame;
    };
    // Every scale is accepted and the measurements below ignore it, so expected sizes can be
    // worked out by hand whatever scale the chart asks for.
    bool SetTextScale(int) override { return true; }
    double GetTextWidth(const std::string& text, unsigned) override
    {
        // A marker text such as "Trip Idle 12.3%" has 15 characters and so measures 150.
        return 10.0 * static_cast<double>(text.size());
    }
    double GetTextHeight(const std::string&, unsigned) override { return 20.0; }
    void DrawBox(int, int, int, int, int, int) override {}
    void DrawLine(int, int, int, int, int, int) override {}
    void DrawText(int x, int y, const std::string& text, unsigned flags, int) override
    {
        // Both vectors grow together, so placements[i] holds the flags of texts[i].
        texts.push_back({x, y, text});
        placements.push_back(flags);
    }
    double GetChartWidth() override { return 800.0; }
    // idleMarker takes 3 % of this height, 12 units, as the last argument of the callout shape it
    // expects.
    double GetChartHeight() override { return 400.0; }
    void DrawOutline(double x, double y, const GRAPH_OUTLINE& outline, int fill, int frame) override
    {
        outlines.push_back({x, y, outline, fill, frame});
    }

    std::vector<CMeasuringChartKit::TEXT> texts;
    std::vector<unsigned> placements;
    std::vector<OUTLINE> outlines;
};

// A plot with round numbers for charts that are never drawn. The y axis points up, so the plot's
// top is at 40 + 300 = 340. With xMax 16 a category is 640 / 16 = 40 units wide; a smaller xMax
// moves a given category to the right or out of the plot.
PLOT_GEOMETRY testPlot(double xMax)
{
    PLOT_GEOMETRY plot;
    plot.xMin = 0.0;
    plot.xMax = xMax;
    plot.yMin = 0.0;
    plot.yMax = 40.0;
    plot.left = 60.0;
    plot.bottom = 40.0;
    plot.width = 640.0;
    plot.height = 300.0;
    return plot;
}

// The plot of a drawn chart in image rows and columns.
QRect plotInImage(const CGraph& chart, const QImage& image)
{
    // The geometry measures upwards from the chart's lower edge, while image rows count down from
    // the top. The top row is therefore the image height less the bottom margin and the plot
    // height: 400 - 40 - 300 = 60 for the numbers of testPlot.
    const PLOT_GEOMETRY& plot = chart.GetPlotGeometry();
    return QRect(int(plot.left), int(image.height() - plot.bottom - plot.height), int(plot.width),
                 int(plot.height));
}

// Runs the program to its end and returns its standard output. A program that does not start,
// takes more than 60 seconds or exits with a code other than 0 gives an empty string, the same as
// one that prints nothing.
QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Carries out pending deleteLater() calls at once. Test functions run outside the event loop that
// would normally deliver them, and processEvents() does not reliably do it, so without this a
// closed window could still exist when a test checks that it is gone.
void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The tests share one application host, main window, configuration and results document, all built
// by initTestCase, which also makes the single simulation run. Tests that need other drivelines or
// idle shares build their own run data and leave the shared documents alone. A test that opens a
// result window or an extra document closes it again, because the next one starts from the same
// state.
class TestRunCharts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void gearFillFromASummary();
    void gearFillFromARunAndWithoutOne();
    void gearTitlesAndClicks_data();
    void gearTitlesAndClicks();
    void gearClickOnTheChart();
    void gearLegend();
    void idleFill_data();
    void idleFill();
    void idleTitlesFollowTheUnits();
    void idleMarker();
    void viewsOpenChartOrTable_data();
    void viewsOpenChartOrTable();
    void chartsAsAUserSeesThem();
    void printedPages();

private:
    CResultsDoc* newResults();
    CConfigDoc* openCopy(const char* sample, const char* copy);

    // The folders, host and main window are owned here and are taken down in the reverse of this
    // order. The two documents are only watched: a QPointer turns null when its object is deleted.
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_App;
    std::unique_ptr<CTestMainWindow> m_Frame;
    QPointer<CConfigDoc> m_Config;
    QPointer<CResultsDoc> m_Results;
};

void TestRunCharts::initTestCase()
{
    // The order matters: the folders exist before the host, the host has its main window before a
    // document is opened, and the units are set before the run. A failed check here ends the whole
    // class, as Qt Test runs no test function after a failed initTestCase.
    m_Folders = std::make_unique<CAppTestFolders>("torvane-run-charts", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CReportsTestHost>();
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CTestMainWindow>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Frame->resize(1000, 700);
    m_Frame->show();
    GetCurrentUser()->m_Units = EnglishUnitSettings();
    m_Config = openCopy(MANUAL, "manual.cfg");
    QVERIFY(m_Config);
    // The run below takes this configuration, so an incomplete one is reported here and not as a
    // puzzling failure in a chart test.
    QVERIFY(m_Config->IsConfigComplete());
    m_Results = newResults();
    QVERIFY(m_Results);
    QVERIFY(RunQuietlyInto(m_App->DataFiles(), ROUTE, *m_Config, *m_Results, PERCENT_IDLE));
}

void TestRunCharts::cleanupTestCase()
{
    // The documents close while their windows and the host still exist; then the rest goes in the
    // reverse order of its creation, with the folder holding the opened copies last.
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestRunCharts::init()
{
    // Runs before every test function and every data row. It undoes the metric setting that
    // idleTitlesFollowTheUnits leaves behind in the shared user, even when that test stops half
    // way.
    GetCurrentUser()->m_Units = EnglishUnitSettings();
}

CResultsDoc* TestRunCharts::newResults()
{
    // The cast gives null if the template opened nothing or another kind of document, so callers
    // verify the pointer. A caller that needs the document only briefly closes it with
    // OnCloseDocument().
    CDocTemplate& results = m_App->GetTemplate(DocTemplateId::Results);
    return qobject_cast<CResultsDoc*>(results.OpenNewDocument(true));
}

CConfigDoc* TestRunCharts::openCopy(const char* sample, const char* copy)
{
    return OpenSampleCopy(*m_App, m_Folders->Root(), sample, copy);
}

void TestRunCharts::gearFillFromASummary()
{
    // The summary is filled by hand, so each plotted number can be traced to one cell. Step 3, for
    // example, holds 3.25 for time and 23.04 for distance share.
    const CConfig& config = m_Config->GetConfig();
    QCOMPARE(StepCount(config, Direction::Forward), 10);
    auto run = std::make_unique<CSimData>();
    CGearSummary& summary = run->m_GearSummary;
    summary.Init(*run, config);
    // Time and distance shares that tell their columns and rows apart.
    for (int q = 0; q < 10; ++q) {
        // Times stay below 10 and shares start at 20, so swapped columns show at once. The 99 in
        // the plain distance column must not turn up in the chart at all.
        summary.SetDouble(q + 0.25, q, CGearSummary::TIME);
        summary.SetDouble(20.0 + q + 0.04, q, CGearSummary::DISTANCE_SHARE);
        summary.SetDouble(99.0, q, CGearSummary::DISTANCE);
    }
    // Rows 0 to 9 are the gears, so row 10 is Idle. The value 7.46 tells the plotted number from
    // its label, which is rounded to 7.5.
    summary.SetDouble(7.46, 10, CGearSummary::TIME);

    CSimGearGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillFrom(summary);
    QCOMPARE(chart.NumPoints, short(11));
    QCOMPARE(chart.NumSets, short(2));
    QCOMPARE(chart.GraphType, GRAPH_BAR);
    // One colour per set: 9 for time and 12 for distance. gearLegend and chartsAsAUserSeesThem
    // look for the same two.
    QCOMPARE(chart.ColorData.Values(), (std::vector<int>{9, 12}));
    QCOMPARE(chart.LeftTitle, std::string("%"));
    QCOMPARE(chart.Hot, short(1));
    QCOMPARE(chart.SDKPaint, short(1));
    for (int q = 0; q < 10; ++q) {
        const auto p = static_cast<std::size_t>(q);
        QCOMPARE(chart.LabelText[p], config.GetGearLabel(Direction::Forward, static_cast<std::uint8_t>(q)));
        QCOMPARE(chart.GraphData.Get(0, p), q + 0.25);
        QCOMPARE(chart.GraphData.Get(1, p), 20.0 + q + 0.04);
        QCOMPARE(chart.DataLabelText.Get(0, p), FormatC("%.1f", q + 0.25));
        QCOMPARE(chart.DataLabelText.Get(1, p), FormatC("%.1f", 20.0 + q + 0.04));
    }
    // The Idle row: its time, and no distance for its "N/A".
    QCOMPARE(chart.LabelText[10], std::string("Idle"));
    QCOMPARE(chart.GraphData.Get(0, 10), 7.46);
    QCOMPARE(chart.GraphData.Get(1, 10), 0.0);
    QCOMPARE(chart.DataLabelText.Get(0, 10), std::string("7.5"));
    QCOMPARE(chart.DataLabelText.Get(1, 10), std::string("0.0"));

    // An empty summary changes nothing.
    const GRAPH_PROPERTIES before = chart;
    // This summary never had Init called on it, so it has no rows to plot.
    CGearSummary empty;
    chart.FillFrom(empty);
    // The saved copy holds just the GRAPH_PROPERTIES part of the chart, so the cast compares that
    // part on both sides.
    QVERIFY(static_cast<const GRAPH_PROPERTIES&>(chart) == before);
}

void TestRunCharts::gearFillFromARunAndWithoutOne()
{
    CSimGearGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    // FillData takes the summary from a results document, where the test above handed one to
    // FillFrom directly.
    chart.FillData(m_Results);
    const CGearSummary& summary = m_Results->GetSimDataRef().m_GearSummary;
    QCOMPARE(int(chart.NumPoints), summary.GetRowCount());
    // Adds up set 0, the time shares, over all rows including Idle. Leaving out the Idle row would
    // lose about the 10 % the run was told to idle, far more than the 0.5 allowed for rounding.
    double time = 0.0;
    for (int q = 0; q < summary.GetRowCount(); ++q)
        time += chart.GraphData.Get(0, static_cast<std::size_t>(q));
    // Every second of the trip somewhere.
    QVERIFY2(std::abs(time - 100.0) < 0.5, qPrintable(QString::number(time)));

    // A results document without run data leaves the chart as it was.
    const GRAPH_PROPERTIES before = chart;
    CResultsDoc* empty = newResults();
    QVERIFY(empty);
    chart.FillData(empty);
    QVERIFY(static_cast<const GRAPH_PROPERTIES&>(chart) == before);
    // Closes only the extra document; m_Results stays open for the tests that follow.
    empty->OnCloseDocument();
}

void TestRunCharts::gearTitlesAndClicks_data()
{
    // The kind picks both the changes made to the configuration and the case of the switch that
    // checks the click texts, so the numbers here and there must agree.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("manual, single-speed axle") << 0 << "Gear";
    QTest::newRow("two-speed axle") << 1 << "Gear (gear number, axle speed)";
    QTest::newRow("auxiliary box and two-speed axle") << 2 << "Gear (gear number, axle speed)";
    QTest::newRow("automatic") << 3 << "Gear";
}

void TestRunCharts::gearTitlesAndClicks()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    // Each row works on a new copy, so the axle and auxiliary box changes reach neither m_Config
    // nor the next row.
    QPointer<CConfigDoc> document = openCopy(kind == 3 ? AUTOMATIC : MANUAL, "clicks.cfg");
    QVERIFY(document);
    CConfig& config = document->GetConfig();
    if (kind == 1 || kind == 2) {
        // Index 0 gets 4.11 and index 1 gets 2.64. The numerically larger ratio is the slower axle
        // speed, which is why the click text is expected to say L for index 0 and H for the other.
        config.GetAxles().SetSpeedCount(2);
        config.GetAxles().SetRatio(0, 4.11);
        config.GetAxles().SetRatio(1, 2.64);
    }
    if (kind == 2) {
        // Only the first two of the four ratios count here, 1.0 and 1.31; the other two are there
        // to fill the list.
        config.GetTransmission().SetAuxRatioCount(2);
        config.GetTransmission().SetAuxRatios({1.0, 1.31, 1.0, 1.0});
    }
    // Comes after the driveline changes and before the summary is set up, so that the row count
    // and the step lookups below all see the same checked configuration.
    config.CheckEngineTransmission(true);
    auto run = std::make_unique<CSimData>();
    run->m_GearSummary.Init(*run, config);
    const int rows = run->m_GearSummary.GetRowCount();
    // One row for each forward step and one more for Idle, whatever the driveline.
    QCOMPARE(rows, StepCount(config, Direction::Forward) + 1);
    CSimGearGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillFrom(run->m_GearSummary);
    QCOMPARE(QString::fromStdString(chart.BottomTitle), title);

    const CTransmission& transmission = config.GetTransmission();
    // Both shares are always passed and the set chooses which one the text reports: 12.34 appears
    // as 12.3 for set 0, 45.67 as 45.7 for set 1. Steps count from 0 and the text from 1, so step
    // 2 reads as gear 3.
    const auto click = [&](int step, int set) {
        return GearHotSpotText(&config, rows, step, set, 12.34, 45.67);
    };
    switch (kind) {
    case 0:
        QCOMPARE(click(2, 0), std::string("Forward gear 3:\n\nTime:\t12.3%\n"));
        QCOMPARE(click(2, 1), std::string("Forward gear 3:\n\nDistance:\t45.7%\n"));
        break;
    case 1: {
        // The steps are looked up by axle index, so the test does not depend on how the two axle
        // speeds are spread over the steps. The search strings start at the colon for the same
        // reason: the gear's own label is left open.
        const int high = findStep(
            config, [&](std::uint8_t s) { return transmission.GetAxleIndex(Direction::Forward, s) != 0; });
        const int low = findStep(
            config, [&](std::uint8_t s) { return transmission.GetAxleIndex(Direction::Forward, s) == 0; });
        QVERIFY(high >= 0 && low >= 0);
        QVERIFY(click(high, 0).find(":\n  (Axle Speed = H)\n\nTime:\t12.3%\n") != std::string::npos);
        QVERIFY(click(low, 1).find(":\n  (Axle Speed = L)\n\nDistance:\t45.7%\n") != std::string::npos);
        break;
    }
    case 2: {
        // Auxiliary index 1 is shown as number 2. This driveline also has a two-speed axle, yet
        // the auxiliary line is expected directly between the heading and the blank line, with no
        // axle speed line beside it.
        const int second = findStep(
            config, [&](std::uint8_t s) { return transmission.GetAuxIndex(Direction::Forward, s) == 1; });
        QVERIFY(second >= 0);
        QVERIFY(click(second, 0).find(":\n  (Aux. Ratio Number = 2)\n\nTime:") != std::string::npos);
        break;
    }
    default: {
        // A step with the converter flag counts as a converter step even if it has the lockup flag
        // too, so the lockup search below asks for a step without the converter flag.
        const int converter = findStep(config, [&](std::uint8_t s) {
            return (transmission.GetGearFlags(Direction::Forward, s) & GEAR_CONVERTER) != 0;
        });
        const int lockup = findStep(config, [&](std::uint8_t s) {
            const std::uint8_t flags = transmission.GetGearFlags(Direction::Forward, s);
            return (flags & GEAR_CONVERTER) == 0 && (flags & GEAR_LOCKUP) != 0;
        });
        QVERIFY(converter >= 0 && lockup >= 0);
        QVERIFY(click(converter, 0).find(":\n  (Converter)\n\nTime:") != std::string::npos);
        QVERIFY(click(lockup, 1).find(":\n  (Lockup)\n\nDistance:") != std::string::npos);
        break;
    }
    }
    // The Idle category reports its time, whichever bar was hit; nothing
    // beyond it.
    QCOMPARE(click(rows - 1, 0), std::string("Idling:\n\nTime:\t\t12.3%\n"));
    QCOMPARE(click(rows - 1, 1), std::string("Idling:\n\nTime:\t\t12.3%\n"));
    // For the ten-speed sample there are 11 rows: index 10 is Idle and 11 is the first one past
    // the end, which gives an empty text.
    QCOMPARE(click(rows, 0), std::string());
    // Frees the copy's name, clicks.cfg, for the next data row.
    document->OnCloseDocument();
}

void TestRunCharts::gearClickOnTheChart()
{
    CSimGearGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillData(m_Results);
    const CSimData& run = m_Results->GetSimDataRef();
    const int rows = run.m_GearSummary.GetRowCount();
    // Each pass has its own sink, so the count of one message holds for that click alone.
    for (const int set : {0, 1}) {
        CScopedRecordingSink sink;
        // The click code carries the set in its upper 16 bits and the category in the lower ones:
        // set 1 at category 9, the tenth gear, is 65536 + 9 = 65545.
        QCOMPARE(chart.OnHotSpot(m_Results, (long(set) << 16) | 9), 0);
        QCOMPARE(sink.Messages().size(), std::size_t(1));
        QCOMPARE(sink.Messages()[0].text,
                 GearHotSpotText(run.GetConfig(), rows, 9, set, chart.GraphData.Get(0, 9),
                                 chart.GraphData.Get(1, 9)));
        QCOMPARE(sink.Messages()[0].flags, unsigned(MB_OK | MB_ICONINFORMATION));
    }
    // The Idle category shows the share its bar shows.
    CScopedRecordingSink sink;
    // A bare category number has 0 in its upper bits and so means set 0. The literal 10 below is
    // the same row as rows - 1, since the sample has ten gears.
    chart.OnHotSpot(m_Results, rows - 1);
    QCOMPARE(sink.Messages().size(), std::size_t(1));
    QCOMPARE(sink.Messages()[0].text, FormatC("Idling:\n\nTime:\t\t%.1f%%\n", chart.GraphData.Get(0, 10)));
}

void TestRunCharts::gearLegend()
{
    CSimGearGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    // Nothing to name before a fill.
    chart.SetPlotGeometry(testPlot(10.5));
    CMeasuringChartKit unfilled;
    chart.DrawLegend(unfilled);
    QVERIFY(unfilled.boxes.empty() && unfilled.texts.empty());

    chart.FillData(m_Results);
    // The chart is not drawn in this test, so its plot is given by hand and the legend's place can
    // be worked out from known numbers.
    const PLOT_GEOMETRY plot = testPlot(10.5);
    chart.SetPlotGeometry(plot);
    CMeasuringChartKit kit;
    chart.DrawLegend(kit);
    // The two texts may be drawn in either order and are told apart by name below. The three boxes
    // are the frame, which comes first, and one swatch for each set.
    QCOMPARE(kit.texts.size(), std::size_t(2));
    QCOMPARE(kit.boxes.size(), std::size_t(3));
    // "Distance" on the top line (y up), "Time" below it, each after its
    // set's swatch.
    const auto& time = kit.texts[0].text == "Time" ? kit.texts[0] : kit.texts[1];
    const auto& distance = kit.texts[0].text == "Time" ? kit.texts[1] : kit.texts[0];
    QCOMPARE(time.text, std::string("Time"));
    QCOMPARE(distance.text, std::string("Distance"));
    QVERIFY(distance.y > time.y);
    for (std::size_t b = 1; b < 3; ++b) {
        const CMeasuringChartKit::BOX& swatch = kit.boxes[b];
        // A swatch belongs to the text on the same height, give or take a unit of rounding. It
        // must then have that set's colour, 9 for "Time" and 12 for "Distance".
        const bool onTimeLine = std::abs(swatch.y - time.y) <= 1;
        QCOMPARE(swatch.colour, onTimeLine ? 9 : 12);
    }
    // The frame in the plot's upper left: an "O" in from the left, an "O"
    // below the top, within 35 % of the height and 30 % of the width.
    const CMeasuringChartKit::BOX& box = kit.boxes[0];
    QCOMPARE(box.style, LEGEND_BOX_STYLE);
    QCOMPARE(box.colour, 15);
    // The kit's "O" is 7 units wide at 100 % scale, so the gap follows the last scale the legend
    // chose: 7 units at 100, 3.5 at 50.
    const double o = 7.0 * kit.scales.back() / 100.0;
    QVERIFY(std::abs(box.x - (plot.left + o)) <= 1.0);
    QVERIFY(std::abs(box.y + box.height + o - (plot.bottom + plot.height)) <= 2.0);
    // For this plot the limits are 0.35 * 300 = 105 high and 0.3 * 640 = 192 wide, with one unit
    // more for rounding.
    QVERIFY(box.height <= 0.35 * plot.height + 1);
    QVERIFY(box.width <= 0.3 * plot.width + 1);
}

void TestRunCharts::idleFill_data()
{
    // Rows are 5 % apart, so 17 points run from 0 % to 80 % and 18 points to 85 %. The label
    // column is checked at point 16 in each case, as the 18th point, an odd step, has no label.
    QTest::addColumn<double>("share");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("lastLabel");
    QTest::addColumn<bool>("marker");
    QTest::newRow("a share between two steps") << 12.3 << 17 << "80 %" << true;
    QTest::newRow("a trip without idle") << 0.0 << 17 << "80 %" << true;
    QTest::newRow("a share above 85 %") << 90.0 << 18 << "80 %" << false;
}

void TestRunCharts::idleFill()
{
    QFETCH(double, share);
    QFETCH(int, points);
    QFETCH(QString, lastLabel);
    QFETCH(bool, marker);
    const std::unique_ptr<CSimData> run = idleRun(share);
    const CIdleData& table = run->m_IdleData;
    CIdleFuelGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillFrom(*run);
    QCOMPARE(int(chart.NumPoints), points);
    QCOMPARE(chart.GraphType, GRAPH_LINE);
    QCOMPARE(chart.NumSets, short(1));
    QCOMPARE(chart.ColorData.Values(), std::vector<int>{9});

    // The plotted rows: every row of the table but the trip's, in order, the
    // 0 % row once.
    std::vector<int> plotted;
    for (int i = 0; i < table.GetRowCount(); ++i) {
        // The trip's row is found by its heading because its place changes with the share. After
        // it the table's row index is one ahead of the chart's point, which is why the comparisons
        // go through plotted.
        if (table.GetRowHeading(i).find("Trip Idle") == std::string::npos)
            plotted.push_back(i);
    }
    QCOMPARE(int(plotted.size()), points);
    for (int k = 0; k < points; ++k) {
        const auto p = static_cast<std::size_t>(k);
        QCOMPARE(chart.GraphData.Get(0, p), table.GetDouble(plotted[p], CIdleData::SHOWN_ECONOMY));
        QCOMPARE(chart.XPosData.Get(0, p), double(k));
        // Only every other point is labelled: point 2 reads "10 %", point 3 is blank and point 4
        // reads "20 %".
        const std::string label = k % 2 == 0 ? FormatC("%d %%", k * 5) : std::string();
        QCOMPARE(chart.LabelText[p], label);
    }
    QCOMPARE(QString::fromStdString(chart.LabelText[16]), lastLabel);
    // More idling, less economy: the line falls from left to right.
    QVERIFY(chart.GraphData.Get(0, 0) > chart.GraphData.Get(0, static_cast<std::size_t>(points - 1)));
    QCOMPARE(chart.HasTripMarker(), marker);
    // The position counts in categories of 5 %: a share of 12.3 lies at 2.46. It is worked out
    // even when there is no marker, giving 18 for a share of 90.
    QCOMPARE(chart.GetTripIdlePosition(),
             run->m_SimTable.m_IdleTime / run->m_SimTable.m_TripTime * 100.0 / 5.0);
}

void TestRunCharts::idleTitlesFollowTheUnits()
{
    const std::unique_ptr<CSimData> run = idleRun(12.3);
    CIdleFuelGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    // The bottom title is in place before any fill and stays the same in both unit systems; only
    // the left title names a unit.
    QCOMPARE(chart.BottomTitle, std::string("Percentage of Trip Time Spent at Idle"));
    chart.FillFrom(*run);
    QCOMPARE(chart.LeftTitle, std::string("Fuel Economy mile/gal"));
    QCOMPARE(chart.LeftTitleStyle, short(1));
    const double mpg = chart.GraphData.Get(0, 0);
    QCOMPARE(mpg, run->m_IdleData.GetDouble(0, CIdleData::ECONOMY));

    // The user turns to metric units: the table is converted, and the next
    // fill follows.
    GetCurrentUser()->m_Units = MetricUnitSettings();
    // FillFrom plots what the table holds, so the table has to be converted before the chart is
    // filled again.
    run->m_IdleData.ConvertUnits(*run);
    chart.FillFrom(*run);
    QCOMPARE(chart.LeftTitle, std::string("Fuel Economy km/L"));
    QCOMPARE(chart.GraphData.Get(0, 0), MetricUnitSettings().EconomyToDisplay(mpg));
    // An independent check of the conversion: a mile per gallon is about 0.4251 km/L, so 6
    // mile/gal should come out near 2.55. The slack is 1 % of the original value.
    QVERIFY(std::abs(chart.GraphData.Get(0, 0) - mpg * 0.4251) < 0.01 * mpg);
    QCOMPARE(chart.BottomTitle, std::string("Percentage of Trip Time Spent at Idle"));
}

void TestRunCharts::idleMarker()
{
    const std::unique_ptr<CSimData> run = idleRun(12.3);
    CIdleFuelGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    // Nothing before a fill.
    chart.SetPlotGeometry(testPlot(16.0));
    CRecordingGraphKit unfilled;
    chart.DrawTripIdle(unfilled);
    QVERIFY(unfilled.outlines.empty() && unfilled.texts.empty());

    chart.FillFrom(*run);
    QCOMPARE(chart.GetTripMarkerText(), std::string("Trip Idle 12.3%"));
    QVERIFY(std::abs(chart.GetTripIdlePosition() - 2.46) < 1e-9);
    const PLOT_GEOMETRY plot = testPlot(16.0);
    chart.SetPlotGeometry(plot);
    CRecordingGraphKit kit;
    chart.DrawTripIdle(kit);
    QCOMPARE(kit.outlines.size(), std::size_t(1));
    const CRecordingGraphKit::OUTLINE& outline = kit.outlines[0];
    // Style 1 at category 2.46 on the plot's top, a white box framed in
    // black.
    QVERIFY(std::abs(outline.x - (plot.left + 2.46 * plot.width / 16.0)) < 1e-9);
    // The callout points at the upper edge of the plot, 40 + 300 = 340. Its x, checked above, is
    // 60 + 2.46 * 40 = 158.4.
    QCOMPARE(outline.y, plot.bottom + plot.height);
    QCOMPARE(outline.fill, 15);
    QCOMPARE(outline.frame, 0);
    // The text's 150 units and 10 more for padding make a box 160 wide. The shape is then built
    // from one text line of 20 and a last argument of 12, 3 % of the chart height.
    const double width = 10.0 * std::string("Trip Idle 12.3%").size() + 10.0;
    QVERIFY(outline.points == BuildCalloutShape(CALLOUT_ABOVE, 20.0, width, 400.0 * 0.03));
    QCOMPARE(kit.texts.size(), std::size_t(1));
    QCOMPARE(kit.texts[0].text, std::string("Trip Idle 12.3%"));
    QCOMPARE(kit.placements[0], CALLOUT_TEXT_ABOVE);

    // Right of the plot: nothing.
    chart.SetPlotGeometry(testPlot(2.0));
    // The axis now ends at 2.0, short of the trip's 2.46, so the marker would fall outside the
    // plot.
    CRecordingGraphKit beyond;
    chart.DrawTripIdle(beyond);
    QVERIFY(beyond.outlines.empty() && beyond.texts.empty());

    // The copy for a printed page keeps the marker of its own run.
    CIdleFuelGraph copy;
    // The copy is never filled itself, so its text and position can only have come from the source
    // chart.
    QCOMPARE(chart.CopyTo(copy, DRAW_STYLE_COLOUR, nullptr), 0);
    QVERIFY(copy.HasTripMarker());
    QCOMPARE(copy.GetTripMarkerText(), std::string("Trip Idle 12.3%"));
    QCOMPARE(copy.GetTripIdlePosition(), chart.GetTripIdlePosition());

    // A click on the line does nothing.
    CScopedRecordingSink sink;
    QCOMPARE(chart.OnHotSpot(m_Results, 3), 0);
    QVERIFY(sink.Messages().empty());
}

void TestRunCharts::viewsOpenChartOrTable_data()
{
    // The enums travel as int, a type Qt Test's columns take without registration, and are cast
    // back in the test.
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("chartTitle");
    QTest::newRow("gear shift summary")
        << int(SimResultWindow::GearShiftSummary) << int(ViewFormat::GearShiftSummary) << "Gear Summary";
    QTest::newRow("idle fuel analysis")
        << int(SimResultWindow::IdleFuel) << int(ViewFormat::IdleFuel) << "Idle Fuel Analysis";
}

void TestRunCharts::viewsOpenChartOrTable()
{
    QFETCH(int, window);
    QFETCH(int, format);
    QFETCH(QString, chartTitle);
    const auto result = static_cast<SimResultWindow>(window);
    const bool gear = result == SimResultWindow::GearShiftSummary;
    for (const bool table : {false, true}) {
        // Left at its defaults, this opens the chart; only the second pass sets the result to
        // TABLE. Both passes use the same results document, so the first must close its window
        // before the second starts.
        CViewFormats formats;
        if (table)
            formats.Set(static_cast<ViewFormat>(format), CViewFormats::TABLE);
        QVERIFY(!m_Results->HasResultWindow(result));
        m_Results->ToggleResultWindow(result, formats);
        QVERIFY(m_Results->HasResultWindow(result));
        CDocumentView* view = nullptr;
        // The document can have other views open, such as its results view, so the new one is
        // picked out by its type.
        for (CDocumentView* open : m_Results->GetViews()) {
            if (dynamic_cast<CGearView*>(open) || dynamic_cast<CIdleFuelView*>(open) ||
                dynamic_cast<CGearHistTable*>(open) || dynamic_cast<CIdleFuelTableView*>(open))
                view = open;
        }
        QVERIFY(view);
        QMdiSubWindow* frame = view->GetParentFrame();
        QVERIFY(frame);
        if (table) {
            QVERIFY(gear ? dynamic_cast<CGearHistTable*>(view) != nullptr
                         : dynamic_cast<CIdleFuelTableView*>(view) != nullptr);
        } else {
            auto* chartView = dynamic_cast<CReportView*>(view);
            QVERIFY(chartView);
            QVERIFY(gear ? dynamic_cast<CGearView*>(view) != nullptr
                         : dynamic_cast<CIdleFuelView*>(view) != nullptr);
            QCOMPARE(QString::fromStdString(chartView->GetViewTitle()), chartTitle);
            // The chart's geometry is valid only once it has been drawn. The test therefore waits
            // for the window to show and for the pending refresh to finish before it reads the
            // plot or takes a picture.
            frame->resize(800, 400);
            QVERIFY(QTest::qWaitForWindowExposed(view));
            QTRY_VERIFY(!chartView->IsRefreshPending());
            QCoreApplication::processEvents();
            QVERIFY(chartView->GetFrameCaption().endsWith(":- " + chartTitle));
            QCOMPARE(chartView->GetGraph()->GetDrawMode(), DRAW_MODE_DRAW);
            QVERIFY(chartView->GetGraph()->GetPlotGeometry().HasRanges());
            SaveShot(frame, gear ? QStringLiteral("gear-summary-view") : QStringLiteral("idle-fuel-view"));
        }
        // The same command closes it again, its chart with it, once.
        QPointer<QWidget> chartWindow;
        if (auto* chartView = dynamic_cast<CReportView*>(view))
            chartWindow = chartView->GetGraph()->GetWindow();
        m_Results->ToggleResultWindow(result, formats);
        // Without this the chart window could still be waiting for its deletion, and the check on
        // chartWindow would fail. In the table pass that pointer is null from the start.
        deleteClosedWindows();
        QVERIFY(!m_Results->HasResultWindow(result));
        QVERIFY(chartWindow.isNull());
    }
}

void TestRunCharts::chartsAsAUserSeesThem()
{
    for (const bool gear : {true, false}) {
        // Declared before the chart, so the chart is destroyed first, while its parent widget
        // still exists.
        QWidget parent;
        parent.resize(800, 400);
        std::unique_ptr<CTorvaneGraph> chart;
        if (gear)
            chart = std::make_unique<CSimGearGraph>();
        else
            chart = std::make_unique<CIdleFuelGraph>();
        chart->CreateGraph(&parent, QRect(0, 0, 800, 400));
        chart->FillData(m_Results);
        QCOMPARE(chart->SetDrawMode(DRAW_MODE_DRAW), 0);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        const QImage image = chart->GetImage();
        QCOMPARE(image.size(), QSize(800, 400));
        const QRect plot = plotInImage(*chart, image);
        // Guards the pixel counts that follow: they would mean little in a plot that had shrunk to
        // a sliver.
        QVERIFY(plot.width() > 300 && plot.height() > 200);
        if (gear) {
            // Bars of both colours stand in the plot.
            QVERIFY(CountColour(image, plot, GraphColour(9)) > 200);
            QVERIFY(CountColour(image, plot, GraphColour(12)) > 200);
            KeepShot(image, QStringLiteral("gear-summary-chart"));
            continue;
        }
        // The line in the plot; the marker's white box framed in black above
        // the plot, over the 10 % category.
        auto* idle = static_cast<CIdleFuelGraph*>(chart.get());
        QVERIFY(idle->HasTripMarker());
        QCOMPARE(idle->GetTripMarkerText(), std::string("Trip Idle 10.0%"));
        QVERIFY(CountColour(image, plot, GraphColour(9)) > 50);
        // A trip with 10 % idle lies at category 10 / 5 = 2, and MapX turns that into an image
        // column.
        const int x = int(chart->GetPlotGeometry().MapX(2.0));
        // The first area is 120 pixels wide, centred on the marker, and ends two rows above the
        // plot. The second has the same size and rows but starts 90 pixels past the right edge of
        // the first, so it shows that dark pixels come from the marker and not from something
        // running along the whole top.
        const QRect above(x - 60, plot.top() - 34, 120, 32);
        const QRect aside(x + 150, plot.top() - 34, 120, 32);
        KeepShot(image, QStringLiteral("idle-fuel-chart"));
        // Its frame and text are the dark pixels there (antialiased, so
        // dark rather than black); none a little to the right.
        const auto dark = [&image](const QRect& area) {
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int px = area.left(); px <= area.right(); ++px)
                    count += qGray(image.pixel(px, y)) < 140 ? 1 : 0;
            return count;
        };
        QVERIFY2(dark(above) > 100, qPrintable(QString::number(dark(above))));
        QCOMPARE(dark(aside), 0);
    }
}

void TestRunCharts::printedPages()
{
    // PrintReport prints from a view, so the shared document's open results view is used.
    auto* view = m_Results->FindView<CResultsView>();
    QVERIFY(view);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("run-charts.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    CPageSelection selection;
    selection.Choose(REPORT_SIMULATION, {PAGE_GEAR_SHIFT_SUMMARY, PAGE_IDLE_FUEL_ANALYSIS});
    const REPORT_PRINT_OUTCOME outcome = PrintReport(*view, selection, AccessLevel::Engineering, printer);
    QVERIFY2(outcome.error.empty(), outcome.error.c_str());
    // Only a lower limit, so that further pages do not fail the test; the count of charted pages
    // at the end is exact.
    QVERIFY(outcome.pages >= 2);

    // Everything below reads the PDF back and needs both tools.
    REQUIRE_TOOLS("pdftotext", "pdftoppm");
    const QString text =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY2(!text.isEmpty(), "pdftotext could not read the printed PDF");
    for (const QString& wanted :
         {QStringLiteral("Gear"), QStringLiteral("Percentage of Trip Time Spent at Idle"),
          QStringLiteral("Trip Idle")})
        QVERIFY2(text.contains(wanted), qPrintable(wanted + " in: " + text));

    // Each chart page carries its chart where the chart rectangle says.
    constexpr int DPI = 50;
    const QString stem = folder.filePath(QStringLiteral("page"));
    // An uncompressed pixmap: the same pixels, without the PNG compression
    // that costs pdftoppm most of its run.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(DPI), path, stem});
    // The chart rectangle is computed again from the printer's own resolution and printable width,
    // to be looked up in the page pictures.
    const int resolution = printer.resolution();
    PRINT_DEVICE device;
    device.dpiX = device.dpiY = resolution;
    device.printableWidth = printer.pageLayout().paintRectPixels(resolution).width();
    const PRINT_CHART_RECT chartRect = ComputePrintChartRect(device, nullptr);
    // The rectangle is relative to the printable area, but the page pictures include the margins,
    // so the area's corner is added before scaling. At 1200 dpi the scale is 50 / 1200, and a
    // point 2400 units from the paper's edge lands on pixel 100.
    const QPoint origin = printer.pageLayout().paintRectPixels(resolution).topLeft();
    const double scale = static_cast<double>(DPI) / resolution;
    const QRect area(
        QPoint(int((origin.x() + chartRect.left) * scale), int((origin.y() + chartRect.top) * scale)),
        QPoint(int((origin.x() + chartRect.right) * scale), int((origin.y() + chartRect.bottom) * scale)));
    const QStringList pages =
        QDir(folder.path()).entryList({QStringLiteral("page-*.ppm")}, QDir::Files, QDir::Name);
    // One picture per printed page. This also catches a failed pdftoppm, whose result is not
    // checked where it is run.
    QCOMPARE(pages.size(), outcome.pages);
    int charted = 0;
    for (const QString& file : pages) {
        const QImage page(folder.filePath(file));
        QVERIFY(!page.isNull());
        KeepShot(page, QStringLiteral("run-charts-") + QFileInfo(file).completeBaseName());
        // Rounding may push the rectangle past the picture's edge, and pixel() needs coordinates
        // inside the image.
        const QRect inside = area.intersected(page.rect());
        int ink = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int px = inside.left(); px <= inside.right(); ++px)
                ink += qGray(page.pixel(px, y)) < 200 ? 1 : 0;
        // A page counts as charted when more than 2 % of the rectangle is darker than light grey:
        // over 1200 pixels in an area of 300 x 200. Exactly the two chosen charts must pass.
        if (ink > inside.width() * inside.height() / 50)
            ++charted;
    }
    QCOMPARE(charted, 2);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so moc's output has
// to be included after it, as the next line does.
TORVANE_TEST_CLASS(TestRunCharts)
#include "test_run_charts.moc"
