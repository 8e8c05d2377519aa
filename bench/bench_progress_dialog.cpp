// A whole route simulation with and without its window: the 80000 lb
// line-haul tractor with the shipped 450 hp engine and six-speed automatic
// over the coastal interstate of 476 miles, one way, headless and through
// the "Simulation Progress" window on the offscreen platform (its event loop,
// painting and the end message, which a recording sink answers, included).
// The window's run reports its longest slice: what the user waits for a
// click to be seen.
#include "run_dialogs/progress_dialog.h"
#include "shipped_run.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace {

using shipped_run::CShippedRun;
using shipped_run::Shipped;

// The windows' application, on the offscreen platform.
QApplication& Application()
{
    static int argc = 1;
    static char name[] = "bench_progress_dialog";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The offscreen platform warns at every show that it cannot pass on
        // size hints: output a desktop never writes, kept out of the timing.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return new QApplication(argc, argv);
    }();
    return *application;
}

RUN_OPTIONS Trip(bool quiet)
{
    RUN_OPTIONS trip;
    trip.m_OutboundWeight = 80000.0;
    trip.m_ReturnWeight = 80000.0;
    trip.m_Quiet = quiet;
    return trip;
}

void BM_Headless(benchmark::State& state)
{
    const CShippedRun& shipped = Shipped();
    for (auto _ : state) {
        CSimData results;
        RUN_OPTIONS trip = Trip(true);
        if (RunRouteSimulation(nullptr, results, shipped.route, shipped.automatic.get(), trip) !=
            RUN_FINISHED)
            state.SkipWithError("the run did not finish");
        benchmark::DoNotOptimize(results.m_SimTable.m_TripFuel);
    }
}

void BM_ProgressDialog(benchmark::State& state)
{
    const CShippedRun& shipped = Shipped();
    Application();
    std::chrono::microseconds longest{0};
    long slices = 0;
    for (auto _ : state) {
        CSimData results;
        RUN_OPTIONS trip = Trip(false);
        CProgressDialog dialog;
        dialog.SetTitle("Bench");
        int handled = -1;
        dialog.SetRunCompleteHandler([&](int code) { handled = code; });
        if (RunRouteSimulation(&dialog, results, shipped.route, shipped.automatic.get(), trip) !=
                RUN_FINISHED ||
            handled != RUN_FINISHED)
            state.SkipWithError("the run did not finish");
        longest = std::max(longest, dialog.LongestSlice());
        slices += dialog.SliceCount();
        benchmark::DoNotOptimize(results.m_SimTable.m_TripFuel);
    }
    state.counters["longest_slice_ms"] = static_cast<double>(longest.count()) / 1000.0;
    state.counters["slices"] =
        benchmark::Counter(static_cast<double>(slices), benchmark::Counter::kAvgIterations);
}

// The same, with the window built before the clock starts: what the run
// itself costs in it, event loop, painting and end message included. The
// argument is the slices' time budget in microseconds: at 1 every 100-step
// tick is a slice of its own, with the event loop's turn and a repaint
// after it.
void BM_ProgressDialogRun(benchmark::State& state)
{
    const CShippedRun& shipped = Shipped();
    Application();
    std::chrono::microseconds longest{0};
    long slices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CSimData results;
        RUN_OPTIONS trip = Trip(false);
        auto dialog = std::make_unique<CProgressDialog>();
        dialog->SetTitle("Bench");
        dialog->SetTimeBudget(std::chrono::microseconds(state.range(0)));
        state.ResumeTiming();
        if (RunRouteSimulation(dialog.get(), results, shipped.route, shipped.automatic.get(), trip) !=
            RUN_FINISHED)
            state.SkipWithError("the run did not finish");
        longest = std::max(longest, dialog->LongestSlice());
        slices += dialog->SliceCount();
        benchmark::DoNotOptimize(results.m_SimTable.m_TripFuel);
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
    state.counters["longest_slice_ms"] = static_cast<double>(longest.count()) / 1000.0;
    state.counters["slices"] =
        benchmark::Counter(static_cast<double>(slices), benchmark::Counter::kAvgIterations);
}

// The headless run as it comes after a person's clicks: a window has just
// been shown and taken down, and the run's tables and maps are no longer in
// the processor's caches. The run in its window always starts so.
void BM_HeadlessAfterWindow(benchmark::State& state)
{
    const CShippedRun& shipped = Shipped();
    Application();
    for (auto _ : state) {
        state.PauseTiming();
        {
            CProgressDialog dialog;
            dialog.show();
            QApplication::processEvents();
            dialog.hide();
        }
        CSimData results;
        RUN_OPTIONS trip = Trip(true);
        state.ResumeTiming();
        if (RunRouteSimulation(nullptr, results, shipped.route, shipped.automatic.get(), trip) !=
            RUN_FINISHED)
            state.SkipWithError("the run did not finish");
        benchmark::DoNotOptimize(results.m_SimTable.m_TripFuel);
    }
}
// What showing the window costs by itself, without a run.
void BM_WindowOnly(benchmark::State& state)
{
    Application();
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = std::make_unique<CProgressDialog>();
        state.ResumeTiming();
        dialog->show();
        QApplication::processEvents();
        dialog->hide();
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Headless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessAfterWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgressDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgressDialogRun)->Arg(15000)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
