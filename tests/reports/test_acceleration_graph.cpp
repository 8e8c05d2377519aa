// The acceleration chart of the shipped manual sample configuration:
// its fixed properties, speed and distance over time from the origin with
// the breaks between gears left out, the titles in the user's units, the
// monochrome styles, its legend, and the chart in a graph view.
#include "app_test_folders.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "needed_tools.h"
#include "performance/acceleration_table.h"
#include "reports/charts/acceleration_graph.h"
#include "reports/charts/chart_palette.h"
#include "reports/charts/graph_views.h"
#include "reports/charts/graph_window.h"
#include "reports/charts/report_view.h"
#include "reports_test_host.h"
#include "test_classes.h"
#include "test_main_window.h"
#include "uikit/painter_canvas.h"
#include "uikit/view_formats.h"

#include <QColor>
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

#include <memory>
#include <string>

namespace {

// Text of one PDF, or a null string when pdftotext cannot run.
QString pdfText(const QString& path)
{
    // The "-" argument sends the text to standard output, read here once the process has ended. A
    // tool that does not start, needs over 30 seconds or exits with an error gives the null
    // string, so the caller tests isNull() before searching.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The first page of a PDF at 100 dots per inch, or a null image.
QImage pdfPage(const QString& path, const QString& stem)
{
    // With -singlefile the tool writes stem + ".ppm" without a page number, so the path read back
    // can be built from the stem. At 100 dots per inch a pixel is a hundredth of an inch, the unit
    // the printing test places its picture in.
    QProcess process;
    // An uncompressed pixmap: the same pixels, without the PNG compression
    // that costs pdftoppm most of its run.
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-singlefile"), path, stem});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QImage(stem + QStringLiteral(".ppm"));
}

// Whether a pixel near the colour lies in the rectangle.
bool holdsColour(const QImage& image, const QRect& area, const QColor& colour)
{
    // bottom() and right() of a QRect are its last row and column inside, hence <=. The area must
    // lie within the image. The three channel differences are added: off by 10, 20 and 25 gives 55
    // and counts as near, off by 20 in each gives 60 and does not.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                    std::abs(pixel.blue() - colour.blue()) <
                60)
                return true;
        }
    }
    return false;
}

// Writes a picture for a person to look at, and only when TORVANE_SHOTS_DIR is set to a folder.
// The outcome of a test does not depend on it.
void keepShot(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Compares an item's whole text, so "Speed" is found only as a legend entry and not inside the
// axis title "Vehicle Speed, mile/h". The same holds for "Distance" beside "Distance, mile".
bool hasText(const CGraphDrawing& drawing, const QString& text)
{
    for (const CGraphDrawing::ITEM& item : drawing.Items()) {
        if (item.text == text)
            return true;
    }
    return false;
}

// Text of 7 units a character and 12 high at 100 %, scaled; boxes, lines
// and texts kept.
class CMeasuringKit : public CChartKit {
public:
    bool SetTextScale(int percent) override
    {
        // Scales are appended, not replaced: the last one is in force and the list keeps the order
        // in which they were tried. A scale must be set before any text is measured, because
        // back() needs a filled vector.
        scales.push_back(percent);
        return true;
    }
    double GetTextWidth(const std::string& text, unsigned) override
    {
        return 7.0 * static_cast<double>(text.size()) * scales.back() / 100.0;
    }
    double GetTextHeight(const std::string&, unsigned) override { return 12.0 * scales.back() / 100.0; }
    void DrawBox(int x, int y, int width, int height, int style, int colour) override
    {
        boxes.push_back({x, y, width, height, style, colour});
    }
    void DrawLine(int x1, int y1, int x2, int, int, int colour) override
    {
        lines.push_back({x1, y1, x2, colour});
    }
    void DrawText(int x, int y, const std::string& text, unsigned, int) override
    {
        texts.push_back({x, y, text});
    }

    struct Box {
        int x, y, width, height, style, colour;
    };
    struct Line {
        int x1, y, x2, colour;
    };
    struct Text {
        int x, y;
        std::string text;
    };
    std::vector<int> scales;
    std::vector<Box> boxes;
    std::vector<Line> lines;
    std::vector<Text> texts;
};

} // namespace

// Qt Test calls the private slots in the order declared, with init() before every function and
// data row. One configuration document serves them all, so a test must not leave its changes
// behind: init() puts the units back, and pointsAroundBreakRows() releases the results it has
// overwritten.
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
    void legendInThePlotsLowerRightCorner_data();
    void legendInThePlotsLowerRightCorner();
    void inItsView();
    void pointsAroundBreakRows_data();
    void pointsAroundBreakRows();
    void aUnitSwitchRefillsTheSameTable();
    void printedToPdf();
    void openedByTheChartChoice();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_App;
    std::unique_ptr<CTestMainWindow> m_Frame;
    QPointer<CConfigDoc> m_Config;
};

// When a check fails here, Qt Test runs none of the test functions, so they use m_Config without
// testing it. The main window is handed to the application before the document is opened.
void TestAccelerationGraph::initTestCase()
{
    m_Folders =
        std::make_unique<CAppTestFolders>("torvane-acceleration-graph", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CReportsTestHost>();
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CTestMainWindow>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    const std::string sample = std::string(TORVANE_SOURCE_DIR) + "/samples/Manual T10-1650.cfg";
    m_Config = qobject_cast<CConfigDoc*>(m_App->OpenDocumentFile(sample));
    QVERIFY(m_Config);
    QVERIFY(m_Config->IsConfigComplete());
}

// Undoes initTestCase() backwards: the documents close while the frame and the application still
// exist, and the folders go last.
void TestAccelerationGraph::cleanupTestCase()
{
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestAccelerationGraph::init()
{
    // FillData() writes titles and values in the user's current units, and two tests switch these
    // to metric. Without the reset, tests that expect mile/h would depend on what ran before them.
    GetCurrentUser()->m_Units = EnglishUnitSettings();
}

void TestAccelerationGraph::fixedProperties()
{
    CAccelerationGraph chart;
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
    // The overlay's colour falls from 12 to 0 here, so the patterns have to tell the two lines
    // apart: 0 for speed, 1 for distance.
    QCOMPARE(chart.PatternData[0], 0);
    QCOMPARE(chart.OverlayPattern[0], 1);
    QCOMPARE(chart.OverlayColor[0], 0);
}

void TestAccelerationGraph::speedAndDistanceFromTheOrigin()
{
    CAccelerationGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillData(m_Config);
    auto* table =
        dynamic_cast<CAccelerationTable*>(m_Config->GetResults().GetResultTable(RESULT_ACCELERATION));
    QVERIFY(table);
    int breaks = 0;
    for (int row = 0; row < table->GetRowCount(); ++row)
        breaks += table->GetRowHeading(row) == "BREAK" ? 1 : 0;
    // A table without break rows would pass the count below without showing that breaks are left
    // out.
    QVERIFY(breaks > 0);
    // Each row that is not a break gives one point, and the origin adds one: the rows r1, BREAK,
    // r2 give 3 - 1 + 1 = 3.
    QCOMPARE(int(chart.NumPoints), table->GetRowCount() - breaks + 1);
    QCOMPARE(chart.XPosData.Get(0, 0), 0.0);
    QCOMPARE(chart.GraphData.Get(0, 0), 0.0);
    QCOMPARE(chart.OverlayData.Get(0, 0), 0.0);
    // Point 0 is the origin, so the counter steps before each comparison and row 0 meets point 1.
    // Every break passed brings the two closer: after one break at row 2, row 3 meets point 3.
    std::size_t point = 0;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetRowHeading(row) == "BREAK")
            continue;
        ++point;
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
    GetCurrentUser()->m_Units = MetricUnitSettings();
    CAccelerationGraph metric;
    metric.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    metric.FillData(m_Config);
    QCOMPARE(metric.LeftTitle, std::string("Vehicle Speed, km/h"));
    QCOMPARE(metric.RightTitle, std::string("Distance, km"));
    QCOMPARE(metric.NumPoints, english.NumPoints);
    const std::size_t last = static_cast<std::size_t>(metric.NumPoints - 1);
    // With a final speed near zero the next check would hold for any factor, so a real speed is
    // required first. A mile is 1.609344 km: 50 mile/h has to show as 80.4672 km/h. Time is the
    // same in both units.
    QVERIFY(english.GraphData.Get(0, last) > 40.0);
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
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
    const auto& window = *static_cast<CGraphWindow*>(chart.GetWindow());
    QVERIFY(hasText(window.Drawing(), "Speed"));
    QVERIFY(hasText(window.Drawing(), "Distance"));
    const QImage image = chart.GetImage();
    keepShot(image, QStringLiteral("chart-acceleration"));

    chart.SetHatchStyles();
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_PRINT), 0);
    keepShot(chart.GetImage(), QStringLiteral("chart-acceleration-monochrome"));
}

void TestAccelerationGraph::legendInThePlotsLowerRightCorner_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    // A scale of 0 stands for no legend. The limits are 0.3 of the plot's width and 0.35 of its
    // height. At 600 by 300 they allow 180 / 82 = 219 % and 105 / 33 = 318 %, so the 120 passed by
    // the test decides.
    QTest::addColumn<int>("scale");
    // "Distance" is the wider entry: box 8 * 7 + 2 * 7 + 12 = 82 wide and
    // 2.75 * 12 = 33 high at 100 %.
    QTest::newRow("a window") << 600.0 << 300.0 << 120;
    // Here the width decides: 0.3 * 300 = 90 units for a box of 82 give 1.097, cut to 109 %.
    QTest::newRow("room for 110 %") << 300.0 << 300.0 << 109;
    // Below the axes' labels' size: left out.
    QTest::newRow("a narrow plot") << 200.0 << 300.0 << 0;
    // This one fails by its height: 0.35 * 60 = 21 units for a box of 33 leave 63 %. The narrow
    // plot before it fails by its width, 60 / 82 = 73 %.
    QTest::newRow("a low plot") << 600.0 << 60.0 << 0;
}

void TestAccelerationGraph::legendInThePlotsLowerRightCorner()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, scale);
    PLOT_GEOMETRY plot;
    plot.xMax = 100.0;
    plot.yMax = 80.0;
    plot.left = 60.0;
    plot.bottom = 40.0;
    plot.width = width;
    plot.height = height;
    CMeasuringKit kit;
    DrawAccelerationLegend(kit, plot, 120, {"Speed", 9, false}, {"Distance", 12, true});
    if (scale == 0) {
        QVERIFY(kit.boxes.empty() && kit.texts.empty());
        return;
    }
    // The legend is measured once at 100 % and then brought to its final scale in one step; a
    // further trial would show up in this list.
    QCOMPARE(kit.scales, (std::vector<int>{100, scale}));
    QCOMPARE(kit.boxes.size(), std::size_t{1});
    const CMeasuringKit::Box& box = kit.boxes[0];
    // The gap to the plot's edges, which grows with the text. At 109 % it is 7.63 and the box
    // 89.38 wide, so x = 60 + 300 - 89.38 - 7.63 = 262.99, cut to 262, and y = 40 + 7.63, cut to
    // 47. Heights count upwards from the bottom.
    const double o = 7.0 * scale / 100.0;
    QCOMPARE(box.x, static_cast<int>(plot.left + plot.width - 82.0 * scale / 100.0 - o));
    QCOMPARE(box.y, static_cast<int>(plot.bottom + o));
    QVERIFY(box.height <= 0.35 * height + 1);
    QVERIFY(box.width <= 0.3 * width + 1);
    QCOMPARE(box.style, LEGEND_BOX_STYLE);
    QCOMPARE(box.colour, 15);
    // Distance on the lower line in the overlay's colour, dashed; Speed above.
    QCOMPARE(kit.texts.size(), std::size_t{2});
    QCOMPARE(kit.texts[0].text, std::string("Distance"));
    QCOMPARE(kit.texts[1].text, std::string("Speed"));
    QVERIFY(kit.texts[1].y > kit.texts[0].y);
    // The first line recorded belongs to Distance and the last to Speed, so the entries are drawn
    // from the bottom up, like their texts.
    QCOMPARE(kit.lines.size(), std::size_t{4});
    QCOMPARE(kit.lines.front().colour, 12);
    QCOMPARE(kit.lines.back().colour, 9);
}

void TestAccelerationGraph::inItsView()
{
    // addSubWindow() makes the view a child of the subwindow, so deleting the window at the end
    // deletes the view too.
    auto* view = new CAcceleration(*m_Config);
    QMdiSubWindow* window = m_Frame->MdiArea()->addSubWindow(view);
    window->resize(820, 440);
    view->OnInitialUpdate();
    window->show();
    QCoreApplication::processEvents();
    const auto* chart = static_cast<const CAccelerationGraph*>(view->GetGraph());
    QCOMPARE(chart->GetDrawMode(), DRAW_MODE_DRAW);
    QVERIFY(chart->NumPoints > 10);
    QVERIFY(chart->GetPlotGeometry().HasRanges());
    QVERIFY(view->GetFrameCaption().endsWith(":- Acceleration"));
    delete window;
}

void TestAccelerationGraph::pointsAroundBreakRows_data()
{
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<int>("points");
    QTest::newRow("a gear change") << QStringList{"r1", "BREAK", "r2"} << 3;
    QTest::newRow("breaks only") << QStringList{"BREAK", "BREAK"} << 1;
}

void TestAccelerationGraph::pointsAroundBreakRows()
{
    QFETCH(QStringList, headings);
    QFETCH(int, points);
    // Raw columns of the table: 0 speed (mile/h), 3 time (s), 6 distance
    // (mile); the chart reads the shown ones its conversion fills.
    CDataTable* table = m_Config->GetResults().GetResultTable(RESULT_ACCELERATION);
    QVERIFY(table);
    // This resizes and overwrites the document's own table, the one FillData() reads next.
    // SetDouble() takes the value first, then the row and the column.
    table->SetSize(static_cast<int>(headings.size()), 10);
    for (int row = 0; row < headings.size(); ++row) {
        table->SetRowHeading(row, headings[row].toStdString());
        // The break row gets figures too, 20 mile/h at 4 s, so it must be its heading that keeps
        // it out and not empty cells. The row after it has index 2 and holds 30, 6 and 0.03.
        table->SetDouble(10.0 * (row + 1), row, 0);
        table->SetDouble(2.0 * (row + 1), row, 3);
        table->SetDouble(0.01 * (row + 1), row, 6);
    }
    CAccelerationGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillData(m_Config);
    // Done before the checks, since a failing QCOMPARE returns at once and would leave the made-up
    // table to later tests. The chart's points can still be read afterwards.
    m_Config->GetResults().ReleaseResults();
    QCOMPARE(int(chart.NumPoints), points);
    QCOMPARE(chart.XPosData.Get(0, 0), 0.0);
    QCOMPARE(chart.GraphData.Get(0, 0), 0.0);
    QCOMPARE(chart.OverlayData.Get(0, 0), 0.0);
    if (points == 3) {
        // The break row between them is left out: the line runs on.
        QCOMPARE(chart.XPosData.Get(0, 1), 2.0);
        QCOMPARE(chart.GraphData.Get(0, 1), 10.0);
        QCOMPARE(chart.XPosData.Get(0, 2), 6.0);
        QCOMPARE(chart.GraphData.Get(0, 2), 30.0);
        QCOMPARE(chart.OverlayData.Get(0, 2), 0.03);
    }
}

void TestAccelerationGraph::aUnitSwitchRefillsTheSameTable()
{
    CAccelerationGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillData(m_Config);
    // Kept for its address: after the switch of units the same table object has to be there, with
    // only the titles and shown values redone.
    const CDataTable* built = m_Config->GetResults().PeekResult(ResultSlot::Acceleration);
    QVERIFY(built);
    GetCurrentUser()->m_Units = MetricUnitSettings();
    chart.FillData(m_Config);
    QCOMPARE(m_Config->GetResults().PeekResult(ResultSlot::Acceleration), built);
    QCOMPARE(chart.LeftTitle, std::string("Vehicle Speed, km/h"));
    QCOMPARE(chart.RightTitle, std::string("Distance, km"));
    QCOMPARE(chart.BottomTitle, std::string("Time, seconds"));
}

void TestAccelerationGraph::printedToPdf()
{
    CAccelerationGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.SDKPaint = 1;
    chart.FillData(m_Config);
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_PRINT), 0);
    const std::unique_ptr<CCanvasPicture> picture = chart.GetPicture();
    QVERIFY(picture);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("acceleration.pdf"));
    // A half-page picture at the top of a letter page, 1 inch from the
    // left: 7 by 3.5 inches.
    const CanvasRect placed{100, -100, 800, -450};
    {
        // Leaving this block destroys the painter and then the writer. The PDF is complete only
        // after that, and the tools below read it from disk.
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
    for (const char* title : {"Vehicle Speed, mile/h", "Distance, mile", "Time, seconds"})
        QVERIFY2(text.contains(QString::fromLatin1(title)),
                 qPrintable(QString::fromLatin1(title) + " in: " + text));

    const QImage page = pdfPage(pdf, folder.filePath(QStringLiteral("page")));
    QVERIFY(!page.isNull());
    keepShot(page, QStringLiteral("chart-acceleration-pdf"));
    // The picture's rectangle at 100 dots per inch, less its outer tenth where
    // the axes and titles stand.
    const QRect plot(100 + 70, 100 + 35, 700 - 140, 350 - 70);
    QVERIFY(holdsColour(page, plot, GraphColour(9)));
    QVERIFY(holdsColour(page, plot, GraphColour(12)));
    // This strip covers y 600 to 899, well below the picture, which ends at 450. The speed line's
    // colour here would mean that the picture was placed or scaled wrongly.
    QVERIFY(!holdsColour(page, QRect(0, 600, 800, 300), GraphColour(9)));
}

void TestAccelerationGraph::openedByTheChartChoice()
{
    const CViewFormats formats; // every result as a chart
    QVERIFY(m_Config->GetResults().CanOpenResultWindow(ResultWindow::Acceleration, formats));
    m_Config->GetResults().ToggleResultWindow(ResultWindow::Acceleration, formats);
    auto* view = m_Config->FindView<CAcceleration>();
    QVERIFY(view);
    QMdiSubWindow* window = view->GetParentFrame();
    QVERIFY(window);
    m_Frame->resize(1000, 700);
    m_Frame->show();
    window->setGeometry(0, 0, 820, 460);
    QVERIFY(QTest::qWaitForWindowExposed(m_Frame.get()));
    QTRY_VERIFY(!view->IsRefreshPending());
    QVERIFY(view->GetFrameCaption().endsWith(":- Acceleration"));
    keepShot(m_Frame->grab().toImage(), QStringLiteral("chart-window-acceleration"));
    m_Config->GetResults().ToggleResultWindow(ResultWindow::Acceleration, formats);
    // A closed window is only marked for deletion. No event loop is running to carry that out, so
    // the pending deletions are delivered by hand before the view is looked for again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_Config->FindView<CAcceleration>());
}

TORVANE_TEST_CLASS(TestAccelerationGraph)
#include "test_acceleration_graph.moc"
