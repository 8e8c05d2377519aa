#pragma once
// What a road vehicle can have, for the figures of a stored configuration
// that the calculations divide by, multiply into every result or take roots
// of. A document whose figures lie outside these bounds (a damaged exponent,
// a run of zero bytes) is refused as damaged when it is read, rather than
// opened to give infinite or NaN results. The bounds are wide: they keep out
// what no vehicle is, not what an unusual one might be.

// Whether value is a number within low..high, both taken; NaN never is.
constexpr bool IsWithin(double value, double low, double high)
{
    return value >= low && value <= high;
}

namespace road_vehicle {

inline constexpr double LEAST_GROSS_WEIGHT = 500.0;    // lb
inline constexpr double MOST_GROSS_WEIGHT = 2000000.0; // lb
inline constexpr double LEAST_HEIGHT = 1.0;            // ft
inline constexpr double MOST_HEIGHT = 50.0;            // ft
inline constexpr double LEAST_WIDTH = 10.0;            // in
inline constexpr double MOST_WIDTH = 600.0;            // in
inline constexpr double MOST_DRAG_COEFFICIENT = 10.0;  // above 0
inline constexpr double MOST_ROLL_FACTOR = 100.0;      // above 0
inline constexpr double MOST_TRAILER_GAP = 10000.0;    // in, either way

inline constexpr double LEAST_TIRE_REVS = 100.0;        // per mile
inline constexpr double MOST_TIRE_REVS = 10000.0;       // per mile
inline constexpr double LEAST_LOADED_RADIUS = 5.0;      // in
inline constexpr double MOST_LOADED_RADIUS = 200.0;     // in
inline constexpr double MOST_ROLL_COEFFICIENT = 1000.0; // lb per 1000 lb (per mile/h)

// A ratio below the least is a damaged one (a denormal that still counts as
// above 0): speeds divided by it overflow.
inline constexpr double LEAST_RATIO = 0.05; // of any gear, axle or combined step
inline constexpr double MOST_RATIO = 1000.0;
// A torque converter's torque ratio divides the turbine's torque, so it keeps
// the least ratio too; its speed ratio is 0 at stall.
inline constexpr double LEAST_TORQUE_RATIO = LEAST_RATIO;
inline constexpr double MOST_TORQUE_RATIO = MOST_RATIO;
inline constexpr double MOST_SPEED_RATIO = MOST_RATIO;
inline constexpr double MOST_K_FACTOR = 100000.0;     // r/min per square root of lb-ft, pump or turbine
inline constexpr double LEAST_EFFICIENCY = 0.05;      // of a gear or step in use
inline constexpr double MOST_EFFICIENCY = 2.0;        // a fraction, with every bonus
inline constexpr double MOST_SHIFT_TIME = 1000.0;     // s
inline constexpr double MOST_ENGINE_SPEED = 100000.0; // r/min
inline constexpr double MOST_ROAD_SPEED = 10000.0;    // mile/h
inline constexpr double MOST_CURVE_VALUE = 1.0e7;     // hp, lb-ft or their losses, either way
inline constexpr double MOST_FAN_FACTOR = 100.0;      // fan power per engine power, either way
inline constexpr double MOST_ACCESSORY_POWER = 1.0e5; // hp, either way

} // namespace road_vehicle
