#pragma once
// What a chart draws on itself after its layout (its own legends, labels
// and callouts, and the texts over bars), recorded through the chart kit in
// chart units and painted over the chart in its pixels. The kit measures
// texts in the chart's text font at the current scale.
#include "reports/chart_model/graph_kit.h"

#include <QBrush>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

class CGraphDrawing {
public:
    struct ITEM {
        QPainterPath path; // a shape, or empty for a text
        QPen pen = QPen(Qt::NoPen);
        QBrush brush;
        QString text;
        QRectF textRect;
        QFont font;
    };

    void Clear() { m_Items.clear(); }
    bool IsEmpty() const { return m_Items.empty(); }
    void Add(ITEM item) { m_Items.push_back(std::move(item)); }
    const std::vector<ITEM>& Items() const { return m_Items; }
    void Paint(QPainter& painter) const;

private:
    std::vector<ITEM> m_Items;
};

// The kit handed to a chart's drawing: chartSize in pixels (one chart unit
// is one pixel), textFont the font of text size 100 %. A new kit draws at
// 100 %; it takes a scale from 1 to 1000 %.
class CGraphPaintKit : public CGraphKit {
public:
    CGraphPaintKit(CGraphDrawing& drawing, QSizeF chartSize, QFont textFont);

    [[nodiscard]] bool SetTextScale(int percent) override;
    double GetTextWidth(const std::string& text, unsigned flags) override;
    double GetTextHeight(const std::string& text, unsigned flags) override;
    void DrawBox(int x, int y, int width, int height, int style, int colour) override;
    void DrawLine(int x1, int y1, int x2, int y2, int style, int colour) override;
    void DrawText(int x, int y, const std::string& text, unsigned flags, int colour) override;
    double GetChartWidth() override { return m_Size.width(); }
    double GetChartHeight() override { return m_Size.height(); }
    void DrawOutline(double x, double y, const GRAPH_OUTLINE& outline, int fillColour,
                     int frameColour) override;

    // A text in a given font and colour (the renderer's own labels).
    void DrawTextIn(double x, double y, const QString& text, unsigned flags, const QFont& font,
                    const QColor& colour);

private:
    QPointF toPixels(double x, double y) const { return {x, m_Size.height() - y}; }

    CGraphDrawing& m_Drawing;
    QSizeF m_Size;
    QFont m_BaseFont;
    QFont m_Font;
};

// The rectangle of a text whose placement point is at (x, y) in pixels.
QRectF PlaceText(const QPointF& at, const QSizeF& size, unsigned flags);
