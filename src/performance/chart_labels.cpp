#include "performance/chart_labels.h"

namespace {

// Labels this close still read as one: they count as overlapping.
constexpr double LABEL_GAP = 1.0;

bool overlaps(const CHART_LABEL_BOX& a, const CHART_LABEL_BOX& b)
{
    return a.x - a.width / 2.0 < b.x + b.width / 2.0 + LABEL_GAP &&
           b.x - b.width / 2.0 < a.x + a.width / 2.0 + LABEL_GAP && a.y < b.y + b.height + LABEL_GAP &&
           b.y < a.y + a.height + LABEL_GAP;
}

} // namespace

std::vector<std::optional<double>> SpreadChartLabels(const std::vector<CHART_LABEL_BOX>& labels, double top,
                                                     int mostSteps)
{
    std::vector<std::optional<double>> placed(labels.size());
    std::vector<CHART_LABEL_BOX> drawn;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        CHART_LABEL_BOX box = labels[i];
        for (int step = 0; step <= mostSteps; ++step, box.y += labels[i].height + LABEL_GAP) {
            if (box.y + box.height > top)
                break;
            bool clear = true;
            for (const CHART_LABEL_BOX& other : drawn)
                clear = clear && !overlaps(box, other);
            if (!clear)
                continue;
            placed[i] = box.y;
            drawn.push_back(box);
            break;
        }
    }
    return placed;
}
