// The lock of a table's user files, as a save and a start meet it: a save that
// cannot hold it (the user stopped waiting for another program, or the lock
// file is not the user's own file) is refused, told why and what to do, and
// writes nothing, and a later save still works; so is one whose lock file
// was removed or replaced while it saved, or whose files could not all be
// written: each refusal told once, naming the records and why. A start that
// cannot take it reads the user's records, says so and writes none of their
// files, and the next save mends what the start found; a folder that cannot
// be written is told once for all its tables. No box is shown while a lock
// is held.
#include "datafiles/data_file_test_support.h"

#include "datafiles/axle_data_file.h"
#include "datafiles/data_file_results.h"
#include "datafiles/tire_data_file.h"
#include "foundation/atomic_file.h"
#include "foundation/file_lock.h"
#include "foundation/file_modes.h"
#include "foundation/lock_holder.h"
#include "foundation/shell_command.h"
#include "foundation/shell_quoted.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

namespace fs = std::filesystem;

const char kLockShipped[] = "Type,Model,Size,LoadedRadius\n1,R22,501,19.3\n1,R24,480,20.1\n";
const char kLockUserCsv[] = "Type,Model,Size,LoadedRadius\n2,U1,500,19.5\n2,U2,510,19.4\n";

CTireData lockTestTire(const std::string& model)
{
    CTireData tire;
    tire.m_Type = 2;
    tire.m_Model = model;
    tire.m_Size = 500;
    tire.m_LoadedRadius = 19.5;
    return tire;
}

std::string lockTestModels(const CTireDataFile& table)
{
    std::vector<std::string> models;
    for (const auto& tire : table.m_MasterList)
        if (tire)
            models.push_back(tire->m_Model);
    std::sort(models.begin(), models.end());
    std::string joined;
    for (const auto& model : models)
        joined += (joined.empty() ? "" : " ") + model;
    return joined;
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> folderBytes(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = entry.is_symlink()
                                                      ? "-> " + fs::read_symlink(entry.path()).string()
                                                  : entry.is_regular_file() ? ReadFileBytes(entry.path())
                                                                            : "(not a file)";
    return files;
}

class UserFilesLock : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        WriteData("Tire.csv", kLockShipped);
        WriteUser("TireU.csv", kLockUserCsv);
        SetMessageSink(&m_Sink);
    }
    void TearDown() override
    {
        EXPECT_EQ(m_Sink.ShownUnderLock(), std::vector<std::string>{}) << "no box while a lock is held";
        SetMessageSink(nullptr);
        DataFolderTest::TearDown();
    }
    fs::path Lock() const { return UserDir() / "TireU.lock"; }
    // Tables made from now on keep the user's records in folder.
    void UseUserFolder(const fs::path& folder)
    {
        m_Folders.dataFolder = DataDir().string();
        m_Folders.userFolder = folder.string();
        m_Folders.installParent = DataDir().parent_path().string() + "/";
        CDataFile::SetDefaultFolders(&m_Folders);
    }
    const std::vector<CRecordingMessageSink::Entry>& Told() const { return m_Sink.Messages(); }
    void ClearTold() { m_Sink.Clear(); }

private:
    CLockCheckingSink m_Sink;
    DATA_FOLDERS m_Folders;
};

// What stands at the lock file's place, and how the user mends it.
struct LockInTheWay {
    const char* name;
    std::function<void(const fs::path& lock, const fs::path& userDir)> make;
    std::function<void(const fs::path& lock)> mend;
    std::vector<std::string> told; // pieces of the message
    bool needsRoot = false;
};

std::vector<LockInTheWay> locksInTheWay()
{
    const auto removeIt = [](const fs::path& lock) { fs::remove_all(lock); };
    return {
        {"a link to a file of the user's",
         [](const fs::path& lock, const fs::path& userDir) {
             fs::create_symlink(userDir / "TireU.csv", lock);
         },
         removeIt,
         {"symbolic link", "rm "}},
        {"a link to a file of root's",
         [](const fs::path& lock, const fs::path&) { fs::create_symlink("/etc/hostname", lock); },
         removeIt,
         {"symbolic link"}},
        {"a folder",
         [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); },
         removeIt,
         {"is not a file"}},
        {"a file of another user, of mode 000",
         [](const fs::path& lock, const fs::path&) {
             std::ofstream(lock).flush();
             ASSERT_EQ(::chmod(lock.c_str(), 0), 0);
             ASSERT_EQ(::chown(lock.c_str(), 65534, 65534), 0);
         },
         removeIt,
         {"not to you", "rm "},
         true},
    };
}

} // namespace

TEST_F(UserFilesLock, ASaveThatCannotHoldTheLockIsRefusedWritesNothingAndALaterSaveWorks)
{
    for (const auto& c : locksInTheWay()) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && ::geteuid() != 0)
            continue; // only root can give a file to another user
        CTireDataFile table;
        ASSERT_EQ(table.Load(), 0) << Problems(table);
        // Put in the place of the lock file the start made.
        fs::remove(Lock());
        c.make(Lock(), UserDir());
        ClearTold();
        const auto before = folderBytes(UserDir());
        const std::string rowsBefore = lockTestModels(table);

        CTireData tire = lockTestTire("N1");
        EXPECT_EQ(table.AddTire(tire, true), ADD_SAVE_FAILED);
        EXPECT_EQ(folderBytes(UserDir()), before);
        EXPECT_EQ(lockTestModels(table), rowsBefore) << "the change is undone, as after a full disk";
        ASSERT_EQ(Told().size(), 1u);
        const std::string& text = Told()[0].text;
        EXPECT_NE(text.find("not saved"), std::string::npos) << text;
        EXPECT_NE(text.find(Lock().string()), std::string::npos) << text;
        for (const auto& piece : c.told)
            EXPECT_NE(text.find(piece), std::string::npos) << text;

        c.mend(Lock());
        EXPECT_EQ(table.AddTire(tire, true), 0) << Problems(table);
        CTireDataFile again;
        ASSERT_EQ(again.Load(), 0);
        EXPECT_EQ(lockTestModels(again), "N1 " + rowsBefore);
        fs::remove(UserDir() / "TireU.csv");
        fs::remove(UserDir() / "TireU.dat");
        WriteUser("TireU.csv", kLockUserCsv);
        fs::remove(Lock());
    }
}

TEST_F(UserFilesLock, ASaveWaitsForAnotherProgramsHoldAndIsRefusedWhenTheWaitIsStopped)
{
    CTireDataFile table;
    ASSERT_EQ(table.Load(), 0);
    MakeLockFileAsTheProgramDoes(Lock());
    CLockHolder other(Lock());
    ASSERT_TRUE(other.Holding());
    ClearTold();
    const auto before = folderBytes(UserDir());
    {
        const CScriptedLockWaiter waiter([](const fs::path&, int) { return false; });
        CTireData tire = lockTestTire("N1");
        EXPECT_EQ(table.AddTire(tire, true), ADD_SAVE_FAILED);
        EXPECT_EQ(waiter.Waited(), std::vector<fs::path>{Lock()});
    }
    EXPECT_EQ(folderBytes(UserDir()), before);
    EXPECT_EQ(lockTestModels(table), "R22 R24 U1 U2");
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_NE(Told()[0].text.find("stopped waiting"), std::string::npos) << Told()[0].text;
    EXPECT_NE(Told()[0].text.find(Lock().string()), std::string::npos) << Told()[0].text;

    // The same change again, while the other program lets go meanwhile.
    ClearTold();
    const CScriptedLockWaiter waiter([&](const fs::path&, int call) {
        if (call == 0)
            other.Release();
        // Let go at the first look: a second look finds it held still, and
        // the test fails rather than waits for ever.
        return call == 0;
    });
    CTireData tire = lockTestTire("N1");
    EXPECT_EQ(table.AddTire(tire, true), 0) << Problems(table);
    EXPECT_EQ(waiter.Waited(), std::vector<fs::path>{Lock()});
    EXPECT_TRUE(Told().empty());
    CTireDataFile again;
    ASSERT_EQ(again.Load(), 0);
    EXPECT_EQ(lockTestModels(again), "N1 R22 R24 U1 U2");
}

TEST_F(UserFilesLock, AStartThatCannotTakeTheLockReadsTheRecordsWritesNothingAndTheNextSaveMends)
{
    // A line of the user's own file damaged: a start would keep the file
    // aside and write it anew, but not without the lock.
    const std::string damaged = std::string(kLockUserCsv) + "2,U3,5" + std::string(1, '\0') + "0,19.5\n";
    fs::remove(UserDir() / "TireU.csv");
    WriteUser("TireU.csv", damaged);
    MakeLockFileAsTheProgramDoes(Lock());
    CLockHolder other(Lock());
    ASSERT_TRUE(other.Holding());
    const auto before = folderBytes(UserDir());

    CTireDataFile table;
    {
        const CScriptedLockWaiter waiter([](const fs::path&, int) { return false; });
        EXPECT_EQ(table.Load(), 0) << Problems(table);
    }
    EXPECT_EQ(lockTestModels(table), "R22 R24 U1 U2");
    EXPECT_EQ(folderBytes(UserDir()), before) << "no cache, no kept copy, nothing mended";
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_NE(Told()[0].text.find("without their lock"), std::string::npos) << Told()[0].text;
    EXPECT_NE(Told()[0].text.find(Lock().string()), std::string::npos) << Told()[0].text;

    other.Release();
    ClearTold();
    CTireData tire = lockTestTire("N1");
    EXPECT_EQ(table.AddTire(tire, true), 0) << Problems(table);
    EXPECT_EQ(ReadUser("TireU.csv.bad"), damaged);
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_NE(Told()[0].text.find("TireU.csv.bad"), std::string::npos) << Told()[0].text;
    CTireDataFile again;
    ASSERT_EQ(again.Load(), 0);
    EXPECT_EQ(lockTestModels(again), "N1 R22 R24 U1 U2");
}

// A start that cannot take the lock where the user has no records of the
// table yet, only its lock file, reads nothing and names no file that is not
// there: a wait the user stopped is told of no further, and a lock file
// refused as it is, which every save would meet, is told by its own name.
TEST_F(UserFilesLock, AStartWithOnlyTheLockFileNamesNoFileThatIsNotThere)
{
    fs::remove(UserDir() / "TireU.csv");
    struct ONLY_LOCK {
        const char* what;
        std::function<void()> make;
        bool held; // by another program
        bool told;
    };
    const std::vector<ONLY_LOCK> cases = {
        {"held by another program, the wait stopped", [&] { MakeLockFileAsTheProgramDoes(Lock()); }, true,
         false},
        {"a symbolic link", [&] { fs::create_symlink("/etc/hostname", Lock()); }, false, true},
    };
    for (const ONLY_LOCK& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        std::optional<CLockHolder> other;
        if (c.held) {
            other.emplace(Lock());
            ASSERT_TRUE(other->Holding());
        }
        ClearTold();
        const auto before = folderBytes(UserDir());
        CTireDataFile table;
        {
            const CScriptedLockWaiter waiter([](const fs::path&, int) { return false; });
            EXPECT_EQ(table.Load(), 0) << Problems(table);
        }
        EXPECT_EQ(lockTestModels(table), "R22 R24");
        EXPECT_EQ(folderBytes(UserDir()), before);
        if (c.told) {
            ASSERT_EQ(Told().size(), 1u);
            EXPECT_EQ(Told()[0].text,
                      "Torvane cannot take the lock of your records: their lock file, " + Lock().string() +
                          ", is a symbolic link, which Torvane does not follow. Remove the link (rm " +
                          ShellQuoted(Lock()) + "), and the next save makes the file anew.");
        } else {
            EXPECT_EQ(Told().size(), 0u);
        }
        for (const auto& told : Told())
            EXPECT_EQ(told.text.find("TireU.csv"), std::string::npos) << told.text;
        other.reset();
        fs::remove(Lock());
    }
}

// A user's files without their lock file (an earlier version's, or one the
// user removed): the start makes the lock and takes it before it reads the
// files, so that another program's save of that moment is read, not written
// over by the start's mending of a damaged file. A table the user never
// saved gets no lock file.
TEST_F(UserFilesLock, AStartMakesTheMissingLockOfTheUsersFilesBeforeItReadsThem)
{
    const std::string damaged = std::string(kLockUserCsv) + "2,U3,5" + std::string(1, '\0') + "0,19.5\n";
    const std::string othersSave = std::string(kLockUserCsv) + "2,U9,520,19.6\n";
    fs::remove(UserDir() / "TireU.csv");
    WriteUser("TireU.csv", damaged);
    ASSERT_FALSE(fs::exists(Lock()));
    // Another program saves the table just before this one takes the lock.
    bool saved = false;
    SetFileLockOpenedHook([&](const fs::path& path) {
        if (path != Lock() || saved)
            return;
        saved = true;
        fs::remove(UserDir() / "TireU.csv");
        WriteUser("TireU.csv", othersSave);
    });
    struct Unhook {
        ~Unhook() { SetFileLockOpenedHook(nullptr); }
    } unhook;
    CTireDataFile table;
    EXPECT_EQ(table.Load(), 0) << Problems(table);
    ASSERT_TRUE(saved);
    EXPECT_EQ(lockTestModels(table), "R22 R24 U1 U2 U9");
    CTireDataFile again;
    ASSERT_EQ(again.Load(), 0) << Problems(again);
    EXPECT_EQ(lockTestModels(again), "R22 R24 U1 U2 U9");

    for (const auto& entry : fs::directory_iterator(UserDir()))
        fs::remove(entry.path());
    CTireDataFile fresh;
    EXPECT_EQ(fresh.Load(), 0) << Problems(fresh);
    EXPECT_FALSE(fs::exists(Lock()));
}

namespace {
// Every file of the folder but the lock file, which a case may take away.
std::map<std::string, std::string> recordBytes(const fs::path& folder)
{
    auto files = folderBytes(folder);
    files.erase("TireU.lock");
    return files;
}

struct SaveGoneWrong {
    const char* name;
    // Called as each file of the save is finished, before any replaces
    // its target; true makes that file's write fail.
    std::function<bool(const std::string& path, const fs::path& userDir)> duringTheSave;
    std::function<void(const fs::path& userDir)> before; // ahead of the save
    std::vector<std::string> told;                       // pieces of the one message
};

std::vector<SaveGoneWrong> savesGoneWrong()
{
    const auto nothing = [](const fs::path&) {};
    const auto none = [](const std::string&, const fs::path&) { return false; };
    return {
        // After the cache is written, as the CSV is: where a save that
        // committed file by file had its cache in place already.
        {"its lock file removed while it saves",
         [](const std::string& path, const fs::path& userDir) {
             if (path.ends_with("TireU.csv"))
                 fs::remove(userDir / "TireU.lock");
             return false;
         },
         nothing,
         {"TireU.lock", "removed or replaced while Torvane saved them"}},
        {"its lock file replaced while it saves",
         [](const std::string& path, const fs::path& userDir) {
             if (!path.ends_with("TireU.csv"))
                 return false;
             MakeLockFileAsTheProgramDoes(userDir / "other.lock");
             fs::rename(userDir / "other.lock", userDir / "TireU.lock");
             return false;
         },
         nothing,
         {"TireU.lock", "removed or replaced while Torvane saved them"}},
        {"a full disk",
         none,
         [](const fs::path&) { ArmTempFileWriteFault(1, ENOSPC, WriteFaultSpan::ThatAndEveryLater); },
         {"the disk that holds", "is full (No space left on device)"}},
        {"a quota used up",
         none,
         [](const fs::path&) { ArmTempFileWriteFault(1, EDQUOT, WriteFaultSpan::ThatAndEveryLater); },
         {"the disk that holds", "is full ("}},
        {"its CSV failing to be written",
         [](const std::string& path, const fs::path&) { return path.ends_with("TireU.csv"); },
         nothing,
         {"TireU.csv could not be written"}},
        {"something other than a file in its CSV's place",
         none,
         [](const fs::path& userDir) {
             fs::remove(userDir / "TireU.csv");
             fs::create_directory(userDir / "TireU.csv");
             std::ofstream(userDir / "TireU.csv" / "inside").flush();
         },
         {"TireU.csv could not be written (Is a directory)"}},
    };
}
} // namespace

TEST_F(UserFilesLock, ARefusedSaveChangesNoFileTheCacheIncludedAndIsToldOnceWithItsReason)
{
    for (const auto& c : savesGoneWrong()) {
        SCOPED_TRACE(c.name);
        CTireDataFile table;
        ASSERT_EQ(table.Load(), 0) << Problems(table);
        c.before(UserDir());
        ClearTold();
        const auto before = recordBytes(UserDir());
        const std::string rowsBefore = lockTestModels(table);
        CDataFile::SetWriteFaultForTests(
            [&](const std::string& path) { return c.duringTheSave(path, UserDir()); });
        CTireData tire = lockTestTire("N1");
        EXPECT_EQ(table.AddTire(tire, true), ADD_SAVE_FAILED);
        CDataFile::SetWriteFaultForTests({});
        ArmTempFileWriteFault(0, 0);
        EXPECT_EQ(recordBytes(UserDir()), before) << "no file changed, the cache included";
        EXPECT_EQ(lockTestModels(table), rowsBefore);
        ASSERT_EQ(Told().size(), 1u) << "one message for one refused save";
        const std::string& text = Told()[0].text;
        EXPECT_NE(text.find("Your change to the records in " + (UserDir() / "TireU.csv").string() +
                            " was not saved"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("Nothing was written."), std::string::npos) << text;
        for (const auto& piece : c.told)
            EXPECT_NE(text.find(piece), std::string::npos) << text;

        // The next start, even without the CSV, finds no refused record.
        if (fs::is_directory(UserDir() / "TireU.csv"))
            fs::remove_all(UserDir() / "TireU.csv");
        fs::remove(UserDir() / "TireU.csv");
        CTireDataFile next;
        ASSERT_EQ(next.Load(), 0) << Problems(next);
        EXPECT_EQ(lockTestModels(next).find("N1"), std::string::npos) << lockTestModels(next);
        ClearTold();
        for (const auto& entry : fs::directory_iterator(UserDir()))
            fs::remove_all(entry.path());
        WriteUser("TireU.csv", kLockUserCsv);
    }
}

// In a folder that another user may write, that user can put a file of
// their own under the name of a file that a save has written, before it
// takes its place: the save is refused and told, and no file of the
// records changes; the other user's file is left where they put it.
TEST_F(UserFilesLock, ASaveWhoseWrittenFileWasReplacedByAnotherIsRefusedAndToldOnce)
{
    CTireDataFile table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    ClearTold();
    const auto before = recordBytes(UserDir());
    const std::string othersCsv = "Type,Model,Size,LoadedRadius\n2,X1,500,19.5\n";
    fs::path taken;
    CDataFile::SetWriteFaultForTests([&](const std::string& path) {
        if (!path.ends_with("TireU.csv"))
            return false;
        for (const auto& entry : fs::directory_iterator(UserDir()))
            if (entry.path().filename().string().starts_with("TireU.csv.tmp-"))
                taken = entry.path();
        std::ofstream(UserDir() / "others") << othersCsv;
        fs::rename(UserDir() / "others", taken);
        return false;
    });
    CTireData tire = lockTestTire("N1");
    EXPECT_EQ(table.AddTire(tire, true), ADD_SAVE_FAILED);
    CDataFile::SetWriteFaultForTests({});
    ASSERT_FALSE(taken.empty());
    auto after = recordBytes(UserDir());
    EXPECT_EQ(after[taken.filename().string()], othersCsv);
    after.erase(taken.filename().string());
    EXPECT_EQ(after, before);
    EXPECT_EQ(lockTestModels(table), "R22 R24 U1 U2");
    ASSERT_EQ(Told().size(), 1u);
    const std::string& text = Told()[0].text;
    for (const std::string& piece :
         {"Your change to the records in " + (UserDir() / "TireU.csv").string() + " was not saved",
          (UserDir() / "TireU.csv").string() +
              " was removed, or replaced by another file, before it took its place",
          "someone else may write the folder " + UserDir().string(), std::string("Nothing was written.")})
        EXPECT_NE(text.find(piece), std::string::npos) << text;

    CTireDataFile next;
    ASSERT_EQ(next.Load(), 0) << Problems(next);
    EXPECT_EQ(lockTestModels(next), "R22 R24 U1 U2");
}

namespace {
// A file put in place as a save puts it: written beside, then renamed over.
void putAsASaveDoes(const fs::path& path, const std::string& bytes)
{
    WriteFileBytes(path.string() + ".other", bytes);
    fs::rename(path.string() + ".other", path);
}

struct FileReplacedMeanwhile {
    const char* file; // replaced between the save's read and its commit
    std::function<void(const fs::path& file)> replace;
    const char* next; // the records that the next start finds
};
} // namespace

// Another program's save, let in by a lock file removed after it checked
// its lock and before this save took a new one, renames its files after
// this save read them. This save, its own lock intact, is refused before it
// renames any file over them, and told once; what the other saved stays,
// and the change saved again is saved with it.
TEST_F(UserFilesLock, ASaveWhoseFileWasReplacedSinceItReadItIsRefusedAndToldOnce)
{
    const FileReplacedMeanwhile cases[] = {
        {"TireU.csv",
         [](const fs::path& file) { putAsASaveDoes(file, std::string(kLockUserCsv) + "2,X1,500,19.5\n"); },
         "R22 R24 U1 U2 X1"},
        {"TireU.dat", [](const fs::path& file) { putAsASaveDoes(file, ReadFileBytes(file)); },
         "R22 R24 U1 U2"},
        // Made where there was none: the other program deleted a shipped tire.
        {"TireU.del",
         [](const fs::path& file) { putAsASaveDoes(file, "Type,Model,Size,LoadedRadius\n1,R22,501,19.3\n"); },
         "R24 U1 U2"},
    };
    for (const FileReplacedMeanwhile& c : cases) {
        SCOPED_TRACE(c.file);
        CTireDataFile table;
        ASSERT_EQ(table.Load(), 0) << Problems(table);
        ClearTold();
        std::map<std::string, std::string> replaced;
        // As the last of the files read is written: every read is over.
        CDataFile::SetWriteFaultForTests([&](const std::string& path) {
            if (path.ends_with("TireU.csv") && replaced.empty()) {
                c.replace(UserDir() / c.file);
                replaced = recordBytes(UserDir());
            }
            return false;
        });
        CTireData tire = lockTestTire("N1");
        EXPECT_EQ(table.AddTire(tire, true), ADD_SAVE_FAILED);
        CDataFile::SetWriteFaultForTests({});
        ASSERT_FALSE(replaced.empty());
        // The files the save had staged by then go with it.
        std::erase_if(replaced,
                      [](const auto& file) { return file.first.find(".tmp-") != std::string::npos; });
        EXPECT_EQ(recordBytes(UserDir()), replaced) << "no file changed";
        EXPECT_EQ(lockTestModels(table), "R22 R24 U1 U2");
        ASSERT_EQ(Told().size(), 1u);
        EXPECT_EQ(Told()[0].text, "Your change to the records in " + (UserDir() / "TireU.csv").string() +
                                      " was not saved: the file " + (UserDir() / c.file).string() +
                                      " was replaced, made or removed while Torvane saved them, by another "
                                      "program's save or another hand, which their lock file, " +
                                      Lock().string() + ", should have kept out. Nothing was written.");

        CTireDataFile next;
        ASSERT_EQ(next.Load(), 0) << Problems(next);
        EXPECT_EQ(lockTestModels(next), c.next);
        ClearTold();
        EXPECT_EQ(table.AddTire(tire, true), 0) << Problems(table);
        EXPECT_TRUE(Told().empty());
        CTireDataFile again;
        ASSERT_EQ(again.Load(), 0) << Problems(again);
        EXPECT_EQ(lockTestModels(again), "N1 " + std::string(c.next));

        for (const auto& entry : fs::directory_iterator(UserDir()))
            fs::remove_all(entry.path());
        WriteUser("TireU.csv", kLockUserCsv);
    }
}

// The command a lock message gives, pasted into a shell, removes the lock
// file and nothing else, whatever the folder of the records is called.
TEST_F(UserFilesLock, TheCommandOfALockMessageRemovesTheLockFileWhateverItsFolderIsCalled)
{
    const fs::path folder = UserDir() / "o'neil $(touch ran)";
    fs::create_directories(folder);
    std::ofstream(folder / "TireU.csv") << kLockUserCsv;
    fs::create_symlink(folder / "TireU.csv", folder / "TireU.lock");
    UseUserFolder(folder);
    CTireDataFile table;
    EXPECT_EQ(table.Load(), 0) << Problems(table);
    ASSERT_EQ(Told().size(), 1u);
    const std::string& text = Told()[0].text;
    const std::size_t from = text.find("(rm ");
    const std::size_t to = text.find("), and the next save");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos && from < to) << text;
    const std::string command = text.substr(from + 1, to - from - 1);
    EXPECT_EQ(RunShellCommandIn(folder, "sh", command), 0) << command;
    EXPECT_FALSE(fs::is_symlink(folder / "TireU.lock")) << command;
    EXPECT_EQ(ReadFileBytes(folder / "TireU.csv"), kLockUserCsv) << command;
    EXPECT_FALSE(fs::exists(folder / "ran")) << command;
}

// A change that holds one lock file and needs another that is the same file
// by a second name (PathU.lock bind-mounted on RouteU.lock; here the
// records' folder reached through a link as well): told that the two are
// one file, not to try again once the other change is done.
TEST_F(UserFilesLock, ASaveWhoseLockFileIsASecondNameOfOneHeldHereIsToldSo)
{
    CTireDataFile direct;
    ASSERT_EQ(direct.Load(), 0) << Problems(direct);
    const fs::path linked = DataDir().parent_path() / "linked";
    fs::create_directory_symlink(UserDir(), linked);
    UseUserFolder(linked);
    CTireDataFile throughTheLink;
    ASSERT_EQ(throughTheLink.Load(), 0) << Problems(throughTheLink);
    ClearTold();
    {
        const CTireDataFile::CUserFilesHold hold(direct);
        ASSERT_TRUE(hold.Held());
        CTireData tire = lockTestTire("N1");
        EXPECT_EQ(throughTheLink.AddTire(tire, true), ADD_SAVE_FAILED);
    }
    ASSERT_EQ(Told().size(), 1u);
    const std::string& text = Told()[0].text;
    EXPECT_NE(text.find((linked / "TireU.lock").string() + ", is one file with " + Lock().string()),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("once that change is done"), std::string::npos) << text;
}

// A file of the user's records that another user owns (put there by one
// who may write the folder) is read as the user's: the start says so, as
// it says of a lock file of another user's. Once the user's own save has
// written it anew, it is theirs, and nothing more is said.
TEST_F(UserFilesLock, AStartTellsOfAFileOfTheRecordsThatAnotherUserOwns)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    ASSERT_EQ(::chown((UserDir() / "TireU.csv").c_str(), 65534, 65534), 0);
    CTireDataFile table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    EXPECT_EQ(lockTestModels(table), "R22 R24 U1 U2");
    ASSERT_EQ(Told().size(), 1u);
    const std::string& text = Told()[0].text;
    for (const std::string& piece :
         {"Your records file " + (UserDir() / "TireU.csv").string() + " belongs to ",
          std::string("not to you"), UserDir().string() + " is the one in use"})
        EXPECT_NE(text.find(piece), std::string::npos) << text;

    ClearTold();
    CTireData tire = lockTestTire("N1");
    EXPECT_EQ(table.AddTire(tire, true), 0) << Problems(table);
    CTireDataFile next;
    ASSERT_EQ(next.Load(), 0) << Problems(next);
    EXPECT_TRUE(Told().empty());
}

TEST_F(UserFilesLock, AFolderThatCannotBeWrittenIsToldOncePerStartNamingTheFilesThere)
{
    WriteData("Axle.csv", "Manufacturer,NDriveAxles,Ratio\nDana,1,3.7\n");
    // A start that found them made the caches; no lock file is there yet.
    {
        CTireDataFile tires;
        ASSERT_EQ(tires.Load(), 0) << Problems(tires);
    }
    fs::remove(UserDir() / "TireU.dat");
    fs::remove(Lock());
    WriteUser("AxleU.dat", "not read as a cache");
    // A table whose lock file is there is read under it, and not named.
    WriteUser("EngineU.csv", "not read here");
    MakeLockFileAsTheProgramDoes(UserDir() / "EngineU.lock");
    // Nor is a file that no table names (a table of an earlier version).
    WriteUser("RetiredU.csv", "read by no table");
    ::chmod(UserDir().c_str(), 0500);
    // The folder and the records are the user's own: only the folder's
    // permissions stand in the way.
    const bool held = AsOrdinaryUser({UserDir(), UserDir() / "TireU.csv", UserDir() / "AxleU.dat"}, [&] {
        CRecordingMessageSink told;
        SetMessageSink(&told);
        CTireDataFile tires;
        CAxleDataFile axles;
        const bool read = tires.Load() == 0 && lockTestModels(tires) == "R22 R24 U1 U2";
        static_cast<void>(axles.Load());
        bool ok = read && told.Messages().size() == 1;
        const std::string text = ok ? told.Messages()[0].text : std::string();
        for (const std::string& piece :
             {UserDir().string() + " (Permission denied)", (UserDir() / "TireU.csv").string(),
              (UserDir() / "AxleU.dat").string(), std::string("without their locks")})
            ok = ok && text.find(piece) != std::string::npos;
        for (const char* absent : {"AxleU.csv", "TireU.dat", "EngineU.csv", "RetiredU.csv"})
            ok = ok && text.find(absent) == std::string::npos;
        // A save there is refused, and told as what it is.
        CTireData tire = lockTestTire("N1");
        ok =
            ok && tires.AddTire(tire, true) == ADD_SAVE_FAILED && told.Messages().size() == 2 &&
            told.Messages()[1].text.find("cannot be opened or made (Permission denied)") != std::string::npos;
        for (const auto& message : told.Messages())
            if (!ok)
                std::fprintf(stderr, "told: %s\n", message.text.c_str());
        SetMessageSink(nullptr);
        return ok;
    });
    ::chmod(UserDir().c_str(), 0700);
    EXPECT_TRUE(held);
}

// A start that mends a damaged list rewrites it under its lock, as a save
// does: a lock file lost meanwhile leaves the list as it was, and says why.
TEST_F(UserFilesLock, AStartsRewriteOfADamagedListIsRefusedWhenItsLockFileWent)
{
    const std::string damaged =
        "Type,Model,Size,LoadedRadius\n1,R22,501,19.3\n1,R2" + std::string(1, '\0') + "4\n";
    WriteUser("TireU.del", damaged);
    MakeLockFileAsTheProgramDoes(Lock());
    CDataFile::SetWriteFaultForTests([&](const std::string& path) {
        if (path.ends_with("TireU.del"))
            fs::remove(Lock());
        return false;
    });
    CTireDataFile table;
    EXPECT_EQ(table.Load(), 0) << Problems(table);
    CDataFile::SetWriteFaultForTests({});
    EXPECT_EQ(ReadUser("TireU.del"), damaged) << "taken back as it was";
    EXPECT_FALSE(fs::exists(UserDir() / "TireU.del.bad"));
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_NE(Told()[0].text.find("removed or replaced while Torvane saved them"), std::string::npos)
        << Told()[0].text;
}

} // namespace TORVANE_UNITY_ID
} // namespace
