#pragma once
// Fuel and DEF economy at a steady speed, and the volumes of fuel and DEF a
// rate burns in a time, from a vehicle's physics and its engine's maps. Made
// for a calculation and dropped after it; it holds the physics by reference.
//
// Units (internal): speed mile/h; engine speed r/min; fuel and DEF rates
// lb/h, densities lb/US gal, volumes US gal. Gears and the cruise flag as in
// vehicle_physics.h.
#include "model/direction.h"

#include <cstdint>

class CVehiclePhysics;

class CFuelEconomy {
public:
    explicit CFuelEconomy(const CVehiclePhysics& physics) : m_Physics(physics) {}

    // mile per gallon at a steady speed on a level road (guard 9 on the rate).
    double GetFuelEconomy(double rpm, double speed, double density, Direction direction, std::uint8_t step,
                          bool cruise) const;
    // mile per gallon of DEF; 0 for an engine without DEF figures.
    double GetDefEconomy(double rpm, double speed, double density, Direction direction, std::uint8_t step,
                         bool cruise) const;
    double GetFuelVolume(double rate, double seconds) const; // guard 8 on the density
    double GetDefVolume(double rate, double seconds) const;  // 0 without a DEF density

private:
    const CVehiclePhysics& m_Physics;
};
