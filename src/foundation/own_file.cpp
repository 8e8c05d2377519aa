/*
 * Opens files and judges them by their stat data, with device and inode as identity. OpenOwnFile
 * hands out a descriptor only when judged finds no refusal; LockNow can then lock it, and
 * NamesFile tells whether the path still leads to it.
 */
#include "foundation/own_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

NotOwnFile judged(const struct stat& info)
{
    if (S_ISLNK(info.st_mode))
        return NotOwnFile::SymbolicLink;
    if (!S_ISREG(info.st_mode))
        return NotOwnFile::NotAFile;
    if (info.st_uid != ::geteuid())
        return NotOwnFile::OtherOwner;
    if (info.st_nlink > 1)
        return NotOwnFile::SecondName;
    return NotOwnFile::None;
}

} // namespace

OWN_FILE OpenOwnFile(const std::filesystem::path& path, int flags, mode_t mode)
{
    OWN_FILE file;
    file.fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (file.fd < 0) {
        // Saved at once, since the lstat below may overwrite errno.
        file.error = errno;
        if (::lstat(path.c_str(), &file.info) == 0)
            file.refusal = judged(file.info);
        if (file.refusal == NotOwnFile::None)
            file.refusal = file.error == ELOOP ? NotOwnFile::SymbolicLink : NotOwnFile::CannotOpen;
        return file;
    }
    // With both flags an open succeeds only by creating the file.
    file.made = (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL);
    if (::fstat(file.fd, &file.info) != 0) {
        file.error = errno;
        file.refusal = NotOwnFile::CannotOpen;
    } else {
        // Judging the descriptor, not the path, ties the answer to the file actually opened.
        file.refusal = judged(file.info);
    }
    if (file.refusal != NotOwnFile::None) {
        ::close(file.fd);
        file.fd = -1;
    }
    return file;
}

bool LockNow(int fd)
{
    int locked = -1;
    // Only an interruption is retried; a lock held elsewhere ends the loop with errno kept.
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    return locked == 0;
}

FILE_ID FileIdOf(const struct stat& info)
{
    return {info.st_dev, info.st_ino};
}

bool NamesFile(const std::filesystem::path& path, const FILE_ID& file)
{
    return FileIdAt(path) == file;
}

std::optional<FILE_ID> FileIdAt(const std::filesystem::path& path)
{
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0)
        return std::nullopt;
    return FileIdOf(named);
}
