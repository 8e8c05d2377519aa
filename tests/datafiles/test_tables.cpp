// Each table on its fixture folder: layout, the round trip through cache and
// CSV, its own look-ups and what its cache fields keep.
#include "data_file_test_support.h"

#include "datafiles/axle_data_file.h"
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "datafiles/gearing_recommendation_data_file.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The records of a table as the CSV lines they write.
template <class Table>
std::vector<std::string> lines(Table& table)
{
    std::vector<std::string> out;
    for (int i = 0; i < table.GetCount(); ++i) {
        typename Table::Record r;
        table.GetRecord(r, i);
        EXPECT_EQ(table.FormatTextRecord(r), 0);
        out.emplace_back(CDataFile::LineBuffer());
    }
    return out;
}

} // namespace

// Gives each table type its record type, fixture and expected shape.
template <class T>
struct TableCase;

#define TABLE_CASE(TABLE, RECORD, FIXTURE, COUNT, SIZE, HEADER)                                                       \
    template <>                                                                                                        \
    struct TableCase<TABLE> {                                                                                          \
        using Record = RECORD;                                                                                         \
        static constexpr const char* fixture = FIXTURE;                                                                \
        static constexpr int count = COUNT;                                                                            \
        static constexpr int size = SIZE;                                                                              \
        static constexpr const char* header = HEADER;                                                                  \
    };

TABLE_CASE(CAxleDataFile, CAxleData, "axle", 5, 16, "Manufacturer,NDriveAxles,Ratio")
TABLE_CASE(CCPEngineDataFile, CCPEngineData, "cp-engine", 3, 33,
           "CruiseRatingID,RatedEngineID,CruiseEngineID,RatedEngineNumber,CruiseEngineNumber,VehType,Rating,Cert,"
           "ModelYear,CertificationCode,CurveNumber")
TABLE_CASE(CEngineDataFile, CEngineData, "engine", 6, 219, nullptr)
TABLE_CASE(CFuelMapDataFile, CFuelMapData, "fuel-map", 4, 25,
           "FuelMap,FuelDensity,TruckIdleRPM,CoachIdleRPM,IdleFuelRate,NRPMPoints,NFuelPoints,FuelDataId")
TABLE_CASE(CGearingRecommendationDataFile, CGearingRecommendationData, "gearing", 4, 20,
           "GearingRecommendationId,GearingRecommendationType,Performance,CruiseSpeed,WeightLow,WeightHigh,RpmLow,"
           "RpmHigh,ContactQVR")

template <class Table>
class EveryTable : public DataFolderTest {
protected:
    using Case = TableCase<Table>;
    using Tested = Table;
};

using TableTypes = ::testing::Types<CAxleDataFile, CCPEngineDataFile, CEngineDataFile, CFuelMapDataFile,
                                    CGearingRecommendationDataFile>;
TYPED_TEST_SUITE(EveryTable, TableTypes);

TYPED_TEST(EveryTable, DescribesItsCacheAndCsvLayout)
{
    typename TestFixture::Tested table;
    EXPECT_EQ(table.GetRecordSize(), TestFixture::Case::size);
    if (TestFixture::Case::header) { // the engine's is checked with the engine table
        EXPECT_EQ(table.GetHeaderText(), TestFixture::Case::header);
    }
    EXPECT_EQ(table.GetReserved(), 0);
    EXPECT_EQ(table.GetRecordCount(), 0);
}

TYPED_TEST(EveryTable, ReloadsToTheSameRecordsFromTheCacheAndFromTheCsv)
{
    this->CopyFixture(TestFixture::Case::fixture);
    std::vector<std::string> loaded;
    {
        typename TestFixture::Tested table;
        ASSERT_EQ(table.Load(), 0) << Problems(table);
        EXPECT_TRUE(table.GetProblems().empty()) << Problems(table);
        EXPECT_EQ(table.GetCount(), TestFixture::Case::count);
        EXPECT_EQ(table.GetRecordCount(), TestFixture::Case::count);
        loaded = lines(table);
        ASSERT_EQ(table.WriteTextFile(), 0); // the export, read back below
    }
    for (const auto& entry : std::filesystem::directory_iterator(this->DataDir()))
        if (entry.path().extension() == ".csv")
            std::filesystem::rename(entry.path(), entry.path().string() + ".away");
    for (const auto& entry : std::filesystem::directory_iterator(this->UserDir()))
        if (entry.path().extension() == ".csv")
            std::filesystem::rename(entry.path(), entry.path().string() + ".away");
    {
        typename TestFixture::Tested fromCache;
        ASSERT_EQ(fromCache.Load(), 0);
        EXPECT_EQ(lines(fromCache), loaded);
    }
    for (const auto& folder : {this->DataDir(), this->UserDir()}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string path = entry.path().string();
            if (entry.path().extension() == ".dat")
                std::filesystem::remove(entry.path());
            else if (entry.path().extension() == ".away")
                std::filesystem::rename(entry.path(), path.substr(0, path.size() - 5));
        }
    }
    typename TestFixture::Tested fromCsv;
    ASSERT_EQ(fromCsv.Load(), 0);
    EXPECT_EQ(lines(fromCsv), loaded);
}

TYPED_TEST(EveryTable, GetRecordResetsAndAnswersOutOfRange)
{
    this->CopyFixture(TestFixture::Case::fixture);
    typename TestFixture::Tested table;
    table.Load();
    typename TestFixture::Case::Record r;
    EXPECT_EQ(table.GetRecord(r, 0), 0);
    EXPECT_EQ(table.GetRecord(r, TestFixture::Case::count), -1);
    typename TestFixture::Case::Record reset;
    EXPECT_EQ(table.FormatTextRecord(r), 0);
    const std::string got = CDataFile::LineBuffer();
    EXPECT_EQ(table.FormatTextRecord(reset), 0);
    EXPECT_EQ(got, std::string(CDataFile::LineBuffer()));
}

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
    EXPECT_EQ(r.m_RatedEngineNumber, -1); // signed 16 bits
    EXPECT_EQ(r.m_ModelYear, 65535);      // unsigned 16 bits
    EXPECT_EQ(r.m_CurveNumber, "");
    ASSERT_EQ(table.GetRecord(r, 2), 0);
    EXPECT_EQ(r.m_CurveNumber, "USER-CURVE-15ch");
    ASSERT_EQ(table.WriteTextFile(), 0);
    EXPECT_NE(ReadData("CPEngine.csv").find("5001,1001,1003,10001,10003,1,1,1,2021,5292,FR31353\n"), std::string::npos);
}

TEST_F(CPEngineTable, DeletingABasePairRewritesTheBaseCacheWithoutIt)
{
    CopyFixture("cp-engine");
    CCPEngineDataFile table;
    table.Load();
    CCPEngineData key;
    key.m_CruiseRatingID = 9999;
    EXPECT_EQ(table.DeleteCPEngine(key, true), -1);
    key.m_CruiseRatingID = 5001;
    ASSERT_EQ(table.DeleteCPEngine(key, true), 0);
    EXPECT_EQ(ReadData("CPEngine.dat").size(), 44u + 33);
    EXPECT_EQ(ReadUser("CPEngineU.dat").size(), 44u + 33);
    CCPEngineData r;
    ASSERT_EQ(table.GetFirst(r), 0);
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
    EXPECT_EQ(r.m_FuelDataId, 1);
    EXPECT_EQ(r.m_FuelDensity, 7.05);
    EXPECT_EQ(r.m_IdleFuelRate, 5.12);
    EXPECT_EQ(table.GetFuelMap(r, "FM9999"), -1);
    EXPECT_EQ(r.m_FuelDataId, -1);
    EXPECT_EQ(r.m_FuelMap, "");
}

TEST_F(FuelMapTable, UnsignedFieldsReadMinusOneBackAsTheirLargestValue)
{
    CopyFixture("fuel-map");
    CFuelMapDataFile table;
    table.Load();
    CFuelMapData r;
    ASSERT_EQ(table.GetFuelMap(r, "fm0300"), 0);
    EXPECT_EQ(r.m_TruckIdleRPM, 65535);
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
    EXPECT_EQ(r.m_WeightHigh, 80000);
    ASSERT_EQ(table.GetRecord(r, 2), 0);
    EXPECT_TRUE(r.m_ContactQVR);
    EXPECT_EQ(r.m_WeightHigh, 140000);
    ASSERT_EQ(table.GetRecord(r, 3), 0);
    EXPECT_EQ(r.m_GearingRecommendationType, -1);
    EXPECT_EQ(r.m_CruiseSpeed, -1);
    EXPECT_EQ(r.m_Performance, 255);
    EXPECT_EQ(r.m_WeightLow, -100);
    EXPECT_EQ(r.m_WeightHigh, 2000000000);
    EXPECT_EQ(r.m_RpmLow, -1);
    EXPECT_EQ(r.m_RpmHigh, 32767);
}

// --- CSV lines the caches cannot hold ----------------------------------------------------

// An identifier outside its cache field's range or a text longer than its
// field, in any table: the line is reported with its file and line and what
// was found against what fits, and its part fails instead of wrapping or
// cutting the value into another record. Without a cache the load fails; with
// one, the cache that was there is kept and read.
struct UnfitCase {
    const char* table;
    const char* goodFixture;
    const char* badFixture;
    int line;
    std::vector<std::string> found;
};

std::unique_ptr<CDataFile> makeTable(const std::string& name)
{
    if (name == "Axle")
        return std::make_unique<CAxleDataFile>();
    if (name == "CPEngine")
        return std::make_unique<CCPEngineDataFile>();
    if (name == "Engine")
        return std::make_unique<CEngineDataFile>();
    if (name == "FuelMap")
        return std::make_unique<CFuelMapDataFile>();
    return std::make_unique<CGearingRecommendationDataFile>();
}

class UnfitCsvLine : public DataFolderTest, public ::testing::WithParamInterface<UnfitCase> {};

TEST_P(UnfitCsvLine, FailsItsPartAndIsReportedNeverWrapped)
{
    const UnfitCase& c = GetParam();
    const std::string csv = std::string(c.table) + ".csv";
    const std::string cache = std::string(c.table) + ".dat";
    std::vector<std::string> pieces = {csv + " line " + std::to_string(c.line)};
    pieces.insert(pieces.end(), c.found.begin(), c.found.end());

    CopyFixture(c.badFixture);
    {
        auto table = makeTable(c.table);
        EXPECT_EQ(table->Load(), LOAD_FAILED);
        EXPECT_TRUE(HasProblem(*table, pieces)) << Problems(*table);
        EXPECT_FALSE(std::filesystem::exists(DataDir() / cache));
    }

    CopyFixture(c.goodFixture);
    int goodCount = 0;
    {
        auto table = makeTable(c.table);
        ASSERT_EQ(table->Load(), 0) << Problems(*table);
        goodCount = table->GetRecordCount();
    }
    const std::string goodCache = ReadData(cache);
    std::filesystem::copy_file(FixturePath(std::string(c.badFixture) + "/" + csv), DataDir() / csv,
                               std::filesystem::copy_options::overwrite_existing);
    auto table = makeTable(c.table);
    EXPECT_EQ(table->Load(), 0) << Problems(*table);
    EXPECT_EQ(ReadData(cache), goodCache);
    EXPECT_EQ(table->GetRecordCount(), goodCount);
    EXPECT_TRUE(HasProblem(*table, pieces)) << Problems(*table);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnfitCsvLine,
    ::testing::Values(
        UnfitCase{"Axle", "axle", "axle-manufacturer-too-long", 3, {"Manufacturer", "16", "10"}},
        UnfitCase{"Axle", "axle", "axle-drive-axles-out-of-range", 3, {"NDriveAxles", "257", "0 to 255"}},
        UnfitCase{"CPEngine", "cp-engine", "cp-engine-rating-id-out-of-range", 3, {"CruiseRatingID", "70001", "0 to 65535"}},
        UnfitCase{"Engine", "engine", "engine-id-out-of-range", 3, {"EngineId", "66537", "0 to 65535"}},
        UnfitCase{"Engine", "engine", "engine-model-too-long", 3, {"Model", "13 bytes", "at most 12"}},
        UnfitCase{"FuelMap", "fuel-map", "fuel-map-data-id-out-of-range", 3, {"FuelDataId", "65537", "0 to 65535"}},
        UnfitCase{"FuelMap", "fuel-map", "fuel-map-name-too-long", 3, {"FuelMap", "11 bytes", "at most 8"}},
        UnfitCase{"GearingRecommendation", "gearing", "gearing-id-negative", 3,
                  {"GearingRecommendationId", "-1", "0 to 65535"}}));
