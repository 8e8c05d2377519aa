#pragma once
// The eight-line address block that customers, users and report headers pass
// around: 0 company, 1 and 2 address lines, 3 city, 4 a fifth line that the
// Address table does not hold, 5 state, 6 zip code, 7 phone number. A
// configuration document keeps the customer's block as the "Address" stream
// of its "Customer" storage.
//
// The block lives here, below the data files, because the current user and
// customer carry one and every layer reads them; the conversions to and from
// the Address table's record are templates for that reason alone.
#include "foundation/hresult.h"

#include <array>
#include <string>

class CStorageHelper;

class CAddress {
public:
    static constexpr int LINE_COUNT = 8;

    // Lines 0 to 3 and 5 to 7 from the Address table's record; line 4
    // emptied.
    template <class TAddressData> void SetFromAddressData(const TAddressData& record)
    {
        m_Lines = {record.m_CompanyName, record.m_Line1, record.m_Line2, record.m_City,
                   std::string(),        record.m_State, record.m_Zip,   record.m_PhoneNumber};
    }
    // The reverse; line 4 is dropped and the record's AddressId left as it
    // was.
    template <class TAddressData> void CopyToAddressData(TAddressData& record) const
    {
        record.m_CompanyName = m_Lines[0];
        record.m_Line1 = m_Lines[1];
        record.m_Line2 = m_Lines[2];
        record.m_City = m_Lines[3];
        record.m_State = m_Lines[5];
        record.m_Zip = m_Lines[6];
        record.m_PhoneNumber = m_Lines[7];
    }
    void Copy(const CAddress& other) { m_Lines = other.m_Lines; }
    const std::array<std::string, LINE_COUNT>& GetLines() const { return m_Lines; }
    const std::string& Company() const { return m_Lines[0]; }

    // Reads the "Address" stream of storage, the eight lines in order, each a
    // counted string. A storage without one is no error: S_OK, the lines left
    // as they were; one that is there but cannot be opened is
    // STG_E_READFAULT. Otherwise the result of the last read made; lines
    // after a failed read keep their values.
    [[nodiscard]] HRESULT ReadFromStorage(CStorageHelper& storage);
    // Creates the "Address" stream in storage (replacing one of that name) and
    // writes the eight lines: E_FAIL when the stream cannot be created, else
    // the result of the last write made.
    [[nodiscard]] HRESULT WriteToStorage(CStorageHelper& storage) const;

    bool operator==(const CAddress&) const = default;

    std::array<std::string, LINE_COUNT> m_Lines;
};
