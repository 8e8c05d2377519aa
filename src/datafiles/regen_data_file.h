#pragma once
// The regeneration trigger, accumulator and dosing tables, shipped data only,
// each looked up by the identifier a details record gives. A look-up returns
// the first record with the identifier, in CSV order, or null; the record
// stays valid until the table is read again.
#include "datafiles/regen_data.h"
#include "datafiles/regen_table.h"

// Instantiated once, in regen_data_file.cpp.
extern template class CRecordTable<CRegenTriggerData>;
extern template class CTableDataFile<CRegenTriggerData>;
extern template class CRegenTable<CRegenTriggerData>;
extern template class CRegenIdTable<CRegenTriggerData, &CRegenTriggerData::m_TriggerID>;
extern template class CRecordTable<CRegenAccumulatorData>;
extern template class CTableDataFile<CRegenAccumulatorData>;
extern template class CRegenTable<CRegenAccumulatorData>;
extern template class CRegenIdTable<CRegenAccumulatorData, &CRegenAccumulatorData::m_AccumulatorID>;
extern template class CRecordTable<CRegenDosageData>;
extern template class CTableDataFile<CRegenDosageData>;
extern template class CRegenTable<CRegenDosageData>;
extern template class CRegenIdTable<CRegenDosageData, &CRegenDosageData::m_DosageID>;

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
