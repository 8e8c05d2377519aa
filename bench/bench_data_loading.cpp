// Start-up data loading: the engine and fuel-map tables read from their CSV
// sources and from their binary caches (the same records), the whole start-up
// load of each, and the built-in fuel data. Run on the shipped data, copied to
// a scratch folder so that the repository's data folder is never written.
//
// Two cases put the cache loads in proportion: the system calls alone that
// reading a whole cache file takes (the part of a cache load no table code can
// take away), and a fuel-map table ten times the shipped one, where the
// records outweigh them.
#include "datafiles/data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "datafiles/segment_data_file.h"
#include "fueldata/fuel_data_data_file.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A scratch data folder holding the shipped CSVs and the caches made from them.
class CShippedDataCopy {
public:
    CShippedDataCopy()
    {
        m_Root = std::filesystem::temp_directory_path() / ("torvane-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Root / "data");
        std::filesystem::create_directories(m_Root / "user");
        for (const char* name : {"Engine.csv", "FuelMap.csv"})
            std::filesystem::copy_file(std::filesystem::path(TORVANE_SOURCE_DIR) / "data" / name,
                                       m_Root / "data" / name,
                                       std::filesystem::copy_options::overwrite_existing);
        m_Folders.dataFolder = (m_Root / "data").string();
        m_Folders.userFolder = (m_Root / "user").string();
        m_Folders.installParent = m_Root.string() + "/";
        CDataFile::SetDefaultFolders(&m_Folders);
        CEngineDataFile engines;
        CFuelMapDataFile maps;
        if (engines.Load() != 0 || maps.Load() != 0)
            throw std::runtime_error("the shipped engine tables did not load");
        makeLargeFuelMapTable();
    }
    ~CShippedDataCopy()
    {
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }

    std::string DataFile(const char* name) const { return (m_Root / "data" / name).string(); }
    const DATA_FOLDERS& LargeFolders() const { return m_Large; }

private:
    // Ten copies of the shipped maps, each copy's names with a letter added.
    void makeLargeFuelMapTable()
    {
        std::filesystem::create_directories(m_Root / "large");
        m_Large = m_Folders;
        m_Large.dataFolder = (m_Root / "large").string();
        std::ifstream shipped(std::filesystem::path(TORVANE_SOURCE_DIR) / "data" / "FuelMap.csv",
                              std::ios::binary);
        std::string header;
        std::getline(shipped, header);
        std::vector<std::string> lines;
        for (std::string line; std::getline(shipped, line);)
            if (!line.empty())
                lines.push_back(line);
        std::ofstream large(m_Root / "large" / "FuelMap.csv", std::ios::binary);
        large << header << '\n';
        for (char copy = 'a'; copy < 'a' + 10; ++copy)
            for (const std::string& line : lines) {
                const std::size_t comma = line.find(',');
                large << line.substr(0, comma) << copy << line.substr(comma) << '\n';
            }
        large.close();
        CFuelMapDataFile maps;
        maps.SetFolders(m_Large.dataFolder, m_Large.userFolder);
        if (maps.Load() != 0)
            throw std::runtime_error("the large fuel-map table did not load");
    }

    std::filesystem::path m_Root;
    DATA_FOLDERS m_Folders;
    DATA_FOLDERS m_Large;
};

CShippedDataCopy& shippedData()
{
    static CShippedDataCopy copy;
    return copy;
}

template <class Table, class Read>
void loadTable(benchmark::State& state, Read read, const DATA_FOLDERS* folders = nullptr)
{
    shippedData();
    Table table;
    if (folders)
        table.SetFolders(folders->dataFolder, folders->userFolder);
    for (auto _ : state) {
        const int result = read(table);
        benchmark::DoNotOptimize(result);
    }
    state.counters["records"] = table.GetCount();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * table.GetCount());
}

void BM_EngineFromCsv(benchmark::State& state)
{
    loadTable<CEngineDataFile>(state, [](CEngineDataFile& t) { return t.LoadTextFile(); });
}
void BM_EngineFromCache(benchmark::State& state)
{
    loadTable<CEngineDataFile>(state, [](CEngineDataFile& t) { return t.LoadBinaryFile(); });
}
void BM_EngineStartupLoad(benchmark::State& state)
{
    loadTable<CEngineDataFile>(state, [](CEngineDataFile& t) { return t.Load(); });
}
void BM_FuelMapFromCsv(benchmark::State& state)
{
    loadTable<CFuelMapDataFile>(state, [](CFuelMapDataFile& t) { return t.LoadTextFile(); });
}
void BM_FuelMapFromCache(benchmark::State& state)
{
    loadTable<CFuelMapDataFile>(state, [](CFuelMapDataFile& t) { return t.LoadBinaryFile(); });
}
void BM_FuelMapStartupLoad(benchmark::State& state)
{
    loadTable<CFuelMapDataFile>(state, [](CFuelMapDataFile& t) { return t.Load(); });
}
void BM_LargeFuelMapFromCsv(benchmark::State& state)
{
    loadTable<CFuelMapDataFile>(
        state, [](CFuelMapDataFile& t) { return t.LoadTextFile(); }, &shippedData().LargeFolders());
}
void BM_LargeFuelMapFromCache(benchmark::State& state)
{
    loadTable<CFuelMapDataFile>(
        state, [](CFuelMapDataFile& t) { return t.LoadBinaryFile(); }, &shippedData().LargeFolders());
}

// Open, length, one read of the whole file, close: what a cache load spends in
// the system whatever it then does with the bytes.
void readFileOnly(benchmark::State& state, const char* name)
{
    const std::string path = shippedData().DataFile(name);
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        ::fstat(fd, &info);
        const auto size = static_cast<std::size_t>(info.st_size);
        auto bytes = std::make_unique_for_overwrite<unsigned char[]>(size);
        benchmark::DoNotOptimize(::read(fd, bytes.get(), size));
        ::close(fd);
    }
}
void BM_EngineCacheFileSystemCalls(benchmark::State& state)
{
    readFileOnly(state, "Engine.dat");
}
void BM_FuelMapCacheFileSystemCalls(benchmark::State& state)
{
    readFileOnly(state, "FuelMap.dat");
}

void BM_BuiltInFuelData(benchmark::State& state)
{
    CFuelDataDataFile fuel;
    for (auto _ : state)
        fuel.LoadDataFromCodeModule();
    CFuelDataData line;
    int lines = 0;
    while (fuel.GetRecord(line, lines) == 0)
        ++lines;
    state.counters["records"] = lines;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * lines);
}

// A 500-mile leg's road profile, one row every 0.1 mile (5000 rows), in a
// scratch "Route Files" folder of its own: the segment file a long route
// loads, from its CSV and from its ".leg" cache.
class CLongLeg {
public:
    static constexpr int ROWS = 5000;

    CLongLeg()
    {
        m_Root = std::filesystem::temp_directory_path() / ("torvane-bench-leg-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Root / "data" / "Route Files");
        std::ofstream csv(m_Root / "data" / "Route Files" / "LongLeg.csv", std::ios::binary);
        csv << "Distance,Altitude,SurfaceFactor,SpeedLimit,IdleTime\n";
        for (int i = 0; i < ROWS; ++i) {
            const double mile = i * 0.1;
            const double altitude = 1500.0 + 900.0 * std::sin(mile / 17.0) + 0.37 * (i % 97);
            const double surface = i % 40 < 30 ? 1.0 : 1.15;
            const double speedLimit = i % 500 < 420 ? 65.0 : 45.0;
            const double idle = i % 250 == 0 ? 30.0 : 0.0;
            csv << CDataFile::FormatCsvDouble(mile) << ',' << CDataFile::FormatCsvDouble(altitude) << ','
                << CDataFile::FormatCsvDouble(surface) << ',' << CDataFile::FormatCsvDouble(speedLimit) << ','
                << CDataFile::FormatCsvDouble(idle) << '\n';
        }
        csv.close();
        CSegmentDataFile leg;
        Open(leg); // writes the cache
    }
    ~CLongLeg()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }

    // Loads the leg into leg, which then names it.
    void Open(CSegmentDataFile& leg) const
    {
        leg.SetFolders((m_Root / "data").string(), (m_Root / "user").string());
        if (leg.LoadLegFile("LongLeg") != 0)
            throw std::runtime_error("the long leg did not load");
    }

private:
    std::filesystem::path m_Root;
};

template <class Read> void loadLongLeg(benchmark::State& state, Read read)
{
    static CLongLeg longLeg;
    CSegmentDataFile leg;
    longLeg.Open(leg);
    for (auto _ : state) {
        const int result = read(leg);
        benchmark::DoNotOptimize(result);
    }
    state.counters["records"] = leg.GetCount();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * leg.GetCount());
}

void BM_LongLegFromCsv(benchmark::State& state)
{
    loadLongLeg(state, [](CSegmentDataFile& l) { return l.LoadTextFile(); });
}
void BM_LongLegFromCache(benchmark::State& state)
{
    loadLongLeg(state, [](CSegmentDataFile& l) { return l.LoadBinaryFile(); });
}
void BM_LongLegLoadLegFile(benchmark::State& state)
{
    loadLongLeg(state, [](CSegmentDataFile& l) { return l.LoadLegFile("LongLeg"); });
}

} // namespace

BENCHMARK(BM_EngineFromCsv);
BENCHMARK(BM_EngineFromCache);
BENCHMARK(BM_EngineStartupLoad);
BENCHMARK(BM_FuelMapFromCsv);
BENCHMARK(BM_FuelMapFromCache);
BENCHMARK(BM_FuelMapStartupLoad);
BENCHMARK(BM_LargeFuelMapFromCsv);
BENCHMARK(BM_LargeFuelMapFromCache);
BENCHMARK(BM_EngineCacheFileSystemCalls);
BENCHMARK(BM_FuelMapCacheFileSystemCalls);
BENCHMARK(BM_BuiltInFuelData);
BENCHMARK(BM_LongLegFromCsv);
BENCHMARK(BM_LongLegFromCache);
BENCHMARK(BM_LongLegLoadLegFile);
