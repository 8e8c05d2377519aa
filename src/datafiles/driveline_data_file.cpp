/*
 * Instantiates the driveline table templates here, as the header's extern declarations expect.
 */
#include "datafiles/driveline_data_file.h"

#include "datafiles/table_data_file_impl.h"

template class CRecordTable<CDrivelineData>;
template class CTableDataFile<CDrivelineData>;
