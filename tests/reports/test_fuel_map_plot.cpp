// The fuel map plot: the chart's axes by the dialog's choices (and the
// messages of a choice out of range), its two lines from the origin through
// the base and advanced maps' points, the legend in the plot's lower right
// corner, monochrome styling, the Fuel Map window opened by the Fuel Map
// Plot command, and a shipped DEF engine's plot as a user sees it.
#include "app_test_folders.h"
#include "chart_checks.h"
#include "component_edits.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "documents/tool_dialogs.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "model/config.h"
#include "reports/chart_model/graph_kit.h"
#include "reports/charts/chart_palette.h"
#include "reports/charts/fuel_map_graph.h"
#include "reports/charts/graph_drawing.h"
#include "reports/charts/graph_views.h"
#include "reports/charts/graph_window.h"
#include "reports/tables/fuel_map_table.h"
#include "reports_test_host.h"
#include "test_classes.h"
#include "test_main_window.h"
#include "test_seams.h"
#include "uikit/command_ids.h"

#include <QImage>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

// The shipped sample that both initTestCase and whatAUserSees copy under a name of their own, so
// edits to one copy never reach the other.
const char* const MANUAL = "Manual T10-1650.cfg";

// Two lines (1200 and 1800 r/min): power first + 50 k + 10 line hp, fuel
// 30 + 10 k + line lb/h.
ENGINE_FUEL_MAP fixtureMap(int points, double first)
{
    ENGINE_FUEL_MAP map;
    map.NRPMPoints = 2;
    map.NFuelPoints = static_cast<std::uint8_t>(points);
    map.RPM[0] = 1200;
    map.RPM[1] = 1800;
    for (int line = 0; line < 2; ++line) {
        for (int k = 0; k < points; ++k) {
            map.Power[line][k] = first + 50.0 * k + 10.0 * line;
            map.Fuel[line][k] = 30.0 + 10.0 * k + line;
        }
    }
    return map;
}

// The chart's own drawing, called as the kit calls it after the layout.
class CFuelMapProbe : public CFuelMapGraph {
public:
    using CFuelMapGraph::OnGraphPaint;
};

// Text of 7 units a character and 12 high at 100 %, scaled; the lines and
// texts drawn in order.
class CLegendKit : public CGraphKit {
public:
    // Keeps one y only, because the checks use it as the row of a legend sample; the end height,
    // width and style arguments are dropped.
    struct LINE {
        int x1, y1, x2, colour;
    };
    struct TEXT {
        int x, y;
        std::string text;
    };
    struct BOX {
        int x, y, width, height, colour;
    };

    // Records the scale even when it refuses it, so scales.back() is the last size asked for, not
    // the last one accepted.
    bool SetTextScale(int percent) override
    {
        scales.push_back(percent);
        return !refuse;
    }
    double GetTextWidth(const std::string& text, unsigned) override
    {
        // Follows the last scale asked for, so a legend that tries smaller sizes sees its text
        // shrink: the 18 characters of "Advanced Map (DEF)" measure 126 units at 100 % and 63 at
        // 50 %.
        return 7.0 * static_cast<double>(text.size()) * scales.back() / 100.0;
    }
    double GetTextHeight(const std::string&, unsigned) override { return 12.0 * scales.back() / 100.0; }
    void DrawBox(int x, int y, int width, int height, int, int colour) override
    {
        boxes.push_back({x, y, width, height, colour});
    }
    void DrawLine(int x1, int y1, int x2, int, int, int colour) override
    {
        lines.push_back({x1, y1, x2, colour});
    }
    void DrawText(int x, int y, const std::string& text, unsigned, int) override
    {
        texts.push_back({x, y, text});
    }
    // The same 800 by 400 as the rectangle the tests give CreateGraph, so the plot geometry and
    // this kit share one coordinate space.
    double GetChartWidth() override { return 800.0; }
    double GetChartHeight() override { return 400.0; }
    void DrawOutline(double, double, const GRAPH_OUTLINE&, int, int) override {}

    // Makes every SetTextScale call fail, as if no text size could be used.
    bool refuse = false;
    // Starts with 100 so that back() is valid when text is measured before a scale has been set.
    std::vector<int> scales{100};
    std::vector<LINE> lines;
    std::vector<TEXT> texts;
    std::vector<BOX> boxes;
};

// The Fuel Map dialog answering OK with the choices set here, as the real
// one hands them on.
class CScriptedFuelMapDialog : public CToolDialog {
public:
    // Counts the run even without a document, but only a current document gets the choices. They
    // go through ShowFuelMapPlot, so a test that changes choices between runs changes the next
    // plot.
    void Run(CConfigDoc* current) override
    {
        ++runs;
        if (current)
            current->GetResults().ShowFuelMapPlot(choices);
    }
    FUEL_MAP_CHOICES choices;
    int runs = 0;
};

} // namespace

// The tests share one document, opened once in initTestCase and changed freely by each of them.
// init puts the advanced map's name, both maps and the plot choices back before every test and
// every data row, so no test depends on what ran before it.
class TestFuelMapPlot : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void axisChoices_data();
    void axisChoices();
    void originAndPointCounts();
    void engineWithoutAdvancedMap();
    void legend();
    void legendWithoutTextSize();
    void monochrome();
    void commandPlotsTheChosenLine();
    void whatAUserSees();

private:
    // The document's engine with a base map of basePoints and an advanced
    // map of advancedPoints, its cached tables dropped.
    void setMaps(int basePoints, int advancedPoints);

    // Declared in the order they are built, so implicit destruction also runs frame, host,
    // folders. The document is only watched: the QPointer turns null once it is destroyed, which
    // init checks before using it.
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_App;
    std::unique_ptr<CTestMainWindow> m_Frame;
    QPointer<CConfigDoc> m_Doc;
};

void TestFuelMapPlot::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-fuel-map-plot", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CReportsTestHost>();
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CTestMainWindow>();
    // The host receives plain pointers while m_Frame keeps ownership. This comes before the sample
    // is opened, so the document's windows have an MDI area to go to.
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Frame->resize(1000, 700);
    m_Frame->show();
    m_Doc = OpenSampleCopy(*m_App, m_Folders->Root(), MANUAL, "fuel-map.cfg");
    QVERIFY(m_Doc);
}

void TestFuelMapPlot::cleanupTestCase()
{
    // Documents are closed through the host, so this has to come while the host and the frame
    // still exist; the folders holding the sample copies go last.
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestFuelMapPlot::init()
{
    GetCurrentUser()->SetAccessLevel(AccessLevel::Administrator);
    QVERIFY(m_Doc);
    // Undoes the "None" that engineWithoutAdvancedMap leaves behind; under that name the advanced
    // table has no rows, whatever points setMaps stores.
    EditRating(m_Doc->GetConfig().GetEngine(), [&](CEngineRating& r) { r.FuelMapAdv = "ADV1"; });
    setMaps(5, 5);
    m_Doc->GetResults().SetFuelMapChoices(FUEL_MAP_CHOICES{});
}

void TestFuelMapPlot::setMaps(int basePoints, int advancedPoints)
{
    CEngine& engine = m_Doc->GetConfig().GetEngine();
    engine.SetBaseMap(fixtureMap(basePoints, 100.0));
    // Fuel is the same in both maps point for point, so the 20 hp offset in power is what shows
    // whether a set was filled from the right map.
    engine.SetAdvMap(fixtureMap(advancedPoints, 120.0));
    engine.SetBaseFuelDensity(7.1);
    engine.SetAdvFuelDensity(9.1);
    // Has to follow the edits: tables built from the earlier maps would otherwise stay cached and
    // be plotted again.
    m_Doc->GetResults().ReleaseResults();
}

void TestFuelMapPlot::axisChoices_data()
{
    QTest::addColumn<int>("xChoice");
    QTest::addColumn<int>("yChoice");
    QTest::addColumn<int>("xColumn");
    QTest::addColumn<int>("yColumn");
    QTest::addColumn<QString>("bottomTitle");
    QTest::addColumn<QString>("leftTitle");
    QTest::addColumn<QStringList>("messages");

    // The same text axisChoices puts in both titles before filling the chart, so seeing it
    // afterwards means that the title was left alone.
    const QString before = QStringLiteral("before");
    const QStringList none;
    const QString lbHr = QStringLiteral("Fuel (lb/hr)");
    // The x choices 0 to 3 select table columns 0 to 3 directly, while the y choices 0 to 5 select
    // columns 4 to 9, that is the choice plus 4.
    QTest::newRow("x power hp") << 0 << 0 << 0 << 4 << "Power (BHP)" << lbHr << none;
    QTest::newRow("x power kW") << 1 << 0 << 1 << 4 << "Power (KW)" << lbHr << none;
    QTest::newRow("x torque lb.ft") << 2 << 0 << 2 << 4 << "Torque (lb.ft)" << lbHr << none;
    QTest::newRow("x torque Nm") << 3 << 0 << 3 << 4 << "Torque (Nm)" << lbHr << none;
    // An x choice out of range plots column 0 but leaves the bottom title as it was, hence
    // "before" here and not "Power (BHP)".
    QTest::newRow("x out of range") << 4 << 0 << 0 << 4 << before << lbHr
                                    << QStringList{
                                           QStringLiteral("Error\nInvalid X Axis. Defaulting to Power(BHP)")};
    QTest::newRow("y lb/hr") << 0 << 0 << 0 << 4 << "Power (BHP)" << lbHr << none;
    QTest::newRow("y gal/hr") << 0 << 1 << 0 << 5 << "Power (BHP)"
                              << "Fuel (gal/hr)" << none;
    QTest::newRow("y kg/hr") << 0 << 2 << 0 << 6 << "Power (BHP)"
                             << "Fuel (kg/hr)" << none;
    QTest::newRow("y L/hr") << 0 << 3 << 0 << 7 << "Power (BHP)"
                            << "Fuel (L/hr)" << none;
    QTest::newRow("y lb/bhp.hr") << 0 << 4 << 0 << 8 << "Power (BHP)"
                                 << "BSFC (lb/bhp.hr)" << none;
    QTest::newRow("y kg/kW.hr") << 0 << 5 << 0 << 9 << "Power (BHP)"
                                << "BSFC (kg/kW.hr)" << none;
    // Unlike the x axis, a y choice out of range falls back to column 4 and still sets the title
    // to lb/hr.
    QTest::newRow("y out of range") << 0 << 6 << 0 << 4 << "Power (BHP)" << lbHr
                                    << QStringList{QStringLiteral("Error\nInvalid Y Axis")};
    // Negative choices are refused like those past the end. The list is compared in order, so the
    // x message has to come first.
    QTest::newRow("both out of range")
        << -1 << -1 << 0 << 4 << before << lbHr
        << QStringList{QStringLiteral("Error\nInvalid X Axis. Defaulting to Power(BHP)"),
                       QStringLiteral("Error\nInvalid Y Axis")};
}

void TestFuelMapPlot::axisChoices()
{
    QFETCH(int, xChoice);
    QFETCH(int, yChoice);
    QFETCH(int, xColumn);
    QFETCH(int, yColumn);
    QFETCH(QString, bottomTitle);
    QFETCH(QString, leftTitle);
    QFETCH(QStringList, messages);

    m_Doc->GetResults().SetFuelMapChoices(FUEL_MAP_CHOICES{xChoice, yChoice, 1});
    CFuelMapGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.BottomTitle = "before";
    chart.LeftTitle = "before";
    QStringList told;
    {
        // Alive only around FillData, so just the messages of the fill are recorded. They are
        // copied into told before the sink goes out of scope.
        CScopedRecordingSink sink;
        chart.FillData(m_Doc);
        for (const auto& message : sink.Messages())
            told << QString::fromStdString(message.text);
    }
    QCOMPARE(told, messages);
    QCOMPARE(QString::fromStdString(chart.BottomTitle), bottomTitle);
    QCOMPARE(QString::fromStdString(chart.LeftTitle), leftTitle);
    QCOMPARE(int(chart.LeftTitleStyle), 1);

    // The expected values come from tables built afresh on the same configuration and line. The
    // test therefore checks which column and map the chart picks, not the unit conversions inside
    // the table.
    const CFuelMapTable base(&m_Doc->GetConfig(), 1, CFuelMapTable::BASE_MAP);
    const CFuelMapTable advanced(&m_Doc->GetConfig(), 1, CFuelMapTable::ADVANCED_MAP);
    for (int row = 0; row < 5; ++row) {
        // Point 0 of each set is the origin, so table row 0 is chart point 1.
        const auto point = static_cast<std::size_t>(row + 1);
        QCOMPARE(chart.XPosData.Get(0, point), base.GetDouble(row, xColumn));
        QCOMPARE(chart.GraphData.Get(0, point), base.GetDouble(row, yColumn));
        QCOMPARE(chart.XPosData.Get(1, point), advanced.GetDouble(row, xColumn));
        QCOMPARE(chart.GraphData.Get(1, point), advanced.GetDouble(row, yColumn));
    }
}

void TestFuelMapPlot::originAndPointCounts()
{
    struct CASE {
        const char* name;
        int basePoints;
        int advancedPoints;
    };
    // The cases run in a loop without data rows, so each check passes the case name to say which
    // one failed.
    for (const CASE& c :
         {CASE{"equal maps", 5, 5}, CASE{"shorter base map", 6, 8}, CASE{"shorter advanced map", 7, 4}}) {
        setMaps(c.basePoints, c.advancedPoints);
        CFuelMapGraph chart;
        chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
        chart.FillData(m_Doc);
        QVERIFY2(chart.GraphType == 6, c.name);
        QVERIFY2(chart.ColorData[0] == 9, c.name);
        QVERIFY2(chart.NumSets == 2, c.name);
        // The longer map decides the count, plus one for the origin: 6 points for 5 and 5, 9 for 6
        // and 8, 8 for 7 and 4.
        const int points = std::max(c.basePoints, c.advancedPoints) + 1;
        QVERIFY2(chart.NumPoints == points, c.name);
        const std::vector<int> counts = {c.basePoints, c.advancedPoints};
        // Must match the first powers setMaps passes for the base and advanced maps.
        const std::vector<double> firstHp = {100.0, 120.0};
        for (std::size_t set = 0; set < 2; ++set) {
            QVERIFY2(chart.XPosData.Get(set, 0) == 0.0 && chart.GraphData.Get(set, 0) == 0.0, c.name);
            for (int point = 1; point < points; ++point) {
                // Beyond its own points a set stays at its last one.
                const int k = std::min(point, counts[set]) - 1;
                const auto p = static_cast<std::size_t>(point);
                // In the shorter advanced map case, set 1 at point 7 gives k = min(7, 4) - 1 = 3,
                // so it stays at 270 hp and 60 lb/h. Exact comparison works because these are
                // small whole numbers in the map's own units.
                QVERIFY2(chart.XPosData.Get(set, p) == firstHp[set] + 50.0 * k, c.name);
                QVERIFY2(chart.GraphData.Get(set, p) == 30.0 + 10.0 * k, c.name);
            }
        }
    }
}

void TestFuelMapPlot::engineWithoutAdvancedMap()
{
    // Only the name changes; both maps still hold the 5 points that init stored.
    EditRating(m_Doc->GetConfig().GetEngine(), [&](CEngineRating& r) { r.FuelMapAdv = "None"; });
    m_Doc->GetResults().ReleaseResults();
    CFuelMapGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillData(m_Doc);
    // Just the origin is left: without an advanced map the base map's five points are not plotted
    // either.
    QCOMPARE(int(chart.NumPoints), 1);
    QCOMPARE(chart.GraphData.Get(0, 0), 0.0);
    // The advanced table is still built and cached by FillData, but with no rows.
    QCOMPARE(m_Doc->GetResults().PeekResult(ResultSlot::FuelMapAdvanced)->GetRowCount(), 0);
}

void TestFuelMapPlot::legend()
{
    CFuelMapProbe chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.SDKPaint = 1;
    chart.FillData(m_Doc);
    // Lays the chart out, so it has to come before the plot geometry is read and before
    // OnGraphPaint, which places the legend by that layout.
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
    const PLOT_GEOMETRY plot = chart.GetPlotGeometry();
    QVERIFY(plot.HasRanges());
    CLegendKit kit;
    // Called directly with the recording kit, so it holds only what the chart draws itself,
    // without axes or curves.
    chart.OnGraphPaint(kit);

    QCOMPARE(kit.boxes.size(), std::size_t{1});
    const CLegendKit::BOX& box = kit.boxes[0];
    QCOMPARE(box.colour, 15);
    // The legend may take up to 35 % of the plot's height and 30 % of its width; the extra 1
    // allows for rounding to whole units.
    QVERIFY(box.height <= 0.35 * plot.height + 1);
    QVERIFY(box.width <= 0.3 * plot.width + 1);
    QVERIFY(kit.scales.back() <= chart.FontSize[1]);
    // The lower right corner, one "O" in from its edges.
    QVERIFY(box.x + box.width <= plot.left + plot.width);
    QVERIFY(box.x + box.width > plot.left + plot.width * 0.95);
    // Heights are measured upwards from the chart's bottom edge, so a small y is low on the chart
    // and the box's y is its lower edge. The same direction makes the text with the smaller y the
    // lower one.
    QVERIFY(box.y >= plot.bottom && box.y < plot.bottom + plot.height * 0.05);

    QCOMPARE(kit.texts.size(), std::size_t{2});
    QCOMPARE(kit.texts[0].text, std::string("Advanced Map (DEF)"));
    QCOMPARE(kit.texts[1].text, std::string("Base Map (fuel)"));
    QVERIFY(kit.texts[0].y < kit.texts[1].y);
    // Each sample in its own line's colour: the advanced map's below.
    QCOMPARE(kit.lines.size(), std::size_t{2});
    QCOMPARE(kit.lines[0].colour, 12);
    QCOMPARE(kit.lines[1].colour, 9);
    QVERIFY(kit.lines[0].y1 < kit.lines[1].y1);
}

void TestFuelMapPlot::legendWithoutTextSize()
{
    CFuelMapProbe chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.SDKPaint = 1;
    chart.FillData(m_Doc);
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
    CLegendKit kit;
    // Every text size is refused, and the legend must then be left out entirely instead of leaving
    // an empty box or samples without text.
    kit.refuse = true;
    chart.OnGraphPaint(kit);
    QVERIFY(kit.boxes.empty());
    QVERIFY(kit.lines.empty());
    QVERIFY(kit.texts.empty());
}

void TestFuelMapPlot::monochrome()
{
    CFuelMapProbe chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.SDKPaint = 1;
    chart.FillData(m_Doc);
    // Comes after FillData, which leaves colour 9 in set 0, and before the layout, so that the
    // black patterned styles are the ones drawn.
    chart.SetHatchStyles();
    QCOMPARE(int(chart.PatternedLines), 1);
    QCOMPARE(chart.PatternData[0], 0);
    QCOMPARE(chart.PatternData[1], 1);
    QCOMPARE(chart.ColorData[0], 0);
    QCOMPARE(chart.ColorData[1], 0);
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
    CLegendKit kit;
    chart.OnGraphPaint(kit);
    // The advanced map's sample in dashes (several pieces on its row), the
    // base map's one solid piece, all black.
    QVERIFY(kit.lines.size() > 2);
    // The lower sample is drawn first and the upper one last, so the first and last recorded lines
    // give the two rows.
    const int advancedRow = kit.lines.front().y1;
    const int baseRow = kit.lines.back().y1;
    QVERIFY(advancedRow < baseRow);
    int advancedPieces = 0;
    int basePieces = 0;
    for (const CLegendKit::LINE& line : kit.lines) {
        // A dash is a line call of its own, and the pieces of one sample share a row. Whatever is
        // not on the advanced row counts as base, so a base count of 1 also rules out lines on a
        // third row.
        QCOMPARE(line.colour, 0);
        (line.y1 == advancedRow ? advancedPieces : basePieces) += 1;
    }
    QVERIFY(advancedPieces > 1);
    QCOMPARE(basePieces, 1);
}

void TestFuelMapPlot::commandPlotsTheChosenLine()
{
    CScriptedFuelMapDialog dialog;
    SetToolSeam(ID_UTILITIES_FUEL_MAP_PLOT, &dialog);
    // Declared after the dialog, so it is destroyed first: the seam never keeps a pointer to a
    // dialog that is gone, even when a failed check returns early.
    const auto removeDialog = qScopeGuard([] { SetToolSeam(ID_UTILITIES_FUEL_MAP_PLOT, nullptr); });
    // The command acts on whichever configuration is current, so the checks below mean nothing
    // unless that is the shared document.
    QCOMPARE(m_App->Finders().GetCurrentConfigDoc(), m_Doc.data());
    // What the command runs: the dialog installed under its id, on the
    // current configuration.
    CToolDialog* tool = GetToolDialog(ID_UTILITIES_FUEL_MAP_PLOT);
    QCOMPARE(tool, static_cast<CToolDialog*>(&dialog));
    const auto command = [this, tool] { tool->Run(m_App->Finders().GetCurrentConfigDoc()); };
    // Finds the Fuel Map window afresh on each call and waits up to 5 seconds for its pending
    // refresh, since values read earlier could still be those of the previous plot. Returns null
    // when there is no such window or the refresh does not finish.
    const auto plotted = [this]() -> const CTorvaneGraph* {
        auto* view = m_Doc->FindView<CFuelMap>();
        if (!view)
            return nullptr;
        if (!QTest::qWaitFor([view] { return !view->IsRefreshPending(); }, 5000))
            return nullptr;
        return view->GetGraph();
    };

    // Line 0 (1200 r/min) against power in hp, fuel in lb/h.
    command();
    QCOMPARE(dialog.runs, 1);
    const CTorvaneGraph* chart = plotted();
    QVERIFY(chart);
    QCOMPARE(m_Doc->FindView<CFuelMap>()->GetViewTitle(), std::string("Fuel Map"));
    QCOMPARE(chart->XPosData.Get(0, 1), 100.0);
    // Set 1 is the advanced map and point 2 its second map point: 30 + 10 * 1 + 0 = 40 lb/h.
    QCOMPARE(chart->GraphData.Get(1, 2), 40.0);

    // Another line: its values.
    dialog.choices.rpmLine = 1;
    command();
    chart = plotted();
    QVERIFY(chart);
    QCOMPARE(chart->XPosData.Get(0, 1), 110.0);
    QCOMPARE(chart->GraphData.Get(1, 2), 41.0);
    QCOMPARE(m_Doc->GetResults().PeekResult(ResultSlot::FuelMapBase)->GetDouble(0, 0), 110.0);

    // The configuration changes; the command builds the tables again.
    EditBaseMap(m_Doc->GetConfig().GetEngine(), [&](ENGINE_FUEL_MAP& m) { m.Power[1][0] = 333.0; });
    m_Doc->GetResults().ReleaseResults();
    command();
    chart = plotted();
    QVERIFY(chart);
    QCOMPARE(chart->XPosData.Get(0, 1), 333.0);
    QCOMPARE(m_Doc->GetResults().PeekResult(ResultSlot::FuelMapBase)->GetDouble(0, 0), 333.0);
    int charts = 0;
    for (CDocumentView* view : m_Doc->GetViews())
        charts += dynamic_cast<CFuelMap*>(view) ? 1 : 0;
    // Three commands leave a single Fuel Map window, so the open one is used again instead of
    // another being added.
    QCOMPARE(charts, 1);
}

void TestFuelMapPlot::whatAUserSees()
{
    // The manual sample as shipped: its engine takes DEF.
    QPointer<CConfigDoc> sample = OpenSampleCopy(*m_App, m_Folders->Root(), MANUAL, "def-sample.cfg");
    QVERIFY(sample);
    const CEngine& engine = sample->GetConfig().GetEngine();
    QVERIFY(engine.UsesDef());
    QVERIFY(!engine.IsFuelMapAdvNone());
    // The line index counts from 0, so 5 is the sample's sixth speed line. The fixture maps have
    // only two, but this copy keeps its own shipped maps.
    sample->GetResults().SetFuelMapChoices(FUEL_MAP_CHOICES{0, 0, 5});

    CFuelMapGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.SDKPaint = 1;
    chart.FillData(sample);
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
    const QImage image = chart.GetImage();
    QCOMPARE(image.size(), QSize(800, 400));
    KeepShot(image, QStringLiteral("fuel-map-def-engine"));
    const PLOT_GEOMETRY& plot = chart.GetPlotGeometry();
    // Image rows count down from the top while the plot's bottom counts up from the chart's lower
    // edge, so the top row is 400 - bottom - height.
    const QRect area(int(plot.left), int(400 - plot.bottom - plot.height), int(plot.width), int(plot.height));
    QVERIFY(CountColour(image, area, GraphColour(9)) > 30);
    QVERIFY(CountColour(image, area, GraphColour(12)) > 30);
    const CGraphDrawing& drawing = static_cast<const CGraphWindow*>(chart.GetWindow())->Drawing();
    QVERIFY(HasDrawnText(drawing, QStringLiteral("Base Map (fuel)")));
    QVERIFY(HasDrawnText(drawing, QStringLiteral("Advanced Map (DEF)")));
    // The two maps differ: the DEF map is not the fuel map again.
    QVERIFY(chart.GraphData.Get(0, 3) != chart.GraphData.Get(1, 3));
    // Leaves the shared document as the only one open. If a check above returns early,
    // cleanupTestCase closes this copy instead.
    sample->OnCloseDocument();
}

// The class has Q_OBJECT in a source file rather than a header, so its moc output has to be
// included below, after the class is defined.
TORVANE_TEST_CLASS(TestFuelMapPlot)
#include "test_fuel_map_plot.moc"
