/*
 * Holds the one place where the torque converter table's templates are compiled.
 */
#include "datafiles/torque_converter_data_file.h"

#include "datafiles/table_data_file_impl.h"

template class CRecordTable<CTorqueConverterData>;
template class CTableDataFile<CTorqueConverterData>;
