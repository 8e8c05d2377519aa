#pragma once
// One drive-axle ratio of the Axle table, per manufacturer and number of drive
// axles. The key is all three fields: Manufacturer without regard to case,
// NDriveAxles and Ratio exactly.
#include "datafiles/record_fields.h"

#include <string>

class CAxleData {
public:
    void Reset() { *this = CAxleData(); }
    void CopyTo(CAxleData& other) const { other = *this; }

    std::string m_Manufacturer; // at most 10 bytes in the cache
    int m_NDriveAxles = -1;     // 1 single, 2 tandem, 3 tridem
    double m_Ratio = 0.0;

    template <class V> void Describe(V& v)
    {
        v.Text("Manufacturer", m_Manufacturer, 11, FIELD_KEY | FIELD_NOCASE);
        v.Int("NDriveAxles", m_NDriveAxles, CacheInt::U8, FIELD_KEY);
        v.Double("Ratio", m_Ratio, FIELD_KEY);
    }
};
