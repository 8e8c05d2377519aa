/*
 * Holds the steps before and after a stored change: asking the user for new details, then turning
 * the file's result into yes or no.
 */
#include "people/accounts/stored_details.h"

#include "datafiles/address_data_file.h"
#include "foundation/messages.h"
#include "people/string_ids.h"

namespace stored_details {

std::optional<CUserDetails> Ask(const std::string& name, const std::string& title, int addressId,
                                CAddressDataFile& addresses, CDetailsEditor& editor)
{
    CAddressData address;
    // Without a readable address the editor is not opened.
    if (addresses.GetAddress(address, addressId) != DF_SUCCESS)
        return std::nullopt;
    CAddress lines;
    lines.SetFromAddressData(address);
    CUserDetails details;
    details.SetDetails(name, title, lines);
    if (!editor.Edit(details))
        return std::nullopt;
    return details;
}

bool Stored(int result)
{
    // Other failures show no message here.
    if (result == MODIFY_KEY_TAKEN)
        ShowMessageBox(IDS_NAME_ALREADY_USED);
    return result == DF_SUCCESS;
}

} // namespace stored_details
