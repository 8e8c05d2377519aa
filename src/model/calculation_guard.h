#pragma once
// The calculation-error guard of the vehicle model. A divisor that lies within
// the double epsilon of zero (strictly) is reported with the calculation-error
// message and the site's code, and replaced by the site's substitute so that
// the calculation goes on; the results are then only as good as the
// substitute. Every guarded site shows its message each time it meets the
// condition. A NaN divisor passes unguarded.
#include "foundation/messages.h"

#include <limits>

inline double GuardDivisor(double divisor, unsigned long code, double substitute)
{
    constexpr double epsilon = std::numeric_limits<double>::epsilon();
    if (divisor > -epsilon && divisor < epsilon) {
        ShowCalculationError(code);
        return substitute;
    }
    return divisor;
}

// Volumes of fuel come from masses through the engine's fuel density. A
// density that is no usable positive number (an empty or damaged record) is
// reported with code 8 and taken as diesel's.
constexpr unsigned long FUEL_DENSITY_CODE = 8;
constexpr double FUEL_DENSITY_SUBSTITUTE = 7.05; // lb/gal

inline bool IsUsableFuelDensity(double density)
{
    return density > std::numeric_limits<double>::epsilon();
}

inline double GuardFuelDensity(double density)
{
    if (IsUsableFuelDensity(density))
        return density;
    ShowCalculationError(FUEL_DENSITY_CODE);
    return FUEL_DENSITY_SUBSTITUTE;
}
