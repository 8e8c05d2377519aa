#pragma once
// The regeneration trigger, accumulator and dosing tables, shipped data only,
// each looked up by the identifier a details record gives. A look-up returns
// the first record with the identifier, in CSV order, or null; the record
// stays valid until the table is read again.
#include "datafiles/regen_data.h"
#include "datafiles/regen_table.h"

class CRegenTriggerDataFile : public CRegenIdTable<CRegenTriggerData, &CRegenTriggerData::m_TriggerID> {
public:
    CRegenTriggerDataFile() : CRegenIdTable("RegenTrigger") {}
    CRegenTriggerData* FindTrigger(int id) const { return FindById(id); }
};

class CRegenAccumulatorDataFile
    : public CRegenIdTable<CRegenAccumulatorData, &CRegenAccumulatorData::m_AccumulatorID> {
public:
    CRegenAccumulatorDataFile() : CRegenIdTable("RegenAccumulator") {}
    CRegenAccumulatorData* FindAccumulator(int id) const { return FindById(id); }
};

class CRegenDosageDataFile : public CRegenIdTable<CRegenDosageData, &CRegenDosageData::m_DosageID> {
public:
    CRegenDosageDataFile() : CRegenIdTable("RegenDosing") {}
    CRegenDosageData* FindDosage(int id) const { return FindById(id); }
};
