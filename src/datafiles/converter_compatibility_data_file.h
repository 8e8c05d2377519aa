#pragma once
// The ConverterCompatibility table: shipped data, base part only, never edited.
// It answers which automatic transmissions and which torque converters an
// engine may have in a vocation. An engine with a cruise rating asks for both
// of its ratings at once (both true, engineId2 the cruise rating's EngineId):
// the answer is what the first rating is allowed, less what the second is not.
// An empty table allows nothing.
#include "datafiles/converter_compatibility_data.h"
#include "datafiles/table_data_file.h"

#include <cstdint>
#include <vector>

// Instantiated once, in converter_compatibility_data_file.cpp.
extern template class CRecordTable<CConverterCompatibilityData>;
extern template class CTableDataFile<CConverterCompatibilityData>;

class CConverterCompatibilityDataFile : public CTableDataFile<CConverterCompatibilityData> {
public:
    CConverterCompatibilityDataFile() : CTableDataFile("ConverterCompatibility", TablePolicy::BasePart) {}

    // 0 when a row has all four values, else -1.
    int IsCompatible(int veltaId, int engineId, int transmissionNumber, int converterNumber) const;

    // Appends the TransmissionNumber of every row for veltaId and engineId1, in
    // table order and as often as rows list it. With both, every number of
    // transmissions that no row for veltaId and engineId2 lists is then
    // removed. Returns 0.
    int GetCompatibleTransmissions(int veltaId, bool both, int engineId1, int engineId2,
                                   std::vector<std::uint16_t>& transmissions) const;

    // Appends a copy of every row for veltaId, engineId1 and transmissionNumber,
    // in table order. With both, every row of converters whose ConverterNumber
    // no row for veltaId, engineId2 and transmissionNumber has is then removed;
    // the rows that stay keep engineId1's name, stall speed and stall torque.
    // Returns 0.
    int GetCompatibleConverters(int veltaId, bool both, int engineId1, int engineId2, int transmissionNumber,
                                std::vector<CConverterCompatibilityData>& converters) const;
};
