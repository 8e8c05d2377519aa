// Two programs of one user saving one table lose nothing of each other's:
// each save adds its own change to what the user's files hold at that
// moment, under the lock of the table's user files, and the program then
// holds what it wrote. The other program is a child process that takes one
// step at a time through a pipe and answers each, so that the tests wait on
// its answers, never on time. A file damaged on disk by the time of a save
// is handled as a start handles it, not written over.
#include "data_file_test_support.h"
#include "other_program.h"

#include "datafiles/tire_data_file.h"
#include "datafiles/user_data_file.h"
#include "foundation/damaged_file.h"
#include "foundation/message_sink.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

const char kTwoProgramsShipped[] = "Type,Model,Size,LoadedRadius\n1,R22,501,19.3\n1,R24,480,20.1\n";

CTireData TwoProgramsTire(int type, const std::string& model, int size = 500)
{
    CTireData tire;
    tire.m_Type = type;
    tire.m_Model = model;
    tire.m_Size = size;
    tire.m_LoadedRadius = 19.5;
    return tire;
}

// The tires as "type,model,size", sorted: what a load of the table gives.
std::string TwoProgramsRows(const CTireDataFile& table)
{
    std::vector<std::string> rows;
    for (const auto& tire : table.m_MasterList)
        rows.push_back(std::to_string(tire->m_Type) + "," + tire->m_Model + "," +
                       std::to_string(tire->m_Size));
    std::sort(rows.begin(), rows.end());
    std::string joined;
    for (const auto& row : rows)
        joined += (joined.empty() ? "" : " ") + row;
    return joined;
}

// One step of a program, as the test sends it:
//   load | rows | add T M [S] | change T M T2 M2 S2 | delete T M | adds PREFIX N | export
// and its answer: the result code of the table's operation (for adds, how
// many of the N failed; for export, the table's part of Export To CSV), or
// for rows what TwoProgramsRows gives.
std::string TwoProgramsStep(CTireDataFile& table, const std::string& step)
{
    std::istringstream in(step);
    std::string verb;
    in >> verb;
    if (verb == "load")
        return std::to_string(table.Load());
    if (verb == "rows")
        return TwoProgramsRows(table);
    if (verb == "add") {
        int type = 0;
        int size = 500;
        std::string model;
        in >> type >> model >> size;
        CTireData tire = TwoProgramsTire(type, model, size);
        return std::to_string(table.AddTire(tire, true));
    }
    if (verb == "change") {
        int type = 0;
        int newType = 0;
        int size = 0;
        std::string model;
        std::string newModel;
        in >> type >> model >> newType >> newModel >> size;
        CTireData changed = TwoProgramsTire(newType, newModel, size);
        return std::to_string(table.ModifyTire(TwoProgramsTire(type, model), changed, true));
    }
    if (verb == "delete") {
        int type = 0;
        std::string model;
        in >> type >> model;
        return std::to_string(table.DeleteTire(TwoProgramsTire(type, model), true));
    }
    if (verb == "export")
        return std::to_string(table.WriteTextFile());
    if (verb == "adds") {
        std::string prefix;
        int count = 0;
        in >> prefix >> count;
        int failed = 0;
        for (int i = 0; i < count; ++i) {
            CTireData tire = TwoProgramsTire(4, prefix + std::to_string(i));
            failed += table.AddTire(tire, true) != 0 ? 1 : 0;
        }
        return std::to_string(failed);
    }
    return "unknown step " + verb;
}

// Another program of the same user, with its own tire table, which does
// each step it is sent and answers it.
COtherProgram TireProgram()
{
    return COtherProgram([] {
        auto table = std::make_shared<CTireDataFile>();
        return [table](const std::string& step) { return TwoProgramsStep(*table, step); };
    });
}

class TwoPrograms : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        WriteFileBytes(DataDir() / "Tire.csv", kTwoProgramsShipped);
    }

    // What the next start loads.
    std::string rowsAtNextStart()
    {
        const CScopedRecordingSink sink;
        CTireDataFile table;
        EXPECT_EQ(table.Load(), 0) << Problems(table);
        EXPECT_TRUE(sink.Messages().empty());
        return TwoProgramsRows(table);
    }

    struct CASE {
        const char* name;
        const char* userCsv;                             // the user's records before, or null for none
        std::vector<std::pair<char, std::string>> steps; // 'A' or 'B' and a step, each answered 0
        const char* rows;                                // what both programs and the next start then hold
    };

    void run(const std::vector<CASE>& cases)
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            for (const char* file : {"TireU.csv", "TireU.dat", "TireU.del"})
                std::filesystem::remove(UserDir() / file);
            if (c.userCsv)
                WriteFileBytes(UserDir() / "TireU.csv", c.userCsv);
            COtherProgram a = TireProgram();
            COtherProgram b = TireProgram();
            ASSERT_EQ(a.Do("load"), "0");
            ASSERT_EQ(b.Do("load"), "0");
            for (const auto& [who, step] : c.steps)
                EXPECT_EQ((who == 'A' ? a : b).Do(step), "0") << who << ": " << step;
            // The one that wrote last holds what it wrote; the other what it
            // saved itself, and all of it again after its next load.
            const char last = c.steps.back().first;
            EXPECT_EQ((last == 'A' ? a : b).Do("rows"), c.rows);
            EXPECT_EQ(rowsAtNextStart(), c.rows);
            EXPECT_EQ((last == 'A' ? b : a).Do("load"), "0");
            EXPECT_EQ((last == 'A' ? b : a).Do("rows"), c.rows);
        }
    }
};

TEST_F(TwoPrograms, EachSaveAddsItsChangeToWhatTheOtherSaved)
{
    run({
        {"an add after the other's add",
         nullptr,
         {{'B', "add 2 Wide"}, {'A', "add 2 Slim"}},
         "1,R22,501 1,R24,480 2,Slim,500 2,Wide,500"},
        {"a change of a shipped tire after the other's add",
         nullptr,
         {{'B', "add 2 Wide"}, {'A', "change 1 R24 1 R24 490"}},
         "1,R22,501 1,R24,490 2,Wide,500"},
        {"a rename of a shipped tire after the other's add",
         nullptr,
         {{'B', "add 2 Wide"}, {'A', "change 1 R24 1 R25 490"}},
         "1,R22,501 1,R25,490 2,Wide,500"},
        {"a delete of a shipped tire after the other's add",
         nullptr,
         {{'B', "add 2 Wide"}, {'A', "delete 1 R22"}},
         "1,R24,480 2,Wide,500"},
        {"an add after the other's delete of a shipped tire",
         nullptr,
         {{'B', "delete 1 R22"}, {'A', "add 2 Slim"}},
         "1,R24,480 2,Slim,500"},
        {"an add after the other's change of a user's tire",
         "Type,Model,Size,LoadedRadius\n2,Own,505,19.5\n",
         {{'B', "change 2 Own 2 Own 520"}, {'A', "add 2 Slim"}},
         "1,R22,501 1,R24,480 2,Own,520 2,Slim,500"},
        {"a delete of a user's tire after the other's add and change",
         "Type,Model,Size,LoadedRadius\n2,Own,505,19.5\n2,Spare,500,19.5\n",
         {{'B', "add 2 Wide"}, {'B', "change 1 R24 1 R24 470"}, {'A', "delete 2 Own"}},
         "1,R22,501 1,R24,470 2,Spare,500 2,Wide,500"},
        {"each program's change of another tire, in turn",
         nullptr,
         {{'A', "add 2 Slim"}, {'B', "change 1 R22 1 R22 499"}, {'A', "delete 1 R24"}, {'B', "add 2 Wide"}},
         "1,R22,499 2,Slim,500 2,Wide,500"},
    });
}

// Export To CSV writes the user CSV that the next start reads. Written from
// this program's memory alone, it took out what the other program saved
// since this one loaded.
TEST_F(TwoPrograms, AnExportKeepsWhatTheOtherSaved)
{
    run({
        {"the other's add",
         nullptr,
         {{'B', "add 2 Wide"}, {'A', "export"}},
         "1,R22,501 1,R24,480 2,Wide,500"},
        {"the other's delete of a shipped tire",
         nullptr,
         {{'B', "delete 1 R22"}, {'A', "export"}},
         "1,R24,480"},
        {"the other's change of a user's tire",
         "Type,Model,Size,LoadedRadius\n2,Own,505,19.5\n",
         {{'B', "change 2 Own 2 Own 520"}, {'A', "export"}},
         "1,R22,501 1,R24,480 2,Own,520"},
        {"this program's add, then the other's",
         nullptr,
         {{'A', "add 2 Slim"}, {'B', "add 2 Wide"}, {'A', "export"}},
         "1,R22,501 1,R24,480 2,Slim,500 2,Wide,500"},
    });
}

// An export that cannot write the user CSV says so by the file's name and
// leaves the user's files as they were, the other program's tire in them.
TEST_F(TwoPrograms, AnExportThatFailsLeavesTheUsersFiles)
{
    CTireDataFile a;
    ASSERT_EQ(a.Load(), 0) << Problems(a);
    {
        COtherProgram b = TireProgram();
        ASSERT_EQ(b.Do("load"), "0");
        ASSERT_EQ(b.Do("add 2 Wide"), "0");
    }
    const std::string csv = ReadFileBytes(UserDir() / "TireU.csv");
    const std::string cache = ReadFileBytes(UserDir() / "TireU.dat");
    CDataFile::SetWriteFaultForTests([](const std::string& path) { return path.ends_with("/TireU.csv"); });
    const int result = a.WriteTextFile();
    CDataFile::SetWriteFaultForTests({});
    EXPECT_EQ(result, WRITE_USER_FAILED);
    EXPECT_NE(Problems(a).find("TireU.csv"), std::string::npos) << Problems(a);
    EXPECT_EQ(ReadFileBytes(UserDir() / "TireU.csv"), csv);
    EXPECT_EQ(ReadFileBytes(UserDir() / "TireU.dat"), cache);
    EXPECT_EQ(rowsAtNextStart(), "1,R22,501 1,R24,480 2,Wide,500");
}

// A table of the user's alone (users, addresses, customers) is exported the
// same way.
TEST_F(TwoPrograms, AnExportOfAUserOnlyTableKeepsWhatTheOtherSaved)
{
    const CScopedRecordingSink sink;
    CUserDataFile a;
    ASSERT_EQ(a.Load(), 0) << Problems(a);
    ASSERT_EQ(RunInChild([] {
                  const CScopedRecordingSink childSink;
                  CUserDataFile b;
                  CUserData user;
                  user.m_Name = "Other";
                  user.m_AddressId = 100;
                  return b.Load() == 0 && b.AddUser(user, true) == 0 ? 0 : 1;
              }),
              "exit 0");
    EXPECT_EQ(a.WriteTextFile(), 0) << Problems(a);
    CUserDataFile next;
    ASSERT_EQ(next.Load(), 0);
    EXPECT_NE(next.FindUser("Other"), nullptr);
    EXPECT_NE(next.FindUser("guest"), nullptr);
}

// Both at once, a save after each add: the lock lets one save at a time
// read and write the files.
TEST_F(TwoPrograms, BothAddingRecordsAtOnceLeaveAllOfThem)
{
    constexpr int kEach = 25;
    COtherProgram a = TireProgram();
    COtherProgram b = TireProgram();
    ASSERT_EQ(a.Do("load"), "0");
    ASSERT_EQ(b.Do("load"), "0");
    a.Send("adds A " + std::to_string(kEach));
    b.Send("adds B " + std::to_string(kEach));
    EXPECT_EQ(a.Answer(), "0");
    EXPECT_EQ(b.Answer(), "0");
    const CScopedRecordingSink sink;
    CTireDataFile table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_EQ(table.GetCount(), 2 + 2 * kEach);
    for (const char* prefix : {"A", "B"})
        for (int i = 0; i < kEach; ++i)
            EXPECT_NE(table.FindTire(TwoProgramsTire(4, prefix + std::to_string(i))), nullptr) << prefix << i;
}

// A user's file damaged on disk since the table was loaded (a crash of the
// other program while it wrote, an edit by hand) is kept aside by the save,
// the user told once, and written anew with what could be read of it, the
// cache's records and the save's own change; when no kept name is free, the
// save fails and the file stays as it is.
TEST_F(TwoPrograms, ASaveKeepsAsideAUserFileDamagedSinceTheLoad)
{
    const std::string header = "Type,Model,Size,LoadedRadius\n";
    const std::string own = header + "2,Own,505,19.5\n2,Spare,500,19.5\n";
    const std::string deleted = header + "1,R22,501,19.3\n";
    struct DAMAGE {
        const char* name;
        const char* file;
        std::string bytes;
        const char* rows; // at the next start, after the save added 2 Slim
    };
    const std::vector<DAMAGE> cases = {
        {"a zero-filled tail", "TireU.csv", own + "2,Late,49" + std::string(12, '\0'),
         "1,R24,480 2,Own,505 2,Slim,500 2,Spare,500"},
        {"a number with junk after it", "TireU.csv", header + "2,Own,505,19.5x\n2,Spare,500,19.5\n",
         "1,R24,480 2,Own,505 2,Slim,500 2,Spare,500"},
        {"a key twice", "TireU.csv", own + "2,own,530,19.5\n", "1,R24,480 2,Own,505 2,Slim,500 2,Spare,500"},
        {"a garbled deletion", "TireU.del", deleted + "1,R24,4x0,20.1\n",
         "1,R24,480 2,Own,505 2,Slim,500 2,Spare,500"},
    };
    for (const auto& c : cases) {
        for (const bool namesTaken : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (namesTaken ? ", every kept name taken" : ""));
            for (const auto& entry : std::filesystem::directory_iterator(UserDir()))
                std::filesystem::remove(entry.path());
            WriteFileBytes(UserDir() / "TireU.csv", own);
            WriteFileBytes(UserDir() / "TireU.del", deleted);
            const auto damaged = UserDir() / c.file;
            {
                const CScopedRecordingSink sink;
                CTireDataFile table;
                ASSERT_EQ(table.Load(), 0) << Problems(table);
                ASSERT_TRUE(sink.Messages().empty());
                WriteFileBytes(damaged, c.bytes);
                if (namesTaken)
                    for (int number = 1; number <= KEPT_DAMAGED_FILES; ++number)
                        WriteFileBytes(KeptDamagedFileName(damaged, number), "kept");
                CTireData slim = TwoProgramsTire(2, "Slim");
                const int added = table.AddTire(slim, true);
                ASSERT_EQ(sink.Messages().size(), 1u);
                EXPECT_NE(sink.Messages()[0].text.find(damaged.filename().string()), std::string::npos)
                    << sink.Messages()[0].text;
                if (namesTaken) {
                    EXPECT_EQ(added, ADD_SAVE_FAILED);
                    EXPECT_EQ(table.FindTire(slim), nullptr);
                    EXPECT_EQ(ReadFileBytes(damaged), c.bytes);
                    continue;
                }
                EXPECT_EQ(added, 0) << Problems(table);
                EXPECT_EQ(ReadFileBytes(KeptDamagedFileName(damaged, 1)), c.bytes);
                EXPECT_EQ(TwoProgramsRows(table), c.rows);
            }
            EXPECT_EQ(rowsAtNextStart(), c.rows);
        }
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
