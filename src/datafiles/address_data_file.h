#pragma once
// The Address table: the user's own records only (AddressU.csv and
// AddressU.dat in the user folder). It never fails the start-up; when neither
// file gives an address it starts with the company's own, AddressId 100
// "QVR".
#include "datafiles/address_data.h"
#include "datafiles/table_data_file.h"

// Instantiated once, in address_data_file.cpp.
extern template class CRecordTable<CAddressData>;
extern template class CTableDataFile<CAddressData>;

class CAddressDataFile : public CTableDataFile<CAddressData> {
public:
    // The address the table starts with, which the default user has.
    static constexpr int DEFAULT_ADDRESS_ID = 100;

    CAddressDataFile() : CTableDataFile("Address", TablePolicy::UserPartOnly) {}

    [[nodiscard]] int AddAddress(CAddressData& record, bool save) { return AddRecord(record, save); }
    [[nodiscard]] int ModifyAddress(const CAddressData& oldKey, CAddressData& record, bool save)
    {
        return ModifyRecord(oldKey, record, save);
    }
    [[nodiscard]] int DeleteAddress(const CAddressData& key, bool save) { return DeleteRecord(key, save); }
    // Resets out, then copies the address with that id: 0, or -1 when none.
    int GetAddress(CAddressData& out, int addressId) const
    {
        CAddressData key;
        key.m_AddressId = addressId;
        return GetRecordByKey(out, key);
    }
    CAddressData* FindAddress(const CAddressData& key) const { return FindRecord(key); }
    // The largest AddressId of the table; -1 when it is empty.
    int GetMaxAddressId() const
    {
        int largest = -1;
        for (const auto& record : m_MasterList)
            if (record && record->m_AddressId > largest)
                largest = record->m_AddressId;
        return largest;
    }

protected:
    // The owner tables put an address back when a change of both fails.
    template <class> friend class CAddressOwnerTable;

    bool MakeDefaultRecord(CAddressData& record) const override
    {
        record.m_AddressId = DEFAULT_ADDRESS_ID;
        record.m_CompanyName = "QVR";
        return true;
    }
    int GeneratedIdOf(const CAddressData& record) const override { return record.m_AddressId; }
    void SetGeneratedId(CAddressData& record, int id) const override { record.m_AddressId = id; }
};
