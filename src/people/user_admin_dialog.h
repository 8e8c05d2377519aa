#pragma once
// The "User Administration" dialog: the list of users, in which the
// logged-in user changes their own details and, with full access, removes
// other users. The values and operations are CUserAdmin's (user_admin.h).
#include "people/accounts/user_admin.h"

#include <QDialog>

class CAddressDataFile;
class CCurrentUser;
class CUserDataFile;
class QListWidget;
class QPushButton;

class CUserAdminDialog : public QDialog {
    Q_OBJECT
public:
    // Over the data-file manager's tables and the logged-in user.
    explicit CUserAdminDialog(QWidget* parent = nullptr);
    CUserAdminDialog(CUserDataFile& users, CAddressDataFile& addresses, CCurrentUser& currentUser,
                     QWidget* parent = nullptr);

    QListWidget* GetList() const { return m_List; }
    QPushButton* GetRemoveButton() const { return m_Remove; }
    QPushButton* GetChangeDetailsButton() const { return m_ChangeDetails; }

private:
    void build();
    // Shows the rows and the selection of the list, and enables the buttons.
    void showRows();
    void updateButtons();
    void onSelectionChanged();
    void onRemoveUser();
    void onChangeDetails();

    CUserDataFile& m_Users;
    CUserAdmin m_Admin;
    QListWidget* m_List = nullptr;
    QPushButton* m_Remove = nullptr;
    QPushButton* m_ChangeDetails = nullptr;
};
