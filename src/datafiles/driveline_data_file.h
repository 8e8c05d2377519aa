#pragma once
// The Driveline table: shipped drivelines in the base part, the user's in the
// user part. Nothing edits it after the start-up load; the driveline dialog
// takes the whole set at once and groups it by maker.
#include "datafiles/driveline_constants.h"
#include "datafiles/driveline_data.h"
#include "datafiles/table_data_file.h"

#include <vector>

// Instantiated once, in driveline_data_file.cpp.
extern template class CRecordTable<CDrivelineData>;
extern template class CTableDataFile<CDrivelineData>;

class CDrivelineDataFile : public CTableDataFile<CDrivelineData> {
public:
    // The CSV header has a blank after each comma, unlike the record lines.
    CDrivelineDataFile()
        : CTableDataFile("Driveline", TablePolicy::BaseAndUserParts, DRIVELINE_CSV_HEADER.c_str())
    {
    }

    // Copies of every driveline: the base records, then the user's, each part
    // in file order.
    std::vector<CDrivelineData> GetDrivelines() const
    {
        std::vector<CDrivelineData> drivelines;
        drivelines.reserve(static_cast<std::size_t>(m_MasterList.GetCount()));
        for (const auto& record : m_MasterList)
            if (record)
                drivelines.push_back(*record);
        return drivelines;
    }
};
