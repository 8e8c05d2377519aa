#include "foundation/file_folders.h"

#include <system_error>

std::filesystem::path InitialFileFolder(const std::string& lastSaveFolder, const std::filesystem::path& documents,
                                        const std::filesystem::path& home)
{
    for (const std::filesystem::path& folder : {std::filesystem::path(lastSaveFolder), documents, home}) {
        std::error_code error;
        // A folder removed since it was stored (a stick unplugged) would open
        // the dialog wherever the toolkit falls back to.
        if (!folder.empty() && std::filesystem::is_directory(folder, error))
            return folder;
    }
    return {};
}
