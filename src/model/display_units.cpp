/*
 * Hands out the unit settings of the current user by value, falling back to default-constructed
 * ones when GetCurrentUser gives null.
 */
#include "model/display_units.h"

#include "foundation/current_user.h"
#include "foundation/services.h"

CUnitSettings CurrentUnitSettings()
{
    const CCurrentUser* user = GetCurrentUser();
    return user ? user->m_Units : CUnitSettings();
}
