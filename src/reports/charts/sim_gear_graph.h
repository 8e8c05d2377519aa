#pragma once
// How a finished run used its gears, as bars: per gear step of the run's
// gear summary the share of trip time and the share of trip distance spent
// in it, each bar labelled with its share, and a last category "Idle" with
// the time spent standing (it covers no distance). A framed legend in the
// plot's upper left names the two sets; a click on a bar tells the gear
// step and the share.
#include "reports/charts/torvane_graph.h"

#include <string>

class CChartKit;
class CConfig;
class CGearSummary;

// The click text of category point of set (0 time, 1 distance) of a chart
// filled from a summary of rows rows, the run's configuration config (none:
// the gear numbered by its place, without a detail line) and the bar's
// time and distance shares. Empty outside the chart.
std::string GearHotSpotText(const CConfig* config, int rows, int point, int set, double time,
                            double distance);

class CSimGearGraph : public CTorvaneGraph {
public:
    void CreateGraph(QWidget* parent, const QRect& rect) override;
    // From the gear summary of the document's finished run; a document
    // without one leaves the chart as it was.
    void FillData(CTorvaneDoc* document) override;
    // The step and the clicked share in an information box.
    int OnHotSpot(CTorvaneDoc* document, long hit) override;

    // The charted summary: a category per row, the Idle row last; an empty
    // summary changes nothing.
    void FillFrom(const CGearSummary& summary);
    // The "Time" and "Distance" legend of a filled chart, in its sets'
    // colours (or hatches).
    void DrawLegend(CChartKit& kit);

protected:
    void OnGraphPaint(CGraphKit& kit) override;
};
