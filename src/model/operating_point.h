#pragma once
// The values the route simulation passes to and gets from the configuration
// for one operating point of a time step: where the vehicle is, and what the
// engine, the converter and the road make of it there.
//
// Internal units: mile/h, lb, percent grade, r/min, lb-ft, hp.
#include "model/direction.h"

#include <cstdint>

// Where the vehicle runs: at a speed in a step of a direction on a road of a grade and a surface (the
// rolling-resistance factor, 1.0 for plain road), on its cruise rating or not. weight is the gross weight the
// road load acts on, effectiveWeight that weight plus the rotating inertia the acceleration drives.
struct CDrivingPoint {
    double speed = 0.0;
    double weight = 0.0;
    double effectiveWeight = 0.0;
    Direction direction = Direction::Forward;
    std::uint8_t step = 0;
    int cruise = 0;
    double grade = 0.0;
    double surface = 1.0;
};

// The engine side of an acceleration (CConfig::GetEngineDemandForAcceleration).
struct CEngineDemand {
    double shaftTorque = 0.0; // at the transmission output
    double shaftRpm = 0.0;
    double powerNeeded = 0.0;
    double powerAvailable = 0.0; // 0 at an engine r/min outside (0, the maximum)
    double pumpTorque = 0.0;     // at the transmission input
    double pumpRpm = 0.0;
    double engineRpm = 0.0;
};

// An acceleration held to the power there is (CConfig::LimitAccelerationToPower).
struct CLimitedAcceleration {
    double pumpRpm = 0.0;
    double pumpTorque = 0.0;
    double shaftRpm = 0.0;
    double shaftTorque = 0.0;
    double acceleration = 0.0; // mile/h per second
    // The wanted acceleration needs more than the available power: the
    // acceleration is the one that power gives, enginePower that power.
    bool limited = false;
    double enginePower = 0.0; // the wanted acceleration's power when not limited
};

// The powers at a speed in a forward step (CConfig::GetPowerBalance).
struct CPowerBalance {
    double accessoryPower = 0.0;
    double fanPower = 0.0;
    double engineRpm = 0.0;
    double zeroFuelPower = 0.0;
    double availablePower = 0.0;
    double roadLoadPower = 0.0;
};

// The engine power an acceleration takes (CConfig::GetEngineDemand).
struct CPowerDemand {
    double enginePower = 0.0; // at most the available power
    double powerLeft = 0.0;   // at the wheels after the road load
};
