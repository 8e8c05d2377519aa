#pragma once
// The AutomaticGear table: shipped data, base part only, never edited. The
// transmission walks it whole with GetFirst/GetNext for its own rows; the data
// verification reads it by index. There is no look-up by key.
#include "datafiles/automatic_gear_data.h"
#include "datafiles/table_data_file.h"

// Instantiated once, in automatic_gear_data_file.cpp.
extern template class CRecordTable<CAutomaticGearData>;
extern template class CTableDataFile<CAutomaticGearData>;

class CAutomaticGearDataFile : public CTableDataFile<CAutomaticGearData> {
public:
    CAutomaticGearDataFile() : CTableDataFile("AutomaticGear", TablePolicy::BasePart) {}
};
