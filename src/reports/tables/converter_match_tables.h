#pragma once
// How an automatic's engine works with its torque converter, for the printed
// match page: the engine-converter table (one row per matched converter
// point: the converter's ratios and K factors, the engine's and the
// turbine's power, r/min and torque, the heat the converter rejects and its
// efficiency) and the lockup table (the transmission input's torque and
// power at every speed of the rated curve and two in the governor's droop).
//
// Both are built whole by their constructors in the units they are given;
// power and torque cells are converted once, r/min, heat (BTU/min) and
// efficiency (%) never. A point without a positive engine r/min (a match
// that failed) shows "-" in the cells that divide by it.
#include "foundation/data_table.h"
#include "foundation/unit_settings.h"
#include "model/display_units.h"

class CConfig;

class CEngineConverterTable : public CDataTable {
public:
    static constexpr int ROWS = 20;
    static constexpr int COLUMNS = 12;
    // A text that cannot be loaded throws, and no table is left.
    explicit CEngineConverterTable(const CConfig& config, const CUnitSettings& units = CurrentUnitSettings());
};

class CConverterLockupTable : public CDataTable {
public:
    static constexpr int COLUMNS = 3;
    explicit CConverterLockupTable(const CConfig& config, const CUnitSettings& units = CurrentUnitSettings());
};

// The text of a cell that cannot be computed.
inline constexpr const char* NO_VALUE_CELL = "-";
