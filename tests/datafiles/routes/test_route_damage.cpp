// Damaged files of the route network's tables and of a leg's segment file,
// through the shared damage harness; a damaged leg that still loads gives
// only finite rows in order (the simulation tests drive the same variants).
#include "datafiles/damage_harness.h"

#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_category_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/route_node_data_file.h"
#include "datafiles/segment_data_file.h"

#include <cmath>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {
// A segment file is loaded by leg, not by the start-up load: the harness
// loads the fixture's first leg.
class CFixtureLegFile : public CSegmentDataFile {
public:
    int Load() override { return LoadLegFile("AlphaBeta"); }
};
} // namespace TORVANE_UNITY_ID
} // namespace

template <> struct DamageCase<CRouteDataFile> {
    static constexpr const char* fixture = "network";
};
template <> struct DamageCase<CLegDataFile> {
    static constexpr const char* fixture = "network";
};
template <> struct DamageCase<CPathDataFile> {
    static constexpr const char* fixture = "network";
};
template <> struct DamageCase<CRouteNodeDataFile> {
    static constexpr const char* fixture = "network";
};
template <> struct DamageCase<CRouteCategoryDataFile> {
    static constexpr const char* fixture = "network";
};
template <> struct DamageCase<TORVANE_UNITY_ID::CFixtureLegFile> {
    static constexpr const char* fixture = "network";

    // What the simulation takes from a leg that loads: finite numbers, in
    // rows whose distances never go back.
    static void CheckLoaded(const std::vector<CSegmentData>& rows)
    {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const CSegmentData& row = rows[i];
            for (const double value :
                 {row.m_Distance, row.m_Altitude, row.m_SurfaceFactor, row.m_SpeedLimit, row.m_IdleTime})
                EXPECT_TRUE(std::isfinite(value)) << "row " << i + 1 << ": " << value;
            if (i > 0) {
                EXPECT_GE(row.m_Distance, rows[i - 1].m_Distance) << "row " << i + 1;
            }
        }
    }
};

namespace {
namespace TORVANE_UNITY_ID {

using RouteTables = ::testing::Types<CRouteDataFile, CLegDataFile, CPathDataFile, CRouteNodeDataFile,
                                     CRouteCategoryDataFile, CFixtureLegFile>;
INSTANTIATE_TYPED_TEST_SUITE_P(RouteTables, DamagedTable, RouteTables);

} // namespace TORVANE_UNITY_ID
} // namespace
