#pragma once
// One leg: a stretch of road between two route nodes, whose road profile is
// the segment file that LegFileName names (segment_data_file.h). LegId is the
// key of the Leg table and what the path records refer to.
#include "datafiles/record_fields.h"

#include <string>

class CRouteNodeDataFile;

class CLegData {
public:
    void Reset() { *this = CLegData(); }
    void CopyTo(CLegData& other) const { other = *this; }

    // "Origin to Destination (Description)", from the nodes' names city first;
    // reversed names the trip from the destination. See
    // CRouteNodeDataFile::DescribeTrip.
    std::string GetDescription(const CRouteNodeDataFile& nodes, bool reversed) const;

    int m_LegId = -1;
    std::string m_Description;
    int m_OriginId = -1;      // RouteNodeId where the leg starts (its first segment row)
    int m_DestinationId = -1; // RouteNodeId where it ends (its last segment row)
    // The segment file's name, without folder and extension: a name of a file
    // in "Route Files", of at most 31 bytes (CSegmentDataFile refuses others).
    std::string m_LegFileName;
    bool m_Reversible = false; // may also be driven from its destination

    template <class V> void Describe(V& v)
    {
        v.Int("LegId", m_LegId, CacheInt::U16, FIELD_KEY);
        v.Text("Description", m_Description, 65);
        v.Int("OriginId", m_OriginId, CacheInt::U16, FIELD_ID);
        v.Int("DestinationId", m_DestinationId, CacheInt::U16, FIELD_ID);
        v.Text("LegFileName", m_LegFileName, 33);
        v.Bool("Reversible", m_Reversible);
    }
};
