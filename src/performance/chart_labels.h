#pragma once
// Short labels that a chart writes beside points of its own (the gear
// numbers at the start of the vehicle power chart's curves). Where two would
// overlap, the later one moves up clear of those placed before it, by at
// most a few of its heights and never above the plot, or it is left out.
// Chart units, y upwards.
#include <optional>
#include <vector>

// A label's box: x the middle of its bottom edge, y that edge.
struct CHART_LABEL_BOX {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// The bottom edge each label is drawn at, in the order given, or none for a
// label left out. A label keeps its own height when it fits there; one that
// would overlap an earlier label tries one label height (and a pixel)
// higher, up to mostSteps times; one that would reach above top is left out.
std::vector<std::optional<double>> SpreadChartLabels(const std::vector<CHART_LABEL_BOX>& labels, double top,
                                                     int mostSteps);
