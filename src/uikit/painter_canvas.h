#pragma once
// The canvas on a QPainter: the screen, a QPrinter or a QPdfWriter. Logical
// units of 0.01 inch become device pixels by the device's resolution, y turned
// to point down; the painter's own transform decides where the logical origin
// lies (printing translates it to the page's top-left corner). Font roles
// become fonts of one family at their fixed point sizes.
#include "foundation/canvas.h"

#include <QFont>
#include <QPicture>
#include <QString>

#include <array>

class QPainter;

// A drawing recorded with a QPainter on a QPicture (a chart for a printed
// page), which the QPainter canvas plays scaled into a rectangle.
class CQtCanvasPicture : public CCanvasPicture {
public:
    explicit CQtCanvasPicture(QPicture picture) : m_Picture(std::move(picture)) {}
    const QPicture& Picture() const { return m_Picture; }

private:
    QPicture m_Picture;
};

class CPainterCanvas : public CCanvas {
public:
    // The painter must be active and outlive the canvas. fontFamily is the
    // print font face ("Arial" unless the user's print settings name another).
    explicit CPainterCanvas(QPainter& painter, const QString& fontFamily = QStringLiteral("Arial"));

    // The font a role stands for, in the given face.
    static QFont FontForRole(FontRole role, const QString& family);

protected:
    void OnLine(CanvasPoint from, CanvasPoint to) override;
    void OnRectangle(const CanvasRect& rect) override;
    void OnFill(const CanvasRect& rect, CanvasColor color) override;
    void OnText(CanvasPoint at, std::string_view text, unsigned align, FontRole font) override;
    CanvasSize OnMeasure(std::string_view text, FontRole font) const override;
    void OnImage(const CanvasRect& rect, const std::string& image) override;
    CanvasSize OnImageSize(const std::string& image) const override;
    void OnPicture(const CanvasRect& rect, const CCanvasPicture& picture) override;
    void OnClip(const std::optional<CanvasRect>& clip) override;

private:
    QPointF ToDevice(CanvasPoint point) const;
    QRectF ToDevice(const CanvasRect& rect) const;

    const QFont& Font(FontRole role) const { return m_Fonts[static_cast<std::size_t>(role)]; }

    QPainter& m_Painter;
    std::array<QFont, static_cast<std::size_t>(FontRole::Text10Bold) + 1> m_Fonts;
    double m_PixelsPerUnitX;
    double m_PixelsPerUnitY;
};
