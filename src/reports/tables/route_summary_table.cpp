/*
 * Turns one run into label, value and unit rows, all within the constructor. It first works out
 * the speed the performance rows refer to, the top step and the engine speed there, and from these
 * the conditions under which a figure can be shown. The rows are then added in printing order, so
 * moving a call moves its row. Calculations use the model's own units; the display factors come in
 * only where a value is written.
 */
#include "reports/tables/route_summary_table.h"

#include "foundation/format.h"
#include "foundation/units.h"
#include "model/config.h"
#include "model/string_ids.h"
#include "reports/string_ids.h"
#include "reports/tables/run_rows.h"
#include "simulation/sim_data.h"

#include <cstdint>

using namespace report_text;

namespace {

constexpr TEXT_COLUMNS SUMMARY_COLUMNS = {80, 1, 12, 1, 12};
constexpr Direction FORWARD = Direction::Forward;

// StartRunTable sizes the table with RUN_TABLE_COLUMNS, so the build stops if that and the class's
// own count ever differ.
static_assert(CRouteSummaryTable::COLUMNS == RUN_TABLE_COLUMNS);

} // namespace

CRouteSummaryTable::CRouteSummaryTable(const CSimData* simData, const CUnitSettings& units,
                                       TextLoader loadText)
    : CDataTable(0, 0)
{
    const CConfig* config = StartRunTable(*this, simData);
    if (!config)
        return;

    const CEngine& engine = config->GetEngine();
    const bool automatic = config->IsAutomatic();
    const int forwardSteps = config->GetTransmission().GetStepCount(FORWARD);
    const bool hasTop = forwardSteps > 0;
    // Steps count from 0, so 10 steps make 9 the top one. Without steps the 0 is only a filler:
    // each use of top below is behind hasTop or beyondCeiling.
    const auto top = static_cast<std::uint8_t>(hasTop ? forwardSteps - 1 : 0);
    const bool cruise = engine.GetCruiseControl() != 0;
    // With cruise control on, the engine speed, gradeability and constant-speed economy are all
    // taken at the cruise speed; otherwise at the speed limit. The requested limit has its own row
    // and is read separately as vsl.
    const double speed = cruise ? engine.GetCruiseSpeed(1.0) : engine.GetSpeedLimit(1.0);
    const double vsl = engine.GetSpeedLimit(1.0);
    const double gcw = config->GetApplication().GetGrossWeight(1.0);
    const double rpm = hasTop ? config->GetPhysics().GetEngineRpmAtSpeed(speed, FORWARD, top) : 0.0;
    // With 2100 governed r/min and a droop of 150 the ceiling is 2250: exactly 2250 still passes,
    // anything above does not.
    const double ceiling = static_cast<double>(engine.GetGovernedRpm() + int{engine.GetDroop()});
    // Having no top step counts as beyond the ceiling, so one test covers both reasons for a dash.
    const bool beyondCeiling = !hasTop || rpm > ceiling;
    const double density = engine.GetFuelDensity(true);

    const double distanceFactor = units.GetDistanceFactor();
    const double lengthFactor = units.GetLengthFactor();
    const std::string speedLabel = units.GetSpeedLabel();
    const std::string economyLabel = units.GetEconomyLabel();
    const std::string lengthLabel = units.GetLengthLabel();
    const std::string elapsedUnit = Load(loadText, IDS_ELAPSED_TIME_UNIT);
    const CSimTable& row = simData->m_SimTable;
    // For the row labels only; the physics calls below take the unconverted speed.
    const double shownSpeed = speed * distanceFactor;

    AddTripRows(*this, *simData, units);
    AddTextRow(Load(loadText, IDS_ROUTE_TOTAL_DISTANCE), Number(simData->m_Distance * distanceFactor, "%.1f"),
               units.GetDistanceLabel());
    AddTextRow(Load(loadText, IDS_ROUTE_TOTAL_STOPS), FormatInt(simData->m_Stops, "%d"), " ");
    AddTextRow(Load(loadText, IDS_ROUTE_TOTAL_IDLE_TIME), Elapsed(simData->m_IdleTime), elapsedUnit);
    AddTextRow(Load(loadText, IDS_ROUTE_SPEED_ZONES), FormatInt(simData->m_SpeedZones, "%d"), " ");
    AddTextRow(Load(loadText, IDS_ROUTE_MAXIMUM_GRADE), Number(simData->m_MaxGrade, "%.1f"), "%");
    AddTextRow(Load(loadText, IDS_ROUTE_MINIMUM_GRADE), Number(simData->m_MinGrade, "%.1f"), "%");
    AddTextRow(Load(loadText, IDS_ROUTE_MAXIMUM_ALTITUDE),
               Number(simData->m_MaxAltitude * lengthFactor, "%.1f"), lengthLabel);
    AddTextRow(Load(loadText, IDS_ROUTE_MINIMUM_ALTITUDE),
               Number(simData->m_MinAltitude * lengthFactor, "%.1f"), lengthLabel);
    AddTextRow(Load(loadText, IDS_ROUTE_REQUESTED_VSL), Number(vsl * distanceFactor, "% 6.1f"), speedLabel);

    // Unlike the gradeability row, this one shows the engine speed even when it lies beyond the
    // ceiling, and a dash only without a top step.
    AddTextRow(FormatSpeedLabel(loadText, cruise ? IDS_ROUTE_RPM_AT_CRUISE : IDS_ROUTE_RPM_AT_VSL, shownSpeed,
                                speedLabel),
               hasTop ? Number(rpm, "%.0f") : NO_VALUE, Load(loadText, IDS_RPM_LABEL));
    AddTextRow(
        FormatSpeedLabel(loadText, cruise ? IDS_ROUTE_GRADEABILITY_AT_CRUISE : IDS_ROUTE_GRADEABILITY_AT_VSL,
                         shownSpeed, speedLabel),
        beyondCeiling
            ? NO_VALUE
            : Number(CGradeability(config->GetPhysics()).GetGradeability(speed, rpm, FORWARD, top, cruise),
                     "% 6.1f"),
        "%");
    // Uses the first step and the gross weight, so the ceiling at top gear plays no part. An
    // automatic changes only the label; the calculation is the same.
    AddTextRow(Load(loadText, automatic ? IDS_ROUTE_STALL_GRADEABILITY : IDS_ROUTE_STARTABILITY_INDEX),
               hasTop ? Number(CGradeability(config->GetPhysics()).GetStartability(gcw, FORWARD, 0), "% 6.1f")
                      : NO_VALUE,
               " ");
    // Computed from the physics at one steady speed, so it needs an engine speed within the
    // ceiling as well as a manual transmission and a fuel map.
    const bool constantSpeedEconomy = !automatic && !beyondCeiling && !engine.IsFuelMapAdvNone();
    AddTextRow(
        FormatSpeedLabel(loadText, IDS_ROUTE_CONSTANT_SPEED_ECONOMY, shownSpeed, speedLabel),
        constantSpeedEconomy
            ? Number(units.EconomyToDisplay(CFuelEconomy(config->GetPhysics())
                                                .GetFuelEconomy(rpm, speed, density, FORWARD, top, cruise)),
                     "%.2f")
            : NO_VALUE,
        economyLabel);

    // The run's own economy does not depend on the top-gear ceiling, so only the transmission and
    // the map decide here, the same test as ShowsFuelFigures makes.
    const bool fuelFigures = !automatic && !engine.IsFuelMapAdvNone();
    AddTextRow(Load(loadText, IDS_ROUTE_FUEL_ECONOMY),
               fuelFigures ? Number(units.EconomyToDisplay(row.m_FuelEconomy), "%.1f") : NO_VALUE,
               economyLabel);
    // Depends on the engine alone: an automatic whose engine takes DEF still gets a figure here.
    AddTextRow(Load(loadText, IDS_ROUTE_DEF_ECONOMY),
               engine.UsesDef() ? Number(units.EconomyToDisplay(row.m_DefEconomy), "%.1f")
                                : Load(loadText, IDS_NOT_APPLICABLE),
               economyLabel);
    AddTextRow(Load(loadText, IDS_ROUTE_AVERAGE_SPEED), Number(row.m_AverageSpeed * distanceFactor, "%.1f"),
               speedLabel);
    AddTextRow(Load(loadText, IDS_ROUTE_TRIP_TIME), Elapsed(row.m_TripTime), elapsedUnit);
    AddTextRow(Load(loadText, IDS_ROUTE_GEAR_SHIFTS), FormatInt(simData->GetShiftCount(), "%d"), " ");
    AddTextRow(Load(loadText, IDS_ROUTE_TOP_GEAR_PERCENT), Number(row.m_TopGearTimePercent, "%.1f"), "%");

    SetTextColumns(*this, SUMMARY_COLUMNS);
}

CRouteSummaryTable::~CRouteSummaryTable() = default;
