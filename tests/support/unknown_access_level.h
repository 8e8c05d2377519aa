#pragma once
// A level that no login gives: 2, the number the three levels skip, which the
// enum's fixed underlying type can hold all the same. Every rule opens no
// more to it than to Sales, so that a level that is none of the three (one
// added to the enum later, say) stays shut out until a rule says what it
// opens. Plain C++, for the GoogleTest and the QtTest programs.
#include "foundation/access_level.h"

inline constexpr AccessLevel kUnknownAccessLevel = static_cast<AccessLevel>(2);
