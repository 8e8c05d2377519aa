#pragma once
// The login's questions as the program's dialogs: "Login", "Details" and
// "Units".
#include "people/accounts/user_login.h"

class QWidget;

class CQtLoginPrompts : public CLoginPrompts {
public:
    // parent: the window the dialogs centre over; null (at start-up) for the screen.
    explicit CQtLoginPrompts(QWidget* parent = nullptr) : m_Parent(parent) {}
    void SetParent(QWidget* parent) { m_Parent = parent; }

    bool ShowLoginDialog(std::string& name, std::string& password) override;
    bool ShowUserDetails(std::string& name, std::string& title, CAddress& address) override;
    bool ShowUnits(CUnitSettings& units) override;

protected:
    QWidget* Parent() const { return m_Parent; }

private:
    QWidget* m_Parent;
};
