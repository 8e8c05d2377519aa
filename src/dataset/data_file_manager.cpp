#include "dataset/data_file_manager.h"

#include "datafiles/address_data_file.h"
#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/axle_data_file.h"
#include "datafiles/converter_compatibility_data_file.h"
#include "datafiles/converter_loss_data_file.h"
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/customer_data_file.h"
#include "datafiles/driveline_data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "datafiles/gearing_recommendation_data_file.h"
#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/regen_data_file.h"
#include "datafiles/regen_details_data_file.h"
#include "datafiles/route_category_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/route_node_data_file.h"
#include "datafiles/segment_data_file.h"
#include "datafiles/tire_data_file.h"
#include "datafiles/torque_converter_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "datafiles/user_data_file.h"
#include "dataset/string_ids.h"
#include "foundation/atomic_file.h"
#include "foundation/string_table.h"
#include "fueldata/fuel_data_data_file.h"

#include <filesystem>
#include <unordered_set>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isLater(const timespec& a, const timespec& b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// The lines of a CSV after its header, as its reader takes them: every line
// feed ends a line, and text after the last one is a line too; a line that is
// empty or holds only blanks is no row. -1 when the file cannot be read.
long long csvDataLines(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    long long lines = 0;
    bool filled = false; // the line so far holds more than blanks
    char buffer[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
        for (ssize_t i = 0; i < got; ++i) {
            const char c = buffer[i];
            if (c == '\n') {
                lines += filled ? 1 : 0;
                filled = false;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                filled = true;
            }
        }
    }
    ::close(fd);
    if (got < 0)
        return -1;
    if (filled)
        ++lines;
    return lines > 0 ? lines - 1 : 0;
}

// Whether the cache that a load of the leg would read was written from the
// leg's CSV as it is now: the cache's rows named after the leg, the size of a
// segment row, as many as its header counts and as the CSV has lines after
// its header, and written after the CSV last changed. A cache copied in or
// edited by hand that holds other rows than its CSV is thus made again,
// unless it holds as many (a count is all a look at the files can afford).
// The CSV's status-change time counts as a change too: a CSV put in place
// with an older modification time (restored, unpacked, installed) is still
// newer than the cache. A cache of the same age as its CSV is made again, to
// be safe on file systems with coarse times.
bool legCacheIsCurrent(CSegmentDataFile& segment, const std::string& legFileName)
{
    // Callers passed the name through HasLegFile, which refuses one too long.
    static_cast<void>(segment.SetName(legFileName));
    segment.SetFileStem(segment.GetRouteSubfolder() + legFileName);
    const std::string cachePath = segment.GetCacheReadPath(false);
    struct stat csv {};
    struct stat cache {};
    if (::stat(segment.GetPartFileName(false, false).c_str(), &csv) != 0 ||
        ::stat(cachePath.c_str(), &cache) != 0)
        return false;
    if (!S_ISREG(cache.st_mode) || !isLater(cache.st_mtim, csv.st_mtim) ||
        !isLater(cache.st_mtim, csv.st_ctim))
        return false;
    unsigned char header[CDataFile::HEADER_SIZE] = {};
    const int fd = ::open(cachePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const ssize_t got = ::read(fd, header, sizeof header);
    ::close(fd);
    if (got != static_cast<ssize_t>(sizeof header) || !segment.HeaderMatches(header))
        return false;
    // The record count follows the name and the reserved field, little-endian.
    const unsigned char* countBytes = header + CDataFile::NAME_SIZE + 4;
    long long count = 0;
    for (int i = 3; i >= 0; --i)
        count = count << 8 | countBytes[i];
    return static_cast<long long>(cache.st_size) - CDataFile::HEADER_SIZE ==
               count * segment.GetRecordSize() &&
           csvDataLines(segment.GetPartFileName(false, false)) == count;
}

} // namespace

struct CDataFileManager::Tables {
    CAddressDataFile m_AddressDataFile;
    CAxleDataFile m_AxleDataFile;
    CAutomaticGearDataFile m_AutomaticGearDataFile;
    CConverterCompatibilityDataFile m_ConverterCompatibilityDataFile;
    CConverterLossDataFile m_ConverterLossDataFile;
    CCPEngineDataFile m_CPEngineDataFile;
    CCustomerDataFile m_CustomerDataFile;
    CEngineDataFile m_EngineDataFile;
    CFuelDataDataFile m_FuelDataDataFile;
    CFuelMapDataFile m_FuelMapDataFile;
    CTireDataFile m_TireDataFile;
    CTorqueConverterDataFile m_TorqueConverterDataFile;
    CTransmissionDataFile m_TransmissionDataFile;
    CDrivelineDataFile m_DrivelineDataFile;
    CUserDataFile m_UserDataFile;
    CGearingRecommendationDataFile m_GearingRecommendationDataFile;
    CRouteDataFile m_RouteDataFile;
    CLegDataFile m_LegDataFile;
    CPathDataFile m_PathDataFile;
    CRouteNodeDataFile m_RouteNodeDataFile;
    CRouteCategoryDataFile m_RouteCategoryDataFile;
    CRegenDetailsDataFile m_RegenDetailsDataFile;
    CRegenTriggerDataFile m_RegenTriggerDataFile;
    CRegenAccumulatorDataFile m_RegenAccumulatorDataFile;
    CRegenDosageDataFile m_RegenDosageDataFile;
};

CDataFileManager::CDataFileManager(UserFolder userFolder) : m_Tables(std::make_unique<Tables>())
{
    const std::string& folder = m_Tables->m_AddressDataFile.GetUserFolder();
    if (userFolder == UserFolder::CreateWhenMissing && !folder.empty()) {
        // The user's routes and paths are saved in its "Route Files".
        std::error_code ec;
        std::filesystem::create_directories(
            std::filesystem::path(folder) / m_Tables->m_RouteDataFile.GetRouteSubfolder(), ec);
    }
}

CDataFileManager::~CDataFileManager() = default;

CAddressDataFile& CDataFileManager::GetAddressDataFile()
{
    return m_Tables->m_AddressDataFile;
}
const CAddressDataFile& CDataFileManager::GetAddressDataFile() const
{
    return m_Tables->m_AddressDataFile;
}
CAxleDataFile& CDataFileManager::GetAxleDataFile()
{
    return m_Tables->m_AxleDataFile;
}
const CAxleDataFile& CDataFileManager::GetAxleDataFile() const
{
    return m_Tables->m_AxleDataFile;
}
CAutomaticGearDataFile& CDataFileManager::GetAutomaticGearDataFile()
{
    return m_Tables->m_AutomaticGearDataFile;
}
const CAutomaticGearDataFile& CDataFileManager::GetAutomaticGearDataFile() const
{
    return m_Tables->m_AutomaticGearDataFile;
}
CConverterCompatibilityDataFile& CDataFileManager::GetConverterCompatibilityDataFile()
{
    return m_Tables->m_ConverterCompatibilityDataFile;
}
const CConverterCompatibilityDataFile& CDataFileManager::GetConverterCompatibilityDataFile() const
{
    return m_Tables->m_ConverterCompatibilityDataFile;
}
CConverterLossDataFile& CDataFileManager::GetConverterLossDataFile()
{
    return m_Tables->m_ConverterLossDataFile;
}
const CConverterLossDataFile& CDataFileManager::GetConverterLossDataFile() const
{
    return m_Tables->m_ConverterLossDataFile;
}
CCPEngineDataFile& CDataFileManager::GetCPEngineDataFile()
{
    return m_Tables->m_CPEngineDataFile;
}
const CCPEngineDataFile& CDataFileManager::GetCPEngineDataFile() const
{
    return m_Tables->m_CPEngineDataFile;
}
CCustomerDataFile& CDataFileManager::GetCustomerDataFile()
{
    return m_Tables->m_CustomerDataFile;
}
const CCustomerDataFile& CDataFileManager::GetCustomerDataFile() const
{
    return m_Tables->m_CustomerDataFile;
}
CEngineDataFile& CDataFileManager::GetEngineDataFile()
{
    return m_Tables->m_EngineDataFile;
}
const CEngineDataFile& CDataFileManager::GetEngineDataFile() const
{
    return m_Tables->m_EngineDataFile;
}
CFuelDataDataFile& CDataFileManager::GetFuelDataDataFile()
{
    return m_Tables->m_FuelDataDataFile;
}
const CFuelDataDataFile& CDataFileManager::GetFuelDataDataFile() const
{
    return m_Tables->m_FuelDataDataFile;
}
CFuelMapDataFile& CDataFileManager::GetFuelMapDataFile()
{
    return m_Tables->m_FuelMapDataFile;
}
const CFuelMapDataFile& CDataFileManager::GetFuelMapDataFile() const
{
    return m_Tables->m_FuelMapDataFile;
}
CTireDataFile& CDataFileManager::GetTireDataFile()
{
    return m_Tables->m_TireDataFile;
}
const CTireDataFile& CDataFileManager::GetTireDataFile() const
{
    return m_Tables->m_TireDataFile;
}
CTorqueConverterDataFile& CDataFileManager::GetTorqueConverterDataFile()
{
    return m_Tables->m_TorqueConverterDataFile;
}
const CTorqueConverterDataFile& CDataFileManager::GetTorqueConverterDataFile() const
{
    return m_Tables->m_TorqueConverterDataFile;
}
CTransmissionDataFile& CDataFileManager::GetTransmissionDataFile()
{
    return m_Tables->m_TransmissionDataFile;
}
const CTransmissionDataFile& CDataFileManager::GetTransmissionDataFile() const
{
    return m_Tables->m_TransmissionDataFile;
}
CDrivelineDataFile& CDataFileManager::GetDrivelineDataFile()
{
    return m_Tables->m_DrivelineDataFile;
}
const CDrivelineDataFile& CDataFileManager::GetDrivelineDataFile() const
{
    return m_Tables->m_DrivelineDataFile;
}
CUserDataFile& CDataFileManager::GetUserDataFile()
{
    return m_Tables->m_UserDataFile;
}
const CUserDataFile& CDataFileManager::GetUserDataFile() const
{
    return m_Tables->m_UserDataFile;
}
CGearingRecommendationDataFile& CDataFileManager::GetGearingRecommendationDataFile()
{
    return m_Tables->m_GearingRecommendationDataFile;
}
const CGearingRecommendationDataFile& CDataFileManager::GetGearingRecommendationDataFile() const
{
    return m_Tables->m_GearingRecommendationDataFile;
}
CRouteDataFile& CDataFileManager::GetRouteDataFile()
{
    return m_Tables->m_RouteDataFile;
}
const CRouteDataFile& CDataFileManager::GetRouteDataFile() const
{
    return m_Tables->m_RouteDataFile;
}
CLegDataFile& CDataFileManager::GetLegDataFile()
{
    return m_Tables->m_LegDataFile;
}
const CLegDataFile& CDataFileManager::GetLegDataFile() const
{
    return m_Tables->m_LegDataFile;
}
CPathDataFile& CDataFileManager::GetPathDataFile()
{
    return m_Tables->m_PathDataFile;
}
const CPathDataFile& CDataFileManager::GetPathDataFile() const
{
    return m_Tables->m_PathDataFile;
}
CRouteNodeDataFile& CDataFileManager::GetRouteNodeDataFile()
{
    return m_Tables->m_RouteNodeDataFile;
}
const CRouteNodeDataFile& CDataFileManager::GetRouteNodeDataFile() const
{
    return m_Tables->m_RouteNodeDataFile;
}
CRouteCategoryDataFile& CDataFileManager::GetRouteCategoryDataFile()
{
    return m_Tables->m_RouteCategoryDataFile;
}
const CRouteCategoryDataFile& CDataFileManager::GetRouteCategoryDataFile() const
{
    return m_Tables->m_RouteCategoryDataFile;
}
CRegenDetailsDataFile& CDataFileManager::GetRegenDetailsDataFile()
{
    return m_Tables->m_RegenDetailsDataFile;
}
const CRegenDetailsDataFile& CDataFileManager::GetRegenDetailsDataFile() const
{
    return m_Tables->m_RegenDetailsDataFile;
}
CRegenTriggerDataFile& CDataFileManager::GetRegenTriggerDataFile()
{
    return m_Tables->m_RegenTriggerDataFile;
}
const CRegenTriggerDataFile& CDataFileManager::GetRegenTriggerDataFile() const
{
    return m_Tables->m_RegenTriggerDataFile;
}
CRegenAccumulatorDataFile& CDataFileManager::GetRegenAccumulatorDataFile()
{
    return m_Tables->m_RegenAccumulatorDataFile;
}
const CRegenAccumulatorDataFile& CDataFileManager::GetRegenAccumulatorDataFile() const
{
    return m_Tables->m_RegenAccumulatorDataFile;
}
CRegenDosageDataFile& CDataFileManager::GetRegenDosageDataFile()
{
    return m_Tables->m_RegenDosageDataFile;
}
const CRegenDosageDataFile& CDataFileManager::GetRegenDosageDataFile() const
{
    return m_Tables->m_RegenDosageDataFile;
}

int CDataFileManager::LoadAll()
{
    Tables& t = *m_Tables;
    CDataFile* const inLoadOrder[TABLE_COUNT] = {
        &t.m_AddressDataFile,       &t.m_AutomaticGearDataFile,
        &t.m_AxleDataFile,          &t.m_ConverterCompatibilityDataFile,
        &t.m_ConverterLossDataFile, &t.m_CPEngineDataFile,
        &t.m_CustomerDataFile,      &t.m_EngineDataFile,
        &t.m_FuelDataDataFile,      &t.m_FuelMapDataFile,
        &t.m_TireDataFile,          &t.m_TorqueConverterDataFile,
        &t.m_TransmissionDataFile,  &t.m_DrivelineDataFile,
        &t.m_UserDataFile,          &t.m_GearingRecommendationDataFile,
        &t.m_RouteDataFile,         &t.m_LegDataFile,
        &t.m_PathDataFile,          &t.m_RouteNodeDataFile,
        &t.m_RouteCategoryDataFile, &t.m_RegenDetailsDataFile,
        &t.m_RegenTriggerDataFile,  &t.m_RegenAccumulatorDataFile,
        &t.m_RegenDosageDataFile,
    };
    // What saves killed part-way left beside the tables' files goes before
    // the tables load; their writes do not look for it themselves.
    std::vector<std::filesystem::path> targets;
    for (const CDataFile* table : inLoadOrder) {
        for (const bool user : {false, true}) {
            if (user && !table->HasUserFile())
                continue;
            // A folder that was not found is no folder to look through.
            if ((user ? table->GetUserFolder() : table->GetDataFolder()).empty())
                continue;
            targets.emplace_back(table->GetPartFileName(false, user));
            targets.emplace_back(table->GetPartFileName(true, user));
            if (user) {
                targets.emplace_back(table->GetDeletedFileName());
                // The fresh lock file made in the place of one with other bits.
                targets.emplace_back(table->GetLockFileName());
            }
        }
    }
    RemoveStaleTempFiles(targets);

    int mask = 0;
    for (int bit = 0; bit < TABLE_COUNT; ++bit)
        if (inLoadOrder[bit]->Load() != 0)
            mask |= 1 << bit;
    if ((mask & (1 << LOAD_BIT_ROUTE | 1 << LOAD_BIT_PATH)) == 0)
        t.m_RouteDataFile.SetAsideLegsOfNoRoute(t.m_PathDataFile);
    LoadSegmentFiles();
    return mask;
}

void CDataFileManager::prepareSegmentFile(CSegmentDataFile& segment) const
{
    const CLegDataFile& legs = m_Tables->m_LegDataFile;
    segment.SetFolders(legs.GetDataFolder(), legs.GetUserFolder(), legs.GetBaseCacheFolder());
}

void CDataFileManager::LoadSegmentFiles()
{
    CSegmentDataFile segment;
    prepareSegmentFile(segment);
    CLegData leg;
    std::unordered_set<std::string> seen; // legs may share a segment file
    std::vector<std::filesystem::path> legFiles;
    CLegDataFile& legs = m_Tables->m_LegDataFile;
    for (int result = legs.GetFirst(leg); result == 0; result = legs.GetNext(leg)) {
        if (!seen.insert(leg.m_LegFileName).second)
            continue;
        // Looked up by its exact name under the segment files' name rule: a
        // name from the Leg table is data, never a pattern or a path.
        if (!segment.HasLegFile(leg.m_LegFileName, false))
            continue;
        const bool current = legCacheIsCurrent(segment, leg.m_LegFileName); // names the files after the leg
        legFiles.emplace_back(segment.GetPartFileName(false, false));
        legFiles.emplace_back(segment.GetPartFileName(true, false));
        if (!current)
            // A leg that does not load is refused again, with its problem, when a run loads it.
            static_cast<void>(segment.LoadLegFile(leg.m_LegFileName));
    }
    // As for the tables' files in LoadAll.
    RemoveStaleTempFiles(legFiles);
}

std::vector<std::string> CDataFileManager::ExportToCsv()
{
    std::vector<std::string> failures;
    // The problems a table notes while its write fails, kept for the caller.
    const auto write = [&failures](CDataFile& table) {
        const std::size_t before = table.GetProblems().size();
        if (table.WriteTextFile() == 0)
            return;
        const std::vector<std::string>& problems = table.GetProblems();
        failures.insert(failures.end(), problems.begin() + static_cast<std::ptrdiff_t>(before),
                        problems.end());
    };
    Tables& t = *m_Tables;
    CDataFile* const inExportOrder[] = {
        &t.m_AddressDataFile,
        &t.m_AutomaticGearDataFile,
        &t.m_AxleDataFile,
        &t.m_ConverterCompatibilityDataFile,
        &t.m_ConverterLossDataFile,
        &t.m_CPEngineDataFile,
        &t.m_CustomerDataFile,
        &t.m_EngineDataFile,
        &t.m_FuelMapDataFile,
        &t.m_TireDataFile,
        &t.m_TorqueConverterDataFile,
        &t.m_DrivelineDataFile,
        &t.m_TransmissionDataFile,
        &t.m_UserDataFile,
        &t.m_GearingRecommendationDataFile,
        &t.m_RouteDataFile,
        &t.m_LegDataFile,
        &t.m_PathDataFile,
        &t.m_RouteNodeDataFile,
        &t.m_RouteCategoryDataFile,
        &t.m_RegenDetailsDataFile,
        &t.m_RegenAccumulatorDataFile,
        &t.m_RegenDosageDataFile,
        &t.m_RegenTriggerDataFile,
    };
    for (CDataFile* table : inExportOrder)
        write(*table);

    // A leg's rows come through LoadLegFile, so a CSV edited since the start
    // is what gets written back, not the older cache.
    CSegmentDataFile segment;
    prepareSegmentFile(segment);
    CLegData leg;
    std::unordered_set<std::string> seen;
    CLegDataFile& legs = m_Tables->m_LegDataFile;
    for (int result = legs.GetFirst(leg); result == 0; result = legs.GetNext(leg)) {
        if (!seen.insert(leg.m_LegFileName).second || !segment.HasLegFile(leg.m_LegFileName, true))
            continue;
        if (segment.LoadLegFile(leg.m_LegFileName) == 0)
            write(segment);
    }
    return failures;
}

DATA_FILES_LOAD LoadDataFilesAtStartUp(CDataFileManager& manager)
{
    DATA_FILES_LOAD load;
    load.mask = manager.LoadAll();
    if (load.mask == 0)
        return load;
    load.message = FormatText(IDS_DATA_FILES_FAILED, static_cast<unsigned>(load.mask));
    // Every table found the same folders. A data folder refused as someone
    // else's is why nothing loaded: the user reads that first.
    const std::string& refusal = manager.GetAddressDataFile().GetFolderRefusal();
    if (!refusal.empty())
        load.message = refusal + "\n\n" + load.message;
    return load;
}
