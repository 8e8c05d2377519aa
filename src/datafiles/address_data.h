#pragma once
// One postal address of the Address table, named by AddressId from the
// customer and user records. New ids are the table's largest plus one.
#include "datafiles/record_fields.h"

#include <string>

class CAddressData {
public:
    void Reset() { *this = CAddressData(); }
    void CopyTo(CAddressData& other) const { other = *this; }

    int m_AddressId = -1;      // the key; 0 to 65535 in the cache
    std::string m_CompanyName; // at most 40 bytes in the cache
    std::string m_Line1;       // 40
    std::string m_Line2;       // 40
    std::string m_City;        // 40
    std::string m_State;       // 40
    std::string m_Zip;         // 20
    std::string m_PhoneNumber; // 20

    template <class V> void Describe(V& v)
    {
        v.Int("AddressId", m_AddressId, CacheInt::U16, FIELD_KEY);
        v.Text("CompanyName", m_CompanyName, 41);
        v.Text("Line1", m_Line1, 41);
        v.Text("Line2", m_Line2, 41);
        v.Text("City", m_City, 41);
        v.Text("State", m_State, 41);
        v.Text("Zip", m_Zip, 21);
        v.Text("PhoneNumber", m_PhoneNumber, 21);
    }
};
