// Damaged files of the route network's tables and of a leg's segment file,
// through the shared damage harness.
#include "datafiles/damage_harness.h"

#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_category_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/route_node_data_file.h"
#include "datafiles/segment_data_file.h"

namespace {
// A segment file is loaded by leg, not by the start-up load: the harness
// loads the fixture's first leg.
class CFixtureLegFile : public CSegmentDataFile {
public:
    int Load() override { return LoadLegFile("AlphaBeta"); }
};
} // namespace

template <>
struct DamageCase<CRouteDataFile> {
    static constexpr const char* fixture = "network";
};
template <>
struct DamageCase<CLegDataFile> {
    static constexpr const char* fixture = "network";
};
template <>
struct DamageCase<CPathDataFile> {
    static constexpr const char* fixture = "network";
};
template <>
struct DamageCase<CRouteNodeDataFile> {
    static constexpr const char* fixture = "network";
};
template <>
struct DamageCase<CRouteCategoryDataFile> {
    static constexpr const char* fixture = "network";
};
template <>
struct DamageCase<CFixtureLegFile> {
    static constexpr const char* fixture = "network";
};

using RouteTables = ::testing::Types<CRouteDataFile, CLegDataFile, CPathDataFile, CRouteNodeDataFile,
                                     CRouteCategoryDataFile, CFixtureLegFile>;
INSTANTIATE_TYPED_TEST_SUITE_P(RouteTables, DamagedTable, RouteTables);
