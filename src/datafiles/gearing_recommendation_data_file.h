#pragma once
// The GearingRecommendation table: shipped data, base part only, read by index
// (the data verification test walks it until GetRecord fails).
#include "datafiles/gearing_recommendation_data.h"
#include "datafiles/table_data_file.h"

// Instantiated once, in gearing_recommendation_data_file.cpp.
extern template class CRecordTable<CGearingRecommendationData>;
extern template class CTableDataFile<CGearingRecommendationData>;

class CGearingRecommendationDataFile : public CTableDataFile<CGearingRecommendationData> {
public:
    CGearingRecommendationDataFile() : CTableDataFile("GearingRecommendation", TablePolicy::BasePart) {}
};
