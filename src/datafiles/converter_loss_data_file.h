#pragma once
// The ConverterLoss table: shipped data, base part only, never edited; looked
// up by TransmissionNumber.
#include "datafiles/converter_loss_data.h"
#include "datafiles/table_data_file.h"

// Instantiated once, in converter_loss_data_file.cpp.
extern template class CRecordTable<CConverterLossData>;
extern template class CTableDataFile<CConverterLossData>;

class CConverterLossDataFile : public CTableDataFile<CConverterLossData> {
public:
    CConverterLossDataFile() : CTableDataFile("ConverterLoss", TablePolicy::BasePart) {}

    // Resets out, then copies the first row in table order for that
    // transmission: 0, or -1 when none.
    int GetConverterLoss(CConverterLossData& out, int transmissionNumber) const
    {
        CConverterLossData key;
        key.m_TransmissionNumber = transmissionNumber;
        return GetRecordByKey(out, key);
    }
};
