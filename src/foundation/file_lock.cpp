#include "foundation/file_lock.h"

#include "foundation/atomic_file.h"
#include "foundation/own_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kLockFileMode = 0600;
constexpr int kMostTries = 1000;

class CBuiltInLockWaiter : public CLockWaiter {
public:
    bool KeepWaiting(const std::filesystem::path& lockFile, LockPurpose) override
    {
        const auto now = std::chrono::steady_clock::now();
        if (!m_Waiting) {
            m_Waiting = true;
            m_Since = now;
            m_Said = false;
        }
        if (!m_Said && now - m_Since >= std::chrono::seconds(1)) {
            m_Said = true;
            std::cerr << "Waiting for " << lockFile.string() << ", which another program holds.\n";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return true;
    }
    void WaitEnded(const std::filesystem::path&) override { m_Waiting = false; }

private:
    bool m_Waiting = false;
    bool m_Said = false;
    std::chrono::steady_clock::time_point m_Since;
};

CBuiltInLockWaiter g_BuiltInWaiter;
std::function<void(const std::filesystem::path&)> g_OpenedHook;
CLockWaiter* g_Waiter = nullptr;
// A waiter's pause is under way: a lock tried from it (a timer or a posted
// call of the event loop that the pause runs) may not wait in its turn.
bool g_InWaitersPause = false;

// The locks this process holds now.
std::vector<const CFileLock*>& heldLocks()
{
    static std::vector<const CFileLock*> held;
    return held;
}

LOCK_REFUSAL::Kind refusalOf(NotOwnFile why)
{
    switch (why) {
    case NotOwnFile::SymbolicLink:
        return LOCK_REFUSAL::Kind::SymbolicLink;
    case NotOwnFile::NotAFile:
        return LOCK_REFUSAL::Kind::NotAFile;
    case NotOwnFile::OtherOwner:
        return LOCK_REFUSAL::Kind::OtherOwner;
    case NotOwnFile::SecondName:
        return LOCK_REFUSAL::Kind::SecondName;
    case NotOwnFile::CannotOpen:
    case NotOwnFile::None:
        break;
    }
    return LOCK_REFUSAL::Kind::CannotOpen;
}

// Puts a fresh 0600 file in the place of the lock file, whose lock the
// caller holds: a temporary file as every other is made, whose lock is held
// from its making on, given its bits whatever the umask and renamed over
// the old one, so that the name never leads to a file that is not locked,
// nor to one that others could open. Its descriptor, with its lock, or -1
// when the folder does not let it be done (or another file took a name).
int freshFileInPlace(const std::filesystem::path& lock, FILE_ID& fresh)
{
    std::filesystem::path temp;
    const int fd = MakeTempFileBeside(lock, temp);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fchmod(fd, kLockFileMode) != 0 || ::fstat(fd, &info) != 0 ||
        RenameTempFileOver(fd, temp, lock) != TempRename::Done) {
        RemoveTempFile(fd, temp);
        ::close(fd);
        return -1;
    }
    // The new name outlasts a power cut, or the old file, which others may
    // have open, would come back under it.
    static_cast<void>(SyncFolder(lock.parent_path()));
    fresh = FileIdOf(info);
    return fd;
}

} // namespace

void SetLockWaiter(CLockWaiter* waiter)
{
    g_Waiter = waiter;
}

void SetFileLockOpenedHook(std::function<void(const std::filesystem::path&)> hook)
{
    g_OpenedHook = std::move(hook);
}

CLockWaiter& GetLockWaiter()
{
    return g_Waiter ? *g_Waiter : g_BuiltInWaiter;
}

CFileLock::CFileLock(const std::filesystem::path& path, Create create, LockPurpose purpose)
    : m_Path(path), m_Purpose(purpose)
{
    bool waited = false;
    int replaced = 0;
    for (;;) {
        const Try result = tryOnce(create);
        if (result == Try::Done)
            break;
        if (result == Try::Replaced) {
            // A lock file removed or replaced again and again is being
            // played with: refused rather than chased for ever. A long
            // wait for another program is no such thing.
            if (++replaced < kMostTries)
                continue;
            refuse(LOCK_REFUSAL::Kind::KeepsBeingReplaced);
            break;
        }
        if (g_InWaitersPause && !waited) {
            refuse(LOCK_REFUSAL::Kind::InsideAnotherWait);
            break;
        }
        waited = true;
        g_InWaitersPause = true;
        const bool keepWaiting = GetLockWaiter().KeepWaiting(m_Path, m_Purpose);
        g_InWaitersPause = false;
        if (!keepWaiting) {
            m_State = LockState::GivenUp;
            break;
        }
    }
    if (waited)
        GetLockWaiter().WaitEnded(m_Path);
    if (Held())
        heldLocks().push_back(this);
}

CFileLock::Try CFileLock::refuse(LOCK_REFUSAL::Kind kind, int error, uid_t owner,
                                 std::filesystem::path otherName)
{
    m_Refusal = {kind, error, owner, std::move(otherName)};
    m_State = LockState::Refused;
    return Try::Done;
}

CFileLock::Try CFileLock::tryOnce(Create create)
{
    // Read-only is all that flock needs.
    OWN_FILE file = OpenOwnFile(m_Path, O_RDONLY);
    if (file.refusal == NotOwnFile::CannotOpen && file.error == ENOENT) {
        if (create == Create::Never) {
            m_State = LockState::NoFile;
            return Try::Done;
        }
        file = OpenOwnFile(m_Path, O_RDONLY | O_CREAT | O_EXCL, kLockFileMode);
        if (file.refusal == NotOwnFile::CannotOpen && file.error == EEXIST)
            return Try::Replaced; // made meanwhile: looked at again
    }
    // What the path names was judged (lstat) and is the user's own regular
    // file with one name, which cannot be opened: one without its read bit
    // (mode 000). Given that bit alone, it is opened at the next look, and
    // made anew under its lock as any found with other bits is.
    if (file.refusal == NotOwnFile::CannotOpen && file.error == EACCES && S_ISREG(file.info.st_mode)) {
        if (::fchmodat(AT_FDCWD, m_Path.c_str(), S_IRUSR, AT_SYMLINK_NOFOLLOW) == 0)
            return Try::Replaced;
        return refuse(LOCK_REFUSAL::Kind::CannotOpen, EACCES);
    }
    if (file.refusal != NotOwnFile::None)
        return refuse(refusalOf(file.refusal), file.error, file.info.st_uid);
    if (g_OpenedHook)
        g_OpenedHook(m_Path);
    FILE_ID locked = FileIdOf(file.info);
    const auto heldHere = [&locked](const CFileLock* lock) { return lock->m_File == locked; };
    if (const auto holder = std::find_if(heldLocks().begin(), heldLocks().end(), heldHere);
        holder != heldLocks().end()) {
        ::close(file.fd);
        const std::filesystem::path& held = (*holder)->m_Path;
        if (held.lexically_normal() == m_Path.lexically_normal())
            return refuse(LOCK_REFUSAL::Kind::HeldHere);
        return refuse(LOCK_REFUSAL::Kind::HeldByAnotherName, 0, 0, held);
    }
    const bool otherBits = (file.info.st_mode & 07777) != kLockFileMode;
    // Only this opening can have made it, so nobody else has it open: its
    // bits are set.
    if (otherBits && file.made)
        ::fchmod(file.fd, kLockFileMode);
    if (!LockNow(file.fd)) {
        const int error = errno;
        ::close(file.fd);
        if (error == EWOULDBLOCK)
            return Try::Busy;
        return refuse(LOCK_REFUSAL::Kind::CannotLock, error);
    }
    // The file locked must be the one the path names now: one removed or
    // replaced since it was opened locks nothing that another program
    // would look at.
    if (!NamesFile(m_Path, locked)) {
        ::close(file.fd);
        return Try::Replaced;
    }
    // One found with other bits may be open elsewhere: another user may have
    // opened it while its bits let them, and kept the descriptor. It is made
    // anew, and only now that its lock is had, so that a program holding it
    // (an earlier version's save, on the lock it made 0644) is waited for as
    // any holder is and no two saves overlap; whoever waits for it meanwhile
    // finds its name leading to the fresh file, and looks again. Where the
    // folder does not let it be made anew, its bits are set instead.
    if (otherBits && !file.made) {
        FILE_ID fresh;
        if (const int fd = freshFileInPlace(m_Path, fresh); fd >= 0) {
            ::close(file.fd);
            file.fd = fd;
            locked = fresh;
        } else if (!NamesFile(m_Path, locked)) {
            ::close(file.fd);
            return Try::Replaced;
        } else {
            ::fchmod(file.fd, kLockFileMode);
        }
    }
    m_Fd = file.fd;
    m_File = locked;
    m_State = LockState::Held;
    m_Refusal = {};
    return Try::Done;
}

CFileLock::~CFileLock()
{
    if (m_Fd < 0)
        return;
    ::close(m_Fd); // and the lock with it
    auto& held = heldLocks();
    held.erase(std::remove(held.begin(), held.end(), this), held.end());
}

bool CFileLock::StillNamesItsFile() const
{
    return m_Fd >= 0 && NamesFile(m_Path, m_File);
}

bool AnyFileLockHeld()
{
    return !heldLocks().empty();
}
