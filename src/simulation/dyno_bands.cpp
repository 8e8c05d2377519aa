/*
 * Sorts samples into speed and load bands and turns the summed cells into percentages.
 */
#include "simulation/dyno_bands.h"

#include <cmath>

DynoBandLimits DynoLoadLimits()
{
    DynoBandLimits limits{};
    for (int j = 0; j < DYNO_BANDS; ++j)
        limits[static_cast<std::size_t>(j)] = 10.0 * (j + 1);
    return limits;
}

int FindDynoBand(double value, const DynoBandLimits& limits)
{
    // Takes the first match, so limits must ascend. With load limits, 10 gives band 0, 10.5 gives
    // band 1, and 130 or NaN falls through to band 9.
    for (int i = 0; i < DYNO_BANDS; ++i)
        if (value <= limits[static_cast<std::size_t>(i)])
            return i;
    return DYNO_BANDS - 1;
}

DynoBandShares ShareDynoBands(const DynoBandTable& cells)
{
    DynoBandShares shares;
    for (const DynoBandRow& row : cells)
        for (double cell : row)
            shares.total += cell;
    // Avoids dividing by zero; the total itself is still returned.
    if (shares.total == 0.0 || !std::isfinite(shares.total))
        return shares;
    for (std::size_t i = 0; i < DYNO_BANDS; ++i) {
        for (std::size_t j = 0; j < DYNO_BANDS; ++j) {
            const double percent = cells[i][j] / shares.total * 100.0;
            shares.percent[i][j] = percent;
            shares.bySpeed[i] += percent;
            shares.byLoad[j] += percent;
        }
    }
    return shares;
}
