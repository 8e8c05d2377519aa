#pragma once
// One engine-speed line of the engine's two fuel maps as two lines over a
// common x axis: the base map (fuel, set 0) and the advanced map (DEF, set
// 1), each from the origin through its map's points, with the quantities
// the Fuel Map dialog chose for the axes. A legend box in the plot's lower
// right corner names the two maps.
#include "reports/charts/torvane_graph.h"

class CFuelMapGraph : public CTorvaneGraph {
public:
    void CreateGraph(QWidget* parent, const QRect& rect) override;
    // From the configuration document's two fuel map tables (built and
    // cached on first use for the chosen line), the axes by its choices; an
    // axis choice out of range is told and falls back to the first one.
    // Nothing for another document.
    void FillData(CTorvaneDoc* document) override;

protected:
    void OnGraphPaint(CGraphKit& kit) override;
};
