// A damaged list of the shipped records the user changed or deleted
// (TireU.del) never costs the user the changes it still shows, never loads
// two records under one key, and is never written over unseen: it is kept as
// TireU.del.bad, the user is told once by the file's name, and the list is
// written again from what could be kept, so that the next save, and the next
// start, keep those changes.
#include "user_changes_harness.h"
#include "user_file_cases.h"

#include "foundation/damaged_file.h"
#include "foundation/message_sink.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// Every change the user made, as the editors save them.
const std::vector<std::string> kAllChangesKept = {"1,22.5 LP,501 s", "2,Low Pro,515 o",
                                                  "3,Super Single,505 o"};
// The same but for the deletion of the 24.5, whose line was lost: the shipped
// record shows again.
const std::vector<std::string> kDeletionLost = {"1,22.5 LP,501 s", "1,24.5,480 s", "2,Low Pro,515 o",
                                                "3,Super Single,505 o"};

struct DEL_DAMAGE {
    const char* what;
    std::string (*damage)(const std::string& written);
    const char* found;                        // what the problem names
    const std::vector<std::string>* expected; // what the starts after it load
};

} // namespace

using DeletedRecordsDamage = TireUserChanges;

TEST_F(DeletedRecordsDamage, KeepsEveryChangeItStillShowsSetsTheFileAsideAndTellsOnce)
{
    const std::vector<DEL_DAMAGE> cases = {
        {"the header's Type typed as Typf",
         [](const std::string& w) { return user_changes::Replaced(w, "Type,", "Typf,"); },
         "expected the header", &kAllChangesKept},
        {"the last line cut inside its last number",
         [](const std::string& w) { return w.substr(0, w.size() - 3); }, "ends inside this line",
         &kAllChangesKept},
        {"a NUL in a key",
         [](const std::string& w) {
             return user_changes::Replaced(w, "1,24.5,", std::string("1,24\0.5,", 8));
         },
         "line 2: the line holds the control character 0x00 at byte 5", &kDeletionLost},
        // A crash while writing leaves a zero-filled tail.
        {"a zero-filled tail",
         [](const std::string& w) { return w.substr(0, w.size() - 9) + std::string(9, '\0'); },
         "line 4: the line holds the control character 0x00", &kAllChangesKept},
        {"a NUL before the header", [](const std::string& w) { return std::string(1, '\0') + w; },
         "line 1: the line holds the control character 0x00 at byte 1", &kAllChangesKept},
        {"an ETX before the header", [](const std::string& w) { return "\x03" + w; },
         "line 1: the line holds the control character 0x03 at byte 1", &kAllChangesKept},
        {"a CR inside a field",
         [](const std::string& w) { return user_changes::Replaced(w, "1,24.5,", "1,24\r.5,"); },
         "line 2: the line holds the control character 0x0D at byte 5", &kDeletionLost},
        {"an over-long line",
         [](const std::string& w) {
             return user_changes::Replaced(w, "2,Low Pro,", "2,Low Pro" + std::string(3000, ' ') + ",");
         },
         "longer than", &kAllChangesKept},
        // The rest of an over-long line is that line still, not the line of
        // the list it may look like.
        {"an over-long line whose rest reads as a line of the list",
         [](const std::string& w) {
             return user_changes::Replaced(w, "1,24.5,", std::string(2047, ' ') + "1,24.5,");
         },
         "longer than", &kDeletionLost},
        // Read as a number all the same, it would set aside another record
        // when in a key; such a line is not one the program wrote.
        {"a number followed by a letter",
         [](const std::string& w) { return user_changes::Replaced(w, "480,20.1\n", "480,20.1x\n"); },
         "LoadedRadius is \"20.1x\", expected a number", &kDeletionLost},
        {"an empty file", [](const std::string&) { return std::string(); }, "expected the header",
         &kDeletionLost},
        // A line that no save writes, told as what it is rather than as the
        // record its fields would read back as.
        {"two commas inside a number",
         [](const std::string& w) { return user_changes::Replaced(w, "480,20.1\n", "480,20,,1\n"); },
         "line 2: the line has 6 fields, expected 4", &kDeletionLost},
        {"a line cut, its line end kept",
         [](const std::string& w) { return user_changes::Replaced(w, "1,24.5,480,20.1\n", "1,24.5\n"); },
         "line 2: the line has 2 fields, expected 4", &kDeletionLost},
        {"a number left empty",
         [](const std::string& w) { return user_changes::Replaced(w, "480,20.1\n", "480,\n"); },
         "line 2: LoadedRadius is \"\", expected a number", &kDeletionLost},
    };
    for (const DEL_DAMAGE& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string damaged = c.damage(makeUserChanges());
        ReplaceFileBytes(delPath(), damaged);
        {
            CScopedRecordingSink sink;
            CTireDataFile table;
            ASSERT_EQ(table.Load(), 0) << Problems(table);
            ASSERT_EQ(sink.Messages().size(), 1u);
            const std::string& told = sink.Messages()[0].text;
            EXPECT_NE(told.find(delPath()), std::string::npos) << told;
            EXPECT_NE(told.find(delPath() + ".bad"), std::string::npos) << told;
            EXPECT_TRUE(HasProblem(table, {"TireU.del", c.found})) << Problems(table);
            EXPECT_EQ(ReadUser("TireU.del.bad"), damaged);
            EXPECT_EQ(user_changes::TwinKeys(table), std::vector<std::string>{});
            EXPECT_EQ(user_changes::TiresWithParts(table), *c.expected);
        }
        // A start before any save finds the list written again, and is told
        // nothing more.
        {
            CScopedRecordingSink sink;
            CTireDataFile table;
            ASSERT_EQ(table.Load(), 0);
            EXPECT_TRUE(table.GetProblems().empty()) << Problems(table);
            EXPECT_EQ(sink.Messages().size(), 0u);
            EXPECT_EQ(user_changes::TiresWithParts(table), *c.expected);
            CTireData wide = user_changes::Tire(4, "Wide Base", 495, 20.5);
            ASSERT_EQ(table.AddTire(wide, true), 0) << Problems(table);
        }
        CTireDataFile next;
        ASSERT_EQ(next.Load(), 0);
        std::vector<std::string> withAdded = *c.expected;
        withAdded.push_back("4,Wide Base,495 u");
        EXPECT_EQ(user_changes::TiresWithParts(next), withAdded);
        EXPECT_EQ(ReadUser("TireU.del.bad"), damaged);
    }
}

// When the damaged file cannot be set aside (here folders hold every name a
// kept file may take), it is the only copy of what it holds: no save of the
// table writes over it, and the user is told where the kept copies are.
TEST_F(DeletedRecordsDamage, ThatCannotBeSetAsideIsNeverWrittenOver)
{
    const std::string damaged = makeUserChanges().substr(0, 40);
    ReplaceFileBytes(delPath(), damaged);
    for (int number = 1; number <= KEPT_DAMAGED_FILES; ++number)
        std::filesystem::create_directories(KeptDamagedFileName(delPath(), number) / "held");
    const std::string userCsv = ReadUser("TireU.csv");

    CScopedRecordingSink sink;
    CTireDataFile table;
    ASSERT_EQ(table.Load(), 0);
    ASSERT_TRUE(ToldOnce(sink, {"The file " + delPath() + " is damaged", "take every name",
                                "in the folder " + UserDir().string() +
                                    ", named TireU.del.bad and TireU.del.2.bad to TireU.del.9.bad"}));
    EXPECT_EQ(user_changes::TwinKeys(table), std::vector<std::string>{});
    const std::vector<std::string> loaded = user_changes::TiresWithParts(table);

    CTireData wide = user_changes::Tire(4, "Wide Base", 495, 20.5);
    EXPECT_EQ(table.AddTire(wide, true), ADD_SAVE_FAILED);
    EXPECT_TRUE(HasProblem(table, {"TireU.del", "not written over"})) << Problems(table);
    EXPECT_EQ(user_changes::TiresWithParts(table), loaded);
    EXPECT_EQ(ReadUser("TireU.del"), damaged);
    EXPECT_EQ(ReadUser("TireU.csv"), userCsv);
}

// A second damage of the list is kept beside the first, never over it.
TEST_F(DeletedRecordsDamage, ASecondDamageIsKeptBesideTheFirst)
{
    const std::string first = makeUserChanges().substr(0, 50);
    ReplaceFileBytes(delPath(), first);
    {
        CTireDataFile table;
        ASSERT_EQ(table.Load(), 0);
    }
    const std::string second = user_changes::Replaced(ReadUser("TireU.del"), "Type,", "Typf,");
    ReplaceFileBytes(delPath(), second);
    CScopedRecordingSink sink;
    CTireDataFile table;
    ASSERT_EQ(table.Load(), 0);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].text.find(delPath() + ".2.bad"), std::string::npos)
        << sink.Messages()[0].text;
    EXPECT_EQ(ReadUser("TireU.del.bad"), first);
    EXPECT_EQ(ReadUser("TireU.del.2.bad"), second);
}

// A line of the list that sets aside no shipped record damages nothing: a
// data upgrade that no longer ships a record the user deleted or changed, a
// line repeated, a key changed by a byte. Each such line is told once, by
// its number and key, with what it is, and left out of the list, which the
// start writes again; no copy is kept, every other line keeps its record
// set aside, and the next start is told nothing. Twins of a key in the
// shipped files take a line each.
TEST_F(DeletedRecordsDamage, ALineThatSetsAsideNothingIsToldByItsKeyAndLeftOut)
{
    using user_changes::Replaced;
    const std::string twins = std::string(user_changes::kShippedTires) + "1,24.5,480,20.1\n";
    const std::string twinLine = "1,24.5,480,20.1\n";
    const std::string notShipped = " (the line was changed since Torvane wrote it, or that record is no "
                                   "longer shipped)";
    const std::vector<std::string> twinShows = {"1,22.5 LP,501 s", "2,Low Pro,515 o", "3,Super Single,505 o",
                                                "1,24.5,480 s"};
    struct IDLE_CASE {
        const char* what;
        std::string shipped; // the shipped CSV the start reads
        std::function<std::string(const std::string& list)> change;
        std::vector<std::string> findings; // what the message says of each line; none for no message
        std::vector<std::string> expected; // what the start loads
        std::function<std::string(const std::string& list)>
            written; // the list after the start, from the one written first
    };
    const auto same = [](const std::string& list) { return list; };
    const std::vector<IDLE_CASE> cases = {
        {"an upgrade no longer ships the deleted 24.5",
         Replaced(user_changes::kShippedTires, twinLine, ""),
         same,
         {"line 2, where no shipped record has the key Type 1, Model 24.5" + notShipped},
         kAllChangesKept,
         [&](const std::string& list) { return Replaced(list, twinLine, ""); }},
        {"an upgrade no longer ships the changed Low Pro",
         Replaced(user_changes::kShippedTires, "2,Low Pro,510,19.8\n", ""),
         same,
         {"line 3, where no shipped record has the key Type 2, Model Low Pro" + notShipped},
         {"1,22.5 LP,501 s", "3,Super Single,505 o", "2,Low Pro,515 u"},
         [](const std::string& list) { return Replaced(list, "2,Low Pro,510,19.8\n", ""); }},
        {"a line repeated",
         user_changes::kShippedTires,
         [&](const std::string& list) { return list + twinLine; },
         {"line 5, where the line repeats the key Type 1, Model 24.5 of line 2, and the lines before it name "
          "every shipped record with that key"},
         kAllChangesKept,
         same},
        // The deletion it was written for is lost with its key.
        {"a line's key changed by a byte",
         user_changes::kShippedTires,
         [&](const std::string& list) { return Replaced(list, "1,24.5,", "1,24.6,"); },
         {"line 2, where no shipped record has the key Type 1, Model 24.6" + notShipped},
         kDeletionLost,
         [&](const std::string& list) { return Replaced(list, twinLine, ""); }},
        {"two lines of a key, neither shipped",
         user_changes::kShippedTires,
         [&](const std::string& list) { return list + "0,Gone,400,18\n0,GONE,400,18\n"; },
         {"line 5, where no shipped record has the key Type 0, Model Gone" + notShipped,
          "line 6, where no shipped record has the key Type 0, Model GONE" + notShipped},
         kAllChangesKept,
         same},
        {"twins of a key shipped, the first deleted", twins, same, {}, twinShows, same},
        {"twins of a key shipped, both deleted",
         twins,
         [&](const std::string& list) { return list + twinLine; },
         {},
         kAllChangesKept,
         [&](const std::string& list) { return list + twinLine; }},
        {"twins of a key shipped, three lines",
         twins,
         [&](const std::string& list) { return list + twinLine + twinLine; },
         {"line 6, where the line repeats the key Type 1, Model 24.5 of line 5, and the lines before it name "
          "every shipped record with that key"},
         kAllChangesKept,
         [&](const std::string& list) { return list + twinLine; }},
    };
    for (const IDLE_CASE& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string written = makeUserChanges();
        WriteData("Tire.csv", c.shipped);
        const std::string changed = c.change(written);
        ReplaceFileBytes(delPath(), changed);
        {
            CScopedRecordingSink sink;
            CTireDataFile table;
            ASSERT_EQ(table.Load(), 0) << Problems(table);
            EXPECT_EQ(user_changes::TiresWithParts(table), c.expected);
            if (c.findings.empty()) {
                EXPECT_EQ(sink.Messages().size(), 0u);
                EXPECT_EQ(Problems(table), "");
            } else {
                std::string joined;
                for (const std::string& finding : c.findings) {
                    joined += (joined.empty() ? "" : "; ") + finding;
                    const std::string line = finding.substr(0, finding.find(','));
                    EXPECT_TRUE(HasProblem(
                        table, {delPath() + " " + line + ": " + finding.substr(finding.find("where ") + 6)}))
                        << Problems(table);
                }
                ASSERT_EQ(sink.Messages().size(), 1u);
                EXPECT_EQ(
                    sink.Messages()[0].text,
                    "Torvane leaves lines out of the list of shipped records that you changed or deleted, " +
                        delPath() + ", since they set aside no shipped record: " + joined +
                        ". This changes no record that you see.");
            }
            EXPECT_EQ(ReadUser("TireU.del"), c.written(written));
            for (const auto& entry : std::filesystem::directory_iterator(UserDir()))
                EXPECT_FALSE(entry.path().string().ends_with(".bad")) << entry.path();
        }
        CScopedRecordingSink sink;
        CTireDataFile next;
        ASSERT_EQ(next.Load(), 0);
        EXPECT_EQ(Problems(next), "");
        EXPECT_EQ(sink.Messages().size(), 0u);
        EXPECT_EQ(user_changes::TiresWithParts(next), c.expected);
    }
}

// The user's changes of the shipped records, each saved as the editors save
// it: shipped record 0 changed under its key, shipped record 1 deleted and a
// copy of record 2 added under a key of its own. The list then names records
// 0 and 1 (list); deleted is the line of record 1, and renamed that line
// with its key changed by a byte, so that it names no shipped record
// (renamedKey, as a message names it). both is the list with renamed and a
// NUL before its header.
template <class Table> struct ChangedShipped;

template <> struct ChangedShipped<CTireDataFile> {
    static constexpr const char* list =
        "Type,Model,Size,LoadedRadius\n0,9.00-20,552,17.72\n0,10.00-20,525,18.63\n";
    static constexpr const char* deleted = "0,10.00-20,525,18.63\n";
    static constexpr const char* renamed = "0,10.00255,525,18.63\n";
    static constexpr const char* renamedKey = "Type 0, Model 10.00255";
    static constexpr std::string_view both{
        "\0Type,Model,Size,LoadedRadius\n0,9.00-20,552,17.72\n0,10.00255,525,18.63\n", 71};
    static void Added(CTireData& r) { r.m_Model = "FZ DEL 11R"; }
    // What the save after the read adds, a copy of record 0.
    static void Probe(CTireData& r)
    {
        r.m_Type = 1;
        r.m_Model = "FZ PROBE";
    }
};

template <> struct ChangedShipped<CAxleDataFile> {
    static constexpr const char* list = "Manufacturer,NDriveAxles,Ratio\nMeritor,1,2.47\nMeritor,1,2.64\n";
    static constexpr const char* deleted = "Meritor,1,2.64\n";
    static constexpr const char* renamed = "Meritor,1,2.65\n";
    static constexpr const char* renamedKey = "Manufacturer Meritor, NDriveAxles 1, Ratio 2.65";
    static constexpr std::string_view both{
        "\0Manufacturer,NDriveAxles,Ratio\nMeritor,1,2.47\nMeritor,1,2.65\n", 62};
    static void Added(CAxleData& r) { r.m_Manufacturer = "FZ Del"; }
    static void Probe(CAxleData& r) { r.m_Manufacturer = "FZ Probe"; }
};

template <class Table> class DeletedListReads : public ShippedTableTest<Table> {
};

using ChangedTables = ::testing::Types<CTireDataFile, CAxleDataFile>;
TYPED_TEST_SUITE(DeletedListReads, ChangedTables);

// Every read of the table judges the user's files alike: a start, a reload
// in the same process and a save's read of the files under their lock. A
// NUL before the header of either file is damage whatever else is wrong in
// it: told once, the file kept as it was found, and every change it still
// shows kept. A line of the list that names no shipped record (its key
// changed by a byte) damages nothing: it is told once, by its line and
// key, and left out of the list, and no copy is kept; the shipped record
// that the line named before it changed shows again. No later save or
// start is told anything more. (The pair was once told as the NUL alone,
// the changed line taken as a deletion of nothing, and the deletion it
// stood for dropped by the next save; the changed line alone was told not
// at all, and then as damage.)
TYPED_TEST(DeletedListReads, AreJudgedAlikeByEveryReadOfTheTable)
{
    using Case = UserFileCase<TypeParam>;
    using Steps = ChangedShipped<TypeParam>;
    using Record = typename TypeParam::Record;
    using user_file_cases::LineOf;
    using user_file_cases::RecordsWithParts;
    enum class Read { Start, Reload, Save };
    struct Damage {
        const char* what;
        bool list; // else the user's CSV
        bool nul;
        bool renamed;
    };
    const Damage damages[] = {
        {"the list, a NUL before its header", true, true, false},
        {"the list, a line's key changed", true, false, true},
        {"the list, both", true, true, true},
        {"the user's CSV, a NUL before its header", false, true, false},
    };
    for (const Damage& damage : damages) {
        for (const Read read : {Read::Start, Read::Reload, Read::Save}) {
            SCOPED_TRACE(std::string(damage.what) + (read == Read::Start    ? ", read by a start"
                                                     : read == Read::Reload ? ", read by a reload"
                                                                            : ", read by a save"));
            for (const auto& entry : std::filesystem::directory_iterator(this->UserDir()))
                std::filesystem::remove_all(entry.path());
            TypeParam table;
            ASSERT_EQ(table.Load(), 0) << Problems(table);
            const Record kept = *table.m_MasterList.GetAt(0);
            const Record gone = *table.m_MasterList.GetAt(1);
            Record added = *table.m_MasterList.GetAt(2);
            Record changed = kept;
            Case::Change(changed);
            ASSERT_EQ(Case::Modify(table, kept, changed), 0) << Problems(table);
            ASSERT_EQ(Case::Delete(table, gone), 0) << Problems(table);
            Steps::Added(added);
            ASSERT_EQ(Case::Add(table, added), 0) << Problems(table);
            ASSERT_EQ(table.Load(), 0) << Problems(table);
            const std::string list = table.GetDeletedFileName();
            ASSERT_EQ(ReadFileBytes(list), Steps::list);

            const std::string path = damage.list ? list : table.GetUserFileName(false);
            std::string damaged = ReadFileBytes(path);
            if (damage.renamed)
                damaged = user_changes::Replaced(damaged, Steps::deleted, Steps::renamed);
            if (damage.nul)
                damaged.insert(0, 1, '\0');
            if (damage.nul && damage.renamed) {
                ASSERT_EQ(damaged, Steps::both);
            }
            ReplaceFileBytes(path, damaged);
            std::vector<std::string> expected = RecordsWithParts(table);
            if (damage.renamed)
                expected.insert(expected.begin() + 1, "s " + LineOf(table, gone));

            CScopedRecordingSink sink;
            TypeParam fresh;
            TypeParam& reader = read == Read::Start ? fresh : table;
            if (read != Read::Save) {
                ASSERT_EQ(reader.Load(), 0) << Problems(reader);
            }
            Record probe = *reader.m_MasterList.GetAt(0);
            Steps::Probe(probe);
            ASSERT_EQ(Case::Add(reader, probe), 0) << Problems(reader);
            expected.push_back("u " + LineOf(reader, probe));

            EXPECT_EQ(RecordsWithParts(reader), expected);
            if (damage.nul) {
                EXPECT_TRUE(HasProblem(
                    reader, {path + " line 1: the line holds the control character 0x00 at byte 1"}))
                    << Problems(reader);
            }
            const std::string idle = "line 3, where no shipped record has the key " +
                                     std::string(Steps::renamedKey) +
                                     " (the line was changed since Torvane wrote it, or that record is no "
                                     "longer shipped)";
            if (damage.renamed) {
                EXPECT_TRUE(HasProblem(reader, {list + " line 3: no shipped record has the key " +
                                                std::string(Steps::renamedKey) + " (the line was changed"}))
                    << Problems(reader);
            }
            // Told once: the list's damage with the line it left out, or
            // the line alone.
            ASSERT_EQ(sink.Messages().size(), 1u);
            const std::string& told = sink.Messages()[0].text;
            if (damage.nul) {
                EXPECT_NE(told.find(path + ", is damaged. It was kept as " + path + ".bad,"),
                          std::string::npos)
                    << told;
                EXPECT_EQ(ReadFileBytes(path + ".bad"), damaged);
            } else {
                EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
            }
            if (damage.renamed && damage.nul) {
                EXPECT_TRUE(told.ends_with(
                    " Lines that set aside no shipped record were left out of the list written again: " +
                    idle + "."))
                    << told;
            } else if (damage.renamed) {
                EXPECT_EQ(told, "Torvane leaves lines out of the list of shipped records that you changed or "
                                "deleted, " +
                                    list + ", since they set aside no shipped record: " + idle +
                                    ". This changes no record that you see.");
            }
            // The list the save wrote lacks only the line that named nothing.
            EXPECT_EQ(ReadFileBytes(list),
                      damage.renamed ? user_changes::Replaced(Steps::list, Steps::deleted, "") : Steps::list);

            // What was written in its place is whole, and holds every change.
            CScopedRecordingSink nextSink;
            TypeParam next;
            ASSERT_EQ(next.Load(), 0);
            EXPECT_EQ(Problems(next), "");
            EXPECT_EQ(nextSink.Messages().size(), 0u);
            EXPECT_EQ(RecordsWithParts(next), expected);
        }
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
