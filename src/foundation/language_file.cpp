#include "foundation/language_file.h"

#include "foundation/atomic_file.h"
#include "foundation/installed_files.h"

#include <system_error>

namespace {

bool isRegularFile(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace

std::optional<std::filesystem::path> FindLanguageFile(const std::filesystem::path& currentFolder,
                                                      const std::filesystem::path& programFolder)
{
    if (!currentFolder.empty() && isRegularFile(currentFolder / LANGUAGE_FILE_NAME))
        return currentFolder / LANGUAGE_FILE_NAME;
    const std::filesystem::path shipped = FindInstalledFile(LANGUAGE_FILE_NAME, programFolder, GetProgramOwner()).path;
    if (isRegularFile(shipped))
        return shipped;
    return std::nullopt;
}

std::optional<std::filesystem::path> FindLanguageFile()
{
    std::error_code ec;
    const std::filesystem::path current = std::filesystem::current_path(ec);
    return FindLanguageFile(ec ? std::filesystem::path() : current, GetProgramFolder());
}
