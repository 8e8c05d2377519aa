// The route network's tables on a small fixture network: where their files
// lie, how they read back, how routes and legs name themselves, how a route's
// legs are found, and what the route builder and the route deletion change.
#include "datafiles/table_harness.h"
#include "datafiles/unfit_line_harness.h"

#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_category_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/route_node_data_file.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

// Relative, so that joined to DataDir() it names a shipped file and joined to UserDir() the user's
// file of the same subfolder: "Path.dat" becomes "Route Files/Path.dat" under either. CopyFixture
// keeps subfolders, so the fixture's files land where these paths point.
std::string routeFile(const std::string& name)
{
    return "Route Files/" + name;
}

} // namespace

// --- Every table: its files and its layout -----------------------------------------

#define ROUTE_TABLE_CASE(TABLE, NAME, COUNT, SIZE, HEADER)                                                   \
    template <> struct TableCase<TABLE> {                                                                    \
        static constexpr const char* fixture = "network";                                                    \
        static constexpr const char* name = NAME;                                                            \
        static constexpr int count = COUNT;                                                                  \
        static constexpr int size = SIZE;                                                                    \
        static constexpr const char* header = HEADER;                                                        \
    };

// The counts are of both parts together, shipped and user's. Route has 5 because the shipped
// routes 1 to 4 are joined by the user's 5000; Path has 9, two of them the legs of route 5000. A
// change to the fixture network therefore has to be followed here. The size is that of one record
// in bytes, and the header is the CSV's first line without its line end.
ROUTE_TABLE_CASE(CRouteDataFile, "Route", 5, 58,
                 "RouteId,Description,OriginId,DestinationId,OldRouteFileName,RouteCategoryId,Reversible")
ROUTE_TABLE_CASE(CLegDataFile, "Leg", 4, 105,
                 "LegId,Description,OriginId,DestinationId,LegFileName,Reversible")
ROUTE_TABLE_CASE(CPathDataFile, "Path", 9, 6, "RouteId,PathIndex,LegId,Reversed")
ROUTE_TABLE_CASE(CRouteNodeDataFile, "RouteNode", 4, 54, "RouteNodeId,City,Region,Altitude")
ROUTE_TABLE_CASE(CRouteCategoryDataFile, "RouteCategory", 3, 34, "RouteCategoryId,Description")

template <class Table> class EveryRouteTable : public DataFolderTest {
protected:
    using Case = TableCase<Table>;
};

using RouteTableTypes =
    ::testing::Types<CRouteDataFile, CLegDataFile, CPathDataFile, CRouteNodeDataFile, CRouteCategoryDataFile>;
// This suite is defined here and takes its types directly. Each type listed needs its TableCase
// above, declared before the suite is instantiated, since the fixture's Case alias refers to it.
TYPED_TEST_SUITE(EveryRouteTable, RouteTableTypes);
// TableRoundTrip comes from the shared harness as a type-parameterised suite, so here it is merely
// instantiated, with the same type list and the same TableCase values.
INSTANTIATE_TYPED_TEST_SUITE_P(RouteTables, TableRoundTrip, RouteTableTypes);

// Size, header, name and file name are asked before Load, which shows that a table knows them
// without having read a file. What depends on the files, the count and the cache, is checked after
// it.
TYPED_TEST(EveryRouteTable, LivesInRouteFilesUnderItsBareName)
{
    using Case = typename TestFixture::Case;
    // The fixture's base class depends on the type parameter, so its members are found only
    // through this->.
    this->CopyFixture("network");
    TypeParam table;
    EXPECT_EQ(table.GetRecordSize(), Case::size);
    EXPECT_EQ(table.GetHeaderText(), Case::header);
    EXPECT_EQ(table.GetName(), Case::name);
    EXPECT_EQ(table.GetRouteFileName(false),
              (this->DataDir() / routeFile(std::string(Case::name) + ".csv")).string());
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    EXPECT_TRUE(table.GetProblems().empty()) << Problems(table);
    EXPECT_EQ(table.GetCount(), Case::count);
    // Read after Load, so that a cache written by the load is the one looked at. ReadFileBytes
    // gives an empty string for a file it cannot open, and the size check then stops the test
    // here.
    const std::string cache = this->ReadData(routeFile(std::string(Case::name) + ".dat"));
    ASSERT_GE(cache.size(), 44u);
    // Going through c_str() ends the string at the first zero byte, so the name at the start of
    // the header is compared without the binary data behind it. The bare name is "Route", not
    // "Route Files/Route".
    EXPECT_EQ(std::string(cache.c_str()), Case::name) << "the header keeps the bare table name";
}

// SetUp makes the data and user folders but leaves them empty, and no fixture is copied here, so
// the load has nothing to read. It must say so with -1 and hold no records.
TYPED_TEST(EveryRouteTable, FailsToLoadWithNeitherCsvNorCache)
{
    TypeParam table;
    EXPECT_EQ(table.Load(), -1);
    EXPECT_EQ(table.GetCount(), 0);
}

// --- Names of nodes, legs and routes ------------------------------------------------

struct NodeNameCase {
    // The two inputs, then what GetName(true) and GetName(false) must give for them.
    const char* city;
    const char* region;
    const char* cityFirst;
    const char* regionFirst;
};

// No data folder is needed: GetName works on the record's own two texts, so this suite has no base
// but the parameter.
class RouteNodeName : public ::testing::TestWithParam<NodeNameCase> {};

TEST_P(RouteNodeName, PutsTheCommaOnlyBetweenTwoTexts)
{
    CRouteNodeData node;
    node.m_City = GetParam().city;
    node.m_Region = GetParam().region;
    EXPECT_EQ(node.GetName(true), GetParam().cityFirst);
    EXPECT_EQ(node.GetName(false), GetParam().regionFirst);
}

// The four cases are the four ways two texts can be filled or empty. With one of them empty both
// orders give the same text, the filled one alone with no comma or blank around it; with both
// empty the name is empty too.
INSTANTIATE_TEST_SUITE_P(Cases, RouteNodeName,
                         ::testing::Values(NodeNameCase{"Alpha", "AB", "Alpha, AB", "AB, Alpha"},
                                           NodeNameCase{"Alpha", "", "Alpha", "Alpha"},
                                           NodeNameCase{"", "AB", "AB", "AB"}, NodeNameCase{"", "", "", ""}));

// The fixture's nodes: 1 Alpha, AB; 2 Beta, CD; 3 Gamma (no region); 4 EF (no city).
struct DescriptionCase {
    // The name becomes part of the test's name through the lambda given to the instantiation, so
    // it has to be unique within its suite and hold letters, digits or underscores.
    const char* name;
    const char* description;
    int category; // routes only
    int origin;
    int destination;
    bool reversed;
    const char* expected;
};

// DataFolderTest is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base. The two aliases below share this one fixture,
// but gtest takes the suite's name from the name written in TEST_P, so routes and legs stay
// separate suites with their own cases.
class NetworkDescriptions : public DataFolderTest, public ::testing::WithParamInterface<DescriptionCase> {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        CopyFixture("network");
        m_NodeTable = std::make_unique<CRouteNodeDataFile>(); // after the folders are set
        ASSERT_EQ(m_NodeTable->Load(), 0);
    }
    // A pointer, because the fixture object is constructed before SetUp runs and a table takes the
    // folders that are set when it is made. As a plain member it would be built too early.
    std::unique_ptr<CRouteNodeDataFile> m_NodeTable;
};

using RouteDescription = NetworkDescriptions;
using LegDescription = NetworkDescriptions;

TEST_P(RouteDescription, NamesTheTripOrTheRouteAlone)
{
    const DescriptionCase& c = GetParam();
    CRouteData route;
    route.m_Description = c.description;
    route.m_RouteCategoryId = c.category;
    route.m_OriginId = c.origin;
    route.m_DestinationId = c.destination;
    EXPECT_EQ(route.GetDescription(*m_NodeTable, c.reversed), c.expected);
}

// Category 3 gives the trip with the description in brackets, while 100 and 101 give the
// description alone, even when it is empty and whichever way the route is driven. Equal ends are
// named once, without "to". Node 99 is in no table, so its name is empty and the text begins with
// the blank before "to".
INSTANTIATE_TEST_SUITE_P(
    Cases, RouteDescription,
    ::testing::Values(
        DescriptionCase{"Forwards", "Coastal run", 3, 1, 2, false, "Alpha, AB to Beta, CD (Coastal run)"},
        DescriptionCase{"Reversed", "Coastal run", 3, 1, 2, true, "Beta, CD to Alpha, AB (Coastal run)"},
        DescriptionCase{"Category100", "Coastal run", 100, 1, 2, false, "Coastal run"},
        DescriptionCase{"Category101Reversed", "Coastal run", 101, 1, 2, true, "Coastal run"},
        DescriptionCase{"Category100Empty", "", 100, 1, 2, false, ""},
        DescriptionCase{"EndsWhereItStarts", "Coastal run", 3, 1, 1, true, "Alpha, AB (Coastal run)"},
        DescriptionCase{"EndsWhereItStartsEmpty", "", 3, 1, 1, false, "Alpha, AB"},
        DescriptionCase{"MissingOrigin", "Coastal run", 3, 99, 2, false, " to Beta, CD (Coastal run)"},
        DescriptionCase{"NodesWithoutRegionOrCity", "", 3, 3, 4, false, "Gamma to EF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(LegDescription, NamesTheTripWithTheDescriptionInBrackets)
{
    const DescriptionCase& c = GetParam();
    CLegData leg;
    leg.m_Description = c.description;
    leg.m_OriginId = c.origin;
    leg.m_DestinationId = c.destination;
    EXPECT_EQ(leg.GetDescription(*m_NodeTable, c.reversed), c.expected);
}

// The category is 0 throughout because the leg test never reads it. In the last case the missing
// node 99 leaves its place empty, so two blanks stand side by side: the one after "to" and the one
// before the bracket.
INSTANTIATE_TEST_SUITE_P(
    Cases, LegDescription,
    ::testing::Values(
        DescriptionCase{"Forwards", "Hill section", 0, 1, 2, false, "Alpha, AB to Beta, CD (Hill section)"},
        DescriptionCase{"Reversed", "Hill section", 0, 1, 2, true, "Beta, CD to Alpha, AB (Hill section)"},
        DescriptionCase{"NoDescription", "", 0, 1, 2, false, "Alpha, AB to Beta, CD"},
        DescriptionCase{"EndsWhereItStarts", "Hill section", 0, 1, 1, false, "Alpha, AB (Hill section)"},
        DescriptionCase{"MissingDestination", "Hill section", 0, 1, 99, false,
                        "Alpha, AB to  (Hill section)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The cases above set the records by hand; here the same texts must come out of records read from
// the fixture's files, which also ties the node ids in the route and leg tables to the node table.
TEST_F(DataFolderTest, FixtureRoutesAndLegsDescribeThemselvesFromTheirTables)
{
    CopyFixture("network");
    CRouteNodeDataFile nodes;
    CRouteDataFile routes;
    CLegDataFile legs;
    ASSERT_EQ(nodes.Load(), 0);
    ASSERT_EQ(routes.Load(), 0);
    ASSERT_EQ(legs.Load(), 0);
    CRouteData route;
    ASSERT_EQ(routes.GetRoute(route, 1), 0);
    EXPECT_EQ(route.GetDescription(nodes, false), "Alpha, AB to Beta, CD (Coastal run)");
    EXPECT_EQ(route.m_OldRouteFileName, "coastal.rte");
    EXPECT_TRUE(route.m_Reversible);
    ASSERT_EQ(routes.GetRoute(route, 2), 0);
    EXPECT_EQ(route.GetDescription(nodes, false), "Test track");
    ASSERT_EQ(routes.GetRoute(route, 5000), 0);
    // Route 5000 drives leg 11 (Beta to Gamma) backwards and then leg 10 backwards, so it is
    // stored as going from Gamma to Alpha. Asked for reversed, it reads from Alpha to Gamma.
    EXPECT_EQ(route.GetDescription(nodes, true), "Alpha, AB to Gamma (Back again)");
    CLegData leg;
    ASSERT_EQ(legs.GetLeg(leg, 11), 0);
    EXPECT_EQ(leg.GetDescription(nodes, false), "Beta, CD to Gamma");
    ASSERT_EQ(legs.GetLeg(leg, 12), 0);
    // A loop has the same node at both ends, so reversing it changes nothing and the node is named
    // once.
    EXPECT_EQ(leg.GetDescription(nodes, true), "Gamma (Loop)");
}

// --- Look-ups and walks -------------------------------------------------------------

using RouteNetwork = DataFolderTest;

TEST_F(RouteNetwork, LookUpsResetWhatTheyDoNotFind)
{
    CopyFixture("network");
    CRouteNodeDataFile nodes;
    CLegDataFile legs;
    CRouteDataFile routes;
    CRouteCategoryDataFile categories;
    for (CDataFile* table : std::vector<CDataFile*>{&nodes, &legs, &routes, &categories})
        ASSERT_EQ(table->Load(), 0);

    CRouteNodeData node;
    // A value left from an earlier use, so that the empty city below proves the failed look-up
    // cleared the record. A caller that ignores the -1 then sees an id of -1 and not the data of
    // another node.
    node.m_City = "stale";
    EXPECT_EQ(nodes.GetRouteNode(node, 99), -1);
    EXPECT_EQ(node.m_RouteNodeId, -1);
    EXPECT_EQ(node.m_City, "");
    EXPECT_EQ(node.m_Altitude, 0);
    ASSERT_EQ(nodes.GetRouteNode(node, 1), 0);
    EXPECT_EQ(node.m_Altitude, 1200);

    CLegData leg;
    EXPECT_EQ(legs.GetLeg(leg, 99), -1);
    EXPECT_EQ(leg.m_LegId, -1);
    // With records at 0 to GetCount() - 1, the count itself is the first index past the end.
    EXPECT_EQ(legs.GetRecord(leg, legs.GetCount()), -1);

    CRouteCategoryData category;
    ASSERT_EQ(categories.GetRouteCategory(category, 101), 0);
    EXPECT_EQ(category.m_Description, "Test tracks");
    std::vector<int> listed;
    // The look-up of category 101 just before must not decide where the walk begins: GetFirst
    // starts it again from the first record.
    for (int r = categories.GetFirst(category); r == 0; r = categories.GetNext(category))
        listed.push_back(category.m_RouteCategoryId);
    EXPECT_EQ(listed, (std::vector<int>{3, 100, 101}));
    // The loop has already had one -1 from GetNext. Asking again must neither start over nor give
    // the last record again, and the record stays reset.
    EXPECT_EQ(categories.GetNext(category), -1);
    EXPECT_EQ(category.m_RouteCategoryId, -1);

    CRouteData route;
    std::vector<int> ids;
    for (int r = routes.GetFirst(route); r == 0; r = routes.GetNext(route))
        ids.push_back(route.m_RouteId);
    // Shipped records are walked first and the user's 5000 follows them.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5000})) << "shipped routes first";
    EXPECT_EQ(routes.GetNext(route), -1);
    EXPECT_EQ(route.m_RouteId, -1);
}

TEST_F(RouteNetwork, TwinLegIdsGiveTheFirstInFileOrder)
{
    CopyFixture("network");
    // Two records share LegId 7. The load still succeeds, and the look-up has to settle on the
    // earlier line, so the order of lines in the file decides which twin is used.
    WriteData(routeFile("Leg.csv"), "LegId,Description,OriginId,DestinationId,LegFileName,Reversible\n"
                                    "7,First,1,2,A,0\n7,Second,2,1,B,0\n");
    CLegDataFile legs;
    ASSERT_EQ(legs.Load(), 0);
    CLegData leg;
    ASSERT_EQ(legs.GetLeg(leg, 7), 0);
    EXPECT_EQ(leg.m_Description, "First");
}

struct RoutePathCase {
    const char* name;
    int routeId;
    // In the order they are driven; an empty list stands for a route without legs.
    std::vector<std::pair<int, bool>> legs; // LegId, reversed
};

class RoutePath : public DataFolderTest, public ::testing::WithParamInterface<RoutePathCase> {};

TEST_P(RoutePath, GivesTheLegsInOrderWithTheirDirectionUpToTheFirstGap)
{
    CopyFixture("network");
    CPathDataFile paths;
    ASSERT_EQ(paths.Load(), 0);
    std::vector<std::pair<int, bool>> got;
    // Counts up from 0 beside the loop, so a leg out of order or a skipped PathIndex fails at the
    // record concerned, before the whole list is compared below.
    int index = 0;
    for (const CPathData& path : paths.GetRoutePath(GetParam().routeId)) {
        EXPECT_EQ(path.m_RouteId, GetParam().routeId);
        EXPECT_EQ(path.m_PathIndex, index++);
        got.emplace_back(path.m_LegId, path.m_Reversed);
    }
    EXPECT_EQ(got, GetParam().legs);
}

// Route 4 has to end after PathIndex 1 because index 2 is missing, giving legs 10 and 11 just as
// route 3 does. An unknown route gives an empty list and no failure, so callers must look at the
// size. Route 5000 shows that the direction is kept for each leg.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutePath,
    ::testing::Values(RoutePathCase{"OneLeg", 1, {{10, false}}},
                      RoutePathCase{"TwoLegs", 3, {{10, false}, {11, false}}},
                      RoutePathCase{"StopsAtTheMissingIndexTwo", 4, {{10, false}, {11, false}}},
                      RoutePathCase{"UserRouteReversedLegs", 5000, {{11, true}, {10, true}}},
                      RoutePathCase{"NoSuchRoute", 77, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A user path under the key of a shipped one (a user part written before the
// user's changes of shipped records were kept) takes its place.
TEST_F(RouteNetwork, AUserPathUnderAShippedPathsKeyTakesItsPlace)
{
    CopyFixture("network");
    WriteUser(routeFile("PathU.csv"), "RouteId,PathIndex,LegId,Reversed\n1,0,11,1\n");
    CPathDataFile paths;
    ASSERT_EQ(paths.Load(), 0);
    // The fixture has 9 path records, of which the user's two belong to route 5000. The rewritten
    // user file drops those two, and its one record replaces the shipped 1,0 where it could have
    // been added to it: 9 - 2 = 7.
    EXPECT_EQ(paths.GetCount(), 7);
    CPathData path;
    ASSERT_EQ(paths.GetPath(path, 1, 0), 0);
    EXPECT_EQ(path.m_LegId, 11) << "the user's record";
    CPathData third;
    third.m_RouteId = 1;
    third.m_PathIndex = 0;
    third.m_LegId = 12;
    // The key is RouteId and PathIndex together, and 1,0 is taken, so another leg under it is
    // refused; a record can be replaced this way by the user file but not by AddPath.
    EXPECT_EQ(paths.AddPath(third, false), -1);
    // The record still holds 1,0 from the look-up above, so the -1 in its fields shows that the
    // failed look-up cleared them.
    EXPECT_EQ(paths.GetPath(path, 1, 5), -1);
    EXPECT_EQ(path.m_RouteId, -1);
    EXPECT_EQ(path.m_PathIndex, -1);
    EXPECT_EQ(path.m_LegId, -1);
    EXPECT_FALSE(path.m_Reversed);
}

TEST_F(RouteNetwork, ADeletedBasePathIsKeptDeletedInTheUserPartBesideItsRecords)
{
    CopyFixture("network");
    CPathDataFile paths;
    ASSERT_EQ(paths.Load(), 0);
    // Both caches are read after the load, so that whatever the load itself writes is already in
    // them, and a difference found later can come from the deletion alone.
    const std::string baseCache = ReadData(routeFile("Path.dat"));
    const std::string userCache = ReadUser(routeFile("PathU.dat"));
    CPathData key;
    key.m_RouteId = 3;
    key.m_PathIndex = 1;
    ASSERT_EQ(paths.DeletePath(key, true), 0);
    EXPECT_EQ(ReadData(routeFile("Path.dat")), baseCache);
    EXPECT_EQ(ReadUser(routeFile("PathU.dat")), userCache);
    // The deletion is a line of its own in PathU.del, under the same header as the CSV and
    // beginning with the key 3,1. Neither cache changes, which is why the next table built from
    // these files has to read that line to leave the record out.
    EXPECT_TRUE(ReadUser(routeFile("PathU.del")).starts_with(paths.GetHeaderText() + "\n3,1,"));
    // The record is already gone from the table in memory, so a second deletion finds nothing and
    // fails.
    EXPECT_EQ(paths.DeletePath(key, true), -1);
    CPathDataFile next;
    ASSERT_EQ(next.Load(), 0);
    EXPECT_EQ(next.FindPath(key), nullptr);
}

// --- What the caches hold ------------------------------------------------------------

TEST_F(RouteNetwork, AnAltitudeKeepsItsLowSixteenBitsReadBackUnsigned)
{
    CopyFixture("network");
    WriteData(routeFile("RouteNode.csv"),
              "RouteNodeId,City,Region,Altitude\n1,Low,AB,-10\n2,High,AB,65537\n");
    CRouteNodeDataFile nodes;
    ASSERT_EQ(nodes.Load(), 0);
    CRouteNodeData node;
    nodes.GetRouteNode(node, 1);
    // -10 + 65536 = 65526, and below 65537 - 65536 = 1. Altitudes are let through like this,
    // whereas an id that does not fit is refused, as the unfit lines below show. The results of
    // the look-ups need no check: a node not found would have altitude 0 and fail the comparison.
    EXPECT_EQ(node.m_Altitude, 65526);
    nodes.GetRouteNode(node, 2);
    EXPECT_EQ(node.m_Altitude, 1);
}

// The tables' header lines, before the lines of the cases below.
#define ROUTE_HEADER                                                                                         \
    "RouteId,Description,OriginId,DestinationId,OldRouteFileName,RouteCategoryId,Reversible\n"
// Macros and not constants, because the cases join them to their own line as adjacent string
// literals: PATH_HEADER "1,256,10,0\n" becomes one literal. Each has to end with its line end for
// the record to start a new line.
#define LEG_HEADER "LegId,Description,OriginId,DestinationId,LegFileName,Reversible\n"
#define PATH_HEADER "RouteId,PathIndex,LegId,Reversed\n"
#define NODE_HEADER "RouteNodeId,City,Region,Altitude\n"
#define CATEGORY_HEADER "RouteCategoryId,Description\n"

// An identifier that its cache field cannot hold would come back as another
// route, leg, node or category (-1 as 65535, a PathIndex of 256 as 0).
INSTANTIATE_TEST_SUITE_P(RouteTables, UnfitCsvLine,
                         ::testing::Values(UnfitCase{"RouteIdAbove65535",
                                                     MakeTable<CRouteDataFile>,
                                                     "network",
                                                     CsvText(ROUTE_HEADER "65536,x,1,2,,3,0\n"),
                                                     2,
                                                     {"RouteId", "65536"}},
                                           UnfitCase{"RouteOriginMinusOne",
                                                     MakeTable<CRouteDataFile>,
                                                     "network",
                                                     CsvText(ROUTE_HEADER "6,x,-1,2,,3,0\n"),
                                                     2,
                                                     {"OriginId", "-1"}},
                                           UnfitCase{"RouteCategory256",
                                                     MakeTable<CRouteDataFile>,
                                                     "network",
                                                     CsvText(ROUTE_HEADER "6,x,1,2,,256,0\n"),
                                                     2,
                                                     {"RouteCategoryId", "256"}},
                                           UnfitCase{"LegDestination70000",
                                                     MakeTable<CLegDataFile>,
                                                     "network",
                                                     CsvText(LEG_HEADER "8,x,1,70000,A,0\n"),
                                                     2,
                                                     {"DestinationId", "70000"}},
                                           UnfitCase{"PathIndex256",
                                                     MakeTable<CPathDataFile>,
                                                     "network",
                                                     CsvText(PATH_HEADER "1,256,10,0\n"),
                                                     2,
                                                     {"PathIndex", "256"}},
                                           UnfitCase{"PathLegMinusOne",
                                                     MakeTable<CPathDataFile>,
                                                     "network",
                                                     CsvText(PATH_HEADER "1,1,-1,0\n"),
                                                     2,
                                                     {"LegId", "-1"}},
                                           UnfitCase{"NodeIdMinusOne",
                                                     MakeTable<CRouteNodeDataFile>,
                                                     "network",
                                                     CsvText(NODE_HEADER "-1,x,y,0\n"),
                                                     2,
                                                     {"RouteNodeId", "-1"}},
                                           UnfitCase{"CategoryId256",
                                                     MakeTable<CRouteCategoryDataFile>,
                                                     "network",
                                                     CsvText(CATEGORY_HEADER "256,x\n"),
                                                     2,
                                                     {"RouteCategoryId", "256"}},
                                           UnfitCase{"LegFileNameOf33Bytes",
                                                     MakeTable<CLegDataFile>,
                                                     "network",
                                                     CsvText(LEG_HEADER
                                                             "8,x,1,2,ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456,0\n"),
                                                     2,
                                                     {"LegFileName"}}),
                         UnfitCaseName);

// Compare the 33-byte name among the unfit lines above, which is refused. Here the names fit their
// field, so all three legs load and stay in the table, but two of them are reported as problems
// because no segment file could be loaded by them.
TEST_F(RouteNetwork, ALegWhoseFileNameCannotNameASegmentFileIsReportedByItsId)
{
    CopyFixture("network");
    WriteData(routeFile("Leg.csv"), "LegId,Description,OriginId,DestinationId,LegFileName,Reversible\n"
                                    "10,Fine,1,2,AlphaBeta,1\n14,Escape,1,2,../../secret,0\n"
                                    "15,Long,1,2,ABCDEFGHIJKLMNOPQRSTUVWXYZ012345,0\n");
    CLegDataFile legs;
    ASSERT_EQ(legs.Load(), 0) << "the table loads; loading the leg's segment file is refused";
    EXPECT_EQ(legs.GetCount(), 3);
    EXPECT_EQ(legs.GetProblems().size(), 2u) << Problems(legs);
    // HasProblem wants all the pieces in one problem text, so the leg's id has to stand beside its
    // own reason. The name of leg 15 is 26 letters and 6 digits, 32 bytes, one more than the 31
    // allowed.
    EXPECT_TRUE(HasProblem(legs, {"Leg 14", "\"../../secret\"", "\"..\""})) << Problems(legs);
    EXPECT_TRUE(HasProblem(legs, {"Leg 15", "32 bytes", "at most 31"})) << Problems(legs);
}

// --- Record operations of routes --------------------------------------------------------

TEST_F(RouteNetwork, AddingARouteTurnsCommasIntoBlanksInTheTableAndTheCallersRecord)
{
    CopyFixture("network");
    CRouteDataFile routes;
    ASSERT_EQ(routes.Load(), 0);
    CRouteData route;
    route.m_RouteId = 6;
    route.m_Description = "Coast, hills";
    route.m_OldRouteFileName = "a,b";
    route.m_OriginId = 1;
    route.m_DestinationId = 2;
    route.m_RouteCategoryId = 3;
    ASSERT_EQ(routes.AddRoute(route, true), 0);
    // The comma becomes a blank and the blank after it stays, hence two blanks. The comma is what
    // separates fields in the CSV, so the text is changed before it is stored, and the caller's
    // record shows the text that was really kept.
    EXPECT_EQ(route.m_Description, "Coast  hills");
    EXPECT_EQ(route.m_OldRouteFileName, "a b");
    CRouteData stored;
    ASSERT_EQ(routes.GetRoute(stored, 6), 0);
    EXPECT_EQ(stored.m_Description, "Coast  hills");

    // The copy has id 6, which is now taken. Its comma must survive the refusal: a caller may
    // correct the id and try again, and nothing of the text may be lost by the failed attempt.
    CRouteData twin = route;
    twin.m_Description = "x,y";
    EXPECT_EQ(routes.AddRoute(twin, true), -1);
    EXPECT_EQ(twin.m_Description, "x,y") << "a refused record is left as it was";

    CRouteData counted;
    counted.m_Description = "a,b,c";
    counted.m_OldRouteFileName = ",";
    // The commas of both texts are counted together: two in the description and one in the old
    // file name.
    EXPECT_EQ(CRouteDataFile::RemoveCommas(counted), 3);
    EXPECT_EQ(counted.m_Description, "a b c");
}

TEST_F(RouteNetwork, ADeletedShippedRouteStaysDeletedOverItsShippedFiles)
{
    CopyFixture("network");
    const std::string shippedCsv = ReadData(routeFile("Route.csv"));
    {
        CRouteDataFile routes;
        ASSERT_EQ(routes.Load(), 0);
        // Taken after the load, for a cache the load may have written; the CSV above is taken
        // before it, as shipped files are not to be changed by loading or by deleting.
        const std::string shippedCache = ReadData(routeFile("Route.dat"));
        CRouteData key;
        key.m_RouteId = 2;
        ASSERT_EQ(routes.DeleteRoute(key, true), 0);
        EXPECT_EQ(ReadData(routeFile("Route.dat")), shippedCache);
        EXPECT_EQ(routes.DeleteRoute(key, true), -1);
    }
    EXPECT_EQ(ReadData(routeFile("Route.csv")), shippedCsv);
    // A new table stands for the next start of the program. The shipped CSV still lists route 2,
    // so its absence here can come only from what the deletion left in the user's folder; route 3
    // shows that its neighbour was not taken along.
    CRouteDataFile routes;
    ASSERT_EQ(routes.Load(), 0);
    CRouteData route;
    EXPECT_EQ(routes.GetRoute(route, 2), -1);
    EXPECT_EQ(routes.GetRoute(route, 3), 0);
}

// --- The route builder and the route deletion ---------------------------------------------

class UserRoutes : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        CopyFixture("network");
        m_RouteTable = std::make_unique<CRouteDataFile>(); // after the folders are set
        m_PathTable = std::make_unique<CPathDataFile>();
        m_LegTable = std::make_unique<CLegDataFile>();
        ASSERT_EQ(m_RouteTable->Load(), 0);
        ASSERT_EQ(m_PathTable->Load(), 0);
        ASSERT_EQ(m_LegTable->Load(), 0);
    }
    ROUTE_STEP step(int legId, bool reversed) const
    {
        // The step carries the whole leg record, not just its id, since the route's ends and its
        // Reversible flag are worked out from the legs. EXPECT is used because gtest's ASSERT
        // macros return without a value and cannot stand in a function that returns one.
        ROUTE_STEP s;
        EXPECT_EQ(m_LegTable->GetLeg(s.leg, legId), 0);
        s.reversed = reversed;
        return s;
    }
    // The route and its legs as a fresh start-up loads them.
    std::vector<CPathData> reloadedPath(int routeId, CRouteData& route) const
    {
        // New tables are made so that the answer comes from the files and not from the tables the
        // test changed. When the route is not found, the failed look-up leaves route with id -1,
        // which callers check; when it is found, it must be one of the user's records and not a
        // shipped one.
        CRouteDataFile routes;
        CPathDataFile paths;
        EXPECT_EQ(routes.Load(), 0);
        EXPECT_EQ(paths.Load(), 0);
        if (routes.GetRoute(route, routeId) == 0) {
            EXPECT_TRUE(routes.IsUserRecord(routes.FindRoute(route)));
        }
        return paths.GetRoutePath(routeId);
    }

    // Both tables in memory and their user files.
    std::vector<std::string> State() const
    {
        // Records are listed by index, so a record put back in another place makes two states
        // differ even if nothing else has changed. Whether a route is the user's is included too.
        // A user file that is not there counts as empty text.
        std::vector<std::string> out;
        CRouteData r;
        for (int i = 0; m_RouteTable->GetRecord(r, i) == 0; ++i)
            out.push_back("route " + std::to_string(r.m_RouteId) + "|" + r.m_Description + "|" +
                          std::to_string(m_RouteTable->IsUserRecord(m_RouteTable->FindRoute(r))));
        CPathData p;
        for (int i = 0; m_PathTable->GetRecord(p, i) == 0; ++i)
            out.push_back("path " + std::to_string(p.m_RouteId) + "|" + std::to_string(p.m_PathIndex) + "|" +
                          std::to_string(p.m_LegId) + "|" + std::to_string(p.m_Reversed));
        for (const char* file : {"RouteU.csv", "RouteU.dat", "PathU.csv", "PathU.dat"})
            out.push_back(std::string(file) + ": " + ReadUser(routeFile(file)));
        return out;
    }

    std::unique_ptr<CRouteDataFile> m_RouteTable;
    std::unique_ptr<CPathDataFile> m_PathTable;
    std::unique_ptr<CLegDataFile> m_LegTable;
};

TEST_F(UserRoutes, AreNumberedAboveTheShippedRange)
{
    // The fixture's user route has 5000, so the next is one above it. User ids start at 5000 and
    // shipped ones end at 4999, which the two checks below fix on both sides of the border.
    EXPECT_EQ(m_RouteTable->GetNextUserRouteId(), 5001);
    EXPECT_TRUE(CRouteDataFile::IsBuiltInRoute(4999));
    EXPECT_FALSE(CRouteDataFile::IsBuiltInRoute(5000));
    CRouteDataFile shippedOnly;
    // Both the CSV and the cache of the user's routes go, so that neither can bring route 5000
    // back. The table was made before this but reads its files at Load, and a missing user part is
    // no failure: the first user id is then free.
    std::filesystem::remove(UserDir() / routeFile("RouteU.csv"));
    std::filesystem::remove(UserDir() / routeFile("RouteU.dat"));
    ASSERT_EQ(shippedOnly.Load(), 0);
    EXPECT_EQ(shippedOnly.GetNextUserRouteId(), 5000);
}

TEST_F(UserRoutes, ABuiltRouteTakesItsEndsFromItsLegsAndSavesWithItsPath)
{
    CRouteData route;
    route.m_Description = "Out, and on";
    route.m_RouteCategoryId = 3;
    // The caller gives no id and no ends. They are filled in here: the next free id 5001, the
    // origin of the first leg (1) and the destination of the last (3). The description loses its
    // comma as in AddRoute.
    ASSERT_EQ(m_RouteTable->AddUserRoute(route, {step(10, false), step(11, false)}, *m_PathTable), 0);
    EXPECT_EQ(route.m_RouteId, 5001);
    EXPECT_EQ(route.m_OriginId, 1);
    EXPECT_EQ(route.m_DestinationId, 3);
    EXPECT_TRUE(route.m_Reversible) << "both legs are reversible";
    EXPECT_EQ(route.m_Description, "Out  and on");

    CRouteData reloaded;
    // Both tables are read back from the files, so this fails if the route was saved without its
    // legs or the legs without their route.
    const auto path = reloadedPath(5001, reloaded);
    EXPECT_EQ(reloaded.m_Description, "Out  and on");
    EXPECT_EQ(reloaded.m_OriginId, 1);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0].m_LegId, 10);
    EXPECT_EQ(path[1].m_LegId, 11);
    EXPECT_FALSE(path[1].m_Reversed);
}

TEST_F(UserRoutes, AReversedFirstLegStartsTheRouteAtItsDestination)
{
    CRouteData route;
    route.m_RouteCategoryId = 3;
    ASSERT_EQ(
        m_RouteTable->AddUserRoute(route, {step(11, true), step(12, false), step(11, false)}, *m_PathTable),
        0);
    // Leg 11 runs from node 2 to node 3. Driven in reverse as the first step it starts at 3, and
    // driven forwards as the last step it ends at 3. One leg that cannot be reversed, here leg 12,
    // is enough to make the whole route not reversible.
    EXPECT_EQ(route.m_OriginId, 3);
    EXPECT_EQ(route.m_DestinationId, 3);
    EXPECT_FALSE(route.m_Reversible) << "the loop leg is not reversible";
    const auto path = m_PathTable->GetRoutePath(route.m_RouteId);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_TRUE(path[0].m_Reversed);
    EXPECT_FALSE(path[2].m_Reversed);
}

TEST_F(UserRoutes, ARefusedRouteLeavesBothTablesAsTheyWere)
{
    const int routes = m_RouteTable->GetCount();
    const int paths = m_PathTable->GetCount();
    CRouteData route;
    // 33 bytes are too many for the description. The legs themselves are fine, so the path table
    // would have taken them: the refusal must come before or undo them, as the empty path of 5001,
    // the id the route would have had, confirms.
    route.m_Description = std::string(33, 'x');
    route.m_RouteCategoryId = 3;
    EXPECT_EQ(m_RouteTable->AddUserRoute(route, {step(10, false), step(11, false)}, *m_PathTable),
              RECORD_DOES_NOT_FIT);
    EXPECT_EQ(m_RouteTable->GetCount(), routes);
    EXPECT_EQ(m_PathTable->GetCount(), paths);
    EXPECT_TRUE(m_PathTable->GetRoutePath(5001).empty());

    route.m_Description = "Too many legs";
    // The description now fits, so the number of legs alone can be the reason. PathIndex runs from
    // 0 to 255, which allows 256 legs.
    EXPECT_EQ(m_RouteTable->AddUserRoute(route, std::vector<ROUTE_STEP>(257, step(12, false)), *m_PathTable),
              RECORD_DOES_NOT_FIT)
        << "a 257th leg would need PathIndex 256";
    EXPECT_EQ(m_PathTable->GetCount(), paths);
    // An empty list has its own result, which lets a caller tell a route without legs from one
    // whose texts or numbers do not fit.
    EXPECT_EQ(m_RouteTable->AddUserRoute(route, {}, *m_PathTable), ADD_ROUTE_WITHOUT_LEGS);
    EXPECT_EQ(m_RouteTable->GetCount(), routes);
}

TEST_F(UserRoutes, DeletingOneDeletesEveryPathRecordOfItAndSaves)
{
    // A record past a gap belongs to the route too, and must not be left to
    // join the next route built with this id.
    WriteUser(routeFile("PathU.csv"),
              "RouteId,PathIndex,LegId,Reversed\n5000,0,11,1\n5000,1,10,1\n5000,3,12,0\n");
    // The table was loaded in SetUp, before the file was rewritten, so it has to load again to
    // hold the record past the gap.
    ASSERT_EQ(m_PathTable->Load(), 0);
    const int paths = m_PathTable->GetCount();
    ASSERT_EQ(m_RouteTable->DeleteUserRoute(5000, *m_PathTable), 0);
    // PathIndex 0, 1 and 3. GetRoutePath would give the first two alone, as it stops at the
    // missing 2, so a deletion based on it would leave the third behind.
    EXPECT_EQ(m_PathTable->GetCount(), paths - 3);
    CRouteData gone;
    EXPECT_TRUE(reloadedPath(5000, gone).empty());
    EXPECT_EQ(gone.m_RouteId, -1);
    CPathDataFile reloaded;
    ASSERT_EQ(reloaded.Load(), 0);
    CPathData path;
    // Asked for by its key, since the empty path above does not prove that the record at index 3
    // is gone: without index 0 the walk would end before reaching it.
    EXPECT_EQ(reloaded.GetPath(path, 5000, 3), -1);

    CRouteData rebuilt;
    rebuilt.m_RouteCategoryId = 3;
    // Deleting 5000 makes that id free again. Four legs are used on purpose, because they need
    // PathIndex 0 to 3, and a leftover record under 5000,3 would stand in the way of the last one.
    ASSERT_EQ(m_RouteTable->AddUserRoute(
                  rebuilt, {step(10, false), step(11, false), step(12, false), step(11, true)}, *m_PathTable),
              0);
    EXPECT_EQ(rebuilt.m_RouteId, 5000);
}

TEST_F(UserRoutes, ShippedRoutesAreNotDeletedNorAreMissingOnes)
{
    const int paths = m_PathTable->GetCount();
    // The id decides this: 3 lies below 5000 and is refused with a result of its own. 5555 lies in
    // the user's range but no such route exists, so it is an ordinary -1. Neither may touch the
    // path table first.
    EXPECT_EQ(m_RouteTable->DeleteUserRoute(3, *m_PathTable), DELETE_BUILT_IN_ROUTE);
    EXPECT_EQ(m_RouteTable->DeleteUserRoute(5555, *m_PathTable), -1);
    EXPECT_EQ(m_PathTable->GetCount(), paths);
    CRouteData route;
    EXPECT_EQ(m_RouteTable->GetRoute(route, 3), 0);
    EXPECT_EQ(m_PathTable->GetRoutePath(3).size(), 2u);
}

// A built route and a deleted one each change two tables; a write of either
// that fails must leave both as they were, in memory and on the disk, or the
// next start would find a route without its legs, or legs of no route.
struct FailedRouteSave {
    const char* name;
    bool add;            // build a route, else delete route 5000
    const char* failing; // the user file whose writes fail
};

class FailedRouteSaves : public UserRoutes, public ::testing::WithParamInterface<FailedRouteSave> {
protected:
    void TearDown() override
    {
        // The fault is set for the whole CDataFile class, not for one table, so it would reach
        // later tests. Clearing it here covers a test that leaves early through an ASSERT, before
        // its own clearing.
        CDataFile::SetWriteFaultForTests({});
        UserRoutes::TearDown();
    }
};

TEST_P(FailedRouteSaves, LeaveBothTablesAsTheyWere)
{
    // A path record among other routes' records, so that it must go back to its place.
    WriteUser(routeFile("PathU.csv"),
              "RouteId,PathIndex,LegId,Reversed\n5000,0,11,1\n4001,0,10,0\n5000,1,10,1\n");
    ASSERT_EQ(m_PathTable->Load(), 0);
    // Writes the cache from the records just loaded, so that PathU.dat matches the CSV written by
    // hand before the state is taken. State compares the bytes of both files.
    ASSERT_EQ(m_PathTable->WriteBinaryFile(), 0);
    const std::vector<std::string> before = State();
    const std::string failing = GetParam().failing;
    // The whole file name is compared, so one of the four user files fails and the others can
    // still be written. The save must therefore also take back what it had already written to
    // them.
    CDataFile::SetWriteFaultForTests(
        [failing](const std::string& path) { return std::filesystem::path(path).filename() == failing; });
    if (GetParam().add) {
        CRouteData route;
        route.m_RouteCategoryId = 3;
        EXPECT_EQ(m_RouteTable->AddUserRoute(route, {step(10, false), step(11, false)}, *m_PathTable),
                  ADD_SAVE_FAILED);
        EXPECT_EQ(route.m_RouteId, -1) << "the caller's record is left as it was";
    } else {
        EXPECT_EQ(m_RouteTable->DeleteUserRoute(5000, *m_PathTable), DELETE_SAVE_FAILED);
    }
    CDataFile::SetWriteFaultForTests({});
    // The lines of route 5000 stand on both sides of 4001, so after a failed deletion both have to
    // return to their own places; appended at the end they would give another order and fail here.
    EXPECT_EQ(State(), before);
    CRouteData reloaded;
    const auto path = reloadedPath(5000, reloaded);
    EXPECT_EQ(reloaded.m_RouteId, 5000);
    EXPECT_EQ(path.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedRouteSaves,
                         ::testing::Values(FailedRouteSave{"AddPathCache", true, "PathU.dat"},
                                           FailedRouteSave{"AddPathCsv", true, "PathU.csv"},
                                           FailedRouteSave{"AddRouteCache", true, "RouteU.dat"},
                                           FailedRouteSave{"AddRouteCsv", true, "RouteU.csv"},
                                           FailedRouteSave{"DeletePathCache", false, "PathU.dat"},
                                           FailedRouteSave{"DeletePathCsv", false, "PathU.csv"},
                                           FailedRouteSave{"DeleteRouteCache", false, "RouteU.dat"},
                                           FailedRouteSave{"DeleteRouteCsv", false, "RouteU.csv"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The disk fails between the two tables' files: those of the table written
// second cannot be written, nor could any that took the first table's change
// back. Nothing of the change may reach the files, where legs of no route
// would stand in the way of every route built later; the user is told once,
// and the next start builds a route under the id this one would have had.
struct FailingDiskRouteChange {
    const char* name;
    bool add;         // build a route, else delete route 5000
    const char* from; // the disk fails from the first write of these files on
};

class FailingDiskRouteChanges : public UserRoutes,
                                public ::testing::WithParamInterface<FailingDiskRouteChange> {};

TEST_P(FailingDiskRouteChanges, WriteNothingAndLeaveTheNextStartFree)
{
    const std::vector<std::string> before = State();
    {
        const CScopedRecordingSink sink;
        // Unlike the fault above, this one does not end with the named file: from its first match
        // on, all later writes fail as well, so a change already written could not be taken back.
        // The scope ends before the next start is tried below.
        const CWritesFailFrom failing(GetParam().from);
        if (GetParam().add) {
            CRouteData route;
            route.m_RouteCategoryId = 3;
            EXPECT_EQ(m_RouteTable->AddUserRoute(route, {step(10, false), step(11, false)}, *m_PathTable),
                      ADD_SAVE_FAILED);
        } else {
            EXPECT_EQ(m_RouteTable->DeleteUserRoute(5000, *m_PathTable), DELETE_SAVE_FAILED);
        }
        // SaveRefusedOpening sorts the two names, so the message has PathU.csv first whichever
        // table failed.
        EXPECT_TRUE(ToldOnce(sink, {SaveRefusedOpening(UserDir() / routeFile("RouteU.csv"),
                                                       UserDir() / routeFile("PathU.csv")),
                                    "could not be written", "Nothing was written."}));
    }
    EXPECT_EQ(State(), before);

    // New tables, as at the next start. Route 5000 is still there after either change, so the new
    // route gets 5001, the id the failed add would have had; a leg left behind under 5001 would
    // have pushed it further.
    CRouteDataFile routes;
    CPathDataFile paths;
    ASSERT_EQ(routes.Load(), 0);
    ASSERT_EQ(paths.Load(), 0);
    CRouteData route;
    route.m_RouteCategoryId = 3;
    EXPECT_EQ(routes.AddUserRoute(route, {step(12, false)}, paths), 0) << Problems(paths);
    EXPECT_EQ(route.m_RouteId, 5001);
    EXPECT_EQ(paths.GetRoutePath(5000).size(), 2u);
}

// Adding writes the path files first and the route files second; deleting does it the other way
// round. So each change is tried with the disk failing from its first table on and with it failing
// between the two.
INSTANTIATE_TEST_SUITE_P(Cases, FailingDiskRouteChanges,
                         ::testing::Values(FailingDiskRouteChange{"AddFailingAtTheRoutes", true, "RouteU"},
                                           FailingDiskRouteChange{"AddFailingAtThePaths", true, "PathU"},
                                           FailingDiskRouteChange{"DeleteFailingAtTheRoutes", false,
                                                                  "RouteU"},
                                           FailingDiskRouteChange{"DeleteFailingAtThePaths", false, "PathU"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Legs of a route that the routes do not hold, as a start finds them: set
// aside and told once, with a copy of the file as it was; a route that
// another program saved since the routes were read keeps its legs; legs
// that cannot be taken out stay, told why; and without the locks nothing
// is done, and nothing more told than the load told.
TEST_F(UserRoutes, AStartSetsAsideTheLegsOfNoRoute)
{
    // Route 5000 is among the user's routes. 5001 with one leg and 5003 with two are not, and the
    // gap between them shows that the ids are collected from the records, not counted up.
    const std::string legs = "RouteId,PathIndex,LegId,Reversed\n5000,0,11,1\n5000,1,10,1\n"
                             "5001,0,12,0\n5003,0,12,0\n5003,1,12,0\n";
    const std::filesystem::path csv = UserDir() / routeFile("PathU.csv");
    const std::filesystem::path bad = csv.string() + ".bad";
    const std::string routes = (UserDir() / routeFile("RouteU.csv")).string();
    const std::filesystem::path lock = UserDir() / routeFile("RouteU.lock");
    struct Case {
        const char* name;
        const char* failFrom;  // the files whose writes fail, or null
        bool lockRefused;      // the routes' lock file a symbolic link
        const char* told;      // a piece of the one message, or null for none
        // Also decides what the files must look like afterwards: an empty list means that the legs
        // were taken out and a copy kept, and ids in it mean that the file is unchanged and no
        // copy exists.
        std::vector<int> left; // the routes of no route whose legs stay
    };
    const Case cases[] = {
        {"set aside", nullptr, false, "They were taken out of it", {}},
        {"not to be written", "PathU", false, "They could not be taken out of it", {5001, 5003}},
        {"without the locks", nullptr, true, nullptr, {5001, 5003}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same files. A copy left by the case before would make the
        // check that none exists fail, so it goes first.
        std::filesystem::remove(bad);
        WriteUser(routeFile("PathU.csv"), legs);
        ASSERT_EQ(m_PathTable->Load(), 0);
        // Done after the load, so that the lock is refused to the setting aside alone. A symbolic
        // link in the lock file's place is not accepted as a lock; it points to the routes' CSV,
        // which exists. The old lock file is removed first because a link cannot be made over it.
        if (c.lockRefused) {
            std::filesystem::remove(lock);
            std::filesystem::create_symlink(routes, lock);
        }
        // Made after the load, so whatever the load tells is not counted as a message of the
        // setting aside.
        const CScopedRecordingSink sink;
        {
            // Optional, so that the fault is set just for the case that names files. The block
            // ends it before anything is checked or loaded again.
            std::optional<CWritesFailFrom> failing;
            if (c.failFrom)
                failing.emplace(c.failFrom);
            m_RouteTable->SetAsideLegsOfNoRoute(*m_PathTable);
        }
        // Removes the link itself and not the CSV it points to, so the next case can have a proper
        // lock file again.
        std::filesystem::remove(lock);
        if (c.told) {
            EXPECT_TRUE(ToldOnce(sink, {"The file of your routes' legs, " + csv.string(),
                                        "legs of routes that are not among your routes (RouteId 5001, 5003)",
                                        c.told}));
        } else {
            EXPECT_TRUE(sink.Messages().empty());
        }
        std::vector<int> left;
        for (const int id : {5001, 5003})
            if (!m_PathTable->GetRoutePath(id).empty())
                left.push_back(id);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(m_PathTable->GetRoutePath(5000).size(), 2u);
        if (c.left.empty()) {
            EXPECT_NE(sink.Messages()[0].text.find("the file as it was is kept as " + bad.string() + "."),
                      std::string::npos);
            EXPECT_EQ(ReadFileBytes(bad), legs);
            EXPECT_EQ(ReadUser(routeFile("PathU.csv")),
                      "RouteId,PathIndex,LegId,Reversed\n5000,0,11,1\n5000,1,10,1\n");
        } else {
            EXPECT_FALSE(std::filesystem::exists(bad));
            EXPECT_EQ(ReadUser(routeFile("PathU.csv")), legs);
        }
    }

    // Another program saved route 5001 since this one read the routes: its
    // legs are legs of a route.
    WriteUser(routeFile("PathU.csv"), legs);
    // The route table is deliberately not loaded again: in memory it still lacks 5001 and 5003,
    // and the path table alone is reloaded. The legs can stay untouched only if the routes' file
    // is read afresh before deciding.
    WriteUser(routeFile("RouteU.csv"),
              ReadUser(routeFile("RouteU.csv")) + "5001,Theirs,3,3,,3,0\n5003,Too,3,3,,3,0\n");
    ASSERT_EQ(m_PathTable->Load(), 0);
    const CScopedRecordingSink sink;
    m_RouteTable->SetAsideLegsOfNoRoute(*m_PathTable);
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_EQ(ReadUser(routeFile("PathU.csv")), legs);
}

// Legs of a route that the routes do not hold (a change that an earlier
// version cut off between the two files) take no id from a route built
// later.
TEST_F(UserRoutes, LegsOfNoRouteTakeNoIdFromANewRoute)
{
    WriteUser(routeFile("PathU.csv"),
              "RouteId,PathIndex,LegId,Reversed\n5000,0,11,1\n5000,1,10,1\n5001,0,12,0\n5001,1,12,0\n");
    ASSERT_EQ(m_PathTable->Load(), 0);
    CRouteData route;
    route.m_RouteCategoryId = 3;
    ASSERT_EQ(m_RouteTable->AddUserRoute(route, {step(10, false)}, *m_PathTable), 0)
        << Problems(*m_PathTable);
    // Route 5000 is the highest route, so 5001 would come next, but two leftover legs hold its
    // keys. Taking 5001 would either be refused or give the new route a leg that is not its own;
    // 5002 is free in both tables, and the reload finds exactly the one leg given.
    EXPECT_EQ(route.m_RouteId, 5002);
    EXPECT_EQ(reloadedPath(5002, route).size(), 1u);
}
