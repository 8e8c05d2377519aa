/*
 * Lays out report text line by line inside m_rcText, where y gets smaller down the page. The text
 * helpers start from the canvas's current position, divide the width into columns and, when asked,
 * move down by m_nLineStep. Page drawers share this object and set its rectangle, gap and line
 * step before drawing, so a change stays in force for whoever draws next. Between BeginCopy and
 * EndCopy most text helpers also write their texts into a clipboard grid, whose row is counted
 * separately from the position on the canvas.
 */
#include "reports/pages/line_drawer.h"

#include "foundation/clipboard_text.h"
#include "foundation/string_ids.h"
#include "foundation/string_table.h"
#include "foundation/version.h"
#include "reports/pages/report_clock.h"
#include "reports/pages/report_job.h"
#include "reports/string_ids.h"

#include <algorithm>
#include <cstdlib>

namespace {

// For the date and page number, which stand on the bottom edge of the text area.
constexpr unsigned BOTTOM_LEFT = TEXT_LEFT | TEXT_BOTTOM;
constexpr unsigned BOTTOM_RIGHT = TEXT_RIGHT | TEXT_BOTTOM;
// For the two centred footer lines, which hang down from the height they are given.
constexpr unsigned TOP_CENTER = TEXT_CENTER | TEXT_TOP;

constexpr CanvasColor BLACK{0, 0, 0};
// The summary letter reckons its lower limit with the same height, so a change here has to be made
// there too.
constexpr int FOOTER_BAR_HEIGHT = 4;

std::string todayText()
{
    return FormatShortReportDate(ReportToday());
}

// The state of the canvas (font, position) around one drawing in a font of
// its own.
class CFontChoice {
public:
    // Without a font of its own the drawing uses the canvas as it is, and nothing is saved.
    CFontChoice(CCanvas& dc, std::optional<FontRole> font) : m_Canvas(dc), m_Chosen(font.has_value())
    {
        if (m_Chosen) {
            dc.Save();
            dc.SelectFont(*font);
        }
    }
    // Restores only what the constructor saved, which keeps Save and Restore paired. The position
    // goes back as well, so callers move to the next line after this object is gone.
    ~CFontChoice()
    {
        if (m_Chosen)
            m_Canvas.Restore();
    }
    // A copy would restore the canvas a second time.
    CFontChoice(const CFontChoice&) = delete;
    CFontChoice& operator=(const CFontChoice&) = delete;

private:
    CCanvas& m_Canvas;
    bool m_Chosen;
};

// Empty text is not passed on to the canvas. The given y is the top of the line.
void drawText(CCanvas& dc, int x, int y, const std::string& text, unsigned align)
{
    if (!text.empty())
        dc.DrawText(x, y, text, align | TEXT_TOP);
}

} // namespace

CLineDrawer::CLineDrawer()
{
    m_sectionKinds.fill(SECTION_NONE);
}

void CLineDrawer::PrepareForScreen()
{
    m_nLeftMargin = 20;
    m_nBottomMargin = 20;
    // The bottom of 1 lies above the top and is no page end: on screen the height comes from the
    // lowest point drawn, which SizeScrollArea is given.
    m_rcText = {20, -20, m_nScreenWidth - m_nRightMargin, 1};
    m_nLineStep = m_nLineStep11pt;
    m_nColumnGap = 40;
}

// Moves n steps down on the canvas but a single row in the copy, so a larger gap is still one row
// there.
void CLineDrawer::NextLine(CCanvas& dc, int n)
{
    dc.MoveTo(m_rcText.left, dc.GetCurrentPosition().y - n * m_nLineStep);
    ++m_nCopyRow;
}

void CLineDrawer::DrawCenteredText(CCanvas& dc, const std::string& text, bool newLine,
                                   std::optional<FontRole> font)
{
    const int y = dc.GetCurrentPosition().y;
    {
        CFontChoice choice(dc, font);
        drawText(dc, m_rcText.left + (m_rcText.right - m_rcText.left) / 2, y, text, TEXT_CENTER);
    }
    if (newLine)
        dc.MoveTo(m_rcText.left, y - m_nLineStep);
    // The copy row advances even when newLine is false and the position stays.
    copyCell(0, text);
    ++m_nCopyRow;
}

void CLineDrawer::DrawCenteredString(CCanvas& dc, unsigned id, bool newLine, std::optional<FontRole> font)
{
    DrawCenteredText(dc, LoadStringOrThrow(id), newLine, font);
}

void CLineDrawer::DrawColumnText(CCanvas& dc, const std::string& label, const std::string& value, int columns,
                                 int column, bool newLine, std::optional<FontRole> font)
{
    const int y = dc.GetCurrentPosition().y;
    // The gap is added once before dividing because the last column has none after it. A width of
    // 600 with a gap of 40 and two columns gives a span of 320, so the columns run from 0 to 280
    // and from 320 to 600.
    const int span = columns > 0 ? (m_rcText.right - m_rcText.left + m_nColumnGap) / columns : 0;
    {
        CFontChoice choice(dc, font);
        drawText(dc, m_rcText.left + column * span, y, label, TEXT_LEFT);
        drawText(dc, m_rcText.left + (column + 1) * span - m_nColumnGap, y, value, TEXT_RIGHT);
    }
    if (newLine)
        dc.MoveTo(m_rcText.left, y - m_nLineStep);
    // With a value, each column takes two cells and the row ends only with the line, so
    // side-by-side columns share a row. Without one, the label takes a single cell and the row
    // always ends.
    if (!value.empty()) {
        copyCell(2 * column, label);
        copyCell(2 * column + 1, value);
        if (newLine)
            ++m_nCopyRow;
    } else {
        copyCell(column, label);
        ++m_nCopyRow;
    }
}

void CLineDrawer::DrawLabelValue(CCanvas& dc, const std::string& label, const std::string& value,
                                 bool newLine, std::optional<FontRole> font)
{
    DrawColumnText(dc, label, std::string(), 2, 0, false, font);
    // The label was drawn without a value and so ended its copy row; stepping back puts the value
    // beside it in the same row.
    --m_nCopyRow;
    DrawColumnText(dc, value, std::string(), 2, 1, newLine, font);
}

void CLineDrawer::DrawLabelValueRes(CCanvas& dc, unsigned labelId, const std::string& value, bool newLine,
                                    std::optional<FontRole> font)
{
    DrawLabelValue(dc, LoadStringOrThrow(labelId), value, newLine, font);
}

void CLineDrawer::DrawTableFrame(CCanvas& dc, int left, int top, int right, int bottom, int columns,
                                 const int* widths)
{
    constexpr CanvasColor BAND{240, 240, 240};
    int x = left;
    // Shades every other column starting with the first; widths must hold one entry per column.
    // Without widths just the outline is drawn, and it comes last so that the bands do not cover
    // it.
    for (int i = 0; widths && i < columns; ++i) {
        if (i % 2 == 0)
            dc.FillRect(x, top, x + widths[i], bottom, BAND);
        x += widths[i];
    }
    dc.Rectangle(left, top, right, bottom);
}

// Returns 0 when copying has started and -1 when there is no clipboard text to fill; drawing works
// the same either way.
int CLineDrawer::BeginCopy()
{
    m_nCopyRow = 0;
    if (!m_pClipboardText) {
        m_bCopyMode = false;
        return -1;
    }
    m_pClipboardText->Reset();
    m_bCopyMode = true;
    return 0;
}

void CLineDrawer::EndCopy()
{
    // Without a host the text goes nowhere, but copy mode ends in any case.
    if (m_bCopyMode && m_pClipboardText && m_pHost)
        m_pHost->PutOnClipboard(*m_pClipboardText);
    m_bCopyMode = false;
}

std::uint8_t CLineDrawer::SectionKindAt(int y) const
{
    // Keeps the division below from being made by zero.
    if (m_nLineStep <= 0)
        return SECTION_NONE;
    const int line = std::abs(y / m_nLineStep);
    return line < SECTION_LINES ? m_sectionKinds[static_cast<std::size_t>(line)] : SECTION_NONE;
}

void CLineDrawer::SizeScrollArea(int drawnRight, int lowestY)
{
    // The lowest y is negative, so subtracting it gives a height: -900 with a margin of 20 makes
    // 920. The width follows whichever reaches further right, the text area or what was drawn.
    const CanvasSize size{std::max(m_rcText.right, drawnRight) + m_nRightMargin, m_nBottomMargin - lowestY};
    // An unchanged size is not reported, so the host hears of real changes only.
    if (size == m_ScrollSize)
        return;
    m_ScrollSize = size;
    if (m_pHost)
        m_pHost->OnScrollSizeChanged();
}

void CLineDrawer::copyCell(int column, const std::string& text)
{
    if (m_bCopyMode && m_pClipboardText)
        // A column beyond the clipboard grid's width is left out of the copy.
        static_cast<void>(m_pClipboardText->SetCell(m_nCopyRow, column, text));
}

void CLineDrawer::DrawColumnTextRes(CCanvas& dc, unsigned labelId, const std::string& value, int columns,
                                    int column, bool newLine, std::optional<FontRole> font)
{
    DrawColumnText(dc, LoadStringOrThrow(labelId), value, columns, column, newLine, font);
}

void CLineDrawer::DrawWrappedText(CCanvas& dc, const std::string& text, unsigned align, int columns,
                                  int column, bool moveBelow, std::optional<FontRole> font)
{
    const CanvasPoint at = dc.GetCurrentPosition();
    dc.Save();
    if (font)
        dc.SelectFont(*font);
    // A column count of zero or less is treated as one, as the span is divided by it.
    const int n = std::max(columns, 1);
    const int span = (m_rcText.right - m_rcText.left) + m_nColumnGap;
    const int left = m_rcText.left + column * (span / n);
    const int right = m_rcText.left + (column + 1) * (span / n) - m_nColumnGap;
    // The box goes in with no height and comes back with the bottom the wrapped lines reached.
    // This text is not written to the clipboard grid.
    const CanvasRect box = dc.DrawWrappedText({left, at.y, right, at.y}, text, align);
    dc.Restore();
    // Done after Restore, which would otherwise undo the move.
    if (moveBelow)
        dc.MoveTo(m_rcText.left, box.bottom);
}

void CLineDrawer::DrawPageFrame(CCanvas& dc, const std::string& title, int page, int pageCount)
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
    // A logo without a size is left out, which also avoids dividing by a zero width.
    const CanvasSize logoSize = dc.GetImageSize(logo);
    if (logoSize.cx > 0 && logoSize.cy > 0) {
        const int width = (right - left) / 2;
        // Multiplied before dividing to keep the proportions, in long long so that the product
        // cannot overflow an int. A logo of 2000 by 500 drawn 300 wide becomes 75 high.
        const int height = static_cast<int>(static_cast<long long>(logoSize.cy) * width / logoSize.cx);
        const int x = left + (right - left) / 2;
        dc.DrawImage({x, top, x + width, top - height}, logo);
    }

    dc.SelectFont(FontRole::Heading);
    dc.DrawText(left, bottom, todayText(), BOTTOM_LEFT);
    dc.DrawText(right, bottom, FormatText(IDS_PAGE_OF_PAGES, page, pageCount), BOTTOM_RIGHT);

    // The footer is built upwards from the bottom edge. With a small step of 10 the product line
    // hangs from 10 above it, the trademark notice from 20, and the bar lies between 25 and 29.
    dc.SelectFont(FontRole::Small);
    const int middle = left + (right - left) / 2;
    dc.DrawText(middle, bottom + 2 * m_nLineStepSmall, LoadStringOrThrow(IDS_TRADEMARK_NOTICE), TOP_CENTER);
    const std::string product = LoadStringOrThrow(IDS_APPLICATION_TITLE) +
                                LoadStringOrThrow(IDS_VERSION_WORD) + FormatVersion(RUNNING_VERSION, 2);
    dc.DrawText(middle, bottom + m_nLineStepSmall, product, TOP_CENTER);

    const int barBottom = bottom + (5 * m_nLineStepSmall) / 2;
    dc.FillRect(left, barBottom + FOOTER_BAR_HEIGHT, right, barBottom, BLACK);
    dc.Restore();

    // After Restore, so that the move lasts. The step is reset before NextLine, which puts the
    // body five 11-point lines below the top whatever step the caller had.
    dc.MoveTo(left, top);
    m_nLineStep = m_nLineStep11pt;
    NextLine(dc, 5);
}
