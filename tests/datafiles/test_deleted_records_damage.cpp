// A damaged list of the shipped records the user changed or deleted
// (TireU.del) never costs the user the changes it still shows, never loads
// two records under one key, and is never written over unseen: it is kept as
// TireU.del.bad, the user is told once by the file's name, and the list is
// written again from what could be kept, so that the next save, and the next
// start, keep those changes.
#include "user_changes_harness.h"

#include "foundation/damaged_file.h"
#include "foundation/message_sink.h"

#include <string>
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

// A table read again in the same process (a reload, or a save's read of the
// files under their lock) judges the user's files as a start does: a NUL
// before the header of either file is told once, the file kept as it was
// found, and every change it still shows kept.
TEST_F(DeletedRecordsDamage, IsJudgedAlikeByEveryReadOfTheTable)
{
    enum class Read { Reload, Save };
    struct Case {
        const char* what;
        const char* file;
        Read read;
    };
    const Case cases[] = {
        {"the list, read again by a reload", "TireU.del", Read::Reload},
        {"the list, read again by a save", "TireU.del", Read::Save},
        {"the user's CSV, read again by a reload", "TireU.csv", Read::Reload},
        {"the user's CSV, read again by a save", "TireU.csv", Read::Save},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeUserChanges();
        CTireDataFile table;
        ASSERT_EQ(table.Load(), 0) << Problems(table);
        ASSERT_EQ(user_changes::TiresWithParts(table), kAllChangesKept);
        const std::string path = (UserDir() / c.file).string();
        const std::string damaged = std::string(1, '\0') + ReadFileBytes(path);
        ReplaceFileBytes(path, damaged);

        CScopedRecordingSink sink;
        std::vector<std::string> expected = kAllChangesKept;
        if (c.read == Read::Reload) {
            ASSERT_EQ(table.Load(), 0) << Problems(table);
        } else {
            CTireData wide = user_changes::Tire(4, "Wide Base", 495, 20.5);
            ASSERT_EQ(table.AddTire(wide, true), 0) << Problems(table);
            expected.push_back("4,Wide Base,495 u");
        }
        EXPECT_TRUE(
            HasProblem(table, {c.file, "line 1: the line holds the control character 0x00 at byte 1"}))
            << Problems(table);
        EXPECT_TRUE(ToldOnce(sink, {path + ",", path + ".bad"}));
        EXPECT_EQ(ReadFileBytes(path + ".bad"), damaged);
        EXPECT_EQ(user_changes::TiresWithParts(table), expected);

        // What was written in its place is whole, and holds every change.
        CScopedRecordingSink nextSink;
        CTireDataFile next;
        ASSERT_EQ(next.Load(), 0);
        EXPECT_EQ(Problems(next), "");
        EXPECT_EQ(nextSink.Messages().size(), 0u);
        EXPECT_EQ(user_changes::TiresWithParts(next), expected);
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
