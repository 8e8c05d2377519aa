#pragma once
// The Customer table: the user's own records only (CustomerU.csv and
// CustomerU.dat in the user folder), empty until the first customer is
// added. It never fails the start-up. The customers dialog adds and removes
// a customer together with its address (AddCustomerWithAddress,
// DeleteCustomerWithAddress).
#include "datafiles/address_owner_table.h"
#include "datafiles/customer_data.h"

#include <string>

// Instantiated once, in customer_data_file.cpp.
extern template class CRecordTable<CCustomerData>;
extern template class CTableDataFile<CCustomerData>;
extern template class CAddressOwnerTable<CCustomerData>;

class CCustomerDataFile : public CAddressOwnerTable<CCustomerData> {
public:
    CCustomerDataFile();

    [[nodiscard]] int AddCustomer(CCustomerData& record, bool save) { return AddRecord(record, save); }
    [[nodiscard]] int ModifyCustomer(const std::string& oldName, CCustomerData& record, bool save)
    {
        CCustomerData oldKey;
        oldKey.m_Name = oldName;
        return ModifyRecord(oldKey, record, save);
    }
    [[nodiscard]] int DeleteCustomer(const std::string& name, bool save)
    {
        CCustomerData key;
        key.m_Name = name;
        return DeleteRecord(key, save);
    }
    // Resets out, then copies the customer of that name (any letter case):
    // 0, or -1 when none.
    int GetCustomer(CCustomerData& out, const std::string& name) const
    {
        CCustomerData key;
        key.m_Name = name;
        return GetRecordByKey(out, key);
    }
    CCustomerData* FindCustomer(const std::string& name) const { return FindByName(name); }

    // A customer with its address (see CAddressOwnerTable): 0, and record
    // holds its new AddressId.
    [[nodiscard]] int AddCustomerWithAddress(CCustomerData& record, const CAddress& address,
                                             CAddressDataFile& addresses, bool save)
    {
        return AddWithAddress(record, address, addresses, save);
    }
    [[nodiscard]] int ModifyCustomerWithAddress(const std::string& oldName, CCustomerData& record,
                                                const CAddress& address, CAddressDataFile& addresses,
                                                bool save)
    {
        return ModifyWithAddress(oldName, record, address, addresses, save);
    }
    [[nodiscard]] int DeleteCustomerWithAddress(const std::string& name, CAddressDataFile& addresses,
                                                bool save)
    {
        return DeleteWithAddress(name, addresses, save);
    }

    // Turns every comma of Name and Title into a blank, as adding and
    // changing a record do; the number of commas replaced.
    static int RemoveCommas(CCustomerData& record);
};
