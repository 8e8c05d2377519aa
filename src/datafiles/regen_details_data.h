#pragma once
// One record of the regeneration details table ("Regen"): for a vehicle
// application, an engine model year, an engine type and a power band, the
// trigger, accumulator and dosing records that describe the engine's
// aftertreatment regeneration. The key is Application, ModelYear, EngineType
// and HPThreshold, the texts without regard to letter case.
#include "datafiles/record_fields.h"

#include <string>

class CRegenDetailsData {
public:
    void Reset() { *this = CRegenDetailsData(); }
    void CopyTo(CRegenDetailsData& other) const { other = *this; }

    std::string m_Application; // the application key ("LINE_HAUL_APP", ...); at most 30 bytes
    std::string m_EngineType;  // the engine's model name; at most 20 bytes
    int m_ModelYear = 0;
    int m_HPThreshold = 0;   // hp: the record serves powers below it
    int m_TriggerID = 0;     // a record of RegenTrigger
    int m_AccumulatorID = 0; // a record of RegenAccumulator
    int m_DosageID = 0;      // a record of RegenDosing

    // The cache puts HPThreshold before ModelYear; the CSV has ModelYear
    // second.
    template <class V> void Describe(V& v)
    {
        v.Text("Application", m_Application, 31, FIELD_KEY | FIELD_NOCASE);
        if constexpr (InCsvOrder<V>)
            v.Int("ModelYear", m_ModelYear, CacheInt::S32, FIELD_KEY);
        v.Text("EngineType", m_EngineType, 21, FIELD_KEY | FIELD_NOCASE);
        v.Int("HPThreshold", m_HPThreshold, CacheInt::S32, FIELD_KEY);
        if constexpr (!InCsvOrder<V>)
            v.Int("ModelYear", m_ModelYear, CacheInt::S32, FIELD_KEY);
        v.Int("TriggerID", m_TriggerID, CacheInt::S32, FIELD_ID);
        v.Int("AccumulatorID", m_AccumulatorID, CacheInt::S32, FIELD_ID);
        v.Int("DosageID", m_DosageID, CacheInt::S32, FIELD_ID);
    }
};
