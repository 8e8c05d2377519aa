// The engine-rating chooser over small engine and cruise-power tables: what
// is loaded, its order, which entries each list offers, the rating lines and
// the selection read back.
#include "model/engine_select.h"

#include "engine_test_support.h"

#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// Fills small engine and cruise-pair tables and checks what CEngineSelect makes of them. The
// fixture's add and addPair load the tables before a chooser is built over them. InitControls then
// fills the lists for a vehicle mask, the OnSelChange calls act as the user's choices, and the
// static helpers flatten lists and entries into plain vectors to compare. Current() is the result
// that matters, since it must follow each list change. The last test needs no table rows and
// checks the text of the rating lines.
struct SELECT_ENGINE {
    int id;
    std::string model;
    int year;
    int hp;
    int vehType = 15;
    int cert = 1;
    double rpm1 = 1000.0;
    bool cruisePowerOnly = false;
};

// Starts from a complete engine, so the fields SELECT_ENGINE does not name keep usable values and
// a record is left out only for what a test sets.
CEngineData selectRecord(const SELECT_ENGINE& e)
{
    CEngineData record = MakeRatedEngine();
    record.m_EngineId = e.id;
    record.m_Model = e.model;
    record.m_ModelYear = e.year;
    record.m_RatedHP = e.hp;
    record.m_VehType = e.vehType;
    record.m_Cert = e.cert;
    record.m_RPM[0] = e.rpm1;
    record.m_CruisePowerOnlyFlag = e.cruisePowerOnly;
    return record;
}

// Neither engine id is checked here, so a test can name a rated or cruise engine that no table
// holds, as 999 and 998 below.
CCPEngineData selectPair(int id, int rated, int cruise, int year)
{
    CCPEngineData pair;
    pair.m_CruiseRatingID = id;
    pair.m_RatedEngineID = rated;
    pair.m_CruiseEngineID = cruise;
    pair.m_ModelYear = year;
    // 15 sets the bits 1, 2, 4 and 8, so a pair matches each vehicle mask the tests use.
    pair.m_VehType = 15;
    pair.m_Rating = 1;
    pair.m_Cert = 1;
    return pair;
}

class EngineSelectTables : public ::testing::Test {
protected:
    void add(const SELECT_ENGINE& e)
    {
        CEngineData record = selectRecord(e);
        // A failed ASSERT returns from this helper only; the test body goes on with the record
        // absent.
        ASSERT_EQ(engines.AddEngine(record, false), 0);
    }
    void addPair(int id, int rated, int cruise, int year)
    {
        CCPEngineData pair = selectPair(id, rated, cruise, year);
        ASSERT_EQ(pairs.AddRecord(pair, false), 0);
    }
    static std::vector<std::string> texts(const ENGINE_SELECT_LIST& list)
    {
        std::vector<std::string> out;
        for (const ENGINE_SELECT_ITEM& item : list.items)
            out.push_back(item.text);
        return out;
    }
    // For the rating list the item data is the rating id, which engines and pairs share; an id
    // alone does not tell which of the two a row is.
    static std::vector<int> ids(const ENGINE_SELECT_LIST& list)
    {
        std::vector<int> out;
        for (const ENGINE_SELECT_ITEM& item : list.items)
            out.push_back(item.data);
        return out;
    }
    static std::vector<int> entryIds(const CEngineSelect& select)
    {
        std::vector<int> out;
        for (const auto& entry : select.Entries())
            out.push_back(entry->ratingId);
        return out;
    }
    // Gives the first item with exactly this text, or -1 if there is none. Looking the position up
    // keeps the tests independent of the list's order.
    static int indexOf(const ENGINE_SELECT_LIST& list, const std::string& text)
    {
        for (std::size_t i = 0; i < list.items.size(); ++i)
            if (list.items[i].text == text)
                return static_cast<int>(i);
        return -1;
    }

    // GoogleTest builds a new fixture for every test, so both tables start empty and ids can be
    // reused from test to test.
    CEngineDataFile engines;
    TestCPEngineTable pairs;
};

TEST_F(EngineSelectTables, LoadsUsableEnginesAndPairsWithARatedEngine)
{
    // Engines 101 and 102 mark the limit on the first curve speed: at 800.0 the engine is not
    // loaded, at 800.5 it is.
    add({101, "VK13", 2007, 450, 15, 1, 800.0});
    add({102, "VK13", 2007, 430, 15, 1, 800.5});
    add({103, "VK13", 2007, 500, 15, 1, 1000.0, true}); // cruise power only
    addPair(10001, 102, 103, 2007);                     // both engines there
    addPair(10002, 999, 103, 2007);                     // rated engine missing
    addPair(10003, 102, 998, 2006);                     // cruise engine missing
    CEngineSelect select(engines, pairs, NO_ENGINE_RATING);
    // The reload puts the entries in table order, engines before pairs, which is the order
    // expected next.
    select.UpdateRatings();
    EXPECT_EQ(entryIds(select), (std::vector<int>{102, 103, 10001, 10003}));

    select.InitControls(15);
    // The cruise-power-only engine and the pair without its cruise engine
    // give their years and engine type ...
    EXPECT_EQ(texts(select.Years()), (std::vector<std::string>{"2007", "2006"}));
    EXPECT_EQ(texts(select.EngineTypes()), std::vector<std::string>{"VK13"});
    // ... but no line of their own.
    EXPECT_EQ(ids(select.Ratings()), (std::vector<int>{102, 10001}));
    // 2006 comes only from pair 10003, whose cruise engine 998 is missing. The year and model can
    // be chosen, but no rating line follows, so the current rating becomes none.
    select.OnSelChangeYear(indexOf(select.Years(), "2006"));
    EXPECT_EQ(texts(select.EngineTypes()), std::vector<std::string>{"VK13"});
    EXPECT_TRUE(select.Ratings().items.empty());
    EXPECT_EQ(select.Current().ratingId, NO_ENGINE_RATING);
}

TEST_F(EngineSelectTables, SortsByYearThenModelThenPowerAndAReloadKeepsTableOrder)
{
    add({1, "VK14", 2010, 400});
    add({2, "VK13", 2012, 380});
    add({3, "VK14", 2010, 500});
    add({4, "Vk14", 2010, 600}); // lower case sorts after upper case
    add({5, "VK14", 2012, 450});
    add({6, "VK13", 2012, 420});
    addPair(10001, 1, 3, 2011);
    CEngineSelect select(engines, pairs, NO_ENGINE_RATING);
    // Newest year first, then model, then highest power. 2012 gives VK13 with 420 and 380, then
    // VK14; the 2011 pair follows; 2010 gives VK14 with 500 and 400. Engine 4 comes last despite
    // its 600 hp because the model is compared before the power.
    EXPECT_EQ(entryIds(select), (std::vector<int>{6, 2, 5, 10001, 3, 1, 4}));
    // Only construction sorts. After this call the engines stand in the order they were added,
    // with the pair behind them.
    select.UpdateRatings();
    EXPECT_EQ(entryIds(select), (std::vector<int>{1, 2, 3, 4, 5, 6, 10001}));
}

TEST_F(EngineSelectTables, VehicleMaskDecidesWhichEnginesAreListed)
{
    add({1, "TRUCK", 2010, 400, 1});
    add({2, "BUS", 2010, 400, 6});
    add({3, "FIRE", 2010, 400, 8});
    add({4, "NONE", 2010, 400, 0});
    // An engine is listed when its vehicle type shares a bit with the mask. BUS has 6, that is 2 +
    // 4, so masks 2 and 4 both find it; NONE has 0 and stays out even under 15. The expected names
    // are in alphabetical order.
    const struct {
        std::uint16_t mask;
        std::vector<std::string> listed;
    } cases[] = {
        {1, {"TRUCK"}}, {2, {"BUS"}}, {4, {"BUS"}}, {8, {"FIRE"}}, {15, {"BUS", "FIRE", "TRUCK"}},
    };
    for (const auto& c : cases) {
        CEngineSelect select(engines, pairs, NO_ENGINE_RATING);
        select.InitControls(c.mask);
        EXPECT_EQ(texts(select.EngineTypes()), c.listed) << "mask " << c.mask;
    }
}

TEST_F(EngineSelectTables, AKeptRatingTheListsLeaveOutStaysUntilOneIsChosen)
{
    add({1, "TRUCK", 2010, 400, 1});
    add({2, "BUS", 2010, 380, 2});
    add({3, "TRUCK", 2010, 420, 1});
    const struct {
        const char* name;
        std::uint16_t current;
        std::uint16_t mask;
        bool keep;
        // Position in the rating list, not a rating id; -1 means that no row is selected.
        int selected;
        std::uint16_t currentAfter;
        bool unlisted;
    } cases[] = {
        // The most powerful first: 3, then 1.
        {"listed", 1, 1, true, 1, 1, false},
        {"another vehicle type's, kept", 2, 1, true, -1, 2, true},
        {"gone from the tables, kept", 77, 1, true, -1, 77, true},
        {"another vehicle type's, not kept", 2, 1, false, 0, 3, false},
        {"none", NO_ENGINE_RATING, 1, true, 0, 3, false},
    };
    for (const auto& c : cases) {
        CEngineSelect select(engines, pairs, c.current);
        // The keep flag matters only for a current rating the lists do not offer. Rating 2 under
        // mask 1 stays current when kept and otherwise gives way to row 0, engine 3. With no
        // rating to keep, row 0 is taken even though the flag is set.
        select.InitControls(c.mask, c.keep);
        EXPECT_EQ(select.Ratings().selected, c.selected) << c.name;
        EXPECT_EQ(select.Current().ratingId, c.currentAfter) << c.name;
        EXPECT_EQ(select.IsUnlisted(), c.unlisted) << c.name;
    }
    // A rating chosen replaces the kept one.
    CEngineSelect select(engines, pairs, 2);
    select.InitControls(1, true);
    // Row 1 is engine 1, since engine 3 with 420 hp stands above its 400 hp.
    select.OnSelChangeRating(1);
    EXPECT_FALSE(select.IsUnlisted());
    EXPECT_EQ(select.Current().ratingId, 1);
}

TEST_F(EngineSelectTables, RatingTypesGoByItemData)
{
    add({1, "NA", 2010, 400, 15, 1});
    add({2, "EURO5", 2010, 400, 15, 8});
    add({3, "UNIQUE", 2010, 400, 15, 1});
    engines.m_MasterList.GetAt(2)->m_Rating = 2; // Unique, type 6
    CEngineSelect select(engines, pairs, 1);
    select.InitControls(15);
    ASSERT_EQ(select.RatingTypes().items.size(), 9u);
    EXPECT_EQ(select.RatingTypes().items[6].text, "Euro V");
    // The argument is a list position, while the current type is that item's data. Position 6
    // carries 8 and position 7 carries 6, so code that took the position for the type would fail
    // both checks.
    select.OnSelChangeRatingType(6);
    EXPECT_EQ(select.Current().ratingType, 8);
    EXPECT_EQ(texts(select.EngineTypes()), std::vector<std::string>{"EURO5"});
    EXPECT_EQ(select.Current().ratingId, 2);
    select.OnSelChangeRatingType(7);
    EXPECT_EQ(select.Current().ratingType, 6);
    EXPECT_EQ(texts(select.EngineTypes()), std::vector<std::string>{"UNIQUE"});
}

TEST_F(EngineSelectTables, AYearChangeSelectsTheDefaultModelElseTheFirst)
{
    add({1, "VK11", 2012, 400});
    add({2, "VK14", 2012, 450});
    add({3, "VK11", 2010, 400});
    add({4, "VK13", 2010, 400});
    CEngineSelect select(engines, pairs, 3);
    select.InitControls(15);
    EXPECT_EQ(select.EngineTypes().Selected()->text, "VK11");
    // 2012 offers VK11 and VK14. VK14 is selected although VK11 was current and comes first, so
    // the default model outranks the previous choice.
    select.OnSelChangeYear(indexOf(select.Years(), "2012"));
    EXPECT_EQ(select.EngineTypes().Selected()->text, "VK14");
    EXPECT_EQ(select.Current().ratingId, 2);
    // 2010 has no VK14, so the first model in the list, VK11, is taken.
    select.OnSelChangeYear(indexOf(select.Years(), "2010"));
    EXPECT_EQ(select.EngineTypes().Selected()->text, "VK11");
}

TEST_F(EngineSelectTables, TheCurrentModelIsFoundByItsWholeName)
{
    add({1, "VK14TC", 2012, 400});
    add({2, "VK14", 2012, 450});
    add({3, "VK15", 2012, 450});
    // The configuration's own model, whatever case it is in.
    CEngine engine;
    EditRating(engine, [&](CEngineRating& r) {
        r.EngineId = 3;
        r.Model = "vk15";
    });
    CEngineSelect select(engines, pairs, engine);
    select.InitControls(15);
    EXPECT_EQ(select.EngineTypes().Selected()->text, "VK15");
    EXPECT_EQ(select.Current().ratingId, 3);
    // The current model takes the table's spelling, not the "vk15" of the configuration.
    EXPECT_EQ(select.Current().model, "VK15");
}

TEST_F(EngineSelectTables, APairWinsOverAnEngineOfTheSameId)
{
    add({10001, "VK13", 2010, 400});
    add({2, "VK13", 2010, 450});
    add({3, "VK13C", 2011, 480, 15, 1, 1000.0, true});
    addPair(10001, 2, 3, 2010);
    CEngineSelect select(engines, pairs, 2);
    // Engine 2 is in row 0 and starts as the current rating. Rows 1 and 2 are the pair and the
    // plain engine, both with id 10001. Engine 3 is for cruise power only and gets no row.
    select.InitControls(15);
    // The pair carries its rated engine's power, so it follows that engine.
    ASSERT_EQ(ids(select.Ratings()), (std::vector<int>{2, 10001, 10001}));
    EXPECT_FALSE(select.Current().cruise);
    // The plain engine's row: the pair of that number wins.
    select.OnSelChangeRating(2);
    EXPECT_TRUE(select.Current().cruise);
    EXPECT_EQ(select.Current().ratingId, 10001);
    EXPECT_EQ(select.Current().model, "VK13");
    // Position -1 clears the selection, and the current rating with it.
    select.OnSelChangeRating(-1);
    EXPECT_EQ(select.Current().ratingId, NO_ENGINE_RATING);
}

TEST_F(EngineSelectTables, NothingLoadedLeavesEveryListButTheTypesEmpty)
{
    CEngineSelect select(engines, pairs, 5);
    select.InitControls(15);
    // The nine rating types do not depend on the tables; the other lists are built from loaded
    // entries. Rating 5 is not retained either.
    EXPECT_EQ(select.RatingTypes().items.size(), 9u);
    EXPECT_TRUE(select.Years().items.empty());
    EXPECT_TRUE(select.EngineTypes().items.empty());
    EXPECT_TRUE(select.Ratings().items.empty());
    EXPECT_EQ(select.Current().ratingId, NO_ENGINE_RATING);
}

TEST(EngineSelectLines, FormatsInTheDisplayUnits)
{
    CEngineDataFile engines;
    TestCPEngineTable pairs;
    CUnitSettings metric;
    // Unit 1 gives kW and Nm here: 450 hp is 335.6, shown as 336, and 1650 lb-ft is 2237.1, shown
    // as 2237.
    metric.PowerUnit = 1;
    metric.TorqueUnit = 1;
    CEngineRating plain;
    plain.RatedHP = 450;
    // Three digits show the padding of the speed: 950 is printed as " 950" so that the columns
    // line up.
    plain.RatedRPM = 950;
    plain.PeakTorque = 1650;
    plain.PeakTorqueRPM = 1200;
    plain.FuelType = 1;
    CEngineRating dual = plain;
    dual.RatedRPM = 1800;
    dual.DualHPFlag = 1;
    dual.DualHP = 500;
    dual.DualHPRPM = 1700;
    dual.FuelType = 2;
    CEngineRating cruise = plain;
    cruise.RatedHP = 480;
    cruise.PeakTorque = 1750;
    cruise.FuelType = 2;
    // Differs from the cruise rating in speed, 1800 against 950, so the expected "450/480@1800"
    // proves that the speed is the rated engine's.
    CEngineRating rated = cruise;
    rated.RatedHP = 450;
    rated.RatedRPM = 1800;
    rated.PeakTorque = 1650;
    const CEngineSelect inMetric(engines, pairs, NO_ENGINE_RATING, metric);
    const CEngineSelect inImperial(engines, pairs, NO_ENGINE_RATING);
    // Tabs separate the columns. A plain line leaves the dual power column empty but keeps its
    // tab, while a cruise line has no such column. The last row pairs fuel type 1 with 2 and
    // expects "#1", so the mark follows the rated engine.
    const struct {
        std::string line;
        std::string expected;
    } cases[] = {
        {inMetric.FormatRatingLine(plain), "336@ 950\t2237@1200\t\t#1"},
        {inImperial.FormatRatingLine(plain), "450@ 950\t1650@1200\t\t#1"},
        {inImperial.FormatRatingLine(dual), "450@1800\t1650@1200\t500@1700\t "},
        {inMetric.FormatRatingLine(dual), "336@1800\t2237@1200\t373@1700\t "},
        {inImperial.FormatCruiseRatingLine(rated, cruise), "450/480@1800\t1650/1750@1200\t "},
        {inImperial.FormatCruiseRatingLine(plain, cruise), "450/480@ 950\t1650/1750@1200\t#1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.line, c.expected);
}

} // namespace TORVANE_UNITY_ID
} // namespace
