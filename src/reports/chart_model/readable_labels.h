#pragma once
// What a chart too small for all its texts leaves out, so that what it shows
// reads: an axis shows fewer labels, evenly spaced, rather than cutting them
// short ("1..."); a legend that would need a smaller text than the axes'
// labels to fit is left out rather than shrunk. Chart units (pixels on the
// screen).
#include "performance/chart_labels.h"
#include "reports/chart_model/graph_kit.h"
#include "reports/chart_model/graph_properties.h"

#include <functional>
#include <string>
#include <vector>

// A tick's label where an axis shows it: its box centred on (x, y), in
// chart units.
struct TICK_LABEL_BOX {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// The one rule of every chart axis whose tick labels do not all fit: every
// tick and grid line stays, and every step-th tick from the first is
// labelled, step the least of 1, 2, 4, 8 ... at which no two labels shown
// come closer than gap, across the axis's direction or along it (the depth
// axis of a three-dimensional chart runs both ways). A label is shown whole
// or not at all, never cut short. labels holds each tick's label in order;
// an empty one (no width) takes no room. As large as the count when only the
// first label is shown; 1 for no labels.
int TickLabelStep(const std::vector<TICK_LABEL_BOX>& labels, double gap);

// Whether the labels shown at step (every step-th from the first) keep gap
// apart: the test TickLabelStep makes of each step.
bool TickLabelsClear(const std::vector<TICK_LABEL_BOX>& labels, int step, double gap);

// The text scale of a legend box that measures boxWidth x boxHeight at 100 %
// and may take 30 % of the plot's width and 35 % of its height: as large as
// that allows, never above largest, and 0 (left out) when it would fall
// below READABLE_TEXT_SCALE.
int LegendTextScale(double plotWidth, double plotHeight, double boxWidth, double boxHeight, int largest);

// Measures a text in chart units.
using TEXT_WIDTH = std::function<double(const std::string&)>;

// The lines of an axis title along an axis of length: one when it fits;
// else broken after its last comma (", "), where its unit begins, the unit
// on a line of its own ("Vehicle Speed," and "mile/h"), and what stands
// before the unit broken at its blanks wherever it is still longer than the
// axis ("Velocidad del" and "vehículo,"), so that a longer translation
// keeps its unit in sight too. A word longer than the axis stands alone.
std::vector<std::string> AxisTitleLines(const std::string& title, const TEXT_WIDTH& width, double length);

// A bar as the plot shows it: its sides in chart units, its top a value.
struct CHART_BAR {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
};

// A box that a chart's own drawing stands over its plot (a legend): its
// sides and its bottom edge in chart units, y up.
struct CHART_OVERLAY_BOX {
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// The top of a value axis scaled to its data under which every bar below the
// box ends at least gap under the box's bottom: plot.yMax itself when they
// already do, else plot.yMax raised by whole steps (so that the ticks keep
// their round values) until they do. The plot's height stays, so a higher
// axis shortens the bars. plot.yMax as well when nothing would help (the box
// reaching down to the plot's bottom, no range).
double ValueAxisTopClearOf(const std::vector<CHART_BAR>& bars, const CHART_OVERLAY_BOX& box, double gap,
                           const PLOT_GEOMETRY& plot, double step);

// A bar chart's value label (DataLabelText) where it is drawn: centred on x,
// standing on y.
struct BAR_VALUE_LABEL {
    std::string text;
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const BAR_VALUE_LABEL&, const BAR_VALUE_LABEL&) = default;
};

// The value labels of a bar chart laid out on plot, each over its own bar in
// the first clear place of PlaceChartLabels above it, inside its point's
// room (one wider than its bar moves in over its point's other bars, never
// out over the gap to the next point's, and one wider than them all is left
// out): at least gap from every bar (each
// set's bars side by side in the middle 0.6 of a point's room, or stacked
// into one) and from the labels placed before it; a label with no such place
// is left out rather than drawn over a bar. width measures a label, height
// is the height of each. None while an axis range is empty.
std::vector<BAR_VALUE_LABEL> PlaceBarValueLabels(const GRAPH_PROPERTIES& graph, const PLOT_GEOMETRY& plot,
                                                 const TEXT_WIDTH& width, double height, double gap);

// The lines of every set of a line chart, in chart units, that its own
// labels keep clear of: each set's points, x from the set's own row
// of XPosData, mapped onto plot. A set without data has no line.
std::vector<CHART_LABEL_LINE> PlottedLines(const GRAPH_PROPERTIES& graph, const PLOT_GEOMETRY& plot);
