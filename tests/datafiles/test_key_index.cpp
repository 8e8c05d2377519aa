// Records are found through a key index that the record operations keep up to
// date. A seeded run of adds, renames and deletes over a small key space
// (letter case, twins brought by the file, keys that come and go) must find,
// after every step, exactly the record that a search from the head of the all
// list finds, and give the result codes that search implies.
#include "data_file_test_support.h"

#include "datafiles/axle_data_file.h"
#include "datafiles/record_codec.h"

#include <random>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

CAxleData axle(const std::string& manufacturer, int drives, double ratio)
{
    CAxleData r;
    r.m_Manufacturer = manufacturer;
    r.m_NDriveAxles = drives;
    r.m_Ratio = ratio;
    return r;
}

bool sameKey(const CAxleData& a, const CAxleData& b)
{
    return record_codec::EqualsNoCase(a.m_Manufacturer, b.m_Manufacturer) &&
           a.m_NDriveAxles == b.m_NDriveAxles && a.m_Ratio == b.m_Ratio;
}

// The first record of the all list with key's key, by a plain search.
const CAxleData* firstWithKey(const CAxleDataFile& table, const CAxleData& key)
{
    for (int i = 0; i < table.GetCount(); ++i) {
        const CAxleData* record = table.m_MasterList.GetAt(i);
        if (record && sameKey(*record, key))
            return record;
    }
    return nullptr;
}

} // namespace

using KeyIndex = DataFolderTest;

TEST_F(KeyIndex, FindsWhatASearchFromTheHeadFindsThroughAddsRenamesAndDeletes)
{
    // Twins: the same key twice in the base part, and once more in another
    // letter case in the user part.
    WriteData("Axle.csv", "Manufacturer,NDriveAxles,Ratio\nA,1,3.42\nA,1,3.42\nB,2,4.1\n");
    WriteUser("AxleU.csv", "Manufacturer,NDriveAxles,Ratio\na,1,3.42\nC,1,3.55\n");
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);

    const std::vector<CAxleData> keys = [] {
        std::vector<CAxleData> all;
        for (const char* maker : {"A", "a", "B", "c", "D"})
            for (int drives : {1, 2})
                for (double ratio : {3.42, 3.55, 4.1})
                    all.push_back(axle(maker, drives, ratio));
        return all;
    }();
    std::mt19937 random(20261214);
    auto anyKey = [&] {
        return keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)];
    };

    for (int step = 0; step < 600; ++step) {
        const int operation = std::uniform_int_distribution<int>(0, 2)(random);
        CAxleData first = anyKey();
        CAxleData second = anyKey();
        const CAxleData* existing = firstWithKey(table, first);
        if (operation == 0) {
            EXPECT_EQ(table.AddAxle(first, false), existing ? ADD_KEY_EXISTS : DF_SUCCESS) << "step " << step;
        } else if (operation == 1) {
            const CAxleData* holder = firstWithKey(table, second);
            const int expected = holder && holder != existing ? MODIFY_KEY_TAKEN
                                 : !existing                  ? MODIFY_NOT_FOUND
                                                              : DF_SUCCESS;
            EXPECT_EQ(table.ModifyAxle(first, second, false), expected) << "step " << step;
        } else {
            EXPECT_EQ(table.DeleteAxle(first, false), existing ? DF_SUCCESS : DELETE_NOT_FOUND)
                << "step " << step;
        }
        for (const auto& key : keys)
            ASSERT_EQ(table.FindAxle(key), firstWithKey(table, key))
                << "step " << step << ": " << key.m_Manufacturer << "," << key.m_NDriveAxles << ","
                << key.m_Ratio;
    }
}

TEST_F(KeyIndex, ATwinTakesOverWhenTheFirstIsDeletedOrRenamed)
{
    WriteData("Axle.csv", "Manufacturer,NDriveAxles,Ratio\nDana,1,3.7\nDANA,1,3.7\ndana,1,3.7\n");
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    const CAxleData key = axle("Dana", 1, 3.7);
    EXPECT_EQ(table.FindAxle(key), table.m_MasterList.GetAt(0));
    ASSERT_EQ(table.DeleteAxle(key, false), DF_SUCCESS);
    EXPECT_EQ(table.FindAxle(key)->m_Manufacturer, "DANA");
    CAxleData renamed = axle("Eaton", 1, 3.7);
    ASSERT_EQ(table.ModifyAxle(key, renamed, false), DF_SUCCESS);
    EXPECT_EQ(table.FindAxle(key)->m_Manufacturer, "dana");
    EXPECT_EQ(table.FindAxle(renamed)->m_Manufacturer, "Eaton");
}

// Each entry knows its part: records added go to the user part, loaded ones
// keep theirs, and a save splits the all list by those marks.
TEST_F(KeyIndex, EveryEntryKnowsItsPart)
{
    WriteData("Axle.csv", "Manufacturer,NDriveAxles,Ratio\nDana,1,3.7\n");
    WriteUser("AxleU.csv", "Manufacturer,NDriveAxles,Ratio\nCustom,1,5.29\n");
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    CAxleData added = axle("Spicer", 2, 3.91);
    ASSERT_EQ(table.AddAxle(added, true), DF_SUCCESS) << Problems(table);
    EXPECT_FALSE(table.IsUserRecord(table.FindAxle(axle("Dana", 1, 3.7))));
    EXPECT_TRUE(table.IsUserRecord(table.FindAxle(axle("Custom", 1, 5.29))));
    EXPECT_TRUE(table.IsUserRecord(table.FindAxle(added)));
    EXPECT_FALSE(table.IsUserRecord(nullptr));
    EXPECT_EQ(ReadUser("AxleU.csv"), "Manufacturer,NDriveAxles,Ratio\nCustom,1,5.29\nSpicer,2,3.91\n");

    CAxleDataFile reloaded;
    ASSERT_EQ(reloaded.Load(), 0);
    EXPECT_EQ(reloaded.GetCount(), 3);
    EXPECT_TRUE(reloaded.IsUserRecord(reloaded.FindAxle(added)));
}

} // namespace TORVANE_UNITY_ID
} // namespace
