#pragma once
// One route node: a named place where legs and routes begin and end. Its
// RouteNodeId is the key of the RouteNode table and what the OriginId and
// DestinationId of legs and routes refer to.
#include "datafiles/record_fields.h"

#include <string>

class CRouteNodeData {
public:
    void Reset() { *this = CRouteNodeData(); }
    void CopyTo(CRouteNodeData& other) const { other = *this; }

    // The name the route dialogs show: "City, Region" with cityFirst, else
    // "Region, City"; the ", " only between two non-empty texts.
    std::string GetName(bool cityFirst) const;

    int m_RouteNodeId = -1;
    std::string m_City;   // at most 32 bytes in the cache
    std::string m_Region; // at most 16 bytes in the cache
    int m_Altitude = 0;   // ft; the cache keeps its low 16 bits, read back unsigned

    template <class V> void Describe(V& v)
    {
        v.Int("RouteNodeId", m_RouteNodeId, CacheInt::U16, FIELD_KEY);
        v.Text("City", m_City, 33);
        v.Text("Region", m_Region, 17);
        v.Int("Altitude", m_Altitude, CacheInt::U16);
    }
};
