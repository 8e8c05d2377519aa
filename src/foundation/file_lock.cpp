#include "foundation/file_lock.h"

#include "foundation/message_sink.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <iostream>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kLockFileMode = 0600;
constexpr int kMostTries = 1000;

class CBuiltInLockWaiter : public CLockWaiter {
public:
    bool KeepWaiting(const std::filesystem::path& lockFile) override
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

// The locks this process holds now, for the check before a commit and for
// the messages kept until the last is let go.
std::vector<const CFileLock*>& heldLocks()
{
    static std::vector<const CFileLock*> held;
    return held;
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

CFileLock::CFileLock(const std::filesystem::path& path, Create create) : m_Path(path)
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
            m_State = LockState::Refused;
            m_Refusal = {LOCK_REFUSAL::Kind::KeepsBeingReplaced, 0, 0};
            break;
        }
        waited = true;
        if (!GetLockWaiter().KeepWaiting(m_Path)) {
            m_State = LockState::GivenUp;
            break;
        }
    }
    if (waited)
        GetLockWaiter().WaitEnded(m_Path);
    if (Held())
        heldLocks().push_back(this);
}

CFileLock::Try CFileLock::tryOnce(Create create)
{
    const auto refuse = [this](LOCK_REFUSAL::Kind kind, int error = 0, uid_t owner = 0) {
        m_Refusal = {kind, error, owner};
        m_State = LockState::Refused;
        return Try::Done;
    };
    // Read-only is all that flock needs, so a lock file of ours that lost
    // its write bit still locks; O_NONBLOCK keeps a FIFO in its place from
    // holding the open until a writer comes.
    const int flags = O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | O_NONBLOCK |
                      (create == Create::IfMissing ? O_CREAT : 0);
    int fd = ::open(m_Path.c_str(), flags, kLockFileMode);
    if (fd < 0 && errno == EACCES) {
        // A lock file of ours without its read bit (mode 000) is given it
        // back; anyone else's stays refused below.
        struct stat info {};
        if (::lstat(m_Path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::fchmodat(AT_FDCWD, m_Path.c_str(), kLockFileMode, AT_SYMLINK_NOFOLLOW) == 0)
            fd = ::open(m_Path.c_str(), flags, kLockFileMode);
        else
            errno = EACCES;
    }
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT && create == Create::Never) {
            m_State = LockState::NoFile;
            return Try::Done;
        }
        struct stat info {};
        if (::lstat(m_Path.c_str(), &info) == 0) {
            if (S_ISLNK(info.st_mode))
                return refuse(LOCK_REFUSAL::Kind::SymbolicLink);
            if (!S_ISREG(info.st_mode))
                return refuse(LOCK_REFUSAL::Kind::NotAFile);
            if (info.st_uid != ::geteuid())
                return refuse(LOCK_REFUSAL::Kind::OtherOwner, 0, info.st_uid);
        }
        if (error == ELOOP)
            return refuse(LOCK_REFUSAL::Kind::SymbolicLink);
        return refuse(LOCK_REFUSAL::Kind::CannotOpen, error);
    }
    if (g_OpenedHook)
        g_OpenedHook(m_Path);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return refuse(LOCK_REFUSAL::Kind::CannotOpen, error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(LOCK_REFUSAL::Kind::NotAFile);
    }
    if (info.st_uid != ::geteuid()) {
        ::close(fd);
        return refuse(LOCK_REFUSAL::Kind::OtherOwner, 0, info.st_uid);
    }
    // Nobody else may open it from now on; one who opened it before keeps
    // the descriptor, and a hold of theirs is waited for as any other.
    if ((info.st_mode & 07777) != kLockFileMode)
        ::fchmod(fd, kLockFileMode);
    int locked = -1;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Try::Busy;
        return refuse(LOCK_REFUSAL::Kind::CannotLock, error);
    }
    // The file locked must be the one the path names now: one removed or
    // replaced since it was opened locks nothing that another program
    // would look at.
    struct stat named {};
    if (::lstat(m_Path.c_str(), &named) != 0 || named.st_dev != info.st_dev || named.st_ino != info.st_ino) {
        ::close(fd);
        return Try::Replaced;
    }
    m_Fd = fd;
    m_Device = info.st_dev;
    m_Inode = info.st_ino;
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
    // What was kept from the user while a lock was held is shown once the
    // last one is let go, so that no box the user may leave open stops
    // another program's save.
    if (held.empty())
        ShowMessagesKeptForLocks();
}

bool CFileLock::StillNamesItsFile() const
{
    if (m_Fd < 0)
        return false;
    struct stat named {};
    return ::lstat(m_Path.c_str(), &named) == 0 && named.st_dev == m_Device && named.st_ino == m_Inode;
}

bool AnyFileLockHeld()
{
    return !heldLocks().empty();
}

std::filesystem::path BrokenHeldLock()
{
    for (const CFileLock* lock : heldLocks())
        if (!lock->StillNamesItsFile())
            return lock->Path();
    return {};
}
