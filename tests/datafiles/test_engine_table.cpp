// The Engine table: its clutch-speed rule, cache fields, the query list with
// rating types and the model-year queries that pick a new configuration's engine.
#include "data_file_test_support.h"

#include "datafiles/cp_engine_data_file.h"
#include "datafiles/engine_data_file.h"
#include "foundation/constants.h"

#include <stdexcept>

namespace {
namespace TORVANE_UNITY_ID {

using EngineTable = DataFolderTest;

namespace {
// Walks the table with GetFirst and GetNext until a call returns something other than 0. The ids
// come out in table order, so comparing them checks the order of the records as well as which ones
// are there.
std::vector<int> ids(CEngineDataFile& table)
{
    std::vector<int> out;
    CEngineData r;
    for (int result = table.GetFirst(r); result == 0; result = table.GetNext(r))
        out.push_back(r.m_EngineId);
    return out;
}

// Only std::runtime_error is caught; an exception of another type escapes to the test framework
// and fails the test. A call that throws nothing gives a marker text, which shows up as a readable
// mismatch.
std::string thrownBy(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(nothing thrown)";
}
} // namespace

TEST_F(EngineTable, LayoutOfTheCacheAndCsv)
{
    CEngineDataFile table;
    EXPECT_EQ(table.GetRecordSize(), 219);
    EXPECT_EQ(table.GetName(), "Engine");
    EXPECT_EQ(
        table.GetHeaderText(),
        "EngineId,Model,RatedHP,RatedRPM,PeakTorque,PeakTorqueRPM,DualHP,DualHPRPM,EngineNumber,"
        "PeakTorqueRPM2,"
        "DualHPFlag,CruisePowerOnlyFlag,FuelFactor,FuelType,FuelMapBase,FuelMapAdv,T800Torque,Inertia,"
        "VehType,"
        "Rating,Cert,ModelYear,GearingRecommendationType,CertificationCode,CurveNumber,RPM1,RPM2,RPM3,RPM4,"
        "RPM5,RPM6,RPM7,RPM8,RPM9,RPM10,RPM11,RPM12,RPM13,RPM14,RPM15,RPM16,HP1,HP2,HP3,HP4,HP5,HP6,HP7,HP8,"
        "HP9,HP10,HP11,HP12,HP13,HP14,HP15,HP16");
}

TEST_F(EngineTable, CurvesStartingAtTheClutchSpeedAreDroppedFromTheCsvOnly)
{
    CopyFixture("engine");
    CEngineDataFile table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    EXPECT_EQ(ids(table), (std::vector<int>{1001, 1002, 1003, 1004, 1006, 2001}));
    // Five of the six engines are shipped and one, 2001, is the user's: 44 + 5 * 219 = 1139 bytes
    // here and 44 + 219 = 263 in the user's cache.
    EXPECT_EQ(ReadData("Engine.dat").size(), 44u + 5 * 219);
    EXPECT_EQ(ReadUser("EngineU.dat").size(), 44u + 219);
    CEngineData r;
    ASSERT_EQ(table.GetEngine(r, 1006), 0);
    // Half a revolution above 800 is enough for a curve to be kept when the CSV is read.
    EXPECT_EQ(r.m_RPM[0], 800.5);

    // A cache record is not tested: one written at 800 r/min stays.
    ASSERT_EQ(table.GetEngine(r, 1006), 0);
    r.m_RPM[0] = 800.0;
    ASSERT_EQ(table.ModifyEngine(r, r, true), 0);
    // With both CSVs gone the next load has only the caches to read. The change moved 1006 into
    // the user's part, so the user's CSV has to go too.
    std::filesystem::remove(DataDir() / "Engine.csv");
    std::filesystem::remove(UserDir() / "EngineU.csv");
    CEngineDataFile fromCache;
    ASSERT_EQ(fromCache.Load(), 0);
    ASSERT_EQ(fromCache.GetEngine(r, 1006), 0);
    EXPECT_EQ(r.m_RPM[0], 800.0);
}

TEST_F(EngineTable, CacheFieldsKeepWhatTheirWidthsHold)
{
    CopyFixture("engine");
    CEngineDataFile table;
    ASSERT_EQ(table.Load(), 0);
    CEngineData r;
    ASSERT_EQ(table.GetEngine(r, 1002), 0);
    EXPECT_EQ(r.m_FuelFactor, 1234.568);
    // The largest value 16 unsigned bits hold, as 255 below is for 8 bits; the -1 between them
    // shows that a negative value survives as well.
    EXPECT_EQ(r.m_PeakTorqueRPM2, 65535);
    EXPECT_EQ(r.m_GearingRecommendationType, -1);
    EXPECT_EQ(r.m_FuelType, 255);
    EXPECT_EQ(r.m_Model, "VK14");
    EXPECT_EQ(r.m_FuelMapAdv, "DEF0602");
    EXPECT_EQ(r.m_HP[11], 0.0);
    // A failed lookup also resets the id in the caller's record to -1, so r no longer passes for
    // engine 1002.
    EXPECT_EQ(table.GetEngine(r, 4242), -1);
    EXPECT_EQ(r.m_EngineId, -1);
}

TEST_F(EngineTable, RecordOperationsKeepTheirCodesAndCommas)
{
    CopyFixture("engine");
    CEngineDataFile table;
    ASSERT_EQ(table.Load(), 0);
    CEngineData r;
    ASSERT_EQ(table.GetEngine(r, 1001), 0);
    // The id 1001 is taken, so the add is refused.
    EXPECT_EQ(table.AddEngine(r, false), -1);
    r.m_EngineId = 3001;
    // A comma inside a model would split the CSV line into one field too many. The add puts a
    // space in its place, in the caller's record too.
    r.m_Model = "VK14,X";
    ASSERT_EQ(table.AddEngine(r, true), 0);
    EXPECT_EQ(r.m_Model, "VK14 X");
    EXPECT_TRUE(table.IsUserRecord(table.FindEngine(3001)));
    r.m_EngineId = 70000; // would be stored as 4464
    // 70000 - 65536 = 4464: the id would wrap in 16 bits, so the add refuses the record instead of
    // filing it under another id.
    EXPECT_EQ(table.AddEngine(r, false), RECORD_DOES_NOT_FIT);
    CEngineData moved;
    ASSERT_EQ(table.GetEngine(moved, 3001), 0);
    moved.m_EngineId = 1001;
    EXPECT_EQ(table.ModifyEngine(r, moved, false), -3);
    CEngineData key;
    key.m_EngineId = 1003;
    // Taken before the delete, to show that deleting a shipped engine leaves the shipped cache
    // byte for byte as it was.
    const std::string baseCache = ReadData("Engine.dat");
    ASSERT_EQ(table.DeleteEngine(key, true), 0);
    EXPECT_EQ(table.DeleteEngine(key, true), -1);
    EXPECT_EQ(ReadData("Engine.dat"), baseCache);

    // The deleted base record stays deleted, kept so in the user part; the
    // user's record survives from it too.
    CEngineDataFile next;
    ASSERT_EQ(next.Load(), 0);
    EXPECT_EQ(ids(next), (std::vector<int>{1001, 1002, 1004, 1006, 2001, 3001}));
}

TEST_F(EngineTable, ModelYearQueriesRunOnRatingTypes)
{
    CopyFixture("engine");
    CEngineDataFile table;
    ASSERT_EQ(table.Load(), 0);
    EXPECT_EQ(table.GetMaxModelYear(), 2024);
    EXPECT_EQ(table.GetLatestModelYear(0, "VK14"), 2024);
    EXPECT_EQ(table.GetLatestModelYear(1, "VK14"), 2021); // Cert 3: Australia ADR30
    EXPECT_EQ(table.GetLatestModelYear(0, "vk14"), 0);    // models compare exactly

    struct Case {
        int ratingType;
        int year;
        const char* model; // null: any model
        int engineId;
    } cases[] = {
        {0, 2024, nullptr, 1001}, // the first of 1001, 1002 and the user's 2001
        {0, 2024, "VK14", 1001},  {1, 2021, nullptr, 1003}, {6, 2024, "VK11", 1004}, // Rating 2: unique
        {0, 2021, "VK16", 1006},
    };
    for (const auto& c : cases) {
        CEngineData out;
        CEngineData& got = c.model ? table.GetEngineForYearAndModel(out, c.ratingType, c.year, c.model)
                                   : table.GetEngineForYear(out, c.ratingType, c.year);
        // The queries fill the caller's record and return a reference to that same record, not to
        // one inside the table.
        EXPECT_EQ(&got, &out);
        EXPECT_EQ(out.m_EngineId, c.engineId) << c.ratingType << " " << c.year;
        EXPECT_EQ(out.m_Rating, c.ratingType); // the rating type in place of the stored Rating
    }
    CEngineData stored;
    // The query above answered 6 for engine 1004, but only in the caller's copy; the table's
    // record still has Rating 2.
    table.GetEngine(stored, 1004);
    EXPECT_EQ(stored.m_Rating, 2);

    CEngineData out;
    EXPECT_EQ(thrownBy([&] { table.GetEngineForYear(out, 5, 2024); }), "No engines for the year");
    // The message tells the two failures apart: rating type 0 has engines for 2024, such as 1001,
    // but none of them is a VK16.
    EXPECT_EQ(thrownBy([&] { table.GetEngineForYearAndModel(out, 0, 2024, "VK16"); }),
              "No engines of that time for the year");
}

TEST_F(EngineTable, TheQueryListChangesOnlyAtTheNextLoad)
{
    CopyFixture("engine");
    CEngineDataFile table;
    ASSERT_EQ(table.Load(), 0);
    CEngineData r;
    table.GetEngine(r, 1001);
    r.m_EngineId = 3001;
    r.m_ModelYear = 2025;
    ASSERT_EQ(table.AddEngine(r, true), 0);
    EXPECT_EQ(table.GetMaxModelYear(), 2025); // the all list
    // The query list is built by Load, so the added 2025 engine is missing from it until the table
    // is loaded again.
    EXPECT_EQ(table.GetLatestModelYear(0, "VK14"), 2024);
    ASSERT_EQ(table.Load(), 0);
    EXPECT_EQ(table.GetLatestModelYear(0, "VK14"), 2025);
}

// No fixture is copied, so Load fails. The year queries then answer 0, while asking for an engine
// throws; a caller that passes such a 0 on as the year must expect the exception.
TEST_F(EngineTable, AnEmptyTableAnswersZeroAndThrows)
{
    CEngineDataFile table;
    EXPECT_EQ(table.Load(), -1);
    EXPECT_EQ(table.GetMaxModelYear(), 0);
    EXPECT_EQ(table.GetLatestModelYear(0, DEFAULT_ENGINE_MODEL), 0);
    CEngineData out;
    EXPECT_EQ(thrownBy([&] { table.GetEngineForYear(out, 0, 0); }), "No engines for the year");
}

// The engine editor deletes a rating or a pair and saves at once: a save that
// fails must leave the table as its files are, the record in its place and
// part, or the lists would show a rating that the next start brings back.
TEST_F(EngineTable, ADeleteWhoseSaveFailsPutsTheRecordBackInItsPlace)
{
    CopyFixture("engine");
    CopyFixture("cp-engine");
    CEngineDataFile engines;
    CCPEngineDataFile pairs;
    ASSERT_EQ(engines.Load(), 0) << Problems(engines);
    ASSERT_EQ(pairs.Load(), 0) << Problems(pairs);
    const std::vector<int> before = ids(engines);
    const auto isUser = [&](int id) { return engines.IsUserRecord(engines.FindEngine(id)); };

    // Only writes of a user CSV fail; other files, the user's cache among them, are still written.
    // The fault is static in CDataFile, so it covers both tables and lasts until it is replaced.
    CDataFile::SetWriteFaultForTests([](const std::string& path) { return path.ends_with("U.csv"); });
    // One shipped engine and one of the user's, since the record has to return to the part it came
    // from.
    for (const int id : {1002, 2001}) {
        SCOPED_TRACE(id);
        const bool user = isUser(id);
        EXPECT_EQ(engines.DeleteEngineAndSave(id), DELETE_SAVE_FAILED);
        EXPECT_EQ(ids(engines), before);
        EXPECT_EQ(isUser(id), user);
    }
    EXPECT_EQ(pairs.DeleteCPEngineAndSave(6001), DELETE_SAVE_FAILED);
    ASSERT_EQ(pairs.GetCount(), 3);
    // The pair is back at index 2, the last of three, and not merely somewhere in the list.
    EXPECT_EQ(pairs.m_MasterList.GetAt(2)->m_CruiseRatingID, 6001);
    // Nor is the shipped rating remembered as deleted, for the next save.
    EXPECT_TRUE(engines.GetDeletedRecords().IsEmpty());
    // An empty function ends the fault; the deletes below have to reach the files.
    CDataFile::SetWriteFaultForTests({});

    EXPECT_EQ(engines.DeleteEngineAndSave(1234), DELETE_NOT_FOUND);
    EXPECT_EQ(pairs.DeleteCPEngineAndSave(1234), DELETE_NOT_FOUND);
    EXPECT_EQ(engines.DeleteEngineAndSave(2001), 0);
    EXPECT_EQ(pairs.DeleteCPEngineAndSave(6001), 0);
    CEngineDataFile reloaded;
    CCPEngineDataFile reloadedPairs;
    ASSERT_EQ(reloaded.Load(), 0);
    ASSERT_EQ(reloadedPairs.Load(), 0);
    EXPECT_EQ(ids(reloaded), (std::vector<int>{1001, 1002, 1003, 1004, 1006}));
    EXPECT_EQ(reloadedPairs.GetCount(), 2);
}

// The same for a change of a rating, which moves a shipped rating into the
// user's part, or gives it another id and remembers the old one as deleted.
TEST_F(EngineTable, AModifyWhoseSaveFailsPutsTheRecordBackAsItWas)
{
    CopyFixture("engine");
    // Equal ids change only the values of the record; different ids also rename it. The four cases
    // cover both kinds for a shipped engine and for a user's one.
    struct Change {
        int id;
        int newId;
    };
    for (const Change change :
         {Change{1002, 1002}, Change{1002, 1010}, Change{2001, 2001}, Change{2001, 2010}}) {
        SCOPED_TRACE(std::to_string(change.id) + " to " + std::to_string(change.newId));
        // The round that renames 1002 to 1010 ends with a save that works and remembers 1002 as
        // deleted. Left in place, that file would carry over into the next round, as copying the
        // fixture again is not relied on to remove it.
        std::filesystem::remove(UserDir() / "EngineU.del");
        CopyFixture("engine");
        CEngineDataFile engines;
        ASSERT_EQ(engines.Load(), 0) << Problems(engines);
        const std::vector<int> before = ids(engines);
        CEngineData original;
        ASSERT_EQ(engines.GetEngine(original, change.id), 0);
        const RecordPart part = engines.PartOf(engines.FindEngine(change.id));
        CEngineData changed(original);
        changed.m_EngineId = change.newId;
        changed.m_RatedHP = 444;

        CDataFile::SetWriteFaultForTests([](const std::string& path) { return path.ends_with("U.csv"); });
        // The call gets a copy, and changed stays untouched, so the second try starts from the
        // same values even if the first one altered its record.
        CEngineData attempt(changed);
        EXPECT_EQ(engines.ModifyEngine(original, attempt, true), MODIFY_SAVE_FAILED);
        CDataFile::SetWriteFaultForTests({});
        EXPECT_EQ(ids(engines), before);
        CEngineData now;
        ASSERT_EQ(engines.GetEngine(now, change.id), 0);
        EXPECT_EQ(now.m_RatedHP, original.m_RatedHP);
        EXPECT_EQ(engines.PartOf(engines.FindEngine(change.id)), part);
        EXPECT_TRUE(engines.GetDeletedRecords().IsEmpty());

        attempt = changed;
        // The same table object is used again: after the failed save it must still accept the
        // change and write it.
        ASSERT_EQ(engines.ModifyEngine(original, attempt, true), 0);
        CEngineDataFile reloaded;
        ASSERT_EQ(reloaded.Load(), 0) << Problems(reloaded);
        ASSERT_EQ(reloaded.GetEngine(now, change.newId), 0);
        EXPECT_EQ(now.m_RatedHP, 444);
        // After 1002 to 1002 the old id must still be found; after 1002 to 1010 it must be gone,
        // or the engine would be there twice.
        EXPECT_EQ(reloaded.FindEngine(change.id) != nullptr, change.id == change.newId);
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
