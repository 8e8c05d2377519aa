#include "reports/pages/table_view_layout.h"

#include "foundation/data_table.h"
#include "reports/pages/line_drawer.h"

#include <algorithm>

namespace {

// The outline stands this far outside the table on every side...
constexpr int OUTLINE_GAP = 3;
// ... and further on the right: the last column's figures end at the
// table's right edge and would touch the line.
constexpr int LAST_COLUMN_ROOM = 8;

} // namespace

double TableViewZoom(double windowFontPoints, double bodyFontPoints)
{
    if (!(windowFontPoints > 0.0) || !(bodyFontPoints > 0.0))
        return 1.0;
    return std::max(1.0, windowFontPoints / bodyFontPoints);
}

CanvasRect TableViewRect(const CLineDrawer& drawing, int top, const CDataTable& table, int divisor,
                         TableViewLines lines)
{
    const int width = drawing.m_nPageWidth;
    const int count = std::clamp(table.m_nHeadingLines, 0, 4) + table.GetRowCount() + 1;
    const int height = lines == TableViewLines::Spaced8pt
                           ? static_cast<int>(1.1 * drawing.m_nLineStep8pt * count)
                           : count * drawing.m_nLineStep11pt;
    return {width / divisor + drawing.m_nLeftMargin, top,
            (divisor - 1) * width / divisor - drawing.m_nRightMargin, top - height};
}

CanvasRect TableViewOutline(const CanvasRect& tableRect)
{
    return {tableRect.left - OUTLINE_GAP, tableRect.top + OUTLINE_GAP,
            tableRect.right + OUTLINE_GAP + LAST_COLUMN_ROOM, tableRect.bottom - OUTLINE_GAP};
}

CanvasRect DrawTableViewBody(CLineDrawer& drawing, CCanvas& dc, CDataTable& table, int divisor,
                             TableViewLines lines)
{
    drawing.NextLine(dc, 2);
    const CanvasRect rect = TableViewRect(drawing, dc.GetCurrentPosition().y, table, divisor, lines);
    const CanvasRect outline = TableViewOutline(rect);
    drawing.DrawTableFrame(dc, outline.left, outline.top, outline.right, outline.bottom);

    TABLE_PAGING paging;
    paging.nFirstPageLines = TABLE_VIEW_PAGE_LINES;
    paging.nPageLines = TABLE_VIEW_PAGE_LINES;
    table.DrawPage(&dc, 1, paging, rect, drawing.m_nLineStep8pt, FontRole::Body, FontRole::Heading);

    dc.MoveTo(drawing.m_nLeftMargin, rect.bottom);
    // The wide tables reach past the screen's text width: the scroll area
    // covers everything drawn, so nothing lies out of reach.
    drawing.SizeScrollArea(outline.right, outline.bottom);
    return rect;
}

PAGE_PART TableViewShownPart(const CanvasRect& outline, int margin)
{
    const int left = std::max(0, outline.left - margin);
    return {left, outline.right + margin - left};
}
