#include "datafiles/cp_engine_data_file.h"

#include "datafiles/table_data_file_impl.h"

template class CRecordTable<CCPEngineData>;
template class CTableDataFile<CCPEngineData>;
