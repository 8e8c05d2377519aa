// Two programs of one user that each build a route between their loads:
// each route keeps an id of its own and its own legs at the next start. The
// id is handed out under the locks of both tables' user files, held until
// the route and its legs are saved.
#include "datafiles/data_file_test_support.h"
#include "datafiles/other_program.h"

#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_data_file.h"

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// The route tables as a program holds them.
struct ROUTE_TABLES {
    CRouteDataFile routes;
    CPathDataFile paths;
    CLegDataFile legs;
};

// load | add DESCRIPTION LEG...: the result codes; for an add, the result
// and the RouteId the route got.
std::string RouteStep(ROUTE_TABLES& tables, const std::string& step)
{
    std::istringstream in(step);
    std::string verb;
    in >> verb;
    if (verb == "load")
        return std::to_string(tables.routes.Load()) + " " + std::to_string(tables.paths.Load()) + " " +
               std::to_string(tables.legs.Load());
    if (verb == "add") {
        CRouteData route;
        in >> route.m_Description;
        route.m_RouteCategoryId = 3;
        std::vector<ROUTE_STEP> steps;
        for (int legId = 0; in >> legId;) {
            ROUTE_STEP s;
            if (tables.legs.GetLeg(s.leg, legId) != 0)
                return "no leg " + std::to_string(legId);
            steps.push_back(s);
        }
        const int result = tables.routes.AddUserRoute(route, steps, tables.paths);
        return std::to_string(result) + " " + std::to_string(route.m_RouteId);
    }
    return "unknown step " + verb;
}

COtherProgram RouteProgram()
{
    return COtherProgram([] {
        auto tables = std::make_shared<ROUTE_TABLES>();
        return [tables](const std::string& step) { return RouteStep(*tables, step); };
    });
}

class TwoProgramsRoutes : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        CopyFixture("network"); // the user's route 5000 of legs 11 and 10
    }
};

TEST_F(TwoProgramsRoutes, RoutesBuiltByBothKeepTheirOwnIdsAndLegs)
{
    COtherProgram a = RouteProgram();
    COtherProgram b = RouteProgram();
    ASSERT_EQ(a.Do("load"), "0 0 0");
    ASSERT_EQ(b.Do("load"), "0 0 0");
    // Both hold the routes up to 5000, so both would number theirs 5001.
    EXPECT_EQ(b.Do("add Bravo 10"), "0 5001");
    EXPECT_EQ(a.Do("add Alpha 11 12"), "0 5002");
    EXPECT_EQ(a.Do("add Again 12"), "0 5003");

    const CScopedRecordingSink sink;
    CRouteDataFile routes;
    CPathDataFile paths;
    ASSERT_EQ(routes.Load(), 0) << Problems(routes);
    ASSERT_EQ(paths.Load(), 0) << Problems(paths);
    EXPECT_TRUE(sink.Messages().empty());
    const std::map<std::string, std::vector<int>> expected = {
        {"Back again", {11, 10}}, {"Bravo", {10}}, {"Alpha", {11, 12}}, {"Again", {12}}};
    std::set<int> ids;
    int userRoutes = 0;
    for (const auto& route : routes.m_MasterList) {
        if (!route || CRouteDataFile::IsBuiltInRoute(route->m_RouteId))
            continue;
        ++userRoutes;
        SCOPED_TRACE(route->m_Description);
        ids.insert(route->m_RouteId);
        const auto legs = expected.find(route->m_Description);
        ASSERT_NE(legs, expected.end());
        std::vector<int> held;
        for (const CPathData& path : paths.GetRoutePath(route->m_RouteId))
            held.push_back(path.m_LegId);
        EXPECT_EQ(held, legs->second);
    }
    EXPECT_EQ(userRoutes, 4);
    EXPECT_EQ(ids.size(), 4U);
}

} // namespace TORVANE_UNITY_ID
} // namespace
