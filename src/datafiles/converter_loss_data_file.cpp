/*
 * Compiles the ConverterLoss table's templates once; its header declares them extern.
 */
#include "datafiles/converter_loss_data_file.h"

#include "datafiles/table_data_file_impl.h"

template class CRecordTable<CConverterLossData>;
template class CTableDataFile<CConverterLossData>;
