#pragma once
// The rows of the comparison table: the slot of an entry's texts that each
// row shows, its label with the user's units, and in which of the two
// comparisons it is drawn. Only the comparison drawer's sources include this.
#include <cstddef>
#include <string>
#include <vector>

class CUnitSettings;

namespace comparison_rows {

// The slots of the column texts.
enum Slot : std::size_t {
    SLOT_APPLICATION = 0,
    SLOT_VEHICLE_TYPE = 1,
    SLOT_TRAILER_TYPE = 2,
    SLOT_SURFACE = 3,
    SLOT_FRONTAL_AREA = 4,
    SLOT_HEIGHT = 5,
    SLOT_WIDTH = 6,
    SLOT_TRAILER_SIDES = 7,
    SLOT_TRAILER_TOP = 8,
    SLOT_TRAILER_GAP = 9,
    SLOT_TRAILER_COUNT = 10,
    SLOT_AERODYNAMICS = 11,
    SLOT_FAN = 12,
    SLOT_AIR_CONDITIONING = 13,
    SLOT_TIRE_SIZE = 14,
    SLOT_TIRE_MODEL = 15,
    SLOT_TIRE_TYPE = 16,
    SLOT_TRANS_MANUFACTURER = 17,
    SLOT_TRANS_MODEL = 18,
    SLOT_DRIVELINE_MODEL = 19,
    SLOT_DRIVELINE_MANUFACTURER = 20,
    SLOT_SHIFT_SCHEDULE = 21,
    SLOT_LOW_GEARS = 22,
    SLOT_MID_GEARS = 23,
    SLOT_HIGH_GEARS = 24,
    SLOT_RATED_TORQUE = 25,
    SLOT_CRUISE_TORQUE = 26,
    SLOT_RATED_POWER = 27,
    SLOT_CRUISE_POWER = 29,
    SLOT_VSL = 30,
    SLOT_CRUISE_SPEED = 31,
    SLOT_GEARED_SPEED = 32,
    SLOT_ENGINE_SERIES = 33,
    SLOT_RATING_YEAR = 34,
    SLOT_AXLE_MANUFACTURER = 35,
    SLOT_DRIVE_AXLE = 36,
    SLOT_AXLE_COUNT = 37,
    SLOT_VSL_GRADEABILITY = 38,
    SLOT_TOP_GEAR_GRADEABILITY = 39,
    SLOT_FIRST_STARTABILITY = 41,
    SLOT_POWER_LAUNCH = 42,
    SLOT_TOP_DOWNSHIFT = 43,
    SLOT_VSL_ECONOMY = 44,
    SLOT_SECOND_STARTABILITY = 45,
    SLOT_REVERSE_IDLE = 46,
    SLOT_FIRST_IDLE = 47,
    SLOT_WEIGHT = 48,
    SLOT_RETURN_WEIGHT = 49,
    SLOT_AVERAGE_SPEED = 50,
    SLOT_TOTAL_SHIFTS = 51,
    SLOT_TOP_SHIFTS = 52,
    SLOT_TOP_MINUS1_SHIFTS = 53,
    SLOT_TRIP_TIME = 54,
    SLOT_TOP_GEAR_TIME = 55,
    SLOT_AVERAGE_LOAD = 56,
    SLOT_FUEL_ECONOMY = 57,
    SLOT_DEF_ECONOMY = 58,
};

// Where a row is drawn: in both comparisons, or in one of them, or only with
// a progressive schedule among the entries.
enum class RowKind { Always, Performance, Simulation, Progressive };

struct COMPARISON_ROW {
    std::string label;
    std::size_t slot;
    RowKind kind;
};

// The label texts that carry the user's units.
struct UNIT_LABELS {
    std::string speed;
    std::string economy;
    std::string power;
    std::string torque;
    std::string weight;
    std::string area;
    std::string distance;
};

UNIT_LABELS unitLabels(const CUnitSettings& units);
std::vector<COMPARISON_ROW> performanceOutputRows(const UNIT_LABELS& u);
std::vector<COMPARISON_ROW> simulationOutputRows(const UNIT_LABELS& u, bool percentMode);
std::vector<COMPARISON_ROW> inputRows(const UNIT_LABELS& u);
bool drawsRow(RowKind kind, bool progressive, bool simulation);

} // namespace comparison_rows
