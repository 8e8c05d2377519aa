// Files written through a temporary file beside their target: a failed write
// leaves the target alone, the new file keeps the permissions of the one it
// replaces, and the temporary files of killed saves do not stay for ever. A
// save of several files under a lock changes none of them unless it can
// change them all, and only while its own lock still names its file.
#include "foundation/atomic_file.h"

#include "foundation/file_lock.h"
#include "foundation/file_modes.h"
#include "foundation/folder_walk.h"
#include "foundation/storage/storage_test_util.h"

#include "child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

namespace fs = std::filesystem;

using Writer = std::function<bool(const fs::path& target, const std::string& text)>;

bool writeAtomically(const fs::path& target, const std::string& text)
{
    return WriteFileAtomically(target, text);
}

// As the trace and log writers do: piece by piece through stdio.
bool writeBeside(const fs::path& target, const std::string& text)
{
    CFileBeside file;
    if (!file.Open(target))
        return false;
    for (std::size_t at = 0; at < text.size(); at += 100)
        std::fputs(text.substr(at, 100).c_str(), file.File());
    return file.Close();
}

struct WriterCase {
    const char* name;
    Writer write;
};

const WriterCase kWriters[] = {{"WriteFileAtomically", writeAtomically}, {"CFileBeside", writeBeside}};

std::vector<std::string> sortedEntries(const ScratchFolder& folder)
{
    auto entries = folder.Entries();
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace

// Text longer than stdio's buffer, so the stream's writes fail while more is
// still being written.
TEST(TempFileWrites, AFailedWriteLeavesTheTargetAndNoTemporaryFile)
{
    const std::string text(20000, 'x');
    for (const WriterCase& writer : kWriters) {
        ScratchFolder folder;
        const fs::path target = folder / "settings.ini";
        WriteFileBytes(target, {'o', 'l', 'd'});
        int failing = 1;
        for (;; ++failing) {
            ASSERT_LT(failing, 100) << writer.name;
            ArmTempFileWriteFault(failing, ENOSPC);
            const bool written = writer.write(target, text);
            const bool fired = TempFileWriteFaultFired();
            ArmTempFileWriteFault(0, 0);
            if (!fired) {
                EXPECT_TRUE(written) << writer.name;
                break;
            }
            EXPECT_FALSE(written) << writer.name << " write " << failing;
            EXPECT_EQ(ReadFileAsBytes(target), (Bytes{'o', 'l', 'd'})) << writer.name << " write " << failing;
            EXPECT_EQ(folder.Entries(), std::vector<std::string>{"settings.ini"}) << writer.name;
        }
        EXPECT_EQ(ReadFileAsBytes(target).size(), text.size()) << writer.name;
    }
}

struct ModeCase {
    const char* what;
    int existing; // the target's mode before the write; -1: no target
    mode_t expected;
};

// Under a umask of 027, as a careful user has it.
TEST(TempFileWrites, TheNewFileKeepsTheModeOfTheFileItReplaces)
{
    const ScopedUmask umask(027);
    const ModeCase cases[] = {
        {"new file", -1, 0640},
        {"private", 0600, 0600},
        {"readable by all", 0644, 0644},
        {"executable", 0755, 0755},
        {"set-user-id is not carried over", 04755, 0755},
    };
    for (const WriterCase& writer : kWriters) {
        for (const ModeCase& c : cases) {
            ScratchFolder folder;
            const fs::path target = folder / "file.txt";
            if (c.existing >= 0) {
                WriteFileBytes(target, {'o', 'l', 'd'});
                ASSERT_EQ(::chmod(target.c_str(), static_cast<mode_t>(c.existing)), 0);
            }
            ASSERT_TRUE(writer.write(target, "new")) << writer.name << ": " << c.what;
            EXPECT_EQ(PermissionsOf(target), c.expected) << writer.name << ": " << c.what;
        }
    }
}

// Beside the target "doc.cfg": only names of exactly our pattern for it, as
// regular files no process holds, go.
TEST(StaleTempFiles, TheNextSaveRemovesOnlyItsTargetsUnheldTemporaryFiles)
{
    ScratchFolder folder;
    const fs::path target = folder / "doc.cfg";
    const char* const kept[] = {
        "doc.cfg.tmp-Ab12C",   // one character short
        "doc.cfg.tmp-Ab12Cde", // one too many
        "doc.cfg.tmp-Ab_2Cd",  // not a letter or digit
        "doc.cfg.tmp-Ab12Cd.bak",
        "doc.cfg-tmp-Ab12Cd",
        "xdoc.cfg.tmp-Ab12Cd", // another target's
        "doc.cfg.tmp-Dir123",  // a folder, below
        "doc.cfg.tmp-Lnk123",  // a link to a file elsewhere, below
        "victim",
    };
    for (const char* name : kept) {
        if (std::string(name) != "doc.cfg.tmp-Dir123" && std::string(name) != "doc.cfg.tmp-Lnk123")
            WriteFileBytes(folder / name, {1});
    }
    fs::create_directory(folder / "doc.cfg.tmp-Dir123");
    fs::create_symlink(folder / "victim", folder / "doc.cfg.tmp-Lnk123");
    WriteFileBytes(folder / "doc.cfg.tmp-Ab12Cd", {1});
    WriteFileBytes(folder / "doc.cfg.tmp-000000", {1});
    // Another writer of the same target, alive in this process.
    CTempFileBeside live(target);
    ASSERT_FALSE(live.Path().empty());

    ASSERT_TRUE(WriteFileAtomically(target, "new"));

    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    expected.push_back("doc.cfg");
    expected.push_back(live.Path().filename().string());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedEntries(folder), expected);
    EXPECT_EQ(ReadFileAsBytes(folder / "victim"), Bytes{1});
}

// A folder whose reading fails in mid-folder (a failing disk): the sweep, as
// every walk through a folder, ends where the reading failed, having swept
// what it read, and goes on without a throw, which from a destructor or the
// start would end the program.
TEST(StaleTempFiles, AFolderWhoseReadingFailsInMidFolderIsSweptAsFarAsItWasRead)
{
    const ScratchFolder folder;
    const fs::path target = folder / "doc.cfg";
    for (const char* name : {"doc.cfg.tmp-000001", "doc.cfg.tmp-000002", "doc.cfg.tmp-000003"})
        WriteFileBytes(folder / name, {1});
    std::size_t entries = 0;
    EXPECT_FALSE(WalkFolder(folder.Path(), [&](const fs::directory_entry&) { return ++entries > 0; }));
    ASSERT_EQ(entries, 3u);

    SetFolderWalkFaultForTests(1);
    std::size_t visited = 0;
    const std::error_code failed =
        WalkFolder(folder.Path(), [&](const fs::directory_entry&) { return ++visited > 0; });
    EXPECT_EQ(failed, std::errc::io_error);
    EXPECT_EQ(visited, 1u);
    EXPECT_NO_THROW(RemoveStaleTempFiles({target}));
    SetFolderWalkFaultForTests(0);
    EXPECT_EQ(sortedEntries(folder).size(), 2u) << "the one read before the failure is swept";

    RemoveStaleTempFiles({target});
    EXPECT_TRUE(sortedEntries(folder).empty());
}

// A writer process that made its temporary file and then is killed: while it
// lives its file stays; after, the next save of the target removes it.
TEST(StaleTempFiles, ASaveKilledPartWayIsRemovedByTheNextSaveOnceItsWriterIsGone)
{
    ScratchFolder folder;
    const fs::path target = folder / "truck.cfg";
    WriteFileBytes(target, {'o', 'l', 'd'});
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    CChildProcess writer([&] {
        ::close(ready[0]);
        CTempFileBeside temp(target);
        const char done = temp.Write("half of a document") && !temp.Path().empty() ? 'y' : 'n';
        (void)!::write(ready[1], &done, 1);
        for (;;)
            ::pause();
        return 0;
    });
    ::close(ready[1]);
    ASSERT_TRUE(writer.Started()) << writer.Wait();
    char done = 0;
    ASSERT_EQ(::read(ready[0], &done, 1), 1) << writer.Kill();
    ::close(ready[0]);
    ASSERT_EQ(done, 'y');

    ASSERT_TRUE(WriteFileAtomically(target, "first"));
    EXPECT_EQ(folder.Entries().size(), 2u) << "the live writer's file was removed";

    ASSERT_EQ(writer.Kill(), "killed by signal " + std::to_string(SIGKILL));
    EXPECT_EQ(folder.Entries().size(), 2u); // what the killed save left

    ASSERT_TRUE(WriteFileAtomically(target, "second"));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"truck.cfg"});
    EXPECT_EQ(ReadFileAsBytes(target), (Bytes{'s', 'e', 'c', 'o', 'n', 'd'}));
}

namespace {
std::string ReadFileAsText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file written whole beside target, ready to be staged.
std::unique_ptr<CTempFileBeside> written(const fs::path& target, const std::string& text)
{
    auto file = std::make_unique<CTempFileBeside>(target);
    EXPECT_TRUE(file->Write(text) && file->Sync());
    return file;
}
} // namespace

TEST(StagedFiles, ASaveWhoseLockFileWasRemovedOrReplacedChangesNoFile)
{
    struct Case {
        const char* name;
        std::function<void(const ScratchFolder&, const fs::path& lock)> breakLock;
    };
    const Case cases[] = {
        {"removed", [](const ScratchFolder&, const fs::path& lock) { fs::remove(lock); }},
        {"replaced",
         [](const ScratchFolder& folder, const fs::path& lock) {
             std::ofstream(folder / "other.lock").flush();
             fs::rename(folder / "other.lock", lock);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        const fs::path lock = folder / "TireU.lock";
        std::ofstream(folder / "TireU.dat") << "cache before\n";
        std::ofstream(folder / "TireU.csv") << "csv before\n";
        std::ofstream(folder / "TireU.del") << "deleted before\n";
        const CFileLock taken(lock, CFileLock::Create::IfMissing, LockPurpose::Save);
        ASSERT_TRUE(taken.Held());
        CStagedFiles save;
        save.Stage(written(folder / "TireU.dat", "cache after\n"));
        save.Stage(written(folder / "TireU.csv", "csv after\n"));
        save.StageRemoval(folder / "TireU.del");
        c.breakLock(folder, lock);
        std::string error;
        EXPECT_EQ(save.Commit(taken, &error), CStagedFiles::Outcome::LockLost);
        EXPECT_NE(error.find(lock.string()), std::string::npos) << error;
        EXPECT_EQ(ReadFileAsText(folder / "TireU.dat"), "cache before\n") << "the cache too";
        EXPECT_EQ(ReadFileAsText(folder / "TireU.csv"), "csv before\n");
        EXPECT_EQ(ReadFileAsText(folder / "TireU.del"), "deleted before\n");
        // Another file of the program's (settings, a report) is no save of these.
        EXPECT_TRUE(WriteFileAtomically(folder / "settings.ini", "kept\n"));
        EXPECT_EQ(ReadFileAsText(folder / "settings.ini"), "kept\n");
    }
}

// A target that the save read and that is no longer that file when it
// commits: another save, let in by a lock file removed before this one took
// its lock, put its own there since (or made one where there was none, or
// removed it). Its own lock intact, the save changes no file, and its
// staged files go with it.
TEST(StagedFiles, ASaveWhoseTargetIsNoLongerTheFileItReadChangesNoFile)
{
    struct Case {
        const char* name;
        const char* target; // changed between the read and the commit; none: nothing changed
        std::function<void(const fs::path& target)> change;
    };
    const Case cases[] = {
        {"the CSV replaced", "TireU.csv",
         [](const fs::path& target) {
             std::ofstream(target.string() + ".other") << "csv of another save\n";
             fs::rename(target.string() + ".other", target);
         }},
        {"the cache removed", "TireU.dat", [](const fs::path& target) { fs::remove(target); }},
        // Where a file system gives a new file the inode just freed (ext4
        // does), only the file read, held open, keeps the new one from
        // passing for it.
        {"the CSV removed and made anew", "TireU.csv",
         [](const fs::path& target) {
             fs::remove(target);
             std::ofstream(target) << "csv of another save\n";
         }},
        {"the list made where there was none", "TireU.del",
         [](const fs::path& target) { std::ofstream(target) << "deleted by another save\n"; }},
        {"nothing changed", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        const CFileLock taken(folder / "TireU.lock", CFileLock::Create::IfMissing, LockPurpose::Save);
        ASSERT_TRUE(taken.Held());
        std::ofstream(folder / "TireU.dat") << "cache before\n";
        std::ofstream(folder / "TireU.csv") << "csv before\n";
        CStagedFiles save;
        std::vector<CTargetAsRead> read;
        for (const char* name : {"TireU.dat", "TireU.csv", "TireU.del"})
            read.emplace_back(folder / name);
        save.Expect(std::move(read));
        save.Stage(written(folder / "TireU.dat", "cache after\n"));
        save.Stage(written(folder / "TireU.csv", "csv after\n"));
        save.StageRemoval(folder / "TireU.del");
        if (!c.target) {
            EXPECT_EQ(save.Commit(taken), CStagedFiles::Outcome::Committed);
            EXPECT_EQ(ReadFileAsText(folder / "TireU.csv"), "csv after\n");
            continue;
        }
        c.change(folder / c.target);
        std::map<std::string, std::string> changed; // the staged files aside
        for (const auto& name : sortedEntries(folder))
            if (name.find(".tmp-") == std::string::npos)
                changed[name] = ReadFileAsText(folder / name);
        std::string error;
        EXPECT_EQ(save.Commit(taken, &error), CStagedFiles::Outcome::TargetReplaced);
        EXPECT_EQ(save.FailedTarget(), folder / c.target);
        EXPECT_NE(error.find((folder / c.target).string()), std::string::npos) << error;
        save = CStagedFiles();
        std::map<std::string, std::string> after;
        for (const auto& name : sortedEntries(folder))
            after[name] = ReadFileAsText(folder / name);
        EXPECT_EQ(after, changed) << "no file renamed, none removed, no staged file left";
    }
}

TEST(StagedFiles, AFileThatCannotTakeItsPlaceHasTheOnesBeforeItPutBack)
{
    const ScratchFolder folder;
    const CFileLock taken(folder / "TireU.lock", CFileLock::Create::IfMissing, LockPurpose::Save);
    ASSERT_TRUE(taken.Held());
    std::ofstream(folder / "TireU.dat") << "cache before\n";
    std::ofstream(folder / "TireU.del") << "deleted before\n";
    {
        CStagedFiles save;
        save.Stage(written(folder / "TireU.dat", "cache after\n"));
        save.StageRemoval(folder / "TireU.del");
        save.Stage(written(folder / "TireU.csv", "csv after\n"));
        save.Stage(written(folder / "New.csv", "new\n"));
        // Something other than a file has the last target's name.
        fs::create_directory(folder / "TireU.csv");
        std::ofstream(folder / "TireU.csv" / "inside").flush();
        EXPECT_EQ(save.Commit(taken), CStagedFiles::Outcome::NotReplaced);
        EXPECT_EQ(save.FailedTarget(), folder / "TireU.csv");
        EXPECT_TRUE(save.NotPutBack().empty());
    }
    EXPECT_EQ(ReadFileAsText(folder / "TireU.dat"), "cache before\n");
    EXPECT_EQ(ReadFileAsText(folder / "TireU.del"), "deleted before\n");
    EXPECT_FALSE(fs::exists(folder / "New.csv")) << "not reached";
    auto entries = sortedEntries(folder);
    EXPECT_EQ(entries, (std::vector<std::string>{"TireU.csv", "TireU.dat", "TireU.del", "TireU.lock"}));

    fs::remove_all(folder / "TireU.csv");
    CStagedFiles save;
    save.Stage(written(folder / "TireU.dat", "cache after\n"));
    save.StageRemoval(folder / "TireU.del");
    save.Stage(written(folder / "TireU.csv", "csv after\n"));
    EXPECT_EQ(save.Commit(taken), CStagedFiles::Outcome::Committed);
    EXPECT_EQ(ReadFileAsText(folder / "TireU.dat"), "cache after\n");
    EXPECT_EQ(ReadFileAsText(folder / "TireU.csv"), "csv after\n");
    EXPECT_FALSE(fs::exists(folder / "TireU.del"));
}

// What another user who may write the folder does: a file of their own,
// renamed under name.
void putAnotherUsersFileUnder(const ScratchFolder& folder, const fs::path& name)
{
    std::ofstream(folder / "intruder") << "another user's\n";
    fs::rename(folder / "intruder", name);
}

// In a folder that another user may write, that user can put a file of
// their own under a staged file's name between its writing and its commit,
// or remove it. The commit renames a staged file only while its name leads
// to the file written: here the name is taken as soon as the file is made,
// which is the same for the commit.
TEST(StagedFiles, AStagedFileWhoseNameNowLeadsToAnotherFileTakesNoPlace)
{
    struct Case {
        const char* name;
        const char* taken; // the target whose staged file's name is taken
        bool removed;      // else another file is put under the name
    };
    const Case cases[] = {
        {"the first of three", "TireU.dat", false},
        {"the last of three, after two took their places", "TireU.del", false},
        {"the second of three, removed", "TireU.csv", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        const CFileLock taken(folder / "TireU.lock", CFileLock::Create::IfMissing, LockPurpose::Save);
        ASSERT_TRUE(taken.Held());
        std::ofstream(folder / "TireU.dat") << "cache before\n";
        std::ofstream(folder / "TireU.csv") << "csv before\n";
        SetTempFileMadeHook([&](const fs::path& temp) {
            if (!temp.filename().string().starts_with(std::string(c.taken) + ".tmp-"))
                return;
            if (c.removed) {
                fs::remove(temp);
                return;
            }
            putAnotherUsersFileUnder(folder, temp);
        });
        CStagedFiles save;
        save.Stage(written(folder / "TireU.dat", "cache after\n"));
        save.Stage(written(folder / "TireU.csv", "csv after\n"));
        save.Stage(written(folder / "TireU.del", "deleted after\n"));
        SetTempFileMadeHook(nullptr);
        std::string error;
        EXPECT_EQ(save.Commit(taken, &error), CStagedFiles::Outcome::StagedFileTaken);
        EXPECT_EQ(save.FailedTarget(), folder / c.taken);
        EXPECT_TRUE(save.NotPutBack().empty());
        EXPECT_NE(error.find(c.taken), std::string::npos) << error;
        EXPECT_EQ(ReadFileAsText(folder / "TireU.dat"), "cache before\n");
        EXPECT_EQ(ReadFileAsText(folder / "TireU.csv"), "csv before\n");
        EXPECT_FALSE(fs::exists(folder / "TireU.del"));
    }
}

// Another hand that may write the folder puts its own file under the
// temporary name between the look at that name and the rename: the save
// fails and the target keeps what it held, or stays absent; the other's
// file never takes its place.
TEST(TempFileWrites, AFilePutUnderTheTemporaryNameJustBeforeTheRenameNeverTakesTheTargetsPlace)
{
    struct Case {
        const char* name;
        bool targetThere;
        bool staged; // else a commit of one file
    };
    const Case cases[] = {
        {"one file over its target", true, false},
        {"one file where there was none", false, false},
        {"a staged save over its target", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        const fs::path target = folder / "TireU.csv";
        if (c.targetThere)
            std::ofstream(target) << "csv before\n";
        SetTempFileCheckedHook([&](const fs::path& temp) { putAnotherUsersFileUnder(folder, temp); });
        bool committed = false;
        if (c.staged) {
            const CFileLock lock(folder / "TireU.lock", CFileLock::Create::IfMissing, LockPurpose::Save);
            ASSERT_TRUE(lock.Held());
            CStagedFiles save;
            save.Stage(written(target, "csv after\n"));
            committed = save.Commit(lock) == CStagedFiles::Outcome::Committed;
            EXPECT_TRUE(save.NotPutBack().empty());
        } else {
            CTempFileBeside file(target);
            ASSERT_TRUE(file.Write("csv after\n"));
            committed = file.Commit();
            EXPECT_TRUE(file.NameTaken());
        }
        SetTempFileCheckedHook(nullptr);
        EXPECT_FALSE(committed);
        if (c.targetThere)
            EXPECT_EQ(ReadFileAsText(target), "csv before\n");
        else
            EXPECT_FALSE(fs::exists(target));
    }
}

// The renames of a save are synced once per folder, after the last of them,
// so that a power cut cannot bring back the files they replaced; a save
// refused renames nothing and syncs nothing.
TEST(StagedFiles, ASaveSyncsEachFolderOnceAfterItsRenames)
{
    const ScratchFolder scratch;
    const fs::path user = scratch / "user";
    const fs::path data = scratch / "data";
    fs::create_directories(user);
    fs::create_directories(data);
    std::ofstream(user / "TireU.del") << "deleted before\n";
    const CFileLock taken(user / "TireU.lock", CFileLock::Create::IfMissing, LockPurpose::Save);
    ASSERT_TRUE(taken.Held());
    std::vector<fs::path> synced;
    std::vector<std::string> csvAtSync;
    SetFolderSyncHook([&](const fs::path& folder) {
        synced.push_back(folder);
        csvAtSync.push_back(ReadFileAsText(user / "TireU.csv"));
    });
    {
        CStagedFiles save;
        save.Stage(written(user / "TireU.dat", "cache\n"));
        save.Stage(written(user / "TireU.csv", "csv\n"));
        save.StageRemoval(user / "TireU.del");
        // An export's shipped CSV, in the data folder.
        save.Stage(written(data / "Tire.csv", "shipped\n"));
        EXPECT_EQ(save.Commit(taken), CStagedFiles::Outcome::Committed);
    }
    EXPECT_EQ(synced, (std::vector<fs::path>{user, data}));
    EXPECT_EQ(csvAtSync, (std::vector<std::string>{"csv\n", "csv\n"})) << "after the renames";

    synced.clear();
    {
        CStagedFiles refused;
        refused.Stage(written(user / "TireU.csv", "csv again\n"));
        fs::remove(user / "TireU.lock");
        EXPECT_EQ(refused.Commit(taken), CStagedFiles::Outcome::LockLost);
    }
    SetFolderSyncHook(nullptr);
    EXPECT_TRUE(synced.empty());
}

} // namespace TORVANE_UNITY_ID
} // namespace
