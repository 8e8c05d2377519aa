/*
 * These tests check a settings store that keeps named values under backslash-separated keys in a
 * text file, and the atomic file write. Many of them write through one CSettingsStore and read
 * through a second one on the same path, so that what is compared has been through the disk and
 * not just through memory. The fixture gives each test its own folder. Setters save at once unless
 * they run inside Change, which saves when its outermost call ends. A file that does not parse is
 * moved to a .bad name beside it before anything new is saved.
 */
#include "foundation/atomic_file.h"
#include "foundation/settings_store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {
namespace TORVANE_UNITY_ID {

const std::string kVersionKey = "Software\\Varnholt Derovu Corporation\\Torvane\\Version";
// Tests append "\\A" to this to get a key below it, and a bare "X" to get a sibling with the same
// prefix.
const std::string kFeaturesKey = "Software\\Varnholt Derovu Corporation\\Torvane\\Features";

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name keep tests that run at the same time out of each other's
        // files.
        m_Dir = std::filesystem::temp_directory_path() /
                ("torvane-settings-" + std::to_string(::getpid()) + "-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run with the same process id may have left, since TearDown
        // would not have run then.
        std::filesystem::remove_all(m_Dir);
        // The "nested" folder is deliberately not created here, so a first save succeeds only if
        // the store makes the missing folders itself.
        m_File = m_Dir / "nested" / "settings.ini";
    }
    void TearDown() override { std::filesystem::remove_all(m_Dir); }

    std::filesystem::path m_Dir;
    std::filesystem::path m_File;
};

// Binary mode keeps line endings and NULs as they are, so contents compare byte for byte. A
// missing file reads as an empty string, so this cannot tell the two apart.
std::string readAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(SettingsStoreTest, ValuesSurviveAReload)
{
    {
        CSettingsStore store(m_File);
        // Without a default argument the getter returns an empty result for a value that is
        // absent, which callers can tell from one stored as empty text.
        EXPECT_FALSE(store.GetString(kVersionKey, "Version"));
        EXPECT_TRUE(store.SetString(kVersionKey, "Version", "1.4.2"));
        EXPECT_TRUE(store.SetInt(kFeaturesKey + "\\Acceleration", "Count", 12));
        // The name contains the separator and the value a line break, a backslash and another
        // separator, so they survive only if the file format escapes them.
        EXPECT_TRUE(store.SetString(kFeaturesKey + "\\Odd", "a=b", "line\nbreak \\ and = sign"));
    }
    CSettingsStore again(m_File);
    EXPECT_EQ(again.GetString(kVersionKey, "Version", ""), "1.4.2");
    EXPECT_EQ(again.GetInt(kFeaturesKey + "\\Acceleration", "Count", 0), 12);
    EXPECT_EQ(again.GetString(kFeaturesKey + "\\Odd", "a=b", ""), "line\nbreak \\ and = sign");
    // Subkeys come back as their last path part, not as full paths.
    EXPECT_EQ(again.SubKeys(kFeaturesKey), (std::vector<std::string>{"Acceleration", "Odd"}));
    // This key was never created by itself; it exists because there are keys below it.
    EXPECT_TRUE(again.HasKey("Software\\Varnholt Derovu Corporation"));
}

TEST_F(SettingsStoreTest, DeleteKeyRemovesEverythingBelow)
{
    CSettingsStore store(m_File);
    ASSERT_TRUE(store.SetInt(kFeaturesKey + "\\A", "Count", 1));
    ASSERT_TRUE(store.SetInt(kFeaturesKey + "\\B", "Count", 2));
    ASSERT_TRUE(store.SetInt(kFeaturesKey + "X", "Count", 3)); // a sibling that merely shares the prefix
    ASSERT_TRUE(store.DeleteKey(kFeaturesKey));
    CSettingsStore again(m_File);
    // A key counts as present while anything lies below it, so this also shows that both A and B
    // are gone from the file.
    EXPECT_FALSE(again.HasKey(kFeaturesKey));
    EXPECT_EQ(again.GetInt(kFeaturesKey + "X", "Count", 0), 3);
}

TEST_F(SettingsStoreTest, NonNumbersAreNotInts)
{
    CSettingsStore store(m_File);
    // The whole text has to be a number: the leading 12 is not taken, and the caller's default
    // applies.
    ASSERT_TRUE(store.SetString(kVersionKey, "Build", "12a"));
    EXPECT_FALSE(store.GetInt(kVersionKey, "Build"));
    EXPECT_EQ(store.GetInt(kVersionKey, "Build", -1), -1);
}

TEST_F(SettingsStoreTest, EnvironmentChoosesTheFile)
{
    EXPECT_EQ(CSettingsStore::DefaultPath().filename(), "settings.ini");
    setenv("TORVANE_CONFIG_HOME", m_Dir.c_str(), 1);
    // The path is worked out on each call, because the answer follows the variable even though
    // DefaultPath was already asked above.
    EXPECT_EQ(CSettingsStore::DefaultPath(), m_Dir / "settings.ini");
}

TEST_F(SettingsStoreTest, AtomicWriteReplacesWholeOrNotAtAll)
{
    // WriteFileAtomically does not create folders, unlike the store; the write into "missing"
    // below fails for that reason and names the path in its error.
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
    // Only file.txt may remain, so the count covers temporary files from both successful writes
    // and from the failed one.
    EXPECT_EQ(entries, 1);
}

// The what text becomes part of the test's name and so must stay unique once its punctuation is
// replaced. The contents are a std::string because some cases hold NUL bytes.
struct ParseCase {
    const char* what;
    std::string text;
    bool parses;
};

class SettingsFileText : public SettingsStoreTest, public ::testing::WithParamInterface<ParseCase> {};

// A file the store cannot make sense of is kept aside, never replaced by a run
// that could not read it; that run starts from defaults and saves normally.
TEST_P(SettingsFileText, AFileThatDoesNotParseIsKeptAside)
{
    const ParseCase& c = GetParam();
    std::filesystem::create_directories(m_File.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the store opens it.
    std::ofstream(m_File, std::ios::binary) << c.text;
    auto bad = m_File;
    bad += ".bad";

    CSettingsStore store(m_File);
    // The constructor has already read the file, and moved it aside if need be, by the time this
    // is asked.
    EXPECT_EQ(store.FoundDamage(), !c.parses);
    if (c.parses) {
        EXPECT_TRUE(store.Load());
        EXPECT_EQ(store.GetString("k", "x", "?"), "1");
        EXPECT_FALSE(std::filesystem::exists(bad));
        return;
    }
    EXPECT_EQ(readAll(bad), c.text);
    EXPECT_FALSE(std::filesystem::exists(m_File));
    // Nothing is kept from a damaged file, not even values read before the bad line: several cases
    // start with a valid [k] and x=1.
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_TRUE(store.SetString("k", "x", "2"));
    EXPECT_EQ(CSettingsStore(m_File).GetString("k", "x", "?"), "2");
    EXPECT_EQ(readAll(bad), c.text);

    // Reading it again later says so, and keeps the newer bad file.
    std::ofstream(m_File, std::ios::binary) << c.text << "again";
    // Loading again in the same store repeats the check. The newer damaged file replaces the
    // earlier .bad, so only the latest one is held.
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(readAll(bad), c.text + "again");
}

// Carriage returns, blank lines and comments are accepted, while one unexplained line rejects the
// file. Texts with NULs pass an explicit length, since a plain literal would be cut at the first
// one; the 9 counts every byte up to the final line break. In the binary case the literal is split
// after \x7f because the E that follows is a hex digit and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(Settings, SettingsFileText,
                         ::testing::Values(ParseCase{"written by the store", "; comment\n[k]\nx=1\n", true},
                                           ParseCase{"hand-edited", "; mine\n\n  \t\n[k]\r\nx=1\r\n", true},
                                           ParseCase{"a value before any key", "x=1\n[k]\nx=1\n", false},
                                           ParseCase{"a line that is no value", "[k]\nx=1\ngarbage\n", false},
                                           // A key line joined to its first value: read as a value
                                           // of the key above, it moved that key's values there.
                                           ParseCase{"a key line with more after it",
                                                     "[k]\nx=1\n[j]y=2\nx=3\n", false},
                                           ParseCase{"a key line cut short", "[k]\nx=1\n[j\nx=3\n", false},
                                           // A value joined to the key line below it: the values
                                           // that follow land in the key above, twice.
                                           ParseCase{"a value met twice", "[k]\nx=1y[j]\nx=1\n", false},
                                           ParseCase{"a key met twice", "[k]\nx=1\n[j]\n[k]\ny=2\n", false},
                                           ParseCase{"a NUL", std::string("[k]\nx=1\0\n", 9), false},
                                           ParseCase{"binary",
                                                     std::string("\x7f"
                                                                 "ELF\x02\x01\x01\0\0\n\x03\0>\0",
                                                                 15),
                                                     false}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names. The cast matters because isalnum is undefined for negative
                             // char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST_F(SettingsStoreTest, AFileThatCannotBeKeptAsideIsNeverWritten)
{
    std::filesystem::create_directories(m_File.parent_path());
    const std::string damaged = "[k]\nx=1\nnot a value\n";
    std::ofstream(m_File, std::ios::binary) << damaged;
    auto bad = m_File;
    bad += ".bad";
    std::filesystem::create_directories(bad / "in the way"); // a file cannot be renamed over it

    CSettingsStore store(m_File);
    // The setter's result tells whether the value was saved, not whether it was taken. With no way
    // to move the damaged file aside, the store refuses to write over it.
    EXPECT_FALSE(store.SetString("k", "x", "2"));
    EXPECT_EQ(store.GetString("k", "x", "?"), "2"); // kept in memory for the run
    EXPECT_EQ(readAll(m_File), damaged);
}

TEST_F(SettingsStoreTest, NamesThatLookLikeKeysOrCommentsRoundTrip)
{
    {
        CSettingsStore store(m_File);
        // Written unescaped, this would give a line that starts with [ and ends with ], just like
        // a key line.
        ASSERT_TRUE(store.SetString("k", "[not a key]", "x]"));
        ASSERT_TRUE(store.SetString("k", ";not a comment", "y"));
        ASSERT_TRUE(store.SetString("k", "", "unnamed"));
    }
    CSettingsStore again(m_File);
    EXPECT_TRUE(again.Load());
    // The names come back in byte order, not in the order they were set: empty, then the
    // semicolon, then the bracket.
    EXPECT_EQ(again.ValueNames("k"), (std::vector<std::string>{"", ";not a comment", "[not a key]"}));
    EXPECT_EQ(again.GetString("k", "[not a key]", "?"), "x]");
    EXPECT_EQ(again.GetString("k", "", "?"), "unnamed");
}

TEST_F(SettingsStoreTest, AChangeIsWrittenOnceAtItsEnd)
{
    CSettingsStore store(m_File);
    EXPECT_TRUE(store.Change([] {})); // nothing changed: no file
    EXPECT_FALSE(std::filesystem::exists(m_File));

    EXPECT_TRUE(store.Change([&] {
        EXPECT_TRUE(store.CreateKey(kFeaturesKey));
        EXPECT_TRUE(store.SetInt(kFeaturesKey + "\\A", "Count", 1));
        // The inner Change must not save when it ends; the check after it finds no file yet, and
        // the single write comes when the outer call returns.
        EXPECT_TRUE(store.Change([&] { EXPECT_TRUE(store.SetInt(kFeaturesKey + "\\B", "Count", 2)); }));
        EXPECT_FALSE(std::filesystem::exists(m_File));
    }));
    CSettingsStore again(m_File);
    EXPECT_TRUE(again.HasKey(kFeaturesKey));
    EXPECT_EQ(again.GetInt(kFeaturesKey + "\\B", "Count", 0), 2);

    std::filesystem::create_directories(m_Dir);
    std::ofstream(m_Dir / "settings.ini") << "x";
    CSettingsStore unwritable(m_Dir / "settings.ini" / "x" / "settings.ini"); // its folder is a file
    // Inside a change the setter returns true because nothing has been written yet. The failed
    // save shows only in the result of Change, and the value stays in memory.
    EXPECT_FALSE(unwritable.Change([&] { EXPECT_TRUE(unwritable.SetInt("k", "x", 1)); }));
    EXPECT_EQ(unwritable.GetInt("k", "x", 0), 1);
}

// Opening a document stored its recent-file entry again, unchanged, and the
// whole file was rewritten and synced each time; the file is replaced by a
// rename, so a write shows as a new inode.
TEST_F(SettingsStoreTest, AValueSetAgainUnchangedWritesNothing)
{
    CSettingsStore store(m_File);
    ASSERT_TRUE(store.SetString(kVersionKey, "Current", "7.1.0.0"));
    ASSERT_TRUE(store.SetInt(kVersionKey, "Runs", 3));
    // Returns 0 if the file cannot be examined, which is why the first result is asserted to be
    // nonzero: otherwise two failures would compare as equal.
    const auto inode = [&] {
        struct stat info {};
        return ::stat(m_File.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    const auto written = inode();
    ASSERT_NE(written, 0u);
    EXPECT_TRUE(store.SetString(kVersionKey, "Current", "7.1.0.0"));
    EXPECT_TRUE(store.Change([&] {
        EXPECT_TRUE(store.SetInt(kVersionKey, "Runs", 3));
        // Deleting a value that was never set succeeds and does not count as a change, so this
        // batch has nothing to save.
        EXPECT_TRUE(store.DeleteValue(kVersionKey, "Never set"));
    }));
    EXPECT_EQ(inode(), written);
    EXPECT_TRUE(store.SetInt(kVersionKey, "Runs", 4));
    // The replacement is complete before it is renamed over the old file, so both exist at once
    // and cannot share an inode.
    EXPECT_NE(inode(), written);
    EXPECT_EQ(CSettingsStore(m_File).GetInt(kVersionKey, "Runs", 0), 4);
}

TEST_F(SettingsStoreTest, CreateKeyMakesAnEmptyKeyThatSurvives)
{
    {
        CSettingsStore store(m_File);
        // A key without values needs a line of its own in the file, as there is no value under it
        // from which a reload could infer it.
        EXPECT_TRUE(store.CreateKey(kFeaturesKey));
    }
    CSettingsStore again(m_File);
    EXPECT_TRUE(again.HasKey(kFeaturesKey));
    EXPECT_TRUE(again.ValueNames(kFeaturesKey).empty());
}

} // namespace TORVANE_UNITY_ID
} // namespace
