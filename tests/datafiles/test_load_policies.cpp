// The load policies and record operations, shown on the Axle table (two parts)
// and the FuelMap table (one part), with the faults the framework mends.
#include "data_file_test_support.h"

#include "datafiles/axle_data_file.h"
#include "datafiles/fuel_map_data_file.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

CAxleData axleRecord(const std::string& manufacturer, int drives, double ratio)
{
    CAxleData r;
    r.m_Manufacturer = manufacturer;
    r.m_NDriveAxles = drives;
    r.m_Ratio = ratio;
    return r;
}

// Lists the records in the order of the all list, as text like "Dana,1,3.7". It walks with
// GetFirst and GetNext, whose position is kept in the table, so calling it in the middle of
// another iteration of the same table would move that iteration to the end.
std::vector<std::string> rows(CAxleDataFile& table)
{
    std::vector<std::string> out;
    CAxleData r;
    for (int result = table.GetFirst(r); result == 0; result = table.GetNext(r))
        out.push_back(r.m_Manufacturer + "," + std::to_string(r.m_NDriveAxles) + "," +
                      CDataFile::FormatCsvDouble(r.m_Ratio));
    return out;
}

// The three shipped records come first, then the two of the user part, each part in the order of
// its CSV. Tests that use an index count from here: 1 is Meritor 4.1, 2 is Meritor 3.42.
const std::vector<std::string> kFixtureRows = {"Dana,1,3.7", "Meritor,2,4.1", "Meritor,2,3.42",
                                               "Custom,1,5.29", "Dana,2,2.64"};

const char kFuelMapCsvHeader[] =
    "FuelMap,FuelDensity,TruckIdleRPM,CoachIdleRPM,IdleFuelRate,NRPMPoints,NFuelPoints,FuelDataId\n";

} // namespace

using TwoPartTable = DataFolderTest;

// The fixture brings CSVs alone, so the caches whose sizes are checked below were written by this
// load.
TEST_F(TwoPartTable, BaseAndUserCsvsRewriteTheirCachesAndBaseRecordsComeFirst)
{
    CopyFixture("axle");
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    EXPECT_EQ(rows(table), kFixtureRows);
    EXPECT_EQ(table.GetRecordCount(), 5);
    // A cache is a 44-byte header and 16 bytes for each axle: 44 + 3 * 16 = 92 bytes for the base
    // part, and 44 + 2 * 16 = 76 for the user part.
    EXPECT_EQ(ReadData("Axle.dat").size(), 44u + 3 * 16);
    EXPECT_EQ(ReadUser("AxleU.dat").size(), 44u + 2 * 16);
    EXPECT_TRUE(table.GetProblems().empty()) << Problems(table);
}

TEST_F(TwoPartTable, ReloadsToTheSameRecordsFromTheCachesAloneAndFromTheCsvs)
{
    CopyFixture("axle");
    {
        // This load is here for its side effect: it writes both caches, which are the sole source
        // left once the two CSVs are removed.
        CAxleDataFile first;
        ASSERT_EQ(first.Load(), 0);
    }
    std::filesystem::remove(DataDir() / "Axle.csv");
    std::filesystem::remove(UserDir() / "AxleU.csv");
    CAxleDataFile fromCache;
    ASSERT_EQ(fromCache.Load(), 0);
    EXPECT_EQ(rows(fromCache), kFixtureRows);

    // The export writes the CSVs back exactly as shipped.
    ASSERT_EQ(fromCache.WriteTextFile(), 0);
    // The comparison is byte for byte, so the order of the records, the form of the decimals and
    // the line ends must all survive the way through the cache.
    EXPECT_EQ(ReadData("Axle.csv"), ReadFileBytes(FixturePath("axle/Axle.csv")));
    EXPECT_EQ(ReadUser("AxleU.csv"), ReadFileBytes(FixturePath("axle/AxleU.csv")));
    // With the caches gone, the next load can take its records from nothing but the CSVs just
    // exported.
    std::filesystem::remove(DataDir() / "Axle.dat");
    std::filesystem::remove(UserDir() / "AxleU.dat");
    CAxleDataFile fromCsv;
    ASSERT_EQ(fromCsv.Load(), 0);
    EXPECT_EQ(rows(fromCsv), kFixtureRows);
}

TEST_F(TwoPartTable, RatiosComeBackFromTheCacheAsTheirDecimalValues)
{
    CopyFixture("axle");
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    CAxleData r;
    ASSERT_EQ(table.GetRecord(r, 0), 0);
    // The comparison is meant to be exact. A 4-byte float holding 3.7 and simply widened would
    // give about 3.70000005 and fail here, so a stored ratio has to be turned back into its
    // decimal value.
    EXPECT_EQ(r.m_Ratio, 3.7);
    ASSERT_EQ(table.GetRecord(r, 2), 0);
    EXPECT_EQ(r.m_Ratio, 3.42);
}

TEST_F(TwoPartTable, WithoutABasePartTheLoadFailsWhateverTheUserPartHolds)
{
    CopyFixture("axle");
    // No cache was written yet, so without this CSV the base part has no source at all.
    std::filesystem::remove(DataDir() / "Axle.csv");
    CAxleDataFile table;
    EXPECT_EQ(table.Load(), -1);
    // A failed load does not empty the table: a caller that ignores the result would go on with
    // the two user records alone.
    EXPECT_EQ(table.GetCount(), 2); // the user part was still read
}

TEST_F(TwoPartTable, AMissingUserPartIsNoFailure)
{
    CopyFixture("axle");
    std::filesystem::remove(UserDir() / "AxleU.csv");
    CAxleDataFile table;
    EXPECT_EQ(table.Load(), 0);
    EXPECT_EQ(table.GetCount(), 3);
}

// The fixture has Meritor with two drive axles at two ratios and none with one, so the number of
// drive axles still counts while the ratio is not even asked for.
TEST_F(TwoPartTable, HasAxleIgnoresLetterCaseAndRatio)
{
    CopyFixture("axle");
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    EXPECT_TRUE(table.HasAxle("MERITOR", 2));
    EXPECT_FALSE(table.HasAxle("meritor", 1));
    EXPECT_FALSE(table.HasAxle("Eaton", 2));
}

TEST_F(TwoPartTable, AddRefusesKeysThatExistAfterCommasAndLetterCase)
{
    CopyFixture("axle");
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    // The cases run in order on one table, and the last depends on the one before it: "Cus tom" is
    // taken only because "Cus,tom" was stored under that name.
    struct Case {
        CAxleData record;
        int result;
    } cases[] = {
        {axleRecord("Meritor", 2, 4.11), 0},  // another ratio is another key
        {axleRecord("Meritor", 2, 4.1), -1},  // exact duplicate
        {axleRecord("MERITOR", 2, 4.1), -1},  // letter case does not count
        {axleRecord("Cus,tom", 1, 5.29), 0},  // stored as "Cus tom", a new key
        {axleRecord("Cus tom", 1, 5.29), -1}, // the record just added
    };
    // The loop takes each case by non-const reference because AddAxle may change the record it is
    // given, turning a comma into a blank.
    for (auto& c : cases)
        EXPECT_EQ(table.AddAxle(c.record, false), c.result)
            << c.record.m_Manufacturer << " " << c.record.m_Ratio;
    // Five records from the fixture and the two accepted additions; a refused one leaves nothing
    // behind.
    EXPECT_EQ(table.GetCount(), 7);
}

TEST_F(TwoPartTable, ACommaIsCheckedAsTheBlankItBecomes)
{
    CopyFixture("axle");
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    // "Dana Spice" has ten characters, the most the field holds, so a refusal further down can
    // come only from the key and not from the length.
    CAxleData first = axleRecord("Dana Spice", 1, 3.55);
    ASSERT_EQ(table.AddAxle(first, false), 0);
    CAxleData second = axleRecord("Dana,Spice", 1, 3.55);
    EXPECT_EQ(table.AddAxle(second, false), -1); // not a second "Dana Spice"
    CAxleData third = axleRecord("Eaton,Spic", 1, 3.55);
    ASSERT_EQ(table.AddAxle(third, false), 0);
    EXPECT_EQ(third.m_Manufacturer, "Eaton Spic"); // the caller's record too
    // The lookup uses the blank and other letter case, which shows that the key index was filled
    // with the changed name and not with the one passed in.
    EXPECT_NE(table.FindAxle(axleRecord("eaton spic", 1, 3.55)), nullptr);
}

TEST_F(TwoPartTable, KeysTheCacheCannotHoldAreRefusedNotCutIntoDuplicates)
{
    CopyFixture("axle");
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    CAxleData longName = axleRecord("Rockwell-Meritor", 2, 4.1); // 16 bytes, the field holds 10
    EXPECT_EQ(table.AddAxle(longName, false), RECORD_DOES_NOT_FIT);
    EXPECT_TRUE(HasProblem(table, {"Manufacturer", "16", "10"})) << Problems(table);
    // The longest name that fits. Cutting "Rockwell-Meritor" to ten bytes would have given this
    // same key, and two different axles would have become twins.
    CAxleData tenBytes = axleRecord("Rockwell-M", 2, 4.1);
    EXPECT_EQ(table.AddAxle(tenBytes, false), 0);
    // 257 is 256 + 1, so its low byte is 1, and the record would come back from the cache with the
    // key of the shipped Dana axle.
    CAxleData wrapped = axleRecord("Dana", 257, 3.7); // would be Dana,1,3.7 in one byte
    EXPECT_EQ(table.AddAxle(wrapped, false), RECORD_DOES_NOT_FIT);
    // A record that was reset holds -1 here, as a failed GetRecord shows, so a record whose drive
    // count was never filled in is refused too.
    CAxleData negative = axleRecord("Dana", -1, 3.7);
    EXPECT_EQ(table.AddAxle(negative, false), RECORD_DOES_NOT_FIT);
    CAxleData existing = axleRecord("Meritor", 2, 3.42);
    CAxleData renamed = axleRecord("Meritor-Rockwell", 2, 3.42);
    EXPECT_EQ(table.ModifyAxle(existing, renamed, false), RECORD_DOES_NOT_FIT);
    // The new record is checked before the old one is touched: after a refused rename the old key
    // must still be found.
    EXPECT_NE(table.FindAxle(existing), nullptr);
    // Five records from the fixture plus "Rockwell-M".
    EXPECT_EQ(table.GetCount(), 6);
}

TEST_F(TwoPartTable, ALineTooLongFailsThePartPartWayAndKeepsTheCache)
{
    CopyFixture("axle");
    {
        // Leaves a good cache behind for the second load to fall back on. Without it the load
        // would fail, as it does in the line length tests below.
        CAxleDataFile good;
        ASSERT_EQ(good.Load(), 0);
    }
    const std::string goodCache = ReadData("Axle.dat");
    WriteData("Axle.csv",
              "Manufacturer,NDriveAxles,Ratio\nEaton,1,2.5\nEaton,1," + std::string(2100, '7') + "\n");
    CAxleDataFile table;
    // The load succeeds because the older cache stands in for the CSV that failed.
    EXPECT_EQ(table.Load(), 0);
    EXPECT_EQ(ReadData("Axle.dat"), goodCache);
    // Neither line may show: the sound Eaton record read before the damage has to be dropped
    // again, or the table would mix half a CSV with the cache.
    EXPECT_FALSE(table.HasAxle("Eaton", 1));
    EXPECT_TRUE(HasProblem(table, {"Axle.csv line 3", "2046"})) << Problems(table);
}

struct LineLengthCase {
    // Becomes the end of the test's name, so GoogleTest takes only letters, digits and underscores
    // here, and two cases must not share a name.
    const char* name;
    std::string csv;
    int badLine; // 0 when the CSV reads whole
};

class TwoPartLineLength : public DataFolderTest, public ::testing::WithParamInterface<LineLengthCase> {};

// A line holds at most 2046 characters before its line end. A longer line fails
// its part (here the only part, so the load fails): its tail must never come
// back as a record of its own.
TEST_P(TwoPartLineLength, ALineIsReadWholeOrFailsThePart)
{
    // The folder holds no cache, so a CSV that fails has nothing to stand in for it and the result
    // of the load shows the failure directly.
    WriteData("Axle.csv", GetParam().csv);
    CAxleDataFile table;
    EXPECT_EQ(table.Load(), GetParam().badLine == 0 ? 0 : -1);
    if (GetParam().badLine == 0) {
        EXPECT_TRUE(table.HasAxle("Eaton", 1)) << Problems(table);
        // Exactly one record: a tail split off the long line would show up as a second one.
        EXPECT_EQ(table.GetCount(), 1) << Problems(table);
        return;
    }
    EXPECT_FALSE(table.HasAxle("Eaton", 1));
    EXPECT_TRUE(HasProblem(table, {"Axle.csv line " + std::to_string(GetParam().badLine), "2046"}))
        << Problems(table);
}

const std::string kAxleHeader = "Manufacturer,NDriveAxles,Ratio\n";
// "Eaton,1,2.5," followed by an ignored extra field, n bytes in all.
std::string eatonLineOf(std::size_t n)
{
    // The fixed start is 12 characters long, so n = 2046 adds 2034 times 'x'. An n below 12 would
    // wrap around to a huge unsigned length and must not be passed.
    return "Eaton,1,2.5," + std::string(n - 12, 'x');
}

INSTANTIATE_TEST_SUITE_P(
    Edges, TwoPartLineLength,
    ::testing::Values(
        LineLengthCase{"fields_fit_but_the_line_goes_on", kAxleHeader + eatonLineOf(2100) + "\n", 2},
        LineLengthCase{"header_too_long", std::string(2100, 'h') + "\n" + eatonLineOf(20) + "\n", 1},
        LineLengthCase{"longest_line_with_crlf_split_by_the_buffer_end",
                       kAxleHeader + eatonLineOf(2046) + "\r\n", 0},
        LineLengthCase{"longest_line_with_lf", kAxleHeader + eatonLineOf(2046) + "\n", 0},
        LineLengthCase{"longest_last_line_without_lf", kAxleHeader + eatonLineOf(2046), 0},
        LineLengthCase{"one_character_too_many", kAxleHeader + eatonLineOf(2047) + "\n", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoPartTable, WhenTheCacheCannotBeWrittenTheCsvRecordsStayAndTheFailureIsReported)
{
    CopyFixture("axle");
    std::filesystem::create_directory(DataDir() / "Axle.dat"); // cannot be replaced by a file
    CAxleDataFile table;
    // Not being able to write a cache is no failed load, since the records were read from the CSV;
    // the list of problems is where the caller learns of it.
    EXPECT_EQ(table.Load(), 0);
    EXPECT_EQ(rows(table), kFixtureRows);
    EXPECT_TRUE(HasProblem(table, {"Axle.dat", "Axle.csv", "kept"})) << Problems(table);
}

TEST_F(TwoPartTable, SavedUserRecordsSurviveTheNextStartOverAnOlderUserCsv)
{
    CopyFixture("axle");
    {
        // Both changes are saved at once by the true argument, and the table is gone before the
        // next one loads, so the second table knows only what reached the disk.
        CAxleDataFile table;
        ASSERT_EQ(table.Load(), 0);
        CAxleData added = axleRecord("Eaton", 1, 2.47);
        ASSERT_EQ(table.AddAxle(added, true), 0);
        CAxleData gone = axleRecord("Custom", 1, 5.29);
        ASSERT_EQ(table.DeleteAxle(gone, true), 0);
    }
    CAxleDataFile next;
    ASSERT_EQ(next.Load(), 0);
    // A CSV that is present wins over its cache. Had the save updated the cache alone, the old CSV
    // would bring Custom back and lose Eaton. The added record stands last, after the user records
    // loaded from the file.
    EXPECT_EQ(rows(next), (std::vector<std::string>{"Dana,1,3.7", "Meritor,2,4.1", "Meritor,2,3.42",
                                                    "Dana,2,2.64", "Eaton,1,2.47"}));
}

TEST_F(TwoPartTable, SavingWritesTheUserPartAndNeverTheBaseFiles)
{
    CopyFixture("axle");
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    // Taken after the load, which itself writes this cache, and before the changes that must leave
    // it alone.
    const std::string baseCache = ReadData("Axle.dat");
    CAxleData base = axleRecord("Meritor", 2, 4.1);
    ASSERT_EQ(table.DeleteAxle(base, true), 0);
    CAxleData added = axleRecord("Eaton", 1, 2.47);
    ASSERT_EQ(table.AddAxle(added, true), 0);
    EXPECT_EQ(ReadData("Axle.dat"), baseCache);
    EXPECT_EQ(ReadData("Axle.csv"), ReadFileBytes(FixturePath("axle/Axle.csv")));
    // Custom, Dana 2.64 and Eaton: 44 + 3 * 16 = 92 bytes. The deleted Meritor was a shipped
    // record and does not change this number.
    EXPECT_EQ(ReadUser("AxleU.dat").size(), 44u + 3 * 16);
    EXPECT_EQ(ReadUser("AxleU.csv"), ReadFileBytes(FixturePath("axle/AxleU.csv")) + "Eaton,1,2.47\n");
    // The user part remembers the shipped record deleted.
    EXPECT_EQ(ReadUser("AxleU.del"), "Manufacturer,NDriveAxles,Ratio\nMeritor,2,4.1\n");
    CAxleDataFile next;
    ASSERT_EQ(next.Load(), 0);
    // The shipped CSV still contains this axle; it stays away because the load takes the keys in
    // AxleU.del out of the base part.
    EXPECT_EQ(next.FindAxle(base), nullptr);
    EXPECT_EQ(rows(next), (std::vector<std::string>{"Dana,1,3.7", "Meritor,2,3.42", "Custom,1,5.29",
                                                    "Dana,2,2.64", "Eaton,1,2.47"}));
}

TEST_F(TwoPartTable, ModifyKeepsAPlaceAndRefusesAnotherRecordsKey)
{
    CopyFixture("axle");
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    const std::string baseCache = ReadData("Axle.dat");
    CAxleData a = axleRecord("Meritor", 2, 4.1);
    CAxleData toB = axleRecord("Dana", 1, 3.7);
    // The new key belongs to the first record, so the change is refused with -3 and the list stays
    // as it was.
    EXPECT_EQ(table.ModifyAxle(a, toB, false), -3);
    EXPECT_EQ(rows(table), kFixtureRows);
    CAxleData missing = axleRecord("Eaton", 1, 1.0);
    CAxleData anything = axleRecord("Eaton", 1, 2.0);
    EXPECT_EQ(table.ModifyAxle(missing, anything, false), -1);
    EXPECT_EQ(table.ModifyAxle(missing, toB, false), -3); // the clash wins over the missing key
    CAxleData changed = axleRecord("Meritor", 2, 4.3);
    ASSERT_EQ(table.ModifyAxle(a, changed, true), 0);
    CAxleData r;
    // The changed record keeps index 1, between shipped records, although it now belongs to the
    // user part. Position therefore does not tell the parts apart once a table has been changed;
    // IsUserRecord does.
    ASSERT_EQ(table.GetRecord(r, 1), 0);
    EXPECT_EQ(r.m_Ratio, 4.3);
    // A shipped record given another key is the user's own from then on.
    EXPECT_TRUE(table.IsUserRecord(table.FindAxle(changed)));
    EXPECT_EQ(ReadData("Axle.dat"), baseCache);
}

TEST_F(TwoPartTable, DeleteAndIterationResults)
{
    CopyFixture("axle");
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    CAxleData missing = axleRecord("Eaton", 1, 1.0);
    EXPECT_EQ(table.DeleteAxle(missing, false), -1);
    CAxleData r;
    // Five records have the indexes 0 to 4, so 5 is the first one past the end.
    EXPECT_EQ(table.GetRecord(r, 5), -1);
    // A read that fails resets the caller's record, so values from an earlier read cannot be
    // mistaken for a result.
    EXPECT_EQ(r.m_NDriveAxles, -1);
    EXPECT_EQ(table.GetRecord(r, -1), -1);
    int seen = 0;
    for (int result = table.GetFirst(r); result == 0; result = table.GetNext(r))
        ++seen;
    EXPECT_EQ(seen, 5);
    // Past the end GetNext keeps failing instead of starting over, and it clears the record each
    // time.
    EXPECT_EQ(table.GetNext(r), -1);
    EXPECT_EQ(table.GetNext(r), -1);
    EXPECT_EQ(r.m_Manufacturer, "");
}

TEST_F(TwoPartTable, DeletingDuringAnIterationGoesOnWithTheNextRecord)
{
    CopyFixture("axle");
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    CAxleData r;
    ASSERT_EQ(table.GetFirst(r), 0);
    ASSERT_EQ(table.GetNext(r), 0); // Meritor 4.1
    // The record the iteration stands on is deleted. The next step must give Meritor 3.42, which
    // moves up from index 2 to 1; a position that simply counted on would skip it and give Custom.
    ASSERT_EQ(table.DeleteAxle(r, false), 0);
    ASSERT_EQ(table.GetNext(r), 0);
    EXPECT_EQ(r.m_Ratio, 3.42);
}

// Records read at the load sit in the table's blocks, records added later on
// their own: a record found stays where it is, with its values, while others
// of either kind come and go, until the table is read again.
TEST_F(TwoPartTable, AFoundRecordStaysWhereItIsWhileOthersComeAndGo)
{
    CopyFixture("axle");
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    // The record stands at index 2 with others before and after it. The deletions below move it to
    // index 1, yet its address must not change, since callers hold on to such pointers.
    CAxleData* found = table.FindAxle(axleRecord("Meritor", 2, 3.42));
    ASSERT_NE(found, nullptr);
    CAxleData added = axleRecord("Eaton", 1, 2.47);
    ASSERT_EQ(table.AddAxle(added, false), 0);
    ASSERT_EQ(table.DeleteAxle(axleRecord("Meritor", 2, 4.1), false), 0); // a base record
    ASSERT_EQ(table.DeleteAxle(axleRecord("Custom", 1, 5.29), false), 0); // a user record
    ASSERT_EQ(table.DeleteAxle(added, false), 0);
    // Compares the pointers themselves and not the records, so an equal copy at another address
    // would fail.
    EXPECT_EQ(table.FindAxle(axleRecord("meritor", 2, 3.42)), found);
    EXPECT_EQ(found->m_Manufacturer, "Meritor");
    EXPECT_EQ(found->m_Ratio, 3.42);
    EXPECT_EQ(rows(table), (std::vector<std::string>{"Dana,1,3.7", "Meritor,2,3.42", "Dana,2,2.64"}));
    EXPECT_EQ(table.GetRecordCount(), 3);
}

// A save that cannot write the user cache, or the user CSV, fails, and the
// change is undone in memory too: a later save that works must not write it.
TEST_F(TwoPartTable, AFailedSaveIsReportedAndUndoesTheChange)
{
    // The user part is saved as two files, and a failure of either one has to undo the change, so
    // each is blocked in turn.
    for (const char* file : {"AxleU.dat", "AxleU.csv"}) {
        SCOPED_TRACE(file);
        CopyFixture("axle");
        CAxleDataFile table;
        ASSERT_EQ(table.Load(), 0);
        const std::vector<std::string> loaded = rows(table);
        const auto blocked = UserDir() / file;
        // Blocked only after the load, which needs the CSV and writes the cache. A folder under
        // the file's name cannot be replaced by a file, so each save from here on fails.
        std::filesystem::remove(blocked);
        std::filesystem::create_directory(blocked);
        CAxleData added = axleRecord("Eaton", 1, 2.47);
        EXPECT_EQ(table.AddAxle(added, true), ADD_SAVE_FAILED);
        EXPECT_EQ(table.FindAxle(added), nullptr);
        EXPECT_TRUE(HasProblem(table, {blocked.filename().string()})) << Problems(table);
        // A record of the user's own and a shipped one take different ways when deleted: the
        // shipped one also has to be remembered as deleted, and that mark must be undone as well,
        // which the count of deleted records checks.
        const CAxleData own = axleRecord("Dana", 2, 2.64);
        CAxleData changed = axleRecord("Dana", 2, 2.7);
        EXPECT_EQ(table.ModifyAxle(own, changed, true), MODIFY_SAVE_FAILED);
        EXPECT_EQ(table.FindAxle(changed), nullptr);
        EXPECT_EQ(table.DeleteAxle(own, true), DELETE_SAVE_FAILED);
        EXPECT_EQ(table.DeleteAxle(axleRecord("Meritor", 2, 4.1), true), DELETE_SAVE_FAILED); // shipped
        EXPECT_EQ(rows(table), loaded);
        EXPECT_EQ(table.GetDeletedRecords().GetCount(), 0);
        // Makes room for the next round, whose load writes AxleU.dat again.
        std::filesystem::remove(blocked);
    }
}

// --- One-part tables ------------------------------------------------------------

using OnePartTable = DataFolderTest;

namespace {
// The second map has an id of 300, which one byte cannot hold, and a zero among its fields.
const char kTwoMaps[] = "MAPA,7.05,650,600,4.5,7,7,1\nmapb,7.1,700,0,5,8,10,300\n";
}

TEST_F(OnePartTable, CsvAndCachePresentTheCacheIsRewrittenFromTheCsv)
{
    WriteData("FuelMap.csv", std::string(kFuelMapCsvHeader) + kTwoMaps);
    // Five bytes, shorter than the 44-byte header, so the records can only have come from the CSV.
    WriteData("FuelMap.dat", "stale");
    CFuelMapDataFile table;
    ASSERT_EQ(table.Load(), 0);
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_EQ(ReadData("FuelMap.dat").size(), 44u + 2 * 25);
}

TEST_F(OnePartTable, WithoutTheCsvTheCacheIsReadUnchanged)
{
    WriteData("FuelMap.csv", std::string(kFuelMapCsvHeader) + kTwoMaps);
    {
        CFuelMapDataFile first;
        ASSERT_EQ(first.Load(), 0);
    }
    const std::string cache = ReadData("FuelMap.dat");
    std::filesystem::remove(DataDir() / "FuelMap.csv");
    CFuelMapDataFile table;
    ASSERT_EQ(table.Load(), 0);
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_EQ(ReadData("FuelMap.dat"), cache);
    std::filesystem::remove(DataDir() / "FuelMap.dat");
    // The same table is loaded again, now with neither file there: the records of the load before
    // do not make up for the missing files.
    EXPECT_EQ(table.Load(), -1);
}

TEST_F(OnePartTable, AForeignCacheIsReplacedFromTheCsvAndRefusedWithoutIt)
{
    // This table is never loaded and so has no records; its cache still carries its name and
    // record size, and these are what the FuelMap table compares with its own.
    CAxleDataFile axleTable; // writes a cache named "Axle" where FuelMap.dat belongs
    axleTable.SetFolders(DataDir().string(), UserDir().string());
    ASSERT_EQ(axleTable.WriteBinaryFile(false), 0);
    std::filesystem::rename(DataDir() / "Axle.dat", DataDir() / "FuelMap.dat");
    CFuelMapDataFile table;
    EXPECT_EQ(table.Load(), -1);
    // The problem names both sides: "Axle" with 16-byte records was found where "FuelMap" with
    // 25-byte records was expected.
    EXPECT_TRUE(HasProblem(table, {"FuelMap.dat", "\"Axle\"", "16", "\"FuelMap\"", "25"})) << Problems(table);
    WriteData("FuelMap.csv", std::string(kFuelMapCsvHeader) + kTwoMaps);
    EXPECT_EQ(table.Load(), 0);
    EXPECT_EQ(table.GetCount(), 2);
}

TEST_F(OnePartTable, HeaderOnlyOrEmptyCsvGivesAnEmptyTableWithoutError)
{
    // A file of no bytes at all, without even a header line, counts as an empty table just as a
    // header alone does.
    for (const std::string& csv : {std::string(kFuelMapCsvHeader), std::string()}) {
        WriteData("FuelMap.csv", csv);
        CFuelMapDataFile table;
        EXPECT_EQ(table.Load(), 0);
        EXPECT_EQ(table.GetCount(), 0);
        EXPECT_EQ(ReadData("FuelMap.dat").size(), 44u);
    }
}

TEST_F(OnePartTable, BlankAndShortLinesGiveZeroFields)
{
    // A blank line is not skipped but becomes a record of empty fields, which is why two records
    // are expected. FuelMap.csv is a shipped file; in a user's own file an empty number field is
    // refused instead.
    WriteData("FuelMap.csv", std::string(kFuelMapCsvHeader) + "\nMAPC,7.05\r\n");
    CFuelMapDataFile table;
    ASSERT_EQ(table.Load(), 0);
    ASSERT_EQ(table.GetCount(), 2);
    CFuelMapData r;
    table.GetRecord(r, 0);
    EXPECT_EQ(r.m_FuelMap, "");
    EXPECT_EQ(r.m_TruckIdleRPM, 0);
    table.GetRecord(r, 1);
    EXPECT_EQ(r.m_FuelMap, "MAPC");
    EXPECT_EQ(r.m_FuelDensity, 7.05);
    EXPECT_EQ(r.m_FuelDataId, 0);
}

TEST_F(OnePartTable, CacheRecordsAreReadToTheEndWhateverTheHeaderCounts)
{
    WriteData("FuelMap.csv", std::string(kFuelMapCsvHeader) + kTwoMaps + "MAPC,7.05,650,600,4.5,7,7,2\n");
    {
        CFuelMapDataFile first;
        ASSERT_EQ(first.Load(), 0);
    }
    std::filesystem::remove(DataDir() / "FuelMap.csv");
    std::string cache = ReadData("FuelMap.dat");
    // The header keeps its record count from byte 36 on. It now claims more than the three records
    // that follow, and the load must go by the bytes it finds.
    cache[36] = 9; // a wrong count
    WriteData("FuelMap.dat", cache);
    CFuelMapDataFile table;
    ASSERT_EQ(table.Load(), 0);
    EXPECT_EQ(table.GetCount(), 3);
    EXPECT_EQ(table.GetRecordCount(), 3);
    // 44 + 50 + 12 = 106 bytes: two whole records and 12 of the 25 bytes of a third. The remainder
    // is dropped and reported, and the load still succeeds.
    WriteData("FuelMap.dat", cache.substr(0, 44 + 25 * 2 + 12)); // 2.5 records
    ASSERT_EQ(table.Load(), 0);
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_TRUE(HasProblem(table, {"FuelMap.dat", "12 bytes", "25"})) << Problems(table);
}

// A cache cut at a record boundary looks whole but for its header's count: it
// is rebuilt from its CSV at the next start, and without the CSV its records
// load with the cut reported.
TEST_F(OnePartTable, ACacheCutShortIsRebuiltFromItsCsvOrElseReported)
{
    WriteData("FuelMap.csv", std::string(kFuelMapCsvHeader) + kTwoMaps);
    {
        CFuelMapDataFile first;
        ASSERT_EQ(first.Load(), 0);
    }
    const std::string whole = ReadData("FuelMap.dat");
    // 44 + 25 = 69 bytes: one whole record under a header that counts two, so no odd bytes at the
    // end betray the cut.
    WriteData("FuelMap.dat", whole.substr(0, 44 + 25));
    {
        CFuelMapDataFile table;
        ASSERT_EQ(table.Load(), 0);
        EXPECT_EQ(table.GetCount(), 2);
        EXPECT_EQ(ReadData("FuelMap.dat"), whole);
    }
    std::filesystem::remove(DataDir() / "FuelMap.csv");
    // The cut is made a second time because the load above has put the whole cache back.
    WriteData("FuelMap.dat", whole.substr(0, 44 + 25));
    CFuelMapDataFile table;
    ASSERT_EQ(table.Load(), 0);
    EXPECT_EQ(table.GetCount(), 1);
    EXPECT_TRUE(HasProblem(table, {"FuelMap.dat", "counts 2 records, found 1", "cut short"}))
        << Problems(table);
}

// A cache that is no regular file (here a pipe) has no length to size the read
// by: it is read to its end, however long.
TEST_F(OnePartTable, ACacheThatIsNoRegularFileIsReadToItsEnd)
{
    std::string csv = kFuelMapCsvHeader;
    // 3000 records give 44 + 3000 * 25 = 75044 bytes, enough to need more than one read.
    for (int i = 0; i < 3000; ++i)
        csv += "M" + std::to_string(i) + ",7.05,650,600,4.5,7,7," + std::to_string(i + 1) + "\n";
    WriteData("FuelMap.csv", csv);
    {
        CFuelMapDataFile first;
        ASSERT_EQ(first.Load(), 0);
    }
    std::filesystem::remove(DataDir() / "FuelMap.csv");
    // The bytes are fetched before the file is removed, since the pipe takes over its name.
    const std::string cache = ReadData("FuelMap.dat");
    ASSERT_GT(cache.size(), 65536u); // more than the first read takes
    const auto pipe = DataDir() / "FuelMap.dat";
    std::filesystem::remove(pipe);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A reader that stops early must fail the test, not end it with SIGPIPE;
    // one that never opens the pipe must fail it too, not leave the writer
    // waiting for it: the writer gives up after a while.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    // Plays the part of the file's content: it waits for the table to open the pipe, sends the
    // whole cache and closes its end, which is what tells the reader that the data is over. It
    // needs its own thread because a pipe holds less than the cache and Load runs in this one.
    std::thread writer([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int fd = -1;
        // Opening a pipe for writing without blocking fails with ENXIO while nobody has it open
        // for reading. That failure alone is tried again, every 2 milliseconds for at most 20
        // seconds.
        while ((fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 && errno == ENXIO &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (fd < 0)
            return;
        ::fcntl(fd, F_SETFL, 0); // the reader is there: blocking writes from here
        for (std::size_t sent = 0; sent < cache.size();) {
            // A write may take only part of the bytes, so the loop goes on from what was sent. If
            // the reader has gone, the write returns an error instead of raising a signal, and the
            // loop ends.
            const ssize_t n = ::write(fd, cache.data() + sent, cache.size() - sent);
            if (n <= 0)
                break;
            sent += static_cast<std::size_t>(n);
        }
        ::close(fd);
    });
    CFuelMapDataFile table;
    const int result = table.Load();
    // Joined before the first ASSERT after the load: an ASSERT that fails leaves the function, and
    // destroying a thread still joinable would end the whole program.
    writer.join();
    // Put back only once the writer has finished, or a late write to a closed pipe could still end
    // the program.
    std::signal(SIGPIPE, previous);
    ASSERT_EQ(result, 0) << Problems(table);
    ASSERT_EQ(table.GetCount(), 3000);
    CFuelMapData last;
    ASSERT_EQ(table.GetRecord(last, 2999), 0);
    EXPECT_EQ(last.m_FuelMap, "M2999");
    EXPECT_EQ(last.m_FuelDataId, 3000);
    // An empty list also shows that the records found agree with the header's count; a read that
    // stopped early at a record boundary would have been reported as a cache cut short.
    EXPECT_TRUE(table.GetProblems().empty()) << Problems(table);
}

} // namespace TORVANE_UNITY_ID
} // namespace
