#pragma once
// The values the route simulation passes to and gets from the configuration
// for one operating point of a time step: where the vehicle is, and what the
// engine, the converter and the road make of it there; and the solver that
// makes them from a vehicle's physics.
//
// Internal units: mile/h, lb, percent grade, r/min, lb-ft, hp.
#include "model/direction.h"

#include <cstdint>
#include <optional>

class CVehiclePhysics;

// Where the vehicle runs: at a speed in a step of a direction on a road of a grade and a surface (the
// rolling-resistance factor, 1.0 for plain road), on its cruise rating or not. weight is the gross weight the
// road load acts on, effectiveWeight that weight plus the rotating inertia the acceleration drives.
struct CDrivingPoint {
    double speed = 0.0;
    double weight = 0.0;
    double effectiveWeight = 0.0;
    Direction direction = Direction::Forward;
    std::uint8_t step = 0;
    bool cruise = false;
    double grade = 0.0;
    double surface = 1.0;
};

// The engine side of an acceleration (COperatingPointSolver::GetEngineDemandForAcceleration).
struct CEngineDemand {
    double shaftTorque = 0.0; // at the transmission output
    double shaftRpm = 0.0;
    double powerNeeded = 0.0;
    double powerAvailable = 0.0; // 0 at an engine r/min outside (0, the maximum)
    double pumpTorque = 0.0;     // at the transmission input
    double pumpRpm = 0.0;
    double engineRpm = 0.0;
};

// An acceleration held to the power there is (COperatingPointSolver::LimitAccelerationToPower).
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

// The powers at a speed in a forward step (COperatingPointSolver::GetPowerBalance).
struct CPowerBalance {
    double accessoryPower = 0.0;
    double fanPower = 0.0;
    double engineRpm = 0.0;
    double zeroFuelPower = 0.0;
    double availablePower = 0.0;
    double roadLoadPower = 0.0;
};

// The engine power an acceleration takes (COperatingPointSolver::GetEngineDemand).
struct CPowerDemand {
    double enginePower = 0.0; // at most the available power
    double powerLeft = 0.0;   // at the wheels after the road load
};

// The simulation's steps through a vehicle's physics. Made for a step and
// dropped after it; it holds the physics by reference.
class COperatingPointSolver {
public:
    explicit COperatingPointSolver(const CVehiclePhysics& physics) : m_Physics(physics) {}

    // The engine side of an acceleration at a point: shaft torque and r/min,
    // engine power needed, power available at the resulting engine r/min (0
    // unless it lies above 0 and below maxEngineRpm), pump torque and r/min,
    // engine r/min. The pump r/min comes from the converter unless the caller
    // knows it (knownPumpRpm, raised to the idle's like a computed one).
    CEngineDemand GetEngineDemandForAcceleration(const CDrivingPoint& point, double acceleration,
                                                 double maxEngineRpm,
                                                 std::optional<double> knownPumpRpm = {}) const;
    // The acceleration an available power gives at an engine r/min: when the
    // wanted acceleration needs more, the acceleration at that power
    // (limited); otherwise the wanted one with the power it needs.
    CLimitedAcceleration LimitAccelerationToPower(const CDrivingPoint& point, double availablePower,
                                                  double wantedAcceleration, double engineRpm) const;
    // The engine power for an acceleration on weight at speed plus the
    // balance's road load through an efficiency plus its accessories and fan,
    // at most its available power; and the wheel power left after the road
    // load at that engine power.
    static CPowerDemand GetEngineDemand(const CPowerBalance& balance, double acceleration, double speed,
                                        double weight, double efficiency);
    // At the point's speed in its forward step (its direction and effective
    // weight are not read): engine r/min (at least 800); with the engine
    // engaged the zero-fuel power, the available power corrected for the
    // altitude (ft), accessory and fan power (else all four 0); the road-load
    // power of the point's weight on its grade and surface.
    CPowerBalance GetPowerBalance(const CDrivingPoint& point, double altitudeFt, bool engaged) const;

private:
    const CVehiclePhysics& m_Physics;
};
