#include "datafiles/table_data_file.h"

#include "datafiles/data_file_results.h"

int UserCsvFlags(int partResult, bool headerRead, bool noRecord)
{
    int flags = 0;
    if (partResult == PART_NOT_OPENED)
        flags |= CSV_NOT_OPENED;
    else if (!headerRead || partResult == PART_BAD_HEADER)
        flags |= CSV_NO_HEADER;
    if (partResult == PART_READ_ERROR)
        flags |= CSV_READ_ERROR;
    if (noRecord)
        flags |= CSV_NO_RECORD;
    return flags;
}

int UserCacheFlags(int partResult, bool noRecord)
{
    int flags = 0;
    if (partResult == PART_NOT_OPENED)
        flags |= CACHE_NOT_OPENED;
    else if (partResult == PART_BAD_HEADER)
        flags |= CACHE_BAD_HEADER;
    else if (partResult == PART_READ_ERROR || partResult == PART_BAD_RECORD)
        flags |= CACHE_READ_ERROR;
    if (noRecord)
        flags |= CACHE_NO_RECORD;
    return flags;
}

bool IsDamagedCsvPart(int partResult)
{
    return partResult == PART_BAD_HEADER || partResult == PART_BAD_RECORD || partResult == PART_READ_ERROR;
}
