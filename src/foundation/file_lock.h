#pragma once
// An exclusive advisory lock (flock) of a file kept for that purpose alone,
// for changes that read files and write them again, which another process
// must not do at the same time. The files themselves cannot carry it: each is
// replaced by a new file when it is written.
//
// Whose file: the lock file must be a regular file of this user that nobody
// else may open, or another user could hold it and stop this user's saves,
// or lend them a lock of their own. It is made 0600 whatever the umask, and
// one of this user's found with other bits (an earlier version made it
// 0666 less the umask) is put back to 0600. A symbolic link, a file of
// another user and anything but a regular file are refused, never followed
// or taken; so is one that cannot be opened or locked at all.
//
// Which file: a lock file removed or replaced between its opening and the
// lock is taken again (the path must still name the file locked, by device
// and inode). While a lock is held, the commit of a file written through a
// temporary file (atomic_file.h) first checks that the lock file still is
// the file held, and fails otherwise: a lock file removed or replaced
// during a save may let another save in, so this one must not write over
// what that one writes. The program itself never removes a lock file
// (removing it would let two processes lock two different files of one
// name).
//
// The wait: the lock is tried at once; while another process holds it, the
// installed CLockWaiter is asked, again and again, whether to go on waiting,
// so that the user sees what waits and can stop it. The program's windows
// keep painting meanwhile.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

// Why a lock is not held.
enum class LockState {
    Held,
    NoFile,  // Create::Never and there is no lock file
    GivenUp, // another process held it, and the waiter stopped waiting
    Refused, // the lock file is not one to take (LOCK_REFUSAL says why)
};

struct LOCK_REFUSAL {
    enum class Kind {
        None,
        SymbolicLink,
        NotAFile,
        OtherOwner,         // owner: whose it is
        CannotOpen,         // error: the errno of the open
        CannotLock,         // error: the errno of flock (a file system without locks)
        KeepsBeingReplaced, // removed or replaced under each of many tries
    };
    Kind kind = Kind::None;
    int error = 0;
    uid_t owner = 0;
};

// How a program waits for a lock that another process holds.
class CLockWaiter {
public:
    virtual ~CLockWaiter() = default;
    // One more moment of waiting for lockFile: pauses a little (the windows
    // keep painting) and returns whether to go on waiting. The first call
    // comes as soon as the lock is found taken, and the lock is tried again
    // after each call that returns true.
    virtual bool KeepWaiting(const std::filesystem::path& lockFile) = 0;
    // The wait for lockFile is over: the lock was taken, or given up.
    virtual void WaitEnded(const std::filesystem::path& lockFile) = 0;
};

// Installs the program's waiter (not owned); null restores the built-in one,
// which pauses 10 ms a call, says on standard error once a second has passed
// what it waits for, and never stops waiting.
void SetLockWaiter(CLockWaiter* waiter);
CLockWaiter& GetLockWaiter();

class CFileLock {
public:
    enum class Create { IfMissing, Never };
    // Takes the lock, waiting through the installed waiter while another
    // process holds it.
    CFileLock(const std::filesystem::path& path, Create create);
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    bool Held() const { return m_State == LockState::Held; }
    LockState State() const { return m_State; }
    const LOCK_REFUSAL& Refusal() const { return m_Refusal; }
    const std::filesystem::path& Path() const { return m_Path; }

    // Whether the path still names the file held.
    bool StillNamesItsFile() const;

private:
    // One try: Done with m_State (held, refused, or no file to lock), Busy
    // while another process holds it, Replaced when the file locked is no
    // longer the one its path names.
    enum class Try { Done, Busy, Replaced };
    Try tryOnce(Create create);

    std::filesystem::path m_Path;
    int m_Fd = -1;
    dev_t m_Device = 0;
    ino_t m_Inode = 0;
    LockState m_State = LockState::NoFile;
    LOCK_REFUSAL m_Refusal;
};

// A seam for tests: called with the lock file's path after each opening of
// it and before the lock is tried, where another process could replace it.
// Null removes it.
void SetFileLockOpenedHook(std::function<void(const std::filesystem::path&)> hook);

// Whether this process holds any lock file now.
bool AnyFileLockHeld();
// The first lock held by this process whose path no longer names the file
// held (removed or replaced since it was taken); empty when there is none.
std::filesystem::path BrokenHeldLock();
