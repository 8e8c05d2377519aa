#pragma once
// One fuel map of the FuelMap table: its idle data and its size. Its lines are
// the fuel-data lines with its FuelDataId; NRPMPoints lines of NFuelPoints
// points each (at most 10). Units belong to the engine model that reads it.
#include "datafiles/record_fields.h"

#include <string>

class CFuelMapData {
public:
    void Reset() { *this = CFuelMapData(); }
    void CopyTo(CFuelMapData& other) const { other = *this; }

    std::string m_FuelMap;       // the name, the key (without regard to case)
    double m_FuelDensity = 0.0;  // lb/US gal
    int m_TruckIdleRPM = -1;     // r/min
    int m_CoachIdleRPM = -1;     // r/min
    double m_IdleFuelRate = 0.0; // lb/h
    int m_NRPMPoints = -1;       // lines of the map
    int m_NFuelPoints = -1;      // points of each line
    int m_FuelDataId = -1;       // the map's id in the fuel-data table

    template <class V> void Describe(V& v)
    {
        v.Text("FuelMap", m_FuelMap, 9, FIELD_KEY | FIELD_NOCASE);
        v.Double("FuelDensity", m_FuelDensity);
        v.Int("TruckIdleRPM", m_TruckIdleRPM, CacheInt::U16);
        v.Int("CoachIdleRPM", m_CoachIdleRPM, CacheInt::U16);
        v.Double("IdleFuelRate", m_IdleFuelRate);
        v.Int("NRPMPoints", m_NRPMPoints, CacheInt::U8);
        v.Int("NFuelPoints", m_NFuelPoints, CacheInt::U8);
        v.Int("FuelDataId", m_FuelDataId, CacheInt::U16, FIELD_ID);
    }
};
