#pragma once
// The acceleration result as a chart: vehicle speed against time as a line
// on the left axis and the distance covered as an overlay line on the right
// one, both from the origin, running on across the gear changes; with a
// legend of the two in the plot's upper-left corner.
#include "reports/charts/torvane_graph.h"

class CAccelerationGraph : public CTorvaneGraph {
public:
    void CreateGraph(QWidget* parent, const QRect& rect) override;
    // From the configuration document's acceleration table (built on first
    // use), in the current user's units; nothing for another document.
    void FillData(CTorvaneDoc* document) override;

protected:
    void OnGraphPaint(CGraphKit& kit) override;
};
