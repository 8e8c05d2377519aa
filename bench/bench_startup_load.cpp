// The whole start-up data load: the data-file manager built and LoadAll run
// over all 25 tables and the segment step, on a data set of the shipped size
// made here in a scratch folder:
//   - engines, fuel maps, axles, cruise-power engines and gearing from the
//     shipped CSVs in data/, the other tables from the tables' test fixtures,
//     their lines repeated in turn up to a count like the shipped one's;
//   - a route network of 50 nodes, 60 legs, 40 routes and their paths, each
//     leg with a segment file of 200 to 499 rows;
//   - user parts of a few records each; the FuelData table from the built-in
//     lines.
// Three starts, and the segment step on its own: from the caches alone (the CSVs removed), from the CSVs alone
// (the caches removed: a first start), and with both (every start of an
// installation with shipped CSVs, which are read again each time).
#include "datafiles/data_file.h"
#include "fueldata/data_file_manager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path SOURCE(TORVANE_SOURCE_DIR);

struct CYCLED_TABLE {
    const char* file; // relative to the data folder, or the user folder for "...U.csv"
    const char* from; // relative to the source folder
    int records;      // 0: as many as the source has
};

const CYCLED_TABLE CYCLED_TABLES[] = {
    {"Engine.csv", "data/Engine.csv", 150},
    {"FuelMap.csv", "data/FuelMap.csv", 0},
    {"Axle.csv", "data/Axle.csv", 0},
    {"CPEngine.csv", "data/CPEngine.csv", 60},
    {"GearingRecommendation.csv", "data/GearingRecommendation.csv", 0},
    {"AutomaticGear.csv", "tests/datafiles/transmissions/fixtures/automatic-gear/AutomaticGear.csv", 240},
    {"ConverterCompatibility.csv",
     "tests/datafiles/transmissions/fixtures/converter-compatibility/ConverterCompatibility.csv", 150},
    {"ConverterLoss.csv", "tests/datafiles/transmissions/fixtures/converter-loss/ConverterLoss.csv", 60},
    {"TorqueConverter.csv", "tests/datafiles/transmissions/fixtures/torque-converter/TorqueConverter.csv",
     30},
    {"Transmission.csv", "tests/datafiles/transmissions/fixtures/transmission/Transmission.csv", 120},
    {"Tire.csv", "tests/datafiles/components/fixtures/tire/Tire.csv", 200},
    {"Driveline.csv", "tests/datafiles/components/fixtures/driveline/Driveline.csv", 40},
    {"Regen.csv", "tests/datafiles/components/fixtures/regen/Regen.csv", 60},
    {"RegenTrigger.csv", "tests/datafiles/components/fixtures/regen/RegenTrigger.csv", 20},
    {"RegenAccumulator.csv", "tests/datafiles/components/fixtures/regen/RegenAccumulator.csv", 20},
    {"RegenDosing.csv", "tests/datafiles/components/fixtures/regen/RegenDosing.csv", 20},
    {"AxleU.csv", "tests/datafiles/fixtures/axle/AxleU.csv", 5},
    {"EngineU.csv", "tests/datafiles/fixtures/engine/EngineU.csv", 5},
    {"CPEngineU.csv", "tests/datafiles/fixtures/cp-engine/CPEngineU.csv", 2},
    {"TransmissionU.csv", "tests/datafiles/transmissions/fixtures/transmission/TransmissionU.csv", 3},
    {"TireU.csv", "tests/datafiles/components/fixtures/tire/TireU.csv", 5},
    {"DrivelineU.csv", "tests/datafiles/components/fixtures/driveline/DrivelineU.csv", 2},
    {"AddressU.csv", "tests/datafiles/users/fixtures/address/AddressU.csv", 20},
    {"CustomerU.csv", "tests/datafiles/users/fixtures/customer/CustomerU.csv", 15},
    {"UserU.csv", "tests/datafiles/users/fixtures/user/UserU.csv", 5},
};

constexpr int ROUTE_NODES = 50;
constexpr int LEGS = 60;
constexpr int ROUTES = 40;
constexpr int LEGS_PER_ROUTE = 4;

// The header and then records lines, taken in turn from the source's lines.
void writeCycled(const fs::path& source, const fs::path& target, int records)
{
    std::ifstream in(source, std::ios::binary);
    std::string header;
    std::getline(in, header);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    if (records == 0)
        records = static_cast<int>(lines.size());
    std::ofstream out(target, std::ios::binary);
    out << header << '\n';
    for (int i = 0; i < records; ++i)
        out << lines[static_cast<std::size_t>(i) % lines.size()] << '\n';
}

std::string legFileName(int leg)
{
    char name[16];
    std::snprintf(name, sizeof name, "Leg%02d", leg);
    return name;
}

// A road profile of 200 to 499 rows, one every 0.1 mile.
void writeSegmentFile(const fs::path& target, int leg)
{
    const int rows = 200 + (leg * 37) % 300;
    std::ofstream csv(target, std::ios::binary);
    csv << "Distance,Altitude,SurfaceFactor,SpeedLimit,IdleTime\n";
    for (int i = 0; i < rows; ++i) {
        const double mile = i * 0.1;
        const double altitude = 1500.0 + 900.0 * std::sin((mile + leg) / 17.0) + 0.37 * (i % 97);
        const double surface = i % 40 < 30 ? 1.0 : 1.15;
        const double speedLimit = i % 500 < 420 ? 65.0 : 45.0;
        const double idle = i % 250 == 0 ? 30.0 : 0.0;
        csv << CDataFile::FormatCsvDouble(mile) << ',' << CDataFile::FormatCsvDouble(altitude) << ','
            << CDataFile::FormatCsvDouble(surface) << ',' << CDataFile::FormatCsvDouble(speedLimit) << ','
            << CDataFile::FormatCsvDouble(idle) << '\n';
    }
}

void writeRouteNetwork(const fs::path& data, const fs::path& user)
{
    const fs::path routes = data / "Route Files";
    std::ofstream nodes(routes / "RouteNode.csv", std::ios::binary);
    nodes << "RouteNodeId,City,Region,Altitude\n";
    for (int n = 1; n <= ROUTE_NODES; ++n)
        nodes << n << ",City " << n << ",R" << n % 9 << ',' << 300 + 37 * n << '\n';

    std::ofstream categories(routes / "RouteCategory.csv", std::ios::binary);
    categories << "RouteCategoryId,Description\n";
    for (int c = 1; c <= 8; ++c)
        categories << c << ",Category " << c << '\n';

    std::ofstream legs(routes / "Leg.csv", std::ios::binary);
    legs << "LegId,Description,OriginId,DestinationId,LegFileName,Reversible\n";
    for (int l = 1; l <= LEGS; ++l) {
        legs << l << ",Leg " << l << ',' << (l - 1) % ROUTE_NODES + 1 << ',' << l % ROUTE_NODES + 1 << ','
             << legFileName(l) << ",1\n";
        writeSegmentFile(routes / (legFileName(l) + ".csv"), l);
    }

    std::ofstream route(routes / "Route.csv", std::ios::binary);
    std::ofstream path(routes / "Path.csv", std::ios::binary);
    route << "RouteId,Description,OriginId,DestinationId,OldRouteFileName,RouteCategoryId,Reversible\n";
    path << "RouteId,PathIndex,LegId,Reversed\n";
    for (int r = 1; r <= ROUTES; ++r) {
        const int first = (r * 7) % (LEGS - LEGS_PER_ROUTE) + 1;
        route << r << ",Route " << r << ',' << first << ',' << first + LEGS_PER_ROUTE << ",," << r % 8 + 1
              << ",1\n";
        for (int i = 0; i < LEGS_PER_ROUTE; ++i)
            path << r << ',' << i << ',' << first + i << ",0\n";
    }

    fs::create_directories(user / "Route Files");
    std::ofstream userRoutes(user / "Route Files" / "RouteU.csv", std::ios::binary);
    std::ofstream userPaths(user / "Route Files" / "PathU.csv", std::ios::binary);
    userRoutes << "RouteId,Description,OriginId,DestinationId,OldRouteFileName,RouteCategoryId,Reversible\n";
    userPaths << "RouteId,PathIndex,LegId,Reversed\n";
    for (int r = 5000; r < 5002; ++r) {
        userRoutes << r << ",Mine " << r << ",2,5,,1,0\n";
        for (int i = 0; i < 3; ++i)
            userPaths << r << ',' << i << ',' << 2 + i << ",0\n";
    }
}

class CStartUpDataSet {
public:
    CStartUpDataSet()
    {
        m_Root = fs::temp_directory_path() / ("torvane-bench-startup-" + std::to_string(::getpid()));
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "data" / "Route Files");
        fs::create_directories(m_Root / "user");
        for (const CYCLED_TABLE& table : CYCLED_TABLES) {
            const std::string name = table.file;
            const bool user = name.ends_with("U.csv");
            writeCycled(SOURCE / table.from, (user ? m_Root / "user" : m_Root / "data") / name,
                        table.records);
        }
        writeRouteNetwork(m_Root / "data", m_Root / "user");
        m_Folders.dataFolder = (m_Root / "data").string();
        m_Folders.userFolder = (m_Root / "user").string();
        m_Folders.installParent = m_Root.string() + "/";
        CDataFile::SetDefaultFolders(&m_Folders);

        CDataFileManager manager;
        m_Mask = manager.LoadAll();
        // Every CSV and cache, kept aside so that either kind can be taken
        // away, and the rest put back, between the timed starts.
        for (const fs::path& folder : {m_Root / "data", m_Root / "data" / "Route Files", m_Root / "user",
                                       m_Root / "user" / "Route Files"}) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                if (!entry.is_regular_file())
                    continue;
                m_Files.push_back(entry.path());
                const fs::path kept = m_Root / "kept" / fs::relative(entry.path(), m_Root);
                fs::create_directories(kept.parent_path());
                fs::copy_file(entry.path(), kept);
            }
        }
    }
    ~CStartUpDataSet()
    {
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code ec;
        fs::remove_all(m_Root, ec);
    }

    int FirstMask() const { return m_Mask; }

    // Puts back every file but those with one of the extensions (".csv"...).
    void Restore(const std::vector<std::string>& absent) const
    {
        for (const fs::path& file : m_Files) {
            if (std::find(absent.begin(), absent.end(), file.extension().string()) != absent.end())
                fs::remove(file);
            else
                fs::copy_file(m_Root / "kept" / fs::relative(file, m_Root), file,
                              fs::copy_options::overwrite_existing);
        }
    }

private:
    fs::path m_Root;
    DATA_FOLDERS m_Folders;
    int m_Mask = -1;
    std::vector<fs::path> m_Files;
};

CStartUpDataSet& dataSet()
{
    static CStartUpDataSet set;
    return set;
}

// absent: the extensions of the files that are not there at the start.
void startUp(benchmark::State& state, const std::vector<std::string>& absent)
{
    const CStartUpDataSet& set = dataSet();
    if (set.FirstMask() != 0) {
        state.SkipWithError("the data set does not load");
        return;
    }
    set.Restore(absent);
    // A start without caches writes them; they are taken away again.
    const bool writesCaches = std::find(absent.begin(), absent.end(), ".dat") != absent.end();
    int mask = 0;
    for (auto _ : state) {
        CDataFileManager manager;
        mask |= manager.LoadAll();
        benchmark::DoNotOptimize(manager.m_EngineDataFile.GetCount());
        if (writesCaches) {
            state.PauseTiming();
            set.Restore(absent);
            state.ResumeTiming();
        }
    }
    set.Restore({});
    if (mask != 0)
        state.SkipWithError("a table failed to load");
}

void BM_StartUpFromCaches(benchmark::State& state)
{
    startUp(state, {".csv"});
}
void BM_StartUpFromCsvs(benchmark::State& state)
{
    startUp(state, {".dat", ".leg"});
}
void BM_StartUpFromCsvsWithCaches(benchmark::State& state)
{
    startUp(state, {});
}

// The segment step alone: every leg's cache current (each start but the
// first), and every leg loaded from its CSV (the first start).
void BM_SegmentStepCachesCurrent(benchmark::State& state)
{
    dataSet();
    CDataFileManager manager;
    manager.LoadAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.LoadSegmentFiles());
}
void BM_SegmentStepFromCsvs(benchmark::State& state)
{
    const CStartUpDataSet& set = dataSet();
    CDataFileManager manager;
    manager.LoadAll();
    for (auto _ : state) {
        state.PauseTiming();
        set.Restore({".leg"});
        state.ResumeTiming();
        benchmark::DoNotOptimize(manager.LoadSegmentFiles());
    }
    set.Restore({});
}

} // namespace

BENCHMARK(BM_StartUpFromCaches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpFromCsvs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpFromCsvsWithCaches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SegmentStepCachesCurrent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SegmentStepFromCsvs)->Unit(benchmark::kMillisecond);
