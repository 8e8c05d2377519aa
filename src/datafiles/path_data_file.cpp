#include "datafiles/path_data_file.h"

#include "datafiles/table_data_file_impl.h"

std::vector<CPathData> CPathDataFile::GetRoutePath(int routeId) const
{
    std::vector<CPathData> legs;
    CPathData path;
    while (GetPath(path, routeId, static_cast<int>(legs.size())) == DF_SUCCESS)
        legs.push_back(path);
    return legs;
}

std::vector<REMOVED_PATH> CPathDataFile::TakeRoutePaths(int routeId)
{
    std::vector<REMOVED_PATH> taken;
    while (const CPathData* path = findFirst([&](const CPathData& p) { return p.m_RouteId == routeId; })) {
        REMOVED_PATH removed{*path, m_MasterList.IndexOf(path), PartOf(path)};
        // Just found, so deleting it from memory cannot fail.
        static_cast<void>(DeleteRecord(removed.record, false));
        taken.push_back(std::move(removed));
    }
    return taken;
}

void CPathDataFile::PutBackRoutePaths(const std::vector<REMOVED_PATH>& taken)
{
    // Each index was taken with the records before it already gone, so the
    // last one goes back first.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        // Only a record that cannot be allocated is refused; the table is then short of it either way.
        static_cast<void>(RestoreRecord(it->record, it->index, it->part));
}

SET_ASIDE_RESULT CPathDataFile::SetAsideRoutePaths(const std::set<int>& routeIds)
{
    return SetAsideUserRecords([&](const CPathData& path) { return routeIds.count(path.m_RouteId) > 0; });
}

template class CRecordTable<CPathData>;
template class CTableDataFile<CPathData>;
template class CRouteTableDataFile<CPathData>;
