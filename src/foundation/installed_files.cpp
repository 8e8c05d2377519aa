#include "foundation/installed_files.h"

#include "foundation/atomic_file.h"

#include <system_error>

namespace {

bool isThere(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool holdsFileOfExtension(const std::filesystem::path& folder, const std::string& extension)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == extension && it->is_regular_file(ec))
            return true;
    return false;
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

std::filesystem::path ExampleStartFolder(const std::filesystem::path& own, const std::string& extension,
                                         const std::filesystem::path& samples)
{
    if (!own.empty() && holdsFileOfExtension(own, extension))
        return own;
    std::error_code ec;
    return std::filesystem::is_directory(samples, ec) ? samples : own;
}

std::filesystem::path ExampleStartFolder(const std::filesystem::path& own, const std::string& extension)
{
    return ExampleStartFolder(own, extension, FindInstalledFile("samples"));
}
