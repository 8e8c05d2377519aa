#pragma once
// What the tables of one run's figures (route summary, trip activity,
// aftertreatment regeneration) share: a table only for a run with a
// configuration, the rows that name the trip, and whether the run's fuel
// figures can be shown.
#include "foundation/data_table.h"

class CConfig;
class CSimData;
class CSimState;
class CUnitSettings;

namespace report_text {

// A run table's columns: label, value and unit.
inline constexpr int RUN_TABLE_COLUMNS = 3;

// The unit an elapsed time's value is shown in.
inline constexpr const char* ELAPSED_UNIT = "hh:mm:ss";

// The run's configuration, table then made a label, value and unit table
// without rows; none for no run or a run without one, table left empty.
const CConfig* StartRunTable(CDataTable& table, const CSimData* simData);

// The trip's text, then the route's name once for each route of the trip.
void AddTripRows(CDataTable& table, const CSimData& simData, const CUnitSettings& units);

// Fuel figures mean something for a manual transmission's engine with a fuel
// map only; elsewhere they show NO_VALUE.
bool ShowsFuelFigures(const CConfig& config);

// The run's last state; none for a run without states.
const CSimState* LastState(const CSimData& simData);

} // namespace report_text
