/*
 * Converts fixed pressure and temperature limits to display units, rounding outward.
 */
#include "dialogs/values/environment_values.h"

#include <cmath>

ENVIRONMENT_RANGE EnvironmentPressureRange(const CUnitSettings& units)
{
    const double factor = units.GetPressureFactor();
    return {std::floor(5.0 * factor), std::ceil(40.0 * factor)};
}

ENVIRONMENT_RANGE EnvironmentTemperatureRange(const CUnitSettings& units)
{
    // In Celsius, -23.3 becomes -24 and 37.8 becomes 38.
    return {std::floor(units.TemperatureToDisplay(-10.0)), std::ceil(units.TemperatureToDisplay(100.0))};
}
