#include "foundation/canvas.h"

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

void CCanvas::MoveTo(int x, int y) { m_Position = {x, y}; }

void CCanvas::LineTo(int x, int y)
{
    const CanvasPoint to{x, y};
    OnLine(m_Position, to);
    m_Position = to;
}

void CCanvas::Rectangle(int left, int top, int right, int bottom) { OnRectangle({left, top, right, bottom}); }

void CCanvas::FillRect(int left, int top, int right, int bottom, CanvasColor color)
{
    OnFill({left, top, right, bottom}, color);
}

void CCanvas::DrawText(int x, int y, std::string_view text, unsigned align)
{
    OnText({x, y}, text, align, m_Font);
}

CanvasSize CCanvas::GetTextExtent(std::string_view text) const { return OnMeasure(text, m_Font); }

FontRole CCanvas::SelectFont(FontRole role)
{
    const FontRole previous = m_Font;
    m_Font = role;
    return previous;
}

void CCanvas::DrawImage(const CanvasRect& rect, const std::string& image) { OnImage(rect, image); }

void CCanvas::DrawPicture(const CanvasRect& rect, const CCanvasPicture& picture) { OnPicture(rect, picture); }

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

void CCanvas::Save() { m_Saved.push_back({m_Position, m_Font, m_Clip}); }

void CCanvas::Restore()
{
    if (m_Saved.empty())
        return;
    const SavedState saved = m_Saved.back();
    m_Saved.pop_back();
    m_Position = saved.position;
    m_Font = saved.font;
    if (saved.clip != m_Clip) {
        m_Clip = saved.clip;
        OnClip(m_Clip);
    }
}
