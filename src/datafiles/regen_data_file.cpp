/*
 * Compiles the member code of the regeneration trigger, accumulator and dosing tables here, for
 * the files that use them to link against.
 */
#include "datafiles/regen_data_file.h"

#include "datafiles/table_data_file_impl.h"

// Instantiating a class leaves out its bases' members, so each layer needs its own line.
template class CRecordTable<CRegenTriggerData>;
template class CTableDataFile<CRegenTriggerData>;
template class CRegenTable<CRegenTriggerData>;
template class CRegenIdTable<CRegenTriggerData, &CRegenTriggerData::m_TriggerID>;
template class CRecordTable<CRegenAccumulatorData>;
template class CTableDataFile<CRegenAccumulatorData>;
template class CRegenTable<CRegenAccumulatorData>;
template class CRegenIdTable<CRegenAccumulatorData, &CRegenAccumulatorData::m_AccumulatorID>;
template class CRecordTable<CRegenDosageData>;
template class CTableDataFile<CRegenDosageData>;
template class CRegenTable<CRegenDosageData>;
// The key member is part of the type and must match the header's extern declaration.
template class CRegenIdTable<CRegenDosageData, &CRegenDosageData::m_DosageID>;
