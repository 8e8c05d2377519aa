#pragma once
// The Path table: which legs make up each route, in which order and
// direction. The shipped routes' paths are the base part, the paths of the
// routes the user builds the user part, both in "Route Files". A route's legs
// are its records of PathIndex 0, 1, 2 ... up to the first index missing.
#include "datafiles/path_data.h"
#include "datafiles/route_table_data_file.h"

#include <set>
#include <vector>

// A path record taken out of the table, with where it stood in the all list
// at the time, so that it can be put back.
struct REMOVED_PATH {
    CPathData record;
    int index = -1;
    RecordPart part = RecordPart::Base;
};

// Instantiated once, in path_data_file.cpp.
extern template class CRecordTable<CPathData>;
extern template class CTableDataFile<CPathData>;
extern template class CRouteTableDataFile<CPathData>;

class CPathDataFile : public CRouteTableDataFile<CPathData> {
public:
    CPathDataFile() : CRouteTableDataFile("Path", TablePolicy::BaseAndUserParts) {}

    // 0; -1 a record with that RouteId and PathIndex exists; -2 no memory;
    // -3 saving failed; RECORD_DOES_NOT_FIT an id or PathIndex its cache
    // field cannot hold.
    [[nodiscard]] int AddPath(CPathData& record, bool save) { return AddRecord(record, save); }
    // 0; -1 no record has the key's RouteId and PathIndex; -2 saving failed.
    [[nodiscard]] int DeletePath(const CPathData& key, bool save) { return DeleteRecord(key, save); }
    // Resets out, then copies the first record with that RouteId and
    // PathIndex: 0, or -1 when none.
    int GetPath(CPathData& out, int routeId, int pathIndex) const
    {
        return GetRecordByKey(out, keyOf(routeId, pathIndex));
    }
    CPathData* FindPath(const CPathData& key) const { return FindRecord(key); }

    // The route's legs in driving order: its records of PathIndex 0, 1, 2 ...
    // up to the first index missing.
    std::vector<CPathData> GetRoutePath(int routeId) const;

    // Takes every record of the route out of memory, whatever its PathIndex
    // (so none is left to join a later route of the same id), for a change
    // of two tables that is saved as one: the records taken, in the order
    // they went. PutBackRoutePaths puts them back where they
    // stood (nothing is saved), so that a change that failed half-way leaves
    // the table as it was.
    std::vector<REMOVED_PATH> TakeRoutePaths(int routeId);
    void PutBackRoutePaths(const std::vector<REMOVED_PATH>& taken);

    // The user's records of these routes taken out and saved, the file they
    // were read from kept first as it was (SetAsideUserRecords). The caller
    // holds the lock.
    SET_ASIDE_RESULT SetAsideRoutePaths(const std::set<int>& routeIds);

private:
    static CPathData keyOf(int routeId, int pathIndex)
    {
        CPathData key;
        key.m_RouteId = routeId;
        key.m_PathIndex = pathIndex;
        return key;
    }
};
