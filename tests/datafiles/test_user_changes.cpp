// The user's changes of shipped records, kept in the user part over shipped
// files that are never written: the plan that puts the user part over the
// shipped one, then the Axle table's records changed, deleted and added, and
// what the next start makes of them.
#include "data_file_test_support.h"

#include "datafiles/axle_data_file.h"
#include "datafiles/user_part_overlay.h"
#include "foundation/message_sink.h"

#include <string>
#include <utility>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

using OVERLAY = std::vector<std::pair<int, RecordPart>>;

struct OverlayCase {
    const char* name;
    std::vector<std::string> shipped;
    std::vector<std::string> user;
    std::vector<std::string> deleted;
    OVERLAY expected; // indexes: shipped records, then user record i as shipped.size() + i
    std::vector<int> standIns = {};
    std::vector<int> repeated = {};
};

constexpr RecordPart kBase = RecordPart::Base;
constexpr RecordPart kOwn = RecordPart::User;
constexpr RecordPart kOver = RecordPart::UserOverBase;

class UserPartOverlay : public ::testing::TestWithParam<OverlayCase> {};

TEST_P(UserPartOverlay, PutsTheUserPartOverTheShippedOne)
{
    const OverlayCase& c = GetParam();
    const USER_PART_OVERLAY plan = OverlayUserPart(c.shipped, c.user, c.deleted);
    EXPECT_EQ(plan.order, c.expected);
    EXPECT_EQ(plan.standIns, c.standIns);
    EXPECT_EQ(plan.repeated, c.repeated);
}

INSTANTIATE_TEST_SUITE_P(
    Plans, UserPartOverlay,
    ::testing::Values(
        OverlayCase{"nothing_of_the_user", {"a", "b"}, {}, {}, {{0, kBase}, {1, kBase}}},
        OverlayCase{
            "own_records_follow", {"a", "b"}, {"x", "y"}, {}, {{0, kBase}, {1, kBase}, {2, kOwn}, {3, kOwn}}},
        OverlayCase{"a_deleted_record_leaves", {"a", "b", "c"}, {}, {"b"}, {{0, kBase}, {2, kBase}}},
        OverlayCase{"a_changed_record_takes_the_place_of_the_shipped_one",
                    {"a", "b", "c"},
                    {"x", "b"},
                    {"b"},
                    {{0, kBase}, {4, kOver}, {2, kBase}, {3, kOwn}}},
        // A deletion the files lack (a lost line, a save cut off before the
        // list, a user part written before the list was kept): the user's
        // record stands in all the same, and the plan says for which.
        OverlayCase{"a_record_of_a_shipped_key_not_set_aside_stands_in_for_it",
                    {"a", "b", "c"},
                    {"x", "b"},
                    {},
                    {{0, kBase}, {4, kOver}, {2, kBase}, {3, kOwn}},
                    {1}},
        OverlayCase{"a_deletion_of_no_shipped_record_names_none", {"a"}, {"a"}, {"z"}, {{1, kOver}}, {0}},
        // A user line repeated, or a second one of a key added by hand: the
        // first is taken, wherever the key stands.
        OverlayCase{"a_repeated_user_key_is_taken_once",
                    {"a"},
                    {"a", "a", "x", "X", "x"},
                    {"a"},
                    {{1, kOver}, {3, kOwn}, {4, kOwn}},
                    {},
                    {1, 4}},
        OverlayCase{
            "a_repeated_key_stands_in_once", {"a", "b"}, {"b", "b"}, {}, {{0, kBase}, {2, kOver}}, {1}, {1}},
        // Twins of a key (a shipped file may hold them): each deletion sets
        // aside one, the first left.
        OverlayCase{"one_deletion_takes_one_twin", {"a", "t", "t"}, {}, {"t"}, {{0, kBase}, {2, kBase}}},
        OverlayCase{"a_change_takes_the_first_twin",
                    {"t", "a", "t"},
                    {"t"},
                    {"t"},
                    {{3, kOver}, {1, kBase}, {2, kBase}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The records as "maker,drives,ratio" with their part: "s" shipped, "u" the
// user's own, "o" the user's over a shipped one.
std::vector<std::string> listedWithParts(const CAxleDataFile& table)
{
    std::vector<std::string> out;
    for (int i = 0; i < table.GetCount(); ++i) {
        const CAxleData* r = table.m_MasterList.GetAt(i);
        const RecordPart part = table.PartOf(r);
        out.push_back(r->m_Manufacturer + "," + std::to_string(r->m_NDriveAxles) + "," +
                      CDataFile::FormatCsvDouble(r->m_Ratio) +
                      (part == RecordPart::Base   ? " s"
                       : part == RecordPart::User ? " u"
                                                  : " o"));
    }
    return out;
}

} // namespace

// The fixture's shipped part: Dana 1 3.7, Meritor 2 4.1, Meritor 2 3.42; its
// user part: Custom 1 5.29, Dana 2 2.64.
class ShippedRecordChanges : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        CopyFixture("axle");
        CAxleDataFile first; // the caches written, as at the first start
        ASSERT_EQ(first.Load(), 0);
        m_BaseCsv = ReadData("Axle.csv");
        m_BaseCache = ReadData("Axle.dat");
    }

    // What the next start loads.
    std::vector<std::string> nextStart()
    {
        CAxleDataFile table;
        EXPECT_EQ(table.Load(), 0) << Problems(table);
        EXPECT_TRUE(table.GetProblems().empty()) << Problems(table);
        return listedWithParts(table);
    }

    void expectShippedFilesAsShipped()
    {
        EXPECT_EQ(ReadData("Axle.csv"), m_BaseCsv);
        EXPECT_EQ(ReadData("Axle.dat"), m_BaseCache);
    }

    std::string m_BaseCsv;
    std::string m_BaseCache;
};

TEST_F(ShippedRecordChanges, LastOverTheShippedFilesUntilTheUsersFilesGo)
{
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    // The maker's letter case is no part of the key: the same record changed.
    CAxleData dana{"DANA", 1, 3.7};
    ASSERT_EQ(table.ModifyAxle(CAxleData{"Dana", 1, 3.7}, dana, true), 0);
    ASSERT_EQ(table.DeleteAxle(CAxleData{"Meritor", 2, 3.42}, true), 0);
    CAxleData added{"Eaton", 1, 2.47};
    ASSERT_EQ(table.AddAxle(added, true), 0);
    const std::vector<std::string> expected = {"DANA,1,3.7 o", "Meritor,2,4.1 s", "Custom,1,5.29 u",
                                               "Dana,2,2.64 u", "Eaton,1,2.47 u"};
    EXPECT_EQ(listedWithParts(table), expected);
    expectShippedFilesAsShipped();
    // The user CSV keeps its header and columns; the deleted-records file
    // lists what the shipped part loses, in the same form.
    EXPECT_EQ(ReadUser("AxleU.csv"),
              "Manufacturer,NDriveAxles,Ratio\nDANA,1,3.7\nCustom,1,5.29\nDana,2,2.64\n"
              "Eaton,1,2.47\n");
    // The shipped record changed, as shipped, and the one deleted.
    EXPECT_EQ(ReadUser("AxleU.del"), "Manufacturer,NDriveAxles,Ratio\nDana,1,3.7\nMeritor,2,3.42\n");

    EXPECT_EQ(nextStart(), expected);
    EXPECT_EQ(nextStart(), expected);
    // From the user cache alone, as when the user CSV is gone.
    std::filesystem::remove(UserDir() / "AxleU.csv");
    EXPECT_EQ(nextStart(), expected);
    expectShippedFilesAsShipped();

    for (const char* file : {"AxleU.dat", "AxleU.del"})
        std::filesystem::remove(UserDir() / file);
    EXPECT_EQ(nextStart(), (std::vector<std::string>{"Dana,1,3.7 s", "Meritor,2,4.1 s", "Meritor,2,3.42 s"}));
}

// Whatever the user did to a shipped record before, deleting it leaves it
// deleted; the user's own records go without a trace.
TEST_F(ShippedRecordChanges, ADeleteLeavesTheShippedRecordDeletedWhateverTheUserDidBefore)
{
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    // Changed, then deleted.
    CAxleData dana{"DANA", 1, 3.7};
    ASSERT_EQ(table.ModifyAxle(dana, dana, true), 0);
    ASSERT_EQ(table.DeleteAxle(dana, true), 0);
    // Given another key: the user's own record.
    CAxleData moved{"Meritor", 2, 4.3};
    ASSERT_EQ(table.ModifyAxle(CAxleData{"Meritor", 2, 4.1}, moved, true), 0);
    // Deleted, and added again: at the next start in the shipped one's place.
    ASSERT_EQ(table.DeleteAxle(CAxleData{"Meritor", 2, 3.42}, true), 0);
    CAxleData again{"Meritor", 2, 3.42};
    ASSERT_EQ(table.AddAxle(again, true), 0);
    ASSERT_EQ(table.DeleteAxle(CAxleData{"Custom", 1, 5.29}, true), 0);
    EXPECT_EQ(ReadUser("AxleU.del"),
              "Manufacturer,NDriveAxles,Ratio\nDana,1,3.7\nMeritor,2,4.1\nMeritor,2,3.42\n");
    EXPECT_EQ(listedWithParts(table),
              (std::vector<std::string>{"Meritor,2,4.3 u", "Dana,2,2.64 u", "Meritor,2,3.42 u"}));
    EXPECT_EQ(nextStart(),
              (std::vector<std::string>{"Meritor,2,3.42 o", "Meritor,2,4.3 u", "Dana,2,2.64 u"}));
    expectShippedFilesAsShipped();

    CAxleDataFile next;
    ASSERT_EQ(next.Load(), 0);
    ASSERT_EQ(next.DeleteAxle(CAxleData{"Meritor", 2, 3.42}, true), 0);
    EXPECT_EQ(next.GetDeletedRecords().GetCount(), 3);
    EXPECT_EQ(nextStart(), (std::vector<std::string>{"Meritor,2,4.3 u", "Dana,2,2.64 u"}));
}

TEST_F(ShippedRecordChanges, AChangeThatStoresNothingNewLeavesTheRecordShipped)
{
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    CAxleData same{"Meritor", 2, 4.1};
    ASSERT_EQ(table.ModifyAxle(same, same, true), 0);
    EXPECT_EQ(table.PartOf(table.FindAxle(same)), RecordPart::Base);
    EXPECT_EQ(ReadUser("AxleU.csv"), ReadFileBytes(FixturePath("axle/AxleU.csv")));
    EXPECT_FALSE(std::filesystem::exists(UserDir() / "AxleU.del"));
}

// A user part of the release before: no deleted-records file, and a record
// the user deleted from the shipped part and added again under its key,
// which came back beside it at every start. The user's record now takes the
// shipped one's place, the user is told once, and the list names it from
// then on.
TEST_F(ShippedRecordChanges, AnOlderUserPartsTwinOfAShippedRecordTakesItsPlaceOnce)
{
    WriteUser("AxleU.csv", "Manufacturer,NDriveAxles,Ratio\nCustom,1,5.29\nmeritor,2,4.1\n");
    std::filesystem::remove(UserDir() / "AxleU.dat");
    const std::vector<std::string> expected = {"Dana,1,3.7 s", "meritor,2,4.1 o", "Meritor,2,3.42 s",
                                               "Custom,1,5.29 u"};
    {
        CScopedRecordingSink sink;
        CAxleDataFile table;
        ASSERT_EQ(table.Load(), 0);
        EXPECT_EQ(listedWithParts(table), expected);
        EXPECT_TRUE(HasProblem(table, {"AxleU.csv: 1 records", "AxleU.del"})) << Problems(table);
        ASSERT_EQ(sink.Messages().size(), 1u);
        EXPECT_NE(sink.Messages()[0].text.find((UserDir() / "AxleU.csv").string()), std::string::npos);
        EXPECT_NE(sink.Messages()[0].text.find((UserDir() / "AxleU.del").string()), std::string::npos);
    }
    EXPECT_EQ(ReadUser("AxleU.del"), "Manufacturer,NDriveAxles,Ratio\nMeritor,2,4.1\n");
    CScopedRecordingSink sink;
    EXPECT_EQ(nextStart(), expected);
    EXPECT_EQ(sink.Messages().size(), 0u);
    expectShippedFilesAsShipped();
}

TEST_F(ShippedRecordChanges, ADamagedDeletedRecordsFileIsReportedAndItsWholeLinesTaken)
{
    WriteUser("AxleU.del", "Manufacturer,NDriveAxles,Ratio\nMeritor,2,4.1\nDana,1");
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    EXPECT_TRUE(HasProblem(table, {"AxleU.del", "line 3"})) << Problems(table);
    EXPECT_EQ(listedWithParts(table), (std::vector<std::string>{"Dana,1,3.7 s", "Meritor,2,3.42 s",
                                                                "Custom,1,5.29 u", "Dana,2,2.64 u"}));
}

// Export To CSV writes the records the program uses, each in its part: a
// shipped record the user changed in the user's CSV, one deleted in neither,
// and the list of changed shipped records agrees with the new shipped CSV.
// The list the export's save reads back names the shipped records as they
// were before the export: no export tells of damage or keeps a copy of the
// list, however often the user changes shipped records and exports again.
TEST_F(ShippedRecordChanges, TheExportWritesWhatTheTableHolds)
{
    const auto badFiles = [this] {
        std::vector<std::string> bad;
        for (const auto& entry : std::filesystem::directory_iterator(UserDir()))
            if (entry.path().string().ends_with(".bad"))
                bad.push_back(entry.path().filename().string());
        return bad;
    };
    CScopedRecordingSink sink;
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    CAxleData dana{"DANA", 1, 3.7};
    ASSERT_EQ(table.ModifyAxle(dana, dana, true), 0);
    ASSERT_EQ(table.DeleteAxle(CAxleData{"Meritor", 2, 3.42}, true), 0);
    ASSERT_EQ(table.WriteTextFile(), 0) << Problems(table);
    EXPECT_EQ(sink.Messages().size(), 0u);
    EXPECT_EQ(badFiles(), std::vector<std::string>{});
    EXPECT_EQ(ReadData("Axle.csv"), "Manufacturer,NDriveAxles,Ratio\nMeritor,2,4.1\n");
    EXPECT_EQ(ReadUser("AxleU.csv"),
              "Manufacturer,NDriveAxles,Ratio\nDANA,1,3.7\nCustom,1,5.29\nDana,2,2.64\n");
    // The shipped CSV no longer holds the two shipped records that the list
    // named, so the list names them no more: the next start finds the files
    // agreeing, and tells nothing.
    EXPECT_FALSE(std::filesystem::exists(UserDir() / "AxleU.del"));
    std::vector<std::string> exported;
    for (const std::string& row : nextStart())
        exported.push_back(row.substr(0, row.size() - 2));
    EXPECT_EQ(exported,
              (std::vector<std::string>{"Meritor,2,4.1", "DANA,1,3.7", "Custom,1,5.29", "Dana,2,2.64"}));
    EXPECT_EQ(sink.Messages().size(), 0u);

    // The shipped record left changed and exported again, by the same table.
    CAxleData meritor{"Meritor", 2, 4.1};
    CAxleData changed{"Meritor", 2, 4.1};
    changed.m_Manufacturer = "MERITOR";
    ASSERT_EQ(table.ModifyAxle(meritor, changed, true), 0);
    EXPECT_EQ(ReadUser("AxleU.del"), "Manufacturer,NDriveAxles,Ratio\nMeritor,2,4.1\n");
    ASSERT_EQ(table.WriteTextFile(), 0) << Problems(table);
    EXPECT_EQ(sink.Messages().size(), 0u);
    EXPECT_EQ(badFiles(), std::vector<std::string>{});
    EXPECT_EQ(ReadData("Axle.csv"), "Manufacturer,NDriveAxles,Ratio\n");
    EXPECT_FALSE(std::filesystem::exists(UserDir() / "AxleU.del"));
    EXPECT_EQ(nextStart(), (std::vector<std::string>{"DANA,1,3.7 u", "MERITOR,2,4.1 u", "Custom,1,5.29 u",
                                                     "Dana,2,2.64 u"}));
    EXPECT_EQ(sink.Messages().size(), 0u);
}

// An export whose save of the user's files is refused leaves the shipped
// CSV as it was too, so that the list still agrees with it.
TEST_F(ShippedRecordChanges, ARefusedExportLeavesTheShippedCsvAsItWas)
{
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    ASSERT_EQ(table.DeleteAxle(CAxleData{"Meritor", 2, 3.42}, true), 0);
    const std::string shipped = ReadData("Axle.csv");
    const std::string deleted = ReadUser("AxleU.del");
    CScopedRecordingSink sink;
    CDataFile::SetWriteFaultForTests([](const std::string& path) { return path.ends_with("AxleU.csv"); });
    EXPECT_EQ(table.WriteTextFile(), WRITE_USER_FAILED);
    CDataFile::SetWriteFaultForTests({});
    EXPECT_EQ(ReadData("Axle.csv"), shipped);
    EXPECT_EQ(ReadUser("AxleU.del"), deleted);
    EXPECT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(table.GetDeletedRecords().GetCount(), 1) << "the table as its files are";
    sink.Sink().Clear();
    EXPECT_TRUE(nextStart().size() > 0);
    EXPECT_EQ(sink.Messages().size(), 0u);
}

} // namespace TORVANE_UNITY_ID
} // namespace
