#include "performance/chart_labels.h"

#include <algorithm>

namespace {

bool overlaps(const CHART_LABEL_BOX& a, const CHART_LABEL_BOX& b, double gap)
{
    return a.x - a.width / 2.0 < b.x + b.width / 2.0 + gap &&
           b.x - b.width / 2.0 < a.x + a.width / 2.0 + gap && a.y < b.y + b.height + gap &&
           b.y < a.y + a.height + gap;
}

// Whether the segment from p to q passes through the box grown by gap on
// every side: the segment clipped to the box's slab in x, then in y.
bool crosses(const CHART_LABEL_POINT& p, const CHART_LABEL_POINT& q, const CHART_LABEL_BOX& box, double gap)
{
    const double left = box.x - box.width / 2.0 - gap;
    const double right = box.x + box.width / 2.0 + gap;
    const double bottom = box.y - gap;
    const double top = box.y + box.height + gap;
    double from = 0.0;
    double to = 1.0;
    const auto clip = [&from, &to](double start, double delta, double low, double high) {
        if (delta == 0.0)
            return start >= low && start <= high;
        double a = (low - start) / delta;
        double b = (high - start) / delta;
        if (a > b)
            std::swap(a, b);
        from = std::max(from, a);
        to = std::min(to, b);
        return from <= to;
    };
    return clip(p.x, q.x - p.x, left, right) && clip(p.y, q.y - p.y, bottom, top);
}

bool inside(const CHART_LABEL_BOX& box, const CHART_LABEL_AREA& area)
{
    return box.x - box.width / 2.0 >= area.left && box.x + box.width / 2.0 <= area.right &&
           box.y >= area.bottom && box.y + box.height <= area.top;
}

} // namespace

bool IsChartLabelClear(const CHART_LABEL_BOX& box, const CHART_LABEL_AREA& area, double gap,
                       const std::vector<CHART_LABEL_BOX>& taken, const std::vector<CHART_LABEL_LINE>& lines)
{
    if (!inside(box, area))
        return false;
    for (const CHART_LABEL_BOX& other : taken) {
        if (overlaps(box, other, gap))
            return false;
    }
    for (const CHART_LABEL_LINE& line : lines) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (crosses(line[i - 1], line[i], box, gap))
                return false;
        }
    }
    return true;
}

std::vector<std::optional<CHART_LABEL_BOX>>
PlaceChartLabels(const std::vector<CHART_LABEL_BOX>& labels, const CHART_LABEL_AREA& area, double gap,
                 int mostSteps, const std::vector<CHART_LABEL_LINE>& lines,
                 const std::vector<CHART_LABEL_BOX>& taken, CHART_LABEL_PLACES where)
{
    std::vector<std::optional<CHART_LABEL_BOX>> placed(labels.size());
    // What the chart shows already, then each label as it is placed.
    std::vector<CHART_LABEL_BOX> drawn = taken;
    const auto clear = [&](const CHART_LABEL_BOX& box) { return IsChartLabelClear(box, area, gap, drawn, lines); };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const CHART_LABEL_BOX& label = labels[i];
        // Above the point; below it; left of it, level with it; then
        // further and further above it, and below it. Two gaps from the
        // point, so that its own line, which starts there, is not taken to
        // run through it.
        const double off = 2.0 * gap;
        const double climb = label.height + gap;
        const double above = label.y + off;
        const double below = label.y - off - label.height;
        const bool around = where == CHART_LABEL_PLACES::AROUND;
        std::vector<CHART_LABEL_BOX> places;
        places.push_back({label.x, above, label.width, label.height});
        if (around) {
            places.push_back({label.x, below, label.width, label.height});
            places.push_back(
                {label.x - off - label.width / 2.0, label.y - label.height / 2.0, label.width, label.height});
        }
        for (int step = 1; step <= mostSteps; ++step)
            places.push_back({label.x, above + step * climb, label.width, label.height});
        for (int step = 1; around && step <= mostSteps; ++step)
            places.push_back({label.x, below - step * climb, label.width, label.height});
        const auto first = std::find_if(places.begin(), places.end(), clear);
        if (first == places.end())
            continue;
        placed[i] = *first;
        drawn.push_back(*first);
    }
    return placed;
}
