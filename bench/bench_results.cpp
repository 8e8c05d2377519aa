// The result tables of one configuration, each built and run through the
// passes a display runs before it draws (notes, units): every steady-state
// result of STEADY_STATE_RESULTS (the acceleration, fuel economy,
// gradeability, operating range, shift schedule, startability and vehicle
// power tables) and the engine comparison of the configuration's engine. All
// together, and each alone, to show where the time goes.
//
// The configuration is the shipped manual of the result tests: a Torbek
// T10-1650 ten-speed on a progressive schedule behind a 425 hp VK14 of 2014
// with its 475 hp cruise pairing (10001), 3.42 axles, 489 revolutions per
// mile, 80000 lb; the tables come from a scratch copy of data/.
#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/converter_loss_data_file.h"
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "datafiles/torque_converter_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "foundation/message_sink.h"
#include "foundation/units.h"
#include "fueldata/fuel_data_data_file.h"
#include "model/config.h"
#include "model/engine_tables.h"
#include "model/transmission_tables.h"
#include "performance/eng_perf_comp_table.h"
#include "performance/result_tables.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

// The engine power table a comparison keeps of an engine: r/min, hp, lb-ft of
// its rated and cruise curves.
std::unique_ptr<CDataTable> EnginePowerTable(const CEngine& engine)
{
    const CPowerCurve& rated = engine.GetRating().Curve;
    const CPowerCurve& cruise = engine.GetCruiseRating().Curve;
    // A cruise rating that is not in use counts as zero points, so its three columns come out
    // blank whatever its curve still holds.
    const int cruisePoints = engine.GetCruiseRating().InUse ? cruise.m_Count : 0;
    // There is a row for each point of the longer curve. Columns 0 to 2 hold the rated half and 3
    // to 5 the cruise half. With 10 rated and 12 cruise points the table has 12 rows, and the
    // rated half of the last two is blank.
    auto table = std::make_unique<CDataTable>(std::max<int>(rated.m_Count, cruisePoints), 6);
    for (int row = 0; row < table->GetRowCount(); ++row) {
        for (int half = 0; half < 2; ++half) {
            const CPowerCurve& curve = half == 0 ? rated : cruise;
            const int count = half == 0 ? rated.m_Count : cruisePoints;
            // The row test sits in the loop condition, so cells are blanked only past the end of
            // this half's curve. For the cruise half these are columns 3, 4 and 5.
            for (int k = 0; k < 3 && row >= count; ++k)
                table->SetString("", row, 3 * half + k);
            if (row >= count)
                continue;
            // The curve may be read only now that the row is known to lie below its count.
            const double rpm = curve.m_X[static_cast<std::size_t>(row)];
            const double hp = curve.m_Y[static_cast<std::size_t>(row)];
            table->SetDouble(rpm, row, 3 * half);
            table->SetDouble(hp, row, 3 * half + 1);
            // Torque follows from power and speed, so a point's speed must not be zero. With the
            // usual factor of about 5252, 425 hp at 1800 r/min gives about 1240 lb-ft.
            table->SetDouble(hp * LB_FT_RPM_PER_HP / rpm, row, 3 * half + 2);
        }
    }
    return table;
}

// A store of exactly one engine, which answers the same for any index. The power table is built
// once in the constructor and no reference to the engine is kept, so later changes to the engine
// do not reach it. The store owns the table, and the pointer it hands out is good only while the
// store lives.
class COneEngineStore : public CPerfStoreReader {
public:
    explicit COneEngineStore(const CEngine& engine) : m_Table(EnginePowerTable(engine)) {}
    int GetCount() const override { return 1; }
    std::string GetName(int) const override { return "manual"; }
    std::string GetDescription(int) const override { return "VK14 425"; }
    std::string GetComment(int) const override { return "cruise 475"; }
    const CDataTable* GetPowerTable(int) const override { return m_Table.get(); }

private:
    std::unique_ptr<CDataTable> m_Table;
};

// Builds the configuration once and holds what the process-wide settings point to: the message
// sink and the default data folders are members of this object. It must therefore outlive every
// use of them, and the destructor withdraws both.
class CShippedManual {
public:
    CShippedManual()
    {
        SetMessageSink(&m_Messages);
        // The process id in the name keeps two benchmark processes running at once out of each
        // other's folder.
        m_Root =
            std::filesystem::temp_directory_path() / ("torvane-bench-results-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Root / "data");
        std::filesystem::create_directories(m_Root / "user");
        for (const char* name : {"Engine.csv", "CPEngine.csv", "FuelMap.csv", "Transmission.csv",
                                 "AutomaticGear.csv", "ConverterLoss.csv", "TorqueConverter.csv"})
            std::filesystem::copy_file(std::filesystem::path(TORVANE_SOURCE_DIR) / "data" / name,
                                       m_Root / "data" / name,
                                       std::filesystem::copy_options::overwrite_existing);
        m_Folders.dataFolder = (m_Root / "data").string();
        m_Folders.userFolder = (m_Root / "user").string();
        m_Folders.installParent = m_Root.string() + "/";
        // This has to come before the tables below are loaded, since they are given no path of
        // their own.
        CDataFile::SetDefaultFolders(&m_Folders);

        CEngineDataFile engines;
        CCPEngineDataFile pairs;
        CFuelMapDataFile maps;
        CFuelDataDataFile fuelData;
        CTransmissionDataFile transmissions;
        CAutomaticGearDataFile gears;
        CConverterLossDataFile losses;
        CTorqueConverterDataFile converters;
        // Load returns 0 on success. The fuel data is not in this list because it is filled from
        // code rather than from a copied CSV file.
        for (CDataFile* table : std::initializer_list<CDataFile*>{&engines, &pairs, &maps, &transmissions,
                                                                  &gears, &losses, &converters}) {
            if (table->Load() != 0)
                throw std::runtime_error("a shipped table did not load");
        }
        fuelData.LoadDataFromCodeModule();

        // The splines are set up only once the engine has loaded; the two calls report success
        // differently, the first with 0 and the second with true.
        if (config.GetEngine().LoadFromDataFiles(10001, true, {engines, pairs, maps, fuelData}) != 0 ||
            !config.GetEngine().SetupSplines())
            throw std::runtime_error("the cruise pairing 10001 did not load");
        // The load below is passed only the tables, so the maker, gear count, model and shift
        // schedule must be on the transmission before it.
        CTransmission& transmission = config.GetTransmission();
        transmission.SetManufacturer("Torbek");
        transmission.SetForwardGearCount(10);
        transmission.SetModel("T10-1650");
        transmission.SetShiftSchedule(SHIFT_PROGRESSIVE);
        if (transmission.LoadFromDataFiles({transmissions, gears, losses, converters}) != 0)
            throw std::runtime_error("the T10-1650 did not load");
        config.GetAxles().SetManufacturer("Meritor");
        config.GetAxles().SetRatio(0, 3.42);
        config.GetTires().SetTireType(1);
        config.GetTires().SetSize(489, 1.0, 20.0 / 12.0);
        config.GetDriveline().m_MDT = 20000;
        for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
            config.SetStatus(component, STATUS_SET);
        // The check's own result is not used; the ten forward steps tested next, one for each
        // gear, show whether the box was assembled.
        config.CheckEngineTransmission(true);
        if (config.GetTransmission().GetStepCount(Direction::Forward) != 10)
            throw std::runtime_error("the configuration could not be assembled");
        // Made last, because the store copies the engine's curves as it is constructed and needs
        // them loaded.
        store = std::make_unique<COneEngineStore>(config.GetEngine());
    }
    ~CShippedManual()
    {
        // Both settings are cleared before the members they point to are destroyed.
        SetMessageSink(nullptr);
        CDataFile::SetDefaultFolders(nullptr);
        // With an error code the removal does not throw, which in a destructor would end the
        // program.
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }

    CConfig config;
    std::unique_ptr<COneEngineStore> store;

private:
    CRecordingMessageSink m_Messages;
    std::filesystem::path m_Root;
    DATA_FOLDERS m_Folders;
};

CShippedManual& Shipped()
{
    // Built on the first call and shared by all the benchmarks here. They call this ahead of their
    // timing loops, so loading the tables is not timed.
    static CShippedManual shipped;
    return shipped;
}

// Each steady-state result as a benchmark argument, so that one added to
// STEADY_STATE_RESULTS is timed with the others.
void EveryResultType(benchmark::internal::Benchmark* benchmark)
{
    for (const STEADY_STATE_RESULT& result : STEADY_STATE_RESULTS)
        benchmark->Arg(result.type);
}

void BM_AllResultTables(benchmark::State& state)
{
    const CShippedManual& shipped = Shipped();
    for (auto _ : state) {
        for (const STEADY_STATE_RESULT& result : STEADY_STATE_RESULTS) {
            std::unique_ptr<CResultTable> table = result.build(shipped.config);
            PrepareResultTable(*table, shipped.config);
            benchmark::DoNotOptimize(table->GetRowCount());
        }
        // The comparison reads the store through a plain pointer. It is counted as built, without
        // the display passes the other tables get.
        CEngPerfCompTable comparison(shipped.store.get());
        benchmark::DoNotOptimize(comparison.GetRowCount());
    }
}
BENCHMARK(BM_AllResultTables)->Unit(benchmark::kMillisecond);

void BM_ResultTable(benchmark::State& state)
{
    const CShippedManual& shipped = Shipped();
    const int type = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // The table is made afresh in every iteration, so the time covers both the calculation and
        // the display passes.
        std::unique_ptr<CResultTable> table = MakeResultTable(type, shipped.config);
        PrepareResultTable(*table, shipped.config);
        benchmark::DoNotOptimize(table->GetRowCount());
    }
}
BENCHMARK(BM_ResultTable)->ArgName("type")->Apply(EveryResultType)->Unit(benchmark::kMicrosecond);

// A display pass alone, on a cached table: what every redraw costs.
void BM_DisplayPasses(benchmark::State& state)
{
    const CShippedManual& shipped = Shipped();
    const int type = static_cast<int>(state.range(0));
    // Made outside the loop, so only the passes are timed. From the second iteration on they run
    // over a table that has already been through them, as on a redraw.
    std::unique_ptr<CResultTable> table = MakeResultTable(type, shipped.config);
    for (auto _ : state) {
        PrepareResultTable(*table, shipped.config);
        benchmark::DoNotOptimize(table->GetRowCount());
    }
}
BENCHMARK(BM_DisplayPasses)->ArgName("type")->Apply(EveryResultType)->Unit(benchmark::kMicrosecond);

void BM_EngineComparison(benchmark::State& state)
{
    const CShippedManual& shipped = Shipped();
    for (auto _ : state) {
        // The engine's power table already exists in the store, so this times the comparison alone
        // and not the conversion of the curves.
        CEngPerfCompTable comparison(shipped.store.get());
        benchmark::DoNotOptimize(comparison.GetRowCount());
    }
}
BENCHMARK(BM_EngineComparison)->Unit(benchmark::kMicrosecond);

} // namespace
