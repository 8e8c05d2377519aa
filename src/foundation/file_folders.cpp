#include "foundation/file_folders.h"

#include "foundation/folder_walk.h"

#include <system_error>

namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& folder)
{
    std::error_code error;
    // A folder removed since it was stored (a stick unplugged) would open
    // the dialog wherever the toolkit falls back to.
    return !folder.empty() && fs::is_directory(folder, error);
}

bool holdsFileOfExtension(const fs::path& folder, const std::string& extension)
{
    bool holds = false;
    static_cast<void>(WalkFolder(folder, [&](const fs::directory_entry& entry) {
        std::error_code ec;
        holds = entry.path().extension() == extension && entry.is_regular_file(ec);
        return !holds;
    }));
    return holds;
}

// Both paths as the file system resolves them, so that a link or a ".."
// on the way does not hide that one lies in the other.
bool liesIn(const fs::path& file, const fs::path& folder)
{
    std::error_code ec;
    const fs::path parent = fs::weakly_canonical(file, ec).parent_path();
    if (ec)
        return false;
    const fs::path resolved = fs::weakly_canonical(folder, ec);
    return !ec && parent == resolved;
}

} // namespace

fs::path InitialFileFolder(const FILE_DIALOG_PLACES& places, const std::string& openExtension)
{
    fs::path own;
    for (const fs::path& folder : {fs::path(places.lastFolder), places.documents, places.home}) {
        if (isFolder(folder)) {
            own = folder;
            break;
        }
    }
    if (openExtension.empty() || (!own.empty() && holdsFileOfExtension(own, openExtension)))
        return own;
    if (isFolder(places.samples) && holdsFileOfExtension(places.samples, openExtension))
        return places.samples;
    return own;
}

fs::path OwnFolderOfChosenFile(const fs::path& chosen, const fs::path& samples)
{
    if (chosen.empty() || (!samples.empty() && liesIn(chosen, samples)))
        return {};
    return chosen.parent_path();
}
