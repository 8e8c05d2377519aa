/*
 * Instantiates the Address table's templates once, for every includer of its header.
 */
#include "datafiles/address_data_file.h"

#include "datafiles/table_data_file_impl.h"

template class CRecordTable<CAddressData>;
template class CTableDataFile<CAddressData>;
