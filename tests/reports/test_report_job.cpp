// The report job engine on a recording canvas: page counts and line budgets,
// the page lookup and the dispatch, the layout of a page (text area, chart
// rectangle), the page frame, the generic chart page with its chart picture,
// configuration summary, vehicle picture and table, and the end of a job
// (also after a drawer failed). With TORVANE_SHOTS_DIR set, the pages of the
// front cover and Acceleration job are also painted into pictures.
#include "foundation/data_table.h"
#include "test_classes.h"
#include "uikit/painter_canvas.h"
#include "foundation/recording_canvas.h"
#include "foundation/settings_store.h"
#include "model/config.h"
#include "report_drawing_fixture.h"
#include "reports/printing/report_job.h"

#include <QDate>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// A chart picture that counts how many of its kind are alive.
class CFakeChartPicture : public CCanvasPicture {
public:
    CFakeChartPicture() { ++live; }
    ~CFakeChartPicture() override { --live; }
    static inline int live = 0;
};

// A table of rows "Row 1" ... "Row n" under headingLines heading lines, one
// line a row.
std::unique_ptr<CDataTable> makeTable(int rows, int headingLines = 4)
{
    auto table = std::make_unique<CDataTable>(rows, 2);
    table->SetColumn(0, TABLE_COLUMN{{"Speed", "", "", "mile/h"}, 1, 8, 1, TA_RIGHT});
    table->SetColumn(1, TABLE_COLUMN{{"Time", "", "", "s"}, 1, 8, 1, TA_RIGHT});
    table->SetColumn(2, TABLE_COLUMN{{"", "", "", ""}, 0, 10, 1, TA_LEFT});
    table->m_nHeadingLines = headingLines;
    for (int row = 0; row < rows; ++row) {
        table->SetRowHeading(row, "Row " + std::to_string(row + 1));
        table->SetDouble(row * 5.0, row, 0);
        table->SetDouble(row * 1.5, row, 1);
    }
    return table;
}

// A printing view: a configuration, tables for some page types and chart
// pictures on request.
class CJobDrawing : public CDrawingFixture {
public:
    std::string GetViewTitle() const override { return "Configuration Summary"; }
    CConfig* GetConfig() const override { return config; }
    CDataTable* GetReportTable(int pageType) override
    {
        const auto found = tables.find(pageType);
        return found == tables.end() ? nullptr : found->second.get();
    }
    std::shared_ptr<CCanvasPicture> CreatePageGraphPicture(int pageType) override
    {
        picturesMade.push_back(pageType);
        return std::make_shared<CFakeChartPicture>();
    }

    CConfig* config = nullptr;
    std::map<int, std::unique_ptr<CDataTable>> tables;
    std::vector<int> picturesMade;
};

// A page that fails at its first text, as a missing string would.
class CFailingCanvas : public CRecordingCanvas {
protected:
    void OnText(CanvasPoint, std::string_view, unsigned, FontRole) override
    {
        throw std::runtime_error("Failed to load string with resource ID 65000");
    }
};

// A letter page on a 600 dpi printer: 8 inches of printable width, the
// layout's logical size of it.
constexpr int PAGE_WIDTH = 800;
constexpr int PAGE_BOTTOM = -1050;
const PRINT_DEVICE kPrinter{600, 600, 5100};

const std::string kLogo = ReportPictureResource(LOGO_PICTURE_ID);

std::unique_ptr<CRecordingCanvas> newPageCanvas()
{
    auto canvas = std::make_unique<CRecordingCanvas>();
    canvas->SetImageSize(kLogo, {400, 100});
    canvas->SetImageSize(ReportPictureResource(266), {400, 100});
    return canvas;
}

// Runs a whole job and keeps every page's drawing.
std::vector<std::unique_ptr<CRecordingCanvas>> printJob(CJobDrawing& drawing, CReportJob& job,
                                                       int pageWidth = PAGE_WIDTH)
{
    drawing.Pages().PreparePrinting(job);
    drawing.Pages().BeginPrinting(job);
    std::vector<std::unique_ptr<CRecordingCanvas>> pages;
    for (int page = 1; page <= job.TotalPages(); ++page) {
        drawing.Pages().PreparePrintPage(job, page, kPrinter, nullptr);
        pages.push_back(newPageCanvas());
        drawing.Pages().PrintPage(job, *pages.back(), pageWidth, PAGE_BOTTOM, false);
    }
    drawing.Pages().EndPrinting(job);
    return pages;
}

CPageSelection selectionOf(const std::vector<int>& types)
{
    CPageSelection selection;
    selection.Choose(REPORT_PERFORMANCE | REPORT_SIMULATION, types);
    return selection;
}

bool hasText(const CRecordingCanvas& canvas, const std::string& text) { return canvas.FindText(text) != nullptr; }

bool hasImage(const CRecordingCanvas& canvas, const std::string& image)
{
    for (const auto& drawn : canvas.Images()) {
        if (drawn.image == image)
            return true;
    }
    return false;
}

// A line-haul tractor, COE truck with two trailers.
void makeLineHaul(CConfig& config)
{
    CApplication& application = config.GetApplication();
    application.m_AppCode = 9;
    application.m_VehicleType = 1;
    application.m_TrailerCount = 2;
    application.m_Load = 1;
}

} // namespace

class TestReportJob : public QObject {
    Q_OBJECT
private slots:
    void frontCoverAndTwoPageAcceleration();
    void lineBudgets_data();
    void lineBudgets();
    void engineeringSummaryPagesByLevel_data();
    void engineeringSummaryPagesByLevel();
    void pageLookup_data();
    void pageLookup();
    void textAreaByPageWidth_data();
    void textAreaByPageWidth();
    void chartRectangle_data();
    void chartRectangle();
    void chartRectangleFromTheSettings();
    void vehiclePictures_data();
    void vehiclePictures();
    void vehiclePictureFitsItsBox();
    void pageFrame();
    void imageSizesOnThePainterCanvas();
    void tableOnlyPagesCarryNoChart();
    void typeWithoutTablePrintsOnlyItsFrame();
    void failingDrawerLeavesNothingBehind();
    void pagesPainted();
};

void TestReportJob::frontCoverAndTwoPageAcceleration()
{
    CConfig config;
    makeLineHaul(config);
    CJobDrawing drawing;
    drawing.config = &config;
    drawing.tables[PAGE_ACCELERATION] = makeTable(40);
    CReportJob job(selectionOf({PAGE_FRONT_COVER, PAGE_ACCELERATION}), 0);

    const auto pages = printJob(drawing, job);
    QCOMPARE(job.TotalPages(), 3);
    QCOMPARE(pages.size(), std::size_t{3});
    QCOMPARE(drawing.picturesMade, std::vector<int>{PAGE_ACCELERATION});

    // The cover, without header or footer.
    QVERIFY(!hasText(*pages[0], "Page 1 of 1"));
    QVERIFY(!hasText(*pages[0], "Acceleration"));

    // Acceleration page 1: the chart where the printer's chart rectangle is,
    // the summary in the left block, the first rows in the right one.
    const CRecordingCanvas& first = *pages[1];
    const auto* title = first.FindText("Acceleration");
    QVERIFY(title);
    QCOMPARE(title->font, FontRole::Title);
    QVERIFY(hasText(first, "Page 1 of 2"));
    QCOMPARE(first.Pictures().size(), std::size_t{1});
    QCOMPARE(first.Pictures()[0].rect, (CanvasRect{102, -90, 815, -430}));
    const auto* summary = first.FindText("VEHICLE CONFIGURATION");
    QVERIFY(summary);
    QVERIFY(summary->at.x < 310);
    QVERIFY(summary->at.y < -430);
    QVERIFY(hasText(first, "ACCELERATION"));
    const auto* firstRow = first.FindText("Row 1");
    QVERIFY(firstRow);
    QVERIFY(firstRow->at.x >= 320);
    QVERIFY(hasText(first, "Row 29"));
    QVERIFY(!hasText(first, "Row 30"));
    QVERIFY(!hasImage(first, ReportPictureResource(266)));

    // Acceleration page 2: the vehicle picture instead of the chart, the rows
    // that follow.
    const CRecordingCanvas& second = *pages[2];
    QVERIFY(hasText(second, "Page 2 of 2"));
    QVERIFY(second.Pictures().empty());
    QVERIFY(hasImage(second, ReportPictureResource(266)));
    QVERIFY(hasText(second, "VEHICLE CONFIGURATION"));
    QVERIFY(hasText(second, "Row 30"));
    QVERIFY(hasText(second, "Row 40"));
    QVERIFY(!hasText(second, "Row 29"));
}

void TestReportJob::lineBudgets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("headingLines");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("later");
    QTest::newRow("acceleration, 4 heading lines") << int(PAGE_ACCELERATION) << 4 << 29 << 60;
    QTest::newRow("acceleration, 2 heading lines") << int(PAGE_ACCELERATION) << 2 << 31 << 62;
    QTest::newRow("percent of time") << int(PAGE_PERCENT_OF_TIME) << 4 << 29 << 60;
    QTest::newRow("trip activity: later budget first") << int(PAGE_TRIP_ACTIVITY) << 4 << 60 << 60;
    QTest::newRow("ATD regeneration: later budget first") << int(PAGE_ATD_REGENERATION) << 4 << 60 << 60;
    // (1000 - 20 - 10 - 18 * 17) / 12 - 4 - 3 and (1000 - 20 - 10 - 8 * 17) / 12 - 4 - 3.
    QTest::newRow("transmission output") << int(PAGE_TRANSMISSION_OUTPUT) << 4 << 48 << 62;
}

void TestReportJob::lineBudgets()
{
    QFETCH(int, type);
    QFETCH(int, headingLines);
    QFETCH(int, first);
    QFETCH(int, later);
    CJobDrawing drawing;
    // One row more than the first page holds.
    drawing.tables[type] = makeTable(first + 1, headingLines);
    CReportJob job(selectionOf({type}), 1);
    QCOMPARE(drawing.Pages().PreparePrinting(job), 2);
    const REPORT_JOB_PAGE& page = job.Page(type);
    QCOMPARE(page.paging.nFirstPageLines, first);
    QCOMPARE(page.paging.nPageLines, later);
    QCOMPARE(page.table, drawing.tables[type].get());
    QCOMPARE(page.pageCount, 2);
    QCOMPARE(job.Selection().Get(type), 2);
}

void TestReportJob::engineeringSummaryPagesByLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("pages");
    QTest::newRow("level 1") << 1 << 2;
    QTest::newRow("level 3") << 3 << 3;
}

void TestReportJob::engineeringSummaryPagesByLevel()
{
    QFETCH(int, level);
    QFETCH(int, pages);
    CJobDrawing drawing;
    drawing.tables[PAGE_ACCELERATION] = makeTable(10);
    CReportJob job(selectionOf({PAGE_ACCELERATION, PAGE_ENGINEERING_SUMMARY}), level);
    const auto printed = printJob(drawing, job);
    QCOMPARE(job.TotalPages(), 1 + pages);
    QCOMPARE(job.Selection().Get(PAGE_ENGINEERING_SUMMARY), pages);
    const std::string last = "Page " + std::to_string(pages) + " of " + std::to_string(pages);
    QVERIFY(hasText(*printed.back(), last));
    QVERIFY(hasText(*printed.back(), "Engineering Vehicle Summary"));
}

void TestReportJob::pageLookup_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("within");
    // Cover 1 page, Acceleration 2, Startability not chosen (0), Fuel
    // Economy never asked about (-1), Vehicle Power 3.
    QTest::newRow("first") << 1 << 0 << 1;
    QTest::newRow("second type, first page") << 2 << 2 << 1;
    QTest::newRow("second type, last page") << 3 << 2 << 2;
    QTest::newRow("past unselected types") << 4 << 8 << 1;
    QTest::newRow("last page") << 6 << 8 << 3;
    QTest::newRow("past the last") << 7 << -1 << 0;
    QTest::newRow("page 0") << 0 << -1 << 0;
}

void TestReportJob::pageLookup()
{
    QFETCH(int, page);
    QFETCH(int, type);
    QFETCH(int, within);
    CPageSelection selection;
    selection.Set(PAGE_FRONT_COVER, 1);
    selection.Set(PAGE_ACCELERATION, 2);
    selection.Set(PAGE_STARTABILITY, 0);
    selection.Set(PAGE_VEHICLE_POWER, 3);
    QCOMPARE(FindPrintedPage(selection, page), std::make_pair(type, within));
}

void TestReportJob::textAreaByPageWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::newRow("800") << 800 << 10 << 790;
    QTest::newRow("780") << 780 << 0 << 780;
    QTest::newRow("700: no margins") << 700 << 0 << 700;
}

void TestReportJob::textAreaByPageWidth()
{
    QFETCH(int, width);
    QFETCH(int, left);
    QFETCH(int, right);
    CJobDrawing drawing;
    CReportJob job(selectionOf({PAGE_SUMMARY_LETTER}), 0);
    const auto pages = printJob(drawing, job, width);
    // The footer spans the text area: the date from its left edge, the page
    // number to its right edge.
    const auto* pageNumber = pages[0]->FindText("Page 1 of 1");
    QVERIFY(pageNumber);
    QCOMPARE(pageNumber->at, (CanvasPoint{right, PAGE_BOTTOM + 10}));
    QCOMPARE(pageNumber->align, unsigned(TEXT_RIGHT | TEXT_BOTTOM));
    bool dateAtLeft = false;
    for (const auto& text : pages[0]->Texts())
        dateAtLeft = dateAtLeft || (text.at == CanvasPoint{left, PAGE_BOTTOM + 10} && text.align == TEXT_BOTTOM);
    QVERIFY(dateAtLeft);
    QCOMPARE(drawing.m_nLeftMargin, left);
    QCOMPARE(drawing.m_nRightMargin, width - right);
}

void TestReportJob::chartRectangle_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("printableWidth");
    QTest::addColumn<QRect>("expected"); // left, top, right, bottom as x, y, width, height
    QTest::newRow("600 dpi, 8.5 in") << 600 << 5100 << QRect(614, 540, 4894, 2580);
    QTest::newRow("300 dpi, 8.5 in") << 300 << 2550 << QRect(307, 270, 2447, 1290);
    // Narrower than the chart: no offset.
    QTest::newRow("600 dpi, 7 in") << 600 << 4200 << QRect(0, 540, 4280, 2580);
}

void TestReportJob::chartRectangle()
{
    QFETCH(int, dpi);
    QFETCH(int, printableWidth);
    QFETCH(QRect, expected);
    const PRINT_CHART_RECT rect = ComputePrintChartRect({dpi, dpi, printableWidth}, nullptr);
    QCOMPARE(rect, (PRINT_CHART_RECT{expected.x(), expected.y(), expected.width(), expected.height()}));

    // The job keeps it for the page, with the device that turns it into the
    // page's units.
    CJobDrawing drawing;
    CReportJob job(selectionOf({PAGE_FRONT_COVER}), 0);
    drawing.Pages().PreparePrintPage(job, 1, {dpi, dpi, printableWidth}, nullptr);
    QCOMPARE(job.chartRect, rect);
    QCOMPARE(job.device.dpiX, dpi);
    QCOMPARE(drawing.m_nPrintPage, 1);
    QCOMPARE(drawing.m_rcChart, (CanvasRect{0, 0, 800, 400}));
}

void TestReportJob::chartRectangleFromTheSettings()
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("torvane-report-job-" + std::to_string(::getpid()) + ".ini");
    std::filesystem::remove(file);
    {
        CSettingsStore settings(file);
        const std::string section = "Software\\Torvane\\Print formatting";
        settings.SetInt(section, "GraphOrgX", 100);
        settings.SetInt(section, "GraphExtY", 600);
        settings.SetInt(section, "GraphWidth", 1000);
        settings.SetInt(section, "GraphHeight", 500);
        QCOMPARE(ComputePrintChartRect(kPrinter, &settings, "Software\\Torvane"),
                 (PRINT_CHART_RECT{200, 540, 4480, 1740}));

        CJobDrawing drawing;
        CReportJob job(selectionOf({PAGE_FRONT_COVER}), 0);
        drawing.Pages().PreparePrintPage(job, 1, kPrinter, &settings, "Software\\Torvane");
        QCOMPARE(drawing.m_rcChart, (CanvasRect{0, 0, 1000, 500}));
    }
    std::filesystem::remove(file);
}

void TestReportJob::vehiclePictures_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("vehicleType");
    QTest::addColumn<int>("trailers");
    QTest::addColumn<int>("picture");
    QTest::newRow("line haul, COE, 2 trailers") << 9 << true << 1 << 2 << 266;
    QTest::newRow("line haul, COE, no trailer") << 9 << true << 1 << 0 << 261;
    QTest::newRow("line haul, COE, 1 trailer") << 9 << true << 1 << 1 << 247;
    QTest::newRow("line haul, other, no trailer") << 9 << true << 0 << 0 << 263;
    QTest::newRow("line haul, other, 1 trailer") << 9 << true << 0 << 1 << 137;
    QTest::newRow("line haul, other, 3 trailers") << 9 << true << 0 << 3 << 267;
    QTest::newRow("car hauler, empty") << 1 << false << 0 << 0 << 252;
    QTest::newRow("car hauler, full, trailers do not count") << 1 << true << 1 << 2 << 251;
    QTest::newRow("lowboy, no trailer: none") << 11 << true << 0 << 0 << 0;
    QTest::newRow("lowboy, COE, 1 trailer") << 11 << true << 1 << 1 << 246;
    QTest::newRow("dump truck, 1 trailer") << 3 << true << 2 << 1 << 213;
    QTest::newRow("flatbed, no trailer: none") << 6 << true << 0 << 0 << 0;
    QTest::newRow("walk-in van") << 29 << true << 0 << 0 << 117;
    QTest::newRow("code past the table") << 30 << true << 0 << 0 << 0;
    QTest::newRow("negative code") << -1 << true << 0 << 0 << 0;
}

void TestReportJob::vehiclePictures()
{
    QFETCH(int, code);
    QFETCH(bool, full);
    QFETCH(int, vehicleType);
    QFETCH(int, trailers);
    QFETCH(int, picture);
    QCOMPARE(ChooseVehiclePicture(code, full, vehicleType, trailers), picture);

    if (code < 0 || code > 29)
        return;
    CConfig config;
    CApplication& application = config.GetApplication();
    application.m_AppCode = static_cast<std::uint8_t>(code);
    application.m_Load = full ? 1 : 0;
    application.m_VehicleType = static_cast<std::uint8_t>(vehicleType);
    application.m_TrailerCount = static_cast<std::uint8_t>(trailers);
    CJobDrawing drawing;
    drawing.config = &config;
    drawing.Pages().LoadVehiclePicture();
    QCOMPARE(drawing.Pages().GetVehiclePictureId(), picture);
    // Without a configuration the picture stays.
    drawing.config = nullptr;
    drawing.Pages().LoadVehiclePicture();
    QCOMPARE(drawing.Pages().GetVehiclePictureId(), picture);
}

void TestReportJob::vehiclePictureFitsItsBox()
{
    CConfig config;
    makeLineHaul(config);
    CJobDrawing drawing;
    drawing.config = &config;
    drawing.m_nLineStepSmall = 10;
    drawing.Pages().LoadVehiclePicture();

    // Box: x from 12, top 2 lines below -122, width 308 - 308 / 12 = 283,
    // height 70; the picture 400 x 100 is bound by the height less a unit on
    // each side (68) and centred across.
    struct Case {
        CanvasSize size;
        CanvasRect drawn;
    };
    const std::vector<Case> cases = {
        {{400, 100}, {17, -143, 289, -211}},
        // Bound by the width: 281 wide, 28 high, centred down the box.
        {{1000, 100}, {13, -163, 294, -191}},
    };
    for (const Case& c : cases) {
        drawing.m_rcText = {12, -122, 310, -1040};
        CRecordingCanvas canvas;
        canvas.SetImageSize(ReportPictureResource(266), c.size);
        drawing.Pages().DrawPicture(canvas);
        QCOMPARE(canvas.Images().size(), std::size_t{1});
        QCOMPARE(canvas.Images()[0].rect, c.drawn);
        QCOMPARE(drawing.m_rcText.top, -122 - 140);
    }

    // A picture whose size cannot be read is left out; the summary below
    // keeps its place.
    drawing.m_rcText = {12, -122, 310, -1040};
    CRecordingCanvas unknown;
    drawing.Pages().DrawPicture(unknown);
    QVERIFY(unknown.Images().empty());
    QCOMPARE(drawing.m_rcText.top, -122 - 140);
}

void TestReportJob::pageFrame()
{
    CJobDrawing drawing;
    drawing.m_rcText = {10, -20, 790, -1040};
    CRecordingCanvas canvas;
    canvas.SetImageSize(kLogo, {400, 100});
    drawing.DrawPageFrame(canvas, "Gradeability", 2, 5);

    const auto* title = canvas.FindText("Gradeability");
    QVERIFY(title);
    QCOMPARE(title->at, (CanvasPoint{10, -32}));
    QCOMPARE(title->font, FontRole::Title);

    // The logo in the right half at its proportions: 390 wide, 97 high.
    QCOMPARE(canvas.Images().size(), std::size_t{1});
    QCOMPARE(canvas.Images()[0].image, kLogo);
    QCOMPARE(canvas.Images()[0].rect, (CanvasRect{400, -20, 790, -117}));

    const auto* pageNumber = canvas.FindText("Page 2 of 5");
    QVERIFY(pageNumber);
    QCOMPARE(pageNumber->font, FontRole::Heading);
    const auto* version = canvas.FindText("Torvane version 7.1");
    QVERIFY(version);
    QCOMPARE(version->at, (CanvasPoint{400, -1030}));
    QCOMPARE(version->font, FontRole::Small);
    const auto* notice = canvas.FindText("Torvane is a trademark of Varnholt Derovu Corporation.");
    QVERIFY(notice);
    QCOMPARE(notice->at, (CanvasPoint{400, -1020}));

    // Today's date, month first.
    const auto& texts = canvas.Texts();
    const auto date = std::find_if(texts.begin(), texts.end(),
                                   [](const auto& text) { return text.at == CanvasPoint{10, -1040}; });
    QVERIFY(date != texts.end());
    QVERIFY(QRegularExpression("^(0[1-9]|1[0-2])/(0[1-9]|[12][0-9]|3[01])/20[0-9]{2}$")
                .match(QString::fromStdString(date->text))
                .hasMatch());
    QCOMPARE(date->text, QDate::currentDate().toString("MM/dd/yyyy").toStdString());

    // The black bar above the footer.
    QCOMPARE(canvas.Fills().size(), std::size_t{1});
    QCOMPARE(canvas.Fills()[0].rect, (CanvasRect{10, -1011, 790, -1015}));
    QCOMPARE(canvas.Fills()[0].color, (CanvasColor{0, 0, 0}));

    // The body starts five 11 pt lines below the top.
    QCOMPARE(canvas.GetCurrentPosition(), (CanvasPoint{10, -20 - 5 * 17}));
    QCOMPARE(canvas.GetFont(), FontRole::Body);

    // Without a readable logo the header has the title only.
    CRecordingCanvas noLogo;
    drawing.m_rcText = {10, -20, 790, -1040};
    drawing.DrawPageFrame(noLogo, "Gradeability", 1, 1);
    QVERIFY(noLogo.Images().empty());
}

void TestReportJob::imageSizesOnThePainterCanvas()
{
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    CPainterCanvas canvas(painter);
    QCOMPARE(canvas.GetImageSize(":/pictures/acceleration.svg"), (CanvasSize{32, 32}));
    QCOMPARE(canvas.GetImageSize(":/pictures/report/none.svg"), CanvasSize{});
}

void TestReportJob::tableOnlyPagesCarryNoChart()
{
    CConfig config;
    makeLineHaul(config);
    CJobDrawing drawing;
    drawing.config = &config;
    drawing.tables[PAGE_ATD_REGENERATION] = makeTable(10);
    drawing.tables[PAGE_TRIP_ACTIVITY] = makeTable(10);
    CReportJob job(selectionOf({PAGE_TRIP_ACTIVITY, PAGE_ATD_REGENERATION}), 1);
    const auto pages = printJob(drawing, job);
    QCOMPARE(pages.size(), std::size_t{2});
    QVERIFY(drawing.picturesMade.empty());
    for (const auto& page : pages) {
        QVERIFY(page->Pictures().empty());
        QVERIFY(hasImage(*page, ReportPictureResource(266)));
        QVERIFY(hasText(*page, "Row 1"));
    }
    // The table frames: high on the page; the ATD one a short block.
    // Y2 = (-1040 + 96 + 30 + 670) / 2 = -122.
    QVERIFY(!pages[0]->Rectangles().empty());
    QCOMPARE(pages[0]->Rectangles().back(), (CanvasRect{317, -119, 790, -945}));
    QCOMPARE(pages[1]->Rectangles().back(), (CanvasRect{317, -119, 790, -355}));
}

void TestReportJob::typeWithoutTablePrintsOnlyItsFrame()
{
    CConfig config;
    makeLineHaul(config);
    CJobDrawing drawing;
    drawing.config = &config;
    CReportJob job(selectionOf({PAGE_FUEL_ECONOMY}), 0);
    const auto pages = printJob(drawing, job);
    // The catalogue's count, no chart made for it.
    QCOMPARE(pages.size(), std::size_t{2});
    QVERIFY(drawing.picturesMade.empty());
    const CRecordingCanvas& page = *pages[0];
    QCOMPARE(page.Texts().size(), std::size_t{5}); // title, date, page, notice, version
    QVERIFY(hasText(page, "Constant Speed Fuel Economy"));
    QVERIFY(hasText(page, "Page 1 of 2"));
    QVERIFY(page.Pictures().empty());
    QCOMPARE(page.Images().size(), std::size_t{1}); // the logo
    QVERIFY(page.Rectangles().empty());
}

void TestReportJob::failingDrawerLeavesNothingBehind()
{
    CConfig config;
    CJobDrawing drawing;
    drawing.config = &config;
    drawing.tables[PAGE_ACCELERATION] = makeTable(40);
    drawing.tables[PAGE_VEHICLE_POWER] = makeTable(10);
    {
        CReportJob job(selectionOf({PAGE_FRONT_COVER, PAGE_ACCELERATION, PAGE_VEHICLE_POWER}), 0);
        drawing.Pages().PreparePrinting(job);
        drawing.Pages().BeginPrinting(job);
        QCOMPARE(CFakeChartPicture::live, 2);
        // A table the job built for one of its own pages.
        job.ownedTables.push_back(makeTable(5));
        job.Page(PAGE_ENGINEERING_SUMMARY).table = job.ownedTables.back().get();

        drawing.Pages().PreparePrintPage(job, 1, kPrinter, nullptr);
        CFailingCanvas canvas;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 drawing.Pages().PrintPage(job, canvas, PAGE_WIDTH, PAGE_BOTTOM, false));
        drawing.Pages().EndPrinting(job);

        QCOMPARE(CFakeChartPicture::live, 0);
        QVERIFY(job.ownedTables.empty());
        for (int type = 0; type < REPORT_PAGE_COUNT; ++type)
            QVERIFY(!job.Page(type).picture);
        QVERIFY(!job.Page(PAGE_ENGINEERING_SUMMARY).table);
        // The view's own tables are only borrowed.
        QCOMPARE(job.Page(PAGE_ACCELERATION).table, drawing.tables[PAGE_ACCELERATION].get());
    }
    QCOMPARE(drawing.tables[PAGE_ACCELERATION]->GetRowCount(), 40);
}

void TestReportJob::pagesPainted()
{
    const QString folder = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        QSKIP("TORVANE_SHOTS_DIR not set");
    QDir().mkpath(folder);
    CConfig config;
    makeLineHaul(config);
    CJobDrawing drawing;
    drawing.config = &config;
    drawing.tables[PAGE_ACCELERATION] = makeTable(40);
    CReportJob job(selectionOf({PAGE_FRONT_COVER, PAGE_ACCELERATION}), 0);
    drawing.Pages().PreparePrinting(job);
    drawing.Pages().BeginPrinting(job);
    // 100 dpi: one pixel a logical unit.
    const PRINT_DEVICE screen{100, 100, 800};
    for (int page = 1; page <= job.TotalPages(); ++page) {
        QImage image(850, 1100, QImage::Format_RGB32);
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(3937);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(25, 25);
        CPainterCanvas canvas(painter);
        drawing.Pages().PreparePrintPage(job, page, screen, nullptr);
        drawing.Pages().PrintPage(job, canvas, PAGE_WIDTH, PAGE_BOTTOM, false);
        // Where the chart goes.
        const PRINT_CHART_RECT& chart = job.chartRect;
        painter.setPen(Qt::red);
        painter.drawRect(chart.left, chart.top, chart.right - chart.left, chart.bottom - chart.top);
        painter.end();
        image.save(QDir(folder).filePath(QStringLiteral("report_job_page%1.png").arg(page)));
    }
    drawing.Pages().EndPrinting(job);
}

TORVANE_TEST_CLASS(TestReportJob)
#include "test_report_job.moc"
