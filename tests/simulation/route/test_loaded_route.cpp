// Loading a route from the route, path, leg and segment tables of a small
// network, and appending it to a run route one way, back, and with stops.
#include "simulation/loaded_route.h"

#include "datafiles/data_file_test_support.h"
#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/route_node_data_file.h"
#include "foundation/file_modes.h"
#include "foundation/message_sink.h"
#include "foundation/units.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// The idle time AppendRoute gives a stop that has no time of its own. ComputeTotals counts such a
// point as a stop, so the tests below compare with this value instead of with a number of seconds.
constexpr double MARKER = CSegEng::STOP_WITHOUT_IDLING;

// Compared as a whole string, so the double spaces after the sentences are part of what is
// expected.
const char* const kAltitudeWarning = "Error encountered while loading route!  Leg altitudes do not line up.  "
                                     "This may affect the accuracy of simulation results.";

// Builds the text of a leg file: the header, then one line for each row. An empty list gives the
// header alone, which is how L7 becomes a leg that loads but has no rows. Distances here are in
// miles, while loaded points hold feet.
std::string Rows(const std::vector<std::string>& rows)
{
    std::string text = "Distance,Altitude,SurfaceFactor,SpeedLimit,IdleTime\n";
    for (const std::string& row : rows)
        text += row + "\n";
    return text;
}

// A network of three towns. Legs: 1 Aston-Brill, 10 miles; 2 Brill-Cray, 5
// miles; 3 Cray-Brill, 5 miles over three rows (driven backwards by route 2);
// 4 Brill-Cray starting 50 ft off Brill's altitude; 5 a leg without its
// file; 6 a leg of one row at Brill; 7 a leg of no rows; 8 100 rows of 0.1 mile;
// 9 Brill-Cray climbing to a billion feet, which no road does.
class LoadedRouteTest : public DataFolderTest {
protected:
    // Writes all tables and leg files first and only then creates and loads the four table
    // objects. A failed ASSERT here keeps the test body from running on half-loaded tables.
    void SetUp() override
    {
        DataFolderTest::SetUp();
        std::filesystem::create_directories(DataDir() / "Route Files");
        std::filesystem::create_directories(UserDir() / "Route Files");
        Write("RouteNode.csv", "RouteNodeId,City,Region,Altitude\n"
                               "1,Aston,North,100\n2,Brill,North,200\n3,Cray,South,300\n");
        Write("Leg.csv", "LegId,Description,OriginId,DestinationId,LegFileName,Reversible\n"
                         "1,a,1,2,L1,1\n2,b,2,3,L2,1\n3,c,3,2,L3,1\n4,d,2,3,L4,1\n5,e,2,3,L5,1\n"
                         "6,f,2,2,L6,1\n7,g,2,2,L7,1\n8,h,1,1,L8,1\n9,i,2,3,L9,1\n");
        // Category 1 gives a highway route, while 100 and 101 (routes 7 and 10) give an urban one.
        // Only routes 1 and 7 have a description, so the names of the others must come out without
        // the part in brackets.
        Write("Route.csv",
              "RouteId,Description,OriginId,DestinationId,OldRouteFileName,RouteCategoryId,Reversible\n"
              "1,Test road,1,3,,1,1\n"
              "2,,1,3,,1,1\n"
              "3,,1,3,,1,1\n"
              "4,,1,3,,1,1\n"
              "5,,2,3,,1,1\n"
              "6,,1,3,,1,1\n"
              "7,Downtown,1,3,,100,1\n"
              "8,,1,3,,1,1\n"
              "9,,2,2,,3,1\n"
              "10,,2,2,,101,1\n"
              "11,,1,1,,1,1\n"
              "12,,1,3,,1,1\n");
        // Route 6 is left out on purpose, so it exists in Route.csv but has no path. Route 4 names
        // leg 99, which Leg.csv lacks, and routes 4 and 12 each have a good leg 1 beside the bad
        // one, so a failure must also discard rows that could be loaded.
        Write("Path.csv", "RouteId,PathIndex,LegId,Reversed\n"
                          "1,0,1,0\n1,1,2,0\n"
                          "2,0,1,0\n2,1,3,1\n"
                          "3,0,1,0\n3,1,4,0\n"
                          "4,0,1,0\n4,1,99,0\n"
                          "5,0,5,0\n"
                          "7,0,1,0\n"
                          "8,0,1,0\n8,1,6,0\n8,2,2,0\n"
                          "9,0,6,0\n"
                          "10,0,7,0\n10,1,1,0\n"
                          "11,0,8,0\n"
                          "12,0,1,0\n12,1,9,0\n");
        Write("L1.csv", Rows({"0,100,1.2,55,0", "10,200,1.2,55,0"}));
        // The last row differs from the first in surface, and has an idle time, so a test can tell
        // that the end point's values come from the leg's last row.
        Write("L2.csv", Rows({"0,200,1.2,45,0", "5,300,2,45,20"}));
        Write("L3.csv", Rows({"0,300,1.2,40,0", "2,260,1.2,40,0", "5,200,1.2,40,0"}));
        // Starts at 250 ft where L1 ends at 200 ft; this gap is what sets off the altitude warning
        // for route 3.
        Write("L4.csv", Rows({"0,250,1.2,45,0", "5,300,1.2,45,0"}));
        Write("L6.csv", Rows({"0,200,1.2,55,0"}));
        Write("L7.csv", Rows({}));
        Write("L9.csv", Rows({"0,200,1.2,45,0", "5,1e9,1.2,45,0"}));
        std::vector<std::string> hundred;
        // Writes the distance as a tenth through the exponent: i = 25 gives "25e-1", that is 2.5
        // miles. The rows run from 0 to 9.9 miles, which makes 100 points and 99 stretches.
        for (int i = 0; i < 100; ++i)
            hundred.push_back(std::to_string(i) + "e-1,100,1.2,55,0");
        Write("L8.csv", Rows(hundred));

        m_Routes = std::make_unique<CRouteDataFile>();
        m_Paths = std::make_unique<CPathDataFile>();
        m_Legs = std::make_unique<CLegDataFile>();
        m_Nodes = std::make_unique<CRouteNodeDataFile>();
        ASSERT_EQ(m_Routes->Load(), 0);
        ASSERT_EQ(m_Paths->Load(), 0);
        ASSERT_EQ(m_Legs->Load(), 0);
        ASSERT_EQ(m_Nodes->Load(), 0);
    }

    void Write(const std::string& name, const std::string& text) const
    {
        WriteData("Route Files/" + name, text);
    }

    // Usable only after SetUp has filled the four pointers, since it dereferences each of them.
    CRouteTables Tables() const { return {*m_Routes, *m_Paths, *m_Legs, *m_Nodes}; }

    int Load(CLoadedRoute& route, int id, bool reversed = false) const
    {
        return route.Load(id, reversed, Tables());
    }

    // Point distances in route order, in feet. Together with Altitudes it lets a test compare a
    // whole route with one expected list, so an extra or missing point fails as well as a wrong
    // value.
    static std::vector<double> Distances(const CRouteEng& route)
    {
        std::vector<double> d;
        for (const CSegEng& p : route.GetPoints())
            d.push_back(p.m_Distance);
        return d;
    }
    static std::vector<double> Altitudes(const CRouteEng& route)
    {
        std::vector<double> a;
        for (const CSegEng& p : route.GetPoints())
            a.push_back(p.m_Altitude);
        return a;
    }

    // Records the messages reported while a route loads, so tests can check their number, text and
    // flags, or that there were none.
    CScopedRecordingSink m_Sink;

private:
    // Held by pointer so that SetUp can create the tables after their files are written, not when
    // the fixture is constructed.
    std::unique_ptr<CRouteDataFile> m_Routes;
    std::unique_ptr<CPathDataFile> m_Paths;
    std::unique_ptr<CLegDataFile> m_Legs;
    std::unique_ptr<CRouteNodeDataFile> m_Nodes;
};

TEST_F(LoadedRouteTest, LegsJoinIntoOneListOfPoints)
{
    CLoadedRoute route;
    ASSERT_EQ(Load(route, 1), CLoadedRoute::LOADED);
    EXPECT_EQ(route.m_RouteId, 1);
    EXPECT_FALSE(route.m_Reversed);
    // Two legs of two rows each make three points, not four: the end of leg 1 and the start of leg
    // 2 are the same place. Leg 2's own distances are moved on by the 10 miles before it, so its 5
    // becomes 15.
    EXPECT_EQ(Distances(route.m_Route), (std::vector<double>{0, 10 * FEET_PER_MILE, 15 * FEET_PER_MILE}));
    EXPECT_EQ(Altitudes(route.m_Route), (std::vector<double>{100, 200, 300}));
    const CSegEng& end = route.m_Route.GetLastPoint();
    EXPECT_EQ(end.m_SpeedLimit, 45.0);
    EXPECT_EQ(end.m_SurfaceFactor, 2.0);
    EXPECT_EQ(end.m_IdleTime, 20.0);
    EXPECT_TRUE(m_Sink.Messages().empty());

    // The name and extremes of the route; the run computes the rest.
    const CRouteEng& e = route.m_Route;
    EXPECT_EQ(e.m_RouteName, "Aston, North to Cray, South (Test road)");
    EXPECT_EQ(e.m_Duty, CRouteEng::DUTY_HIGHWAY);
    EXPECT_EQ(e.m_MaxAltitude, 300.0);
    EXPECT_EQ(e.m_MinAltitude, 100.0);
    // Grades are in percent. The second leg climbs 100 ft in 5 miles (26400 ft), about 0.38
    // percent, and is steeper than the first, which takes 10 miles for the same climb.
    EXPECT_DOUBLE_EQ(e.m_MaxGrade, 100.0 * 100 / (5 * FEET_PER_MILE));
    EXPECT_EQ(e.m_MinGrade, 0.0); // the last point's 0 takes part
    EXPECT_EQ(e.m_Distance, 0.0);
    EXPECT_EQ(e.m_Stops, 0);
    EXPECT_EQ(e.m_SpeedZones, 1);
}

TEST_F(LoadedRouteTest, ReversedRouteRunsFromTheFarEnd)
{
    CLoadedRoute route;
    ASSERT_EQ(Load(route, 1, true), CLoadedRoute::LOADED);
    EXPECT_TRUE(route.m_Reversed);
    // Each distance is measured from the far end: 15 - 15 = 0, 15 - 10 = 5 and 15 - 0 = 15 miles.
    // The name swaps its two towns as well, but keeps the description.
    EXPECT_EQ(Distances(route.m_Route), (std::vector<double>{0, 5 * FEET_PER_MILE, 15 * FEET_PER_MILE}));
    EXPECT_EQ(Altitudes(route.m_Route), (std::vector<double>{300, 200, 100}));
    EXPECT_EQ(route.m_Route.m_RouteName, "Cray, South to Aston, North (Test road)");
    // The climbs turn into descents, so the steepest value is now the minimum, and the maximum is
    // the 0 of the last point.
    EXPECT_DOUBLE_EQ(route.m_Route.m_MinGrade, -100.0 * 100 / (5 * FEET_PER_MILE));
    EXPECT_EQ(route.m_Route.m_MaxGrade, 0.0);
}

TEST_F(LoadedRouteTest, ReversedPathWalksItsLegBackwards)
{
    CLoadedRoute route;
    ASSERT_EQ(Load(route, 2), CLoadedRoute::LOADED);
    // Leg 3 has rows at 0, 2 and 5 miles. Walked backwards they lie at 5 - 5 = 0, 5 - 2 = 3 and 5
    // - 0 = 5, and after the 10 miles of leg 1 at 10, 13 and 15. Their altitudes then read 200,
    // 260, 300, so the joint at Brill matches and no warning is due.
    EXPECT_EQ(Distances(route.m_Route),
              (std::vector<double>{0, 10 * FEET_PER_MILE, 13 * FEET_PER_MILE, 15 * FEET_PER_MILE}));
    EXPECT_EQ(Altitudes(route.m_Route), (std::vector<double>{100, 200, 260, 300}));
    EXPECT_TRUE(m_Sink.Messages().empty());
}

TEST_F(LoadedRouteTest, LegsThatDoNotMeetAreReportedOnceAndLoaded)
{
    CLoadedRoute route;
    // A gap in altitude is only a warning: the result is still LOADED and the points are kept.
    ASSERT_EQ(Load(route, 3), CLoadedRoute::LOADED);
    ASSERT_EQ(m_Sink.Messages().size(), 1u);
    EXPECT_EQ(m_Sink.Messages()[0].text, kAltitudeWarning);
    EXPECT_EQ(m_Sink.Messages()[0].flags, unsigned{MB_OK | MB_ICONERROR});
    // The joint keeps the first leg's row.
    EXPECT_EQ(Altitudes(route.m_Route), (std::vector<double>{100, 200, 300}));
}

struct FailureCase {
    // Becomes the suffix of the test's name, so it may hold only letters and digits and must
    // differ from case to case.
    const char* name;
    int routeId;
    int result;
    const char* message; // none when null
};

class LoadedRouteFailure : public LoadedRouteTest, public ::testing::WithParamInterface<FailureCase> {};

// Loads a good route into the object before the failing one, so that points, extremes or id left
// over from the first load would show up.
TEST_P(LoadedRouteFailure, LeavesAnEmptyRoute)
{
    const FailureCase& c = GetParam();
    CLoadedRoute route;
    ASSERT_EQ(Load(route, 1), CLoadedRoute::LOADED);
    // Empties the record so that the count below covers the failing load alone.
    m_Sink.Sink().Clear();

    // Asks for the reversed direction, the opposite of the first load, to show that the id and
    // direction are those of the latest request even when it fails.
    EXPECT_EQ(Load(route, c.routeId, true), c.result);
    EXPECT_EQ(route.m_RouteId, c.routeId);
    EXPECT_TRUE(route.m_Reversed);
    EXPECT_TRUE(route.m_Route.IsEmpty());
    // Route 1 had left 300 here, so 0 shows that the extremes are reset along with the points.
    EXPECT_EQ(route.m_Route.m_MaxAltitude, 0.0);
    if (c.message) {
        ASSERT_EQ(m_Sink.Messages().size(), 1u);
        EXPECT_EQ(m_Sink.Messages()[0].text, c.message);
        EXPECT_EQ(m_Sink.Messages()[0].flags, unsigned{MB_OK | MB_ICONERROR});
    } else {
        EXPECT_TRUE(m_Sink.Messages().empty());
    }

    // Nothing of the route loaded before is left to be driven.
    CRouteEng run;
    RUN_LEGS legs;
    int stops = 0;
    route.AppendRoute(run, legs, 0.0, false, true, stops);
    EXPECT_TRUE(run.IsEmpty());
    EXPECT_TRUE(legs.m_Starts.empty());
}

// An unknown route and a route without a path give the same result and report nothing; the caller
// sees only the code. The three leg failures share LEG_NOT_FOUND and are told apart by their
// message, which names the leg id when the table lacks it and the leg file when the file is absent
// or refused. In L9 the altitude of 1e9 ft in row 2 is outside the accepted range, so the whole
// leg is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadedRouteFailure,
    ::testing::Values(
        FailureCase{"NoSuchRoute", 77, CLoadedRoute::ROUTE_NOT_FOUND, nullptr},
        FailureCase{"NoPathRecords", 6, CLoadedRoute::ROUTE_NOT_FOUND, nullptr},
        FailureCase{"NoSuchLeg", 4, CLoadedRoute::LEG_NOT_FOUND,
                    "Error encountered while loading route!  Leg ID 99 not found."},
        FailureCase{"NoLegFile", 5, CLoadedRoute::LEG_NOT_FOUND,
                    "Error encountered while loading route!  Leg file L5 not found."},
        FailureCase{
            "RefusedLegFile", 12, CLoadedRoute::LEG_NOT_FOUND,
            "Error encountered while loading route!  Leg file L9 is refused: leg \"L9\" row 2: Altitude is "
            "1e+09 ft, expected -1500 to 30000 ft."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadedRouteTest, FailedLegKeepsTheRoutesNameOnly)
{
    CLoadedRoute route;
    EXPECT_EQ(Load(route, 4), CLoadedRoute::LEG_NOT_FOUND);
    // The name is set although a leg failed. Route 4 has no description, so nothing follows the
    // two towns.
    EXPECT_EQ(route.m_Route.m_RouteName, "Aston, North to Cray, South");
}

TEST_F(LoadedRouteTest, UrbanRoutesAreNamedByTheirDescription)
{
    CLoadedRoute route;
    // Loaded reversed because a name made from towns would change with the direction, whereas the
    // description stays the same.
    ASSERT_EQ(Load(route, 7, true), CLoadedRoute::LOADED);
    EXPECT_EQ(route.m_Route.m_RouteName, "Downtown");
    EXPECT_EQ(route.m_Route.m_Duty, CRouteEng::DUTY_URBAN);
}

TEST_F(LoadedRouteTest, LegsOfOneRowOrNone)
{
    // A one-row leg between two others is only its joint.
    CLoadedRoute between;
    ASSERT_EQ(Load(between, 8), CLoadedRoute::LOADED);
    // Leg 6's only row lies at Brill, 200 ft, where leg 1 ends and leg 2 starts. All three rows
    // fall on one point at 10 miles.
    EXPECT_EQ(Distances(between.m_Route), (std::vector<double>{0, 10 * FEET_PER_MILE, 15 * FEET_PER_MILE}));

    // A route of one such leg is a single point, which a run cannot drive.
    CLoadedRoute single;
    ASSERT_EQ(Load(single, 9), CLoadedRoute::LOADED);
    ASSERT_EQ(single.m_Route.GetCount(), 1u);
    // With one point there is no stretch to take a slope from, so both grades stay 0.
    EXPECT_EQ(single.m_Route.m_MaxGrade, 0.0);
    EXPECT_EQ(single.m_Route.m_MinGrade, 0.0);
    CRouteEng run;
    RUN_LEGS legs;
    // Starts at 3 so that the check below can show the request is left untouched when nothing is
    // appended.
    int stops = 3;
    single.AppendRoute(run, legs, 0.0, false, true, stops);
    EXPECT_TRUE(run.IsEmpty());
    EXPECT_EQ(stops, 3);

    // A first leg without rows: the route starts where the next leg does.
    CLoadedRoute afterEmpty;
    ASSERT_EQ(Load(afterEmpty, 10), CLoadedRoute::LOADED);
    // Leg 7 adds no point and no distance, so leg 1 keeps its own 0 and 10 miles, and its first
    // row is not dropped as a joint.
    EXPECT_EQ(Distances(afterEmpty.m_Route), (std::vector<double>{0, 10 * FEET_PER_MILE}));
    EXPECT_EQ(afterEmpty.m_Route.m_Duty, CRouteEng::DUTY_URBAN);
}

// ---------------------------------------------------------------- appending

CLoadedRoute Loaded(const std::vector<CSegEng>& points, const char* name = "Out and back")
{
    // Builds a route by hand, without tables. The id has to be set, because AppendRoute takes an
    // id of -1 as nothing loaded and ignores the points. A point's values are listed as distance,
    // altitude, speed limit, surface factor and idle time, with the limit before the surface,
    // unlike the columns of a leg file.
    CLoadedRoute route;
    route.m_RouteId = 1;
    for (const CSegEng& p : points)
        route.m_Route.AddPoint(p);
    route.m_Route.m_RouteName = name;
    route.m_Route.m_Duty = CRouteEng::DUTY_URBAN;
    return route;
}

TEST(AppendRoute, OutAndBack)
{
    const CLoadedRoute route =
        Loaded({{0, 100, 30, 1.2, 15.0}, {1000, 150, 40, 1.5, 0.0}, {3000, 120, 50, 1.8, 20.0}});
    CRouteEng run;
    RUN_LEGS legs;
    int stops = 0;
    route.AppendRoute(run, legs, 0.0, false, true, stops);
    ASSERT_EQ(run.GetCount(), 3u);
    EXPECT_EQ(run.GetPoint(0), (CSegEng{0, 100, 30, 1.2, 15.0}));
    EXPECT_EQ(run.GetPoint(1), (CSegEng{1000, 150, 40, 1.5, 0.0}));
    // An end that already has an idle time keeps it, even with the run flag set; only an end
    // without one gets the marker.
    EXPECT_EQ(run.GetLastPoint().m_IdleTime, 20.0);
    EXPECT_EQ(run.m_RouteName, "Out and back");
    EXPECT_EQ(run.m_Duty, CRouteEng::DUTY_URBAN);

    // The return starts at the run's present end, 3000. The middle point, 1000 from the route's
    // start, is 2000 from its far end and so lands at 5000, and the route's start lands at 6000.
    // The turnaround is shared, so three more points raise the count only to 5.
    route.AppendRoute(run, legs, run.GetEndDistance(), true, true, stops);
    ASSERT_EQ(run.GetCount(), 5u);
    // The turnaround: one point with both ends' idle times, leaving at the
    // return's first limit and surface.
    EXPECT_EQ(run.GetPoint(2), (CSegEng{3000, 120, 50, 1.8, 40.0}));
    EXPECT_EQ(run.GetPoint(3), (CSegEng{5000, 150, 40, 1.5, 0.0}));
    EXPECT_EQ(run.GetPoint(4), (CSegEng{6000, 100, 30, 1.2, 15.0}));

    // Every append adds one entry to each list, so the two directions are separate legs of the run
    // with the same name; the second starts at the turnaround.
    EXPECT_EQ(legs.m_Names, (std::vector<std::string>{"Out and back", "Out and back"}));
    EXPECT_EQ(legs.m_Starts, (std::vector<double>{0.0, 3000.0}));
    EXPECT_EQ(legs.m_MaxAltitudes, (std::vector<double>{150.0, 150.0}));

    run.ComputeTotals();
    EXPECT_DOUBLE_EQ(run.m_Distance, 6000.0 / FEET_PER_MILE);
    // The stops are the start, the turnaround and the end, with idle times 15 + 40 + 15 = 70. The
    // turnaround counts once although both directions stop there.
    EXPECT_EQ(run.m_Stops, 3);
    EXPECT_EQ(run.m_IdleTime, 70.0);
}

TEST(AppendRoute, RunFlagMakesStopsAtTheTurnaroundAndTheEnd)
{
    const CLoadedRoute route =
        Loaded({{0, 100, 30, 1.2, 0.0}, {1000, 150, 40, 1.5, 0.0}, {3000, 120, 50, 1.8, 0.0}});
    CRouteEng run;
    RUN_LEGS legs;
    int stops = 0;
    route.AppendRoute(run, legs, 0.0, false, true, stops);
    ASSERT_EQ(run.GetCount(), 3u);
    // The route's last point has no idle time, so the run flag alone makes it a stop.
    EXPECT_EQ(run.GetLastPoint().m_IdleTime, MARKER);
    route.AppendRoute(run, legs, run.GetEndDistance(), true, true, stops);
    ASSERT_EQ(run.GetCount(), 5u);
    // The outbound end's marker does not add to the turnaround's time.
    EXPECT_EQ(run.GetPoint(2).m_IdleTime, MARKER);
    EXPECT_EQ(run.GetLastPoint().m_IdleTime, MARKER);

    // Without the run flag the points are only copied.
    CRouteEng profile;
    route.AppendRoute(profile, legs, 0.0, false, false, stops);
    route.AppendRoute(profile, legs, profile.GetEndDistance(), true, false, stops);
    EXPECT_EQ(profile.GetPoint(2).m_IdleTime, 0.0);
    EXPECT_EQ(profile.GetLastPoint().m_IdleTime, 0.0);
}

TEST(AppendRoute, StartsWhereItIsToldAndFromItsFirstPoint)
{
    // A loaded route whose first point is not at 0 still starts at the start given.
    const CLoadedRoute route = Loaded({{500, 10, 55, 1, 0}, {1500, 20, 55, 1, 0}});
    CRouteEng run;
    RUN_LEGS legs;
    int stops = 0;
    route.AppendRoute(run, legs, 2000.0, false, false, stops);
    // Distances count from the route's first point: 500 - 500 + 2000 = 2000 and 1500 - 500 + 2000
    // = 3000. On the way back the point at 500 is 1000 from the far end, which gives 3000 + 1000 =
    // 4000.
    EXPECT_EQ(run.GetPoint(0).m_Distance, 2000.0);
    EXPECT_EQ(run.GetPoint(1).m_Distance, 3000.0);
    route.AppendRoute(run, legs, 3000.0, true, false, stops);
    EXPECT_EQ(run.GetLastPoint().m_Distance, 4000.0);
}

TEST(AppendRoute, NothingLoadedCopiesOnlyNameAndDuty)
{
    CLoadedRoute none = Loaded({{0, 1, 55, 1, 0}, {100, 2, 55, 1, 0}});
    // The points stay in place, so it is the id alone that makes the route count as not loaded.
    none.m_RouteId = -1;
    CRouteEng run;
    RUN_LEGS legs;
    int stops = 4;
    none.AppendRoute(run, legs, 0.0, false, true, stops);
    EXPECT_TRUE(run.IsEmpty());
    EXPECT_EQ(run.m_RouteName, "Out and back");
    EXPECT_EQ(run.m_Duty, CRouteEng::DUTY_URBAN);
    EXPECT_TRUE(legs.m_Names.empty());
    EXPECT_EQ(stops, 4);
}

std::vector<std::size_t> StopPositions(const CRouteEng& run)
{
    // Collects the indexes of points with any idle time other than 0, so a marker counts just as a
    // real time does.
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < run.GetCount(); ++i)
        if (run.GetPoint(i).m_IdleTime != 0.0)
            at.push_back(i);
    return at;
}

TEST_F(LoadedRouteTest, StopsSpreadOverTheFirstDirection)
{
    CLoadedRoute route;
    ASSERT_EQ(Load(route, 11), CLoadedRoute::LOADED);
    ASSERT_EQ(route.m_Route.GetCount(), 100u);
    CRouteEng run;
    RUN_LEGS legs;
    int stops = 4;
    route.AppendRoute(run, legs, 0.0, false, true, stops);
    EXPECT_EQ(stops, 0);
    // Four stops over 100 points are 100 / 4 = 25 points apart: 25, 50 and 75, with the end at 99
    // as the fourth. The count is used up to 0, which keeps the return from placing them again.
    EXPECT_EQ(StopPositions(run), (std::vector<std::size_t>{25, 50, 75, 99}));
    EXPECT_EQ(run.GetPoint(25).m_IdleTime, MARKER);

    route.AppendRoute(run, legs, run.GetEndDistance(), true, true, stops);
    // The return adds 99 points, as the turnaround is shared, so the run has 199 and its end is
    // index 198. That end is the only new stop; index 99 is now the turnaround.
    EXPECT_EQ(StopPositions(run), (std::vector<std::size_t>{25, 50, 75, 99, 198}));
}

TEST(AppendRoute, StopCountsOfZeroAndOneInsertNothing)
{
    // One stop is the end itself, which the run flag already provides, so a request of 1 acts like
    // 0 or a negative one: the count is not used up and only the last point, index 2, is a stop.
    for (int requested : {0, 1, -3}) {
        const CLoadedRoute route = Loaded({{0, 0, 55, 1, 0}, {100, 0, 55, 1, 0}, {200, 0, 55, 1, 0}});
        CRouteEng run;
        RUN_LEGS legs;
        int stops = requested;
        route.AppendRoute(run, legs, 0.0, false, true, stops);
        EXPECT_EQ(stops, requested);
        EXPECT_EQ(StopPositions(run), (std::vector<std::size_t>{2})) << requested;
    }
}

// More stops than points: the stretches are split so that every stop has a
// point of its own short of the end, and the road stays what it was.
TEST(AppendRoute, MoreStopsThanPointsSplitTheStretches)
{
    struct Case {
        int points;
        int stops;
    };
    // Covers a few more stops than points, equal numbers on the shortest possible route and on a
    // longer one, and a request far beyond the points, where a stretch must be split many times.
    for (const Case& c : {Case{3, 10}, Case{2, 2}, Case{5, 5}, Case{4, 999}}) {
        SCOPED_TRACE(std::to_string(c.points) + " points, " + std::to_string(c.stops) + " stops");
        std::vector<CSegEng> points;
        // Points lie 1000 ft apart, altitudes alternate between 100 and 150, and each limit is one
        // higher than the last, so an inserted point's altitude and limit show which stretch it
        // was put on.
        for (int i = 0; i < c.points; ++i)
            points.push_back({i * 1000.0, 100.0 + 50.0 * (i % 2), 40.0 + i, 1.2, 0.0});
        const CLoadedRoute route = Loaded(points);
        CRouteEng run;
        RUN_LEGS legs;
        int stops = c.stops;
        route.AppendRoute(run, legs, 0.0, false, true, stops);
        EXPECT_EQ(stops, 0);

        // Needed before m_Stops is read, since appending does not count the stops. The total
        // includes the end, so 10 stops mean nine before it.
        run.ComputeTotals();
        EXPECT_EQ(run.m_Stops, c.stops);
        EXPECT_EQ(run.GetEndDistance(), (c.points - 1) * 1000.0);
        for (std::size_t i = 1; i < run.GetCount(); ++i) {
            ASSERT_LE(run.GetPoint(i - 1).m_Distance, run.GetPoint(i).m_Distance) << i;
            // Every new point lies on its stretch's line, under its limit.
            const double d = run.GetPoint(i).m_Distance;
            // The stretch is the whole number of thousands: d = 1500 gives 1, between the points
            // at 1000 and 2000, where the altitude is 125 and the limit 41. The cap keeps the
            // index from passing the last point.
            const auto stretch = static_cast<std::size_t>(std::min(d / 1000.0, c.points - 1.0));
            // A point exactly on a multiple of 1000 is at one of the route's own points, not
            // between two, so the checks for inserted points do not apply.
            if (d == stretch * 1000.0)
                continue;
            EXPECT_DOUBLE_EQ(run.GetPoint(i).m_Altitude, route.m_Route.GetAltitudeAt(d)) << i;
            EXPECT_EQ(run.GetPoint(i).m_SpeedLimit, 40.0 + stretch) << i;
        }
    }
}

// An installed program's data folder reached through a link: the folder
// found at the start is kept by its real path, so a link pointed elsewhere
// later leads no leg file of a route elsewhere.
class RePointedDataFolder : public DataFolderTest {
protected:
    // Folders nobody else may write, whatever the caller's umask.
    ScopedUmask m_Umask{022};

    std::filesystem::path Root() const { return DataDir().parent_path(); }
    std::filesystem::path Program() const { return Root() / "prefix" / "bin"; }
    // This path is the link itself. The tests' data lives in other folders under Root(), and the
    // program folder beside it is where the search for data starts.
    std::filesystem::path Installed() const { return Root() / "prefix" / "share" / "torvane"; }

    // An installation's data folder, under folder, of one route over one
    // leg that climbs to altitude.
    void MakeData(const std::filesystem::path& folder, int altitude) const
    {
        const auto routes = folder / "DataFiles (Torvane)" / "Route Files";
        std::filesystem::create_directories(routes);
        WriteFileBytes(routes / "RouteNode.csv",
                       "RouteNodeId,City,Region,Altitude\n1,Aston,North,100\n2,Brill,North,200\n");
        WriteFileBytes(routes / "Leg.csv",
                       "LegId,Description,OriginId,DestinationId,LegFileName,Reversible\n1,a,1,2,L1,1\n");
        WriteFileBytes(
            routes / "Route.csv",
            "RouteId,Description,OriginId,DestinationId,OldRouteFileName,RouteCategoryId,Reversible\n"
            "1,Test road,1,2,,1,1\n");
        WriteFileBytes(routes / "Path.csv", "RouteId,PathIndex,LegId,Reversed\n1,0,1,0\n");
        // The second row's altitude is the highest of the route, so the route's maximum altitude
        // tells which data folder the leg was read from.
        WriteFileBytes(routes / "L1.csv",
                       Rows({"0,100,1.2,55,0", "10," + std::to_string(altitude) + ",1.2,55,0"}));
    }

    // A member and not a local of the test, because SetDefaultFolders is given its address and it
    // must outlive the test body.
    DATA_FOLDERS m_Found;

private:
};

TEST_F(RePointedDataFolder, ALinkPointedElsewhereAfterTheStartLeadsNoLegFileElsewhere)
{
    // The two installations differ only in the altitude their leg climbs to.
    MakeData(Root() / "first", 200);
    MakeData(Root() / "second", 900);
    std::filesystem::create_directories(Program());
    std::filesystem::create_directories(Installed().parent_path());
    std::filesystem::create_directory_symlink(Root() / "first", Installed());

    m_Found = CDataFile::FindFolders(Program(), ::getuid());
    ASSERT_EQ(m_Found.refusal, "");
    ASSERT_NE(m_Found.dataFolder, "");
    // Set before the folders are made the default, so that the user's tables are looked for in the
    // scratch folder.
    m_Found.userFolder = UserDir().string();
    CDataFile::SetDefaultFolders(&m_Found);
    CRouteDataFile routes;
    CPathDataFile paths;
    CLegDataFile legs;
    CRouteNodeDataFile nodes;
    ASSERT_EQ(routes.Load(), 0);
    ASSERT_EQ(paths.Load(), 0);
    ASSERT_EQ(legs.Load(), 0);
    ASSERT_EQ(nodes.Load(), 0);

    // Removes the link only, not the folder it points to, so the first installation's files are
    // still there to be read.
    std::filesystem::remove(Installed());
    std::filesystem::create_directory_symlink(Root() / "second", Installed());
    CLoadedRoute route;
    // The tables were loaded before the link moved, but they hold only the leg file's name; L1.csv
    // itself is opened here, after the move. A folder kept by the link's path would now lead to
    // the second installation and give 900.
    ASSERT_EQ(route.Load(1, false, {routes, paths, legs, nodes}), CLoadedRoute::LOADED);
    EXPECT_EQ(route.m_Route.m_MaxAltitude, 200.0);
}

} // namespace TORVANE_UNITY_ID
} // namespace
