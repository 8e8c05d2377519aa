#include "foundation/installed_files.h"

#include "foundation/atomic_file.h"

#include <system_error>

namespace {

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

std::filesystem::path FindInstalledFile(const std::string& name, const std::filesystem::path& programFolder)
{
    const std::filesystem::path beside = programFolder / name;
    if (isThere(beside))
        return beside;
    const std::filesystem::path installed = GetInstallationDataFolder(programFolder);
    if (isThere(installed / name))
        return installed / name;
    return isThere(installed) ? installed / name : beside;
}

std::filesystem::path FindInstalledFile(const std::string& name)
{
    return FindInstalledFile(name, GetProgramFolder());
}
