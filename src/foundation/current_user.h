#pragma once
// The logged-in user: who is working, with which access level, in which
// display units, and whether the welcome screen follows start-up. The
// application owns the one instance; every table, graph and dialog copies the
// units when it is built. The login, the logout and the units dialog that
// change it are the application's (people/accounts/user_login.h).
#include "foundation/address.h"
#include "foundation/unit_settings.h"

#include <string>

class CCurrentUser {
public:
    // The access levels a login gives: sales, engineering, administrator.
    static constexpr int SALES_LEVEL = 0;
    static constexpr int ENGINEERING_LEVEL = 1;
    static constexpr int ADMINISTRATOR_LEVEL = 3;

    // What a level opens beyond the lowest, the one rule every window and
    // page reads: the data editors, a run's trace file and the engineering
    // report pages at either higher level; the administration tools, the fuel
    // map plot, the regeneration setting and the fuel data page at full
    // access only. Any other number opens what the lowest level opens.
    static constexpr bool OpensDataEditors(int level)
    {
        return level == ENGINEERING_LEVEL || level == ADMINISTRATOR_LEVEL;
    }
    static constexpr bool HasFullAccess(int level) { return level == ADMINISTRATOR_LEVEL; }

    bool IsLoggedIn() const { return !m_Name.empty(); }

    CAddress m_Address;
    std::string m_Name; // as the user record spells it; empty while nobody is logged in
    std::string m_Title;
    CUnitSettings m_Units;
    // Only a login gives a level: until then, and for a user made without
    // one, the lowest.
    int m_AccessLevel = SALES_LEVEL;
    bool m_ShowWelcome = true;
};
