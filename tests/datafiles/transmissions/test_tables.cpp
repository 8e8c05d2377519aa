// The five tables of transmissions and converters on their fixtures: the CSV
// and cache layouts, the round trip through both, and the CSV lines whose
// values their caches cannot hold.
#include "datafiles/data_file_test_support.h"

#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/converter_compatibility_data_file.h"
#include "datafiles/converter_loss_data_file.h"
#include "datafiles/torque_converter_data_file.h"
#include "datafiles/transmission_data_file.h"

#include <memory>
#include <sstream>
#include <vector>

namespace {

template <class Table> std::vector<std::string> lines(Table& table)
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

std::string numbered(const std::string& prefix, int count, const std::string& suffix = "")
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "," + prefix + std::to_string(i) + suffix;
    return text;
}

} // namespace

template <class Table> struct TableCase;

template <> struct TableCase<CTransmissionDataFile> {
    static constexpr const char* fixture = "transmission";
    static constexpr int count = 4; // three base records, one user record
    static constexpr int size = 308;
    static std::string header()
    {
        return "Manufacturer,NForwardGears,Model,Automatic,Sales,TransmissionNumber,NReverseGears,"
               "TorqueLimit,R1Ratio,"
               "R2Ratio,R3Ratio,R4Ratio,R1Efficiency,R2Efficiency,R3Efficiency,R4Efficiency,F1Ratio,F2Ratio,"
               "F3Ratio,"
               "F4Ratio,F5Ratio,F6Ratio,F7Ratio,F8Ratio,F9Ratio,F10Ratio,F11Ratio,F12Ratio,F13Ratio,F14Ratio,"
               "F15Ratio,"
               "F16Ratio,F17Ratio,F18Ratio,F1Efficiency,F2Efficiency,F3Efficiency,F4Efficiency,F5Efficiency,"
               "F6Efficiency,F7Efficiency,F8Efficiency,F9Efficiency,F10Efficiency,F11Efficiency,"
               "F12Efficiency,"
               "F13Efficiency,F14Efficiency,F15Efficiency,F16Efficiency,F17Efficiency,F18Efficiency,"
               "F1ShiftTime,"
               "F2ShiftTime,F3ShiftTime,F4ShiftTime,F5ShiftTime,F6ShiftTime,F7ShiftTime,F8ShiftTime,"
               "F9ShiftTime,"
               "F10ShiftTime,F11ShiftTime,F12ShiftTime,F13ShiftTime,F14ShiftTime,F15ShiftTime,F16ShiftTime,"
               "F17ShiftTime,F18ShiftTime,InputLossCode,OutputLossCode,ElectronicThreshold,Electronic,eCoast,"
               "T800Torque";
    }
};
template <> struct TableCase<CAutomaticGearDataFile> {
    static constexpr const char* fixture = "automatic-gear";
    static constexpr int count = 9;
    static constexpr int size = 34;
    static std::string header()
    {
        return "TransmissionNumber,Gear,Type,OutputLossRPM1,OutputLossRPM2,OutputLossRPM3,OutputLossRPM4,"
               "OutputLossRPM5,OutputLossHP1,OutputLossHP2,OutputLossHP3,OutputLossHP4,OutputLossHP5";
    }
};
template <> struct TableCase<CTorqueConverterDataFile> {
    static constexpr const char* fixture = "torque-converter";
    static constexpr int count = 3;
    static constexpr int size = 306;
    static std::string header()
    {
        return "ConverterNumber,Model,SpeedRatio70,SpeedRatio80" + numbered("SpeedRatio", 18) +
               numbered("TorqueRatio", 18) + numbered("PumpKFactor", 18) + numbered("TurbineKFactor", 18);
    }
};
template <> struct TableCase<CConverterCompatibilityDataFile> {
    static constexpr const char* fixture = "converter-compatibility";
    static constexpr int count = 7;
    static constexpr int size = 20;
    static std::string header()
    {
        return "VeltaID,EngineID,TransmissionNumber,Converter,Index,ConverterNumber,StallRPM,StallTorque";
    }
};
template <> struct TableCase<CConverterLossDataFile> {
    static constexpr const char* fixture = "converter-loss";
    static constexpr int count = 3;
    static constexpr int size = 106;
    static std::string header()
    {
        return "TransmissionNumber,InRatio,InEfficiency" + numbered("ConvInLossRPM", 8) +
               numbered("ConvInLossHP", 8) + numbered("LockInLossRPM", 8) + numbered("LockInLossHP", 8);
    }
};

template <class Table> class TransmissionTables : public DataFolderTest {
protected:
    using Case = TableCase<Table>;

    // The fixture's CSV files and where the table keeps them.
    std::vector<std::pair<std::filesystem::path, std::string>> csvParts(const Table& table) const
    {
        std::vector<std::pair<std::filesystem::path, std::string>> parts;
        for (const bool user : {false, true}) {
            const std::filesystem::path path = table.GetPartFileName(false, user);
            const auto fixture = FixturePath(std::string(Case::fixture) + "/" + path.filename().string());
            if (std::filesystem::exists(fixture))
                parts.emplace_back(path, ReadFileBytes(fixture));
        }
        return parts;
    }
};

using Tables = ::testing::Types<CTransmissionDataFile, CAutomaticGearDataFile, CTorqueConverterDataFile,
                                CConverterCompatibilityDataFile, CConverterLossDataFile>;
TYPED_TEST_SUITE(TransmissionTables, Tables);

TYPED_TEST(TransmissionTables, DescribesItsCsvHeaderAndCacheRecord)
{
    TypeParam table;
    EXPECT_EQ(table.GetHeaderText(), TestFixture::Case::header());
    EXPECT_EQ(table.GetRecordSize(), TestFixture::Case::size);
    EXPECT_EQ(table.GetReserved(), 0);
    EXPECT_EQ(table.GetRecordCount(), 0);
}

// The fixtures are written as the tables write: exporting what was loaded
// through the caches gives them back byte for byte (header, column order, the
// shortened doubles, a text with multi-byte characters).
TYPED_TEST(TransmissionTables, ExportsItsFixtureUnchangedAfterTheRoundTripThroughItsCaches)
{
    this->CopyFixture(TestFixture::Case::fixture);
    TypeParam table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    EXPECT_TRUE(table.GetProblems().empty()) << Problems(table);
    EXPECT_EQ(table.GetCount(), TestFixture::Case::count);
    EXPECT_EQ(table.GetRecordCount(), TestFixture::Case::count);
    ASSERT_EQ(table.WriteTextFile(), 0);
    for (const auto& [path, expected] : this->csvParts(table))
        EXPECT_EQ(ReadFileBytes(path), expected) << path;
}

TYPED_TEST(TransmissionTables, ReadsTheSameRecordsFromItsCachesAlone)
{
    this->CopyFixture(TestFixture::Case::fixture);
    std::vector<std::string> fromCsv;
    {
        TypeParam table;
        ASSERT_EQ(table.Load(), 0) << Problems(table);
        fromCsv = lines(table);
        for (const auto& part : this->csvParts(table))
            std::filesystem::remove(part.first);
    }
    TypeParam table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    EXPECT_EQ(lines(table), fromCsv);
}

// --- CSV lines the caches cannot hold --------------------------------------------------

// One field of one line of a table's fixture replaced by a value that its cache
// field cannot hold: a text too long, or an identifier out of its field's
// range, which would otherwise read back as another transmission, engine or
// converter. The line fails its part and is reported; without a cache the
// load fails, with one the cache is kept.
struct UnfitCase {
    const char* table;
    const char* fixture;
    int line; // the header is line 1
    int column;
    const char* value;
    std::vector<std::string> found;
};

std::ostream& operator<<(std::ostream& out, const UnfitCase& c)
{
    return out << c.table << " line " << c.line << " column " << c.column << " = " << c.value;
}

std::unique_ptr<CDataFile> makeTable(const std::string& name)
{
    if (name == "Transmission")
        return std::make_unique<CTransmissionDataFile>();
    if (name == "AutomaticGear")
        return std::make_unique<CAutomaticGearDataFile>();
    if (name == "TorqueConverter")
        return std::make_unique<CTorqueConverterDataFile>();
    if (name == "ConverterCompatibility")
        return std::make_unique<CConverterCompatibilityDataFile>();
    return std::make_unique<CConverterLossDataFile>();
}

std::string withField(const std::string& csv, int line, int column, const std::string& value)
{
    std::istringstream in(csv);
    std::string out;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (number == line) {
            std::vector<std::string> fields;
            std::istringstream split(text);
            for (std::string field; std::getline(split, field, ',');)
                fields.push_back(field);
            fields.at(static_cast<std::size_t>(column)) = value;
            text.clear();
            for (std::size_t i = 0; i < fields.size(); ++i)
                text += (i ? "," : "") + fields[i];
        }
        out += text + "\n";
    }
    return out;
}

class UnfitCsvLine : public DataFolderTest, public ::testing::WithParamInterface<UnfitCase> {};

TEST_P(UnfitCsvLine, FailsItsPartAndIsReportedNeverWrappedNorCut)
{
    const UnfitCase& c = GetParam();
    const std::string csv = std::string(c.table) + ".csv";
    const std::string cache = std::string(c.table) + ".dat";
    const std::string bad =
        withField(ReadFileBytes(FixturePath(std::string(c.fixture) + "/" + csv)), c.line, c.column, c.value);
    std::vector<std::string> pieces = {csv + " line " + std::to_string(c.line)};
    pieces.insert(pieces.end(), c.found.begin(), c.found.end());

    WriteData(csv, bad);
    {
        auto table = makeTable(c.table);
        EXPECT_EQ(table->Load(), LOAD_FAILED);
        EXPECT_TRUE(HasProblem(*table, pieces)) << Problems(*table);
        EXPECT_FALSE(std::filesystem::exists(DataDir() / cache));
    }

    CopyFixture(c.fixture);
    int goodCount = 0;
    {
        auto table = makeTable(c.table);
        ASSERT_EQ(table->Load(), 0) << Problems(*table);
        goodCount = table->GetRecordCount();
    }
    const std::string goodCache = ReadData(cache);
    WriteData(csv, bad);
    auto table = makeTable(c.table);
    EXPECT_EQ(table->Load(), 0) << Problems(*table);
    EXPECT_EQ(ReadData(cache), goodCache);
    EXPECT_EQ(table->GetRecordCount(), goodCount);
    EXPECT_TRUE(HasProblem(*table, pieces)) << Problems(*table);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnfitCsvLine,
    ::testing::Values(
        UnfitCase{
            "Transmission", "transmission", 2, 5, "70000", {"TransmissionNumber", "70000", "0 to 65535"}},
        UnfitCase{"Transmission", "transmission", 3, 5, "-1", {"TransmissionNumber", "-1", "0 to 65535"}},
        UnfitCase{"Transmission", "transmission", 3, 1, "256", {"NForwardGears", "256", "0 to 255"}},
        UnfitCase{
            "Transmission", "transmission", 4, 0, "Torvik-Gm", {"Manufacturer", "9 bytes", "at most 8"}},
        UnfitCase{"Transmission",
                  "transmission",
                  2,
                  2,
                  "KA-3000 Close Ratio Wide Spread",
                  {"Model", "31 bytes", "at most 30"}},
        UnfitCase{
            "AutomaticGear", "automatic-gear", 9, 0, "70000", {"TransmissionNumber", "70000", "0 to 65535"}},
        UnfitCase{
            "TorqueConverter", "torque-converter", 3, 0, "65543", {"ConverterNumber", "65543", "0 to 65535"}},
        UnfitCase{"TorqueConverter", "torque-converter", 2, 1, "TC418-XL", {"Model", "8 bytes", "at most 7"}},
        UnfitCase{
            "ConverterCompatibility", "converter-compatibility", 2, 0, "-1", {"VeltaID", "-1", "0 to 65535"}},
        UnfitCase{"ConverterCompatibility",
                  "converter-compatibility",
                  3,
                  1,
                  "70000",
                  {"EngineID", "70000", "0 to 65535"}},
        UnfitCase{"ConverterCompatibility",
                  "converter-compatibility",
                  4,
                  2,
                  "65536",
                  {"TransmissionNumber", "65536", "0 to 65535"}},
        UnfitCase{"ConverterCompatibility",
                  "converter-compatibility",
                  5,
                  5,
                  "-7",
                  {"ConverterNumber", "-7", "0 to 65535"}},
        UnfitCase{"ConverterCompatibility",
                  "converter-compatibility",
                  6,
                  3,
                  "TC418XL",
                  {"Converter", "7 bytes", "at most 6"}},
        UnfitCase{
            "ConverterLoss", "converter-loss", 4, 0, "-1", {"TransmissionNumber", "-1", "0 to 65535"}}));
