/*
 * Decides which chart texts fit, and where, from measured sizes and the plot geometry; it draws
 * nothing itself. Tick labels are thinned, legends scaled or dropped, axis titles broken into
 * lines, and the value axis raised until bars clear a box lying over the plot. Bar labels and
 * plotted lines are turned from data values into chart units through PLOT_GEOMETRY, so those
 * functions need the ranges of a finished layout and return nothing without them.
 */
#include "reports/chart_model/readable_labels.h"

#include "reports/chart_model/graph_kit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A value label may stand this many of its heights higher than its bar, over
// the label of a bar beside it.
constexpr int MOST_BAR_LABEL_STEPS = 3;

} // namespace

bool TickLabelsClear(const std::vector<TICK_LABEL_BOX>& labels, int step, double gap)
{
    // Each shown label against the last shown one with text: labels stand
    // in order along their axis, so that one is the nearest.
    const TICK_LABEL_BOX* last = nullptr;
    // A step below 1 is taken as 1, or the loop would not advance.
    for (std::size_t i = 0; i < labels.size(); i += static_cast<std::size_t>(std::max(1, step))) {
        const TICK_LABEL_BOX& label = labels[i];
        if (!(label.width > 0.0))
            continue;
        // Two labels collide only when they are too close in both directions. With widths 30 and
        // 20 and a gap of 5, a horizontal distance of 30 is enough, whatever their heights.
        if (last && std::abs(label.x - last->x) < (label.width + last->width) / 2.0 + gap &&
            std::abs(label.y - last->y) < (label.height + last->height) / 2.0 + gap)
            return false;
        last = &label;
    }
    return true;
}

// Doubling means that each wider step shows a subset of the labels of the step before. Once the
// step reaches the count only the first label is left, so the search can stop. For 10 labels that
// never clear, it tries 1, 2, 4 and 8, arrives at 16 and returns 10; an empty list gives 1.
int TickLabelStep(const std::vector<TICK_LABEL_BOX>& labels, double gap)
{
    const int count = static_cast<int>(labels.size());
    int step = 1;
    while (step < count && !TickLabelsClear(labels, step, gap))
        step *= 2;
    return std::max(1, std::min(step, count));
}

int LegendTextScale(double plotWidth, double plotHeight, double boxWidth, double boxHeight, int largest)
{
    if (!(boxWidth > 0.0) || !(boxHeight > 0.0))
        return 0;
    // The box is measured at scale 100 and may fill 35 % of the plot's height and 30 % of its
    // width. A box of 100 by 50 in a plot of 400 by 200 allows 120 by width and 140 by height, so
    // 120 is used unless largest is smaller.
    const double scale = std::min({plotHeight * 0.35 / boxHeight * 100.0, plotWidth * 0.3 / boxWidth * 100.0,
                                   static_cast<double>(largest)});
    return scale >= READABLE_TEXT_SCALE ? static_cast<int>(scale) : 0;
}

// A title that is too long loses the part after its last ", " to a line of its own at the end,
// while the comma stays with the name. The name is then filled word by word. Words are not broken,
// so one wider than length still takes a whole line.
std::vector<std::string> AxisTitleLines(const std::string& title, const TEXT_WIDTH& width, double length)
{
    if (width(title) <= length)
        return {title};
    const std::size_t comma = title.rfind(", ");
    const std::string name = comma == std::string::npos ? title : title.substr(0, comma + 1);
    std::vector<std::string> lines;
    std::string line;
    std::size_t from = 0;
    while (from < name.size()) {
        // Without a further blank, find gives npos; the minimum turns that into the end of the
        // name, so the last word is taken too.
        const std::size_t blank = std::min(name.find(' ', from), name.size());
        const std::string word = name.substr(from, blank - from);
        from = blank + 1;
        if (word.empty())
            continue;
        const std::string longer = line.empty() ? word : line + ' ' + word;
        if (line.empty() || width(longer) <= length) {
            line = longer;
            continue;
        }
        lines.push_back(line);
        line = word;
    }
    if (!line.empty())
        lines.push_back(line);
    if (comma != std::string::npos)
        lines.push_back(title.substr(comma + 2));
    return lines;
}

double ValueAxisTopClearOf(const std::vector<CHART_BAR>& bars, const CHART_OVERLAY_BOX& box, double gap,
                           const PLOT_GEOMETRY& plot, double step)
{
    if (!plot.HasRanges() || !(plot.height > 0.0))
        return plot.yMax;
    double tallest = plot.yMin;
    for (const CHART_BAR& bar : bars) {
        // Bars that merely touch the box's side do not count as under it.
        if (bar.left < box.right && box.left < bar.right)
            tallest = std::max(tallest, bar.top);
    }
    // The height the bars under the box may take, and the top that gives the
    // tallest of them no more.
    const double room = box.bottom - gap - plot.bottom;
    // With no bar under the box, or no room below it, raising the axis cannot help, and the
    // division by room below needs a positive value.
    if (tallest <= plot.yMin || !(room > 0.0))
        return plot.yMax;
    // With yMin 0, yMax 60, a plot height of 100, room 50 and a tallest bar of 45, the top must be
    // 90; in steps of 20 from 60 that becomes 100.
    const double needed = plot.yMin + (tallest - plot.yMin) * std::max(1.0, plot.height / room);
    if (needed <= plot.yMax)
        return plot.yMax;
    if (!(step > 0.0))
        return needed;
    // A hair of tolerance, or a top already on a step would take one more.
    return plot.yMax + std::ceil((needed - plot.yMax) / step - 1e-9) * step;
}

std::vector<BAR_VALUE_LABEL> PlaceBarValueLabels(const GRAPH_PROPERTIES& graph, const PLOT_GEOMETRY& plot,
                                                 const TEXT_WIDTH& width, double height, double gap)
{
    if (!plot.HasRanges())
        return {};
    const int sets = std::max<int>(1, graph.NumSets);
    const bool stacked = graph.GraphStyle == BAR_STYLE_STACKED;
    // The bars of a point span 0.6 around its index. With two sets, point 3 has bars from 2.7 to
    // 3.0 and from 3.0 to 3.3; stacked sets each take the full width.
    const double share = stacked ? 0.6 : 0.6 / sets;
    const auto mapY = [&plot](double value) { return plot.MapY(std::clamp(value, plot.yMin, plot.yMax)); };
    std::vector<CHART_LABEL_BOX> bars;
    std::vector<CHART_LABEL_BOX> labels;
    std::vector<std::string> texts;
    for (int point = 0; point < graph.NumPoints; ++point) {
        double top = 0.0;
        for (int set = 0; set < sets; ++set) {
            const auto s = static_cast<std::size_t>(set);
            const auto p = static_cast<std::size_t>(point);
            const double bottom = stacked ? top : 0.0;
            // Updated before any label is skipped, because the next stacked set starts from this
            // top.
            top = bottom + graph.GraphData.Get(s, p);
            const double left = point - 0.3 + (stacked ? 0.0 : set * share);
            const double x = plot.MapX(left + share / 2.0);
            const double low = mapY(std::min(bottom, top));
            // Bars without a text go in as well, since the placing is given all the bars along
            // with the labels.
            bars.push_back(
                {x, low, plot.MapX(left + share) - plot.MapX(left), mapY(std::max(bottom, top)) - low});
            const std::string& text = graph.DataLabelText.Row(s)[p];
            if (text.empty())
                continue;
            // Over its own bar, never over the gap beside its point's bars,
            // where it would be read as the neighbour's: a label wider than
            // its bar moves in towards its point's other bars, and one wider
            // than all of them is left out.
            const double roomLeft = plot.MapX(point - 0.3);
            const double roomRight = plot.MapX(point + 0.3);
            const double w = width(text);
            if (w > roomRight - roomLeft)
                continue;
            // The width test above keeps the lower bound from passing the upper one, which
            // std::clamp requires.
            const double at = std::clamp(x, roomLeft + w / 2.0, roomRight - w / 2.0);
            // A bar below zero gets its label at the zero line, not at its lower end.
            labels.push_back({at, plot.MapY(std::max(0.0, top)), w, height});
            // Added in step with labels, so that an index into the placed results also finds its
            // text.
            texts.push_back(text);
        }
    }
    const CHART_LABEL_AREA area{plot.left, plot.bottom, plot.left + plot.width, plot.bottom + plot.height};
    const std::vector<std::optional<CHART_LABEL_BOX>> placed =
        PlaceChartLabels(labels, area, gap, MOST_BAR_LABEL_STEPS, {}, bars);
    std::vector<BAR_VALUE_LABEL> shown;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (placed[i])
            shown.push_back({texts[i], placed[i]->x, placed[i]->y});
    }
    return shown;
}

std::vector<CHART_LABEL_LINE> PlottedLines(const GRAPH_PROPERTIES& graph, const PLOT_GEOMETRY& plot)
{
    std::vector<CHART_LABEL_LINE> lines;
    if (!plot.HasRanges())
        return lines;
    const auto points = static_cast<std::size_t>(std::max<short>(0, graph.NumPoints));
    for (int set = 0; set < graph.NumSets; ++set) {
        const auto s = static_cast<std::size_t>(set);
        // A set without data adds no line, so positions in the result need not match set numbers.
        if (graph.GraphData.Row(s).Size() == 0)
            continue;
        CHART_LABEL_LINE& line = lines.emplace_back();
        for (std::size_t i = 0; i < points; ++i)
            line.push_back({plot.MapX(graph.XPosData.Get(s, i)), plot.MapY(graph.GraphData.Get(s, i))});
    }
    return lines;
}
