// The engine-rating chooser as the engine dialogs build it: every rating and
// cruise-power pair loaded and sorted, then the four lists filled over every
// vehicle type. On the shipped engine set and on one ten times its size (the
// shipped records repeated under new ids, each pair pointing at its own
// copies), so that the time grows with the set and not faster.
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/data_file.h"
#include "datafiles/engine_data_file.h"
#include "model/engine_select.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <unistd.h>

namespace {

class CSelectPairs : public CCPEngineDataFile {
public:
    using CCPEngineDataFile::AddRecord;
};

// The shipped Engine and CPEngine tables loaded from a scratch folder, then
// repeated: copy k has engine ids 20000 + 1000 k + n and pair ids
// 40000 + 100 k + n.
class CSelectTables {
public:
    explicit CSelectTables(int copies)
    {
        m_Root =
            std::filesystem::temp_directory_path() / ("torvane-bench-select-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Root / "data");
        std::filesystem::create_directories(m_Root / "user");
        for (const char* name : {"Engine.csv", "CPEngine.csv"})
            std::filesystem::copy_file(std::filesystem::path(TORVANE_SOURCE_DIR) / "data" / name,
                                       m_Root / "data" / name,
                                       std::filesystem::copy_options::overwrite_existing);
        m_Folders.dataFolder = (m_Root / "data").string();
        m_Folders.userFolder = (m_Root / "user").string();
        m_Folders.installParent = m_Root.string() + "/";
        CDataFile::SetDefaultFolders(&m_Folders);
        // The tables take their folders when they are made.
        m_Engines = std::make_unique<CEngineDataFile>();
        m_Pairs = std::make_unique<CSelectPairs>();
        CEngineDataFile& engines = *m_Engines;
        CSelectPairs& pairs = *m_Pairs;
        if (engines.Load() != 0 || pairs.Load() != 0)
            throw std::runtime_error("the shipped engine tables did not load");
        std::vector<CEngineData> shippedEngines;
        for (int i = 0; i < engines.m_MasterList.GetCount(); ++i)
            shippedEngines.push_back(*engines.m_MasterList.GetAt(i));
        std::vector<CCPEngineData> shippedPairs;
        for (int i = 0; i < pairs.m_MasterList.GetCount(); ++i)
            shippedPairs.push_back(*pairs.m_MasterList.GetAt(i));
        std::unordered_map<int, int> index;
        for (std::size_t n = 0; n < shippedEngines.size(); ++n)
            index[shippedEngines[n].m_EngineId] = static_cast<int>(n);
        for (int k = 0; k + 1 < copies; ++k) {
            const auto newId = [k](int n) { return 20000 + 1000 * k + n; };
            for (std::size_t n = 0; n < shippedEngines.size(); ++n) {
                CEngineData copy = shippedEngines[n];
                copy.m_EngineId = newId(static_cast<int>(n));
                if (engines.AddEngine(copy, false) != 0)
                    throw std::runtime_error("an engine copy was refused");
            }
            for (std::size_t n = 0; n < shippedPairs.size(); ++n) {
                CCPEngineData copy = shippedPairs[n];
                copy.m_CruiseRatingID = 40000 + 100 * k + static_cast<int>(n);
                copy.m_RatedEngineID = newId(index[copy.m_RatedEngineID]);
                copy.m_CruiseEngineID = newId(index[copy.m_CruiseEngineID]);
                if (pairs.AddRecord(copy, false) != 0)
                    throw std::runtime_error("a pair copy was refused");
            }
        }
    }
    ~CSelectTables()
    {
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }

    const CEngineDataFile& Engines() const { return *m_Engines; }
    const CSelectPairs& Pairs() const { return *m_Pairs; }

private:
    std::unique_ptr<CEngineDataFile> m_Engines;
    std::unique_ptr<CSelectPairs> m_Pairs;
    std::filesystem::path m_Root;
    DATA_FOLDERS m_Folders;
};

void BM_EngineSelectBuildAndFill(benchmark::State& state)
{
    const CSelectTables tables(static_cast<int>(state.range(0)));
    std::size_t listed = 0;
    for (auto _ : state) {
        CEngineSelect select(tables.Engines(), tables.Pairs(), NO_ENGINE_RATING);
        select.InitControls(15);
        listed = select.Entries().size();
        benchmark::DoNotOptimize(select.Ratings().items.data());
    }
    state.counters["ratings"] = static_cast<double>(listed);
}
BENCHMARK(BM_EngineSelectBuildAndFill)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
