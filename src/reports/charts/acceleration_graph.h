#pragma once
// The acceleration result as a chart: vehicle speed against time as a line
// on the left axis and the distance covered as an overlay line on the right
// one, both from the origin, running on across the gear changes; with a
// legend of the two in the plot's lower right corner.
#include "reports/chart_model/graph_properties.h"
#include "reports/charts/torvane_graph.h"

#include <string>

class CChartKit;

// The framed box of a legend: the kit's frame bit over a solid fill.
constexpr int LEGEND_BOX_STYLE = 512;

struct ACCELERATION_LEGEND_ENTRY {
    std::string text;
    int colour = 0;
    bool patterned = false;
};

// The legend over a drawn chart: "Distance" below "Speed" in a framed box in
// the plot's lower right corner, its text as large as fits in 35 % of the
// plot's height and 30 % of its width, but not above largestScale percent.
void DrawAccelerationLegend(CChartKit& kit, const PLOT_GEOMETRY& plot, int largestScale,
                            const ACCELERATION_LEGEND_ENTRY& speed,
                            const ACCELERATION_LEGEND_ENTRY& distance);

class CAccelerationGraph : public CTorvaneGraph {
public:
    void CreateGraph(QWidget* parent, const QRect& rect) override;
    // From the configuration document's acceleration table (built on first
    // use), in the current user's units; nothing for another document.
    void FillData(CTorvaneDoc* document) override;

protected:
    void OnGraphPaint(CGraphKit& kit) override;
};
