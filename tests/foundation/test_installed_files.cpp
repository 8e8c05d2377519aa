// The shipped files are found beside the program in a build tree and in the
// installation's data folder otherwise, never in the current folder.
#include "foundation/installed_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Which of the places holds the file, and where it is expected to be found.
enum class Place { None, Beside, Installed, BesideAndInstalled, InstalledFolderOnly };
enum class Found { Beside, Installed };

struct INSTALLED_FILE_CASE {
    const char* name;
    Place place;
    Found found;
};

class InstalledFileSearch : public ::testing::TestWithParam<INSTALLED_FILE_CASE> {
protected:
    void SetUp() override
    {
        m_Root = fs::temp_directory_path() / ("torvane-installed-" + std::to_string(::getpid()));
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "bin");
        fs::create_directories(m_Root / "work");
    }
    void TearDown() override { fs::remove_all(m_Root); }

    fs::path Program() const { return m_Root / "bin"; }
    fs::path Installed() const { return m_Root / "share" / "torvane"; }
    static void Touch(const fs::path& path)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x\n";
    }

    fs::path m_Root;
};

TEST(InstalledFiles, TheInstallationsDataFolderIsShareTorvaneBesideTheProgramsFolder)
{
    EXPECT_EQ(GetInstallationDataFolder("/opt/tv/bin"), fs::path("/opt/tv/share/torvane"));
    EXPECT_EQ(GetInstallationDataFolder("/usr/bin/"), fs::path("/usr/share/torvane"));
}

TEST_P(InstalledFileSearch, FindsTheFileWhereTheLayoutKeepsIt)
{
    const INSTALLED_FILE_CASE& c = GetParam();
    const std::string name = "help/index.html";
    if (c.place == Place::Beside || c.place == Place::BesideAndInstalled)
        Touch(Program() / name);
    if (c.place == Place::Installed || c.place == Place::BesideAndInstalled)
        Touch(Installed() / name);
    if (c.place == Place::InstalledFolderOnly)
        fs::create_directories(Installed());
    // A file of the same name in the current folder is someone else's.
    Touch(m_Root / "work" / name);
    const fs::path saved = fs::current_path();
    fs::current_path(m_Root / "work");

    const fs::path found = FindInstalledFile(name, Program());
    fs::current_path(saved);
    EXPECT_EQ(found, (c.found == Found::Beside ? Program() : Installed()) / name);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, InstalledFileSearch,
    ::testing::Values(
        INSTALLED_FILE_CASE{"BuildTree", Place::Beside, Found::Beside},
        INSTALLED_FILE_CASE{"BesideWinsOverTheInstallation", Place::BesideAndInstalled, Found::Beside},
        INSTALLED_FILE_CASE{"Installation", Place::Installed, Found::Installed},
        INSTALLED_FILE_CASE{"MissingFromAnInstallation", Place::InstalledFolderOnly, Found::Installed},
        INSTALLED_FILE_CASE{"MissingEverywhere", Place::None, Found::Beside}),
    [](const ::testing::TestParamInfo<INSTALLED_FILE_CASE>& info) { return std::string(info.param.name); });

} // namespace
