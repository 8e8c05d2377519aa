// The printed page: its frame (title, logo, date, page number, product line),
// the page of every chart and table type, the chart picture played where the
// printer's chart rectangle lies, the vehicle picture, and the frames that
// stand for the page types whose own drawers come later.
#include "reports/views/report_drawing.h"

#include "foundation/data_table.h"
#include "foundation/string_ids.h"
#include "foundation/string_table.h"
#include "foundation/version.h"
#include "model/application.h"
#include "model/config.h"
#include "reports/printing/report_clock.h"
#include "reports/string_ids.h"
#include "reports/tables/worksheet_tables.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace {

// Text positions are the top-left corner unless said otherwise.
constexpr unsigned BOTTOM_LEFT = TEXT_LEFT | TEXT_BOTTOM;
constexpr unsigned BOTTOM_RIGHT = TEXT_RIGHT | TEXT_BOTTOM;
constexpr unsigned TOP_CENTER = TEXT_CENTER | TEXT_TOP;

constexpr CanvasColor BLACK{0, 0, 0};
constexpr int FOOTER_BAR_HEIGHT = 4;

// The left block of a chart page ends here, and the table block starts here.
constexpr int LEFT_BLOCK_RIGHT = 310;
constexpr int RIGHT_BLOCK_LEFT = 320;
constexpr int GRAPH_PAGE_COLUMN_GAP = 4;

std::string todayText() { return FormatShortReportDate(ReportToday()); }

std::string upperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

std::string headingOf(int pageType)
{
    const unsigned id = g_reportPages.at(static_cast<std::size_t>(pageType)).headingId;
    return id == 0 ? std::string() : LoadStringOrThrow(id);
}

// A device-pixel coordinate of the page as a logical one (0.01 inch).
int pixelsToUnits(int pixels, int dpi) { return dpi > 0 ? pixels * 100 / dpi : 0; }

} // namespace

void CReportDrawing::DrawPageFrame(CCanvas& dc, const std::string& title, int page, int pageCount)
{
    const int left = m_rcText.left;
    const int top = m_rcText.top;
    const int right = m_rcText.right;
    const int bottom = m_rcText.bottom;

    dc.Save();
    dc.SelectFont(FontRole::Title);
    if (!title.empty())
        dc.DrawText(left, top - m_nLineStep8pt, title, TEXT_LEFT | TEXT_TOP);

    // The logo fills the right half of the header at its own proportions.
    const std::string logo = ReportPictureResource(LOGO_PICTURE_ID);
    const CanvasSize logoSize = dc.GetImageSize(logo);
    if (logoSize.cx > 0 && logoSize.cy > 0) {
        const int width = (right - left) / 2;
        const int height = static_cast<int>(static_cast<long long>(logoSize.cy) * width / logoSize.cx);
        const int x = left + (right - left) / 2;
        dc.DrawImage({x, top, x + width, top - height}, logo);
    }

    dc.SelectFont(FontRole::Heading);
    dc.DrawText(left, bottom, todayText(), BOTTOM_LEFT);
    dc.DrawText(right, bottom, FormatText(IDS_PAGE_OF_PAGES, page, pageCount), BOTTOM_RIGHT);

    dc.SelectFont(FontRole::Small);
    const int middle = left + (right - left) / 2;
    dc.DrawText(middle, bottom + 2 * m_nLineStepSmall, LoadStringOrThrow(IDS_TRADEMARK_NOTICE), TOP_CENTER);
    const std::string product =
        LoadStringOrThrow(IDS_APPLICATION_TITLE) + " version " + FormatVersion(RUNNING_VERSION, 2);
    dc.DrawText(middle, bottom + m_nLineStepSmall, product, TOP_CENTER);

    const int barBottom = bottom + (5 * m_nLineStepSmall) / 2;
    dc.FillRect(left, barBottom + FOOTER_BAR_HEIGHT, right, barBottom, BLACK);
    dc.Restore();

    dc.MoveTo(left, top);
    m_nLineStep = m_nLineStep11pt;
    NextLine(dc, 5);
}

int CReportDrawing::DrawGraphPage(CReportJob& job, int pageType, CCanvas& dc, int page, bool preview)
{
    REPORT_JOB_PAGE& typePage = job.Page(pageType);
    DrawPageFrame(dc, headingOf(pageType), page, typePage.pageCount);

    const int bottom = m_nPageBottom + m_nBottomMargin;
    const int step8 = m_nLineStep8pt;
    const int stepSmall = m_nLineStepSmall;
    // Below the chart on a chart's first page, high up on every other page.
    const int chartPageTop = (bottom + 8 * step8 + 3 * stepSmall + 20) / 2;
    const int tablePageTop = (bottom + 8 * step8 + 3 * stepSmall + 670) / 2;

    m_rcText.top = chartPageTop;
    m_rcText.left += 2;
    m_rcText.right = LEFT_BLOCK_RIGHT;
    m_nColumnGap = GRAPH_PAGE_COLUMN_GAP;
    m_nLineStep = stepSmall;

    if (pageType == PAGE_ROUTE_STATISTICS)
        DrawRouteInformation(dc);

    CDataTable* table = typePage.table;
    if (!table)
        return 0;

    const bool chartPage = page == 1 && pageType != PAGE_TRIP_ACTIVITY && pageType != PAGE_ATD_REGENERATION;
    if (chartPage) {
        DrawScaledPicture(job, dc, pageType, preview);
        m_rcText.top = chartPageTop;
    } else {
        m_rcText.top = tablePageTop;
        LoadVehiclePicture();
        DrawPicture(dc);
    }
    DrawConfigSummary(dc, true, FontRole::Small, FontRole::Heading, 0);

    dc.Save();
    m_rcText.left = RIGHT_BLOCK_LEFT;
    m_rcText.right = m_nPageWidth - m_nRightMargin - 3;
    m_nLineStep = stepSmall;
    int blockTop = tablePageTop;
    int blockBottom = tablePageTop - 820;
    if (chartPage) {
        blockTop = chartPageTop;
        blockBottom = chartPageTop - 460;
    } else if (pageType == PAGE_ATD_REGENERATION) {
        blockBottom = tablePageTop - 230;
    }
    m_rcText.top = blockTop;
    m_rcText.bottom = blockBottom;

    dc.MoveTo(RIGHT_BLOCK_LEFT, blockTop);
    DrawCenteredText(dc, upperCase(headingOf(pageType)), true, FontRole::Heading);
    NextLine(dc, 1);
    m_rcText.top = dc.GetCurrentPosition().y;

    DrawTableFrame(dc, m_rcText.left - 3, blockTop + 3, m_rcText.right + 3, blockBottom - 3, 0, nullptr);
    table->DrawPage(&dc, page, typePage.paging, m_rcText, step8, FontRole::Body, FontRole::Heading);

    m_rcText = {page == 1 ? RIGHT_BLOCK_LEFT : m_nLeftMargin, bottom + 10 * step8, m_nPageWidth - m_nRightMargin,
                bottom};
    dc.SelectFont(FontRole::Body);
    table->DrawNotes(&dc, m_rcText, step8);
    dc.Restore();
    return 0;
}

void CReportDrawing::DrawScaledPicture(CReportJob& job, CCanvas& dc, int pageType, bool)
{
    const std::shared_ptr<CCanvasPicture>& picture = job.Page(pageType).picture;
    if (!picture)
        return;
    // The chart rectangle is in device pixels from the top-left corner of the
    // printable area, y down; the page's logical origin is that corner.
    const PRINT_CHART_RECT& chart = job.chartRect;
    const CanvasRect rect{pixelsToUnits(chart.left, job.device.dpiX), -pixelsToUnits(chart.top, job.device.dpiY),
                          pixelsToUnits(chart.right, job.device.dpiX), -pixelsToUnits(chart.bottom, job.device.dpiY)};
    dc.Save();
    dc.DrawPicture(rect, *picture);
    dc.Restore();
}

void CReportDrawing::LoadVehiclePicture()
{
    const CConfig* config = GetConfig();
    if (!config)
        return;
    const CApplication& application = config->GetApplication();
    m_nVehiclePicture = ChooseVehiclePicture(application.m_AppCode, application.m_Load == 1,
                                             application.m_VehicleType, application.m_TrailerCount);
}

void CReportDrawing::DrawPicture(CCanvas& dc)
{
    const int left = m_rcText.left;
    const int top = m_rcText.top - 2 * m_nLineStepSmall;
    const int room = RIGHT_BLOCK_LEFT - left;
    const int width = room - room / 12;
    const int height = width / 4;
    // The summary below keeps its place whether a picture is drawn or not.
    m_rcText.top -= 2 * height;

    if (m_nVehiclePicture == 0 || width <= 2 || height <= 2)
        return;
    const std::string image = ReportPictureResource(m_nVehiclePicture);
    const CanvasSize size = dc.GetImageSize(image);
    if (size.cx <= 0 || size.cy <= 0)
        return;
    const double scale = std::max(static_cast<double>(size.cx) / (width - 2), static_cast<double>(size.cy) / (height - 2));
    const int drawnWidth = static_cast<int>(std::lround(size.cx / scale));
    const int drawnHeight = static_cast<int>(std::lround(size.cy / scale));
    const int x = left + (width - drawnWidth) / 2;
    const int y = top - (height - drawnHeight) / 2;
    dc.DrawImage({x, y, x + drawnWidth, y - drawnHeight}, image);
}

// --- The page types whose own drawers come later: their frame and heading -------------

namespace {

int jobPageCount(const CReportJob& job, int pageType)
{
    const int selected = job.Selection().Get(pageType);
    return selected > 0 ? selected : job.Page(pageType).pageCount;
}

} // namespace

void CReportDrawing::DrawPerfComparisonPage(CReportJob&, CCanvas& dc)
{
    DrawPerfComparisonPage(dc, GetPerfComparisonStore());
}

void CReportDrawing::PrintSimComparisonPage(CReportJob&, CCanvas& dc)
{
    PrintSimComparisonPage(dc, GetSimComparisonStore());
}

namespace {

// Where a worksheet block stands across the page.
enum class WorksheetPlace { Full, Left, Right, AfterAccessories };

struct WORKSHEET_SLOT {
    int table; // WORKSHEET_TABLE
    WorksheetPlace place;
};

// The blocks band by band, top to bottom; the blocks of a band stand side by
// side and take the height of its first.
const std::vector<std::vector<WORKSHEET_SLOT>>& worksheetBands(int page)
{
    using P = WorksheetPlace;
    static const std::vector<std::vector<WORKSHEET_SLOT>> first = {
        {{WS_CUSTOMER, P::Full}},
        {{WS_VEHICLE_TYPE, P::Full}},
        {{WS_PREFERENCES, P::Full}},
        {{WS_VEHICLE_CONFIG, P::Left}, {WS_TIRES, P::Right}},
        {{WS_ENGINE, P::Full}},
        {{WS_ACCESSORIES, P::Left}, {WS_TRANSMISSION, P::AfterAccessories}, {WS_AXLES, P::Right}},
    };
    static const std::vector<std::vector<WORKSHEET_SLOT>> second = {
        {{WS_ROAD_SURFACE, P::Left}, {WS_TERRAIN, P::Right}},
        {{WS_PERFORMANCE_REPORTS, P::Full}},
        {{WS_SIMULATION_REPORTS, P::Full}},
        {{WS_NOTES, P::Full}},
    };
    return page == 1 ? first : second;
}

} // namespace

void CReportDrawing::DrawWorksheetPage(CReportJob& job, CCanvas& dc, int page)
{
    dc.Save();
    DrawPageFrame(dc, headingOf(PAGE_WORKSHEET), page, jobPageCount(job, PAGE_WORKSHEET));
    const auto& tables = job.worksheetTables;
    if (tables.size() != WORKSHEET_TABLE_COUNT) {
        dc.Restore();
        return;
    }

    const int xL = m_nLeftMargin;
    const int xR = m_nPageWidth - m_nRightMargin;
    const int width = xR - xL;
    // Every block is scaled so that the vehicle types span the width.
    const int reference = std::max(tables[WS_VEHICLE_TYPE]->GetTotalWidth(), 1);
    const auto scaled = [width, reference](int units) {
        return static_cast<int>(static_cast<double>(width) * units / reference);
    };
    const int step = m_nLineStep8pt + 2;
    m_nLineStep = step;
    // Each block is drawn whole as the first page of itself: the blocks are
    // never split and never checked against the foot of the page.
    TABLE_PAGING& paging = job.Page(PAGE_WORKSHEET).paging;

    int top = dc.GetCurrentPosition().y;
    for (const auto& band : worksheetBands(page)) {
        const CDataTable& lead = *tables[static_cast<std::size_t>(band.front().table)];
        const bool customer = band.front().table == WS_CUSTOMER;
        const int height = customer ? lead.GetRowCount() * m_nLineStep11pt
                                    : (lead.m_nHeadingLines + lead.GetRowCount() + 1) * step;
        const int bottom = top - height;
        for (const WORKSHEET_SLOT& slot : band) {
            CDataTable& table = *tables[static_cast<std::size_t>(slot.table)];
            const int tableWidth = scaled(table.GetTotalWidth());
            int left = xL;
            int right = xR;
            switch (slot.place) {
            case WorksheetPlace::Full:
                break;
            case WorksheetPlace::Left:
                right = xL + tableWidth;
                break;
            case WorksheetPlace::Right:
                left = xR - tableWidth;
                break;
            case WorksheetPlace::AfterAccessories:
                left = xL + scaled(tables[WS_ACCESSORIES]->GetTotalWidth() + 2);
                right = left + tableWidth;
                break;
            }
            m_rcText = {left, top, right, bottom};
            DrawTableFrame(dc, left - 3, top + 3, right + 3, bottom - 3, 0, nullptr);
            paging.nFirstPageLines = table.GetRowCount();
            paging.nPageLines = table.GetRowCount();
            if (customer)
                table.DrawPage(&dc, 1, paging, m_rcText, m_nLineStep11pt, FontRole::TextBold, FontRole::TextBold);
            else
                table.DrawPage(&dc, 1, paging, m_rcText, step, FontRole::Body, FontRole::TextBold);
        }
        top = bottom - step;
    }
    dc.Restore();
}

// The route block belongs to the simulation summary's view.
void CReportDrawing::DrawRouteInformation(CCanvas&) {}
