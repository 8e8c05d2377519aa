#pragma once
// The Tire table: shipped tires in the base part, the tire editor's in the
// user part. The tire dialogs list the models of one type with
// GetFirst/GetNext and fetch the chosen one again by its index with
// GetRecord, so records keep their order (base first, then the user's, then
// those added since).
#include "datafiles/table_data_file.h"
#include "datafiles/tire_data.h"

// Instantiated once, in tire_data_file.cpp.
extern template class CRecordTable<CTireData>;
extern template class CTableDataFile<CTireData>;

class CTireDataFile : public CTableDataFile<CTireData> {
public:
    CTireDataFile() : CTableDataFile("Tire", TablePolicy::BaseAndUserParts) {}

    [[nodiscard]] int AddTire(CTireData& record, bool save) { return AddRecord(record, save); }
    [[nodiscard]] int ModifyTire(const CTireData& oldKey, CTireData& record, bool save)
    {
        return ModifyRecord(oldKey, record, save);
    }
    [[nodiscard]] int DeleteTire(const CTireData& key, bool save) { return DeleteRecord(key, save); }
    // The first tire of key's Type whose Model equals key's in any letter case.
    CTireData* FindTire(const CTireData& key) const { return FindRecord(key); }
};
