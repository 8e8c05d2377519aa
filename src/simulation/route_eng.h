#pragma once
// A route as the simulation drives it: route points in driving order, each
// marking where a stretch of road begins, with the route's totals and trip
// settings (CRouteDataSettings). The route loader builds it, the run driver
// copies and extends it, the vehicle state walks it step by step and the route
// and simulation graphs draw it.
//
// Both classes are plain values: the points are held by value in one vector,
// so a route copies as a whole and a position on it is a point index.
//
// Units: distances and altitudes ft (from the start of the route), speed limits
// mph, idle times s, grades percent.
#include "simulation/route_data_settings.h"

#include <cstddef>
#include <utility>
#include <vector>

class CUnitSettings;

// One route point. A speed limit of 0 allows no driving past a stop; an idle
// time of 0 is no stop and STOP_WITHOUT_IDLING a stop without idling. In the
// simulation graph's points the speed limit holds the simulated speed.
struct CSegEng {
    static constexpr double STOP_WITHOUT_IDLING = 1e-6;

    double m_Distance = 0.0;      // ft from the start of the route
    double m_Altitude = 0.0;      // ft
    double m_SpeedLimit = 0.0;    // mph from this point on
    double m_SurfaceFactor = 0.0; // road surface from this point on
    double m_IdleTime = 0.0;      // s standing at this point

    bool operator==(const CSegEng&) const = default;
};

// The chart data of a route profile: distance, altitude and speed series filled
// by index (in the user's display units), and the distance axis settings.
struct ROUTE_PROFILE {
    std::vector<double> m_XPosData;    // distance, mile or km
    std::vector<double> m_GraphData;   // altitude, ft or m
    std::vector<double> m_OverlayData; // speed limit (or vehicle speed), mph or km/h
    int m_XAxisStyle = 0;
    float m_XAxisMax = 0.0f; // the last point's distance; 0 for a route without points
    int m_XAxisTicks = 0;
};

class CRouteEng : public CRouteDataSettings {
public:
    // The index of "no point", as a position before the first point.
    static constexpr std::size_t NO_POINT = static_cast<std::size_t>(-1);

    CRouteEng() = default;

    // Duty of the route: 0 highway, 100 urban (the urban route categories).
    static constexpr int DUTY_HIGHWAY = 0;
    static constexpr int DUTY_URBAN = 100;

    std::size_t GetCount() const { return m_Points.size(); }
    bool IsEmpty() const { return m_Points.empty(); }
    const std::vector<CSegEng>& GetPoints() const { return m_Points; }
    // index must be below GetCount().
    const CSegEng& GetPoint(std::size_t index) const { return m_Points[index]; }
    CSegEng& GetPoint(std::size_t index) { return m_Points[index]; }
    const CSegEng& GetLastPoint() const { return m_Points.back(); }
    CSegEng& GetLastPoint() { return m_Points.back(); }
    bool IsLastPoint(std::size_t index) const { return !m_Points.empty() && index == m_Points.size() - 1; }
    // The distance of the last point, ft; 0 for a route without points.
    double GetEndDistance() const { return m_Points.empty() ? 0.0 : m_Points.back().m_Distance; }

    // Points go at the end; the caller keeps them in non-decreasing distance.
    void AddPoint(const CSegEng& point) { m_Points.push_back(point); }
    void Reserve(std::size_t count) { m_Points.reserve(count); }
    // Replaces every point.
    void SetPoints(std::vector<CSegEng> points) { m_Points = std::move(points); }
    // Removes every point; the settings stay.
    void RemoveAll() { m_Points.clear(); }

    // The grade from point index to the next one: 100 x rise / run. 0 for the
    // last point, an index past the end, NO_POINT, and two points at the same
    // distance (or out of order), so that no grade divides by a zero run.
    // Constant time: the vehicle state asks for it every step.
    double GetGrade(std::size_t index) const;

    // The point whose stretch holds distance: the last point at or before it,
    // found by bisection (O(log n)); NO_POINT before the first point or on a
    // route without points. Of several points at one distance, the last.
    std::size_t FindPoint(double distance) const;
    // The altitude at distance, linear between the points around it; the end
    // points' altitudes before the first and past the last; 0 without points.
    double GetAltitudeAt(double distance) const;
    // The grade of the stretch that holds distance; 0 before the first point,
    // past the last and without points.
    double GetGradeAt(double distance) const;

    // The route's totals from its points into the settings: stops, idle time,
    // speed zones, grade and altitude extremes, surface class and distance
    // (the last point's distance in miles). A route without points leaves
    // stops, idle time and grades 0 and speed zones 1, and keeps the distance,
    // altitudes and surface class it had.
    void ComputeTotals();

    // The route profile: about 600 chart points whatever the route's length,
    // the last point always among them. Without detail every point of speed 0
    // is kept too (the simulation graph's standstills); with detail every
    // speed change is a square step and every stop drops the speed line to 0.
    // maxAltitude takes the larger of itself and every altitude shown. Returns
    // the number of chart points.
    int GetProfileData(ROUTE_PROFILE& graph, double& maxAltitude, bool detail) const;
    int GetProfileData(ROUTE_PROFILE& graph, double& maxAltitude, bool detail,
                       const CUnitSettings& units) const;

    int m_Duty = DUTY_HIGHWAY;

private:
    std::vector<CSegEng> m_Points;
};
