/*
 * Compiles the AutomaticGear table's templates here, so other source files only link to them.
 */
#include "datafiles/automatic_gear_data_file.h"

#include "datafiles/table_data_file_impl.h"

template class CRecordTable<CAutomaticGearData>;
template class CTableDataFile<CAutomaticGearData>;
