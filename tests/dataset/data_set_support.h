#pragma once
// A complete data folder for the tests of the data-file manager and of what
// reads all its tables, assembled from fixture folders.
#include <filesystem>
#include <vector>

// Copies every file of each folder, in the order given (a later folder's file
// replaces an earlier one's), subfolders kept: names ending in "U.csv" go to
// the user folder, the rest to the data folder.
inline void CopyDataSet(const std::vector<std::filesystem::path>& folders,
                        const std::filesystem::path& dataFolder, const std::filesystem::path& userFolder)
{
    namespace fs = std::filesystem;
    for (const fs::path& root : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file())
                continue;
            const bool user = entry.path().filename().string().ends_with("U.csv");
            const fs::path target = (user ? userFolder : dataFolder) / fs::relative(entry.path(), root);
            fs::create_directories(target.parent_path());
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        }
    }
}
