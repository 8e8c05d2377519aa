#pragma once
// The logged-in user: who is working, with which access level, in which
// display units, and whether the welcome screen follows start-up. The
// application owns the one instance; every table, graph and dialog copies the
// units when it is built. The login, the logout and the units dialog that
// change it are the application's (people/accounts/user_login.h).
#include "foundation/access_level.h"
#include "foundation/address.h"
#include "foundation/unit_settings.h"

#include <string>

class CCurrentUser {
public:
    // What a level opens beyond the lowest, the one rule every window and
    // page reads: the data editors, a run's trace file and the engineering
    // report pages at either higher level; the administration tools, the fuel
    // map plot, the regeneration setting and the fuel data page at full
    // access only.
    static constexpr bool OpensDataEditors(AccessLevel level)
    {
        return level == AccessLevel::Engineering || level == AccessLevel::Administrator;
    }
    static constexpr bool HasFullAccess(AccessLevel level) { return level == AccessLevel::Administrator; }

    bool IsLoggedIn() const { return !m_Name.empty(); }

    AccessLevel GetAccessLevel() const { return m_AccessLevel; }
    // Only a login sets it; a logout leaves it as it was.
    void SetAccessLevel(AccessLevel level) { m_AccessLevel = level; }

    CAddress m_Address;
    std::string m_Name; // as the user record spells it; empty while nobody is logged in
    std::string m_Title;
    CUnitSettings m_Units;
    bool m_ShowWelcome = true;

private:
    // Only a login gives a level: until then, and for a user made without
    // one, the lowest.
    AccessLevel m_AccessLevel = AccessLevel::Sales;
};
