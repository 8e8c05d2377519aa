// The language module is taken whole or not at all: a file the program cannot
// read exactly leaves every built-in text in place.
#include "foundation/language_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class LanguageFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Path = std::filesystem::temp_directory_path() / ("torvane-language-" + std::to_string(::getpid()));
    }
    void TearDown() override { std::filesystem::remove(m_Path); }

    std::optional<std::unordered_map<unsigned, std::string>> read(const std::string& contents)
    {
        std::ofstream(m_Path, std::ios::binary) << contents;
        return ReadLanguageFile(m_Path);
    }

    std::filesystem::path m_Path;
};

TEST_F(LanguageFile, TakesEveryTextWithItsEscapes)
{
    const auto texts = read("# Textos del programa\r\n"
                            "\n"
                            "61229\tContrase\xc3\xb1" "a no v\xc3\xa1lida.\r\n"
                            "62802\tError 0x%08x (no se pudieron cargar los datos.)\\nLa aplicaci\xc3\xb3n se cerrar\xc3\xa1.\n"
                            "57540\t\\\\ y \\t\n");
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->size(), 3u);
    EXPECT_EQ(texts->at(61229), "Contrase\xc3\xb1" "a no v\xc3\xa1lida.");
    EXPECT_EQ(texts->at(62802),
              "Error 0x%08x (no se pudieron cargar los datos.)\nLa aplicaci\xc3\xb3n se cerrar\xc3\xa1.");
    EXPECT_EQ(texts->at(57540), "\\ y \t");
}

TEST_F(LanguageFile, AnyLineItCannotReadRefusesTheWholeFile)
{
    const char* const broken[] = {
        ("61229 Contrase\xc3\xb1" "a\n"), // no tab
        "\tsin identificador\n",        // no identifier
        "6122x\ttexto\n",               // not a number
        "99999999999\ttexto\n",         // beyond any identifier
        "61229\tuno\n61229\tdos\n",     // given twice
        "61229\tfin \\\n",              // a backslash at the end
        "61229\t\\q\n",                 // an unknown escape
        "61229\tLatin-1 \xf1\n",        // not UTF-8
    };
    for (const char* contents : broken)
        EXPECT_FALSE(read(std::string("57540\tbien\n") + contents)) << contents;
    EXPECT_FALSE(ReadLanguageFile(m_Path.string() + ".missing"));
}

} // namespace
