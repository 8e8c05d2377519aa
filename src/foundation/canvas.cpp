/*
 * Turns drawing calls into requests to the backend hooks (OnLine, OnText, OnMeasure and the rest)
 * and supplies the position, font and clip that the base class holds. Wrapped text goes through
 * wrapLines, which breaks it by measuring with the selected font; measuring and drawing both use
 * it, so they agree on the height as long as the font stays the same. Save and Restore work as a
 * stack of position, font and clip.
 */
#include "foundation/canvas.h"

#include <algorithm>

int FontRoleEmHeight(FontRole role)
{
    switch (role) {
    case FontRole::Body:
    case FontRole::Heading:
    case FontRole::Fixed:
        return 11;
    case FontRole::Text:
    case FontRole::TextBold:
    case FontRole::TextUnderline:
        return 15;
    case FontRole::Title:
        return 22;
    // For example, 22 pt is 22 * 100 / 72 = 30.6, rounded to 31.
    case FontRole::Cover:
        return 31;
    case FontRole::Small:
        return 9;
    case FontRole::FinePrint:
        return 8;
    case FontRole::Text10:
    case FontRole::Text10Bold:
        return 14;
    }
    return 11;
}

void CCanvas::MoveTo(int x, int y)
{
    m_Position = {x, y};
}

void CCanvas::LineTo(int x, int y)
{
    const CanvasPoint to{x, y};
    // The hook needs the old position as the line's start, so the position moves only afterwards.
    OnLine(m_Position, to);
    m_Position = to;
}

void CCanvas::Rectangle(int left, int top, int right, int bottom)
{
    OnRectangle({left, top, right, bottom});
}

void CCanvas::FillRect(int left, int top, int right, int bottom, CanvasColor color)
{
    OnFill({left, top, right, bottom}, color);
}

void CCanvas::DrawText(int x, int y, std::string_view text, unsigned align)
{
    OnText({x, y}, text, align, m_Font);
}

CanvasSize CCanvas::GetTextExtent(std::string_view text) const
{
    return OnMeasure(text, m_Font);
}

std::vector<std::string> CCanvas::wrapLines(int width, std::string_view text) const
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each paragraph (between line feeds) is filled word by word.
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        std::string line;
        std::size_t pos = 0;
        bool any = false;
        while (pos < paragraph.size()) {
            // A run of blanks counts as one break, and blanks at the start of a paragraph are
            // dropped.
            const std::size_t wordStart = paragraph.find_first_not_of(' ', pos);
            if (wordStart == std::string_view::npos)
                break;
            const std::size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
            const std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
            std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
            // The first word of a line is taken without measuring, so a word wider than the box
            // still gets its line and the loop moves on.
            if (!line.empty() && OnMeasure(candidate, m_Font).cx > width) {
                lines.push_back(line);
                candidate = std::string(word);
            }
            line = std::move(candidate);
            any = true;
            pos = wordEnd;
        }
        // A last paragraph without words adds no line unless there is none yet: "a\n" gives one
        // line, "a\n\nb" gives three, and an empty text gives one empty line.
        if (any || lines.empty() || end != std::string_view::npos)
            lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

int CCanvas::wrapLineHeight() const
{
    return OnMeasure("Ag", m_Font).cy;
}

CanvasRect CCanvas::MeasureWrappedText(const CanvasRect& box, std::string_view text) const
{
    const auto lines = wrapLines(box.right - box.left, text);
    // y points up, so the height of the lines is subtracted: top 500 with three lines of 14 gives
    // bottom 458.
    return {box.left, box.top, box.right, box.top - static_cast<int>(lines.size()) * wrapLineHeight()};
}

CanvasRect CCanvas::DrawWrappedText(const CanvasRect& box, std::string_view text, unsigned align)
{
    const auto lines = wrapLines(box.right - box.left, text);
    const CanvasRect drawn{box.left, box.top, box.right,
                           box.top - static_cast<int>(lines.size()) * wrapLineHeight()};
    OnWrappedText(drawn, text, lines, align, m_Font);
    return drawn;
}

void CCanvas::OnWrappedText(const CanvasRect& box, std::string_view, const std::vector<std::string>& lines,
                            unsigned align, FontRole font)
{
    // This measures with the selected font, not with the font passed in; DrawWrappedText passes
    // the selected one, so the two match.
    const int height = wrapLineHeight();
    int y = box.top;
    for (const std::string& line : lines) {
        int x = box.left;
        switch (align & TEXT_HORIZONTAL_MASK) {
        case TEXT_RIGHT:
            x = box.right;
            break;
        case TEXT_CENTER:
            x = (box.left + box.right) / 2;
            break;
        default:
            break;
        }
        // An empty line draws nothing but still takes up its height. The caller's vertical flags
        // are dropped because y is the top of the line.
        if (!line.empty())
            OnText({x, y}, line, (align & TEXT_HORIZONTAL_MASK) | TEXT_TOP, font);
        y -= height;
    }
}

FontRole CCanvas::SelectFont(FontRole role)
{
    const FontRole previous = m_Font;
    m_Font = role;
    return previous;
}

void CCanvas::DrawImage(const CanvasRect& rect, const std::string& image)
{
    OnImage(rect, image);
}

void CCanvas::DrawPicture(const CanvasRect& rect, const CCanvasPicture& picture)
{
    OnPicture(rect, picture);
}

void CCanvas::SetClip(const CanvasRect& rect)
{
    m_Clip = rect;
    OnClip(m_Clip);
}

void CCanvas::ClearClip()
{
    if (!m_Clip)
        return;
    m_Clip.reset();
    OnClip(m_Clip);
}

void CCanvas::Save()
{
    m_Saved.push_back({m_Position, m_Font, m_Clip});
}

void CCanvas::Restore()
{
    if (m_Saved.empty())
        return;
    const SavedState saved = m_Saved.back();
    m_Saved.pop_back();
    m_Position = saved.position;
    m_Font = saved.font;
    // Only a changed clip is announced to the backend; font and position travel with the requests
    // that need them.
    if (saved.clip != m_Clip) {
        m_Clip = saved.clip;
        OnClip(m_Clip);
    }
}
