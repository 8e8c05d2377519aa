#pragma once
// The TorqueConverter table: shipped data, base part only, never edited; looked
// up by ConverterNumber.
#include "datafiles/table_data_file.h"
#include "datafiles/torque_converter_data.h"

// Instantiated once, in torque_converter_data_file.cpp.
extern template class CRecordTable<CTorqueConverterData>;
extern template class CTableDataFile<CTorqueConverterData>;

class CTorqueConverterDataFile : public CTableDataFile<CTorqueConverterData> {
public:
    CTorqueConverterDataFile() : CTableDataFile("TorqueConverter", TablePolicy::BasePart) {}

    // Resets out, then copies the first converter in table order with that
    // number: 0, or -1 when none.
    int GetTorqueConverter(CTorqueConverterData& out, int converterNumber) const
    {
        CTorqueConverterData key;
        key.m_ConverterNumber = converterNumber;
        return GetRecordByKey(out, key);
    }
};
