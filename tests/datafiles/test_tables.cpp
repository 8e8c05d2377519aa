// The first five tables on their fixture folders: the shared round trip and
// unfit-line harnesses, their own look-ups and what their cache fields keep.
#include "table_harness.h"
#include "unfit_line_harness.h"

#include "datafiles/axle_data_file.h"
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "datafiles/gearing_recommendation_data_file.h"

#include <cstring>
#include <memory>
#include <vector>

// Checks tables against fixture folders in two ways. The TableCase specialisations give the shared
// typed round-trip suite what it needs to know of each table: its fixture folder, record count,
// cache record size and CSV header. The separate tests copy a fixture into the test's data
// folders, load the table from there and read records back, so the copy has to come before the
// load. Last come CSV lines with one value that does not fit its field, each listed with the texts
// that belong to its report: the column, the offending value or length, and the limit.
template <> struct TableCase<CAxleDataFile> {
    static constexpr const char* fixture = "axle";
    static constexpr int count = 5;
    static constexpr int size = 16;
    static constexpr const char* header = "Manufacturer,NDriveAxles,Ratio";
};
template <> struct TableCase<CCPEngineDataFile> {
    static constexpr const char* fixture = "cp-engine";
    // Base and user records together: the tests below read indexes 0 to 2 of the loaded table.
    static constexpr int count = 3;
    // Bytes of one record in the cache, without the 44-byte file header. The deletion test below
    // relies on the same figure, so a change of any field's width has to be made in both places.
    static constexpr int size = 33;
    static constexpr const char* header =
        "CruiseRatingID,RatedEngineID,CruiseEngineID,RatedEngineNumber,"
        "CruiseEngineNumber,VehType,Rating,Cert,ModelYear,CertificationCode,"
        "CurveNumber";
};
template <> struct TableCase<CEngineDataFile> {
    static constexpr const char* fixture = "engine";
    static constexpr int count = 6;
    static constexpr int size = 219;
    // A function where the other cases hold a constant, because the last 32 of the 57 columns are
    // generated.
    static std::string header()
    {
        std::string text =
            "EngineId,Model,RatedHP,RatedRPM,PeakTorque,PeakTorqueRPM,DualHP,DualHPRPM,EngineNumber,"
            "PeakTorqueRPM2,DualHPFlag,CruisePowerOnlyFlag,FuelFactor,FuelType,FuelMapBase,FuelMapAdv,"
            "T800Torque,Inertia,VehType,Rating,Cert,ModelYear,GearingRecommendationType,"
            "CertificationCode,CurveNumber";
        // All sixteen RPM columns come before the first HP column: RPM1 to RPM16, then HP1 to
        // HP16, not RPM1,HP1 in pairs. Swapping the two loops would give a different header.
        for (const char* prefix : {"RPM", "HP"})
            for (int i = 1; i <= 16; ++i)
                text += "," + std::string(prefix) + std::to_string(i);
        return text;
    }
};
template <> struct TableCase<CFuelMapDataFile> {
    static constexpr const char* fixture = "fuel-map";
    static constexpr int count = 4;
    static constexpr int size = 25;
    static constexpr const char* header =
        "FuelMap,FuelDensity,TruckIdleRPM,CoachIdleRPM,IdleFuelRate,NRPMPoints,NFuelPoints,FuelDataId";
};
template <> struct TableCase<CGearingRecommendationDataFile> {
    static constexpr const char* fixture = "gearing";
    static constexpr int count = 4;
    static constexpr int size = 20;
    static constexpr const char* header =
        "GearingRecommendationId,GearingRecommendationType,Performance,CruiseSpeed,"
        "WeightLow,WeightHigh,RpmLow,RpmHigh,ContactQVR";
};

using FirstTables = ::testing::Types<CAxleDataFile, CCPEngineDataFile, CEngineDataFile, CFuelMapDataFile,
                                     CGearingRecommendationDataFile>;
// Runs the whole shared suite once for each type in the list. A table added to the list needs its
// TableCase specialisation above this line, since a specialisation must be declared before
// anything instantiates the template for that type.
INSTANTIATE_TYPED_TEST_SUITE_P(FirstTables, TableRoundTrip, FirstTables);

// --- Cruise-power pairs -------------------------------------------------------------

using CPEngineTable = DataFolderTest;

TEST_F(CPEngineTable, CacheFieldsKeepWhatTheirWidthsHold)
{
    CopyFixture("cp-engine");
    CCPEngineDataFile table;
    ASSERT_EQ(table.Load(), 0);
    CCPEngineData r;
    ASSERT_EQ(table.GetRecord(r, 0), 0);
    EXPECT_EQ(r.m_CurveNumber, "FR31353");
    ASSERT_EQ(table.GetRecord(r, 1), 0);
    // The bits 0xFFFF are -1 in a signed 16-bit field and 65535 in an unsigned one, so these two
    // checks fail if either field changes its signedness.
    EXPECT_EQ(r.m_RatedEngineNumber, -1); // signed 16 bits
    EXPECT_EQ(r.m_ModelYear, 65535);      // unsigned 16 bits
    EXPECT_EQ(r.m_CurveNumber, "");
    ASSERT_EQ(table.GetRecord(r, 2), 0);
    // All 15 characters must come back; a narrower text field would cut the end off.
    EXPECT_EQ(r.m_CurveNumber, "USER-CURVE-15ch");
    ASSERT_EQ(table.WriteTextFile(), 0);
    // The newline is part of the searched text: it shows that CurveNumber ends the row and that
    // nothing is written after it.
    EXPECT_NE(ReadData("CPEngine.csv").find("5001,1001,1003,10001,10003,1,1,1,2021,5292,FR31353\n"),
              std::string::npos);
}

TEST_F(CPEngineTable, ADeletedBasePairStaysDeletedAndTheBaseFilesAsTheyWere)
{
    CopyFixture("cp-engine");
    CCPEngineDataFile table;
    ASSERT_EQ(table.Load(), 0);
    // Taken after the load, because a load may itself write a missing or stale cache. The
    // comparison further down then sees only what the deletion does.
    const std::string baseCache = ReadData("CPEngine.dat");
    CCPEngineData key;
    key.m_CruiseRatingID = 9999;
    // No pair has this rating id, so the call must report -1 and leave the real deletion below to
    // start from an unchanged table.
    EXPECT_EQ(table.DeleteCPEngine(key, true), -1);
    // Only the rating id is set, and that is enough to find the pair.
    key.m_CruiseRatingID = 5001;
    ASSERT_EQ(table.DeleteCPEngine(key, true), 0);
    EXPECT_EQ(ReadData("CPEngine.dat"), baseCache);
    // The 44-byte header and one 33-byte record, 77 bytes in all: the user's cache holds a single
    // record and gains no entry for the deleted base pair.
    EXPECT_EQ(ReadUser("CPEngineU.dat").size(), 44u + 33);
    // The deletion is kept as a CSV row under the table's header. The row carries 1001 and 1003,
    // which the key never held, so it is written from the stored record and not from the key
    // passed in.
    EXPECT_TRUE(ReadUser("CPEngineU.del").starts_with(table.GetHeaderText() + "\n5001,1001,1003,"));
    // A second table stands for the next start. The base files still hold 5001, so finding 5002
    // first proves that the load applies the deletion file.
    CCPEngineDataFile next;
    ASSERT_EQ(next.Load(), 0);
    CCPEngineData r;
    ASSERT_EQ(next.GetFirst(r), 0);
    EXPECT_EQ(r.m_CruiseRatingID, 5002);
}

// --- Fuel maps ------------------------------------------------------------------------

using FuelMapTable = DataFolderTest;

TEST_F(FuelMapTable, LooksUpByNameInAnyCaseAndTakesTheFirstOfTwins)
{
    CopyFixture("fuel-map");
    CFuelMapDataFile table;
    ASSERT_EQ(table.Load(), 0);
    CFuelMapData r;
    ASSERT_EQ(table.GetFuelMap(r, "Fm0300"), 0);
    EXPECT_EQ(r.m_FuelDataId, 300);
    ASSERT_EQ(table.GetFuelMap(r, "FM0001"), 0);
    // Two records carry this name; data id 1 marks the earlier one.
    EXPECT_EQ(r.m_FuelDataId, 1);
    // The comparison is exact, with no tolerance. A 4-byte float of 7.05 merely widened to double
    // is about 7.0500002 and would fail here.
    EXPECT_EQ(r.m_FuelDensity, 7.05);
    EXPECT_EQ(r.m_IdleFuelRate, 5.12);
    EXPECT_EQ(table.GetFuelMap(r, "FM9999"), -1);
    // The record still held FM0001's values from the look-up before. A miss therefore has to reset
    // it, and a caller cannot count on its old contents surviving.
    EXPECT_EQ(r.m_FuelDataId, -1);
    EXPECT_EQ(r.m_FuelMap, "");
}

TEST_F(FuelMapTable, UnsignedFieldsReadMinusOneBackAsTheirLargestValue)
{
    CopyFixture("fuel-map");
    CFuelMapDataFile table;
    ASSERT_EQ(table.Load(), 0);
    CFuelMapData r;
    ASSERT_EQ(table.GetFuelMap(r, "fm0300"), 0);
    // In an unsigned 16-bit field -1 wraps to 65536 - 1 = 65535.
    EXPECT_EQ(r.m_TruckIdleRPM, 65535);
    // This field is one byte wide, so the same -1 wraps to 256 - 1 = 255.
    EXPECT_EQ(r.m_NRPMPoints, 255);
}

// --- Gearing recommendations -------------------------------------------------------------

TEST_F(DataFolderTest, GearingRecommendationFieldsKeepTheirSignsAndWidths)
{
    CopyFixture("gearing");
    CGearingRecommendationDataFile table;
    ASSERT_EQ(table.Load(), 0);
    CGearingRecommendationData r;
    ASSERT_EQ(table.GetRecord(r, 0), 0);
    // More than 16 bits can hold: cut to 16 bits, 80000 would come back as 80000 - 65536 = 14464.
    EXPECT_EQ(r.m_WeightHigh, 80000);
    ASSERT_EQ(table.GetRecord(r, 2), 0);
    EXPECT_TRUE(r.m_ContactQVR);
    EXPECT_EQ(r.m_WeightHigh, 140000);
    // The last of the four records holds the extreme values, negative ones among them, so one
    // record shows the sign and width of several fields.
    ASSERT_EQ(table.GetRecord(r, 3), 0);
    EXPECT_EQ(r.m_GearingRecommendationType, -1);
    EXPECT_EQ(r.m_CruiseSpeed, -1);
    // The largest unsigned byte; a signed byte with the same bits would read -1.
    EXPECT_EQ(r.m_Performance, 255);
    EXPECT_EQ(r.m_WeightLow, -100);
    // Close to the signed 32-bit limit of 2147483647, while the -100 above needs the sign, so
    // weights take a signed field of at least 32 bits.
    EXPECT_EQ(r.m_WeightHigh, 2000000000);
    EXPECT_EQ(r.m_RpmLow, -1);
    // The largest signed 16-bit value, the counterpart of the -1 in RpmLow.
    EXPECT_EQ(r.m_RpmHigh, 32767);
}

// --- CSV lines the caches cannot hold ----------------------------------------------------

INSTANTIATE_TEST_SUITE_P(FirstTables, UnfitCsvLine,
                         ::testing::Values(UnfitCase{"AxleMakerTooLong",
                                                     MakeTable<CAxleDataFile>,
                                                     "axle",
                                                     FixtureCsv("axle-manufacturer-too-long"),
                                                     3,
                                                     {"Manufacturer", "16", "10"}},
                                           UnfitCase{"AxleDriveAxles257",
                                                     MakeTable<CAxleDataFile>,
                                                     "axle",
                                                     FixtureCsv("axle-drive-axles-out-of-range"),
                                                     3,
                                                     {"NDriveAxles", "257", "0 to 255"}},
                                           UnfitCase{"CruiseRatingId70001",
                                                     MakeTable<CCPEngineDataFile>,
                                                     "cp-engine",
                                                     FixtureCsv("cp-engine-rating-id-out-of-range"),
                                                     3,
                                                     {"CruiseRatingID", "70001", "0 to 65535"}},
                                           UnfitCase{"EngineId66537",
                                                     MakeTable<CEngineDataFile>,
                                                     "engine",
                                                     FixtureCsv("engine-id-out-of-range"),
                                                     3,
                                                     {"EngineId", "66537", "0 to 65535"}},
                                           UnfitCase{"EngineModelTooLong",
                                                     MakeTable<CEngineDataFile>,
                                                     "engine",
                                                     FixtureCsv("engine-model-too-long"),
                                                     3,
                                                     {"Model", "13 bytes", "at most 12"}},
                                           UnfitCase{"FuelDataId65537",
                                                     MakeTable<CFuelMapDataFile>,
                                                     "fuel-map",
                                                     FixtureCsv("fuel-map-data-id-out-of-range"),
                                                     3,
                                                     {"FuelDataId", "65537", "0 to 65535"}},
                                           UnfitCase{"FuelMapNameTooLong",
                                                     MakeTable<CFuelMapDataFile>,
                                                     "fuel-map",
                                                     FixtureCsv("fuel-map-name-too-long"),
                                                     3,
                                                     {"FuelMap", "11 bytes", "at most 8"}},
                                           UnfitCase{"GearingIdMinusOne",
                                                     MakeTable<CGearingRecommendationDataFile>,
                                                     "gearing",
                                                     FixtureCsv("gearing-id-negative"),
                                                     3,
                                                     {"GearingRecommendationId", "-1", "0 to 65535"}}),
                         UnfitCaseName);
