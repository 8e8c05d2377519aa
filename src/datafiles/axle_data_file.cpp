/*
 * Instantiates the Axle table's templates and tells whether a manufacturer has an axle count.
 */
#include "datafiles/axle_data_file.h"

#include "datafiles/table_data_file_impl.h"

bool CAxleDataFile::HasAxle(const std::string& manufacturer, int nDriveAxles) const
{
    // A key look-up would need a ratio too, so this scans for the other two fields.
    return findFirst([&](const CAxleData& r) {
               return r.m_NDriveAxles == nDriveAxles &&
                      record_codec::EqualsNoCase(r.m_Manufacturer, manufacturer);
           }) != nullptr;
}

template class CRecordTable<CAxleData>;
template class CTableDataFile<CAxleData>;
