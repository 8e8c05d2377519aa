// The acceleration chart of the shipped manual sample configuration:
// its fixed properties, speed and distance over time from the origin with
// the breaks between gears left out, the titles in the user's units, the
// monochrome styles, its legend, and the chart in a graph view.
#include "app/config_doc.h"
#include "app/main_frame.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "performance/acceleration_table.h"
#include "reports/charts/acceleration_graph.h"
#include "reports/charts/chart_palette.h"
#include "reports/charts/graph_window.h"
#include "reports/charts/report_view.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QtTest>

#include <memory>
#include <string>

namespace {

// Checks the acceleration chart on its own and inside a report view, using one sample
// configuration that initTestCase opens and the tests share. Most tests make a chart, call
// CreateGraph, then FillData with that configuration, and compare the chart's point arrays and
// titles with the result table or with a second chart. The user's units are shared state that one
// test changes, so init sets them back to English before each test. The view class here supplies
// the graph and the title that the last test looks for.
class CAccelerationView : public CReportView {
public:
    explicit CAccelerationView(CTorvaneDoc& document) : CReportView(document)
    {
        // The view takes over the chart, so the test later reaches it through GetGraph.
        SetGraph(std::make_unique<CAccelerationGraph>());
    }
    std::string GetViewTitle() const override { return "Acceleration"; }
};

// Saves a picture for looking at by eye; no test result depends on it. Without TORVANE_SHOTS_DIR,
// or with it empty, nothing is written.
void keepShot(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Matches an item's whole text, case included, so "Speed" is not found in "Vehicle Speed, mile/h"
// and must be an item of its own.
bool hasText(const CGraphDrawing& drawing, const QString& text)
{
    for (const CGraphDrawing::ITEM& item : drawing.Items()) {
        if (item.text == text)
            return true;
    }
    return false;
}

} // namespace

class TestAccelerationGraph : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void fixedProperties();
    void speedAndDistanceFromTheOrigin();
    void metricTitlesAndValues();
    void drawnWithItsLegend();
    void inItsView();

private:
    // The members are declared in the order they are built; cleanupTestCase takes them down in the
    // reverse order.
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTorvaneApp> m_App;
    std::unique_ptr<CMainFrame> m_Frame;
    // The test does not own the document; the QPointer turns null by itself when the document is
    // destroyed.
    QPointer<CConfigDoc> m_Config;
};

void TestAccelerationGraph::initTestCase()
{
    // The folders come first, so that they are in place when the application loads its data at
    // start-up.
    m_Folders = std::make_unique<CAppTestFolders>("torvane-acceleration-graph", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CTorvaneApp>(CTorvaneApp::DataLoad::AtStartUp);
    // A failure here or below stops the whole class, since Qt Test runs no test function after a
    // failed initTestCase.
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CMainFrame>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    const std::string sample = std::string(TORVANE_SOURCE_DIR) + "/samples/Manual T10-1650.cfg";
    // The cast gives null both when the file does not open and when the document is of another
    // type; the next check catches either.
    m_Config = qobject_cast<CConfigDoc*>(m_App->OpenDocumentFile(sample));
    QVERIFY(m_Config);
    QVERIFY(m_Config->IsConfigComplete());
}

void TestAccelerationGraph::cleanupTestCase()
{
    // Documents are closed while the frame and its MDI area still exist.
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestAccelerationGraph::init() { GetCurrentUser()->m_Units = EnglishUnitSettings(); }

void TestAccelerationGraph::fixedProperties()
{
    CAccelerationGraph chart;
    // No data is filled in, so the values below come from creating the chart alone.
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    QVERIFY(chart.GetWindow());
    QCOMPARE(chart.GraphType, GRAPH_LINE);
    QCOMPARE(chart.GridStyle, short(3));
    QCOMPARE(chart.NumSets, short(1));
    QCOMPARE(chart.ColorData.Values(), (std::vector<int>{9}));
    QCOMPARE(chart.OverlayColor.Values(), (std::vector<int>{12}));
    QCOMPARE(chart.OverlayGraph, short(2));
    QCOMPARE(chart.OverlayGraphType, GRAPH_LINE);
    QCOMPARE(chart.PatternData.Values(), (std::vector<int>{2}));
    QCOMPARE(chart.OverlayPattern.Values(), (std::vector<int>{2}));

    // Monochrome: the speed solid, the distance patterned.
    chart.SetHatchStyles();
    // The call changes the speed's pattern from 2 to 0, the distance's from 2 to 1 and the
    // distance's colour from 12 to 0.
    QCOMPARE(chart.PatternData[0], 0);
    QCOMPARE(chart.OverlayPattern[0], 1);
    QCOMPARE(chart.OverlayColor[0], 0);
}

void TestAccelerationGraph::speedAndDistanceFromTheOrigin()
{
    CAccelerationGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillData(m_Config);
    auto* table = dynamic_cast<CAccelerationTable*>(m_Config->GetResultTable(RESULT_ACCELERATION));
    QVERIFY(table);
    // Break rows are counted first, and at least one is required; otherwise leaving them out would
    // go untested.
    int breaks = 0;
    for (int row = 0; row < table->GetRowCount(); ++row)
        breaks += table->GetRowHeading(row) == "BREAK" ? 1 : 0;
    QVERIFY(breaks > 0);
    // One point is added for the origin: 50 rows with 4 breaks would give 47 points.
    QCOMPARE(int(chart.NumPoints), table->GetRowCount() - breaks + 1);
    QCOMPARE(chart.XPosData.Get(0, 0), 0.0);
    QCOMPARE(chart.GraphData.Get(0, 0), 0.0);
    QCOMPARE(chart.OverlayData.Get(0, 0), 0.0);
    // Point 0 is the origin checked above, so the first row that is no break is compared with
    // point 1.
    std::size_t point = 0;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetRowHeading(row) == "BREAK")
            continue;
        ++point;
        // The table's column 3 holds the time, column 1 the speed and column 7 the distance.
        QCOMPARE(chart.XPosData.Get(0, point), table->GetDouble(row, 3));
        QCOMPARE(chart.GraphData.Get(0, point), table->GetDouble(row, 1));
        QCOMPARE(chart.OverlayData.Get(0, point), table->GetDouble(row, 7));
    }
    // Time runs on across the gear changes.
    for (std::size_t k = 1; k < point; ++k)
        QVERIFY(chart.XPosData.Get(0, k + 1) >= chart.XPosData.Get(0, k));
    QCOMPARE(chart.LeftTitle, std::string("Vehicle Speed, mile/h"));
    QCOMPARE(chart.RightTitle, std::string("Distance, mile"));
    QCOMPARE(chart.BottomTitle, std::string("Time, seconds"));

    // A second fill writes the same points again, not after the first.
    const short points = chart.NumPoints;
    chart.FillData(m_Config);
    QCOMPARE(chart.NumPoints, points);
}

void TestAccelerationGraph::metricTitlesAndValues()
{
    CAccelerationGraph english;
    english.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    english.FillData(m_Config);
    // The first chart is already filled in English units, so the switch affects the second one and
    // the two can be compared.
    GetCurrentUser()->m_Units = MetricUnitSettings();
    CAccelerationGraph metric;
    metric.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    metric.FillData(m_Config);
    QCOMPARE(metric.LeftTitle, std::string("Vehicle Speed, km/h"));
    QCOMPARE(metric.RightTitle, std::string("Distance, km"));
    QCOMPARE(metric.NumPoints, english.NumPoints);
    const std::size_t last = static_cast<std::size_t>(metric.NumPoints - 1);
    // Rules out a pass on zeros, for which the factor below would hold trivially.
    QVERIFY(english.GraphData.Get(0, last) > 40.0);
    // A mile is 1.609344 km, so 60 mile/h must come out as 96.56064 km/h. Distance takes the same
    // factor, while time must stay equal.
    QVERIFY(std::abs(metric.GraphData.Get(0, last) - 1.609344 * english.GraphData.Get(0, last)) < 1e-6);
    QVERIFY(std::abs(metric.OverlayData.Get(0, last) - 1.609344 * english.OverlayData.Get(0, last)) < 1e-6);
    QCOMPARE(metric.XPosData.Get(0, last), english.XPosData.Get(0, last));
}

void TestAccelerationGraph::drawnWithItsLegend()
{
    CAccelerationGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.SDKPaint = 1;
    chart.FillData(m_Config);
    chart.SetDrawMode(DRAW_MODE_DRAW);
    // The drawing is read after the switch to draw mode. The cast is unchecked and relies on
    // CreateGraph having made a CGraphWindow.
    const auto& window = *static_cast<CGraphWindow*>(chart.GetWindow());
    QVERIFY(hasText(window.Drawing(), "Speed"));
    QVERIFY(hasText(window.Drawing(), "Distance"));
    const QImage image = chart.GetImage();
    keepShot(image, QStringLiteral("chart-acceleration"));

    // The same filled chart is used again: the styles change first, then the print mode is set for
    // the second picture.
    chart.SetHatchStyles();
    chart.SetDrawMode(DRAW_MODE_PRINT);
    keepShot(chart.GetImage(), QStringLiteral("chart-acceleration-monochrome"));
}

void TestAccelerationGraph::inItsView()
{
    auto* view = new CAccelerationView(*m_Config);
    // The MDI area wraps the view in a subwindow, which becomes its parent and owner.
    QMdiSubWindow* window = m_Frame->MdiArea()->addSubWindow(view);
    window->resize(820, 440);
    view->OnInitialUpdate();
    window->show();
    // Lets the pending show and paint events be handled before the chart's state is checked.
    QCoreApplication::processEvents();
    const auto* chart = static_cast<const CAccelerationGraph*>(view->GetGraph());
    QCOMPARE(chart->GetDrawMode(), DRAW_MODE_DRAW);
    QVERIFY(chart->NumPoints > 10);
    QVERIFY(chart->GetPlotGeometry().HasRanges());
    QVERIFY(view->GetFrameCaption().endsWith(":- Acceleration"));
    // Takes the view and its chart along, while the document they refer to is still open.
    delete window;
}

QTEST_MAIN(TestAccelerationGraph)
#include "test_acceleration_graph.moc"
