// The pages that belong to no family of their own: the page of every chart
// and table type, with the chart picture played where the printer's chart
// rectangle lies and the vehicle picture, and the worksheet.
#include "reports/pages/page_drawer.h"

#include "foundation/data_table.h"
#include "foundation/string_table.h"
#include "model/application.h"
#include "model/config.h"
#include "reports/pages/config_summary_drawer.h"
#include "reports/pages/line_drawer.h"
#include "reports/pages/report_source.h"
#include "reports/tables/worksheet_tables.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The left block of a chart page ends here, and the table block starts here.
constexpr int LEFT_BLOCK_RIGHT = 310;
constexpr int RIGHT_BLOCK_LEFT = 320;
constexpr int GRAPH_PAGE_COLUMN_GAP = 4;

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
int pixelsToUnits(int pixels, int dpi)
{
    return dpi > 0 ? pixels * 100 / dpi : 0;
}

} // namespace

int CPageDrawer::DrawGraphPage(CReportJob& job, int pageType, CCanvas& dc, int page, bool preview)
{
    REPORT_JOB_PAGE& typePage = job.Page(pageType);
    m_Lines.DrawPageFrame(dc, headingOf(pageType), page, typePage.pageCount);

    const int bottom = m_Lines.m_nPageBottom + m_Lines.m_nBottomMargin;
    const int step8 = m_Lines.m_nLineStep8pt;
    const int stepSmall = m_Lines.m_nLineStepSmall;
    // Below the chart on a chart's first page, high up on every other page.
    const int chartPageTop = (bottom + 8 * step8 + 3 * stepSmall + 20) / 2;
    const int tablePageTop = (bottom + 8 * step8 + 3 * stepSmall + 670) / 2;

    m_Lines.m_rcText.top = chartPageTop;
    m_Lines.m_rcText.left += 2;
    m_Lines.m_rcText.right = LEFT_BLOCK_RIGHT;
    m_Lines.m_nColumnGap = GRAPH_PAGE_COLUMN_GAP;
    m_Lines.m_nLineStep = stepSmall;

    if (pageType == PAGE_ROUTE_STATISTICS)
        m_Source.DrawRouteInformation(dc);

    CDataTable* table = typePage.table;
    if (!table)
        return 0;

    const bool chartPage = page == 1 && pageType != PAGE_TRIP_ACTIVITY && pageType != PAGE_ATD_REGENERATION;
    if (chartPage) {
        DrawScaledPicture(job, dc, pageType, preview);
        m_Lines.m_rcText.top = chartPageTop;
    } else {
        m_Lines.m_rcText.top = tablePageTop;
        LoadVehiclePicture();
        DrawPicture(dc);
    }
    CConfigSummaryDrawer(m_Lines, m_Source)
        .DrawConfigSummary(dc, true, FontRole::Small, FontRole::Heading, 0);

    dc.Save();
    m_Lines.m_rcText.left = RIGHT_BLOCK_LEFT;
    m_Lines.m_rcText.right = m_Lines.m_nPageWidth - m_Lines.m_nRightMargin - 3;
    m_Lines.m_nLineStep = stepSmall;
    int blockTop = tablePageTop;
    int blockBottom = tablePageTop - 820;
    if (chartPage) {
        blockTop = chartPageTop;
        blockBottom = chartPageTop - 460;
    } else if (pageType == PAGE_ATD_REGENERATION) {
        blockBottom = tablePageTop - 230;
    }
    m_Lines.m_rcText.top = blockTop;
    m_Lines.m_rcText.bottom = blockBottom;

    dc.MoveTo(RIGHT_BLOCK_LEFT, blockTop);
    m_Lines.DrawCenteredText(dc, upperCase(headingOf(pageType)), true, FontRole::Heading);
    m_Lines.NextLine(dc, 1);
    m_Lines.m_rcText.top = dc.GetCurrentPosition().y;

    m_Lines.DrawTableFrame(dc, m_Lines.m_rcText.left - 3, blockTop + 3, m_Lines.m_rcText.right + 3,
                           blockBottom - 3, 0, nullptr);
    table->DrawPage(&dc, page, typePage.paging, m_Lines.m_rcText, step8, FontRole::Body, FontRole::Heading);

    m_Lines.m_rcText = {page == 1 ? RIGHT_BLOCK_LEFT : m_Lines.m_nLeftMargin, bottom + 10 * step8,
                        m_Lines.m_nPageWidth - m_Lines.m_nRightMargin, bottom};
    dc.SelectFont(FontRole::Body);
    table->DrawNotes(&dc, m_Lines.m_rcText, step8);
    dc.Restore();
    return 0;
}

void CPageDrawer::DrawScaledPicture(CReportJob& job, CCanvas& dc, int pageType, bool)
{
    const std::shared_ptr<CCanvasPicture>& picture = job.Page(pageType).picture;
    if (!picture)
        return;
    // The chart rectangle is in device pixels from the top-left corner of the
    // printable area, y down; the page's logical origin is that corner.
    const PRINT_CHART_RECT& chart = job.chartRect;
    const CanvasRect rect{
        pixelsToUnits(chart.left, job.device.dpiX), -pixelsToUnits(chart.top, job.device.dpiY),
        pixelsToUnits(chart.right, job.device.dpiX), -pixelsToUnits(chart.bottom, job.device.dpiY)};
    dc.Save();
    dc.DrawPicture(rect, *picture);
    dc.Restore();
}

void CPageDrawer::LoadVehiclePicture()
{
    const CConfig* config = m_Source.GetConfig();
    if (!config)
        return;
    const CApplication& application = config->GetApplication();
    m_nVehiclePicture = ChooseVehiclePicture(application.m_AppCode, application.m_Load == 1,
                                             application.m_VehicleType, application.m_TrailerCount);
}

void CPageDrawer::DrawPicture(CCanvas& dc)
{
    const int left = m_Lines.m_rcText.left;
    const int top = m_Lines.m_rcText.top - 2 * m_Lines.m_nLineStepSmall;
    const int room = RIGHT_BLOCK_LEFT - left;
    const int width = room - room / 12;
    const int height = width / 4;
    // The summary below keeps its place whether a picture is drawn or not.
    m_Lines.m_rcText.top -= 2 * height;

    if (m_nVehiclePicture == 0 || width <= 2 || height <= 2)
        return;
    const std::string image = ReportPictureResource(m_nVehiclePicture);
    const CanvasSize size = dc.GetImageSize(image);
    if (size.cx <= 0 || size.cy <= 0)
        return;
    const double scale =
        std::max(static_cast<double>(size.cx) / (width - 2), static_cast<double>(size.cy) / (height - 2));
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

void CPageDrawer::DrawWorksheetPage(CReportJob& job, CCanvas& dc, int page)
{
    dc.Save();
    m_Lines.DrawPageFrame(dc, headingOf(PAGE_WORKSHEET), page, jobPageCount(job, PAGE_WORKSHEET));
    const auto& tables = job.worksheetTables;
    if (tables.size() != WORKSHEET_TABLE_COUNT) {
        dc.Restore();
        return;
    }

    const int xL = m_Lines.m_nLeftMargin;
    const int xR = m_Lines.m_nPageWidth - m_Lines.m_nRightMargin;
    const int width = xR - xL;
    // Every block is scaled so that the vehicle types span the width.
    const int reference = std::max(tables[WS_VEHICLE_TYPE]->GetTotalWidth(), 1);
    const auto scaled = [width, reference](int units) {
        return static_cast<int>(static_cast<double>(width) * units / reference);
    };
    const int step = m_Lines.m_nLineStep8pt + 2;
    m_Lines.m_nLineStep = step;
    // Each block is drawn whole as the first page of itself: the blocks are
    // never split and never checked against the foot of the page.
    TABLE_PAGING& paging = job.Page(PAGE_WORKSHEET).paging;

    int top = dc.GetCurrentPosition().y;
    for (const auto& band : worksheetBands(page)) {
        const CDataTable& lead = *tables[static_cast<std::size_t>(band.front().table)];
        const bool customer = band.front().table == WS_CUSTOMER;
        const int height = customer ? lead.GetRowCount() * m_Lines.m_nLineStep11pt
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
            m_Lines.m_rcText = {left, top, right, bottom};
            m_Lines.DrawTableFrame(dc, left - 3, top + 3, right + 3, bottom - 3, 0, nullptr);
            paging.nFirstPageLines = table.GetRowCount();
            paging.nPageLines = table.GetRowCount();
            if (customer)
                table.DrawPage(&dc, 1, paging, m_Lines.m_rcText, m_Lines.m_nLineStep11pt, FontRole::TextBold,
                               FontRole::TextBold);
            else
                table.DrawPage(&dc, 1, paging, m_Lines.m_rcText, step, FontRole::Body, FontRole::TextBold);
        }
        top = bottom - step;
    }
    dc.Restore();
}
