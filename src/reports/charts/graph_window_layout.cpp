// The chart laid out at the window's size: the properties fitted to it, the
// axes' titles broken to fit their length, the bottom axis's ticks thinned to
// labels that fit whole, and a bar chart's value axis raised clear of the box
// over its bars; then the plot of that layout.
#include "reports/charts/graph_window.h"

#include "reports/chart_model/readable_labels.h"
#include "reports/charts/graph.h"
#include "reports/charts/graph_window_axes.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace graph_axes;

namespace {

// Whether the chart shows a text that begins the title cut short ("..."):
// the axis's own title, as the chart's text items alone know it.
bool isCutShort(const QGraphicsScene& scene, const QString& title)
{
    const QString ellipsis = QStringLiteral("...");
    for (const QGraphicsItem* item : scene.items()) {
        const auto* shown = dynamic_cast<const QGraphicsTextItem*>(item);
        if (!shown || !shown->isVisible())
            continue;
        const QString text = shown->toPlainText();
        if (!text.endsWith(ellipsis))
            continue;
        // What stands before a cut on the title's first shown line.
        QString begun = text.chopped(ellipsis.size());
        begun = begun.replace(QChar::LineSeparator, QLatin1Char('\n')).section(QLatin1Char('\n'), 0, 0);
        if (!begun.isEmpty() && title.startsWith(begun))
            return true;
    }
    return false;
}

} // namespace

void CGraphWindow::layOut()
{
    m_View->setGeometry(rect());
    if (!isBar3D() || !m_Shown) {
        m_Chart->resize(size());
        m_View->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size())));
        if (QGraphicsLayout* layout = m_Chart->layout()) {
            // Each size starts from the titles' own size (fitTitles).
            for (QAbstractAxis* axis : m_Chart->axes())
                axis->setTitleFont(textFont(1));
            layout->activate();
            // Each fit changes the plot's room a little: again until none
            // changes anything, which a few rounds reach.
            for (int round = 0; round < 5; ++round) {
                const bool titles = fitTitles();
                const bool ticks = fitTicks();
                const bool bars = fitBarsUnderBox();
                if (!titles && !ticks && !bars)
                    break;
                layout->activate();
            }
        }
    }
    afterLayout();
}

bool CGraphWindow::fitToSize()
{
    CGraphDrawing measures;
    CGraphPaintKit kit(measures, QSizeF(size()), textFont(3));
    return m_pGraph->FitToSize(kit);
}

bool CGraphWindow::fitTitles()
{
    bool changed = false;
    const QRectF plot = m_Chart->plotArea();
    for (QAbstractAxis* axis : m_Chart->axes()) {
        const QString title = axis->property(PLAIN_TITLE).toString();
        if (title.isEmpty())
            continue;
        const double length = axis->orientation() == Qt::Horizontal ? plot.width() : plot.height();
        // Measured as the chart measures the title it cuts: the line's box
        // as a text item lays it out, margins and all, a little wider than
        // the letters alone.
        QGraphicsTextItem measure;
        measure.setFont(axis->titleFont());
        const auto width = [&measure](const std::string& line) {
            measure.setHtml(QString::fromStdString(line).toHtmlEscaped());
            return measure.boundingRect().width();
        };
        QStringList lines;
        for (const std::string& line : AxisTitleLines(title.toStdString(), width, length))
            lines << QString::fromStdString(line).toHtmlEscaped();
        const QString shown = lines.join(QStringLiteral("<br>"));
        if (axis->titleText() != shown) {
            axis->setTitleText(shown);
            changed = true;
            continue;
        }
        // Broken as it should be and still cut short: the chart gives an
        // axis at most a share of its width, which two axes side by side
        // in a small chart fill. Set at the size of the axis's labels it
        // reads; smaller it would not.
        if (axis->titleFont() != axis->labelsFont() && isCutShort(*m_Chart->scene(), title)) {
            axis->setTitleFont(axis->labelsFont());
            changed = true;
        }
    }
    return changed;
}

bool CGraphWindow::fitTicks()
{
    bool changed = false;
    const QRectF plot = m_Chart->plotArea();
    for (QAbstractAxis* abstract : m_Chart->axes()) {
        auto* axis = qobject_cast<QValueAxis*>(abstract);
        if (!axis || !axis->labelsVisible())
            continue;
        if (auto* points = qobject_cast<QCategoryAxis*>(axis)) {
            changed = fitPointLabels(*points, plot) || changed;
            continue;
        }
        const int intervals = axis->property(TICK_INTERVALS).toInt();
        if (intervals <= 0)
            continue;
        // Every tick's label as the axis would show it, centred on its tick.
        const QFontMetricsF metrics(axis->labelsFont());
        const bool across = axis->orientation() == Qt::Horizontal;
        const int decimals = labelDecimals(axis->min(), axis->max(), intervals);
        std::vector<TICK_LABEL_BOX> labels;
        for (int k = 0; k <= intervals; ++k) {
            const double value = axis->min() + (axis->max() - axis->min()) * k / intervals;
            const QString label = QString::asprintf("%.*f", decimals, value);
            const double along = (across ? plot.width() : plot.height()) * k / intervals;
            // A pixel more than Qt's own measure, for its rounding.
            labels.push_back({across ? along : 0.0, across ? 0.0 : along,
                              metrics.horizontalAdvance(label) + 1.0, metrics.height() + 1.0});
        }
        const int step = TickLabelStep(labels, metrics.horizontalAdvance(QLatin1Char('0')));
        changed = setTickLabelStep(*axis, step) || changed;
    }
    return changed;
}

bool CGraphWindow::fitPointLabels(QCategoryAxis& axis, const QRectF& plot)
{
    const QFontMetricsF metrics(axis.labelsFont());
    const bool across = axis.orientation() == Qt::Horizontal;
    const double span = axis.max() - axis.min();
    if (!(span > 0.0) || m_PointLabels.empty())
        return false;
    std::vector<TICK_LABEL_BOX> labels;
    for (const auto& [label, value] : m_PointLabels) {
        const double along = (across ? plot.width() : plot.height()) * (value - axis.min()) / span;
        labels.push_back({across ? along : 0.0, across ? 0.0 : along, metrics.horizontalAdvance(label) + 1.0,
                          metrics.height() + 1.0});
    }
    const int step = TickLabelStep(labels, metrics.horizontalAdvance(QLatin1Char('0')));
    if (axis.property(TICK_LABEL_STEP).toInt() == step)
        return false;
    axis.setProperty(TICK_LABEL_STEP, step);
    // A category axis draws a label at each of its values: the points left
    // unlabelled are left out of it.
    for (const QString& label : axis.categoriesLabels())
        axis.remove(label);
    for (std::size_t i = 0; i < m_PointLabels.size(); i += static_cast<std::size_t>(step))
        axis.append(m_PointLabels[i].first, m_PointLabels[i].second);
    return true;
}

bool CGraphWindow::fitBarsUnderBox()
{
    CGraph& graph = *m_pGraph;
    auto* axis = qobject_cast<QValueAxis*>(m_Chart->axes(Qt::Vertical).value(0));
    if (graph.GraphType != GRAPH_BAR || !m_YScaled || !axis || m_YTicks < 2)
        return false;
    // From the range the data gave each time, so that a chart made larger
    // again gives back the room a smaller one took.
    PLOT_GEOMETRY plot = layoutPlot();
    plot.yMin = m_YMin;
    plot.yMax = m_YMax;
    graph.m_Plot = plot;
    CGraphDrawing measures;
    CGraphPaintKit kit(measures, QSizeF(size()), textFont(3)); // at 100 %
    const std::optional<CHART_OVERLAY_BOX> box = graph.BoxOverBars(kit);
    const double step = (m_YMax - m_YMin) / (m_YTicks - 1);
    double top = m_YMax;
    if (box && plot.HasRanges()) {
        // Each set's bars side by side in the middle 0.6 of a point's room,
        // or stacked into one.
        const bool stacked = graph.GraphStyle == BAR_STYLE_STACKED;
        const int sets = std::max<int>(1, graph.NumSets);
        const double share = stacked ? 0.6 : 0.6 / sets;
        std::vector<CHART_BAR> bars;
        for (int point = 0; point < graph.NumPoints; ++point) {
            double stack = 0.0;
            for (int set = 0; set < sets; ++set) {
                const double value =
                    graph.GraphData.Get(static_cast<std::size_t>(set), static_cast<std::size_t>(point));
                stack = stacked ? stack + value : value;
                const double left = point - 0.3 + (stacked ? 0.0 : set * share);
                bars.push_back({plot.MapX(left), plot.MapX(left + share), stack});
            }
        }
        top = ValueAxisTopClearOf(bars, *box, AXIS_LABEL_PADDING, plot, step);
    }
    const int ticks = m_YTicks + static_cast<int>(std::lround((top - m_YMax) / step));
    if (top == axis->max() && ticks - 1 == axis->property(TICK_INTERVALS).toInt())
        return false;
    axis->setRange(m_YMin, top);
    setTicks(*axis, std::min(ticks - 1, MAX_TICK_INTERVALS));
    return true;
}

PLOT_GEOMETRY CGraphWindow::layoutPlot() const
{
    const CGraph& graph = *m_pGraph;
    PLOT_GEOMETRY plot;
    const QRectF area = m_Chart->plotArea();
    auto* axisY = qobject_cast<QValueAxis*>(m_Chart->axes(Qt::Vertical).value(0));
    if (auto* axisX = qobject_cast<QValueAxis*>(m_Chart->axes(Qt::Horizontal).value(0))) {
        plot.xMin = axisX->min();
        plot.xMax = axisX->max();
    } else {
        plot.xMin = -0.5;
        plot.xMax = std::max<short>(0, graph.NumPoints) - 0.5;
    }
    if (axisY) {
        plot.yMin = axisY->min();
        plot.yMax = axisY->max();
    }
    plot.left = area.left();
    plot.bottom = size().height() - area.bottom();
    plot.width = area.width();
    plot.height = area.height();
    return plot;
}
