#pragma once
// The window of a chart (CGraph): Qt Charts for line and bar charts, our own
// painting for the three-dimensional bars, and over either the chart's own
// drawing after each layout. Made and owned through CGraph.
#include "reports/charts/bar3d_chart.h"
#include "reports/charts/graph_drawing.h"

#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

class CGraph;
class QCategoryAxis;
class QChart;
class QChartView;
class QGraphicsItem;
class QLineSeries;

class CGraphWindow : public QWidget {
public:
    CGraphWindow(CGraph& graph, QWidget* parent);
    ~CGraphWindow() override;

    // Draws the chart anew from its properties and draw mode.
    void Draw();
    // The chart as shown, at the window's size, from (0, 0) of the painter.
    void Render(QPainter& painter);

    QChart* Chart() const { return m_Chart; }
    // The chart's own drawing of the last layout.
    const CGraphDrawing& Drawing() const { return m_Drawing; }
    // The three-dimensional bars of the last layout.
    const BAR3D_LAYOUT& Bar3DLayout() const { return m_Bar3D; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool isBar3D() const;
    void buildChart();
    void buildLineChart();
    void buildBarChart();
    void addLimitBand();
    // The chart laid out at the window's size, then the plot geometry and the
    // chart's own drawing of that layout.
    void layOut();
    void afterLayout();
    // The chart's properties for the window's size (CGraph::FitToSize):
    // whether they changed.
    bool fitToSize();
    // Each axis with every tick asked for, every so many of them labelled
    // as TickLabelStep has it: whether an axis changed.
    bool fitTicks();
    // A line chart's point labels under its x axis, every so many of them
    // as TickLabelStep has it: whether they changed.
    bool fitPointLabels(QCategoryAxis& axis, const QRectF& plot);
    // Each axis's title on as many lines as it needs to fit the axis's
    // length, its unit on the last (AxisTitleLines), at its axis labels'
    // size where the chart cuts it short all the same: whether a title
    // changed.
    bool fitTitles();
    // A bar chart's value axis, when scaled to its data, as high as keeps
    // the bars clear of the box the chart stands over them
    // (CGraph::BoxOverBars): whether its range changed.
    bool fitBarsUnderBox();
    // The plot of the current layout of a line or bar chart.
    PLOT_GEOMETRY layoutPlot() const;
    // The bars' labels under the plot, as many as fit whole, evenly spaced.
    void drawCategoryLabels(CGraphPaintKit& kit, const PLOT_GEOMETRY& plot);
    void lineClicked(int set, const QPointF& value);
    QFont textFont(std::size_t role) const;

    CGraph* m_pGraph;
    QChartView* m_View = nullptr;
    QChart* m_Chart = nullptr;
    QGraphicsItem* m_DrawingItem = nullptr;
    std::vector<QLineSeries*> m_Lines; // the sets' lines, by set
    CGraphDrawing m_Drawing;
    BAR3D_LAYOUT m_Bar3D;
    bool m_Shown = false; // drawn with data (not cleared)
    bool m_InLayout = false;
    QStringList m_CategoryLabels;                          // the bars' labels, drawn by afterLayout
    std::vector<std::pair<QString, double>> m_PointLabels; // a line chart's point labels and their x
    bool m_YScaled = false;                                // a bar chart's value axis scaled to its data
    double m_YMin = 0.0; // ... and its range and ticks as the data gave them
    double m_YMax = 0.0;
    int m_YTicks = 0;
};
