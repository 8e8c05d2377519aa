/*
 * Holds the helpers of the table framework that do not depend on a record type: they turn the
 * result of reading a part into flags, list the user's files by owner or missing lock, and judge
 * why a lock was refused. They look at files without following a final link, so a link whose
 * target is gone still counts as there. None of them changes a file; only FirstTellingOfFolder
 * keeps state between calls.
 */
#include "datafiles/table_data_file.h"

#include "datafiles/data_file.h"
#include "datafiles/data_file_results.h"
#include "foundation/file_lock.h"

#include <cerrno>
#include <filesystem>
#include <set>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

int UserCsvFlags(int partResult, bool headerRead, bool noRecord)
{
    // The flags add up: a read error before the header, with no record in the table, gives
    // CSV_NO_HEADER, CSV_READ_ERROR and CSV_NO_RECORD together.
    int flags = 0;
    if (partResult == PART_NOT_OPENED)
        flags |= CSV_NOT_OPENED;
    else if (!headerRead || partResult == PART_BAD_HEADER)
        flags |= CSV_NO_HEADER;
    if (partResult == PART_READ_ERROR)
        flags |= CSV_READ_ERROR;
    if (noRecord)
        flags |= CSV_NO_RECORD;
    return flags;
}

int UserCacheFlags(int partResult, bool noRecord)
{
    // At most one of the first three flags is set. A bad record counts as a read error here, while
    // UserCsvFlags has no flag for it.
    int flags = 0;
    if (partResult == PART_NOT_OPENED)
        flags |= CACHE_NOT_OPENED;
    else if (partResult == PART_BAD_HEADER)
        flags |= CACHE_BAD_HEADER;
    else if (partResult == PART_READ_ERROR || partResult == PART_BAD_RECORD)
        flags |= CACHE_READ_ERROR;
    if (noRecord)
        flags |= CACHE_NO_RECORD;
    return flags;
}

bool IsDamagedCsvPart(int partResult)
{
    // A part that could not be opened is not damaged, so a missing CSV gives false.
    return partResult == PART_BAD_HEADER || partResult == PART_BAD_RECORD || partResult == PART_READ_ERROR;
}

std::vector<std::string> UserFilesOf(const CDataFile& table)
{
    std::vector<std::string> there;
    std::error_code error;
    // Only a file known to be absent is left out; one whose status cannot be read is still listed.
    for (std::string file :
         {table.GetUserFileName(false), table.GetUserFileName(true), table.GetDeletedFileName()})
        if (std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found)
            there.push_back(std::move(file));
    return there;
}

std::vector<std::pair<std::string, uid_t>> FilesOfOtherOwners(const std::vector<std::string>& files)
{
    std::vector<std::pair<std::string, uid_t>> others;
    for (const std::string& file : files) {
        struct stat info {};
        // A file that lstat cannot examine is skipped, as its owner is unknown.
        if (::lstat(file.c_str(), &info) == 0 && info.st_uid != ::geteuid())
            others.emplace_back(file, info.st_uid);
    }
    return others;
}

std::vector<std::string> UnlockedUserFilesIn(const std::string& folder)
{
    // Asked of the tables rather than read off the folder's names: each
    // table names its own files and its lock file (a route table's are in a
    // subfolder, and a file that no table names is read by none).
    std::set<std::string> files;
    std::error_code error;
    for (const CDataFile* table : CDataFile::LiveTables()) {
        if (!table->HasUserFile())
            continue;
        const std::filesystem::path lock = table->GetLockFileName();
        // The folder is compared as a path, not looked up on the disk, so it must be spelled as
        // the lock's parent is, without a trailing slash.
        if (lock.parent_path() != folder ||
            std::filesystem::symlink_status(lock, error).type() != std::filesystem::file_type::not_found)
            continue;
        for (std::string& file : UserFilesOf(*table))
            files.insert(std::move(file));
    }
    return {files.begin(), files.end()};
}

std::string JoinedFileNames(const std::vector<std::string>& files)
{
    std::string joined;
    for (const std::string& file : files)
        joined += (joined.empty() ? "" : ", ") + file;
    return joined;
}

int FolderRefusal(const CFileLock& lock)
{
    const int error = lock.Refusal().error;
    if (lock.State() != LockState::Refused || lock.Refusal().kind != LOCK_REFUSAL::Kind::CannotOpen)
        return 0;
    // Only errors of permission, a read-only file system, a full disk or a used-up quota can be
    // the folder's fault.
    if (error != EACCES && error != EPERM && error != EROFS && error != ENOSPC && error != EDQUOT)
        return 0;
    // One that is there but cannot be opened is that file's fault, not the folder's.
    std::error_code ec;
    // With EACCES, an absent lock file gives EACCES, while one that is there gives 0.
    return std::filesystem::symlink_status(lock.Path(), ec).type() == std::filesystem::file_type::not_found
               ? error
               : 0;
}

bool FirstTellingOfFolder(const std::string& folder)
{
    static std::set<std::string> told;
    // Asking also marks the folder as told, so a caller that gets true must do the telling. Names
    // are compared as text: two spellings of one folder count as two.
    return told.insert(folder).second;
}
