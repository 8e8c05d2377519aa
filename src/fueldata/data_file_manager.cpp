#include "fueldata/data_file_manager.h"

#include "datafiles/segment_data_file.h"
#include "foundation/atomic_file.h"
#include "foundation/format.h"
#include "foundation/string_table.h"

#include <filesystem>
#include <unordered_set>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr unsigned IDS_DATA_FILES_FAILED = 62802;

bool isLater(const timespec& a, const timespec& b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// The lines of a CSV after its header, as its reader takes them: every line
// feed ends a line, and text after the last one is a line too. -1 when the
// file cannot be read.
long long csvDataLines(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    long long lines = 0;
    char last = '\n';
    char buffer[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
        for (ssize_t i = 0; i < got; ++i)
            lines += buffer[i] == '\n' ? 1 : 0;
        last = buffer[got - 1];
    }
    ::close(fd);
    if (got < 0)
        return -1;
    if (last != '\n')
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
    segment.SetName(legFileName);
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
    return static_cast<long long>(cache.st_size) - CDataFile::HEADER_SIZE == count * segment.GetRecordSize() &&
           csvDataLines(segment.GetPartFileName(false, false)) == count;
}

} // namespace

CDataFileManager::CDataFileManager(UserFolder userFolder)
{
    const std::string& folder = m_AddressDataFile.GetUserFolder();
    if (userFolder == UserFolder::CreateWhenMissing && !folder.empty()) {
        // The user's routes and paths are saved in its "Route Files".
        std::error_code ec;
        std::filesystem::create_directories(
            std::filesystem::path(folder) / m_RouteDataFile.GetRouteSubfolder(), ec);
    }
}

CDataFileManager::~CDataFileManager() = default;

int CDataFileManager::LoadAll()
{
    CDataFile* const inLoadOrder[TABLE_COUNT] = {
        &m_AddressDataFile,       &m_AutomaticGearDataFile,
        &m_AxleDataFile,          &m_ConverterCompatibilityDataFile,
        &m_ConverterLossDataFile, &m_CPEngineDataFile,
        &m_CustomerDataFile,      &m_EngineDataFile,
        &m_FuelDataDataFile,      &m_FuelMapDataFile,
        &m_TireDataFile,          &m_TorqueConverterDataFile,
        &m_TransmissionDataFile,  &m_DrivelineDataFile,
        &m_UserDataFile,          &m_GearingRecommendationDataFile,
        &m_RouteDataFile,         &m_LegDataFile,
        &m_PathDataFile,          &m_RouteNodeDataFile,
        &m_RouteCategoryDataFile, &m_RegenDetailsDataFile,
        &m_RegenTriggerDataFile,  &m_RegenAccumulatorDataFile,
        &m_RegenDosageDataFile,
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
        }
    }
    RemoveStaleTempFiles(targets);

    int mask = 0;
    for (int bit = 0; bit < TABLE_COUNT; ++bit)
        if (inLoadOrder[bit]->Load() != 0)
            mask |= 1 << bit;
    if (LoadSegmentFiles() != 0)
        mask |= 1 << LOAD_BIT_SEGMENT_FILES;
    return mask;
}

void CDataFileManager::prepareSegmentFile(CSegmentDataFile& segment) const
{
    segment.SetFolders(m_LegDataFile.GetDataFolder(), m_LegDataFile.GetUserFolder(),
                       m_LegDataFile.GetBaseCacheFolder());
}

int CDataFileManager::LoadSegmentFiles()
{
    CSegmentDataFile segment;
    prepareSegmentFile(segment);
    CLegData leg;
    std::unordered_set<std::string> seen; // legs may share a segment file
    std::vector<std::filesystem::path> legFiles;
    for (int result = m_LegDataFile.GetFirst(leg); result == 0; result = m_LegDataFile.GetNext(leg)) {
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
            segment.LoadLegFile(leg.m_LegFileName);
    }
    // As for the tables' files in LoadAll.
    RemoveStaleTempFiles(legFiles);
    return 0;
}

void CDataFileManager::ExportToCsv()
{
    CDataFile* const inExportOrder[] = {
        &m_AddressDataFile,
        &m_AutomaticGearDataFile,
        &m_AxleDataFile,
        &m_ConverterCompatibilityDataFile,
        &m_ConverterLossDataFile,
        &m_CPEngineDataFile,
        &m_CustomerDataFile,
        &m_EngineDataFile,
        &m_FuelMapDataFile,
        &m_TireDataFile,
        &m_TorqueConverterDataFile,
        &m_DrivelineDataFile,
        &m_TransmissionDataFile,
        &m_UserDataFile,
        &m_GearingRecommendationDataFile,
        &m_RouteDataFile,
        &m_LegDataFile,
        &m_PathDataFile,
        &m_RouteNodeDataFile,
        &m_RouteCategoryDataFile,
        &m_RegenDetailsDataFile,
        &m_RegenAccumulatorDataFile,
        &m_RegenDosageDataFile,
        &m_RegenTriggerDataFile,
    };
    for (CDataFile* table : inExportOrder)
        table->WriteTextFile();

    // A leg's rows come through LoadLegFile, so a CSV edited since the start
    // is what gets written back, not the older cache.
    CSegmentDataFile segment;
    prepareSegmentFile(segment);
    CLegData leg;
    std::unordered_set<std::string> seen;
    for (int result = m_LegDataFile.GetFirst(leg); result == 0; result = m_LegDataFile.GetNext(leg)) {
        if (!seen.insert(leg.m_LegFileName).second || !segment.HasLegFile(leg.m_LegFileName, true))
            continue;
        if (segment.LoadLegFile(leg.m_LegFileName) == 0)
            segment.WriteTextFile();
    }
}

DATA_FILES_LOAD LoadDataFilesAtStartUp(CDataFileManager& manager)
{
    DATA_FILES_LOAD load;
    load.mask = manager.LoadAll();
    if (load.mask != 0)
        load.message =
            FormatC(LoadStringOrThrow(IDS_DATA_FILES_FAILED).c_str(), static_cast<unsigned>(load.mask));
    return load;
}
