#pragma once
// Short labels that a chart writes beside what it draws: the values over
// bars, and the gear numbers at the start of the vehicle power chart's
// curves. A bar's value stands over its bar or nowhere: above it, or a few
// of its heights further above, at the first of these places where it keeps
// clear of the labels placed before it, of what the chart already shows
// there (every line it draws, its bars, a callout) and of the plot's edges.
// A gear's number stands beside its own curve (PlaceCurveLabels). Chart
// units, y upwards.
#include <optional>
#include <vector>

// A label's box: x the middle of its bottom edge, y that edge.
struct CHART_LABEL_BOX {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    friend bool operator==(const CHART_LABEL_BOX&, const CHART_LABEL_BOX&) = default;
};

struct CHART_LABEL_POINT {
    double x = 0.0;
    double y = 0.0;
};
// A line of the chart, point to point.
using CHART_LABEL_LINE = std::vector<CHART_LABEL_POINT>;

// Where labels may stand: the plot.
struct CHART_LABEL_AREA {
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;
};

// Whether a box stands inside the area, at least gap away from every box
// taken and from every line: the one test of every place above.
bool IsChartLabelClear(const CHART_LABEL_BOX& box, const CHART_LABEL_AREA& area, double gap,
                       const std::vector<CHART_LABEL_BOX>& taken, const std::vector<CHART_LABEL_LINE>& lines);

// The box each label is drawn in, in the order given, or none for a label
// left out. labels gives each label's point (x, y) and size; gap is the
// least room between a label and anything else; mostSteps how many of its
// heights (and a gap) a label may move further above its point; taken the
// boxes the chart fills already (bars), which no label covers. Never below
// or beside its point: a bar's value there would be read as its neighbour's.
std::vector<std::optional<CHART_LABEL_BOX>> PlaceChartLabels(const std::vector<CHART_LABEL_BOX>& labels,
                                                             const CHART_LABEL_AREA& area, double gap,
                                                             int mostSteps,
                                                             const std::vector<CHART_LABEL_LINE>& lines,
                                                             const std::vector<CHART_LABEL_BOX>& taken = {});

// A curve's label (a gear's number): its size and its curve, from the end
// where the label belongs best.
struct CHART_CURVE_LABEL {
    double width = 0.0;
    double height = 0.0;
    CHART_LABEL_LINE curve;
};

// The box each curve's label is drawn in, in the order given, or none for a
// label left out. A label stands beside its own curve: at its first point,
// else further and further along it, above, below, left or right of it, a
// few gaps off. The first such place is taken where the label keeps clear
// of every line (its own curve too), of the labels placed before it and of
// the plot's edges, and is read as its own curve's: every other label's
// curve further off, or behind its own.
std::vector<std::optional<CHART_LABEL_BOX>> PlaceCurveLabels(const std::vector<CHART_CURVE_LABEL>& labels,
                                                             const CHART_LABEL_AREA& area, double gap,
                                                             const std::vector<CHART_LABEL_LINE>& lines);
