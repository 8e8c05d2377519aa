// The lock of files that a change reads and writes again: only a regular
// file of the user's own, with no other name, is taken, and nobody else may
// open it; one with other bits is made anew; another process's hold is
// waited for through the program's waiter, which can stop the wait; this
// process's own hold, and a hold met during another wait, are answered at
// once; a lock file replaced under the lock is taken again.
#include "foundation/file_lock.h"

#include "foundation/atomic_file.h"
#include "foundation/file_modes.h"
#include "foundation/lock_holder.h"
#include "foundation/message_sink.h"
#include "foundation/storage/storage_test_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/mount.h>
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

ino_t inodeOf(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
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

// Who a case needs to run as.
enum class Runner {
    Anyone,
    Root,         // to give a file to another user: skipped for anyone else
    OrdinaryUser, // whom a file's mode holds, as it never holds root
};

struct RefusedLockCase {
    const char* name;
    std::function<void(const ScratchFolder&, const fs::path& lock)> make;
    LOCK_REFUSAL::Kind refusal;
    Runner runner;
};

// A sink that stands for the windows', whose boxes wait for the user.
class CBoxSink : public CRecordingMessageSink {
public:
    bool BoxesWaitForTheUser() const override { return true; }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& message : Messages())
            texts.push_back(message.text);
        return texts;
    }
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
         LOCK_REFUSAL::Kind::SymbolicLink, Runner::Anyone},
        {"a link to nowhere",
         [](const ScratchFolder& folder, const fs::path& lock) { fs::create_symlink(folder / "gone", lock); },
         LOCK_REFUSAL::Kind::SymbolicLink, Runner::Anyone},
        {"a folder", [](const ScratchFolder&, const fs::path& lock) { fs::create_directory(lock); },
         LOCK_REFUSAL::Kind::NotAFile, Runner::Anyone},
        {"a FIFO",
         [](const ScratchFolder&, const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); },
         LOCK_REFUSAL::Kind::NotAFile, Runner::Anyone},
        {"a second name of a file of the user's",
         [](const ScratchFolder& folder, const fs::path& lock) {
             std::ofstream(folder / "mine.csv") << "mine\n";
             ASSERT_EQ(::chmod((folder / "mine.csv").c_str(), 0644), 0);
             fs::create_hard_link(folder / "mine.csv", lock);
         },
         LOCK_REFUSAL::Kind::SecondName, Runner::Anyone},
        {"a second name of another lock file",
         [](const ScratchFolder& folder, const fs::path& lock) {
             std::ofstream(folder / "PathU.lock").flush();
             ASSERT_EQ(::chmod((folder / "PathU.lock").c_str(), 0600), 0);
             fs::create_hard_link(folder / "PathU.lock", lock);
         },
         LOCK_REFUSAL::Kind::SecondName, Runner::Anyone},
        // Which the user cannot open: refused all the same, and neither
        // name made anew nor given bits.
        {"a second name of a file of the user's without any permission",
         [](const ScratchFolder& folder, const fs::path& lock) {
             std::ofstream(folder / "mine.csv") << "mine\n";
             ASSERT_EQ(::chmod((folder / "mine.csv").c_str(), 0), 0);
             fs::create_hard_link(folder / "mine.csv", lock);
         },
         LOCK_REFUSAL::Kind::SecondName, Runner::OrdinaryUser},
        {"another user's file that others may read",
         [](const ScratchFolder&, const fs::path& lock) {
             std::ofstream(lock).flush();
             ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
             ASSERT_EQ(::chown(lock.c_str(), kSomeoneElse, kSomeoneElse), 0);
         },
         LOCK_REFUSAL::Kind::OtherOwner, Runner::Root},
        {"another user's file of mode 000",
         [](const ScratchFolder&, const fs::path& lock) {
             std::ofstream(lock).flush();
             ASSERT_EQ(::chmod(lock.c_str(), 0), 0);
             ASSERT_EQ(::chown(lock.c_str(), kSomeoneElse, kSomeoneElse), 0);
         },
         LOCK_REFUSAL::Kind::OtherOwner, Runner::Root},
    };
    const bool root = ::geteuid() == 0;
    for (const auto& c : cases) {
        for (const auto create : {CFileLock::Create::IfMissing, CFileLock::Create::Never}) {
            SCOPED_TRACE(std::string(c.name) + (create == CFileLock::Create::Never ? ", never made" : ""));
            if (c.runner == Runner::Root && !root)
                continue; // only root can give a file to another user
            const ScratchFolder folder;
            const fs::path lock = folder / "RouteU.lock";
            const auto run = [&] {
                c.make(folder, lock);
                const auto entriesBefore = folder.Entries();
                const mode_t modeBefore = lockModeOf(lock);
                const ino_t inodeBefore = inodeOf(lock);
                const CScriptedLockWaiter waiter(stopWaiting);
                const CFileLock taken(lock, create, LockPurpose::Save);
                EXPECT_FALSE(taken.Held());
                EXPECT_EQ(taken.State(), LockState::Refused);
                EXPECT_EQ(taken.Refusal().kind, c.refusal);
                if (c.refusal == LOCK_REFUSAL::Kind::OtherOwner) {
                    EXPECT_EQ(taken.Refusal().owner, kSomeoneElse);
                }
                EXPECT_TRUE(waiter.Waited().empty()) << "a refused file is not waited for";
                EXPECT_EQ(folder.Entries(), entriesBefore);
                EXPECT_EQ(lockModeOf(lock), modeBefore) << "nor its file, nor the file it names too, changed";
                EXPECT_EQ(inodeOf(lock), inodeBefore);
                if (fs::exists(folder / "mine.csv")) {
                    // Its bits were checked: now the user may read it.
                    ::chmod((folder / "mine.csv").c_str(), 0600);
                    EXPECT_EQ(readText(folder / "mine.csv"), "mine\n");
                }
                return true;
            };
            if (c.runner == Runner::OrdinaryUser) {
                EXPECT_TRUE(AsOrdinaryUser({folder.Path()}, run));
            } else {
                run();
            }
        }
    }
}

TEST(FileLock, TheLockFileIsMadePrivateAndOneFoundWithOtherBitsIsMadeAnew)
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
        std::optional<mode_t> existing; // none: not there
        mode_t umask;
    };
    const Case cases[] = {
        {"made under umask 000", std::nullopt, 0},
        {"made under a umask that takes the user's own write bit", std::nullopt, 0277},
        {"one of an earlier version, readable by all", 0644, 0},
        {"one readable by the group", 0640, 0},
        {"one of the user's that only the user may read", 0400, 0},
        {"one of the user's without any permission", 0000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder made as the user's folder was, which the user may write.
        ::umask(umask->before);
        const ScratchFolder folder;
        ::umask(c.umask);
        const fs::path lock = folder / "TireU.lock";
        if (c.existing) {
            std::ofstream(lock).flush();
            ASSERT_EQ(::chmod(lock.c_str(), *c.existing), 0);
        }
        const ino_t inodeBefore = inodeOf(lock);
        // Whoever could open it from the moment it has its name would keep
        // the descriptor: one made here, or made anew in the place of one
        // found, is nobody else's to open from its making on.
        std::vector<mode_t> modesAtOpening;
        std::vector<mode_t> modesMadeAnew;
        SetFileLockOpenedHook([&](const fs::path& path) { modesAtOpening.push_back(lockModeOf(path)); });
        SetTempFileMadeHook([&](const fs::path& temp) { modesMadeAnew.push_back(lockModeOf(temp)); });
        {
            const CFileLock taken(lock, CFileLock::Create::IfMissing, LockPurpose::Save);
            SetFileLockOpenedHook(nullptr);
            SetTempFileMadeHook(nullptr);
            EXPECT_TRUE(taken.Held());
            EXPECT_TRUE(taken.StillNamesItsFile());
        }
        SetFileLockOpenedHook(nullptr);
        SetTempFileMadeHook(nullptr);
        EXPECT_EQ(lockModeOf(lock), 0600u);
        const std::vector<mode_t>& modesMade = c.existing ? modesMadeAnew : modesAtOpening;
        ASSERT_FALSE(modesMade.empty());
        for (const mode_t mode : modesMade)
            EXPECT_EQ(mode & 077, 0u) << std::oct << mode;
        if (c.existing) {
            EXPECT_NE(inodeOf(lock), inodeBefore) << "made anew, not changed in place";
        }
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"TireU.lock"});
    }
    umask.reset();

    const ScratchFolder folder;
    const CFileLock none(folder / "TireU.lock", CFileLock::Create::Never, LockPurpose::Read);
    EXPECT_EQ(none.State(), LockState::NoFile);
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(FileLock, AnOrdinaryUsersLockFileWithoutPermissionsIsMadeAnewOrGivenItsBits)
{
    // Root opens a file of mode 000 as any other: only an ordinary user
    // meets the refused opening.
    for (const bool folderWritable : {true, false}) {
        SCOPED_TRACE(folderWritable ? "made anew" : "in a folder that may not be written: given its bits");
        const ScratchFolder folder;
        const fs::path lock = folder / "TireU.lock";
        EXPECT_TRUE(AsOrdinaryUser({folder.Path()}, [&] {
            std::ofstream(lock).flush();
            const ino_t inodeBefore = inodeOf(lock);
            if (::chmod(lock.c_str(), 0) != 0 ||
                (!folderWritable && ::chmod(folder.Path().c_str(), 0500) != 0))
                return false;
            const CFileLock taken(lock, CFileLock::Create::IfMissing, LockPurpose::Save);
            const bool held =
                taken.Held() && lockModeOf(lock) == 0600 && (inodeOf(lock) == inodeBefore) == !folderWritable;
            ::chmod(folder.Path().c_str(), 0700);
            return held;
        }));
    }
}

// A lock file found with other bits may be held: by an earlier version's
// save, on the 0644 lock it made, or through a descriptor that someone
// opened while the bits let them. It is made anew only once its lock is
// had, waited for as any holder's is: made anew from under its holder, it
// would let this save run beside that one.
TEST(FileLock, ALockFileWithOtherBitsIsMadeAnewOnlyOnceItsHolderLetsGo)
{
    struct Case {
        const char* name;
        mode_t mode; // given once the holder has opened it
        bool letGo;  // the holder lets go at the first wait; else the waiter stops
    };
    const Case cases[] = {
        {"an earlier version's lock, readable by all, which its save lets go", 0644, true},
        {"one readable by all, held by whoever opened it, not waited for to the end", 0644, false},
        {"one readable by the group", 0640, true},
        {"one without any permission, held through a descriptor opened before", 0000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        const fs::path lock = folder / "TireU.lock";
        MakeLockFileAsTheProgramDoes(lock);
        CLockHolder holder(lock);
        ASSERT_TRUE(holder.Holding());
        ASSERT_EQ(::chmod(lock.c_str(), c.mode), 0);
        const ino_t inodeBefore = inodeOf(lock);
        bool replacedWhileHeld = false;
        const CScriptedLockWaiter waiter([&](const fs::path&, int call) {
            replacedWhileHeld = replacedWhileHeld || inodeOf(lock) != inodeBefore;
            if (!c.letGo)
                return false;
            if (call == 0)
                holder.Release();
            return true;
        });
        {
            const CFileLock taken(lock, CFileLock::Create::IfMissing, LockPurpose::Save);
            EXPECT_EQ(taken.State(), c.letGo ? LockState::Held : LockState::GivenUp);
            EXPECT_EQ(waiter.Waited(), std::vector<fs::path>{lock});
            EXPECT_FALSE(replacedWhileHeld);
            if (c.letGo) {
                EXPECT_NE(inodeOf(lock), inodeBefore) << "made anew once its lock was had";
                EXPECT_EQ(lockModeOf(lock), 0600u);
                EXPECT_TRUE(taken.StillNamesItsFile());
                EXPECT_FALSE(pathFileIsFree(lock)) << "the fresh file is the one held";
            } else {
                EXPECT_EQ(inodeOf(lock), inodeBefore) << "left to its holder";
                EXPECT_EQ(lockModeOf(lock), c.mode);
            }
        }
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"TireU.lock"});
        holder.Release();
        EXPECT_TRUE(pathFileIsFree(lock));
    }
}

// The fresh file made in the place of one with other bits is a temporary
// file as every other is, held from its making: another start's sweep that
// meets it before it has its name leaves it. Once it has the name, the
// folder is synced, or a power cut could bring back the old file.
TEST(FileLock, TheFreshLockFileIsHeldFromItsMakingAndItsNameIsSynced)
{
    const ScratchFolder folder;
    const fs::path lock = folder / "TireU.lock";
    std::ofstream(lock).flush();
    ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
    const ino_t inodeBefore = inodeOf(lock);
    std::vector<std::string> made;
    bool keptBySweep = false;
    SetTempFileMadeHook([&](const fs::path& temp) {
        made.push_back(temp.filename().string());
        RemoveStaleTempFiles({lock});
        keptBySweep = fs::exists(temp);
    });
    std::vector<fs::path> synced;
    ino_t inodeAtSync = 0;
    SetFolderSyncHook([&](const fs::path& syncedFolder) {
        synced.push_back(syncedFolder);
        inodeAtSync = inodeOf(lock);
    });
    {
        const CFileLock taken(lock, CFileLock::Create::IfMissing, LockPurpose::Save);
        SetTempFileMadeHook(nullptr);
        SetFolderSyncHook(nullptr);
        EXPECT_TRUE(taken.Held());
    }
    SetTempFileMadeHook(nullptr);
    SetFolderSyncHook(nullptr);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0].starts_with("TireU.lock.tmp-")) << made[0];
    EXPECT_TRUE(keptBySweep);
    EXPECT_NE(inodeOf(lock), inodeBefore);
    EXPECT_EQ(synced, std::vector<fs::path>{folder.Path()});
    EXPECT_EQ(inodeAtSync, inodeOf(lock)) << "synced once the fresh file had its name";
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"TireU.lock"});
}

// An ordinary user cannot open a file of mode 000, which root can: it is
// given its read bit, and made anew once its holder lets go.
TEST(FileLock, AnOrdinaryUsersLockFileWithoutPermissionsIsMadeAnewOnlyOnceItsHolderLetsGo)
{
    const ScratchFolder folder;
    const fs::path lock = folder / "TireU.lock";
    EXPECT_TRUE(AsOrdinaryUser({folder.Path()}, [&] {
        MakeLockFileAsTheProgramDoes(lock);
        CLockHolder holder(lock);
        const ino_t inodeBefore = inodeOf(lock);
        if (!holder.Holding() || ::chmod(lock.c_str(), 0) != 0)
            return false;
        bool replacedWhileHeld = false;
        const CScriptedLockWaiter waiter([&](const fs::path&, int call) {
            replacedWhileHeld = replacedWhileHeld || inodeOf(lock) != inodeBefore;
            if (call == 0)
                holder.Release();
            return true;
        });
        const CFileLock taken(lock, CFileLock::Create::IfMissing, LockPurpose::Save);
        return taken.Held() && waiter.Waited().size() == 1 && !replacedWhileHeld &&
               inodeOf(lock) != inodeBefore && lockModeOf(lock) == 0600;
    }));
}

TEST(FileLock, AnotherProcesssHoldIsWaitedForUntilItGoesOrTheWaitIsStopped)
{
    struct Case {
        const char* name;
        CLockHolder::Mode mode;
        bool letGo; // the holder lets go at the first wait; else the waiter stops
        LockPurpose purpose;
    };
    const Case cases[] = {
        {"another Torvane saving, which lets go", CLockHolder::Mode::Exclusive, true, LockPurpose::Save},
        {"another Torvane saving, not waited for to the end", CLockHolder::Mode::Exclusive, false,
         LockPurpose::Save},
        {"a start reading, not waited for to the end", CLockHolder::Mode::Exclusive, false,
         LockPurpose::Read},
        {"anyone who can read the file, holding it shared", CLockHolder::Mode::Shared, false,
         LockPurpose::Save},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        const fs::path lock = folder / "TireU.lock";
        MakeLockFileAsTheProgramDoes(lock);
        CLockHolder holder(lock, c.mode);
        ASSERT_TRUE(holder.Holding());
        const CScriptedLockWaiter waiter([&](const fs::path&, int call) {
            if (!c.letGo)
                return false;
            if (call == 0)
                holder.Release();
            // Let go at the first look: a second look finds it held still,
            // and the test fails rather than waits for ever.
            return call == 0;
        });
        const CFileLock taken(lock, CFileLock::Create::IfMissing, c.purpose);
        EXPECT_EQ(taken.State(), c.letGo ? LockState::Held : LockState::GivenUp);
        EXPECT_EQ(waiter.Waited(), std::vector<fs::path>{lock});
        EXPECT_EQ(waiter.Purposes(), std::vector<LockPurpose>{c.purpose});
        EXPECT_EQ(waiter.Ended(), 1);
    }
}

TEST(FileLock, AHoldThatCannotBeWaitedForIsAnsweredAtOnce)
{
    const ScratchFolder folder;
    const fs::path routes = folder / "RouteU.lock";
    const fs::path paths = folder / "PathU.lock";
    for (const auto& path : {routes, paths})
        MakeLockFileAsTheProgramDoes(path);

    // This process holds it already: a second opening's lock would wait on
    // the first for ever.
    {
        const CScriptedLockWaiter waiter(stopWaiting);
        const CFileLock first(routes, CFileLock::Create::IfMissing, LockPurpose::Save);
        ASSERT_TRUE(first.Held());
        const CFileLock second(routes, CFileLock::Create::IfMissing, LockPurpose::Save);
        EXPECT_EQ(second.State(), LockState::Refused);
        EXPECT_EQ(second.Refusal().kind, LOCK_REFUSAL::Kind::HeldHere);
        EXPECT_TRUE(waiter.Waited().empty());
        EXPECT_TRUE(first.StillNamesItsFile());
    }

    // Another process holds it while this one waits for another lock (the
    // window's pause runs timers that may save): not a wait inside a wait.
    CLockHolder routesHolder(routes);
    CLockHolder pathsHolder(paths);
    ASSERT_TRUE(routesHolder.Holding() && pathsHolder.Holding());
    std::optional<LOCK_REFUSAL::Kind> inner;
    bool during = false;
    const CScriptedLockWaiter waiter([&](const fs::path&, int call) {
        if (during)
            return false; // a wait inside the wait: stopped, so that none waits for ever
        if (call == 0) {
            during = true;
            const CFileLock pathsLock(paths, CFileLock::Create::IfMissing, LockPurpose::Save);
            during = false;
            inner = pathsLock.Refusal().kind;
            routesHolder.Release();
        }
        return call == 0; // let go at the first look, as above
    });
    const CFileLock outer(routes, CFileLock::Create::IfMissing, LockPurpose::Save);
    EXPECT_TRUE(outer.Held());
    EXPECT_EQ(inner, LOCK_REFUSAL::Kind::InsideAnotherWait);
    EXPECT_EQ(waiter.Waited(), std::vector<fs::path>{routes}) << "the inner lock asked no waiter";
    EXPECT_EQ(waiter.Ended(), 1);
}

// A second name of a lock file this process holds, which is no hard link
// (the file has one name in its folder): a bind mount of one lock file on
// another's name, or the folder reached through a link. Refused at once as
// the same file, and told by which name it is held.
TEST(FileLock, ALockFileHeldByAnotherNameIsToldBySecondName)
{
    struct Case {
        const char* name;
        const char* second; // the second name, in the folder "other"
        // Makes second a name of first; false when this user cannot.
        std::function<bool(const fs::path& first, const fs::path& second)> join;
        std::function<void(const fs::path& second)> undo;
    };
    const Case cases[] = {
        {"its folder reached by a link", "PathU.lock",
         [](const fs::path& first, const fs::path& second) {
             fs::create_directory_symlink(first.parent_path(), second.parent_path());
             return true;
         },
         [](const fs::path& second) { fs::remove(second.parent_path()); }},
        {"a bind mount of one lock file on the other's name (root only)", "RouteU.lock",
         [](const fs::path& first, const fs::path& second) {
             fs::create_directories(second.parent_path());
             MakeLockFileAsTheProgramDoes(second);
             return ::mount(first.c_str(), second.c_str(), nullptr, MS_BIND, nullptr) == 0;
         },
         [](const fs::path& second) { ::umount2(second.c_str(), MNT_DETACH); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        const fs::path first = folder / "user" / "PathU.lock";
        const fs::path second = folder / "other" / c.second;
        fs::create_directories(first.parent_path());
        MakeLockFileAsTheProgramDoes(first);
        const CScriptedLockWaiter waiter(stopWaiting);
        const CFileLock held(first, CFileLock::Create::IfMissing, LockPurpose::Save);
        ASSERT_TRUE(held.Held());
        if (!c.join(first, second)) {
            c.undo(second);
            continue; // this user cannot join them so
        }
        {
            const CFileLock taken(second, CFileLock::Create::IfMissing, LockPurpose::Save);
            EXPECT_EQ(taken.State(), LockState::Refused);
            EXPECT_EQ(taken.Refusal().kind, LOCK_REFUSAL::Kind::HeldByAnotherName);
            EXPECT_EQ(taken.Refusal().otherName, first);
            EXPECT_TRUE(waiter.Waited().empty());
        }
        c.undo(second);
        EXPECT_TRUE(held.StillNamesItsFile());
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
        MakeLockFileAsTheProgramDoes(lock);
        int replaced = 0;
        SetFileLockOpenedHook([&](const fs::path& path) {
            if (replaced++ >= c.replacements)
                return;
            const fs::path fresh = folder / "fresh";
            std::ofstream(fresh).flush();
            ::chmod(fresh.c_str(), 0600);
            fs::rename(fresh, path);
        });
        {
            const CFileLock taken(lock, CFileLock::Create::IfMissing, LockPurpose::Save);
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

// Each change holds the boxes for as long as its lock, as a table's does:
// the hold is the change's, not the lock's.
TEST(MessageHold, BoxesThatOnlyTellWaitForTheLastHoldAndComeInTheOrderRaised)
{
    const ScratchFolder folder;
    CBoxSink boxes;
    SetMessageSink(&boxes);
    std::vector<std::string> recordedInside;
    {
        const CMessageHold routesChange;
        const CFileLock routes(folder / "RouteU.lock", CFileLock::Create::IfMissing, LockPurpose::Save);
        EXPECT_TRUE(AnyFileLockHeld());
        EXPECT_EQ(ShowMessage("route found", MB_OK), IDOK);
        {
            const CMessageHold pathsChange;
            const CFileLock paths(folder / "PathU.lock", CFileLock::Create::IfMissing, LockPurpose::Save);
            EXPECT_EQ(ShowMessage("damaged", MB_OK | MB_ICONWARNING), IDOK);
            // A question cannot wait for its answer.
            EXPECT_EQ(ShowMessage("keep it?", MB_YESNO), IDYES);
            EXPECT_EQ(ShowCaptionedMessage("told", "Caption"), IDOK);
            {
                // A change that opens a sink of its own hears what it raises.
                const CScopedRecordingSink quiet;
                ShowMessage("a trial's own", MB_OK);
                for (const auto& message : quiet.Messages())
                    recordedInside.push_back(message.text);
            }
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"keep it?"});
        }
        {
            const CMessageHold change;
            ShowMessage("route saved", MB_OK);
        }
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"keep it?"}) << "one lock is still held";
    }
    EXPECT_FALSE(AnyFileLockHeld());
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"keep it?", "route found", "damaged", "told", "route saved"}));
    EXPECT_EQ(recordedInside, std::vector<std::string>{"a trial's own"});
    ASSERT_EQ(boxes.Messages().size(), 5u);
    EXPECT_EQ(boxes.Messages()[3].caption, "Caption");
    SetMessageSink(nullptr);
}

} // namespace TORVANE_UNITY_ID
} // namespace
