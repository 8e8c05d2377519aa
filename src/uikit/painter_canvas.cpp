#include "uikit/painter_canvas.h"

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The program's own pictures (its resources, which cannot change while it
// runs) are decoded once: every printed page's header draws the logo, and a
// front cover three pictures. Handing the PDF writer the same image again
// also lets it store the image once per document instead of once per page.
// A picture from a file is read each time, as it may have been replaced.
QImage decoded(const std::string& image)
{
    const QString path = QString::fromStdString(image);
    if (!path.startsWith(u':'))
        return QImage(path);
    static std::mutex guard;
    static std::map<std::string, QImage, std::less<>> pictures;
    const std::lock_guard lock(guard);
    auto it = pictures.find(image);
    if (it == pictures.end())
        it = pictures.emplace(image, QImage(path)).first;
    return it->second;
}

} // namespace

CPainterCanvas::CPainterCanvas(QPainter& painter, const QString& fontFamily)
    : m_Painter(painter), m_PixelsPerUnitX(painter.device()->logicalDpiX() / 100.0),
      m_PixelsPerUnitY(painter.device()->logicalDpiY() / 100.0)
{
    for (std::size_t role = 0; role < m_Fonts.size(); ++role)
        m_Fonts[role] = FontForRole(static_cast<FontRole>(role), fontFamily);
}

QFont CPainterCanvas::FontForRole(FontRole role, const QString& family)
{
    QFont font(family);
    // Point sizes as the role's em height in 0.01 inch: the device's resolution
    // then gives the same size on screen, printer and PDF.
    font.setPointSizeF(FontRoleEmHeight(role) * 72.0 / 100.0);
    switch (role) {
    case FontRole::Heading:
    case FontRole::TextBold:
    case FontRole::Cover:
    case FontRole::Text10Bold:
        font.setBold(true);
        break;
    case FontRole::TextUnderline:
        font.setUnderline(true);
        break;
    case FontRole::Title:
        font.setBold(true);
        font.setItalic(true);
        break;
    case FontRole::Fixed:
        font.setFamily(QStringLiteral("Courier New"));
        font.setStyleHint(QFont::Monospace);
        font.setFixedPitch(true);
        break;
    case FontRole::Body:
    case FontRole::Text:
    case FontRole::Small:
    case FontRole::FinePrint:
    case FontRole::Text10:
        break;
    }
    return font;
}

QPointF CPainterCanvas::ToDevice(CanvasPoint point) const
{
    return {point.x * m_PixelsPerUnitX, -point.y * m_PixelsPerUnitY};
}

QRectF CPainterCanvas::ToDevice(const CanvasRect& rect) const
{
    return QRectF(ToDevice(CanvasPoint{rect.left, rect.top}), ToDevice(CanvasPoint{rect.right, rect.bottom}))
        .normalized();
}

void CPainterCanvas::OnLine(CanvasPoint from, CanvasPoint to)
{
    // About 0.005 inch, and never thinner than one device pixel.
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, m_PixelsPerUnitX / 2.0));
    m_Painter.setPen(pen);
    m_Painter.drawLine(ToDevice(from), ToDevice(to));
}

void CPainterCanvas::OnRectangle(const CanvasRect& rect)
{
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, m_PixelsPerUnitX / 2.0));
    m_Painter.setPen(pen);
    m_Painter.setBrush(Qt::NoBrush);
    m_Painter.drawRect(ToDevice(rect));
}

void CPainterCanvas::OnFill(const CanvasRect& rect, CanvasColor color)
{
    m_Painter.fillRect(ToDevice(rect), QColor(color.r, color.g, color.b));
}

void CPainterCanvas::OnText(CanvasPoint at, std::string_view text, unsigned align, FontRole font)
{
    const QFont& qfont = Font(font);
    const QFontMetricsF metrics(qfont, m_Painter.device());
    const QString qtext = toQString(text);
    QPointF point = ToDevice(at);

    const double width = metrics.horizontalAdvance(qtext);
    switch (align & TEXT_HORIZONTAL_MASK) {
    case TEXT_RIGHT:
        point.rx() -= width;
        break;
    case TEXT_CENTER:
        point.rx() -= width / 2.0;
        break;
    default:
        break;
    }
    switch (align & TEXT_VERTICAL_MASK) {
    case TEXT_BASELINE:
        break;
    case TEXT_BOTTOM:
        point.ry() -= metrics.descent();
        break;
    default:
        point.ry() += metrics.ascent();
        break;
    }

    m_Painter.setFont(qfont);
    m_Painter.setPen(Qt::black);
    m_Painter.drawText(point, qtext);
}

CanvasSize CPainterCanvas::OnMeasure(std::string_view text, FontRole font) const
{
    const QFontMetricsF metrics(Font(font), m_Painter.device());
    return {static_cast<int>(std::lround(metrics.horizontalAdvance(toQString(text)) / m_PixelsPerUnitX)),
            static_cast<int>(std::lround(metrics.height() / m_PixelsPerUnitY))};
}

void CPainterCanvas::OnImage(const CanvasRect& rect, const std::string& image)
{
    const QImage picture = decoded(image);
    if (picture.isNull())
        return;
    m_Painter.drawImage(ToDevice(rect), picture);
}

CanvasSize CPainterCanvas::OnImageSize(const std::string& image) const
{
    QSize size;
    if (image.starts_with(':')) {
        const QImage picture = decoded(image);
        if (!picture.isNull())
            size = picture.size();
    } else {
        size = QImageReader(QString::fromStdString(image)).size();
    }
    if (!size.isValid())
        return {};
    return {size.width(), size.height()};
}

void CPainterCanvas::OnPicture(const CanvasRect& rect, const CCanvasPicture& picture)
{
    const auto* recorded = dynamic_cast<const CQtCanvasPicture*>(&picture);
    if (!recorded)
        return;
    const QRect bounds = recorded->Picture().boundingRect();
    if (bounds.isEmpty())
        return;
    const QRectF target = ToDevice(rect);
    // Playing a picture scales it from the resolution it was recorded at to
    // the device's own; the rectangle already is in device pixels.
    const QPicture& drawing = recorded->Picture();
    const double playedX = static_cast<double>(m_Painter.device()->logicalDpiX()) / drawing.logicalDpiX();
    const double playedY = static_cast<double>(m_Painter.device()->logicalDpiY()) / drawing.logicalDpiY();
    m_Painter.save();
    m_Painter.translate(target.topLeft());
    m_Painter.scale(target.width() / (bounds.width() * playedX),
                    target.height() / (bounds.height() * playedY));
    m_Painter.translate(-bounds.left() * playedX, -bounds.top() * playedY);
    m_Painter.drawPicture(0, 0, recorded->Picture());
    m_Painter.restore();
}

void CPainterCanvas::OnClip(const std::optional<CanvasRect>& clip)
{
    if (clip)
        m_Painter.setClipRect(ToDevice(*clip));
    else
        m_Painter.setClipping(false);
}
