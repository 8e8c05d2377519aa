#pragma once
// The figures the route simulation steps with, read once from the program's
// vehicle constants (or the built-in copy of a headless run): they are fixed
// tables, so a run reads them without going back to the constants every step.
// Units: mile/h, mile/h per second, r/min per second.

struct SIM_CONSTANTS {
    double speedLimitThreshold; // posted limits from here up may be exceeded (55)
    double maxSpeedStep;        // largest speed change of a trial or time step (1)
    double shiftTimeFraction;   // sub-step share of a shift time (1/6)
    double retryFraction;       // sub-step share of a retried trial path (0.25)
    double tolerance;           // speed and distance comparisons (2^-16)
    double cruiseFuelFactor;    // 1.0
    double steadyFuelFactor;    // 1.02
    double transientFuelFactor; // 1.06
    double rpmRiseLow;          // progressive schedule, gears 1-5 (33)
    double rpmRiseMid;          // progressive schedule, gears 6-9 (25)
    double maxAcceleration;     // 3.0
    double brakingDecel;        // -1.5
};

const SIM_CONSTANTS& SimConstants();

// Numbers fixed in the step's formulas.
constexpr double DIVISOR_FLOOR = 1e-9; // a divisor of smaller magnitude becomes +1e-9
constexpr double ZERO_SPEED = 1e-11;   // speeds at or below it are 0; idle times below it no stop
constexpr double ACCEL_MARGIN = 1e-10; // look-ahead acceleration test
