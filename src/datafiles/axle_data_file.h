#pragma once
// The Axle table: a base part shipped in the data folder and a user part where
// the axle editor adds records. Records are walked with GetFirst/GetNext, base
// records first.
#include "datafiles/axle_data.h"
#include "datafiles/table_data_file.h"

#include <string>

// Instantiated once, in axle_data_file.cpp.
extern template class CRecordTable<CAxleData>;
extern template class CTableDataFile<CAxleData>;

class CAxleDataFile : public CTableDataFile<CAxleData> {
public:
    CAxleDataFile() : CTableDataFile("Axle", TablePolicy::BaseAndUserParts) {}

    [[nodiscard]] int AddAxle(CAxleData& record, bool save) { return AddRecord(record, save); }
    [[nodiscard]] int ModifyAxle(const CAxleData& oldKey, CAxleData& record, bool save)
    {
        return ModifyRecord(oldKey, record, save);
    }
    [[nodiscard]] int DeleteAxle(const CAxleData& key, bool save) { return DeleteRecord(key, save); }
    CAxleData* FindAxle(const CAxleData& key) const { return FindRecord(key); }

    // Whether some ratio exists for that manufacturer (any letter case) and
    // number of drive axles.
    bool HasAxle(const std::string& manufacturer, int nDriveAxles) const;
};
