// The language module is looked for in the current folder first, then where
// the program's shipped files are; anything but a file of that name is passed by.
#include "foundation/language_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class LanguageFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Root = fs::temp_directory_path() / ("torvane-language-" + std::to_string(::getpid()));
        fs::create_directories(m_Root / "work");
        fs::create_directories(m_Root / "prefix" / "bin");
    }
    void TearDown() override { fs::remove_all(m_Root); }

    fs::path put(const fs::path& folder)
    {
        fs::create_directories(m_Root / folder);
        const fs::path file = m_Root / folder / LANGUAGE_FILE_NAME;
        std::ofstream(file, std::ios::binary) << "qm";
        return file;
    }
    std::optional<fs::path> find() const
    {
        return FindLanguageFile(m_Root / "work", m_Root / "prefix" / "bin");
    }

    fs::path m_Root;
};

TEST_F(LanguageFile, TheCurrentFolderComesFirstThenTheShippedFiles)
{
    EXPECT_FALSE(find()) << "no module anywhere";

    const fs::path installed = put("prefix/share/torvane");
    EXPECT_EQ(find(), installed);
    const fs::path beside = put("prefix/bin");
    EXPECT_EQ(find(), beside) << "beside the program before the installation's data folder";
    const fs::path current = put("work");
    EXPECT_EQ(find(), current);
    EXPECT_EQ(FindLanguageFile(fs::path(), m_Root / "prefix" / "bin"), beside)
        << "a current folder that could not be read is not looked at";
}

TEST_F(LanguageFile, AFolderOfThatNameIsNoModule)
{
    fs::create_directories(m_Root / "work" / LANGUAGE_FILE_NAME);
    EXPECT_FALSE(find());
    const fs::path beside = put("prefix/bin");
    EXPECT_EQ(find(), beside);
}

} // namespace
