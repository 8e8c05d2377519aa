// The report job engine on a recording canvas: page counts and line budgets,
// the page lookup and the dispatch, the layout of a page (text area, chart
// rectangle), the page frame, the generic chart page with its chart picture,
// configuration summary, vehicle picture and table, and the end of a job
// (also after a drawer failed).
#include "reports/report_job_fixture.h"

#include "foundation/settings_store.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// Today's date as the page footer writes it, month first.
std::string todayMonthFirst()
{
    // Local time is used, so the date is that of the machine's own time zone. The text takes ten
    // characters and a terminator, such as "03/09/2025", which fits the sixteen of the buffer.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%m/%d/%Y", &local);
    return text;
}

} // namespace

// The cover counts for one page and the 40 rows need two: 29 fit under the chart on the first
// Acceleration page and the other 11 go to the second, which makes three pages in all.
TEST(ReportJob, FrontCoverAndTwoPageAcceleration)
{
    CConfig config;
    makeLineHaul(config);
    CJobDrawing drawing;
    drawing.config = &config;
    drawing.tables[PAGE_ACCELERATION] = makeTable(40);
    // The job is declared after the drawing and is therefore destroyed before it. That order
    // matters because the job's pages point at tables the drawing owns.
    CReportJob job(selectionOf({PAGE_FRONT_COVER, PAGE_ACCELERATION}), AccessLevel::Sales);

    const auto pages = printJob(drawing, job);
    ASSERT_EQ(job.TotalPages(), 3);
    ASSERT_EQ(pages.size(), std::size_t{3});
    // One entry shows that the chart picture is requested once per page type, not once per printed
    // page, and that the cover requests none.
    ASSERT_EQ(drawing.picturesMade, std::vector<int>{PAGE_ACCELERATION});

    // The cover, without header or footer.
    ASSERT_TRUE(!hasText(*pages[0], "Page 1 of 1"));
    // The title is searched for as well as the page number, since either one would mean that the
    // frame of the following type had been drawn on the cover.
    ASSERT_TRUE(!hasText(*pages[0], "Acceleration"));

    // Acceleration page 1: the chart where the printer's chart rectangle is,
    // the summary in the left block, the first rows in the right one.
    const CRecordingCanvas& first = *pages[1];
    const auto* title = first.FindText("Acceleration");
    // FindText gives null when the text was not drawn, so this check has to stop the test before
    // the pointer is read.
    ASSERT_TRUE(title);
    ASSERT_EQ(title->font, FontRole::Title);
    ASSERT_TRUE(hasText(first, "Page 1 of 2"));
    ASSERT_EQ(first.Pictures().size(), std::size_t{1});
    // This is the printer's chart rectangle {614, 540, 4894, 2580} in the page's units of a
    // hundredth of an inch: at 600 dpi 614 / 6 is cut to 102 and 4894 / 6 to 815, while 540 and
    // 2580 give 90 and 430. Y is negative because it falls down the page.
    ASSERT_EQ(first.Pictures()[0].rect, (CanvasRect{102, -90, 815, -430}));
    const auto* summary = first.FindText("VEHICLE CONFIGURATION");
    ASSERT_TRUE(summary);
    ASSERT_TRUE(summary->at.x < 310);
    // The chart ends at -430, so a smaller y means that the summary starts below it and does not
    // run into the picture.
    ASSERT_TRUE(summary->at.y < -430);
    ASSERT_TRUE(hasText(first, "ACCELERATION"));
    const auto* firstRow = first.FindText("Row 1");
    ASSERT_TRUE(firstRow);
    ASSERT_TRUE(firstRow->at.x >= 320);
    ASSERT_TRUE(hasText(first, "Row 29"));
    // The two checks pin the break from both sides: row 29 is the last one on this page, and row
    // 30 has to wait for the next.
    ASSERT_TRUE(!hasText(first, "Row 30"));
    ASSERT_TRUE(!hasImage(first, ReportPictureResource(266)));

    // Acceleration page 2: the vehicle picture instead of the chart, the rows
    // that follow.
    const CRecordingCanvas& second = *pages[2];
    ASSERT_TRUE(hasText(second, "Page 2 of 2"));
    ASSERT_TRUE(second.Pictures().empty());
    ASSERT_TRUE(hasImage(second, ReportPictureResource(266)));
    ASSERT_TRUE(hasText(second, "VEHICLE CONFIGURATION"));
    ASSERT_TRUE(hasText(second, "Row 30"));
    ASSERT_TRUE(hasText(second, "Row 40"));
    // A row repeated at the page break would show up here, while the check for row 30 above
    // catches one that was skipped.
    ASSERT_TRUE(!hasText(second, "Row 29"));
}

// Each table has one row more than its first page should hold. A budget one line too large would
// give a single page, and the stored numbers then tell which of the two budgets is off.
TEST(ReportJob, LineBudgets)
{
    // Heading lines and rows share the same space, so two heading lines fewer give two rows more:
    // 29 becomes 31 and 60 becomes 62. For the transmission output the divisions are cut to whole
    // lines: 664 / 12 gives 55, less 7 is 48, and 834 / 12 gives 69, less 7 is 62.
    const struct {
        const char* name;
        int type;
        int headingLines;
        int first;
        int later;
    } cases[] = {
        {"acceleration, 4 heading lines", PAGE_ACCELERATION, 4, 29, 60},
        {"acceleration, 2 heading lines", PAGE_ACCELERATION, 2, 31, 62},
        {"percent of time", PAGE_PERCENT_OF_TIME, 4, 29, 60},
        {"trip activity: later budget first", PAGE_TRIP_ACTIVITY, 4, 60, 60},
        {"ATD regeneration: later budget first", PAGE_ATD_REGENERATION, 4, 60, 60},
        // (1000 - 20 - 10 - 18 * 17) / 12 - 4 - 3 and (1000 - 20 - 10 - 8 * 17) / 12 - 4 - 3.
        {"transmission output", PAGE_TRANSMISSION_OUTPUT, 4, 48, 62},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CJobDrawing drawing;
        // One row more than the first page holds.
        drawing.tables[c.type] = makeTable(c.first + 1, c.headingLines);
        CReportJob job(selectionOf({c.type}), AccessLevel::Engineering);
        // Paging is complete after this one call, so no canvas, printer or chart picture is needed
        // to check the budgets.
        EXPECT_EQ(drawing.Pages().PreparePrinting(job), 2);
        const REPORT_JOB_PAGE& page = job.Page(c.type);
        EXPECT_EQ(page.paging.nFirstPageLines, c.first);
        EXPECT_EQ(page.paging.nPageLines, c.later);
        // The addresses are compared, not the contents: the page must refer to the view's own
        // table and not to a copy of it.
        EXPECT_EQ(page.table, drawing.tables[c.type].get());
        EXPECT_EQ(page.pageCount, 2);
        // The page count is also written back into the selection, where FindPrintedPage reads it
        // to turn a page number of the job into a type.
        EXPECT_EQ(job.Selection().Get(c.type), 2);
    }
}

// The access level given to the job decides the length of the summary. Acceleration adds exactly
// one page, because its ten rows stay within the first page's budget.
TEST(ReportJob, EngineeringSummaryPagesByLevel)
{
    const struct {
        const char* name;
        AccessLevel level;
        int pages;
    } cases[] = {{"level 1", AccessLevel::Engineering, 2}, {"level 3", AccessLevel::Administrator, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CJobDrawing drawing;
        drawing.tables[PAGE_ACCELERATION] = makeTable(10);
        CReportJob job(selectionOf({PAGE_ACCELERATION, PAGE_ENGINEERING_SUMMARY}), c.level);
        const auto printed = printJob(drawing, job);
        EXPECT_EQ(job.TotalPages(), 1 + c.pages);
        EXPECT_EQ(job.Selection().Get(PAGE_ENGINEERING_SUMMARY), c.pages);
        // The number restarts for each page type: the last sheet at level 3 reads "Page 3 of 3"
        // although it is the fourth of the job.
        const std::string last = "Page " + std::to_string(c.pages) + " of " + std::to_string(c.pages);
        // Calling back() on an empty vector is undefined, so the test has to stop here if nothing
        // was printed.
        ASSERT_FALSE(printed.empty());
        EXPECT_TRUE(hasText(*printed.back(), last));
        EXPECT_TRUE(hasText(*printed.back(), "Engineering Vehicle Summary"));
    }
}

// The lookup takes the counts of the types in order from the page number. Page 4 less 1 for the
// cover and 2 for Acceleration leaves 1, which is the first page of type 8. A page outside the job
// gives type -1 and page 0.
TEST(ReportJob, PageLookup)
{
    // Cover 1 page, Acceleration 2, Startability not chosen (0), Fuel
    // Economy never asked about (-1), Vehicle Power 3.
    const struct {
        const char* name;
        int page;
        int type;
        int within;
    } cases[] = {
        {"first", 1, 0, 1},
        {"second type, first page", 2, 2, 1},
        {"second type, last page", 3, 2, 2},
        {"past unselected types", 4, 8, 1},
        {"last page", 6, 8, 3},
        {"past the last", 7, -1, 0},
        {"page 0", 0, -1, 0},
    };
    // Fuel Economy is deliberately not set here, so its count stays at -1. If that were added like
    // a real count, the types behind it would seem to start a page too early.
    CPageSelection selection;
    selection.Set(PAGE_FRONT_COVER, 1);
    selection.Set(PAGE_ACCELERATION, 2);
    selection.Set(PAGE_STARTABILITY, 0);
    selection.Set(PAGE_VEHICLE_POWER, 3);
    for (const auto& c : cases)
        EXPECT_EQ(FindPrintedPage(selection, c.page), std::make_pair(c.type, c.within)) << c.name;
}

// The expected values match a text area of at most 780 units in the middle of the page: a width of
// 800 leaves 20, which is 10 on each side, while 780 and 700 leave nothing to share out.
TEST(ReportJob, TextAreaByPageWidth)
{
    const struct {
        const char* name;
        int width;
        int left;
        int right;
    } cases[] = {{"800", 800, 10, 790}, {"780", 780, 0, 780}, {"700: no margins", 700, 0, 700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CJobDrawing drawing;
        CReportJob job(selectionOf({PAGE_SUMMARY_LETTER}), AccessLevel::Sales);
        const auto pages = printJob(drawing, job, c.width);
        // The footer spans the text area: the date from its left edge, the page
        // number to its right edge.
        ASSERT_FALSE(pages.empty());
        const auto* pageNumber = pages[0]->FindText("Page 1 of 1");
        ASSERT_TRUE(pageNumber);
        // The footer stands ten units above the page's bottom edge, at -1050 + 10 = -1040. With
        // right alignment the point is the end of the text, so it must lie exactly on the right
        // edge of the text area.
        EXPECT_EQ(pageNumber->at, (CanvasPoint{c.right, PAGE_BOTTOM + 10}));
        EXPECT_EQ(pageNumber->align, unsigned(TEXT_RIGHT | TEXT_BOTTOM));
        // The date changes from day to day, so it is recognised by its position and alignment and
        // not by its words.
        bool dateAtLeft = false;
        for (const auto& text : pages[0]->Texts())
            dateAtLeft =
                dateAtLeft || (text.at == CanvasPoint{c.left, PAGE_BOTTOM + 10} && text.align == TEXT_BOTTOM);
        EXPECT_TRUE(dateAtLeft);
        EXPECT_EQ(drawing.m_nLeftMargin, c.left);
        // The right margin is a distance from the page's edge and not a coordinate: at a width of
        // 800 it is 800 - 790 = 10.
        EXPECT_EQ(drawing.m_nRightMargin, c.width - c.right);
    }
}

// The rectangle is in printer dots and grows with the resolution: every value at 600 dpi is twice
// the one at 300, as 614 is to 307. On the 7 inch page the chart keeps its width of 4280 dots
// although 4200 are printable, so its left edge stays at 0.
TEST(ReportJob, ChartRectangle)
{
    const struct {
        const char* name;
        int dpi;
        int printableWidth;
        PRINT_CHART_RECT expected;
    } cases[] = {
        {"600 dpi, 8.5 in", 600, 5100, {614, 540, 4894, 2580}},
        {"300 dpi, 8.5 in", 300, 2550, {307, 270, 2447, 1290}},
        // Narrower than the chart: no offset.
        {"600 dpi, 7 in", 600, 4200, {0, 540, 4280, 2580}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a settings store the built-in position and size apply.
        const PRINT_CHART_RECT rect = ComputePrintChartRect({c.dpi, c.dpi, c.printableWidth}, nullptr);
        EXPECT_EQ(rect, c.expected);

        // The job keeps it for the page, with the device that turns it into the
        // page's units.
        CJobDrawing drawing;
        CReportJob job(selectionOf({PAGE_FRONT_COVER}), AccessLevel::Sales);
        drawing.Pages().PreparePrintPage(job, 1, {c.dpi, c.dpi, c.printableWidth}, nullptr);
        EXPECT_EQ(job.chartRect, rect);
        EXPECT_EQ(job.device.dpiX, c.dpi);
        EXPECT_EQ(drawing.m_nPrintPage, 1);
        // The view's own chart rectangle is in its drawing units, so it stays 800 by 400 whatever
        // the resolution of the printer.
        EXPECT_EQ(drawing.m_rcChart, (CanvasRect{0, 0, 800, 400}));
    }
}

TEST(ReportJob, ChartRectangleFromTheSettings)
{
    // The process number in the name keeps test programs that run at the same time from sharing
    // one settings file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("torvane-report-job-" + std::to_string(::getpid()) + ".ini");
    // A file left behind under the same name could bring in values that this test did not set.
    std::filesystem::remove(file);
    {
        // The inner block ends the store's life before its file is removed below.
        CSettingsStore settings(file);
        // The section is the root key with "Print formatting" added. The calls below pass the root
        // alone, so the code under test has to add the same ending to find these values.
        const std::string section = "Software\\Torvane\\Print formatting";
        ASSERT_TRUE(settings.SetInt(section, "GraphOrgX", 100));
        ASSERT_TRUE(settings.SetInt(section, "GraphExtY", 600));
        ASSERT_TRUE(settings.SetInt(section, "GraphWidth", 1000));
        ASSERT_TRUE(settings.SetInt(section, "GraphHeight", 500));
        // The settings count in 300 dpi dots and are doubled for this 600 dpi printer: the origin
        // 100 becomes 200, and the height 600 becomes 1200, so the bottom is 540 + 1200 = 1740.
        // The top and the width of 4280 are not set and keep their defaults.
        ASSERT_EQ(ComputePrintChartRect(kPrinter, &settings, "Software\\Torvane"),
                  (PRINT_CHART_RECT{200, 540, 4480, 1740}));

        CJobDrawing drawing;
        CReportJob job(selectionOf({PAGE_FRONT_COVER}), AccessLevel::Sales);
        drawing.Pages().PreparePrintPage(job, 1, kPrinter, &settings, "Software\\Torvane");
        // GraphWidth and GraphHeight give the size of the view's chart rectangle and have no part
        // in the printed one checked above.
        ASSERT_EQ(drawing.m_rcChart, (CanvasRect{0, 0, 1000, 500}));
    }
    std::filesystem::remove(file);
}

TEST(ReportJob, VehiclePictures)
{
    // Which inputs count depends on the application code: a car hauler goes by its load and
    // ignores the trailers, a line haul goes by cab and trailer count, and a lowboy without a
    // trailer has no picture. The result 0 stands for no picture, also for codes outside the
    // table, whose last entry is 29.
    const struct {
        const char* name;
        int code;
        bool full;
        int vehicleType;
        int trailers;
        int picture;
    } cases[] = {
        {"line haul, COE, 2 trailers", 9, true, 1, 2, 266},
        {"line haul, COE, no trailer", 9, true, 1, 0, 261},
        {"line haul, COE, 1 trailer", 9, true, 1, 1, 247},
        {"line haul, other, no trailer", 9, true, 0, 0, 263},
        {"line haul, other, 1 trailer", 9, true, 0, 1, 137},
        {"line haul, other, 3 trailers", 9, true, 0, 3, 267},
        {"car hauler, empty", 1, false, 0, 0, 252},
        {"car hauler, full, trailers do not count", 1, true, 1, 2, 251},
        {"lowboy, no trailer: none", 11, true, 0, 0, 0},
        {"lowboy, COE, 1 trailer", 11, true, 1, 1, 246},
        {"dump truck, 1 trailer", 3, true, 2, 1, 213},
        {"flatbed, no trailer: none", 6, true, 0, 0, 0},
        {"walk-in van", 29, true, 0, 0, 117},
        {"code past the table", 30, true, 0, 0, 0},
        {"negative code", -1, true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseVehiclePicture(c.code, c.full, c.vehicleType, c.trailers), c.picture);

        // Codes outside the table are tried on the plain function alone. Stored in the
        // configuration's eight-bit field, -1 would turn into 255 and no longer be the case named
        // in the list.
        if (c.code < 0 || c.code > 29)
            continue;
        CConfig config;
        CApplication& application = config.GetApplication();
        application.m_AppCode = static_cast<std::uint8_t>(c.code);
        application.m_Load = c.full ? 1 : 0;
        application.m_VehicleType = static_cast<std::uint8_t>(c.vehicleType);
        application.m_TrailerCount = static_cast<std::uint8_t>(c.trailers);
        CJobDrawing drawing;
        drawing.config = &config;
        drawing.Pages().LoadVehiclePicture();
        EXPECT_EQ(drawing.Pages().GetVehiclePictureId(), c.picture);
        // Without a configuration the picture stays.
        drawing.config = nullptr;
        drawing.Pages().LoadVehiclePicture();
        EXPECT_EQ(drawing.Pages().GetVehiclePictureId(), c.picture);
    }
}

TEST(ReportJob, VehiclePictureFitsItsBox)
{
    CConfig config;
    makeLineHaul(config);
    CJobDrawing drawing;
    drawing.config = &config;
    // DrawPicture is called on its own here, without a page being printed, so the line step that
    // places the box is set by hand.
    drawing.m_nLineStepSmall = 10;
    drawing.Pages().LoadVehiclePicture();

    // Box: x from 12, top 2 lines below -122, width 308 - 308 / 12 = 283,
    // height 70; the picture 400 x 100 is bound by the height less a unit on
    // each side (68) and centred across.
    struct Case {
        CanvasSize size;
        CanvasRect drawn;
    };
    // The box runs from -142 down to -212. In the first case a height of 68 gives a width of 272,
    // and (283 - 272) / 2 is cut to 5, so the left edge is 12 + 5 = 17. In the second, 281 wide
    // gives 28 high, and (70 - 28) / 2 = 21 puts the top at -163.
    const std::vector<Case> cases = {
        {{400, 100}, {17, -143, 289, -211}},
        // Bound by the width: 281 wide, 28 high, centred down the box.
        {{1000, 100}, {13, -163, 294, -191}},
    };
    for (const Case& c : cases) {
        // Each call moves the top of the text area down, so it is set anew for every case.
        drawing.m_rcText = {12, -122, 310, -1040};
        CRecordingCanvas canvas;
        canvas.SetImageSize(ReportPictureResource(266), c.size);
        drawing.Pages().DrawPicture(canvas);
        ASSERT_EQ(canvas.Images().size(), std::size_t{1});
        ASSERT_EQ(canvas.Images()[0].rect, c.drawn);
        // The same 140 units are taken off whatever the size of the picture, which keeps the
        // summary below at one height on every page.
        ASSERT_EQ(drawing.m_rcText.top, -122 - 140);
    }

    // A picture whose size cannot be read is left out; the summary below
    // keeps its place.
    drawing.m_rcText = {12, -122, 310, -1040};
    CRecordingCanvas unknown;
    // This canvas was given no size for the picture, which is how a picture that cannot be read
    // looks to the drawing.
    drawing.Pages().DrawPicture(unknown);
    ASSERT_TRUE(unknown.Images().empty());
    ASSERT_EQ(drawing.m_rcText.top, -122 - 140);
}

TEST(ReportJob, PageFrame)
{
    CJobDrawing drawing;
    drawing.m_rcText = {10, -20, 790, -1040};
    CRecordingCanvas canvas;
    canvas.SetImageSize(kLogo, {400, 100});
    drawing.DrawPageFrame(canvas, "Gradeability", 2, 5);

    const auto* title = canvas.FindText("Gradeability");
    ASSERT_TRUE(title);
    ASSERT_EQ(title->at, (CanvasPoint{10, -32}));
    ASSERT_EQ(title->font, FontRole::Title);

    // The logo in the right half at its proportions: 390 wide, 97 high.
    ASSERT_EQ(canvas.Images().size(), std::size_t{1});
    ASSERT_EQ(canvas.Images()[0].image, kLogo);
    // The text area is 780 wide, so its right half starts at 10 + 390 = 400. The height follows
    // from the logo's 400 by 100 as 390 / 4, cut to 97, which puts the lower edge at -20 - 97 =
    // -117.
    ASSERT_EQ(canvas.Images()[0].rect, (CanvasRect{400, -20, 790, -117}));

    const auto* pageNumber = canvas.FindText("Page 2 of 5");
    ASSERT_TRUE(pageNumber);
    ASSERT_EQ(pageNumber->font, FontRole::Heading);
    const auto* version = canvas.FindText("Torvane version 7.1");
    ASSERT_TRUE(version);
    // The footer is stacked upwards from the lower edge of the text area in steps of ten: the date
    // at -1040, the version at -1030 and the notice at -1020, with the black bar above them.
    ASSERT_EQ(version->at, (CanvasPoint{400, -1030}));
    ASSERT_EQ(version->font, FontRole::Small);
    const auto* notice = canvas.FindText("Torvane is a trademark of Varnholt Derovu Corporation.");
    ASSERT_TRUE(notice);
    ASSERT_EQ(notice->at, (CanvasPoint{400, -1020}));

    // Today's date, month first.
    const auto& texts = canvas.Texts();
    const auto date = std::find_if(texts.begin(), texts.end(), [](const auto& text) {
        return text.at == CanvasPoint{10, -1040};
    });
    ASSERT_TRUE(date != texts.end());
    // The pattern checks the form without help from todayMonthFirst, so a mistake in that helper
    // cannot hide a wrong order of month and day whenever the day is above 12.
    ASSERT_TRUE(
        std::regex_match(date->text, std::regex("^(0[1-9]|1[0-2])/(0[1-9]|[12][0-9]|3[01])/20[0-9]{2}$")))
        << date->text;
    ASSERT_EQ(date->text, todayMonthFirst());

    // The black bar above the footer.
    ASSERT_EQ(canvas.Fills().size(), std::size_t{1});
    ASSERT_EQ(canvas.Fills()[0].rect, (CanvasRect{10, -1011, 790, -1015}));
    ASSERT_EQ(canvas.Fills()[0].color, (CanvasColor{0, 0, 0}));

    // The body starts five 11 pt lines below the top.
    ASSERT_EQ(canvas.GetCurrentPosition(), (CanvasPoint{10, -20 - 5 * 17}));
    ASSERT_EQ(canvas.GetFont(), FontRole::Body);

    // Without a readable logo the header has the title only.
    CRecordingCanvas noLogo;
    // The text area is set again so that the second frame starts from the same place as the first.
    drawing.m_rcText = {10, -20, 790, -1040};
    drawing.DrawPageFrame(noLogo, "Gradeability", 1, 1);
    ASSERT_TRUE(noLogo.Images().empty());
}

// Both types have a table but no chart: no picture is requested for them, and the vehicle picture
// takes the chart's place from the first page on.
TEST(ReportJob, TableOnlyPagesCarryNoChart)
{
    CConfig config;
    makeLineHaul(config);
    CJobDrawing drawing;
    drawing.config = &config;
    drawing.tables[PAGE_ATD_REGENERATION] = makeTable(10);
    drawing.tables[PAGE_TRIP_ACTIVITY] = makeTable(10);
    CReportJob job(selectionOf({PAGE_TRIP_ACTIVITY, PAGE_ATD_REGENERATION}), AccessLevel::Engineering);
    const auto pages = printJob(drawing, job);
    ASSERT_EQ(pages.size(), std::size_t{2});
    ASSERT_TRUE(drawing.picturesMade.empty());
    for (const auto& page : pages) {
        ASSERT_TRUE(page->Pictures().empty());
        ASSERT_TRUE(hasImage(*page, ReportPictureResource(266)));
        ASSERT_TRUE(hasText(*page, "Row 1"));
    }
    // The table frames: high on the page; the ATD one a short block.
    // Y2 = (-1040 + 96 + 30 + 670) / 2 = -122.
    ASSERT_TRUE(!pages[0]->Rectangles().empty());
    ASSERT_EQ(pages[0]->Rectangles().back(), (CanvasRect{317, -119, 790, -945}));
    // Both tables have ten rows, yet the frames differ in height: 826 units for the trip activity
    // and 236 here. The other three edges are the same.
    ASSERT_EQ(pages[1]->Rectangles().back(), (CanvasRect{317, -119, 790, -355}));
}

// With no table to divide, the number of pages cannot come from a row count. The vehicle
// configuration is set on purpose, to show that its summary and picture are left out as well.
TEST(ReportJob, TypeWithoutTablePrintsOnlyItsFrame)
{
    CConfig config;
    makeLineHaul(config);
    CJobDrawing drawing;
    drawing.config = &config;
    CReportJob job(selectionOf({PAGE_FUEL_ECONOMY}), AccessLevel::Sales);
    const auto pages = printJob(drawing, job);
    // The catalogue's count, no chart made for it.
    ASSERT_EQ(pages.size(), std::size_t{2});
    ASSERT_TRUE(drawing.picturesMade.empty());
    const CRecordingCanvas& page = *pages[0];
    // The exact count matters more than the words: a configuration summary drawn by mistake would
    // add texts beyond these five.
    ASSERT_EQ(page.Texts().size(), std::size_t{5}); // title, date, page, notice, version
    ASSERT_TRUE(hasText(page, "Constant Speed Fuel Economy"));
    ASSERT_TRUE(hasText(page, "Page 1 of 2"));
    ASSERT_TRUE(page.Pictures().empty());
    ASSERT_EQ(page.Images().size(), std::size_t{1}); // the logo
    ASSERT_TRUE(page.Rectangles().empty());
}

// The test follows a job through a failure: paging, pictures, a page that throws, then the
// clean-up. What the job made or owns must be gone afterwards, and what it borrowed from the view
// must remain.
TEST(ReportJob, FailingDrawerLeavesNothingBehind)
{
    CConfig config;
    CJobDrawing drawing;
    drawing.config = &config;
    drawing.tables[PAGE_ACCELERATION] = makeTable(40);
    drawing.tables[PAGE_VEHICLE_POWER] = makeTable(10);
    {
        CReportJob job(selectionOf({PAGE_FRONT_COVER, PAGE_ACCELERATION, PAGE_VEHICLE_POWER}),
                       AccessLevel::Sales);
        drawing.Pages().PreparePrinting(job);
        drawing.Pages().BeginPrinting(job);
        // The two types with tables have a picture each and the cover has none. The counter is
        // shared by the whole test program, so the number also relies on earlier jobs having
        // released theirs.
        ASSERT_EQ(CFakeChartPicture::live, 2);
        // A table the job built for one of its own pages.
        job.ownedTables.push_back(makeTable(5));
        job.Page(PAGE_ENGINEERING_SUMMARY).table = job.ownedTables.back().get();

        drawing.Pages().PreparePrintPage(job, 1, kPrinter, nullptr);
        CFailingCanvas canvas;
        // The exception must reach the caller. It comes from the cover, the first page, while the
        // pictures for the later pages are still held.
        EXPECT_THROW(drawing.Pages().PrintPage(job, canvas, PAGE_WIDTH, PAGE_BOTTOM, false),
                     std::runtime_error);
        // Ending the job is up to the caller, who has to do it after a failed page too.
        drawing.Pages().EndPrinting(job);

        ASSERT_EQ(CFakeChartPicture::live, 0);
        ASSERT_TRUE(job.ownedTables.empty());
        for (int type = 0; type < REPORT_PAGE_COUNT; ++type)
            ASSERT_TRUE(!job.Page(type).picture);
        // The table went with ownedTables, so a pointer left in the page would refer to freed
        // memory.
        ASSERT_TRUE(!job.Page(PAGE_ENGINEERING_SUMMARY).table);
        // The view's own tables are only borrowed.
        ASSERT_EQ(job.Page(PAGE_ACCELERATION).table, drawing.tables[PAGE_ACCELERATION].get());
    }
    // The job itself is destroyed by now. Reading the row count shows that neither its end nor its
    // destructor freed the view's table.
    ASSERT_EQ(drawing.tables[PAGE_ACCELERATION]->GetRowCount(), 40);
}

} // namespace TORVANE_UNITY_ID
} // namespace
