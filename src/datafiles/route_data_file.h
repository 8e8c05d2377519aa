#pragma once
// The Route table: the shipped routes are the base part, the routes the user
// builds the user part, both in "Route Files". Routes are read by RouteId and
// walked with GetFirst/GetNext, shipped routes first.
//
// The route builder and the route deletion change a route together with its
// path records (AddUserRoute, DeleteUserRoute): a built route is numbered
// above the shipped range (LAST_BUILT_IN_ROUTE_ID), and only such routes can
// be deleted that way.
#include "datafiles/leg_data.h"
#include "datafiles/route_data.h"
#include "datafiles/route_table_data_file.h"

#include <vector>

class CPathDataFile;

// DeleteUserRoute of a route with a shipped id.
inline constexpr int DELETE_BUILT_IN_ROUTE = -3;
// AddUserRoute of a route without legs.
inline constexpr int ADD_ROUTE_WITHOUT_LEGS = -5;

// One leg of a route being built, as the builder chose it.
struct ROUTE_STEP {
    CLegData leg;
    bool reversed = false; // driven from the leg's destination node to its origin
};

// Instantiated once, in route_data_file.cpp.
extern template class CRecordTable<CRouteData>;
extern template class CTableDataFile<CRouteData>;
extern template class CRouteTableDataFile<CRouteData>;

class CRouteDataFile : public CRouteTableDataFile<CRouteData> {
public:
    // The shipped routes have ids up to this one; the user's routes above it.
    static constexpr int LAST_BUILT_IN_ROUTE_ID = 4999;

    CRouteDataFile() : CRouteTableDataFile("Route", TablePolicy::BaseAndUserParts) {}

    // 0; -1 a route with that RouteId exists; -2 no memory; -3 saving failed;
    // RECORD_DOES_NOT_FIT a text or id its cache field cannot hold. Commas in
    // the texts become blanks, in the caller's record too.
    [[nodiscard]] int AddRoute(CRouteData& record, bool save) { return AddRecord(record, save); }
    // 0; -1 no route has the key's RouteId; -2 saving failed. A shipped route
    // can be deleted here (the next base cache leaves it out); the route
    // deletion goes through DeleteUserRoute.
    [[nodiscard]] int DeleteRoute(const CRouteData& key, bool save) { return DeleteRecord(key, save); }
    // Resets out, then copies the first route with that RouteId: 0, or -1.
    int GetRoute(CRouteData& out, int routeId) const
    {
        CRouteData key;
        key.m_RouteId = routeId;
        return GetRecordByKey(out, key);
    }
    CRouteData* FindRoute(const CRouteData& key) const { return FindRecord(key); }

    // Every comma (and line end) of the Description and OldRouteFileName
    // becomes a blank; returns the number of characters replaced.
    static int RemoveCommas(CRouteData& record);

    static bool IsBuiltInRoute(int routeId) { return routeId <= LAST_BUILT_IN_ROUTE_ID; }
    // The id of the next route the user builds: one above the larger of 4999
    // and the largest RouteId in the table.
    int GetNextUserRouteId() const;

    // The route builder's addition. route receives the next user RouteId
    // free in the table and in the user's files (another program of the user
    // may have saved a route since the table was read), above every RouteId
    // of their path records too (legs of no route must not join it), the
    // OriginId of the first step's start node, the DestinationId of the last
    // step's end node, and Reversible when every leg is; its Description and
    // category are the caller's. The path records (PathIndex from 0, with
    // each step's LegId and direction) go to paths; then both tables save as
    // one (SaveUserPartsTogether), under both locks, held from the moment the
    // id is handed out. 0; ADD_ROUTE_WITHOUT_LEGS; or AddRoute's and
    // AddPath's codes, and then nothing was added; ADD_SAVE_FAILED when the
    // save was refused (told once), and then both tables are as they were,
    // in memory and in their files.
    [[nodiscard]] int AddUserRoute(CRouteData& route, const std::vector<ROUTE_STEP>& steps,
                                   CPathDataFile& paths);
    // The route deletion: every path record of the route, then the route, and
    // both tables saved as one. 0; -1 no such route; DELETE_BUILT_IN_ROUTE a
    // shipped id (nothing changes); -2 the save was refused (told once), and
    // then both tables are as they were, in memory and in their files.
    [[nodiscard]] int DeleteUserRoute(int routeId, CPathDataFile& paths);

    // A start's look at the user's path records: those of a route id above
    // the shipped range that no route has, in the table or in the user's
    // files (a change that an earlier version, or a program killed between
    // two renames, left half-way), are set aside (SetAsideRoutePaths) under
    // both tables' locks and the user told once, so that none of them stands
    // in the way of a route built later. When the locks cannot be had,
    // nothing is done and nothing told: the load told why.
    void SetAsideLegsOfNoRoute(CPathDataFile& paths);
};
