#pragma once
// The "Details" dialog: a name, a title and an address, for a new user at
// login, for the logged-in user's own details and for a customer. The values
// and checks are CUserDetails's (user_details.h); OK keeps the dialog open
// with the focus on the first field that fails them.
#include "people/accounts/user_details.h"

#include <QDialog>

#include <array>
#include <string>

class CUserDataFile;
class QLineEdit;

class CUserDetailsDialog : public QDialog {
    Q_OBJECT
public:
    // A name counts as taken when the data-file manager's user table has it.
    explicit CUserDetailsDialog(QWidget* parent = nullptr);
    // A name counts as taken when users has it.
    explicit CUserDetailsDialog(const CUserDataFile& users, QWidget* parent = nullptr);

    // Presets the fields; the name is also the one that may be kept, in any
    // letter case, although a user has it.
    void SetDetails(const std::string& name, const std::string& title, const CAddress& address);
    // The eight lines entered (the fifth as it was preset).
    CAddress GetAddress() const { return m_Details.GetAddress(); }
    // The box of a field.
    QLineEdit* GetEdit(CUserDetails::Field field) const;

    void accept() override;

    // What was entered, after OK.
    std::string m_Name;
    std::string m_Title;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();

    const CUserDataFile* m_Users; // null: no name is taken
    CUserDetails m_Details;
    std::array<QLineEdit*, std::size(CUserDetails::FIELDS)> m_Edits{};
};

// Shows a CUserDetailsDialog for the dialogs that edit people.
class CDetailsDialogEditor : public CDetailsEditor {
public:
    CDetailsDialogEditor(const CUserDataFile& users, QWidget* parent) : m_Users(users), m_Parent(parent) {}
    bool Edit(CUserDetails& details) override;

private:
    const CUserDataFile& m_Users;
    QWidget* m_Parent;
};
