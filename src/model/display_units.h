#pragma once
// The units the model's texts are shown in: the logged-in user's, or the
// program's own (US customary) when nobody is logged in (tools, tests).
#include "foundation/unit_settings.h"

CUnitSettings CurrentUnitSettings();
