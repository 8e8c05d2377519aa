#pragma once
// The power figures of one operating point of a simulation step, from the
// engine through the driveline to the road: what the simulation trace shows
// of the physics. Computed on demand (only a traced step needs them), from
// the same calls the step's power balance makes.
//
// Units: hp; speed mile/h, engine speed r/min, grade percent, altitude ft,
// weight lb.
#include <cstdint>

class CConfig;

struct STEP_POWERS {
    double gross = 0.0; // engine power demanded
    double net = 0.0;   // less accessories and fan
    double wheel = 0.0; // at the wheels, through the step's efficiency
    double accessories = 0.0;
    double fan = 0.0;
    double air = 0.0; // aerodynamic loss at the altitude's air density
    double rolling = 0.0;
    double grade = 0.0; // negative downhill
    double limit = 0.0; // engine power available at the r/min and altitude
};

// The figures of forward step `step` at a speed and engine r/min with the
// engine demanding demandedPower; a disengaged drive has no engine figures.
STEP_POWERS GetStepPowers(const CConfig& config, double demandedPower, double engineRpm, double speed,
                          std::uint8_t step, bool engaged, bool cruise, double grade, double surface,
                          double weight, double altitudeFt);
