// The file dialogs open in the last save folder, else the documents folder,
// else the home folder: never where the program was started from, and never
// in a folder that has gone since it was stored.
#include "foundation/file_folders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct FOLDER_CASE {
    const char* name;
    const char* saved;     // relative to the scratch root; "" for none
    const char* documents; // "" for none
    const char* expected;  // "" for none found
};

class InitialFolderChoice : public ::testing::TestWithParam<FOLDER_CASE> {
protected:
    void SetUp() override
    {
        m_Root = fs::temp_directory_path() / ("torvane-folders-" + std::to_string(::getpid()));
        fs::remove_all(m_Root);
        for (const char* folder : {"saved", "Documents", "home"})
            fs::create_directories(m_Root / folder);
        std::ofstream(m_Root / "a file") << "not a folder";
    }
    void TearDown() override { fs::remove_all(m_Root); }

    fs::path at(const char* relative) const { return *relative ? m_Root / relative : fs::path(); }

    fs::path m_Root;
};

TEST_P(InitialFolderChoice, TakesTheFirstFolderThatIsThere)
{
    const FOLDER_CASE& c = GetParam();
    const fs::path saved = at(c.saved);
    EXPECT_EQ(InitialFileFolder(saved.string(), at(c.documents), at("home")), at(c.expected));
}

const FOLDER_CASE FOLDER_CASES[] = {
    {"LastSaveFolder", "saved", "Documents", "saved"},
    {"DocumentsBeforeTheFirstSave", "", "Documents", "Documents"},
    {"SaveFolderRemovedSinceItWasStored", "gone", "Documents", "Documents"},
    {"SaveFolderThatIsAFile", "a file", "Documents", "Documents"},
    {"HomeWithoutADocumentsFolder", "", "no Documents", "home"},
};

INSTANTIATE_TEST_SUITE_P(FileDialogs, InitialFolderChoice, ::testing::ValuesIn(FOLDER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InitialFolderChoiceWithout, AnyFolderGivesNone)
{
    EXPECT_TRUE(InitialFileFolder("", fs::path(), fs::path()).empty());
}

} // namespace
