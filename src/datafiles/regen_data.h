#pragma once
// The records that a regeneration details record names by identifier (the
// key of each table): when a regeneration is due (RegenTrigger), how elapsed
// time, distance and fuel count towards it (RegenAccumulator) and how long it
// lasts and how much fuel it doses (RegenDosing). Their doubles are kept
// whole, in 8 bytes, in the caches.
//
// Units are the program's internal ones except TriggerFuel, which is in
// kilograms as the shipped data gives it.
#include "datafiles/record_fields.h"

class CRegenTriggerData {
public:
    void Reset() { *this = CRegenTriggerData(); }
    void CopyTo(CRegenTriggerData& other) const { other = *this; }

    int m_TriggerID = 0;
    double m_TriggerHours = 0.0; // h of engine time
    double m_TriggerMiles = 0.0; // mile
    double m_TriggerFuel = 0.0;  // kg of fuel burned

    template <class V> void Describe(V& v)
    {
        v.Int("TriggerID", m_TriggerID, CacheInt::S32, FIELD_KEY);
        v.Double8("TriggerHours", m_TriggerHours);
        v.Double8("TriggerMiles", m_TriggerMiles);
        v.Double8("TriggerFuel", m_TriggerFuel);
    }
};

// Plain factors by which the simulation multiplies elapsed time, distance and
// fuel before adding them to the totals it compares with the triggers.
class CRegenAccumulatorData {
public:
    void Reset() { *this = CRegenAccumulatorData(); }
    void CopyTo(CRegenAccumulatorData& other) const { other = *this; }

    int m_AccumulatorID = 0;
    double m_Time = 0.0; // highway duty
    double m_Mile = 0.0;
    double m_Fuel = 0.0;
    double m_UrbanTime = 0.0; // urban duty
    double m_UrbanMile = 0.0;
    double m_UrbanFuel = 0.0;

    template <class V> void Describe(V& v)
    {
        v.Int("AccumulatorID", m_AccumulatorID, CacheInt::S32, FIELD_KEY);
        v.Double8("Time", m_Time);
        v.Double8("Mile", m_Mile);
        v.Double8("Fuel", m_Fuel);
        v.Double8("UrbanTime", m_UrbanTime);
        v.Double8("UrbanMile", m_UrbanMile);
        v.Double8("UrbanFuel", m_UrbanFuel);
    }
};

class CRegenDosageData {
public:
    void Reset() { *this = CRegenDosageData(); }
    void CopyTo(CRegenDosageData& other) const { other = *this; }

    int m_DosageID = 0;
    double m_TimeInRegen = 0.0;      // min per regeneration, highway duty
    double m_FuelDosage = 0.0;       // US gal per regeneration, highway duty
    double m_UrbanTimeInRegen = 0.0; // min, urban duty
    double m_UrbanFuelDosage = 0.0;  // US gal, urban duty

    template <class V> void Describe(V& v)
    {
        v.Int("DosageID", m_DosageID, CacheInt::S32, FIELD_KEY);
        v.Double8("TimeInRegen", m_TimeInRegen);
        v.Double8("FuelDosage", m_FuelDosage);
        v.Double8("UrbanTimeInRegen", m_UrbanTimeInRegen);
        v.Double8("UrbanFuelDosage", m_UrbanFuelDosage);
    }
};
