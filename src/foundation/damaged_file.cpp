#include "foundation/damaged_file.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

std::filesystem::path BadFileFor(const std::filesystem::path& file)
{
    std::filesystem::path bad = file;
    bad += ".bad";
    return bad;
}

bool SetDamagedFileAside(const std::filesystem::path& file, std::error_code& error)
{
    error.clear();
    std::filesystem::rename(file, BadFileFor(file), error);
    return !error;
}

std::filesystem::path KeptDamagedFileName(const std::filesystem::path& file, int number)
{
    if (number <= 1)
        return BadFileFor(file);
    std::filesystem::path kept = file;
    kept += "." + std::to_string(number) + ".bad";
    return kept;
}

namespace {

// Errors of link() that say the file system gives no file a second name, as
// against a name that is taken or a folder that cannot be written.
bool noSecondNames(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK || error == EXDEV;
}

} // namespace

std::optional<KEPT_DAMAGED_FILE> KeepDamagedFileAside(const std::filesystem::path& file,
                                                      std::error_code& error)
{
    error.clear();
    bool linking = true;
    for (int number = 1; number <= KEPT_DAMAGED_FILES; ++number) {
        const std::filesystem::path kept = KeptDamagedFileName(file, number);
        if (linking) {
            if (::link(file.c_str(), kept.c_str()) == 0)
                return KEPT_DAMAGED_FILE{kept, false};
            if (errno == EEXIST)
                continue;
            if (!noSecondNames(errno)) {
                error.assign(errno, std::generic_category());
                return std::nullopt;
            }
            linking = false;
        }
        // Moved, but never over a kept file: the test and the move are one
        // step, so a file kept meanwhile by another start is not lost either.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0)
            return KEPT_DAMAGED_FILE{kept, true};
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS) {
            error.assign(errno, std::generic_category());
            return std::nullopt;
        }
        // A file system that cannot move without replacing: a name that no
        // file has at the time of asking is the best it offers.
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(kept, ec)) || ec)
            continue;
        std::filesystem::rename(file, kept, error);
        if (error)
            return std::nullopt;
        return KEPT_DAMAGED_FILE{kept, true};
    }
    error = std::make_error_code(std::errc::file_exists);
    return std::nullopt;
}

bool TakeBackDamagedFile(const std::filesystem::path& file, const KEPT_DAMAGED_FILE& kept,
                         std::error_code& error)
{
    error.clear();
    if (kept.moved)
        std::filesystem::rename(kept.path, file, error);
    else
        std::filesystem::remove(kept.path, error);
    return !error;
}
