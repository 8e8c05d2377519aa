#include "datafiles/route_data_file.h"

#include "datafiles/path_data_file.h"
#include "datafiles/route_file_messages.h"
#include "datafiles/table_data_file_impl.h"
#include "foundation/message_sink.h"

#include <algorithm>
#include <set>
#include <string>

namespace {
int differingCharacters(const std::string& a, const std::string& b)
{
    int count = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        count += a[i] != b[i] ? 1 : 0;
    return count;
}
} // namespace

int CRouteDataFile::RemoveCommas(CRouteData& record)
{
    // The framework's own replacement, so that this count is of what an add
    // would replace.
    const CRouteData before(record);
    record_codec::CCommaReplacer replacer;
    record.Describe(replacer);
    return differingCharacters(before.m_Description, record.m_Description) +
           differingCharacters(before.m_OldRouteFileName, record.m_OldRouteFileName);
}

int CRouteDataFile::GetNextUserRouteId() const
{
    int largest = LAST_BUILT_IN_ROUTE_ID;
    for (const auto& route : m_MasterList)
        if (route)
            largest = std::max(largest, route->m_RouteId);
    return largest + 1;
}

int CRouteDataFile::AddUserRoute(CRouteData& route, const std::vector<ROUTE_STEP>& steps,
                                 CPathDataFile& paths)
{
    if (steps.empty())
        return ADD_ROUTE_WITHOUT_LEGS;
    // Held until both are saved, so that no other program takes the id
    // handed out here meanwhile.
    const CUserFilesHoldOfTwo hold(paths, *this);
    if (!hold.Held())
        return ADD_SAVE_FAILED; // told why when the hold ends
    CRouteData built(route);
    built.m_RouteId = GetNextUserRouteId();
    for (const CRouteData& stored : StoredUserRecords())
        built.m_RouteId = std::max(built.m_RouteId, stored.m_RouteId + 1);
    // Legs of a route that is not there (set aside at the next start) must
    // not become legs of this one.
    for (const auto& path : paths.m_MasterList)
        if (path)
            built.m_RouteId = std::max(built.m_RouteId, path->m_RouteId + 1);
    for (const CPathData& stored : paths.StoredUserRecords())
        built.m_RouteId = std::max(built.m_RouteId, stored.m_RouteId + 1);
    const ROUTE_STEP& first = steps.front();
    const ROUTE_STEP& last = steps.back();
    built.m_OriginId = first.reversed ? first.leg.m_DestinationId : first.leg.m_OriginId;
    built.m_DestinationId = last.reversed ? last.leg.m_OriginId : last.leg.m_DestinationId;
    built.m_Reversible =
        std::all_of(steps.begin(), steps.end(), [](const ROUTE_STEP& s) { return s.leg.m_Reversible; });

    // What was added is taken back when a later record is refused, or the
    // save is, so that a refused route leaves both tables as they were.
    int added = 0;
    const auto takeBack = [&] {
        for (int index = 0; index < added; ++index) {
            CPathData key;
            key.m_RouteId = built.m_RouteId;
            key.m_PathIndex = index;
            // Just added, so each is there to delete.
            static_cast<void>(paths.DeletePath(key, false));
        }
    };
    int result = DF_SUCCESS;
    for (const ROUTE_STEP& step : steps) {
        CPathData path;
        path.m_RouteId = built.m_RouteId;
        path.m_PathIndex = added;
        path.m_LegId = step.leg.m_LegId;
        path.m_Reversed = step.reversed;
        result = paths.AddPath(path, false);
        if (result != DF_SUCCESS)
            break;
        ++added;
    }
    if (result == DF_SUCCESS)
        result = AddRoute(built, false);
    if (result != DF_SUCCESS) {
        takeBack();
        return result;
    }
    // The legs' files take their places first, so that a program killed in
    // between leaves legs of no route (which the next start sets aside)
    // rather than a route without its legs.
    if (!SaveUserPartsTogether(paths, *this)) {
        // Just added, so it is there to delete.
        static_cast<void>(DeleteRecord(built, false));
        takeBack();
        return ADD_SAVE_FAILED;
    }
    built.CopyTo(route);
    return DF_SUCCESS;
}

int CRouteDataFile::DeleteUserRoute(int routeId, CPathDataFile& paths)
{
    CRouteData key;
    key.m_RouteId = routeId;
    const CRouteData* found = FindRoute(key);
    if (!found)
        return DELETE_NOT_FOUND;
    if (IsBuiltInRoute(routeId))
        return DELETE_BUILT_IN_ROUTE;
    const CRouteData route(*found);
    const int index = m_MasterList.IndexOf(found);
    const RecordPart part = PartOf(found);
    const std::vector<REMOVED_PATH> taken = paths.TakeRoutePaths(routeId);
    // Found above, so deleting it from memory cannot fail.
    static_cast<void>(DeleteRecord(route, false));
    // The route's files take their places first, so that a program killed in
    // between leaves legs of no route (which the next start sets aside)
    // rather than a route without its legs.
    if (!SaveUserPartsTogether(*this, paths)) {
        // Only a record that cannot be allocated is refused by the undo.
        static_cast<void>(RestoreRecord(route, index, part));
        paths.PutBackRoutePaths(taken);
        return DELETE_SAVE_FAILED;
    }
    return DF_SUCCESS;
}

void CRouteDataFile::SetAsideLegsOfNoRoute(CPathDataFile& paths)
{
    const auto ofNoRoute = [&](const std::set<int>& stored) {
        std::set<int> ids;
        for (int i = 0; i < paths.m_MasterList.GetCount(); ++i) {
            const CPathData* path = paths.m_MasterList.GetAt(i);
            if (!path || !paths.m_MasterList.IsUserPartAt(i) || IsBuiltInRoute(path->m_RouteId))
                continue;
            CRouteData key;
            key.m_RouteId = path->m_RouteId;
            if (!FindRoute(key) && !stored.count(path->m_RouteId))
                ids.insert(path->m_RouteId);
        }
        return ids;
    };
    if (ofNoRoute({}).empty())
        return;
    // Looked at again under both locks: a route that another program saved
    // since this one read the routes has its legs.
    const CUserFilesHoldOfTwo hold(paths, *this, HoldRefusal::Untold);
    if (!hold.Held())
        return;
    std::set<int> stored;
    for (const CRouteData& route : StoredUserRecords())
        stored.insert(route.m_RouteId);
    const std::set<int> ids = ofNoRoute(stored);
    if (ids.empty())
        return;
    std::string routeIds;
    for (const int id : ids)
        routeIds += (routeIds.empty() ? "" : ", ") + std::to_string(id);
    const SET_ASIDE_RESULT result = paths.SetAsideRoutePaths(ids);
    ShowMessage(result.kept.empty() ? LegsOfNoRouteKeptText(result.file, routeIds, result.why)
                                    : LegsOfNoRouteSetAsideText(result.file, routeIds, result.kept),
                MB_OK | MB_ICONWARNING);
}

template class CRecordTable<CRouteData>;
template class CTableDataFile<CRouteData>;
template class CRouteTableDataFile<CRouteData>;
