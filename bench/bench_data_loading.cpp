// Start-up data loading: the engine and fuel-map tables read from their CSV
// sources and from their binary caches (the same records), the whole start-up
// load of each, and the built-in fuel data. Run on the shipped data, copied to
// a scratch folder so that the repository's data folder is never written.
#include "datafiles/data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "fueldata/fuel_data_data_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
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
            std::filesystem::copy_file(std::filesystem::path(TORVANE_SOURCE_DIR) / "data" / name, m_Root / "data" / name,
                                       std::filesystem::copy_options::overwrite_existing);
        m_Folders.dataFolder = (m_Root / "data").string();
        m_Folders.userFolder = (m_Root / "user").string();
        m_Folders.installParent = m_Root.string() + "/";
        CDataFile::SetDefaultFolders(&m_Folders);
        CEngineDataFile engines;
        CFuelMapDataFile maps;
        engines.Load();
        maps.Load();
    }
    ~CShippedDataCopy()
    {
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }

private:
    std::filesystem::path m_Root;
    DATA_FOLDERS m_Folders;
};

CShippedDataCopy& shippedData()
{
    static CShippedDataCopy copy;
    return copy;
}

template <class Table, class Read>
void loadTable(benchmark::State& state, Read read)
{
    shippedData();
    Table table;
    for (auto _ : state) {
        const int result = read(table);
        benchmark::DoNotOptimize(result);
    }
    state.counters["records"] = table.GetCount();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * table.GetCount());
}

void BM_EngineFromCsv(benchmark::State& state) { loadTable<CEngineDataFile>(state, [](CEngineDataFile& t) { return t.LoadTextFile(); }); }
void BM_EngineFromCache(benchmark::State& state) { loadTable<CEngineDataFile>(state, [](CEngineDataFile& t) { return t.LoadBinaryFile(); }); }
void BM_EngineStartupLoad(benchmark::State& state) { loadTable<CEngineDataFile>(state, [](CEngineDataFile& t) { return t.Load(); }); }
void BM_FuelMapFromCsv(benchmark::State& state) { loadTable<CFuelMapDataFile>(state, [](CFuelMapDataFile& t) { return t.LoadTextFile(); }); }
void BM_FuelMapFromCache(benchmark::State& state)
{
    loadTable<CFuelMapDataFile>(state, [](CFuelMapDataFile& t) { return t.LoadBinaryFile(); });
}
void BM_FuelMapStartupLoad(benchmark::State& state) { loadTable<CFuelMapDataFile>(state, [](CFuelMapDataFile& t) { return t.Load(); }); }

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

} // namespace

BENCHMARK(BM_EngineFromCsv);
BENCHMARK(BM_EngineFromCache);
BENCHMARK(BM_EngineStartupLoad);
BENCHMARK(BM_FuelMapFromCsv);
BENCHMARK(BM_FuelMapFromCache);
BENCHMARK(BM_FuelMapStartupLoad);
BENCHMARK(BM_BuiltInFuelData);
