#pragma once
// One row of the ConverterCompatibility table: in a vocation, with an engine
// rating, an automatic transmission may carry a torque converter, with the
// converter's display name, stall speed and stall torque for that combination.
// Internal units: r/min, lb-ft.
//
// The four numbers that name the combination are identifiers of other tables
// (or the vocation code), compared with the 16-bit values of the
// configuration: a number their cache fields cannot hold is refused rather
// than wrapped into another's.
#include "datafiles/record_fields.h"

#include <string>

class CConverterCompatibilityData {
public:
    void Reset() { *this = CConverterCompatibilityData(); }
    void CopyTo(CConverterCompatibilityData& other) const { other = *this; }

    int m_VeltaID = -1;            // vocation code of the application; 65535 an application without one
    int m_EngineID = -1;           // EngineId of an engine rating
    int m_TransmissionNumber = -1; // of an automatic transmission
    std::string m_Converter;       // display name, at most 6 bytes in the cache
    int m_Index = -1;              // an ordinal carried with the row; nothing reads it
    int m_ConverterNumber = -1;    // of the torque converter
    int m_StallRPM = -1;           // r/min
    int m_StallTorque = -1;        // lb-ft

    template <class V> void Describe(V& v)
    {
        v.Int("VeltaID", m_VeltaID, CacheInt::U16, FIELD_ID);
        v.Int("EngineID", m_EngineID, CacheInt::U16, FIELD_ID);
        v.Int("TransmissionNumber", m_TransmissionNumber, CacheInt::U16, FIELD_ID);
        v.Text("Converter", m_Converter, 7);
        v.Int("Index", m_Index, CacheInt::U8);
        v.Int("ConverterNumber", m_ConverterNumber, CacheInt::U16, FIELD_ID);
        v.Int("StallRPM", m_StallRPM, CacheInt::U16);
        v.Int("StallTorque", m_StallTorque, CacheInt::U16);
    }
};
