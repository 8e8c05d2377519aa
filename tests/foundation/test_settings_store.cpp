#include "foundation/atomic_file.h"
#include "foundation/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const std::string kVersionKey = "Software\\Varnholt Derovu Corporation\\Torvane\\Version";
const std::string kFeaturesKey = "Software\\Varnholt Derovu Corporation\\Torvane\\Features";

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Dir = std::filesystem::temp_directory_path() /
                ("torvane-settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_Dir);
        m_File = m_Dir / "nested" / "settings.ini";
    }
    void TearDown() override { std::filesystem::remove_all(m_Dir); }

    std::filesystem::path m_Dir;
    std::filesystem::path m_File;
};

std::string readAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST_F(SettingsStoreTest, ValuesSurviveAReload)
{
    {
        CSettingsStore store(m_File);
        EXPECT_FALSE(store.GetString(kVersionKey, "Version"));
        EXPECT_TRUE(store.SetString(kVersionKey, "Version", "1.4.2"));
        EXPECT_TRUE(store.SetInt(kFeaturesKey + "\\Acceleration", "Count", 12));
        EXPECT_TRUE(store.SetString(kFeaturesKey + "\\Odd", "a=b", "line\nbreak \\ and = sign"));
    }
    CSettingsStore again(m_File);
    EXPECT_EQ(again.GetString(kVersionKey, "Version", ""), "1.4.2");
    EXPECT_EQ(again.GetInt(kFeaturesKey + "\\Acceleration", "Count", 0), 12);
    EXPECT_EQ(again.GetString(kFeaturesKey + "\\Odd", "a=b", ""), "line\nbreak \\ and = sign");
    EXPECT_EQ(again.SubKeys(kFeaturesKey), (std::vector<std::string>{"Acceleration", "Odd"}));
    EXPECT_TRUE(again.HasKey("Software\\Varnholt Derovu Corporation"));
}

TEST_F(SettingsStoreTest, DeleteKeyRemovesEverythingBelow)
{
    CSettingsStore store(m_File);
    store.SetInt(kFeaturesKey + "\\A", "Count", 1);
    store.SetInt(kFeaturesKey + "\\B", "Count", 2);
    store.SetInt(kFeaturesKey + "X", "Count", 3); // a sibling that merely shares the prefix
    store.DeleteKey(kFeaturesKey);
    CSettingsStore again(m_File);
    EXPECT_FALSE(again.HasKey(kFeaturesKey));
    EXPECT_EQ(again.GetInt(kFeaturesKey + "X", "Count", 0), 3);
}

TEST_F(SettingsStoreTest, NonNumbersAreNotInts)
{
    CSettingsStore store(m_File);
    store.SetString(kVersionKey, "Build", "12a");
    EXPECT_FALSE(store.GetInt(kVersionKey, "Build"));
    EXPECT_EQ(store.GetInt(kVersionKey, "Build", -1), -1);
}

TEST_F(SettingsStoreTest, EnvironmentChoosesTheFile)
{
    EXPECT_EQ(CSettingsStore::DefaultPath().filename(), "settings.ini");
    setenv("TORVANE_CONFIG_HOME", m_Dir.c_str(), 1);
    EXPECT_EQ(CSettingsStore::DefaultPath(), m_Dir / "settings.ini");
}

TEST_F(SettingsStoreTest, AtomicWriteReplacesWholeOrNotAtAll)
{
    std::filesystem::create_directories(m_Dir);
    const auto target = m_Dir / "file.txt";
    ASSERT_TRUE(WriteFileAtomically(target, "first"));
    ASSERT_TRUE(WriteFileAtomically(target, "second"));
    EXPECT_EQ(readAll(target), "second");

    std::string error;
    EXPECT_FALSE(WriteFileAtomically(m_Dir / "missing" / "file.txt", "x", &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    // No temporary files are left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(m_Dir))
        ++entries;
    EXPECT_EQ(entries, 1);
}
