#pragma once
// What comes out of the transmission in every forward gear, point by point:
// the engine's power, r/min and torque after the fan and the accessories,
// the transmission output's power, r/min and torque, and the heat rejected
// (BTU/min). A gear in converter operation has one row per matched converter
// point (its speed ratio in column 0); a gear in direct drive one row per
// point of the engine curve and two in the governor's droop ("N/A" in column
// 0). Each gear's rows follow a block naming the gear; an engine with a
// cruise rating adds a "Cruise Power" block with the top two gears again,
// on the cruise curve.
//
// Built whole by its constructor in the units it is given: power and torque
// are converted once, r/min and heat never. A converter point without a
// positive engine r/min (a match that failed) shows "-" in the cells that
// divide by it.
#include "foundation/data_table.h"
#include "foundation/unit_settings.h"
#include "model/display_units.h"

class CConfig;

class CTransmissionOutputTable : public CDataTable {
public:
    static constexpr int COLUMNS = 8;
    // A text that cannot be loaded throws, and no table is left.
    explicit CTransmissionOutputTable(const CConfig& config,
                                      const CUnitSettings& units = CurrentUnitSettings());
};
