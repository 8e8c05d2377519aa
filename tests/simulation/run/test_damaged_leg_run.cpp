// The seeded damage of the segment files' own damage tests, driven: a
// damaged leg that still loads holds only values a road can have, and the
// shipped tractors drive a route over it to an end within the run's budget.
#include "shipped_vehicle.h"

#include "datafiles/damage_bytes.h"
#include "datafiles/data_file_test_support.h"
#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/route_node_data_file.h"
#include "foundation/message_sink.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>

namespace {
namespace TORVANE_UNITY_ID {

namespace fs = std::filesystem;

using DamagedLegRuns = ShippedDataSet;

// Route 1 of the route tables' network fixture: leg AlphaBeta alone, 4 miles.
constexpr int kRoute = 1;
constexpr const char* kLeg = "AlphaBeta";
// The first variants of each kind of damage that the segment files' tests draw.
constexpr int kVariants = 400;
// A budget that keeps the test quick: a damaged road may hold the truck to a
// crawl (a climb of 20 %) or to a standstill (a limit of 0 without a stop),
// which the default budget of a million steps and more would let run on.
constexpr std::int64_t kBudget = 4000;

bool SamePoints(const CRouteEng& a, const CRouteEng& b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    for (std::size_t i = 0; i < a.GetCount(); ++i) {
        const CSegEng& p = a.GetPoint(i);
        const CSegEng& q = b.GetPoint(i);
        if (p.m_Distance != q.m_Distance || p.m_Altitude != q.m_Altitude ||
            p.m_SpeedLimit != q.m_SpeedLimit || p.m_SurfaceFactor != q.m_SurfaceFactor ||
            p.m_IdleTime != q.m_IdleTime)
            return false;
    }
    return true;
}

TEST_F(DamagedLegRuns, EveryDamagedLegThatLoadsIsDrivenToAnEndWithinTheBudget)
{
    CScopedRecordingSink sink; // the route loader's messages
    const fs::path root = DataDir().parent_path() / "damaged-legs";
    const fs::path data = root / "data";
    const fs::path user = root / "user";
    const fs::path routeFiles = data / "Route Files";
    fs::create_directories(user);
    fs::create_directories(routeFiles);
    fs::copy(fs::path(TORVANE_SOURCE_DIR) / "tests/datafiles/routes/fixtures/network/Route Files", routeFiles,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    CRouteDataFile routes;
    CPathDataFile paths;
    CLegDataFile legs;
    CRouteNodeDataFile nodes;
    for (CDataFile* table : std::initializer_list<CDataFile*>{&routes, &paths, &legs, &nodes}) {
        table->SetFolders(data.string(), user.string());
        ASSERT_EQ(table->Load(), 0);
    }
    const CRouteTables tables{routes, paths, legs, nodes};

    const fs::path csv = routeFiles / (std::string(kLeg) + ".csv");
    const fs::path cache = routeFiles / (std::string(kLeg) + ".leg");
    CLoadedRoute valid;
    ASSERT_EQ(valid.Load(kRoute, false, tables), CLoadedRoute::LOADED);
    const std::string validCsv = ReadFileBytes(csv);
    const std::string validCache = ReadFileBytes(cache);

    auto manual = ShippedTractor(SHIPPED_MANUAL);
    auto automatic = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(manual && automatic);
    int driven = 0;
    const auto driveIfLoaded = [&](const char* kind, int variant) {
        CLoadedRoute route;
        if (route.Load(kRoute, false, tables) != CLoadedRoute::LOADED ||
            SamePoints(route.m_Route, valid.m_Route))
            return;
        ++driven;
        for (const CConfig* config : {manual.get(), automatic.get()}) {
            CSimData results;
            results.SetConfig(*config);
            CSimRunDriver driver;
            RUN_OPTIONS options = QuietTrip();
            ASSERT_TRUE(driver.Setup(route, results, options));
            driver.SetStepLimit(kBudget);
            // Only how many steps it took matters here.
            static_cast<void>(driver.RunToEnd());
            EXPECT_LE(driver.GetStepCount(), kBudget)
                << kind << " variant " << variant << " with the " << config->GetTransmission().GetModel();
        }
    };

    std::mt19937 cacheRandom(damage_bytes::CACHE_SEED);
    for (int variant = 0; variant < kVariants && !HasFailure(); ++variant) {
        fs::remove(csv);
        ReplaceFileBytes(cache, damage_bytes::DamageCache(validCache, cacheRandom));
        driveIfLoaded("cache", variant);
    }
    std::mt19937 csvRandom(damage_bytes::CSV_SEED);
    for (int variant = 0; variant < kVariants && !HasFailure(); ++variant) {
        fs::remove(cache);
        ReplaceFileBytes(csv, damage_bytes::DamageCsv(validCsv, csvRandom));
        driveIfLoaded("CSV", variant);
    }
    EXPECT_GT(driven, 100) << "damaged legs that still load and differ";
    fs::remove_all(root);
}

} // namespace TORVANE_UNITY_ID
} // namespace
