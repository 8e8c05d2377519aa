#pragma once
// A table whose records each own an address of the Address table by its
// AddressId: the customers and the users. Adding one takes a new address
// with it, removing one removes its address; the two tables change together
// or not at all.
//
// Each change is checked whole before anything changes (the key, and that
// both records fit their caches); then both tables change in memory and, when
// saved, are saved as one (SaveUserPartsTogether): both files change or
// neither. Their files take their places the address's first when adding and
// the owner's first when removing, so that a program killed in between
// leaves an address of nobody rather than an owner whose address is
// missing. When a step fails, both tables are put back as they were in
// memory, the caller gets the failure code and the message sink one text:
// for a save refused, one that names both tables' records, the file and why;
// else one that names the record and what went wrong.
//
// The two changes are defined in address_owner_table_impl.h, instantiated
// with each owner table's source file.
#include "datafiles/address_data_file.h"
#include "datafiles/string_ids.h"
#include "datafiles/table_data_file.h"
#include "foundation/address.h"

#include <string>

// The texts of the failures that name the kind of record.
struct ADDRESS_OWNER_TEXTS {
    FormatId exists;   // "A customer named \"%s\" already exists."
    FormatId notFound; // "There is no customer named \"%s\"."
};

// Shows text id, formatted with the record's name and a detail (a problem
// text), through the message sink as a warning.
void ShowAddressOwnerMessage(FormatId id, const std::string& name, const std::string& detail = std::string());
// The detail of a change that failed for want of memory.
std::string NoMemoryText();

// TRecord has a text key m_Name (its only key field) and m_AddressId.
template <class TRecord> class CAddressOwnerTable : public CTableDataFile<TRecord> {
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
    [[nodiscard]] int AddWithAddress(TRecord& owner, const CAddress& block, CAddressDataFile& addresses,
                                     bool save);

    // Removes the owner of that name (any letter case) and its address: 0;
    // DELETE_NOT_FOUND or DELETE_SAVE_FAILED with nothing removed. An owner
    // whose address is already missing is removed alone.
    [[nodiscard]] int DeleteWithAddress(const std::string& name, CAddressDataFile& addresses, bool save);

    // Replaces the owner named oldName (any letter case) by owner and its
    // address by block; owner's AddressId is taken from the old record and
    // its texts get commas as blanks. Everything is checked before anything
    // changes: MODIFY_NOT_FOUND when there is no such owner or its address
    // is missing, MODIFY_KEY_TAKEN when the new name belongs to another owner
    // (no message: the caller says so in its own words), RECORD_DOES_NOT_FIT;
    // then MODIFY_SAVE_FAILED with both tables (and both files) as they were.
    // 0, and owner holds what was stored.
    [[nodiscard]] int ModifyWithAddress(const std::string& oldName, TRecord& owner, const CAddress& block,
                                        CAddressDataFile& addresses, bool save);

private:
    ADDRESS_OWNER_TEXTS m_Texts;
};
