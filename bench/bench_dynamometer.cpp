// The dynamometer on a shipped engine (the 450 hp VK14 of 2021, with DEF):
// a recorded trip at one item a second, an hour and ten hours long, read from
// its file, replayed on a prepared engine, and run whole on two engines with
// and without their logs. Time per run and per item.
//
// The shipped data folder is copied to a scratch folder and loaded once, so
// the repository's data folder is never written.
#include "datafiles/data_file.h"
#include "dataset/data_file_manager.h"
#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "model/engine_tables.h"
#include "simulation/dynamometer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

constexpr int kEngineId = 1132;       // VK14, 450 hp, 2021, with DEF
constexpr int kSecondEngineId = 1150; // WRN9, 285 hp, 2021

class CShippedDyno {
public:
    CShippedDyno()
    {
        namespace fs = std::filesystem;
        SetMessageSink(&m_Messages);
        m_Root = fs::temp_directory_path() / ("torvane-bench-dyno-" + std::to_string(::getpid()));
        fs::create_directories(m_Root / "user");
        fs::copy(fs::path(TORVANE_SOURCE_DIR) / "data", m_Root / "data", fs::copy_options::recursive);
        m_Folders.dataFolder = (m_Root / "data").string();
        m_Folders.userFolder = (m_Root / "user").string();
        m_Folders.installParent = m_Root.string() + "/";
        CDataFile::SetDefaultFolders(&m_Folders);
        m_Manager = std::make_unique<CDataFileManager>();
        if (m_Manager->LoadAll() != 0)
            throw std::runtime_error("the shipped data did not load");
    }
    ~CShippedDyno()
    {
        m_Manager.reset();
        SetMessageSink(nullptr);
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }

    CEngineTables Tables() const
    {
        const CDataFileManager& m = *m_Manager;
        return {m.GetEngineDataFile(), m.GetCPEngineDataFile(), m.GetFuelMapDataFile(),
                m.GetFuelDataDataFile()};
    }

    // A trip of that many seconds, an item a second: cruising with the
    // load swinging, a climb and a descent every twenty minutes, idling at
    // both ends. Written once per length.
    std::string Profile(int seconds)
    {
        const std::filesystem::path path = m_Root / ("trip-" + std::to_string(seconds) + ".lpf");
        if (!std::filesystem::exists(path)) {
            std::ofstream out(path, std::ios::binary);
            out << "Benchmark trip\r\nmiles=" << seconds / 60 << "\r\nengineid=" << kEngineId << "\r\n";
            for (int t = 0; t <= seconds; ++t) {
                double rpm = 1400 + 60 * std::sin(t / 45.0);
                double load = 55 + 25 * std::sin(t / 80.0);
                if (t < 300 || t > seconds - 300) {
                    rpm = 650;
                    load = 5;
                } else if (t % 1200 > 1000) {
                    rpm = t % 1200 > 1100 ? 1600 : 1500;
                    load = t % 1200 > 1100 ? 0 : 95;
                }
                out << FormatC("%d,%.1f,%.1f\r\n", t, rpm, load);
            }
        }
        return path.string();
    }

private:
    CRecordingMessageSink m_Messages;
    std::filesystem::path m_Root;
    DATA_FOLDERS m_Folders;
    std::unique_ptr<CDataFileManager> m_Manager;
};

CShippedDyno& Shipped()
{
    static CShippedDyno shipped;
    return shipped;
}

void PerItem(benchmark::State& state, int items)
{
    state.counters["items"] = items;
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(items) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Reading and checking the file, the recording engine and the time statistics.
void BM_LoadProfile(benchmark::State& state)
{
    const int seconds = static_cast<int>(state.range(0));
    const std::string path = Shipped().Profile(seconds);
    for (auto _ : state) {
        CDynoLoadProfile profile(Shipped().Tables());
        profile.m_FileName = path;
        if (profile.Load() != 0)
            state.SkipWithError("the profile did not load");
        benchmark::DoNotOptimize(profile.m_Stats->m_TotalTime);
    }
    PerItem(state, seconds + 1);
}
BENCHMARK(BM_LoadProfile)->Arg(3600)->Arg(36000)->Unit(benchmark::kMicrosecond);

// The replay alone, on an engine prepared once.
void BM_ReplayOnEngine(benchmark::State& state)
{
    const int seconds = static_cast<int>(state.range(0));
    CDynoLoadProfile profile(Shipped().Tables());
    profile.m_FileName = Shipped().Profile(seconds);
    if (profile.Load() != 0) {
        state.SkipWithError("the profile did not load");
        return;
    }
    for (auto _ : state) {
        CDynoEngine engine(Shipped().Tables(), kEngineId);
        state.PauseTiming();
        if (engine.LoadEngine() != 0) {
            state.SkipWithError("the engine did not load");
            break;
        }
        state.ResumeTiming();
        if (profile.RunEngine(engine, nullptr) != 0)
            state.SkipWithError("the replay failed");
        benchmark::DoNotOptimize(engine.m_Results->m_TotalFuel);
    }
    PerItem(state, seconds + 1);
}
BENCHMARK(BM_ReplayOnEngine)->Arg(3600)->Arg(36000)->Unit(benchmark::kMicrosecond);

// The whole run of the command: the profile read, two engines prepared and
// replayed, with or without a log each (written beside the profile).
void BM_RunTwoEngines(benchmark::State& state)
{
    const int seconds = static_cast<int>(state.range(0));
    const std::string path = Shipped().Profile(seconds);
    for (auto _ : state) {
        CDynamometer dyno(Shipped().Tables());
        if (dyno.AddEngine(kEngineId, "VK14") != 0 || dyno.AddEngine(kSecondEngineId, "WRN9") != 0 ||
            dyno.SetLoadProfileFile(path) != 0) {
            state.SkipWithError("the dynamometer was not set up");
            break;
        }
        dyno.m_GenerateLog = state.range(1) != 0;
        if (dyno.Run() != 0 || dyno.m_Engines[0]->m_Error || dyno.m_Engines[1]->m_Error)
            state.SkipWithError("the run failed");
        benchmark::DoNotOptimize(dyno.m_Engines[1]->m_Results->m_TotalFuel);
    }
    PerItem(state, seconds + 1);
}
BENCHMARK(BM_RunTwoEngines)
    ->Args({3600, 0})
    ->Args({3600, 1})
    ->Args({36000, 0})
    ->Args({36000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
