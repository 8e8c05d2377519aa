/*
 * Instantiates the table templates that the header declares extern for route categories.
 */
#include "datafiles/route_category_data_file.h"

#include "datafiles/table_data_file_impl.h"

template class CRecordTable<CRouteCategoryData>;
template class CTableDataFile<CRouteCategoryData>;
template class CRouteTableDataFile<CRouteCategoryData>;
