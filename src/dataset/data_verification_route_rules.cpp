// The route rules A to H of the data verification test.
#include "dataset/data_verification_test.h"

#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/route_node_data_file.h"
#include "datafiles/segment_data_file.h"
#include "dataset/data_verification_support.h"
#include "foundation/format.h"
#include "foundation/numeric.h"

#include <map>
#include <optional>
#include <set>
#include <unordered_map>

using namespace verification;

// Each leg's segment file as loading it gave it, loaded once however many
// rules, legs and end nodes ask for it. Loading a leg again would give the
// same: its CSV has rewritten its cache the first time.
class CDataVerificationTest::CLegFiles {
public:
    struct LEG_FILE {
        int loaded = -1;                   // LoadLegFile's result
        std::string refusal;               // why its rows were refused, if they were
        std::vector<CSegmentData> rows;    // from position 0 while GetRecord gives one
        std::optional<CSegmentData> first; // what GetFirst and GetLast give, if anything
        std::optional<CSegmentData> last;
    };

    // The segment files lie where the Leg table found its own files.
    CLegFiles()
    {
        const CLegDataFile& legs = Manager().GetLegDataFile();
        m_Segment.SetFolders(legs.GetDataFolder(), legs.GetUserFolder(), legs.GetBaseCacheFolder());
    }

    const LEG_FILE& Load(const std::string& legFileName)
    {
        const auto found = m_Files.find(legFileName);
        if (found != m_Files.end())
            return found->second;
        LEG_FILE& file = m_Files[legFileName];
        file.loaded = m_Segment.LoadLegFile(legFileName);
        if (file.loaded != 0) {
            file.refusal = m_Segment.GetValueRefusal();
            return file;
        }
        file.rows = ReadByPosition(m_Segment);
        CSegmentData row;
        if (m_Segment.GetFirst(row) == 0)
            file.first = row;
        if (m_Segment.GetLast(row) == 0)
            file.last = row;
        return file;
    }

private:
    CSegmentDataFile m_Segment;
    std::unordered_map<std::string, LEG_FILE> m_Files;
};

int CDataVerificationTest::RunRouteRuleChecks()
{
    // Rules F, G and H share what they load while the group runs.
    CLegFiles legFiles;
    m_LegFiles = &legFiles;
    struct CLeaveShared {
        CLegFiles*& shared;
        ~CLeaveShared() { shared = nullptr; }
    } leave{m_LegFiles};

    std::int64_t errors = CheckRuleA();
    errors += CheckRuleB();
    errors += CheckRuleC();
    errors += CheckRuleD();
    errors += CheckRuleE();
    errors += CheckRuleF();
    errors += CheckRuleG();
    errors += CheckRuleH();
    return SaturatedCount(errors);
}

int CDataVerificationTest::CheckRuleA()
{
    std::set<std::pair<int, int>> routeEnds;
    for (const CRouteData& route : ReadByPosition(Manager().GetRouteDataFile()))
        routeEnds.emplace(route.m_OriginId, route.m_DestinationId);
    std::string block = "\r\n";
    int errors = 0;
    for (const CLegData& leg : ReadByPosition(Manager().GetLegDataFile())) {
        block += FormatC("Leg, Rule A Verification, Leg ID = %d, ", leg.m_LegId);
        if (routeEnds.contains({leg.m_OriginId, leg.m_DestinationId})) {
            block += PASS_NONE;
            continue;
        }
        block += "fail, No Route defined for this Leg\r\n";
        ++errors;
    }
    WriteResult(std::move(block));
    return errors;
}

int CDataVerificationTest::CheckRuleB()
{
    CSegmentDataFile segment;
    const CLegDataFile& legs = Manager().GetLegDataFile();
    segment.SetFolders(legs.GetDataFolder(), legs.GetUserFolder(), legs.GetBaseCacheFolder());
    std::string block = "\r\n";
    int errors = 0;
    for (const CLegData& leg : ReadByPosition(legs)) {
        block += FormatC("Leg File, Rule B verification, Leg ID = %d, ", leg.m_LegId);
        if (segment.HasLegFile(leg.m_LegFileName, true)) {
            block += PASS_NONE;
            continue;
        }
        block += FormatC("fail, No \".leg\" file for Leg \"%s\"\r\n", leg.m_LegFileName.c_str());
        ++errors;
    }
    WriteResult(std::move(block));
    return errors;
}

int CDataVerificationTest::CheckRuleC()
{
    std::unordered_set<int> legEnds;
    for (const CLegData& leg : ReadByPosition(Manager().GetLegDataFile())) {
        legEnds.insert(leg.m_OriginId);
        legEnds.insert(leg.m_DestinationId);
    }
    std::string block = "\r\n";
    int errors = 0;
    for (const CRouteNodeData& node : ReadByPosition(Manager().GetRouteNodeDataFile())) {
        block += FormatC("Route Node, Rule C Verification, Route Node ID = %d, ", node.m_RouteNodeId);
        if (legEnds.contains(node.m_RouteNodeId)) {
            block += PASS_NONE;
            continue;
        }
        block += "fail, Route Node has no associated leg\r\n";
        ++errors;
    }
    WriteResult(std::move(block));
    return errors;
}

int CDataVerificationTest::CheckRuleD()
{
    const auto routesWithPaths = ValuesOf(ReadByPosition(Manager().GetPathDataFile()), &CPathData::m_RouteId);
    std::string block = "\r\n";
    int errors = 0;
    for (const CRouteData& route : ReadByPosition(Manager().GetRouteDataFile())) {
        block += FormatC("Route, Rule D verification, Route ID = %d, ", route.m_RouteId);
        if (routesWithPaths.contains(route.m_RouteId)) {
            block += PASS_NONE;
            continue;
        }
        block += "fail, Path for this Route not defined\r\n";
        ++errors;
    }
    WriteResult(std::move(block));
    return errors;
}

namespace {

// The result text of a leg whose segment file did not load: missing, or
// refused for a value no road has (the refusal names the row and the field).
std::string LegFileFailure(const char* name, const std::string& refusal)
{
    if (refusal.empty())
        return FormatC("fail, Leg file \"%s\" not found\r\n", name);
    return FormatC("fail, %s\r\n", refusal.c_str());
}

// The route's legs: its path rows of PathIndex 0, 1, 2 ... up to the first
// index without a row.
std::vector<int> legSequence(const CPathDataFile& paths, int routeId)
{
    std::vector<int> legs;
    CPathData path;
    for (int index = 0; paths.GetPath(path, routeId, index) == 0; ++index)
        legs.push_back(path.m_LegId);
    return legs;
}

// Whether two routes use the same legs over the shorter one's length, read
// forwards or the second backwards; at least one leg must be compared. The
// leg compared last is what the fail line names.
std::optional<int> sharedLegs(const std::vector<int>& a, const std::vector<int>& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    if (n == 0)
        return std::nullopt;
    const auto matches = [&](auto legOfB) {
        for (std::size_t k = 0; k < n; ++k)
            if (a[k] != legOfB(k))
                return false;
        return true;
    };
    if (matches([&](std::size_t k) { return b[k]; }) ||
        matches([&](std::size_t k) { return b[b.size() - 1 - k]; }))
        return a[n - 1];
    return std::nullopt;
}

} // namespace

// Routes between the same two nodes, either way round, share a key; each is
// compared with every later one of its key, as the rule has it.
int CDataVerificationTest::CheckRuleE()
{
    const CPathDataFile& paths = Manager().GetPathDataFile();
    const auto routes = ReadByPosition(Manager().GetRouteDataFile());
    const CLaterTwins laterSameEnds(KeysOf(routes, [](const CRouteData& r) {
        return ExactKey(std::min(r.m_OriginId, r.m_DestinationId), std::max(r.m_OriginId, r.m_DestinationId));
    }));
    std::unordered_map<int, std::vector<int>> sequences; // by RouteId
    const auto sequenceOf = [&](int routeId) -> const std::vector<int>& {
        const auto found = sequences.find(routeId);
        if (found != sequences.end())
            return found->second;
        return sequences.emplace(routeId, legSequence(paths, routeId)).first->second;
    };

    std::string block;
    int errors = 0;
    for (std::size_t i = 0; i < routes.size(); ++i) {
        const int routeId = routes[i].m_RouteId;
        const std::string prefix = FormatC("Route - Path, Rule E verification, Route ID = %d, ", routeId);
        bool lastWasDuplicate = false;
        for (const int j : laterSameEnds.Of(static_cast<int>(i))) {
            const std::vector<int>& own = sequenceOf(routeId);
            const auto leg = sharedLegs(own, sequenceOf(routes[static_cast<std::size_t>(j)].m_RouteId));
            lastWasDuplicate = leg.has_value();
            if (!leg) {
                block += prefix + PASS_NONE;
                continue;
            }
            block += prefix + FormatC("fail, duplicate path found at leg ID %d\r\n", *leg);
            ++errors;
        }
        if (!lastWasDuplicate)
            block += prefix + PASS_NONE;
    }
    WriteResult(std::move(block));
    return errors;
}

int CDataVerificationTest::CheckRuleF()
{
    std::optional<CLegFiles> own; // when the rule runs on its own
    CLegFiles& files = m_LegFiles ? *m_LegFiles : own.emplace();
    std::string block = "\r\n";
    int errors = 0;
    for (const CLegData& leg : ReadByPosition(Manager().GetLegDataFile())) {
        const char* name = leg.m_LegFileName.c_str();
        const auto& file = files.Load(leg.m_LegFileName);
        if (file.loaded != 0) {
            block += FormatC("Segment file: %s, Rule F verification, Distance[0] = %.2lf, ", name, 0.0) +
                     LegFileFailure(name, file.refusal);
            ++errors;
            continue;
        }
        const double distance = file.first ? file.first->m_Distance : 0.0;
        block += FormatC("Segment file: %s, Rule F verification, Distance[0] = %.2lf, ", name, distance);
        if (distance != 0.0) {
            block += FormatC("fail, Start Node distance (%.2lf) not 0.0\r\n", distance);
            ++errors;
            continue;
        }
        block += PASS_NONE;
    }
    WriteResult(std::move(block));
    return errors;
}

// A leg's origin node is compared with its first row and its destination node
// with its last, in the order the nodes come in their table, until two nodes
// were compared; nodes that give no row (the file would not load, or holds no
// row) are not counted.
int CDataVerificationTest::CheckRuleG()
{
    std::optional<CLegFiles> own; // when the rule runs on its own
    CLegFiles& files = m_LegFiles ? *m_LegFiles : own.emplace();
    const auto nodes = ReadByPosition(Manager().GetRouteNodeDataFile());
    std::unordered_map<int, std::vector<int>> positionsOfNode;
    for (std::size_t n = 0; n < nodes.size(); ++n)
        positionsOfNode[nodes[n].m_RouteNodeId].push_back(static_cast<int>(n));
    const std::vector<int> none;
    const auto positionsOf = [&](int nodeId) -> const std::vector<int>& {
        const auto found = positionsOfNode.find(nodeId);
        return found == positionsOfNode.end() ? none : found->second;
    };

    std::string block = "\r\n";
    int errors = 0;
    for (const CLegData& leg : ReadByPosition(Manager().GetLegDataFile())) {
        const char* name = leg.m_LegFileName.c_str();
        std::set<int> ends; // positions in the node table, in table order
        for (const int n : positionsOf(leg.m_OriginId))
            ends.insert(n);
        for (const int n : positionsOf(leg.m_DestinationId))
            ends.insert(n);

        // The altitude of the row read last for this leg; 0 until one is read,
        // also for a leg none of whose ends is a route node: another leg's
        // row would say nothing about this one.
        double altitude = 0.0;
        bool failed = false;
        int matched = 0;
        for (const int n : ends) {
            if (matched >= 2)
                break;
            const CRouteNodeData& node = nodes[static_cast<std::size_t>(n)];
            const auto& file = files.Load(leg.m_LegFileName);
            if (file.loaded != 0) {
                block += FormatC("Segment file: %s, Rule G verification, Altitude = %.1lf, ", name, 0.0) +
                         LegFileFailure(name, file.refusal);
                ++errors;
                failed = true;
                continue;
            }
            const auto& row = node.m_RouteNodeId == leg.m_OriginId ? file.first : file.last;
            altitude = row ? row->m_Altitude : 0.0;
            if (!row)
                continue;
            // Compared as reals: an altitude beyond an int's range is no
            // whole number of feet to convert, and differs anyway.
            if (RoundTo(altitude, 0) != static_cast<double>(node.m_Altitude)) {
                block +=
                    FormatC("Segment file: %s, Rule G verification, Altitude = %.1lf, ", name, altitude) +
                    FormatC("fail, RouteNode ID %d Altitude (%d) doesn't match\r\n", node.m_RouteNodeId,
                            node.m_Altitude);
                ++errors;
                failed = true;
            }
            ++matched;
        }
        if (!failed)
            block += FormatC("Segment file: %s, Rule G verification, Altitude = %.1lf, ", name, altitude) +
                     PASS_NONE;
    }
    WriteResult(std::move(block));
    return errors;
}

int CDataVerificationTest::CheckRuleH()
{
    std::optional<CLegFiles> own; // when the rule runs on its own
    CLegFiles& files = m_LegFiles ? *m_LegFiles : own.emplace();
    std::string block = "\r\n";
    int errors = 0;
    for (const CLegData& leg : ReadByPosition(Manager().GetLegDataFile())) {
        const char* name = leg.m_LegFileName.c_str();
        const std::string prefix = FormatC("Leg - Segment, Rule H verification, Segment file = %s, ", name);
        const auto& file = files.Load(leg.m_LegFileName);
        if (file.loaded != 0) {
            block += prefix + LegFileFailure(name, file.refusal);
            ++errors;
            continue;
        }
        const CLaterTwins sameDistance(
            KeysOf(file.rows, [](const CSegmentData& row) { return ExactKey(row.m_Distance); }));
        bool repeated = false;
        for (std::size_t a = 0; a < file.rows.size(); ++a) {
            for (const int b : sameDistance.Of(static_cast<int>(a))) {
                block += prefix + FormatC("fail, Duplicate distance value %.2lf (indices %d and %d)\r\n",
                                          file.rows[a].m_Distance, static_cast<int>(a), b);
                ++errors;
                repeated = true;
            }
        }
        if (!repeated)
            block += prefix + FormatC("pass, none (%d records)\r\n", static_cast<int>(file.rows.size()));
    }
    WriteResult(std::move(block));
    return errors;
}
