/*
 * Lays out and paints a grid of text cells through a chart kit. Draw first spreads the cells
 * evenly, because the font fit reads their widths, then gives every cell the smallest fitting
 * font, and only then shares out the height, which depends on that font. SizeToText works the
 * other way: it derives cell sizes and the frame from the texts at a given font and leaves the
 * painting to DrawCells. Measurements follow the kit's current text scale, so a scale is set
 * before anything is measured.
 */
#include "performance/chart_table.h"

#include "foundation/utf8.h"
#include "performance/chart_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr int kLineStyle = 4;
constexpr int kFillStyle = 0;

int NearestInt(double value)
{
    return static_cast<int>(std::lround(value));
}

// Counts code points, not bytes, so that a highlight does not grow with the encoding: "é" takes
// two bytes and counts once. NextUtf8 moves i on, which is what ends the loop.
int CharacterCount(const std::string& text)
{
    int count = 0;
    std::size_t i = 0;
    std::uint32_t codePoint = 0;
    while (i < text.size()) {
        NextUtf8(text, i, codePoint);
        ++count;
    }
    return count;
}

} // namespace

void CChartCell::AddString(const std::string& text)
{
    CChartText line;
    line.m_Text = text;
    m_Texts.push_back(line);
}

std::string CChartCell::GetText(int i) const
{
    if (i < 0 || i >= GetTextCount())
        return std::string();
    return m_Texts[static_cast<std::size_t>(i)].m_Text;
}

double CChartCell::GetLineHeight(CChartKit& kit, int fontSize) const
{
    if (!kit.SetTextScale(fontSize))
        return 0.0;
    // Draw calls this with the scale it has just set, so its texts are still drawn at that size
    // afterwards.
    return std::trunc(kit.GetTextHeight("O", CHART_TEXT_CENTRED)) * m_LineSpacing;
}

double CChartCell::GetTextHeight(CChartKit& kit, int fontSize) const
{
    return GetTextCount() * GetLineHeight(kit, fontSize);
}

int CChartCell::FitFontSize(CChartKit& kit) const
{
    if (m_Texts.empty() || !kit.SetTextScale(100))
        return 0;
    // All widths are measured at 100 % and scaled in proportion. With an "O" of 10 and a widest
    // text of 180, the need is 200; a cell 150 wide then gives 75. The cast rounds down, so the
    // result stays on the side that fits.
    const int o = static_cast<int>(kit.GetTextWidth("O", CHART_TEXT_LEFT));
    int widest = 0;
    for (const CChartText& text : m_Texts)
        widest = std::max(widest, static_cast<int>(kit.GetTextWidth(text.m_Text, CHART_TEXT_LEFT) + 2 * o));
    if (widest <= 0)
        return 0;
    return static_cast<int>(100.0 * width / widest);
}

void CChartCell::Draw(CChartKit& kit) const
{
    // Right and bottom are derived from the rounded position and size rather than rounded on their
    // own, so that the filled box and the edge lines meet at the same units.
    const int left = NearestInt(x);
    const int top = NearestInt(y);
    const int w = NearestInt(width);
    const int h = NearestInt(height);
    const int right = left + w;
    const int bottom = top - h;
    kit.DrawBox(left, bottom, w, h, kFillStyle, m_FillColor);

    if (!m_Texts.empty() && kit.SetTextScale(m_FontSize)) {
        const int t = static_cast<int>(kit.GetTextHeight("O", CHART_TEXT_CENTRED));
        const double line = GetLineHeight(kit, m_FontSize);
        // Starts half the block's extent above the baseline of a single centred line, then steps
        // down, y being upwards. Three lines of 20 start (3 - 1) * 20 / 2 = 20 higher, and the
        // second one lands on the centre.
        double baseline = (top - h / 2 + t / 2) + (GetTextCount() - 1) * line / 2.0;
        const int centre = left + w / 2;
        for (const CChartText& text : m_Texts) {
            if (text.m_Highlight) {
                // Eight characters at a factor of 10 give a span of 80, starting 40 left of the
                // centre. A span wider than the cell is held to the cell's left edge and width.
                const int span = CharacterCount(text.m_Text) * m_HighlightFactor;
                const int boxLeft = std::max(left, centre - span / 2);
                const int boxBottom = std::max(bottom, bottom + static_cast<int>((h - line) / 2.0));
                kit.DrawBox(boxLeft, boxBottom, std::min(w, span), static_cast<int>(line), kFillStyle,
                            text.m_HighlightColor);
            }
            kit.DrawText(centre, NearestInt(baseline), text.m_Text, CHART_TEXT_CENTRED, text.m_TextColor);
            baseline -= line;
        }
    }

    // The edges come last, since the fill and the highlights would otherwise cover them.
    if (topBorder > 0)
        kit.DrawLine(left, top, right, top, kLineStyle, topBorder);
    if (rightBorder > 0)
        kit.DrawLine(right, top, right, bottom, kLineStyle, rightBorder);
    if (bottomBorder > 0)
        kit.DrawLine(left, bottom, right, bottom, kLineStyle, bottomBorder);
    if (leftBorder > 0)
        kit.DrawLine(left, top, left, bottom, kLineStyle, leftBorder);
}

void CChartTable::AddRow(const Row& row)
{
    if (m_ColumnCount != 0 && static_cast<int>(row.size()) != m_ColumnCount)
        throw std::runtime_error("All rows must have the same number of elements");
    m_Rows.push_back(row);
    // A count of 0 means that no width is set yet. The first row with cells sets it, and it
    // outlives RemoveAllRows, so rows added after that must still match.
    if (m_ColumnCount == 0)
        m_ColumnCount = static_cast<int>(row.size());
}

std::vector<std::vector<std::string>> CChartTable::GetTextGrid() const
{
    std::vector<std::vector<std::string>> grid;
    for (const Row& row : m_Rows) {
        // A row whose cells hold no texts has a count of 0 and adds no line, so grid lines and
        // table rows need not correspond.
        const int lines = GetRowTextCount(row);
        for (int i = 0; i < lines; ++i) {
            std::vector<std::string> line;
            for (const CChartCell& cell : row)
                line.push_back(cell.GetText(i));
            grid.push_back(std::move(line));
        }
    }
    return grid;
}

int CChartTable::GetRowTextCount(const Row& row) const
{
    int count = 0;
    for (const CChartCell& cell : row)
        count = std::max(count, cell.GetTextCount());
    return count;
}

double CChartTable::GetRowTextHeight(CChartKit& kit, const Row& row) const
{
    double height = 0.0;
    for (const CChartCell& cell : row)
        height = std::max(height, cell.GetTextHeight(kit, cell.m_FontSize));
    return height;
}

int CChartTable::GetCommonFontSize(CChartKit& kit) const
{
    int common = 0;
    for (const Row& row : m_Rows) {
        for (const CChartCell& cell : row) {
            const int size = cell.FitFontSize(kit);
            // A cell without texts reports 0; if it counted, one empty cell would bring the whole
            // table's font down to 0.
            if (size > 0 && (common == 0 || size < common))
                common = size;
        }
    }
    return common;
}

void CChartTable::SetAllFontSizes(int fontSize)
{
    for (Row& row : m_Rows) {
        for (CChartCell& cell : row)
            cell.SetFontSize(fontSize);
    }
}

void CChartTable::SetRowPlacement(Row& row, double top, double rowHeight)
{
    for (CChartCell& cell : row) {
        cell.SetY(top);
        cell.SetHeight(rowHeight);
    }
}

// Gives each cell its column's width, which FitFontSize needs, and a provisional height that
// LayoutRowHeights may replace. Rows run downwards from the frame's top edge, so top decreases.
void CChartTable::LayoutEqual()
{
    const double columnWidth = m_ColumnCount > 0 ? width / m_ColumnCount : 0.0;
    const double rowHeight = m_Rows.empty() ? 0.0 : height / static_cast<double>(m_Rows.size());
    double top = y;
    for (Row& row : m_Rows) {
        double left = x;
        for (CChartCell& cell : row) {
            cell.SetPosition(left, top);
            cell.SetSize(columnWidth, rowHeight);
            left += columnWidth;
        }
        top -= rowHeight;
    }
}

void CChartTable::LayoutRowHeights(CChartKit& kit)
{
    std::vector<double> needs;
    double total = 0.0;
    for (const Row& row : m_Rows) {
        // Measured at each cell's own font size, so SetAllFontSizes has to run before this.
        needs.push_back(GetRowTextHeight(kit, row));
        total += needs.back();
    }
    // Nothing to share out, and a division by zero ahead: the rows keep the heights they have.
    // Written as a negation, the test also stops a total that is not a number.
    if (!(total > 0.0))
        return;
    double top = y;
    for (std::size_t r = 0; r < m_Rows.size(); ++r) {
        // Needs of 20 and 40 in a frame 120 high give rows of 40 and 80.
        const double rowHeight = needs[r] / total * height;
        SetRowPlacement(m_Rows[r], top, rowHeight);
        top -= rowHeight;
    }
}

void CChartTable::Draw(CChartKit& kit)
{
    LayoutEqual();
    SetAllFontSizes(GetCommonFontSize(kit));
    LayoutRowHeights(kit);
    DrawCells(kit);
}

bool CChartTable::SizeToText(CChartKit& kit, int fontSize)
{
    // Tested before any member changes, so that a refusal leaves the table untouched. The width
    // measurements below rely on this scale staying set.
    if (!kit.SetTextScale(fontSize))
        return false;
    SetAllFontSizes(fontSize);
    const double o = kit.GetTextWidth("O", CHART_TEXT_LEFT);
    std::vector<double> widths(static_cast<std::size_t>(std::max(0, m_ColumnCount)), 0.0);
    for (const Row& row : m_Rows) {
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
            for (const CChartText& text : row[c].m_Texts) {
                double need = kit.GetTextWidth(text.m_Text, CHART_TEXT_LEFT);
                if (text.m_Highlight) {
                    const int span = CharacterCount(text.m_Text) * row[c].m_HighlightFactor;
                    // The wider of text and highlight counts. A text of 60 with eight characters
                    // highlighted at 10 each needs 80, and with two "O"s of 10 its column becomes
                    // 100.
                    need = std::max(need, static_cast<double>(span));
                }
                widths[c] = std::max(widths[c], need + 2.0 * o);
            }
        }
    }
    double top = y;
    for (Row& row : m_Rows) {
        // The first cell's line spacing stands for the whole row.
        const double line = row.empty() ? 0.0 : row.front().GetLineHeight(kit, fontSize);
        // A row without texts still gets the height of one line. Two lines of 20 give 2 * 20 + 10
        // = 50.
        const double rowHeight = std::max(1, GetRowTextCount(row)) * line + line / 2.0;
        double left = x;
        for (std::size_t c = 0; c < row.size(); ++c) {
            row[c].SetPosition(left, top);
            row[c].SetSize(c < widths.size() ? widths[c] : 0.0, rowHeight);
            left += row[c].GetWidth();
        }
        top -= rowHeight;
    }
    width = 0.0;
    for (double w : widths)
        width += w;
    // y, the top edge, has not moved, and top has ended at the last row's bottom, so the
    // difference is the height used.
    height = y - top;
    return true;
}

void CChartTable::DrawCells(CChartKit& kit) const
{
    for (const Row& row : m_Rows) {
        for (const CChartCell& cell : row)
            cell.Draw(kit);
    }
}
