#pragma once
// A table whose records each own an address of the Address table by its
// AddressId: the customers and the users. Adding one takes a new address
// with it, removing one removes its address; the two tables change together
// or not at all.
//
// Each change is checked whole before anything changes (the key, and that
// both records fit their caches); then both tables change in memory and, when
// saved, the address file is written before the owner's when adding and
// after it when removing, so that the files never hold an owner whose
// address is missing. When a step fails, both tables are put back as they
// were (and written again when they had been written), the caller gets the
// failure code and the message sink a text that names the record and what
// went wrong.
#include "datafiles/address.h"
#include "datafiles/address_data_file.h"
#include "datafiles/table_data_file.h"

#include <optional>
#include <string>

// The texts of the failures that name the kind of record.
struct ADDRESS_OWNER_TEXTS {
    unsigned exists;   // "A customer named \"%s\" already exists."
    unsigned notFound; // "There is no customer named \"%s\"."
};

// Shows text id, formatted with the record's name and a detail (a problem
// text), through the message sink as a warning.
void ShowAddressOwnerMessage(unsigned id, const std::string& name, const std::string& detail = std::string());
// Ids of the texts that serve every owner table.
enum : unsigned {
    IDS_OWNER_DOES_NOT_FIT = 62964,
    IDS_OWNER_ADDRESS_DOES_NOT_FIT = 62965,
    IDS_OWNER_NOT_ADDED = 62966,
    IDS_OWNER_NOT_REMOVED = 62967,
    IDS_OWNER_NO_MEMORY = 62968,
};
// What a failed write of the table said: the last problem it reported.
std::string LastProblemOf(const CDataFile& table);
// The detail of a change that failed for want of memory.
std::string NoMemoryText();

// TRecord has a text key m_Name (its only key field) and m_AddressId.
template <class TRecord>
class CAddressOwnerTable : public CTableDataFile<TRecord> {
    using Base = CTableDataFile<TRecord>;

protected:
    CAddressOwnerTable(const char* name, ADDRESS_OWNER_TEXTS texts)
        : Base(name, TablePolicy::UserPartOnly), m_Texts(texts)
    {
    }

    TRecord* FindByName(const std::string& name) const
    {
        TRecord key;
        key.m_Name = name;
        return this->FindRecord(key);
    }

    // Adds owner with the address block as a new address, AddressId the
    // largest of addresses plus one: 0, and owner holds that AddressId and
    // its texts with commas as blanks. ADD_KEY_EXISTS, RECORD_DOES_NOT_FIT
    // (a text too long for its field, or no AddressId left), ADD_NO_MEMORY or
    // ADD_SAVE_FAILED with nothing added.
    int AddWithAddress(TRecord& owner, const CAddress& block, CAddressDataFile& addresses, bool save)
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
            addresses.DeleteAddress(address, false);
            ShowAddressOwnerMessage(IDS_OWNER_NOT_ADDED, candidate.m_Name, NoMemoryText());
            return added;
        }
        const auto undo = [&](bool ownerWritten) {
            this->DeleteRecord(candidate, ownerWritten);
            addresses.DeleteAddress(address, true);
        };
        if (save && addresses.WriteBinaryFile() != 0) {
            const std::string problem = LastProblemOf(addresses);
            undo(false);
            ShowAddressOwnerMessage(IDS_OWNER_NOT_ADDED, candidate.m_Name, problem);
            return ADD_SAVE_FAILED;
        }
        if (save && this->WriteBinaryFile() != 0) {
            const std::string problem = LastProblemOf(*this);
            undo(true);
            ShowAddressOwnerMessage(IDS_OWNER_NOT_ADDED, candidate.m_Name, problem);
            return ADD_SAVE_FAILED;
        }
        candidate.CopyTo(owner);
        return DF_SUCCESS;
    }

    // Removes the owner of that name (any letter case) and its address: 0;
    // DELETE_NOT_FOUND or DELETE_SAVE_FAILED with nothing removed. An owner
    // whose address is already missing is removed alone.
    int DeleteWithAddress(const std::string& name, CAddressDataFile& addresses, bool save)
    {
        const TRecord* found = FindByName(name);
        if (!found) {
            ShowAddressOwnerMessage(m_Texts.notFound, name);
            return DELETE_NOT_FOUND;
        }
        const TRecord owner(*found);
        const int ownerIndex = this->m_MasterList.IndexOf(found);
        const bool ownerInUserPart = this->IsUserRecord(found);
        CAddressData addressKey;
        addressKey.m_AddressId = owner.m_AddressId;
        std::optional<CAddressData> address;
        int addressIndex = -1;
        if (const CAddressData* own = addresses.FindAddress(addressKey)) {
            address = *own;
            addressIndex = addresses.m_MasterList.IndexOf(own);
        }

        this->DeleteRecord(owner, false);
        if (address)
            addresses.DeleteAddress(*address, false);
        if (!save)
            return DF_SUCCESS;

        const auto undo = [&](bool addressWritten) {
            if (address) {
                addresses.RestoreRecord(*address, addressIndex, true);
                if (addressWritten)
                    addresses.WriteBinaryFile();
            }
            this->RestoreRecord(owner, ownerIndex, ownerInUserPart);
            this->WriteBinaryFile();
        };
        if (this->WriteBinaryFile() != 0) {
            const std::string problem = LastProblemOf(*this);
            undo(false);
            ShowAddressOwnerMessage(IDS_OWNER_NOT_REMOVED, owner.m_Name, problem);
            return DELETE_SAVE_FAILED;
        }
        if (address && addresses.WriteBinaryFile() != 0) {
            const std::string problem = LastProblemOf(addresses);
            undo(true);
            ShowAddressOwnerMessage(IDS_OWNER_NOT_REMOVED, owner.m_Name, problem);
            return DELETE_SAVE_FAILED;
        }
        return DF_SUCCESS;
    }

private:
    ADDRESS_OWNER_TEXTS m_Texts;
};
