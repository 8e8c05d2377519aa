// The version record: what the last run stored, read back by the next run,
// and the comparison that decides whether the release notes are offered.
#include "foundation/settings_store.h"
#include "foundation/version.h"
#include "settings_test_support.h"

#include <climits>

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

const std::string VERSION_KEY = "Software\\Varnholt Derovu Corporation\\Torvane\\Version";

// The stored parts as dotted text, so that a failed check shows a readable version.
std::string Stored(const CVersion& version)
{
    return FormatVersion(version.m_Stored, CVersion::PARTS);
}

// Gives 1 when the running version is newer than the stored one, 0 when they are equal and -1 when
// it is older.
int CompareCurrentWithStored(const CVersion& v)
{
    return CompareVersions(v.m_Current[0], v.m_Current[1], v.m_Current[2], v.m_Current[3], v.m_Stored[0],
                           v.m_Stored[1], v.m_Stored[2], v.m_Stored[3]);
}

class VersionRecord : public SettingsFileTest {};

// The inner block stands for the first run: its store is gone before the second one opens the same
// file, so what the second run sees has come through that file.
TEST_F(VersionRecord, FirstRunStoresNothingYetSoTheRunningVersionIsNewer)
{
    {
        CSettingsStore settings(File());
        CVersion version(settings);
        EXPECT_EQ(Stored(version), "0.0.0.0");
        EXPECT_EQ(FormatVersion(version.m_Current, CVersion::PARTS), "7.1.0.0");

        EXPECT_EQ(version.Init(), 0);
        EXPECT_EQ(version.m_KeyPath, VERSION_KEY);
        EXPECT_EQ(Stored(version), "0.0.0.0");
        EXPECT_EQ(settings.GetString(VERSION_KEY, ""), "0.0.0.0");
        EXPECT_EQ(CompareCurrentWithStored(version), 1);
        EXPECT_EQ(version.StoreCurrent(), 0);
    }
    // The next run finds the running version stored: nothing to offer, nothing written.
    const std::string before = FileText();
    CSettingsStore settings(File());
    CVersion version(settings);
    EXPECT_EQ(version.Init(), 0);
    EXPECT_EQ(Stored(version), "7.1.0.0");
    EXPECT_EQ(CompareCurrentWithStored(version), 0);
    EXPECT_EQ(FileText(), before);
}

struct StoredCase {
    const char* text;
    int read;            // ReadStored's result
    const char* version; // the stored version after Init
};

class StoredTexts : public SettingsFileTest, public ::testing::WithParamInterface<StoredCase> {};

// ReadStored is called first, with the key path set by hand because Init has not run, to see its
// own result. A second object then goes through Init, which succeeds even for a text that
// ReadStored refuses.
TEST_P(StoredTexts, ReadAsTheFieldsBeforeEachDot)
{
    const StoredCase& c = GetParam();
    {
        CSettingsStore settings(File());
        ASSERT_TRUE(settings.SetString(VERSION_KEY, "", c.text));
    }
    CSettingsStore settings(File());
    CVersion version(settings);
    version.m_KeyPath = VERSION_KEY;
    EXPECT_EQ(version.ReadStored(), c.read);

    CVersion again(settings);
    EXPECT_EQ(again.Init(), 0);
    EXPECT_EQ(Stored(again), c.version);
    // A text that could not be read is replaced, so that the next run reads it.
    EXPECT_EQ(CSettingsStore(File()).GetString(VERSION_KEY, "", "?"), c.read == 0 ? c.text : "0.0.0.0");
}

// Each field is read as a number up to the first character that does not fit: " 7x.2b.-3" gives 7,
// 2 and -3, and the missing fourth part is 0. An empty field is 0 and a fifth is ignored. The last
// text has sixteen characters, one more than is read, so it is refused as a whole.
INSTANTIATE_TEST_SUITE_P(Version, StoredTexts,
                         ::testing::Values(StoredCase{"7.1.0.0", 0, "7.1.0.0"},
                                           StoredCase{"7.0.9.0", 0, "7.0.9.0"},
                                           StoredCase{"7.1", 0, "7.1.0.0"}, StoredCase{"", 0, "0.0.0.0"},
                                           StoredCase{" 7x.2b.-3", 0, "7.2.-3.0"},
                                           StoredCase{"7..3", 0, "7.0.3.0"},
                                           StoredCase{"1.2.3.4.5", 0, "1.2.3.4"},
                                           // Fifteen characters are read; the number stops at an int's limit.
                                           StoredCase{"999999999999999", 0, "2147483647.0.0.0"},
                                           StoredCase{"7.100.0.0.0.0.00", VERSION_VALUE_FAILED, "0.0.0.0"}));

TEST_F(VersionRecord, AKeyWithoutTheValueIsOverwritten)
{
    CSettingsStore settings(File());
    ASSERT_TRUE(settings.SetString(VERSION_KEY, "Other", "7.1.0.0"));
    CVersion version(settings);
    version.m_KeyPath = VERSION_KEY;
    // The key exists but lacks its unnamed value, which is a different result from a key that does
    // not exist.
    EXPECT_EQ(version.ReadStored(), VERSION_VALUE_FAILED);
    version.m_KeyPath = VERSION_KEY + "\\Missing";
    EXPECT_EQ(version.ReadStored(), VERSION_KEY_MISSING);

    // Init sets the key path itself, so the value lands under VERSION_KEY and not under the
    // missing key left by the check above.
    EXPECT_EQ(version.Init(), 0);
    EXPECT_EQ(settings.GetString(VERSION_KEY, ""), "0.0.0.0");
}

TEST_F(VersionRecord, SettingsThatCannotBeWrittenAreOnlyReported)
{
    CSettingsStore settings(UnwritableFile());
    CVersion version(settings);
    EXPECT_EQ(version.WriteStored(), VERSION_KEY_MISSING); // before Init there is no key path
    EXPECT_EQ(version.Init(), VERSION_VALUE_FAILED);
    EXPECT_EQ(Stored(version), "0.0.0.0");
    EXPECT_EQ(version.StoreCurrent(), VERSION_VALUE_FAILED);
}

// The first part that differs decides, however large the later ones are: 0.0.0.100000 is older
// than 0.1.0.0. The rows with INT_MAX and INT_MIN rule out packing the parts into one int, and a
// negative part counts as less than 0.
TEST(CompareVersions, PartByPartFromTheFirst)
{
    struct Case {
        int first[4];
        int second[4];
        int result;
    };
    const Case cases[] = {
        {{7, 1, 0, 0}, {7, 1, 0, 0}, 0},
        {{7, 1, 0, 0}, {7, 0, 9, 0}, 1},
        {{7, 0, 9, 0}, {7, 1, 0, 0}, -1},
        {{7, 1, 0, 1}, {7, 1, 0, 0}, 1},
        {{7, 1, 1, 0}, {7, 1, 0, 999}, 1},
        {{7, 100, 0, 0}, {7, 99, 0, 0}, 1},
        {{7, 100, 0, 0}, {8, 0, 0, 0}, -1},
        {{0, 0, 0, 100000}, {0, 1, 0, 0}, -1},
        {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX - 1}, 1},
        {{INT_MIN, 0, 0, 0}, {0, 0, 0, 0}, -1},
        {{300, 0, 0, 0}, {214, 99999, 999, 999}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareVersions(c.first[0], c.first[1], c.first[2], c.first[3], c.second[0], c.second[1],
                                  c.second[2], c.second[3]),
                  c.result)
            << FormatVersion(c.first, 4) << " against " << FormatVersion(c.second, 4);
    }
}

TEST(FormatVersion, OneToFourParts)
{
    const int parts[] = {7, 1, 0, 12};
    const char* expected[] = {"", "7", "7.1", "7.1.0", "7.1.0.12", ""};
    // Counts outside 1 to 4 give an empty text. A count of 5 must be refused before the parts are
    // read, since the array holds only four.
    for (int count = 0; count <= 5; ++count)
        EXPECT_EQ(FormatVersion(parts, count), expected[count]) << count;
    EXPECT_EQ(FormatVersion(parts, -1), "");
}

} // namespace TORVANE_UNITY_ID
} // namespace
