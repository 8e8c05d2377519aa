// The regeneration tables: the choice of a details record by application,
// model year, engine type and power band, and the look-ups by identifier.
#include "datafiles/data_file_test_support.h"

#include "datafiles/regen_data_file.h"
#include "datafiles/regen_details_data_file.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

// --- Details: the power bands ------------------------------------------------------------

namespace {
namespace TORVANE_UNITY_ID {

// The fixture's LINE_HAUL_APP 2010 VK14 records have thresholds 500, 400 and
// 600 (triggers 2, 1 and 3, in that CSV order); 2009 VK14 has 450 (trigger 4);
// COACH_APP 2010 VK14 has two records at 500 (triggers 5 and 6); VK16 has 700
// (trigger 7).
struct BandCase {
    const char* application;
    int modelYear;
    const char* engineType;
    int power;
    int trigger; // of the record found; 0 for none
};

class RegenBands : public DataFolderTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(RegenBands, ChoosesTheLowestThresholdAboveThePower)
{
    const BandCase& c = GetParam();
    CopyFixture("regen");
    CRegenDetailsDataFile table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    const CRegenDetailsData* found =
        table.FindRegenDetails(c.application, c.modelYear, c.engineType, c.power);
    EXPECT_EQ(found ? found->m_TriggerID : 0, c.trigger);
}

INSTANTIATE_TEST_SUITE_P(
    Details, RegenBands,
    ::testing::Values(
        BandCase{"LINE_HAUL_APP", 2010, "VK14", -100, 1}, BandCase{"LINE_HAUL_APP", 2010, "VK14", 399, 1},
        BandCase{"LINE_HAUL_APP", 2010, "VK14", 400, 2}, // a threshold belongs to the band above
        BandCase{"LINE_HAUL_APP", 2010, "VK14", 499, 2}, BandCase{"LINE_HAUL_APP", 2010, "VK14", 500, 3},
        BandCase{"LINE_HAUL_APP", 2010, "VK14", 599, 3},
        BandCase{"LINE_HAUL_APP", 2010, "VK14", 600, 0}, // above every band
        BandCase{"line_haul_app", 2010, "vk14", 450, 2}, // texts in any letter case
        BandCase{"LINE_HAUL_APP", 2009, "VK14", 449, 4}, BandCase{"LINE_HAUL_APP", 2009, "VK14", 450, 0},
        BandCase{"LINE_HAUL_APP", 2011, "VK14", 300, 0}, // no other year stands in
        BandCase{"SHORT_HAUL_APP", 2010, "VK14", 300, 0}, BandCase{"LINE_HAUL_APP", 2010, "VK1", 300, 0},
        BandCase{"LINE_HAUL_APP", 2010, "VK16", 699, 7},
        BandCase{"COACH_APP", 2010, "VK14", 350, 5})); // twins: the earlier one

TEST_F(DataFolderTest, RegenDetailsCacheKeepsHPThresholdBeforeModelYear)
{
    CopyFixture("regen");
    CRegenDetailsDataFile table;
    ASSERT_EQ(table.Load(), 0);
    const std::string cache = ReadData("Regen.dat");
    ASSERT_EQ(cache.size(), 44u + 7 * 72);
    const char* first = cache.data() + 44;
    EXPECT_STREQ(first, "LINE_HAUL_APP");
    EXPECT_STREQ(first + 31, "VK14");
    std::int32_t hp = 0;
    std::int32_t year = 0;
    std::memcpy(&hp, first + 52, 4);
    std::memcpy(&year, first + 56, 4);
    EXPECT_EQ(hp, 500);
    EXPECT_EQ(year, 2010);
    ASSERT_EQ(table.WriteTextFile(), 0);
    const std::string csv = ReadData("Regen.csv");
    EXPECT_NE(csv.find("\nLINE_HAUL_APP,2010,VK14,500,2,2,2\n"), std::string::npos) << csv;
}

// --- Triggers, accumulators and dosing ------------------------------------------------------

class RegenValues : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        CopyFixture("regen");
        // Made now, the tables take this test's folders.
        m_Triggers = std::make_unique<CRegenTriggerDataFile>();
        m_Accumulators = std::make_unique<CRegenAccumulatorDataFile>();
        m_Dosages = std::make_unique<CRegenDosageDataFile>();
        ASSERT_EQ(m_Triggers->Load(), 0) << Problems(*m_Triggers);
        ASSERT_EQ(m_Accumulators->Load(), 0) << Problems(*m_Accumulators);
        ASSERT_EQ(m_Dosages->Load(), 0) << Problems(*m_Dosages);
    }
    std::unique_ptr<CRegenTriggerDataFile> m_Triggers;
    std::unique_ptr<CRegenAccumulatorDataFile> m_Accumulators;
    std::unique_ptr<CRegenDosageDataFile> m_Dosages;
};

TEST_F(RegenValues, LookUpsGiveTheFirstRecordOfAnIdentifierOrNone)
{
    const CRegenTriggerData* trigger = m_Triggers->FindTrigger(2);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->m_TriggerHours, 30.0);
    trigger = m_Triggers->FindTrigger(0); // the line whose identifier is empty
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->m_TriggerHours, 5.0);
    EXPECT_EQ(m_Triggers->FindTrigger(9), nullptr);

    const CRegenAccumulatorData* accumulator = m_Accumulators->FindAccumulator(2);
    ASSERT_NE(accumulator, nullptr);
    EXPECT_EQ(accumulator->m_Time, 0.8);
    EXPECT_EQ(accumulator->m_UrbanFuel, 1.4);
    EXPECT_EQ(m_Accumulators->FindAccumulator(4), nullptr);

    const CRegenDosageData* dosage = m_Dosages->FindDosage(3);
    ASSERT_NE(dosage, nullptr);
    EXPECT_EQ(dosage->m_FuelDosage, 0.75);
    EXPECT_EQ(m_Dosages->FindDosage(-1), nullptr);
}

TEST_F(RegenValues, DoublesComeBackFromTheCacheWhole)
{
    const CRegenTriggerData* trigger = m_Triggers->FindTrigger(1);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->m_TriggerFuel, 12.3456789); // kg, all of its digits
    const CRegenAccumulatorData* accumulator = m_Accumulators->FindAccumulator(1);
    ASSERT_NE(accumulator, nullptr);
    EXPECT_EQ(accumulator->m_UrbanFuel, 1.1); // a float would give 1.10000002
    ASSERT_EQ(m_Triggers->WriteTextFile(), 0);
    EXPECT_NE(ReadData("RegenTrigger.csv").find("\n1,24,1000,12.345679\n"), std::string::npos);
}

TEST_F(RegenValues, AShortDosingLineReadsItsMissingDoublesAsZero)
{
    const CRegenDosageData* dosage = m_Dosages->FindDosage(2);
    ASSERT_NE(dosage, nullptr);
    EXPECT_EQ(dosage->m_TimeInRegen, 15.0);
    EXPECT_EQ(dosage->m_FuelDosage, 0.0);
    EXPECT_EQ(dosage->m_UrbanTimeInRegen, 0.0);
    EXPECT_EQ(dosage->m_UrbanFuelDosage, 0.0);
}

// The tables are documented as having a user part, but only their base
// part is ever read or written.
TEST_F(DataFolderTest, RegenTablesNeitherReadNorWriteAUserPart)
{
    CopyFixture("regen");
    WriteUser("RegenTriggerU.csv", "TriggerID,TriggerHours,TriggerMiles,TriggerFuel\n42,1,1,1\n");
    CRegenTriggerDataFile table;
    ASSERT_EQ(table.Load(), 0);
    EXPECT_TRUE(table.HasUserFile());
    EXPECT_EQ(table.GetCount(), 5);
    EXPECT_EQ(table.FindTrigger(42), nullptr);
    EXPECT_FALSE(std::filesystem::exists(UserDir() / "RegenTriggerU.dat"));
}

} // namespace TORVANE_UNITY_ID
} // namespace
