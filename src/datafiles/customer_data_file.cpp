/*
 * Gives the Customer table its name and message ids, and blanks the commas in a record's texts.
 */
#include "datafiles/customer_data_file.h"

#include "datafiles/address_owner_table_impl.h"
#include "datafiles/string_ids.h"

#include <algorithm>

namespace {
} // namespace

CCustomerDataFile::CCustomerDataFile()
    : CAddressOwnerTable("Customer", ADDRESS_OWNER_TEXTS{IDS_CUSTOMER_EXISTS, IDS_NO_SUCH_CUSTOMER})
{
}

int CCustomerDataFile::RemoveCommas(CCustomerData& record)
{
    // Counted before the replacer runs, since afterwards no comma is left to count: Name "Lee,
    // Ann" with Title "a,b" returns 2.
    const auto commas = std::count(record.m_Name.begin(), record.m_Name.end(), ',') +
                        std::count(record.m_Title.begin(), record.m_Title.end(), ',');
    record_codec::CCommaReplacer replacer;
    record.Describe(replacer);
    return static_cast<int>(commas);
}

template class CRecordTable<CCustomerData>;
template class CTableDataFile<CCustomerData>;
template class CAddressOwnerTable<CCustomerData>;
