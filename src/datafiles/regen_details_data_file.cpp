/*
 * Chooses the regeneration record for a vehicle by one pass over the whole table, so the records
 * may stand in any order of threshold.
 */
#include "datafiles/regen_details_data_file.h"

#include "datafiles/table_data_file_impl.h"

CRegenDetailsData* CRegenDetailsDataFile::FindRegenDetails(const std::string& application, int modelYear,
                                                           const std::string& engineType, int power) const
{
    CRegenDetailsData* best = nullptr;
    for (const auto& record : m_MasterList) {
        // The threshold itself is excluded: with records at 300 and 500, a power of 300 skips the
        // first and gets the second.
        if (!record || record->m_ModelYear != modelYear || power >= record->m_HPThreshold)
            continue;
        if (!record_codec::EqualsNoCase(record->m_Application, application) ||
            !record_codec::EqualsNoCase(record->m_EngineType, engineType))
            continue;
        // Strictly less, so a later record with an equal threshold does not replace the earlier
        // one.
        if (!best || record->m_HPThreshold < best->m_HPThreshold)
            best = record.get();
    }
    return best;
}

template class CRecordTable<CRegenDetailsData>;
template class CTableDataFile<CRegenDetailsData>;
template class CRegenTable<CRegenDetailsData>;
