#pragma once
// One customer of the Customer table: a name (the key, without regard to
// letter case), a title and the id of the customer's address.
#include "datafiles/record_fields.h"

#include <string>

class CCustomerData {
public:
    void Reset() { *this = CCustomerData(); }
    void CopyTo(CCustomerData& other) const { other = *this; }

    std::string m_Name;   // at most 30 bytes in the cache
    std::string m_Title;  // at most 30 bytes in the cache
    int m_AddressId = -1; // a record of the Address table

    template <class V> void Describe(V& v)
    {
        v.Text("Name", m_Name, 31, FIELD_KEY | FIELD_NOCASE);
        v.Text("Title", m_Title, 31);
        v.Int("AddressId", m_AddressId, CacheInt::U16, FIELD_ID);
    }
};
