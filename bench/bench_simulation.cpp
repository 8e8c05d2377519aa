// Whole route simulations, headless and on one core: an 80000 lb line-haul
// tractor with a shipped 450 hp engine and a shipped six-speed automatic (its
// converter matched to the engine), and the same tractor with the shipped
// 12-step automated box or the shipped 10-speed manual, driven over the longest shipped route, the coastal
// interstate of 476 miles, one way and there and back. Time per run, and per
// simulation step (the steps the driver took).
//
// The shipped data folder is copied to a scratch folder and loaded once, so
// the repository's data folder is never written.
#include "datafiles/data_file.h"
#include "datafiles/transmission_data_file.h"
#include "dataset/data_file_manager.h"
#include "foundation/message_sink.h"
#include "model/config.h"
#include "model/config_tables.h"
#include "simulation/loaded_route.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

constexpr int kEngineId = 1132; // VK14, 450 hp, 2021, with DEF
constexpr int kConverter = 3;
constexpr int kCoastalInterstate = 1;

class CShippedRun {
public:
    CShippedRun()
    {
        namespace fs = std::filesystem;
        SetMessageSink(&m_Messages);
        m_Root = fs::temp_directory_path() / ("torvane-bench-simulation-" + std::to_string(::getpid()));
        fs::create_directories(m_Root / "user");
        fs::copy(fs::path(TORVANE_SOURCE_DIR) / "data", m_Root / "data", fs::copy_options::recursive);
        m_Folders.dataFolder = (m_Root / "data").string();
        m_Folders.userFolder = (m_Root / "user").string();
        m_Folders.installParent = m_Root.string() + "/";
        CDataFile::SetDefaultFolders(&m_Folders);
        m_Manager = std::make_unique<CDataFileManager>();
        if (m_Manager->LoadAll() != 0)
            throw std::runtime_error("the shipped data did not load");
        automatic = tractor("KB-6 Severe");
        automated = tractor("VX9-OA-1450");
        manual = tractor("T10-1650");
        if (route.Load(kCoastalInterstate, false, GetRouteTables(*m_Manager)) != CLoadedRoute::LOADED)
            throw std::runtime_error("the coastal interstate did not load");
    }
    ~CShippedRun()
    {
        m_Manager.reset();
        SetMessageSink(nullptr);
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }

    std::unique_ptr<CConfig> automatic;
    std::unique_ptr<CConfig> automated;
    std::unique_ptr<CConfig> manual;
    CLoadedRoute route;

private:
    std::unique_ptr<CConfig> tractor(const std::string& model) const
    {
        const CDataFileManager& m = *m_Manager;
        const CConfigTables tables{
            {m.GetEngineDataFile(), m.GetCPEngineDataFile(), m.GetFuelMapDataFile(), m.GetFuelDataDataFile()},
            {m.GetTransmissionDataFile(), m.GetAutomaticGearDataFile(), m.GetConverterLossDataFile(),
             m.GetTorqueConverterDataFile()},
            m.GetConverterCompatibilityDataFile()};
        auto config = std::make_unique<CConfig>();
        if (config->m_Engine.LoadFromDataFiles(kEngineId, false, tables.engine) != 0)
            throw std::runtime_error("the engine did not load");
        config->m_Engine.SetupSplines();
        CTransmissionData record;
        bool found = false;
        for (int i = 0; !found && m.GetTransmissionDataFile().GetRecord(record, i) == 0; ++i)
            found = record.m_Model == model;
        CTransmission& transmission = config->m_Transmission;
        transmission.m_Manufacturer = record.m_Manufacturer;
        transmission.m_NForwardGears = static_cast<std::uint8_t>(record.m_NForwardGears);
        transmission.SetModel(record.m_Model);
        transmission.m_ConverterNumber = static_cast<std::uint16_t>(record.m_Automatic ? kConverter : 0);
        if (!found || transmission.LoadFromDataFiles(tables.transmission) != 0)
            throw std::runtime_error("the transmission did not load");
        transmission.m_ShiftSchedule = transmission.IsAutomatedFamily() ? SHIFT_VX9 : SHIFT_STANDARD;
        config->m_Driveline.m_MDT = 20000;
        for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
            config->SetStatus(component, STATUS_SET);
        config->CheckEngineTransmission(true);
        return config;
    }

    CRecordingMessageSink m_Messages;
    std::filesystem::path m_Root;
    DATA_FOLDERS m_Folders;
    std::unique_ptr<CDataFileManager> m_Manager;
};

CShippedRun& Shipped()
{
    static CShippedRun shipped;
    return shipped;
}

// The benchmarks' trip: 80000 lb, quiet.
RUN_OPTIONS Trip(bool roundTrip)
{
    RUN_OPTIONS trip;
    trip.m_OutboundWeight = 80000.0;
    trip.m_ReturnWeight = 80000.0;
    trip.m_RoundTrip = roundTrip;
    trip.m_Quiet = true;
    return trip;
}

void RunRoute(benchmark::State& state, const CConfig& config, bool roundTrip)
{
    std::int64_t steps = 0;
    double miles = 0.0;
    for (auto _ : state) {
        CSimData results;
        results.SetConfig(config);
        CSimRunDriver driver;
        RUN_OPTIONS trip = Trip(roundTrip);
        driver.Setup(Shipped().route, results, trip);
        if (driver.RunToEnd() != RUN_FINISHED)
            state.SkipWithError("the run did not finish");
        steps += driver.GetStepCount();
        miles = results.m_SimTable.m_TripDistance;
        benchmark::DoNotOptimize(results.m_SimTable.m_TripFuel);
    }
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(steps),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["miles"] = miles;
}

// The run's set-up alone: the run route (one way), the configuration copy and the first state.
void BM_Setup(benchmark::State& state)
{
    for (auto _ : state) {
        CSimData results;
        results.SetConfig(*Shipped().automatic);
        CSimRunDriver driver;
        RUN_OPTIONS trip = Trip(false);
        driver.Setup(Shipped().route, results, trip);
        benchmark::DoNotOptimize(driver.GetRoute().GetCount());
    }
}

void BM_AutomaticOneWay(benchmark::State& state)
{
    RunRoute(state, *Shipped().automatic, false);
}
void BM_AutomaticRoundTrip(benchmark::State& state)
{
    RunRoute(state, *Shipped().automatic, true);
}
void BM_AutomatedBoxOneWay(benchmark::State& state)
{
    RunRoute(state, *Shipped().automated, false);
}
void BM_ManualOneWay(benchmark::State& state)
{
    RunRoute(state, *Shipped().manual, false);
}

BENCHMARK(BM_Setup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutomaticOneWay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutomaticRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutomatedBoxOneWay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManualOneWay)->Unit(benchmark::kMillisecond);

} // namespace
