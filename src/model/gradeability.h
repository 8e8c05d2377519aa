#pragma once
// Gradeability, the speed and engine speed at which a gear is entered, and
// startability: the grades a vehicle can hold and start on, from its physics.
// Made for a calculation and dropped after it; it holds the physics by
// reference.
//
// Units (internal): speed mile/h; engine speed r/min; weight lb; grade
// percent. Gears and the cruise flag as in vehicle_physics.h.
#include "model/direction.h"

#include <cstdint>

class CVehiclePhysics;

class CGradeability {
public:
    explicit CGradeability(const CVehiclePhysics& physics) : m_Physics(physics) {}

    // Grade in percent: for an automatic from the net force against the
    // weight (as steep as that force can hold), else from the reserve power
    // (guard 10 on weight and speed).
    double GetGradeability(double speed, double rpm, Direction direction, std::uint8_t step,
                           bool cruise) const;
    double GetGearStartRpm(Direction direction, std::uint8_t step, bool cruise) const;
    double GetGearStartSpeed(Direction direction, std::uint8_t step, bool cruise) const;
    double GetGearStartGradeability(Direction direction, std::uint8_t step, bool cruise) const;
    // One of the top two forward steps (or beyond) with cruise control on.
    bool IsCruiseGear(std::int16_t step) const;

    // --- Startability (weight in lb; grade in percent) --------------------------
    // Guard 11 on the weight, for all three.
    double GetT800Startability(double weight, Direction direction, std::uint8_t step) const;
    double GetDrivelineStartability(double weight, Direction direction, std::uint8_t step) const;
    double GetPeakTorqueStartability(double weight, Direction direction, std::uint8_t step) const;
    // The smaller of T800 and driveline (the driveline's on a tie).
    double GetStartability(double weight, Direction direction, std::uint8_t step) const;
    // The smaller of driveline and peak torque (the peak torque's on a tie).
    double GetPeakStartability(double weight, Direction direction, std::uint8_t step) const;

private:
    double weightStartability(double torque, double weight, Direction direction, std::uint8_t step,
                              bool withGearRatio) const;

    const CVehiclePhysics& m_Physics;
};
