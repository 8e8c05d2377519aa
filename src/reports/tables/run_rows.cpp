/*
 * Small helpers for tables of a single run. StartRunTable comes first, as it sets the three
 * columns that AddTripRows then adds its rows to.
 */
#include "reports/tables/run_rows.h"

#include "foundation/units.h"
#include "model/config.h"
#include "simulation/sim_data.h"

namespace report_text {

const CConfig* StartRunTable(CDataTable& table, const CSimData* simData)
{
    const CConfig* config = simData ? simData->GetConfig() : nullptr;
    if (config)
        table.SetSize(0, RUN_TABLE_COLUMNS);
    return config;
}

void AddTripRows(CDataTable& table, const CSimData& simData, const CUnitSettings& units)
{
    table.AddTextRow(simData.GetTripText(units), "", "");
    // The same name is repeated for each route; a run without routes gets the trip text alone.
    for (int i = 0; i < simData.GetRouteCount(); ++i)
        table.AddTextRow(simData.m_RouteName, " ", " ");
}

bool ShowsFuelFigures(const CConfig& config)
{
    return !config.IsAutomatic() && !config.GetEngine().IsFuelMapAdvNone();
}

// The pointer leads into the run's own list, so it holds only while m_States is left unchanged.
const CSimState* LastState(const CSimData& simData)
{
    return simData.m_States.empty() ? nullptr : &simData.m_States.back();
}

} // namespace report_text
