#pragma once
// The engine's fuel map as printed on the engineering summary: one data
// column per r/min line of the map, and for every map point two rows, the
// engine power and the fuel rate, with a blank row between points. The r/min
// of each line heads its column, and "Engine RPM" is centred over them all.
//
// Init sizes the table and writes its headings and blank cells; Fill writes
// the values, power x the power factor and fuel x the weight factor of the
// units the table was given. The map is the one the engine uses for its
// advanced figures (its base map when the engine takes DEF).
#include "foundation/data_table.h"
#include "foundation/unit_settings.h"
#include "model/display_units.h"

#include <string>

class CConfig;

class CEngFuelTable : public CDataTable {
public:
    static constexpr int HEADING_LINES = 3;

    // How the table reads its texts; a text that cannot be had throws.
    using TextLoader = std::string (*)(unsigned id);

    CEngFuelTable();
    ~CEngFuelTable() override;

    // False, and the table left empty, without a configuration, for an
    // engine without an advanced map, and for a map without r/min lines or
    // points on them.
    [[nodiscard]] bool Init(const CConfig* config, const CUnitSettings& units = CurrentUnitSettings(),
                            TextLoader loadText = nullptr);
    // The power and fuel-rate values; nothing without a configuration.
    void Fill(const CConfig* config, const CUnitSettings& units = CurrentUnitSettings());
};
