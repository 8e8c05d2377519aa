/*
 * Builds the fuel map choices: two lists from runs of string table ids, one from the speeds of the
 * engine's map.
 */
#include "dialogs/values/fuel_map_values.h"

#include "documents/string_ids.h"
#include "foundation/string_table.h"
#include "model/engine.h"

std::vector<std::string> FuelMapXAxisItems()
{
    std::vector<std::string> items;
    // Relies on the ids being consecutive and in column order; an id inserted between them would
    // shift the positions.
    for (unsigned id = IDS_FUEL_MAP_POWER_BHP; id <= IDS_FUEL_MAP_TORQUE_NM; ++id)
        items.push_back(LoadStringOrThrow(id));
    return items;
}

std::vector<std::string> FuelMapYAxisItems()
{
    std::vector<std::string> items;
    for (unsigned id = IDS_FUEL_MAP_FUEL_LB; id <= IDS_FUEL_MAP_BSFC_KG; ++id)
        items.push_back(LoadStringOrThrow(id));
    return items;
}

std::vector<std::string> FuelMapRpmItems(const CEngine& engine)
{
    std::vector<std::string> items;
    if (engine.IsFuelMapAdvNone())
        return items;
    const ENGINE_FUEL_MAP& map = engine.GetFuelMapData(true);
    // FUEL_MAP_LINES bounds the loop even if the map's point count is larger.
    for (int line = 0; line < map.NRPMPoints && line < FUEL_MAP_LINES; ++line)
        items.push_back(std::to_string(map.RPM[line]));
    return items;
}
