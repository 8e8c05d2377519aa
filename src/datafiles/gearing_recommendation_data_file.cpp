/*
 * Gives the gearing recommendation table its one explicit template instantiation.
 */
#include "datafiles/gearing_recommendation_data_file.h"

#include "datafiles/table_data_file_impl.h"

template class CRecordTable<CGearingRecommendationData>;
template class CTableDataFile<CGearingRecommendationData>;
