#pragma once
// The Transmission table: a base part shipped in the data folder and a user
// part where the transmission editor adds records. The editor and the
// transmission dialog walk it with GetFirst/GetNext, base records first; the
// configuration's transmission is looked up with GetTransmission.
#include "datafiles/table_data_file.h"
#include "datafiles/transmission_data.h"

#include <string>

// Instantiated once, in transmission_data_file.cpp.
extern template class CRecordTable<CTransmissionData>;
extern template class CTableDataFile<CTransmissionData>;

class CTransmissionDataFile : public CTableDataFile<CTransmissionData> {
public:
    CTransmissionDataFile() : CTableDataFile("Transmission", TablePolicy::BaseAndUserParts) {}

    [[nodiscard]] int AddTransmission(CTransmissionData& record, bool save)
    {
        return AddRecord(record, save);
    }
    [[nodiscard]] int ModifyTransmission(const CTransmissionData& oldKey, CTransmissionData& record,
                                         bool save)
    {
        return ModifyRecord(oldKey, record, save);
    }
    [[nodiscard]] int DeleteTransmission(const CTransmissionData& key, bool save)
    {
        return DeleteRecord(key, save);
    }
    // The first record with key's Manufacturer and Model in any letter case
    // and its NForwardGears; null when none.
    CTransmissionData* FindTransmission(const CTransmissionData& key) const { return FindRecord(key); }

    // Resets out, then copies the first record whose Manufacturer and Model are
    // exactly these (letter case included) and whose NForwardGears is
    // forwardGears: 0, or -1 when none. The configuration's look-up: it asks
    // for the names as the record it was built from spelt them.
    int GetTransmission(CTransmissionData& out, const std::string& manufacturer, int forwardGears,
                        const std::string& model) const;

    // The longest Model, in characters, of the records read from CSV parts
    // since the table was made; 0 when no CSV part gave a record. A load from
    // the caches alone leaves it as it was.
    int GetMaxModelLength() const { return m_MaxModelLength; }

protected:
    // Notes the record's Model length; keeps every record.
    bool KeepParsedRecord(const CTransmissionData& record) const override;

private:
    // The hook above is the table's one sight of each record read from a CSV.
    mutable int m_MaxModelLength = 0;
};
