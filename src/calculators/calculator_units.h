#pragma once
// The units the calculators show: the logged-in user's, English without one.
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "foundation/unit_settings.h"

inline CUnitSettings CalculatorUnits()
{
    const CCurrentUser* user = GetCurrentUser();
    return user ? user->m_Units : CUnitSettings();
}
