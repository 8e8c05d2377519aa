// Damaged files of the first tables (the harness in damage_harness.h), and
// what a damaged engine record gives.
#include "damage_harness.h"

#include "datafiles/axle_data_file.h"
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "datafiles/gearing_recommendation_data_file.h"

// Every table of the first set through the damage harness.
template <> struct DamageCase<CAxleDataFile> {
    static constexpr const char* fixture = "axle";
};
template <> struct DamageCase<CCPEngineDataFile> {
    static constexpr const char* fixture = "cp-engine";
};
template <> struct DamageCase<CEngineDataFile> {
    static constexpr const char* fixture = "engine";
    static constexpr int variants = 3000;
    // A curve that starts at or below the clutch speed never enters from a CSV.
    static void CheckCsvRecord(const CEngineData& r) { EXPECT_GT(r.m_RPM[0], 800.0); }
};
template <> struct DamageCase<CFuelMapDataFile> {
    static constexpr const char* fixture = "fuel-map";
};
template <> struct DamageCase<CGearingRecommendationDataFile> {
    static constexpr const char* fixture = "gearing";
};

namespace {
namespace TORVANE_UNITY_ID {

using FirstTables = ::testing::Types<CAxleDataFile, CCPEngineDataFile, CEngineDataFile, CFuelMapDataFile,
                                     CGearingRecommendationDataFile>;
INSTANTIATE_TYPED_TEST_SUITE_P(FirstTables, DamagedTable, FirstTables);

using DamagedEngineCache = DamagedTable<CEngineDataFile>;

TEST_F(DamagedEngineCache, ATextWithoutItsTerminatorEndsTheReadAtThatRecord)
{
    ASSERT_EQ(m_RecordSize, 219u);
    std::string bytes = m_Valid;
    const std::size_t model = 44 + 219 * 2 + 2; // third record's Model, 13 bytes
    for (std::size_t i = 0; i < 13; ++i)
        bytes[model + i] = 'M';
    int count = -1;
    EXPECT_EQ(loadCacheBytes(bytes, &count), -1);
    EXPECT_EQ(count, 2);
}

} // namespace TORVANE_UNITY_ID
} // namespace
