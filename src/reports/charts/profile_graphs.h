#pragma once
// A route as a profile along its distance: the altitude as a line on the
// left axis and a speed as an overlay line on the right one. The route chart
// draws the route document's route with its speed limits (as steps, every
// stop a drop to 0); the simulation chart draws the altitude a run passed and
// the speed it drove. Both show about 600 points whatever the route's length.
#include "reports/charts/torvane_graph.h"

class CRouteEng;

// The left axis runs from 0 to the highest altitude rounded up to whole steps
// of 5000 ft, or 1500 m with metric lengths.
double ProfileAltitudeCeiling(double highestAltitude, bool metric);

class CRouteGraph : public CTorvaneGraph {
public:
    void CreateGraph(QWidget* parent, const QRect& rect) override;
    // From the route document's loaded route; titles only for any other
    // document or without a route.
    void FillData(CTorvaneDoc* document) override;
};

class CSimGraph : public CTorvaneGraph {
public:
    void CreateGraph(QWidget* parent, const QRect& rect) override;
    // From the graph points of a finished run's results; titles only
    // without them.
    void FillData(CTorvaneDoc* document) override;
};
