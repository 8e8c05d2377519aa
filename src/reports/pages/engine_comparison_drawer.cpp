// The engine performance comparison page: the compared engines' chart, the
// heading under it and the table of engine speed, power and torque of every
// compared engine, which the screen's table view draws as well.
//
// The engines reach the drawer as plain entries, so that this file sees only
// the comparison table's view of a store.
#include "reports/pages/engine_comparison_drawer.h"

#include "foundation/data_table.h"
#include "foundation/string_table.h"
#include "performance/eng_perf_comp_table.h"
#include "reports/pages/comparison_layout.h"
#include "reports/pages/line_drawer.h"
#include "reports/pages/page_drawer.h"
#include "reports/pages/report_source.h"

#include <algorithm>

namespace {

// The table takes the entries as its store.
class CEntryStore : public CPerfStoreReader {
public:
    explicit CEntryStore(const std::vector<ENGINE_COMPARISON_ENTRY>& entries) : m_Entries(entries) {}
    int GetCount() const override { return static_cast<int>(m_Entries.size()); }
    std::string GetName(int index) const override { return at(index).name; }
    std::string GetDescription(int index) const override { return at(index).description; }
    std::string GetComment(int index) const override { return at(index).comment; }
    const CDataTable* GetPowerTable(int index) const override { return at(index).table; }

private:
    const ENGINE_COMPARISON_ENTRY& at(int index) const
    {
        return m_Entries.at(static_cast<std::size_t>(index));
    }
    const std::vector<ENGINE_COMPARISON_ENTRY>& m_Entries;
};

// The chart band and the table's frame and height, in logical units.
constexpr int CHART_BAND_RIGHT = 300;
constexpr int CHART_BAND_COLUMN_GAP = 4;
constexpr int TABLE_AREA_HEIGHT = 460;
constexpr int FRAME_OUTSET = 3;

std::string upperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

// An engine's name and description stand centred over its power and torque
// columns: visits each with the room it has in rect.
template <typename Visit>
void forEngineHeadings(CCanvas& dc, const CDataTable& table, const CanvasRect& rect, Visit visit)
{
    std::vector<int> lefts;
    std::vector<int> rights;
    table.GetColumnEdges(rect.left, rect.top, rect.right, rect.bottom, lefts, rights);
    const CCanvasFontScope heading(dc, FontRole::Heading);
    for (std::size_t torque = 2; torque < static_cast<std::size_t>(table.m_nColumns); torque += 3) {
        if (rights[torque] == lefts[torque])
            continue;
        for (const int line : {0, 1})
            visit(static_cast<int>(torque), line, rights[torque] - lefts[torque - 1]);
    }
}

bool engineHeadingsFit(CCanvas& dc, const CDataTable& table, const CanvasRect& rect)
{
    bool fit = true;
    forEngineHeadings(dc, table, rect, [&](int column, int line, int width) {
        fit = fit && dc.GetTextExtent(table.GetHeadingText(column, line)).cx <= width;
    });
    return fit;
}

// With four engines a heading wider than its room would run into the next
// engine's: it is cut short there.
void fitEngineHeadings(CCanvas& dc, CDataTable& table, const CanvasRect& rect)
{
    forEngineHeadings(dc, table, rect, [&](int column, int line, int width) {
        table.SetColumnHeading(column, line, CutToWidth(dc, table.GetHeadingText(column, line), width));
    });
}

} // namespace

CEngineComparisonDrawer::CEngineComparisonDrawer(CLineDrawer& lines, IReportSource& source)
    : m_Lines(lines), m_Source(source)
{
}

CEngineComparisonDrawer::~CEngineComparisonDrawer() = default;

CDataTable* CEngineComparisonDrawer::BuildEngPerfCompReportTable()
{
    m_pEngPerfCompTable.reset();
    const std::optional<std::vector<ENGINE_COMPARISON_ENTRY>> entries = m_Source.GetEngineComparisonEntries();
    if (!entries)
        return nullptr;
    const CEntryStore store(*entries);
    m_pEngPerfCompTable = std::make_unique<CEngPerfCompTable>(&store);
    return m_pEngPerfCompTable.get();
}

void CEngineComparisonDrawer::DrawEngPerfCompPage(CReportJob& job, CCanvas& dc, int page, bool preview)
{
    const REPORT_PAGE& entry = g_reportPages.at(PAGE_ENGINE_PERFORMANCE_COMPARISON);
    const std::string heading = LoadStringOrThrow(entry.headingId);
    const REPORT_JOB_PAGE& typePage = job.Page(PAGE_ENGINE_PERFORMANCE_COMPARISON);
    const int selected = job.Selection().Get(PAGE_ENGINE_PERFORMANCE_COMPARISON);
    m_Lines.DrawPageFrame(dc, heading, page, selected > 0 ? selected : typePage.pageCount);

    const int bottom = m_Lines.m_nPageBottom + m_Lines.m_nBottomMargin;
    const int chartBandTop = (bottom + 8 * m_Lines.m_nLineStep8pt + 3 * m_Lines.m_nLineStepSmall + 20) / 2;
    m_Lines.m_rcText.top = chartBandTop;
    m_Lines.m_rcText.left += 2;
    m_Lines.m_rcText.right = CHART_BAND_RIGHT;
    m_Lines.m_nColumnGap = CHART_BAND_COLUMN_GAP;
    m_Lines.m_nLineStep = m_Lines.m_nLineStepSmall;
    // Without an open comparison there is no chart; the heading still says
    // what the page is.
    if (typePage.table)
        CPageDrawer::DrawScaledPicture(job, dc, PAGE_ENGINE_PERFORMANCE_COMPARISON, preview);

    m_Lines.m_rcText.top = chartBandTop;
    m_Lines.m_rcText.right = m_Lines.m_nPageWidth - m_Lines.m_nRightMargin - 3;
    m_Lines.m_nLineStep = m_Lines.m_nLineStepSmall;
    dc.MoveTo(m_Lines.m_rcText.left, chartBandTop);
    m_Lines.DrawCenteredText(dc, upperCase(heading), true, FontRole::Heading);
    m_Lines.NextLine(dc);
    m_Lines.m_rcText.top = dc.GetCurrentPosition().y;
    m_Lines.m_rcText.bottom = m_Lines.m_rcText.top - TABLE_AREA_HEIGHT;
}

void CEngineComparisonDrawer::DrawEngPerfCompTable(CCanvas& dc,
                                                   const std::vector<ENGINE_COMPARISON_ENTRY>* entries)
{
    DrawEngineComparisonPage(dc, entries);
}

void CEngineComparisonDrawer::DrawEngineComparisonPage(CCanvas& dc,
                                                       const std::vector<ENGINE_COMPARISON_ENTRY>* entries)
{
    if (!entries)
        return;
    const CEntryStore store(*entries);
    CEngPerfCompTable table(&store);
    m_Lines.NextLine(dc);
    const int step8 = m_Lines.m_nLineStep8pt;
    const int lines = table.GetRowCount() + table.m_nHeadingLines + 3;
    const int top = dc.GetCurrentPosition().y;
    CanvasRect rect{m_Lines.m_nPageWidth / 8 + m_Lines.m_nLeftMargin, top,
                    m_Lines.m_nPageWidth * 7 / 8 - m_Lines.m_nRightMargin, top - step8 * lines};
    // Headings too wide for the table's usual span get the whole width
    // between the margins, the frame included.
    if (!engineHeadingsFit(dc, table, rect)) {
        rect.left = m_Lines.m_nLeftMargin + FRAME_OUTSET;
        rect.right = m_Lines.m_nPageWidth - m_Lines.m_nRightMargin - FRAME_OUTSET;
    }
    m_Lines.DrawTableFrame(dc, rect.left - FRAME_OUTSET, rect.top + FRAME_OUTSET, rect.right + FRAME_OUTSET,
                           rect.bottom);
    fitEngineHeadings(dc, table, rect);
    TABLE_PAGING paging;
    paging.nFirstPageLines = lines;
    paging.nPageLines = lines;
    table.DrawPage(&dc, 0, paging, rect, step8, FontRole::Body, FontRole::Heading);
    dc.MoveTo(m_Lines.m_nLeftMargin, rect.bottom);
    // On screen the scroll area reaches the text's right edge and the last
    // line of the table.
    m_Lines.SizeScrollArea(m_Lines.m_rcText.right, rect.bottom);
}
