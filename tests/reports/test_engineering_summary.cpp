// The Engineering Vehicle Summary: its component data sections on a recording
// canvas for a table of sample configurations (nothing set, the shipped
// manual and automatic samples in hp and metric, with their trailers, load,
// air conditioning and axles changed), its pages at the two access levels,
// without a configuration and without a fuel table, the largest sample kept
// above the footer, the tables a job builds and frees for it, and the pages of
// both samples printed to PDF and read back.
//
// TORVANE_SHOTS_DIR=<folder> keeps every printed page as a PNG.
#include "app_test_folders.h"
#include "component_edits.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/recording_canvas.h"
#include "model/config.h"
#include "performance/result_frame.h"
#include "report_drawing_fixture.h"
#include "reports/pages/report_job.h"
#include "reports/printing/report_printer.h"
#include "reports/tables/eng_fuel_table.h"
#include "reports/tables/eng_gear_table.h"
#include "reports/tables/engine_power_table.h"
#include "reports/views/config_view.h"
#include "reports_test_host.h"
#include "test_classes.h"
#include "test_main_window.h"
#include "uikit/painter_canvas.h"
#include "unknown_access_level.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both names are files in the samples folder of the source tree. initTestCase opens them once and
// the tests share the two documents, so a test that edits a configuration does so on a copy of its
// own.
const char* const MANUAL_SAMPLE = "Manual T10-1650.cfg";
const char* const AUTOMATIC_SAMPLE = "Automatic KB-6 Severe.cfg";
// Logical units of the page given to PrintPage. Vertical positions go down from 0 into negative
// numbers, so a lower position is a smaller y and the bottom is -1050.
constexpr int PAGE_WIDTH = 800;
constexpr int PAGE_BOTTOM = -1050;
// Passed to PreparePrintPage wherever the pages go to recording canvases; nothing is sent to a
// real printer with it.
const PRINT_DEVICE kPrinter{600, 600, 5100};

// A printing view of one configuration.
class CSummaryDrawing : public CDrawingFixture {
public:
    // The configuration is borrowed and must outlive the drawing. It may be null: that is how the
    // pages without a configuration are tested.
    explicit CSummaryDrawing(CConfig* config) : m_Config(config) {}
    std::string GetViewTitle() const override { return "Engineering"; }
    CConfig* GetConfig() const override { return m_Config; }

    // The layout a printed page gives the sections, the position where the
    // page frame leaves it.
    void LayOutPage(CCanvas& dc)
    {
        // Sections drawn directly, without a job and its page frame, would find none of these
        // values set. A test therefore calls this first for every canvas it hands straight to a
        // section.
        m_nPageWidth = PAGE_WIDTH;
        m_nLeftMargin = 10;
        m_nRightMargin = 10;
        m_nColumnGap = 40;
        // The text area lies 10 units inside the page at the left, the right and the bottom: 800 -
        // 10 = 790 and -1050 + 10 = -1040.
        m_rcText = {10, -20, 790, PAGE_BOTTOM + 10};
        m_nLineStep = m_nLineStep11pt;
        dc.MoveTo(10, -105);
    }

private:
    // Not owned; null stands for a view that has no configuration.
    CConfig* m_Config;
};

// The value drawn on the label's line right of it, before the next label;
// "" when none; "<no label>" when the label is not drawn.
QString valueOf(const CRecordingCanvas& canvas, const std::string& label)
{
    // The label found fixes the line: what follows looks at texts with exactly its y.
    const CRecordingCanvas::Text* found = canvas.FindText(label);
    if (!found)
        return QStringLiteral("<no label>");
    const CRecordingCanvas::Text* value = nullptr;
    // With no further label on the line the limit stays at INT_MAX, so no value is cut off by it.
    int nextLabel = INT_MAX;
    for (const CRecordingCanvas::Text& text : canvas.Texts()) {
        // Skips the other lines, everything left of the label and, through the "or equal", the
        // label itself.
        if (text.at.y != found->at.y || text.at.x <= found->at.x)
            continue;
        // Alignment tells the two kinds apart: a right-aligned text counts as a value, of which
        // the leftmost is kept, and any other text counts as a label.
        if (text.align & TEXT_RIGHT) {
            if (!value || text.at.x < value->at.x)
                value = &text;
        } else {
            // The nearest label to the right bounds the search. With the label at x 10, a value at
            // 300 and the next label at 420, the value is returned. If the first value is missing
            // and the next label's own is at 700, then 420 < 700 and the result is empty.
            nextLabel = std::min(nextLabel, text.at.x);
        }
    }
    // A value beyond the next label is that label's.
    if (!value || nextLabel < value->at.x)
        return {};
    return QString::fromStdString(value->text);
}

// The texts in the order they were drawn, repeats included. It serves where a text has to be
// counted, which a search for one occurrence can't do.
std::vector<std::string> textsOf(const CRecordingCanvas& canvas)
{
    std::vector<std::string> texts;
    for (const CRecordingCanvas::Text& text : canvas.Texts())
        texts.push_back(text.text);
    return texts;
}

// The expectations rely on a match of the whole text: a row requires "Demand(hp):" to be drawn and
// "Demand" to be absent on the same canvas.
bool drawn(const CRecordingCanvas& canvas, const std::string& text)
{
    return canvas.FindText(text) != nullptr;
}

// Lines of the section headed heading: the distinct y of its texts down to
// the next heading.
int linesOfSection(const CRecordingCanvas& canvas, const std::string& heading)
{
    // A heading that was not drawn gives -1, which can't be mistaken for a section with no lines,
    // which gives 0.
    const CRecordingCanvas::Text* top = canvas.FindText(heading);
    if (!top)
        return -1;
    // The next heading is the highest bold text below this one, so the largest y that is still
    // smaller. For the last section it stays at INT_MIN and the section runs to the end of the
    // canvas.
    int nextHeading = INT_MIN;
    for (const CRecordingCanvas::Text& text : canvas.Texts())
        if (text.font == FontRole::TextBold && text.at.y < top->at.y)
            nextHeading = std::max(nextHeading, text.at.y);
    // A label and its values share one y and must count once. With the heading at -100, the next
    // one at -170 and texts at -117, -117 and -134, the list holds two positions and the result is
    // 2.
    std::vector<int> ys;
    for (const CRecordingCanvas::Text& text : canvas.Texts())
        if (text.at.y < top->at.y && text.at.y > nextHeading && text.font == FontRole::Text &&
            std::find(ys.begin(), ys.end(), text.at.y) == ys.end())
            ys.push_back(text.at.y);
    return static_cast<int>(ys.size());
}

// Runs a program to its end and returns what it wrote to standard output, read as UTF-8. The
// result is empty if it can't be started, takes longer than the time limit or ends with an exit
// code other than 0.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The limit is in milliseconds, so one minute. A program that could not be started makes the
    // wait fail as well, so this one condition covers that case too.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// With a single page type chosen, the page numbers and the page count of the job are those of the
// summary itself, with no cover or other report pages in between.
CPageSelection engineeringOnly()
{
    CPageSelection selection;
    selection.Choose(REPORT_PERFORMANCE, {PAGE_ENGINEERING_SUMMARY});
    return selection;
}

// Every page of a job printing the Engineering Vehicle Summary alone.
std::vector<std::unique_ptr<CRecordingCanvas>> printJob(CDrawingFixture& drawing, AccessLevel accessLevel)
{
    // The calls follow the order of a real print run: prepare and begin the job, then prepare and
    // print page by page, then end it. BeginPrinting builds the tables that the pages draw and
    // EndPrinting frees them, so every page has to be drawn between the two.
    CReportJob job(engineeringOnly(), accessLevel);
    drawing.Pages().PreparePrinting(job);
    drawing.Pages().BeginPrinting(job);
    std::vector<std::unique_ptr<CRecordingCanvas>> pages;
    // Pages are numbered from 1, while the vector returned starts at 0: page 2 is found at index
    // 1.
    for (int page = 1; page <= job.TotalPages(); ++page) {
        drawing.Pages().PreparePrintPage(job, page, kPrinter, nullptr);
        // A canvas of its own for every page, so that a text drawn on one page can't satisfy a
        // check made on another.
        pages.push_back(std::make_unique<CRecordingCanvas>());
        drawing.Pages().PrintPage(job, *pages.back(), PAGE_WIDTH, PAGE_BOTTOM, false);
    }
    // The recorded pages outlive the job: the canvases belong to the vector, while the job's
    // tables are gone after this call.
    drawing.Pages().EndPrinting(job);
    return pages;
}

// A 10 x 10 advanced map on the engine.
void giveTenByTenMap(CEngine& engine)
{
    ENGINE_FUEL_MAP map;
    // The point counts and the loops below must agree; both run to 10.
    map.NRPMPoints = 10;
    map.NFuelPoints = 10;
    for (int line = 0; line < 10; ++line) {
        // The speeds rise evenly from 1000 for the first line to 1000 + 120 * 9 = 2080 for the
        // last.
        map.RPM[line] = static_cast<std::uint16_t>(1000 + 120 * line);
        for (int point = 0; point < 10; ++point) {
            // Adding the line number makes the lines differ at the same point. Power runs from 40
            // at the first point of the first line to 409 at the last point of the last, and fuel
            // from 8 to 89.
            map.Power[line][point] = 40.0 * (point + 1) + line;
            map.Fuel[line][point] = 8.0 * (point + 1) + line;
        }
    }
    // The map alone is not enough: the rating edited next has to name an advanced map as well.
    // Tests that want no fuel table put "NONE" in that field.
    engine.SetAdvMap(map);
    EditRating(engine, [](CEngineRating& rating) {
        rating.FuelMapAdv = "BIGMAP";
        rating.ModelYear = 2005; // no DEF: the advanced map is printed
    });
}

// The largest configuration the pages meet: 18 forward and 4 reverse gears, a
// cruise curve longer than the rated one, a torque limit and a 10 x 10 map.
void makeLargest(CConfig& config)
{
    // Changes the configuration given to it, so callers pass a copy of a sample.
    CTransmission& transmission = config.GetTransmission();
    transmission.SetForwardGearCount(18);
    transmission.SetReverseGearCount(4);
    // Gear indexes start at 0, so the 18th gear is index 17. The ratios fall from 14.0 in the
    // first gear to 14 / 18, about 0.78, in the last, which keeps every row of the table
    // different.
    for (int gear = 0; gear < 18; ++gear)
        transmission.SetGearData(Direction::Forward, static_cast<std::uint8_t>(gear),
                                 TRANS_GEAR{14.0 / (gear + 1), 0.98, 1.0});
    // The four reverse ratios fall from 13.0 to 13 / 4 = 3.25.
    for (int gear = 0; gear < 4; ++gear)
        transmission.SetGearData(Direction::Reverse, static_cast<std::uint8_t>(gear),
                                 TRANS_GEAR{13.0 / (gear + 1), 0.95, 0.0});
    CEngine& engine = config.GetEngine();
    // The cruise rating starts as a copy of the rated one and then gets two more points, so the
    // two curves differ in length by exactly two.
    CEngineRating paired = engine.GetRating();
    paired.InUse = 1;
    CPowerCurve& cruise = paired.Curve;
    // Read from the engine's own rating, not from the copy, whose count changes in the next
    // statement. The sum is stored in 8 bits, so the rated curve may have at most 253 points.
    const std::size_t rated = engine.GetRating().Curve.m_Count;
    cruise.m_Count = static_cast<std::uint8_t>(rated + 2);
    // The vectors may already be longer than the count of points in use. Taking the larger size
    // means they can grow here but are not cut, and the two new indexes exist before they are
    // written.
    cruise.m_X.resize(std::max<std::size_t>(cruise.m_X.size(), rated + 2));
    cruise.m_Y.resize(std::max<std::size_t>(cruise.m_Y.size(), rated + 2));
    // Fills indexes rated and rated + 1 with the points (2000, 440) and (2100, 420).
    for (std::size_t point = rated; point < rated + 2; ++point) {
        cruise.m_X[point] = 2000.0 + 100.0 * static_cast<double>(point - rated);
        cruise.m_Y[point] = 440.0 - 20.0 * static_cast<double>(point - rated);
    }
    // Handed over after the curve is complete, since the engine gets the rating as it stands at
    // this call.
    engine.SetCruiseRating(paired);
    // At the peak torque the limit caps nothing: the limited curve is the rated one.
    QVERIFY(engine.SetTorqueLimit(engine.GetRating().PeakTorque, 1.0));
    giveTenByTenMap(engine);
}

// The job's pages painted at one pixel a logical unit into stem-<page>.png.
void paintPages(CDrawingFixture& drawing, const QString& folder, QString stem)
{
    // The stem arrives by value and is made fit for a file name: "engineering-largest-automatic,
    // metric" becomes "engineering-largest-automatic-metric".
    stem.replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(','));
    // Painting runs a job of its own through the same order of calls as printJob, because the
    // tables of an earlier job were freed when that job ended.
    CReportJob job(engineeringOnly(), AccessLevel::Administrator);
    drawing.Pages().PreparePrinting(job);
    drawing.Pages().BeginPrinting(job);
    const PRINT_DEVICE screen{100, 100, 800};
    for (int page = 1; page <= job.TotalPages(); ++page) {
        // 850 by 1100 pixels at 3937 dots per metre, which is 100 per inch, make a page of 8.5 by
        // 11 inches.
        QImage image(850, 1100, QImage::Format_RGB32);
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(3937);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Centres the page in the picture: 25 + 800 + 25 = 850 across and 25 + 1050 + 25 = 1100
        // down.
        painter.translate(25, 25);
        CPainterCanvas canvas(painter);
        drawing.Pages().PreparePrintPage(job, page, screen, nullptr);
        drawing.Pages().PrintPage(job, canvas, PAGE_WIDTH, PAGE_BOTTOM, false);
        // The painter has to let go of the image before it is saved, so that all drawing has
        // reached it.
        painter.end();
        image.save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(stem).arg(page)));
    }
    drawing.Pages().EndPrinting(job);
}

} // namespace

// Qt Test runs initTestCase once, init before every test and every data row, and cleanupTestCase
// at the end. The application, its window and the two sample documents live through the whole run
// and are shared. What a test may leave changed is the current user's units, which init sets back.
// A slot ending in _data supplies the rows for the slot of the same name without that ending.
class TestEngineeringSummary : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void sectionsOfSampleConfigurations_data();
    void sectionsOfSampleConfigurations();
    void converterSectionOfAManualDrawsNothing();
    void gearTableInset_data();
    void gearTableInset();
    void pagesByAccessLevel_data();
    void pagesByAccessLevel();
    void pageThreeAtLevelOneDrawsNothing();
    void withoutConfigurationOnlyFrames();
    void withoutFuelTableFuelDataEndsAfterItsValues();
    void largestSampleStaysAboveTheFooter_data();
    void largestSampleStaysAboveTheFooter();
    void aJobBuildsAndFreesItsTables();
    void samplesPrintToPdf_data();
    void samplesPrintToPdf();

private:
    // Both accessors follow the document pointer without a check, so they may be used from the end
    // of initTestCase until cleanupTestCase closes the documents. They return the shared
    // configuration itself, not a copy.
    CConfig& manual() { return m_Manual->GetConfig(); }
    CConfig& automatic() { return m_Automatic->GetConfig(); }

    // Declared in the order they are created. Should cleanupTestCase not run, the members are
    // destroyed in reverse: window, application, folders, which is the order used there too.
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_App;
    std::unique_ptr<CTestMainWindow> m_Frame;
    // The test doesn't own the documents. A QPointer turns null when its document is deleted, so
    // it can't be left dangling after they are closed.
    QPointer<CConfigDoc> m_Manual;
    QPointer<CConfigDoc> m_Automatic;
};

void TestEngineeringSummary::initTestCase()
{
    // The folders are set up before the application object, which loads its data files as it
    // starts; the check after it expects a load mask of 0.
    m_Folders =
        std::make_unique<CAppTestFolders>("torvane-engineering-summary", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CReportsTestHost>();
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CTestMainWindow>();
    // The application gets its window before a document is opened, because opening a sample also
    // makes its view, which the PDF test looks up later.
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Frame->resize(1000, 700);
    m_Frame->show();
    GetCurrentUser()->m_Units = EnglishUnitSettings();
    const std::string samples = std::string(TORVANE_SOURCE_DIR) + "/samples/";
    // The cast gives null if the file didn't open as a configuration document, and the checks
    // below then stop the run before a test uses it.
    m_Manual = qobject_cast<CConfigDoc*>(m_App->OpenDocumentFile(samples + MANUAL_SAMPLE));
    m_Automatic = qobject_cast<CConfigDoc*>(m_App->OpenDocumentFile(samples + AUTOMATIC_SAMPLE));
    QVERIFY(m_Manual && m_Manual->IsConfigComplete());
    QVERIFY(m_Automatic && m_Automatic->IsConfigComplete());
    // The tests take it for granted that one sample is a manual and the other an automatic, so a
    // sample replaced by one of the other kind is caught here.
    QVERIFY(!manual().IsAutomatic());
    QVERIFY(automatic().IsAutomatic());
}

void TestEngineeringSummary::cleanupTestCase()
{
    // Documents close first, while the window that shows their views and the application that
    // manages them still exist.
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestEngineeringSummary::init()
{
    // Metric rows switch the units and leave them switched. Setting them back before every row
    // keeps the result of a row independent of the one that ran before it.
    GetCurrentUser()->m_Units = EnglishUnitSettings();
}

// Each case: a configuration (0 nothing set, 1 the manual sample, 2 the
// automatic one), a change made to a copy of it, the units, and the values
// expected beside labels ("" for an empty value); absent texts must not be
// drawn.
using ConfigChange = std::function<void(CConfig&)>;
// Makes the function type known to Qt's variant system, through which a QTest column stores its
// values and QFETCH reads them.
Q_DECLARE_METATYPE(ConfigChange)

void TestEngineeringSummary::sectionsOfSampleConfigurations_data()
{
    QTest::addColumn<int>("sample");
    QTest::addColumn<ConfigChange>("change");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QStringList>("expected"); // label, then value (a regular expression)
    QTest::addColumn<QStringList>("absent");
    // The number of distinct text lines below the TRANSMISSION DATA heading.
    QTest::addColumn<int>("transmissionLines");

    // For the rows that test a sample as it stands.
    const ConfigChange none = [](CConfig&) {};
    // A configuration without any data still gets its labels, with nothing beside them. Demand and
    // Air Conditioning Demand carry no unit here, so the labels with "(hp)" must be missing, and
    // so must "N/A", which is kept for values that don't apply.
    QTest::newRow("nothing set") << 0 << none << false
                                 << QStringList{"Surface Type:",
                                                "",
                                                "Terrain:",
                                                "",
                                                "Performance vs. Fuel Economy:",
                                                "",
                                                "Application:",
                                                "",
                                                "            Gap:",
                                                "",
                                                "Total Number of Axles:",
                                                "",
                                                "Engine Series:",
                                                "",
                                                "Inertia",
                                                "",
                                                "Demand",
                                                "",
                                                "Air Conditioning Demand",
                                                "",
                                                "Trans Manufacturer:",
                                                "",
                                                "Torque Limit:",
                                                "",
                                                "Manufacturer:",
                                                "",
                                                "First Ratio:",
                                                "",
                                                "Tire Inertia:",
                                                "",
                                                "Total Number of Tires:",
                                                ""}
                                 << QStringList{"Demand(hp):", "V-Drive Gear Ratio:", "N/A"} << 3;
    // The two demand labels have two numbers each, hence the patterns with two decimals divided by
    // spaces. The number of decimals is part of the test: two for a ratio, three for an
    // efficiency, four for the dynamic coefficient. A manual has no V-drive line, no transmission
    // number and no converter section.
    QTest::newRow("manual in hp") << 1 << none << false
                                  << QStringList{"Demand(hp):",
                                                 "^ *\\d+\\.\\d  *\\d+\\.\\d$",
                                                 "Air Conditioning Demand(hp):",
                                                 "^ *\\d+\\.\\d  *\\d+\\.\\d$",
                                                 "Torque Limit:",
                                                 "^ *\\d+\\.\\d lb-ft$",
                                                 "Inertia",
                                                 "^ *\\d+\\.\\d lb-ft/sec\u00B2$",
                                                 "Idle RPM:",
                                                 "^\\d+ r/min$",
                                                 "Height:",
                                                 "^ *\\d+\\.\\d ft$",
                                                 "Width:",
                                                 "^ *\\d+\\.\\d in$",
                                                 "Weight (GVW):",
                                                 "^ *\\d+\\.\\d lb$",
                                                 "Tire Size:",
                                                 "^ *\\d+\\.\\d revs/mile$",
                                                 "Loaded Tire Radius:",
                                                 "^ *\\d+\\.\\d in$",
                                                 "Tire Inertia:",
                                                 "lb-ft/sec\u00B2$",
                                                 "Performance vs. Fuel Economy:",
                                                 "^N/A$",
                                                 "Dynamic Coefficient:",
                                                 "^\\d\\.\\d{4}$",
                                                 "First Ratio:",
                                                 "^ *\\d+\\.\\d\\d$",
                                                 "First Efficiency:",
                                                 "^\\d\\.\\d{3}$"}
                                  << QStringList{"V-Drive Gear Ratio:", "Transmission Number:",
                                                 "CONVERTER DATA", "Demand"}
                                  << 3;
    // The pattern fixes the padding as well as the zeros: three spaces before the first 0.0 and
    // four before the second. Switched off, the demand reads as zero and is not left empty.
    QTest::newRow("air conditioning off")
        << 1 << ConfigChange([](CConfig& config) { config.GetAccessories().SetAirConditioning(0); }) << false
        << QStringList{"Air Conditioning Demand(hp):", "^   0\\.0    0\\.0$", "Air Conditioning:", "^No$"}
        << QStringList{} << 3;
    // The V-drive values and the transmission number are what an automatic shows beyond a manual;
    // its section has five lines against three.
    QTest::newRow("automatic") << 2 << none << false
                               << QStringList{"Torque Limit:",
                                              "^N/A$",
                                              "V-Drive Gear Ratio:",
                                              "^\\d+\\.\\d{3}$",
                                              "V-Drive Gear Efficiency:",
                                              "^\\d\\.\\d{3}$",
                                              "Transmission Number:",
                                              "^\\d+$",
                                              "Converter Number:",
                                              "^\\d+$",
                                              "Manufacturer:",
                                              ".+"}
                               << QStringList{} << 5;
    // Patterns such as "revs/km$" have no start anchor and so check just the unit at the end of
    // the value. Height, width and tire radius must all be in metres, although the width is in
    // inches in the other system.
    QTest::newRow("metric") << 1 << none << true
                            << QStringList{"Height:",
                                           "^ *\\d+\\.\\d m$",
                                           "Width:",
                                           "^ *\\d+\\.\\d m$",
                                           "Loaded Tire Radius:",
                                           "^ *\\d+\\.\\d m$",
                                           "Weight (GVW):",
                                           "^ *\\d+\\.\\d kg$",
                                           "Inertia",
                                           "Nm/sec\u00B2$",
                                           "Tire Inertia:",
                                           "Nm/sec\u00B2$",
                                           "Tire Size:",
                                           "revs/km$",
                                           "Demand(kW):",
                                           ".+",
                                           "Vehicle Speed Limit:",
                                           "km/h$"}
                            << QStringList{} << 3;
    // The shipped VK14 2021 450@1800 holds 38.93 lb-in-s²: per foot, as the
    // Engine Rating Editor shows it too (3.244, 4.399).
    const ConfigChange vk14 = [](CConfig& config) {
        EditRating(config.GetEngine(), [](CEngineRating& rating) { rating.Inertia = 38.93; });
    };
    // 38.93 / 12 = 3.244, drawn with one decimal as 3.2. Without the division it would read 38.9
    // and fail the pattern.
    QTest::newRow("engine inertia per foot")
        << 1 << vk14 << false << QStringList{"Inertia", "^ +3\\.2 lb-ft/sec\u00B2$"} << QStringList{} << 3;
    // The same inertia converted after the division: 3.244 * 1.356 = 4.399, drawn as 4.4.
    QTest::newRow("metric engine inertia per foot")
        << 1 << vk14 << true << QStringList{"Inertia", "^ +4\\.4 Nm/sec\u00B2$"} << QStringList{} << 3;
    // With a trailer the gap is a length, and in metric units it is given in centimetres, unlike
    // the heights and widths in metres. The spaces in front of "Gap:" belong to the label text and
    // are needed to find it.
    QTest::newRow("metric trailer gap")
        << 1 << ConfigChange([](CConfig& config) { config.GetApplication().m_TrailerCount = 1; }) << true
        << QStringList{"            Gap:", "^ *\\d+\\.\\d cm$"} << QStringList{} << 3;
    // Three special cases in one row: without a trailer the gap reads "N/A", with a load that
    // applies the "Top:" label is gone, and without axles the ratio and efficiency labels stay but
    // have no value.
    QTest::newRow("no trailers, load applies, no axles") << 1 << ConfigChange([](CConfig& config) {
        config.GetApplication().m_TrailerCount = 0;
        config.GetApplication().m_LoadApplies = 1;
        config.GetAxles().SetAxleCount(0);
    }) << false << QStringList{"            Gap:", "^N/A$", "            Load:", ".*",
                               "First Ratio:",     "",      "First Efficiency:", ""}
                                                         << QStringList{"            Top:"} << 3;
}

void TestEngineeringSummary::sectionsOfSampleConfigurations()
{
    QFETCH(int, sample);
    QFETCH(ConfigChange, change);
    QFETCH(bool, metric);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    QFETCH(int, transmissionLines);
    if (metric)
        GetCurrentUser()->m_Units = MetricUnitSettings();

    CScopedRecordingSink sink;
    // The samples are copied, so the change of a row can't reach the shared documents or the rows
    // after it.
    std::unique_ptr<CConfig> config = sample == 0
                                          ? std::make_unique<CConfig>()
                                          : std::make_unique<CConfig>(sample == 1 ? manual() : automatic());
    change(*config);
    CSummaryDrawing drawing(config.get());
    CRecordingCanvas canvas;
    // Position and font have to be set before the first section, which receives neither as an
    // argument; the lines are drawn in the font selected on the canvas.
    drawing.LayOutPage(canvas);
    canvas.SelectFont(FontRole::Text);
    // Every section takes up the canvas where the one before left it. The order of these calls is
    // therefore the order down the page, on which the search for the next heading in
    // linesOfSection depends.
    drawing.Pages().EngineeringSummary().DrawEnvironmentData(canvas, *config, FontRole::TextBold);
    drawing.Pages().EngineeringSummary().DrawVehicleConfigData(canvas, *config, FontRole::TextBold);
    drawing.Pages().EngineeringSummary().DrawEngineData(canvas, *config, FontRole::TextBold, true);
    drawing.Pages().EngineeringSummary().DrawFuelData(canvas, *config, FontRole::TextBold);
    // The flag asks for the gear table too, but no job has begun on this drawing and none has been
    // assigned to it. What is counted below are the lines of the section itself.
    drawing.Pages().EngineeringSummary().DrawTransmissionData(canvas, *config, FontRole::TextBold, true);
    // Called for manuals as well: the section decides for itself that there is nothing to draw.
    drawing.Pages().EngineeringSummary().DrawConverterData(canvas, *config, FontRole::TextBold);
    drawing.Pages().EngineeringSummary().DrawRearAxleData(canvas, *config, FontRole::TextBold);
    drawing.Pages().EngineeringSummary().DrawTireData(canvas, *config, FontRole::TextBold);

    // CONVERTER DATA is left out of this list because a manual has no such section. The bold font
    // expected is the one passed to the sections as their heading font.
    for (const char* heading : {"ENVIRONMENT", "VEHICLE CONFIGURATION", "ENGINE DATA", "FUEL DATA",
                                "TRANSMISSION DATA", "REAR AXLE DATA", "TIRE DATA"}) {
        const CRecordingCanvas::Text* text = canvas.FindText(heading);
        QVERIFY2(text, heading);
        QCOMPARE(text->font, FontRole::TextBold);
    }
    // Label and value alternate in the list, so the step is two, and i + 1 keeps the value's index
    // within it.
    for (qsizetype i = 0; i + 1 < expected.size(); i += 2) {
        const QString label = expected[i];
        const QString value = valueOf(canvas, label.toStdString());
        // An empty expectation needs its own branch, since an empty regular expression would match
        // any value. It still requires the label: one that isn't drawn comes back as "<no label>",
        // which is not empty.
        if (expected[i + 1].isEmpty())
            QVERIFY2(value.isEmpty(), qPrintable(label + " reads '" + value + "'"));
        else
            QVERIFY2(QRegularExpression(expected[i + 1]).match(value).hasMatch(),
                     qPrintable(label + " reads '" + value + "'"));
    }
    for (const QString& text : absent)
        QVERIFY2(!drawn(canvas, text.toStdString()), qPrintable(text));
    QCOMPARE(linesOfSection(canvas, "TRANSMISSION DATA"), transmissionLines);
    // Labels are drawn in the lines' font, nothing else changes it.
    QCOMPARE(canvas.FindText("Rated Power:")->font, FontRole::Text);
}

void TestEngineeringSummary::converterSectionOfAManualDrawsNothing()
{
    CSummaryDrawing drawing(&manual());
    CRecordingCanvas canvas;
    drawing.LayOutPage(canvas);
    // The position matters as much as the missing texts: if it moved, the section after it would
    // start lower and leave a gap on a manual's page.
    const CanvasPoint before = canvas.GetCurrentPosition();
    drawing.Pages().EngineeringSummary().DrawConverterData(canvas, manual(), FontRole::TextBold);
    QVERIFY(canvas.Texts().empty());
    QCOMPARE(canvas.GetCurrentPosition().x, before.x);
    QCOMPARE(canvas.GetCurrentPosition().y, before.y);

    // An automatic's converter section has its heading and three values.
    drawing.Pages().EngineeringSummary().DrawConverterData(canvas, automatic(), FontRole::TextBold);
    QVERIFY(drawn(canvas, "CONVERTER DATA"));
    // The drawing was made for the manual, yet the automatic's model is expected: the section has
    // to use the configuration passed to it, not the view's.
    QCOMPARE(valueOf(canvas, "Model:"),
             QString::fromStdString(automatic().GetTransmission().GetConverterModel()));
}

// The gear table's frame: a fifteenth of the width in from each side for a
// manual, a quarter for an automatic.
void TestEngineeringSummary::gearTableInset_data()
{
    QTest::addColumn<bool>("isAutomatic");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    // In whole numbers 800 / 15 + 10 = 63 and 14 * 800 / 15 - 10 = 736. The multiplication comes
    // first, so 11200 / 15 is cut to 746, not built from a rounded fifteenth.
    QTest::newRow("manual") << false << PAGE_WIDTH / 15 + 10 << 14 * PAGE_WIDTH / 15 - 10;
    // 800 / 4 + 10 = 210 and 3 * 800 / 4 - 10 = 590.
    QTest::newRow("automatic") << true << PAGE_WIDTH / 4 + 10 << 3 * PAGE_WIDTH / 4 - 10;
}

void TestEngineeringSummary::gearTableInset()
{
    QFETCH(bool, isAutomatic);
    QFETCH(int, left);
    QFETCH(int, right);
    CConfig& config = isAutomatic ? automatic() : manual();
    // Declared before the drawing that will point to it, so it is destroyed after it. Init and
    // Fill do by hand what is otherwise left to a print job.
    CEngGearTable table;
    table.Init(&config);
    table.Fill(&config);
    CSummaryDrawing drawing(&config);
    // Lends the section a table without a job. The pointer doesn't pass on ownership, and the
    // local table must last until the final drawing below.
    drawing.Pages().EngineeringSummary().m_pEngGearTable = &table;
    CRecordingCanvas canvas;
    drawing.LayOutPage(canvas);
    drawing.Pages().EngineeringSummary().DrawTransmissionData(canvas, config, FontRole::TextBold, true);
    QVERIFY(!canvas.Rectangles().empty());
    // The first rectangle recorded is the table's frame. It is drawn 3 units outside the table's
    // edges, so at 60 and 739 for the manual and at 207 and 593 for the automatic.
    const CanvasRect frame = canvas.Rectangles().front();
    QCOMPARE(frame.left, left - 3);
    QCOMPARE(frame.right, right + 3);
    QVERIFY(drawn(canvas, "Forward Gears"));
    QVERIFY(drawn(canvas, "Reverse Gears"));
    // The shift schedule belongs to the manual's table; the automatic's must not have it.
    QCOMPARE(drawn(canvas, "Shift Schedule"), !isAutomatic);

    // Without the table flag the section ends after its lines.
    CRecordingCanvas plain;
    drawing.LayOutPage(plain);
    drawing.Pages().EngineeringSummary().DrawTransmissionData(plain, config, FontRole::TextBold, false);
    QVERIFY(plain.Rectangles().empty());
    QVERIFY(!drawn(plain, "Forward Gears"));
}

void TestEngineeringSummary::pagesByAccessLevel_data()
{
    QTest::addColumn<AccessLevel>("level");
    QTest::addColumn<QStringList>("pageHeadings"); // the first section heading of each page
    // The fuel data has a page to itself at this level. Without it the transmission page moves up
    // from third to second, as the other rows expect.
    QTest::newRow("administrator") << AccessLevel::Administrator
                                   << QStringList{"ENVIRONMENT", "FUEL DATA", "TRANSMISSION DATA"};
    QTest::newRow("engineering") << AccessLevel::Engineering
                                 << QStringList{"ENVIRONMENT", "TRANSMISSION DATA"};
    QTest::newRow("sales") << AccessLevel::Sales << QStringList{"ENVIRONMENT", "TRANSMISSION DATA"};
    // A level that isn't known gets the shorter report, without the fuel page, and not the fullest
    // one.
    QTest::newRow("no such level") << kUnknownAccessLevel << QStringList{"ENVIRONMENT", "TRANSMISSION DATA"};
}

void TestEngineeringSummary::pagesByAccessLevel()
{
    QFETCH(AccessLevel, level);
    QFETCH(QStringList, pageHeadings);
    CSummaryDrawing drawing(&manual());
    const auto pages = printJob(drawing, level);
    // Compared before the loop, which uses the page number as an index into the headings.
    QCOMPARE(static_cast<qsizetype>(pages.size()), pageHeadings.size());
    const int count = static_cast<int>(pages.size());
    for (int page = 0; page < count; ++page) {
        const CRecordingCanvas& canvas = *pages[static_cast<std::size_t>(page)];
        QVERIFY(drawn(canvas, "Engineering Vehicle Summary"));
        QVERIFY(drawn(canvas, "Page " + std::to_string(page + 1) + " of " + std::to_string(count)));
        QVERIFY(drawn(canvas, pageHeadings[page].toStdString()));
        // Checked on every page in both directions: the fuel data must be on its own page and on
        // no other, so not at all at the levels that leave it out.
        QCOMPARE(drawn(canvas, "FUEL DATA"), pageHeadings[page] == "FUEL DATA");
    }
    QVERIFY(drawn(*pages[0], "Rated Engine"));
    // The last page holds the transmission with its gear table and, further down, the tires,
    // whether it is the second page or the third.
    QVERIFY(drawn(*pages.back(), "TIRE DATA"));
    QVERIFY(drawn(*pages.back(), "Forward Gears"));
}

void TestEngineeringSummary::pageThreeAtLevelOneDrawsNothing()
{
    CSummaryDrawing drawing(&manual());
    CReportJob job(engineeringOnly(), AccessLevel::Engineering);
    drawing.Pages().PreparePrinting(job);
    drawing.Pages().BeginPrinting(job);
    CRecordingCanvas canvas;
    // One page is printed the normal way first, so the direct calls below happen in the middle of
    // a running job. The canvas is then cleared, and whatever it holds afterwards comes from those
    // calls.
    drawing.Pages().PreparePrintPage(job, 1, kPrinter, nullptr);
    drawing.Pages().PrintPage(job, canvas, PAGE_WIDTH, PAGE_BOTTOM, false);
    canvas.Clear();
    // Page 3 exists at the administrator level but not at this one, 4 lies past the end at either,
    // and 0 lies before the first page.
    for (const int page : {3, 4, 0}) {
        // Called directly because PrintPage would add the page's frame and title, and the canvas
        // could not stay empty.
        drawing.Pages().EngineeringSummary().DrawEngineeringSummaryPage(job, canvas, page);
        QVERIFY(canvas.Texts().empty());
        QVERIFY(canvas.Fills().empty());
        QVERIFY(canvas.Rectangles().empty());
    }
    drawing.Pages().EndPrinting(job);
}

void TestEngineeringSummary::withoutConfigurationOnlyFrames()
{
    CSummaryDrawing drawing(nullptr);
    const auto pages = printJob(drawing, AccessLevel::Administrator);
    // The page count follows from the access level and not from the configuration, so it is three
    // here as well.
    QCOMPARE(pages.size(), std::size_t{3});
    for (const auto& page : pages) {
        QVERIFY(drawn(*page, "Engineering Vehicle Summary"));
        for (const char* heading : {"ENVIRONMENT", "FUEL DATA", "TRANSMISSION DATA", "TIRE DATA"})
            QVERIFY(!drawn(*page, heading));
        QVERIFY(page->Rectangles().empty());
    }
}

void TestEngineeringSummary::withoutFuelTableFuelDataEndsAfterItsValues()
{
    CScopedRecordingSink sink;
    CConfig config(manual());
    // With this name there is no fuel table for the job to build, while the section's own values
    // can still be drawn.
    EditRating(config.GetEngine(), [&](CEngineRating& r) { r.FuelMapAdv = "NONE"; });
    CSummaryDrawing drawing(&config);
    const auto pages = printJob(drawing, AccessLevel::Administrator);
    QCOMPARE(pages.size(), std::size_t{3});
    const CRecordingCanvas& fuel = *pages[1];
    QVERIFY(drawn(fuel, "FUEL DATA"));
    QVERIFY(drawn(fuel, "Fuel Density:"));
    QVERIFY(fuel.Rectangles().empty());
    QVERIFY(!drawn(fuel, "Engine RPM"));
    // The last thing drawn is the fuel density line.
    QCOMPARE(fuel.Texts().back().at.y, fuel.FindText("Fuel Density:")->at.y);

    // With a map the table follows.
    giveTenByTenMap(config.GetEngine());
    // A second job on the same drawing. Its tables are built anew when it begins, so it shows the
    // map that was given to the configuration after the first job.
    const auto mapped = printJob(drawing, AccessLevel::Administrator);
    QVERIFY(drawn(*mapped[1], "Engine RPM"));
    QVERIFY(drawn(*mapped[1], "Fuel Rate (lb/h)"));
    // The single rectangle is the frame of the fuel table; there was none on this page without a
    // map.
    QCOMPARE(mapped[1]->Rectangles().size(), std::size_t{1});
}

void TestEngineeringSummary::largestSampleStaysAboveTheFooter_data()
{
    QTest::addColumn<bool>("isAutomatic");
    QTest::addColumn<bool>("metric");
    QTest::newRow("manual") << false << false;
    QTest::newRow("automatic") << true << false;
    QTest::newRow("automatic, metric") << true << true;
}

void TestEngineeringSummary::largestSampleStaysAboveTheFooter()
{
    QFETCH(bool, isAutomatic);
    QFETCH(bool, metric);
    if (metric)
        GetCurrentUser()->m_Units = MetricUnitSettings();
    CScopedRecordingSink sink;
    // A copy, because makeLargest rewrites the gears and the engine.
    CConfig config(isAutomatic ? automatic() : manual());
    makeLargest(config);
    CSummaryDrawing drawing(&config);
    const auto pages = printJob(drawing, AccessLevel::Administrator);
    QCOMPARE(pages.size(), std::size_t{3});
    // The footer's black bar starts 25 units above the bottom of the text area.
    const int footerTop = PAGE_BOTTOM + 10 + 25 + 4;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const CRecordingCanvas& canvas = *pages[page];
        // Positions on the page are negative, so the lowest point is the minimum, and 0 is a start
        // that any text below the top replaces.
        int lowest = 0;
        for (const CRecordingCanvas::Text& text : canvas.Texts()) {
            if (text.font == FontRole::Small || (text.align & TEXT_BOTTOM))
                continue; // the footer's own texts
            // A text reaches about an em height below its position. One at -990 with an em of 15
            // ends at -1005, which still passes against -1011.
            lowest = std::min(lowest, text.at.y - FontRoleEmHeight(text.font));
        }
        // The frames count too, since a table's frame reaches lower than its last row.
        for (const CanvasRect& rect : canvas.Rectangles())
            lowest = std::min(lowest, rect.bottom);
        QVERIFY2(lowest > footerTop,
                 qPrintable(QStringLiteral("page %1 reaches %2").arg(page + 1).arg(lowest)));
    }
    // Pictures are painted when the folder is set; the tests themselves don't need them. The row's
    // name goes into the file name, so the rows don't overwrite one another.
    if (const QString shots = qEnvironmentVariable("TORVANE_SHOTS_DIR"); !shots.isEmpty())
        paintPages(drawing, shots, QStringLiteral("engineering-largest-%1").arg(QTest::currentDataTag()));
    // The whole of the tables is there: the 18th gear and the fuel map's
    // tenth point.
    QVERIFY(drawn(*pages[2], "18"));
    const std::vector<std::string> fuelTexts = textsOf(*pages[1]);
    // The fuel column heading has to appear exactly ten times. A search for the text would be
    // satisfied with the first, so the whole list is counted.
    QCOMPARE(std::count(fuelTexts.begin(), fuelTexts.end(),
                        std::string(metric ? "Fuel Rate (kg/h)" : "Fuel Rate (lb/h)")),
             10);
}

void TestEngineeringSummary::aJobBuildsAndFreesItsTables()
{
    CScopedRecordingSink sink;
    CConfig config(manual());
    giveTenByTenMap(config.GetEngine());
    CSummaryDrawing drawing(&config);
    {
        CReportJob job(engineeringOnly(), AccessLevel::Administrator);
        drawing.Pages().PreparePrinting(job);
        drawing.Pages().BeginPrinting(job);
        // The job owns the power, fuel and gear tables; the three pointers of the summary checked
        // next merely refer to them while the job runs.
        QCOMPARE(job.ownedTables.size(), std::size_t{3});
        QVERIFY(drawing.Pages().EngineeringSummary().m_pEnginePowerTable &&
                drawing.Pages().EngineeringSummary().m_pEngFuelTable &&
                drawing.Pages().EngineeringSummary().m_pEngGearTable);
        // The row count that belongs to the ten by ten map set above; it has to be adjusted if
        // that map changes size.
        QCOMPARE(drawing.Pages().EngineeringSummary().m_pEngFuelTable->GetRowCount(), 29);
        // Forward and reverse gears stand side by side in the same rows, so the longer of the two
        // lists decides.
        QCOMPARE(drawing.Pages().EngineeringSummary().m_pEngGearTable->GetRowCount(),
                 std::max<int>(config.GetTransmission().GetForwardGearCount(),
                               config.GetTransmission().GetReverseGearCount()));
        // Ending the job has to do two things together: free the tables and clear the pointers to
        // them. A pointer left behind would refer to a freed table at the next drawing.
        drawing.Pages().EndPrinting(job);
        QVERIFY(job.ownedTables.empty());
        QVERIFY(!drawing.Pages().EngineeringSummary().m_pEnginePowerTable &&
                !drawing.Pages().EngineeringSummary().m_pEngFuelTable &&
                !drawing.Pages().EngineeringSummary().m_pEngGearTable);
    }
    {
        // A fuel table that cannot be built is not kept.
        EditRating(config.GetEngine(), [&](CEngineRating& r) { r.FuelMapAdv = "NONE"; });
        CReportJob job(engineeringOnly(), AccessLevel::Administrator);
        drawing.Pages().PreparePrinting(job);
        drawing.Pages().BeginPrinting(job);
        // The power and gear tables are still built and owned; the failure of one table doesn't
        // stop the others.
        QCOMPARE(job.ownedTables.size(), std::size_t{2});
        QVERIFY(!drawing.Pages().EngineeringSummary().m_pEngFuelTable);
        drawing.Pages().EndPrinting(job);
    }
    {
        // Another page type alone builds none of them.
        CPageSelection selection;
        // The tables depend on the pages chosen: a job without the summary should not spend time
        // on them.
        selection.Choose(REPORT_PERFORMANCE, {PAGE_FRONT_COVER});
        CReportJob job(selection, AccessLevel::Administrator);
        drawing.Pages().PreparePrinting(job);
        drawing.Pages().BeginPrinting(job);
        QVERIFY(job.ownedTables.empty());
        QVERIFY(!drawing.Pages().EngineeringSummary().m_pEnginePowerTable &&
                !drawing.Pages().EngineeringSummary().m_pEngGearTable);
        drawing.Pages().EndPrinting(job);
    }
}

void TestEngineeringSummary::samplesPrintToPdf_data()
{
    QTest::addColumn<bool>("isAutomatic");
    QTest::addColumn<AccessLevel>("level");
    // The numbers in the names are those of the access levels and also appear in the file names
    // made from them: administrator is 3, engineering 1.
    QTest::newRow("manual, level 3") << false << AccessLevel::Administrator;
    QTest::newRow("manual, level 1") << false << AccessLevel::Engineering;
    QTest::newRow("automatic, level 3") << true << AccessLevel::Administrator;
    QTest::newRow("automatic, level 1") << true << AccessLevel::Engineering;
}

void TestEngineeringSummary::samplesPrintToPdf()
{
    QFETCH(bool, isAutomatic);
    QFETCH(AccessLevel, level);
    CConfigDoc* document = isAutomatic ? m_Automatic.data() : m_Manual.data();
    // The view came into being when initTestCase opened the document. PrintReport works from a
    // real view here, not from the fixture of the other tests.
    CConfigView* view = document->FindView<CConfigView>();
    QVERIFY(view);

    // The folder and the PDF in it are deleted at the end of the test, so anything to be kept is
    // copied out before that.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString stem = QStringLiteral("engineering-%1-level%2")
                             .arg(isAutomatic ? "automatic" : "manual")
                             .arg(static_cast<int>(level));
    const QString path = folder.filePath(stem + ".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    const REPORT_PRINT_OUTCOME outcome = PrintReport(*view, engineeringOnly(), level, printer);
    // An empty error text means success; otherwise the text itself becomes the failure message.
    QVERIFY2(outcome.error.empty(), outcome.error.c_str());
    QCOMPARE(outcome.pages, level == AccessLevel::Administrator ? 3 : 2);

    // The option -layout keeps texts of one line together, and "-" sends the result to standard
    // output, where run reads it. If pdftotext isn't installed the text is empty, and the first
    // wanted heading fails.
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (const char* wanted :
         {"Engineering Vehicle Summary", "ENVIRONMENT", "VEHICLE CONFIGURATION", "ENGINE DATA",
          "Rated Engine", "TRANSMISSION DATA", "Forward Gears", "TIRE DATA"})
        QVERIFY2(text.contains(QLatin1String(wanted)), wanted);
    // Comparing two truth values tests both cases: the text must be there at the administrator
    // level and must be missing at the other.
    QCOMPARE(text.contains(QLatin1String("Page 3 of 3")), level == AccessLevel::Administrator);
    QCOMPARE(text.contains(QLatin1String("FUEL DATA")), level == AccessLevel::Administrator);
    QCOMPARE(text.contains(QLatin1String("CONVERTER DATA")), isAutomatic);
    // The superscript two lies outside ASCII. Finding it shows that the character came through the
    // font and the PDF as text, not as a substitute.
    QVERIFY(text.contains(QStringLiteral("/sec\u00B2")));

    const QString shots = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (!shots.isEmpty()) {
        // QFile::copy doesn't replace an existing file, so the PDF of an earlier run has to go
        // first.
        QFile::remove(QDir(shots).filePath(stem + ".pdf"));
        QFile::copy(path, QDir(shots).filePath(stem + ".pdf"));
        // pdftoppm writes one PNG per page at 80 dots per inch and adds the page number to the
        // stem. It leaves nothing of use on standard output, so the result is ignored.
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-png"),
                                         path, QDir(shots).filePath(stem)});
    }
}

TORVANE_TEST_CLASS(TestEngineeringSummary)
#include "test_engineering_summary.moc"
