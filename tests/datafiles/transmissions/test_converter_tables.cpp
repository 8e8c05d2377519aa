// The automatic-gear, torque-converter, converter-loss and converter-
// compatibility tables: their look-ups, what their narrow cache fields give
// back, short lines, and the compatible lists of one engine rating or two.
#include "datafiles/data_file_test_support.h"

#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/converter_compatibility_data_file.h"
#include "datafiles/converter_loss_data_file.h"
#include "datafiles/torque_converter_data_file.h"

#include <cstdint>
#include <memory>
#include <vector>

// --- Automatic gears ---------------------------------------------------------------------

namespace {
namespace TORVANE_UNITY_ID {

// Transmission 101 has seven rows, and the reverse row restarts at gear 1. A walk sorted by m_Gear
// would give 1, 1, 2, 3, 4, 5, 6, so the expected list holds only if the rows come in stored
// order.
TEST_F(DataFolderTest, AutomaticGearsAreWalkedInTableOrderWhateverTheirGearColumnSays)
{
    CopyFixture("automatic-gear");
    CAutomaticGearDataFile table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    std::vector<int> gears;
    std::vector<int> types;
    CAutomaticGearData r;
    for (int result = table.GetFirst(r); result == 0; result = table.GetNext(r)) {
        if (r.m_TransmissionNumber != 101)
            continue;
        gears.push_back(r.m_Gear);
        types.push_back(r.m_Type);
    }
    // Six forward gears, then the reverse gear, numbered 1 again.
    EXPECT_EQ(gears, (std::vector<int>{1, 2, 3, 4, 5, 6, 1}));
    // Types pair with the gears by position: the seventh entry, 2, belongs to the second gear 1
    // and is what tells reverse from first gear here.
    EXPECT_EQ(types, (std::vector<int>{1, 4, 1, 3, 3, 3, 2}));
    // One more call past the end still fails and leaves the record reset, so a caller cannot take
    // the last row for a new one.
    EXPECT_EQ(table.GetNext(r), -1);
    EXPECT_EQ(r.m_TransmissionNumber, -1);
}

TEST_F(DataFolderTest, AutomaticGearNarrowFieldsReadBackUnsignedAndAShortLineHasNoLosses)
{
    CopyFixture("automatic-gear-narrow-fields-and-short-line");
    CAutomaticGearDataFile table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    EXPECT_TRUE(table.GetProblems().empty()) << Problems(table);
    CAutomaticGearData r;
    ASSERT_EQ(table.GetRecord(r, 0), 0);
    // 255 is the top of one unsigned byte and 65535 that of two; read back as signed, both would
    // be -1.
    EXPECT_EQ(r.m_Type, 255);
    EXPECT_EQ(r.m_OutputLossRPM[0], 65535);
    EXPECT_EQ(r.m_OutputLossRPM[1], 1200);
    ASSERT_EQ(table.GetRecord(r, 1), 0); // its first 8 fields only
    // Eight fields are the number, gear, type and five speeds. The fifth speed is thus the last
    // value on the line, and all five losses are missing.
    EXPECT_EQ(r.m_OutputLossRPM[4], 2400);
    for (const double hp : r.m_OutputLossHP)
        EXPECT_EQ(hp, 0.0);
}

// --- Torque converters -------------------------------------------------------------------

TEST_F(DataFolderTest, TorqueConvertersAreFoundByNumberFirstOfTwinsAndKeepTheirValues)
{
    CopyFixture("torque-converter");
    CTorqueConverterDataFile table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    CTorqueConverterData r;
    ASSERT_EQ(table.GetTorqueConverter(r, 7), 0);
    EXPECT_EQ(r.m_Model, "TC418"); // not the later "TC418B"
    // Arrays count from 0 and the CSV columns from 1, so index 12 is SpeedRatio13.
    EXPECT_EQ(r.m_SpeedRatio[12], 0.85);
    EXPECT_EQ(r.m_TorqueRatio[12], 85.0); // an efficiency in percent, left for the transmission
    EXPECT_EQ(r.m_SpeedRatio70, 0.52);
    ASSERT_EQ(table.GetTorqueConverter(r, 9), 0);
    EXPECT_EQ(r.m_Model, "TC421");
    // 8 lies between two numbers that exist, and neither neighbour is taken for it. The record
    // still holds TC421 from the look-up before, so the values below show that a miss resets it.
    EXPECT_EQ(table.GetTorqueConverter(r, 8), -1);
    EXPECT_EQ(r.m_ConverterNumber, -1);
    EXPECT_EQ(r.m_Model, "");
    EXPECT_EQ(r.m_TurbineKFactor[17], 0.0);
}

// --- Converter losses --------------------------------------------------------------------

TEST_F(DataFolderTest, ConverterLossesAreFoundByTransmissionFirstOfTwins)
{
    CopyFixture("converter-loss");
    CConverterLossDataFile table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    CConverterLossData r;
    ASSERT_EQ(table.GetConverterLoss(r, 101), 0);
    EXPECT_EQ(r.m_InRatio, 1.0);
    EXPECT_EQ(r.m_InEfficiency, 0.95);
    EXPECT_EQ(r.m_ConvInLossRPM[7], 2350);
    EXPECT_EQ(r.m_LockInLossHP[7], 6.75);
    EXPECT_EQ(table.GetConverterLoss(r, 103), -1);
    EXPECT_EQ(r.m_TransmissionNumber, -1);
    // On a miss the speeds become -1 but the ratios 0.0. A speed missing from a short line reads
    // as 0 instead, so the two cases can be told apart.
    EXPECT_EQ(r.m_ConvInLossRPM[0], -1);
    EXPECT_EQ(r.m_InRatio, 0.0);
}

// Nineteen fields are the transmission number, ratio and efficiency, then eight speeds and eight
// losses of the converter curve: 3 + 8 + 8. The sixteen lockup fields that would bring the line to
// 35 are missing, and the load accepts that.
TEST_F(DataFolderTest, AConverterLossLineOfNineteenFieldsReadsItsLockupCurveAsZeros)
{
    CopyFixture("converter-loss-narrow-fields-and-short-line");
    CConverterLossDataFile table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    EXPECT_TRUE(table.GetProblems().empty()) << Problems(table);
    CConverterLossData r;
    ASSERT_EQ(table.GetConverterLoss(r, 103), 0);
    EXPECT_EQ(r.m_ConvInLossRPM[0], 65535);
    ASSERT_EQ(table.GetConverterLoss(r, 104), 0);
    EXPECT_EQ(r.m_InEfficiency, 0.96);
    EXPECT_EQ(r.m_ConvInLossRPM[7], 2350);
    EXPECT_EQ(r.m_ConvInLossHP[7], 2.0);
    for (int i = 0; i < CONVERTER_LOSS_POINTS; ++i) {
        EXPECT_EQ(r.m_LockInLossRPM[i], 0) << i;
        EXPECT_EQ(r.m_LockInLossHP[i], 0.0) << i;
    }
}

// --- Converter compatibility -------------------------------------------------------------

// The fixture's rows (vocation, engine, transmission, converter, stall r/min):
//   2510 1001 101 TC418  7 1850      2510 1003 101 TC418 7 1700
//   2510 1001 101 TC421  9 1900      2510 1003 103 TC421 9 1750
//   2510 1001 102 TC418  7 1800      65535 1001 104 TC418 7 1650
//   2620 1001 105 TC421  9 1950
class ConverterCompatibility : public DataFolderTest {
protected:
    void SetUp() override
    {
        // The base sets the folders first, the fixture's files come next, and only then can the
        // table be built and loaded. A failed load here also keeps the test body from running.
        DataFolderTest::SetUp();
        CopyFixture("converter-compatibility");
        m_Table = std::make_unique<CConverterCompatibilityDataFile>(); // after the folders are set
        ASSERT_EQ(m_Table->Load(), 0) << Problems(*m_Table);
    }
    // A pointer, since a plain member would be built with the fixture object, before SetUp runs.
    std::unique_ptr<CConverterCompatibilityDataFile> m_Table;
};

struct TransmissionsCase {
    const char* what;
    int veltaId;
    bool both;
    // Has an effect only when both is true; the second case below sets it without both to show
    // this.
    int engineId2;
    std::vector<std::uint16_t> expected;
};

// GoogleTest prints a failing parameter through this operator; without it the struct would show as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const TransmissionsCase& c)
{
    return out << c.what;
}

class CompatibleTransmissions : public ConverterCompatibility,
                                public ::testing::WithParamInterface<TransmissionsCase> {};

// For vocation 2510, engine 1001 has 101, 101 and 102 while 1003 has 101 and 103. With both, 102
// is dropped, 103 is not added, and the repeated 101 stays repeated.
TEST_P(CompatibleTransmissions, ListTheFirstRatingsNumbersLessThoseTheSecondLacks)
{
    const TransmissionsCase& c = GetParam();
    std::vector<std::uint16_t> transmissions;
    // The result is 0 for an empty list too, so a caller has to look at the list to learn that
    // nothing fits.
    EXPECT_EQ(m_Table->GetCompatibleTransmissions(c.veltaId, c.both, 1001, c.engineId2, transmissions), 0);
    EXPECT_EQ(transmissions, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompatibleTransmissions,
    ::testing::Values(
        TransmissionsCase{"one rating: a number for each row", 2510, false, 0, {101, 101, 102}},
        TransmissionsCase{"second rating ignored without both", 2510, false, 1003, {101, 101, 102}},
        TransmissionsCase{"both: only the numbers the second also has", 2510, true, 1003, {101, 101}},
        TransmissionsCase{"both, the second without rows", 2510, true, 9999, {}},
        TransmissionsCase{"an application without a vocation code", 65535, false, 0, {104}},
        TransmissionsCase{"a vocation without rows", 2530, false, 0, {}}));

struct ConvertersCase {
    const char* what;
    bool both;
    int engineId2;
    int transmissionNumber;
    std::vector<int> converters; // ConverterNumber of each row returned
    std::vector<int> stallRpm;
};

std::ostream& operator<<(std::ostream& out, const ConvertersCase& c)
{
    return out << c.what;
}

class CompatibleConverters : public ConverterCompatibility,
                             public ::testing::WithParamInterface<ConvertersCase> {};

// The second rating must have a row with the same transmission and converter. Engine 1003 has
// converter 9 only with transmission 103, so for 101 converter 9 drops out and 7 remains.
TEST_P(CompatibleConverters, CopyTheFirstRatingsRowsThatTheSecondAlsoAllows)
{
    const ConvertersCase& c = GetParam();
    std::vector<CConverterCompatibilityData> rows;
    EXPECT_EQ(m_Table->GetCompatibleConverters(2510, c.both, 1001, c.engineId2, c.transmissionNumber, rows),
              0);
    std::vector<int> converters;
    std::vector<int> stallRpm;
    for (const auto& row : rows) {
        EXPECT_EQ(row.m_EngineID, 1001);
        converters.push_back(row.m_ConverterNumber);
        stallRpm.push_back(row.m_StallRPM);
    }
    EXPECT_EQ(converters, c.converters);
    EXPECT_EQ(stallRpm, c.stallRpm);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompatibleConverters,
    ::testing::Values(ConvertersCase{"one rating", false, 0, 101, {7, 9}, {1850, 1900}},
                      // The converter stays with the first rating's stall speed, not the second's 1700.
                      ConvertersCase{"both", true, 1003, 101, {7}, {1850}},
                      ConvertersCase{"both, the second without rows", true, 9999, 101, {}, {}},
                      ConvertersCase{"a transmission the second rating has not", true, 1003, 102, {}, {}},
                      ConvertersCase{"a transmission without rows", false, 0, 103, {}, {}}));

// 0 means allowed and -1 not allowed, so the result must not be used as a truth value.
TEST_F(ConverterCompatibility, ACombinationIsAllowedOnlyByARowWithAllFourValues)
{
    EXPECT_EQ(m_Table->IsCompatible(2510, 1001, 101, 7), 0);
    EXPECT_EQ(m_Table->IsCompatible(2510, 1003, 101, 7), 0);
    // 1003 has a row with 101 and a row with 9, but no single row with both.
    EXPECT_EQ(m_Table->IsCompatible(2510, 1003, 101, 9), -1);
    EXPECT_EQ(m_Table->IsCompatible(2620, 1001, 101, 7), -1);
    EXPECT_EQ(m_Table->IsCompatible(65535, 1001, 104, 7), 0);
    // 65535 is matched as a plain value, not as a wildcard: its row for 104 gives nothing to
    // vocation 2510.
    EXPECT_EQ(m_Table->IsCompatible(2510, 1001, 104, 7), -1);
}

TEST_F(DataFolderTest, AnEmptyCompatibilityTableAllowsNothing)
{
    WriteData("ConverterCompatibility.csv",
              "VeltaID,EngineID,TransmissionNumber,Converter,Index,ConverterNumber,"
              "StallRPM,StallTorque\n");
    CConverterCompatibilityDataFile table;
    ASSERT_EQ(table.Load(), 0);
    EXPECT_EQ(table.IsCompatible(2510, 1001, 101, 7), -1);
    std::vector<std::uint16_t> transmissions;
    table.GetCompatibleTransmissions(2510, true, 1001, 1003, transmissions);
    EXPECT_TRUE(transmissions.empty());
    std::vector<CConverterCompatibilityData> converters;
    table.GetCompatibleConverters(2510, false, 1001, 0, 101, converters);
    EXPECT_TRUE(converters.empty());
}

} // namespace TORVANE_UNITY_ID
} // namespace
