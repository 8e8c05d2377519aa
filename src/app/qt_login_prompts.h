#pragma once
// The login's questions as the program's dialogs: "Login" and "Units".
//
// The details of a new user are not shown here yet: they are the "Details"
// dialog's (CUserDetailsDialog), which a derived class or this one shows as
//     CUserDetailsDialog details(Parent());
//     details.SetDetails(name, title, address);
//     if (details.exec() != QDialog::Accepted)
//         return false;
//     then name, title and address become its name, its title and GetAddress(),
//     and the answer is true.
// Until then ShowUserDetails stays pure and the class abstract.
#include "app/user_login.h"

class QWidget;

class CQtLoginPrompts : public CLoginPrompts {
public:
    // parent: the window the dialogs centre over; null (at start-up) for the screen.
    explicit CQtLoginPrompts(QWidget* parent = nullptr) : m_Parent(parent) {}
    void SetParent(QWidget* parent) { m_Parent = parent; }

    bool ShowLoginDialog(std::string& name, std::string& password) override;
    bool ShowUnits(CUnitSettings& units) override;

protected:
    QWidget* Parent() const { return m_Parent; }

private:
    QWidget* m_Parent;
};
