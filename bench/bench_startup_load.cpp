// The whole start-up data load: the data-file manager built and LoadAll run
// over all 25 tables and the segment step, on the data set of the shipped
// size (shipped_size_data_set.h) made in a scratch folder, and on the shipped
// data/ folder itself copied to one.
// Three starts, and the segment step on its own: from the caches alone (the CSVs removed), from the CSVs
// alone (the caches removed: a first start), and with both (every start of an installation with shipped CSVs,
// which are read again each time).
#include "datafiles/data_file.h"
#include "datafiles/engine_data_file.h"
#include "dataset/data_file_manager.h"
#include "shipped_size_data_set.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class CStartUpDataSet {
public:
    // write fills root/data and root/user.
    CStartUpDataSet(const std::string& name, const std::function<void(const fs::path& root)>& write)
    {
        m_Root =
            fs::temp_directory_path() / ("torvane-bench-startup-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(m_Root);
        write(m_Root);
        m_Folders.dataFolder = (m_Root / "data").string();
        m_Folders.userFolder = (m_Root / "user").string();
        m_Folders.installParent = m_Root.string() + "/";
        CDataFile::SetDefaultFolders(&m_Folders);

        CDataFileManager manager;
        m_Mask = manager.LoadAll();
        // Every CSV and cache, kept aside so that either kind can be taken
        // away, and the rest put back, between the timed starts.
        for (const fs::path& folder : {m_Root / "data", m_Root / "data" / "Route Files", m_Root / "user",
                                       m_Root / "user" / "Route Files"}) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                if (!entry.is_regular_file())
                    continue;
                m_Files.push_back(entry.path());
                const fs::path kept = m_Root / "kept" / fs::relative(entry.path(), m_Root);
                fs::create_directories(kept.parent_path());
                fs::copy_file(entry.path(), kept);
            }
        }
    }
    ~CStartUpDataSet()
    {
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code ec;
        fs::remove_all(m_Root, ec);
    }

    int FirstMask() const { return m_Mask; }

    // Puts back every file but those with one of the extensions (".csv"...).
    void Restore(const std::vector<std::string>& absent) const
    {
        for (const fs::path& file : m_Files) {
            if (std::find(absent.begin(), absent.end(), file.extension().string()) != absent.end())
                fs::remove(file);
            else
                fs::copy_file(m_Root / "kept" / fs::relative(file, m_Root), file,
                              fs::copy_options::overwrite_existing);
        }
    }

private:
    fs::path m_Root;
    DATA_FOLDERS m_Folders;
    int m_Mask = -1;
    std::vector<fs::path> m_Files;
};

CStartUpDataSet& dataSet()
{
    static CStartUpDataSet set("size", shipped_size::WriteDataSet);
    return set;
}

// The shipped CSVs as an installation has them, with a user folder that the
// first start fills with its default records.
void copyShippedData(const fs::path& root)
{
    fs::create_directories(root / "user" / "Route Files");
    fs::copy(fs::path(TORVANE_SOURCE_DIR) / "data", root / "data", fs::copy_options::recursive);
    std::vector<fs::path> caches;
    for (const auto& entry : fs::recursive_directory_iterator(root / "data"))
        if (entry.is_regular_file() && entry.path().extension() != ".csv")
            caches.push_back(entry.path());
    for (const fs::path& cache : caches)
        fs::remove(cache);
}

CStartUpDataSet& shippedDataSet()
{
    static CStartUpDataSet set("shipped", copyShippedData);
    return set;
}

// absent: the extensions of the files that are not there at the start.
void startUp(benchmark::State& state, const CStartUpDataSet& set, const std::vector<std::string>& absent)
{
    if (set.FirstMask() != 0) {
        state.SkipWithError("the data set does not load");
        return;
    }
    set.Restore(absent);
    // A start without caches writes them; they are taken away again.
    const bool writesCaches = std::find(absent.begin(), absent.end(), ".dat") != absent.end();
    int mask = 0;
    for (auto _ : state) {
        CDataFileManager manager;
        mask |= manager.LoadAll();
        benchmark::DoNotOptimize(manager.GetEngineDataFile().GetCount());
        if (writesCaches) {
            state.PauseTiming();
            set.Restore(absent);
            state.ResumeTiming();
        }
    }
    set.Restore({});
    if (mask != 0)
        state.SkipWithError("a table failed to load");
}

void BM_StartUpFromCaches(benchmark::State& state)
{
    startUp(state, dataSet(), {".csv"});
}
void BM_StartUpFromCsvs(benchmark::State& state)
{
    startUp(state, dataSet(), {".dat", ".leg"});
}
void BM_StartUpFromCsvsWithCaches(benchmark::State& state)
{
    startUp(state, dataSet(), {});
}

void BM_ShippedStartUpFromCaches(benchmark::State& state)
{
    startUp(state, shippedDataSet(), {".csv"});
}
void BM_ShippedStartUpFromCsvs(benchmark::State& state)
{
    startUp(state, shippedDataSet(), {".dat", ".leg"});
}
void BM_ShippedStartUpFromCsvsWithCaches(benchmark::State& state)
{
    startUp(state, shippedDataSet(), {});
}

// The segment step alone: every leg's cache current (each start but the
// first), and every leg loaded from its CSV (the first start).
void BM_SegmentStepCachesCurrent(benchmark::State& state)
{
    dataSet();
    CDataFileManager manager;
    if (manager.LoadAll() != 0)
        throw std::runtime_error("the data set did not load");
    for (auto _ : state)
        manager.LoadSegmentFiles();
}
void BM_SegmentStepFromCsvs(benchmark::State& state)
{
    const CStartUpDataSet& set = dataSet();
    CDataFileManager manager;
    if (manager.LoadAll() != 0)
        throw std::runtime_error("the data set did not load");
    for (auto _ : state) {
        state.PauseTiming();
        set.Restore({".leg"});
        state.ResumeTiming();
        manager.LoadSegmentFiles();
    }
    set.Restore({});
}

} // namespace

BENCHMARK(BM_StartUpFromCaches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpFromCsvs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpFromCsvsWithCaches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SegmentStepCachesCurrent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SegmentStepFromCsvs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShippedStartUpFromCaches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShippedStartUpFromCsvs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShippedStartUpFromCsvsWithCaches)->Unit(benchmark::kMillisecond);
