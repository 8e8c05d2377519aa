// Segment files: a leg's road profile from its CSV and its ".leg" cache,
// walked from either end; the edge files that the route loader meets; and leg
// file names, which come from a data file and may name only a file in
// "Route Files".
#include "datafiles/data_file_test_support.h"

#include "datafiles/segment_data_file.h"

#include <utility>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// Gives a path relative to the data folder. The same text therefore works for WriteData and
// ReadData, and can be joined to DataDir() or CacheDir() when a test needs the full path.
std::string inRouteFiles(const std::string& name)
{
    return "Route Files/" + name;
}

// Ends in its own line feed, so rows can be appended directly. It is a plain pointer: adding a
// literal to it does not compile, so tests wrap it in std::string unless the rows are already one.
const char* const kHeader = "Distance,Altitude,SurfaceFactor,SpeedLimit,IdleTime\n";

// Collects distances for as long as the walk returns 0. GetFirst restarts the walk, so the result
// does not depend on where an earlier walk stopped, but the leg's walking position is moved, hence
// the non-const reference.
std::vector<double> forwards(CSegmentDataFile& leg)
{
    std::vector<double> distances;
    CSegmentData row;
    for (int r = leg.GetFirst(row); r == 0; r = leg.GetNext(row))
        distances.push_back(row.m_Distance);
    return distances;
}

// The mirror of forwards(): GetLast restarts at the end and GetPrev steps back until it returns
// something other than 0. An empty leg gives an empty vector.
std::vector<double> backwards(CSegmentDataFile& leg)
{
    std::vector<double> distances;
    CSegmentData row;
    for (int r = leg.GetLast(row); r == 0; r = leg.GetPrev(row))
        distances.push_back(row.m_Distance);
    return distances;
}

} // namespace

// Every test starts with a data folder of its own holding the "network" fixture, so tests may
// delete or overwrite legs without affecting one another.
class SegmentFile : public DataFolderTest {
protected:
    // The base SetUp has to run first, before the fixture is copied in.
    void SetUp() override
    {
        DataFolderTest::SetUp();
        CopyFixture("network");
    }
};

TEST_F(SegmentFile, WalksTheLegFromEitherEnd)
{
    CSegmentDataFile leg;
    // Five columns at four bytes each, as the cache stores floats. The byte offsets used on cache
    // files further down rest on this 20.
    EXPECT_EQ(leg.GetRecordSize(), 20);
    EXPECT_EQ(leg.GetHeaderText(), "Distance,Altitude,SurfaceFactor,SpeedLimit,IdleTime");
    ASSERT_EQ(leg.LoadLegFile("AlphaBeta"), 0) << Problems(leg);
    EXPECT_TRUE(leg.GetProblems().empty()) << Problems(leg);
    EXPECT_EQ(leg.GetName(), "AlphaBeta");
    EXPECT_EQ(leg.GetRecordCount(), 4);
    EXPECT_EQ(forwards(leg), (std::vector<double>{0, 1.5, 3.25, 4}));
    EXPECT_EQ(backwards(leg), (std::vector<double>{4, 3.25, 1.5, 0}));

    CSegmentData row;
    // GetRecord counts from 0, so index 2 is the third row, the one at 3.25 miles.
    ASSERT_EQ(leg.GetRecord(row, 2), 0);
    EXPECT_EQ(row.m_Altitude, 900);
    // Exact equality with 1.1 is intended. A float merely widened to double would be about
    // 1.10000002 and fail here, so values must come back rounded to their significant digits.
    EXPECT_EQ(row.m_SurfaceFactor, 1.1);
    EXPECT_EQ(row.m_SpeedLimit, 45);
    EXPECT_EQ(row.m_IdleTime, 30);
    ASSERT_EQ(leg.GetRecord(row, 1), 0);
    EXPECT_EQ(row.m_IdleTime, CSegmentData::STOP_WITHOUT_IDLING)
        << "the stop-without-idling mark survives the cache";
    // With four rows the last valid index is 3, so 4 is the first one out of range.
    EXPECT_EQ(leg.GetRecord(row, 4), -1);

    // The walks end for good, and the row is reset.
    EXPECT_EQ(leg.GetPrev(row), -1);
    // The walk already ended inside backwards() above, and the GetRecord calls since then have not
    // restarted it. Asking again past the end must keep giving -1 and not wrap round to a row.
    EXPECT_EQ(leg.GetPrev(row), -1);
    EXPECT_EQ(row.m_Distance, 0);
}

TEST_F(SegmentFile, ReadsCrLfLinesAndAnotherLegWithTheSameObject)
{
    CSegmentDataFile leg;
    ASSERT_EQ(leg.LoadLegFile("AlphaBeta"), 0);
    // The second load goes through the same object without any reset in between: name and rows
    // must be replaced, not appended to.
    ASSERT_EQ(leg.LoadLegFile("BetaGamma"), 0) << Problems(leg);
    EXPECT_EQ(leg.GetName(), "BetaGamma");
    EXPECT_EQ(forwards(leg), (std::vector<double>{0, 2.5, 6}));
    CSegmentData row;
    leg.GetLast(row);
    // IdleTime is the last column, so a carriage return left on the line would end up in this
    // field.
    EXPECT_EQ(row.m_IdleTime, 0);
    EXPECT_EQ(row.m_Altitude, 450);
}

TEST_F(SegmentFile, AOneRowLegIsBothItsFirstAndItsLastRow)
{
    CSegmentDataFile leg;
    ASSERT_EQ(leg.LoadLegFile("GammaLoop"), 0);
    CSegmentData row;
    ASSERT_EQ(leg.GetLast(row), 0);
    EXPECT_EQ(row.m_IdleTime, 120);
    // The walk has a single row, so a step back from the last row ends it. GetFirst must then be
    // able to start again from that ended state.
    EXPECT_EQ(leg.GetPrev(row), -1);
    ASSERT_EQ(leg.GetFirst(row), 0);
    EXPECT_EQ(row.m_SurfaceFactor, 1.2);
    EXPECT_EQ(leg.GetNext(row), -1);
}

TEST_F(SegmentFile, AHeaderOnlyCsvGivesAnEmptyLegAndACacheOfNoRows)
{
    WriteData(inRouteFiles("Empty.csv"), kHeader);
    CSegmentDataFile leg;
    ASSERT_EQ(leg.LoadLegFile("Empty"), 0);
    EXPECT_EQ(leg.GetCount(), 0);
    // 44 bytes is the cache's header alone; each row would add 20. An empty leg is thus a
    // successful load with a real cache, unlike a missing leg, which returns -1.
    EXPECT_EQ(ReadData(inRouteFiles("Empty.leg")).size(), 44u);
    CSegmentData row;
    EXPECT_EQ(leg.GetFirst(row), -1);
    EXPECT_EQ(leg.GetLast(row), -1);
}

// An editor's newline at the end of the file is no row: a row of zeros there
// took the leg back to its start, and the route was refused for a row the
// file does not visibly have.
TEST_F(SegmentFile, EmptyLinesAtTheEndAreNoRows)
{
    // The rows are std::string here so that kHeader + c.rows below compiles. "Blanks" ends in a
    // line of spaces and a tab, which has to count as empty too.
    const struct {
        const char* name;
        std::string rows;
    } cases[] = {
        {"OneLineFeed", "0,100,1,50,0\n5,90,1,50,0\n\n"},
        {"CrLf", "0,100,1,50,0\r\n5,90,1,50,0\r\n\r\n"},
        {"Several", "0,100,1,50,0\n5,90,1,50,0\n\n\n\n"},
        {"Blanks", "0,100,1,50,0\n5,90,1,50,0\n  \t\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteData(inRouteFiles("Road.csv"), kHeader + c.rows);
        CSegmentDataFile leg;
        ASSERT_EQ(leg.LoadLegFile("Road"), 0) << Problems(leg);
        EXPECT_TRUE(leg.GetProblems().empty()) << Problems(leg);
        // A row of zeros at the end would make this 0, 5, 0, and its distance would go back from 5
        // to 0, which the value checks refuse.
        EXPECT_EQ(forwards(leg), (std::vector<double>{0, 5}));
    }
}

TEST_F(SegmentFile, AnEmptyLineInsideRefusesTheLegAtItsLine)
{
    // The header is line 1: the empty line is line 3.
    WriteData(inRouteFiles("Road.csv"), std::string(kHeader) + "0,100,1,50,0\n\n5,90,1,50,0\n");
    CSegmentDataFile leg;
    // Only trailing empty lines are forgiven. Here a row follows the empty line, so the whole leg
    // is refused, including the sound row before it.
    EXPECT_EQ(leg.LoadLegFile("Road"), -1);
    EXPECT_EQ(leg.GetValueRefusal(), "leg \"Road\" line 3: the line is empty");
    EXPECT_TRUE(HasProblem(leg, {leg.GetValueRefusal()})) << Problems(leg);
    EXPECT_EQ(leg.GetCount(), 0);
}

TEST_F(SegmentFile, RepeatedDistancesAreKeptInFileOrder)
{
    // The verification test reports such a leg; the file reads what it holds,
    // a change of altitude at one distance included (it makes no grade).
    WriteData(inRouteFiles("Tangle.csv"),
              std::string(kHeader) + "0,100,1,50,0\n5,90,1,50,0\n5,80,1,50,0\n7,70,1,50,0\n");
    CSegmentDataFile leg;
    ASSERT_EQ(leg.LoadLegFile("Tangle"), 0) << Problems(leg);
    // Equal distances are allowed, only smaller ones are refused. The two rows at 5 miles drop 10
    // ft over no length at all, so a grade cannot be worked out between them and the 40 % limit
    // does not apply.
    EXPECT_EQ(forwards(leg), (std::vector<double>{0, 5, 5, 7}));
    EXPECT_EQ(backwards(leg), (std::vector<double>{7, 5, 5, 0}));
    EXPECT_EQ(leg.GetValueRefusal(), "");
    CSegmentData row;
    leg.GetLast(row);
    EXPECT_EQ(row.m_Altitude, 70);
}

TEST_F(SegmentFile, KeepsSevenSignificantDigitsThroughItsCache)
{
    // Distance and altitude carry more digits than are kept: 12.3456789 becomes 12.34568 and
    // 1000.123456 becomes 1000.123, seven significant digits each. The idle time has a single
    // significant digit and must survive however small it is.
    WriteData(inRouteFiles("Fine.csv"), std::string(kHeader) + "12.3456789,1000.123456,1,55,0.000001\n");
    CSegmentDataFile leg;
    ASSERT_EQ(leg.LoadLegFile("Fine"), 0);
    CSegmentData row;
    ASSERT_EQ(leg.GetFirst(row), 0);
    EXPECT_EQ(row.m_Distance, 12.34568);
    EXPECT_EQ(row.m_Altitude, 1000.123);
    EXPECT_EQ(row.m_IdleTime, 0.000001);
    // Writes the loaded rows back over the CSV they came from. The rounded values appear in the
    // text, and the small idle time stays 0.000001, not 1e-06, so the file keeps its plain
    // notation.
    ASSERT_EQ(leg.WriteTextFile(), 0);
    EXPECT_EQ(ReadData(inRouteFiles("Fine.csv")), std::string(kHeader) + "12.34568,1000.123,1,55,0.000001\n");
}

TEST_F(SegmentFile, ACacheNamingAnotherLegIsRefused)
{
    CSegmentDataFile leg;
    ASSERT_EQ(leg.LoadLegFile("AlphaBeta"), 0);
    // There is no Stray.csv, so the load has only this cache to go by. Its header still says
    // "AlphaBeta", and that name must match the one asked for.
    std::filesystem::copy_file(DataDir() / inRouteFiles("AlphaBeta.leg"),
                               DataDir() / inRouteFiles("Stray.leg"));
    EXPECT_EQ(leg.LoadLegFile("Stray"), -1);
    EXPECT_EQ(leg.GetCount(), 0) << "no row of another leg";
    EXPECT_TRUE(HasProblem(leg, {"Stray.leg", "\"AlphaBeta\"", "\"Stray\""})) << Problems(leg);
}

TEST_F(SegmentFile, AMissingLegLeavesNoRowsOfThePreviousOne)
{
    CSegmentDataFile leg;
    ASSERT_EQ(leg.LoadLegFile("AlphaBeta"), 0);
    // "Spur" has no CSV in the fixture and no cache. The failed load must still clear the object,
    // or a caller that ignored the -1 would walk AlphaBeta's rows under another leg's name.
    EXPECT_EQ(leg.LoadLegFile("Spur"), -1);
    EXPECT_EQ(leg.GetCount(), 0);
    EXPECT_EQ(leg.GetRecordCount(), 0);
}

TEST_F(SegmentFile, WithoutItsCsvTheCacheLoadsAndADamagedOneGivesItsWholeRowsBeforeTheDamage)
{
    {
        // This load is there for its side effect, writing the cache. The object is gone before the
        // CSV is removed, so the next load must get its rows from the file on disk.
        CSegmentDataFile leg;
        ASSERT_EQ(leg.LoadLegFile("AlphaBeta"), 0);
    }
    std::filesystem::remove(DataDir() / inRouteFiles("AlphaBeta.csv"));
    CSegmentDataFile leg;
    ASSERT_EQ(leg.LoadLegFile("AlphaBeta"), 0);
    EXPECT_EQ(leg.GetCount(), 4);

    const std::string cache = ReadData(inRouteFiles("AlphaBeta.leg"));
    // Keeps the header, two whole rows and 7 bytes of the third: 44 + 40 + 7 = 91 bytes. The load
    // succeeds with the two whole rows and reports the 7 left over.
    WriteData(inRouteFiles("AlphaBeta.leg"), cache.substr(0, 44 + 2 * 20 + 7));
    ASSERT_EQ(leg.LoadLegFile("AlphaBeta"), 0);
    EXPECT_EQ(forwards(leg), (std::vector<double>{0, 1.5}));
    EXPECT_TRUE(HasProblem(leg, {"AlphaBeta.leg", "7 bytes"})) << Problems(leg);

    // 30 bytes do not even complete the 44-byte header, so no row can be recovered and the load
    // fails.
    WriteData(inRouteFiles("AlphaBeta.leg"), cache.substr(0, 30));
    EXPECT_EQ(leg.LoadLegFile("AlphaBeta"), -1);
    EXPECT_EQ(leg.GetCount(), 0);
}

TEST_F(SegmentFile, ACsvThatFailsPartWayKeepsTheGoodCache)
{
    CSegmentDataFile leg;
    ASSERT_EQ(leg.LoadLegFile("AlphaBeta"), 0);
    const std::string cache = ReadData(inRouteFiles("AlphaBeta.leg"));
    WriteData(inRouteFiles("AlphaBeta.csv"),
              std::string(kHeader) + "0,1,1,1,0\n" + std::string(3000, '7') + "\n");
    ASSERT_EQ(leg.LoadLegFile("AlphaBeta"), 0);
    // The four rows come from the old cache; the one row read before the failure is not used. The
    // cache's bytes are compared below because a conversion that wrote straight into it would have
    // destroyed the only good copy.
    EXPECT_EQ(leg.GetCount(), 4);
    EXPECT_EQ(ReadData(inRouteFiles("AlphaBeta.leg")), cache);
    EXPECT_TRUE(HasProblem(leg, {"AlphaBeta.csv", "line 3"})) << Problems(leg);
}

// --- Values that no road has -------------------------------------------------------------

struct RoadValueCase {
    // Becomes part of the test's name through the lambda at the end of the suite, so it must be
    // unique and hold only letters, digits or underscores, as GoogleTest requires.
    const char* name;
    std::string rows;    // after the header
    std::string refusal; // the refusal after "leg "Road" ", empty when the leg loads
};

// The parameter comes in through WithParamInterface, not TestWithParam, because SegmentFile
// already brings in GoogleTest's Test base class.
class RoadValues : public SegmentFile, public ::testing::WithParamInterface<RoadValueCase> {};

TEST_P(RoadValues, AreRefusedWithTheLegTheRowAndTheField)
{
    const RoadValueCase& c = GetParam();
    WriteData(inRouteFiles("Road.csv"), std::string(kHeader) + c.rows);
    CSegmentDataFile leg;
    const int loaded = leg.LoadLegFile("Road");
    if (c.refusal.empty()) {
        EXPECT_EQ(loaded, 0) << Problems(leg);
        EXPECT_EQ(leg.GetValueRefusal(), "");
        // Without this a load that quietly dropped the rows would pass as a sound leg.
        EXPECT_GT(leg.GetCount(), 0);
        return;
    }
    EXPECT_EQ(loaded, -1);
    EXPECT_EQ(leg.GetValueRefusal(), "leg \"Road\" " + c.refusal);
    EXPECT_TRUE(HasProblem(leg, {leg.GetValueRefusal()})) << Problems(leg);
    EXPECT_EQ(leg.GetCount(), 0) << "no row of a refused leg";
    EXPECT_EQ(leg.GetRecordCount(), 0);
    // Refused at the row, before the rest was read and cached.
    EXPECT_FALSE(std::filesystem::exists(DataDir() / inRouteFiles("Road.leg")));
}

// A leg CSV whose lines end in CR alone, with a row no road has near its
// start and 200,000 rows behind it, is refused at that row: nothing behind it
// is read, and no cache is written of it.
TEST_F(SegmentFile, ALongLegIsRefusedAtItsFirstDamagedRow)
{
    // Cuts the header's line feed and puts a carriage return in its place, so the file holds no
    // line feed at all and a reader that splits only at line feeds would see one huge line.
    std::string rows = std::string(kHeader).substr(0, std::string(kHeader).size() - 1) + "\r0,100,1,55,0\r";
    rows += "0.1,1e9,1,55,0\r";
    // These rows also run past the 10000 mile limit, from i = 10001 on. The refusal asked for
    // below is still the altitude of row 2, so the first damaged row decides.
    for (int i = 2; i < 200000; ++i)
        rows += std::to_string(i) + ",100,1,55,0\r";
    WriteData(inRouteFiles("Road.csv"), rows);
    CSegmentDataFile leg;
    EXPECT_EQ(leg.LoadLegFile("Road"), -1);
    EXPECT_EQ(leg.GetValueRefusal(), "leg \"Road\" row 2: Altitude is 1e+09 ft, expected -1500 to 30000 ft");
    EXPECT_TRUE(HasProblem(leg, {"Road.csv line 3", "Altitude"})) << Problems(leg);
    EXPECT_EQ(leg.GetCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(DataDir() / inRouteFiles("Road.leg")));
}

// Cases come in pairs on either side of a limit. Grades are feet climbed over feet travelled, at
// 5280 ft to the mile: 2112 / 5280 is exactly 40 % and passes, 2113 / 5280 is 40.02 %, and falling
// 1100 ft in half a mile is -1100 / 2640, or -41.67 %. "BillionFeetUp" breaks both the altitude
// range and the grade, and expects the range message, so the range must be judged first. The
// lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoadValues,
    ::testing::Values(
        RoadValueCase{"Sound", "0,1200,1,55,0\n1.5,1150,1,55,0.000001\n3.25,900,1.1,45,30\n", ""},
        RoadValueCase{"DistanceBack", "0,100,1,55,0\n5,100,1,55,0\n4.5,100,1,55,0\n",
                      "row 3: Distance is 4.5 mile, expected at least the 5 mile of the row before"},
        RoadValueCase{"DistanceBeforeTheStart", "-0.5,100,1,55,0\n0,100,1,55,0\n",
                      "row 1: Distance is -0.5 mile, expected 0 to 10000 mile"},
        RoadValueCase{"LongerThanAContinent", "0,100,1,55,0\n10001,100,1,55,0\n",
                      "row 2: Distance is 10001 mile, expected 0 to 10000 mile"},
        RoadValueCase{"AsLongAsAContinent", "0,100,1,55,0\n10000,100,1,55,0\n", ""},
        // A float of the cache with one exponent bit flipped.
        RoadValueCase{"BillionFeetUp", "0,100,1,55,0\n1,1e9,1,55,0\n",
                      "row 2: Altitude is 1e+09 ft, expected -1500 to 30000 ft"},
        RoadValueCase{"BelowTheLowestRoad", "0,-1501,1,55,0\n",
                      "row 1: Altitude is -1501 ft, expected -1500 to 30000 ft"},
        RoadValueCase{"AtTheBounds", "0,-1500,1,55,0\n300,30000,1,55,0\n", ""},
        RoadValueCase{"AboveEveryRoad", "0,30001,1,55,0\n",
                      "row 1: Altitude is 30001 ft, expected -1500 to 30000 ft"},
        // 2112 ft over a mile is 40 %.
        RoadValueCase{"SteepestGrade", "0,0,1,55,0\n1,2112,1,55,0\n2,0,1,55,0\n", ""},
        RoadValueCase{
            "SteeperUp", "0,0,1,55,0\n1,2113,1,55,0\n",
            "row 2: Altitude makes a grade of 40.02 % from the row before, expected at most 40 % up or down"},
        RoadValueCase{"SteeperDown", "0,5000,1,55,0\n1,5000,1,55,0\n1.5,3900,1,55,0\n",
                      "row 3: Altitude makes a grade of -41.67 % from the row before, expected at most 40 % "
                      "up or down"},
        RoadValueCase{"AStopHasNoLimit", "0,100,1,0,60\n", ""},
        RoadValueCase{"AHairBelowZero", "0,100,1,55,0\n1,100,1,-1e-06,0\n",
                      "row 2: SpeedLimit is -1e-06 mile/h, expected 0 (a stop) or 1 to 100 mile/h"},
        // A float of the cache with its exponent cut down: a crawl no road has.
        RoadValueCase{"AHairAboveZero", "0,100,1,55,0\n1,100,1,6.6e-34,0\n",
                      "row 2: SpeedLimit is 6.6e-34 mile/h, expected 0 (a stop) or 1 to 100 mile/h"},
        RoadValueCase{"LimitsAtTheBounds", "0,100,1,1,0\n1,100,1,100,0\n", ""},
        RoadValueCase{"BeyondAnyRoad", "0,100,1,100.5,0\n",
                      "row 1: SpeedLimit is 100.5 mile/h, expected 0 (a stop) or 1 to 100 mile/h"}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers that are not finite fail their CSV line, as in every table, before
// the leg's values are judged: no row of the leg is taken.
TEST_F(SegmentFile, ANumberThatIsNotFiniteFailsItsCsvLine)
{
    // 1e999 is written as a number but is too large for a double, so it must be treated like a
    // written "inf".
    const struct {
        const char* rows;
        const char* line;
        const char* field;
    } cases[] = {
        {"0,nan,1,55,0\n", "line 2", "Altitude"},
        {"0,100,1,55,0\n1e999,100,1,55,0\n", "line 3", "Distance"},
        {"0,100,-inf,55,0\n", "line 2", "SurfaceFactor"},
        {"0,100,1,55,inf\n", "line 2", "IdleTime"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        WriteData(inRouteFiles("Road.csv"), std::string(kHeader) + c.rows);
        CSegmentDataFile leg;
        // A CSV line that fails to parse can fall back on an older cache, as in the part-way test
        // above. Road never had one, so the load fails.
        EXPECT_EQ(leg.LoadLegFile("Road"), -1);
        EXPECT_EQ(leg.GetCount(), 0);
        EXPECT_TRUE(HasProblem(leg, {"Road.csv", c.line, c.field})) << Problems(leg);
    }
}

TEST_F(SegmentFile, ACacheWithAFlippedExponentBitIsRefusedAndTheNextLoadForgetsTheRefusal)
{
    CSegmentDataFile leg;
    ASSERT_EQ(leg.LoadLegFile("AlphaBeta"), 0);
    // With the CSV gone the altered cache is the only source, which shows that the value checks
    // apply to cached rows as well as to text.
    std::filesystem::remove(DataDir() / inRouteFiles("AlphaBeta.csv"));
    std::string cache = ReadData(inRouteFiles("AlphaBeta.leg"));
    // Row 3's altitude (900 ft): the float's lowest exponent bit but one.
    cache[44 + 2 * 20 + 4 + 3] = static_cast<char>(cache[44 + 2 * 20 + 4 + 3] ^ 0x08);
    WriteData(inRouteFiles("AlphaBeta.leg"), cache);
    EXPECT_EQ(leg.LoadLegFile("AlphaBeta"), -1);
    EXPECT_EQ(leg.GetValueRefusal(),
              "leg \"AlphaBeta\" row 3: Altitude is 5.89824e+07 ft, expected -1500 to 30000 ft");
    EXPECT_EQ(leg.GetCount(), 0);
    // The refusal belongs to one load. If it stayed, a caller would blame BetaGamma for
    // AlphaBeta's damage.
    ASSERT_EQ(leg.LoadLegFile("BetaGamma"), 0);
    EXPECT_EQ(leg.GetValueRefusal(), "");
}

// --- Where the files lie ---------------------------------------------------------------

TEST_F(SegmentFile, TheCacheTakesTheLegExtensionAndNothingElseChanges)
{
    CSegmentDataFile leg;
    ASSERT_EQ(leg.LoadLegFile("AlphaBeta"), 0);
    // The argument picks the file: false for the CSV, true for the cache.
    EXPECT_EQ(leg.GetFileName(false), (DataDir() / inRouteFiles("AlphaBeta.csv")).string());
    EXPECT_EQ(leg.GetFileName(true), (DataDir() / inRouteFiles("AlphaBeta.leg")).string());
    EXPECT_FALSE(std::filesystem::exists(DataDir() / inRouteFiles("AlphaBeta.dat")));
    // The cache begins with the leg's name and a NUL. The length 10 has to be given, since a
    // string built from the literal alone would stop before the NUL.
    EXPECT_EQ(ReadData(inRouteFiles("AlphaBeta.leg")).substr(0, 10), std::string("AlphaBeta\0", 10));

    // ".dat" in a folder's name or in the leg's own name stays where it is.
    const auto folder = DataDir() / "old.dat files";
    std::filesystem::create_directories(folder / "Route Files");
    std::filesystem::copy_file(DataDir() / inRouteFiles("AlphaBeta.csv"),
                               folder / "Route Files" / "v2.dat.csv");
    CSegmentDataFile moved;
    // The folders must be set before the load, which looks for the leg under them.
    moved.SetFolders(folder.string(), UserDir().string());
    ASSERT_EQ(moved.LoadLegFile("v2.dat"), 0) << Problems(moved);
    // Both the folder and the leg carry ".dat". Replacing the first ".dat" found in the path would
    // change the folder, and replacing the leg's own would lose part of its name; only the final
    // extension may become ".leg".
    EXPECT_EQ(moved.GetFileName(true), (folder / "Route Files" / "v2.dat.leg").string());
    EXPECT_TRUE(std::filesystem::exists(folder / "Route Files" / "v2.dat.leg"));
    EXPECT_EQ(moved.GetCount(), 4);
}

TEST_F(SegmentFile, AReadOnlyDataFolderKeepsItsLegCachesInTheBaseCacheFolder)
{
    // Has to come before the load, since the load decides where the cache is written.
    KeepBaseCachesIn(CacheDir());
    {
        CSegmentDataFile leg;
        ASSERT_EQ(leg.LoadLegFile("AlphaBeta"), 0) << Problems(leg);
        EXPECT_EQ(leg.GetFileName(true), (CacheDir() / inRouteFiles("AlphaBeta.leg")).string());
    }
    EXPECT_TRUE(std::filesystem::exists(CacheDir() / inRouteFiles("AlphaBeta.leg")));
    EXPECT_FALSE(std::filesystem::exists(DataDir() / inRouteFiles("AlphaBeta.leg")));
    // Removing the CSV proves that the cache in the other folder is also read, not just written.
    std::filesystem::remove(DataDir() / inRouteFiles("AlphaBeta.csv"));
    CSegmentDataFile leg;
    ASSERT_EQ(leg.LoadLegFile("AlphaBeta"), 0);
    EXPECT_EQ(leg.GetCount(), 4);

    // A cache shipped in the data folder serves while none is kept.
    std::filesystem::rename(CacheDir() / inRouteFiles("AlphaBeta.leg"),
                            DataDir() / inRouteFiles("AlphaBeta.leg"));
    // The cache folder no longer has the file, so both this question and the load below must go on
    // to look in the data folder.
    EXPECT_TRUE(leg.HasLegFile("AlphaBeta", true));
    ASSERT_EQ(leg.LoadLegFile("AlphaBeta"), 0) << Problems(leg);
    EXPECT_EQ(leg.GetCount(), 4);
}

TEST_F(SegmentFile, ALegFileExistsOnlyUnderItsExactName)
{
    CSegmentDataFile leg;
    EXPECT_TRUE(leg.HasLegFile("AlphaBeta", false));
    EXPECT_FALSE(leg.HasLegFile("AlphaBeta", true)) << "no cache before the first load";
    // The case must match even on a file system that ignores it, or a data file would work on one
    // machine and fail on another.
    EXPECT_FALSE(leg.HasLegFile("alphabeta", false));
    EXPECT_FALSE(leg.HasLegFile("Alpha", false));
    EXPECT_FALSE(leg.HasLegFile("Alpha*", false));
    // This path would lead back to an existing file, yet it is refused: a leg is named, never
    // reached by a path.
    EXPECT_FALSE(leg.HasLegFile("../Route Files/AlphaBeta", false));
    EXPECT_FALSE(leg.HasLegFile("Spur", false));
    ASSERT_EQ(leg.LoadLegFile("AlphaBeta"), 0);
    EXPECT_TRUE(leg.HasLegFile("AlphaBeta", true));
}

// --- Leg file names that cannot name a segment file ---------------------------------------

struct RefusedNameCase {
    const char* name;
    // A std::string, not a char pointer, so that a name can hold a NUL in its middle.
    std::string legFileName;
    std::string reason; // a piece of the problem text
};

class RefusedLegFileName : public SegmentFile, public ::testing::WithParamInterface<RefusedNameCase> {};

TEST_P(RefusedLegFileName, IsNotLoadedAndTheProblemSaysWhy)
{
    const RefusedNameCase& c = GetParam();
    // Files a path or a pattern would reach: the fixture's legs, one in the
    // data folder above "Route Files", and a cache of the same name there.
    WriteData("Outside.csv", std::string(kHeader) + "0,1,1,1,0\n");
    CSegmentDataFile leg;
    // Gives the object rows, a name and files on disk first, so the checks below can show that the
    // refused name neither keeps nor damages them.
    ASSERT_EQ(leg.LoadLegFile("AlphaBeta"), 0);
    const std::string csvBefore = ReadData(inRouteFiles("AlphaBeta.csv"));
    const std::string cacheBefore = ReadData(inRouteFiles("AlphaBeta.leg"));

    EXPECT_EQ(leg.LoadLegFile(c.legFileName), -1);
    EXPECT_EQ(leg.GetCount(), 0) << "no row of the previous leg";
    EXPECT_TRUE(HasProblem(leg, {"leg file name", "is refused", c.reason})) << Problems(leg);
    EXPECT_FALSE(leg.HasLegFile(c.legFileName, false));
    EXPECT_FALSE(leg.HasLegFile(c.legFileName, true));
    // The static check works without an object and gives an empty text for a usable name, so any
    // text here means refusal.
    EXPECT_EQ(CSegmentDataFile::LegFileNameProblem(c.legFileName).empty(), false);

    // Nothing is written for it, nor over the previous leg's files.
    EXPECT_EQ(leg.WriteTextFile(), -1);
    EXPECT_EQ(leg.WriteBinaryFile(), -1);
    EXPECT_EQ(ReadData(inRouteFiles("AlphaBeta.csv")), csvBefore);
    EXPECT_EQ(ReadData(inRouteFiles("AlphaBeta.leg")), cacheBefore);
    // "../Outside" seen from "Route Files" is the data folder itself, so a cache made from that
    // name would land here.
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "Outside.leg"));
}

// Several names break more than one rule: "../Outside" also holds a separator, but the expected
// reason is the "..". The Nul case passes its length, 5 + 1 + 4 = 10, because the literal would
// otherwise end at "Alpha". 32 bytes is one more than the longest name allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedLegFileName,
    ::testing::Values(RefusedNameCase{"ParentFolder", "../Outside", "\"..\""},
                      RefusedNameCase{"DotDotAlone", "..", "\"..\""},
                      RefusedNameCase{"DotDotInside", "Alpha..Beta", "\"..\""},
                      RefusedNameCase{"Slash", "sub/AlphaBeta", "separator '/'"},
                      RefusedNameCase{"AbsolutePath", "/etc/passwd", "separator '/'"},
                      RefusedNameCase{"Backslash", "sub\\AlphaBeta", "separator '\\'"},
                      RefusedNameCase{"Star", "Alpha*", "wildcard '*'"},
                      RefusedNameCase{"Question", "AlphaBet?", "wildcard '?'"},
                      RefusedNameCase{"Bracket", "[A]lphaBeta", "wildcard '['"},
                      RefusedNameCase{"LineFeed", "Alpha\nBeta", "control character 0x0A"},
                      RefusedNameCase{"Escape", "Alpha\x1b[2J", "control character 0x1B"},
                      RefusedNameCase{"Delete", "Alpha\x7f", "control character 0x7F"},
                      RefusedNameCase{"Nul", std::string("Alpha\0Beta", 10), "control character 0x00"},
                      RefusedNameCase{"Empty", "", "it is empty"},
                      RefusedNameCase{"ThirtyTwoBytes", std::string(32, 'L'),
                                      "32 bytes, expected at most 31"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SegmentFile, ARefusedNameShowsItsControlCharactersAsCodes)
{
    CSegmentDataFile leg;
    EXPECT_EQ(leg.LoadLegFile("A\x1b[2JB"), -1);
    // The expected text holds a backslash, an x and two digits as ordinary characters. Printed
    // raw, the escape byte would let a name from a data file send commands to the terminal that
    // shows the problem.
    EXPECT_TRUE(HasProblem(leg, {"\"A\\x1B[2JB\""})) << Problems(leg);
    EXPECT_TRUE(HasProblem(leg, {"Route Files"})) << Problems(leg);
}

TEST_F(SegmentFile, ANameOfThirtyOneBytesIsTheLongestThatLoads)
{
    // The other side of the "ThirtyTwoBytes" case: 31 bytes must load, and GetName must give all
    // of them back without cutting the last one.
    const std::string name(31, 'L');
    WriteData(inRouteFiles(name + ".csv"), std::string(kHeader) + "0,1,1,1,0\n7,1,1,1,0\n");
    CSegmentDataFile leg;
    ASSERT_EQ(leg.LoadLegFile(name), 0) << Problems(leg);
    EXPECT_EQ(leg.GetName(), name);
    EXPECT_EQ(leg.GetCount(), 2);
}

} // namespace TORVANE_UNITY_ID
} // namespace
