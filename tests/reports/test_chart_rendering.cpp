// The charts as drawn: a two-set line chart with an overlay and a bar chart
// show their colours inside the plot, the chart's own drawing learns the
// plot as Qt Charts laid it out, the recorded picture plays into a page's
// rectangle of another size, a click on a bar reaches the chart's target,
// and the three-dimensional bar chart draws. With TORVANE_SHOTS_DIR set the
// charts are kept as pictures to look at.
#include "reports/chart_model/graph_kit.h"
#include "reports/charts/chart_palette.h"
#include "reports/charts/graph_window.h"
#include "reports/charts/torvane_graph.h"
#include "shots.h"
#include "test_classes.h"
#include "uikit/painter_canvas.h"

#include <QChart>
#include <QChartView>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <vector>

namespace {

// A chart filled by the test, whose own drawing records the plot it was
// given, writes a legend box and labels a marker above the plot.
class CTestChart : public CTorvaneGraph {
public:
    // Create is told whether there is a parent: the third argument is true only for a non-null
    // parent. The tests that pass nullptr read the drawing back through GetImage or GetPicture,
    // the others work with the window inside their parent.
    void CreateGraph(QWidget* parent, const QRect& rect) override { Create(parent, rect, parent != nullptr); }
    void FillData(CTorvaneDoc*) override {}
    int OnHotSpot(CTorvaneDoc*, long hit) override
    {
        hits.push_back(hit);
        return 0;
    }

    // One entry for each run of OnGraphPaint, in step with chartSizes. An empty vector therefore
    // proves that the hook did not run, and back() is the most recent drawing.
    std::vector<PLOT_GEOMETRY> seen;
    std::vector<QSizeF> chartSizes;
    std::vector<long> hits;
    // When false, OnGraphPaint returns before it reads OverlayColor[0], which fillLines sets and
    // fillBars does not. Bar charts that turn SDKPaint on clear it first.
    bool legend = true;

protected:
    // Coordinates here count upwards from the chart's lower edge, so plot.bottom + plot.height is
    // the upper edge of the plot and smaller values lie further down.
    void OnGraphPaint(CGraphKit& kit) override
    {
        // Recorded ahead of the legend check, so a chart without a legend still reports its
        // geometry and size.
        seen.push_back(GetPlotGeometry());
        chartSizes.emplace_back(kit.GetChartWidth(), kit.GetChartHeight());
        if (!legend)
            return;
        const PLOT_GEOMETRY& plot = GetPlotGeometry();
        const int x = static_cast<int>(plot.left + 12.0);
        const int top = static_cast<int>(plot.bottom + plot.height - 10.0);
        const int line = static_cast<int>(kit.GetTextHeight("O", CHART_TEXT_LEFT));
        kit.DrawBox(x, top - 2 * line - 8, 150, 2 * line + 8, 0, 15);
        const std::vector<std::pair<std::string, int>> entries = {{"Speed", ColorData[0]},
                                                                  {"Distance", OverlayColor[0]}};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const int y = top - 4 - static_cast<int>(i) * line - line / 2;
            kit.DrawLine(x + 6, y, x + 36, y, 0, entries[i].second);
            kit.DrawText(x + 44, y, entries[i].first, CHART_TEXT_LEFT | CHART_TEXT_MIDDLE, 0);
        }
        DrawTopLabel(kit, 40.0, "Peak Torque");
    }
};

// Two lines over 0..60 s with a distance overlay on the right axis.
void fillLines(CTestChart& chart)
{
    // The three curves get different palette colours, 9, 10 and 12, because the tests tell them
    // apart only by counting pixels. 31 points two seconds apart end at 60 s, which is also the
    // fixed end of the x axis.
    chart.GraphType = GRAPH_LINE;
    chart.GridStyle = 3;
    chart.NumSets = 2;
    chart.NumPoints = 31;
    chart.ColorData = {9, 10};
    chart.OverlayGraph = 2;
    chart.OverlayGraphType = GRAPH_LINE;
    chart.OverlayColor = {12};
    for (std::size_t point = 0; point < 31; ++point) {
        const double t = 2.0 * static_cast<double>(point);
        chart.XPosData.Set(0, point, t);
        // The speed rises towards 65 and reaches about 62.7 at 60 s, since exp(-60 / 18) is about
        // 0.036. The overlay then ends near 3009, far beyond the left axis, and so needs the scale
        // of its own on the right.
        const double speed = 65.0 * (1.0 - std::exp(-t / 18.0));
        chart.GraphData.Set(0, point, speed);
        chart.GraphData.Set(1, point, 0.8 * speed);
        chart.OverlayData.Set(0, point, 0.8 * t * speed);
    }
    chart.LeftTitle = "Vehicle Speed, mile/h";
    chart.RightTitle = "Distance, ft";
    chart.BottomTitle = "Time, s";
    chart.XAxisStyle = AXIS_STYLE_FIXED;
    chart.XAxisMin = 0.0;
    chart.XAxisMax = 60.0;
    chart.XAxisTicks = 6;
}

// Gradeability-like bars: two sets over six gears.
void fillBars(CTestChart& chart)
{
    chart.GraphType = GRAPH_BAR;
    chart.GridStyle = 1;
    chart.NumSets = 2;
    chart.NumPoints = 6;
    chart.ColorData = {9, 12};
    const std::vector<double> low = {42.0, 30.5, 21.0, 14.2, 8.8, 0.6};
    const std::vector<double> high = {35.0, 25.0, 17.5, 11.0, 6.0, 0.4};
    const std::vector<std::string> gears = {"R1", "", "1", "2", "3", "4"};
    // Point 1 is an empty slot between the reverse gear and the forward gears: its label is blank
    // and both sets get 0.0, so the 30.5 and 25.0 in the lists are never plotted.
    for (std::size_t point = 0; point < 6; ++point) {
        chart.GraphData.Set(0, point, point == 1 ? 0.0 : low[point]);
        chart.GraphData.Set(1, point, point == 1 ? 0.0 : high[point]);
        chart.LabelText.Set(point, gears[point]);
    }
    // Just the last point gets value labels; its bars of 0.6 and 0.4 are hardly visible beside one
    // of 42.
    chart.DataLabelText.Set(0, 5, "0.6");
    chart.DataLabelText.Set(1, 5, "0.4");
    chart.LeftTitle = "Grade, %";
    chart.BottomTitle = "Gear";
}

// Pixels of the image inside rect near a palette colour.
int countColour(const QImage& image, const QRect& rect, int colour)
{
    // A pixel counts when its red, green and blue differences add up to less than 40, which lets
    // slightly blended edge pixels in. Against pure blue, (10, 10, 240) differs by 35 and counts,
    // while (20, 20, 240) differs by 55 and does not.
    const QColor wanted = GraphColour(colour);
    int count = 0;
    // The bounds are clipped to the image, so a rectangle that reaches past its edges is allowed.
    // QRect's right() and bottom() are the last pixels inside, hence the inclusive comparisons.
    for (int y = std::max(0, rect.top()); y <= std::min(image.height() - 1, rect.bottom()); ++y) {
        for (int x = std::max(0, rect.left()); x <= std::min(image.width() - 1, rect.right()); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - wanted.red()) + std::abs(pixel.green() - wanted.green()) +
                    std::abs(pixel.blue() - wanted.blue()) <
                40)
                ++count;
        }
    }
    return count;
}

// The plot rectangle of the last drawing in the chart's pixels.
QRect plotPixels(const CGraph& chart, int height)
{
    const PLOT_GEOMETRY& plot = chart.GetPlotGeometry();
    // The geometry measures from the lower edge but image rows count from the top, so y is
    // flipped. With height 400, bottom 50 and a plot 300 high the rectangle starts at row 50. The
    // height passed must be that of the drawn chart.
    return QRectF(plot.left, height - plot.bottom - plot.height, plot.width, plot.height).toRect();
}

// The cast is unchecked, so this may be called only after CreateGraph has made the chart's window.
CGraphWindow& windowOf(const CGraph& chart)
{
    return *static_cast<CGraphWindow*>(chart.GetWindow());
}

// An unset or empty variable leaves nothing on disk. The result of save is ignored, so a picture
// that cannot be written does not fail a test.
void keepShot(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

// Every slot fills a chart of its own, so no state passes from one test to the next. Fields are
// set before SetDrawMode, which draws the chart; image, picture and geometry are read after it.
class TestChartRendering : public QObject {
    Q_OBJECT
private slots:
    void linesWithAnOverlayShowTheirColours();
    void theOwnDrawingLearnsThePlotAsLaidOut();
    void thePicturePlaysIntoAnotherRectangle();
    void barsShowTheirColoursAndFloat();
    void aLimitBandAcrossThePlot();
    void aClickOnABarReachesTheTarget();
    void threeDimensionalBars();
    void clearedShowsNoData();
};

void TestChartRendering::linesWithAnOverlayShowTheirColours()
{
    CTestChart chart;
    fillLines(chart);
    chart.SDKPaint = 1;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
    const QImage image = chart.GetImage();
    QCOMPARE(image.size(), QSize(800, 400));
    const QRect plot = plotPixels(chart, 400);
    // A collapsed plot would make the colour counts below meaningless, so its size is checked
    // first.
    QVERIFY(plot.width() > 500 && plot.height() > 250);
    QVERIFY(countColour(image, plot, 9) > 200);
    QVERIFY(countColour(image, plot, 10) > 200);
    QVERIFY(countColour(image, plot, 12) > 200);
    keepShot(image, QStringLiteral("chart-lines"));

    // Monochrome: the same chart in black with patterns.
    chart.SetHatchStyles();
    // The hatch styles take effect through this second drawing. The plot rectangle of the first
    // one is used again for the counts, since neither the chart's size nor its texts have changed.
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_PRINT), 0);
    const QImage mono = chart.GetImage();
    QCOMPARE(countColour(mono, plot, 9), 0);
    QVERIFY(countColour(mono, plot, 0) > 200);
    keepShot(mono, QStringLiteral("chart-lines-monochrome"));
}

void TestChartRendering::theOwnDrawingLearnsThePlotAsLaidOut()
{
    QWidget parent;
    parent.resize(800, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    CTestChart chart;
    fillLines(chart);
    chart.CreateGraph(&parent, QRect(0, 0, 800, 400));
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
    QVERIFY(chart.seen.empty()); // SDKPaint 0: no drawing of its own

    chart.SDKPaint = 1;
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
    QVERIFY(!chart.seen.empty());
    // The first size is the one the chart was created with and checks the drawing already made.
    // The second really changes the window, and the chart's own drawing must then have run again
    // with the new layout.
    for (const QSize size : {QSize(800, 400), QSize(600, 300)}) {
        chart.GetWindow()->resize(size);
        const QRectF area = windowOf(chart).Chart()->plotArea();
        // The reference is taken after the resize because a new drawing appends to seen, which may
        // move its elements.
        const PLOT_GEOMETRY& plot = chart.seen.back();
        QCOMPARE(plot, chart.GetPlotGeometry());
        QCOMPARE(chart.chartSizes.back(), QSizeF(size));
        QCOMPARE(plot.left, area.left());
        // QRectF's bottom() is a distance from the top of the window, while the geometry counts
        // from the lower edge. A plot area ending at row 350 of 400 has a bottom of 50.
        QCOMPARE(plot.bottom, size.height() - area.bottom());
        QCOMPARE(plot.width, area.width());
        QCOMPARE(plot.height, area.height());
        QCOMPARE(plot.xMin, 0.0);
        QCOMPARE(plot.xMax, 60.0);
        QCOMPARE(plot.yMin, 0.0);
        // The highest speed is about 62.7, so the test accepts any rounded end of the axis from 60
        // to 80 and does not pin the choice of ticks.
        QVERIFY(plot.yMax >= 60.0 && plot.yMax <= 80.0);
    }
    // What it drew: the legend and the callout, then the texts in it.
    QVERIFY(!windowOf(chart).Drawing().IsEmpty());
}

void TestChartRendering::thePicturePlaysIntoAnotherRectangle()
{
    CTestChart chart;
    fillLines(chart);
    chart.SDKPaint = 1;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_PRINT), 0);
    const std::unique_ptr<CCanvasPicture> picture = chart.GetPicture();
    QVERIFY(picture);

    QImage page(500, 400, QImage::Format_ARGB32);
    page.setDotsPerMeterX(3780); // 96 dpi: 0.96 pixels a unit
    page.setDotsPerMeterY(3780);
    // A new QImage holds undefined pixels, so the page must be filled before areas outside the
    // picture can be checked for stray colour.
    page.fill(Qt::white);
    {
        // The inner block ends the painter before the page's pixels are read and the image is
        // saved.
        QPainter painter(&page);
        CPainterCanvas canvas(painter);
        // 300 by 200 units from (50, -50): pixels 48..336 across, 48..240 down.
        canvas.DrawPicture(CanvasRect{50, -50, 350, -250}, *picture);
    }
    // Covers columns 52 to 331 and rows 52 to 235, a few pixels inside the target on each side, so
    // rounding at its edges cannot matter. The thresholds are lower than for the full chart
    // because 800 pixels shrink to 288.
    const QRect inside(52, 52, 280, 184);
    QVERIFY(countColour(page, inside, 9) > 50);
    QVERIFY(countColour(page, inside, 12) > 50);
    // Nothing outside the rectangle.
    QCOMPARE(countColour(page, QRect(340, 0, 160, 400), 9), 0);
    // Starts five rows below the target's last row, about 240, which leaves room for rounding and
    // blended edges.
    QCOMPARE(countColour(page, QRect(0, 245, 500, 155), 9), 0);
    keepShot(page, QStringLiteral("chart-picture-on-page"));
}

void TestChartRendering::barsShowTheirColoursAndFloat()
{
    CTestChart chart;
    fillBars(chart);
    chart.legend = false;
    chart.SDKPaint = 1;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
    const QImage image = chart.GetImage();
    const QRect plot = plotPixels(chart, 400);
    QVERIFY(countColour(image, plot, 9) > 1000);
    QVERIFY(countColour(image, plot, 12) > 1000);
    const PLOT_GEOMETRY& geometry = chart.GetPlotGeometry();
    // Bars stand on whole numbers and each point owns half a unit to either side, so six points, 0
    // to 5, span -0.5 to 5.5.
    QCOMPARE(geometry.xMin, -0.5);
    QCOMPARE(geometry.xMax, 5.5);
    keepShot(image, QStringLiteral("chart-bars"));

    // Monochrome: hatched in black.
    chart.SetHatchStyles();
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_PRINT), 0);
    const QImage mono = chart.GetImage();
    QCOMPARE(countColour(mono, plot, 9), 0);
    // A hatch covers just part of each bar, so fewer pixels are asked for than from the solid bars
    // above.
    QVERIFY(countColour(mono, plot, 0) > 500);
    keepShot(mono, QStringLiteral("chart-bars-monochrome"));

    // Stacked, the lower set in the background colour: the columns float,
    // nothing of the lower set shows below them.
    CTestChart floating;
    floating.GraphType = GRAPH_BAR;
    floating.GraphStyle = BAR_STYLE_STACKED;
    floating.NumSets = 2;
    floating.NumPoints = 3;
    floating.ColorData = {floating.Background[0], 9};
    for (std::size_t point = 0; point < 3; ++point) {
        // Set 0 is the hidden base of 10, 20 and 30, and set 1 adds a visible 10 on top of each.
        floating.GraphData.Set(0, point, 10.0 * static_cast<double>(point + 1));
        floating.GraphData.Set(1, point, 10.0);
        floating.LabelText.Set(point, std::to_string(point + 1));
    }
    floating.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    QCOMPARE(floating.SetDrawMode(DRAW_MODE_DRAW), 0);
    const QImage stacked = floating.GetImage();
    const PLOT_GEOMETRY& p = floating.GetPlotGeometry();
    // Point 2 spans 30..40: blue inside, white below it.
    const int x = static_cast<int>(p.MapX(2.0));
    const auto pixelY = [&](double value) { return static_cast<int>(400 - p.MapY(value)); };
    // The middle of the visible part is compared exactly, without the tolerance of countColour,
    // because it lies well inside a solid fill. The value 15 lies in the hidden base, where plain
    // white must show.
    QCOMPARE(stacked.pixelColor(x, pixelY(35.0)), GraphColour(9));
    QCOMPARE(stacked.pixelColor(x, pixelY(15.0)), QColor(Qt::white));
    keepShot(stacked, QStringLiteral("chart-bars-floating"));
}

void TestChartRendering::aLimitBandAcrossThePlot()
{
    CTestChart chart;
    fillLines(chart);
    chart.LimitLines = 4;
    // The band reaches from 20 to 30 on the left axis, so 25 is its middle and 35 lies clearly
    // above it.
    chart.LimitLowValue = 20.0;
    chart.LimitHighValue = 30.0;
    chart.Foreground.Set(14, 10);
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
    const QImage image = chart.GetImage();
    const PLOT_GEOMETRY& plot = chart.GetPlotGeometry();
    // Inside the band a light green, above it white, across the whole width.
    for (double x : {3.0, 35.0, 57.0}) {
        // The sampled points keep clear of both speed curves: at 3 s the faster one is only near
        // 10, and at 35 s and 57 s the slower one is already above 44.
        const QColor band =
            image.pixelColor(static_cast<int>(plot.MapX(x)), static_cast<int>(400 - plot.MapY(25.0)));
        // The channels are compared with each other and not with a palette colour, because the
        // band is a light tint. Green must lead red and blue by more than 20.
        QVERIFY2(band.green() > band.red() + 20 && band.green() > band.blue() + 20, qPrintable(band.name()));
        const QColor above =
            image.pixelColor(static_cast<int>(plot.MapX(x)), static_cast<int>(400 - plot.MapY(35.0)));
        QVERIFY(above.green() - above.red() < 10);
    }
    keepShot(image, QStringLiteral("chart-lines-band"));
}

void TestChartRendering::aClickOnABarReachesTheTarget()
{
    struct CTarget : CGraphHotSpotTarget {
        long OnGraphMessage(long hit) override
        {
            hits.push_back(hit);
            return 0;
        }
        std::vector<long> hits;
    } target;
    QWidget parent;
    parent.resize(800, 400);
    CTestChart chart;
    fillBars(chart);
    chart.CreateGraph(&parent, QRect(0, 0, 800, 400));
    chart.Hot = 1;
    chart.SetHotSpotTarget(&target);
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
    // The window is shown and exposed before the geometry is read, so that the click is computed
    // from the layout on the screen.
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const PLOT_GEOMETRY& plot = chart.GetPlotGeometry();
    // Set 1 of point 3 stands right of the point's middle.
    const QPoint at(static_cast<int>(plot.MapX(3.15)), static_cast<int>(400 - plot.MapY(5.0)));
    // Qt's graphics views take mouse events on their viewport, so the click goes there and not to
    // the chart's outer window. The height of 5.0 is inside the bar, whose value is 11.0.
    auto* view = chart.GetWindow()->findChild<QChartView*>();
    QVERIFY(view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    // The hit code holds the set in the upper part and the point in the lower 16 bits: set 1,
    // point 3 gives 65536 + 3 = 65539.
    QCOMPARE(target.hits, (std::vector<long>{(1L << 16) | 3}));
    SaveShot(&parent, QStringLiteral("chart-bars-window"));
}

void TestChartRendering::threeDimensionalBars()
{
    CTestChart chart;
    chart.GraphType = GRAPH_BAR_3D;
    chart.NumSets = 4;
    chart.NumPoints = 10;
    chart.legend = false;
    chart.SDKPaint = 1;
    chart.ColorData = {9, 12, 10, 4};
    for (std::size_t set = 0; set < 4; ++set) {
        chart.ZLabelText.Set(set, std::to_string(25 * (set + 1)) + " %");
        // The remainder spreads the values over 2 to 12, so no bar is flat. Set 0, point 6 gives
        // 18 % 11 = 7 and a bar of 9.
        for (std::size_t point = 0; point < 10; ++point)
            chart.GraphData.Set(set, point, 2.0 + static_cast<double>((set * 7 + point * 3) % 11));
    }
    for (std::size_t point = 0; point < 10; ++point)
        chart.LabelText.Set(point, std::to_string(800 + 200 * point));
    chart.LeftTitle = "Time Used, %";
    chart.BottomTitle = "Engine Speed, r/min";
    QWidget parent;
    parent.resize(800, 400);
    chart.CreateGraph(&parent, QRect(0, 0, 800, 400));
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
    QVERIFY(!chart.seen.empty());
    QVERIFY(chart.GetPlotGeometry().HasRanges());
    const QImage image = chart.GetImage();
    for (int colour : {9, 12, 10, 4})
        QVERIFY(countColour(image, image.rect(), colour) > 200);
    keepShot(image, QStringLiteral("chart-bars-3d"));

    // A click on the front of the first set's bar of point 6.
    struct CTarget : CGraphHotSpotTarget {
        long OnGraphMessage(long hit) override
        {
            hits.push_back(hit);
            return 0;
        }
        std::vector<long> hits;
    } target;
    chart.EnableHotSpots(nullptr);
    chart.SetHotSpotTarget(&target);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const PLOT_GEOMETRY& plot = chart.GetPlotGeometry();
    // A height of 1.0 is below the smallest value of 2, so the click surely falls on the front of
    // the bar.
    const QPoint at(static_cast<int>(plot.MapX(6.0)), static_cast<int>(400 - plot.MapY(1.0)));
    // This chart takes the click on its own window, whereas the flat bar chart takes it on the
    // QChartView inside.
    QTest::mouseClick(chart.GetWindow(), Qt::LeftButton, {}, at);
    // Set 0 leaves the upper part of the code at zero, so the hit is just the point's number.
    QCOMPARE(target.hits, (std::vector<long>{6}));
}

void TestChartRendering::clearedShowsNoData()
{
    CTestChart chart;
    fillLines(chart);
    chart.SDKPaint = 1;
    chart.CreateGraph(nullptr, QRect(0, 0, 400, 300));
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
    // Forgets the first drawing, so that anything found in seen afterwards could only come from
    // clearing.
    chart.seen.clear();
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_CLEAR), 0);
    QVERIFY(chart.seen.empty());
    // Clearing also resets the geometry to its default, so no caller can map a value with the plot
    // of the chart that is gone.
    QCOMPARE(chart.GetPlotGeometry(), PLOT_GEOMETRY());
    const QImage image = chart.GetImage();
    QCOMPARE(countColour(image, image.rect(), 9), 0);
    QCOMPARE(countColour(image, image.rect(), 12), 0);
}

TORVANE_TEST_CLASS(TestChartRendering)
#include "test_chart_rendering.moc"
