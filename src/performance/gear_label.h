#pragma once
// The report label of a combined gear step, the line that heads each gear's
// block of rows in the acceleration and vehicle power results (and the
// transmission output table of the views): "Forward 1, Ratio 12.290; Start",
// "Forward 3, Ratio 1.430; Auto Upshift, Converter Operation", or "Auto Lockup
// Shift" alone for an automatic's lockup step that follows its converter step.
#include "model/direction.h"

#include <string>

class CConfig;

// step must name a step of the direction's list.
std::string FormatGearLabel(Direction direction, int step, const CConfig& config);
