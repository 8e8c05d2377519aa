#include "reports/tables/fuel_map_table.h"

#include "foundation/string_table.h"
#include "foundation/units.h"
#include "model/config.h"
#include "reports/string_ids.h"

#include <algorithm>

namespace {

constexpr int WIDTH = 10;
const char* const MERGED = "???";

// Number formats: 5 wide without decimals (3), 6 wide with one decimal for
// kW (2), 4 wide without decimals for torque (24). Only the chart reads the
// values, at full precision.
const TABLE_COLUMN COLUMN_LAYOUT[CFuelMapTable::COLUMNS] = {
    {{MERGED, "BHP", "", ""}, 3, WIDTH, 2, TA_RIGHT},    {{"Power", "KW", "", ""}, 2, WIDTH, 2, TA_RIGHT},
    {{MERGED, "lb.ft", "", ""}, 24, WIDTH, 2, TA_RIGHT}, {{"Torque", "Nm", "", ""}, 24, WIDTH, 2, TA_RIGHT},
    {{MERGED, "lb/hr", "", ""}, 3, WIDTH, 2, TA_RIGHT},  {{MERGED, "gal/hr", "", ""}, 3, WIDTH, 2, TA_RIGHT},
    {{MERGED, "kg/hr", "", ""}, 3, WIDTH, 2, TA_RIGHT},  {{"Fuel", "L/hr", "", ""}, 3, WIDTH, 2, TA_RIGHT},
    {{MERGED, "lb/bhp", "", ""}, 3, WIDTH, 1, TA_RIGHT}, {{"BSFC", "kg/KW", "", ""}, 3, WIDTH, 1, TA_RIGHT},
};

} // namespace

CFuelMapTable::CFuelMapTable(const CConfig* config, int line, int mapKind) : CDataTable(0, 0)
{
    if (!config)
        return;
    const CEngine& engine = config->GetEngine();
    if (engine.IsFuelMapAdvNone())
        return;
    // The maps themselves, not the engine's choice of the map in use: for an
    // engine that takes DEF that choice is the base map either way, and the
    // plot would show the fuel map twice under the DEF map's name.
    const bool advanced = mapKind == ADVANCED_MAP;
    const ENGINE_FUEL_MAP& map = advanced ? engine.GetAdvMap() : engine.GetBaseMap();
    const double density = advanced ? engine.GetAdvFuelDensity() : engine.GetBaseFuelDensity();
    if (line < 0 || line >= map.NRPMPoints || line >= FUEL_MAP_LINES)
        return;
    const int points = std::min<int>(map.NFuelPoints, FUEL_MAP_POINTS);
    const double rpm = map.RPM[line];

    SetSize(points, COLUMNS);
    m_nHeadingLines = 2;
    for (int column = 0; column < COLUMNS; ++column)
        SetColumn(column, COLUMN_LAYOUT[column]);
    // The headings' words in the language shown; the units stay as they are.
    SetColumnHeading(1, 0, LoadStringOrThrow(IDS_FUEL_MAP_HEAD_POWER));
    SetColumnHeading(3, 0, LoadStringOrThrow(IDS_FUEL_MAP_HEAD_TORQUE));
    SetColumnHeading(7, 0, LoadStringOrThrow(IDS_FUEL_MAP_HEAD_FUEL));

    for (int point = 0; point < points; ++point) {
        const double hp = map.Power[line][point];
        const double fuel = map.Fuel[line][point];
        // A damaged map's zero speed or density gives 0 rather than infinity.
        const double lbFt = rpm > 0.0 ? hp * LB_FT_RPM_PER_HP / rpm : 0.0;
        const double gallons = density > 0.0 ? fuel / density : 0.0;
        SetDouble(hp, point, POWER_HP);
        SetDouble(hp * KW_PER_HP, point, POWER_KW);
        SetDouble(lbFt, point, TORQUE_LB_FT);
        SetDouble(lbFt * NM_PER_LB_FT, point, TORQUE_NM);
        SetDouble(fuel, point, FUEL_LB_H);
        SetDouble(gallons, point, FUEL_GAL_H);
        SetDouble(fuel * KG_PER_LB, point, FUEL_KG_H);
        SetDouble(gallons * LITRES_PER_US_GALLON, point, FUEL_L_H);
        SetDouble(hp > 0.0 ? fuel / hp : 0.0, point, BSFC_LB_HP_H);
        SetDouble(hp > 0.0 ? fuel * KG_PER_LB / (hp * KW_PER_HP) : 0.0, point, BSFC_KG_KW_H);
    }
}

CFuelMapTable::~CFuelMapTable() = default;
