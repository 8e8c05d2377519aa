// The comparison table: a label column and up to four entries side by side,
// each cell that differs from the baseline's underlined. The performance
// comparison, the simulation comparison and their printed pages all draw
// through it, on screen, on paper and into the clipboard grid alike.
#include "reports/pages/comparison_drawer.h"

#include "foundation/format.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/display_units.h"
#include "model/string_ids.h"
#include "performance/string_ids.h"
#include "reports/string_ids.h"
#include "reports/pages/line_drawer.h"
#include "simulation/config_store.h"
#include "simulation/sim_store.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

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

constexpr int COMPARISON_COLUMNS = 5;
constexpr std::size_t MAX_COMPARED = 4;
constexpr double SMALLEST_BASE = 1e-10;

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

UNIT_LABELS unitLabels(const CUnitSettings& units)
{
    return {units.GetSpeedLabel(),  units.GetEconomyLabel(), units.GetPowerLabel(),   units.GetTorqueLabel(),
            units.GetWeightLabel(), units.GetAreaLabel(),    units.GetDistanceLabel()};
}

std::vector<COMPARISON_ROW> performanceOutputRows(const UNIT_LABELS& u)
{
    return {
        {LoadStringOrThrow(IDS_COMPARISON_TOP_GEAR_GRADEABILITY), SLOT_TOP_GEAR_GRADEABILITY, RowKind::Always},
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
        {LoadStringOrThrow(IDS_SUMMARY_TIRE_SIZE) + ", " + LoadStringOrThrow(IDS_SUMMARY_REVS_PER) + u.distance,
         SLOT_TIRE_SIZE, RowKind::Always},
        {LoadStringOrThrow(IDS_SUMMARY_SURFACE_TYPE), SLOT_SURFACE, RowKind::Always},
        {LoadStringOrThrow(IDS_CMP_VSL) + u.speed, SLOT_VSL, RowKind::Simulation},
        {LoadStringOrThrow(IDS_CMP_CRUISE_SPEED) + u.speed, SLOT_CRUISE_SPEED, RowKind::Simulation},
        {LoadStringOrThrow(IDS_CMP_GEARED_SPEED) + u.speed, SLOT_GEARED_SPEED, RowKind::Simulation},
    };
}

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
    return false;
}

// "65.0@1450 r/min": a road speed in the user's unit at an engine speed.
std::string speedAtRpm(double speed, double distanceFactor, double rpm, const std::string& rpmLabel)
{
    return FormatC("%.1f", speed * distanceFactor) + "@" + FormatC("%.0f", rpm) + " " + rpmLabel;
}

// text, shortened with "..." until it is at most width wide.
std::string fitWidth(const CCanvas& dc, const std::string& text, int width)
{
    if (dc.GetTextExtent(text).cx <= width)
        return text;
    std::string shortened = text;
    while (!shortened.empty()) {
        // One whole character off, never a part of a UTF-8 sequence.
        unsigned char last = 0;
        do {
            last = static_cast<unsigned char>(shortened.back());
            shortened.pop_back();
        } while (!shortened.empty() && (last & 0xC0) == 0x80);
        if (dc.GetTextExtent(shortened + "...").cx <= width)
            return shortened + "...";
    }
    return shortened;
}

std::string orNotApplicable(const std::string& text)
{
    return text.empty() ? LoadStringOrThrow(IDS_NOT_APPLICABLE) : text;
}

// The rows of a store up to the most a comparison shows, null ones kept in
// their place.
template <typename Row>
std::vector<const Row*> firstRows(const std::vector<std::unique_ptr<Row>>& rows)
{
    std::vector<const Row*> first;
    for (std::size_t i = 0; i < rows.size() && i < MAX_COMPARED; ++i)
        first.push_back(rows[i].get());
    return first;
}

// The same rows as the comparison rows they derive from. Converted one by one:
// GCC 12 at -O3 took the range constructor's conversion of a possibly null
// derived pointer for a delete at an offset and stopped the Release build.
template <typename Row>
std::vector<const CConfigTable*> asConfigRows(const std::vector<const Row*>& rows)
{
    std::vector<const CConfigTable*> configRows;
    configRows.reserve(rows.size());
    for (const Row* row : rows)
        configRows.push_back(row);
    return configRows;
}

// The vehicle, its accessories and tires.
void formatVehicleTexts(COMPARISON_TEXTS& texts, const CConfig& config, const CUnitSettings& units)
{
    const CApplication& application = config.GetApplication();
    auto text = [&texts](std::size_t slot) -> std::string& { return texts[slot]; };

    text(SLOT_APPLICATION) = application.GetApplicationName();
    text(SLOT_VEHICLE_TYPE) = application.GetVehicleTypeName();
    text(SLOT_TRAILER_TYPE) = application.GetTrailerTypeName();
    text(SLOT_SURFACE) = application.GetSurfaceName();
    text(SLOT_AERODYNAMICS) = application.GetAeroPackageName();
    const double length = units.GetLengthFactor();
    text(SLOT_HEIGHT) = FormatC("%.1f", application.GetHeight(length)) + " " + units.GetLengthLabel();
    text(SLOT_WIDTH) =
        FormatC("%.1f", application.GetWidth(units.GetInchToMeterFactor())) + " " + units.GetInchMeterLabel();
    text(SLOT_FRONTAL_AREA) =
        FormatC("%.1f", application.GetHeight(1.0) * application.GetWidth(1.0) / 12.0 * length * length);
    text(SLOT_TRAILER_COUNT) = application.GetTrailerCountText();
    text(SLOT_TRAILER_SIDES) = application.GetTrailerSidesName();
    text(SLOT_TRAILER_TOP) = application.GetTrailerTopName();
    text(SLOT_TRAILER_GAP) =
        FormatC("%.1f", application.m_TrailerGap * units.GetInchFactor()) + " " + units.GetInchLabel();
    text(SLOT_WEIGHT) = FormatC("%.0f", application.GetGrossWeight(units.GetWeightFactor()));

    text(SLOT_FAN) = config.GetAccessories().GetFanText(units);
    text(SLOT_AIR_CONDITIONING) =
        LoadStringOrThrow(config.GetAccessories().GetAirConditioning() ? IDS_SUMMARY_YES : IDS_SUMMARY_NO);
    text(SLOT_TIRE_SIZE) = FormatC("%.1f", config.GetTires().GetRevsPerDistance(units.GetDistanceFactor()));
    text(SLOT_TIRE_MODEL) = config.GetTires().GetModel().m_ModelName;
    text(SLOT_TIRE_TYPE) = config.GetTires().GetTypeName();
}

// Transmission, driveline, engine and axles.
void formatDrivelineTexts(COMPARISON_TEXTS& texts, const CConfig& config, const CUnitSettings& units)
{
    const CEngine& engine = config.GetEngine();
    const CTransmission& transmission = config.GetTransmission();
    auto text = [&texts](std::size_t slot) -> std::string& { return texts[slot]; };

    text(SLOT_TRANS_MANUFACTURER) = transmission.GetManufacturer();
    text(SLOT_TRANS_MODEL) = transmission.GetModel();
    text(SLOT_SHIFT_SCHEDULE) = transmission.GetShiftScheduleName();
    text(SLOT_LOW_GEARS) = orNotApplicable(transmission.FormatProgressiveLowRpm());
    text(SLOT_MID_GEARS) = orNotApplicable(transmission.FormatProgressiveMidRpm());
    text(SLOT_HIGH_GEARS) = orNotApplicable(transmission.FormatProgressiveHighRpm());
    text(SLOT_DRIVELINE_MANUFACTURER) = config.GetDriveline().m_Manufacturer;
    text(SLOT_DRIVELINE_MODEL) = config.GetDriveline().m_Model;

    text(SLOT_RATED_TORQUE) = engine.FormatPeakTorqueShort(units);
    text(SLOT_CRUISE_TORQUE) = engine.FormatCruiseTorqueShort(units);
    text(SLOT_RATED_POWER) = engine.FormatRatedPowerShort(units);
    text(SLOT_CRUISE_POWER) = engine.FormatCruisePowerShort(units);
    text(SLOT_ENGINE_SERIES) = engine.GetRating().Model;
    text(SLOT_RATING_YEAR) = FormatC("%ld", static_cast<long>(engine.GetRating().ModelYear));

    text(SLOT_AXLE_MANUFACTURER) = config.GetAxles().GetManufacturer();
    text(SLOT_DRIVE_AXLE) = config.GetAxles().GetDescription();
    text(SLOT_AXLE_COUNT) = FormatC("%d", static_cast<int>(config.GetAxles().GetAxleCount()));
}

// The speeds and the steady-state results of the row; the VSL fuel economy
// against the baseline's.
void formatPerformanceTexts(COMPARISON_TEXTS& texts, const CConfigTable& row, const CUnitSettings& units,
                            const std::string& rpm, double baseFuelEconomy, bool baseline)
{
    const CConfig& config = *row.m_Config;
    const CEngine& engine = config.GetEngine();
    const CTransmission& transmission = config.GetTransmission();
    const bool automatic = transmission.IsAutomatic();
    const double distance = units.GetDistanceFactor();
    const double limitRpm = engine.GetGovernedRpm() + static_cast<double>(engine.GetDroop());
    const bool beyondLimit = row.m_RoadSpeedRpm > limitRpm;
    auto text = [&texts](std::size_t slot) -> std::string& { return texts[slot]; };

    text(SLOT_VSL) = speedAtRpm(row.m_RoadSpeed, distance, row.m_RoadSpeedRpm, rpm);
    text(SLOT_CRUISE_SPEED) = engine.GetCruiseControl() != 0
                                  ? speedAtRpm(row.m_CruiseSpeed, distance, row.m_CruiseSpeedRpm, rpm)
                                  : LoadStringOrThrow(IDS_CMP_NONE);
    text(SLOT_GEARED_SPEED) = speedAtRpm(row.m_GearedSpeed, distance, row.m_GovernedRpm, rpm);

    const std::string dash = "-";
    text(SLOT_TOP_GEAR_GRADEABILITY) = FormatC("%.1f", row.m_TopGearGradeability);
    text(SLOT_VSL_GRADEABILITY) = beyondLimit ? dash : FormatC("%.1f", row.m_RoadSpeedGradeability);
    if (automatic || engine.IsFuelMapAdvNone() || beyondLimit)
        text(SLOT_VSL_ECONOMY) = dash;
    else
        CComparisonDrawer::FormatPercentDifference(text(SLOT_VSL_ECONOMY), baseline, baseFuelEconomy,
                                                   units.EconomyToDisplay(row.m_RoadSpeedFuelEconomy));
    text(SLOT_FIRST_STARTABILITY) = FormatC("%.1f", row.m_FirstStartability);
    text(SLOT_POWER_LAUNCH) = transmission.IsAutomatedFamily() ? FormatC("%.1f", row.m_PowerLaunch)
                                                               : LoadStringOrThrow(IDS_NOT_APPLICABLE);
    text(SLOT_SECOND_STARTABILITY) = automatic ? dash : FormatC("%.1f", row.m_SecondStartability);
    text(SLOT_REVERSE_IDLE) = automatic ? dash : FormatC("%.1f", row.m_ReverseIdleSpeed * distance);
    text(SLOT_FIRST_IDLE) = automatic ? dash : FormatC("%.1f", row.m_FirstIdleSpeed * distance);
    text(SLOT_TOP_DOWNSHIFT) = FormatC("%.1f", row.m_TopDownshiftSpeed * distance);
}

// The run's results; the fuel and DEF economies against the baseline's.
void formatSimulationTexts(COMPARISON_TEXTS& texts, const CEngine& engine, const CSimTable& sim,
                           const CUnitSettings& units, bool percentMode, double baseFuelEconomy,
                           double baseDefEconomy, bool baseline)
{
    const double distance = units.GetDistanceFactor();
    auto text = [&texts](std::size_t slot) -> std::string& { return texts[slot]; };

    text(SLOT_WEIGHT) = FormatC("%.0f", sim.m_OutboundWeight * units.GetWeightFactor());
    text(SLOT_RETURN_WEIGHT) = sim.m_RoundTrip != 0
                                   ? FormatC("%.0f", sim.m_ReturnWeight * units.GetWeightFactor())
                                   : LoadStringOrThrow(IDS_NOT_APPLICABLE);
    text(SLOT_AVERAGE_SPEED) = FormatC("%.1f", sim.m_AverageSpeed * distance);
    text(SLOT_TOTAL_SHIFTS) = FormatC("%ld", static_cast<long>(sim.m_ShiftCount));
    text(SLOT_TOP_SHIFTS) = FormatC("%ld", static_cast<long>(sim.m_TopShiftCount));
    text(SLOT_TOP_MINUS1_SHIFTS) = FormatC("%ld", static_cast<long>(sim.m_TopMinus1Downshifts));
    text(SLOT_TRIP_TIME) = FormatElapsedTime(sim.m_TripTime);
    text(SLOT_TOP_GEAR_TIME) = FormatC("%.1f", sim.m_TopGearTimePercent);
    text(SLOT_AVERAGE_LOAD) = FormatC("%.1f", sim.m_AverageLoad);
    const double fuel = units.EconomyToDisplay(sim.m_FuelEconomy);
    const double def = units.EconomyToDisplay(sim.m_DefEconomy);
    const std::string dash = "-";
    if (percentMode) {
        CComparisonDrawer::FormatPercentDifference(text(SLOT_FUEL_ECONOMY), baseline, baseFuelEconomy, fuel);
        CComparisonDrawer::FormatPercentDifference(text(SLOT_DEF_ECONOMY), baseline, baseDefEconomy, def);
    } else if (engine.IsFuelMapAdvNone()) {
        text(SLOT_FUEL_ECONOMY) = dash;
        text(SLOT_DEF_ECONOMY) = dash;
    } else {
        CComparisonDrawer::FormatPercentDifference(text(SLOT_FUEL_ECONOMY), baseline, baseFuelEconomy, fuel);
        if (engine.UsesDef())
            CComparisonDrawer::FormatPercentDifference(text(SLOT_DEF_ECONOMY), baseline, baseDefEconomy, def);
        else
            text(SLOT_DEF_ECONOMY) = LoadStringOrThrow(IDS_NOT_APPLICABLE);
    }
}

} // namespace

bool CComparisonDrawer::HasProgressiveShift(const std::vector<const CConfigTable*>& rows)
{
    for (std::size_t i = 0; i < rows.size() && i < MAX_COMPARED; ++i) {
        const CConfigTable* row = rows[i];
        if (row && row->m_Config && row->m_Config->GetTransmission().GetShiftSchedule() == SHIFT_PROGRESSIVE)
            return true;
    }
    return false;
}

void CComparisonDrawer::FormatPercentDifference(std::string& out, bool baseline, double base, double value)
{
    if (baseline)
        out = LoadStringOrThrow(IDS_CMP_BASELINE);
    else if (base > SMALLEST_BASE)
        out = FormatC("%+0.2f%%", (value - base) * 100.0 / base);
    else
        out = "-";
}

void CComparisonDrawer::FormatComparisonColumn(COMPARISON_TEXTS& texts, const CConfigTable* row,
                                               const CSimTable* sim, bool percentMode, double baseFuelEconomy,
                                               double baseDefEconomy, bool baseline)
{
    texts.fill(std::string());
    if (!row || !row->m_Config)
        return;
    const CUnitSettings units = CurrentUnitSettings();
    const std::string rpm = LoadStringOrThrow(IDS_RPM_LABEL);
    const CConfig& config = *row->m_Config;
    formatVehicleTexts(texts, config, units);
    formatDrivelineTexts(texts, config, units);
    formatPerformanceTexts(texts, *row, units, rpm, baseFuelEconomy, baseline);
    if (sim)
        formatSimulationTexts(texts, config.GetEngine(), *sim, units, percentMode, baseFuelEconomy,
                              baseDefEconomy, baseline);
}

void CComparisonDrawer::DrawComparisonLabels(CCanvas& dc, bool progressive, bool simulation, bool percentMode,
                                             bool returnWeight)
{
    const FontRole previous = dc.SelectFont(FontRole::Text);
    const UNIT_LABELS units = unitLabels(CurrentUnitSettings());
    auto label = [&](const std::string& text, std::optional<FontRole> font = {}) {
        m_Lines.DrawColumnText(dc, text, std::string(), COMPARISON_COLUMNS, 0, true, font);
    };
    m_Lines.DrawColumnTextRes(dc, IDS_COMPARISON_OUTPUT_DATA, std::string(), COMPARISON_COLUMNS, 0, true,
                              FontRole::TextBold);
    m_Lines.NextLine(dc);
    for (const COMPARISON_ROW& row : simulation ? simulationOutputRows(units, percentMode)
                                                : performanceOutputRows(units))
        label(row.label);
    m_Lines.NextLine(dc);
    m_Lines.DrawColumnTextRes(dc, IDS_COMPARISON_INPUT_DATA, std::string(), COMPARISON_COLUMNS, 0, true,
                              FontRole::TextBold);
    m_Lines.NextLine(dc);
    for (const COMPARISON_ROW& row : inputRows(units)) {
        if (!drawsRow(row.kind, progressive, simulation))
            continue;
        if (row.slot == SLOT_RETURN_WEIGHT && !returnWeight)
            continue;
        label(row.label);
    }
    m_Lines.NextLine(dc);
    m_Lines.DrawColumnTextRes(dc, IDS_COMPARISON_NOTE, std::string(), COMPARISON_COLUMNS, 0, true,
                              FontRole::Text);
    dc.SelectFont(previous);
}

void CComparisonDrawer::DrawComparisonColumn(CCanvas& dc, bool progressive, int column,
                                             const CConfigTable* row, const CSimTable* sim,
                                             const COMPARISON_TEXTS& baselineTexts, bool percentMode,
                                             double baseFuelEconomy, double baseDefEconomy,
                                             int baselineColumn)
{
    if (!row || !row->m_Config)
        return;
    const bool baseline = column == baselineColumn;
    const FontRole previous = dc.SelectFont(FontRole::Text);
    COMPARISON_TEXTS texts;
    FormatComparisonColumn(texts, row, sim, percentMode, baseFuelEconomy, baseDefEconomy, baseline);
    std::array<std::optional<FontRole>, COMPARISON_SLOTS> fonts{};
    if (!baseline) {
        for (std::size_t slot = 0; slot < COMPARISON_SLOTS; ++slot) {
            if (texts[slot] != baselineTexts[slot])
                fonts[slot] = FontRole::TextUnderline;
        }
    }
    const bool simulation = sim != nullptr;
    auto cell = [&](std::size_t slot) {
        m_Lines.DrawColumnText(dc, texts[slot], std::string(), COMPARISON_COLUMNS, column, true, fonts[slot]);
    };
    // A long file name would run into the next column's; the clipboard
    // keeps it whole.
    const int span =
        (m_Lines.m_rcText.right - m_Lines.m_rcText.left + m_Lines.m_nColumnGap) / COMPARISON_COLUMNS -
        m_Lines.m_nColumnGap / 4;
    m_Lines.DrawColumnText(dc,
                           m_Lines.IsCopyMode() ? row->m_Description : fitWidth(dc, row->m_Description, span),
                           std::string(), COMPARISON_COLUMNS, column, true);
    m_Lines.NextLine(dc);
    const UNIT_LABELS units = unitLabels(CurrentUnitSettings());
    for (const COMPARISON_ROW& output : simulation ? simulationOutputRows(units, percentMode)
                                                   : performanceOutputRows(units))
        cell(output.slot);
    m_Lines.NextLine(dc);
    m_Lines.NextLine(dc);
    m_Lines.NextLine(dc);
    for (const COMPARISON_ROW& input : inputRows(units)) {
        if (drawsRow(input.kind, progressive, simulation))
            cell(input.slot);
    }
    dc.SelectFont(previous);
}

// --- The two comparisons ---------------------------------------------------------------

namespace {

// The lines of the label column: heading, blank, output rows, blank,
// "INPUT DATA", blank, input rows, blank, note.
int comparisonLines(bool progressive, bool simulation, bool returnWeight)
{
    const UNIT_LABELS none;
    int lines = 7 + static_cast<int>(simulation ? simulationOutputRows(none, false).size()
                                                : performanceOutputRows(none).size());
    for (const COMPARISON_ROW& row : inputRows(none)) {
        if (drawsRow(row.kind, progressive, simulation) && (row.slot != SLOT_RETURN_WEIGHT || returnWeight))
            ++lines;
    }
    return lines;
}

// The closest line step a printed comparison may take to stay clear of the
// footer.
constexpr int MIN_PRINT_LINE_STEP = 14;

} // namespace

void CComparisonDrawer::fitComparisonToPage(CCanvas& dc, int lines)
{
    const int room = dc.GetCurrentPosition().y - (m_Lines.m_rcText.bottom + 4 * m_Lines.m_nLineStepSmall);
    if (lines > 0 && lines * m_Lines.m_nLineStep > room)
        m_Lines.m_nLineStep = std::max(MIN_PRINT_LINE_STEP, room / lines);
}

void CComparisonDrawer::DrawPerfComparison(CCanvas& dc, const CConfigStore* store)
{
    const CanvasPoint start = dc.GetCurrentPosition();
    const std::vector<const CConfigTable*> rows =
        store ? firstRows(store->m_Rows) : std::vector<const CConfigTable*>();
    const bool progressive = HasProgressiveShift(rows);
    m_Lines.m_nCopyRow = 0;
    DrawComparisonLabels(dc, progressive, false, false, false);
    const CanvasPoint end = dc.GetCurrentPosition();
    if (!store)
        return;
    COMPARISON_TEXTS baselineTexts;
    baselineTexts.fill(std::string());
    // The first row with a configuration is the baseline; a row without one
    // leaves its column blank and cannot be compared against.
    int baselineColumn = 0;
    double baseEconomy = 0.0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        dc.MoveTo(start.x, start.y);
        const CConfigTable* row = rows[i];
        if (!row || !row->m_Config)
            continue;
        const int column = static_cast<int>(i) + 1;
        if (baselineColumn == 0) {
            baselineColumn = column;
            FormatComparisonColumn(baselineTexts, row, nullptr, false, 0.0, 0.0, true);
            baseEconomy = CurrentUnitSettings().EconomyToDisplay(row->m_RoadSpeedFuelEconomy);
        }
        m_Lines.m_nCopyRow = 0;
        DrawComparisonColumn(dc, progressive, column, row, nullptr, baselineTexts, false, baseEconomy, 0.0,
                             baselineColumn);
    }
    // Below the note, the longest of the columns.
    dc.MoveTo(end.x, end.y);
    m_Lines.EndCopy();
}

void CComparisonDrawer::DrawPerfComparisonPage(CCanvas& dc, const CConfigStore* store)
{
    m_Lines.DrawPageFrame(dc, LoadStringOrThrow(IDS_PAGE_PERFORMANCE_COMPARISON), 1, 1);
    const bool progressive = store && HasProgressiveShift(firstRows(store->m_Rows));
    fitComparisonToPage(dc, comparisonLines(progressive, false, false));
    DrawPerfComparison(dc, store);
}

void CComparisonDrawer::DrawSimComparisonPage(CCanvas& dc, const CSimStore* store)
{
    m_Lines.m_nCopyRow = 0;
    if (!store)
        return;
    int columnsCopyRow = 0;
    if (store->GetRouteCount() > 0) {
        m_Lines.DrawColumnText(dc, store->m_RouteName, std::string(), 1, 0, true, FontRole::TextBold);
        m_Lines.NextLine(dc);
        columnsCopyRow = m_Lines.m_nCopyRow;
    }
    COMPARISON_TEXTS baselineTexts;
    baselineTexts.fill(std::string());
    double baseFuel = 0.0;
    double baseDef = 0.0;
    const CanvasPoint start = dc.GetCurrentPosition();
    const std::vector<const CSimTable*> rows = firstRows(store->m_Rows);
    const bool progressive = HasProgressiveShift(asConfigRows(rows));
    const bool percentMode = store->m_Automatic != 0;
    DrawComparisonLabels(dc, progressive, true, percentMode, true);
    const CanvasPoint end = dc.GetCurrentPosition();
    int baselineColumn = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        dc.MoveTo(start.x, start.y);
        const CSimTable* row = rows[i];
        if (!row || !row->m_Config)
            continue;
        const int column = static_cast<int>(i) + 1;
        if (baselineColumn == 0) {
            baselineColumn = column;
            const CUnitSettings units = CurrentUnitSettings();
            baseFuel = units.EconomyToDisplay(row->m_FuelEconomy);
            baseDef = units.EconomyToDisplay(row->m_DefEconomy);
            FormatComparisonColumn(baselineTexts, row, row, percentMode, baseFuel, baseDef, true);
        }
        // Every column starts on the grid row of the labels, whether or not
        // a route line is above them.
        m_Lines.m_nCopyRow = columnsCopyRow;
        DrawComparisonColumn(dc, progressive, column, row, row, baselineTexts, percentMode, baseFuel, baseDef,
                             baselineColumn);
    }
    dc.MoveTo(end.x, end.y);
    m_Lines.EndCopy();
}

void CComparisonDrawer::PrintSimComparisonPage(CCanvas& dc, const CSimStore* store)
{
    m_Lines.DrawPageFrame(dc, LoadStringOrThrow(IDS_PAGE_SIMULATION_COMPARISON), 1, 1);
    if (store) {
        const bool progressive = HasProgressiveShift(asConfigRows(firstRows(store->m_Rows)));
        const int routeLines = store->GetRouteCount() > 0 ? 2 : 0;
        fitComparisonToPage(dc, routeLines + comparisonLines(progressive, true, true));
    }
    DrawSimComparisonPage(dc, store);
}
