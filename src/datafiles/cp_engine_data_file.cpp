/*
 * Wraps the id in an otherwise default record, because DeleteRecord takes its key as a whole
 * record.
 */
#include "datafiles/cp_engine_data_file.h"

#include "datafiles/table_data_file_impl.h"

int CCPEngineDataFile::DeleteCPEngineAndSave(int cruiseRatingId)
{
    CCPEngineData key;
    key.m_CruiseRatingID = cruiseRatingId;
    return DeleteRecord(key, true);
}

template class CRecordTable<CCPEngineData>;
template class CTableDataFile<CCPEngineData>;
