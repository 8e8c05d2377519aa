// The band histograms of a run: the time, fuel and speed charts filled from
// the band tables of a headless run of the shipped manual sample over a
// shipped route and from fixture tables, their titles (the speed chart in the
// unit its run was banded in), the tips of their bars, the chart and table
// views opened by the result commands through the Chart-or-Table choice, the
// table views' frame and Edit > Copy, the charts as a user sees them and as
// printed to PDF.
//
// TORVANE_SHOTS_DIR=<folder> keeps 800 x 400 pictures of the three charts
// and the two load and speed table views.
#include "app_test_folders.h"
#include "documents/config_doc.h"
#include "documents/results_doc.h"
#include "foundation/clipboard_text.h"
#include "foundation/current_user.h"
#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "needed_tools.h"
#include "performance/result_frame.h"
#include "quiet_run.h"
#include "reports/charts/chart_palette.h"
#include "reports/charts/graph_views.h"
#include "reports/charts/graph_window.h"
#include "reports/charts/sim_hist_graph.h"
#include "reports/pages/table_view_layout.h"
#include "reports/views/table_views.h"
#include "reports_test_host.h"
#include "shots.h"
#include "simulation/hist_data.h"
#include "simulation/sim_data.h"
#include "test_classes.h"
#include "test_main_window.h"
#include "uikit/command_ids.h"
#include "uikit/doc_template.h"
#include "uikit/painter_canvas.h"
#include "uikit/view_formats.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace {

const char* const BAND_SAMPLE = "Manual T10-1650.cfg";
// Korrin Gap: 59 miles over a 4.8 % crossing.
constexpr int BAND_ROUTE = 9;

// The data functions pass a kind as int and the tests cast it back, so the enum needs no
// registration as a Qt metatype.
enum class ChartKind { Time, Fuel, Speed };

// The speed case leaves the switch and takes the return at the end, so every path gives a chart.
// Without a default label, a compiler can still warn when a new kind is not handled.
std::unique_ptr<CSimHistGraph> makeChart(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Time:
        return std::make_unique<CTimeHistGraph>();
    case ChartKind::Fuel:
        return std::make_unique<CFuelHistGraph>();
    case ChartKind::Speed:
        break;
    }
    return std::make_unique<CSpeedHistGraph>();
}

// A finished run of the sample in a results document of the application,
// made without the trip dialog, in the units of the moment.
int countColour(const QImage& image, const QRect& area, int colour)
{
    // The colour is an index into the chart palette. A pixel counts when its three channel
    // differences add up to less than 40, which lets slightly blended edge pixels in: off by 10 in
    // each channel gives 30 and counts. The area must lie within the image, and its last row and
    // column are included.
    const QColor wanted = GraphColour(colour);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - wanted.red()) + std::abs(pixel.green() - wanted.green()) +
                    std::abs(pixel.blue() - wanted.blue()) <
                40)
                ++count;
        }
    }
    return count;
}

QString pdfText(const QString& path)
{
    // With -layout the tool keeps words of one printed line together, so a title can be searched
    // for as a whole. The null string returned on failure or after 30 seconds is what the caller
    // tests for.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QImage pdfPage(const QString& path, const QString& stem)
{
    QProcess process;
    // An uncompressed pixmap: the same pixels, without the PNG compression
    // that costs pdftoppm most of its run.
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-singlefile"), path, stem});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QImage(stem + QStringLiteral(".ppm"));
}

void deleteClosedWindows()
{
    // Closed windows are deleted through deferred-delete events, which wait for an event loop. The
    // tests run none at that point, so this delivers them at once. Afterwards no pointer to a
    // closed view or its frame may be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The two runs are made once, in initTestCase(), and shared by all tests, which take them as
// read-only. Tests that need particular figures fill a CSimData of their own and borrow only the
// engine-speed bands of the shared run. The pointers to documents become null by themselves when a
// document is destroyed.
class TestBandHistograms : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void chartsHoldTheRunsBandShares_data();
    void chartsHoldTheRunsBandShares();
    void oneBandPairShowsOneRaisedBar();
    void resultsWithoutARunLeaveTheChartEmpty();
    void titles_data();
    void titles();
    void tipsOfBars_data();
    void tipsOfBars();
    void aClickOnADrawnBarShowsItsTip();
    void theBarSeenAnswersWhereBarsOverlap();
    void commandsOpenChartOrTable_data();
    void commandsOpenChartOrTable();
    void bandTableViewsFrameAndCopy_data();
    void bandTableViewsFrameAndCopy();
    void chartViewCopiesAnImage();
    void printedPagesToPdf_data();
    void printedPagesToPdf();

private:
    CResultsDoc* newResults();

    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_App;
    std::unique_ptr<CTestMainWindow> m_Frame;
    QPointer<CConfigDoc> m_Config;
    QPointer<CResultsDoc> m_Results;       // banded in mile/h
    QPointer<CResultsDoc> m_MetricResults; // banded in km/h
};

void TestBandHistograms::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-band-histograms", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CReportsTestHost>();
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CTestMainWindow>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Frame->resize(1000, 700);
    m_Frame->show();
    const std::string sample = std::string(TORVANE_SOURCE_DIR) + "/samples/" + BAND_SAMPLE;
    m_Config = qobject_cast<CConfigDoc*>(m_App->OpenDocumentFile(sample));
    QVERIFY(m_Config);
    QVERIFY(m_Config->IsConfigComplete());

    // The units in force while a run is made decide the unit of its speed bands. They are
    // therefore set before each run, and switching them later must not change a finished one. The
    // same route and configuration serve both runs.
    GetCurrentUser()->m_Units = MetricUnitSettings();
    m_MetricResults = newResults();
    QVERIFY(m_MetricResults);
    QVERIFY(RunQuietlyInto(m_App->DataFiles(), BAND_ROUTE, *m_Config, *m_MetricResults));
    GetCurrentUser()->m_Units = EnglishUnitSettings();
    m_Results = newResults();
    QVERIFY(m_Results);
    QVERIFY(RunQuietlyInto(m_App->DataFiles(), BAND_ROUTE, *m_Config, *m_Results));
}

void TestBandHistograms::cleanupTestCase()
{
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestBandHistograms::init()
{
    // Needed before every data row as well: the rows on the km/h run show that the chart follows
    // the run's unit only while the user's own unit is mile/h.
    GetCurrentUser()->m_Units = EnglishUnitSettings();
}

CResultsDoc* TestBandHistograms::newResults()
{
    CDocTemplate& results = m_App->GetTemplate(DocTemplateId::Results);
    // The application keeps the document. Callers get a plain pointer that they must not delete:
    // it ends with OnCloseDocument() or CloseAllDocuments(). The cast gives null for a document of
    // another type, so each caller checks the result.
    return qobject_cast<CResultsDoc*>(results.OpenNewDocument(true));
}

void TestBandHistograms::chartsHoldTheRunsBandShares_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("time") << int(ChartKind::Time);
    QTest::newRow("fuel") << int(ChartKind::Fuel);
    QTest::newRow("speed") << int(ChartKind::Speed);
}

void TestBandHistograms::chartsHoldTheRunsBandShares()
{
    QFETCH(int, kind);
    const std::unique_ptr<CSimHistGraph> chart = makeChart(static_cast<ChartKind>(kind));
    chart->CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart->FillData(m_Results);
    const CSimData& run = m_Results->GetSimDataRef();
    // GetHistData() picks the band table that belongs to this kind of chart, so one test body can
    // compare all three charts with their own source.
    const CBandTable& table = chart->GetHistData(run);
    QCOMPARE(table.GetRowCount(), CBandTable::FINISHED_ROW_COUNT);

    QCOMPARE(chart->NumSets, short(10));
    QCOMPARE(chart->NumPoints, short(10));
    QCOMPARE(chart->ColorData.Values(), std::vector<int>(10, 9));
    // The totals row and column stay out of the chart.
    QCOMPARE(chart->GraphData.Rows(), std::size_t(10));
    // Adds up the charted cells as a check on the whole. More than 50 shows that the run's share
    // did reach the bands, and a sum held to 100 shows that no totals were counted in, since they
    // would about double it.
    double charted = 0.0;
    // A set is an engine-speed band and a row of the table; a point is a load or vehicle-speed
    // band and a column. Three columns stand before the bands, so point p reads column p + 3: set
    // 2, point 6 is row 2, column 9. The labels give the upper end of each band, 10 to 100.
    for (std::size_t p = 0; p < 10; ++p) {
        QCOMPARE(chart->LabelText[p], std::to_string(10 * (p + 1)));
        for (std::size_t s = 0; s < 10; ++s) {
            QCOMPARE(chart->GraphData.Row(s).Size(), std::size_t(10));
            QCOMPARE(chart->GraphData.Get(s, p), table.GetDouble(int(s), int(p) + 3));
            charted += chart->GraphData.Get(s, p);
        }
    }
    // The run spent its time (or fuel) somewhere in the bands.
    QVERIFY(charted > 50.0 && charted < 100.0 + 1e-6);
    // The format pads to four characters, so a limit of 700 becomes " 700" with a leading space
    // while 1000 fills the width. A comparison without the space would fail.
    for (int s = 0; s < 10; ++s)
        QCOMPARE(chart->ZLabelText[std::size_t(s)], FormatC("%4.0f", run.m_RpmBands.GetLimit(s)));
    QCOMPARE(chart->ZLabelText[0], std::string(" 700"));
    QCOMPARE(chart->ZLabelText[1], std::string("1000"));
}

void TestBandHistograms::oneBandPairShowsOneRaisedBar()
{
    // A fixture table: the whole share in engine-speed band 2, load band 6.
    auto run = std::make_unique<CSimData>();
    run->m_RpmBands = m_Results->GetSimDataRef().m_RpmBands;
    CTimeData& table = run->m_TimeData;
    table.SetSize(CBandTable::FINISHED_ROW_COUNT, CBandTable::COLUMN_COUNT);
    for (int row = 0; row < CBandTable::FINISHED_ROW_COUNT; ++row) {
        for (int column = 0; column < CBandTable::COLUMN_COUNT; ++column)
            table.SetDouble(0.0, row, column);
    }
    // SetDouble() takes the value, then the row and the column; load band 6 lies in column 6 + 3 =
    // 9. All other band cells are zero, so exactly one bar may rise.
    table.SetDouble(100.0, 2, 6 + 3);
    // Totals that a careless chart would draw.
    table.SetDouble(100.0, 2, CBandTable::TOTAL_COLUMN);
    table.SetDouble(100.0, 11, 6 + 3);

    // Declared before the chart, so it is destroyed after it: the chart never outlives the widget
    // that its window was created in.
    QWidget parent;
    parent.resize(800, 400);
    CTimeHistGraph chart;
    chart.CreateGraph(&parent, QRect(0, 0, 800, 400));
    chart.FillFrom(*run, table);
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
    const auto& window = *static_cast<const CGraphWindow*>(chart.GetWindow());
    // The layout lists all 100 band pairs, flat ones included, so the raised bars are told apart
    // by a front more than half a pixel high. Had the totals been drawn, more than one would be
    // raised.
    int raised = 0;
    for (const BAR3D_LAYOUT::BAR& bar : window.Bar3DLayout().bars) {
        if (bar.front.height() > 0.5) {
            ++raised;
            QCOMPARE(bar.set, 2);
            QCOMPARE(bar.point, 6);
        }
    }
    QCOMPARE(raised, 1);
    QCOMPARE(window.Bar3DLayout().bars.size(), std::size_t(100));
    // The raised bar stands in the plot in colour 9, its front filled.
    const QImage image = chart.GetImage();
    for (const BAR3D_LAYOUT::BAR& bar : window.Bar3DLayout().bars) {
        // The face is drawn in by 2 pixels on each side so that the count takes in its filling and
        // not its outline.
        if (bar.set == 2 && bar.point == 6)
            QVERIFY(countColour(image, bar.front.toRect().adjusted(2, 2, -2, -2), 9) > 50);
    }
    SaveShot(&parent, QStringLiteral("bands-one-bar"));

    // Printed in black and white the bar keeps its faces: a white front
    // within black outlines, not a black block.
    chart.SetHatchStyles();
    QCOMPARE(chart.ColorData.Values(), std::vector<int>(10, 0));
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_PRINT), 0);
    // Taken after the chart was drawn again in print mode. The loop asks the window for its layout
    // once more, so the rectangle belongs to this drawing. More than half of the inner face has to
    // be colour 15, which a face filled with black would fail.
    const QImage monochrome = chart.GetImage();
    for (const BAR3D_LAYOUT::BAR& bar : window.Bar3DLayout().bars) {
        if (bar.set == 2 && bar.point == 6) {
            const QRect inside = bar.front.toRect().adjusted(3, 3, -3, -3);
            QVERIFY(countColour(monochrome, inside, 15) > inside.width() * inside.height() / 2);
        }
    }
    SaveShot(&parent, QStringLiteral("bands-one-bar-monochrome"));
}

void TestBandHistograms::resultsWithoutARunLeaveTheChartEmpty()
{
    // A new document that no run has filled. FillData() must accept it and leave one set with no
    // points, no rows and no labels for the depth axis.
    CResultsDoc* empty = newResults();
    QVERIFY(empty);
    CFuelHistGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillData(empty);
    QCOMPARE(chart.NumSets, short(1));
    QCOMPARE(chart.NumPoints, short(0));
    QCOMPARE(chart.GraphData.Rows(), std::size_t(0));
    QVERIFY(chart.ZLabelText.Values().empty());
    // Its view clears the chart.
    auto* view = new CFuelHist(*empty);
    view->resize(800, 400);
    view->OnInitialUpdate();
    QCOMPARE(view->GetGraph()->GetDrawMode(), DRAW_MODE_CLEAR);
    // The view was built on this document, so it goes first and the document is closed after it.
    delete view;
    empty->OnCloseDocument();
}

void TestBandHistograms::titles_data()
{
    // The value title belongs to the left axis and the band title to the bottom one. The
    // engine-speed title on the right is the same for all kinds and is therefore checked in the
    // test body. Only the speed chart's band title carries a unit.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("metricRun");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("band");
    QTest::newRow("time") << int(ChartKind::Time) << false << "Time Used, %"
                          << "Load, %";
    QTest::newRow("fuel") << int(ChartKind::Fuel) << false << "Fuel Used, %"
                          << "Load, %";
    QTest::newRow("speed") << int(ChartKind::Speed) << false << "Time, %"
                           << "Vehicle Speed, mile/h";
    // The user switched back to mile/h after the run.
    QTest::newRow("speed, run in km/h") << int(ChartKind::Speed) << true << "Time, %"
                                        << "Vehicle Speed, km/h";
}

void TestBandHistograms::titles()
{
    QFETCH(int, kind);
    QFETCH(bool, metricRun);
    QFETCH(QString, value);
    QFETCH(QString, band);
    const std::unique_ptr<CSimHistGraph> chart = makeChart(static_cast<ChartKind>(kind));
    chart->CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart->FillData(metricRun ? m_MetricResults : m_Results);
    QCOMPARE(QString::fromStdString(chart->LeftTitle), value);
    QCOMPARE(QString::fromStdString(chart->BottomTitle), band);
    QCOMPARE(chart->RightTitle, std::string("Engine Speed, r/min"));
    QCOMPARE(chart->GraphType, GRAPH_BAR_3D);
    QCOMPARE(chart->Hot, short(1));
    // The top band of a run in km/h is open.
    QCOMPARE(chart->LabelText[9], std::string(metricRun ? "100+" : "100"));
}

void TestBandHistograms::tipsOfBars_data()
{
    // Point p covers 10 * p to 10 * (p + 1): point 3 of the load bands reads 30.0% to 40.0%, point
    // 4 of the speed bands 40.0 to 50.0. The exception is point 9 of a run in km/h, which has no
    // upper end and reads "90.0 km/h and above", while point 8 of the same run is still closed.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("metricRun");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("band");
    QTest::newRow("time") << int(ChartKind::Time) << false << 0 << 3 << "Time:\t\t"
                          << "Load:\t\t30.0%\tto\t40.0%\n";
    QTest::newRow("fuel") << int(ChartKind::Fuel) << false << 4 << 9 << "Fuel Used:\t"
                          << "Load:\t\t90.0%\tto\t100.0%\n";
    QTest::newRow("speed") << int(ChartKind::Speed) << false << 5 << 4 << "Time:\t\t"
                           << "Speed:\t\t40.0\tto\t50.0 mile/h\n";
    QTest::newRow("speed, open top band in km/h") << int(ChartKind::Speed) << true << 8 << 9 << "Time:\t\t"
                                                  << "Speed:\t\t90.0 km/h and above\n";
    QTest::newRow("speed in km/h") << int(ChartKind::Speed) << true << 8 << 8 << "Time:\t\t"
                                   << "Speed:\t\t80.0\tto\t90.0 km/h\n";
}

void TestBandHistograms::tipsOfBars()
{
    QFETCH(int, kind);
    QFETCH(bool, metricRun);
    QFETCH(int, set);
    QFETCH(int, point);
    QFETCH(QString, opening);
    QFETCH(QString, band);
    CResultsDoc* results = metricRun ? m_MetricResults : m_Results;
    const CSimData& run = results->GetSimDataRef();
    const std::unique_ptr<CSimHistGraph> chart = makeChart(static_cast<ChartKind>(kind));
    chart->CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart->FillData(results);
    const double value = chart->GetHistData(run).GetDouble(set, point + 3);
    // The band limits are upper ends only, so a band starts where the one before it stops and the
    // first starts at 0. With limits of 700 and 1000, set 0 runs from 0.0 to 700.0 and set 1 from
    // 700.0 to 1000.0. Index -1 must not be asked for.
    const double lower = set == 0 ? 0.0 : run.m_RpmBands.GetLimit(set - 1);
    const std::string expected = opening.toStdString() + FormatC("%.1f%%\n", value) +
                                 FormatC("RPM:\t\t%.1f\tto\t%.1f\n", lower, run.m_RpmBands.GetLimit(set)) +
                                 band.toStdString();
    QCOMPARE(chart->GetTipText(run, set, point), expected);

    // The click shows it, once, with an OK button: information, not a warning.
    CScopedRecordingSink sink;
    // A hit carries the set in the bits from 16 up and the point in the lower 16: set 5, point 4
    // is 5 * 65536 + 4 = 327684. The sink records the message, so its text and flags can be
    // compared.
    QCOMPARE(chart->OnHotSpot(results, (long(set) << 16) | point), 0);
    QCOMPARE(sink.Messages().size(), std::size_t(1));
    QCOMPARE(sink.Messages()[0].text, expected);
    QCOMPARE(sink.Messages()[0].flags, unsigned(MB_OK | MB_ICONINFORMATION));
}

void TestBandHistograms::aClickOnADrawnBarShowsItsTip()
{
    const CSimData& run = m_Results->GetSimDataRef();
    // An empty band pair shows 0.0%.
    int emptySet = -1, emptyPoint = -1;
    // The inner break leaves only the loop over the points; the test of emptySet in the outer
    // condition stops the search at the first empty pair.
    for (int s = 0; s < 10 && emptySet < 0; ++s) {
        for (int p = 0; p < 10; ++p) {
            if (run.m_TimeData.GetDouble(s, p + 3) == 0.0) {
                emptySet = s;
                emptyPoint = p;
                break;
            }
        }
    }
    QVERIFY(emptySet >= 0);
    CTimeHistGraph tipChart;
    tipChart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    tipChart.FillData(m_Results);
    // rfind() from position 0 matches only at the very start, so this asks whether the tip opens
    // with the share.
    QVERIFY(tipChart.GetTipText(run, emptySet, emptyPoint).rfind("Time:\t\t0.0%\n", 0) == 0);

    auto* view = new CTimeHist(*m_Results);
    QMdiSubWindow* frame = m_Frame->MdiArea()->addSubWindow(view);
    frame->resize(820, 440);
    view->OnInitialUpdate();
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QTRY_VERIFY(!view->IsRefreshPending());
    QCoreApplication::processEvents();
    auto* chart = static_cast<CTimeHistGraph*>(view->GetGraph());
    QCOMPARE(chart->GetDrawMode(), DRAW_MODE_DRAW);
    auto* window = static_cast<CGraphWindow*>(chart->GetWindow());
    // The tallest bar, clicked just inside the top of its face, where no bar
    // in front of it reaches.
    const BAR3D_LAYOUT::BAR* tallest = nullptr;
    // Of several bars equally high the first one stays, since only a strictly higher one replaces
    // it. The check after the loop makes sure there is enough face for a click 3 pixels inside its
    // corner.
    for (const BAR3D_LAYOUT::BAR& bar : window->Bar3DLayout().bars) {
        if (!tallest || bar.front.height() > tallest->front.height())
            tallest = &bar;
    }
    QVERIFY(tallest && tallest->front.height() > 10.0);
    // Copied out before the click, so that the expected tip is built without going back through a
    // pointer into the layout's list.
    const int set = tallest->set;
    const int point = tallest->point;
    const QPoint at = (tallest->front.topLeft() + QPointF(3.0, 3.0)).toPoint();
    CScopedRecordingSink sink;
    // This goes the whole way from the mouse press through the graph window and the view to the
    // message, where tipsOfBars() calls OnHotSpot() directly.
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    QCOMPARE(sink.Messages().size(), std::size_t(1));
    QCOMPARE(sink.Messages()[0].text, chart->GetTipText(run, set, point));
    delete frame;
}

void TestBandHistograms::theBarSeenAnswersWhereBarsOverlap()
{
    // Every band pair alike: each bar hides part of the one behind it.
    auto run = std::make_unique<CSimData>();
    // The run needs its engine-speed limits even though its figures are made up, because the chart
    // labels the depth axis from them.
    run->m_RpmBands = m_Results->GetSimDataRef().m_RpmBands;
    CTimeData& table = run->m_TimeData;
    table.SetSize(CBandTable::FINISHED_ROW_COUNT, CBandTable::COLUMN_COUNT);
    for (int row = 0; row < CBandTable::FINISHED_ROW_COUNT; ++row) {
        for (int column = 0; column < CBandTable::COLUMN_COUNT; ++column)
            table.SetDouble(1.0, row, column);
    }
    QWidget parent;
    parent.resize(800, 400);
    CTimeHistGraph chart;
    chart.CreateGraph(&parent, QRect(0, 0, 800, 400));
    chart.FillFrom(*run, table);
    // Takes the place of a view and only collects the hits, so the test sees which bar was chosen
    // without any tip being shown.
    struct CTarget : CGraphHotSpotTarget {
        long OnGraphMessage(long hit) override
        {
            hits.push_back(hit);
            return 0;
        }
        std::vector<long> hits;
    } target;
    chart.SetHotSpotTarget(&target);
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const auto& window = *static_cast<const CGraphWindow*>(chart.GetWindow());
    const BAR3D_LAYOUT& layout = window.Bar3DLayout();
    // Returns a copy of the bar. If there is no such pair, the copy is an empty bar, whose front
    // has no height and contains no point, so the checks that follow fail instead of clicking
    // somewhere arbitrary.
    const auto barOf = [&layout](int set, int point) {
        for (const BAR3D_LAYOUT::BAR& bar : layout.bars) {
            if (bar.set == set && bar.point == point)
                return bar;
        }
        return BAR3D_LAYOUT::BAR();
    };
    const BAR3D_LAYOUT::BAR front = barOf(0, 4);
    const BAR3D_LAYOUT::BAR middle = barOf(1, 4);
    QVERIFY(front.front.height() > 10.0);
    // The right part of the front bar's face, where the bar behind it stands
    // too; then the top of the bar behind, above the front bar, over the
    // face of the third one.
    const QPointF onFront(front.front.left() + 0.8 * front.front.width(), front.front.center().y());
    QVERIFY(middle.front.contains(onFront));
    // barDepth is the step from a bar's front edge to its back edge. Half the width along the top
    // edge plus half that step gives the middle of the top face, which belongs to the bar although
    // the next one's front lies behind it.
    const QPointF onTop =
        middle.front.topLeft() + QPointF(middle.front.width() / 2.0, 0.0) + layout.barDepth / 2.0;
    QVERIFY(barOf(2, 4).front.contains(onTop));
    QTest::mouseClick(chart.GetWindow(), Qt::LeftButton, {}, onFront.toPoint());
    QTest::mouseClick(chart.GetWindow(), Qt::LeftButton, {}, onTop.toPoint());
    // Point 4 of set 0 is plain 4, and point 4 of set 1 is 65536 + 4 = 65540. In both clicks the
    // nearer of the overlapping bars has to win, and the order of the list is that of the clicks.
    QCOMPARE(target.hits, (std::vector<long>{4, (1L << 16) | 4}));
}

void TestBandHistograms::commandsOpenChartOrTable_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("chartTitle");
    QTest::addColumn<QString>("tableTitle");
    QTest::newRow("time in load bands")
        << int(SimResultWindow::TimeLoadRpm) << int(ViewFormat::TimeLoadRpm) << "Time Used in Load/RPM Bands"
        << "Time In Load Table";
    QTest::newRow("time in speed bands")
        << int(SimResultWindow::TimeSpeedRpm) << int(ViewFormat::TimeSpeedRpm) << "Time In Speed/RPM Bands"
        << "Time In Speed/RPM Bands Table";
    QTest::newRow("fuel in load bands")
        << int(SimResultWindow::FuelLoadRpm) << int(ViewFormat::FuelLoadRpm) << "Fuel Used in Load/RPM Bands"
        << "Fuel In Load Table";
}

void TestBandHistograms::commandsOpenChartOrTable()
{
    QFETCH(int, window);
    QFETCH(int, format);
    QFETCH(QString, chartTitle);
    QFETCH(QString, tableTitle);
    const auto result = static_cast<SimResultWindow>(window);
    const QString shotName =
        QStringLiteral("bands-") + QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-');
    // A fresh set of formats opens charts, so only the second round sets one entry to TABLE. Each
    // round has to close its window again, because the next begins by requiring that none is open.
    for (const bool table : {false, true}) {
        CViewFormats formats;
        if (table)
            formats.Set(static_cast<ViewFormat>(format), CViewFormats::TABLE);
        QVERIFY(CResultsDoc::CanOpenResultWindow(result, formats));
        QVERIFY(!m_Results->HasResultWindow(result));
        m_Results->ToggleResultWindow(result, formats);
        QVERIFY(m_Results->HasResultWindow(result));
        CDocumentView* view = nullptr;
        // The opened view is found by its type among the document's views; the two base classes
        // cover every chart and table this test can open.
        for (CDocumentView* open : m_Results->GetViews()) {
            if (dynamic_cast<CSimHist*>(open) || dynamic_cast<CBandTableView*>(open))
                view = open;
        }
        QVERIFY(view);
        QMdiSubWindow* frame = view->GetParentFrame();
        QVERIFY(frame);
        frame->resize(800, 400);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        if (auto* chart = dynamic_cast<CSimHist*>(view)) {
            QVERIFY(!table);
            QCOMPARE(QString::fromStdString(chart->GetViewTitle()), chartTitle);
            QTRY_VERIFY(!chart->IsRefreshPending());
            QVERIFY(chart->GetFrameCaption().endsWith(":- " + chartTitle));
            // Bars of colour 9 stand in the plot.
            const QImage image = chart->GetGraph()->GetImage();
            const PLOT_GEOMETRY& plot = chart->GetGraph()->GetPlotGeometry();
            // The plot's geometry counts heights from the bottom and the image from the top, so
            // the upper edge is the image height less the plot's bottom and height: 400 - 40 - 300
            // = 60 for a plot 300 high that starts 40 up.
            const QRect area(int(plot.left), int(image.height() - plot.bottom - plot.height), int(plot.width),
                             int(plot.height));
            QVERIFY(countColour(image, area, 9) > 200);
            SaveShot(frame, shotName + QStringLiteral("-chart"));
        } else {
            auto* bandTable = dynamic_cast<CBandTableView*>(view);
            QVERIFY(table && bandTable);
            QCOMPARE(QString::fromStdString(bandTable->GetViewTitle()), tableTitle);
            // The first paint sizes the page to the table; the picture shows
            // the page at that size.
            bandTable->Page()->repaint();
            SaveShot(frame, shotName + QStringLiteral("-table"));
        }
        // The same command closes it again.
        m_Results->ToggleResultWindow(result, formats);
        // The check after this needs the window to be gone, not just closed, and so does the next
        // round.
        deleteClosedWindows();
        QVERIFY(!m_Results->HasResultWindow(result));
    }
}

void TestBandHistograms::bandTableViewsFrameAndCopy_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("time in load bands") << 0;
    QTest::newRow("time in speed bands") << 1;
}

void TestBandHistograms::bandTableViewsFrameAndCopy()
{
    QFETCH(int, which);
    CSimData& run = m_Results->GetSimDataRef();
    std::unique_ptr<CBandTableView> view;
    const CDataTable* table = nullptr;
    // Pairs each view with the table it shows, so that the layout and clipboard checks below serve
    // both. The view has no frame window here: it draws straight onto the recording canvas.
    if (which == 0) {
        view = std::make_unique<CTimeHistTable>(*m_Results);
        table = &run.m_TimeData;
    } else {
        view = std::make_unique<CSpeedHistTable>(*m_Results);
        table = &run.m_SpeedData;
    }
    QCOMPARE(table->GetRowCount(), 13);
    QCOMPARE(table->m_nHeadingLines, 4);
    CRecordingCanvas canvas;
    view->DrawView(canvas);
    QCOMPARE(canvas.Rectangles().size(), std::size_t(1));
    const CanvasRect& outline = canvas.Rectangles()[0];
    // The table 120..660 and (4 + 13 + 1) x 17 = 306 high; its frame 3 outside,
    // 11 on the right.
    QCOMPARE(outline.left, 117);
    // The right edge is 660 + 11 = 671 and the left 120 - 3 = 117. The height is that of the table
    // plus 3 above and 3 below: 306 + 6 = 312. The top is the larger number, since heights count
    // upwards on this canvas.
    QCOMPARE(outline.right, 671);
    QCOMPARE(outline.top - outline.bottom, 312);
    const CanvasRect tableRect = TableViewRect(view->Lines(), outline.top - 3, *table, TABLE_SPAN_WIDE);
    QCOMPARE(tableRect, (CanvasRect{120, outline.top - 3, 660, outline.top - 3 - 306}));
    QVERIFY(canvas.FindText("Total"));

    CScopedRecordingSink sink;
    view->OnEditCopy();
    // As a spreadsheet takes it: one heading row, cells without padding.
    CClipboardText clip;
    // The expected text is made by the same two steps, in this order: the table writes itself out,
    // then the text is tidied. Comparing it with the clipboard shows that the command does both,
    // and the tab and line-end checks rule out two empty texts matching.
    table->CopyToClipboardText(clip);
    table->TidyForSpreadsheet(clip);
    const std::string text = clip.GetText();
    QVERIFY(text.find('\t') != std::string::npos);
    QVERIFY(text.find("\r\n") != std::string::npos);
    QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), text);
    QVERIFY(sink.Messages().empty());
}

void TestBandHistograms::chartViewCopiesAnImage()
{
    auto* view = new CSpeedHist(*m_Results);
    QMdiSubWindow* frame = m_Frame->MdiArea()->addSubWindow(view);
    frame->resize(820, 440);
    view->OnInitialUpdate();
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    // Clears whatever an earlier test copied, so an image found afterwards can only come from this
    // command.
    QGuiApplication::clipboard()->clear();
    QVERIFY(view->IsCommandEnabled(ID_EDIT_COPY));
    view->OnCommand(ID_EDIT_COPY);
    const QImage copied = QGuiApplication::clipboard()->image();
    QVERIFY(!copied.isNull());
    QCOMPARE(copied.size(), view->GetGraph()->GetWindow()->size());
    delete frame;
}

void TestBandHistograms::printedPagesToPdf_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("Percent of Time") << int(ChartKind::Time) << QStringList{"Time Used, %", "Load, %"};
    QTest::newRow("Percent of Speed")
        << int(ChartKind::Speed) << QStringList{"Time, %", "Vehicle Speed, mile/h"};
}

void TestBandHistograms::printedPagesToPdf()
{
    QFETCH(int, kind);
    QFETCH(QStringList, titles);
    const std::unique_ptr<CSimHistGraph> chart = makeChart(static_cast<ChartKind>(kind));
    chart->CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart->SDKPaint = 1;
    chart->FillData(m_Results);
    QCOMPARE(chart->SetDrawMode(DRAW_MODE_PRINT), 0);
    const std::unique_ptr<CCanvasPicture> picture = chart->GetPicture();
    QVERIFY(picture);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("bands.pdf"));
    const CanvasRect placed{100, -100, 800, -450};
    {
        // The writer finishes the file when this block ends and it is destroyed, after the
        // painter; the tools must not open the PDF earlier.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        QPainter painter(&writer);
        CPainterCanvas canvas(painter);
        canvas.DrawPicture(placed, *picture);
    }
    REQUIRE_TOOLS("pdftotext", "pdftoppm");
    const QString text = pdfText(pdf);
    QVERIFY2(!text.isNull(), "pdftotext could not read the printed PDF");
    // The depth axis's title runs along the slanted axis, which pdftotext
    // gives in pieces; the others read whole.
    for (const QString& title : titles)
        QVERIFY2(text.contains(title), qPrintable(title + " in: " + text));
    // The engine-speed band limits along the depth axis, every one the
    // chart has room to show apart.
    const CSimData& run = m_Results->GetSimDataRef();
    // The chart labels only every step-th band when the labels would crowd. With a step of at most
    // 4, at least the limits of sets 0, 4 and 8 are looked for.
    const int step = static_cast<const CGraphWindow*>(chart->GetWindow())->Bar3DLayout().setLabelStep;
    QVERIFY(step <= 4);
    for (int s = 0; s < 10; s += step) {
        // Formatted without the padding of the chart's labels, because the search is for the
        // digits alone: " 700" on the axis is found as "700".
        const QString limit = QString::fromStdString(FormatC("%.0f", run.m_RpmBands.GetLimit(s)));
        QVERIFY2(text.contains(limit), qPrintable(limit + " in: " + text));
    }

    const QImage page = pdfPage(pdf, folder.filePath(QStringLiteral("page")));
    QVERIFY(!page.isNull());
    // The picture's rectangle at 100 dots per inch, less its outer tenth.
    const QRect area(100 + 70, 100 + 35, 700 - 140, 350 - 70);
    QVERIFY(countColour(page, area, 9) > 200);
    // The strip from y 600 to 899 lies below the picture, which ends at y 450, and must hold no
    // pixel at all in the bars' colour.
    QVERIFY(countColour(page, QRect(0, 600, 800, 300), 9) == 0);
    // The data row's name goes into the file name with its spaces turned into dashes, so the rows
    // do not overwrite each other: "Percent of Time" gives bands-pdf-Percent-of-Time.png.
    if (const QString shots = qEnvironmentVariable("TORVANE_SHOTS_DIR"); !shots.isEmpty())
        page.save(
            QDir(shots).filePath(QStringLiteral("bands-pdf-%1.png")
                                     .arg(QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-'))));
}

// The include of the .moc file has to come after the class: a class with Q_OBJECT defined in a
// source file needs the generated code compiled together with it.
TORVANE_TEST_CLASS(TestBandHistograms)
#include "test_band_histograms.moc"
