#pragma once
// The TorqueConverter table: shipped data, base part only, never edited; looked
// up by ConverterNumber.
#include "datafiles/table_data_file.h"
#include "datafiles/torque_converter_data.h"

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
