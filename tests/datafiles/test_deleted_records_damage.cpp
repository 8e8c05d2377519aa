// A damaged list of the shipped records the user changed or deleted
// (TireU.del) never costs the user the changes it still shows, never loads
// two records under one key, and is never written over unseen: it is kept as
// TireU.del.bad, the user is told once by the file's name, and the list is
// written again from what could be kept, so that the next save, and the next
// start, keep those changes.
#include "data_file_test_support.h"

#include "datafiles/tire_data_file.h"
#include "foundation/damaged_file.h"
#include "foundation/message_sink.h"

#include <map>
#include <string>
#include <vector>

namespace {

const char kDelShipped[] = "Type,Model,Size,LoadedRadius\n"
                           "1,22.5 LP,501,19.3\n"
                           "1,24.5,480,20.1\n"
                           "2,Low Pro,510,19.8\n"
                           "3,Super Single,500,21.2\n";

// The records as "type,model,size" with their part: "s" shipped, "u" the
// user's own, "o" the user's over a shipped one.
std::vector<std::string> tiresWithParts(const CTireDataFile& table)
{
    std::vector<std::string> out;
    for (int i = 0; i < table.GetCount(); ++i) {
        const CTireData* r = table.m_MasterList.GetAt(i);
        const RecordPart part = table.PartOf(r);
        out.push_back(std::to_string(r->m_Type) + "," + r->m_Model + "," + std::to_string(r->m_Size) +
                      (part == RecordPart::Base ? " s" : part == RecordPart::User ? " u" : " o"));
    }
    return out;
}

// Keys held by more than one record.
std::vector<std::string> twinKeys(const CTireDataFile& table)
{
    std::map<std::string, int> counts;
    for (const auto& record : table.m_MasterList)
        ++counts[std::to_string(record->m_Type) + "," + record->m_Model];
    std::vector<std::string> twins;
    for (const auto& [key, count] : counts)
        if (count > 1)
            twins.push_back(key);
    return twins;
}

CTireData delTire(int type, const char* model, int size, double radius)
{
    CTireData r;
    r.m_Type = type;
    r.m_Model = model;
    r.m_Size = size;
    r.m_LoadedRadius = radius;
    return r;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Every change the user made, as the editors save them.
const std::vector<std::string> kAllChangesKept = {"1,22.5 LP,501 s", "2,Low Pro,515 o", "3,Super Single,505 o"};
// The same but for the deletion of the 24.5, whose line was lost: the shipped
// record shows again.
const std::vector<std::string> kDeletionLost = {"1,22.5 LP,501 s", "1,24.5,480 s", "2,Low Pro,515 o",
                                                "3,Super Single,505 o"};

struct DEL_DAMAGE {
    const char* what;
    std::string (*damage)(const std::string& written);
    const std::vector<std::string>* expected; // what the starts after it load
};

} // namespace

class DeletedRecordsDamage : public DataFolderTest {
protected:
    std::string delPath() const { return (UserDir() / "TireU.del").string(); }

    // The user deletes one shipped tire and changes two, each saved; the
    // list then holds the three as shipped, in that order.
    std::string makeUserChanges()
    {
        for (const auto& entry : std::filesystem::directory_iterator(UserDir()))
            std::filesystem::remove_all(entry.path());
        WriteData("Tire.csv", kDelShipped);
        CTireDataFile table;
        EXPECT_EQ(table.Load(), 0) << Problems(table);
        EXPECT_EQ(table.DeleteTire(delTire(1, "24.5", 0, 0), true), 0);
        CTireData lowPro = delTire(2, "Low Pro", 515, 19.8);
        EXPECT_EQ(table.ModifyTire(lowPro, lowPro, true), 0);
        CTireData single = delTire(3, "Super Single", 505, 21.2);
        EXPECT_EQ(table.ModifyTire(single, single, true), 0);
        EXPECT_EQ(tiresWithParts(table), kAllChangesKept);
        const std::string written = ReadUser("TireU.del");
        EXPECT_EQ(written, "Type,Model,Size,LoadedRadius\n1,24.5,480,20.1\n2,Low Pro,510,19.8\n"
                           "3,Super Single,500,21.2\n");
        return written;
    }
};

TEST_F(DeletedRecordsDamage, KeepsEveryChangeItStillShowsSetsTheFileAsideAndTellsOnce)
{
    const std::vector<DEL_DAMAGE> cases = {
        {"the header's Type typed as Typf",
         [](const std::string& w) { return replaced(w, "Type,", "Typf,"); }, &kAllChangesKept},
        {"the last line cut inside its last number",
         [](const std::string& w) { return w.substr(0, w.size() - 3); }, &kAllChangesKept},
        {"a NUL in a key",
         [](const std::string& w) { return replaced(w, "1,24.5,", std::string("1,24\0.5,", 8)); }, &kDeletionLost},
        {"an over-long line",
         [](const std::string& w) { return replaced(w, "2,Low Pro,", "2,Low Pro" + std::string(3000, ' ') + ","); },
         &kAllChangesKept},
        // Read as a number all the same, it would set aside another record
        // when in a key; such a line is not one the program wrote.
        {"a number followed by a letter",
         [](const std::string& w) { return replaced(w, "480,20.1\n", "480,20.1x\n"); }, &kDeletionLost},
        {"an empty file", [](const std::string&) { return std::string(); }, &kDeletionLost},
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
            EXPECT_TRUE(HasProblem(table, {"TireU.del"})) << Problems(table);
            EXPECT_EQ(ReadUser("TireU.del.bad"), damaged);
            EXPECT_EQ(twinKeys(table), std::vector<std::string>{});
            EXPECT_EQ(tiresWithParts(table), *c.expected);
        }
        // A start before any save finds the list written again, and is told
        // nothing more.
        {
            CScopedRecordingSink sink;
            CTireDataFile table;
            ASSERT_EQ(table.Load(), 0);
            EXPECT_TRUE(table.GetProblems().empty()) << Problems(table);
            EXPECT_EQ(sink.Messages().size(), 0u);
            EXPECT_EQ(tiresWithParts(table), *c.expected);
            CTireData wide = delTire(4, "Wide Base", 495, 20.5);
            ASSERT_EQ(table.AddTire(wide, true), 0) << Problems(table);
        }
        CTireDataFile next;
        ASSERT_EQ(next.Load(), 0);
        std::vector<std::string> withAdded = *c.expected;
        withAdded.push_back("4,Wide Base,495 u");
        EXPECT_EQ(tiresWithParts(next), withAdded);
        EXPECT_EQ(ReadUser("TireU.del.bad"), damaged);
    }
}

// When the damaged file cannot be set aside (here folders hold every name a
// kept file may take), it is the only copy of what it holds: the user is
// told, and no save of the table writes over it.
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
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].text.find(delPath()), std::string::npos) << sink.Messages()[0].text;
    EXPECT_EQ(twinKeys(table), std::vector<std::string>{});
    const std::vector<std::string> loaded = tiresWithParts(table);

    CTireData wide = delTire(4, "Wide Base", 495, 20.5);
    EXPECT_EQ(table.AddTire(wide, true), ADD_SAVE_FAILED);
    EXPECT_TRUE(HasProblem(table, {"TireU.del", "not written over"})) << Problems(table);
    EXPECT_EQ(tiresWithParts(table), loaded);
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
    const std::string second = replaced(ReadUser("TireU.del"), "Type,", "Typf,");
    ReplaceFileBytes(delPath(), second);
    CScopedRecordingSink sink;
    CTireDataFile table;
    ASSERT_EQ(table.Load(), 0);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].text.find(delPath() + ".2.bad"), std::string::npos) << sink.Messages()[0].text;
    EXPECT_EQ(ReadUser("TireU.del.bad"), first);
    EXPECT_EQ(ReadUser("TireU.del.2.bad"), second);
}
