#pragma once
// One route category, by which the route dialogs group the routes. Routes of
// the categories 100 and 101 are named by their own Description alone.
#include "datafiles/record_fields.h"

#include <string>

class CRouteCategoryData {
public:
    void Reset() { *this = CRouteCategoryData(); }
    void CopyTo(CRouteCategoryData& other) const { other = *this; }

    int m_RouteCategoryId = -1;
    std::string m_Description; // at most 32 bytes in the cache

    template <class V> void Describe(V& v)
    {
        v.Int("RouteCategoryId", m_RouteCategoryId, CacheInt::U8, FIELD_KEY);
        v.Text("Description", m_Description, 33);
    }
};
