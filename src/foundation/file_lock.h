#pragma once
// An exclusive advisory lock (flock) of a file kept for that purpose alone,
// for changes that read files and write them again, which another process
// must not do at the same time. The files themselves cannot carry it: each is
// replaced by a new file when it is written.
//
// Whose file: the lock file must be a regular file of this user, with no
// other name, that nobody else can open (own_file.h), or another user could
// hold it and stop this user's saves, or lend them a lock of their own. It
// is made 0600 whatever the umask. One of this user's found with other bits
// (an earlier version made it 0666 less the umask, and another user may
// have opened it then and kept the descriptor; one of mode 000 is given its
// owner's read bit first) is replaced by a fresh 0600 file renamed over it,
// which leaves every old descriptor on a file that no longer has the name.
// It is replaced only once its lock is had, waited for as any holder's is,
// and the fresh file is locked from its making on (a temporary file as
// atomic_file.h makes them), so that the name never leads to a file that a
// save could take while another save holds the old one; the folder is then
// synced. Where the folder does not let it be replaced, its bits are set to
// 0600 instead. A symbolic link, a file with a second name (a hard link,
// perhaps to another lock file or a file of the user's), another user's
// file and anything but a regular file are refused, never followed, changed
// or taken; so is one that cannot be opened or locked at all.
//
// Which file: a lock file removed or replaced between its opening and the
// lock is taken again (the path must still name the file locked, by device
// and inode). While it is held, StillNamesItsFile tells whether it still
// does: a save checks it once before it replaces its first file
// (atomic_file.h), since a lock file removed or replaced meanwhile may have
// let another save in. The program itself never removes a lock file
// (removing it would let two processes lock two different files of one
// name).
//
// Whose hold: a lock file this process holds already (by device and inode)
// is refused at once: two openings' locks of one file exclude each other even
// within one process, so waiting would be waiting for itself. One held by
// another path (a bind mount of one lock file on another's name, or its
// folder reached by a link) is told apart from one held by its own path.
//
// The wait: the lock is tried at once; while another process holds it, the
// installed CLockWaiter is asked, again and again, whether to go on waiting,
// so that the user sees what waits and can stop it. The program's windows
// keep painting meanwhile; a lock that must wait while another wait is under
// way (begun from that wait's pause) is refused rather than waited for
// inside the other.
#include "foundation/own_file.h"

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
        SecondName,         // a hard link: the same file has another name
        CannotOpen,         // error: the errno of the open
        CannotLock,         // error: the errno of flock (a file system without locks)
        KeepsBeingReplaced, // removed or replaced under each of many tries
        HeldHere,           // this process holds it already
        HeldByAnotherName,  // this process holds it already, by the path otherName
        InsideAnotherWait,  // another process holds it, and a wait was under way already
    };
    Kind kind = Kind::None;
    int error = 0;
    uid_t owner = 0;
    std::filesystem::path otherName;
};

// What a lock is taken for, which decides what stopping its wait costs: a
// read goes on without the lock and writes nothing; a save is not made.
enum class LockPurpose { Read, Save };

// How a program waits for a lock that another process holds.
class CLockWaiter {
public:
    virtual ~CLockWaiter() = default;
    // One more moment of waiting for lockFile: pauses a little (the windows
    // keep painting) and returns whether to go on waiting. The first call
    // comes as soon as the lock is found taken, and the lock is tried again
    // after each call that returns true.
    virtual bool KeepWaiting(const std::filesystem::path& lockFile, LockPurpose purpose) = 0;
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
    CFileLock(const std::filesystem::path& path, Create create, LockPurpose purpose);
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    bool Held() const { return m_State == LockState::Held; }
    LockState State() const { return m_State; }
    const LOCK_REFUSAL& Refusal() const { return m_Refusal; }
    const std::filesystem::path& Path() const { return m_Path; }

    // Whether the lock is held and the path still names the file held.
    bool StillNamesItsFile() const;

private:
    // One try: Done with m_State (held, refused, or no file to lock), Busy
    // while another process holds it, Replaced when the file locked is no
    // longer the one its path names (or was just made anew).
    enum class Try { Done, Busy, Replaced };
    Try tryOnce(Create create);
    Try refuse(LOCK_REFUSAL::Kind kind, int error = 0, uid_t owner = 0, std::filesystem::path otherName = {});

    std::filesystem::path m_Path;
    LockPurpose m_Purpose;
    int m_Fd = -1;
    FILE_ID m_File; // while held
    LockState m_State = LockState::NoFile;
    LOCK_REFUSAL m_Refusal;
};

// A seam for tests: called with the lock file's path after each opening of
// it and before the lock is tried, where another process could replace it.
// Null removes it.
void SetFileLockOpenedHook(std::function<void(const std::filesystem::path&)> hook);

// Whether this process holds any lock file now.
bool AnyFileLockHeld();
