/*
 * Instantiates the fuel map table templates, whose member definitions the implementation header
 * supplies.
 */
#include "datafiles/fuel_map_data_file.h"

#include "datafiles/table_data_file_impl.h"

template class CRecordTable<CFuelMapData>;
template class CTableDataFile<CFuelMapData>;
