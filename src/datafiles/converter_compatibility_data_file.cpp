/*
 * Answers compatibility questions by scanning the table's rows in memory. The two list queries
 * gather the first rating's rows, then, with both set, strike out what the second rating lacks.
 * They append to the caller's vector without clearing it, yet the striking out goes over the whole
 * vector, entries from before the call included.
 */
#include "datafiles/converter_compatibility_data_file.h"

#include "datafiles/table_data_file_impl.h"

#include <algorithm>

int CConverterCompatibilityDataFile::IsCompatible(int veltaId, int engineId, int transmissionNumber,
                                                  int converterNumber) const
{
    const bool allowed = findFirst([&](const CConverterCompatibilityData& r) {
                             return r.m_VeltaID == veltaId && r.m_EngineID == engineId &&
                                    r.m_TransmissionNumber == transmissionNumber &&
                                    r.m_ConverterNumber == converterNumber;
                         }) != nullptr;
    return allowed ? DF_SUCCESS : -1;
}

int CConverterCompatibilityDataFile::GetCompatibleTransmissions(
    int veltaId, bool both, int engineId1, int engineId2, std::vector<std::uint16_t>& transmissions) const
{
    const auto collect = [&](int engineId, std::vector<std::uint16_t>& out) {
        // The list can hold null entries, so each is tested before use.
        for (const auto& r : m_MasterList)
            if (r && r->m_VeltaID == veltaId && r->m_EngineID == engineId)
                out.push_back(static_cast<std::uint16_t>(r->m_TransmissionNumber));
    };
    collect(engineId1, transmissions);
    if (!both)
        return DF_SUCCESS;
    std::vector<std::uint16_t> second;
    collect(engineId2, second);
    // If the first rating lists 7, 7, 9 and the second 9, 12, only 9 stays: 12 is never added, and
    // a number both list keeps its repeats.
    std::erase_if(transmissions, [&](std::uint16_t number) {
        return std::find(second.begin(), second.end(), number) == second.end();
    });
    return DF_SUCCESS;
}

int CConverterCompatibilityDataFile::GetCompatibleConverters(
    int veltaId, bool both, int engineId1, int engineId2, int transmissionNumber,
    std::vector<CConverterCompatibilityData>& converters) const
{
    const auto rowFor = [&](const CConverterCompatibilityData& r, int engineId) {
        return r.m_VeltaID == veltaId && r.m_EngineID == engineId &&
               r.m_TransmissionNumber == transmissionNumber;
    };
    for (const auto& r : m_MasterList)
        if (r && rowFor(*r, engineId1))
            converters.push_back(*r);
    if (!both)
        return DF_SUCCESS;
    // Rows are matched by ConverterNumber alone, because name and stall figures belong to each
    // rating's own row and may differ between the two.
    std::erase_if(converters, [&](const CConverterCompatibilityData& kept) {
        return findFirst([&](const CConverterCompatibilityData& r) {
                   return rowFor(r, engineId2) && r.m_ConverterNumber == kept.m_ConverterNumber;
               }) == nullptr;
    });
    return DF_SUCCESS;
}

template class CRecordTable<CConverterCompatibilityData>;
template class CTableDataFile<CConverterCompatibilityData>;
