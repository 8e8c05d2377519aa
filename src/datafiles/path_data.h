#pragma once
// One path record: places one leg in one route, as the route's PathIndex-th
// leg counted from 0, driven forwards or from its destination to its origin.
// RouteId and PathIndex together are the key of the Path table.
#include "datafiles/record_fields.h"

class CPathData {
public:
    void Reset() { *this = CPathData(); }
    void CopyTo(CPathData& other) const { other = *this; }

    int m_RouteId = -1;
    int m_PathIndex = -1; // 0 to 255
    int m_LegId = -1;
    bool m_Reversed = false; // the leg is driven from its destination to its origin

    template <class V> void Describe(V& v)
    {
        v.Int("RouteId", m_RouteId, CacheInt::U16, FIELD_KEY);
        v.Int("PathIndex", m_PathIndex, CacheInt::U8, FIELD_KEY);
        v.Int("LegId", m_LegId, CacheInt::U16, FIELD_ID);
        v.Bool("Reversed", m_Reversed);
    }
};
