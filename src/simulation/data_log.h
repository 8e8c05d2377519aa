#pragma once
// The one record of the simulation trace: the values of the latest step that
// the trace writer prints as a line of 44 fixed-width, comma-terminated
// columns. The simulation state and the vehicle physics write their columns
// into it; a column a step does not set keeps its last value. A new record
// holds zeros, "START" as the fuel map and no operating mode.
#include <array>
#include <cstdint>
#include <string>

// The number columns, indexes of CDataLog::m_Values; units as the trace shows them.
enum DATA_LOG_VALUE : int {
    DL_TIME,            // s of run time
    DL_ALTITUDE,        // ft
    DL_GRADIENT,        // ft climbed since the previous state
    DL_DISTANCE,        // ft from the start
    DL_SPEED,           // mph
    DL_ACCEL,           // mph/s
    DL_EWEIGHT,         // effective weight, lb
    DL_ENG_RPM,         // r/min
    DL_ENG_LOAD,        // percent of the available power, not below 0
    DL_AVG_LOAD,        // the run's time-weighted average load, percent
    DL_LOAD_75,         // never filled
    DL_LOAD_85,         // never filled
    DL_FUEL_RATE,       // lb/h
    DL_DEF_RATE,        // lb/h
    DL_FUEL_STEP_TIME,  // s of the last step
    DL_FUEL,            // lb used
    DL_DEF,             // lb used
    DL_GROSS_EHP,       // hp
    DL_NET_EHP,         // hp
    DL_WHEEL_HP,        // hp
    DL_ENG_TORQUE,      // lb-ft
    DL_ACC_LOSS,        // hp
    DL_FAN_LOSS,        // hp
    DL_AIR_LOSS,        // hp
    DL_ROL_LOSS,        // hp
    DL_GRAD_LOSS,       // hp
    DL_LEHP,            // the engine power of the step, hp
    DL_TRIG_MILE,       // regeneration distance trigger
    DL_TRIG_TIME,       // regeneration time trigger
    DL_TRIG_FUEL,       // regeneration fuel trigger
    DL_ACUM_MILE,       // regeneration distance accumulator
    DL_ACUM_TIME,       // regeneration time accumulator
    DL_ACUM_FUEL,       // regeneration fuel accumulator, lb
    DL_REGEN_TIME,      // s of regeneration remaining
    DL_TTL_REGEN_TIME,  // s of regeneration in all
    DL_IDLE_TIME_CONST, // never filled
    DL_VALUE_COUNT
};

// The whole-number columns, indexes of CDataLog::m_Counts.
enum DATA_LOG_COUNT : int {
    DL_GEAR,        // first gear 1
    DL_CLUTCH,      // 1 while the drive is disengaged
    DL_BRAKE,       // braking flag
    DL_CRUISE,      // cruise flag
    DL_STATE,       // step mode
    DL_REGEN_COUNT, // regenerations so far
    DL_COUNT_COUNT
};

class CDataLog {
public:
    // "Highway" for duty 0, "Urban" for 100, "Idle" for any other.
    static const char* OperModeFor(int duty);

    // Append to line, without a line end: the 44 column names, each
    // right-aligned in its column's width and followed by a comma; and the 44
    // values in their columns' formats. A text longer than its column widens
    // the line.
    void WriteHeader(std::string& line) const;
    void WriteRow(std::string& line) const;

    std::array<double, DL_VALUE_COUNT> m_Values{};
    std::array<std::int32_t, DL_COUNT_COUNT> m_Counts{};
    std::string m_FuelMap = "START";
    std::string m_OperMode;
};

// The trace record of the whole program.
extern CDataLog g_DataLog;
