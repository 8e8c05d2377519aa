#pragma once
// What the two shift strategies and the driveline's operating point share, so
// that the engine's top r/min, the automated family's gear skipping and a
// step's length on a grade cannot drift apart between them. Only the
// strategies' and the vehicle info's sources include this.
#include "model/config.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sim_helpers {

// The configuration's tables take a forward gear as their step index.
inline std::uint8_t step(int gear)
{
    return static_cast<std::uint8_t>(gear);
}

// The vehicle's speed (mile/h) at rpm in forward gear.
inline double speedAtRpm(const CConfig& config, double rpm, int gear)
{
    return config.GetPhysics().GetSpeedAtEngineRpm(rpm, Direction::Forward, step(gear));
}

// The governor lets the engine run on through its droop band, and no further.
inline double maxEngineRpm(const CConfig& config)
{
    return static_cast<double>(config.GetEngine().GetGovernedRpm()) + config.GetEngine().GetDroop();
}

// The vehicle's cruise flag for gear: set in a gear that cruise control drives.
inline bool cruiseFlag(const CConfig& config, int gear)
{
    return CGradeability(config.GetPhysics()).IsCruiseGear(static_cast<std::int16_t>(gear));
}

// The gear above gear (0 or above), past a step the box does not use on the
// way up.
inline int upshiftGear(const CConfig& config, int gear)
{
    const int up = gear + 1;
    if (config.GetTransmission().SkipsOnUpshift(up))
        return gear + 2;
    return up;
}

// A step on a grade is held to 10000 ft over the grade's percent, so that no
// step climbs or falls more than 100 ft on one operating point.
inline double gradeCappedLength(double length, double grade)
{
    constexpr double kGradeStepLength = 10000.0; // ft x percent
    constexpr double kSmallestGrade = 1e-11;     // percent
    if (std::fabs(grade) > kSmallestGrade)
        return std::min(length, kGradeStepLength / std::fabs(grade));
    return length;
}

} // namespace sim_helpers
