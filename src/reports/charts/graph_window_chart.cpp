// The chart made from the graph's properties: its axes with their ranges and
// titles, the sets' lines or bars, the overlay on the right axis and the limit
// band.
#include "reports/charts/graph_window.h"

#include "reports/charts/chart_palette.h"
#include "reports/charts/graph.h"
#include "reports/charts/graph_window_axes.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

using namespace graph_axes;

namespace {

// Stands in for a bar's label on Qt's axis: keeps the row of labels under
// the plot, shows nothing (the labels are drawn over it, as many as fit),
// and differs from the others, as a category must.
QString blankCategory(qsizetype index)
{
    return QString(index + 1, QChar(0x200B));
}

// The data's range widened to round numbers (from 0 when fromZero and the
// data lie above it), in about as many ticks as the axis has.
void setDataRange(QValueAxis& axis, EXTENT data, bool fromZero)
{
    if (data.IsEmpty())
        data = {0.0, 1.0};
    if (fromZero)
        data.min = std::min(0.0, data.min);
    if (data.max <= data.min)
        data.max = data.min + 1.0;
    // A line at the highest value would run along the plot's upper edge,
    // where it cannot be told from the frame: a little room above it.
    data.max += (data.max - data.min) * 0.05;
    axis.setRange(data.min, data.max);
    axis.applyNiceNumbers();
    setTicks(axis, axis.tickCount() - 1);
}

// A fixed range from the properties, or the data's range widened to round
// numbers (from 0 when fromZero and the data lie above it).
void setRange(QValueAxis& axis, bool fixed, double min, double max, int intervals, EXTENT data, bool fromZero)
{
    if (fixed && max > min) {
        axis.setRange(min, max);
        setTicks(axis, intervals > 0 ? std::min(intervals, MAX_TICK_INTERVALS) : axis.tickCount() - 1);
        return;
    }
    setDataRange(axis, data, fromZero);
}

void setAxisTitle(QAbstractAxis& axis, const QString& title)
{
    axis.setProperty(PLAIN_TITLE, title);
    axis.setTitleText(title.toHtmlEscaped());
}

int colourOf(const CGraphIntArray& colours, std::size_t set)
{
    return set < colours.Size() ? colours[set] : DefaultSetColour(set);
}

} // namespace

void CGraphWindow::buildChart()
{
    m_Chart->setBackgroundBrush(GraphColour(m_pGraph->Background[0]));
    const bool tinted = m_pGraph->Background.Size() > 1;
    m_Chart->setPlotAreaBackgroundVisible(tinted);
    if (tinted)
        m_Chart->setPlotAreaBackgroundBrush(GraphColour(m_pGraph->Background[1]));
    const double line = QFontMetricsF(textFont(3)).height();
    m_Chart->setMargins(QMargins(6, 6 + static_cast<int>(line * std::max<short>(0, m_pGraph->LabelRoomAbove)),
                                 6 + static_cast<int>(line * std::max<short>(0, m_pGraph->LabelRoomRight)),
                                 6));
    m_Chart->setTitleFont(textFont(0));
    m_Chart->setTitle(text(m_pGraph->GraphTitle));
    if (m_pGraph->GraphType == GRAPH_BAR)
        buildBarChart();
    else
        buildLineChart();
}

void CGraphWindow::buildLineChart()
{
    const CGraph& graph = *m_pGraph;
    const auto sets = static_cast<std::size_t>(std::max<short>(0, graph.NumSets));
    const auto points = static_cast<std::size_t>(std::max<short>(0, graph.NumPoints));
    const bool overlay = graph.OverlayGraph != 0 && graph.OverlayNumSets > 0;
    const auto overlaySets = static_cast<std::size_t>(overlay ? graph.OverlayNumSets : 0);

    // A set's x values: its own row, else the shared row 0, else 1, 2, 3 ...
    const auto xOf = [](const CGraph2dRealArray& xs, std::size_t set, std::size_t point) {
        if (set < xs.Rows() && xs.Row(set).Size() > 0)
            return xs.Get(set, point);
        if (xs.Rows() > 0 && xs.Row(0).Size() > 0)
            return xs.Get(0, point);
        return static_cast<double>(point + 1);
    };
    const auto overlayXOf = [&](std::size_t set, std::size_t point) {
        return graph.OverlayXPosData.Rows() > 0 ? xOf(graph.OverlayXPosData, set, point)
                                                : xOf(graph.XPosData, set, point);
    };

    EXTENT xs, ys, overlayYs;
    for (std::size_t set = 0; set < sets; ++set) {
        for (std::size_t point = 0; point < points; ++point) {
            xs.Add(xOf(graph.XPosData, set, point));
            ys.Add(graph.GraphData.Get(set, point));
        }
    }
    for (std::size_t set = 0; set < overlaySets; ++set) {
        for (std::size_t point = 0; point < points; ++point) {
            xs.Add(overlayXOf(set, point));
            overlayYs.Add(graph.OverlayData.Get(set, point));
        }
    }

    const QFont labels = textFont(2);
    const QFont titles = textFont(1);
    // A chart with two lines on two axes names each axis's colour in
    // Foreground (1 the left axis, 2 the right one): its title takes the
    // colour of its line.
    const auto makeAxis = [&](const std::string& title, bool grid, std::size_t foreground = 0,
                              bool categorised = false) {
        QValueAxis* axis = categorised ? new QCategoryAxis() : new QValueAxis();
        axis->setLabelsFont(labels);
        axis->setTitleFont(titles);
        setAxisTitle(*axis, text(title));
        if (foreground > 0 && graph.Foreground.Size() > foreground)
            axis->setTitleBrush(GraphColour(graph.Foreground[foreground]));
        axis->setLabelsVisible(graph.Labels != 0);
        axis->setGridLineVisible(grid);
        axis->setMinorGridLineVisible(false);
        return axis;
    };
    // A line chart with point labels reads them on its x axis, each under its
    // point, instead of numbers.
    bool pointLabels = false;
    for (std::size_t point = 0; point < points && point < graph.LabelText.Size(); ++point)
        pointLabels = pointLabels || !graph.LabelText[point].empty();
    QValueAxis* axisX = makeAxis(graph.BottomTitle, (graph.GridStyle & 2) != 0, 0, pointLabels);
    QValueAxis* axisY = makeAxis(graph.LeftTitle, (graph.GridStyle & 1) != 0, 1);
    m_Chart->addAxis(axisX, Qt::AlignBottom);
    m_Chart->addAxis(axisY, Qt::AlignLeft);
    setRange(*axisX, graph.XAxisStyle == AXIS_STYLE_FIXED, graph.XAxisMin, graph.XAxisMax, graph.XAxisTicks,
             xs, false);
    setRange(*axisY, graph.YAxisStyle[0] == AXIS_STYLE_FIXED, graph.YAxisMin[0], graph.YAxisMax[0],
             graph.YAxisTicks[0], ys, true);
    if (auto* categories = qobject_cast<QCategoryAxis*>(axisX)) {
        categories->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        categories->setStartValue(axisX->min());
        for (std::size_t point = 0; point < points; ++point) {
            const QString label = text(graph.LabelText[point]);
            if (!label.isEmpty()) {
                categories->append(label, xOf(graph.XPosData, 0, point));
                m_PointLabels.emplace_back(label, xOf(graph.XPosData, 0, point));
            }
        }
        // Which of them are shown is the layout's (fitTicks).
        categories->setTruncateLabels(false);
        categories->setProperty(TICK_LABEL_STEP, 1);
    }
    QValueAxis* axisRight = nullptr;
    if (overlay) {
        axisRight = makeAxis(graph.RightTitle, false, 2);
        m_Chart->addAxis(axisRight, Qt::AlignRight);
        setRange(*axisRight, graph.YAxisStyle[1] == AXIS_STYLE_FIXED, graph.YAxisMin[1], graph.YAxisMax[1],
                 graph.YAxisTicks[1], overlayYs, true);
    }
    addLimitBand();

    const auto pen = [](int colour, bool thick, bool patterned, int pattern) {
        QPen line(GraphColour(colour), thick ? 2.5 : 1.2);
        line.setStyle(patterned ? GraphLinePattern(pattern) : Qt::SolidLine);
        return line;
    };
    for (std::size_t set = 0; set < sets; ++set) {
        auto* series = new QLineSeries();
        // A set never written has no line (not one along 0).
        const std::size_t filled = graph.GraphData.Row(set).Size() > 0 ? points : 0;
        for (std::size_t point = 0; point < filled; ++point)
            series->append(xOf(graph.XPosData, set, point), graph.GraphData.Get(set, point));
        series->setPen(pen(colourOf(graph.ColorData, set), graph.ThickLines != 0, graph.PatternedLines != 0,
                           graph.PatternData[set]));
        m_Chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
        m_Lines.push_back(series);
        const int index = static_cast<int>(set);
        QObject::connect(series, &QLineSeries::clicked, this,
                         [this, index](const QPointF& value) { lineClicked(index, value); });
    }
    for (std::size_t set = 0; set < overlaySets; ++set) {
        auto* series = new QLineSeries();
        for (std::size_t point = 0; point < points; ++point)
            series->append(overlayXOf(set, point), graph.OverlayData.Get(set, point));
        const int colour =
            set < graph.OverlayColor.Size() ? graph.OverlayColor[set] : DefaultSetColour(sets + set);
        series->setPen(pen(colour, graph.OverlayThickLines != 0, graph.OverlayPatternedLines != 0,
                           graph.OverlayPattern[set]));
        m_Chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisRight);
    }
}

void CGraphWindow::addLimitBand()
{
    const CGraph& graph = *m_pGraph;
    if (graph.LimitLines == 0)
        return;
    auto* axisX = qobject_cast<QValueAxis*>(m_Chart->axes(Qt::Horizontal).value(0));
    QAbstractAxis* axisY = m_Chart->axes(Qt::Vertical).value(0);
    if (!axisX || !axisY)
        return;
    const int colour = graph.Foreground.Size() > 14 ? graph.Foreground[14] : 7;
    const auto across = [&](double value) {
        auto* line = new QLineSeries();
        for (double x : {axisX->min(), axisX->max()})
            line->append(x, value);
        return line;
    };
    // Four limit lines bound a filled band; fewer are lines of their own,
    // and a value of 0 is none.
    if (graph.LimitLines < 4 || graph.LimitLowValue == 0.0 || graph.LimitHighValue == 0.0) {
        for (double value : {graph.LimitLowValue, graph.LimitHighValue}) {
            if (value == 0.0)
                continue;
            QLineSeries* line = across(value);
            line->setPen(QPen(GraphColour(colour), 2.0));
            m_Chart->addSeries(line);
            line->attachAxis(axisX);
            line->attachAxis(axisY);
        }
        return;
    }
    QLineSeries* low = across(graph.LimitLowValue);
    QLineSeries* high = across(graph.LimitHighValue);
    auto* band = new QAreaSeries(high, low);
    // The band does not own its edges.
    high->setParent(band);
    low->setParent(band);
    QColor fill = GraphColour(colour);
    if (graph.LimitFillPattern == 0)
        fill.setAlpha(90);
    band->setBrush(
        QBrush(fill, graph.LimitFillPattern == 0 ? Qt::SolidPattern : GraphHatch(graph.LimitFillPattern)));
    band->setPen(QPen(GraphColour(colour), 1.0));
    m_Chart->addSeries(band);
    band->attachAxis(axisX);
    band->attachAxis(axisY);
}

void CGraphWindow::buildBarChart()
{
    const CGraph& graph = *m_pGraph;
    const auto sets = static_cast<std::size_t>(std::max<short>(0, graph.NumSets));
    const auto points = static_cast<std::size_t>(std::max<short>(0, graph.NumPoints));
    const bool stacked = graph.GraphStyle == BAR_STYLE_STACKED;
    QAbstractBarSeries* series = stacked ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries())
                                         : static_cast<QAbstractBarSeries*>(new QBarSeries());
    series->setBarWidth(0.6);
    EXTENT ys;
    std::vector<double> tops(points, 0.0);
    for (std::size_t set = 0; set < sets; ++set) {
        auto* bars = new QBarSet(text(graph.LegendText[set]));
        for (std::size_t point = 0; point < points; ++point) {
            const double value = graph.GraphData.Get(set, point);
            bars->append(value);
            tops[point] += value;
            ys.Add(stacked ? tops[point] : value);
        }
        const int colour = colourOf(graph.ColorData, set);
        if (colour == graph.Background[0]) {
            // In the chart's background colour the set is not seen: the sets
            // stacked on it float.
            bars->setBrush(Qt::NoBrush);
            bars->setPen(Qt::NoPen);
        } else {
            bars->setBrush(GraphFill(colour, graph.PatternData[set]));
            bars->setPen(QPen(colour == 0 ? QColor(Qt::black) : GraphColour(colour).darker(140), 1.0));
        }
        const int index = static_cast<int>(set);
        QObject::connect(bars, &QBarSet::clicked, this,
                         [this, index](int point) { m_pGraph->HotSpot(index, point); });
        series->append(bars);
    }

    // The category axis keeps one of equal labels only: equal ones (the
    // empty label of a gap, say) differ by invisible characters.
    // The labels themselves are drawn after the layout, as many as fit
    // whole (afterLayout).
    QStringList categories;
    for (std::size_t point = 0; point < points; ++point) {
        m_CategoryLabels << text(graph.LabelText[point]);
        categories << blankCategory(categories.size());
    }
    auto* axisX = new QBarCategoryAxis();
    axisX->append(categories);
    axisX->setLabelsFont(textFont(2));
    axisX->setTitleFont(textFont(1));
    setAxisTitle(*axisX, text(graph.BottomTitle));
    axisX->setGridLineVisible((graph.GridStyle & 2) != 0);
    axisX->setLabelsVisible(graph.Labels != 0);
    auto* axisY = new QValueAxis();
    axisY->setLabelsFont(textFont(2));
    axisY->setTitleFont(textFont(1));
    setAxisTitle(*axisY, text(graph.LeftTitle));
    axisY->setGridLineVisible((graph.GridStyle & 1) != 0);
    axisY->setMinorGridLineVisible(false);
    axisY->setLabelsVisible(graph.Labels != 0);
    m_Chart->addAxis(axisX, Qt::AlignBottom);
    m_Chart->addAxis(axisY, Qt::AlignLeft);
    setRange(*axisY, graph.YAxisStyle[0] == AXIS_STYLE_FIXED, graph.YAxisMin[0], graph.YAxisMax[0],
             graph.YAxisTicks[0], ys, true);
    m_YScaled = !(graph.YAxisStyle[0] == AXIS_STYLE_FIXED && graph.YAxisMax[0] > graph.YAxisMin[0]);
    m_YMin = axisY->min();
    m_YMax = axisY->max();
    m_YTicks = axisY->property(TICK_INTERVALS).toInt() + 1;
    m_Chart->addSeries(series);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
}
