// The drawing of the pages that belong to no family is in
// report_page_drawing.cpp.
#include "reports/pages/page_drawer.h"

#include "foundation/data_table.h"
#include "foundation/settings_store.h"
#include "model/display_units.h"
#include "reports/pages/comparison_drawer.h"
#include "reports/pages/front_page_drawer.h"
#include "reports/pages/line_drawer.h"
#include "reports/pages/report_source.h"
#include "reports/tables/converter_match_tables.h"
#include "reports/tables/eng_fuel_table.h"
#include "reports/tables/eng_gear_table.h"
#include "reports/tables/engine_power_table.h"
#include "reports/tables/worksheet_tables.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The profile section of the printing layout and its values in 1/300 inch.
constexpr const char* PRINT_SECTION = "Print formatting";
// Lengths in this unit become device dots as units * dpi / 300, so the default chart width of 2140
// is 4280 dots at 600 dpi.
constexpr int PROFILE_UNITS_PER_INCH = 300;
constexpr int DEFAULT_GRAPH_ORG_Y = 270;
constexpr int DEFAULT_GRAPH_EXT_X = 2140;
constexpr int DEFAULT_GRAPH_EXT_Y = 1020;
// Unlike the values above, this width and the height below are not scaled by the printer's
// resolution; PreparePrintPage puts them straight into the line drawer's chart rectangle.
constexpr int DEFAULT_GRAPH_WIDTH = 800;
constexpr int DEFAULT_GRAPH_HEIGHT = 400;

// The width the page layout is made for; a wider page centres it.
constexpr int LAYOUT_WIDTH = 780;
// PreparePrintPage writes this gap into the line drawer before each page, since the drawer's
// fields are shared and may hold other values.
constexpr int PRINT_COLUMN_GAP = 40;

// Logical heights the line budgets of a table page are made from.
constexpr int PAGE_HEIGHT = 1000;
// At the default 8 pt step of 12 this leaves 438 / 12 = 36 lines on a first page and 812 / 12 = 67
// on a later one, before headings and three more lines are taken off.
constexpr int FIRST_PAGE_TABLE_HEIGHT = 438;
constexpr int LATER_PAGE_TABLE_HEIGHT = 812;

// An empty key gives the bare section name; a key "Site" gives "Site\Print formatting".
std::string printSection(const std::string& profileKey)
{
    return profileKey.empty() ? std::string(PRINT_SECTION) : profileKey + "\\" + PRINT_SECTION;
}

// Without a settings store the fallback is returned, so the page layout also works with no
// settings at all.
int profileInt(const CSettingsStore* settings, const std::string& section, const char* name, int fallback)
{
    if (!settings)
        return fallback;
    return static_cast<int>(settings->GetInt(section, name, fallback));
}

// The vehicle pictures by application code, in the columns the load, the
// vehicle type and the trailers choose from.
enum PictureColumn { COL_A, COL_B, COL_C, COL_D, COL_E, COL_F, PICTURE_COLUMNS };

// The row index is the application code, so rows must keep their order and a new one can only go
// at the end. A 0 means that the combination has no picture.
constexpr std::array<std::array<int, PICTURE_COLUMNS>, 30> VEHICLE_PICTURES = {{
    {119, 0, 0, 0, 0, 0},           // Beverage Delivery
    {251, 252, 0, 0, 0, 0},         // Car Hauler
    {253, 0, 0, 0, 0, 0},           // Crash Truck
    {130, 0, 0, 0, 213, 0},         // Dump Truck
    {218, 0, 0, 0, 0, 0},           // Fire Ladder Truck
    {254, 0, 0, 0, 0, 0},           // Fire Pumper Truck
    {0, 261, 255, 0, 256, 0},       // Flatbed
    {135, 0, 0, 0, 220, 0},         // Fuel Oil Delivery
    {263, 261, 249, 250, 134, 211}, // Gravel Hauler
    {263, 261, 247, 266, 137, 267}, // Line Haul Tractor
    {263, 261, 244, 245, 139, 227}, // Logging Truck
    {0, 0, 246, 0, 140, 0},         // Lowboy
    {133, 0, 0, 0, 0, 0},           // Transit Mixer
    {117, 0, 0, 0, 0, 0},           // Pickup/Delivery Truck
    {116, 0, 0, 0, 0, 0},           // Recycling Truck
    {132, 0, 0, 0, 0, 0},           // Refuse Packer
    {263, 261, 240, 270, 129, 271}, // Short Haul Tractor
    {121, 0, 0, 0, 0, 0},           // Stake Truck
    {126, 0, 0, 0, 0, 0},           // Tandem Box Van
    {263, 261, 257, 258, 259, 260}, // Tanker
    {136, 0, 0, 0, 0, 0},           // Tow Tractor
    {123, 0, 0, 0, 0, 0},           // Trailer Spotter
    {120, 0, 0, 0, 0, 0},           // Utility Truck
    {124, 0, 0, 0, 0, 0},           // Airport Shuttle Bus
    {114, 0, 0, 0, 0, 0},           // Mini-Bus
    {128, 0, 0, 0, 0, 0},           // Motor Coach
    {122, 0, 0, 0, 0, 0},           // Motor Home
    {118, 0, 0, 0, 0, 0},           // School Bus
    {127, 0, 0, 0, 0, 0},           // Transit Coach
    {117, 0, 0, 0, 0, 0},           // Walk-in Van
}};

// Row index of the car hauler in the table above; it has to follow that row if the order changes.
constexpr int CAR_HAULER = 1;
constexpr int COE_TRUCK_TRAILER = 1;

} // namespace

// Reads origin and extent in profile units and converts the edges to device dots. With 4800
// printable dots at 600 dpi the page is 2400 units wide, so the default origin is (2400 - 2140) *
// 3 / 4 = 195 and the rectangle runs from 390 to 4670 dots across and from 540 to 2580 down.
PRINT_CHART_RECT ComputePrintChartRect(const PRINT_DEVICE& device, const CSettingsStore* settings,
                                       const std::string& profileKey)
{
    const std::string section = printSection(profileKey);
    // A page wider than the chart centres it a little right of the middle,
    // where the left block's labels leave room.
    int defaultOrgX = 0;
    // The resolution is a divisor below. When it is not positive, or the page is narrower than the
    // chart, the default origin stays at the left edge.
    if (device.dpiX > 0) {
        const int printable = device.printableWidth * PROFILE_UNITS_PER_INCH / device.dpiX;
        if (printable >= DEFAULT_GRAPH_EXT_X)
            defaultOrgX = (printable - DEFAULT_GRAPH_EXT_X) * 3 / 4;
    }
    const int orgX = profileInt(settings, section, "GraphOrgX", defaultOrgX);
    const int orgY = profileInt(settings, section, "GraphOrgY", DEFAULT_GRAPH_ORG_Y);
    const int extX = profileInt(settings, section, "GraphExtX", DEFAULT_GRAPH_EXT_X);
    const int extY = profileInt(settings, section, "GraphExtY", DEFAULT_GRAPH_EXT_Y);
    // Multiplying before dividing keeps the fraction until the end; units / 300 first would drop
    // everything below a whole inch.
    auto toX = [&device](int units) { return units * device.dpiX / PROFILE_UNITS_PER_INCH; };
    auto toY = [&device](int units) { return units * device.dpiY / PROFILE_UNITS_PER_INCH; };
    // The far edges are converted from origin plus extent, so each edge is rounded once and no
    // second rounding error is added.
    return {toX(orgX), toY(orgY), toX(orgX + extX), toY(orgY + extY)};
}

// Picks a column of the application's row from the load, the vehicle type and the trailer count.
// For code 9, one trailer gives picture 247 with vehicle type 1 and 137 with another type; two
// trailers give 266 and 267. A code outside the table gives 0, the same as an empty cell.
int ChooseVehiclePicture(int applicationCode, bool fullLoad, int vehicleType, int trailers)
{
    if (applicationCode < 0 || applicationCode >= static_cast<int>(VEHICLE_PICTURES.size()))
        return 0;
    const auto& row = VEHICLE_PICTURES[static_cast<std::size_t>(applicationCode)];
    PictureColumn column;
    // The car hauler differs by load only: 251 when full, 252 otherwise. Vehicle type and trailers
    // are ignored for it, so this test has to come first.
    if (applicationCode == CAR_HAULER)
        column = fullLoad ? COL_A : COL_B;
    else if (vehicleType == COE_TRUCK_TRAILER)
        column = trailers <= 0 ? COL_B : trailers == 1 ? COL_C : COL_D;
    else
        column = trailers <= 0 ? COL_A : trailers == 1 ? COL_E : COL_F;
    return row[column];
}

// The id is not checked here, so 0 also yields a path; a caller has to sort out "no picture"
// beforehand.
std::string ReportPictureResource(int pictureId)
{
    return ":/pictures/report/" + std::to_string(pictureId) + ".svg";
}

// Walks the types in index order and takes each type's count off the page number until the rest
// fits. With counts 1, 0 and 3, page 3 leaves 2 after the first type, skips the second and ends as
// page 2 of the third. A page below 1 or past the last one gives {-1, 0}.
std::pair<int, int> FindPrintedPage(const CPageSelection& selection, int page)
{
    if (page < 1)
        return {-1, 0};
    int remaining = page;
    for (int type = 0; type < REPORT_PAGE_COUNT; ++type) {
        // Zero and negative counts take up no pages, which matches the total made in
        // PreparePrinting.
        const int count = selection.Get(type);
        if (count <= 0)
            continue;
        if (count < remaining) {
            remaining -= count;
            continue;
        }
        return {type, remaining};
    }
    return {-1, 0};
}

CReportJob::CReportJob(const CPageSelection& selection, AccessLevel accessLevel)
    : m_Selection(selection), m_Pages(NewJobPages()), m_AccessLevel(accessLevel)
{
}

CReportJob::~CReportJob() = default;

// --- The view's pass over a job -----------------------------------------------------

CPageDrawer::CPageDrawer(CLineDrawer& lines, IReportSource& source)
    : m_Lines(lines), m_Source(source), m_EngineeringSummary(lines, source),
      m_ConverterOutput(lines, source, m_EngineeringSummary), m_EngineComparison(lines, source)
{
}

// Replaces each selected type's entry in the selection by its real page count. FindPrintedPage
// later relies on these counts to turn a physical page number into a type and a page, so this must
// run before the first page is printed.
int CPageDrawer::PreparePrinting(CReportJob& job)
{
    int total = 0;
    for (int type = 0; type < REPORT_PAGE_COUNT; ++type) {
        if (!job.Selection().IsSelected(type))
            continue;
        // Has to come before the count is read, because it stores the table's page count in the
        // job's page record. A type without a table keeps the count already there.
        PreparePrintTable(job, type);
        int count = job.Page(type).pageCount;
        // These two types do not take their count from a report table, so the value read above is
        // replaced.
        if (type == PAGE_ENGINEERING_SUMMARY)
            count = CEngineeringSummaryDrawer::PageCount(job);
        else if (type == PAGE_ADVISORY_NOTES)
            count = job.Page(type).pageCount = m_ConverterOutput.GetAdvisoryNotesPageCount();
        job.Selection().Set(type, count);
        // A negative count must not shorten the total, as such a type prints nothing.
        total += std::max(count, 0);
    }
    job.SetTotalPages(total);
    return total;
}

// Works out how many table lines fit on the first and the later pages, lets the table count its
// pages with them and records both in the job. Without a table from the source the page record is
// left untouched.
void CPageDrawer::PreparePrintTable(CReportJob& job, int pageType)
{
    CDataTable* table = m_Source.GetReportTable(pageType);
    if (!table)
        return;
    REPORT_JOB_PAGE& page = job.Page(pageType);
    const int headings = table->m_nHeadingLines;
    // The step is a divisor below and a public field, so it is held at 1 or more.
    const int step8 = std::max(m_Lines.m_nLineStep8pt, 1);
    if (pageType == PAGE_TRANSMISSION_OUTPUT) {
        // Its pages carry a block of 11 pt lines above the table: eighteen on
        // the first page, eight on the others.
        const int height = PAGE_HEIGHT - m_Lines.m_nTopMargin - m_Lines.m_nBottomMargin;
        // With the default margins and steps the height is 970, so (970 - 18 * 17) / 12 = 55 lines
        // remain here and (970 - 8 * 17) / 12 = 69 on later pages, each less the heading lines and
        // three more.
        page.paging.nFirstPageLines = (height - 18 * m_Lines.m_nLineStep11pt) / step8 - headings - 3;
        page.paging.nPageLines = (height - 8 * m_Lines.m_nLineStep11pt) / step8 - headings - 3;
    } else {
        // A table with two heading lines at a step of 12 gets 36 - 2 - 3 = 31 lines here and 67 -
        // 2 - 3 = 62 on later pages.
        page.paging.nFirstPageLines = FIRST_PAGE_TABLE_HEIGHT / step8 - headings - 3;
        page.paging.nPageLines = LATER_PAGE_TABLE_HEIGHT / step8 - headings - 3;
    }
    // These pages never carry a chart, so their table has the later pages'
    // room from the first page on.
    if (pageType == PAGE_TRIP_ACTIVITY || pageType == PAGE_ATD_REGENERATION)
        page.paging.nFirstPageLines = page.paging.nPageLines;
    // Counting must wait until both line budgets are final, including the adjustment just above.
    page.pageCount = table->CountPages(page.paging);
    // A letter is one page however long its table: it quotes what fits.
    if (pageType == PAGE_SUMMARY_LETTER || pageType == PAGE_SIMULATION_LETTER)
        page.pageCount = 1;
    // The page only borrows the table. Moving ownership into the job below does not move the table
    // itself, so this pointer stays valid until EndPrinting.
    page.table = table;
    // A table built for this job alone goes with the job.
    if (m_ConverterOutput.m_pTransOutputTable && table == m_ConverterOutput.m_pTransOutputTable.get())
        job.ownedTables.push_back(std::move(m_ConverterOutput.m_pTransOutputTable));
}

// Builds the tables that live as long as the job. The job owns them, while the drawers get plain
// pointers that EndPrinting takes back. It needs PreparePrinting to have run, since pictures are
// made only for pages whose table is already set.
void CPageDrawer::BeginPrinting(CReportJob& job)
{
    const CConfig* config = m_Source.GetConfig();
    if (job.Selection().IsSelected(PAGE_ENGINEERING_SUMMARY)) {
        job.Selection().Set(PAGE_ENGINEERING_SUMMARY, CEngineeringSummaryDrawer::PageCount(job));
        auto gears = std::make_unique<CEngGearTable>();
        gears->Init(config);
        gears->Fill(config);
        // The pointer is taken before the move on the next line, which leaves the local one empty.
        m_EngineeringSummary.m_pEngGearTable = gears.get();
        job.ownedTables.push_back(std::move(gears));
        // An engine without a fuel map prints its fuel data without a table.
        auto fuel = std::make_unique<CEngFuelTable>();
        // When Init fails the drawer's pointer is not touched, so it is null only because
        // EndPrinting cleared it after the previous job.
        if (fuel->Init(config)) {
            fuel->Fill(config);
            m_EngineeringSummary.m_pEngFuelTable = fuel.get();
            job.ownedTables.push_back(std::move(fuel));
        }
        auto power = std::make_unique<CEnginePowerTable>(config);
        m_EngineeringSummary.m_pEnginePowerTable = power.get();
        job.ownedTables.push_back(std::move(power));
    }
    // Both tables take the configuration by reference, so without one they are not built.
    if (job.Selection().IsSelected(PAGE_ENGINE_CONVERTER_MATCH) && config) {
        auto match = std::make_unique<CEngineConverterTable>(*config);
        auto lockup = std::make_unique<CConverterLockupTable>(*config);
        m_ConverterOutput.m_pEngineConverterTable = match.get();
        m_ConverterOutput.m_pConverterLockupTable = lockup.get();
        job.ownedTables.push_back(std::move(match));
        job.ownedTables.push_back(std::move(lockup));
    }
    // The worksheet's unit labels are the user's at the start of the job.
    if (job.Selection().IsSelected(PAGE_WORKSHEET))
        job.worksheetTables = MakeWorksheetTables(CurrentUnitSettings());

    for (int type = 0; type < REPORT_PAGE_COUNT; ++type) {
        REPORT_JOB_PAGE& page = job.Page(type);
        // A picture is made only for a selected type that has a chart and whose table
        // PreparePrintTable found.
        if (job.Selection().IsSelected(type) && g_reportPages[static_cast<std::size_t>(type)].noChart == 0 &&
            page.table)
            page.picture = m_Source.CreatePageGraphPicture(type);
    }
}

void CPageDrawer::PreparePrintPage(CReportJob& job, int page, const PRINT_DEVICE& device,
                                   const CSettingsStore* settings, const std::string& profileKey)
{
    // PrintPage gets no page number of its own and reads it back from here.
    m_Lines.m_nPrintPage = page;
    job.device = device;
    job.chartRect = ComputePrintChartRect(device, settings, profileKey);
    // Holds only until PrintPage, which replaces it with the margin that centres the layout.
    m_Lines.m_nLeftMargin = 20;
    m_Lines.m_nColumnGap = PRINT_COLUMN_GAP;
    const std::string section = printSection(profileKey);
    m_Lines.m_rcChart = {0, 0, profileInt(settings, section, "GraphWidth", DEFAULT_GRAPH_WIDTH),
                         profileInt(settings, section, "GraphHeight", DEFAULT_GRAPH_HEIGHT)};
}

// Centres the 780 unit layout and sets the text area, then draws the page chosen by
// PreparePrintPage. A width of 800 gives margins of 10 and text from 10 to 790; at 780 or less the
// margins are 0.
void CPageDrawer::PrintPage(CReportJob& job, CCanvas& dc, int pageWidth, int pageBottom, bool preview)
{
    m_Lines.m_nPageBottom = pageBottom;
    m_Lines.m_nPageWidth = pageWidth;
    const int margin = m_Lines.m_nPageWidth >= LAYOUT_WIDTH ? (m_Lines.m_nPageWidth - LAYOUT_WIDTH) / 2 : 0;
    m_Lines.m_nLeftMargin = margin;
    m_Lines.m_nRightMargin = margin;
    // y points up, so the top is negative, and adding the bottom margin to the negative page
    // bottom lifts the text's lower edge.
    m_Lines.m_rcText = {m_Lines.m_nLeftMargin, -m_Lines.m_nTopMargin,
                        m_Lines.m_nPageWidth - m_Lines.m_nRightMargin,
                        m_Lines.m_nPageBottom + m_Lines.m_nBottomMargin};

    const auto [type, page] = FindPrintedPage(job.Selection(), m_Lines.m_nPrintPage);
    // A page number beyond the last page draws nothing.
    if (type != -1)
        DrawPageOfType(job, dc, type, page, preview);
}

// Drawers that are members keep their state from page to page; the front page and comparison
// drawers are temporary and start afresh on each call.
void CPageDrawer::DrawPageOfType(CReportJob& job, CCanvas& dc, int type, int page, bool preview)
{
    switch (type) {
    case PAGE_FRONT_COVER:
        CFrontPageDrawer(m_Lines, m_Source).DrawFrontCover(job, dc);
        break;
    case PAGE_SUMMARY_LETTER:
    case PAGE_SIMULATION_LETTER:
        CFrontPageDrawer(m_Lines, m_Source).DrawSummaryLetter(job, dc, type);
        break;
    case PAGE_PERFORMANCE_COMPARISON:
        CComparisonDrawer(m_Lines).DrawPerfComparisonPage(dc, m_Source.GetPerfComparisonStore());
        break;
    case PAGE_SIMULATION_COMPARISON:
        CComparisonDrawer(m_Lines).PrintSimComparisonPage(dc, m_Source.GetSimComparisonStore());
        break;
    case PAGE_ENGINEERING_SUMMARY:
        m_EngineeringSummary.DrawEngineeringSummaryPage(job, dc, page);
        break;
    case PAGE_ENGINE_CONVERTER_MATCH:
        m_ConverterOutput.DrawConverterMatchPage(job, dc, page);
        break;
    case PAGE_TRANSMISSION_OUTPUT:
        m_ConverterOutput.DrawTransmissionOutputPage(job, dc, page);
        break;
    case PAGE_ADVISORY_NOTES:
        m_ConverterOutput.DrawAdvisoryNotesPage(job, dc, page);
        break;
    case PAGE_WORKSHEET:
        DrawWorksheetPage(job, dc, page);
        break;
    case PAGE_ENGINE_PERFORMANCE_COMPARISON: {
        m_EngineComparison.DrawEngPerfCompPage(job, dc, page, preview);
        // Held in a local so that the address passed on stays valid during the call; without
        // entries the table drawer gets null.
        const auto engines = m_Source.GetEngineComparisonEntries();
        m_EngineComparison.DrawEngPerfCompTable(dc, engines ? &*engines : nullptr);
        break;
    }
    default:
        // Every type without a case above is drawn as a chart or table page, so a new type lands
        // here unless it gets its own case.
        DrawGraphPage(job, type, dc, page, preview);
        break;
    }
}

// Clears the borrowed pointers first and frees the tables after that, so nothing is left pointing
// at a destroyed table.
void CPageDrawer::EndPrinting(CReportJob& job)
{
    // A page may still point at a table the job built for itself.
    for (int type = 0; type < REPORT_PAGE_COUNT; ++type) {
        REPORT_JOB_PAGE& page = job.Page(type);
        // Compares addresses with the job's own tables, so it must run before they are cleared.
        // Tables that belong to the source stay set in the page records for ReleaseJobTables.
        const bool owned = std::any_of(job.ownedTables.begin(), job.ownedTables.end(),
                                       [&page](const auto& table) { return table.get() == page.table; });
        if (owned)
            page.table = nullptr;
        page.picture.reset();
    }
    // The drawers outlive the job, so a pointer kept here would dangle once the job's tables are
    // destroyed below.
    m_EngineeringSummary.m_pEnginePowerTable = nullptr;
    m_EngineeringSummary.m_pEngFuelTable = nullptr;
    m_EngineeringSummary.m_pEngGearTable = nullptr;
    m_ConverterOutput.m_pEngineConverterTable = nullptr;
    m_ConverterOutput.m_pConverterLockupTable = nullptr;
    job.ownedTables.clear();
    job.worksheetTables.clear();
    m_Source.ReleaseJobTables(job);
}
