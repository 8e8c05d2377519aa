// The fuel economy chart of a configuration and the engine chart and table
// of a performance comparison: their fills on small fixture tables, their
// legends from the primitives they draw, their views, and what a user sees
// of them on screen and on paper.
#include "app_test_folders.h"
#include "chart_checks.h"
#include "documents/config_comp_doc.h"
#include "documents/document_finders.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "needed_tools.h"
#include "performance/result_frame.h"
#include "reports/charts/chart_palette.h"
#include "reports/charts/config_report_graphs.h"
#include "reports/charts/eng_perf_comp_graph.h"
#include "reports/charts/fuel_econ_graph.h"
#include "reports/charts/graph_views.h"
#include "reports/pages/report_pages.h"
#include "reports/printing/report_printer.h"
#include "reports/tables/engine_power_table.h"
#include "reports/views/config_view.h"
#include "reports/views/perf_comp_view.h"
#include "reports/views/table_views.h"
#include "reports_test_host.h"
#include "test_classes.h"
#include "test_main_window.h"
#include "uikit/doc_template.h"
#include "uikit/view_formats.h"

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks the fuel economy chart of one configuration and the chart and table of compared engines,
// from the numbers filled in to the pixels printed. The cases share one opened copy of the manual
// sample; those that overwrite its fuel economy table release the results afterwards, so that
// later cases get a freshly built one. Comparison documents are made by the case that needs them,
// from small computed tables or from real engines, and closed at its end. Legends are checked by
// filling a chart, laying it out and calling its paint method with a CRecordingKit, which keeps
// the primitives instead of painting them. Pictures are judged by counting pixels of the line
// colours.
const char* const MANUAL = "Manual T10-1650.cfg";
const char* const AUTOMATIC = "Automatic KB-6 Severe.cfg";
const char* const AUTOMATED = "Automated VX9-OA-1450.cfg";
// Below the manual sample engine's peak torque, so that the limit cuts its
// curve.
constexpr std::uint16_t TORQUE_LIMIT = 1450;
// Shipped engines of 550 and 600 hp.
constexpr std::uint16_t OTHER_ENGINE = 1007;
constexpr std::uint16_t THIRD_ENGINE = 1010;

// Text of 7 units a character and 12 high at 100 %, scaled; what is drawn
// is kept in order.
class CRecordingKit : public CGraphKit {
public:
    // Each scale is appended, not replaced, so scales.back() is the one in force. The measuring
    // methods below read it, so a scale has to be set before any text is measured.
    bool SetTextScale(int percent) override
    {
        scales.push_back(percent);
        return true;
    }
    // Ten characters at 80 % are 7 * 10 * 80 / 100 = 56 units wide. Fixed measures make the
    // legend's layout independent of the fonts installed on the machine.
    double GetTextWidth(const std::string& text, unsigned) override
    {
        return 7.0 * static_cast<double>(text.size()) * scales.back() / 100.0;
    }
    double GetTextHeight(const std::string&, unsigned) override { return 12.0 * scales.back() / 100.0; }
    void DrawBox(int x, int y, int width, int height, int, int colour) override
    {
        boxes.push_back({x, y, width, height, colour});
    }
    // Only the starting point and the colour are kept: the legend checks ask which colour is drawn
    // first and last, not how long a line is.
    void DrawLine(int x1, int y1, int, int, int, int colour) override { lines.push_back({x1, y1, colour}); }
    void DrawText(int x, int y, const std::string& text, unsigned, int) override
    {
        texts.push_back({x, y, text});
    }
    // The same 800 by 400 as the rectangle the legend cases pass to CreateGraph, so that the kit
    // and the chart's plot geometry speak of one size.
    double GetChartWidth() override { return 800.0; }
    double GetChartHeight() override { return 400.0; }
    void DrawOutline(double, double, const GRAPH_OUTLINE&, int, int) override {}

    struct Box {
        int x, y, width, height, colour;
    };
    struct Line {
        int x, y, colour;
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

// The charts' own drawing, called as the kit calls it after the layout.
class CFuelEconProbe : public CFuelEconGraph {
public:
    using CFuelEconGraph::OnGraphPaint;
};
// The using-declaration only makes the paint method callable from a test. Nothing is overridden,
// so what is recorded is the chart's own drawing.
class CEngineProbe : public CEngPerfCompGraph {
public:
    using CEngPerfCompGraph::OnGraphPaint;
};

// The legend's box lies within the plot's corner and its share of it.
void checkLegendBox(const CRecordingKit& kit, const PLOT_GEOMETRY& plot)
{
    // Exactly one box is allowed, which also makes the access to boxes[0] below valid.
    QCOMPARE(kit.boxes.size(), std::size_t{1});
    const CRecordingKit::Box& box = kit.boxes[0];
    QCOMPARE(box.colour, 15);
    // The legend may take 35 % of the plot's height and 30 % of its width, with one unit of slack
    // for rounding: in a plot 300 high the box may be up to 106 high.
    QVERIFY(box.height <= 0.35 * plot.height + 1);
    QVERIFY(box.width <= 0.3 * plot.width + 1);
    QVERIFY(kit.scales.back() <= 120);
    QVERIFY(box.x >= plot.left && box.x + box.width <= plot.left + plot.width);
    // Heights grow upwards here: plot.bottom is the lower edge and bottom + height the upper one,
    // so the box has to lie between the two.
    QVERIFY(box.y >= plot.bottom && box.y + box.height <= plot.bottom + plot.height);
}

// A fixture engine table of rows points: r/min 1000 + 100 k, rated power
// 300 + k hp and torque 1500 + k lb-ft, limited 200 + k and 1000 + k.
std::unique_ptr<CDataTable> engineTable(int rows)
{
    auto table = std::make_unique<CDataTable>(rows, CEnginePowerTable::COLUMNS);
    for (int k = 0; k < rows; ++k) {
        // The headings are plain row numbers, so no row counts as a break unless a case renames
        // it, as engineCurveEdges does.
        table->SetRowHeading(k, std::to_string(k));
        table->SetDouble(1000.0 + 100.0 * k, k, 0);
        table->SetDouble(300.0 + k, k, 1);
        table->SetDouble(1500.0 + k, k, 2);
        // Columns 0 to 2 hold the rated curve and 6 to 8 the limited one over the same speeds. Row
        // 11, for example, has 2100 r/min, 311 hp and 1511 lb-ft rated, 211 hp and 1011 lb-ft
        // limited.
        table->SetDouble(1000.0 + 100.0 * k, k, 6);
        table->SetDouble(200.0 + k, k, 7);
        table->SetDouble(1000.0 + k, k, 8);
    }
    return table;
}

// True when each palette colour covers at least 30 pixels of the area, so that a few stray pixels
// do not pass for a curve. It stops at the first colour that falls short.
bool distinctColours(const QImage& image, const QRect& area, const std::vector<int>& colours)
{
    for (int colour : colours) {
        if (CountColour(image, area, GraphColour(colour)) < 30)
            return false;
    }
    return true;
}

} // namespace

// Qt Test runs the private slots as test cases, and a slot ending in _data supplies the rows for
// the one it is named after. The three owned members are built in initTestCase in the order of
// their declaration and released in reverse in cleanupTestCase. m_Manual does not own its document
// and turns null once that is deleted.
class TestFuelEconEngineGraphs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void fuelEconomyBlocksAndPadding();
    void fuelEconomyUnits_data();
    void fuelEconomyUnits();
    void fuelEconomyTableSharedWithTheTableView();
    void fuelEconomyLegend_data();
    void fuelEconomyLegend();
    void fuelEconomyPrintedPage();
    void printedReportPages();

    void enginesPaddedAndColoured();
    void engineTitlesAndUnits_data();
    void engineTitlesAndUnits();
    void engineCurveEdges();
    void engineChartWithoutStore();
    void engineLegend();
    void aThirdEngineRefillsTheOpenChart();

    void perfCompViewTable();
    void whatAUserSees();

private:
    // Both builders return null on failure, which the cases check first. The document belongs to
    // the application, so a case ends it with OnCloseDocument and never deletes it.
    CConfigCompDoc* fixtureComparison(const std::vector<int>& rows);
    CConfigCompDoc* sampleComparison();

    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_App;
    std::unique_ptr<CTestMainWindow> m_Frame;
    QPointer<CConfigDoc> m_Manual;
};

void TestFuelEconEngineGraphs::initTestCase()
{
    m_Folders =
        std::make_unique<CAppTestFolders>("torvane-fuel-engine-graphs", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CReportsTestHost>();
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CTestMainWindow>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Manual = OpenSampleCopy(*m_App, m_Folders->Root(), MANUAL, "manual.cfg");
    // The fuel economy results are computed from this configuration, so an incomplete one stops
    // the run here instead of failing in case after case.
    QVERIFY(m_Manual && m_Manual->IsConfigComplete());
}

// Documents are closed while the window and the host still exist; the folder the sample was opened
// from goes last.
void TestFuelEconEngineGraphs::cleanupTestCase()
{
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

// Runs before each case and each data row. Several cases change the speed or economy unit or
// switch to metric and leave it so, and the titles and numbers expected elsewhere are in English
// units.
void TestFuelEconEngineGraphs::init()
{
    GetCurrentUser()->m_Units = EnglishUnitSettings();
}

// A new comparison document whose entries hold fixture tables of these
// row counts, named "E<k>", described "D<k>" and commented "C<k>".
CConfigCompDoc* TestFuelEconEngineGraphs::fixtureComparison(const std::vector<int>& rows)
{
    auto* doc = qobject_cast<CConfigCompDoc*>(
        m_App->NewDocument(&m_App->GetTemplate(DocTemplateId::PerfComp), false));
    if (!doc)
        return nullptr;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::string n = std::to_string(k);
        // Each table passes into the document's ownership. Entry 0 becomes E0, D0 and C0;
        // engineLegend relies on the letters to tell the description from the comment.
        if (!doc->AddPowerTable(engineTable(rows[k]), "E" + n, "D" + n, "C" + n))
            return nullptr;
    }
    return doc;
}

// The engines of the three samples, the second and third with shipped
// engines of other ratings, and of the manual one under a torque limit, as
// the automatic comparison keeps them.
CConfigCompDoc* TestFuelEconEngineGraphs::sampleComparison()
{
    // Opened before the comparison is made and under new names: in the
    // program opening a configuration adds it to the automatic comparison,
    // which must not be this one.
    static int opened = 0;
    std::vector<CConfigDoc*> configs;
    for (const char* sample : {MANUAL, AUTOMATIC, AUTOMATED, MANUAL}) {
        // The number of configurations opened so far is the index of this one: 0 manual, 1
        // automatic, 2 automated, 3 manual again, to be limited.
        const std::size_t k = configs.size();
        CConfigDoc* config =
            OpenSampleCopy(*m_App, m_Folders->Root(), sample, "engine" + std::to_string(opened++) + ".cfg");
        if (!config)
            return nullptr;
        CEngine& engine = config->GetConfig().GetEngine();
        if (k == 1 || k == 2) {
            const CDataFileManager& data = m_App->DataFiles();
            const CEngineTables tables{data.GetEngineDataFile(), data.GetCPEngineDataFile(),
                                       data.GetFuelMapDataFile(), data.GetFuelDataDataFile()};
            // A nonzero result means the engine was not loaded. The splines are set up after
            // loading, so that they belong to the new engine's data.
            if (engine.LoadFromDataFiles(k == 1 ? OTHER_ENGINE : THIRD_ENGINE, false, tables) != 0 ||
                !engine.SetupSplines())
                return nullptr;
        }
        // Only the last one is limited. Entries 0 and 3 thus hold the same engine with and without
        // the limit, which engineCurveEdges uses to show that the limited curve runs lower.
        if (k == 3 && !engine.SetTorqueLimit(TORQUE_LIMIT, 1.0))
            return nullptr;
        configs.push_back(config);
    }
    auto* doc = qobject_cast<CConfigCompDoc*>(
        m_App->NewDocument(&m_App->GetTemplate(DocTemplateId::PerfComp), false));
    if (!doc)
        return nullptr;
    for (std::size_t k = 0; k < configs.size(); ++k) {
        const CConfig& config = configs[k]->GetConfig();
        const CEngineRating& rated = config.GetEngine().GetRating();
        std::string text = EnginePowerText(rated.RatedHP, rated.RatedRPM, rated.PeakTorque);
        // The text is made from the rating, which entries 0 and 3 take from the same sample, so
        // the suffix marks the limited one in the legend and the table.
        if (k == 3)
            text += " limited";
        // The table is built in English units whatever the user has chosen. The description serves
        // as the legend text of the power chart and the comment as that of the torque chart.
        if (!doc->AddPowerTable(std::make_unique<CEnginePowerTable>(&config, EnglishUnitSettings()),
                                "Engine " + std::to_string(k + 1), text, "Torque of " + text))
            return nullptr;
    }
    return doc;
}

// --- Fuel economy ------------------------------------------------------------------

void TestFuelEconEngineGraphs::fuelEconomyBlocksAndPadding()
{
    // This is the table in the document's own store, so overwriting it in place makes FillData
    // plot the fixture numbers instead of the computed ones.
    CDataTable* table = m_Manual->GetResults().GetResultTable(RESULT_FUEL_ECONOMY);
    QVERIFY(table);
    // Blocks of 5 and 3 rows, each followed by a break.
    const std::vector<std::string> headings{"9", "9", "9", "9", "9", "BREAK", "10", "10", "10", "BREAK"};
    table->SetSize(static_cast<int>(headings.size()), 11);
    for (int row = 0; row < static_cast<int>(headings.size()); ++row) {
        table->SetRowHeading(row, headings[static_cast<std::size_t>(row)]);
        // Column 0 is the speed and column 3 the economy: row 0 has 40 and 8.0, row 8 has 48 and
        // 7.2. The break rows get numbers too, which must not be plotted.
        table->SetDouble(40.0 + row, row, 0);
        table->SetDouble(8.0 - 0.1 * row, row, 3);
    }
    CFuelEconGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    // The two line colours are in place as soon as the chart is created, before any data is filled
    // in.
    QCOMPARE(chart.ColorData.Values(), (std::vector<int>{9, 12}));
    chart.FillData(m_Manual);
    // Drops the altered table so that later cases do not meet it. The table pointer is not used
    // after this; the checks below read the chart's own arrays.
    m_Manual->GetResults().ReleaseResults();
    // The longer block sets the number of points for both sets: 5 rows against 3.
    QCOMPARE(int(chart.NumPoints), 5);
    // Set 0 is the first block, the next-to-top gear.
    QCOMPARE(chart.XPosData.Get(0, 0), 40.0);
    QCOMPARE(chart.XPosData.Get(0, 4), 44.0);
    // Set 1 starts at row 6, just after the break in row 5, so its first speed is 40 + 6.
    QCOMPARE(chart.XPosData.Get(1, 0), 46.0);
    QCOMPARE(chart.GraphData.Get(1, 2), 8.0 - 0.8);
    // The shorter block has points 0 to 2 only. Points 3 and 4 repeat its last one, 48 and 7.2, so
    // the line ends there instead of running back to the origin.
    for (std::size_t point : {3u, 4u}) {
        QCOMPARE(chart.XPosData.Get(1, point), 48.0);
        QCOMPARE(chart.GraphData.Get(1, point), 8.0 - 0.8);
    }
    QCOMPARE(chart.GetLegendTexts()[0], std::string("Gear 9"));
    QCOMPARE(chart.GetLegendTexts()[1], std::string("Gear 10"));
}

void TestFuelEconEngineGraphs::fuelEconomyUnits_data()
{
    // The unit numbers are the values the user's settings hold: speed 0 is mile/h and 1 km/h;
    // economy 0 is mile/gal, 2 km/L and 3 L/100km.
    QTest::addColumn<int>("speedUnit");
    QTest::addColumn<int>("economyUnit");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("bottom");
    QTest::newRow("mile/h, mile/gal") << 0 << 0 << "Fuel Economy, mile/gal"
                                      << "Vehicle Speed, mile/h";
    QTest::newRow("km/h, km/L") << 1 << 2 << "Fuel Economy, km/L"
                                << "Vehicle Speed, km/h";
    QTest::newRow("km/h, L/100km") << 1 << 3 << "Fuel Economy, L/100km"
                                   << "Vehicle Speed, km/h";
}

void TestFuelEconEngineGraphs::fuelEconomyUnits()
{
    QFETCH(int, speedUnit);
    QFETCH(int, economyUnit);
    QFETCH(QString, left);
    QFETCH(QString, bottom);
    CDataTable* table = m_Manual->GetResults().GetResultTable(RESULT_FUEL_ECONOMY);
    QVERIFY(table);
    // The second row has no economy (an engine without a fuel map).
    table->SetSize(2, 11);
    // Both rows carry the same gear, so they form one block and become points 0 and 1 of set 0.
    for (int row = 0; row < 2; ++row) {
        table->SetRowHeading(row, "10");
        table->SetDouble(50.0, row, 0);
        table->SetDouble(row == 0 ? 8.0 : 0.0, row, 3);
    }
    // Set after the table has been filled: its numbers stay in mile/h and mile/gal, and the chart
    // converts them while it fills itself.
    GetCurrentUser()->m_Units.SpeedUnit = speedUnit;
    GetCurrentUser()->m_Units.EconomyUnit = economyUnit;
    CFuelEconGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillData(m_Manual);
    m_Manual->GetResults().ReleaseResults();
    QCOMPARE(QString::fromStdString(chart.LeftTitle), left);
    QCOMPARE(QString::fromStdString(chart.BottomTitle), bottom);
    // For km/h the 50 mile/h become 80.4672.
    QCOMPARE(chart.XPosData.Get(0, 0), speedUnit == 1 ? 50.0 * 1.609344 : 50.0);
    const double shown = chart.GraphData.Get(0, 0);
    switch (economyUnit) {
    case 2:
        QCOMPARE(shown, 8.0 * 0.4251439077933434);
        // No economy stays exactly zero in km/L: QCOMPARE's tolerance for doubles is relative, so
        // nothing but zero matches zero.
        QCOMPARE(chart.GraphData.Get(0, 1), 0.0);
        break;
    case 3:
        // L/100km is a reciprocal: 8 mile/gal give 235.2145 / 8, about 29.4.
        QCOMPARE(shown, 235.21447248071263 / 8.0);
        // The reciprocal of zero has no value, so the chart holds this large number for a row
        // without economy instead of dividing by zero.
        QCOMPARE(chart.GraphData.Get(0, 1), 9999999.9);
        break;
    default:
        QCOMPARE(shown, 8.0);
    }
    QCOMPARE(chart.IsLegendLeft(), economyUnit == 3);
}

void TestFuelEconEngineGraphs::fuelEconomyTableSharedWithTheTableView()
{
    // Emptying the store first makes sure that the table found after FillData was built by the
    // chart.
    m_Manual->GetResults().ReleaseResults();
    QVERIFY(!m_Manual->GetResults().PeekResult(ResultSlot::FuelEconomy));
    CFuelEconGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillData(m_Manual);
    const CDataTable* built = m_Manual->GetResults().PeekResult(ResultSlot::FuelEconomy);
    QVERIFY(built);
    QVERIFY(chart.NumPoints > 3);
    CResultTableView view(*m_Manual, ResultTableKind(RESULT_FUEL_ECONOMY));
    CRecordingCanvas canvas;
    view.DrawView(canvas);
    // The same address after drawing shows that the table view took the stored table and did not
    // build a second one.
    QCOMPARE(m_Manual->GetResults().PeekResult(ResultSlot::FuelEconomy), built);
    bool drawnGear = false;
    for (const CRecordingCanvas::Text& text : canvas.Texts())
        drawnGear = drawnGear || text.text.find("Gear") != std::string::npos;
    QVERIFY(drawnGear);
}

void TestFuelEconEngineGraphs::fuelEconomyLegend_data()
{
    QTest::addColumn<int>("economyUnit");
    QTest::newRow("mile/gal: upper right") << 0;
    QTest::newRow("L/100km: upper left") << 3;
}

void TestFuelEconEngineGraphs::fuelEconomyLegend()
{
    QFETCH(int, economyUnit);
    GetCurrentUser()->m_Units.EconomyUnit = economyUnit;
    CFuelEconProbe chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.SDKPaint = 1;
    chart.FillData(m_Manual);
    // Entering the draw mode lays the chart out, so the plot geometry is read only after it.
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
    const PLOT_GEOMETRY plot = chart.GetPlotGeometry();
    QVERIFY(plot.HasRanges());
    CRecordingKit kit;
    chart.OnGraphPaint(kit);
    checkLegendBox(kit, plot);
    const CRecordingKit::Box& box = kit.boxes[0];
    // At the top of the plot, at its right or (L/100km) its left.
    QVERIFY(box.y + box.height > plot.bottom + plot.height * 0.9);
    // Consumption in L/100km is the reciprocal of economy, so the curves bend the other way and
    // the legend changes sides. fuelEconomyUnits checks the flag for this, here it is the drawn
    // position.
    if (economyUnit == 3)
        QVERIFY(box.x < plot.left + plot.width * 0.1);
    else
        QVERIFY(box.x + box.width > plot.left + plot.width * 0.9);
    // The top gear (set 1) on the lower line in its colour 12, set 0 above.
    QCOMPARE(kit.texts.size(), std::size_t{2});
    // The texts are recorded from the bottom up: text 0 is the lower line and belongs to set 1.
    // The lines follow the same order, hence colour 12 first and 9 last.
    QCOMPARE(kit.texts[0].text, chart.GetLegendTexts()[1]);
    QCOMPARE(kit.texts[1].text, chart.GetLegendTexts()[0]);
    QVERIFY(kit.texts[1].y > kit.texts[0].y);
    QCOMPARE(kit.lines.front().colour, 12);
    QCOMPARE(kit.lines.back().colour, 9);

    // The printed copy draws the same two texts.
    CFuelEconProbe copied;
    // The copy gets no FillData of its own, so its legend texts must have come across with CopyTo.
    QCOMPARE(chart.CopyTo(copied, DRAW_STYLE_COLOUR), 0);
    CRecordingKit copyKit;
    copied.OnGraphPaint(copyKit);
    QCOMPARE(copyKit.texts.size(), std::size_t{2});
    QCOMPARE(copyKit.texts[0].text, kit.texts[0].text);
    QCOMPARE(copyKit.texts[1].text, kit.texts[1].text);
}

// The Constant Speed Fuel Economy page's chart as printing makes it.
void TestFuelEconEngineGraphs::fuelEconomyPrintedPage()
{
    std::unique_ptr<CTorvaneGraph> chart;
    std::unique_ptr<CTorvaneGraph> copy;
    // The chart and its copy come from the page type, as for a report. Only the chart is created
    // and filled; the copy receives everything through CopyTo and is the one printed.
    QVERIFY(MakeConfigReportGraphs(PAGE_FUEL_ECONOMY, chart, copy));
    QVERIFY(dynamic_cast<CFuelEconGraph*>(chart.get()) && dynamic_cast<CFuelEconGraph*>(copy.get()));
    chart->CreateGraph(nullptr, QRect(0, 0, 1400, 700));
    chart->SDKPaint = 1;
    chart->FillData(m_Manual);
    QCOMPARE(chart->CopyTo(*copy, DRAW_STYLE_COLOUR), 0);
    const auto& texts = static_cast<CFuelEconGraph*>(chart.get())->GetLegendTexts();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("economy.pdf"));
    QVERIFY(PrintChartToPdf(*copy, pdf));
    // From here on the PDF is read with outside tools; the printing above needs none of them.
    REQUIRE_TOOLS("pdftotext", "pdftoppm");
    const QString text = PdfText(pdf);
    QVERIFY2(!text.isNull(), "pdftotext could not read the printed PDF");
    for (const std::string& wanted :
         {std::string("Fuel Economy, mile/gal"), std::string("Vehicle Speed, mile/h"), texts[0], texts[1]})
        QVERIFY2(text.contains(QString::fromStdString(wanted)),
                 qPrintable(QString::fromStdString(wanted) + text));
    const QImage page = PdfPage(pdf, folder.filePath(QStringLiteral("page")));
    QVERIFY(!page.isNull());
    KeepShot(page, QStringLiteral("economy-printed"));
    // The chart is taken to cover 700 by 350 pixels from (100, 100), half its 1400 by 700. Less 70
    // at each side and 35 at top and bottom, the counted area is 560 by 280 from (170, 135).
    const QRect plot(100 + 70, 100 + 35, 700 - 140, 350 - 70);
    QVERIFY(CountColour(page, plot, GraphColour(9)) > 100);
    QVERIFY(CountColour(page, plot, GraphColour(12)) > 100);
}

// The sample's Constant Speed Fuel Economy page and, from a comparison
// holding the sample as the automatic comparison keeps it, the engine
// comparison page, printed as the user prints them.
void TestFuelEconEngineGraphs::printedReportPages()
{
    auto* view = m_Manual->FindView<CConfigView>();
    QVERIFY(view);
    QPointer<CConfigCompDoc> comparison = qobject_cast<CConfigCompDoc*>(
        m_App->NewDocument(&m_App->GetTemplate(DocTemplateId::PerfComp), false));
    QVERIFY(comparison);
    // A failed check returns from the case at once, so a guard closes the comparison on every way
    // out. Left open, it could be the one a later search for a comparison document finds. The
    // QPointer tells whether the document still exists.
    const auto closeComparison = qScopeGuard([&comparison] {
        if (comparison)
            comparison->OnCloseDocument();
    });
    const CConfig& config = m_Manual->GetConfig();
    const CEngineRating& rated = config.GetEngine().GetRating();
    const std::string engine = EnginePowerText(rated.RatedHP, rated.RatedRPM, rated.PeakTorque);
    QVERIFY(comparison->AddConfig(config, m_Manual->GetTitle()));
    QVERIFY(comparison->AddPowerTable(std::make_unique<CEnginePowerTable>(&config, EnglishUnitSettings()),
                                      m_Manual->GetTitle(), engine, engine));
    // PrintReport below is given only the configuration's view, so the engine page has to reach
    // the comparison by another way; this makes sure that the search yields the document just
    // made.
    QCOMPARE(m_App->Finders().FindPerfCompDoc(), comparison.data());
    QVERIFY(comparison->HasPerfTables());
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("pages.pdf"));
    {
        // The printer lives in a block of its own, so it is gone before the PDF is read.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        CPageSelection selection;
        selection.Choose(REPORT_PERFORMANCE, {PAGE_FUEL_ECONOMY, PAGE_ENGINE_PERFORMANCE_COMPARISON});
        const REPORT_PRINT_OUTCOME outcome = PrintReport(*view, selection, AccessLevel::Sales, printer);
        QVERIFY2(outcome.error.empty(), outcome.error.c_str());
        QCOMPARE(outcome.pages, 2);
    }
    REQUIRE_TOOLS("pdftotext", "pdftoppm");
    const QString text = PdfText(pdf);
    QVERIFY2(!text.isNull(), "pdftotext could not read the printed PDF");
    // A second chart, filled from the same document, supplies the gear texts the page must show,
    // so that they need not be written out here.
    CFuelEconGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillData(m_Manual);
    for (const std::string& wanted :
         {std::string("Fuel Economy, mile/gal"), std::string("Vehicle Speed, mile/h"),
          chart.GetLegendTexts()[0], chart.GetLegendTexts()[1], std::string("Gross Engine Power, hp"),
          std::string("Engine Speed, r/min")})
        QVERIFY2(text.contains(QString::fromStdString(wanted)),
                 qPrintable(QString::fromStdString(wanted) + text));
    for (int page : {1, 2}) {
        QProcess process;
        // With -singlefile pdftoppm adds no page number to the name, just the extension: page1.ppm
        // and page2.ppm.
        const QString stem = folder.filePath(QStringLiteral("page%1").arg(page));
        // Read back uncompressed: PNG would cost pdftoppm most of its run.
        process.start(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-singlefile"),
                       QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                       QString::number(page), pdf, stem});
        QVERIFY(process.waitForFinished(30000) && process.exitCode() == 0);
        const QImage image(stem + QStringLiteral(".ppm"));
        QVERIFY(!image.isNull());
        KeepShot(image, page == 1 ? QStringLiteral("page-fuel-economy") : QStringLiteral("page-engines"));
        // The chart's lines show on the page.
        const QRect whole(0, 0, image.width(), image.height());
        QVERIFY(CountColour(image, whole, GraphColour(9)) > 100);
        // The comparison holds a single engine, which takes the first colour, 9. Colour 12 is
        // therefore demanded only of page 1, where the second gear is drawn.
        QVERIFY(CountColour(image, whole, GraphColour(12)) > 100 || page == 2);
    }
}

// --- Engine comparison -------------------------------------------------------------

void TestFuelEconEngineGraphs::enginesPaddedAndColoured()
{
    // The row counts differ, so that all entries but the first need padding to the longest, 12.
    QPointer<CConfigCompDoc> doc = fixtureComparison({12, 9, 5, 3});
    QVERIFY(doc);
    CEngPerfCompGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillData(doc);
    QCOMPARE(chart.NumSets, short(4));
    QCOMPARE(chart.ColorData.Values(), (std::vector<int>{9, 12, 10, 4}));
    QCOMPARE(chart.PatternData.Values(), (std::vector<int>{2, 2, 2, 2}));
    QCOMPARE(int(chart.NumPoints), 12);
    // The last row of the first table: 1000 + 100 * 11 r/min and 300 + 11 hp.
    QCOMPARE(chart.XPosData.Get(0, 11), 2100.0);
    QCOMPARE(chart.GraphData.Get(0, 11), 311.0);
    // The second table ends at row 8 with 1800 r/min and 308 hp; points 9 to 11 repeat that point.
    for (std::size_t point : {8u, 9u, 10u, 11u}) {
        QCOMPARE(chart.XPosData.Get(1, point), 1800.0);
        QCOMPARE(chart.GraphData.Get(1, point), 308.0);
    }
    doc->OnCloseDocument();
}

void TestFuelEconEngineGraphs::engineTitlesAndUnits_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("first");
    // Curve 0 is power and 1 torque. The last column is row 0 of the fixture table in the chosen
    // units: 300 hp are 223.71 kW, 1500 lb-ft are 2033.73 Nm.
    QTest::newRow("power, hp") << 0 << false << "Gross Engine Power, hp" << 300.0;
    QTest::newRow("power, kW") << 0 << true << "Gross Engine Power, kW" << 300.0 * 0.7457;
    QTest::newRow("torque, lb-ft") << 1 << false << "Torque lb-ft" << 1500.0;
    QTest::newRow("torque, Nm") << 1 << true << "Torque Nm" << 1500.0 * 1.35582;
}

void TestFuelEconEngineGraphs::engineTitlesAndUnits()
{
    QFETCH(int, curve);
    QFETCH(bool, metric);
    QFETCH(QString, title);
    QFETCH(double, first);
    QPointer<CConfigCompDoc> doc = fixtureComparison({3});
    QVERIFY(doc);
    // FillData reads the choice, so it has to be set before the fill.
    doc->m_CurveChoice = curve;
    if (metric)
        GetCurrentUser()->m_Units = MetricUnitSettings();
    CEngPerfCompGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillData(doc);
    QCOMPARE(QString::fromStdString(chart.LeftTitle), title);
    QCOMPARE(chart.BottomTitle, std::string("Engine Speed, r/min"));
    // An absolute tolerance, because the factors in the rows are rounded. The engine speed below
    // is in r/min in both unit systems and stays at 1000.
    QVERIFY(std::abs(chart.GraphData.Get(0, 0) - first) < 0.01);
    QCOMPARE(chart.XPosData.Get(0, 0), 1000.0);
    doc->OnCloseDocument();
}

void TestFuelEconEngineGraphs::engineCurveEdges()
{
    QPointer<CConfigCompDoc> doc = sampleComparison();
    QVERIFY(doc);
    const CPerfTable& limited = *doc->m_PerfStore->m_Entries[3];
    QVERIFY(IsTorqueLimitedEntry(limited));
    QVERIFY(!IsTorqueLimitedEntry(*doc->m_PerfStore->m_Entries[0]));
    CEngPerfCompGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    // One chart is filled twice, so the second round also shows that torque fully replaces the
    // power values.
    for (int curve : {0, 1}) {
        doc->m_CurveChoice = curve;
        chart.FillData(doc);
        // The limited engine: its limited curve against the rated r/min.
        const CDataTable& table = *limited.m_Table;
        bool below = false;
        for (int row = 0; row < table.GetRowCount(); ++row) {
            const auto point = static_cast<std::size_t>(row);
            QCOMPARE(chart.XPosData.Get(3, point), table.GetDouble(row, 0));
            // The limited entry plots column 7 for power or 8 for torque, where an unlimited one
            // plots column 1 or 2, but its speeds still come from column 0.
            QCOMPARE(chart.GraphData.Get(3, point), table.GetDouble(row, curve == 0 ? 7 : 8));
            // Point by point against entry 0, the same engine without a limit. One point lower by
            // more than 1 is enough, since the limit cuts only part of the curve.
            below = below || chart.GraphData.Get(3, point) < chart.GraphData.Get(0, point) - 1.0;
        }
        QVERIFY(below);
    }

    // A first row that is a break keeps the origin.
    QPointer<CConfigCompDoc> broken = fixtureComparison({4});
    QVERIFY(broken);
    broken->m_PerfStore->m_Entries[0]->m_Table->SetRowHeading(0, "BREAK");
    chart.FillData(broken);
    QCOMPARE(chart.XPosData.Get(0, 0), 0.0);
    QCOMPARE(chart.GraphData.Get(0, 0), 0.0);
    // Row 1 stays point 1: the break leaves a gap at point 0 and does not shift the rows after it.
    QCOMPARE(chart.XPosData.Get(0, 1), 1100.0);

    // A damaged curve kind: told once, nothing plotted.
    broken->m_CurveChoice = 7;
    {
        // Messages are caught only while this object lives, so the block keeps the recording to
        // this one fill.
        CScopedRecordingSink sink;
        chart.FillData(broken);
        QCOMPARE(sink.Messages().size(), std::size_t{1});
        QCOMPARE(sink.Messages()[0].text, std::string("Error:\nInvalid curve type"));
    }
    QCOMPARE(int(chart.NumPoints), 0);
    broken->OnCloseDocument();
    doc->OnCloseDocument();
}

void TestFuelEconEngineGraphs::engineChartWithoutStore()
{
    QPointer<CConfigCompDoc> doc = fixtureComparison({5, 4});
    QVERIFY(doc);
    CEngPerfCompGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.FillData(doc);
    // Moving the store out leaves the document with a null pointer, while the local owner keeps
    // the old tables alive to the end of the case.
    const std::unique_ptr<CPerfStore> store = std::move(doc->m_PerfStore);
    {
        CScopedRecordingSink sink;
        chart.FillData(doc);
        QCOMPARE(sink.Messages().size(), std::size_t{1});
        QCOMPARE(sink.Messages()[0].text, std::string("Error:\nComparison table does not exist!"));
    }
    // The failed fill leaves the chart as it was: two sets, five points, and 303 hp from the last
    // row of the second table.
    QCOMPARE(chart.NumSets, short(2));
    QCOMPARE(int(chart.NumPoints), 5);
    QCOMPARE(chart.GraphData.Get(1, 3), 303.0);
    // An empty store is not the same as none: the fill then runs through and gives a chart with no
    // sets and no points.
    doc->m_PerfStore = std::make_unique<CPerfStore>();
    // An empty comparison, as its printed page fills the chart: no line, and
    // still a picture.
    CEngPerfCompGraph empty;
    empty.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    empty.SDKPaint = 1;
    empty.FillData(doc);
    QCOMPARE(empty.NumSets, short(0));
    QCOMPARE(int(empty.NumPoints), 0);
    QCOMPARE(empty.SetDrawMode(DRAW_MODE_PRINT), 0);
    QVERIFY(empty.GetPicture());
    doc->OnCloseDocument();
}

void TestFuelEconEngineGraphs::engineLegend()
{
    QPointer<CConfigCompDoc> doc = fixtureComparison({6, 6, 6});
    QVERIFY(doc);
    // The second entry without a table keeps its line, with an empty text.
    doc->m_PerfStore->m_Entries[1]->SetTable(nullptr);
    CEngineProbe chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.SDKPaint = 1;
    for (int curve : {0, 1}) {
        doc->m_CurveChoice = curve;
        chart.FillData(doc);
        QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
        const PLOT_GEOMETRY plot = chart.GetPlotGeometry();
        QVERIFY(plot.HasRanges());
        CRecordingKit kit;
        chart.OnGraphPaint(kit);
        checkLegendBox(kit, plot);
        const CRecordingKit::Box& box = kit.boxes[0];
        // The plot's lower right corner.
        QVERIFY(box.y < plot.bottom + plot.height * 0.1);
        QVERIFY(box.x + box.width > plot.left + plot.width * 0.9);
        // The power chart takes its legend from the descriptions, the torque chart from the
        // comments.
        const std::string kind = curve == 0 ? "D" : "C";
        QCOMPARE(kit.texts.size(), std::size_t{3});
        QCOMPARE(kit.texts[0].text, kind + "0");
        // Entry 1 still has its description D1 and comment C1, but without a table neither is
        // shown. Its empty line keeps entry 2 on the third place.
        QCOMPARE(kit.texts[1].text, std::string());
        QCOMPARE(kit.texts[2].text, kind + "2");
        // Entries run upwards from the bottom in the order of the store, unlike the fuel economy
        // legend, which puts its last set lowest.
        QVERIFY(kit.texts[0].y < kit.texts[1].y && kit.texts[1].y < kit.texts[2].y);
        QCOMPARE(kit.lines.front().colour, 9);
        QCOMPARE(kit.lines.back().colour, 10);
    }
    doc->OnCloseDocument();
}

void TestFuelEconEngineGraphs::aThirdEngineRefillsTheOpenChart()
{
    QPointer<CConfigCompDoc> doc = fixtureComparison({5, 4});
    QVERIFY(doc);
    m_Frame->resize(1000, 700);
    m_Frame->show();
    auto* view = new CEngPerfComparison(*doc);
    // The subwindow takes the view over, so deleting the window at the end deletes the view with
    // it.
    QMdiSubWindow* window = m_Frame->MdiArea()->addSubWindow(view);
    window->resize(820, 440);
    view->OnInitialUpdate();
    window->show();
    // QTRY_VERIFY runs the event loop until the view's pending refresh is done, so that the counts
    // below do not catch a half-finished start.
    QTRY_VERIFY(!view->IsRefreshPending());
    const CTorvaneGraph* chart = view->GetGraph();
    QCOMPARE(chart->NumSets, short(2));
    QVERIFY(doc->AddPowerTable(engineTable(7), "E2", "D2", "C2"));
    // No event is processed between this call and the checks, so the open chart must be refilled
    // within the call. The same chart object is looked at before and after; its seven points come
    // from the new, longest table.
    doc->UpdateAllViews(nullptr);
    QCOMPARE(chart->NumSets, short(3));
    QCOMPARE(int(chart->NumPoints), 7);
    QCOMPARE(chart->ColorData.Values(), (std::vector<int>{9, 12, 10}));
    delete window;
    doc->OnCloseDocument();
}

// --- Views -------------------------------------------------------------------------

void TestFuelEconEngineGraphs::perfCompViewTable()
{
    QPointer<CConfigCompDoc> doc = fixtureComparison({12, 9});
    QVERIFY(doc);
    // Without a comparison document the view draws nothing.
    {
        // The view is given a configuration document, which has no comparison to show.
        CPerfCompView stray(*m_Manual);
        CRecordingCanvas canvas;
        stray.DrawView(canvas);
        QVERIFY(canvas.Texts().empty());
        QVERIFY(canvas.Rectangles().empty());
    }
    // Closing the comparison deletes its view.
    auto* view = new CPerfCompView(*doc);
    CRecordingCanvas canvas;
    view->DrawView(canvas);
    QVERIFY(!canvas.Texts().empty());
    QVERIFY(!canvas.Rectangles().empty());
    const CanvasRect frame = canvas.Rectangles().front();
    // The table has to stay between one eighth and seven eighths of a 1024-unit width, with 3
    // units of slack for its frame: 125 to 899.
    QVERIFY2(frame.left >= 1024 / 8 - 3 && frame.right <= 1024 * 7 / 8 + 3,
             qPrintable(QString("%1 %2").arg(frame.left).arg(frame.right)));
    // Heights run downwards into the negative on this canvas, so the lowest text has the smallest
    // y. The scroll size is positive, hence the changed signs below: it must reach both the lowest
    // text and the frame's bottom.
    int lowest = 0;
    for (const CRecordingCanvas::Text& text : canvas.Texts())
        lowest = std::min(lowest, text.at.y);
    const CanvasSize scroll = view->Lines().GetScrollSize();
    QVERIFY(scroll.cx >= frame.right);
    QVERIFY(scroll.cy >= -lowest);
    QVERIFY(scroll.cy >= -frame.bottom);
    doc->OnCloseDocument();
}

// Offscreen renders of 800 x 400 for a person to look at, and what they
// must show.
void TestFuelEconEngineGraphs::whatAUserSees()
{
    for (int economyUnit : {0, 3}) {
        GetCurrentUser()->m_Units.EconomyUnit = economyUnit;
        CFuelEconGraph chart;
        chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
        chart.SDKPaint = 1;
        chart.FillData(m_Manual);
        QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
        const QImage image = chart.GetImage();
        QCOMPARE(image.size(), QSize(800, 400));
        KeepShot(image, economyUnit == 0 ? QStringLiteral("economy-mpg") : QStringLiteral("economy-l100km"));
        const PLOT_GEOMETRY& plot = chart.GetPlotGeometry();
        // The plot's bottom is measured upwards from the lower edge, image rows downwards from the
        // top. With a bottom of 60 and a height of 300, the area would start at row 400 - 60 - 300
        // = 40.
        const QRect area(int(plot.left), int(400 - plot.bottom - plot.height), int(plot.width),
                         int(plot.height));
        QVERIFY(distinctColours(image, area, {9, 12}));
        // The legend's white box: in the upper right, or the upper left.
        const QRect upperLeft(area.left() + 5, area.top() + 5, area.width() / 4, area.height() / 6);
        const QRect upperRight(area.right() - area.width() / 4 - 5, area.top() + 5, area.width() / 4,
                               area.height() / 6);
        const QRect legend = economyUnit == 3 ? upperLeft : upperRight;
        // More than a quarter of the corner must be white and over 20 pixels black, the box and
        // its text. The corner is a quarter of the plot's width and a sixth of its height, set in
        // by 5 pixels.
        QVERIFY(CountColour(image, legend, Qt::white) > legend.width() * legend.height() / 4);
        QVERIFY(CountColour(image, legend, Qt::black) > 20);
    }
    // The loop leaves L/100km set, and init does not run again within a case.
    GetCurrentUser()->m_Units = EnglishUnitSettings();

    QPointer<CConfigCompDoc> doc = sampleComparison();
    QVERIFY(doc);
    for (int curve : {0, 1}) {
        doc->m_CurveChoice = curve;
        CEngPerfCompGraph chart;
        chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
        chart.SDKPaint = 1;
        chart.FillData(doc);
        QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
        const QImage image = chart.GetImage();
        KeepShot(image, curve == 0 ? QStringLiteral("engines-power") : QStringLiteral("engines-torque"));
        const PLOT_GEOMETRY& plot = chart.GetPlotGeometry();
        const QRect area(int(plot.left), int(400 - plot.bottom - plot.height), int(plot.width),
                         int(plot.height));
        // Four engines, four colours: each curve must show in both charts, so none may be hidden
        // wholly behind another.
        QVERIFY(distinctColours(image, area, {9, 12, 10, 4}));
    }
    auto* view = new CPerfCompView(*doc);
    QMdiSubWindow* window = m_Frame->MdiArea()->addSubWindow(view);
    view->OnInitialUpdate();
    window->resize(800, 400);
    window->show();
    // Lets the window handle its resizing and layout before it is grabbed. The pictures of the
    // table are only kept for viewing and not checked.
    QCoreApplication::processEvents();
    KeepShot(window->grab().toImage(), QStringLiteral("engines-table"));
    window->resize(1100, 400);
    QCoreApplication::processEvents();
    KeepShot(window->grab().toImage(), QStringLiteral("engines-table-whole"));
    // The window and the view in it go before the document they show is closed.
    delete window;
    doc->OnCloseDocument();
}

// The class is declared in this source, so the code moc makes for it is included below, after the
// full declaration.
TORVANE_TEST_CLASS(TestFuelEconEngineGraphs)
#include "test_fuel_econ_engine_graphs.moc"
