#pragma once
// The search for the highest speed a configuration holds on a level road, and
// the notes of the fuel economy and gradeability results that tell where a
// speed lies beyond the top forward step. Speeds in mile/h, engine speeds in
// r/min; cruise selects the engine's cruise rating, else its rated one.
#include "foundation/unit_settings.h"

#include <string>

class CConfig;
class CEngine;

// The engine r/min in forward step gear at which the level-road gradeability
// falls to zero, searched by ten bisection steps between the rated rating's
// peak-torque r/min and the governed r/min plus the droop. -1.0 when the
// vehicle cannot hold a level road at the peak-torque r/min in that step (or
// the step does not exist); otherwise within (upper - lower) / 1024 of the
// crossing.
double FindZeroGradeEngineSpeed(const CConfig& config, int gear, bool cruise);

// Whether the engine runs at rpm: from 800 r/min up to the governed r/min plus
// the droop.
bool EngineRunsAt(const CEngine& engine, double rpm);

// The highest speed the vehicle holds on a level road (on the cruise rating
// with cruise), in the highest forward step that has a
// FindZeroGradeEngineSpeed r/min. Found() is false where no step has one.
struct MaximumSpeed {
    double rpm = -1.0;
    int step = 0;
    double speed = 0.0; // mile/h, where found
    bool Found() const { return rpm > 0.0; }
};
MaximumSpeed FindMaximumSpeed(const CConfig& config, bool cruise);

// The note that a speed (mile/h) is not attainable in the top forward step,
// where the engine would turn rpm; in units, not yet cut to the caller's length.
enum class UnattainableSpeed { SpeedLimit, Cruise, Maximum };
std::string UnattainableSpeedNote(UnattainableSpeed which, const CUnitSettings& units, double speed,
                                  double rpm);
