#pragma once
// The FuelMap table: shipped data, base part only, looked up by map name.
#include "datafiles/fuel_map_data.h"
#include "datafiles/table_data_file.h"

// Instantiated once, in fuel_map_data_file.cpp.
extern template class CRecordTable<CFuelMapData>;
extern template class CTableDataFile<CFuelMapData>;

class CFuelMapDataFile : public CTableDataFile<CFuelMapData> {
public:
    CFuelMapDataFile() : CTableDataFile("FuelMap", TablePolicy::BasePart) {}

    // Resets out, then copies the first map named name (any letter case):
    // 0, or -1 when none.
    int GetFuelMap(CFuelMapData& out, const std::string& name) const
    {
        CFuelMapData key;
        key.m_FuelMap = name;
        return GetRecordByKey(out, key);
    }
};
