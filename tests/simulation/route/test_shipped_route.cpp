// The shipped route network loaded as routes: the points are the legs' segment
// rows end to end, the legs join in place and altitude, and a round trip's
// run route doubles the way back onto the way out.
#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_data_file.h"
#include "foundation/units.h"
#include "simulation/loaded_route.h"

#include "datafiles/segment_data_file.h"
#include "dataset/shipped/shipped_data_set.h"
#include "foundation/message_sink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

using ShippedRouteLoad = ShippedDataSet;

std::vector<CSegmentData> LegRows(int legId)
{
    CLegData leg;
    EXPECT_EQ(ShippedDataSet::Manager().GetLegDataFile().GetLeg(leg, legId), 0) << legId;
    CSegmentDataFile segment;
    EXPECT_EQ(segment.LoadLegFile(leg.m_LegFileName), 0) << leg.m_LegFileName;
    std::vector<CSegmentData> rows;
    CSegmentData row;
    for (int i = 0; segment.GetRecord(row, i) == 0; ++i)
        rows.push_back(row);
    return rows;
}

// The route's points as its paths give them, written out leg by leg: each leg
// from where the last one ended, its first row left out after the first leg.
std::vector<CSegEng> Expected(int routeId)
{
    std::vector<CSegEng> points;
    double start = 0.0;
    for (const CPathData& path : ShippedDataSet::Manager().GetPathDataFile().GetRoutePath(routeId)) {
        std::vector<CSegmentData> rows = LegRows(path.m_LegId);
        const double length = rows.back().m_Distance;
        if (path.m_Reversed) {
            std::reverse(rows.begin(), rows.end());
            for (CSegmentData& row : rows)
                row.m_Distance = length - row.m_Distance;
        }
        for (std::size_t r = points.empty() ? 0 : 1; r < rows.size(); ++r)
            points.push_back({(rows[r].m_Distance + start) * FEET_PER_MILE, rows[r].m_Altitude,
                              rows[r].m_SpeedLimit, rows[r].m_SurfaceFactor, rows[r].m_IdleTime});
        start += length;
    }
    return points;
}

struct ShippedCase {
    const char* name;
    int routeId;
    double miles;
};

// A flat interstate, the mountain crossing, and a route driving a leg backwards.
const ShippedCase kShippedCases[] = {
    {"Coastal interstate", 1, 476.0},
    {"Korrin Gap crossing", 9, 59.4},
    {"Westbound truck route, a reversed leg", 13, 60.0},
};

TEST_F(ShippedRouteLoad, PointsAreTheLegsRowsEndToEnd)
{
    ASSERT_EQ(Mask(), 0);
    for (const ShippedCase& c : kShippedCases) {
        SCOPED_TRACE(c.name);
        CScopedRecordingSink sink;
        CLoadedRoute route;
        ASSERT_EQ(route.Load(c.routeId, false, GetRouteTables(Manager())), CLoadedRoute::LOADED);
        EXPECT_TRUE(sink.Messages().empty()) << sink.Messages().front().text; // the altitudes join

        const std::vector<CSegEng> expected = Expected(c.routeId);
        ASSERT_EQ(route.m_Route.GetCount(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const CSegEng& got = route.m_Route.GetPoint(i);
            ASSERT_NEAR(got.m_Distance, expected[i].m_Distance, 1e-6) << "point " << i;
            ASSERT_EQ(got.m_Altitude, expected[i].m_Altitude) << "point " << i;
            ASSERT_EQ(got.m_SpeedLimit, expected[i].m_SpeedLimit) << "point " << i;
        }
        EXPECT_NEAR(route.m_Route.GetEndDistance(), c.miles * FEET_PER_MILE, 1e-6);

        double maxGrade = 0.0, minGrade = 0.0;
        for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
            const double grade = 100.0 * (expected[i + 1].m_Altitude - expected[i].m_Altitude) /
                                 (expected[i + 1].m_Distance - expected[i].m_Distance);
            maxGrade = std::max(maxGrade, grade);
            minGrade = std::min(minGrade, grade);
        }
        EXPECT_NEAR(route.m_Route.m_MaxGrade, maxGrade, 1e-9);
        EXPECT_NEAR(route.m_Route.m_MinGrade, minGrade, 1e-9);

        // Reversed, the same road from the other end.
        CLoadedRoute back;
        ASSERT_EQ(back.Load(c.routeId, true, GetRouteTables(Manager())), CLoadedRoute::LOADED);
        ASSERT_EQ(back.m_Route.GetCount(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const CSegEng& got = back.m_Route.GetPoint(expected.size() - 1 - i);
            ASSERT_NEAR(got.m_Distance, c.miles * FEET_PER_MILE - expected[i].m_Distance, 1e-6)
                << "point " << i;
            ASSERT_EQ(got.m_Altitude, expected[i].m_Altitude) << "point " << i;
        }
        EXPECT_NEAR(back.m_Route.m_MaxGrade, -minGrade, 1e-9);
        EXPECT_TRUE(sink.Messages().empty());
    }
}

TEST_F(ShippedRouteLoad, TheInterstateIsFlatAndTheCrossingSteep)
{
    CLoadedRoute interstate, crossing;
    ASSERT_EQ(interstate.Load(1, false, GetRouteTables(Manager())), CLoadedRoute::LOADED);
    ASSERT_EQ(crossing.Load(9, false, GetRouteTables(Manager())), CLoadedRoute::LOADED);
    EXPECT_EQ(interstate.m_Route.m_RouteName,
              "Port Tavrin, Coastmark to Dunvarra, Midvale (Coastal interstate)");
    EXPECT_LT(interstate.m_Route.m_MaxGrade, 3.0);
    EXPECT_GE(crossing.m_Route.m_MaxGrade, 4.8);
    EXPECT_EQ(crossing.m_Route.m_MaxAltitude, 6560.0); // the gap
    EXPECT_EQ(crossing.m_Route.m_Duty, CRouteEng::DUTY_HIGHWAY);
}

// Every shipped route, both ways where it may be driven back, loads without a
// word and becomes a run route whose round trip is twice the way out.
TEST_F(ShippedRouteLoad, EveryRouteMakesARoundTrip)
{
    CScopedRecordingSink sink;
    CRouteData record;
    int routes = 0;
    for (int i = 0; Manager().GetRouteDataFile().GetRecord(record, i) == 0; ++i) {
        for (bool reversed : {false, true}) {
            if (reversed && !record.m_Reversible)
                continue;
            SCOPED_TRACE(std::to_string(record.m_RouteId) + (reversed ? " reversed" : ""));
            CLoadedRoute route;
            ASSERT_EQ(route.Load(record.m_RouteId, reversed, GetRouteTables(Manager())),
                      CLoadedRoute::LOADED);
            const double oneWay = route.m_Route.GetEndDistance();
            CRouteEng run;
            RUN_LEGS legs;
            int stops = 3;
            route.AppendRoute(run, legs, 0.0, false, true, stops);
            route.AppendRoute(run, legs, run.GetEndDistance(), true, true, stops);
            run.m_RoundTrip = 1;
            run.ComputeTotals();
            EXPECT_DOUBLE_EQ(run.m_Distance, 2.0 * oneWay / FEET_PER_MILE);
            EXPECT_EQ(run.GetCount(), 2 * route.m_Route.GetCount() - 1);
            EXPECT_EQ(legs.m_Starts, (std::vector<double>{0.0, oneWay}));
            EXPECT_GE(run.m_Stops, 4); // two on the way out, the turnaround, the end
            EXPECT_LE(run.m_MaxGrade, 8.0);
            EXPECT_GE(run.m_MinGrade, -8.0);
            ++routes;
        }
    }
    EXPECT_GE(routes, 27);
    EXPECT_TRUE(sink.Messages().empty());
}

} // namespace TORVANE_UNITY_ID
} // namespace
