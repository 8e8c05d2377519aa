/*
 * Runs each login question as a modal dialog on the stack. The caller's values preset the dialog
 * and are written back after OK alone, so a cancelled dialog returns false and leaves them as they
 * were.
 */
#include "people/qt_login_prompts.h"

#include "people/accounts/access_codes.h"
#include "people/login_dialog.h"
#include "people/units_dialog.h"
#include "people/user_details_dialog.h"

#include <QLineEdit>

bool CQtLoginPrompts::ShowLoginDialog(std::string& name, std::string& password)
{
    CLoginDialog dialog(m_Parent);
    dialog.SetName(name);
    dialog.SetPassword(password);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    name = dialog.GetName();
    // Has to come before the assignment: that may give the string another buffer, and the old
    // password's characters would then be out of reach.
    ForgetSecret(password);
    password = dialog.GetPassword();
    // The box's own copy goes with the box; cleared first all the same.
    dialog.PasswordEdit()->clear();
    return true;
}

bool CQtLoginPrompts::ShowUserDetails(std::string& name, std::string& title, CAddress& address)
{
    CUserDetailsDialog details(m_Parent);
    details.SetDetails(name, title, address);
    if (details.exec() != QDialog::Accepted)
        return false;
    name = details.m_Name;
    title = details.m_Title;
    address = details.GetAddress();
    return true;
}

bool CQtLoginPrompts::ShowUnits(CUnitSettings& units)
{
    CUnitsDialog dialog(m_Parent);
    dialog.SetUnits(units);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.GetUnits(units);
    return true;
}
