/*
 * Holds the one place where the tire table's templates are compiled.
 */
#include "datafiles/tire_data_file.h"

#include "datafiles/table_data_file_impl.h"

template class CRecordTable<CTireData>;
template class CTableDataFile<CTireData>;
