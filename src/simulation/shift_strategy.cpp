#include "simulation/shift_strategy.h"

#include "model/config.h"
#include "simulation/automatic_strategy.h"
#include "simulation/manual_strategy.h"

// Only a box with a torque converter shifts by load; the automated family
// shifts like a manual, by its own launch gear and upshift steps.
bool UsesAutomaticStrategy(const CConfig& config)
{
    return config.IsAutomatic();
}

const CShiftStrategy* ShiftStrategyFor(const CConfig& config)
{
    if (UsesAutomaticStrategy(config))
        return &AutomaticStrategy();
    // A box without forward steps has no gear to drive in.
    return config.GetTransmission().GetStepCount(Direction::Forward) > 0 ? &ManualStrategy() : nullptr;
}
