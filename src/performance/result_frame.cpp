/*
 * Gives the result tables their unit settings, the row rule of the speed sweeps and short queries
 * on a configuration.
 */
#include "performance/result_frame.h"

#include "foundation/string_table.h"
#include "model/config.h"
#include "model/display_units.h"

#include <cmath>

CUnitSettings DisplayUnitSettings()
{
    return CurrentUnitSettings();
}

CUnitSettings EnglishUnitSettings()
{
    return CUnitSettings().SetPreset(0);
}

CUnitSettings MetricUnitSettings()
{
    return CUnitSettings().SetPreset(1);
}

bool IsSweepRowSpeed(double speed, const CEngine& engine)
{
    const double whole = std::trunc(speed);
    // 48.6 truncates to 48 and gets a row; 47.9 truncates to 47 and gets one only if it equals the
    // limit or cruise speed exactly, so a sweep must pass those two speeds unrounded.
    return std::fmod(whole, 2.0) == 0.0 || speed == engine.GetSpeedLimit(1.0) ||
           speed == engine.GetCruiseSpeed(1.0);
}

bool HasCruiseRating(const CEngine& engine)
{
    return engine.GetCruiseRating().InUse != 0;
}

int StepCount(const CConfig& config, Direction direction)
{
    return config.GetTransmission().GetStepCount(direction);
}

std::string TextOrEmpty(unsigned id)
{
    return LoadStringOrEmpty(id);
}
