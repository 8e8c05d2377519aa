// The data verification test on the data set of the shipped size
// (shipped_size_data_set.h), loaded once by the data-file manager: the whole
// run with its report; the checks without the route rules, and the route rules
// alone (they load every leg's segment file, rewriting its cache); and the
// primary-key check of the built-in fuel data, 2215 lines, alone; and the
// primary-key check of the Path table with thousands of copies of its last
// row, a key shared by that many records. The data set repeats its sources'
// lines to reach the shipped counts, so most of its keys repeat: the run
// reports about 14,000 findings, far more lines than clean data gives.
#include "datafiles/path_data_file.h"
#include "dataset/data_file_manager.h"
#include "dataset/data_verification_test.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "shipped_size_data_set.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The closing message of every run would pile up in a recording sink.
class CSilentSink : public CMessageSink {
public:
    int Show(const std::string&, unsigned flags, unsigned) override { return DefaultMessageBoxResult(flags); }
};

class CVerificationDataSet {
public:
    CVerificationDataSet()
    {
        m_Root = fs::temp_directory_path() / ("torvane-bench-verification-" + std::to_string(::getpid()));
        fs::remove_all(m_Root);
        shipped_size::WriteDataSet(m_Root);
        m_Folders.dataFolder = (m_Root / "data").string();
        m_Folders.userFolder = (m_Root / "user").string();
        m_Folders.installParent = m_Root.string() + "/";
        CDataFile::SetDefaultFolders(&m_Folders);
        m_Manager = std::make_unique<CDataFileManager>();
        m_Mask = m_Manager->LoadAll();
        m_Services.dataFileManager = m_Manager.get();
        m_Services.dataFolder = m_Folders.dataFolder;
        m_Services.userDataFolder = m_Folders.userFolder;
        SetServiceContext(&m_Services);
        SetMessageSink(&m_Sink);
    }
    ~CVerificationDataSet()
    {
        SetMessageSink(nullptr);
        SetServiceContext(nullptr);
        m_Manager.reset();
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code ec;
        fs::remove_all(m_Root, ec);
    }

    bool Loaded() const { return m_Mask == 0; }

private:
    fs::path m_Root;
    DATA_FOLDERS m_Folders;
    std::unique_ptr<CDataFileManager> m_Manager;
    int m_Mask = -1;
    CServiceContext m_Services;
    CSilentSink m_Sink;
};

bool dataSetLoaded()
{
    static CVerificationDataSet set;
    return set.Loaded();
}

void BM_VerificationRun(benchmark::State& state)
{
    if (!dataSetLoaded()) {
        state.SkipWithError("the data set does not load");
        return;
    }
    int errors = 0;
    for (auto _ : state) {
        errors = CDataVerificationTest().Run();
        benchmark::DoNotOptimize(errors);
    }
    state.counters["errors"] = errors;
}

// Without a report open the blocks are made and dropped.
void BM_KeyAndEnumerationChecks(benchmark::State& state)
{
    if (!dataSetLoaded()) {
        state.SkipWithError("the data set does not load");
        return;
    }
    for (auto _ : state) {
        CDataVerificationTest test;
        benchmark::DoNotOptimize(test.RunPrimaryKeyChecks() + test.RunForeignKeyChecks() +
                                 test.RunEnumerationChecks());
    }
}

// Rules A to H: every leg's segment file loaded from its CSV, which rewrites
// its cache, then read for rules F, G and H.
void BM_RouteRules(benchmark::State& state)
{
    if (!dataSetLoaded()) {
        state.SkipWithError("the data set does not load");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(CDataVerificationTest().RunRouteRuleChecks());
}

void BM_FuelDataPrimaryKeys(benchmark::State& state)
{
    if (!dataSetLoaded()) {
        state.SkipWithError("the data set does not load");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(CDataVerificationTest().CheckFuelDataPrimaryKeys());
}

// The Path table's last row repeated range(0) times after it, as a pasted row
// repeated over and over would leave it: every copy's block lines are made
// and dropped (no report is open). The copies go again before the next
// benchmark.
void BM_PathTwinKeys(benchmark::State& state)
{
    if (!dataSetLoaded()) {
        state.SkipWithError("the data set does not load");
        return;
    }
    CPathDataFile& paths = GetDataFileManager()->GetPathDataFile();
    CPathData last;
    if (paths.GetRecord(last, paths.GetCount() - 1) != 0) {
        state.SkipWithError("the data set has no paths");
        return;
    }
    const auto copies = static_cast<int>(state.range(0));
    for (int i = 0; i < copies; ++i)
        paths.m_MasterList.AddTail(std::make_unique<CPathData>(last));
    int errors = 0;
    for (auto _ : state) {
        errors = CDataVerificationTest().CheckPathPrimaryKeys();
        benchmark::DoNotOptimize(errors);
    }
    for (int i = 0; i < copies; ++i)
        paths.m_MasterList.RemoveLast();
    state.counters["errors"] = errors;
}

} // namespace

BENCHMARK(BM_VerificationRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyAndEnumerationChecks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RouteRules)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuelDataPrimaryKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PathTwinKeys)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
