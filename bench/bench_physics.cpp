// The configuration's physics calls of one simulation step, per call: the
// power balance at a speed, the engine demand for an acceleration on it, the
// acceleration that power gives, the engine side of an acceleration (through
// the torque converter for an automatic), its limit to the available power,
// engine speed in a gear, and the effective weight and shift speed loss of a
// gear change; then the whole operating point a step computes from them.
//
// The engine is a shipped 2010-or-later rating with its shipped fuel and DEF
// maps, read from a scratch copy of the data folder. The transmissions are
// made here: a 10-speed manual, and a six-speed automatic whose converter is
// matched to that engine. Both drive 3.42 axles on 500 revolutions per mile
// in an 80000 lb line-haul tractor. Every case walks a fixed list of
// operating points, as a run's steps move through the gears.
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "foundation/message_sink.h"
#include "fueldata/fuel_data_data_file.h"
#include "model/config.h"
#include "model/engine_tables.h"
#include "model/physics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr double kWeight = 80000.0;
constexpr double kSurface = 1.2;
constexpr double kGrade = 1.5;

void SetManualGears(CTransmission& transmission)
{
    const double ratios[] = {14.8, 10.95, 8.09, 5.97, 4.46, 3.32, 2.45, 1.81, 1.35, 1.0};
    transmission.SetForwardGearCount(10);
    transmission.SetReverseGearCount(1);
    for (std::size_t g = 0; g < std::size(ratios); ++g)
        transmission.SetGearDataRatio(Direction::Forward, static_cast<std::uint8_t>(g), ratios[g]);
    transmission.SetGearDataRatio(Direction::Reverse, 0, 13.8);
    transmission.SetDefaultEfficiencies();
}

// Six gears, the first two through the converter and locked up; a converter
// of 20 points whose pump K-factors span the engine's between about 1100 and
// 1700 r/min.
void SetAutomatic(CConfig& config)
{
    CTransmission& transmission = config.GetTransmission();
    const double ratios[] = {3.51, 1.91, 1.43, 1.0, 0.75, 0.64};
    transmission.SetAutomatic(true);
    transmission.SetShiftSchedule(SHIFT_STANDARD);
    transmission.SetForwardGearCount(6);
    transmission.SetReverseGearCount(1);
    for (std::size_t g = 0; g < std::size(ratios); ++g)
        transmission.SetGearData(
            Direction::Forward, static_cast<std::uint8_t>(g),
            TRANS_GEAR{ratios[g], 0.96, 0.5, g < 2 ? std::uint8_t{5} : std::uint8_t{4}, 0});
    transmission.SetGearData(Direction::Reverse, 0, TRANS_GEAR{4.8, 0.92, 0.0, 1, 0});
    transmission.SetInputEfficiency(0.98);

    CEngine& engine = config.GetEngine();
    if (!engine.BuildKFactorCurve(config))
        throw std::runtime_error("no K-factor curve for the automatic");
    const auto kAt = [&](double rpm) {
        const CPowerCurve& curve = engine.GetKFactorCurve();
        for (int i = 1; i < curve.m_Count; ++i) {
            if (curve.m_X[static_cast<std::size_t>(i)] >= rpm)
                return curve.m_Y[static_cast<std::size_t>(i)];
        }
        return curve.m_Y[static_cast<std::size_t>(curve.m_Count - 1)];
    };
    const double low = kAt(1100.0);
    const double high = kAt(1700.0);
    CTorqueConverter converter = transmission.GetConverter();
    for (std::size_t i = 0; i < CONVERTER_TABLE_POINTS; ++i) {
        const double speedRatio = 0.05 * static_cast<double>(i);
        const double torqueRatio = 2.2 - 1.25 * speedRatio;
        converter.m_SpeedRatio[i] = speedRatio;
        converter.m_TorqueRatio[i] = torqueRatio;
        converter.m_PumpK[i] = low + (high - low) * static_cast<double>(i) / 19.0;
        converter.m_TurbineK[i] = converter.m_PumpK[i] * speedRatio / std::sqrt(torqueRatio);
    }
    transmission.SetConverter(converter);
}

// The shipped engine tables loaded from a scratch folder, and the two
// configurations on one of their engines.
class CShippedVehicles {
public:
    CShippedVehicles()
    {
        SetMessageSink(&m_Messages);
        m_Root =
            std::filesystem::temp_directory_path() / ("torvane-bench-physics-" + std::to_string(::getpid()));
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
        CEngine engine;
        CEngineData record;
        for (int found = m_Engines->GetFirst(record); found == 0; found = m_Engines->GetNext(record)) {
            if (record.m_ModelYear >= 2010 && record.m_RatedHP >= 400 &&
                engine.LoadFromDataFiles(static_cast<std::uint16_t>(record.m_EngineId), false, tables) == 0 &&
                engine.UsesDef())
                break;
        }
        if (!engine.UsesDef())
            throw std::runtime_error("no shipped engine with DEF loaded");
        if (!engine.SetupSplines())
            throw std::runtime_error("the engine's curves did not set up");

        for (CConfig* config : {&manual, &automatic}) {
            config->SetEngine(engine);
            config->GetTires().SetSize(500, 1.0, 0.0);
            config->GetDriveline().m_MDT = 20000;
            for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
                config->SetStatus(component, STATUS_SET);
        }
        SetManualGears(manual.GetTransmission());
        SetAutomatic(automatic);
        for (CConfig* config : {&manual, &automatic}) {
            config->CheckEngineTransmission(true);
            if (config->GetStatus(COMPONENT_ACCESSORIES) != STATUS_SET ||
                config->GetTransmission().GetStepCount(Direction::Forward) == 0)
                throw std::runtime_error("a configuration could not be assembled");
        }
    }
    ~CShippedVehicles()
    {
        SetMessageSink(nullptr);
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }

    CConfig manual;
    CConfig automatic;

private:
    CRecordingMessageSink m_Messages;
    std::filesystem::path m_Root;
    DATA_FOLDERS m_Folders;
    std::unique_ptr<CEngineDataFile> m_Engines;
    std::unique_ptr<CCPEngineDataFile> m_Pairs;
    std::unique_ptr<CFuelMapDataFile> m_Maps;
    std::unique_ptr<CFuelDataDataFile> m_FuelData;
};

CShippedVehicles& Shipped()
{
    static CShippedVehicles shipped;
    return shipped;
}

// A step's situation: a speed in the gear a run would hold it in, and the
// wanted acceleration there.
struct StepPoint {
    double speed;
    std::uint8_t step;
    double acceleration;
};

// Speeds from 2 to 64 mile/h, each in the highest step that keeps the engine
// above 1100 r/min, with accelerations from 0 to 1.5 mile/h/s.
std::vector<StepPoint> StepPoints(const CConfig& config)
{
    std::vector<StepPoint> points;
    const std::uint8_t steps = config.GetTransmission().GetStepCount(Direction::Forward);
    int share = 0;
    for (double speed = 2.0; speed <= 64.0; speed += 0.25) {
        std::uint8_t step = 0;
        for (std::uint8_t s = 0; s < steps; ++s) {
            if (config.GetPhysics().GetEngineRpmAtSpeed(speed, Direction::Forward, s) >= 1100.0)
                step = s;
        }
        points.push_back({speed, step, 0.15 * (share++ % 11)});
    }
    return points;
}

// The point of a step on the benchmark's road.
CDrivingPoint PointAt(const StepPoint& p, double effectiveWeight)
{
    CDrivingPoint point;
    point.speed = p.speed;
    point.weight = kWeight;
    point.effectiveWeight = effectiveWeight;
    point.step = p.step;
    point.grade = kGrade;
    point.surface = kSurface;
    return point;
}

template <class Step> void RunOverPoints(benchmark::State& state, const CConfig& config, Step step)
{
    const std::vector<StepPoint> points = StepPoints(config);
    std::size_t i = 0;
    for (auto _ : state) {
        step(points[i]);
        i = i + 1 == points.size() ? 0 : i + 1;
    }
}

void BM_PowerBalance(benchmark::State& state)
{
    const CConfig& config = Shipped().manual;
    RunOverPoints(state, config, [&](const StepPoint& p) {
        const CPowerBalance balance =
            COperatingPointSolver(config.GetPhysics()).GetPowerBalance(PointAt(p, kWeight), 2500.0, true);
        benchmark::DoNotOptimize(balance.availablePower + balance.roadLoadPower);
    });
}
BENCHMARK(BM_PowerBalance);

void BM_EngineDemand(benchmark::State& state)
{
    RunOverPoints(state, Shipped().manual, [&](const StepPoint& p) {
        CPowerBalance balance;
        balance.roadLoadPower = 150.0;
        balance.availablePower = 420.0;
        balance.accessoryPower = 15.0;
        balance.fanPower = 8.0;
        const CPowerDemand demand =
            COperatingPointSolver::GetEngineDemand(balance, p.acceleration, p.speed, kWeight, 0.95);
        benchmark::DoNotOptimize(demand.enginePower + demand.powerLeft);
    });
}
BENCHMARK(BM_EngineDemand);

void BM_AccelerationFromPower(benchmark::State& state)
{
    RunOverPoints(state, Shipped().manual, [&](const StepPoint& p) {
        benchmark::DoNotOptimize(CalcAccelerationFromPower(60.0 + p.acceleration, p.speed, 84000.0));
    });
}
BENCHMARK(BM_AccelerationFromPower);

void EngineDemandForAcceleration(benchmark::State& state, const CConfig& config)
{
    RunOverPoints(state, config, [&](const StepPoint& p) {
        const CEngineDemand demand =
            COperatingPointSolver(config.GetPhysics())
                .GetEngineDemandForAcceleration(PointAt(p, 84000.0), p.acceleration, 2100.0);
        benchmark::DoNotOptimize(demand.powerNeeded + demand.powerAvailable);
    });
}

void BM_EngineDemandForAccelerationManual(benchmark::State& state)
{
    EngineDemandForAcceleration(state, Shipped().manual);
}
BENCHMARK(BM_EngineDemandForAccelerationManual);

void BM_EngineDemandForAccelerationAutomatic(benchmark::State& state)
{
    EngineDemandForAcceleration(state, Shipped().automatic);
}
BENCHMARK(BM_EngineDemandForAccelerationAutomatic);

void BM_LimitAccelerationToPower(benchmark::State& state)
{
    const CConfig& config = Shipped().manual;
    RunOverPoints(state, config, [&](const StepPoint& p) {
        const double rpm = config.GetPhysics().GetEngineRpmAtSpeed(p.speed, Direction::Forward, p.step);
        const CLimitedAcceleration limited =
            COperatingPointSolver(config.GetPhysics())
                .LimitAccelerationToPower(PointAt(p, 84000.0), config.GetPhysics().GetEnginePower(rpm, false),
                                          3.0, rpm);
        benchmark::DoNotOptimize(limited.acceleration);
    });
}
BENCHMARK(BM_LimitAccelerationToPower);

void BM_EngineRpmAtSpeedManual(benchmark::State& state)
{
    const CConfig& config = Shipped().manual;
    RunOverPoints(state, config, [&](const StepPoint& p) {
        benchmark::DoNotOptimize(
            config.GetPhysics().GetEngineRpmAtSpeed(p.speed, Direction::Forward, p.step));
    });
}
BENCHMARK(BM_EngineRpmAtSpeedManual);

void BM_EngineRpmAtSpeedConverter(benchmark::State& state)
{
    const CConfig& config = Shipped().automatic;
    RunOverPoints(state, config, [&](const StepPoint& p) {
        benchmark::DoNotOptimize(config.GetPhysics().GetEngineRpmAtSpeed(p.speed, Direction::Forward, 0));
    });
}
BENCHMARK(BM_EngineRpmAtSpeedConverter);

void BM_EffectiveWeight(benchmark::State& state)
{
    const CConfig& config = Shipped().manual;
    RunOverPoints(state, config, [&](const StepPoint& p) {
        benchmark::DoNotOptimize(config.GetPhysics().GetEffectiveWeight(kWeight, Direction::Forward, p.step));
    });
}
BENCHMARK(BM_EffectiveWeight);

void BM_SpeedAfterShift(benchmark::State& state)
{
    const CConfig& config = Shipped().manual;
    RunOverPoints(state, config, [&](const StepPoint& p) {
        benchmark::DoNotOptimize(config.GetPhysics().GetSpeedAfterShift(p.speed, 120.0, p.step));
    });
}
BENCHMARK(BM_SpeedAfterShift);

// What one step of a run computes from these for its operating point: the
// power balance, the demand at full and at the wanted acceleration, and the
// acceleration that power gives; plus the cruise-gear test and the fuel and
// DEF rates at the demand.
void BM_OperatingPoint(benchmark::State& state)
{
    const CConfig& config = Shipped().manual;
    RunOverPoints(state, config, [&](const StepPoint& p) {
        const double effectiveWeight =
            config.GetPhysics().GetEffectiveWeight(kWeight, Direction::Forward, p.step);
        const CPowerBalance balance = COperatingPointSolver(config.GetPhysics())
                                          .GetPowerBalance(PointAt(p, effectiveWeight), 2500.0, true);
        const double efficiency = config.GetTransmission().GetGearEfficiency(Direction::Forward, p.step);
        const CPowerDemand full =
            COperatingPointSolver::GetEngineDemand(balance, 3.0, p.speed, effectiveWeight, efficiency);
        const CPowerDemand demand = COperatingPointSolver::GetEngineDemand(balance, p.acceleration, p.speed,
                                                                           effectiveWeight, efficiency);
        const double acceleration = CalcAccelerationFromPower(demand.powerLeft, p.speed, effectiveWeight);
        const bool cruise = CGradeability(config.GetPhysics()).IsCruiseGear(p.step);
        const double rpm = balance.engineRpm;
        const double fuel = config.GetEngine().GetFuelRate(rpm, demand.enginePower, false);
        const double def = config.GetEngine().GetDefRate(rpm, demand.enginePower);
        benchmark::DoNotOptimize(acceleration + fuel + def + full.powerLeft + (cruise ? 1.0 : 0.0));
    });
}
BENCHMARK(BM_OperatingPoint);

} // namespace
