/*
 * Moves the address lines between a CAddress, an address record and a storage stream; reading and
 * writing share one stream name, so each finds what the other wrote.
 */
#include "datafiles/address.h"

#include "datafiles/address_data.h"
#include "datafiles/record_stream.h"

namespace {
constexpr char ADDRESS_STREAM_NAME[] = "Address";
}

int CAddress::SetFromAddressData(const CAddressData& record)
{
    m_Lines = {record.m_CompanyName, record.m_Line1, record.m_Line2, record.m_City,
               std::string(),        record.m_State, record.m_Zip,   record.m_PhoneNumber};
    return 0;
}

int CAddress::CopyToAddressData(CAddressData& record) const
{
    record.m_CompanyName = m_Lines[0];
    record.m_Line1 = m_Lines[1];
    record.m_Line2 = m_Lines[2];
    record.m_City = m_Lines[3];
    record.m_State = m_Lines[5];
    record.m_Zip = m_Lines[6];
    record.m_PhoneNumber = m_Lines[7];
    return 0;
}

HRESULT CAddress::ReadFromStorage(CStorageHelper& storage)
{
    return ReadRecordStream(storage, ADDRESS_STREAM_NAME, *this);
}

HRESULT CAddress::WriteToStorage(CStorageHelper& storage) const
{
    return WriteRecordStream(storage, ADDRESS_STREAM_NAME, *this);
}
