// The shipped route network is realistic and hangs together: every leg's
// profile starts at its origin's altitude and ends at its destination's, no
// grade passes 8 %, every route's legs join in place and altitude, and the
// network holds the kinds of route it is for (a mountain crossing, long flat
// interstates, urban routes with stops, one-way legs and legs driven
// backwards).
#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/route_node_data_file.h"
#include "datafiles/segment_data_file.h"
#include "foundation/units.h"
#include "shipped_data_set.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

using ShippedRoutes = ShippedDataSet;

constexpr double STOP_WITHOUT_IDLING = 0.000001;

std::vector<CSegmentData> LegRows(const std::string& legFileName)
{
    CSegmentDataFile segment;
    EXPECT_EQ(segment.LoadLegFile(legFileName), 0) << legFileName;
    std::vector<CSegmentData> rows;
    CSegmentData row;
    for (int i = 0; segment.GetRecord(row, i) == 0; ++i)
        rows.push_back(row);
    return rows;
}

double Grade(const CSegmentData& a, const CSegmentData& b)
{
    return 100.0 * (b.m_Altitude - a.m_Altitude) / ((b.m_Distance - a.m_Distance) * FEET_PER_MILE);
}

int NodeAltitude(int nodeId)
{
    CRouteNodeData node;
    EXPECT_EQ(ShippedDataSet::Manager().GetRouteNodeDataFile().GetRouteNode(node, nodeId), 0) << nodeId;
    return node.m_Altitude;
}

TEST_F(ShippedRoutes, EveryLegRunsFromNodeToNodeWithinEightPercent)
{
    CLegData leg;
    for (int i = 0; Manager().GetLegDataFile().GetRecord(leg, i) == 0; ++i) {
        SCOPED_TRACE(leg.m_LegFileName);
        const auto rows = LegRows(leg.m_LegFileName);
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows.front().m_Distance, 0.0);
        EXPECT_EQ(std::lround(rows.front().m_Altitude), NodeAltitude(leg.m_OriginId));
        EXPECT_EQ(std::lround(rows.back().m_Altitude), NodeAltitude(leg.m_DestinationId));
        for (std::size_t r = 1; r < rows.size(); ++r) {
            ASSERT_GT(rows[r].m_Distance, rows[r - 1].m_Distance) << "row " << r;
            EXPECT_LE(std::abs(Grade(rows[r - 1], rows[r])), 8.0) << "at mile " << rows[r - 1].m_Distance;
            // Rows about 0.1 mile apart where the road climbs, never more
            // than 2 miles apart on the flat.
            const double step = rows[r].m_Distance - rows[r - 1].m_Distance;
            EXPECT_LE(step, 2.0);
            if (std::abs(Grade(rows[r - 1], rows[r])) >= 3.0) {
                EXPECT_LE(step, 0.15) << "at mile " << rows[r - 1].m_Distance;
            }
        }
        for (const CSegmentData& row : rows) {
            EXPECT_GE(row.m_SpeedLimit, 15.0);
            EXPECT_LE(row.m_SpeedLimit, 75.0);
            EXPECT_GE(row.m_SurfaceFactor, 1.0);
            EXPECT_LE(row.m_SurfaceFactor, 2.0);
            EXPECT_GE(row.m_IdleTime, 0.0);
            EXPECT_LE(row.m_IdleTime, 60.0);
        }
    }
}

struct RouteProfile {
    CRouteData route;
    std::vector<CSegmentData> rows; // in travel order, distances from the route's start
    bool reversedLeg = false;
};

// The route's legs in path order, each walked in its direction and joined to
// the previous one's end, as the route loader joins them.
RouteProfile Profile(const CRouteData& route)
{
    CDataFileManager& m = ShippedDataSet::Manager();
    RouteProfile profile{route, {}, false};
    int at = route.m_OriginId;
    CPathData path;
    for (int index = 0; m.GetPathDataFile().GetPath(path, route.m_RouteId, index) == 0; ++index) {
        CLegData leg;
        EXPECT_EQ(m.GetLegDataFile().GetLeg(leg, path.m_LegId), 0) << path.m_LegId;
        auto rows = LegRows(leg.m_LegFileName);
        if (rows.empty())
            return profile;
        const int start = path.m_Reversed ? leg.m_DestinationId : leg.m_OriginId;
        EXPECT_EQ(start, at) << "leg " << leg.m_LegId << " does not start where the route is";
        at = path.m_Reversed ? leg.m_OriginId : leg.m_DestinationId;
        if (path.m_Reversed) {
            EXPECT_TRUE(leg.m_Reversible) << "leg " << leg.m_LegId << " is one way";
            profile.reversedLeg = true;
            const double length = rows.back().m_Distance;
            std::reverse(rows.begin(), rows.end());
            for (CSegmentData& row : rows)
                row.m_Distance = length - row.m_Distance;
        }
        const double offset = profile.rows.empty() ? 0.0 : profile.rows.back().m_Distance;
        if (!profile.rows.empty()) {
            EXPECT_EQ(rows.front().m_Altitude, profile.rows.back().m_Altitude)
                << "leg " << leg.m_LegId << " does not join in altitude";
            rows.erase(rows.begin());
        }
        for (CSegmentData& row : rows) {
            row.m_Distance += offset;
            profile.rows.push_back(row);
        }
    }
    EXPECT_EQ(at, route.m_DestinationId) << "the path does not end where the route does";
    return profile;
}

std::vector<RouteProfile> Profiles()
{
    std::vector<RouteProfile> profiles;
    CRouteData route;
    for (int i = 0; ShippedDataSet::Manager().GetRouteDataFile().GetRecord(route, i) == 0; ++i) {
        SCOPED_TRACE("route " + std::to_string(route.m_RouteId));
        profiles.push_back(Profile(route));
    }
    return profiles;
}

double Length(const RouteProfile& p)
{
    return p.rows.empty() ? 0.0 : p.rows.back().m_Distance;
}

TEST_F(ShippedRoutes, EveryRoutesLegsJoinInPlaceAndAltitude)
{
    const auto profiles = Profiles();
    ASSERT_FALSE(profiles.empty());
    for (const RouteProfile& p : profiles) {
        SCOPED_TRACE("route " + std::to_string(p.route.m_RouteId));
        EXPECT_GT(p.rows.size(), 1u);
        EXPECT_LE(p.route.m_RouteId, 4999) << "a shipped route's id";
    }
}

// The longest stretch, in miles, whose every row climbs or falls at a grade
// between low and high percent.
double LongestGrade(const RouteProfile& p, double low, double high)
{
    double longest = 0.0;
    double start = -1.0;
    for (std::size_t r = 1; r < p.rows.size(); ++r) {
        const double grade = std::abs(Grade(p.rows[r - 1], p.rows[r]));
        if (grade >= low && grade <= high) {
            if (start < 0.0)
                start = p.rows[r - 1].m_Distance;
            longest = std::max(longest, p.rows[r].m_Distance - start);
        } else {
            start = -1.0;
        }
    }
    return longest;
}

TEST_F(ShippedRoutes, TheNetworkHoldsEveryKindOfRoute)
{
    const auto profiles = Profiles();
    const auto any = [&](auto predicate) { return std::any_of(profiles.begin(), profiles.end(), predicate); };

    // A mountain crossing: several miles at a sustained 4-6 %.
    EXPECT_TRUE(any([](const RouteProfile& p) { return LongestGrade(p, 4.0, 6.0) >= 3.0; }));
    // Flat interstates of 300 to 600 miles.
    EXPECT_TRUE(any([](const RouteProfile& p) {
        double steepest = 0.0;
        for (std::size_t r = 1; r < p.rows.size(); ++r)
            steepest = std::max(steepest, std::abs(Grade(p.rows[r - 1], p.rows[r])));
        return p.route.m_RouteCategoryId == 1 && Length(p) >= 300.0 && Length(p) <= 600.0 && steepest < 2.0;
    }));
    // Reversible routes, one-way legs and a path that drives a leg backwards.
    EXPECT_TRUE(any([](const RouteProfile& p) { return p.route.m_Reversible; }));
    EXPECT_TRUE(any([](const RouteProfile& p) { return p.reversedLeg; }));
    CLegData leg;
    bool oneWay = false;
    for (int i = 0; Manager().GetLegDataFile().GetRecord(leg, i) == 0; ++i)
        oneWay = oneWay || !leg.m_Reversible;
    EXPECT_TRUE(oneWay);
}

TEST_F(ShippedRoutes, UrbanRoutesStopEveryFewBlocks)
{
    int urban = 0;
    for (const RouteProfile& p : Profiles()) {
        if (p.route.m_RouteCategoryId != 100 && p.route.m_RouteCategoryId != 101)
            continue;
        SCOPED_TRACE("route " + std::to_string(p.route.m_RouteId));
        ++urban;
        int stops = 0;
        for (const CSegmentData& row : p.rows) {
            if (row.m_IdleTime == 0.0)
                continue;
            ++stops;
            EXPECT_TRUE(row.m_IdleTime == STOP_WITHOUT_IDLING ||
                        (row.m_IdleTime >= 10.0 && row.m_IdleTime <= 60.0))
                << row.m_IdleTime << " s at mile " << row.m_Distance;
            EXPECT_LE(row.m_SpeedLimit, 45.0);
        }
        ASSERT_GT(stops, 0);
        EXPECT_LE(Length(p) / stops, 1.0) << "miles between stops";
    }
    EXPECT_GT(urban, 0);
}

} // namespace TORVANE_UNITY_ID
} // namespace
