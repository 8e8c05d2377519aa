#pragma once
// The CPEngine table of cruise-power pairs: base part shipped, user part in the
// user folder. Read by the engine selection and the engine model; pairs are
// only deleted here (the engine editor removes a selected pair).
#include "datafiles/cp_engine_data.h"
#include "datafiles/table_data_file.h"

// Instantiated once, in cp_engine_data_file.cpp.
extern template class CRecordTable<CCPEngineData>;
extern template class CTableDataFile<CCPEngineData>;

class CCPEngineDataFile : public CTableDataFile<CCPEngineData> {
public:
    CCPEngineDataFile() : CTableDataFile("CPEngine", TablePolicy::BaseAndUserParts) {}

    // Deletes the first pair with key's CruiseRatingID: 0; -1 none; -2 saving failed.
    [[nodiscard]] int DeleteCPEngine(const CCPEngineData& key, bool save) { return DeleteRecord(key, save); }
    // Deletes the first pair with that CruiseRatingID and saves. A save that
    // fails puts the pair back where it was, so that the table still holds
    // what its files hold: 0, DELETE_NOT_FOUND or DELETE_SAVE_FAILED.
    [[nodiscard]] int DeleteCPEngineAndSave(int cruiseRatingId);
};
