// The pages a report opens with. On the recording canvas: the front cover's
// customer block by address, its date, its configuration rows by engine and
// status, its picture and block on wide paper, no page number. The
// configuration view's report sources: the cached tables, the summary
// rebuilt for new units, the chart pairs. The summary letter and the pages
// printed to PDF are in front_page_letters.cpp.
#include "test_front_pages.h"

#include "app_test_folders.h"
#include "component_edits.h"
#include "dataset/data_file_manager.h"
#include "documents/config_doc.h"
#include "foundation/current_customer.h"
#include "foundation/current_user.h"
#include "foundation/recording_canvas.h"
#include "model/config.h"
#include "model/config_tables.h"
#include "performance/result_frame.h"
#include "reports/charts/acceleration_graph.h"
#include "reports/charts/eng_perf_comp_graph.h"
#include "reports/charts/fuel_econ_graph.h"
#include "reports/charts/grade_graph.h"
#include "reports/charts/op_range_graph.h"
#include "reports/charts/shift_graph.h"
#include "reports/charts/start_graph.h"
#include "reports/charts/vehicle_power_graph.h"
#include "reports/pages/report_clock.h"
#include "reports/pages/report_job.h"
#include "reports/tables/summary_table.h"
#include "reports/views/config_view.h"
#include "reports_test_host.h"
#include "test_classes.h"
#include "test_main_window.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace front_pages;

namespace {

// Prints the front cover onto a recording canvas and checks what was drawn where, then asks a real
// configuration view for the tables and charts a report takes from it. The cases share one sample
// document, opened in initTestCase together with a fixed report clock, and init puts the current
// user and customer back before each case. A cover case fills a CFrontPageDrawing, runs it through
// printPage and reads the returned canvas. The cases on report sources compare what the view
// returns with what the document's result store holds.
const char* const SAMPLE = "Manual T10-1650.cfg";
constexpr int PAGE_BOTTOM = -1050;
const PRINT_DEVICE kPrinter{600, 600, 5100};
constexpr std::uint16_t CRUISE_RATING = 10001;

// Noon on 7 March 2024 in local time. tm counts years from 1900, giving 124, and months from 0, so
// 2 is March. The negative tm_isdst lets mktime work out daylight saving, and noon is too far from
// midnight for an hour's shift to change the date.
std::time_t march7()
{
    std::tm day{};
    day.tm_year = 2024 - 1900;
    day.tm_mon = 2;
    day.tm_mday = 7;
    day.tm_hour = 12;
    day.tm_isdst = -1;
    return std::mktime(&day);
}

std::vector<std::string> textsIn(const CRecordingCanvas& canvas, FontRole font)
{
    std::vector<std::string> texts;
    for (const auto& text : canvas.Texts())
        if (text.font == font)
            texts.push_back(text.text);
    return texts;
}

} // namespace

namespace front_pages {

// Runs the steps of a print job in order: prepare and begin the job, prepare the page, draw it,
// end the job. Only pageType is chosen, so page 1 is the page under test. The job ends here, while
// the canvas passes to the caller with all it recorded.
std::unique_ptr<CRecordingCanvas> printPage(CFrontPageDrawing& drawing, int pageType, int width)
{
    CPageSelection selection;
    selection.Choose(REPORT_PERFORMANCE | REPORT_SIMULATION, {pageType});
    CReportJob job(selection, AccessLevel::Engineering);
    drawing.Pages().PreparePrinting(job);
    drawing.Pages().BeginPrinting(job);
    auto canvas = std::make_unique<CRecordingCanvas>();
    for (int id : {284, 285, 286})
        canvas->SetImageSize(ReportPictureResource(id), {986, 425});
    drawing.Pages().PreparePrintPage(job, 1, kPrinter, nullptr);
    drawing.Pages().PrintPage(job, *canvas, width, PAGE_BOTTOM, false);
    drawing.Pages().EndPrinting(job);
    return canvas;
}

// The pointers lead into the canvas's own list, so the canvas must outlive the result. Both x and
// alignment have to match exactly: a centred or right-aligned text anchored at the same x is left
// out.
std::vector<const CRecordingCanvas::Text*> textsAt(const CRecordingCanvas& canvas, int x)
{
    std::vector<const CRecordingCanvas::Text*> found;
    for (const auto& text : canvas.Texts())
        if (text.at.x == x && (text.align & TEXT_HORIZONTAL_MASK) == TEXT_LEFT)
            found.push_back(&text);
    return found;
}

bool anyTextContains(const CRecordingCanvas& canvas, const std::string& part)
{
    return std::any_of(canvas.Texts().begin(), canvas.Texts().end(),
                       [&](const auto& text) { return text.text.find(part) != std::string::npos; });
}

} // namespace front_pages

TestFrontPages::TestFrontPages() = default;
TestFrontPages::~TestFrontPages() = default;

// The folders are set up before the host and the host before its main window; cleanupTestCase
// takes them down the other way round. A failed check returns at once, so the steps after it never
// meet a null document.
void TestFrontPages::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-front-pages", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CReportsTestHost>();
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CTestMainWindow>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Frame->resize(1000, 700);
    m_Frame->show();
    // The cast gives null both when the file does not open and when it opens as another kind of
    // document. m_Config is a QPointer and turns null when the document is deleted; the view
    // pointer taken from it below is a plain one and does not.
    m_Config = qobject_cast<CConfigDoc*>(
        m_App->OpenDocumentFile(std::string(TORVANE_SOURCE_DIR) + "/samples/" + SAMPLE));
    QVERIFY(m_Config);
    m_ConfigView = m_Config->FindView<CConfigView>();
    QVERIFY(m_ConfigView);
    SetReportClock(march7);
}

void TestFrontPages::cleanupTestCase()
{
    SetReportClock({});
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

// Qt Test calls this before each test function and each data row. coverCustomerBlock overwrites
// the customer's address and summaryRebuiltForNewUnits changes the user's units, so without it the
// outcome of a case would depend on the ones run before.
void TestFrontPages::init()
{
    GetCurrentUser()->m_Units = EnglishUnitSettings();
    GetCurrentUser()->m_Name = "Sam Ortega";
    GetCurrentUser()->m_Title = "Application Engineer";
    GetCurrentUser()->m_Address.m_Lines = {"Torvane Trucks", "12 Mill Lane", "", "Dayton", "", "OH",
                                           "45402",          "555-0100"};
    CCurrentCustomer* customer = GetCurrentCustomer();
    customer->Clear();
    customer->m_Name = "Dana Whitfield";
    customer->m_Title = "Fleet Manager";
    customer->m_Address.m_Lines = {
        "Harbor Freightways", "4 Dock Road", "", "Mobile", "", "AL", "36602", "555-0199"};
}

// The cover's own lines in the 22 pt font: company, place, the date below a
// blank line.
void TestFrontPages::coverCustomerBlock_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    // An empty line is still expected as one space, so the cover has its three texts in this row
    // too and the date keeps its distance from the first.
    QTest::newRow("all empty") << ""
                               << ""
                               << ""
                               << " "
                               << " ";
    QTest::newRow("city alone") << "Acme"
                                << "Mobile"
                                << ""
                                << "Acme"
                                << "Mobile";
    QTest::newRow("state alone") << "Acme"
                                 << ""
                                 << "AL"
                                 << "Acme"
                                 << "AL";
    QTest::newRow("both") << "Acme"
                          << "Mobile"
                          << "AL"
                          << "Acme"
                          << "Mobile, AL";
}

void TestFrontPages::coverCustomerBlock()
{
    QFETCH(QString, company);
    QFETCH(QString, city);
    QFETCH(QString, state);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    GetCurrentCustomer()->m_Address.m_Lines = {company.toStdString(), "", "", city.toStdString(), "",
                                               state.toStdString(),   "", ""};
    CFrontPageDrawing drawing;
    drawing.config = &m_Config->GetConfig();
    const auto page = printPage(drawing, PAGE_FRONT_COVER);
    const auto texts = textsIn(*page, FontRole::Cover);
    QCOMPARE(texts, (std::vector<std::string>{line1.toStdString(), line2.toStdString(), "March 07, 2024"}));
    // The block starts 22 double lines below the top, the date after a blank line.
    const auto* first = page->FindText(line1.toStdString());
    const auto* date = page->FindText("March 07, 2024");
    QCOMPARE(first->at, (CanvasPoint{LEFT + 20, -20 - 22 * 34}));
    // Three steps of 34 units lead from the first line over the second and the blank one to the
    // date: -768 - 102 = -870.
    QCOMPARE(date->at.y, first->at.y - 3 * 34);
    QVERIFY(!anyTextContains(*page, "Page"));
    QCOMPARE(page->Images().size(), std::size_t{3});
}

void TestFrontPages::coverRowsByEngine_data()
{
    QTest::addColumn<bool>("cruiseRating");
    QTest::addColumn<QStringList>("labels");
    const QStringList always = {"Application",  "Engine Series",      "Rated Power", "Peak Torque",
                                "Transmission", "Drive Axle (Ratio)", "Tire Size"};
    QTest::newRow("no cruise, no dual power") << false << always;
    QStringList cruise = always;
    // Peak Torque has index 3, so inserting at 4 and then at 5 puts both cruise rows, power first,
    // between it and Transmission.
    cruise.insert(4, "Cruise Power");
    cruise.insert(5, "Cruise Torque");
    QTest::newRow("cruise rating") << true << cruise;
}

void TestFrontPages::coverRowsByEngine()
{
    QFETCH(bool, cruiseRating);
    QFETCH(QStringList, labels);
    auto config = cruiseRating ? largestSample() : std::make_unique<CConfig>(m_Config->GetConfig());
    QVERIFY(config);
    // The expected lists have no row for dual power, so the rating is stripped of it. The edit
    // goes to the case's own configuration, not to the shared document.
    EditRating(config->GetEngine(), [&](CEngineRating& r) { r.DualHP = 0; });
    QVERIFY(config->GetEngine().FormatDualPower().empty());
    CFrontPageDrawing drawing;
    drawing.config = config.get();
    const auto page = printPage(drawing, PAGE_FRONT_COVER);
    // Label and value in the 11 pt bold font, the label at the block's left.
    QStringList drawn;
    // Labels and values share the font, so x is what tells them apart: labels stand at 30, values
    // start further right.
    for (const auto* text : textsAt(*page, LEFT + 20))
        if (text->font == FontRole::TextBold)
            drawn << QString::fromStdString(text->text);
    QVERIFY2(drawn == labels, qPrintable(drawn.join(QStringLiteral(", "))));
    QVERIFY(page->FindText(config->GetEngine().GetRating().Model));
    QVERIFY(page->FindText(config->GetTransmission().GetModel()));
}

void TestFrontPages::coverComponentNotSet()
{
    auto config = std::make_unique<CConfig>(m_Config->GetConfig());
    config->SetStatus(COMPONENT_TRANSMISSION, STATUS_NOT_SET);
    CFrontPageDrawing drawing;
    drawing.config = config.get();
    const auto page = printPage(drawing, PAGE_FRONT_COVER);
    const auto* label = page->FindText("Transmission");
    QVERIFY(label);
    // The label points into the same list, so comparing addresses excuses the label itself; any
    // other text at its height would be a value in its row.
    for (const auto& text : page->Texts())
        QVERIFY2(text.at.y != label->at.y || &text == label, text.text.c_str());
    QVERIFY(!page->FindText(config->GetTransmission().GetModel()));
}

// Wider paper: the picture centred in the wider text area, the block still
// ending at 320.
void TestFrontPages::coverOnWidePaper()
{
    for (int width : {PAGE_WIDTH, 1000}) {
        CFrontPageDrawing drawing;
        drawing.config = &m_Config->GetConfig();
        const auto page = printPage(drawing, PAGE_FRONT_COVER, width);
        // The 780-unit layout is centred: width 800 gives 10 to 790, width 1000 gives 110 to 890.
        const int left = (width - 780) / 2;
        const int right = width - left;
        QCOMPARE(page->Images().size(), std::size_t{3});
        for (const auto& image : page->Images()) {
            QVERIFY(std::abs((image.rect.left + image.rect.right) / 2 - (left + right) / 2) <= 1);
            QVERIFY(image.rect.left >= left && image.rect.right <= right);
        }
        // Stacked without gaps, as one picture.
        QCOMPARE(page->Images()[1].rect.top, page->Images()[0].rect.bottom);
        QCOMPARE(page->Images()[2].rect.top, page->Images()[1].rect.bottom);
        QCOMPARE(drawing.m_rcText.right, 320);
        // A value starts at the right half of left + 20 .. 320.
        const auto* value = page->FindText(m_Config->GetConfig().GetTransmission().GetModel());
        QVERIFY(value);
        // For width 800 the block runs from 30 to 320 and the value starts at 30 + (290 + gap) /
        // 2; for width 1000 it runs from 130 and the value starts at 130 + (190 + gap) / 2.
        QCOMPARE(value->at.x, left + 20 + (320 - (left + 20) + drawing.m_nColumnGap) / 2);
    }
}

// The fixture's config is null unless a case sets it. The cover then keeps its three images and
// three customer lines but has no configuration rows, which would show up in the bold font.
void TestFrontPages::coverWithoutConfiguration()
{
    CFrontPageDrawing drawing;
    const auto page = printPage(drawing, PAGE_FRONT_COVER);
    QCOMPARE(page->Images().size(), std::size_t{3});
    QCOMPARE(textsIn(*page, FontRole::Cover).size(), std::size_t{3});
    QVERIFY(textsIn(*page, FontRole::TextBold).empty());
}

// What the configuration view hands the job for each page type.
void TestFrontPages::reportSources()
{
    CDataTable* acceleration = m_ConfigView->GetReportTable(PAGE_ACCELERATION);
    QVERIFY(acceleration);
    QCOMPARE(m_ConfigView->GetReportTable(PAGE_ACCELERATION), acceleration);
    CDataTable* summary = m_ConfigView->GetReportTable(PAGE_SUMMARY_LETTER);
    QVERIFY(dynamic_cast<CSummaryTable*>(summary));
    QCOMPARE(m_Config->GetResults().PeekResult(ResultSlot::Summary), summary);
    QCOMPARE(m_ConfigView->GetReportTable(PAGE_SUMMARY_LETTER), summary);
    for (int type : {0, 9, 19, 20, 23, 24})
        QVERIFY2(!m_ConfigView->GetReportTable(type), qPrintable(QString::number(type)));

    // A change of tires drops the stored acceleration result, so the pointer taken earlier is not
    // used from here on. The rebuilt table is compared with the store and not with the old
    // pointer, because a new table may land at the old address.
    m_Config->GetEditing().OnConfigChanged(COMPONENT_TIRES, false, false);
    QVERIFY(!m_Config->GetResults().PeekResult(ResultSlot::Acceleration));
    CDataTable* rebuilt = m_ConfigView->GetReportTable(PAGE_ACCELERATION);
    QVERIFY(rebuilt);
    QCOMPARE(m_Config->GetResults().PeekResult(ResultSlot::Acceleration), rebuilt);

    // The chart pairs: two new charts of the page's class; none where the
    // type has no chart.
    const std::map<int, const std::type_info*> classes = {
        {PAGE_ACCELERATION, &typeid(CAccelerationGraph)},
        {PAGE_GRADEABILITY, &typeid(CGradeGraph)},
        {PAGE_OPERATING_RANGE, &typeid(COpRangeGraph)},
        {PAGE_SHIFT_SCHEDULE, &typeid(CShiftGraph)},
        {PAGE_STARTABILITY, &typeid(CStartGraph)},
        {PAGE_VEHICLE_POWER, &typeid(CVehiclePowerGraph)},
        {PAGE_FUEL_ECONOMY, &typeid(CFuelEconGraph)},
        {PAGE_ENGINE_PERFORMANCE_COMPARISON, &typeid(CEngPerfCompGraph)},
    };
    // Runs over every page type, so a type that gains or loses its chart fails here until the map
    // above agrees.
    for (int type = 0; type < REPORT_PAGE_COUNT; ++type) {
        std::unique_ptr<CTorvaneGraph> chart;
        std::unique_ptr<CTorvaneGraph> copy;
        const bool made = m_ConfigView->CreateReportGraphs(type, chart, copy);
        const auto found = classes.find(type);
        QVERIFY2(made == (found != classes.end()), qPrintable(QString::number(type)));
        if (!made) {
            QVERIFY(!chart && !copy);
            continue;
        }
        QVERIFY(chart && copy && chart != copy);
        // typeid on a reference to a polymorphic object gives its actual class. The match is
        // exact: a class derived from the expected one would fail too.
        const auto& madeChart = *chart;
        const auto& copied = *copy;
        QVERIFY(typeid(madeChart) == *found->second);
        QVERIFY(typeid(copied) == *found->second);
    }
}

void TestFrontPages::summaryRebuiltForNewUnits()
{
    auto* english = dynamic_cast<CSummaryTable*>(m_ConfigView->GetReportTable(PAGE_SUMMARY_LETTER));
    QVERIFY(english);
    QCOMPARE(english->GetHeadingText(CSummaryTable::SPEED, 2), std::string("mile/h"));
    GetCurrentUser()->m_Units = MetricUnitSettings();
    // Only the user's setting has changed and nothing was announced to the document, so the view
    // has to notice the other units by itself when asked. The english pointer is not used after
    // this call, which puts another table in the store.
    auto* metric = dynamic_cast<CSummaryTable*>(m_ConfigView->GetReportTable(PAGE_SUMMARY_LETTER));
    QVERIFY(metric);
    QCOMPARE(metric->GetHeadingText(CSummaryTable::SPEED, 2), std::string("km/h"));
    QCOMPARE(metric->GetUnits(), MetricUnitSettings());
    QCOMPARE(m_Config->GetResults().PeekResult(ResultSlot::Summary), metric);
    // The same units again keep the table.
    QCOMPARE(m_ConfigView->GetReportTable(PAGE_SUMMARY_LETTER), metric);
    GetCurrentUser()->m_Units = EnglishUnitSettings();
}

// Copies the sample, gives it a cruise-rated engine and switches on cruise control, a speed limit,
// a second auxiliary ratio and accessory losses. Returns null when the engine does not load, its
// splines cannot be set up or it turns out to have no cruise rating, so callers check the result
// first.
std::unique_ptr<CConfig> TestFrontPages::largestSample() const
{
    auto config = std::make_unique<CConfig>(m_Config->GetConfig());
    CDataFileManager& m = m_App->DataFiles();
    const CEngineTables tables{m.GetEngineDataFile(), m.GetCPEngineDataFile(), m.GetFuelMapDataFile(),
                               m.GetFuelDataDataFile()};
    if (config->GetEngine().LoadFromDataFiles(CRUISE_RATING, true, tables) != 0)
        return nullptr;
    if (!config->GetEngine().SetupSplines())
        return nullptr;
    config->GetEngine().SetCruiseControl(1);
    config->GetEngine().SetSpeedLimitAlone(68.0);
    // The count is set to two first, so that the element at index 1 exists when it is written.
    config->GetTransmission().SetAuxRatioCount(2);
    EditAuxRatios(config->GetTransmission(), [](auto& ratios) { ratios[1] = 0.85; });
    config->GetAccessories().SetUserLosses(1);
    config->GetAccessories().SetPeakTorqueLoss(15.0, 1.0);
    config->GetAccessories().SetRatedSpeedLoss(25.0, 1.0);
    config->CheckEngineTransmission(true);
    if (!HasCruiseRating(config->GetEngine()))
        return nullptr;
    return config;
}

TORVANE_TEST_CLASS(TestFrontPages)
