#pragma once
// One engine-speed line of one of the engine's two fuel maps, point by
// point, with what a level-3 user may plot of it: power in hp and kW, torque
// in lb-ft and Nm (from power at the line's r/min), fuel rate in lb/h, US
// gal/h, kg/h and L/h, and the specific consumption in lb/bhp.h and
// kg/kW.h. The headings group the columns under "Power", "Torque", "Fuel"
// and "BSFC".
//
// The base map is the engine's fuel map; the advanced map is the other one
// (the DEF map of an engine that takes DEF), each with its own density. The
// table is built whole by its constructor and never changes: a table for
// another line is a new table.
#include "foundation/data_table.h"

class CConfig;

class CFuelMapTable : public CDataTable {
public:
    static constexpr int BASE_MAP = 0;
    static constexpr int ADVANCED_MAP = 1;
    static constexpr int COLUMNS = 10;

    // The columns, in order.
    enum Column : int {
        POWER_HP,
        POWER_KW,
        TORQUE_LB_FT,
        TORQUE_NM,
        FUEL_LB_H,
        FUEL_GAL_H,
        FUEL_KG_H,
        FUEL_L_H,
        BSFC_LB_HP_H,
        BSFC_KG_KW_H,
    };

    // Empty (no rows, no columns) without a configuration, for an engine
    // without an advanced map, and for a line the map does not have.
    CFuelMapTable(const CConfig* config, int line, int mapKind);
    ~CFuelMapTable() override;
};
