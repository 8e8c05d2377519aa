/*
 * Builds the tables that tie a comparison row to its label and to the slot whose text it shows.
 * unitLabels fetches the user's unit texts once, the three list functions join them to loaded
 * strings, and drawsRow decides by kind whether a row applies. The two output lists are
 * alternatives, one per comparison, while inputRows serves both and so is the list with kinds
 * other than Always. Row heights are kept by position, so code that walks the rows has to use the
 * same lists and the same drawsRow answers.
 */
#include "reports/pages/comparison_rows.h"

#include "foundation/string_table.h"
#include "foundation/unit_settings.h"
#include "model/string_ids.h"
#include "performance/string_ids.h"
#include "reports/string_ids.h"

namespace comparison_rows {

UNIT_LABELS unitLabels(const CUnitSettings& units)
{
    // The values fill UNIT_LABELS by position and each member is a string, so a swapped pair would
    // still compile and put the wrong unit into the labels. The order here has to follow the
    // struct.
    return {units.GetSpeedLabel(),  units.GetEconomyLabel(), units.GetPowerLabel(),   units.GetTorqueLabel(),
            units.GetWeightLabel(), units.GetAreaLabel(),    units.GetDistanceLabel()};
}

std::vector<COMPARISON_ROW> performanceOutputRows(const UNIT_LABELS& u)
{
    // Each kind is Always because the list itself belongs to the performance comparison. The
    // labels of SLOT_VSL and SLOT_VSL_ECONOMY start from the same loaded string and differ only in
    // the unit added, so a change to that string reaches both.
    return {
        {LoadStringOrThrow(IDS_COMPARISON_TOP_GEAR_GRADEABILITY), SLOT_TOP_GEAR_GRADEABILITY,
         RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_VSL) + u.speed, SLOT_VSL, RowKind::Always},
        {LoadStringOrThrow(IDS_COMPARISON_VSL_GRADEABILITY), SLOT_VSL_GRADEABILITY, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_VSL) + u.economy, SLOT_VSL_ECONOMY, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_GEARED_SPEED) + u.speed, SLOT_GEARED_SPEED, RowKind::Always},
        {LoadStringOrThrow(IDS_COMPARISON_FIRST_STARTABILITY), SLOT_FIRST_STARTABILITY, RowKind::Always},
        {LoadStringOrThrow(IDS_COMPARISON_POWER_LAUNCH), SLOT_POWER_LAUNCH, RowKind::Always},
        {LoadStringOrThrow(IDS_COMPARISON_SECOND_STARTABILITY), SLOT_SECOND_STARTABILITY, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_REVERSE_IDLE) + u.speed, SLOT_REVERSE_IDLE, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_FIRST_IDLE) + u.speed, SLOT_FIRST_IDLE, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_TOP_DOWNSHIFT) + u.speed, SLOT_TOP_DOWNSHIFT, RowKind::Always},
    };
}

std::vector<COMPARISON_ROW> simulationOutputRows(const UNIT_LABELS& u, bool percentMode)
{
    // Fuel and DEF economy share this ending: percent mode replaces the user's unit with "%:" in
    // both labels. The colon is added here because the unit text is joined without one.
    const std::string economy = percentMode ? std::string("%:") : u.economy + ":";
    return {
        {LoadStringOrThrow(IDS_CMP_FUEL_ECONOMY) + economy, SLOT_FUEL_ECONOMY, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_DEF_ECONOMY) + economy, SLOT_DEF_ECONOMY, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_AVERAGE) + u.speed + ":", SLOT_AVERAGE_SPEED, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_TOTAL_SHIFTS), SLOT_TOTAL_SHIFTS, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_TOP_SHIFTS), SLOT_TOP_SHIFTS, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_TOP_MINUS1_SHIFTS), SLOT_TOP_MINUS1_SHIFTS, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_TRIP_TIME), SLOT_TRIP_TIME, RowKind::Always},
        {"% " + LoadStringOrThrow(IDS_CMP_TOP_GEAR_TIME), SLOT_TOP_GEAR_TIME, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_AVERAGE_LOAD), SLOT_AVERAGE_LOAD, RowKind::Always},
    };
}

std::vector<COMPARISON_ROW> inputRows(const UNIT_LABELS& u)
{
    // Gross weight and outbound weight read the same slot, SLOT_WEIGHT, under two kinds that
    // exclude each other, so just one of the two rows is drawn. SLOT_GEARED_SPEED is marked
    // Simulation here because performanceOutputRows already lists it. The low, mid and high gear
    // rows depend on a progressive schedule alone, in either comparison.
    return {
        {LoadStringOrThrow(IDS_SUMMARY_APPLICATION), SLOT_APPLICATION, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_VEHICLE_TYPE), SLOT_VEHICLE_TYPE, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_DESCRIPTION), SLOT_TRAILER_TYPE, RowKind::Always},
        {LoadStringOrThrow(IDS_SPEED_LIMIT_TEXT), SLOT_VSL, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_AERODYNAMICS), SLOT_AERODYNAMICS, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_HEIGHT), SLOT_HEIGHT, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_WIDTH), SLOT_WIDTH, RowKind::Always},
        {LoadStringOrThrow(IDS_COMPARISON_FRONTAL_AREA) + ", " + u.area, SLOT_FRONTAL_AREA, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_TRAILER_COUNT), SLOT_TRAILER_COUNT, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_TRAILER_SIDES), SLOT_TRAILER_SIDES, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_TRAILER_TOP), SLOT_TRAILER_TOP, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_TRAILER_GAP), SLOT_TRAILER_GAP, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_GROSS_WEIGHT) + ", " + u.weight, SLOT_WEIGHT, RowKind::Performance},
        {LoadStringOrThrow(IDS_CMP_OUTBOUND_WEIGHT) + u.weight, SLOT_WEIGHT, RowKind::Simulation},
        {LoadStringOrThrow(IDS_CMP_RETURN_WEIGHT) + u.weight, SLOT_RETURN_WEIGHT, RowKind::Simulation},
        {LoadStringOrThrow(IDS_SUMMARY_AXLE_COUNT), SLOT_AXLE_COUNT, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_ENGINE_SERIES), SLOT_ENGINE_SERIES, RowKind::Always},
        {LoadStringOrThrow(IDS_RATING_YEAR), SLOT_RATING_YEAR, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_RATED_POWER) + u.power, SLOT_RATED_POWER, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_RATED_TORQUE) + u.torque, SLOT_RATED_TORQUE, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_CRUISE_POWER) + u.power, SLOT_CRUISE_POWER, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_CRUISE_TORQUE) + u.torque, SLOT_CRUISE_TORQUE, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_FAN_TYPE), SLOT_FAN, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_AIR_CONDITIONING), SLOT_AIR_CONDITIONING, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_TRANS_MANUFACTURER), SLOT_TRANS_MANUFACTURER, RowKind::Always},
        {LoadStringOrThrow(IDS_COMPARISON_TRANS_MODEL), SLOT_TRANS_MODEL, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_SHIFT_SCHEDULE), SLOT_SHIFT_SCHEDULE, RowKind::Always},
        {LoadStringOrThrow(IDS_LOW_GEARS), SLOT_LOW_GEARS, RowKind::Progressive},
        {LoadStringOrThrow(IDS_MID_GEARS), SLOT_MID_GEARS, RowKind::Progressive},
        {LoadStringOrThrow(IDS_HIGH_GEARS), SLOT_HIGH_GEARS, RowKind::Progressive},
        {LoadStringOrThrow(IDS_SUMMARY_DRIVELINE_MANUFACTURER), SLOT_DRIVELINE_MANUFACTURER, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_DRIVELINE_MODEL), SLOT_DRIVELINE_MODEL, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_AXLE_MANUFACTURER), SLOT_AXLE_MANUFACTURER, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_DRIVE_AXLE), SLOT_DRIVE_AXLE, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_TIRE_TYPE), SLOT_TIRE_TYPE, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_TIRE_MODEL), SLOT_TIRE_MODEL, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_TIRE_SIZE) + ", " + LoadStringOrThrow(IDS_SUMMARY_REVS_PER) +
             u.distance,
         SLOT_TIRE_SIZE, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_SURFACE_TYPE), SLOT_SURFACE, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_VSL) + u.speed, SLOT_VSL, RowKind::Simulation},
        {LoadStringOrThrow(IDS_CMP_CRUISE_SPEED) + u.speed, SLOT_CRUISE_SPEED, RowKind::Simulation},
        {LoadStringOrThrow(IDS_CMP_GEARED_SPEED) + u.speed, SLOT_GEARED_SPEED, RowKind::Simulation},
    };
}

// Both flags describe the whole table, not one entry, so that labels and entry columns can skip
// the same rows and stay level. The return weight row passes for a simulation in general; the
// drawer's returnWeight flag plays no part in this test.
bool drawsRow(RowKind kind, bool progressive, bool simulation)
{
    switch (kind) {
    case RowKind::Always:
        return true;
    case RowKind::Performance:
        return !simulation;
    case RowKind::Simulation:
        return simulation;
    case RowKind::Progressive:
        return progressive;
    }
    // Reached only by a value outside the enumerators, whose row is then left out. Without a
    // default case, compilers can warn when a new RowKind is not handled above.
    return false;
}

} // namespace comparison_rows
