// The component data shipped in data/: every table loads without a problem and
// the tables agree with each other (with the built-in fuel data: tests/fueldata).
#include "data_file_test_support.h"

#include "datafiles/axle_data_file.h"
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "datafiles/gearing_recommendation_data_file.h"
#include "foundation/constants.h"

#include <map>
#include <set>

namespace {
namespace TORVANE_UNITY_ID {

// Checks the shipped component CSVs by loading copies of them through the real table classes in a
// scratch data folder. SetUp copies the files, builds the five tables and loads them, so a test
// body starts with filled tables and reaches them through the accessors. The tests then compare
// record counts with the CSV text and follow references between tables: from an engine to its fuel
// maps and gearing type, and from a cruise pair to its two engines. Nothing is shared between
// tests, since each one gets its own fixture and loads again.
class ShippedData : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        // Only the CSVs are copied, not a base cache, so the records come from the shipped text
        // and the source folder is not written to.
        for (const char* name :
             {"Axle.csv", "Engine.csv", "CPEngine.csv", "FuelMap.csv", "GearingRecommendation.csv"})
            std::filesystem::copy_file(std::filesystem::path(TORVANE_SOURCE_DIR) / "data" / name,
                                       DataDir() / name);
        // Tables find their folders when built: after the scratch folders are set.
        m_AxleTable = std::make_unique<CAxleDataFile>();
        m_EngineTable = std::make_unique<CEngineDataFile>();
        m_PairTable = std::make_unique<CCPEngineDataFile>();
        m_MapTable = std::make_unique<CFuelMapDataFile>();
        m_GearingTable = std::make_unique<CGearingRecommendationDataFile>();
        for (CDataFile* table :
             std::initializer_list<CDataFile*>{&Axles(), &Engines(), &Pairs(), &Maps(), &Gearing()}) {
            // A fatal failure here ends SetUp, and the test body is then not run on half-loaded
            // tables.
            ASSERT_EQ(table->Load(), 0) << table->GetName() << "\n" << Problems(*table);
            EXPECT_TRUE(table->GetProblems().empty()) << Problems(*table);
        }
    }

    CAxleDataFile& Axles() { return *m_AxleTable; }
    CEngineDataFile& Engines() { return *m_EngineTable; }
    CCPEngineDataFile& Pairs() { return *m_PairTable; }
    CFuelMapDataFile& Maps() { return *m_MapTable; }
    CGearingRecommendationDataFile& Gearing() { return *m_GearingTable; }

    // Held by pointer so that building waits for SetUp; plain members would be built with the
    // fixture, before the scratch folders are set.
    std::unique_ptr<CAxleDataFile> m_AxleTable;
    std::unique_ptr<CEngineDataFile> m_EngineTable;
    std::unique_ptr<CCPEngineDataFile> m_PairTable;
    std::unique_ptr<CFuelMapDataFile> m_MapTable;
    std::unique_ptr<CGearingRecommendationDataFile> m_GearingTable;
};

TEST_F(ShippedData, NoRecordIsDroppedOrRefused)
{
    // Counts line ends less one for the header: a header and three records give 4 - 1 = 3. This
    // needs a line end after the last record and none inside a quoted field.
    const auto csvLines = [](const char* name) {
        const std::string text = ReadFileBytes(std::filesystem::path(TORVANE_SOURCE_DIR) / "data" / name);
        return static_cast<int>(std::count(text.begin(), text.end(), '\n')) - 1;
    };
    EXPECT_EQ(Axles().GetCount(), csvLines("Axle.csv"));
    EXPECT_EQ(Engines().GetCount(), csvLines("Engine.csv"));
    EXPECT_EQ(Pairs().GetCount(), csvLines("CPEngine.csv"));
    EXPECT_EQ(Maps().GetCount(), csvLines("FuelMap.csv"));
    EXPECT_EQ(Gearing().GetCount(), csvLines("GearingRecommendation.csv"));
    EXPECT_TRUE(Axles().HasAxle(DEFAULT_AXLE_MANUFACTURER, 2));
}

TEST_F(ShippedData, ANewConfigurationFindsTheDefaultEngineInTheLatestYear)
{
    const int maxYear = Engines().GetMaxModelYear();
    ASSERT_EQ(Engines().GetLatestModelYear(0, DEFAULT_ENGINE_MODEL), maxYear);
    CEngineData engine;
    Engines().GetEngineForYearAndModel(engine, 0, maxYear, DEFAULT_ENGINE_MODEL);
    EXPECT_EQ(engine.m_Model, DEFAULT_ENGINE_MODEL);
    EXPECT_FALSE(engine.m_CruisePowerOnlyFlag);
}

TEST_F(ShippedData, EnginesNameMapsAndGearingTypesThatExist)
{
    std::map<int, std::set<int>> levels;
    CGearingRecommendationData row;
    // GetRecord returns nonzero past the last row, which ends the loop. The sets fold repeated
    // rows, so a missing or an extra level fails, a duplicate does not.
    for (int i = 0; Gearing().GetRecord(row, i) == 0; ++i)
        levels[row.m_GearingRecommendationType].insert(row.m_Performance);
    for (const auto& [type, seen] : levels)
        EXPECT_EQ(seen, (std::set<int>{0, 1, 2})) << type;

    CEngineData e;
    for (int result = Engines().GetFirst(e); result == 0; result = Engines().GetNext(e)) {
        CFuelMapData map;
        EXPECT_EQ(Maps().GetFuelMap(map, e.m_FuelMapBase), 0) << e.m_EngineId;
        EXPECT_EQ(Maps().GetFuelMap(map, e.m_FuelMapAdv), 0) << e.m_EngineId;
        // -1 marks an engine without a gearing type, so there is nothing to look up.
        if (e.m_GearingRecommendationType != -1) {
            EXPECT_EQ(levels.count(e.m_GearingRecommendationType), 1u) << e.m_EngineId;
        }
        // The curve is the rating's: it ends at the governed speed with rated power,
        // and its power is torque x r/min / 5252 within the peak torque.
        int points = 1;
        // Unused curve points hold zero power. With powers 200, 300, 400, 0 the loop stops at 3,
        // and index 2 must hold the rated 400.
        while (points < ENGINE_CURVE_POINTS && e.m_HP[points] != 0)
            ++points;
        EXPECT_GT(e.m_RPM[0], 800.0);
        EXPECT_EQ(e.m_HP[points - 1], e.m_RatedHP) << e.m_EngineId;
        // 400 hp at 1800 r/min gives about 1167 of torque; the extra 1.0 leaves room for rounded
        // figures.
        for (int i = 0; i < points; ++i)
            EXPECT_LE(e.m_HP[i] * 5252 / e.m_RPM[i], e.m_PeakTorque + 1.0) << e.m_EngineId;
    }
}

TEST_F(ShippedData, CruisePairsNameAStandardAndACruiseOnlyRating)
{
    CCPEngineData pair;
    for (int result = Pairs().GetFirst(pair); result == 0; result = Pairs().GetNext(pair)) {
        const CEngineData* rated = Engines().FindEngine(pair.m_RatedEngineID);
        const CEngineData* cruise = Engines().FindEngine(pair.m_CruiseEngineID);
        // Both lookups must succeed before the pointers are followed below, hence the fatal
        // checks.
        ASSERT_NE(rated, nullptr) << pair.m_CruiseRatingID;
        ASSERT_NE(cruise, nullptr) << pair.m_CruiseRatingID;
        EXPECT_FALSE(rated->m_CruisePowerOnlyFlag);
        EXPECT_TRUE(cruise->m_CruisePowerOnlyFlag);
        EXPECT_EQ(pair.m_RatedEngineNumber, rated->m_EngineNumber);
        EXPECT_EQ(pair.m_CruiseEngineNumber, cruise->m_EngineNumber);
        EXPECT_GT(cruise->m_RatedHP, rated->m_RatedHP);
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
