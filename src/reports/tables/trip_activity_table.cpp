/*
 * Lists the figures of a simulated trip as text rows of label, value and unit, in blocks parted by
 * blank rows. The constructor first has StartRunTable supply the configuration, then derives the
 * combined figures in internal units, and last adds the rows from top to bottom in display order.
 * Small local functions do the unit conversion and put a dash where fuel or DEF figures are not to
 * be shown. The column layout is applied at the end, once the rows exist.
 */
#include "reports/tables/trip_activity_table.h"

#include "foundation/format.h"
#include "foundation/units.h"
#include "model/config.h"
#include "reports/string_ids.h"
#include "reports/tables/run_rows.h"
#include "simulation/sim_data.h"

#include <cmath>
#include <limits>

using namespace report_text;

namespace {

constexpr TEXT_COLUMNS TRIP_COLUMNS = {80, 1, 12, 1, 12};

static_assert(CTripActivityTable::COLUMNS == RUN_TABLE_COLUMNS);

} // namespace

CTripActivityTable::CTripActivityTable(const CSimData* simData, const CUnitSettings& units,
                                       TextLoader loadText)
    : CDataTable(0, 0)
{
    // Without a configuration the build ends here, before simData is dereferenced. The table then
    // keeps whatever StartRunTable gave it, and the column layout below is not applied.
    const CConfig* config = StartRunTable(*this, simData);
    if (!config)
        return;

    const bool fuelFigures = ShowsFuelFigures(*config);
    const bool defFigures = config->GetEngine().UsesDef();
    const CSimTable& row = simData->m_SimTable;
    const CSimState* last = LastState(*simData);

    const double D = units.GetDistanceFactor();
    const double V = units.GetVolumeFactor();
    const double L = units.GetLengthFactor();
    const auto E = [&units](double mpg) { return units.EconomyToDisplay(mpg); };
    const std::string distanceLabel = units.GetDistanceLabel();
    const std::string volumeLabel = units.GetVolumeLabel();
    const std::string economyLabel = units.GetEconomyLabel();
    const std::string lengthLabel = units.GetLengthLabel();
    const std::string elapsedUnit = Load(loadText, IDS_ELAPSED_TIME_UNIT);

    // Internal units first, one conversion for display at the end. A zero
    // divisor gives NaN, which every value below shows as "-".
    const double tripTime = row.m_TripTime;
    const double routeMiles = simData->m_Distance;
    // Regeneration fuel is divided by the density to get gallons, so that it can be added to the
    // trip fuel: 14 at a density of 7 gives 2. A zero density gives NaN, which spreads to the trip
    // fuel, consumption and economy.
    const double regenGallons = Ratio(row.m_RegenFuel, row.m_FuelDensity);
    const double tripGallons = regenGallons + row.m_TripFuel;
    const double tripFuel = tripGallons * V;
    // Seconds become hours first: 20 units of fuel in 7200 seconds is 10 per hour. A trip time of
    // zero gives NaN.
    const double tripConsumption = Ratio(tripFuel, tripTime / SECONDS_PER_HOUR);
    // The economy of no fuel is the unit's own figure for it; a trip fuel that
    // cannot be had (no fuel density) has none.
    double tripEconomy = std::numeric_limits<double>::quiet_NaN();
    if (tripFuel > 0.0)
        tripEconomy = E(routeMiles / tripGallons);
    else if (!std::isnan(tripFuel))
        tripEconomy = E(0.0);
    // Starts from the trip fuel without the regeneration share, so driving and idle fuel add up to
    // m_TripFuel and not to the trip fuel shown.
    const double drivingGallons = row.m_TripFuel - simData->GetIdleFuel();
    // 900 seconds of a 3600 second trip give 25. If the trip time is zero, every share worked out
    // here reads as a dash.
    const auto percentOfTrip = [tripTime](double seconds) { return Ratio(seconds, tripTime) * 100.0; };
    // The gate is applied when the value is formatted, so figures may be computed even for a
    // configuration that does not show them. The DEF rows have a gate of their own, which does not
    // depend on this one.
    const auto fuel = [fuelFigures](double value, const char* format) {
        return fuelFigures ? Number(value, format) : std::string(NO_VALUE);
    };
    const auto def = [defFigures](double value, const char* format) {
        return defFigures ? Number(value, format) : std::string(NO_VALUE);
    };
    // The simulation's partial distances are in feet, unlike the trip distance in miles: 26400
    // feet is 5 miles before the display factor. Passing miles here would show almost nothing.
    const auto miles = [D](double feet) { return Number(feet / FEET_PER_MILE * D, "%.1f"); };
    const auto blank = [this] { AddTextRow("", "", ""); };

    AddTripRows(*this, *simData, units);
    blank();
    AddTextRow(Load(loadText, IDS_TRIP_DISTANCE), Number(routeMiles * D, "%.1f"), distanceLabel);
    AddTextRow(Load(loadText, IDS_TRIP_TIME), Elapsed(tripTime), ELAPSED_UNIT);
    AddTextRow(Load(loadText, IDS_TRIP_FUEL), fuel(tripFuel, "%.1f"), volumeLabel);
    AddTextRow(Load(loadText, IDS_TRIP_FUEL_CONSUMPTION), fuel(tripConsumption, "%.1f"), volumeLabel + "/h");
    AddTextRow(Load(loadText, IDS_TRIP_ECONOMY), fuel(tripEconomy, "%.2f"), economyLabel);
    AddTextRow(Load(loadText, IDS_TRIP_AVERAGE_LOAD), Number(row.m_AverageLoad, "%.1f"), "%");
    // The distance factor serves for speed as well, since the hour is the same in either unit.
    AddTextRow(Load(loadText, IDS_TRIP_AVERAGE_SPEED), Number(row.m_AverageSpeed * D, "%.1f"),
               units.GetSpeedLabel());
    blank();
    AddTextRow(Load(loadText, IDS_TRIP_IDLE_TIME), Elapsed(simData->GetIdleTime()), ELAPSED_UNIT);
    AddTextRow(Load(loadText, IDS_TRIP_IDLE_PERCENT), Number(percentOfTrip(simData->GetIdleTime()), "%.1f"),
               "%");
    AddTextRow(Load(loadText, IDS_TRIP_IDLE_FUEL), fuel(simData->GetIdleFuel() * V, "%.1f"), volumeLabel);
    blank();
    // With no last state the count is a dash, which keeps "not known" apart from a true count of
    // 0.
    AddTextRow(Load(loadText, IDS_REGEN_COUNT), last ? FormatInt(last->m_RegenCount, "%d") : NO_VALUE, "");
    AddTextRow(Load(loadText, IDS_REGEN_FUEL), fuel(regenGallons * V, "%.2f"), volumeLabel);
    blank();
    AddTextRow(Load(loadText, IDS_TRIP_DEF), def(row.m_TripDef * V, "%.1f"), volumeLabel);
    AddTextRow(Load(loadText, IDS_TRIP_DEF_ECONOMY), def(E(row.m_DefEconomy), "%.2f"), economyLabel);
    blank();
    // Driving time is whatever is not idle, so its percentage and the idle percentage add up to
    // 100 before rounding.
    AddTextRow(Load(loadText, IDS_TRIP_DRIVING_TIME), Elapsed(tripTime - simData->GetIdleTime()),
               elapsedUnit);
    AddTextRow(Load(loadText, IDS_TRIP_DRIVING_PERCENT),
               Number(percentOfTrip(tripTime - simData->GetIdleTime()), "%.1f"), "%");
    AddTextRow(Load(loadText, IDS_TRIP_DRIVING_FUEL), fuel(drivingGallons * V, "%.1f"), volumeLabel);
    // Tests the divisor itself, so that E is not called without driving fuel. The row then shows a
    // dash, where the trip economy above shows the unit's figure for zero.
    const double drivingEconomy =
        drivingGallons != 0.0 ? E(routeMiles / drivingGallons) : std::numeric_limits<double>::quiet_NaN();
    AddTextRow(Load(loadText, IDS_TRIP_DRIVING_ECONOMY), fuel(drivingEconomy, "%.2f"), economyLabel);
    blank();
    AddTextRow(Load(loadText, IDS_TRIP_TOP_GEAR_TIME), Elapsed(simData->GetTopGearTime()), elapsedUnit);
    // This share comes ready made from the simulation's result row; the shares of the blocks that
    // follow are worked out from their times by percentOfTrip.
    AddTextRow(Load(loadText, IDS_TRIP_TOP_GEAR_PERCENT), Number(row.m_TopGearTimePercent, "%.1f"), "%");
    AddTextRow(Load(loadText, IDS_TRIP_TOP_GEAR_DISTANCE), miles(simData->GetTopGearDistance()),
               distanceLabel);
    AddTextRow(Load(loadText, IDS_TRIP_TOP_GEAR_FUEL), fuel(simData->GetTopGearFuel() * V, "%.1f"),
               volumeLabel);
    blank();
    AddTextRow(Load(loadText, IDS_TRIP_TOP_MINUS1_TIME), Elapsed(simData->GetTopGearMinus1Time()),
               elapsedUnit);
    AddTextRow(Load(loadText, IDS_TRIP_TOP_MINUS1_PERCENT),
               Number(percentOfTrip(simData->GetTopGearMinus1Time()), "%.1f"), "%");
    AddTextRow(Load(loadText, IDS_TRIP_TOP_MINUS1_DISTANCE), miles(simData->GetTopGearMinus1Distance()),
               distanceLabel);
    AddTextRow(Load(loadText, IDS_TRIP_TOP_MINUS1_FUEL), fuel(simData->GetTopGearMinus1Fuel() * V, "%.1f"),
               volumeLabel);
    blank();
    AddTextRow(Load(loadText, IDS_TRIP_CRUISE_TIME), Elapsed(row.m_CruiseTime), elapsedUnit);
    AddTextRow(Load(loadText, IDS_TRIP_CRUISE_PERCENT), Number(percentOfTrip(row.m_CruiseTime), "%.1f"), "%");
    AddTextRow(Load(loadText, IDS_TRIP_CRUISE_DISTANCE), miles(simData->GetCruiseDistance()), distanceLabel);
    AddTextRow(Load(loadText, IDS_TRIP_CRUISE_FUEL), fuel(simData->GetCruiseFuel() * V, "%.1f"), volumeLabel);
    blank();
    AddTextRow(Load(loadText, IDS_TRIP_TOP_CRUISE_TIME), Elapsed(simData->GetTopGearCruiseTime()),
               elapsedUnit);
    AddTextRow(Load(loadText, IDS_TRIP_TOP_CRUISE_PERCENT),
               Number(percentOfTrip(simData->GetTopGearCruiseTime()), "%.1f"), "%");
    AddTextRow(Load(loadText, IDS_TRIP_TOP_CRUISE_DISTANCE), miles(simData->GetTopGearCruiseDistance()),
               distanceLabel);
    AddTextRow(Load(loadText, IDS_TRIP_TOP_CRUISE_FUEL), fuel(row.m_TopGearCruiseFuel * V, "%.1f"),
               volumeLabel);
    blank();
    // Shift counts are whole numbers that need neither a conversion nor a check for NaN, so they
    // bypass Number.
    AddTextRow(Load(loadText, IDS_TRIP_SHIFTS), FormatInt(simData->GetShiftCount(), "%d"), " ");
    AddTextRow(Load(loadText, IDS_TRIP_TOP_DOWNSHIFTS), FormatInt(row.m_TopDownshifts, "%d"), " ");
    AddTextRow(Load(loadText, IDS_TRIP_TOP_MINUS1_DOWNSHIFTS), FormatInt(row.m_TopMinus1Downshifts, "%d"),
               " ");
    blank();
    AddTextRow(Load(loadText, IDS_TRIP_MAXIMUM_GRADE), Number(simData->m_MaxGrade, "%.1f"), "%");
    AddTextRow(Load(loadText, IDS_TRIP_MINIMUM_GRADE), Number(simData->m_MinGrade, "%.1f"), "%");
    // Altitudes take the length factor, while the grades above are percentages and stay as they
    // are.
    AddTextRow(Load(loadText, IDS_TRIP_MINIMUM_ALTITUDE), Number(simData->m_MinAltitude * L, "%.1f"),
               lengthLabel);
    AddTextRow(Load(loadText, IDS_TRIP_MAXIMUM_ALTITUDE), Number(simData->m_MaxAltitude * L, "%.1f"),
               lengthLabel);
    blank();

    // Needs the column count already in place, because the hidden heading column is addressed as
    // the one after the last.
    SetTextColumns(*this, TRIP_COLUMNS);
}

CTripActivityTable::~CTripActivityTable() = default;
