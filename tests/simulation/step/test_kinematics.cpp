// The vehicle's kinematics on small routes: the look-ahead braking point, the
// limit checks, the advances and where they stop, stops at rest, idling and
// the regeneration draw.
#include "foundation/units.h"
#include "model/config.h"
#include "simulation/sim_constants.h"
#include "simulation/vehicle_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

constexpr double TOLERANCE = 1.0 / 65536.0;

CSegEng Point(double distance, double limit, double idle = 0.0, double altitude = 0.0)
{
    CSegEng point;
    point.m_Distance = distance;
    point.m_Altitude = altitude;
    point.m_SpeedLimit = limit;
    point.m_SurfaceFactor = 1.0;
    point.m_IdleTime = idle;
    return point;
}

CRouteEng Route(const std::vector<CSegEng>& points)
{
    CRouteEng route;
    for (const CSegEng& point : points)
        route.AddPoint(point);
    return route;
}

// A vehicle on the route's first point at a speed and distance.
CVehicleState Moving(double speed, double distance = 0.0)
{
    CVehicleState vehicle;
    vehicle.m_Segment = 0;
    vehicle.m_Speed = speed;
    vehicle.m_Distance = distance;
    return vehicle;
}

class Kinematics : public ::testing::Test {
protected:
    CConfig config; // no engine or gears: no top speed cap
};

TEST_F(Kinematics, BrakingPointStopsShortOfAStopByTheStoppingDistance)
{
    const CRouteEng route = Route({Point(0, 65), Point(500, 65, 120.0), Point(5000, 65)});
    // 500 - 30^2 k / 3 = 500 - 440
    EXPECT_NEAR(Moving(30.0).BrakingPoint(config, route, -1.5, false), 60.0, 1e-9);
    // A stop marker is a stop too.
    const CRouteEng marked =
        Route({Point(0, 65), Point(500, 65, CSegEng::STOP_WITHOUT_IDLING), Point(5000, 65)});
    EXPECT_NEAR(Moving(30.0).BrakingPoint(config, marked, -1.5, false), 60.0, 1e-9);
}

TEST_F(Kinematics, BrakingPointWalksToTheFarPointThatEndsTheWalk)
{
    // The second point lies beyond 10 + 20^2 k / 3 = 205.6 ft: far, but still
    // walked, and its stopping distance from 50 mile/h counts.
    const CRouteEng route = Route({Point(0, 65), Point(10, 20), Point(2000, 0), Point(9000, 65)});
    const CVehicleState vehicle = Moving(50.0);
    const double toTwenty = 10.0 - (50.0 * 50.0 - 20.0 * 20.0) * FPS_PER_MPH / 3.0;
    EXPECT_NEAR(vehicle.BrakingPoint(config, route, -1.5, false), toTwenty, 1e-9);
    // Slower than the next point's limit, that point bounds it.
    EXPECT_DOUBLE_EQ(Moving(15.0).BrakingPoint(config, route, -1.5, false), 10.0);
    // Without a lower limit ahead it is the route's end.
    EXPECT_DOUBLE_EQ(Moving(50.0).BrakingPoint(config, Route({Point(0, 65), Point(9000, 65)}), -1.5, false),
                     9000.0);
}

struct LimitCase {
    const char* name;
    double limit;
    double speed;
    bool braking;
    bool exceed;
    bool expected;
};

const LimitCase kLimitCases[] = {
    {"at the limit", 65.0, 65.0, false, false, false},
    {"above it, not braking", 65.0, 65.0001, false, false, true},
    {"above it while braking", 65.0, 65.0001, true, false, false},
    {"within the tolerance", 65.0, 65.0 + TOLERANCE / 2, false, false, false},
    {"a 55 limit lifted with exceed", 55.0, 80.0, false, true, false},
    {"a 54.9 limit kept with exceed", 54.9, 60.0, false, true, true},
    {"a negative speed", 65.0, -1.0, false, false, true},
};

TEST_F(Kinematics, LimitChecks)
{
    const CRouteEng route = Route({Point(0, 0), Point(1000, 0)});
    for (const LimitCase& c : kLimitCases) {
        SCOPED_TRACE(c.name);
        CRouteEng limited = route;
        limited.GetPoint(0).m_SpeedLimit = c.limit;
        CVehicleState vehicle = Moving(c.speed);
        vehicle.m_Braking = c.braking;
        EXPECT_EQ(vehicle.CheckLimits(limited, c.exceed), c.expected);
    }
    // No current point, and the last point, are errors.
    CVehicleState nowhere;
    EXPECT_TRUE(nowhere.CheckLimits(route, false));
    CVehicleState atEnd = Moving(0.0, 1000.0);
    atEnd.m_Segment = 1;
    EXPECT_TRUE(atEnd.CheckLimits(route, false));
}

TEST_F(Kinematics, FormulasFloorTheirDivisors)
{
    // 1 ft at rest without acceleration takes 0.68 / 1e-9 s.
    const CRouteEng route = Route({Point(0, 65), Point(1000, 65)});
    CVehicleState vehicle = Moving(0.0);
    vehicle.UpdateBrakingPoint(config, route, false);
    vehicle.AdvanceByDistance(config, route, 0.0, 1.0, false);
    EXPECT_NEAR(vehicle.m_Time, MPH_PER_FPS / 1e-9, 1.0);
    EXPECT_DOUBLE_EQ(vehicle.m_Distance, 1.0);
    // A steady 880 ft at 55 mile/h: 10.91 s.
    EXPECT_NEAR(TimeAtConstantSpeed(880.0, 55.0), 10.909090909, 1e-8);
    EXPECT_NEAR(DistanceForSpeedChange(30.0, 0.0, -1.5), 440.0, 1e-9);
    EXPECT_NEAR(TimeForSpeedChange(30.0, 0.0, -1.5), 20.0, 1e-12);
    EXPECT_NEAR(TimeOverDistance(0.0, 440.0, 1.5), 20.0, 1e-9);
}

TEST_F(Kinematics, AdvancesStopAtTheNextPointAndTellOfIt)
{
    const CRouteEng route = Route({Point(0, 65, 0, 100), Point(100, 65, 0, 200), Point(50000, 65, 0, 200)});
    CVehicleState vehicle = Moving(40.0);
    vehicle.UpdateBrakingPoint(config, route, false);
    // 10 s at 40 mile/h would be 587 ft: the step ends on the point at 100 ft.
    EXPECT_TRUE(vehicle.AdvanceByTime(config, route, 0.0, 10.0, false));
    EXPECT_NEAR(vehicle.m_Distance, 100.0, 1e-9);
    EXPECT_EQ(vehicle.m_Segment, 1u);
    EXPECT_NEAR(vehicle.m_Time, 100.0 * MPH_PER_FPS / 40.0, 1e-9);
    EXPECT_DOUBLE_EQ(vehicle.m_Altitude, 200.0);
    // Halfway along a stretch the altitude lies halfway.
    CVehicleState half = Moving(40.0, 50.0);
    EXPECT_DOUBLE_EQ(half.AltitudeAt(route), 150.0);
    // A speed change with no acceleration moves nothing.
    CVehicleState still = Moving(40.0);
    EXPECT_TRUE(still.AdvanceBySpeedChange(config, route, 0.0, 1.0, false));
    EXPECT_DOUBLE_EQ(still.m_Distance, 0.0);
}

TEST_F(Kinematics, AVehicleNeverAdvancesIntoAStop)
{
    const CRouteEng route = Route({Point(0, 65), Point(100, 65, 30.0), Point(500, 65)});
    CVehicleState vehicle = Moving(10.0, 100.0);
    EXPECT_FALSE(vehicle.AdvanceSegment(route));
    // At rest on it (within the tolerance) it enters the stop.
    vehicle.m_Speed = 0.0;
    vehicle.m_Distance = 100.0 - TOLERANCE;
    vehicle.UpdateSegment(route);
    EXPECT_EQ(vehicle.m_Segment, 1u);
    // The first update takes the first point wherever the vehicle is.
    CVehicleState start;
    start.UpdateSegment(route);
    EXPECT_EQ(start.m_Segment, 0u);
}

TEST_F(Kinematics, IdlingPassesTimeAndReturnsToTheStartGear)
{
    CVehicleState vehicle = Moving(0.0, 100.0);
    vehicle.m_Gear = 4;
    vehicle.Idle(config, 0.0, 0.0, 120.0);
    EXPECT_DOUBLE_EQ(vehicle.m_Time, 120.0);
    EXPECT_DOUBLE_EQ(vehicle.m_PrevTime, 0.0);
    EXPECT_DOUBLE_EQ(vehicle.m_Distance, 100.0);
    EXPECT_EQ(vehicle.m_Gear, 0);
    // The automated family starts in its second step, even from the first.
    config.GetTransmission().SetModel("VX9"); // the automated family
    vehicle.m_Gear = 0;
    vehicle.Idle(config, 0.0, 0.0, 10.0);
    EXPECT_EQ(vehicle.m_Gear, 1);
}

TEST_F(Kinematics, RegenerationIsDrawnInProportionToTimeAndNeverBeyondItsDoseNorItsTime)
{
    CVehicleState vehicle;
    vehicle.m_RegenTimeLeft = 1200.0;
    vehicle.m_RegenFuelLeft = 3.0;
    for (int i = 0; i < 119; ++i)
        EXPECT_NEAR(vehicle.DrawRegeneration(10.0), 0.025, 1e-12);
    // The last 10 s within an advance of 15 s; then an advance past the end
    // takes nothing more. The regeneration lasted its 1200 s, no more.
    EXPECT_NEAR(vehicle.DrawRegeneration(15.0), 0.025, 1e-12);
    EXPECT_NEAR(vehicle.m_RegenFuelLeft, 0.0, 1e-12);
    EXPECT_LE(vehicle.m_RegenTimeLeft, 0.0);
    EXPECT_NEAR(vehicle.DrawRegeneration(10.0), 0.0, 1e-12);
    EXPECT_NEAR(vehicle.m_RegenFuel, 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(vehicle.m_RegenTime, 1200.0);
}

TEST_F(Kinematics, OperationsWithoutAPointThrow)
{
    const CRouteEng route = Route({Point(0, 65), Point(100, 65)});
    CVehicleState nowhere;
    EXPECT_THROW(nowhere.BrakingPoint(config, route, -1.5, false), std::invalid_argument);
    CVehicleState atEnd = Moving(10.0, 100.0);
    atEnd.m_Segment = 1;
    EXPECT_THROW(atEnd.AllowedDistance(config, route, 0.0, false), std::invalid_argument);
}

} // namespace TORVANE_UNITY_ID
} // namespace
