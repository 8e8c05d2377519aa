#pragma once
// One route: a trip from one route node to another over the legs that its
// path records list (path_data.h). RouteId is the key of the Route table;
// the routes that come with the program have ids up to 4999, the routes the
// user builds ids from 5000.
#include "datafiles/record_fields.h"

#include <string>

class CRouteNodeDataFile;

class CRouteData {
public:
    void Reset() { *this = CRouteData(); }
    void CopyTo(CRouteData& other) const { other = *this; }

    // The name the route dialogs show. A route of the categories 100 and 101
    // is named by its Description alone (empty when that is); any other as
    // its trip: "Origin to Destination (Description)", from the nodes' names
    // city first, reversed naming it from the destination (see
    // CRouteNodeDataFile::DescribeTrip).
    std::string GetDescription(const CRouteNodeDataFile& nodes, bool reversed) const;

    // Whether routes of that category are named by their Description alone.
    static bool IsNamedByDescription(int routeCategoryId)
    {
        return routeCategoryId == 100 || routeCategoryId == 101;
    }

    int m_RouteId = -1;
    std::string m_Description;      // at most 32 bytes in the cache
    int m_OriginId = -1;            // RouteNodeId where the route starts
    int m_DestinationId = -1;       // RouteNodeId where it ends
    std::string m_OldRouteFileName; // kept and written back, read by nothing; at most 16 bytes
    int m_RouteCategoryId = -1;
    bool m_Reversible = false; // may also be driven from its destination to its origin

    template <class V> void Describe(V& v)
    {
        v.Int("RouteId", m_RouteId, CacheInt::U16, FIELD_KEY);
        v.Text("Description", m_Description, 33);
        v.Int("OriginId", m_OriginId, CacheInt::U16, FIELD_ID);
        v.Int("DestinationId", m_DestinationId, CacheInt::U16, FIELD_ID);
        v.Text("OldRouteFileName", m_OldRouteFileName, 17);
        v.Int("RouteCategoryId", m_RouteCategoryId, CacheInt::U8, FIELD_ID);
        v.Bool("Reversible", m_Reversible);
    }
};
