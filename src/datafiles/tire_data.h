#pragma once
// One tire of the Tire table. The key is Type with Model, Model without
// regard to letter case: the same model under two types is two tires.
#include "datafiles/record_fields.h"

#include <string>

class CTireData {
public:
    void Reset() { *this = CTireData(); }
    void CopyTo(CTireData& other) const { other = *this; }

    int m_Type = -1;             // 0 bias ply, 1 conventional radial, 2 low profile radial,
                                 // 3 wide base singles, 4 fuel efficient radial
    std::string m_Model;         // at most 20 bytes in the cache
    int m_Size = -1;             // revolutions per mile; 16 bits in the cache, read back unsigned
    double m_LoadedRadius = 0.0; // in

    template <class V> void Describe(V& v)
    {
        v.Int("Type", m_Type, CacheInt::U8, FIELD_KEY);
        v.Text("Model", m_Model, 21, FIELD_KEY | FIELD_NOCASE);
        v.Int("Size", m_Size, CacheInt::U16);
        v.Double("LoadedRadius", m_LoadedRadius);
    }
};
