#include "foundation/installed_files.h"

#include "foundation/atomic_file.h"

#include <system_error>

#include <pwd.h>
#include <sys/stat.h>

namespace {

constexpr uid_t ROOT = 0;

std::string userName(uid_t user)
{
    const passwd* entry = ::getpwuid(user);
    const std::string id = std::to_string(user);
    return entry && entry->pw_name ? std::string(entry->pw_name) + " (" + id + ")" : id;
}

// What is wrong with the entry at path for a program that owner owns; empty
// when nothing is. A link is judged by what it leads to, which is what is read.
std::string entryFault(const std::filesystem::path& path, uid_t owner)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    if (info.st_uid != ROOT && info.st_uid != owner)
        return "belongs to the user " + userName(info.st_uid);
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return "may be written by users other than its owner";
    return {};
}

bool isThere(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

} // namespace

std::filesystem::path GetInstallationDataFolder(const std::filesystem::path& programFolder)
{
    return (programFolder / ".." / "share" / "torvane").lexically_normal();
}

uid_t GetProgramOwner()
{
    struct stat info {};
    return ::stat("/proc/self/exe", &info) == 0 ? info.st_uid : ROOT;
}

std::string InstallationFolderRefusal(const std::filesystem::path& folder, uid_t owner, const std::string& name)
{
    std::string fault = entryFault(folder, owner);
    std::string what = "it";
    std::filesystem::path below;
    for (const std::filesystem::path& part : std::filesystem::path(name).relative_path()) {
        if (!fault.empty())
            break;
        below /= part;
        fault = entryFault(folder / below, owner);
        what = below.string() + " in it";
    }
    if (fault.empty())
        return {};
    return "Torvane does not take " + folder.string() + " for its installation's folder: " + what + " " + fault +
           ". That folder and what Torvane reads from it must belong to root or to the owner of the program, "
           "and nobody else may write them.";
}

INSTALLED_FILE FindInstalledFile(const std::string& name, const std::filesystem::path& programFolder,
                                 uid_t programOwner)
{
    const std::filesystem::path beside = programFolder / name;
    if (isThere(beside))
        return {beside, {}};
    const std::filesystem::path installed = GetInstallationDataFolder(programFolder);
    if (!isThere(installed))
        return {beside, {}};
    std::string refusal = InstallationFolderRefusal(installed, programOwner, name);
    if (!refusal.empty())
        return {{}, std::move(refusal)};
    return {installed / name, {}};
}

INSTALLED_FILE FindInstalledFile(const std::string& name)
{
    return FindInstalledFile(name, GetProgramFolder(), GetProgramOwner());
}

