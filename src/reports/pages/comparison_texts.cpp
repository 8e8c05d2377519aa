// What each cell of an entry's column says: the vehicle, its driveline, the
// steady-state results and the run's results, in the user's units, with the
// economies against the baseline's.
#include "reports/pages/comparison_drawer.h"

#include "foundation/format.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/display_units.h"
#include "model/string_ids.h"
#include "reports/pages/comparison_rows.h"
#include "reports/string_ids.h"
#include "simulation/config_store.h"
#include "simulation/sim_store.h"

#include <cstddef>
#include <string>

using namespace comparison_rows;

namespace {

// Bases up to this size give no percentage, since dividing by a zero or near-zero economy would
// print an infinite or meaningless figure.
constexpr double SMALLEST_BASE = 1e-10;

// "65.0@1450 r/min": a road speed in the user's unit at an engine speed.
std::string speedAtRpm(double speed, double distanceFactor, double rpm, const std::string& rpmLabel)
{
    return FormatC("%.1f", speed * distanceFactor) + "@" + FormatC("%.0f", rpm) + " " + rpmLabel;
}

std::string orNotApplicable(const std::string& text)
{
    return text.empty() ? LoadStringOrThrow(IDS_NOT_APPLICABLE) : text;
}

// The vehicle, its accessories and tires.
void formatVehicleTexts(COMPARISON_TEXTS& texts, const CConfig& config, const CUnitSettings& units)
{
    const CApplication& application = config.GetApplication();
    // Gives a reference into texts, so assigning through it writes the caller's array. The slot
    // must be below COMPARISON_SLOTS, as operator[] does not check it.
    auto text = [&texts](std::size_t slot) -> std::string& { return texts[slot]; };

    text(SLOT_APPLICATION) = application.GetApplicationName();
    text(SLOT_VEHICLE_TYPE) = application.GetVehicleTypeName();
    text(SLOT_TRAILER_TYPE) = application.GetTrailerTypeName();
    text(SLOT_SURFACE) = application.GetSurfaceName();
    text(SLOT_AERODYNAMICS) = application.GetAeroPackageName();
    const double length = units.GetLengthFactor();
    text(SLOT_HEIGHT) = FormatC("%.1f", application.GetHeight(length)) + " " + units.GetLengthLabel();
    // The width has its own factor and label, separate from the length pair used for the height; a
    // factor must stay with its own label.
    text(SLOT_WIDTH) =
        FormatC("%.1f", application.GetWidth(units.GetInchToMeterFactor())) + " " + units.GetInchMeterLabel();
    // Both sides are taken with factor 1, and the division by 12 brings the width from inches to
    // feet. The length factor is applied twice because an area scales with its square: 13 ft by
    // 102 in is 110.5, and with a factor of 0.3048 it prints as "10.3". The unit stands in the
    // row's label, not here.
    text(SLOT_FRONTAL_AREA) =
        FormatC("%.1f", application.GetHeight(1.0) * application.GetWidth(1.0) / 12.0 * length * length);
    text(SLOT_TRAILER_COUNT) = application.GetTrailerCountText();
    text(SLOT_TRAILER_SIDES) = application.GetTrailerSidesName();
    text(SLOT_TRAILER_TOP) = application.GetTrailerTopName();
    text(SLOT_TRAILER_GAP) =
        FormatC("%.1f", application.m_TrailerGap * units.GetInchFactor()) + " " + units.GetInchLabel();
    // Stands for a performance comparison; formatSimulationTexts later writes the run's outbound
    // weight over it.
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
    // The three gear rows are drawn for the whole table once one entry has a progressive schedule.
    // An entry beside it whose text comes back empty then says "not applicable" instead of leaving
    // a blank cell.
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
    // The cast makes the argument match %ld, because a printf-style format does not convert
    // arguments to the type it names.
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
    // Dereferenced without a test: FormatComparisonColumn has already returned for a row without a
    // configuration.
    const CConfig& config = *row.m_Config;
    const CEngine& engine = config.GetEngine();
    const CTransmission& transmission = config.GetTransmission();
    const bool automatic = transmission.IsAutomatic();
    const double distance = units.GetDistanceFactor();
    // The highest engine speed that still counts as reachable. With a governed speed of 1800 and a
    // droop of 150, a road speed needing 1950 r/min is within the limit and one needing 1951 is
    // beyond it.
    const double limitRpm = engine.GetGovernedRpm() + static_cast<double>(engine.GetDroop());
    const bool beyondLimit = row.m_RoadSpeedRpm > limitRpm;
    auto text = [&texts](std::size_t slot) -> std::string& { return texts[slot]; };

    text(SLOT_VSL) = speedAtRpm(row.m_RoadSpeed, distance, row.m_RoadSpeedRpm, rpm);
    text(SLOT_CRUISE_SPEED) = engine.GetCruiseControl() != 0
                                  ? speedAtRpm(row.m_CruiseSpeed, distance, row.m_CruiseSpeedRpm, rpm)
                                  : LoadStringOrThrow(IDS_CMP_NONE);
    // Paired with the governed engine speed, not with the engine speed at the road speed limit
    // that SLOT_VSL shows.
    text(SLOT_GEARED_SPEED) = speedAtRpm(row.m_GearedSpeed, distance, row.m_GovernedRpm, rpm);

    const std::string dash = "-";
    text(SLOT_TOP_GEAR_GRADEABILITY) = FormatC("%.1f", row.m_TopGearGradeability);
    text(SLOT_VSL_GRADEABILITY) = beyondLimit ? dash : FormatC("%.1f", row.m_RoadSpeedGradeability);
    // These cases come before the baseline test, so even the baseline's cell shows a dash here
    // rather than "Baseline". Otherwise the economy is converted first, because baseFuelEconomy is
    // already in display units.
    if (automatic || engine.IsFuelMapAdvNone() || beyondLimit)
        text(SLOT_VSL_ECONOMY) = dash;
    else
        CComparisonDrawer::FormatPercentDifference(text(SLOT_VSL_ECONOMY), baseline, baseFuelEconomy,
                                                   units.EconomyToDisplay(row.m_RoadSpeedFuelEconomy));
    text(SLOT_FIRST_STARTABILITY) = FormatC("%.1f", row.m_FirstStartability);
    // A row read from a file whose configuration cannot give the power
    // launch again has none: "not available", never a 0.
    text(SLOT_POWER_LAUNCH) = transmission.IsAutomatedFamily() && row.m_PowerLaunch
                                  ? FormatC("%.1f", *row.m_PowerLaunch)
                                  : LoadStringOrThrow(IDS_NOT_APPLICABLE);
    // For an automatic this and the two idle speeds are dashes, while first-gear startability
    // above and the downshift speed below are still printed.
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

    // Replaces the gross weight that formatVehicleTexts put in this slot, so this function has to
    // run after it.
    text(SLOT_WEIGHT) = FormatC("%.0f", sim.m_OutboundWeight * units.GetWeightFactor());
    // Without a round trip m_ReturnWeight is not read, and the cell says "not applicable" rather
    // than showing a number.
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
    // Both economies are converted before any comparison, since the baseline values arrive in
    // display units; mixing units would distort the percentage.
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

// The baseline test comes first, so a baseline whose own economy is zero still reads "Baseline".
// For the others the plus flag prints the sign in both directions: base 8.0 and value 7.0 give
// "-12.50%", and equal values give "+0.00%". A base that is negative or not a number fails the
// comparison and ends as "-".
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
    // Cleared first, so an array used for another entry keeps none of its texts, and the early
    // return leaves a wholly blank column. Slots without an enumerator (28, 40 and 59 to 62) stay
    // empty, as do the run's own slots when sim is null.
    texts.fill(std::string());
    if (!row || !row->m_Config)
        return;
    // One settings object serves the whole column, so its cells share the same units.
    const CUnitSettings units = CurrentUnitSettings();
    const std::string rpm = LoadStringOrThrow(IDS_RPM_LABEL);
    const CConfig& config = *row->m_Config;
    formatVehicleTexts(texts, config, units);
    formatDrivelineTexts(texts, config, units);
    // In a simulation comparison baseFuelEconomy is the run's economy, not the one at the speed
    // limit, so SLOT_VSL_ECONOMY has no matching base then. Only performanceOutputRows shows that
    // slot; a simulation row for it would need a base of its own.
    formatPerformanceTexts(texts, *row, units, rpm, baseFuelEconomy, baseline);
    // Last on purpose: it overwrites SLOT_WEIGHT and otherwise fills slots that the calls above
    // leave empty.
    if (sim)
        formatSimulationTexts(texts, config.GetEngine(), *sim, units, percentMode, baseFuelEconomy,
                              baseDefEconomy, baseline);
}
