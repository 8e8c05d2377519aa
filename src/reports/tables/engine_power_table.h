#pragma once
// The engine's power curves point by point: engine speed, power and torque of
// the rated curve (columns 0 to 2), of the cruise curve (3 to 5, while a
// cruise rating is in use) and of the torque-limited curve (6 to 8, while a
// torque limit is in force), under three heading lines whose first names each
// group over its three columns. A group that does not apply is hidden, except
// the limited group beside a cruise group, which stays with blank cells. A
// group's cells in the rows beyond its curve hold one blank.
//
// The table is built whole by its constructor, in the units it is given, and
// never changes afterwards: a change of units needs a new table. Power cells
// are hp x the power factor, torque cells hp x 5252 / r/min x the torque
// factor, r/min cells as they are.
#include "foundation/data_table.h"
#include "foundation/unit_settings.h"
#include "model/display_units.h"

#include <cstdint>
#include <string>

class CConfig;

class CEnginePowerTable : public CDataTable {
public:
    static constexpr int COLUMNS = 9;
    static constexpr int HEADING_LINES = 3;
    static constexpr int RATED_COLUMN = 0;
    static constexpr int CRUISE_COLUMN = 3;
    static constexpr int LIMITED_COLUMN = 6;

    // How the table reads its texts; a text that cannot be had throws.
    using TextLoader = std::string (*)(unsigned id);

    // Without a configuration the table stays empty: no rows, no columns. A
    // text that cannot be loaded throws, and nothing of the table is left.
    explicit CEnginePowerTable(const CConfig* config, const CUnitSettings& units = CurrentUnitSettings(),
                               TextLoader loadText = nullptr);
    ~CEnginePowerTable() override;

    // The engine's torque-limit flag as it was when the table was built.
    std::int32_t GetTorqueLimited() const { return m_TorqueLimited; }
    // The units the table was built in.
    const CUnitSettings& GetUnits() const { return m_Units; }

private:
    std::int32_t m_TorqueLimited = 0;
    CUnitSettings m_Units;
};
