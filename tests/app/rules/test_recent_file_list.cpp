// The recent-file list: newest first, four entries, a path once, kept in the
// settings so that the next start finds the same list.
#include "app/rules/recent_file_list.h"
#include "foundation/settings_store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string KEY = "Software\\Torvane\\Torvane\\Recent File List";

std::filesystem::path scratchSettings()
{
    return std::filesystem::temp_directory_path() /
           ("torvane-recent-files-" + std::to_string(::getpid()) + ".ini");
}

using Paths = std::vector<std::string>;

class RecentFileList : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(scratchSettings()); }
};

} // namespace

TEST_F(RecentFileList, NewestFirstAndFourAtMost)
{
    CSettingsStore settings(scratchSettings());
    CRecentFileList list(settings, KEY, 4);
    list.Load();
    EXPECT_TRUE(list.GetEntries().empty());

    for (const char* path : {"/a.cfg", "/b.cfg", "/c.cfg", "/d.cfg", "/e.cfg"})
        EXPECT_TRUE(list.Add(path));
    EXPECT_EQ(list.GetEntries(), (Paths{"/e.cfg", "/d.cfg", "/c.cfg", "/b.cfg"}));

    // A path already there moves up instead of standing twice.
    EXPECT_TRUE(list.Add("/c.cfg"));
    EXPECT_EQ(list.GetEntries(), (Paths{"/c.cfg", "/e.cfg", "/d.cfg", "/b.cfg"}));
    EXPECT_TRUE(list.Add(""));
    EXPECT_EQ(list.GetEntries().size(), std::size_t(4));
}

TEST_F(RecentFileList, TheNextStartFindsTheList)
{
    {
        CSettingsStore settings(scratchSettings());
        CRecentFileList list(settings, KEY, 4);
        EXPECT_TRUE(list.Add("/trucks/old.cfg"));
        EXPECT_TRUE(list.Add("/trucks/new truck.cfg"));
    }
    CSettingsStore settings(scratchSettings());
    EXPECT_EQ(settings.GetString(KEY, "File1", ""), std::string("/trucks/new truck.cfg"));
    EXPECT_EQ(settings.GetString(KEY, "File2", ""), std::string("/trucks/old.cfg"));
    EXPECT_FALSE(settings.GetString(KEY, "File3"));
    CRecentFileList list(settings, KEY, 4);
    list.Load();
    EXPECT_EQ(list.GetEntries(), (Paths{"/trucks/new truck.cfg", "/trucks/old.cfg"}));
}

// Every open of a document adds it to the list: opening the newest one again
// changes nothing, and the settings file is not rewritten (a write replaces
// it by a rename, so it shows as a new inode).
TEST_F(RecentFileList, ReopeningTheNewestFileWritesNothing)
{
    CSettingsStore settings(scratchSettings());
    CRecentFileList list(settings, KEY, 4);
    EXPECT_TRUE(list.Add("/trucks/old.cfg"));
    EXPECT_TRUE(list.Add("/trucks/new truck.cfg"));
    const auto inode = [] {
        struct stat info {};
        return ::stat(scratchSettings().c_str(), &info) == 0 ? info.st_ino : 0;
    };
    const auto written = inode();
    ASSERT_NE(written, 0u);
    EXPECT_TRUE(list.Add("/trucks/new truck.cfg"));
    EXPECT_EQ(inode(), written);
    EXPECT_TRUE(list.Add("/trucks/old.cfg"));
    EXPECT_NE(inode(), written);
}
