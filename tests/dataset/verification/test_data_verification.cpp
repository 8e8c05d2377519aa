// The data verification test over fixture data sets: a clean set, and the same
// set with faults planted in it, each compared whole with the report kept in
// expected/; then the report file itself (where it goes, what a run that
// cannot write it leaves) and the edge cases of single checks.
#include "datafiles/axle_data_file.h"
#include "datafiles/data_file_test_support.h"
#include "dataset/data_file_manager.h"
#include "dataset/data_set_support.h"
#include "dataset/data_verification_test.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

namespace fs = std::filesystem;

const std::string REPORT = CDataVerificationTest::REPORT_FILE_NAME;

std::string ExpectedReport(const std::string& name)
{
    return ReadFileBytes(fs::path(TORVANE_TEST_DIR) / "expected" / (name + ".txt"));
}

std::string CompletedMessage(int errors, const fs::path& report)
{
    return "Data verification completed with " + std::to_string(errors) +
           " errors found\r\nResults stored in the file " + report.string() + ".";
}

std::string FailedMessage(const std::string& report)
{
    return "Data verification failed!\r\nCan not open " + report + " for writing results.";
}

class DataVerification : public DataFolderTest {
protected:
    // The fixture folders' files, each folder's over the ones before; loaded.
    // The load's failure mask.
    int LoadDataSet(const std::vector<std::string>& folders)
    {
        std::vector<fs::path> paths;
        for (const std::string& folder : folders)
            paths.push_back(FixturePath(folder));
        CopyDataSet(paths, DataDir(), UserDir());
        return LoadTables();
    }

    // A manager that loads what the folders hold now, installed in the
    // services; the load's failure mask.
    int LoadTables()
    {
        m_Manager = std::make_unique<CDataFileManager>();
        const int mask = m_Manager->LoadAll();
        m_Services.dataFileManager = m_Manager.get();
        m_Services.dataFolder = DataDir().string();
        m_Services.userDataFolder = UserDir().string();
        m_Sink.Sink().Clear(); // a FuelData.csv asks a question at the load
        return mask;
    }

    fs::path ReportPath() const { return DataDir() / REPORT; }
    std::string Report() const { return ReadFileBytes(ReportPath()); }
    fs::path LegCache(const std::string& leg) const { return DataDir() / "Route Files" / (leg + ".leg"); }

    // The one message of a run, with its icon and button checked.
    std::string OnlyMessage() const
    {
        const auto& messages = m_Sink.Messages();
        EXPECT_EQ(messages.size(), 1u);
        if (messages.empty())
            return {};
        EXPECT_EQ(messages.back().flags, MB_OK | MB_ICONINFORMATION);
        return messages.back().text;
    }

    // Whether a run left a file of its own beside the report.
    bool LeftTemporaryFiles(const fs::path& folder) const
    {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.path().filename().string().starts_with(REPORT + ".tmp"))
                return true;
        return false;
    }

    CScopedRecordingSink m_Sink;
    CServiceContext m_Services;
    CScopedServiceContext m_InstalledServices{m_Services};
    std::unique_ptr<CDataFileManager> m_Manager;
};

// --- Whole reports -------------------------------------------------------------

struct REPORT_CASE {
    const char* name;                 // the expected report: expected/<name>.txt
    std::vector<std::string> folders; // the fixture folders of the data set, laid one over the other
    int errors;
};

class WholeReport : public DataVerification, public ::testing::WithParamInterface<REPORT_CASE> {};

TEST_P(WholeReport, IsTheExpectedOneWithItsErrorCount)
{
    const REPORT_CASE& c = GetParam();
    LoadDataSet(c.folders);

    CDataVerificationTest test;
    EXPECT_EQ(test.Run(), c.errors);
    EXPECT_EQ(Report(), ExpectedReport(c.name));
    EXPECT_EQ(OnlyMessage(), CompletedMessage(c.errors, ReportPath()));
}

const REPORT_CASE REPORT_CASES[] = {
    {"clean", {"clean"}, 0},
    // Repeated keys in each table: a key held three times (positions 0, 4 and
    // 7 of the axles), a user record that takes the place of the first of
    // two shipped twins and leaves the second, and keys that differ only in
    // letter case or in a field that is not part of the key.
    {"duplicate-keys", {"clean", "duplicate-keys"}, 23},
    // A reference that leads nowhere in each pass of each check; "NONE" and
    // "none" as fuel-map names; engines without a gearing recommendation or
    // with an unknown type; gearing types without all three Performances.
    {"dangling-references", {"clean", "dangling-references"}, 22},
    {"bad-enumerations", {"clean", "bad-enumerations"}, 12},
    // Each route rule broken: a leg with no route its way, a leg without
    // files, a node without a leg, a route without a path, a route that is
    // another driven backwards, a profile starting at 0.001, a first row at
    // 1234.5 ft against a node at 1234 ft, a distance three times; and an
    // empty profile and routes whose path starts at index 1, which pass.
    {"route-rules", {"clean", "route-rules"}, 14},
    // Legs holding a value no road has (a billion feet up, a distance going
    // back, a limit a hair below zero): each refused where rules F, G and H
    // load it, with the row and the field.
    // A leg refused at its first damaged row gets no ".leg" cache (rule B).
    {"road-values", {"clean", "road-values"}, 15},
    // Every table empty but one engine: its "NONE" maps fail without a map
    // record to stop the search, and so does its -1 without a gearing record;
    // every other block holds only its leading empty line, or nothing.
    {"lone-engine", {"lone-engine"}, 3},
};

INSTANTIATE_TEST_SUITE_P(DataVerification, WholeReport, ::testing::ValuesIn(REPORT_CASES),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

// --- The report file -------------------------------------------------------------

TEST_F(DataVerification, ASecondRunReplacesTheWholeReport)
{
    ASSERT_EQ(LoadDataSet({"clean", "duplicate-keys"}), 0);
    ASSERT_GT(CDataVerificationTest().Run(), 0);
    // The user's files that its load wrote (the shipped axle its user record
    // stands in for) go with that data set.
    fs::remove_all(UserDir());
    fs::create_directories(UserDir());
    ASSERT_EQ(LoadDataSet({"clean"}), 0);
    EXPECT_EQ(CDataVerificationTest().Run(), 0);
    EXPECT_EQ(Report(), ExpectedReport("clean"));
    EXPECT_FALSE(LeftTemporaryFiles(DataDir()));
}

TEST_F(DataVerification, AReadOnlyInstallationGetsItsReportInTheUserFolder)
{
    KeepBaseCachesIn(CacheDir());
    ASSERT_EQ(LoadDataSet({"clean"}), 0);

    EXPECT_EQ(CDataVerificationTest().Run(), 0);
    EXPECT_EQ(ReadFileBytes(UserDir() / REPORT), ExpectedReport("clean"))
        << "rule B finds the caches kept apart";
    EXPECT_FALSE(fs::exists(ReportPath()));
    EXPECT_EQ(OnlyMessage(), CompletedMessage(0, UserDir() / REPORT));
}

struct UNWRITABLE_CASE {
    const char* name;
    void (*spoil)(const fs::path& dataFolder, CServiceContext& services);
};

class UnopenableReport : public DataVerification, public ::testing::WithParamInterface<UNWRITABLE_CASE> {};

// No check runs: rule F would have made the leg's cache again.
TEST_P(UnopenableReport, FailsWithoutRunningACheck)
{
    ASSERT_EQ(LoadDataSet({"clean"}), 0);
    fs::remove(LegCache("AlphaBeta"));
    GetParam().spoil(DataDir(), m_Services);
    const std::string report = m_Services.dataFolder + "/" + REPORT;

    EXPECT_EQ(CDataVerificationTest().Run(), -2);
    EXPECT_EQ(OnlyMessage(), FailedMessage(report));
    EXPECT_FALSE(fs::exists(LegCache("AlphaBeta")));
    EXPECT_FALSE(fs::is_regular_file(report));
    EXPECT_FALSE(LeftTemporaryFiles(DataDir()));
}

const UNWRITABLE_CASE UNWRITABLE_CASES[] = {
    {"DataFolderMissing",
     [](const fs::path& data, CServiceContext& services) { services.dataFolder = (data / "gone").string(); }},
    {"NoDataFolderFound", [](const fs::path&, CServiceContext& services) { services.dataFolder.clear(); }},
    {"AFolderInTheReportsPlace",
     [](const fs::path& data, CServiceContext&) { fs::create_directory(data / REPORT); }},
};

INSTANTIATE_TEST_SUITE_P(DataVerification, UnopenableReport, ::testing::ValuesIn(UNWRITABLE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Files may grow to this many bytes while it lives: the header fits, the
// first blocks do not. A write past it fails with EFBIG instead of a signal.
class CFileSizeLimit {
public:
    explicit CFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_Previous);
        m_PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_Previous;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~CFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_Previous);
        std::signal(SIGXFSZ, m_PreviousHandler);
    }
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
    rlimit m_Previous{};
    void (*m_PreviousHandler)(int);
};

TEST_F(DataVerification, AWriteThatFailsPartWayLeavesThePreviousReport)
{
    ASSERT_EQ(LoadDataSet({"clean"}), 0);
    const std::string previous =
        "DataFile, Test, RecordId, Result, ErrorDescription\r\n\r\nan earlier run\r\n";
    WriteFileBytes(ReportPath(), previous);

    int result = 0;
    {
        CFileSizeLimit limit(600);
        result = CDataVerificationTest().Run();
    }
    EXPECT_EQ(result, -2);
    EXPECT_EQ(OnlyMessage(), FailedMessage(ReportPath().string()));
    EXPECT_EQ(Report(), previous);
    EXPECT_FALSE(LeftTemporaryFiles(DataDir()));
}

// --- Single checks -----------------------------------------------------------------

// A leg whose cache went missing fails rule B; rule F loads its CSV, which
// makes the cache again, so the next run passes.
TEST_F(DataVerification, RuleFRemakesTheLegCacheThatRuleBMissed)
{
    ASSERT_EQ(LoadDataSet({"clean"}), 0);
    fs::remove(LegCache("BetaGamma"));

    EXPECT_EQ(CDataVerificationTest().Run(), 1);
    EXPECT_NE(Report().find("Leg File, Rule B verification, Leg ID = 11, fail, No \".leg\" file for Leg "
                            "\"BetaGamma\"\r\n"),
              std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(LegCache("BetaGamma")));
    m_Sink.Sink().Clear();
    EXPECT_EQ(CDataVerificationTest().Run(), 0);
}

struct AXLE_PAIR_CASE {
    const char* name;
    CAxleData first;
    CAxleData second;
    bool sameKey;
};

CAxleData Axle(const char* manufacturer, int driveAxles, double ratio)
{
    CAxleData axle;
    axle.m_Manufacturer = manufacturer;
    axle.m_NDriveAxles = driveAxles;
    axle.m_Ratio = ratio;
    return axle;
}

class AxleKeys : public DataVerification, public ::testing::WithParamInterface<AXLE_PAIR_CASE> {};

// Keys compare exactly: texts with their case, reals without a tolerance
// (though 3.55 and 3.5500001 both print as 3.55); a ratio that is not a
// number equals none, not even another such ratio.
TEST_P(AxleKeys, AreTheSameOnlyWhenEveryFieldIsExactlyEqual)
{
    LoadTables();
    for (const CAxleData* axle : {&GetParam().first, &GetParam().second})
        m_Manager->GetAxleDataFile().m_MasterList.AddTail(new CAxleData(*axle));

    EXPECT_EQ(CDataVerificationTest().CheckAxlePrimaryKeys(), GetParam().sameKey ? 1 : 0);
}

const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

const AXLE_PAIR_CASE AXLE_PAIR_CASES[] = {
    {"Equal", Axle("Dana", 1, 3.55), Axle("Dana", 1, 3.55), true},
    {"ManufacturerCase", Axle("Dana", 1, 3.55), Axle("DANA", 1, 3.55), false},
    {"DriveAxles", Axle("Dana", 1, 3.55), Axle("Dana", 2, 3.55), false},
    {"RatioInTheSeventhDecimal", Axle("Dana", 1, 3.55), Axle("Dana", 1, 3.5500001), false},
    {"SignedZeroRatios", Axle("Dana", 1, 0.0), Axle("Dana", 1, -0.0), true},
    {"RatiosNotANumber", Axle("Dana", 1, NOT_A_NUMBER), Axle("Dana", 1, NOT_A_NUMBER), false},
};

INSTANTIATE_TEST_SUITE_P(DataVerification, AxleKeys, ::testing::ValuesIn(AXLE_PAIR_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A key that many records share: each record lists its first ten later
// twins as the pairs are listed elsewhere, and the rest in one closing line,
// so that the report grows with the records and not with their pairs. Every
// pair still counts one error.
struct TWIN_KEY_CASE {
    const char* name;
    int copies;                     // records with the one key, at positions 0 to copies - 1
    int errors;                     // every pair
    int lines;                      // the Axle block's lines
    std::vector<std::string> first; // the first record's lines, after the key
};

class TwinKeys : public DataVerification, public ::testing::WithParamInterface<TWIN_KEY_CASE> {};

TEST_P(TwinKeys, ListTheFirstTenOfARecordsTwinsAndCountTheRest)
{
    const TWIN_KEY_CASE& c = GetParam();
    LoadTables();
    for (int i = 0; i < c.copies; ++i)
        m_Manager->GetAxleDataFile().m_MasterList.AddTail(new CAxleData(Axle("Dana", 1, 3.55)));

    EXPECT_EQ(CDataVerificationTest().Run(), c.errors);
    const std::string prefix = "Axle, primary key check, Manufacturer = Dana; NDriveAxle = 1; Ratio = 3.55, ";
    std::vector<std::string> block;
    const std::string report = Report();
    for (std::size_t at = report.find(prefix); at != std::string::npos; at = report.find(prefix, at)) {
        const std::size_t end = report.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        block.push_back(report.substr(at + prefix.size(), end - at - prefix.size()));
        at = end;
    }
    EXPECT_EQ(static_cast<int>(block.size()), c.lines);
    block.resize(std::min(block.size(), c.first.size()));
    EXPECT_EQ(block, c.first);
}

std::vector<std::string> FirstRecordsPairs(int last)
{
    std::vector<std::string> lines;
    for (int j = 1; j <= last; ++j)
        lines.push_back("fail, duplicate key found (indices 0 and " + std::to_string(j) + ")");
    return lines;
}

std::vector<std::string> FirstRecordsPairsThen(int last, const std::string& closing)
{
    std::vector<std::string> lines = FirstRecordsPairs(last);
    lines.push_back(closing);
    return lines;
}

const TWIN_KEY_CASE TWIN_KEY_CASES[] = {
    {"Two", 2, 1, 2, {"fail, duplicate key found (indices 0 and 1)", "pass, none"}},
    // Eleven later twins: the eleventh on a line of its own, not summed up.
    {"Twelve", 12, 66, 67, FirstRecordsPairs(11)},
    {"Thirteen", 13, 78, 78,
     FirstRecordsPairsThen(10, "fail, duplicate key found 2 more times (indices 0 and 11, ..., 12)")},
    // 2988 records with eleven lines each, the last twelve with one line
    // less each: 33 thousand lines instead of four and a half million.
    {"ThreeThousand", 3000, 4498500, 32935,
     FirstRecordsPairsThen(10, "fail, duplicate key found 2989 more times (indices 0 and 11, ..., 2999)")},
};

INSTANTIATE_TEST_SUITE_P(DataVerification, TwinKeys, ::testing::ValuesIn(TWIN_KEY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace TORVANE_UNITY_ID
} // namespace
