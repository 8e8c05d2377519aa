// The gradeability chart over the shipped samples and copies of them (a
// cruise rating, a two-speed axle, an auxiliary box, no reverse gears): its
// points, values and titles, the text of a click on each kind of bar, its
// legend and cruise parts from recorded primitives, its own labels with two
// configurations open (on screen and in its printed copy), its window, and
// what a user sees of it on screen and on paper.
#include "app_test_folders.h"
#include "chart_checks.h"
#include "documents/document_finders.h"
#include "foundation/current_user.h"
#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "model/config.h"
#include "model/gear_entry.h"
#include "needed_tools.h"
#include "performance/result_frame.h"
#include "reports/charts/acceleration_graph.h"
#include "reports/charts/chart_palette.h"
#include "reports/charts/config_report_graphs.h"
#include "reports/charts/grade_graph.h"
#include "reports/charts/graph_views.h"
#include "reports/charts/graph_window.h"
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

#include <functional>
#include <memory>
#include <string>

namespace {

const char* const MANUAL = "Manual T10-1650.cfg";
const char* const AUTOMATIC = "Automatic KB-6 Severe.cfg";

// Holds a chart that already has its window and its data. The constructor creates the window
// first, because drawingOf() reads the drawing out of that window, and fills the chart last. The
// chart dies with this object, so references taken from it must not outlive it.
struct FilledChart {
    std::unique_ptr<CGradeGraph> chart = std::make_unique<CGradeGraph>();
    explicit FilledChart(CConfigDoc* document, QSize size = {800, 400})
    {
        chart->CreateGraph(nullptr, QRect(QPoint(0, 0), size));
        chart->SDKPaint = 1;
        chart->FillData(document);
    }
    CGradeGraph& operator*() { return *chart; }
    CGradeGraph* operator->() { return chart.get(); }
};

// The cast is unchecked, so the chart must already have a CGraphWindow, either from CreateGraph or
// as the target of a CopyTo. The returned reference points into that window.
const CGraphDrawing& drawingOf(const CGraph& chart)
{
    return static_cast<const CGraphWindow*>(chart.GetWindow())->Drawing();
}

// The step of a direction whose flags or indices pass a test; -1 for none.
int findStep(const CConfig& config, Direction direction, const std::function<bool(std::uint8_t)>& test)
{
    // The first match wins. The loop counts in int so that -1 can stand for no match, and each
    // step is narrowed to the byte that the transmission's getters take.
    for (int step = 0; step < StepCount(config, direction); ++step) {
        if (test(static_cast<std::uint8_t>(step)))
            return step;
    }
    return -1;
}

// The information box a click on the chart shows; empty for none.
std::string clickText(CGradeGraph& chart, CConfigDoc* document, int point, int set)
{
    // The sink has to exist before the click, since it records what the click reports. It lives
    // for this one call, so messages of an earlier click are never counted with a later one.
    CScopedRecordingSink sink;
    // A click packs the set into the high word and the point into the low 16 bits: set 1, point 5
    // gives 65536 + 5 = 65541.
    chart.OnHotSpot(document, (static_cast<long>(set) << 16) | point);
    if (sink.Messages().empty())
        return {};
    // Several messages, or one of another kind, give a marker text that matches none of the
    // expected ones, so the calling test fails and prints it.
    if (sink.Messages().size() != 1 || (sink.Messages()[0].flags & MB_ICONINFORMATION) == 0)
        return "<not one information box>";
    return sink.Messages()[0].text;
}

} // namespace

// Three documents are opened once and shared by the tests. A test that changes a configuration
// opens a copy of its own and closes it at the end; the one test that edits results of a shared
// document releases them afterwards. Keep to this, or the outcome of a test starts to depend on
// which ones ran before it.
class TestGradeGraph : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void pointsOfTheSamples_data();
    void pointsOfTheSamples();
    void smallAndNegativeValues();
    void bottomTitles_data();
    void bottomTitles();
    void cruiseRatingTakesTheTopHighBars();
    void clickTexts();
    void legendEntries_data();
    void legendEntries();
    void legendInThePlotsUpperRight_data();
    void legendInThePlotsUpperRight();
    void cruisePartsFromRatedToCruise();
    void ownLabelsWithTwoConfigurationsOpen();
    void anUnfilledChartDrawsNoOverlay();
    void whatAUserSees_data();
    void whatAUserSees();
    void valueLabelsCoverNoBar_data();
    void valueLabelsCoverNoBar();
    void printedPage();
    void inItsView();

private:
    CConfigDoc* openCopy(const std::string& sample, const std::string& name);

    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_App;
    std::unique_ptr<CTestMainWindow> m_Frame;
    // The documents are closed through the application host, not deleted here. A QPointer turns
    // null when its document is destroyed, so it cannot dangle.
    QPointer<CConfigDoc> m_Manual;
    QPointer<CConfigDoc> m_Automatic;
    QPointer<CConfigDoc> m_Cruise;
};

CConfigDoc* TestGradeGraph::openCopy(const std::string& sample, const std::string& name)
{
    // The result may be null, so callers test it with QVERIFY before use.
    return OpenSampleCopy(*m_App, m_Folders->Root(), sample, name);
}

void TestGradeGraph::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-grade-graph", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CReportsTestHost>();
    // A failure in this function makes Qt Test skip every test function, so nothing runs on data
    // files that did not load.
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CTestMainWindow>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Manual = openCopy(MANUAL, "manual.cfg");
    m_Automatic = openCopy(AUTOMATIC, "automatic.cfg");
    m_Cruise = openCopy(MANUAL, "cruise.cfg");
    QVERIFY(m_Manual && m_Automatic && m_Cruise);
    // Only this copy gets the cruise rating. The manual one comes from the same sample and serves
    // as its counterpart without one, which the next checks confirm.
    QVERIFY(PutCruiseRating(*m_Cruise));
    QVERIFY(HasCruiseRating(m_Cruise->GetConfig().GetEngine()));
    QVERIFY(!HasCruiseRating(m_Manual->GetConfig().GetEngine()));
    QVERIFY(m_Automatic->GetConfig().IsAutomatic());
}

void TestGradeGraph::cleanupTestCase()
{
    // The order matters: documents are closed while the window and the host still exist, the
    // window goes before the host that was given it, and the folders holding the opened copies go
    // last.
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestGradeGraph::init()
{
    // Runs before each test function and each of its data rows, so expected titles and numbers do
    // not depend on units set earlier.
    GetCurrentUser()->m_Units = EnglishUnitSettings();
}

void TestGradeGraph::pointsOfTheSamples_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<bool>("withoutReverse");
    QTest::newRow("manual") << MANUAL << false;
    QTest::newRow("automatic") << AUTOMATIC << false;
    QTest::newRow("manual without reverse gears") << MANUAL << true;
}

void TestGradeGraph::pointsOfTheSamples()
{
    QFETCH(QString, sample);
    QFETCH(bool, withoutReverse);
    QPointer<CConfigDoc> document = openCopy(sample.toStdString(), "points.cfg");
    QVERIFY(document);
    CConfig& config = document->GetConfig();
    // After the reverse gears are removed the transmission is checked again, and results are
    // released so that the chart is not filled from figures for the old gearbox.
    if (withoutReverse) {
        config.GetTransmission().SetReverseGearCount(0);
        config.CheckEngineTransmission(true);
        document->GetResults().ReleaseResults();
    }
    const int r = StepCount(config, Direction::Reverse);
    const int f = StepCount(config, Direction::Forward);
    // Works both ways: the untouched samples must have reverse steps, and the edited copy must
    // have none. Otherwise the third row would repeat the first.
    QCOMPARE(r == 0, withoutReverse);
    QVERIFY(f >= 5);

    // The chart is filled before the table is peeked at, since the fill is what has to leave a
    // gradeability result behind.
    FilledChart chart(document);
    const CDataTable* table = document->GetResults().PeekResult(ResultSlot::Gradeability);
    QVERIFY(table);
    // Points run through the reverse steps, one gap, then the forward steps. With r = 2 and f = 10
    // that is 13 points: 0 and 1 reverse, 2 the gap, 3 to 12 forward. Without reverse gears the
    // gap is point 0.
    QCOMPARE(int(chart->NumPoints), f + r + 1);
    // The gap: no bars, no labels.
    const auto gap = static_cast<std::size_t>(r);
    QCOMPARE(chart->LabelText[gap], std::string());
    for (std::size_t set = 0; set < 2; ++set) {
        QCOMPARE(chart->GraphData.Get(set, gap), 0.0);
        QCOMPARE(chart->DataLabelText.Row(set)[gap], std::string());
    }
    for (int i = 0; i < f + r + 1; ++i) {
        if (i == r)
            continue;
        const auto p = static_cast<std::size_t>(i);
        const bool forward = i > r;
        // With r = 2, point 5 is forward step 5 - 2 - 1 = 2, while point 1 is simply reverse step
        // 1.
        const int step = forward ? i - r - 1 : i;
        QCOMPARE(chart->LabelText[p], config.GetGearLabel(forward ? Direction::Forward : Direction::Reverse,
                                                          static_cast<std::uint8_t>(step)));
        // Table rows have the same index as the points. Column 3 feeds the low bars (set 0) and
        // column 7 the high bars (set 1); a negative grade is charted as 0.
        QCOMPARE(chart->GraphData.Get(0, p), std::max(0.0, table->GetDouble(i, 3)));
        QCOMPARE(chart->GraphData.Get(1, p), std::max(0.0, table->GetDouble(i, 7)));
    }
    QCOMPARE(chart->LeftTitle, std::string("Grade, %"));
    QCOMPARE(chart->ColorData.Values(), (std::vector<int>{9, 12}));
    QCOMPARE(chart->GraphType, GRAPH_BAR);
    QCOMPARE(chart->NumSets, short(2));
    QCOMPARE(chart->Hot, short(1));
    document->OnCloseDocument();
}

// Writes chosen grades into the result table and fills a second chart from it, to see which values
// get a label of their own and what becomes of a negative one.
void TestGradeGraph::smallAndNegativeValues()
{
    // This fill comes before the edits and is not read again; the chart that is checked is the
    // second one, filled after them.
    FilledChart first(m_Manual);
    const int r = StepCount(m_Manual->GetConfig(), Direction::Reverse);
    // The raw grade columns of the first two forward rows; the fill's unit
    // and note passes leave them alone.
    CDataTable* table = m_Manual->GetResults().GetResultTable(RESULT_GRADEABILITY);
    // Four cases: 0.4 keeps its bar and gets the label "0.4"; -1.2 gets a bar of 0 but its true
    // value as label; 1.0 is the edge and gets no label; 12.5 gets none either.
    table->SetDouble(0.4, r + 1, 3);
    table->SetDouble(-1.2, r + 1, 7);
    table->SetDouble(1.0, r + 2, 3);
    table->SetDouble(12.5, r + 2, 7);
    FilledChart chart(m_Manual);
    // Drops the edited table, because this document is shared and later tests would otherwise
    // chart the made-up grades. The chart keeps its own copy of the values, which the checks below
    // read.
    m_Manual->GetResults().ReleaseResults();
    const auto p = static_cast<std::size_t>(r + 1);
    QCOMPARE(chart->GraphData.Get(0, p), 0.4);
    QCOMPARE(chart->DataLabelText.Row(0)[p], std::string("0.4"));
    QCOMPARE(chart->GraphData.Get(1, p), 0.0);
    QCOMPARE(chart->DataLabelText.Row(1)[p], std::string("-1.2"));
    QCOMPARE(chart->DataLabelText.Row(0)[p + 1], std::string());
    QCOMPARE(chart->DataLabelText.Row(1)[p + 1], std::string());
}

void TestGradeGraph::bottomTitles_data()
{
    QTest::addColumn<bool>("twoSpeedAxle");
    QTest::addColumn<bool>("auxiliaryBox");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << false << false << "Gear";
    QTest::newRow("auxiliary box") << false << true << "Gear (gear number, aux ratio)";
    QTest::newRow("two-speed axle") << true << false << "Gear (gear number, axle speed)";
    // With both present, the axle speed takes the title and the auxiliary ratio is not named in
    // it.
    QTest::newRow("both") << true << true << "Gear (gear number, axle speed)";
}

void TestGradeGraph::bottomTitles()
{
    QFETCH(bool, twoSpeedAxle);
    QFETCH(bool, auxiliaryBox);
    QFETCH(QString, title);
    QPointer<CConfigDoc> document = openCopy(MANUAL, "titles.cfg");
    QVERIFY(document);
    CConfig& config = document->GetConfig();
    if (twoSpeedAxle) {
        config.GetAxles().SetSpeedCount(2);
        config.GetAxles().SetRatio(0, 4.11);
        config.GetAxles().SetRatio(1, 2.64);
    }
    if (auxiliaryBox) {
        config.GetTransmission().SetAuxRatioCount(2);
        // The setter takes four ratios, but the count above is 2, so 1.0 and 1.31 are the ones
        // that matter here.
        config.GetTransmission().SetAuxRatios({1.0, 1.31, 1.0, 1.0});
    }
    // Has to follow all the changes and precede the fill: the steps looked up below come from the
    // checked transmission, and results of the unchanged sample must not be charted.
    config.CheckEngineTransmission(true);
    document->GetResults().ReleaseResults();
    FilledChart chart(document);
    QCOMPARE(QString::fromStdString(chart->BottomTitle), title);

    // Their remark in the box of a click on a step that has one.
    const int r = StepCount(config, Direction::Reverse);
    const CTransmission& transmission = config.GetTransmission();
    // The auxiliary box is tested first, so the row with both checks the auxiliary remark although
    // its title names the axle speed.
    if (auxiliaryBox) {
        const int step = findStep(config, Direction::Forward, [&](std::uint8_t s) {
            // The index counts from 0 and the remark from 1, so index 1 is shown as "Aux. Ratio
            // Number = 2".
            return transmission.GetAuxIndex(Direction::Forward, s) == 1;
        });
        // A step of -1 would turn the point below into r, which is the gap, so the search has to
        // succeed before a click is made.
        QVERIFY(step >= 0);
        QVERIFY(clickText(*chart, document, r + 1 + step, 1).find("\n  (Aux. Ratio Number = 2)\n\n") !=
                std::string::npos);
    } else if (twoSpeedAxle) {
        const int step = findStep(config, Direction::Forward, [&](std::uint8_t s) {
            return transmission.GetAxleIndex(Direction::Forward, s) != 0;
        });
        QVERIFY(step >= 0);
        QVERIFY(clickText(*chart, document, r + 1 + step, 0).find("\n  (Axle Speed = H)\n\n") !=
                std::string::npos);
    }
    document->OnCloseDocument();
}

// The table carries extra rows after those of the points, with cruise figures for the top two
// gears. Their high values replace the last two high bars, and the chart remembers the difference
// from the rated ones.
void TestGradeGraph::cruiseRatingTakesTheTopHighBars()
{
    FilledChart chart(m_Cruise);
    const CDataTable* table = m_Cruise->GetResults().PeekResult(ResultSlot::Gradeability);
    QVERIFY(table);
    const int n = chart->NumPoints;
    QVERIFY(table->GetRowCount() >= n + 3);
    // With n = 13, rows 14 and 15 belong to points 11 and 12. The equal headings confirm that the
    // first cruise row is for the same gear as the last point but one.
    QCOMPARE(table->GetRowHeading(n + 1), table->GetRowHeading(n - 2));
    for (int k = 0; k < 2; ++k) {
        const auto p = static_cast<std::size_t>(n - 2 + k);
        const double cruise = std::max(0.0, table->GetDouble(n + 1 + k, 7));
        QCOMPARE(chart->GraphData.Get(1, p), cruise);
        // The cruise value is cut off at 0 but the rated one is not: a cruise value of 1.5 over a
        // rated -0.5 gives an increment of 2.0.
        QCOMPARE(chart->GetCruiseIncrement()[static_cast<std::size_t>(k)],
                 cruise - table->GetDouble(n - 2 + k, 7));
        // The low bars stay the rated ones.
        QCOMPARE(chart->GraphData.Get(0, p), std::max(0.0, table->GetDouble(n - 2 + k, 3)));
    }
    // If both increments were 0, the comparisons above could pass for a rating that changes
    // nothing.
    QVERIFY(chart->GetCruiseIncrement()[0] != 0.0 || chart->GetCruiseIncrement()[1] != 0.0);
    QVERIFY(chart->HasCruiseParts());

    // Without a cruise rating there is nothing to add.
    FilledChart rated(m_Manual);
    QVERIFY(!rated->HasCruiseParts());
    QCOMPARE(rated->GetCruiseIncrement()[0], 0.0);
    QCOMPARE(rated->GetCruiseIncrement()[1], 0.0);
}

void TestGradeGraph::clickTexts()
{
    // A manual's third gear, its high bar.
    {
        FilledChart chart(m_Manual);
        const CConfig& config = m_Manual->GetConfig();
        const int r = StepCount(config, Direction::Reverse);
        const int step = findStep(config, Direction::Forward, [&](std::uint8_t s) {
            // Gear indices count from 0, so index 2 is the third gear.
            return config.GetTransmission().GetTransGearIndex(Direction::Forward, s) == 2;
        });
        QVERIFY(step >= 0);
        const int point = r + 1 + step;
        const double value = chart->GraphData.Get(1, static_cast<std::size_t>(point));
        // The reduction is worked out here from the same transmission, axles and step, so the
        // whole text can be compared, down to two decimals for the grade and three for the
        // reduction.
        const double reduction = GetTotalReduction(config.GetTransmission(), config.GetAxles(),
                                                   Direction::Forward, static_cast<std::uint8_t>(step));
        QCOMPARE(clickText(*chart, m_Manual, point, 1),
                 FormatC("Forward gear 3:\n\nShift RPM Gradeability:\t%.02f\nTotal Reduction:\t\t%.03f\n",
                         value, reduction));
        QVERIFY(clickText(*chart, m_Manual, point, 0).find("\nTop Gear Gradeability:\t") !=
                std::string::npos);
        // Calling rfind with position 0 tests only the start of the text. Point 0 is the first
        // reverse step, as this sample has reverse gears.
        QVERIFY(clickText(*chart, m_Manual, 0, 0).rfind("Reverse gear 1:\n\n", 0) == 0);
        // The gap is no gear.
        QCOMPARE(clickText(*chart, m_Manual, r, 0), std::string());
    }
    // An automatic's converter and lockup steps.
    {
        FilledChart chart(m_Automatic);
        const CConfig& config = m_Automatic->GetConfig();
        const CTransmission& transmission = config.GetTransmission();
        const int r = StepCount(config, Direction::Reverse);
        const int converter = findStep(config, Direction::Forward, [&](std::uint8_t s) {
            return (transmission.GetGearFlags(Direction::Forward, s) & GEAR_CONVERTER) != 0;
        });
        const int lockup = findStep(config, Direction::Forward, [&](std::uint8_t s) {
            return (transmission.GetGearFlags(Direction::Forward, s) & GEAR_LOCKUP) != 0;
        });
        QVERIFY(converter >= 0 && lockup >= 0);
        // The low bar is clicked on the converter step and the high bar on the lockup step, so
        // both captions of an automatic are covered as well as both remarks.
        const std::string inConverter = clickText(*chart, m_Automatic, r + 1 + converter, 0);
        QVERIFY2(inConverter.find(":\n  (Converter)\n\nMinimum RPM Gradeability:\t") != std::string::npos,
                 inConverter.c_str());
        const std::string closing = "\n(excluding converter torque ratio)\n";
        // Tests that the text ends with the remark. The size is compared first because the
        // unsigned subtraction would wrap round for a shorter text.
        QVERIFY(inConverter.size() > closing.size() &&
                inConverter.compare(inConverter.size() - closing.size(), closing.size(), closing) == 0);
        const std::string inLockup = clickText(*chart, m_Automatic, r + 1 + lockup, 1);
        QVERIFY2(inLockup.find(":\n  (Lockup)\n\nMaximum RPM Gradeability:\t") != std::string::npos,
                 inLockup.c_str());
        QVERIFY(inLockup.find("excluding") == std::string::npos);
    }
    // A cruise rating's top gear: the high bar tells both values, the low
    // one only its own.
    {
        FilledChart chart(m_Cruise);
        const CConfig& config = m_Cruise->GetConfig();
        const int top = chart->NumPoints - 1;
        const double value = chart->GraphData.Get(1, static_cast<std::size_t>(top));
        const int step = StepCount(config, Direction::Forward) - 1;
        // Turns the index from 0 into a gear number from 1; the 1u makes it unsigned, as %u
        // requires.
        const unsigned gear =
            config.GetTransmission().GetTransGearIndex(Direction::Forward, std::uint8_t(step)) + 1u;
        const double reduction = GetTotalReduction(config.GetTransmission(), config.GetAxles(),
                                                   Direction::Forward, static_cast<std::uint8_t>(step));
        QCOMPARE(
            clickText(*chart, m_Cruise, top, 1),
            FormatC("Forward gear %u:\n\nShift RPM Gradeability:\t%.02f\nCruise Power Gradeability:\t%.02f\n"
                    "Total Reduction:\t\t%.03f\n",
                    gear, value - chart->GetCruiseIncrement()[1], value, reduction));
        const std::string low = clickText(*chart, m_Cruise, top, 0);
        QVERIFY(low.find("Top Gear Gradeability:\t") != std::string::npos);
        QVERIFY(low.find("Cruise Power") == std::string::npos);
    }
}

void TestGradeGraph::legendEntries_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("manual") << 0 << QStringList{"Top Gear", "Shift RPM"};
    QTest::newRow("automatic") << 1 << QStringList{"Minimum RPM", "Maximum RPM"};
    QTest::newRow("cruise rating") << 2 << QStringList{"Top Gear", "Shift RPM", "Cruise Power"};
}

// Checks the entries the chart lists for its document, then draws them into a recording kit, which
// keeps texts and boxes in the order they were drawn.
void TestGradeGraph::legendEntries()
{
    QFETCH(int, which);
    QFETCH(QStringList, entries);
    CConfigDoc* document = which == 0 ? m_Manual.data() : which == 1 ? m_Automatic.data() : m_Cruise.data();
    FilledChart chart(document);
    QStringList legend;
    for (const std::string& entry : chart->GetLegendEntries())
        legend << QString::fromStdString(entry);
    QCOMPARE(legend, entries);

    // Drawn top to bottom in the listed order.
    PLOT_GEOMETRY plot;
    plot.xMin = -0.5;
    plot.xMax = 10.5;
    plot.yMax = 40.0;
    plot.left = 60.0;
    plot.bottom = 40.0;
    plot.width = 600.0;
    plot.height = 300.0;
    CMeasuringChartKit kit;
    DrawGradeLegend(kit, plot, 120, chart->GetLegendEntries(), chart->PatternData, chart->ColorData);
    QCOMPARE(kit.texts.size(), std::size_t(entries.size()));
    QStringList topDown;
    // The legend is drawn from its lowest line upwards, so the record is read backwards to get the
    // order a reader sees. The loop below confirms it: y grows upwards and rises with each text.
    for (auto it = kit.texts.rbegin(); it != kit.texts.rend(); ++it)
        topDown << QString::fromStdString(it->text);
    QCOMPARE(topDown, entries);
    for (std::size_t j = 1; j < kit.texts.size(); ++j)
        QVERIFY(kit.texts[j].y > kit.texts[j - 1].y);
    // A swatch of each set's colour, the cruise part's green last.
    QCOMPARE(kit.boxes.size(), std::size_t(entries.size() + 1));
    const std::vector<int> colours{9, 12, 10};
    // Swatches are also recorded from the bottom up, so they are counted from the end. With three
    // entries there are four boxes: index 3 has colour 9, index 2 has 12 and index 1 has 10.
    for (std::size_t t = 0; t < kit.texts.size(); ++t)
        QCOMPARE(kit.boxes[kit.boxes.size() - 1 - t].colour, colours[t]);
}

void TestGradeGraph::legendInThePlotsUpperRight_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("yMin");
    QTest::addColumn<bool>("shown"); // else too small to read: left out
    QTest::newRow("a window") << 600.0 << 300.0 << 0.0 << true;
    QTest::newRow("a large page chart") << 3000.0 << 2000.0 << 0.0 << true;
    // The legend may take 0.3 of the plot's width and 0.35 of its height. A width of 200 leaves it
    // 60 units, and the height of 60 in the next row leaves it 21, too little for readable text.
    QTest::newRow("a narrow plot") << 200.0 << 300.0 << 0.0 << false;
    QTest::newRow("a low plot") << 600.0 << 60.0 << 0.0 << false;
    QTest::newRow("an axis below 0") << 600.0 << 300.0 << -10.0 << true;
}

void TestGradeGraph::legendInThePlotsUpperRight()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, yMin);
    PLOT_GEOMETRY plot;
    plot.xMin = -0.5;
    plot.xMax = 10.5;
    plot.yMin = yMin;
    plot.yMax = 40.0;
    plot.left = 60.0;
    plot.bottom = 40.0;
    plot.width = width;
    plot.height = height;
    CMeasuringChartKit kit;
    // Three entries but only two colours: the cruise entry's colour is not taken from this list.
    DrawGradeLegend(kit, plot, 120, {"Top Gear", "Shift RPM", "Cruise Power"}, {}, {9, 12});
    QFETCH(bool, shown);
    if (!shown) {
        // Nothing at all may be drawn, so an empty frame without its texts would fail too.
        QVERIFY(kit.boxes.empty() && kit.texts.empty());
        return;
    }
    // The last scale set on the kit is the one used. The legend may shrink from the requested 120
    // to fit, but not below the readable limit.
    QVERIFY(kit.scales.back() <= 120 && kit.scales.back() >= READABLE_TEXT_SCALE);
    QVERIFY(!kit.boxes.empty());
    const CMeasuringChartKit::BOX& box = kit.boxes[0];
    QCOMPARE(box.style, LEGEND_BOX_STYLE);
    QCOMPARE(box.colour, 15);
    // The extra unit here and in the next check allows for rounding to whole units.
    QVERIFY(box.height <= 0.35 * height + 1);
    QVERIFY(box.width <= 0.3 * width + 1);
    // Inside the plot, in its upper right: an "O" from its right edge and
    // from the top of the plot.
    const double o = 7.0 * kit.scales.back() / 100.0;
    QVERIFY(std::abs(box.x + box.width + o - (plot.left + plot.width)) <= 2.0);
    // The height is measured up to 40 parts of the whole axis range. With yMin = 0 that is the
    // full 300 units, so the top edge is 40 + 300 = 340. With yMin = -10 it is 300 * 40 / 50 =
    // 240, which puts the edge at 280.
    QVERIFY(std::abs(box.y + box.height + o - (plot.bottom + plot.height * 40.0 / (40.0 - yMin))) <= 2.0);
    QVERIFY(box.y >= plot.bottom);

    // A kit that refuses the text scale gets no legend.
    CMeasuringChartKit refusing;
    refusing.refuseScale = true;
    DrawGradeLegend(refusing, plot, 120, {"Top Gear", "Shift RPM"}, {}, {9, 12});
    QVERIFY(refusing.boxes.empty() && refusing.texts.empty());
}

void TestGradeGraph::cruisePartsFromRatedToCruise()
{
    PLOT_GEOMETRY plot;
    plot.xMin = -0.5;
    plot.xMax = 9.5;
    plot.yMax = 20.0;
    plot.left = 100.0;
    plot.bottom = 50.0;
    plot.width = 1000.0;
    plot.height = 400.0;
    // Ten points of 100 units; 20 units a percent.
    CMeasuringChartKit kit;
    // The two lists are the high bars' values and the cruise increments of the last two points,
    // here 8 and 9. Point 9 has an increment of 0, so it gets no box.
    DrawGradeCruiseParts(kit, plot, 10, {6.0, 4.0}, {1.5, 0.0}, false);
    QCOMPARE(kit.boxes.size(), std::size_t(1));
    const CMeasuringChartKit::BOX& part = kit.boxes[0];
    // Point 8's high bar, from 4.5 % to 6 %, in the cruise colour.
    QCOMPARE(part.x, 100 + 850);
    QCOMPARE(part.width, 30);
    // The part starts at the rated value, 6.0 - 1.5 = 4.5, times 20 units, which is 90 above the
    // plot's bottom. Its height is 1.5 * 20 = 30.
    QCOMPARE(part.y, 50 + 90);
    QCOMPARE(part.height, 30);
    QCOMPARE(part.colour, 10);

    // Monochrome: black in the cruise hatch; a cruise value below the rated
    // one adds nothing.
    CMeasuringChartKit monochrome;
    DrawGradeCruiseParts(monochrome, plot, 10, {6.0, 4.0}, {1.5, -2.0}, true);
    QCOMPARE(monochrome.boxes.size(), std::size_t(1));
    QCOMPARE(monochrome.boxes[0].colour, 0);
    QCOMPARE(monochrome.boxes[0].style, 22);

    // A flat axis draws none.
    PLOT_GEOMETRY flat = plot;
    // Equal ends leave a range of 0, by which no height could be scaled.
    flat.yMax = flat.yMin;
    CMeasuringChartKit none;
    DrawGradeCruiseParts(none, flat, 10, {6.0, 4.0}, {1.5, 1.0}, false);
    QVERIFY(none.boxes.empty());
}

// Each chart has to take its texts from the document it was filled with, not from the
// configuration selected at the time. Both are therefore redrawn and copied once with each
// document selected.
void TestGradeGraph::ownLabelsWithTwoConfigurationsOpen()
{
    FilledChart manual(m_Manual);
    FilledChart automatic(m_Automatic);
    CGradeGraph manualCopy;
    CGradeGraph automaticCopy;
    for (CConfigDoc* current : {m_Manual.data(), m_Automatic.data()}) {
        m_App->Finders().SetSelectedConfig(current);
        QCOMPARE(m_App->Finders().GetCurrentConfigDoc(), current);
        QCOMPARE(manual->SetDrawMode(DRAW_MODE_DRAW), 0);
        QCOMPARE(automatic->SetDrawMode(DRAW_MODE_DRAW), 0);
        QVERIFY(HasDrawnText(drawingOf(*manual), "Top Gear"));
        QVERIFY(!HasDrawnText(drawingOf(*manual), "Minimum RPM"));
        QVERIFY(HasDrawnText(drawingOf(*automatic), "Minimum RPM"));
        QVERIFY(!HasDrawnText(drawingOf(*automatic), "Top Gear"));

        // The printed copies, monochrome as printing makes them.
        manual->SetHatchStyles();
        automatic->SetHatchStyles();
        QCOMPARE(manual->CopyTo(manualCopy, DRAW_STYLE_MONOCHROME), 0);
        QCOMPARE(automatic->CopyTo(automaticCopy, DRAW_STYLE_MONOCHROME), 0);
        QVERIFY(HasDrawnText(drawingOf(manualCopy), "Shift RPM"));
        QVERIFY(!HasDrawnText(drawingOf(manualCopy), "Maximum RPM"));
        QVERIFY(HasDrawnText(drawingOf(automaticCopy), "Maximum RPM"));
        QVERIFY(!HasDrawnText(drawingOf(automaticCopy), "Shift RPM"));
    }
    // Clears the selection so that later tests do not start with one left over from here.
    m_App->Finders().SetSelectedConfig(nullptr);

    // The cruise differences travel with the copy.
    FilledChart cruise(m_Cruise);
    CGradeGraph cruiseCopy;
    QCOMPARE(cruise->CopyTo(cruiseCopy, DRAW_STYLE_COLOUR), 0);
    QCOMPARE(cruiseCopy.GetCruiseIncrement(), cruise->GetCruiseIncrement());
    QVERIFY(HasDrawnText(drawingOf(cruiseCopy), "Cruise Power"));
}

void TestGradeGraph::anUnfilledChartDrawsNoOverlay()
{
    CGradeGraph chart;
    chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
    chart.SDKPaint = 1;
    // Setting the draw mode still reports success; only the drawing on top of the chart stays
    // empty.
    QCOMPARE(chart.SetDrawMode(DRAW_MODE_DRAW), 0);
    QVERIFY(drawingOf(chart).IsEmpty());
}

void TestGradeGraph::whatAUserSees_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("manual") << 0;
    QTest::newRow("automatic") << 1;
    QTest::newRow("cruise") << 2;
}

void TestGradeGraph::whatAUserSees()
{
    QFETCH(int, which);
    CConfigDoc* document = which == 0 ? m_Manual.data() : which == 1 ? m_Automatic.data() : m_Cruise.data();
    FilledChart chart(document);
    QCOMPARE(chart->SetDrawMode(DRAW_MODE_DRAW), 0);
    const QImage image = chart->GetImage();
    QCOMPARE(image.size(), QSize(800, 400));
    KeepShot(image, QStringLiteral("grade-") + QTest::currentDataTag());

    const PLOT_GEOMETRY& plot = chart->GetPlotGeometry();
    QVERIFY(plot.HasRanges());
    // The plot geometry measures upwards from the bottom of the chart and QImage downwards from
    // the top, so the plot's top edge is 400 - bottom - height in image rows.
    const QRect plotArea(int(plot.left), int(400 - plot.bottom - plot.height), int(plot.width),
                         int(plot.height));
    QVERIFY(CountColour(image, plotArea, GraphColour(9)) > 100);
    QVERIFY(CountColour(image, plotArea, GraphColour(12)) > 100);
    // The cruise colour fills just a part of the last one or two bars, so far fewer pixels are
    // asked for.
    if (which == 2)
        QVERIFY(CountColour(image, plotArea, GraphColour(10)) > 10);

    // The legend: the framed white box, white behind its dark text.
    QRectF legend;
    for (const CGraphDrawing::ITEM& item : drawingOf(*chart).Items()) {
        // Takes the first shape with a white fill and an outline. Swatches have other fill
        // colours, so they do not match.
        if (!item.path.isEmpty() && item.brush.color() == GraphColour(15) && item.pen.style() != Qt::NoPen) {
            legend = item.path.boundingRect();
            break;
        }
    }
    QVERIFY(!legend.isEmpty());
    QVERIFY(plotArea.contains(legend.toRect()));
    // Moves in by two pixels on each side so that the frame's own dark line is not counted as
    // text.
    const QRect inside = legend.toRect().adjusted(2, 2, -2, -2);
    const int area = inside.width() * inside.height();
    QVERIFY(CountColour(image, inside, Qt::white) > area / 2);
    QVERIFY(CountColour(image, inside, Qt::black) > 20);
}

void TestGradeGraph::valueLabelsCoverNoBar_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("zeroShown");
    // The top gear cannot climb at its shift speed: its high bar's "0.0"
    // stands beside its low bar, and where the bars are narrow, over it. In
    // a tile of a 1024x700 screen it has no clear place (the low bar beside
    // it, the plot's edge on its other side) and is left out; in larger
    // charts it stands clear, over the bar or higher.
    QTest::newRow("a tile of 1024x700") << QSize(250, 270) << false;
    QTest::newRow("a tile of 1920x1080") << QSize(500, 460) << true;
    QTest::newRow("a window") << QSize(800, 400) << true;
    QTest::newRow("the printed page") << QSize(1400, 700) << true;
}

// Draws the chart and looks in the finished picture for bar colours within each drawn number's
// rectangle. Going by pixels, it needs no knowledge of how the labels were placed.
void TestGradeGraph::valueLabelsCoverNoBar()
{
    QFETCH(QSize, size);
    QFETCH(bool, zeroShown);
    FilledChart chart(m_Manual, size);
    const auto top = static_cast<std::size_t>(chart->NumPoints - 1);
    // The label exists in the chart's data at every size. What differs between the rows is whether
    // it gets drawn, which the last check of this test compares.
    QCOMPARE(chart->DataLabelText.Row(1)[top], std::string("0.0"));
    QCOMPARE(chart->SetDrawMode(DRAW_MODE_DRAW), 0);
    const QImage image = chart->GetImage();
    KeepShot(image, QStringLiteral("grade-labels-") + QTest::currentDataTag());
    bool zero = false;
    for (const CGraphDrawing::ITEM& item : drawingOf(*chart).Items()) {
        bool number = false;
        item.text.toDouble(&number);
        // Legend entries and titles are not numbers and are passed over. Any drawn text that is a
        // plain number is checked, whatever it labels.
        if (!number || item.text.contains(QLatin1Char('%')))
            continue;
        zero = zero || item.text == QLatin1String("0.0");
        // toAlignedRect rounds outwards to whole pixels, so one pixel is taken off each side;
        // otherwise a label merely touching a bar would count as covering it.
        const QRect label = item.textRect.toAlignedRect().adjusted(1, 1, -1, -1);
        QVERIFY2(CountColour(image, label, GraphColour(9)) == 0 &&
                     CountColour(image, label, GraphColour(12)) == 0,
                 qPrintable(item.text + QStringLiteral(" over a bar")));
    }
    QCOMPARE(zero, zeroShown);
}

void TestGradeGraph::printedPage()
{
    std::unique_ptr<CTorvaneGraph> chart;
    std::unique_ptr<CTorvaneGraph> copy;
    // The factory hands back a pair: one chart to fill and one to receive the monochrome copy that
    // is printed. Both have to be gradeability charts for the copy to carry the cruise parts.
    QVERIFY(MakeConfigReportGraphs(PAGE_GRADEABILITY, chart, copy));
    QVERIFY(dynamic_cast<CGradeGraph*>(chart.get()) && dynamic_cast<CGradeGraph*>(copy.get()));
    chart->CreateGraph(nullptr, QRect(0, 0, 1400, 700));
    chart->SDKPaint = 1;
    chart->FillData(m_Cruise);
    chart->SetHatchStyles();
    QCOMPARE(chart->CopyTo(*copy, DRAW_STYLE_MONOCHROME), 0);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("gradeability.pdf"));
    // Printing is checked before the outside tools are asked for, so this much is tested even
    // where they are not installed.
    QVERIFY(PrintChartToPdf(*copy, pdf));
    REQUIRE_TOOLS("pdftotext", "pdftoppm");
    const QString text = PdfText(pdf);
    QVERIFY2(!text.isNull(), "pdftotext could not read the printed PDF");
    for (const char* wanted : {"Grade, %", "Top Gear", "Shift RPM", "Cruise Power", "Gear"})
        QVERIFY2(text.contains(QString::fromLatin1(wanted)),
                 qPrintable(QString::fromLatin1(wanted) + " in: " + text));
    const QImage page = PdfPage(pdf, folder.filePath(QStringLiteral("page")));
    QVERIFY(!page.isNull());
    KeepShot(page, QStringLiteral("grade-printed"));
    // The picture's plot at 100 dots per inch holds the dark bars.
    const QRect plot(100 + 70, 100 + 35, 700 - 140, 350 - 70);
    QVERIFY(CountColour(page, plot, Qt::black) > 500);
    // The picture ends at row 100 + 350 = 450, so the band from row 600 has to stay empty. A chart
    // printed too large would reach into it.
    QVERIFY(CountColour(page, QRect(0, 600, 800, 300), Qt::black) == 0);

    // No other page gets these charts.
    QVERIFY(!MakeConfigReportGraphs(PAGE_ACCELERATION, chart, copy));
    QVERIFY(!chart && !copy);
}

void TestGradeGraph::inItsView()
{
    const CViewFormats charts;
    QVERIFY(m_Manual->GetResults().CanOpenResultWindow(ResultWindow::Gradeability, charts));
    // The same call opens the window now and closes it at the end of the test.
    m_Manual->GetResults().ToggleResultWindow(ResultWindow::Gradeability, charts);
    auto* view = m_Manual->FindView<CGradeabilityView>();
    QVERIFY(view);
    QCOMPARE(view->GetViewTitle(), std::string("Gradeability"));
    m_Frame->resize(1000, 700);
    m_Frame->show();
    view->GetParentFrame()->setGeometry(0, 0, 820, 460);
    QVERIFY(QTest::qWaitForWindowExposed(m_Frame.get()));
    // The view refreshes later, from the event loop. QTRY_VERIFY keeps that loop running while it
    // waits; checking the drawing straight away could find it not yet made.
    QTRY_VERIFY(!view->IsRefreshPending());
    QVERIFY(view->GetFrameCaption().endsWith(":- Gradeability"));
    const auto* chart = static_cast<const CGradeGraph*>(view->GetGraph());
    QCOMPARE(chart->GetDrawMode(), DRAW_MODE_DRAW);
    QVERIFY(HasDrawnText(drawingOf(*chart), "Top Gear"));
    KeepShot(m_Frame->grab().toImage(), QStringLiteral("grade-window"));

    // A click on a bar of the view's chart: an information box.
    {
        CScopedRecordingSink sink;
        const int r = StepCount(m_Manual->GetConfig(), Direction::Reverse);
        // The same packing as in clickText(): set 1 and point r + 1, the first forward step, just
        // past the gap.
        view->OnGraphMessage((1L << 16) | (r + 1));
        QCOMPARE(sink.Messages().size(), std::size_t(1));
        QVERIFY(sink.Messages()[0].text.rfind("Forward gear 1:\n", 0) == 0);
    }
    m_Manual->GetResults().ToggleResultWindow(ResultWindow::Gradeability, charts);
    // Qt deletes an object passed to deleteLater() only when its deferred delete event is handled.
    // Sending those events now lets the closed view disappear before it is looked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_Manual->FindView<CGradeabilityView>());
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
TORVANE_TEST_CLASS(TestGradeGraph)
#include "test_grade_graph.moc"
