#pragma once
// What the chart window's sources share of its axes: the range of the values
// met, how many decimals the labels of a range show, the ticks an axis is
// given and which of them are labelled, how Qt Charts pads the labels of a
// horizontal axis, where an axis keeps the title it was given before it was
// broken to fit, and the chart's texts from the graph's. Only the window's
// sources include this.
#include <QString>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace graph_axes {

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

inline constexpr int MAX_TICK_INTERVALS = 40;

// The labels show as many decimals as the step between them needs.
inline int labelDecimals(double min, double max, int intervals)
{
    const double step = (max - min) / std::max(1, intervals);
    // As many decimals as the step needs, but no more than show it to three
    // significant digits: an axis that ends at a measured value (a route's
    // length) would otherwise label every tick with four decimals.
    const int mostDecimals =
        step > 0.0 ? std::clamp(2 - static_cast<int>(std::floor(std::log10(step))), 0, 4) : 0;
    int decimals = 0;
    while (decimals < mostDecimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            break;
        ++decimals;
    }
    return decimals;
}

inline QString labelFormat(double min, double max, int intervals)
{
    return QStringLiteral("%.") + QString::number(labelDecimals(min, max, intervals)) + QStringLiteral("f");
}

// The intervals an axis's ticks divide its range into, as asked for: every
// one keeps its tick and grid line, however few of them are labelled.
inline constexpr const char* TICK_INTERVALS = "torvaneTickIntervals";
// Every how many ticks one is labelled (TickLabelStep).
inline constexpr const char* TICK_LABEL_STEP = "torvaneTickLabelStep";

// The labels show the decimals of the step between ticks, whichever of them
// are labelled.
inline void setLabelFormat(QValueAxis& axis)
{
    const int intervals = axis.property(TICK_INTERVALS).toInt();
    axis.setLabelFormat(
        labelFormat(axis.min(), axis.max(), intervals > 0 ? intervals : axis.tickCount() - 1));
}

// Labels every step-th tick from the axis's start, the others unlabelled
// between them (Qt's minor ticks, their grid lines as the labelled ones'):
// whether that changed what the axis shows.
inline bool setTickLabelStep(QValueAxis& axis, int step)
{
    const int intervals = axis.property(TICK_INTERVALS).toInt();
    if (intervals <= 0 || axis.property(TICK_LABEL_STEP).toInt() == step)
        return false;
    axis.setProperty(TICK_LABEL_STEP, step);
    if (step <= 1) {
        axis.setTickType(QValueAxis::TicksFixed);
        axis.setTickCount(intervals + 1);
        axis.setMinorTickCount(0);
        axis.setMinorGridLineVisible(false);
    } else {
        axis.setTickType(QValueAxis::TicksDynamic);
        axis.setTickAnchor(axis.min());
        axis.setTickInterval((axis.max() - axis.min()) * step / intervals);
        axis.setMinorTickCount(step - 1);
        axis.setMinorGridLinePen(axis.gridLinePen());
        axis.setMinorGridLineVisible(axis.isGridLineVisible());
    }
    setLabelFormat(axis);
    return true;
}

// intervals equal intervals over the axis's range, every tick labelled
// until the layout finds whether their labels fit (TickLabelStep). Qt never
// cuts a label short: the step leaves out what would not fit.
inline void setTicks(QValueAxis& axis, int intervals)
{
    axis.setTruncateLabels(false);
    axis.setProperty(TICK_INTERVALS, intervals);
    axis.setProperty(TICK_LABEL_STEP, 0);
    setTickLabelStep(axis, 1);
}

// Qt Charts gives each label of a horizontal axis the axis's length shared
// by its labels, less this on each side, and cuts a longer one short.
inline constexpr double AXIS_LABEL_PADDING = 4.0;

inline QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// The title an axis was given, before it was broken to fit (fitTitles).
inline constexpr const char* PLAIN_TITLE = "torvanePlainTitle";

} // namespace graph_axes
