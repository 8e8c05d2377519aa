// Whole route simulations, headless and on one core: an 80000 lb line-haul
// tractor with a shipped 450 hp engine and a shipped six-speed automatic (its
// converter matched to the engine), and the same tractor with the shipped
// 12-step automated box or the shipped 10-speed manual, driven over the longest shipped route, the coastal
// interstate of 476 miles, one way and there and back. Time per run, and per
// simulation step (the steps the driver took).
#include "shipped_run.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using shipped_run::CShippedRun;
using shipped_run::Shipped;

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
        if (!driver.Setup(Shipped().route, results, trip) || driver.RunToEnd() != RUN_FINISHED)
            state.SkipWithError("the run did not finish");
        steps += driver.GetStepCount();
        miles = results.m_SimTable.m_TripDistance;
        benchmark::DoNotOptimize(results.m_SimTable.m_TripFuel);
    }
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    state.counters["per_step"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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
        if (!driver.Setup(Shipped().route, results, trip)) {
            state.SkipWithError("the run was not set up");
            break;
        }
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
