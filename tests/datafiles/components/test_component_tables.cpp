// The driveline, tire and regeneration tables on their fixtures: layout, the
// round trip through cache and CSV, and damaged files (the shared harness).
#include "datafiles/damage_harness.h"
#include "datafiles/data_file_test_support.h"

#include "datafiles/driveline_data_file.h"
#include "datafiles/regen_data_file.h"
#include "datafiles/regen_details_data_file.h"
#include "datafiles/tire_data_file.h"

#include <string>
#include <vector>

template <>
struct DamageCase<CDrivelineDataFile> {
    static constexpr const char* fixture = "driveline";
};
template <>
struct DamageCase<CTireDataFile> {
    static constexpr const char* fixture = "tire";
};
template <>
struct DamageCase<CRegenDetailsDataFile> {
    static constexpr const char* fixture = "regen";
};
template <>
struct DamageCase<CRegenTriggerDataFile> {
    static constexpr const char* fixture = "regen";
};
template <>
struct DamageCase<CRegenAccumulatorDataFile> {
    static constexpr const char* fixture = "regen";
};
template <>
struct DamageCase<CRegenDosageDataFile> {
    static constexpr const char* fixture = "regen";
};

using ComponentTables = ::testing::Types<CDrivelineDataFile, CTireDataFile, CRegenDetailsDataFile,
                                         CRegenTriggerDataFile, CRegenAccumulatorDataFile, CRegenDosageDataFile>;
INSTANTIATE_TYPED_TEST_SUITE_P(ComponentTables, DamagedTable, ComponentTables);

// --- Layout and round trip -----------------------------------------------------------

template <class Table>
struct LayoutCase;

#define LAYOUT_CASE(TABLE, NAME, FIXTURE, COUNT, SIZE, HEADER)                                                        \
    template <>                                                                                                        \
    struct LayoutCase<TABLE> {                                                                                         \
        static constexpr const char* name = NAME;                                                                      \
        static constexpr const char* fixture = FIXTURE;                                                                \
        static constexpr int count = COUNT;                                                                            \
        static constexpr int size = SIZE;                                                                              \
        static constexpr const char* header = HEADER;                                                                  \
    };

LAYOUT_CASE(CDrivelineDataFile, "Driveline", "driveline", 5, 86, "Manufacturer, Model, MDT")
LAYOUT_CASE(CTireDataFile, "Tire", "tire", 5, 28, "Type,Model,Size,LoadedRadius")
LAYOUT_CASE(CRegenDetailsDataFile, "Regen", "regen", 7, 72,
            "Application,ModelYear,EngineType,HPThreshold,TriggerID,AccumulatorID,DosageID")
LAYOUT_CASE(CRegenTriggerDataFile, "RegenTrigger", "regen", 5, 28, "TriggerID,TriggerHours,TriggerMiles,TriggerFuel")
LAYOUT_CASE(CRegenAccumulatorDataFile, "RegenAccumulator", "regen", 3, 52,
            "AccumulatorID,Time,Mile,Fuel,UrbanTime,UrbanMile,UrbanFuel")
LAYOUT_CASE(CRegenDosageDataFile, "RegenDosing", "regen", 3, 36,
            "DosageID,TimeInRegen,FuelDosage,UrbanTimeInRegen,UrbanFuelDosage")

namespace {

// The records of a table as the CSV lines they write.
template <class Table>
std::vector<std::string> lines(Table& table)
{
    std::vector<std::string> out;
    for (int i = 0; i < table.GetCount(); ++i) {
        typename Table::Record r;
        EXPECT_EQ(table.GetRecord(r, i), 0);
        EXPECT_EQ(table.FormatTextRecord(r), 0);
        out.emplace_back(CDataFile::LineBuffer());
    }
    return out;
}

// Moves every file of folder with extension from to extension to.
void renameAll(const std::filesystem::path& folder, const std::string& from, const std::string& to)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == from) {
            auto target = entry.path();
            std::filesystem::rename(entry.path(), target.replace_extension(to));
        }
}

} // namespace

template <class Table>
class ComponentTable : public DataFolderTest {
protected:
    using Case = LayoutCase<Table>;
};
TYPED_TEST_SUITE(ComponentTable, ComponentTables);

TYPED_TEST(ComponentTable, DescribesItsCacheHeaderAndCsvHeader)
{
    using Case = typename TestFixture::Case;
    TypeParam table;
    EXPECT_EQ(table.GetName(), Case::name);
    EXPECT_EQ(table.GetRecordSize(), Case::size);
    EXPECT_EQ(table.GetHeaderText(), Case::header);
    EXPECT_EQ(table.GetReserved(), 0);
    EXPECT_EQ(table.GetRecordCount(), 0);
    EXPECT_TRUE(table.HasUserFile());
}

TYPED_TEST(ComponentTable, ReloadsToTheSameRecordsFromItsCachesAndFromItsExportedCsvs)
{
    using Case = typename TestFixture::Case;
    this->CopyFixture(Case::fixture);
    std::vector<std::string> loaded;
    {
        TypeParam table;
        ASSERT_EQ(table.Load(), 0) << Problems(table);
        EXPECT_TRUE(table.GetProblems().empty()) << Problems(table);
        EXPECT_EQ(table.GetCount(), Case::count);
        EXPECT_EQ(table.GetRecordCount(), Case::count);
        loaded = lines(table);
        ASSERT_EQ(table.WriteTextFile(), 0);
    }
    const std::string exported = this->ReadData(std::string(Case::name) + ".csv");
    EXPECT_EQ(exported.substr(0, exported.find('\n')), Case::header);

    renameAll(this->DataDir(), ".csv", ".away");
    renameAll(this->UserDir(), ".csv", ".away");
    {
        TypeParam fromCache;
        ASSERT_EQ(fromCache.Load(), 0);
        EXPECT_EQ(lines(fromCache), loaded);
    }
    for (const auto& folder : {this->DataDir(), this->UserDir()}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".dat")
                std::filesystem::remove(entry.path());
        renameAll(folder, ".away", ".csv");
    }
    TypeParam fromCsv;
    ASSERT_EQ(fromCsv.Load(), 0);
    EXPECT_EQ(lines(fromCsv), loaded);
}
