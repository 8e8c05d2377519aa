#include "foundation/atomic_file.h"

#include "foundation/file_lock.h"
#include "foundation/folder_walk.h"
#include "foundation/own_file.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempRandomLength = 6; // the XXXXXX of mkstemp

struct WRITE_FAULT {
    int failingWrite = 0; // 0: disarmed
    int error = 0;
    int writes = 0;
    bool fired = false;
    bool andEveryLater = false;
};
WRITE_FAULT g_WriteFault;

// Counts a write while the seam is armed; true (with errno set) for the one
// that is to fail.
bool writeFailsByInjection()
{
    if (g_WriteFault.failingWrite <= 0)
        return false;
    ++g_WriteFault.writes;
    const bool fails = g_WriteFault.andEveryLater ? g_WriteFault.writes >= g_WriteFault.failingWrite
                                                  : g_WriteFault.writes == g_WriteFault.failingWrite;
    if (!fails)
        return false;
    g_WriteFault.fired = true;
    errno = g_WriteFault.error;
    return true;
}

void setError(std::string* error, const std::string& what)
{
    if (error)
        *error = what;
}

// Read from the kernel rather than set and restored with umask(), which would
// change it for a moment for every thread of the process.
mode_t currentUmask()
{
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, "Umask:", 6) != 0)
                continue;
            const char* p = line + 6;
            while (*p == ' ' || *p == '\t')
                ++p;
            unsigned mask = 0;
            const auto [end, ec] = std::from_chars(p, line + std::strlen(line), mask, 8);
            if (ec == std::errc() && end != p) {
                std::fclose(status);
                return static_cast<mode_t>(mask & 0777);
            }
            break;
        }
        std::fclose(status);
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The permission bits of the file that will replace target. A set-id bit
// is not carried over to contents that another program did not write.
mode_t replacementMode(const std::filesystem::path& target)
{
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0)
        return info.st_mode & 0777;
    return 0666 & ~currentUmask();
}

std::function<void(const std::filesystem::path&)> g_FolderSyncHook;
std::function<void(const std::filesystem::path&)> g_TempFileMadeHook;
std::function<void(const std::filesystem::path&)> g_TempFileCheckedHook;

// The file open on fd; a zero id when fstat fails, which names no file.
FILE_ID openFile(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? FileIdOf(info) : FILE_ID{};
}

bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The target name of a temporary file's name, or empty when the name is not
// "<target>.tmp-XXXXXX".
std::string_view tempTargetName(std::string_view name)
{
    const std::size_t suffix = kTempMark.size() + kTempRandomLength;
    if (name.size() <= suffix)
        return {};
    const std::size_t mark = name.size() - suffix;
    if (name.substr(mark, kTempMark.size()) != kTempMark ||
        !std::all_of(name.end() - kTempRandomLength, name.end(), isAsciiAlnum))
        return {};
    return name.substr(0, mark);
}

// Removes path when it is a regular file of ours that no process holds locked.
// Opened without following a link; removed only while we hold its lock and the
// name still leads to the file we locked.
void removeIfStale(const std::filesystem::path& path)
{
    const OWN_FILE file = OpenOwnFile(path, O_RDONLY);
    if (file.fd < 0)
        return;
    if (LockNow(file.fd) && NamesFile(path, FileIdOf(file.info)))
        ::unlink(path.c_str());
    ::close(file.fd);
}

} // namespace

void RemoveStaleTempFiles(const std::vector<std::filesystem::path>& targets)
{
    // One pass over each folder, whatever the number of targets in it.
    std::map<std::filesystem::path, std::set<std::string, std::less<>>> namesByFolder;
    for (const auto& target : targets) {
        const auto folder = target.parent_path();
        namesByFolder[folder.empty() ? std::filesystem::path(".") : folder].insert(
            target.filename().string());
    }
    for (const auto& byFolder : namesByFolder) {
        const auto& names = byFolder.second;
        std::vector<std::filesystem::path> stale;
        // A folder that cannot be read to its end is swept as far as it was
        // read.
        static_cast<void>(WalkFolder(byFolder.first, [&](const std::filesystem::directory_entry& entry) {
            const std::string name = entry.path().filename().string();
            const std::string_view targetName = tempTargetName(name);
            std::error_code statusError;
            // Nothing but a regular file is even opened: opening a device can
            // have effects of its own.
            if (!targetName.empty() && names.find(targetName) != names.end() &&
                std::filesystem::is_regular_file(entry.symlink_status(statusError)))
                stale.push_back(entry.path());
            return true;
        }));
        for (const auto& path : stale)
            removeIfStale(path);
    }
}

int MakeTempFileBeside(const std::filesystem::path& target, std::filesystem::path& temp)
{
    // Another save's cleaner may take the lock of a file that was just
    // created and not yet locked, and remove it: a file whose lock is held,
    // or that has lost its name by the time we hold the lock, is left to it,
    // and another is made.
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string pattern = target.string() + std::string(kTempMark) + std::string(kTempRandomLength, 'X');
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        // On a file system without locks the file goes unlocked, and a cleaner
        // cannot lock it either, so it is not removed under us.
        const bool taken = !LockNow(fd) && errno == EWOULDBLOCK;
        if (!taken && NamesFile(pattern, openFile(fd))) {
            temp = std::move(pattern);
            if (g_TempFileMadeHook)
                g_TempFileMadeHook(temp);
            return fd;
        }
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

TempRename RenameTempFileOver(int fd, const std::filesystem::path& temp, const std::filesystem::path& target)
{
    const FILE_ID written = openFile(fd);
    if (!NamesFile(temp, written))
        return TempRename::NameTaken;
    if (g_TempFileCheckedHook)
        g_TempFileCheckedHook(temp);
    // The name may be taken between the look and the rename by a hand that
    // may write the folder. Exchanged rather than renamed, the target's own
    // file keeps a name until the file that took the target's place is
    // known to be the one written; another is exchanged back, and the
    // target holds what it held. Only a file is exchanged: anything else in
    // the target's place (a folder) is left to the rename to refuse.
    struct stat found {};
    const bool targetFound = ::lstat(target.c_str(), &found) == 0;
    if (targetFound && S_ISREG(found.st_mode) &&
        ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        if (NamesFile(target, written)) {
            ::unlink(temp.c_str()); // the target's file as it was
            return TempRename::Done;
        }
        const int why = errno;
        if (::renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, temp.c_str(), RENAME_EXCHANGE) == 0)
            return TempRename::NameTaken;
        errno = why;
        return TempRename::TargetTaken;
    }
    // No target yet: renamed only onto no file, then the same look.
    if (!targetFound && errno == ENOENT &&
        ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        if (NamesFile(target, written))
            return TempRename::Done;
        return ::unlink(target.c_str()) == 0 ? TempRename::NameTaken : TempRename::TargetTaken;
    }
    // A file system that exchanges no names (or a target that came
    // meanwhile): renamed over it, and looked at after.
    if (std::rename(temp.c_str(), target.c_str()) != 0)
        return TempRename::Failed;
    return NamesFile(target, written) ? TempRename::Done : TempRename::TargetTaken;
}

void RemoveTempFile(int fd, const std::filesystem::path& temp)
{
    if (NamesFile(temp, openFile(fd)))
        ::unlink(temp.c_str());
}

bool SyncFolder(const std::filesystem::path& folder)
{
    const std::filesystem::path named = folder.empty() ? std::filesystem::path(".") : folder;
    if (g_FolderSyncHook)
        g_FolderSyncHook(named);
    const int fd = ::open(named.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

void SetFolderSyncHook(std::function<void(const std::filesystem::path&)> hook)
{
    g_FolderSyncHook = std::move(hook);
}

void SetTempFileCheckedHook(std::function<void(const std::filesystem::path&)> hook)
{
    g_TempFileCheckedHook = std::move(hook);
}

void SetTempFileMadeHook(std::function<void(const std::filesystem::path&)> hook)
{
    g_TempFileMadeHook = std::move(hook);
}

void ArmTempFileWriteFault(int failingWrite, int error, WriteFaultSpan span)
{
    g_WriteFault = {failingWrite, error, 0, false, span == WriteFaultSpan::ThatAndEveryLater};
}

bool TempFileWriteFaultFired()
{
    return g_WriteFault.fired;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error)
{
    CTempFileBeside temp(target);
    if (temp.Path().empty()) {
        setError(error, target.string() + ": cannot create a temporary file: " + std::strerror(errno));
        return false;
    }
    if (!temp.Write(bytes) || !temp.Sync()) {
        setError(error, target.string() + ": write failed: " + std::strerror(temp.WriteError()));
        return false;
    }
    return temp.Commit(error);
}

// The stdio stream of a temporary file: its writes go through writeAll, so a
// failure is remembered by the file whatever stdio makes of it.
struct TempFileStream {
    static ssize_t write(void* cookie, const char* bytes, std::size_t size)
    {
        // stdio takes anything short of size as a failure of this write.
        return static_cast<CTempFileBeside*>(cookie)->writeAll(bytes, size) ? static_cast<ssize_t>(size) : 0;
    }
    [[nodiscard]] static int seek(void* cookie, off64_t* offset, int whence)
    {
        const off_t at = ::lseek(static_cast<CTempFileBeside*>(cookie)->m_Fd, *offset, whence);
        if (at < 0)
            return -1;
        *offset = at;
        return 0;
    }
    [[nodiscard]] static int close(void* cookie)
    {
        static_cast<CTempFileBeside*>(cookie)->m_StreamOpen = false;
        return 0;
    }
};

CTempFileBeside::CTempFileBeside(const std::filesystem::path& target, StaleFiles stale) : m_Target(target)
{
    if (stale == StaleFiles::Remove)
        RemoveStaleTempFiles({target});
    m_Fd = MakeTempFileBeside(target, m_Temp);
}

CTempFileBeside::~CTempFileBeside()
{
    assert(!m_StreamOpen && "the stream is closed before its file");
    if (!m_Committed && m_Fd >= 0)
        RemoveTempFile(m_Fd, m_Temp);
    closeFile();
}

void CTempFileBeside::closeFile()
{
    if (m_Fd >= 0)
        ::close(m_Fd);
    m_Fd = -1;
}

std::FILE* CTempFileBeside::OpenStream()
{
    if (m_Fd < 0 || m_StreamOpened)
        return nullptr;
    cookie_io_functions_t io{};
    io.write = &TempFileStream::write;
    io.seek = &TempFileStream::seek;
    io.close = &TempFileStream::close;
    std::FILE* stream = ::fopencookie(this, "w", io);
    if (stream) {
        m_StreamOpened = true;
        m_StreamOpen = true;
    }
    return stream;
}

bool CTempFileBeside::Write(std::string_view bytes)
{
    return writeAll(bytes.data(), bytes.size()) && m_WriteError == 0;
}

// A write after a failed one is still made, as the system would make it; the
// first failure is what the file remembers.
bool CTempFileBeside::writeAll(const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = m_Fd < 0 ? -1 : writeFailsByInjection() ? -1 : ::write(m_Fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (m_WriteError == 0)
                m_WriteError = m_Fd < 0 ? EBADF : n < 0 ? errno : EIO;
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool CTempFileBeside::Sync()
{
    if (m_WriteError != 0)
        return false;
    if (m_Fd < 0 || ::fsync(m_Fd) != 0) {
        m_WriteError = m_Fd < 0 ? EBADF : errno;
        return false;
    }
    return true;
}

bool CTempFileBeside::Commit(std::string* error)
{
    assert(!m_StreamOpen && "the stream is closed before the commit");
    if (m_Fd < 0) {
        setError(error, m_Target.string() + ": no temporary file");
        errno = EBADF;
        return false;
    }
    if (m_StreamOpen) {
        setError(error, m_Target.string() + ": the file is still being written");
        errno = EBUSY;
        return false;
    }
    if (m_WriteError != 0) {
        setError(error, m_Target.string() + ": write failed: " + std::strerror(m_WriteError));
        errno = m_WriteError;
        return false;
    }
    // When the mode cannot be set, the file keeps the temporary file's
    // private mode, which errs on the safe side.
    ::fchmod(m_Fd, replacementMode(m_Target));
    m_Taken = RenameTempFileOver(m_Fd, m_Temp, m_Target);
    if (m_Taken == TempRename::Failed) {
        const int renameError = errno;
        setError(error, m_Target.string() + ": cannot replace: " + std::strerror(renameError));
        errno = renameError;
        return false;
    }
    if (m_Taken != TempRename::Done) {
        setError(error, m_Target.string() + ": its temporary file " + m_Temp.filename().string() +
                            " was removed or replaced before it took its place");
        errno = ESTALE;
        return false;
    }
    m_Committed = true;
    // The lock goes only now that the temporary name is gone.
    closeFile();
    return true;
}

void CStagedFiles::Stage(std::unique_ptr<CTempFileBeside> file)
{
    const std::filesystem::path target = file->Target();
    m_Steps.push_back({target, std::move(file)});
}

void CStagedFiles::StageRemoval(const std::filesystem::path& target)
{
    m_Steps.push_back({target, nullptr});
}

void CStagedFiles::Append(CStagedFiles&& later)
{
    for (STEP& step : later.m_Steps)
        m_Steps.push_back(std::move(step));
    later.m_Steps.clear();
    Expect(std::move(later.m_Expected));
    later.m_Expected.clear();
}

void CStagedFiles::Expect(std::vector<CTargetAsRead> read)
{
    for (CTargetAsRead& target : read)
        m_Expected.push_back(std::move(target));
}

CTargetAsRead::CTargetAsRead(std::filesystem::path target) : m_Target(std::move(target))
{
    m_Fd = ::open(m_Target.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    if (m_Fd >= 0 && ::fstat(m_Fd, &info) == 0) {
        m_File = FileIdOf(info);
        return;
    }
    // Not held (no descriptor left, say): known by its name alone, so that
    // the file read is never taken for another.
    m_File = FileIdAt(m_Target);
}

CTargetAsRead::~CTargetAsRead()
{
    if (m_Fd >= 0)
        ::close(m_Fd);
}

CTargetAsRead::CTargetAsRead(CTargetAsRead&& other) noexcept
    : m_Target(std::move(other.m_Target)), m_File(other.m_File), m_Fd(std::exchange(other.m_Fd, -1))
{
}

CTargetAsRead& CTargetAsRead::operator=(CTargetAsRead&& other) noexcept
{
    if (this != &other) {
        if (m_Fd >= 0)
            ::close(m_Fd);
        m_Target = std::move(other.m_Target);
        m_File = other.m_File;
        m_Fd = std::exchange(other.m_Fd, -1);
    }
    return *this;
}

bool CTargetAsRead::Unchanged() const
{
    return FileIdAt(m_Target) == m_File;
}

namespace {
// A target as it was before a step of a save changed it.
struct TARGET_BEFORE {
    bool known = false;               // false: there, but it could not be read
    std::optional<std::string> bytes; // none: it was not there
};

TARGET_BEFORE targetBefore(const std::filesystem::path& target)
{
    TARGET_BEFORE before;
    const int fd = ::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        before.known = errno == ENOENT;
        return before;
    }
    std::string bytes;
    char buffer[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0)
            bytes.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    if (got < 0)
        return before;
    before.known = true;
    before.bytes = std::move(bytes);
    return before;
}

bool putBack(const std::filesystem::path& target, const TARGET_BEFORE& before)
{
    if (!before.known)
        return false;
    if (!before.bytes)
        return ::unlink(target.c_str()) == 0 || errno == ENOENT;
    return WriteFileAtomically(target, *before.bytes);
}
} // namespace

CStagedFiles::Outcome CStagedFiles::Commit(const CFileLock& guard, std::string* error)
{
    return Commit(std::vector<const CFileLock*>{&guard}, error);
}

CStagedFiles::Outcome CStagedFiles::Commit(const std::vector<const CFileLock*>& guards, std::string* error)
{
    // What each target was, for putting back: even a save of one file has
    // its target to put back when another file took its place.
    std::vector<TARGET_BEFORE> before;
    for (const STEP& step : m_Steps)
        before.push_back(targetBefore(step.target));
    // As late as can be: another save let in by a lock file removed after
    // this check may still meet this one's renames, but not its reads.
    for (const CFileLock* guard : guards) {
        if (!guard->StillNamesItsFile()) {
            m_LostLock = guard->Path();
            setError(error, guard->Path().string() + ": removed or replaced while this save held it");
            errno = ESTALE;
            return Outcome::LockLost;
        }
    }
    // The other way round: a save whose lock check came before this one
    // took a new lock file may rename its files after this one read them,
    // and a merge that never saw them would take their place. Only a save
    // made whole (its lock taken, its files read, written and checked)
    // between the lock check above and the renames below goes unseen: this
    // program would have to stand still for that long.
    for (const CTargetAsRead& read : m_Expected) {
        if (!read.Unchanged()) {
            m_FailedTarget = read.Target();
            setError(error, read.Target().string() + ": replaced, made or removed since this save read it");
            errno = ESTALE;
            return Outcome::TargetReplaced;
        }
    }
    for (std::size_t i = 0; i < m_Steps.size(); ++i) {
        STEP& step = m_Steps[i];
        bool done = true;
        int why = 0;
        if (step.file) {
            done = step.file->Commit(error);
            why = errno;
        } else if (::unlink(step.target.c_str()) != 0 && errno != ENOENT) {
            why = errno;
            setError(error, step.target.string() + ": cannot remove: " + std::strerror(why));
            done = false;
        }
        if (done)
            continue;
        m_FailedTarget = step.target;
        const bool taken = step.file && step.file->NameTaken();
        const std::size_t changed = step.file && step.file->TargetChanged() ? i + 1 : i;
        for (std::size_t j = changed; j-- > 0;)
            if (!putBack(m_Steps[j].target, before[j]))
                m_NotPutBack.push_back(m_Steps[j].target);
        m_Steps.clear();
        errno = why;
        return taken ? Outcome::StagedFileTaken : Outcome::NotReplaced;
    }
    // Once for each folder, after every rename: a sync that failed leaves
    // the renames as durable as the system makes them, and the save made.
    std::set<std::filesystem::path> folders;
    for (const STEP& step : m_Steps)
        if (folders.insert(step.target.parent_path()).second)
            static_cast<void>(SyncFolder(step.target.parent_path()));
    m_Steps.clear();
    return Outcome::Committed;
}

// A writer that wants to know whether its file took the target's place
// closes it first; here there is no one left to tell.
CFileBeside::~CFileBeside()
{
    static_cast<void>(Close());
}

bool CFileBeside::Open(const std::filesystem::path& target)
{
    // A file still open here was given up by its writer.
    static_cast<void>(Close());
    auto temp = std::make_unique<CTempFileBeside>(target);
    m_File = temp->OpenStream();
    if (!m_File)
        return false;
    m_Temp = std::move(temp);
    return true;
}

bool CFileBeside::Close()
{
    if (!m_File)
        return true;
    const bool written = std::fflush(m_File) == 0 && std::ferror(m_File) == 0;
    const bool closed = std::fclose(m_File) == 0;
    m_File = nullptr;
    const bool replaced = written && closed && m_Temp->Commit();
    m_Temp.reset(); // removes the temporary file unless it took the target's place
    return replaced;
}

std::filesystem::path GetProgramFolder()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::current_path(ec);
    return exe.parent_path();
}
