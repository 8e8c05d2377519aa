#pragma once
// The reference ambient temperature and barometric pressure of the
// Environmental Conditions dialog, in the user's display units, with the
// whole-number limits the dialog takes them within.
#include "foundation/unit_settings.h"

struct ENVIRONMENT_RANGE {
    double low = 0.0;
    double high = 0.0;
};

struct CEnvironmentValues {
    double temperature = 0.0;
    double pressure = 0.0;
};

// 5 .. 40 in. Hg, widened to whole display units.
ENVIRONMENT_RANGE EnvironmentPressureRange(const CUnitSettings& units);
// -10 .. 100 °F, widened to whole display units.
ENVIRONMENT_RANGE EnvironmentTemperatureRange(const CUnitSettings& units);
