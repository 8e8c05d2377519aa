// The Transmission table: its two key rules, the records its cache refuses
// and the one whose line is too long to export, where its fields sit in the
// cache and what the narrow ones give back, and the longest model length.
#include "datafiles/data_file_test_support.h"

#include "datafiles/transmission_data_file.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

CTransmissionData keyOf(const std::string& manufacturer, int forwardGears, const std::string& model)
{
    CTransmissionData key;
    key.m_Manufacturer = manufacturer;
    key.m_NForwardGears = forwardGears;
    key.m_Model = model;
    return key;
}

std::uint32_t cacheBytes(const std::string& cache, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(cache.at(at + i))) << (8 * i);
    return value;
}

float cacheFloat(const std::string& cache, std::size_t at)
{
    const std::uint32_t bits = cacheBytes(cache, at, 4);
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

} // namespace

class TransmissionTable : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        CopyFixture("transmission");
        m_Table = std::make_unique<CTransmissionDataFile>(); // after the folders are set
        ASSERT_EQ(m_Table->Load(), 0) << Problems(*m_Table);
    }

    CTransmissionData copyOf(int index)
    {
        CTransmissionData r;
        EXPECT_EQ(m_Table->GetRecord(r, index), 0);
        return r;
    }

    std::unique_ptr<CTransmissionDataFile> m_Table;
};

// The shipped records: Kelder 6 "KA-3000 Close Ratio", Torvik 10 "Ultra
// Shift", Torvik 13 "Ultra Shift". The record look-up behind add, modify and
// delete takes the names in any letter case; the configuration's look-up
// takes them exactly as the record spells them. A comma counts as the blank
// it becomes, so an add cannot bring a second record with the same key.
struct KeyCase {
    const char* what;
    const char* manufacturer;
    int forwardGears;
    const char* model;
    bool found; // FindTransmission
    bool got;   // GetTransmission
    int added;  // AddTransmission of a record with this key
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c)
{
    return out << c.what;
}

class TransmissionKey : public TransmissionTable, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TransmissionKey, FindsGetsAndAddsAsItsRulesSay)
{
    const KeyCase& c = GetParam();
    const CTransmissionData key = keyOf(c.manufacturer, c.forwardGears, c.model);

    const CTransmissionData* found = m_Table->FindTransmission(key);
    EXPECT_EQ(found != nullptr, c.found);
    if (found) {
        EXPECT_EQ(found->m_NForwardGears, c.forwardGears);
    }

    CTransmissionData got;
    EXPECT_EQ(m_Table->GetTransmission(got, c.manufacturer, c.forwardGears, c.model), c.got ? 0 : -1);
    if (c.got) {
        EXPECT_EQ(got.m_Manufacturer, c.manufacturer);
        EXPECT_EQ(got.m_Model, c.model);
    } else {
        EXPECT_EQ(got.m_NForwardGears, -1) << "reset";
        EXPECT_EQ(got.m_Model, "");
    }

    CTransmissionData added = copyOf(1);
    added.m_Manufacturer = c.manufacturer;
    added.m_NForwardGears = c.forwardGears;
    added.m_Model = c.model;
    EXPECT_EQ(m_Table->AddTransmission(added, false), c.added);
    EXPECT_EQ(m_Table->GetCount(), c.added == 0 ? 5 : 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransmissionKey,
    ::testing::Values(
        KeyCase{"the same names", "Kelder", 6, "KA-3000 Close Ratio", true, true, ADD_KEY_EXISTS},
        KeyCase{"maker in another case", "KELDER", 6, "KA-3000 Close Ratio", true, false, ADD_KEY_EXISTS},
        KeyCase{"model in another case", "Kelder", 6, "ka-3000 close ratio", true, false, ADD_KEY_EXISTS},
        KeyCase{"another gear count", "Kelder", 7, "KA-3000 Close Ratio", false, false, 0},
        KeyCase{"the second gear count of a model", "Torvik", 13, "Ultra Shift", true, true, ADD_KEY_EXISTS},
        KeyCase{"another blank", "Torvik", 10, "Ultra  Shift", false, false, 0},
        KeyCase{"a comma for the blank", "Torvik", 10, "Ultra,Shift", false, false, ADD_KEY_EXISTS}));

TEST_F(TransmissionTable, ARenameInLetterCaseOnlyChangesTheRecordInPlace)
{
    CTransmissionData renamed = copyOf(0);
    renamed.m_Manufacturer = "KELDER";
    ASSERT_EQ(m_Table->ModifyTransmission(keyOf("Kelder", 6, "KA-3000 Close Ratio"), renamed, false), 0);
    EXPECT_EQ(m_Table->GetCount(), 4);
    EXPECT_EQ(copyOf(0).m_Manufacturer, "KELDER");
    CTransmissionData got;
    EXPECT_EQ(m_Table->GetTransmission(got, "Kelder", 6, "KA-3000 Close Ratio"), -1);
    EXPECT_EQ(m_Table->GetTransmission(got, "KELDER", 6, "KA-3000 Close Ratio"), 0);

    CTransmissionData clash = copyOf(1);
    clash.m_NForwardGears = 13;
    EXPECT_EQ(m_Table->ModifyTransmission(keyOf("torvik", 10, "ultra shift"), clash, false),
              MODIFY_KEY_TAKEN);
    EXPECT_EQ(copyOf(1).m_NForwardGears, 10);
}

// A record whose cache field would cut a text or wrap a number into another
// value is refused; the limits themselves are taken. TransmissionNumber names
// an automatic's rows in three other tables, so it is never wrapped.
struct FitCase {
    const char* what;
    std::function<void(CTransmissionData&)> change;
    int result;
    const char* column; // named in the problem when refused
};

std::ostream& operator<<(std::ostream& out, const FitCase& c)
{
    return out << c.what;
}

class TransmissionFit : public TransmissionTable, public ::testing::WithParamInterface<FitCase> {};

TEST_P(TransmissionFit, AddTakesWhatTheCacheHoldsAndRefusesTheRest)
{
    const FitCase& c = GetParam();
    CTransmissionData r = copyOf(0);
    r.m_Model = "Added";
    c.change(r);
    const std::string userCache = ReadUser("TransmissionU.dat");
    EXPECT_EQ(m_Table->AddTransmission(r, true), c.result);
    if (c.result == 0) {
        CTransmissionData back;
        ASSERT_EQ(m_Table->GetRecord(back, 4), 0);
        EXPECT_EQ(back.m_TransmissionNumber, r.m_TransmissionNumber);
        return;
    }
    EXPECT_EQ(m_Table->GetCount(), 4);
    EXPECT_EQ(ReadUser("TransmissionU.dat"), userCache);
    EXPECT_TRUE(HasProblem(*m_Table, {"Transmission", c.column})) << Problems(*m_Table);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransmissionFit,
    ::testing::Values(
        FitCase{"maker of 8 bytes", [](CTransmissionData& r) { r.m_Manufacturer = "Kelderik"; }, 0, ""},
        FitCase{"maker of 9 bytes", [](CTransmissionData& r) { r.m_Manufacturer = "Kelderike"; },
                RECORD_DOES_NOT_FIT, "Manufacturer"},
        FitCase{"model of 30 bytes", [](CTransmissionData& r) { r.m_Model = std::string(30, 'M'); }, 0, ""},
        FitCase{"model of 31 bytes", [](CTransmissionData& r) { r.m_Model = std::string(31, 'M'); },
                RECORD_DOES_NOT_FIT, "Model"},
        FitCase{"number 65535", [](CTransmissionData& r) { r.m_TransmissionNumber = 65535; }, 0, ""},
        FitCase{"number 0, a transmission without rows",
                [](CTransmissionData& r) { r.m_TransmissionNumber = 0; }, 0, ""},
        FitCase{"number 70000", [](CTransmissionData& r) { r.m_TransmissionNumber = 70000; },
                RECORD_DOES_NOT_FIT, "TransmissionNumber"},
        FitCase{"number -1", [](CTransmissionData& r) { r.m_TransmissionNumber = -1; }, RECORD_DOES_NOT_FIT,
                "TransmissionNumber"},
        FitCase{"256 forward gears", [](CTransmissionData& r) { r.m_NForwardGears = 256; },
                RECORD_DOES_NOT_FIT, "NForwardGears"},
        // A 4-byte float would give these back as infinite: no read takes that.
        FitCase{"the largest ratio a float holds", [](CTransmissionData& r) { r.m_FRatio[0] = FLT_MAX; }, 0,
                ""},
        FitCase{"a ratio beyond a float", [](CTransmissionData& r) { r.m_FRatio[0] = 1e39; },
                RECORD_DOES_NOT_FIT, "F1Ratio"},
        FitCase{"an infinite shift time",
                [](CTransmissionData& r) { r.m_FShiftTime[2] = -std::numeric_limits<double>::infinity(); },
                RECORD_DOES_NOT_FIT, "F3ShiftTime"},
        FitCase{
            "a NaN threshold",
            [](CTransmissionData& r) { r.m_ElectronicThreshold = std::numeric_limits<double>::quiet_NaN(); },
            RECORD_DOES_NOT_FIT, "ElectronicThreshold"}));

// A line longer than a CSV line may be would read back cut into another
// record: the export leaves the CSV as it was. Only the largest numbers make
// such a line: 62 of 40 characters.
TEST_F(TransmissionTable, ARecordWhoseLineWouldBeCutIsNotExported)
{
    CTransmissionData huge = copyOf(0);
    huge.m_Model = "Huge";
    for (double* values : {huge.m_RRatio, huge.m_REfficiency})
        std::fill(values, values + TRANSMISSION_REVERSE_ENTRIES, -FLT_MAX);
    for (double* values : {huge.m_FRatio, huge.m_FEfficiency, huge.m_FShiftTime})
        std::fill(values, values + TRANSMISSION_FORWARD_ENTRIES, -FLT_MAX);
    ASSERT_EQ(m_Table->AddTransmission(huge, false), 0) << Problems(*m_Table);
    const std::string before = ReadUser("TransmissionU.csv");
    EXPECT_EQ(m_Table->WriteTextFile(), WRITE_USER_FAILED);
    EXPECT_EQ(ReadUser("TransmissionU.csv"), before);
    EXPECT_TRUE(HasProblem(*m_Table, {"TransmissionU.csv", "record 2"})) << Problems(*m_Table);
}

// The cache record as the table's layout gives it, eCoast included: it sits
// after Automatic in the cache, though near the end of the CSV line.
TEST_F(TransmissionTable, PutsEachFieldAtItsPlaceInTheCacheRecord)
{
    const CTransmissionData kelder = copyOf(0);
    EXPECT_TRUE(kelder.m_Automatic);
    EXPECT_TRUE(kelder.m_eCoast);
    EXPECT_FALSE(kelder.m_Sales);
    EXPECT_FALSE(kelder.m_Electronic);
    const CTransmissionData torvik = copyOf(1);
    EXPECT_FALSE(torvik.m_eCoast);
    EXPECT_TRUE(torvik.m_Electronic);
    EXPECT_EQ(torvik.m_T800Torque, 1100.5);

    const std::string cache = ReadData("Transmission.dat");
    ASSERT_EQ(cache.size(), 44u + 3 * 308);
    const std::size_t first = 44;
    EXPECT_EQ(cacheBytes(cache, first + 9, 1), 6u);
    EXPECT_EQ(cache.substr(first + 10, 20), std::string("KA-3000 Close Ratio") + '\0');
    EXPECT_EQ(cacheBytes(cache, first + 41, 1), 1u); // Automatic
    EXPECT_EQ(cacheBytes(cache, first + 42, 1), 1u); // eCoast
    EXPECT_EQ(cacheBytes(cache, first + 43, 1), 0u); // Sales
    EXPECT_EQ(cacheBytes(cache, first + 44, 2), 101u);
    EXPECT_EQ(cacheBytes(cache, first + 46, 1), 1u);
    EXPECT_EQ(cacheBytes(cache, first + 47, 2), 1650u);
    EXPECT_EQ(cacheFloat(cache, first + 49), 4.8f);   // R1Ratio
    EXPECT_EQ(cacheFloat(cache, first + 65), 0.94f);  // R1Efficiency
    EXPECT_EQ(cacheFloat(cache, first + 81), 3.51f);  // F1Ratio
    EXPECT_EQ(cacheFloat(cache, first + 153), 0.96f); // F1Efficiency
    EXPECT_EQ(cacheFloat(cache, first + 225), 0.5f);  // F1ShiftTime
    EXPECT_EQ(cacheBytes(cache, first + 297, 1), 2u); // InputLossCode
    EXPECT_EQ(cacheBytes(cache, first + 298, 1), 1u); // OutputLossCode
    EXPECT_EQ(cacheBytes(cache, first + 303, 1), 0u); // Electronic
    const std::size_t second = first + 308;
    EXPECT_EQ(cacheBytes(cache, second + 42, 1), 0u);
    EXPECT_EQ(cacheFloat(cache, second + 299), 500.0f); // ElectronicThreshold
    EXPECT_EQ(cacheBytes(cache, second + 303, 1), 1u);
    EXPECT_EQ(cacheFloat(cache, second + 304), 1100.5f); // T800Torque
}

TEST_F(DataFolderTest, NarrowFieldsReadBackUnsignedAndAShortLineLeavesItsLastFieldZero)
{
    CopyFixture("transmission-narrow-fields-and-short-line");
    CTransmissionDataFile table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    EXPECT_TRUE(table.GetProblems().empty()) << Problems(table);
    ASSERT_EQ(table.GetCount(), 2);

    CTransmissionData narrow;
    ASSERT_EQ(table.GetRecord(narrow, 0), 0);
    EXPECT_EQ(narrow.m_TorqueLimit, 65535);
    EXPECT_EQ(narrow.m_NReverseGears, 255);
    EXPECT_EQ(narrow.m_InputLossCode, 255);
    EXPECT_EQ(narrow.m_OutputLossCode, 255);
    EXPECT_EQ(narrow.m_FEfficiency[0], 0.97); // seven digits, not the float's 0.9700000286
    EXPECT_EQ(narrow.m_FRatio[3], 1.4);

    CTransmissionData shortLine; // 75 fields: T800Torque missing
    ASSERT_EQ(table.GetRecord(shortLine, 1), 0);
    EXPECT_TRUE(shortLine.m_Electronic);
    EXPECT_TRUE(shortLine.m_eCoast);
    EXPECT_EQ(shortLine.m_T800Torque, 0.0);
}

TEST_F(DataFolderTest, TheLongestModelLengthCountsCharactersOfCsvRecordsOnly)
{
    CopyFixture("transmission");
    CTransmissionDataFile table;
    EXPECT_EQ(table.GetMaxModelLength(), 0);
    ASSERT_EQ(table.Load(), 0);
    // "NW-Ω 12 Überland Fernverkehr" of the user part: 28 characters in 30 bytes.
    EXPECT_EQ(table.GetMaxModelLength(), 28);

    std::filesystem::remove(DataDir() / "Transmission.csv");
    std::filesystem::remove(UserDir() / "TransmissionU.csv");
    ASSERT_EQ(table.Load(), 0);
    table.ResetLists();
    EXPECT_EQ(table.GetMaxModelLength(), 28) << "never lowered";

    CTransmissionDataFile fromCaches;
    ASSERT_EQ(fromCaches.Load(), 0);
    EXPECT_EQ(fromCaches.GetCount(), 4);
    EXPECT_EQ(fromCaches.GetMaxModelLength(), 0);
}

} // namespace TORVANE_UNITY_ID
} // namespace
