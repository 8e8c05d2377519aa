/*
 * Saves and restores a driveline as one record stream, with the same stream name in both
 * directions.
 */
#include "datafiles/driveline_data.h"

#include "datafiles/driveline_constants.h"
#include "datafiles/record_stream.h"

HRESULT CDrivelineData::WriteToStorage(CStorageHelper& storage) const
{
    return WriteRecordStream(storage, DRIVELINE_STREAM_NAME, *this);
}

HRESULT CDrivelineData::ReadFromStorage(CStorageHelper& storage)
{
    return ReadRecordStream(storage, DRIVELINE_STREAM_NAME, *this);
}
