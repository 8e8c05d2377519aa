/*
 * Keeps the sorted names of the users and checks what the logged-in user may do with the selected
 * one. Open reads the names and sets the selection, on which the permission checks and both
 * operations then depend. Removing and changing repeat their permission check themselves, write to
 * the data files, and only after success adjust the list, the selection and the logged-in user.
 */
#include "people/accounts/user_admin.h"

#include "datafiles/address_data_file.h"
#include "datafiles/user_data_file.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "people/accounts/listed_names.h"
#include "people/accounts/stored_details.h"
#include "people/accounts/user_details.h"
#include "people/string_ids.h"

#include <algorithm>

CUserAdmin::CUserAdmin(CUserDataFile& users, CAddressDataFile& addresses, CCurrentUser& currentUser)
    : m_Users(users), m_Addresses(addresses), m_CurrentUser(currentUser)
{
}

void CUserAdmin::Open()
{
    m_Names.clear();
    CUserData user;
    // Unreadable records are left out, so a row number is not a record number; users are looked up
    // by name.
    for (int i = 0; i < m_Users.GetCount(); ++i)
        if (m_Users.GetRecord(user, i) == DF_SUCCESS)
            m_Names.push_back(user.m_Name);
    std::stable_sort(m_Names.begin(), m_Names.end(),
                     [](const std::string& a, const std::string& b) { return ListedBefore(a, b); });
    const auto own = std::find_if(m_Names.begin(), m_Names.end(), [this](const std::string& name) {
        return SameName(name, m_CurrentUser.m_Name);
    });
    // When no name matches, row 0 is asked for; with an empty list Select turns that into -1.
    Select(own != m_Names.end() ? static_cast<int>(own - m_Names.begin()) : 0);
}

void CUserAdmin::Select(int row)
{
    m_Selected = row >= 0 && row < static_cast<int>(m_Names.size()) ? row : -1;
}

std::string CUserAdmin::GetSelectedName() const
{
    return m_Selected < 0 ? std::string() : m_Names[static_cast<std::size_t>(m_Selected)];
}

bool CUserAdmin::CanChangeDetails() const
{
    // The selection is tested first because GetSelectedName gives an empty string when there is
    // none, which must not be compared as if it were a name.
    return m_Selected >= 0 && SameName(GetSelectedName(), m_CurrentUser.m_Name);
}

// For any selected row at most one of CanRemoveUser and CanChangeDetails is true, as they need
// opposite results from the name comparison.
bool CUserAdmin::CanRemoveUser() const
{
    return MayRemoveUsers() && m_Selected >= 0 && !SameName(GetSelectedName(), m_CurrentUser.m_Name);
}

bool CUserAdmin::MayRemoveUsers() const
{
    return CCurrentUser::HasFullAccess(m_CurrentUser.GetAccessLevel());
}

bool CUserAdmin::RemoveUser()
{
    // Checked here as well, so the rule holds even if a caller did not ask beforehand.
    if (!CanRemoveUser())
        return false;
    const std::string name = GetSelectedName();
    if (ShowMessage(FormatText(IDS_REALLY_DELETE, name.c_str()), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    if (m_Users.DeleteUserWithAddress(name, m_Addresses, true) != DF_SUCCESS)
        return false;
    const int removed = m_Selected;
    m_Names.erase(m_Names.begin() + removed);
    // Removing row 3 selects row 2; removing row 0 selects the new row 0, or none when the list is
    // now empty.
    Select(std::max(removed - 1, 0));
    return true;
}

bool CUserAdmin::ChangeDetails(CDetailsEditor& editor)
{
    if (!CanChangeDetails())
        return false;
    CUserData before;
    // The full record is needed, as the list holds only names while the editor also needs the
    // title and address number.
    if (m_Users.GetUser(before, GetSelectedName()) != DF_SUCCESS)
        return false;
    const std::optional<CUserData> stored = ChangeStoredDetails(
        before, m_Addresses, editor,
        [this](const std::string& oldName, CUserData& changed, const CAddress& address) {
            // The old name finds the record; changed already carries the new one.
            return m_Users.ModifyUserWithAddress(oldName, changed, address, m_Addresses, true);
        });
    if (!stored)
        return false;
    const CUserData& changed = *stored;

    // Erased before the insertion, while m_Selected still names the old row. With Ann, Bob, Cid
    // and Ann renamed to Dan, row 0 goes and Dan lands at index 2.
    m_Names.erase(m_Names.begin() + m_Selected);
    Select(insertSorted(changed.m_Name));
    // The logged-in user takes what was stored (commas become blanks there).
    if (SameName(before.m_Name, m_CurrentUser.m_Name)) {
        CAddressData address;
        m_Addresses.GetAddress(address, changed.m_AddressId);
        // The list already holds the new name; CanChangeDetails compares the two, so without this
        // the user could no longer change their own details after a rename.
        m_CurrentUser.m_Name = changed.m_Name;
        m_CurrentUser.m_Title = changed.m_Title;
        m_CurrentUser.m_Address.SetFromAddressData(address);
    }
    return true;
}

// Relies on the list being sorted by ListedBefore, the same order Open uses; an equal name goes
// after those already there.
int CUserAdmin::insertSorted(const std::string& name)
{
    // The index before the insertion, which may move the names.
    const auto index =
        std::upper_bound(m_Names.begin(), m_Names.end(), name,
                         [](const std::string& a, const std::string& b) { return ListedBefore(a, b); }) -
        m_Names.begin();
    m_Names.insert(m_Names.begin() + index, name);
    return static_cast<int>(index);
}
