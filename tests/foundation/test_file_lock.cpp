// The lock of files that a change reads and writes again: only a regular
// file of the user's own is taken, and nobody else may open it; another
// process's hold is waited for through the program's waiter, which can stop
// the wait; a lock file replaced under the lock is taken again, and one
// removed or replaced while held lets no commit through. No box that only
// tells is shown while a lock is held.
#include "foundation/file_lock.h"

#include "foundation/atomic_file.h"
#include "foundation/lock_holder.h"
#include "foundation/message_sink.h"
#include "foundation/storage/storage_test_util.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

namespace fs = std::filesystem;

// An account that no test machine gives to the user running the tests.
constexpr uid_t kSomeoneElse = 65534;

mode_t lockModeOf(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Whether this process can take the lock of the file the path names now
// on a descriptor of its own: flock locks of two openings of one file meet
// even in one process.
bool pathFileIsFree(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Answers every wait with "stop".
bool stopWaiting(const fs::path&, int)
{
    return false;
}

struct RefusedLockCase {
    const char* name;
    std::function<void(const ScratchFolder&, const fs::path& lock)> make;
    LOCK_REFUSAL::Kind refusal;
    bool needsRoot;
};

} // namespace

TEST(FileLock, ALockFileThatIsNotTheUsersOwnFileIsRefusedAndLeftAsItIs)
{
    const RefusedLockCase cases[] = {
        {"a link to a file of the user's",
         [](const ScratchFolder& folder, const fs::path& lock) {
             std::ofstream(folder / "mine.csv") << "mine\n";
             fs::create_symlink(folder / "mine.csv", lock);
         },
         LOCK_REFUSAL::Kind::SymbolicLink, false},
        {"a link to nowhere",
         [](const ScratchFolder& folder, const fs::path& lock) { fs::create_symlink(folder / "gone", lock); },
         LOCK_REFUSAL::Kind::SymbolicLink, false},
        {"a folder", [](const ScratchFolder&, const fs::path& lock) { fs::create_directory(lock); },
         LOCK_REFUSAL::Kind::NotAFile, false},
        {"a FIFO",
         [](const ScratchFolder&, const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); },
         LOCK_REFUSAL::Kind::NotAFile, false},
        {"another user's file that others may read",
         [](const ScratchFolder&, const fs::path& lock) {
             std::ofstream(lock).flush();
             ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
             ASSERT_EQ(::chown(lock.c_str(), kSomeoneElse, kSomeoneElse), 0);
         },
         LOCK_REFUSAL::Kind::OtherOwner, true},
        {"another user's file of mode 000",
         [](const ScratchFolder&, const fs::path& lock) {
             std::ofstream(lock).flush();
             ASSERT_EQ(::chmod(lock.c_str(), 0), 0);
             ASSERT_EQ(::chown(lock.c_str(), kSomeoneElse, kSomeoneElse), 0);
         },
         LOCK_REFUSAL::Kind::OtherOwner, true},
    };
    const bool root = ::geteuid() == 0;
    for (const auto& c : cases) {
        for (const auto create : {CFileLock::Create::IfMissing, CFileLock::Create::Never}) {
            SCOPED_TRACE(std::string(c.name) + (create == CFileLock::Create::Never ? ", never made" : ""));
            if (c.needsRoot && !root)
                continue; // only root can give a file to another user
            const ScratchFolder folder;
            const fs::path lock = folder / "TireU.lock";
            c.make(folder, lock);
            const auto entriesBefore = folder.Entries();
            const mode_t modeBefore = lockModeOf(lock);
            const CScriptedLockWaiter waiter(stopWaiting);
            const CFileLock taken(lock, create);
            EXPECT_FALSE(taken.Held());
            EXPECT_EQ(taken.State(), LockState::Refused);
            EXPECT_EQ(taken.Refusal().kind, c.refusal);
            if (c.refusal == LOCK_REFUSAL::Kind::OtherOwner) {
                EXPECT_EQ(taken.Refusal().owner, kSomeoneElse);
            }
            EXPECT_TRUE(waiter.Waited().empty()) << "a refused file is not waited for";
            EXPECT_EQ(folder.Entries(), entriesBefore);
            EXPECT_EQ(lockModeOf(lock), modeBefore);
            if (fs::exists(folder / "mine.csv")) {
                EXPECT_EQ(readText(folder / "mine.csv"), "mine\n");
            }
        }
    }
}

TEST(FileLock, TheLockFileIsMadeAndKeptPrivateWhateverTheUmask)
{
    // Put back however the cases end: the rest of the program's tests make
    // files under the umask they started with.
    struct Umask {
        mode_t before = ::umask(0);
        ~Umask() { ::umask(before); }
    };
    auto umask = std::make_optional<Umask>();
    struct Case {
        const char* name;
        mode_t existing; // 0 with made: none there
        bool made;
    };
    const Case cases[] = {
        {"made under umask 000", 0, true},
        {"one of an earlier version, readable by all", 0644, false},
        {"one of the user's without any permission", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        const fs::path lock = folder / "TireU.lock";
        if (!c.made) {
            std::ofstream(lock).flush();
            ASSERT_EQ(::chmod(lock.c_str(), c.existing), 0);
        }
        const CFileLock taken(lock, CFileLock::Create::IfMissing);
        EXPECT_TRUE(taken.Held());
        EXPECT_EQ(lockModeOf(lock), 0600u);
    }
    umask.reset();

    const ScratchFolder folder;
    const CFileLock none(folder / "TireU.lock", CFileLock::Create::Never);
    EXPECT_EQ(none.State(), LockState::NoFile);
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(FileLock, AnotherProcesssHoldIsWaitedForUntilItGoesOrTheWaitIsStopped)
{
    struct Case {
        const char* name;
        CLockHolder::Mode mode;
        bool letGo; // the holder lets go at the first wait; else the waiter stops
    };
    const Case cases[] = {
        {"another Torvane saving, which lets go", CLockHolder::Mode::Exclusive, true},
        {"another Torvane saving, not waited for to the end", CLockHolder::Mode::Exclusive, false},
        {"anyone who can read the file, holding it shared", CLockHolder::Mode::Shared, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        const fs::path lock = folder / "TireU.lock";
        std::ofstream(lock).flush();
        CLockHolder holder(lock, c.mode);
        ASSERT_TRUE(holder.Holding());
        const CScriptedLockWaiter waiter([&](const fs::path&, int call) {
            if (!c.letGo)
                return false;
            if (call == 0)
                holder.Release();
            return true;
        });
        const CFileLock taken(lock, CFileLock::Create::IfMissing);
        EXPECT_EQ(taken.State(), c.letGo ? LockState::Held : LockState::GivenUp);
        EXPECT_EQ(waiter.Waited(), std::vector<fs::path>{lock});
        EXPECT_EQ(waiter.Ended(), 1);
    }
}

TEST(FileLock, ALockFileReplacedBetweenItsOpeningAndTheLockIsTakenAgain)
{
    struct Case {
        const char* name;
        int replacements; // how many openings find it replaced
        LockState state;
    };
    const Case cases[] = {
        {"replaced once", 1, LockState::Held},
        {"removed and made again at every try", 1 << 30, LockState::Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        const fs::path lock = folder / "TireU.lock";
        std::ofstream(lock).flush();
        int replaced = 0;
        SetFileLockOpenedHook([&](const fs::path& path) {
            if (replaced++ >= c.replacements)
                return;
            const fs::path fresh = folder / "fresh";
            std::ofstream(fresh).flush();
            fs::rename(fresh, path);
        });
        {
            const CFileLock taken(lock, CFileLock::Create::IfMissing);
            SetFileLockOpenedHook(nullptr);
            EXPECT_EQ(taken.State(), c.state);
            if (taken.Held()) {
                EXPECT_TRUE(taken.StillNamesItsFile());
                EXPECT_FALSE(pathFileIsFree(lock)) << "the file the path names is the one locked";
            } else {
                EXPECT_EQ(taken.Refusal().kind, LOCK_REFUSAL::Kind::KeepsBeingReplaced);
            }
        }
        SetFileLockOpenedHook(nullptr);
        EXPECT_TRUE(pathFileIsFree(lock));
    }
}

TEST(FileLock, NoFileIsCommittedWhileAHeldLockFileIsRemovedOrReplaced)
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
        const fs::path records = folder / "TireU.csv";
        std::ofstream(records) << "before\n";
        {
            const CFileLock taken(lock, CFileLock::Create::IfMissing);
            ASSERT_TRUE(taken.Held());
            c.breakLock(folder, lock);
            EXPECT_FALSE(taken.StillNamesItsFile());
            std::string error;
            EXPECT_FALSE(WriteFileAtomically(records, "after\n", &error));
            EXPECT_NE(error.find(lock.string()), std::string::npos) << error;
            EXPECT_EQ(readText(records), "before\n");
        }
        EXPECT_TRUE(WriteFileAtomically(records, "after\n"));
        EXPECT_EQ(readText(records), "after\n");
    }
}

TEST(FileLock, ABoxThatOnlyTellsWaitsUntilTheLastLockIsLetGo)
{
    const ScratchFolder folder;
    const CScopedRecordingSink sink;
    const auto texts = [&] {
        std::vector<std::string> shown;
        for (const auto& message : sink.Messages())
            shown.push_back(message.text);
        return shown;
    };
    {
        const CFileLock routes(folder / "RouteU.lock", CFileLock::Create::IfMissing);
        EXPECT_TRUE(AnyFileLockHeld());
        {
            const CFileLock paths(folder / "PathU.lock", CFileLock::Create::IfMissing);
            EXPECT_EQ(ShowMessage("damaged", MB_OK | MB_ICONWARNING), IDOK);
            // A question cannot wait for its answer.
            EXPECT_EQ(ShowMessage("keep it?", MB_YESNO), IDYES);
            EXPECT_EQ(ShowCaptionedMessage("told", "Caption"), IDOK);
            EXPECT_EQ(texts(), std::vector<std::string>{"keep it?"});
        }
        EXPECT_EQ(texts(), std::vector<std::string>{"keep it?"}) << "one lock is still held";
    }
    EXPECT_FALSE(AnyFileLockHeld());
    EXPECT_EQ(texts(), (std::vector<std::string>{"keep it?", "damaged", "told"}));
    ASSERT_EQ(sink.Messages().size(), 3u);
    EXPECT_EQ(sink.Messages()[2].caption, "Caption");
}

} // namespace TORVANE_UNITY_ID
} // namespace
