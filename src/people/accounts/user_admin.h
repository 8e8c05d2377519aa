#pragma once
// The values and operations of the "User Administration" dialog: the sorted
// list of every user, in which the logged-in user may change their own
// details and, with full access (the administrator's level), remove any other
// user together with the user's address. The dialog (user_admin_dialog.h)
// only shows this.
//
// Both changes touch the user and the address table together: they are
// checked whole, taken back from both tables when a save fails, and a
// failure is told through the message sink; the list and the logged-in user
// then stay as they were.
#include <string>
#include <vector>

class CAddressDataFile;
class CCurrentUser;
class CDetailsEditor;
class CUserDataFile;

class CUserAdmin {
public:
    CUserAdmin(CUserDataFile& users, CAddressDataFile& addresses, CCurrentUser& currentUser);

    // Lists every user, sorted, and selects the logged-in user (any letter
    // case), or the first user when none is.
    void Open();

    // The rows, each the name of a user as its record spells it.
    const std::vector<std::string>& Names() const { return m_Names; }
    // The selected row; -1 when none.
    int GetSelected() const { return m_Selected; }
    // Selects a row; any other number selects none.
    void Select(int row);
    // The name of the selected row; empty when none is selected.
    std::string GetSelectedName() const;

    // Only the logged-in user's own details can be changed. Only a user with
    // full access removes users, and never themselves: a removal takes
    // another person's records, addresses included, for good.
    bool CanChangeDetails() const;
    bool CanRemoveUser() const;
    // Whether the logged-in user's access level lets them remove users.
    bool MayRemoveUsers() const;

    // Asks "Do you really want to delete <name>?"; on Yes removes the
    // selected user and its address, drops the row and selects the row
    // before it (the new first row when it was the first). True when removed;
    // false, and nothing asked, when CanRemoveUser is not.
    [[nodiscard]] bool RemoveUser();

    // Shows the selected (logged-in) user's name, title and address in the
    // Details dialog; on OK stores them in both tables, puts the new name in
    // the list, selected, and gives the logged-in user the new name, title
    // and address, so that the next logout writes under the new name. True
    // when changed.
    [[nodiscard]] bool ChangeDetails(CDetailsEditor& editor);

private:
    // Puts name in its sorted place and returns its row.
    int insertSorted(const std::string& name);

    CUserDataFile& m_Users;
    CAddressDataFile& m_Addresses;
    CCurrentUser& m_CurrentUser;
    std::vector<std::string> m_Names;
    int m_Selected = -1;
};
