#include "reports/charts/graph_window.h"

#include <QFontMetricsF>

#include "reports/chart_model/readable_labels.h"
#include "reports/charts/chart_palette.h"
#include "reports/charts/graph.h"

#include <QApplication>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The chart's own drawing, over everything else of the chart.
class CDrawingItem : public QGraphicsItem {
public:
    explicit CDrawingItem(const CGraphDrawing& drawing) : m_Drawing(drawing) { setZValue(1000.0); }
    QRectF boundingRect() const override { return m_Bounds; }
    void SetBounds(const QRectF& bounds)
    {
        prepareGeometryChange();
        m_Bounds = bounds;
        update();
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override { m_Drawing.Paint(*painter); }

private:
    const CGraphDrawing& m_Drawing;
    QRectF m_Bounds;
};

// The smallest and largest of values met.
struct EXTENT {
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    void Add(double value)
    {
        min = std::min(min, value);
        max = std::max(max, value);
    }
    bool IsEmpty() const { return !(max >= min); }
};

constexpr int MAX_TICK_INTERVALS = 40;

// The labels show as many decimals as the step between them needs.
QString labelFormat(double min, double max, int intervals)
{
    const double step = (max - min) / std::max(1, intervals);
    // As many decimals as the step needs, but no more than show it to three
    // significant digits: an axis that ends at a measured value (a route's
    // length) would otherwise label every tick with four decimals.
    const int mostDecimals = step > 0.0 ? std::clamp(2 - static_cast<int>(std::floor(std::log10(step))), 0, 4) : 0;
    int decimals = 0;
    while (decimals < mostDecimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            break;
        ++decimals;
    }
    return QStringLiteral("%.") + QString::number(decimals) + QStringLiteral("f");
}

void setLabelFormat(QValueAxis& axis)
{
    axis.setLabelFormat(labelFormat(axis.min(), axis.max(), axis.tickCount() - 1));
}

// Qt Charts gives each label of a horizontal axis the axis's length shared
// by its labels, less this on each side, and cuts a longer one short.
constexpr double AXIS_LABEL_PADDING = 4.0;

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
    setLabelFormat(axis);
}

// A fixed range from the properties, or the data's range widened to round
// numbers (from 0 when fromZero and the data lie above it).
void setRange(QValueAxis& axis, bool fixed, double min, double max, int intervals, EXTENT data, bool fromZero)
{
    if (fixed && max > min) {
        axis.setRange(min, max);
        if (intervals > 0)
            axis.setTickCount(std::min(intervals, MAX_TICK_INTERVALS) + 1);
        setLabelFormat(axis);
        return;
    }
    setDataRange(axis, data, fromZero);
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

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

// The title an axis was given, before it was broken to fit (fitTitles).
constexpr const char* PLAIN_TITLE = "torvanePlainTitle";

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
    m_Chart->scene()->addItem(item);
    QObject::connect(m_Chart, &QChart::plotAreaChanged, this, [this] { afterLayout(); });
}

CGraphWindow::~CGraphWindow()
{
    if (m_pGraph && m_pGraph->m_pWindow == this)
        m_pGraph->m_Plot = PLOT_GEOMETRY();
}

bool CGraphWindow::isBar3D() const { return m_pGraph->GraphType == GRAPH_BAR_3D; }

QFont CGraphWindow::textFont(std::size_t role) const
{
    QFont font = QApplication::font();
    font.setPointSizeF(8.0 * std::max(10, m_pGraph->FontSize[role]) / 100.0);
    return font;
}

void CGraphWindow::Draw()
{
    m_Shown = m_pGraph->GetDrawMode() != DRAW_MODE_CLEAR;
    m_Lines.clear();
    m_Chart->removeAllSeries();
    for (QAbstractAxis* axis : m_Chart->axes()) {
        m_Chart->removeAxis(axis);
        delete axis;
    }
    m_Chart->setTitle(QString());
    m_CategoryLabels.clear();
    m_XIntervals = 0;
    m_YScaled = false;
    if (m_Shown && !isBar3D()) {
        fitToSize();
        buildChart();
    }
    m_View->setVisible(!(m_Shown && isBar3D()));
    layOut();
    update();
}

void CGraphWindow::buildChart()
{
    m_Chart->setBackgroundBrush(GraphColour(m_pGraph->Background[0]));
    const bool tinted = m_pGraph->Background.Size() > 1;
    m_Chart->setPlotAreaBackgroundVisible(tinted);
    if (tinted)
        m_Chart->setPlotAreaBackgroundBrush(GraphColour(m_pGraph->Background[1]));
    const double line = QFontMetricsF(textFont(3)).height();
    m_Chart->setMargins(QMargins(6, 6 + static_cast<int>(line * std::max<short>(0, m_pGraph->LabelRoomAbove)),
                                 6 + static_cast<int>(line * std::max<short>(0, m_pGraph->LabelRoomRight)), 6));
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
    if (!pointLabels) {
        m_XIntervals = axisX->tickCount() - 1;
        m_XData = {xs.min, xs.max};
        m_XScaled = !(graph.XAxisStyle == AXIS_STYLE_FIXED && graph.XAxisMax > graph.XAxisMin);
    }
    setRange(*axisY, graph.YAxisStyle[0] == AXIS_STYLE_FIXED, graph.YAxisMin[0], graph.YAxisMax[0],
             graph.YAxisTicks[0], ys, true);
    if (auto* categories = qobject_cast<QCategoryAxis*>(axisX)) {
        categories->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        categories->setStartValue(axisX->min());
        for (std::size_t point = 0; point < points; ++point) {
            const QString label = text(graph.LabelText[point]);
            if (!label.isEmpty())
                categories->append(label, xOf(graph.XPosData, 0, point));
        }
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
        const int colour = set < graph.OverlayColor.Size() ? graph.OverlayColor[set] : DefaultSetColour(sets + set);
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
    band->setBrush(QBrush(fill, graph.LimitFillPattern == 0 ? Qt::SolidPattern : GraphHatch(graph.LimitFillPattern)));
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
        QObject::connect(bars, &QBarSet::clicked, this, [this, index](int point) { m_pGraph->HotSpot(index, point); });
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
    m_YTicks = axisY->tickCount();
    m_Chart->addSeries(series);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
}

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
    auto* axis = qobject_cast<QValueAxis*>(m_Chart->axes(Qt::Horizontal).value(0));
    if (!axis || m_XIntervals <= 0 || !axis->labelsVisible())
        return false;
    const QFontMetricsF metrics(axis->labelsFont());
    // The widest label of intervals over min to max, a pixel more for the
    // rounding of Qt's own measure.
    const auto widest = [&metrics](double min, double max, int intervals) {
        const QString format = labelFormat(min, max, intervals);
        double width = 0.0;
        for (int k = 0; k <= intervals; ++k) {
            const double value = min + (max - min) * k / intervals;
            width = std::max(width, metrics.horizontalAdvance(QString::asprintf(qPrintable(format), value)));
        }
        return width + 1.0;
    };
    const double length = m_Chart->plotArea().width();
    const double min = axis->min();
    const double max = axis->max();
    const int ticks = axis->tickCount();
    if (m_XScaled) {
        // Scaled to the data: round numbers again in fewer ticks, until
        // their labels fit. Worked out first and set once: Qt Charts would
        // keep labels of a tick count passed through on the way.
        const EXTENT data{m_XData.first, m_XData.second + (m_XData.second - m_XData.first) * 0.05};
        NICE_AXIS chosen{min, max, ticks};
        for (int count = m_XIntervals + 1; count >= 2; --count) {
            const NICE_AXIS nice = NiceAxis(data.min, data.max, count);
            const int intervals = nice.ticks - 1;
            if (intervals <= 0 || (count <= m_XIntervals && !IsRoundStep((nice.max - nice.min) / intervals)))
                continue;
            chosen = nice;
            if (FittingTickIntervals(intervals, nice.max - nice.min, length, widest(nice.min, nice.max, intervals),
                                     AXIS_LABEL_PADDING) == intervals)
                break;
        }
        if (chosen.min != min || chosen.max != max)
            axis->setRange(chosen.min, chosen.max);
        axis->setTickCount(chosen.ticks);
        setLabelFormat(*axis);
    } else {
        // A fixed range: every so many of the ticks asked for, at their
        // round values; the labels as the ticks asked for would show them
        // (fewer ticks show no wider ones).
        const int intervals =
            FittingTickIntervals(m_XIntervals, max - min, length, widest(min, max, m_XIntervals), AXIS_LABEL_PADDING);
        axis->setTickCount(intervals + 1);
        setLabelFormat(*axis);
    }
    return axis->min() != min || axis->max() != max || axis->tickCount() != ticks;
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
    if (top == axis->max() && ticks == axis->tickCount())
        return false;
    axis->setRange(m_YMin, top);
    axis->setTickCount(std::min(ticks, MAX_TICK_INTERVALS + 1));
    setLabelFormat(*axis);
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

void CGraphWindow::drawCategoryLabels(CGraphPaintKit& kit, const PLOT_GEOMETRY& plot)
{
    const CGraph& graph = *m_pGraph;
    const auto points = static_cast<qsizetype>(std::max<short>(0, graph.NumPoints));
    if (graph.Labels == 0 || points == 0 || m_CategoryLabels.isEmpty())
        return;
    const QFont font = textFont(2);
    const QFontMetricsF metrics(font);
    std::vector<double> widths;
    for (qsizetype point = 0; point < points && point < m_CategoryLabels.size(); ++point)
        widths.push_back(metrics.horizontalAdvance(m_CategoryLabels[point]));
    // Apart by a figure's width, every step-th one from the first.
    const int step =
        AxisLabelStep(widths, plot.width / static_cast<double>(points), metrics.horizontalAdvance('0'));
    // In the row Qt keeps for the labels under the plot.
    const double top = plot.bottom - AXIS_LABEL_PADDING;
    for (qsizetype point = 0; point < static_cast<qsizetype>(widths.size()); point += step)
        kit.DrawTextIn(plot.MapX(static_cast<double>(point)), top, m_CategoryLabels[point],
                       CHART_TEXT_HCENTRE | CHART_TEXT_TOP, font, Qt::black);
}

void CGraphWindow::afterLayout()
{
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
    graph.m_Plot = plot;

    if (m_Shown) {
        CGraphPaintKit kit(m_Drawing, chartSize, textFont(3));
        // The texts over bars, where they cover no bar.
        if (graph.GraphType == GRAPH_BAR && plot.HasRanges()) {
            const QFont font = textFont(2);
            const QFontMetricsF metrics(font);
            const auto width = [&metrics](const std::string& label) { return metrics.horizontalAdvance(text(label)); };
            for (const BAR_VALUE_LABEL& label :
                 PlaceBarValueLabels(graph, plot, width, metrics.height(), metrics.horizontalAdvance('0') / 2.0))
                kit.DrawTextIn(label.x, label.y, text(label.text), CHART_TEXT_ABOVE, font, Qt::black);
        }
        if (graph.GraphType == GRAPH_BAR && plot.HasRanges())
            drawCategoryLabels(kit, plot);
        // The drawings after the chart start from the chart's own text size.
        if (graph.SDKPaint == 1 && kit.SetTextScale(100))
            graph.OnGraphPaint(kit);
    }
    static_cast<CDrawingItem*>(m_DrawingItem)->SetBounds(QRectF(QPointF(0, 0), chartSize));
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
    m_Chart->scene()->render(&painter, area, area, Qt::IgnoreAspectRatio);
}

void CGraphWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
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
    const QPointF clicked = m_Chart->mapToPosition(value, series);
    int nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (int point = 0; point < series->count(); ++point) {
        const QPointF at = m_Chart->mapToPosition(series->at(point), series);
        const double distance = std::hypot(at.x() - clicked.x(), at.y() - clicked.y());
        if (distance < best) {
            best = distance;
            nearest = point;
        }
    }
    m_pGraph->HotSpot(set, nearest);
}
