// The engine calls a simulation step makes, per call: full-load power at an
// engine speed (plain and torque-limited), the fuel and DEF rates at a power
// and speed, and the K-factor look-up of the converter match (twelve net-power
// evaluations by definition, shown beside one evaluation).
//
// The engine is a shipped 2010-or-later rating with its shipped fuel and DEF
// maps and the built-in fuel data, read from a scratch copy of the data folder
// so that the repository's data folder is never written. Every case walks a
// fixed list of operating points, as a run's steps move over the map.
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "foundation/engine_constants.h"
#include "fueldata/fuel_data_data_file.h"
#include "model/engine.h"
#include "model/engine_tables.h"
#include "model/transmission_input.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The shipped engine tables loaded from a scratch folder, and one engine.
class CShippedEngine {
public:
    CShippedEngine()
    {
        m_Root =
            std::filesystem::temp_directory_path() / ("torvane-bench-engine-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Root / "data");
        std::filesystem::create_directories(m_Root / "user");
        for (const char* name : {"Engine.csv", "CPEngine.csv", "FuelMap.csv"})
            std::filesystem::copy_file(std::filesystem::path(TORVANE_SOURCE_DIR) / "data" / name,
                                       m_Root / "data" / name,
                                       std::filesystem::copy_options::overwrite_existing);
        m_Folders.dataFolder = (m_Root / "data").string();
        m_Folders.userFolder = (m_Root / "user").string();
        m_Folders.installParent = m_Root.string() + "/";
        CDataFile::SetDefaultFolders(&m_Folders);
        m_Engines = std::make_unique<CEngineDataFile>();
        m_Pairs = std::make_unique<CCPEngineDataFile>();
        m_Maps = std::make_unique<CFuelMapDataFile>();
        m_FuelData = std::make_unique<CFuelDataDataFile>();
        if (m_Engines->Load() != 0 || m_Pairs->Load() != 0 || m_Maps->Load() != 0)
            throw std::runtime_error("the shipped engine tables did not load");
        m_FuelData->LoadDataFromCodeModule();

        const CEngineTables tables{*m_Engines, *m_Pairs, *m_Maps, *m_FuelData};
        CEngineData record;
        for (int found = m_Engines->GetFirst(record); found == 0; found = m_Engines->GetNext(record)) {
            if (record.m_ModelYear < 2010)
                continue;
            if (engine.LoadFromDataFiles(static_cast<std::uint16_t>(record.m_EngineId), false, tables) == 0)
                break;
        }
        if (!engine.UsesDef())
            throw std::runtime_error("no shipped engine with DEF loaded");
        if (!engine.SetupSplines())
            throw std::runtime_error("the engine's curves did not set up");
        if (!engine.SetTorqueLimit(static_cast<std::uint16_t>(engine.GetRating().PeakTorque * 0.9), 1.0))
            throw std::runtime_error("the torque limit did not set up");
    }
    ~CShippedEngine()
    {
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }

    CEngine engine;

private:
    std::filesystem::path m_Root;
    DATA_FOLDERS m_Folders;
    std::unique_ptr<CEngineDataFile> m_Engines;
    std::unique_ptr<CCPEngineDataFile> m_Pairs;
    std::unique_ptr<CFuelMapDataFile> m_Maps;
    std::unique_ptr<CFuelDataDataFile> m_FuelData;
};

CShippedEngine& Shipped()
{
    static CShippedEngine shipped;
    return shipped;
}

// Engine speeds a run passes through: idle, the ramp, the curve, the droop band.
std::vector<double> Speeds(const CEngine& engine)
{
    std::vector<double> speeds;
    const double top = engine.GetGovernedRpm() + engine.GetDroop();
    for (double rpm = 600.0; rpm < top; rpm += (top - 600.0) / 257.0)
        speeds.push_back(rpm);
    return speeds;
}

// The net power at the transmission input as a configuration gives it: engine
// power less a fan and accessory allowance, through a 98 % input stage.
class CNetPower : public CTransmissionInput {
public:
    explicit CNetPower(const CEngine& engine) : m_Engine(engine) {}
    double GetNetPower(double rpm, bool, bool cruise) const override
    {
        return (m_Engine.GetPower(rpm, cruise) - 12.0 - rpm * 0.004) * 0.98;
    }
    double GetInputRatio() const override { return 1.0; }

private:
    const CEngine& m_Engine;
};

void BM_EnginePower(benchmark::State& state)
{
    const CEngine& engine = Shipped().engine;
    const std::vector<double> speeds = Speeds(engine);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.GetPower(speeds[i], false));
        i = i + 1 == speeds.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_EnginePower);

void BM_EngineLimitedPower(benchmark::State& state)
{
    const CEngine& engine = Shipped().engine;
    const std::vector<double> speeds = Speeds(engine);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.GetLimitedPower(speeds[i], false));
        i = i + 1 == speeds.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_EngineLimitedPower);

// Operating points over the fuel map: each speed at a share of its full power.
struct OperatingPoint {
    double rpm;
    double hp;
};

std::vector<OperatingPoint> OperatingPoints(const CEngine& engine)
{
    std::vector<OperatingPoint> points;
    int share = 0;
    for (double rpm : Speeds(engine)) {
        if (rpm < CLUTCH_ENGAGE_RPM)
            continue;
        points.push_back({rpm, engine.GetPower(rpm, false) * (share % 11) / 10.0});
        ++share;
    }
    return points;
}

void BM_EngineFuelRate(benchmark::State& state)
{
    const CEngine& engine = Shipped().engine;
    const std::vector<OperatingPoint> points = OperatingPoints(engine);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.GetFuelRate(points[i].rpm, points[i].hp, false));
        i = i + 1 == points.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_EngineFuelRate);

void BM_EngineDefRate(benchmark::State& state)
{
    const CEngine& engine = Shipped().engine;
    const std::vector<OperatingPoint> points = OperatingPoints(engine);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.GetDefRate(points[i].rpm, points[i].hp));
        i = i + 1 == points.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_EngineDefRate);

void BM_EngineNetPowerEvaluation(benchmark::State& state)
{
    const CEngine& engine = Shipped().engine;
    const CNetPower input(engine);
    const std::vector<double> speeds = Speeds(engine);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(input.GetNetPower(speeds[i], false, false));
        i = i + 1 == speeds.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_EngineNetPowerEvaluation);

void BM_EngineKFactorLookup(benchmark::State& state)
{
    CEngine engine = Shipped().engine;
    const CNetPower input(engine);
    if (!engine.BuildKFactorCurve(input)) {
        state.SkipWithError("no K-factor curve");
        return;
    }
    // Pump K-factors across the curve, as a converter's points give them.
    const CPowerCurve& curve = engine.GetKFactorCurve();
    std::vector<double> kFactors;
    for (int j = 0; j + 1 < curve.m_Count; ++j)
        for (int part = 1; part <= 4; ++part)
            kFactors.push_back(curve.m_Y[j] + (curve.m_Y[j + 1] - curve.m_Y[j]) * part / 5.0);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.FindKFactorRpm(kFactors[i], input));
        i = i + 1 == kFactors.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_EngineKFactorLookup);

} // namespace
