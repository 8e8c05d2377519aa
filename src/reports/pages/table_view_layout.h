#pragma once
// How a table view lays out its one table: two lines below where drawing
// starts, centred on the layout width between 1/D and (D - 1)/D of it, with
// an outline just outside, and the whole table as one page. The
// outline allows an 11 pt line for every heading line and row plus one, so
// it reaches well below the 8 pt rows. Plain C++: tests draw it on a
// recording canvas without a window.
#include "foundation/canvas.h"

class CDataTable;
class CLineDrawer;

// The spans of the table views: from 1/8, 1/6 or 1/4 of the layout width.
constexpr int TABLE_SPAN_WIDE = 8;
constexpr int TABLE_SPAN_MEDIUM = 6;
constexpr int TABLE_SPAN_NARROW = 4;

// The height allowed a line of the frame: the 11 pt line step, or 1.1 times
// the 8 pt one (the startability table's tighter frame).
enum class TableViewLines { Step11pt, Spaced8pt };

// How much a table view enlarges its page on the screen: so much that the
// page's body text is as large as the window's font, but never below the
// page's own size (1). Sizes in points; 1 when either is unknown (0 or less).
double TableViewZoom(double windowFontPoints, double bodyFontPoints);

// The lines a table view sets in one page, far more than any result has.
constexpr int TABLE_VIEW_PAGE_LINES = 500;

// The rectangle the table is drawn into when its top edge is at top: left
// W / D + the left margin, right (D - 1) x W / D - the right margin (W the
// layout width, integer divisions), bottom top - (heading lines + rows + 1)
// x the line height, break rows counted as rows.
CanvasRect TableViewRect(const CLineDrawer& drawing, int top, const CDataTable& table, int divisor,
                         TableViewLines lines = TableViewLines::Step11pt);

// The outline drawn around the table's rectangle: three units outside it,
// with room for the last column's figures on the right.
CanvasRect TableViewOutline(const CanvasRect& tableRect);

// Draws table as a table view shows it, from the canvas's current position,
// leaves the position at the left margin on the table's bottom edge and sizes
// the scroll area to cover the outline. Returns the table's rectangle.
CanvasRect DrawTableViewBody(CLineDrawer& drawing, CCanvas& dc, CDataTable& table, int divisor,
                             TableViewLines lines = TableViewLines::Step11pt);

// The part of its page a table view's window shows: the table's outline
// with margin of blank on either side (the layout above leaves far more on
// its left). Page units; the left end never before the page's.
struct PAGE_PART {
    int left = 0;
    int width = 0;
    friend bool operator==(const PAGE_PART&, const PAGE_PART&) = default;
};
PAGE_PART TableViewShownPart(const CanvasRect& outline, int margin);
