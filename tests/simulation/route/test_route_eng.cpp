// The route engine: grades and look-ups at and between points, the route's
// totals, and the profile that the route and simulation graphs draw.
#include "simulation/route_eng.h"

#include "foundation/unit_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// Distances and altitudes are in feet and limits in miles per hour. The defaults let a test spell
// out just the values it is about; an idle time of 0 means that the point is no stop.
CSegEng Point(double distance, double altitude, double limit = 55.0, double surface = 1.2, double idle = 0.0)
{
    return {distance, altitude, limit, surface, idle};
}

// The points are added in the order given and no totals are computed, so a test of the totals has
// to call ComputeTotals itself.
CRouteEng Route(const std::vector<CSegEng>& points)
{
    CRouteEng route;
    for (const CSegEng& p : points)
        route.AddPoint(p);
    return route;
}

// ---------------------------------------------------------------- grades and look-ups

struct GradeCase {
    const char* name;
    std::vector<CSegEng> points;
    std::size_t index;
    double grade;
};

class RouteEngGrade : public ::testing::TestWithParam<GradeCase> {};

TEST_P(RouteEngGrade, FromAPointToTheNext)
{
    const GradeCase& c = GetParam();
    // The grade is the rise over the distance to the next point, in percent: from 100 to 150 ft
    // over 1000 ft is 5, from 150 to 90 ft over 2000 ft is -3.
    EXPECT_DOUBLE_EQ(Route(c.points).GetGrade(c.index), c.grade);
}

// Where there is no next point, or where it lies at the same distance or before this one, the
// grade is 0. That keeps a zero length from becoming a divisor and a step backwards from turning
// the sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, RouteEngGrade,
    ::testing::Values(GradeCase{"Climb", {Point(0, 100), Point(1000, 150)}, 0, 5.0},
                      GradeCase{"Descent", {Point(0, 100), Point(1000, 150), Point(3000, 90)}, 1, -3.0},
                      GradeCase{"LastPoint", {Point(0, 100), Point(1000, 150)}, 1, 0.0},
                      GradeCase{"PastTheEnd", {Point(0, 100), Point(1000, 150)}, 7, 0.0},
                      GradeCase{"NoPoint", {Point(0, 100), Point(1000, 150)}, CRouteEng::NO_POINT, 0.0},
                      GradeCase{"SameDistance", {Point(500, 100), Point(500, 180)}, 0, 0.0},
                      GradeCase{"OutOfOrder", {Point(500, 100), Point(400, 180)}, 0, 0.0},
                      GradeCase{"OnePoint", {Point(0, 100)}, 0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RouteEng, LooksUpThePointAndGradeAtADistance)
{
    // 0 - 1000 ft climbs 5 %, a joint of two points at 1000, then 2 % down.
    const CRouteEng route =
        Route({Point(0, 100), Point(1000, 150), Point(1000, 150, 45), Point(3000, 110), Point(4000, 110)});
    struct Case {
        double distance;
        std::size_t point;
        double altitude;
        double grade;
    };
    // Altitudes between points are interpolated: 400 ft into the first section gives 100 + 50 *
    // 0.4 = 120. Before the start the first altitude holds and past the end the last one, both
    // with grade 0. At a joint the section that begins there sets the grade, so 1000 ft gives -2
    // and not 5.
    const Case cases[] = {
        {-10.0, CRouteEng::NO_POINT, 100.0, 0.0}, // before the start
        {0.0, 0, 100.0, 5.0},
        {400.0, 0, 120.0, 5.0},
        {1000.0, 2, 150.0, -2.0}, // the last of the points at one place
        {2000.0, 2, 130.0, -2.0},
        {3000.0, 3, 110.0, 0.0},
        {4000.0, 4, 110.0, 0.0}, // the end
        {9000.0, 4, 110.0, 0.0}, // past it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(route.FindPoint(c.distance), c.point);
        EXPECT_DOUBLE_EQ(route.GetAltitudeAt(c.distance), c.altitude);
        EXPECT_DOUBLE_EQ(route.GetGradeAt(c.distance), c.grade);
    }
}

// An empty route has to answer each look-up with NO_POINT, 0 or false instead of reaching for a
// first or last point.
TEST(RouteEng, LookUpsOnARouteWithoutPoints)
{
    const CRouteEng empty;
    EXPECT_EQ(empty.FindPoint(0.0), CRouteEng::NO_POINT);
    EXPECT_EQ(empty.GetAltitudeAt(100.0), 0.0);
    EXPECT_EQ(empty.GetGradeAt(100.0), 0.0);
    EXPECT_EQ(empty.GetEndDistance(), 0.0);
    EXPECT_FALSE(empty.IsLastPoint(0));
}

// A long route is searched, not walked: every look-up of 20,000 points agrees
// with a plain walk.
TEST(RouteEng, BisectionAgreesWithAWalk)
{
    CRouteEng route;
    // The offset makes the spacing uneven, 62.8, 52.8 and 42.8 ft in turn, while the distances
    // still rise as the search needs. An index worked out from an even spacing would not pass.
    for (int i = 0; i < 20000; ++i)
        route.AddPoint(Point(i * 52.8 + (i % 3 == 0 ? 0.0 : 10.0), std::sin(i * 0.01) * 300.0));
    for (double d = -5.0; d < 20000 * 52.8 + 100.0; d += 977.3) {
        std::size_t walked = CRouteEng::NO_POINT;
        // The walk keeps the last point at or before d. For the first d, -5, it takes no step and
        // leaves NO_POINT.
        for (std::size_t i = 0; i < route.GetCount() && route.GetPoint(i).m_Distance <= d; ++i)
            walked = i;
        ASSERT_EQ(route.FindPoint(d), walked) << d;
    }
}

// ---------------------------------------------------------------- totals

TEST(RouteEngTotals, OfAWholeRoute)
{
    CRouteEng route = Route({Point(0, 1000, 55, 1.2), Point(5280, 1264, 55, 1.2, 30.0), // 5 % up, a stop
                             Point(10560, 1000, 45, 1.2, CSegEng::STOP_WITHOUT_IDLING), // 5 % down
                             Point(15840, 1132, 55), Point(26400, 800, 55, 2.0)});
    route.ComputeTotals();
    EXPECT_DOUBLE_EQ(route.m_Distance, 5.0);
    EXPECT_EQ(route.m_Stops, 2);
    // The stop without idling has a tiny positive idle time, 0.000001, that marks it as a stop. It
    // is counted in the stops and also ends up in the sum, hence 30.000001.
    EXPECT_DOUBLE_EQ(route.m_IdleTime, 30.000001);
    // The limits run 55, 55, 45, 55, 55: two changes make three zones.
    EXPECT_EQ(route.m_SpeedZones, 3);
    EXPECT_DOUBLE_EQ(route.m_MaxGrade, 5.0);
    EXPECT_DOUBLE_EQ(route.m_MinGrade, -5.0);
    EXPECT_EQ(route.m_MaxAltitude, 1264.0);
    EXPECT_EQ(route.m_MinAltitude, 800.0);
    // The last point's surface value of 2.0 has no influence, since the first point decides.
    EXPECT_EQ(route.m_SurfaceClass, 0);
}

TEST(RouteEngTotals, OnlyClimbsLeaveTheMinimumAtTheGentlestClimb)
{
    // The last point's 0 takes no part.
    CRouteEng route = Route({Point(0, 0), Point(100, 2), Point(200, 5)});
    route.ComputeTotals();
    EXPECT_DOUBLE_EQ(route.m_MaxGrade, 3.0);
    // The sections climb 2 and 3 percent. If the last point's 0 were counted, the minimum would be
    // 0.
    EXPECT_DOUBLE_EQ(route.m_MinGrade, 2.0);
}

TEST(RouteEngTotals, OnePoint)
{
    CRouteEng route = Route({Point(10560, 700, 55, 1.2, 45.0)});
    route.ComputeTotals();
    // The distance is the position of the last point in miles, 10560 / 5280 = 2, and not the span
    // from the first point to the last.
    EXPECT_DOUBLE_EQ(route.m_Distance, 2.0);
    EXPECT_EQ(route.m_MaxGrade, 0.0);
    EXPECT_EQ(route.m_MinGrade, 0.0);
    EXPECT_EQ(route.m_SpeedZones, 1);
    EXPECT_EQ(route.m_Stops, 1);
    EXPECT_EQ(route.m_IdleTime, 45.0);
    EXPECT_EQ(route.m_MaxAltitude, 700.0);
}

TEST(RouteEngTotals, ZeroLength)
{
    CRouteEng route = Route({Point(0, 300), Point(0, 360, 45), Point(0, 330, 45, 1.2, 10.0)});
    route.ComputeTotals();
    EXPECT_EQ(route.m_Distance, 0.0);
    EXPECT_EQ(route.m_MaxGrade, 0.0);
    EXPECT_EQ(route.m_MinGrade, 0.0);
    EXPECT_EQ(route.m_MaxAltitude, 360.0);
    EXPECT_EQ(route.m_SpeedZones, 2);
    // With three points at one place the last of them answers, so the altitude is 330 and not the
    // 300 of the first.
    EXPECT_EQ(route.GetAltitudeAt(0.0), 330.0);
    EXPECT_EQ(route.GetGradeAt(0.0), 0.0);
    ROUTE_PROFILE graph;
    double maxAltitude = 0.0;
    // Three points, one more for the step from 55 to 45 and three more for the stop at the last
    // point make seven.
    EXPECT_EQ(route.GetProfileData(graph, maxAltitude, true, CUnitSettings()), 7);
    EXPECT_EQ(graph.m_XAxisMax, 0.0f);
}

TEST(RouteEngTotals, NoPointsKeepDistanceAltitudesAndSurface)
{
    CRouteEng route;
    route.m_Distance = 12.0;
    route.m_MaxAltitude = 900.0;
    route.m_MinAltitude = 50.0;
    route.m_SurfaceClass = 1;
    route.m_Stops = 4;
    route.m_IdleTime = 9.0;
    route.m_SpeedZones = 6;
    route.m_MaxGrade = 3.0;
    // Without points the distance, altitudes and surface class keep what was set before, while
    // stops, idle time and grade go back to 0 and the speed zones to 1.
    route.ComputeTotals();
    EXPECT_EQ(route.m_Distance, 12.0);
    EXPECT_EQ(route.m_MaxAltitude, 900.0);
    EXPECT_EQ(route.m_MinAltitude, 50.0);
    EXPECT_EQ(route.m_SurfaceClass, 1);
    EXPECT_EQ(route.m_Stops, 0);
    EXPECT_EQ(route.m_IdleTime, 0.0);
    EXPECT_EQ(route.m_SpeedZones, 1);
    EXPECT_EQ(route.m_MaxGrade, 0.0);
}

TEST(RouteEngTotals, SpeedZonesCountEveryChange)
{
    CRouteEng route;
    // Two different limits but four changes: each stretch counts as its own zone, which makes
    // five.
    const double limits[] = {55, 45, 55, 45, 55};
    for (int i = 0; i < 5; ++i)
        route.AddPoint(Point(i * 1000.0, 0, limits[i]));
    route.ComputeTotals();
    EXPECT_EQ(route.m_SpeedZones, 5);
}

TEST(RouteEngTotals, SurfaceClassFromTheFirstPointOnly)
{
    struct Case {
        double first;
        double later;
        int surfaceClass;
    };
    // The border of 1.5 still belongs to class 0, and 1.51 is class 1. The later values would give
    // the opposite class in each case if they counted.
    for (const Case& c : {Case{1.5, 2.0, 0}, Case{1.51, 1.0, 1}, Case{1.0, 1.8, 0}}) {
        CRouteEng route = Route({Point(0, 0, 55, c.first), Point(100, 0, 55, c.later)});
        route.ComputeTotals();
        EXPECT_EQ(route.m_SurfaceClass, c.surfaceClass) << c.first;
    }
}

// ---------------------------------------------------------------- profile

struct ChartPoint {
    double x, a, v;
    // The comparison is exact, without a tolerance, so it suits charts whose values come out as
    // whole numbers.
    bool operator==(const ChartPoint&) const = default;
};

// The three arrays run in parallel, one entry per chart point, and the length of the first one
// sets the number of points.
std::vector<ChartPoint> Chart(const ROUTE_PROFILE& graph)
{
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < graph.m_XPosData.size(); ++i)
        points.push_back({graph.m_XPosData[i], graph.m_GraphData[i], graph.m_OverlayData[i]});
    return points;
}

TEST(RouteEngProfile, LongRouteIsThinnedToAbout600PointsKeepingStandstillsAndTheEnd)
{
    CRouteEng route;
    int standstills = 0;
    for (int i = 0; i < 6000; ++i) {
        // Speed 0 falls on the points 5, 102, 199 and so on, 62 in all. The last point, 5999, is
        // not among them, so its presence in the chart shows that the end is kept for its own
        // sake.
        const bool standing = i % 97 == 5;
        standstills += standing;
        route.AddPoint(Point(i * 100.0, 1000.0 + i % 50, standing ? 0.0 : 55.0));
    }
    ROUTE_PROFILE graph;
    double maxAltitude = 0.0;
    const int count = route.GetProfileData(graph, maxAltitude, false, CUnitSettings());
    EXPECT_EQ(count, static_cast<int>(graph.m_XPosData.size()));
    // Each point kept pays for its place, the standstills too.
    EXPECT_GE(count, 590);
    EXPECT_LE(count, 601 + standstills);
    int zeros = 0;
    for (double v : graph.m_OverlayData)
        zeros += v == 0.0;
    // An equal count means that thinning dropped no standstill and, without detail, drew none in
    // addition.
    EXPECT_EQ(zeros, standstills);
    EXPECT_DOUBLE_EQ(graph.m_XPosData.back(), 5999 * 100.0 / 5280.0);
    EXPECT_FLOAT_EQ(graph.m_XAxisMax, static_cast<float>(5999 * 100.0 / 5280.0));
    EXPECT_EQ(graph.m_XAxisStyle, 2);
    EXPECT_EQ(graph.m_XAxisTicks, 5);
    EXPECT_EQ(maxAltitude, 1049.0);
}

TEST(RouteEngProfile, ShortRouteKeepsEveryPoint)
{
    const CRouteEng route = Route({Point(0, 10), Point(5280, 20, 45), Point(10560, 30, 60)});
    ROUTE_PROFILE graph;
    // The maximum is passed in and raised when the route goes higher, here from 25 to 30, so one
    // value can serve several charts.
    double maxAltitude = 25.0;
    EXPECT_EQ(route.GetProfileData(graph, maxAltitude, false, CUnitSettings()), 3);
    EXPECT_EQ(Chart(graph), (std::vector<ChartPoint>{{0, 10, 55}, {1, 20, 45}, {2, 30, 60}}));
    EXPECT_EQ(maxAltitude, 30.0);
}

TEST(RouteEngProfile, DetailDrawsAStopAndASpeedStep)
{
    // A stop at the second point, then the limit rises from 55 to 65.
    const CRouteEng route =
        Route({Point(0, 10), Point(5280, 20, 55, 1.2, 30.0), Point(10560, 30, 65), Point(15840, 40, 65)});
    ROUTE_PROFILE graph;
    double maxAltitude = 0.0;
    route.GetProfileData(graph, maxAltitude, true, CUnitSettings());
    // Points that share a distance draw a vertical line. At the step the old limit comes first and
    // then the new one, so the line rises at the point itself and does not slope towards it.
    EXPECT_EQ(Chart(graph), (std::vector<ChartPoint>{{0, 10, 55},
                                                     {1, 20, 55}, // the stop: down to 0 and up again
                                                     {1, 20, 0},
                                                     {1, 20, 55},
                                                     {1, 20, 55}, // the stop point itself
                                                     {2, 30, 55}, // the step up
                                                     {2, 30, 65},
                                                     {3, 40, 65}}));
}

TEST(RouteEngProfile, MetricUnits)
{
    const CRouteEng route = Route({Point(0, 0), Point(5280, 1000, 50)});
    CUnitSettings metric;
    metric.SetPreset(1);
    ROUTE_PROFILE graph;
    double maxAltitude = 0.0;
    route.GetProfileData(graph, maxAltitude, false, metric);
    EXPECT_DOUBLE_EQ(graph.m_XPosData[1], 1.609344);
    EXPECT_DOUBLE_EQ(graph.m_GraphData[1], 304.8);
    EXPECT_DOUBLE_EQ(graph.m_OverlayData[1], 50 * 1.609344);
    // The maximum altitude is returned in the chart's unit too: 1000 ft become 304.8 m.
    EXPECT_DOUBLE_EQ(maxAltitude, 304.8);
}

TEST(RouteEngProfile, NoPointsNoChart)
{
    ROUTE_PROFILE graph;
    // The arrays start with old values to show that a route without points clears them, while the
    // maximum altitude passed in stays as it was.
    graph.m_XPosData = {1, 2};
    graph.m_GraphData = {1, 2};
    graph.m_OverlayData = {1, 2};
    double maxAltitude = 7.0;
    EXPECT_EQ(CRouteEng().GetProfileData(graph, maxAltitude, true, CUnitSettings()), 0);
    EXPECT_TRUE(graph.m_XPosData.empty());
    EXPECT_EQ(graph.m_XAxisMax, 0.0f);
    EXPECT_EQ(maxAltitude, 7.0);
}

} // namespace TORVANE_UNITY_ID
} // namespace
