// An installed data folder is read-only. Its base caches then live in a folder
// of the user's cache, and nothing about the tables may tell the difference:
// they load, user records save and reload, and every value, to the last bit,
// is what a writable folder gives.
#include "data_file_test_support.h"

#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"

#include <bit>
#include <set>

#include <sys/stat.h>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// Every field of a record as text, doubles by their bits.
struct ExactDump {
    std::string text;
    void Int(const char*, int& v, CacheInt, unsigned = FIELD_PLAIN) { text += std::to_string(v) + ';'; }
    void Double(const char*, double& v, unsigned = FIELD_PLAIN) { bits(v); }
    void Double8(const char*, double& v) { bits(v); }
    void Bool(const char*, bool& v) { text += v ? "1;" : "0;"; }
    void Text(const char*, std::string& v, int, unsigned = FIELD_PLAIN) { text += v + ';'; }
    void Doubles(const char*, double* v, int n)
    {
        for (int i = 0; i < n; ++i)
            bits(v[i]);
    }
    void bits(double v) { text += std::to_string(std::bit_cast<std::uint64_t>(v)) + ';'; }
};

template <class Table> std::vector<std::string> dump(Table& table)
{
    std::vector<std::string> out;
    for (int i = 0; i < table.GetCount(); ++i) {
        typename Table::Record r;
        EXPECT_EQ(table.GetRecord(r, i), 0);
        ExactDump d;
        r.Describe(d);
        out.push_back((table.IsUserRecord(table.m_MasterList.GetAt(i)) ? "user;" : "base;") + d.text);
    }
    return out;
}

template <class Table> std::vector<std::string> loaded()
{
    Table table;
    EXPECT_EQ(table.Load(), 0) << Problems(table);
    return dump(table);
}

std::set<std::string> listing(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string() + ":" + ReadFileBytes(entry.path()));
    return names;
}

} // namespace

class ReadOnlyData : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        CopyFixture("engine");
        CopyFixture("fuel-map");
        // What a writable data folder gives, to compare with.
        m_Engines = loaded<CEngineDataFile>();
        m_Maps = loaded<CFuelMapDataFile>();
        std::filesystem::remove(DataDir() / "Engine.dat");
        std::filesystem::remove(DataDir() / "FuelMap.dat");
    }
    void TearDown() override
    {
        ::chmod(DataDir().c_str(), 0755);
        DataFolderTest::TearDown();
    }

    std::vector<std::string> m_Engines;
    std::vector<std::string> m_Maps;
};

TEST_F(ReadOnlyData, TablesLoadAndUserRecordsSaveAsFromAWritableFolder)
{
    ASSERT_EQ(::chmod(DataDir().c_str(), 0555), 0);
    KeepBaseCachesIn(CacheDir());
    const auto before = listing(DataDir());

    CEngineDataFile engines;
    ASSERT_EQ(engines.Load(), 0) << Problems(engines);
    EXPECT_TRUE(engines.GetProblems().empty()) << Problems(engines);
    EXPECT_EQ(dump(engines), m_Engines);
    EXPECT_EQ(loaded<CFuelMapDataFile>(), m_Maps);
    EXPECT_TRUE(std::filesystem::exists(CacheDir() / "Engine.dat"));
    EXPECT_TRUE(std::filesystem::exists(CacheDir() / "FuelMap.dat"));

    CEngineData added;
    ASSERT_EQ(engines.GetRecord(added, 0), 0);
    added.m_EngineId = 4242;
    added.m_Model = "VK16";
    ASSERT_EQ(engines.AddEngine(added, true), 0) << Problems(engines);
    CEngineData changed;
    ASSERT_EQ(engines.GetRecord(changed, 0), 0);
    const int shippedHP = changed.m_RatedHP;
    changed.m_RatedHP = 435;
    ASSERT_EQ(engines.ModifyEngine(changed, changed, true), 0) << Problems(engines);

    CEngineDataFile reloaded;
    ASSERT_EQ(reloaded.Load(), 0) << Problems(reloaded);
    ASSERT_NE(reloaded.FindEngine(4242), nullptr);
    EXPECT_TRUE(reloaded.IsUserRecord(reloaded.FindEngine(4242)));
    EXPECT_EQ(reloaded.GetCount(), static_cast<int>(m_Engines.size()) + 1);
    // The change of a shipped record lasts, from the user part, over the
    // base CSV read again at the start.
    EXPECT_EQ(reloaded.FindEngine(changed.m_EngineId)->m_RatedHP, 435);
    EXPECT_NE(shippedHP, 435);
    EXPECT_TRUE(reloaded.IsUserRecord(reloaded.FindEngine(changed.m_EngineId)));

    EXPECT_EQ(listing(DataDir()), before);
}

TEST_F(ReadOnlyData, RecordsKeptFromTheCsvWithoutACacheCarryTheCachesValues)
{
    // A base-cache folder that cannot be made: nothing can be cached.
    KeepBaseCachesIn(DataDir() / "Engine.csv" / "cache");
    CEngineDataFile engines;
    ASSERT_EQ(engines.Load(), 0) << Problems(engines);
    EXPECT_TRUE(HasProblem(engines, {"Engine.dat", "Engine.csv"})) << Problems(engines);
    EXPECT_EQ(dump(engines), m_Engines);
    EXPECT_EQ(loaded<CFuelMapDataFile>(), m_Maps);
}

TEST_F(ReadOnlyData, AShippedCacheServesUntilTheTableKeepsANewerOneApart)
{
    { // a data folder shipped with caches and without the engines' CSV
        CEngineDataFile shipped;
        ASSERT_EQ(shipped.Load(), 0);
    }
    const std::string csv = ReadData("Engine.csv");
    std::filesystem::remove(DataDir() / "Engine.csv");
    KeepBaseCachesIn(CacheDir());
    CEngineDataFile engines;
    ASSERT_EQ(engines.Load(), 0) << Problems(engines);
    EXPECT_EQ(dump(engines), m_Engines);
    EXPECT_FALSE(std::filesystem::exists(CacheDir() / "Engine.dat"));

    // A CSV without its first record, read and cached apart; gone again,
    // the cache kept apart is newer than the shipped one and serves.
    WriteData("Engine.csv",
              csv.substr(0, csv.find('\n') + 1) + csv.substr(csv.find('\n', csv.find('\n') + 1) + 1));
    {
        CEngineDataFile fromCsv;
        ASSERT_EQ(fromCsv.Load(), 0) << Problems(fromCsv);
    }
    std::filesystem::remove(DataDir() / "Engine.csv");
    CEngineDataFile reloaded;
    ASSERT_EQ(reloaded.Load(), 0) << Problems(reloaded);
    EXPECT_EQ(reloaded.GetCount(), static_cast<int>(m_Engines.size()) - 1);
}

} // namespace TORVANE_UNITY_ID
} // namespace
