/*
 * Closes a table with one BREAK line carrying two break kinds, then notes the trip text once and
 * the route name once per counted route.
 */
#include "simulation/run_result_table.h"

#include "foundation/data_table.h"
#include "simulation/route_data_settings.h"

void AppendRunTableEnd(CDataTable& table, const CRouteDataSettings& trip)
{
    table.m_TrailingLines.push_back("BREAK");
    table.m_BreakKinds.push_back(BREAK_MARKER);
    table.m_BreakKinds.push_back(BREAK_BLANK);
    const int names = trip.GetRouteCount();
    if (names <= 0)
        return;
    table.m_Notes.push_back(trip.GetTripText());
    for (int i = 0; i < names; ++i)
        table.m_Notes.push_back(trip.m_RouteName);
}
