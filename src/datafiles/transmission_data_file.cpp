/*
 * Looks up a transmission by its exact spelling and tracks the longest model name while CSV
 * records are read.
 */
#include "datafiles/transmission_data_file.h"

#include "datafiles/table_data_file_impl.h"

#include <algorithm>

namespace {
// UTF-8 characters: every byte but the continuation bytes starts one.
int characterCount(const std::string& text)
{
    // "é" is the two bytes C3 A9; A9 masks to 80 and is skipped, so it counts as one.
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
} // namespace

int CTransmissionDataFile::GetTransmission(CTransmissionData& out, const std::string& manufacturer,
                                           int forwardGears, const std::string& model) const
{
    const CTransmissionData* found = findFirst([&](const CTransmissionData& r) {
        return r.m_NForwardGears == forwardGears && r.m_Manufacturer == manufacturer && r.m_Model == model;
    });
    return GetRecord(out, found ? m_MasterList.IndexOf(found) : -1);
}

bool CTransmissionDataFile::KeepParsedRecord(const CTransmissionData& record) const
{
    // The hook is const, so the field is mutable; the maximum only grows, and a later load never
    // lowers it.
    m_MaxModelLength = std::max(m_MaxModelLength, characterCount(record.m_Model));
    return true;
}

template class CRecordTable<CTransmissionData>;
template class CTableDataFile<CTransmissionData>;
