#pragma once
// The transmission's gears as printed on the engineering summary: one row per
// gear, the forward gears in columns 0 to 5 (gear, ratio, efficiency, shift
// time, up-shift and down-shift r/min) and the reverse gears in columns 6 to 9
// (gear, ratio, up-shift and down-shift r/min), under four heading lines. An
// automatic shifts by itself, so its shift time and shift schedule columns are
// hidden. Cells below the last gear of a side are empty texts. The values are
// the gears' own: ratios, efficiencies in percent, seconds and r/min need no
// conversion.
#include "foundation/data_table.h"

#include <string>

class CConfig;

class CEngGearTable : public CDataTable {
public:
    static constexpr int COLUMNS = 10;
    static constexpr int HEADING_LINES = 4;
    static constexpr int REVERSE_COLUMN = 6;

    // How the table reads its texts; a text that cannot be had throws.
    using TextLoader = std::string (*)(unsigned id);

    CEngGearTable();
    ~CEngGearTable() override;

    // Rows, columns, headings and blank cells; nothing without a configuration.
    void Init(const CConfig* config, TextLoader loadText = nullptr);
    // The gear values; nothing without a configuration.
    void Fill(const CConfig* config);
};
