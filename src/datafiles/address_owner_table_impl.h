#pragma once
// The changes of CAddressOwnerTable (address_owner_table.h) that touch both
// tables. Included by the source file of each owner table, which
// instantiates them for its record.
#include "datafiles/address_owner_table.h"

#include "datafiles/record_codec.h"
#include "datafiles/table_data_file_impl.h"

#include <optional>

template <class TRecord>
int CAddressOwnerTable<TRecord>::AddWithAddress(TRecord& owner, const CAddress& block,
                                                CAddressDataFile& addresses, bool save)
{
    TRecord candidate(owner);
    record_codec::CCommaReplacer replacer;
    candidate.Describe(replacer);
    if (this->FindRecord(candidate)) {
        ShowAddressOwnerMessage(m_Texts.exists, candidate.m_Name);
        return ADD_KEY_EXISTS;
    }
    CAddressData address;
    block.CopyToAddressData(address);
    address.m_AddressId = addresses.GetMaxAddressId() + 1;
    candidate.m_AddressId = address.m_AddressId;
    if (const std::string problem = CAddressDataFile::FitProblem(address); !problem.empty()) {
        ShowAddressOwnerMessage(IDS_OWNER_ADDRESS_DOES_NOT_FIT, candidate.m_Name, problem);
        return RECORD_DOES_NOT_FIT;
    }
    if (const std::string problem = Base::FitProblem(candidate); !problem.empty()) {
        ShowAddressOwnerMessage(IDS_OWNER_DOES_NOT_FIT, candidate.m_Name, problem);
        return RECORD_DOES_NOT_FIT;
    }

    if (const int added = addresses.AddAddress(address, false); added != DF_SUCCESS) {
        ShowAddressOwnerMessage(IDS_OWNER_NOT_ADDED, candidate.m_Name, NoMemoryText());
        return added;
    }
    if (const int added = this->AddRecord(candidate, false); added != DF_SUCCESS) {
        // Just added, so it is there to delete.
        static_cast<void>(addresses.DeleteAddress(address, false));
        ShowAddressOwnerMessage(IDS_OWNER_NOT_ADDED, candidate.m_Name, NoMemoryText());
        return added;
    }
    if (!save) {
        candidate.CopyTo(owner);
        return DF_SUCCESS;
    }
    // Another program took the id meanwhile: the owner follows its address
    // before its own save.
    TRecord* added = this->FindRecord(candidate); // added above, so it is there
    const auto followAddress = [&] { added->m_AddressId = addresses.RenumberedId(address.m_AddressId); };
    // The address's files take their places first, so that a program killed
    // in between leaves an address of nobody rather than an owner without
    // one. A save refused changes neither file and is told once.
    if (!SaveUserPartsTogether(addresses, *this, followAddress)) {
        // Each was just added, so it is there to delete.
        static_cast<void>(this->DeleteRecord(candidate, false));
        static_cast<void>(addresses.DeleteAddress(address, false));
        return ADD_SAVE_FAILED;
    }
    candidate.m_AddressId = addresses.RenumberedId(address.m_AddressId);
    candidate.CopyTo(owner);
    return DF_SUCCESS;
}

template <class TRecord>
int CAddressOwnerTable<TRecord>::DeleteWithAddress(const std::string& name, CAddressDataFile& addresses,
                                                   bool save)
{
    const TRecord* found = FindByName(name);
    if (!found) {
        ShowAddressOwnerMessage(m_Texts.notFound, name);
        return DELETE_NOT_FOUND;
    }
    const TRecord owner(*found);
    const int ownerIndex = this->m_MasterList.IndexOf(found);
    const RecordPart ownerPart = this->PartOf(found);
    CAddressData addressKey;
    addressKey.m_AddressId = owner.m_AddressId;
    std::optional<CAddressData> address;
    int addressIndex = -1;
    if (const CAddressData* own = addresses.FindAddress(addressKey)) {
        address = *own;
        addressIndex = addresses.m_MasterList.IndexOf(own);
    }

    // Both were found above, so deleting them from memory cannot fail.
    static_cast<void>(this->DeleteRecord(owner, false));
    if (address)
        static_cast<void>(addresses.DeleteAddress(*address, false));
    if (!save)
        return DF_SUCCESS;

    // The owner's files take their places first, so that a program killed
    // in between leaves an address of nobody rather than an owner without
    // one. A save refused changes neither file and is told once.
    const bool saved = address ? SaveUserPartsTogether(*this, addresses) : this->WriteBinaryFile() == 0;
    if (!saved) {
        // Only a record that cannot be allocated is refused by the undo.
        if (address)
            static_cast<void>(addresses.RestoreRecord(*address, addressIndex, RecordPart::User));
        static_cast<void>(this->RestoreRecord(owner, ownerIndex, ownerPart));
        return DELETE_SAVE_FAILED;
    }
    return DF_SUCCESS;
}

template <class TRecord>
int CAddressOwnerTable<TRecord>::ModifyWithAddress(const std::string& oldName, TRecord& owner,
                                                   const CAddress& block, CAddressDataFile& addresses,
                                                   bool save)
{
    const TRecord* found = FindByName(oldName);
    if (!found) {
        ShowAddressOwnerMessage(m_Texts.notFound, oldName);
        return MODIFY_NOT_FOUND;
    }
    const TRecord before(*found);
    CAddressData addressKey;
    addressKey.m_AddressId = before.m_AddressId;
    const CAddressData* ownAddress = addresses.FindAddress(addressKey);
    if (!ownAddress) {
        ShowAddressOwnerMessage(IDS_OWNER_ADDRESS_MISSING, before.m_Name);
        return MODIFY_NOT_FOUND;
    }
    const CAddressData addressBefore(*ownAddress);

    TRecord candidate(owner);
    record_codec::CCommaReplacer replacer;
    candidate.Describe(replacer);
    candidate.m_AddressId = before.m_AddressId;
    if (const TRecord* holder = this->FindRecord(candidate); holder && holder != found)
        return MODIFY_KEY_TAKEN;
    CAddressData address(addressBefore);
    block.CopyToAddressData(address);
    if (const std::string problem = CAddressDataFile::FitProblem(address); !problem.empty()) {
        ShowAddressOwnerMessage(IDS_OWNER_ADDRESS_DOES_NOT_FIT, candidate.m_Name, problem);
        return RECORD_DOES_NOT_FIT;
    }
    if (const std::string problem = Base::FitProblem(candidate); !problem.empty()) {
        ShowAddressOwnerMessage(IDS_OWNER_DOES_NOT_FIT, candidate.m_Name, problem);
        return RECORD_DOES_NOT_FIT;
    }

    // Checked whole above, so neither change in memory can fail.
    static_cast<void>(this->ModifyRecord(before, candidate, false));
    static_cast<void>(addresses.ModifyAddress(addressBefore, address, false));
    if (!save) {
        candidate.CopyTo(owner);
        return DF_SUCCESS;
    }

    // A save refused changes neither file and is told once.
    if (!SaveUserPartsTogether(*this, addresses)) {
        // Each was just changed, so each change can be made back.
        TRecord restored(before);
        static_cast<void>(this->ModifyRecord(candidate, restored, false));
        CAddressData restoredAddress(addressBefore);
        static_cast<void>(addresses.ModifyAddress(address, restoredAddress, false));
        return MODIFY_SAVE_FAILED;
    }
    candidate.CopyTo(owner);
    return DF_SUCCESS;
}
