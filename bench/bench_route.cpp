// The route look-ups a simulation step makes, per call, on the run route of
// the longest shipped route driven there and back: the grade of the stretch
// the vehicle is on (by its point index, as the vehicle state keeps it), the
// point and the grade and altitude at a distance (by bisection), beside a
// plain walk from the start for scale. Also what a run's set-up costs: loading
// the route from its tables and segment files, building the round trip with
// its totals, and the profile of about 600 chart points.
//
// The route tables are read from a scratch copy of the shipped "Route Files",
// so that the repository's data folder is never written.
#include "datafiles/data_file.h"
#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/route_node_data_file.h"
#include "foundation/unit_settings.h"
#include "simulation/loaded_route.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The shipped route tables loaded from a scratch folder, the longest route
// loaded from them, and its round trip as a run builds it.
class CShippedRoute {
public:
    CShippedRoute()
    {
        namespace fs = std::filesystem;
        m_Root = fs::temp_directory_path() / ("torvane-bench-route-" + std::to_string(::getpid()));
        fs::create_directories(m_Root / "data" / "Route Files");
        fs::create_directories(m_Root / "user" / "Route Files");
        for (const auto& entry :
             fs::directory_iterator(fs::path(TORVANE_SOURCE_DIR) / "data" / "Route Files"))
            if (entry.path().extension() == ".csv")
                fs::copy_file(entry.path(), m_Root / "data" / "Route Files" / entry.path().filename());
        m_Folders.dataFolder = (m_Root / "data").string();
        m_Folders.userFolder = (m_Root / "user").string();
        m_Folders.installParent = m_Root.string() + "/";
        CDataFile::SetDefaultFolders(&m_Folders);
        m_Routes = std::make_unique<CRouteDataFile>();
        m_Paths = std::make_unique<CPathDataFile>();
        m_Legs = std::make_unique<CLegDataFile>();
        m_Nodes = std::make_unique<CRouteNodeDataFile>();
        if (m_Routes->Load() != 0 || m_Paths->Load() != 0 || m_Legs->Load() != 0 || m_Nodes->Load() != 0)
            throw std::runtime_error("the shipped route tables did not load");

        CRouteData record;
        for (int i = 0; m_Routes->GetRecord(record, i) == 0; ++i) {
            CLoadedRoute candidate;
            if (candidate.Load(record.m_RouteId, false, Tables()) != CLoadedRoute::LOADED)
                throw std::runtime_error("a shipped route did not load");
            if (candidate.m_Route.GetEndDistance() > loaded.m_Route.GetEndDistance())
                loaded = candidate;
        }
        run = RoundTrip(loaded);
    }
    ~CShippedRoute()
    {
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }

    CRouteTables Tables() const { return {*m_Routes, *m_Paths, *m_Legs, *m_Nodes}; }

    static CRouteEng RoundTrip(const CLoadedRoute& route)
    {
        CRouteEng trip;
        RUN_LEGS legs;
        int stops = 4;
        route.AppendRoute(trip, legs, 0.0, false, true, stops);
        route.AppendRoute(trip, legs, trip.GetEndDistance(), true, true, stops);
        trip.m_RoundTrip = 1;
        trip.ComputeTotals();
        return trip;
    }

    CLoadedRoute loaded;
    CRouteEng run;

private:
    std::filesystem::path m_Root;
    DATA_FOLDERS m_Folders;
    std::unique_ptr<CRouteDataFile> m_Routes;
    std::unique_ptr<CPathDataFile> m_Paths;
    std::unique_ptr<CLegDataFile> m_Legs;
    std::unique_ptr<CRouteNodeDataFile> m_Nodes;
};

CShippedRoute& Shipped()
{
    static CShippedRoute shipped;
    return shipped;
}

// The vehicle's positions over the run, a step apart: a step of a run moves
// it some tens of feet at highway speed.
std::vector<double> Positions(const CRouteEng& route, double step)
{
    std::vector<double> at;
    for (double d = 0.0; d < route.GetEndDistance(); d += step)
        at.push_back(d);
    return at;
}

constexpr double STEP_FT = 37.0;

// What the vehicle state does: it keeps the index of the point it reached,
// moves it on when it passes the next point, and asks for that stretch's grade.
void BM_RouteGradeByIndex(benchmark::State& state)
{
    const CRouteEng& route = Shipped().run;
    const std::vector<double> positions = Positions(route, STEP_FT);
    std::size_t i = 0;
    std::size_t point = 0;
    for (auto _ : state) {
        if (i == 0)
            point = 0;
        while (point + 1 < route.GetCount() && route.GetPoint(point + 1).m_Distance <= positions[i])
            ++point;
        benchmark::DoNotOptimize(route.GetGrade(point));
        i = i + 1 == positions.size() ? 0 : i + 1;
    }
    state.counters["points"] = static_cast<double>(route.GetCount());
}
BENCHMARK(BM_RouteGradeByIndex);

void BM_RouteFindPoint(benchmark::State& state)
{
    const CRouteEng& route = Shipped().run;
    const std::vector<double> positions = Positions(route, STEP_FT);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(route.FindPoint(positions[i]));
        i = i + 1 == positions.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_RouteFindPoint);

void BM_RouteGradeAt(benchmark::State& state)
{
    const CRouteEng& route = Shipped().run;
    const std::vector<double> positions = Positions(route, STEP_FT);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(route.GetGradeAt(positions[i]));
        i = i + 1 == positions.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_RouteGradeAt);

void BM_RouteAltitudeAt(benchmark::State& state)
{
    const CRouteEng& route = Shipped().run;
    const std::vector<double> positions = Positions(route, STEP_FT);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(route.GetAltitudeAt(positions[i]));
        i = i + 1 == positions.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_RouteAltitudeAt);

// For scale: the same point found by walking from the route's start.
void BM_RouteFindPointByWalk(benchmark::State& state)
{
    const CRouteEng& route = Shipped().run;
    const std::vector<double> positions = Positions(route, STEP_FT);
    std::size_t i = 0;
    for (auto _ : state) {
        std::size_t found = CRouteEng::NO_POINT;
        for (std::size_t p = 0; p < route.GetCount() && route.GetPoint(p).m_Distance <= positions[i]; ++p)
            found = p;
        benchmark::DoNotOptimize(found);
        i = i + 1 == positions.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_RouteFindPointByWalk);

// Once per selection: the route from its tables and segment files (each leg's
// CSV read and its cache rewritten, as the route document does).
void BM_RouteLoad(benchmark::State& state)
{
    const CShippedRoute& shipped = Shipped();
    for (auto _ : state) {
        CLoadedRoute route;
        benchmark::DoNotOptimize(route.Load(shipped.loaded.m_RouteId, false, shipped.Tables()));
    }
}
BENCHMARK(BM_RouteLoad)->Unit(benchmark::kMicrosecond);

// Once per run: the round trip built from the loaded route, with its totals.
void BM_RouteBuildRoundTrip(benchmark::State& state)
{
    const CLoadedRoute& loaded = Shipped().loaded;
    for (auto _ : state)
        benchmark::DoNotOptimize(CShippedRoute::RoundTrip(loaded));
}
BENCHMARK(BM_RouteBuildRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_RouteProfile(benchmark::State& state)
{
    const CRouteEng& route = Shipped().run;
    const CUnitSettings units;
    ROUTE_PROFILE graph;
    for (auto _ : state) {
        double maxAltitude = 0.0;
        benchmark::DoNotOptimize(route.GetProfileData(graph, maxAltitude, true, units));
    }
    state.counters["chart points"] = static_cast<double>(graph.m_XPosData.size());
}
BENCHMARK(BM_RouteProfile)->Unit(benchmark::kMicrosecond);

} // namespace
