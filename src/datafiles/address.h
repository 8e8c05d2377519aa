#pragma once
// The eight-line address block that customers, users and report headers pass
// around: 0 company, 1 and 2 address lines, 3 city, 4 a fifth line that the
// Address table does not hold, 5 state, 6 zip code, 7 phone number. A
// configuration document keeps the customer's block as the "Address" stream
// of its "Customer" storage.
#include "foundation/hresult.h"

#include <array>
#include <string>

class CAddressData;
class CStorageHelper;

class CAddress {
public:
    static constexpr int LINE_COUNT = 8;

    // Lines 0 to 3 and 5 to 7 from the record; line 4 emptied. 0.
    int SetFromAddressData(const CAddressData& record);
    // The reverse; line 4 is dropped and the record's AddressId left as it
    // was. 0.
    int CopyToAddressData(CAddressData& record) const;
    void Copy(const CAddress& other) { m_Lines = other.m_Lines; }
    const std::array<std::string, LINE_COUNT>& GetLines() const { return m_Lines; }

    // Reads the "Address" stream of storage, the eight lines in order. A
    // storage without one is no error: S_OK, the lines left as they were.
    // Otherwise the result of the last read made; lines after a failed read
    // keep their values.
    HRESULT ReadFromStorage(CStorageHelper& storage);
    // Creates the "Address" stream in storage (replacing one of that name) and
    // writes the eight lines: E_FAIL when the stream cannot be created, else
    // the result of the last write made.
    HRESULT WriteToStorage(CStorageHelper& storage) const;

    std::array<std::string, LINE_COUNT> m_Lines;

    // The lines as the stream holds them, each a counted string. The widths
    // are those of the Address table's fields; the stream does not limit them.
    template <class V>
    void Describe(V& v)
    {
        v.Text("CompanyName", m_Lines[0], 41);
        v.Text("Line1", m_Lines[1], 41);
        v.Text("Line2", m_Lines[2], 41);
        v.Text("City", m_Lines[3], 41);
        v.Text("Line5", m_Lines[4], 41);
        v.Text("State", m_Lines[5], 41);
        v.Text("Zip", m_Lines[6], 21);
        v.Text("PhoneNumber", m_Lines[7], 21);
    }
};
