#include "performance/chart_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    // A step to or from a value that is none is not drawn.
    if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(q.x) || std::isnan(q.y))
        return false;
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

struct SEGMENT {
    CHART_LABEL_POINT from;
    CHART_LABEL_POINT to;
};

CHART_LABEL_POINT nearestOn(const CHART_LABEL_POINT& p, const SEGMENT& s)
{
    const double dx = s.to.x - s.from.x;
    const double dy = s.to.y - s.from.y;
    const double length = dx * dx + dy * dy;
    const double t =
        length > 0.0 ? std::clamp(((p.x - s.from.x) * dx + (p.y - s.from.y) * dy) / length, 0.0, 1.0) : 0.0;
    return {s.from.x + t * dx, s.from.y + t * dy};
}

double distance(const CHART_LABEL_POINT& a, const CHART_LABEL_POINT& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The least and greatest x and y of some points.
struct BOUNDS {
    double left = std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();

    void add(const CHART_LABEL_POINT& p)
    {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    // Whether every point within them lies further than d from p.
    bool beyond(const CHART_LABEL_POINT& p, double d) const
    {
        const double across = std::max({left - p.x, 0.0, p.x - right});
        const double up = std::max({bottom - p.y, 0.0, p.y - top});
        return across > d || up > d || across * across + up * up > d * d;
    }
};

// A whole pixel: more than the rounding of any distance on a chart, the room
// by which a test on bounds passes over only what the exact test would too.
constexpr double SURELY = 1.0;

// The point of a line nearest p (p itself for no line). A segment whose
// bounds lie further off than the nearest point found so far cannot hold a
// nearer one.
CHART_LABEL_POINT nearestOn(const CHART_LABEL_POINT& p, const CHART_LABEL_LINE& line)
{
    if (line.empty())
        return p;
    CHART_LABEL_POINT nearest = line.front();
    double best = distance(p, nearest);
    for (std::size_t i = 1; i < line.size(); ++i) {
        BOUNDS bounds;
        bounds.add(line[i - 1]);
        bounds.add(line[i]);
        if (bounds.beyond(p, best + SURELY))
            continue;
        const CHART_LABEL_POINT q = nearestOn(p, SEGMENT{line[i - 1], line[i]});
        const double d = distance(p, q);
        if (d < best) {
            nearest = q;
            best = d;
        }
    }
    return nearest;
}

// Whether two segments meet, ends included.
bool meet(const SEGMENT& a, const SEGMENT& b)
{
    const auto side = [](const CHART_LABEL_POINT& o, const CHART_LABEL_POINT& p, const CHART_LABEL_POINT& q) {
        const double cross = (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
        return (cross > 0.0) - (cross < 0.0);
    };
    const auto within = [](const CHART_LABEL_POINT& o, const CHART_LABEL_POINT& p,
                           const CHART_LABEL_POINT& q) {
        return std::min(o.x, p.x) <= q.x && q.x <= std::max(o.x, p.x) && std::min(o.y, p.y) <= q.y &&
               q.y <= std::max(o.y, p.y);
    };
    const int d1 = side(b.from, b.to, a.from);
    const int d2 = side(b.from, b.to, a.to);
    const int d3 = side(a.from, a.to, b.from);
    const int d4 = side(a.from, a.to, b.to);
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    return (d1 == 0 && within(b.from, b.to, a.from)) || (d2 == 0 && within(b.from, b.to, a.to)) ||
           (d3 == 0 && within(a.from, a.to, b.from)) || (d4 == 0 && within(a.from, a.to, b.to));
}

bool meets(const SEGMENT& s, const CHART_LABEL_LINE& line)
{
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (meet(s, SEGMENT{line[i - 1], line[i]}))
            return true;
    }
    return false;
}

// Points along a line a step apart, measured along it, from its first on.
std::vector<CHART_LABEL_POINT> pointsAlong(const CHART_LABEL_LINE& line, double step)
{
    std::vector<CHART_LABEL_POINT> points;
    if (line.empty())
        return points;
    points.push_back(line.front());
    double due = step;
    double walked = 0.0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const CHART_LABEL_POINT& a = line[i - 1];
        const CHART_LABEL_POINT& b = line[i];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        while (length > 0.0 && walked + length >= due) {
            const double t = (due - walked) / length;
            points.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
            due += step;
        }
        walked += length;
    }
    return points;
}

// The segments of the lines near a label's curve, filed by the cells of a
// grid over them: a place is checked against the few that could cross it,
// not against every step of every line near the curve.
class CSegmentGrid {
public:
    CSegmentGrid(std::vector<SEGMENT> segments, double cell)
    {
        // A segment that runs off to infinity has no cells: it is checked on
        // its own. One to or from a value that is none crosses nothing.
        for (const SEGMENT& s : segments) {
            if (std::isnan(s.from.x) || std::isnan(s.from.y) || std::isnan(s.to.x) || std::isnan(s.to.y))
                continue;
            const bool finite = std::isfinite(s.from.x) && std::isfinite(s.from.y) && std::isfinite(s.to.x) &&
                                std::isfinite(s.to.y);
            (finite ? m_Segments : m_Unfiled).push_back(s);
        }
        for (const SEGMENT& s : m_Segments) {
            m_Bounds.add(s.from);
            m_Bounds.add(s.to);
        }
        if (m_Segments.empty())
            return;
        // Never more cells across than a few hundred, however wide the lines.
        m_Cell = std::max({cell, (m_Bounds.right - m_Bounds.left) / MOST_CELLS,
                           (m_Bounds.top - m_Bounds.bottom) / MOST_CELLS, 1.0});
        m_Columns = static_cast<int>(std::floor((m_Bounds.right - m_Bounds.left) / m_Cell)) + 1;
        m_Rows = static_cast<int>(std::floor((m_Bounds.top - m_Bounds.bottom) / m_Cell)) + 1;
        // Each segment under every cell its bounds reach: counted, then filed.
        m_First.assign(static_cast<std::size_t>(m_Columns * m_Rows) + 1, 0);
        forEachCell([this](std::size_t at, std::size_t) { ++m_First[at + 1]; });
        for (std::size_t k = 1; k < m_First.size(); ++k)
            m_First[k] += m_First[k - 1];
        m_Filed.resize(m_First.back());
        std::vector<std::size_t> next(m_First.begin(), m_First.end() - 1);
        forEachCell([this, &next](std::size_t at, std::size_t segment) { m_Filed[next[at]++] = segment; });
    }

    // Whether a segment passes through the box grown by gap.
    bool anyCrosses(const CHART_LABEL_BOX& box, double gap) const
    {
        for (const SEGMENT& s : m_Unfiled) {
            if (crosses(s.from, s.to, box, gap))
                return true;
        }
        if (m_Segments.empty())
            return false;
        const double reach = gap + SURELY;
        const double left = box.x - box.width / 2.0 - reach;
        const double right = box.x + box.width / 2.0 + reach;
        const double bottom = box.y - reach;
        const double top = box.y + box.height + reach;
        if (right < m_Bounds.left || left > m_Bounds.right || top < m_Bounds.bottom || bottom > m_Bounds.top)
            return false;
        const int firstColumn = column(left);
        const int lastColumn = column(right);
        const int lastRow = row(top);
        for (int r = row(bottom); r <= lastRow; ++r) {
            for (int c = firstColumn; c <= lastColumn; ++c) {
                const auto at = static_cast<std::size_t>(r * m_Columns + c);
                for (std::size_t k = m_First[at]; k < m_First[at + 1]; ++k) {
                    const SEGMENT& s = m_Segments[m_Filed[k]];
                    if (std::max(s.from.x, s.to.x) < left || std::min(s.from.x, s.to.x) > right ||
                        std::max(s.from.y, s.to.y) < bottom || std::min(s.from.y, s.to.y) > top)
                        continue;
                    if (crosses(s.from, s.to, box, gap))
                        return true;
                }
            }
        }
        return false;
    }

private:
    static constexpr double MOST_CELLS = 256.0;

    int column(double x) const
    {
        return std::clamp(static_cast<int>(std::floor((x - m_Bounds.left) / m_Cell)), 0,
                          std::max(0, m_Columns - 1));
    }
    int row(double y) const
    {
        return std::clamp(static_cast<int>(std::floor((y - m_Bounds.bottom) / m_Cell)), 0,
                          std::max(0, m_Rows - 1));
    }
    template <class TFile> void forEachCell(TFile file) const
    {
        for (std::size_t k = 0; k < m_Segments.size(); ++k) {
            const SEGMENT& s = m_Segments[k];
            const int lastColumn = column(std::max(s.from.x, s.to.x));
            const int lastRow = row(std::max(s.from.y, s.to.y));
            for (int r = row(std::min(s.from.y, s.to.y)); r <= lastRow; ++r) {
                for (int c = column(std::min(s.from.x, s.to.x)); c <= lastColumn; ++c)
                    file(static_cast<std::size_t>(r * m_Columns + c), k);
            }
        }
    }

    std::vector<SEGMENT> m_Segments;
    std::vector<SEGMENT> m_Unfiled;
    BOUNDS m_Bounds;
    double m_Cell = 1.0;
    int m_Columns = 1;
    int m_Rows = 1;
    std::vector<std::size_t> m_First; // where each cell's segments start in m_Filed
    std::vector<std::size_t> m_Filed;
};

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

std::vector<std::optional<CHART_LABEL_BOX>> PlaceChartLabels(const std::vector<CHART_LABEL_BOX>& labels,
                                                             const CHART_LABEL_AREA& area, double gap,
                                                             int mostSteps,
                                                             const std::vector<CHART_LABEL_LINE>& lines,
                                                             const std::vector<CHART_LABEL_BOX>& taken)
{
    std::vector<std::optional<CHART_LABEL_BOX>> placed(labels.size());
    // What the chart shows already, then each label as it is placed.
    std::vector<CHART_LABEL_BOX> drawn = taken;
    const auto clear = [&](const CHART_LABEL_BOX& box) {
        return IsChartLabelClear(box, area, gap, drawn, lines);
    };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const CHART_LABEL_BOX& label = labels[i];
        // Above the point, then further and further above it; two gaps up,
        // well clear of the top of its own bar.
        const double climb = label.height + gap;
        const double above = label.y + 2.0 * gap;
        std::vector<CHART_LABEL_BOX> places;
        for (int step = 0; step <= mostSteps; ++step)
            places.push_back({label.x, above + step * climb, label.width, label.height});
        const auto first = std::find_if(places.begin(), places.end(), clear);
        if (first == places.end())
            continue;
        placed[i] = *first;
        drawn.push_back(*first);
    }
    return placed;
}

std::vector<std::optional<CHART_LABEL_BOX>> PlaceCurveLabels(const std::vector<CHART_CURVE_LABEL>& labels,
                                                             const CHART_LABEL_AREA& area, double gap,
                                                             const std::vector<CHART_LABEL_LINE>& lines)
{
    std::vector<std::optional<CHART_LABEL_BOX>> placed(labels.size());
    std::vector<CHART_LABEL_BOX> drawn;
    // Nearer first: a number a gap off its curve is read as its own. A
    // quarter of a gap is room enough between a label's box (a whole line of
    // text, taller than its figures) and a line; the fan of a road load
    // leaves no more between its lines where the low gears' curves run.
    const double offsets[] = {gap,       1.5 * gap, 2.0 * gap, 2.5 * gap,
                              3.0 * gap, 4.0 * gap, 5.0 * gap, 6.0 * gap};
    const double lineGap = gap / 4.0;
    // Where each curve runs: another's curve further off than that from a
    // place than its own cannot be read as the place's.
    std::vector<BOUNDS> curveBounds(labels.size());
    for (std::size_t j = 0; j < labels.size(); ++j) {
        for (const CHART_LABEL_POINT& p : labels[j].curve)
            curveBounds[j].add(p);
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const CHART_CURVE_LABEL& label = labels[i];
        if (label.curve.empty())
            continue;
        // Only the lines near its own curve can be in a label's way: a chart
        // draws thousands of short steps, the fan of a road load's lines.
        double left = area.right;
        double right = area.left;
        double bottom = area.top;
        double top = area.bottom;
        for (const CHART_LABEL_POINT& p : label.curve) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
        const double reach = offsets[std::size(offsets) - 1] + label.width + label.height + 2.0 * gap;
        std::vector<SEGMENT> near;
        for (const CHART_LABEL_LINE& line : lines) {
            for (std::size_t k = 1; k < line.size(); ++k) {
                const CHART_LABEL_POINT& a = line[k - 1];
                const CHART_LABEL_POINT& b = line[k];
                if ((a.x == b.x && a.y == b.y) || std::max(a.x, b.x) < left - reach ||
                    std::min(a.x, b.x) > right + reach || std::max(a.y, b.y) < bottom - reach ||
                    std::min(a.y, b.y) > top + reach)
                    continue;
                near.push_back({a, b});
            }
        }
        const CSegmentGrid nearLines(std::move(near), label.height / 4.0);
        // Another curve nearer than its own makes a label
        // read as either's, unless its own runs between them: the first
        // gear's number left of the first curve is its own, however close
        // the second curve runs behind.
        const auto readsAsItsOwn = [&](const CHART_LABEL_BOX& box) {
            const CHART_LABEL_POINT middle{box.x, box.y + box.height / 2.0};
            const double own = distance(middle, nearestOn(middle, label.curve));
            for (std::size_t j = 0; j < labels.size(); ++j) {
                if (j == i || labels[j].curve.empty() || curveBounds[j].beyond(middle, own + SURELY))
                    continue;
                const CHART_LABEL_POINT other = nearestOn(middle, labels[j].curve);
                if (distance(middle, other) < own && !meets(SEGMENT{middle, other}, label.curve))
                    return false;
            }
            return true;
        };
        // The cheapest tests first: the plot's edges and the labels placed.
        const auto clear = [&](const CHART_LABEL_BOX& box) {
            return IsChartLabelClear(box, area, gap, drawn, {}) && !nearLines.anyCrosses(box, lineGap) &&
                   readsAsItsOwn(box);
        };
        // A quarter of a label's height apart along the curve: the gaps
        // between the lines near it are seldom narrower.
        const double step = std::max(label.height / 4.0, 1.0);
        const double w = label.width;
        const double h = label.height;
        // The nearest place to its curve, wherever along it, before a
        // further one at its start: one set a few gaps off is no longer
        // read as the curve's.
        const std::vector<CHART_LABEL_POINT> points = pointsAlong(label.curve, step);
        std::optional<CHART_LABEL_BOX> found;
        for (const double off : offsets) {
            for (const CHART_LABEL_POINT& p : points) {
                // Above, below, left, right, then off each corner.
                const CHART_LABEL_BOX places[] = {
                    {p.x, p.y + off, w, h},
                    {p.x, p.y - off - h, w, h},
                    {p.x - off - w / 2.0, p.y - h / 2.0, w, h},
                    {p.x + off + w / 2.0, p.y - h / 2.0, w, h},
                    {p.x - off - w / 2.0, p.y + off, w, h},
                    {p.x + off + w / 2.0, p.y + off, w, h},
                    {p.x - off - w / 2.0, p.y - off - h, w, h},
                    {p.x + off + w / 2.0, p.y - off - h, w, h},
                };
                const auto first = std::find_if(std::begin(places), std::end(places), clear);
                if (first != std::end(places)) {
                    found = *first;
                    break;
                }
            }
            if (found)
                break;
        }
        if (!found)
            continue;
        placed[i] = found;
        drawn.push_back(*found);
    }
    return placed;
}
