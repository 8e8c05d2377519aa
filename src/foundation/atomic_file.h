#pragma once
// Files are written whole or not at all: the bytes go to a temporary file in the
// target's folder, named "<target's name>.tmp-XXXXXX", which is renamed over the
// target only when complete.
//
// Every temporary file is made by MakeTempFileBeside, whose caller holds an
// exclusive advisory lock (flock) on it for as long as the file exists under
// that name, so a temporary file that no live process holds is one a killed
// or crashed save left behind; the next save of the same target removes such
// files, and RemoveStaleTempFiles does it for any targets at a time of the
// caller's choosing.
//
// A temporary file takes its target's place only while its name still names
// the file written (by device and inode): in a folder that others may write,
// another hand could put a file of its own under that name meanwhile, and a
// save that renamed it would put that file in place of the user's. Such a
// rename is refused.
//
// A save that replaces several files under a lock stages them (CStagedFiles):
// each is written whole first, and its lock (or the locks of the saves that
// change together) is checked once before the first file takes its target's
// place, and so is each target that the save read: it must still be the file
// read then. Once they all have, their folder is synced, so that the renames
// outlast a power cut as the files' bytes do.
//
// The file that replaces the target keeps the target's permission bits (not its
// set-user-id, set-group-id or sticky bits); a target that did not exist gets
// 0666 less the process's umask, as any new file would.
#include "foundation/own_file.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Returns false (with a reason in error when given) and leaves the target as it
// was when any step fails. The bytes are on the disk before the target is
// replaced.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                       std::string* error = nullptr);

// Makes a temporary file beside target, "<target's name>.tmp-XXXXXX" of mode
// 0600 less the umask, and takes its lock: the descriptor, which the caller
// keeps open for as long as the file has that name (temp), or -1 with errno.
[[nodiscard]] int MakeTempFileBeside(const std::filesystem::path& target, std::filesystem::path& temp);

// How a temporary file's rename over its target went.
enum class TempRename {
    Done,
    NameTaken,   // temp no longer named fd's file (removed, or another's): target is as it was
    TargetTaken, // another file than fd's took target's place, and could not be taken back
    Failed,      // the rename failed (errno tells); nothing was renamed
};
// Renames temp, the temporary file open on fd, over target, only while temp
// names that file; where the file system exchanges names, a file that
// another hand put under temp between the look and the rename is exchanged
// back, so that the target keeps what it held.
[[nodiscard]] TempRename RenameTempFileOver(int fd, const std::filesystem::path& temp,
                                            const std::filesystem::path& target);
// Removes temp when it still names the file open on fd (whose lock the
// caller holds), so that no cleaner looks at it in between; never another
// file that took the name.
void RemoveTempFile(int fd, const std::filesystem::path& temp);

// Puts the renames made in folder on the disk; false (errno) when the
// system could not. A test may watch it (SetFolderSyncHook).
[[nodiscard]] bool SyncFolder(const std::filesystem::path& folder);
// A seam for tests: called with each folder synced. Null removes it.
void SetFolderSyncHook(std::function<void(const std::filesystem::path&)> hook);
// A seam for tests: called with each temporary file's name once it is made
// and locked, where another start's sweep could meet it. Null removes it.
void SetTempFileMadeHook(std::function<void(const std::filesystem::path&)> hook);
// A seam for tests: called with a temporary file's name once it was found
// to name the file written, just before it takes its target's place. Null
// removes it.
void SetTempFileCheckedHook(std::function<void(const std::filesystem::path&)> hook);

// A temporary file beside a target, removed on destruction unless committed.
// Bytes go in through Write or through the stdio stream of OpenStream (for
// writers that produce the file through another library); a write that failed
// either way, even one that stdio's buffering hid from its caller, makes
// Commit fail.
class CTempFileBeside {
public:
    // What a new temporary file does about the stale ones of its target (see
    // above): Remove them first, or Keep them for a writer whose folders are
    // swept at other times, such as the data files, whose caches the start-up
    // writes by the dozen: one look through the folder for all of them is
    // cheaper than one for each.
    enum class StaleFiles { Remove, Keep };

    explicit CTempFileBeside(const std::filesystem::path& target, StaleFiles stale = StaleFiles::Remove);
    ~CTempFileBeside();
    CTempFileBeside(const CTempFileBeside&) = delete;
    CTempFileBeside& operator=(const CTempFileBeside&) = delete;

    // Empty when no temporary file could be made (errno tells why).
    const std::filesystem::path& Path() const { return m_Temp; }

    // A stdio stream writing to the temporary file, or null when there is no
    // file or a stream was opened already. The caller closes it (fclose) before
    // Sync and Commit.
    std::FILE* OpenStream();
    // Appends bytes; false when this or an earlier write failed.
    [[nodiscard]] bool Write(std::string_view bytes);
    // Puts what was written on the disk, for files whose loss in a crash right
    // after the save would cost the user work; false when that failed, and
    // Commit then fails too.
    [[nodiscard]] bool Sync();
    // The errno of the first failed write or sync, 0 when none failed.
    int WriteError() const { return m_WriteError; }

    // Renames the temporary file over the target; false leaves the target as it
    // was: no file, a failed write or sync, a failed rename (errno tells), or a
    // temporary name that no longer names the file written (NameTaken).
    [[nodiscard]] bool Commit(std::string* error = nullptr);
    const std::filesystem::path& Target() const { return m_Target; }
    // The commit failed because the temporary name no longer led to the file
    // written (it was removed, or another file put under it); TargetChanged: found only once that other file
    // had taken the target's place, which then holds neither the file written nor what it held before.
    bool NameTaken() const { return m_Taken == TempRename::NameTaken || m_Taken == TempRename::TargetTaken; }
    bool TargetChanged() const { return m_Taken == TempRename::TargetTaken; }

private:
    friend struct TempFileStream;
    [[nodiscard]] bool writeAll(const char* bytes, std::size_t size);
    void closeFile();

    std::filesystem::path m_Target;
    std::filesystem::path m_Temp;
    int m_Fd = -1; // holds the lock while the file has its name
    bool m_StreamOpened = false;
    bool m_StreamOpen = false; // the stdio stream is not closed yet
    int m_WriteError = 0;
    bool m_Committed = false;
    TempRename m_Taken = TempRename::Done;
};

class CFileLock;

// A target as a save read it, to be written over only while it is still
// that file: the file (device and inode) that had its name, or none. The
// file is held open (O_PATH, which reads nothing) for as long as this is
// kept, so that its inode cannot pass to a file made meanwhile, which would
// then pass for it.
class CTargetAsRead {
public:
    explicit CTargetAsRead(std::filesystem::path target);
    ~CTargetAsRead();
    CTargetAsRead(CTargetAsRead&& other) noexcept;
    CTargetAsRead& operator=(CTargetAsRead&& other) noexcept;

    const std::filesystem::path& Target() const { return m_Target; }
    // Whether the target still names the file read (or still none).
    bool Unchanged() const;

private:
    std::filesystem::path m_Target;
    std::optional<FILE_ID> m_File;
    int m_Fd = -1;
};

// The files of one save, each written whole to its temporary file before any
// takes its target's place, so that a full disk or a failed write changes no
// file. Commit checks the save's own lock once, just before the first file is
// replaced: a lock file removed or replaced since it was taken may have let
// another save in, whose files this one must not write over; nothing is
// changed then. Nor is anything when a target that the save read (Expect)
// is no longer the file it read: another save, or another hand, put a file
// in its place or removed it meanwhile, and what this save merged into its
// files would take that one's place unseen. The files then take their
// targets' places in the order they were staged; when one cannot, or its temporary name no longer leads to
// it, those before it (and its own target, when another file took its place) are put back as they were (which
// no lock refuses: putting back is part of failing). Files staged and not committed are removed with the set.
// Once every file has its place, each folder of theirs is synced once.
class CStagedFiles {
public:
    enum class Outcome { Committed, LockLost, TargetReplaced, NotReplaced, StagedFileTaken };

    // A file written whole (closed, and synced when it must be).
    void Stage(std::unique_ptr<CTempFileBeside> file);
    // A target that the save removes; one that is not there is no failure.
    void StageRemoval(const std::filesystem::path& target);
    // Another set's files, after these (and what it expects).
    void Append(CStagedFiles&& later);
    // Targets as the save read them, each to be that file still when the
    // save commits.
    void Expect(std::vector<CTargetAsRead> read);

    // NotReplaced: error is "<target>: why", errno tells, FailedTarget
    // which, and NotPutBack the targets that could not be put back (none, as
    // a rule); StagedFileTaken likewise, FailedTarget's temporary name having
    // no longer led to its file; LockLost: error names the lock file;
    // TargetReplaced: FailedTarget is the first target found to be no
    // longer the file read, and nothing was renamed.
    [[nodiscard]] Outcome Commit(const CFileLock& guard, std::string* error = nullptr);
    // The same for files of several locks' saves that change together: each
    // lock is checked, and LostLock names the first found removed or replaced.
    [[nodiscard]] Outcome Commit(const std::vector<const CFileLock*>& guards, std::string* error = nullptr);
    const std::filesystem::path& LostLock() const { return m_LostLock; }
    const std::filesystem::path& FailedTarget() const { return m_FailedTarget; }
    const std::vector<std::filesystem::path>& NotPutBack() const { return m_NotPutBack; }

private:
    struct STEP {
        std::filesystem::path target;
        std::unique_ptr<CTempFileBeside> file; // null: remove the target
    };
    std::vector<STEP> m_Steps;
    std::vector<CTargetAsRead> m_Expected;
    std::filesystem::path m_FailedTarget;
    std::vector<std::filesystem::path> m_NotPutBack;
    std::filesystem::path m_LostLock;
};

// Removes, for each target, the files "<target's name>.tmp-XXXXXX" beside it
// (X a letter or digit) that are regular files of this user that no process
// holds locked. Symbolic links, folders and every other name are left alone.
void RemoveStaleTempFiles(const std::vector<std::filesystem::path>& targets);

// A fault-injection seam for tests: the failingWrite-th write to a temporary
// file from now on (1 for the next) fails with error, as on a failing disk,
// or that write and every later one, as on a full disk; a count of 0
// disarms it. TempFileWriteFaultFired tells whether the armed write came.
enum class WriteFaultSpan { ThatWrite, ThatAndEveryLater };
void ArmTempFileWriteFault(int failingWrite, int error, WriteFaultSpan span = WriteFaultSpan::ThatWrite);
bool TempFileWriteFaultFired();

// A file written by stdio through a temporary file beside its target, for
// writers that produce their text piece by piece (logs, traces).
class CFileBeside {
public:
    CFileBeside() = default;
    // Closes as Close does.
    ~CFileBeside();
    CFileBeside(const CFileBeside&) = delete;
    CFileBeside& operator=(const CFileBeside&) = delete;

    // Starts a file that will replace target; false (and no file) when the
    // temporary file cannot be made. An open file is closed first.
    [[nodiscard]] bool Open(const std::filesystem::path& target);
    bool IsOpen() const { return m_File != nullptr; }
    // The stream to write to; null while no file is open.
    std::FILE* File() const { return m_File; }

    // Puts the file in place of the target; false when a write or the rename
    // failed, and then the target stays as it was. True with no open file.
    [[nodiscard]] bool Close();

private:
    std::unique_ptr<CTempFileBeside> m_Temp;
    std::FILE* m_File = nullptr;
};

// The folder of the running program (from /proc/self/exe).
std::filesystem::path GetProgramFolder();
