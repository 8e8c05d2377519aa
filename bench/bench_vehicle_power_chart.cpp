// The vehicle power chart of the shipped ten-speed manual sample with an
// eighteen-speed transmission and a cruise-rated engine (32 curves of 150
// points: 12 grades, 18 gears, 2 cruise) filled and rendered offscreen at
// 800 by 400 with its labels, on the offscreen platform.
#include "app/app_services.h"
#include "bench_app.h"
#include "dataset/data_file_manager.h"
#include "documents/config_doc.h"
#include "model/config.h"
#include "model/engine_tables.h"
#include "model/transmission_tables.h"
#include "reports/charts/vehicle_power_graph.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr std::uint16_t CRUISE_PAIRING = 10010;

struct VEHICLE_POWER_BENCH : bench_app::CBenchApp {
    VEHICLE_POWER_BENCH() : CBenchApp("vehicle-power")
    {
        namespace fs = std::filesystem;
        const fs::path copy = root / "eighteen.cfg";
        fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / "Manual T10-1650.cfg", copy);
        config = qobject_cast<CConfigDoc*>(app->OpenDocumentFile(copy.string()));
        if (!config)
            throw std::runtime_error("the sample did not open");

        const CDataFileManager& data = app->Services().DataFiles();
        CConfig& vehicle = config->GetConfig();
        const CEngineTables engines{data.GetEngineDataFile(), data.GetCPEngineDataFile(),
                                    data.GetFuelMapDataFile(), data.GetFuelDataDataFile()};
        if (vehicle.GetEngine().LoadFromDataFiles(CRUISE_PAIRING, true, engines) != 0 ||
            !vehicle.GetEngine().SetupSplines())
            throw std::runtime_error("the cruise rating did not load");
        CTransmission& transmission = vehicle.GetTransmission();
        transmission.SetManufacturer("Torbek");
        transmission.SetForwardGearCount(18);
        transmission.SetModel("T18-2250");
        if (transmission.LoadFromDataFiles({data.GetTransmissionDataFile(), data.GetAutomaticGearDataFile(),
                                            data.GetConverterLossDataFile(),
                                            data.GetTorqueConverterDataFile()}) != 0)
            throw std::runtime_error("the eighteen-speed transmission did not load");
        vehicle.CheckEngineTransmission(true);
        config->GetResults().ReleaseResults();

        chart.CreateGraph(nullptr, QRect(0, 0, 800, 400));
        chart.SDKPaint = 1;
        chart.FillData(config);
        if (chart.NumSets != 32 || chart.NumPoints != 150)
            throw std::runtime_error("not 32 sets of 150 points");
    }

    CConfigDoc* config = nullptr;
    CVehiclePowerGraph chart;
};

VEHICLE_POWER_BENCH& Bench()
{
    return bench_app::Once<VEHICLE_POWER_BENCH>([] { return new VEHICLE_POWER_BENCH(); });
}

// One fill from the configuration, one layout with the labels, one render
// into an image.
void BM_VehiclePowerFillAndRender(benchmark::State& state)
{
    VEHICLE_POWER_BENCH& bench = Bench();
    for (auto _ : state) {
        bench.chart.FillData(bench.config);
        if (bench.chart.SetDrawMode(DRAW_MODE_DRAW) != 0) {
            state.SkipWithError("the chart has no window");
            break;
        }
        const QImage image = bench.chart.GetImage();
        benchmark::DoNotOptimize(image.constBits());
        // The chart hands the items of its old curves to the event loop to
        // delete, as the program's loop does between two refreshes; without
        // this they pile up and every render draws them all again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["sets"] = bench.chart.NumSets;
}

} // namespace

BENCHMARK(BM_VehiclePowerFillAndRender)->Unit(benchmark::kMillisecond);

TORVANE_BENCH_APP_MAIN()
