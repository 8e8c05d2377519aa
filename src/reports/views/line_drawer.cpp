/*
 * Draws text, label/value rows and table frames line by line at the canvas's current position, and
 * mirrors the texts into a clipboard grid while copy mode is on. On the screen PrepareForScreen
 * comes first, since the drawing methods take their places from the text area and line step it
 * sets. For a copy, BeginCopy, the drawing calls and EndCopy run in that order, with m_nCopyRow
 * carrying the grid row from call to call. SizeScrollArea finally turns the extent drawn into the
 * scroll size.
 */
#include "reports/views/report_drawing.h"

#include "foundation/clipboard_text.h"
#include "foundation/data_table.h"
#include "foundation/string_table.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The state of the canvas (font, position) around one drawing in a font of
// its own.
class CFontChoice {
public:
    CFontChoice(CCanvas& dc, std::optional<FontRole> font) : m_Canvas(dc), m_Chosen(font.has_value())
    {
        if (m_Chosen) {
            dc.Save();
            dc.SelectFont(*font);
        }
    }
    ~CFontChoice()
    {
        if (m_Chosen)
            m_Canvas.Restore();
    }
    CFontChoice(const CFontChoice&) = delete;
    CFontChoice& operator=(const CFontChoice&) = delete;

private:
    CCanvas& m_Canvas;
    bool m_Chosen;
};

void drawText(CCanvas& dc, int x, int y, const std::string& text, unsigned align)
{
    if (!text.empty())
        dc.DrawText(x, y, text, align | TEXT_TOP);
}

} // namespace

// Zero is a real section kind, so lines not yet drawn must start as SECTION_NONE rather than zero.
CReportDrawing::CReportDrawing() { m_sectionKinds.fill(SECTION_NONE); }

CReportDrawing::~CReportDrawing() = default;

void CReportDrawing::PrepareForScreen()
{
    m_nLeftMargin = 20;
    m_nBottomMargin = 20;
    m_rcText = {20, -20, m_nScreenWidth - m_nRightMargin, 1};
    m_nLineStep = m_nLineStep11pt;
    m_nColumnGap = 40;
}

void CReportDrawing::NextLine(CCanvas& dc, int n)
{
    dc.MoveTo(m_rcText.left, dc.GetCurrentPosition().y - n * m_nLineStep);
    ++m_nCopyRow;
}

void CReportDrawing::DrawCenteredText(CCanvas& dc, const std::string& text, bool newLine,
                                      std::optional<FontRole> font)
{
    const int y = dc.GetCurrentPosition().y;
    {
        CFontChoice choice(dc, font);
        drawText(dc, m_rcText.left + (m_rcText.right - m_rcText.left) / 2, y, text, TEXT_CENTER);
    }
    // The move comes after the font block closes: Restore would put the saved position back and
    // undo it.
    if (newLine)
        dc.MoveTo(m_rcText.left, y - m_nLineStep);
    copyCell(0, text);
    ++m_nCopyRow;
}

void CReportDrawing::DrawCenteredString(CCanvas& dc, unsigned id, bool newLine, std::optional<FontRole> font)
{
    DrawCenteredText(dc, LoadStringOrThrow(id), newLine, font);
}

void CReportDrawing::DrawColumnText(CCanvas& dc, const std::string& label, const std::string& value, int columns,
                                    int column, bool newLine, std::optional<FontRole> font)
{
    const int y = dc.GetCurrentPosition().y;
    // With a text area from 20 to 580, a gap of 40 and two columns, span is (560 + 40) / 2 = 300:
    // column 1 starts at 320 and its value ends at 320 + 300 - 40 = 580.
    const int span = columns > 0 ? (m_rcText.right - m_rcText.left + m_nColumnGap) / columns : 0;
    {
        CFontChoice choice(dc, font);
        drawText(dc, m_rcText.left + column * span, y, label, TEXT_LEFT);
        drawText(dc, m_rcText.left + (column + 1) * span - m_nColumnGap, y, value, TEXT_RIGHT);
    }
    if (newLine)
        dc.MoveTo(m_rcText.left, y - m_nLineStep);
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

void CReportDrawing::DrawLabelValue(CCanvas& dc, const std::string& label, const std::string& value, bool newLine,
                                    std::optional<FontRole> font)
{
    DrawColumnText(dc, label, std::string(), 2, 0, false, font);
    // The label alone has already moved the copy row on; stepping back puts the value into cell 1
    // of the same row.
    --m_nCopyRow;
    DrawColumnText(dc, value, std::string(), 2, 1, newLine, font);
}

void CReportDrawing::DrawLabelValueRes(CCanvas& dc, unsigned labelId, const std::string& value, bool newLine,
                                       std::optional<FontRole> font)
{
    DrawLabelValue(dc, LoadStringOrThrow(labelId), value, newLine, font);
}

void CReportDrawing::DrawTableFrame(CCanvas& dc, int left, int top, int right, int bottom, int columns,
                                    const int* widths)
{
    constexpr CanvasColor BAND{240, 240, 240};
    int x = left;
    for (int i = 0; widths && i < columns; ++i) {
        if (i % 2 == 0)
            dc.FillRect(x, top, x + widths[i], bottom, BAND);
        x += widths[i];
    }
    // Outline last, so that the bands do not paint over it.
    dc.Rectangle(left, top, right, bottom);
}

int CReportDrawing::BeginCopy()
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

int CReportDrawing::EndCopy()
{
    if (m_bCopyMode && m_pClipboardText)
        PutOnClipboard(*m_pClipboardText);
    m_bCopyMode = false;
    return 0;
}

void CReportDrawing::PutOnClipboard(const CClipboardText&) {}

std::uint8_t CReportDrawing::SectionKindAt(int y) const
{
    if (m_nLineStep <= 0)
        return SECTION_NONE;
    const int line = std::abs(y / m_nLineStep);
    return line < SECTION_LINES ? m_sectionKinds[static_cast<std::size_t>(line)] : SECTION_NONE;
}

void CReportDrawing::SizeScrollArea(int drawnRight, int lowestY)
{
    const CanvasSize size{std::max(m_rcText.right, drawnRight) + m_nRightMargin, m_nBottomMargin - lowestY};
    // An unchanged size stops here, so that repainting the same content does not call
    // OnScrollSizeChanged again.
    if (size == m_ScrollSize)
        return;
    m_ScrollSize = size;
    OnScrollSizeChanged();
}

void CReportDrawing::copyCell(int column, const std::string& text)
{
    if (m_bCopyMode && m_pClipboardText)
        m_pClipboardText->SetCell(m_nCopyRow, column, text);
}
