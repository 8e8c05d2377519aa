#pragma once
// The change of a stored person's name, title and address through the
// Details dialog, which the user administration (its own user) and the
// customer list share: the record comes from its own file, its address from
// the address file, and the file's own change stores both.
#include "people/accounts/user_details.h"

#include <optional>
#include <string>

class CAddressDataFile;

namespace stored_details {

// The Details dialog over name, title and the address of addressId: what
// the user entered, or none when the address cannot be read or the user
// cancels.
std::optional<CUserDetails> Ask(const std::string& name, const std::string& title, int addressId,
                                CAddressDataFile& addresses, CDetailsEditor& editor);

// Whether the file's change (a data file result) went through; a name that
// another record has is told.
bool Stored(int result);

} // namespace stored_details

// The record before with the name, title and address the user enters, stored
// by store(old name, changed record, address), which may complete the record
// (its address number) and answers a data file result. The changed record as
// stored, or none: no address, Cancel, or a change the file refuses.
template <class Record, class Store>
std::optional<Record> ChangeStoredDetails(const Record& before, CAddressDataFile& addresses,
                                          CDetailsEditor& editor, Store store)
{
    const std::optional<CUserDetails> details =
        stored_details::Ask(before.m_Name, before.m_Title, before.m_AddressId, addresses, editor);
    if (!details)
        return std::nullopt;
    Record changed(before);
    changed.m_Name = details->m_Name;
    changed.m_Title = details->m_Title;
    if (!stored_details::Stored(store(before.m_Name, changed, details->GetAddress())))
        return std::nullopt;
    return changed;
}
