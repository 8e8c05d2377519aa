#pragma once
// The remarks of a gear step in the information boxes of the bar charts: a
// line under the gear's heading (its auxiliary ratio number, its axle speed,
// or an automatic's converter or lockup operation) and, for a converter
// step, a closing line that the converter's torque ratio is left out.
#include "model/direction.h"

#include <string>

class CConfig;

struct GEAR_TIP_REMARKS {
    std::string gear;    // empty when the step has no remark
    std::string closing; // empty except for a converter step
};

GEAR_TIP_REMARKS GearTipRemarks(const CConfig& config, Direction direction, int step);
