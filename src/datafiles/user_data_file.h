#pragma once
// The User table: the user's own records only (UserU.csv and UserU.dat in the
// user folder). It never fails the start-up; when neither file gives a user
// it starts with "guest" (US customary units, the default address, the
// welcome screen on). Users are added and removed together with their
// addresses (AddUserWithAddress, DeleteUserWithAddress).
#include "datafiles/address_owner_table.h"
#include "datafiles/user_data.h"

#include <string>

// Instantiated once, in user_data_file.cpp.
extern template class CRecordTable<CUserData>;
extern template class CTableDataFile<CUserData>;
extern template class CAddressOwnerTable<CUserData>;

class CUserDataFile : public CAddressOwnerTable<CUserData> {
public:
    CUserDataFile();

    [[nodiscard]] int AddUser(CUserData& record, bool save) { return AddRecord(record, save); }
    // At logout the user's units and welcome flag come back this way, saved.
    [[nodiscard]] int ModifyUser(const std::string& oldName, CUserData& record, bool save)
    {
        CUserData oldKey;
        oldKey.m_Name = oldName;
        return ModifyRecord(oldKey, record, save);
    }
    [[nodiscard]] int DeleteUser(const std::string& name, bool save)
    {
        CUserData key;
        key.m_Name = name;
        return DeleteRecord(key, save);
    }
    // Resets out, then copies the user of that name (any letter case): 0, or
    // -1 when none.
    int GetUser(CUserData& out, const std::string& name) const
    {
        CUserData key;
        key.m_Name = name;
        return GetRecordByKey(out, key);
    }
    CUserData* FindUser(const std::string& name) const { return FindByName(name); }

    // A user with its address (see CAddressOwnerTable): 0, and record holds
    // its new AddressId.
    [[nodiscard]] int AddUserWithAddress(CUserData& record, const CAddress& address,
                                         CAddressDataFile& addresses, bool save)
    {
        return AddWithAddress(record, address, addresses, save);
    }
    [[nodiscard]] int ModifyUserWithAddress(const std::string& oldName, CUserData& record,
                                            const CAddress& address, CAddressDataFile& addresses, bool save)
    {
        return ModifyWithAddress(oldName, record, address, addresses, save);
    }
    [[nodiscard]] int DeleteUserWithAddress(const std::string& name, CAddressDataFile& addresses, bool save)
    {
        return DeleteWithAddress(name, addresses, save);
    }

protected:
    bool MakeDefaultRecord(CUserData& record) const override;
};
