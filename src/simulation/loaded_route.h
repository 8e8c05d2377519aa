#pragma once
// The route the user selected (a route id and a direction) as route points:
// its legs' segment files, walked in path order and direction, joined into
// one list of points with distances in ft from the route's start. The route
// document holds one, and each line of a batch test loads one; a run appends
// it, and for a round trip the same route reversed, to its own route engine.
#include "simulation/route_eng.h"

#include <string>
#include <vector>

class CDataFileManager;
class CLegDataFile;
class CPathDataFile;
class CRouteDataFile;
class CRouteNodeDataFile;

// The route tables a route is loaded from; only read. The program gives its
// data-file manager's, tests their own.
struct CRouteTables {
    const CRouteDataFile& routes;
    const CPathDataFile& paths;
    const CLegDataFile& legs;
    const CRouteNodeDataFile& nodes;
};
CRouteTables GetRouteTables(const CDataFileManager& manager);

// The directions appended to a run route, one entry each: the route's name,
// where the direction starts (ft) and its highest altitude (ft).
struct RUN_LEGS {
    std::vector<std::string> m_Names;
    std::vector<double> m_Starts;
    std::vector<double> m_MaxAltitudes;
};

class CLoadedRoute {
public:
    // Load's results.
    static constexpr int LOADED = 0;
    static constexpr int ROUTE_NOT_FOUND = -1; // no such route, or no points
    static constexpr int LEG_NOT_FOUND = -2;   // a leg or its segment file is missing, or refused

    // Loads route routeId, driven from its destination back to its origin
    // when reversed. The route's name (its description, for that direction)
    // and duty go into m_Route with the grade and altitude extremes of the
    // points; distance, stops and idle time stay 0 and speed zones 1.
    // ROUTE_NOT_FOUND, without a message, when there is no such route (the
    // engine is then emptied and reset) or its legs give no point;
    // LEG_NOT_FOUND after telling the user which leg or leg file is missing,
    // or which leg file holds a value no road has and where (the engine is
    // then empty and holds the name only). Legs that do not
    // meet at one altitude are reported and the route loads all the same.
    // m_RouteId and m_Reversed take the request in every case. The first form
    // reads the program's tables (ROUTE_NOT_FOUND when there are none).
    [[nodiscard]] int Load(int routeId, bool reversed);
    [[nodiscard]] int Load(int routeId, bool reversed, const CRouteTables& tables);

    // Appends the loaded route, forwards or reversed, to the end of target
    // from startDistance (ft) on, and the direction's name, start and highest
    // appended altitude to legs. Nothing but target's name and duty changes
    // while no route of at least two points is loaded.
    // The first point lands on target's end point when target has points: the
    // end point keeps its place and altitude, takes the first point's speed
    // limit and surface factor, and adds its idle time. With run set, a stop
    // marker there does not count, the joined idle time is at least a stop
    // marker, and target's last point becomes a stop, so that the vehicle
    // halts at the turnaround and at the end.
    // runStops is the number of stops one way (the end stop among them): the
    // first direction appended with runStops above 1 gets runStops - 1 stop
    // markers, spread evenly by point count, and runStops then becomes 0.
    // When target has too few points for them, every stretch is first split
    // into equal parts (new points keep the stretch's grade, speed limit and
    // surface), so each marker has a point of its own short of the end.
    void AppendRoute(CRouteEng& target, RUN_LEGS& legs, double startDistance, bool reverse, bool run,
                     int& runStops) const;

    int m_RouteId = -1;
    bool m_Reversed = false;
    CRouteEng m_Route;
};
