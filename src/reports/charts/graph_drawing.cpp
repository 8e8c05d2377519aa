/*
 * Records shapes and texts as items and replays them in the order they were added, so later items
 * cover earlier ones. CGraphPaintKit converts chart units, whose y runs up from the bottom, into
 * pixels and appends to a CGraphDrawing it only refers to, which must therefore outlive the kit.
 * The text scale in force governs both measuring and DrawText, so it has to be set before either.
 */
#include "reports/charts/graph_drawing.h"

#include "reports/charts/chart_palette.h"

#include <QFontMetricsF>
#include <QPainter>

void CGraphDrawing::Paint(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ITEM& item : m_Items) {
        if (!item.path.isEmpty()) {
            painter.setPen(item.pen);
            painter.setBrush(item.brush);
            painter.drawPath(item.path);
            continue;
        }
        painter.setFont(item.font);
        painter.setPen(item.pen);
        painter.drawText(item.textRect, Qt::AlignCenter | Qt::TextDontClip, item.text);
    }
    painter.restore();
}

// Without flags the point is the text's lower left corner. A 40 by 10 text at (100, 50) with the
// right and middle flags gets left 100 - 40 = 60 and top 50 - 5 = 45. The top flag wins over the
// middle one.
QRectF PlaceText(const QPointF& at, const QSizeF& size, unsigned flags)
{
    double left = at.x();
    switch (flags & CHART_TEXT_HORIZONTAL) {
    case CHART_TEXT_RIGHT:
        left -= size.width();
        break;
    case CHART_TEXT_HCENTRE:
        left -= size.width() / 2.0;
        break;
    default:
        break;
    }
    // Pixels run down: a point at the top of the text is the rectangle's top.
    double top = at.y() - size.height();
    if (flags & CHART_TEXT_TOP)
        top = at.y();
    else if (flags & CHART_TEXT_MIDDLE)
        top = at.y() - size.height() / 2.0;
    return {left, top, size.width(), size.height()};
}

CGraphPaintKit::CGraphPaintKit(CGraphDrawing& drawing, QSizeF chartSize, QFont textFont)
    : m_Drawing(drawing), m_Size(chartSize), m_BaseFont(std::move(textFont)), m_Font(m_BaseFont)
{
}

bool CGraphPaintKit::SetTextScale(int percent)
{
    // A refused scale leaves the current font unchanged.
    if (percent <= 0 || percent > 1000)
        return false;
    // Scaled from the base font, not the current one, so calls don't compound: 50 followed by 80
    // gives 80 %, not 40 %. The base font needs a point size, since Qt reports -1 for one sized in
    // pixels.
    m_Font.setPointSizeF(m_BaseFont.pointSizeF() * percent / 100.0);
    return true;
}

double CGraphPaintKit::GetTextWidth(const std::string& text, unsigned)
{
    return QFontMetricsF(m_Font).horizontalAdvance(QString::fromStdString(text));
}

double CGraphPaintKit::GetTextHeight(const std::string&, unsigned)
{
    // The height depends on the font alone, so an empty text still measures one line.
    return QFontMetricsF(m_Font).height();
}

void CGraphPaintKit::DrawBox(int x, int y, int width, int height, int style, int colour)
{
    CGraphDrawing::ITEM item;
    // The point (x, y) is the box's lower left corner, while QRectF wants the upper left. In a
    // chart 300 high, a box at y 20 with height 50 starts at pixel 300 - 70 = 230.
    item.path.addRect(QRectF(toPixels(x, y + height), QSizeF(width, height)));
    // The kit's frame bit (512) draws a thin black frame round the fill.
    if ((style & 512) != 0)
        item.pen = QPen(Qt::black, 1.0);
    // Only the low byte selects the fill, which keeps the frame bit out of it: style 515 frames
    // the box and passes 3.
    item.brush = GraphFill(colour, style & 0xFF);
    m_Drawing.Add(std::move(item));
}

void CGraphPaintKit::DrawLine(int x1, int y1, int x2, int y2, int style, int colour)
{
    CGraphDrawing::ITEM item;
    item.path.moveTo(toPixels(x1, y1));
    item.path.lineTo(toPixels(x2, y2));
    item.pen = QPen(GraphColour(colour), style == CHART_LINE_SAMPLE ? 2.0 : 1.0);
    item.brush = Qt::NoBrush;
    m_Drawing.Add(std::move(item));
}

void CGraphPaintKit::DrawText(int x, int y, const std::string& text, unsigned flags, int colour)
{
    DrawTextIn(x, y, QString::fromStdString(text), flags, m_Font, GraphColour(colour));
}

void CGraphPaintKit::DrawTextIn(double x, double y, const QString& text, unsigned flags, const QFont& font,
                                const QColor& colour)
{
    const QFontMetricsF metrics(font);
    CGraphDrawing::ITEM item;
    item.text = text;
    item.font = font;
    item.pen = QPen(colour);
    // Measured with the font passed in, not the kit's scaled one, so the text scale has no effect
    // here.
    item.textRect =
        PlaceText(toPixels(x, y), QSizeF(metrics.horizontalAdvance(text), metrics.height()), flags);
    m_Drawing.Add(std::move(item));
}

void CGraphPaintKit::DrawOutline(double x, double y, const GRAPH_OUTLINE& outline, int fillColour,
                                 int frameColour)
{
    CGraphDrawing::ITEM item;
    QPolygonF polygon;
    for (const GRAPH_POINT& point : outline)
        polygon << toPixels(x + point.x, y + point.y);
    item.path.addPolygon(polygon);
    // The outline's points are offsets from (x, y). Closing the path gives the frame its last
    // edge, from the final point back to the first.
    item.path.closeSubpath();
    item.brush = QBrush(GraphColour(fillColour));
    item.pen = QPen(GraphColour(frameColour), 1.0);
    m_Drawing.Add(std::move(item));
}
