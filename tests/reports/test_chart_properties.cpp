// A chart's properties as data: arrays that grow with zeros, monochrome
// styling with the settings' hatches, the copy a printed page is drawn from,
// and the two label helpers at data coordinates with their callout.
#include "app_test_folders.h"
#include "reports/chart_model/chart_callout.h"
#include "reports/chart_model/graph_kit.h"
#include "reports/charts/chart_palette.h"
#include "reports/charts/torvane_graph.h"
#include "reports_test_host.h"
#include "test_classes.h"

#include <QColor>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

// CreateGraph hands its arguments straight to Create and FillData does nothing, so a chart under
// test holds only what its constructor and the test itself put into it.
class CPropertyChart : public CTorvaneGraph {
public:
    void CreateGraph(QWidget* parent, const QRect& rect) override { Create(parent, rect); }
    void FillData(CTorvaneDoc*) override {}
};

// A kit whose texts are 10 units wide per character and 20 high, on a chart
// of 800 by 400 units, recording what is drawn.
class CRecordingKit : public CGraphKit {
public:
    struct TEXT {
        int x, y;
        std::string text;
        unsigned flags;
    };
    struct OUTLINE {
        double x, y;
        GRAPH_OUTLINE points;
        int fill, frame;
    };

    // Every scale is accepted and none is remembered, so "Peak" measures 40 by 20 whatever text
    // size a label asks for.
    bool SetTextScale(int) override { return true; }
    double GetTextWidth(const std::string& text, unsigned) override
    {
        return 10.0 * static_cast<double>(text.size());
    }
    double GetTextHeight(const std::string&, unsigned) override { return 20.0; }
    // Boxes and lines are only counted: the tests here need to know whether there were any, not
    // where. Texts and outlines are kept whole because their positions are checked.
    void DrawBox(int, int, int, int, int, int) override { ++boxes; }
    void DrawLine(int, int, int, int, int, int) override { ++lines; }
    void DrawText(int x, int y, const std::string& text, unsigned flags, int) override
    {
        texts.push_back({x, y, text, flags});
    }
    double GetChartWidth() override { return 800.0; }
    double GetChartHeight() override { return chartHeight; }
    void DrawOutline(double x, double y, const GRAPH_OUTLINE& points, int fill, int frame) override
    {
        outlines.push_back({x, y, points, fill, frame});
    }
    // The "nothing drawn" checks rest on this, so a new kind of recorded drawing has to be added
    // here or those checks would miss it.
    bool IsEmpty() const { return texts.empty() && outlines.empty() && boxes == 0 && lines == 0; }

    // A field rather than a constant, so that a test can lower the top of the chart towards the
    // plot.
    double chartHeight = 400.0;
    std::vector<TEXT> texts;
    std::vector<OUTLINE> outlines;
    int boxes = 0;
    int lines = 0;
};

// x 0..100 over 600 units from 100, y 0..50 over 300 units from 50.
PLOT_GEOMETRY somePlot()
{
    // Filled by position, with the maximum before the minimum on each axis: xMax 100, xMin 0, yMax
    // 50, yMin 0, then width, height, left and bottom. Swapping a pair would invert a range, and
    // no label would be drawn.
    return {100.0, 0.0, 50.0, 0.0, 600.0, 300.0, 100.0, 50.0};
}

// hatchStyles writes its settings under this key and cleanup deletes it, so both must use the same
// one.
const std::string GRAPH_KEY = std::string(CReportsTestHost::PROFILE_KEY) + "\\Graph";

} // namespace

// Lets a whole geometry be a column of test data, as labelsWaitForBothAxisRanges uses it.
Q_DECLARE_METATYPE(PLOT_GEOMETRY)

using IntList = QList<int>;

class TestChartProperties : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void arraysGrowWithZeros();
    void constructorDefaults();
    void paletteTellsTheSetsApart();
    void hatchStyles_data();
    void hatchStyles();
    void copyTakesThePropertiesNotTheDrawingState();
    void copyWithoutARectangleTakesTheWindowsSize();
    void labelsWaitForBothAxisRanges_data();
    void labelsWaitForBothAxisRanges();
    void dataLabelAtItsPoint();
    void topLabelAsACalloutAboveThePlot_data();
    void topLabelAsACalloutAboveThePlot();

private:
    // Declared before the host, so that if cleanupTestCase does not run, the destructor still
    // releases the host first.
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_App;
};

// One host serves all the tests, so settings written by one would be seen by the next if cleanup
// did not remove them. The folders are made first and released last, so they exist for the host's
// whole life.
void TestChartProperties::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-chart-properties");
    m_App = std::make_unique<CReportsTestHost>(CReportsTestHost::DataLoad::None);
}

void TestChartProperties::cleanupTestCase()
{
    m_App.reset();
    m_Folders.reset();
}

// QTest calls this after each test function and after each data row, so a Hatch1 written for one
// row cannot change the next. It also runs after tests that write no settings, and DeleteKey is
// expected to succeed then too.
void TestChartProperties::cleanup()
{
    QVERIFY(m_App->Settings().DeleteKey(GRAPH_KEY));
}

void TestChartProperties::arraysGrowWithZeros()
{
    CGraphIntArray colours;
    // Reading past the end of an empty array gives 0 instead of failing.
    QCOMPARE(colours[3], 0);
    colours.Set(3, 12);
    QCOMPARE(colours.Values(), (std::vector<int>{0, 0, 0, 12}));

    CGraph2dRealArray data;
    data.Set(2, 1, 4.5);
    // The row comes first: setting row 2, column 1 makes three rows, numbered 0 to 2.
    QCOMPARE(data.Rows(), std::size_t(3));
    QCOMPARE(data.Get(2, 1), 4.5);
    QCOMPARE(data.Get(2, 0), 0.0);
    // Two ways to be out of range, a column beyond an existing row and a row beyond the last one.
    // Both read as 0.
    QCOMPARE(data.Get(0, 7), 0.0);
    QCOMPARE(data.Get(9, 0), 0.0);

    CGraphStringArray labels;
    labels.Set(1, "2nd");
    QCOMPARE(labels[0], std::string());
    QCOMPARE(labels[5], std::string());
}

void TestChartProperties::constructorDefaults()
{
    CPropertyChart chart;
    QCOMPARE(chart.Ticks, short(0));
    QCOMPARE(chart.FontSize.Values(), (std::vector<int>{200, 120, 100, 100}));
    QCOMPARE(chart.GetDrawMode(), DRAW_MODE_DRAW);
    QVERIFY(!chart.GetWindow()); // stored, not drawn
    // A geometry still at its defaults marks a chart that has not been drawn, the state in which
    // the label helpers draw nothing.
    QCOMPARE(chart.GetPlotGeometry(), PLOT_GEOMETRY());
}

void TestChartProperties::paletteTellsTheSetsApart()
{
    QCOMPARE(GraphColour(0), QColor(Qt::black));
    QCOMPARE(GraphColour(15), QColor(Qt::white));
    // An index outside the palette falls back to black.
    QCOMPARE(GraphColour(99), QColor(Qt::black));
    const std::vector<int> sets = {9, 12, 10, 4};
    for (std::size_t a = 0; a < sets.size(); ++a) {
        // Starting at a + 1 compares each pair once and no colour with itself: six pairs for four
        // colours.
        for (std::size_t b = a + 1; b < sets.size(); ++b) {
            const QColor first = GraphColour(sets[a]);
            const QColor second = GraphColour(sets[b]);
            // The sum of the differences in red, green and blue, from 0 for equal colours to 765
            // between black and white.
            const int distance = std::abs(first.red() - second.red()) +
                                 std::abs(first.green() - second.green()) +
                                 std::abs(first.blue() - second.blue());
            QVERIFY2(distance > 200, qPrintable(QString("%1 and %2").arg(sets[a]).arg(sets[b])));
        }
    }
    QCOMPARE(GraphLinePattern(0), Qt::SolidLine);
    QVERIFY(GraphLinePattern(1) != Qt::SolidLine);
    QCOMPARE(GraphHatch(0), Qt::SolidPattern);
    QVERIFY(GraphHatch(4) != GraphHatch(7)); // the two default hatches
    QVERIFY(GraphHatch(4) != Qt::SolidPattern && GraphHatch(7) != Qt::SolidPattern);
    QCOMPARE(DefaultSetColour(0), 9);
    QCOMPARE(DefaultSetColour(1), 12);
}

void TestChartProperties::hatchStyles_data()
{
    QTest::addColumn<int>("graphType");
    QTest::addColumn<int>("graphStyle");
    QTest::addColumn<int>("sets");
    QTest::addColumn<int>("overlaySets");
    QTest::addColumn<int>("hatch1"); // in the settings; -1 none
    QTest::addColumn<int>("hatch2");
    QTest::addColumn<IntList>("patterns");
    QTest::addColumn<IntList>("overlayPatterns");

    // Four points; patterns start as [2, 2, 2].
    QTest::newRow("two-set bars, no settings")
        << 3 << 0 << 2 << 1 << -1 << -1 << IntList{4, 7, 2} << IntList{};
    // Hatch1 replaces the default 4 of the first set, while the second keeps its default 7. The
    // third entry stays 2 because there are only two sets.
    QTest::newRow("Hatch1 from the settings") << 3 << 0 << 2 << 1 << 3 << -1 << IntList{3, 7, 2} << IntList{};
    QTest::newRow("Hatch2 from the settings") << 3 << 0 << 2 << 1 << -1 << 5 << IntList{4, 5, 2} << IntList{};
    // In this style the first set takes pattern 1 and Hatch1 moves to the second set, so the
    // default 4 appears there and Hatch2 is not used.
    QTest::newRow("bar style 2") << 3 << 2 << 2 << 1 << -1 << -1 << IntList{1, 4, 2} << IntList{};
    QTest::newRow("bar style 2 with Hatch1") << 3 << 2 << 2 << 1 << 6 << -1 << IntList{1, 6, 2} << IntList{};
    QTest::newRow("one set: Hatch1 on every point")
        << 3 << 0 << 1 << 1 << -1 << -1 << IntList{4, 4, 4, 4} << IntList{};
    // Both settings are present, yet with three sets neither is applied.
    QTest::newRow("three sets keep theirs") << 3 << 0 << 3 << 1 << 3 << 5 << IntList{2, 2, 2} << IntList{};
    // Lines take their set number as the pattern, 0 and 1, and ignore the hatch settings. The
    // single overlay set gets 1.
    QTest::newRow("lines with an overlay") << 6 << 0 << 2 << 1 << 3 << 5 << IntList{0, 1, 2} << IntList{1};
    QTest::newRow("one line, no overlay") << 6 << 0 << 1 << 0 << -1 << -1 << IntList{0, 2, 2} << IntList{};
    // The patterns stay as they were, but the line flags are still expected as for bars, since the
    // test tells only GRAPH_LINE apart.
    QTest::newRow("other types: colours only")
        << 4 << 0 << 2 << 1 << -1 << -1 << IntList{2, 2, 2} << IntList{};
}

void TestChartProperties::hatchStyles()
{
    QFETCH(int, graphType);
    QFETCH(int, graphStyle);
    QFETCH(int, sets);
    QFETCH(int, overlaySets);
    QFETCH(int, hatch1);
    QFETCH(int, hatch2);
    QFETCH(IntList, patterns);
    QFETCH(IntList, overlayPatterns);
    // At -1 the value is not written at all, so the row shows the default that SetHatchStyles
    // falls back on.
    if (hatch1 >= 0)
        QVERIFY(m_App->Settings().SetInt(GRAPH_KEY, "Hatch1", hatch1));
    if (hatch2 >= 0)
        QVERIFY(m_App->Settings().SetInt(GRAPH_KEY, "Hatch2", hatch2));

    CPropertyChart chart;
    chart.GraphType = static_cast<short>(graphType);
    chart.GraphStyle = static_cast<short>(graphStyle);
    chart.NumSets = static_cast<short>(sets);
    // With one set the patterns go by point, so the array grows from the three entries below to
    // four.
    chart.NumPoints = 4;
    chart.OverlayNumSets = static_cast<short>(overlaySets);
    // All three start at 2, a value no row expects to be assigned, so an entry that was left alone
    // can be recognised.
    for (std::size_t set = 0; set < 3; ++set)
        chart.PatternData.Set(set, 2);
    chart.ColorData = {9, 12, 10, 4};
    chart.OverlayColor = {12};
    chart.SetHatchStyles();

    QCOMPARE(QList<int>(chart.PatternData.Values().begin(), chart.PatternData.Values().end()), patterns);
    QCOMPARE(QList<int>(chart.OverlayPattern.Values().begin(), chart.OverlayPattern.Values().end()),
             overlayPatterns);
    // The colours are reset to 0, black in the palette, in place: four entries stay four. This
    // holds for every row, and the overlay colour is reset even where there are no overlay sets.
    QCOMPARE(chart.ColorData.Values(), (std::vector<int>{0, 0, 0, 0}));
    QCOMPARE(chart.OverlayColor.Values(), (std::vector<int>{0}));
    const bool lines = graphType == GRAPH_LINE;
    QCOMPARE(chart.ThickLines, short(lines ? 0 : 1));
    QCOMPARE(chart.PatternedLines, short(lines ? 1 : 0));
    QCOMPARE(chart.OverlayThickLines, short(lines ? 0 : 1));
    QCOMPARE(chart.OverlayPatternedLines, short(lines ? 1 : 0));
}

void TestChartProperties::copyTakesThePropertiesNotTheDrawingState()
{
    // Declared before the chart that is given its address, so it is destroyed after that chart.
    struct CTarget : CGraphHotSpotTarget {
        long OnGraphMessage(long) override { return 0; }
    } target;
    CPropertyChart source;
    source.GraphType = GRAPH_LINE;
    source.NumSets = 2;
    source.NumPoints = 3;
    for (std::size_t point = 0; point < 3; ++point) {
        source.GraphData.Set(0, point, 10.0 * static_cast<double>(point));
        source.GraphData.Set(1, point, 5.0);
        source.XPosData.Set(0, point, static_cast<double>(point));
        source.LabelText.Set(point, "Gear " + std::to_string(point + 1));
    }
    source.OverlayGraph = 2;
    source.OverlayData.Set(0, 2, 7.5);
    source.LeftTitle = "Vehicle Speed, mile/h";
    source.BottomTitle = "Time, s";
    source.RightTitle = "Distance, ft";
    source.ColorData = {9, 12};
    source.SDKPaint = 1;
    source.Hot = 1;
    source.SetHotSpotTarget(&target);
    source.DrawStyle = DRAW_STYLE_COLOUR;
    source.StoreDrawMode(DRAW_MODE_DRAW);

    CPropertyChart copy;
    const QRect page(0, 0, 800, 400);
    QCOMPARE(source.CopyTo(copy, DRAW_STYLE_MONOCHROME, &page), 0);
    // The casts compare the property part alone. Hot and DrawStyle differ between the two charts
    // by now, so they must stay out of that comparison.
    QVERIFY(static_cast<const GRAPH_PROPERTIES&>(copy) == static_cast<const GRAPH_PROPERTIES&>(source));
    QCOMPARE(copy.SDKPaint, short(1));
    QCOMPARE(copy.GraphData.Get(0, 2), 20.0);
    QCOMPARE(copy.LeftTitle, std::string("Vehicle Speed, mile/h"));
    // Drawn for printing in the style asked, without the source's hot spots.
    QCOMPARE(copy.GetDrawMode(), DRAW_MODE_PRINT);
    QCOMPARE(copy.DrawStyle, DRAW_STYLE_MONOCHROME);
    QCOMPARE(copy.Hot, short(0));
    QVERIFY(!copy.GetHotSpotTarget());
    QVERIFY(copy.GetWindow());
    // The copy needs a window to have a size, but it must neither appear on the screen nor belong
    // to another window.
    QVERIFY(!copy.GetWindow()->isVisible());
    QVERIFY(!copy.GetWindow()->parentWidget());
    QCOMPARE(copy.GetWindow()->size(), QSize(800, 400));
    QCOMPARE(source.GetDrawMode(), DRAW_MODE_DRAW);
}

void TestChartProperties::copyWithoutARectangleTakesTheWindowsSize()
{
    CPropertyChart source;
    // The source needs a window here, because with no rectangle passed its size is the only one
    // CopyTo can take.
    source.CreateGraph(nullptr, QRect(0, 0, 640, 320));
    CPropertyChart copy;
    QCOMPARE(source.CopyTo(copy, DRAW_STYLE_COLOUR), 0);
    QCOMPARE(copy.GetWindow()->size(), QSize(640, 320));
}

void TestChartProperties::labelsWaitForBothAxisRanges_data()
{
    QTest::addColumn<PLOT_GEOMETRY>("plot");
    QTest::newRow("before the first drawing") << PLOT_GEOMETRY();
    PLOT_GEOMETRY flatX = somePlot();
    // With both limits at 100 the range is 0, and scaling a position by it would divide by zero.
    flatX.xMin = flatX.xMax;
    QTest::newRow("empty x range") << flatX;
    PLOT_GEOMETRY invertedY = somePlot();
    std::swap(invertedY.yMin, invertedY.yMax);
    QTest::newRow("inverted y range") << invertedY;
}

void TestChartProperties::labelsWaitForBothAxisRanges()
{
    QFETCH(PLOT_GEOMETRY, plot);
    CPropertyChart chart;
    chart.SetPlotGeometry(plot);
    CRecordingKit kit;
    // The point (50, 25) is the middle of the normal plot, so only the axis ranges can be the
    // reason that nothing is drawn.
    chart.DrawDataLabel(kit, 50.0, 25.0, "label", 9);
    // This label is given only an x, yet it must also wait for a valid y range.
    chart.DrawTopLabel(kit, 50.0, "marker");
    QVERIFY(kit.IsEmpty());
}

void TestChartProperties::dataLabelAtItsPoint()
{
    CPropertyChart chart;
    chart.SetPlotGeometry(somePlot());
    CRecordingKit kit;
    chart.DrawDataLabel(kit, 50.0, 25.0, "1800 r/min", 9);
    chart.DrawDataLabel(kit, 0.0, 50.0, "corner", CHART_TEXT_CENTRED);
    QCOMPARE(kit.texts.size(), std::size_t(2));
    // x is 100 + 50 / 100 * 600 = 400 and y is 50 + 25 / 50 * 300 = 200.
    QCOMPARE(kit.texts[0].x, 400);
    QCOMPARE(kit.texts[0].y, 200);
    QCOMPARE(kit.texts[0].flags, 9u);
    // The lowest x and the highest y still count as inside, and land exactly on the plot's corner
    // at 100, 50 + 300.
    QCOMPARE(kit.texts[1].x, 100);
    QCOMPARE(kit.texts[1].y, 350);
    QVERIFY(kit.outlines.empty());
}

void TestChartProperties::topLabelAsACalloutAboveThePlot_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("chartHeight");
    QTest::addColumn<bool>("drawn");
    // The anchor columns are read only for rows that are drawn; the others hold 0 as a filler.
    QTest::addColumn<double>("anchorX");
    QTest::addColumn<double>("anchorY");

    // Plot top at 350, text 20 high.
    QTest::newRow("inside the plot") << 50.0 << 400.0 << true << 400.0 << 370.0;
    QTest::newRow("at the left edge") << 0.0 << 400.0 << true << 100.0 << 370.0;
    // The right edge is excluded although the left edge is included, so a label at exactly xMax is
    // dropped.
    QTest::newRow("at the right edge") << 100.0 << 400.0 << false << 0.0 << 0.0;
    QTest::newRow("beyond the right edge") << 130.0 << 400.0 << false << 0.0 << 0.0;
    // The usual anchor, plot top plus text height, would be 370, above a chart only 360 high. It
    // is held at 360 - 5 = 355 instead.
    QTest::newRow("would leave the chart: 5 below its top") << 50.0 << 360.0 << true << 400.0 << 355.0;
}

void TestChartProperties::topLabelAsACalloutAboveThePlot()
{
    QFETCH(double, x);
    QFETCH(double, chartHeight);
    QFETCH(bool, drawn);
    QFETCH(double, anchorX);
    QFETCH(double, anchorY);
    CPropertyChart chart;
    chart.SetPlotGeometry(somePlot());
    CRecordingKit kit;
    kit.chartHeight = chartHeight;
    chart.DrawTopLabel(kit, x, "Peak");
    if (!drawn) {
        QVERIFY(kit.IsEmpty());
        return;
    }
    // A white box framed in black hanging below the anchor, the text in it.
    QCOMPARE(kit.outlines.size(), std::size_t(1));
    const CRecordingKit::OUTLINE& box = kit.outlines[0];
    QCOMPARE(box.x, anchorX);
    QCOMPARE(box.y, anchorY);
    QCOMPARE(box.fill, 15);
    QCOMPARE(box.frame, 0);
    // "Peak" and an "O": 50 wide, 20 high; the pointer 3 % of the chart's height.
    const double c = chartHeight * 0.03;
    // The width is five characters of 10 units. On the chart 400 high, c is 12.
    QCOMPARE(box.points, BuildCalloutShape(CALLOUT_BELOW, 20.0, 50.0, c));
    // These points are checked by number as well, so that a change in BuildCalloutShape itself is
    // noticed: the comparison above would follow it.
    QCOMPARE(box.points[0], (GRAPH_POINT{-25.0, 0.0}));
    // The tip of the pointer. From an anchor at 370 it reaches 370 - 20 - 12 = 338, which is 12
    // below the plot's top.
    QCOMPARE(box.points[5], (GRAPH_POINT{0.0, -20.0 - c}));
    QCOMPARE(box.points[9], (GRAPH_POINT{25.0, -20.0}));
    // The twelfth point repeats the first, which closes the outline.
    QCOMPARE(box.points[11], box.points[0]);
    QCOMPARE(kit.texts.size(), std::size_t(1));
    QCOMPARE(kit.texts[0].text, std::string("Peak"));
    QCOMPARE(kit.texts[0].x, static_cast<int>(anchorX));
    QCOMPARE(kit.texts[0].y, static_cast<int>(anchorY));
    QCOMPARE(kit.texts[0].flags, CHART_TEXT_CENTRED);
}

// The charts here create QWidget windows, which Qt allows only while a QApplication exists.
TORVANE_TEST_CLASS(TestChartProperties)
#include "test_chart_properties.moc"
