#include "datafiles/cp_engine_data_file.h"

#include "datafiles/table_data_file_impl.h"

int CCPEngineDataFile::DeleteCPEngineAndSave(int cruiseRatingId)
{
    CCPEngineData key;
    key.m_CruiseRatingID = cruiseRatingId;
    const CCPEngineData* found = FindRecord(key);
    if (!found)
        return DELETE_NOT_FOUND;
    const CCPEngineData removed(*found);
    const int index = m_MasterList.IndexOf(found);
    const bool userPart = IsUserRecord(found);
    DeleteRecord(removed, false);
    if (WriteBinaryFile() == 0)
        return DF_SUCCESS;
    RestoreRecord(removed, index, userPart);
    return DELETE_SAVE_FAILED;
}

template class CRecordTable<CCPEngineData>;
template class CTableDataFile<CCPEngineData>;
