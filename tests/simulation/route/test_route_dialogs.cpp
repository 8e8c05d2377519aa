// What the route selection and the route builder list, select, save and
// delete, on a small network (route_network_fixture.h).
#include "simulation/route_builder.h"
#include "simulation/route_select.h"

#include "route_network_fixture.h"

#include "datafiles/data_file_test_support.h"
#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_category_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/route_node_data_file.h"
#include "foundation/message_sink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// The rows keep their order, so comparing the result with a list of texts checks the sorting and
// the number of rows as well as the texts.
std::vector<std::string> RowTexts(const std::vector<LISTBOX_ENTRY>& rows)
{
    std::vector<std::string> texts;
    for (const LISTBOX_ENTRY& row : rows)
        texts.push_back(row.text);
    return texts;
}

// A row of -1, which the dialogs give when nothing is selected, or one past the end comes back as
// "(none)". A lost selection then fails as a plain text mismatch instead of reading outside the
// vector. The sign is tested before the cast, since -1 as std::size_t would be a huge index.
std::string SelectedText(const std::vector<LISTBOX_ENTRY>& rows, int row)
{
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)].text
                                                           : "(none)";
}

// The dialogs work on the fixture's own tables, which Network() hands to them, so a deletion made
// through a dialog shows up in m_Routes and m_Paths at once and the tests can look there for its
// effect.
class RouteDialogNetwork : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        // The network's files have to be on disk before LoadTables reads them. An ASSERT that
        // fails there during SetUp keeps GoogleTest from running the test body.
        WriteRouteNetwork(DataDir(), UserDir(), UserRoutes());
        LoadTables();
    }
    void TearDown() override
    {
        // The fault is set through a static function, so it is not tied to the life of this
        // fixture. Clearing it here keeps refused writes away from the tests that run next,
        // however the test body ended.
        CDataFile::SetWriteFaultForTests({});
        DataFolderTest::TearDown();
    }
    // SetUp asks this, not the constructor, so that the answer of a derived fixture such as
    // FirstUserRoute counts. While a base constructor runs, an override is not yet in effect.
    virtual bool UserRoutes() const { return true; }

    // Besides SetUp, tests call this after a save. New table objects replace the old ones, so what
    // they hold afterwards was read from disk. A dialog made earlier was given the replaced tables
    // and must not be used after a reload; make a new one from a fresh Network().
    void LoadTables()
    {
        m_Routes = std::make_unique<CRouteDataFile>();
        m_Legs = std::make_unique<CLegDataFile>();
        m_Paths = std::make_unique<CPathDataFile>();
        m_Nodes = std::make_unique<CRouteNodeDataFile>();
        m_Categories = std::make_unique<CRouteCategoryDataFile>();
        // Pointers to the common base let one loop load the five tables; Load returns 0 on
        // success.
        for (CDataFile* table : std::vector<CDataFile*>{m_Routes.get(), m_Legs.get(), m_Paths.get(),
                                                        m_Nodes.get(), m_Categories.get()})
            ASSERT_EQ(table->Load(), 0);
    }
    ROUTE_NETWORK Network() const { return {*m_Routes, *m_Legs, *m_Paths, *m_Nodes, *m_Categories}; }

    // Every user file of the route network, and both tables in memory.
    std::vector<std::string> TablesState() const
    {
        // Memory and disk go into one snapshot, so a failed save that put back one but not the
        // other still makes two snapshots differ. A path record for route 5000, position 0 and leg
        // 11 driven backwards would read "path 5000/0 11r".
        std::vector<std::string> out;
        CRouteData r;
        // Records are read by position until GetRecord returns something other than 0, so no count
        // is needed.
        for (int i = 0; m_Routes->GetRecord(r, i) == 0; ++i)
            out.push_back("route " + std::to_string(r.m_RouteId) + " " + r.m_Description);
        CPathData p;
        for (int i = 0; m_Paths->GetRecord(p, i) == 0; ++i)
            out.push_back("path " + std::to_string(p.m_RouteId) + "/" + std::to_string(p.m_PathIndex) + " " +
                          std::to_string(p.m_LegId) + (p.m_Reversed ? "r" : ""));
        for (const char* file : {"RouteU.csv", "RouteU.dat", "PathU.csv", "PathU.dat"})
            out.push_back(std::string(file) + ": " + ReadUser(std::string("Route Files/") + file));
        return out;
    }

    // Every write into the user folder fails from now on, as in a folder
    // that cannot be written.
    void FailUserWrites() const
    {
        // The folder is copied into the lambda because the callback is still used after this
        // function has returned. Searching with rfind from position 0 can match at the start of
        // the path and nowhere else, so this is a test for the prefix.
        const std::string user = UserDir().string();
        CDataFile::SetWriteFaultForTests(
            [user](const std::string& path) { return path.rfind(user, 0) == 0; });
    }

    CScopedRecordingSink m_Sink; // answers the question with its default: Yes
    std::unique_ptr<CRouteDataFile> m_Routes;
    std::unique_ptr<CLegDataFile> m_Legs;
    std::unique_ptr<CPathDataFile> m_Paths;
    std::unique_ptr<CRouteNodeDataFile> m_Nodes;
    std::unique_ptr<CRouteCategoryDataFile> m_Categories;
};

// --- Route selection ----------------------------------------------------------------

using RouteSelection = RouteDialogNetwork;

// Route 1 is stored from Aston to Cray. In reverse its origin and destination swap, the legs are
// listed last to first and the ends of each leg swap too, while the description stays "Coast run".
TEST_F(RouteSelection, OpensOnTheCurrentRouteInEitherDirection)
{
    struct Case {
        bool reversed;
        const char* origin;
        std::vector<std::string> legs;
        const char* name;
    };
    for (const Case& c : {Case{false,
                               "Aston, North",
                               {"Aston, North to Brill, South (Shore)", "Brill, South to Cray, East (Ridge)"},
                               "Aston, North to Cray, East (Coast run)"},
                          Case{true,
                               "Cray, East",
                               {"Cray, East to Brill, South (Ridge)", "Brill, South to Aston, North (Shore)"},
                               "Cray, East to Aston, North (Coast run)"}}) {
        CRouteSelect select(Network());
        // The route has to be set before Open, which fills the lists and makes its selections from
        // it.
        ASSERT_EQ(select.SetCurrentRoute(1, c.reversed), 0);
        select.Open();
        EXPECT_EQ(SelectedText(select.Categories(), select.GetCategory()), "Local");
        EXPECT_EQ(SelectedText(select.Origins(), select.GetOrigin()), c.origin);
        ASSERT_GE(select.GetDestination(), 0);
        // The key of a destination row is the route id. It tells routes apart that share both
        // ends, where the place name alone would not.
        EXPECT_EQ(select.Destinations()[static_cast<std::size_t>(select.GetDestination())].key, 1);
        EXPECT_EQ(select.PathRows(), c.legs) << "in the order they are driven";
        EXPECT_EQ(select.PathName(), c.name);
        EXPECT_EQ(select.GetChoice().m_RouteId, 1);
        EXPECT_EQ(select.GetChoice().m_Reversed, c.reversed);
    }
}

TEST_F(RouteSelection, WithoutARouteShowsCategoryZeroAndItsFirstOriginAndDestination)
{
    CRouteSelect select(Network());
    // No route has the id 77, so the call returns -1 and Open falls back to its defaults. The
    // reversed flag given with the unknown id is dropped too, as the choice further down shows.
    EXPECT_EQ(select.SetCurrentRoute(77, true), -1);
    select.Open();
    EXPECT_EQ(RowTexts(select.Categories()),
              (std::vector<std::string>{"Delivery", "Local", "Regional", "Transit"}));
    // GetCategory returns a row and not a category id: "Local" is category 0 but sorts second, so
    // the row is 1.
    EXPECT_EQ(SelectedText(select.Categories(), select.GetCategory()), "Local");
    EXPECT_EQ(RowTexts(select.Origins()), (std::vector<std::string>{"Aston, North", "Brill, South",
                                                                    "Cray, East", "Dunmore, West", "Eyre"}))
        << "the ends of reversible routes too, each once";
    EXPECT_EQ(select.GetOrigin(), 0);
    // Every category's routes leave Aston; a route without a description
    // ends in "()", one of 100 or 101 is its description alone.
    EXPECT_EQ(RowTexts(select.Destinations()),
              (std::vector<std::string>{"Brill, South ()", "Cray, East (Back home)", "Cray, East (Coast run)",
                                        "Harbour"}));
    EXPECT_EQ(select.GetDestination(), 0);
    // Row 0, "Brill, South ()", belongs to route 2; the order of the rows says nothing about the
    // ids.
    EXPECT_EQ(select.GetChoice().m_RouteId, 2);
    EXPECT_FALSE(select.GetChoice().m_Reversed);
    EXPECT_EQ(select.PathRows(), (std::vector<std::string>{"Aston, North to Brill, South (Shore)"}));
    EXPECT_TRUE(select.AreRouteButtonsEnabled());
}

// Outside the urban categories a route whose legs are listed is chosen
// first, not an urban route sorted before it, whose path stays empty.
TEST_F(RouteSelection, AnOriginOpensOnADestinationThatListsItsLegs)
{
    // The Local category from Aston: Harbour (urban) renamed to sort first,
    // the regional route after it is chosen.
    CRouteData key;
    key.m_RouteId = 5;
    // FindRoute returns a pointer to the record in memory, so the new name reaches the dialog
    // without a save. It has to be changed before Open builds and sorts the lists.
    CRouteData* harbour = m_Routes->FindRoute(key);
    ASSERT_TRUE(harbour);
    harbour->m_Description = "Aaa harbour";
    CRouteSelect select(Network());
    select.Open();
    EXPECT_EQ(RowTexts(select.Destinations()).front(), "Aaa harbour");
    // "Aaa harbour" is in row 0 but has no legs to list, so the selection passes over it to the
    // next row.
    EXPECT_EQ(SelectedText(select.Destinations(), select.GetDestination()), "Brill, South ()");
    EXPECT_EQ(select.PathRows(), (std::vector<std::string>{"Aston, North to Brill, South (Shore)"}));

    // In an urban category the first row, as before.
    select.SelectCategory(FindRow(select.Categories(), 101));
    EXPECT_EQ(SelectedText(select.Destinations(), select.GetDestination()), "Aaa harbour");
}

TEST_F(RouteSelection, AReversibleRouteEnteredAtItsDestinationIsReversed)
{
    CRouteSelect select(Network());
    select.Open();
    select.SelectOrigin(FindRow(select.Origins(), 3));
    // The list for Cray, node 3, mixes routes that start there, such as 5000 "Back home", with
    // reversible routes that end there, such as 1 "Coast run". The second kind shows its stored
    // origin as the destination.
    EXPECT_EQ(RowTexts(select.Destinations()),
              (std::vector<std::string>{"Aston, North (Back home)", "Aston, North (Coast run)",
                                        "Brill, South (Old road)", "Dunmore, West (Hill climb)"}));
    select.SelectDestination(FindRow(select.Destinations(), 1));
    EXPECT_EQ(select.GetChoice().m_RouteId, 1);
    EXPECT_TRUE(select.GetChoice().m_Reversed);
    EXPECT_EQ(select.PathRows().front(), "Cray, East to Brill, South (Ridge)");
    select.SelectDestination(FindRow(select.Destinations(), 5000));
    // The choice was reversed a moment ago. Picking a route that starts here has to clear the
    // flag, although the origin has not changed.
    EXPECT_FALSE(select.GetChoice().m_Reversed) << "route 5000 starts at Cray";
    EXPECT_EQ(select.PathRows(), (std::vector<std::string>{"Cray, East to Brill, South (Ridge)",
                                                           "Brill, South to Aston, North (Shore)"}))
        << "its legs are stored backwards";
}

TEST_F(RouteSelection, UrbanCategoriesShowTheDescriptionAloneAndNoLegs)
{
    // Each tuple holds a category id, the id of a route in it and that route's description, which
    // is expected as the whole path name, without the two ends.
    for (const auto& [category, routeId, name] :
         std::vector<std::tuple<int, int, std::string>>{{100, 4, "Downtown"}, {101, 5, "Harbour"}}) {
        CRouteSelect select(Network());
        select.Open();
        select.SelectCategory(FindRow(select.Categories(), category));
        // The buttons are checked before a destination is picked and again after it, so neither
        // step may enable them.
        EXPECT_FALSE(select.AreRouteButtonsEnabled()) << category;
        select.SelectDestination(FindRow(select.Destinations(), routeId));
        EXPECT_EQ(select.GetChoice().m_RouteId, routeId);
        EXPECT_EQ(select.PathName(), name);
        EXPECT_TRUE(select.PathRows().empty());
        EXPECT_FALSE(select.AreRouteButtonsEnabled()) << "the chosen category decides";
        select.SelectCategory(FindRow(select.Categories(), 3));
        EXPECT_TRUE(select.AreRouteButtonsEnabled());
    }
    // Route 4 is the urban route of the first case. No SelectCategory call is made here, so Open
    // itself has to leave the buttons disabled.
    CRouteSelect opened(Network());
    ASSERT_EQ(opened.SetCurrentRoute(4, false), 0);
    opened.Open();
    EXPECT_FALSE(opened.AreRouteButtonsEnabled());
}

TEST_F(RouteSelection, CityAndRegionReorderTheListsAndKeepTheRoute)
{
    CRouteSelect select(Network());
    // Route 4999 is stored from Brill to Cray, so in reverse it starts at Cray.
    ASSERT_EQ(select.SetCurrentRoute(4999, true), 0);
    select.Open();
    EXPECT_EQ(SelectedText(select.Origins(), select.GetOrigin()), "Cray, East");
    // By city Cray is the third of the five origins, by region "East, Cray" is the first. The
    // selection therefore has to follow the place and not the row: keeping row 2 would land on
    // "North, Aston". Eyre has no region and reads the same in both orders.
    select.SetSortByCity(false);
    EXPECT_EQ(RowTexts(select.Origins()), (std::vector<std::string>{"East, Cray", "Eyre", "North, Aston",
                                                                    "South, Brill", "West, Dunmore"}));
    EXPECT_EQ(SelectedText(select.Origins(), select.GetOrigin()), "East, Cray");
    EXPECT_EQ(SelectedText(select.Destinations(), select.GetDestination()), "South, Brill (Old road)");
    EXPECT_EQ(select.GetChoice().m_RouteId, 4999);
    EXPECT_TRUE(select.GetChoice().m_Reversed);
    EXPECT_EQ(select.PathName(), "Cray, East to Brill, South (Old road)") << "the path names cities first";
    select.SetSortByCity(true);
    EXPECT_EQ(SelectedText(select.Origins(), select.GetOrigin()), "Cray, East");
}

TEST_F(RouteSelection, AShippedRouteIsNotDeleted)
{
    CRouteSelect select(Network());
    // 4999 is the last id below 5000, where the numbers of user routes begin, so this tests the
    // border itself.
    ASSERT_EQ(select.SetCurrentRoute(4999, false), 0);
    select.Open();
    const auto before = TablesState();
    EXPECT_FALSE(select.DeleteCurrentRoute());
    // One message means that the refusal comes at once, without the question whether to delete.
    ASSERT_EQ(m_Sink.Messages().size(), 1u);
    EXPECT_EQ(
        m_Sink.Messages()[0].text,
        "This route was defined by QVR and cannot be deleted.\n\n'Brill, South to Cray, East (Old road)'");
    EXPECT_EQ(m_Sink.Messages()[0].flags, unsigned(MB_OK | MB_ICONERROR));
    EXPECT_EQ(TablesState(), before);
    EXPECT_EQ(select.GetChoice().m_RouteId, 4999);
}

TEST_F(RouteSelection, AUserRouteIsDeletedWithItsPathWhenTheUserSaysYes)
{
    CRouteSelect select(Network());
    ASSERT_EQ(select.SetCurrentRoute(5000, false), 0);
    select.Open();
    // The fixture's sink answers the question with Yes, so this call goes through to the deletion.
    ASSERT_TRUE(select.DeleteCurrentRoute());
    ASSERT_EQ(m_Sink.Messages().size(), 1u);
    EXPECT_EQ(m_Sink.Messages()[0].text, "Are you sure you want to permanently delete this route?\n\n'Cray, "
                                         "East to Aston, North (Back home)'");
    EXPECT_EQ(m_Sink.Messages()[0].caption, "Delete Route");
    EXPECT_EQ(m_Sink.Messages()[0].flags, unsigned(MB_YESNO | MB_ICONERROR));
    CRouteData gone;
    EXPECT_EQ(m_Routes->GetRoute(gone, 5000), -1);
    EXPECT_TRUE(m_Paths->GetRoutePath(5000).empty());
    // FindRow returns -1 for a key that no row has. The dialog has to refill its list, not just
    // change the tables.
    EXPECT_EQ(FindRow(select.Destinations(), 5000), -1);
    EXPECT_EQ(SelectedText(select.Origins(), select.GetOrigin()), "Cray, East");
    EXPECT_EQ(select.GetDestination(), 0) << "the origin's first destination is current";
    // With "Back home" gone, "Aston, North (Coast run)" moves up to row 0, and that is route 1.
    EXPECT_EQ(select.GetChoice().m_RouteId, 1);

    // The checks above looked at the tables in memory; those below look at what a new load finds
    // in the files.
    LoadTables();
    EXPECT_EQ(m_Routes->GetRoute(gone, 5000), -1) << "saved";
    EXPECT_TRUE(m_Paths->GetRoutePath(5000).empty());
    // The other user route still has its one leg, so the deletion takes out the path records of
    // route 5000 and leaves its neighbour's alone.
    EXPECT_EQ(m_Paths->GetRoutePath(5001).size(), 1u);
}

TEST_F(RouteSelection, ARouteIsKeptWhenTheUserSaysNo)
{
    // The recording sink would say Yes, so this one takes its place and answers No to whatever it
    // is asked.
    struct NoSink : CMessageSink {
        int Show(const std::string&, unsigned, unsigned) override { return IDNO; }
    } no;
    SetMessageSink(&no);
    CRouteSelect select(Network());
    ASSERT_EQ(select.SetCurrentRoute(5000, false), 0);
    select.Open();
    const auto before = TablesState();
    EXPECT_FALSE(select.DeleteCurrentRoute());
    // The sink is a local object, so it is taken out of use before it goes out of scope.
    SetMessageSink(nullptr);
    EXPECT_EQ(TablesState(), before);
}

TEST_F(RouteSelection, AFailedDeletionIsToldAndChangesNothing)
{
    CRouteSelect select(Network());
    ASSERT_EQ(select.SetCurrentRoute(5000, false), 0);
    select.Open();
    const auto before = TablesState();
    // The list is remembered apart from the tables, because the dialog could lose the row even
    // when the tables have been put back.
    const auto destinations = RowTexts(select.Destinations());
    FailUserWrites();
    EXPECT_FALSE(select.DeleteCurrentRoute());
    CDataFile::SetWriteFaultForTests({});
    // The question, then the one account of the refused save, which names
    // the records of both tables.
    ASSERT_EQ(m_Sink.Messages().size(), 2u);
    // Message 0 is the question, answered with Yes; the account of the failure follows it.
    const std::string& told = m_Sink.Messages()[1].text;
    EXPECT_EQ(told.rfind(SaveRefusedOpening(UserDir() / "Route Files" / "RouteU.csv",
                                            UserDir() / "Route Files" / "PathU.csv"),
                         0),
              0u)
        << told;
    // A refused deletion names RouteU.dat as the file that failed, whereas a refused save of a new
    // route names PathU.dat.
    EXPECT_NE(told.find((UserDir() / "Route Files" / "RouteU.dat").string() + " could not be written"),
              std::string::npos)
        << told;
    EXPECT_EQ(TablesState(), before);
    EXPECT_EQ(RowTexts(select.Destinations()), destinations);
    EXPECT_EQ(select.GetChoice().m_RouteId, 5000);
}

TEST_F(RouteSelection, AnOriginLeftWithoutRoutesStaysListedWithoutDestinations)
{
    CRouteSelect select(Network());
    ASSERT_EQ(select.SetCurrentRoute(5001, false), 0);
    select.Open();
    ASSERT_EQ(SelectedText(select.Origins(), select.GetOrigin()), "Eyre");
    // Route 5001 is the last one listed for Eyre. The deletion refills the destinations but leaves
    // the origins as they are, so Eyre stays selected above an empty list, the chosen id becomes
    // -1 and the path name has no value.
    ASSERT_TRUE(select.DeleteCurrentRoute());
    EXPECT_EQ(SelectedText(select.Origins(), select.GetOrigin()), "Eyre");
    EXPECT_TRUE(select.Destinations().empty());
    EXPECT_EQ(select.GetChoice().m_RouteId, -1);
    EXPECT_FALSE(select.PathName().has_value());
    // Here the origins are collected anew, and Eyre, node 5, is no longer an end of a listed
    // route.
    select.RefreshLists();
    EXPECT_EQ(FindRow(select.Origins(), 5), -1) << "until the lists are filled again";
}

TEST_F(RouteSelection, ABuiltRouteBecomesTheCurrentOne)
{
    CRouteSelect select(Network());
    select.Open();
    // RouteBuilt takes an id in the form that the builder's GetNewRouteId returns, where -1 means
    // that no route was saved.
    select.RouteBuilt(5001);
    EXPECT_EQ(SelectedText(select.Origins(), select.GetOrigin()), "Eyre");
    EXPECT_EQ(select.GetChoice().m_RouteId, 5001);
    select.RouteBuilt(-1);
    EXPECT_EQ(select.GetChoice().m_RouteId, 2) << "none saved: category 0's first route";
}

// --- Route builder ------------------------------------------------------------------

using RouteBuilding = RouteDialogNetwork;

// Picks the end point with that node id and adds its leg.
bool AddTo(CRouteBuilder& builder, int nodeId)
{
    // The row is looked up by node id, so the node must be among the end points offered from the
    // current start. A successful AddLeg makes that end point the next start, which is why several
    // calls in a row build a connected path.
    builder.SelectEndPoint(FindRow(builder.EndPoints(), nodeId));
    return builder.AddLeg();
}

TEST_F(RouteBuilding, OffersEveryLegStartAndEachLegOnlyInTheDirectionsItMayBeDriven)
{
    CRouteBuilder builder(Network());
    builder.Open();
    EXPECT_EQ(SelectedText(builder.Categories(), builder.GetCategory()), "Local");
    // "Gorse, West" is absent here although it is an end point from Dunmore: no leg may be driven
    // out of it, so a path cannot start there.
    EXPECT_EQ(RowTexts(builder.StartPoints()),
              (std::vector<std::string>{"Aston, North", "Brill, South", "Cray, East", "Dunmore, West", "Eyre",
                                        "Fenwick, Bay"}));
    EXPECT_EQ(builder.GetStartPoint(), 0);
    builder.SelectStartPoint(FindRow(builder.StartPoints(), 3));
    EXPECT_EQ(RowTexts(builder.EndPoints()), (std::vector<std::string>{"Brill, South", "Dunmore, West"}));
    builder.SelectStartPoint(FindRow(builder.StartPoints(), 4));
    EXPECT_EQ(RowTexts(builder.EndPoints()), (std::vector<std::string>{"Eyre", "Gorse, West"}))
        << "the one-way leg from Cray is not offered backwards";
    builder.SetSortByCity(false);
    EXPECT_EQ(RowTexts(builder.StartPoints()).front(), "Bay, Fenwick");
}

TEST_F(RouteBuilding, ALegIsFoundInEitherDirectionButAOneWayLegOnlyForwards)
{
    CRouteBuilder builder(Network());
    builder.Open();
    builder.SelectStartPoint(FindRow(builder.StartPoints(), 3));
    // Leg 11 is stored from Brill to Cray. Starting at Cray, node 3, the builder has to match it
    // by its far end and mark the entry as reversed, while the text names the ends as they are
    // driven.
    ASSERT_TRUE(AddTo(builder, 2));
    EXPECT_EQ(builder.Path()[0].entry.legId, 11);
    EXPECT_TRUE(builder.Path()[0].entry.reversed) << "taken from its destination side";
    EXPECT_EQ(builder.Path()[0].text, "Cray, East to Brill, South");
    EXPECT_EQ(SelectedText(builder.StartPoints(), builder.GetStartPoint()), "Brill, South");

    // Eyre to Dunmore: leg 14 joins them first in table order but is one
    // way from Dunmore; leg 15 is driven.
    CRouteBuilder other(Network());
    other.Open();
    other.SelectStartPoint(FindRow(other.StartPoints(), 5));
    ASSERT_TRUE(AddTo(other, 4));
    EXPECT_EQ(other.Path()[0].entry.legId, 15);
    EXPECT_FALSE(other.Path()[0].entry.reversed);
}

TEST_F(RouteBuilding, APathThatReachesANodeNoLegLeavesEndsThere)
{
    CRouteBuilder builder(Network());
    builder.Open();
    builder.SelectStartPoint(FindRow(builder.StartPoints(), 4));
    ASSERT_TRUE(AddTo(builder, 7));
    // Gorse, node 7, would be the next start but is not in the list of start points, so nothing is
    // selected. Without a start there are no end points, and a further AddLeg is refused without
    // touching the path.
    EXPECT_EQ(builder.GetStartPoint(), -1);
    EXPECT_TRUE(builder.EndPoints().empty());
    EXPECT_FALSE(builder.AddLeg());
    EXPECT_EQ(builder.Path().size(), 1u);
}

struct BuiltRouteCase {
    const char* name;
    std::vector<int> nodes; // start, then each end point
    // The expected result: a single one-way leg anywhere in the path makes the whole route one
    // way.
    bool reversible;
};

// RouteDialogNetwork is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base class.
class BuiltRoutes : public RouteDialogNetwork, public ::testing::WithParamInterface<BuiltRouteCase> {};

TEST_P(BuiltRoutes, SaveTheRouteWithOnePathRecordPerLeg)
{
    const BuiltRouteCase& c = GetParam();
    CRouteBuilder builder(Network());
    builder.Open();
    builder.SelectCategory(FindRow(builder.Categories(), 3));
    builder.SelectStartPoint(FindRow(builder.StartPoints(), c.nodes.front()));
    // The loop begins at 1 because node 0 of the case was selected as the start. It stops at the
    // first leg that is missing, since the end points after it would be looked up from the wrong
    // place.
    for (std::size_t i = 1; i < c.nodes.size(); ++i)
        ASSERT_TRUE(AddTo(builder, c.nodes[i]));
    builder.Save("I-95, north");
    EXPECT_TRUE(m_Sink.Messages().empty());
    EXPECT_TRUE(builder.Path().empty());
    // The network's user routes already have 5000 and 5001, so the next number is 5002.
    ASSERT_EQ(builder.GetNewRouteId(), 5002);

    LoadTables();
    CRouteData route;
    ASSERT_EQ(m_Routes->GetRoute(route, 5002), 0);
    EXPECT_EQ(route.m_OriginId, c.nodes.front());
    EXPECT_EQ(route.m_DestinationId, c.nodes.back());
    EXPECT_EQ(route.m_Reversible, c.reversible);
    EXPECT_EQ(route.m_RouteCategoryId, 3);
    // The comma is replaced by a space. Together with the space that followed it, this leaves two.
    EXPECT_EQ(route.m_Description, "I-95  north");
    const auto path = m_Paths->GetRoutePath(5002);
    // A path over n nodes has n - 1 legs: the nodes 1, 2, 3, 4 give three records with the indexes
    // 0 to 2.
    ASSERT_EQ(path.size(), c.nodes.size() - 1);
    for (std::size_t i = 0; i < path.size(); ++i)
        EXPECT_EQ(path[i].m_PathIndex, static_cast<int>(i));
}

// The case names become part of the test names, so they must be unique and consist of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BuiltRoutes,
                         ::testing::Values(BuiltRouteCase{"ThreeLegsOneOneWay", {1, 2, 3, 4}, false},
                                           BuiltRouteCase{"ReversibleLegsOnly", {3, 2, 1}, true},
                                           BuiltRouteCase{"OneOneWayLeg", {3, 4}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RouteBuilding, RemovingASecondLegCutsThePathThere)
{
    CRouteBuilder builder(Network());
    builder.Open();
    // Open has selected Aston, node 1, as the start, so the path runs over the nodes 1, 2, 3, 4
    // and 5.
    for (const int node : {2, 3, 4, 5})
        ASSERT_TRUE(AddTo(builder, node));
    ASSERT_EQ(builder.Path().size(), 4u);
    EXPECT_TRUE(builder.HasPath());
    // Row 1 is the leg from Brill to Cray. Taking out that row alone would leave a gap before the
    // leg that starts at Cray, so rows 1 to 3 go together. Row 0 becomes the selected row, and its
    // end, Brill, is the start for the next leg.
    builder.SelectPathRow(1);
    ASSERT_TRUE(builder.RemoveLeg());
    ASSERT_EQ(builder.Path().size(), 1u);
    EXPECT_EQ(builder.GetPathSelection(), 0);
    EXPECT_EQ(SelectedText(builder.StartPoints(), builder.GetStartPoint()), "Brill, South");
    EXPECT_EQ(RowTexts(builder.EndPoints()), (std::vector<std::string>{"Aston, North", "Cray, East"}));
    builder.SelectPathRow(0);
    ASSERT_TRUE(builder.RemoveLeg());
    EXPECT_FALSE(builder.HasPath());
    EXPECT_FALSE(builder.RemoveLeg()) << "no row selected";
}

TEST_F(RouteBuilding, SortingKeepsTheTextsOfThePath)
{
    CRouteBuilder builder(Network());
    builder.Open();
    ASSERT_TRUE(AddTo(builder, 2));
    // The text of a path row is made when its leg is added and then kept, while the lists follow
    // the new order. One path can therefore show its first leg with the city in front and its
    // second with the region in front.
    builder.SetSortByCity(false);
    EXPECT_EQ(builder.Path()[0].text, "Aston, North to Brill, South");
    EXPECT_EQ(SelectedText(builder.StartPoints(), builder.GetStartPoint()), "South, Brill");
    ASSERT_TRUE(AddTo(builder, 3));
    EXPECT_EQ(builder.Path()[1].text, "South, Brill to East, Cray");
}

TEST_F(RouteBuilding, CancelAndASaveWithoutLegsWriteNothing)
{
    const auto before = TablesState();
    CRouteBuilder builder(Network());
    builder.Open();
    ASSERT_TRUE(AddTo(builder, 2));
    builder.Cancel();
    EXPECT_FALSE(builder.HasPath());
    EXPECT_EQ(TablesState(), before);
    // Cancel has emptied the path, so this Save has no legs to store: it yields no new id and
    // leaves tables and files alone.
    builder.Save("Nothing");
    EXPECT_EQ(builder.GetNewRouteId(), -1);
    EXPECT_EQ(TablesState(), before);
}

TEST_F(RouteBuilding, AFailedSaveIsToldAndLeavesTheTablesAsTheyWere)
{
    const auto before = TablesState();
    CRouteBuilder builder(Network());
    builder.Open();
    ASSERT_TRUE(AddTo(builder, 2));
    // The fault is set after the leg was added, so it is the save that meets it.
    FailUserWrites();
    builder.Save("New");
    CDataFile::SetWriteFaultForTests({});
    EXPECT_EQ(builder.GetNewRouteId(), -1);
    // The legs are written first: the one account of the refusal, which
    // names the records of both tables.
    ASSERT_EQ(m_Sink.Messages().size(), 1u);
    const std::string& told = m_Sink.Messages()[0].text;
    EXPECT_EQ(told.rfind(SaveRefusedOpening(UserDir() / "Route Files" / "RouteU.csv",
                                            UserDir() / "Route Files" / "PathU.csv"),
                         0),
              0u)
        << told;
    EXPECT_NE(told.find((UserDir() / "Route Files" / "PathU.dat").string() + " could not be written"),
              std::string::npos)
        << told;
    EXPECT_EQ(TablesState(), before);
}

// A route the tables will not take (a description longer than its field)
// is no refused save: the builder tells it, naming the route and why.
TEST_F(RouteBuilding, ARouteTheTablesWillNotTakeIsToldByTheBuilder)
{
    const auto before = TablesState();
    CRouteBuilder builder(Network());
    builder.Open();
    ASSERT_TRUE(AddTo(builder, 2));
    // 40 bytes are more than the description field takes. No write fault is set here, so the
    // refusal comes from the record and not from the disk.
    const std::string description(40, 'd');
    builder.Save(description);
    EXPECT_EQ(builder.GetNewRouteId(), -1);
    ASSERT_EQ(m_Sink.Messages().size(), 1u);
    const std::string& told = m_Sink.Messages()[0].text;
    EXPECT_EQ(told.rfind("The route 'Aston, North to Brill, South (" + description + ")' was not saved: ", 0),
              0u)
        << told;
    EXPECT_NE(told.find("Description has 40 bytes"), std::string::npos) << told;
    // Neither table may keep a part of the refused route: path records left without their route
    // would appear here as additional lines.
    EXPECT_EQ(TablesState(), before);
}

class FirstUserRoute : public RouteDialogNetwork {
protected:
    // Leaves out the user routes 5000 and 5001, so that the numbering can be seen from its
    // beginning.
    bool UserRoutes() const override { return false; }
};

TEST_F(FirstUserRoute, IsNumberedFrom5000OrAboveTheLargestRoute)
{
    // Without user routes the first number is 5000, although the shipped routes end lower or
    // higher than that only by their own ids; with 7000 present the next is 7001, one above the
    // largest.
    for (const auto& [userRoutes, expected] :
         std::vector<std::pair<std::string, int>>{{"", 5000}, {"7000,Far,1,2,,0,1\n", 7001}}) {
        // The first pass writes the header alone. The second adds route 7000 from node 1 to node
        // 2, in category 0 and reversible, with the old file name left empty.
        WriteRouteNetworkFile(UserDir(), "RouteU.csv",
                              "RouteId,Description,OriginId,DestinationId,OldRouteFileName,RouteCategoryId,"
                              "Reversible\n" +
                                  userRoutes);
        // SetUp loaded the tables before this file was written, so they have to be read again
        // before the builder is given them.
        LoadTables();
        CRouteBuilder builder(Network());
        builder.Open();
        ASSERT_TRUE(AddTo(builder, 2));
        builder.Save("");
        EXPECT_EQ(builder.GetNewRouteId(), expected);
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
