/*
 * Sets up the user table with its two message texts and supplies the fallback guest record.
 */
#include "datafiles/user_data_file.h"

#include "datafiles/address_owner_table_impl.h"
#include "datafiles/string_ids.h"

namespace {
} // namespace

CUserDataFile::CUserDataFile()
    : CAddressOwnerTable("User", ADDRESS_OWNER_TEXTS{IDS_USER_EXISTS, IDS_NO_SUCH_USER})
{
}

bool CUserDataFile::MakeDefaultRecord(CUserData& record) const
{
    // Only these three fields are set; title and units keep what the passed record holds.
    record.m_Name = "guest";
    record.m_AddressId = CAddressDataFile::DEFAULT_ADDRESS_ID;
    record.m_EnableWelcome = true;
    return true;
}

template class CRecordTable<CUserData>;
template class CTableDataFile<CUserData>;
template class CAddressOwnerTable<CUserData>;
