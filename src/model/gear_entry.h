#pragma once
// A transmission gear as the transmission data give it, and one combined gear
// step of a configuration's transmission. Every calculation of the vehicle
// model addresses a gear as a step: one transmission gear in one converter
// mode (automatics), with one auxiliary-box ratio or one axle speed of a
// two-speed axle. Both are plain records, zero when made; their field order is
// their stored order in the "Transmission" stream.
#include <cstdint>

// Flags of a gear and of a step. An automatic gear that runs both through the
// converter and locked up gives two steps, the converter step first.
constexpr std::uint8_t GEAR_CONVERTER = 1;
// Carried by the converter steps of gear types 4 and 5; nothing tests it.
constexpr std::uint8_t GEAR_MARKED = 2;
constexpr std::uint8_t GEAR_LOCKUP = 4;

// An auxiliary or axle-speed index of a step that has none.
constexpr std::uint8_t NO_STEP_INDEX = 255;

struct TRANS_GEAR {
    double Ratio = 0.0;      // input speed / output speed
    double Efficiency = 0.0; // fraction
    double ShiftTime = 0.0;  // s, of the shift into this gear (0 for reverse gears)
    std::uint8_t Flags = 0;  // GEAR_CONVERTER, GEAR_MARKED, GEAR_LOCKUP; automatics only
    std::uint8_t Spare = 0;
};

struct GEAR_ENTRY {
    double Ratio = 0.0;      // gear ratio x auxiliary ratio (no axle, no converter)
    double Efficiency = 0.0; // axle x gear x auxiliary box
    double ShiftTime = 0.0;  // s, of the transmission gear
    std::uint8_t Flags = 0;  // 0 manual; GEAR_CONVERTER (with GEAR_MARKED) or GEAR_LOCKUP
    std::uint8_t Spare1 = 0;
    std::uint8_t GearIndex = 0; // 0-based transmission gear of the step's direction
    std::uint8_t AuxIndex = 0;  // auxiliary ratio 0..3, or NO_STEP_INDEX
    std::uint8_t AxleIndex = 0; // axle speed 0 or 1 of a two-speed axle, or NO_STEP_INDEX
    std::uint8_t Spare2 = 0;
    double UpshiftRpm = 0.0;     // engine r/min at which the step is left upwards
    double DownshiftRpm = 0.0;   // engine r/min on entering from the step above; 0 for step 0
    double UpshiftSpeed = 0.0;   // mile/h at UpshiftRpm
    double DownshiftSpeed = 0.0; // mile/h at DownshiftRpm; 0 for step 0
};

// The order of a step list: the greater total ratio (the lower gear) first;
// at equal ratios the converter step before the lockup step; otherwise 0. A
// ratio that is not a number sorts after every other, so that the order stays
// a strict one whatever a document held.
int CompareGearEntries(const GEAR_ENTRY& a, const GEAR_ENTRY& b);
