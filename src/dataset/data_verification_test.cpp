#include "dataset/data_verification_test.h"

#include "datafiles/leg_data_file.h"
#include "dataset/data_verification_support.h"
#include "dataset/string_ids.h"
#include "foundation/atomic_file.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/string_table.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

#include <unistd.h>

namespace {

constexpr const char* REPORT_HEADER = "DataFile, Test, RecordId, Result, ErrorDescription\r\n";

// The data folder, unless the tables found it read-only and keep their base
// caches apart: then the user folder, where the user's own files go.
std::string reportFolder()
{
    if (verification::Manager().GetLegDataFile().GetBaseCacheFolder().empty())
        return GetDataFolder();
    return GetUserDataFolder();
}

} // namespace

// The report as it is written: a file beside the report's place that becomes
// the report only when every write went through.
class CDataVerificationTest::CReportFile {
public:
    // False when the report cannot be written at path: no folder, a folder
    // that takes no new file, or something there that is no file we may write.
    [[nodiscard]] bool Open(const std::string& folder, const std::string& path)
    {
        std::error_code ec;
        if (folder.empty() || !std::filesystem::is_directory(folder, ec))
            return false;
        const auto status = std::filesystem::status(path, ec);
        if (std::filesystem::exists(status) &&
            (!std::filesystem::is_regular_file(status) || ::access(path.c_str(), W_OK) != 0))
            return false;
        m_Temp = std::make_unique<CTempFileBeside>(path);
        return !m_Temp->Path().empty();
    }

    // After a failed write nothing more is written; Finish then fails, which
    // is where the failure is told.
    void Write(std::string_view bytes) { static_cast<void>(m_Temp->Write(bytes)); }

    // Puts the report in its place: false, leaving the previous report, when
    // a write failed or the file cannot be renamed. The report is made again
    // by the next run, so it is not flushed to the disk first.
    [[nodiscard]] bool Finish() { return m_Temp->Commit(); }

private:
    std::unique_ptr<CTempFileBeside> m_Temp; // removed unless committed
};

CDataVerificationTest::CDataVerificationTest() = default;

// A run ended by an exception leaves its file unfinished: it is removed here
// and the previous report stays.
CDataVerificationTest::~CDataVerificationTest() = default;

int CDataVerificationTest::Run()
{
    const std::string folder = reportFolder();
    const std::string path = folder + "/" + REPORT_FILE_NAME;
    const auto failed = [&path] {
        ShowMessage(FormatText(IDS_VERIFICATION_FAILED, path.c_str()), MB_OK | MB_ICONINFORMATION);
        return -2;
    };

    m_Report = std::make_unique<CReportFile>();
    if (!m_Report->Open(folder, path)) {
        m_Report.reset();
        return failed();
    }
    WriteResult(REPORT_HEADER);
    std::int64_t total = RunPrimaryKeyChecks();
    total += RunForeignKeyChecks();
    total += RunEnumerationChecks();
    total += RunRouteRuleChecks();
    const int errors = verification::SaturatedCount(total);
    const bool written = m_Report->Finish();
    m_Report.reset();
    if (!written)
        return failed();

    ShowMessage(FormatText(IDS_VERIFICATION_COMPLETED, errors, path.c_str()), MB_OK | MB_ICONINFORMATION);
    return errors;
}

void CDataVerificationTest::WriteResult(std::string text)
{
    if (m_Report)
        m_Report->Write(text);
}

int CDataVerificationTest::RunPrimaryKeyChecks()
{
    std::int64_t errors = CheckAutomaticGearPrimaryKeys();
    errors += CheckAxlePrimaryKeys();
    errors += CheckCPEnginePrimaryKeys();
    errors += CheckEnginePrimaryKeys();
    errors += CheckFuelDataPrimaryKeys();
    errors += CheckFuelMapPrimaryKeys();
    errors += CheckRegenDetailsPrimaryKeys();
    errors += CheckRegenAccumulatorPrimaryKeys();
    errors += CheckRegenDosingPrimaryKeys();
    errors += CheckRegenTriggerPrimaryKeys();
    errors += CheckTirePrimaryKeys();
    errors += CheckTorqueConverterPrimaryKeys();
    errors += CheckTransmissionPrimaryKeys();
    errors += CheckLegPrimaryKeys();
    errors += CheckPathPrimaryKeys();
    errors += CheckRoutePrimaryKeys();
    errors += CheckRouteCategoryPrimaryKeys();
    errors += CheckRouteNodePrimaryKeys();
    errors += CheckGearingRecommendationPrimaryKeys();
    return verification::SaturatedCount(errors);
}

int CDataVerificationTest::RunForeignKeyChecks()
{
    std::int64_t errors = CheckAutomaticGearForeignKeys();
    errors += CheckConverterLossForeignKeys();
    errors += CheckCPEngineForeignKeys();
    errors += CheckEngineForeignKeys();
    errors += CheckFuelMapForeignKeys();
    errors += CheckRegenForeignKeys();
    errors += CheckLegForeignKeys();
    errors += CheckPathForeignKeys();
    errors += CheckRouteForeignKeys();
    errors += CheckGearingRecommendationForeignKeys();
    errors += CheckGearingRecommendationPerformance();
    return verification::SaturatedCount(errors);
}

int CDataVerificationTest::RunEnumerationChecks()
{
    std::int64_t errors = CheckCPEngineEnumerations();
    errors += CheckEngineEnumerations();
    errors += CheckTireEnumerations();
    return verification::SaturatedCount(errors);
}
