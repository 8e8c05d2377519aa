#pragma once
// The checks that make a file in a folder that others may reach one of this
// user's own to lock, replace or remove: opened without following a link
// and without blocking on a FIFO, it must be a regular file of this user
// with no second name; its lock is taken without waiting; and the path
// must still name the file opened, by device and inode, for whatever was
// judged of the opened file to be true of the name. The lock files and the
// temporary files beside the user's files all go through here.
#include <filesystem>
#include <optional>

#include <sys/stat.h>
#include <sys/types.h>

// Why a path names no file of this user's own.
enum class NotOwnFile {
    None,
    SymbolicLink,
    NotAFile,   // a folder, FIFO, device or socket
    OtherOwner, // another user's file
    SecondName, // a hard link: another name of the same file, which may be another file of the user's
    CannotOpen, // error: the errno of the open
};

struct OWN_FILE {
    int fd = -1; // the caller closes it
    struct stat info {};
    NotOwnFile refusal = NotOwnFile::None;
    int error = 0; // CannotOpen: why
    // The file was made by this opening (O_CREAT|O_EXCL in flags).
    bool made = false;
};

// Opens path with flags (O_NOFOLLOW, O_NONBLOCK, O_NOCTTY and O_CLOEXEC are
// added) and judges what it opened. A path that cannot be opened is judged
// by what it names (lstat), so that a symbolic link or another user's file
// is told as such, not as the open's error. Without O_CREAT, a path that
// names nothing is CannotOpen with ENOENT.
OWN_FILE OpenOwnFile(const std::filesystem::path& path, int flags, mode_t mode = 0);

// Takes fd's exclusive flock without waiting, through interruptions; false
// with errno (EWOULDBLOCK: another opening holds it).
[[nodiscard]] bool LockNow(int fd);

// What makes a file the same file under any of its names, and the one test
// of it: its device and inode.
struct FILE_ID {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FILE_ID&) const = default;
};
FILE_ID FileIdOf(const struct stat& info);

// Whether path names the file (not following a link).
bool NamesFile(const std::filesystem::path& path, const FILE_ID& file);
// The file that path names (not following a link); none when nothing can be
// found under it (not there, or its folder cannot be searched).
std::optional<FILE_ID> FileIdAt(const std::filesystem::path& path);
