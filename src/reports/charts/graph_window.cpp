/*
 * Puts a graph on screen as a widget and reports clicks on it back to the graph. Draw rebuilds the
 * Qt chart from the graph's properties, or hides its view when the bars are three-dimensional, and
 * then lays the window out. Each layout ends in afterLayout, which stores the plot geometry in the
 * graph and refills m_Drawing with texts placed by that geometry. Painting only replays this
 * state, through the scene for line and bar charts and through Render for three-dimensional bars,
 * so changed properties need another Draw to show.
 */
#include "reports/charts/graph_window.h"

#include "reports/chart_model/readable_labels.h"
#include "reports/charts/graph.h"
#include "reports/charts/graph_window_axes.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace graph_axes;

namespace {

// The chart's own drawing, over everything else of the chart.
class CDrawingItem : public QGraphicsItem {
public:
    // Keeps a reference to the window's drawing, not a copy, so what afterLayout records is what
    // the next paint replays.
    explicit CDrawingItem(const CGraphDrawing& drawing) : m_Drawing(drawing) { setZValue(1000.0); }
    QRectF boundingRect() const override { return m_Bounds; }
    void SetBounds(const QRectF& bounds)
    {
        // Must come before m_Bounds changes, as the scene still files the item under its old
        // rectangle. The update below covers a drawing that changed within the same bounds.
        prepareGeometryChange();
        m_Bounds = bounds;
        update();
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        m_Drawing.Paint(*painter);
    }

private:
    const CGraphDrawing& m_Drawing;
    QRectF m_Bounds;
};

} // namespace

CGraphWindow::CGraphWindow(CGraph& graph, QWidget* parent) : QWidget(parent), m_pGraph(&graph)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);

    m_Chart = new QChart();
    m_Chart->legend()->hide();
    m_Chart->setBackgroundRoundness(0.0);
    m_Chart->setMargins(QMargins(6, 6, 6, 6));
    m_Chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_View = new QChartView(m_Chart, this);
    m_View->setFrameShape(QFrame::NoFrame);
    m_View->setRenderHint(QPainter::Antialiasing);
    m_View->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_View->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_View->setGeometry(rect());
    auto* item = new CDrawingItem(m_Drawing);
    m_DrawingItem = item;
    // The chart has a scene only once the view has taken it, so this follows the making of m_View.
    // The scene then owns the item.
    m_Chart->scene()->addItem(item);
    QObject::connect(m_Chart, &QChart::plotAreaChanged, this, [this] { afterLayout(); });
}

CGraphWindow::~CGraphWindow()
{
    // A window the graph no longer points to leaves the geometry alone, since it may belong to its
    // successor.
    if (m_pGraph && m_pGraph->m_pWindow == this)
        m_pGraph->m_Plot = PLOT_GEOMETRY();
}

bool CGraphWindow::isBar3D() const
{
    return m_pGraph->GraphType == GRAPH_BAR_3D;
}

QFont CGraphWindow::textFont(std::size_t role) const
{
    QFont font = QApplication::font();
    // FontSize is a percentage of 8 points: 150 gives 12 points. The floor of 10 keeps the size
    // above zero, at 0.8 points. Role 0 is the chart title, 1 the axis titles, 2 the labels and 3
    // the chart's own drawing.
    font.setPointSizeF(8.0 * std::max(10, m_pGraph->FontSize[role]) / 100.0);
    return font;
}

void CGraphWindow::Draw()
{
    m_Shown = m_pGraph->GetDrawMode() != DRAW_MODE_CLEAR;
    // These are bare pointers to series that removeAllSeries deletes, so they go first.
    m_Lines.clear();
    m_Chart->removeAllSeries();
    for (QAbstractAxis* axis : m_Chart->axes()) {
        // removeAxis hands ownership back to the caller, hence the delete.
        m_Chart->removeAxis(axis);
        delete axis;
    }
    m_Chart->setTitle(QString());
    m_CategoryLabels.clear();
    m_PointLabels.clear();
    m_YScaled = false;
    if (m_Shown && !isBar3D()) {
        // Runs before buildChart, which reads the properties this may change.
        fitToSize();
        buildChart();
    }
    // The view is a child covering the whole window and would hide the bars that paintEvent draws.
    m_View->setVisible(!(m_Shown && isBar3D()));
    layOut();
    update();
}

void CGraphWindow::drawCategoryLabels(CGraphPaintKit& kit, const PLOT_GEOMETRY& plot)
{
    const CGraph& graph = *m_pGraph;
    const auto points = static_cast<qsizetype>(std::max<short>(0, graph.NumPoints));
    if (graph.Labels == 0 || points == 0 || m_CategoryLabels.isEmpty())
        return;
    const QFont font = textFont(2);
    const QFontMetricsF metrics(font);
    std::vector<TICK_LABEL_BOX> labels;
    for (qsizetype point = 0; point < points && point < m_CategoryLabels.size(); ++point)
        labels.push_back({plot.MapX(static_cast<double>(point)), 0.0,
                          metrics.horizontalAdvance(m_CategoryLabels[point]), metrics.height()});
    // Apart by a figure's width, as every axis's labels.
    const int step = TickLabelStep(labels, metrics.horizontalAdvance('0'));
    // In the row Qt keeps for the labels under the plot.
    const double top = plot.bottom - AXIS_LABEL_PADDING;
    // Bar n is centred at x = n on the axis. With 12 labels and a step of 3, those of bars 0, 3, 6
    // and 9 are drawn.
    for (qsizetype point = 0; point < static_cast<qsizetype>(labels.size()); point += step)
        kit.DrawTextIn(plot.MapX(static_cast<double>(point)), top, m_CategoryLabels[point],
                       CHART_TEXT_HCENTRE | CHART_TEXT_TOP, font, Qt::black);
}

void CGraphWindow::afterLayout()
{
    // A plotAreaChanged arriving while this runs would otherwise clear m_Drawing half filled.
    if (m_InLayout)
        return;
    m_InLayout = true;
    CGraph& graph = *m_pGraph;
    m_Drawing.Clear();
    const QSizeF chartSize(size());
    PLOT_GEOMETRY plot;
    if (m_Shown && isBar3D()) {
        m_Bar3D = LayoutBar3D(graph, chartSize);
        plot = m_Bar3D.plot;
    } else if (m_Shown) {
        plot = layoutPlot();
    }
    // Set before OnGraphPaint runs, so drawing code there finds this layout's geometry. A cleared
    // chart stores an empty one.
    graph.m_Plot = plot;

    if (m_Shown) {
        CGraphPaintKit kit(m_Drawing, chartSize, textFont(3));
        // The texts over bars, where they cover no bar.
        if (graph.GraphType == GRAPH_BAR && plot.HasRanges()) {
            const QFont font = textFont(2);
            const QFontMetricsF metrics(font);
            // Measures with the font the labels are drawn in, so the placement works with their
            // real widths.
            const auto width = [&metrics](const std::string& label) {
                return metrics.horizontalAdvance(text(label));
            };
            for (const BAR_VALUE_LABEL& label : PlaceBarValueLabels(graph, plot, width, metrics.height(),
                                                                    metrics.horizontalAdvance('0') / 2.0))
                kit.DrawTextIn(label.x, label.y, text(label.text), CHART_TEXT_ABOVE, font, Qt::black);
        }
        if (graph.GraphType == GRAPH_BAR && plot.HasRanges())
            drawCategoryLabels(kit, plot);
        // The drawings after the chart start from the chart's own text size.
        if (graph.SDKPaint == 1 && kit.SetTextScale(100))
            graph.OnGraphPaint(kit);
    }
    static_cast<CDrawingItem*>(m_DrawingItem)->SetBounds(QRectF(QPointF(0, 0), chartSize));
    // Three-dimensional bars are painted by the window itself, which the item's own update does
    // not reach.
    update();
    m_InLayout = false;
}

void CGraphWindow::Render(QPainter& painter)
{
    const QRectF area(QPointF(0, 0), QSizeF(size()));
    if (m_Shown && isBar3D()) {
        PaintBar3D(painter, *m_pGraph, m_Bar3D);
        m_Drawing.Paint(painter);
        return;
    }
    // The scene holds the drawing item, so m_Drawing is not painted separately here as it is for
    // three-dimensional bars. Equal source and target areas keep the scale at one to one.
    m_Chart->scene()->render(&painter, area, area, Qt::IgnoreAspectRatio);
}

void CGraphWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Changed properties need a full rebuild, and Draw does its own layout, so the one below is
    // skipped.
    if (m_Shown && !isBar3D() && fitToSize()) {
        Draw();
        return;
    }
    layOut();
}

void CGraphWindow::paintEvent(QPaintEvent* event)
{
    if (!(m_Shown && isBar3D())) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    Render(painter);
}

void CGraphWindow::mousePressEvent(QMouseEvent* event)
{
    if (m_Shown && isBar3D()) {
        // A negative set means the press met no bar.
        const auto [set, point] = HitBar3D(m_Bar3D, event->position());
        if (set >= 0)
            m_pGraph->HotSpot(set, point);
    }
    QWidget::mousePressEvent(event);
}

void CGraphWindow::lineClicked(int set, const QPointF& value)
{
    if (set < 0 || set >= static_cast<int>(m_Lines.size()))
        return;
    QLineSeries* series = m_Lines[static_cast<std::size_t>(set)];
    if (!series || series->count() == 0)
        return;
    // Distances are taken in pixels because the axes differ in scale. If 1 unit of x spans 50
    // pixels and 100 units of y span 20, a point 100 off in y is nearer than one 1 off in x,
    // though the raw values say the opposite.
    const QPointF clicked = m_Chart->mapToPosition(value, series);
    int nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (int point = 0; point < series->count(); ++point) {
        const QPointF at = m_Chart->mapToPosition(series->at(point), series);
        const double distance = std::hypot(at.x() - clicked.x(), at.y() - clicked.y());
        // On a tie the earlier point stays.
        if (distance < best) {
            best = distance;
            nearest = point;
        }
    }
    // The series index is also the graph's point number, as buildLineChart appends the points in
    // order from 0.
    m_pGraph->HotSpot(set, nearest);
}
