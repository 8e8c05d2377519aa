// The shipped files are found beside the program in a build tree and in the
// installation's data folder otherwise, never in the current folder.
#include "foundation/installed_files.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// A scratch tree: a program folder, a current folder, and room for an
// installation's data folder.
class ScratchInstallation : public ::testing::Test {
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

class InstalledFileSearch : public ScratchInstallation,
                            public ::testing::WithParamInterface<INSTALLED_FILE_CASE> {};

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

// Where the Dynamometer's and the batch tests' open dialogs start: the
// user's own folder once it holds a file of the kind, else the examples.
struct EXAMPLE_FOLDER_CASE {
    const char* name;
    const char* ownFiles;  // files in the user's folder, blank-separated; null: no such folder
    bool samplesThere;
    const char* expected;  // "own" or "samples"
};

class ExampleFolder : public ScratchInstallation, public ::testing::WithParamInterface<EXAMPLE_FOLDER_CASE> {};

TEST_P(ExampleFolder, StartsWhereTheUserFindsAFileOfTheKind)
{
    const EXAMPLE_FOLDER_CASE& c = GetParam();
    const fs::path own = m_Root / "own";
    const fs::path samples = Installed() / "samples";
    if (c.ownFiles) {
        fs::create_directories(own);
        std::string names = c.ownFiles;
        for (std::size_t start = 0; start < names.size();) {
            const std::size_t end = std::min(names.find(' ', start), names.size());
            if (end > start)
                Touch(own / names.substr(start, end - start));
            start = end + 1;
        }
    }
    if (c.samplesThere)
        Touch(samples / "Regional delivery.lpf");
    const fs::path expected = std::string(c.expected) == "own" ? own : samples;
    EXPECT_EQ(ExampleStartFolder(own, ".lpf", samples), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ExampleFolder,
    ::testing::Values(
        EXAMPLE_FOLDER_CASE{"OwnProfile", "trip.lpf", true, "own"},
        EXAMPLE_FOLDER_CASE{"OnlyOtherKinds", "truck.cfg trip.lpf.txt", true, "samples"},
        EXAMPLE_FOLDER_CASE{"EmptyFolder", "", true, "samples"},
        EXAMPLE_FOLDER_CASE{"NoFolderYet", nullptr, true, "samples"},
        EXAMPLE_FOLDER_CASE{"NoExamplesInstalled", "", false, "own"}),
    [](const ::testing::TestParamInfo<EXAMPLE_FOLDER_CASE>& info) { return std::string(info.param.name); });

TEST(ExampleFolderWithoutAFolder, AUserWhoNeverSavedGetsTheExamples)
{
    const fs::path samples = fs::temp_directory_path();
    EXPECT_EQ(ExampleStartFolder({}, ".tvn", samples), samples);
    EXPECT_EQ(ExampleStartFolder({}, ".tvn", samples / "not-there-at-all"), fs::path());
}

} // namespace
