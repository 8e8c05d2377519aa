#pragma once
// The logged-in user as core code sees it: name, display units, access level and
// the welcome-screen flag. The application owns the one instance.
#include "foundation/unit_settings.h"

#include <string>

class CCurrentUser {
public:
    std::string m_Name;
    CUnitSettings m_Units;
    int m_AccessLevel = 0;
    bool m_ShowWelcome = true;
};
