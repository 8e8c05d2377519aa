/*
 * Lays startability figures and an application guide out in one four-column table. The constructor
 * builds the guide first, because the line count of its text grid fixes the total number of rows,
 * then fills the gear rows at the top from CalculateStartability and the guide lines below them.
 * The power-launch flag set at the start decides at the end whether the third column gets a
 * heading. The clipboard function works on a finished table and alters only the copy.
 */
#include "performance/start_table.h"

#include "foundation/clipboard_text.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "performance/result_layout.h"
#include "performance/startability.h"
#include "performance/string_ids.h"

#include <memory>

namespace {

enum Column : int { LABEL = 0, INDEX = 1, POWER_LAUNCH = 2, GUIDE_RIGHT = 3, COLUMN_COUNT = 4 };

// Makes one cell of a guide line. Each half of a line is a pair of cells: the left one holds the
// text and spans two columns, the right one gets span 0 and neither text, font nor alignment.
std::unique_ptr<CValue> GuideText(const std::string& text, int span)
{
    auto cell = std::make_unique<CStringValue>(text);
    cell->m_Span = std::pair<int, int>(span, 1);
    if (span > 0) {
        cell->m_Font = FontRole::Body;
        cell->m_Align = CELL_ALIGN_CENTER;
    }
    return cell;
}

} // namespace

CStartTable::CStartTable(const CConfig& config)
{
    SetPowerLaunch(config);
    BuildStartabilityGuide(m_Guide);
    const std::vector<std::vector<std::string>> grid = m_Guide.GetTextGrid();
    const CTransmission& transmission = config.GetTransmission();
    const bool automatic = transmission.IsAutomatic();
    m_HasAuxiliary = GetGearColumnKind(config) == GearColumnKind::Auxiliary;
    // One reverse row plus one forward row for an automatic, or three for the others: with a
    // 14-line guide that makes 16 or 18 rows.
    m_RowCount = (automatic ? 2 : 4) + static_cast<int>(grid.size());
    SetSize(m_RowCount, COLUMN_COUNT);

    for (int row = 0; row < m_RowCount; ++row) {
        SetString("", row, POWER_LAUNCH);
        SetString("", row, GUIDE_RIGHT);
    }
    for (int c = 0; c < COLUMN_COUNT; ++c)
        SetColumnAlign(c, CELL_ALIGN_CENTER);
    m_nHeadingLines = 2;

    SetGearColumn(*this, LABEL, config, 24, 1, TA_CENTER, LoadStringOrThrow);

    // A configuration gives at most the gear rows it has room for.
    const int gearRows = m_RowCount - static_cast<int>(grid.size());
    int row = 0;
    for (const STARTABILITY_GEAR& gear : CalculateStartability(config)) {
        if (row >= gearRows)
            break;
        SetRowHeading(row, gear.label);
        SetString(gear.label, row, LABEL);
        // Figure k goes to column k + 1, so the index lands in 1 and the power-launch index in 2.
        // The second bound keeps a longer list inside the row.
        for (std::size_t k = 0; k < gear.values.size() && k + 1 < COLUMN_COUNT; ++k)
            SetDouble(gear.values[k], row, static_cast<int>(k) + 1);
        ++row;
    }

    for (std::size_t line = 0; line < grid.size(); ++line) {
        const int at = gearRows + static_cast<int>(line);
        SetCell(GuideText(grid[line].size() > 0 ? grid[line][0] : "", 2), at, LABEL);
        SetCell(GuideText("", 0), at, INDEX);
        SetCell(GuideText(grid[line].size() > 1 ? grid[line][1] : "", 2), at, POWER_LAUNCH);
        SetCell(GuideText("", 0), at, GUIDE_RIGHT);
    }

    SetColumn(INDEX, TABLE_COLUMN{{"", "", "", ""}, 2, 18, 2, TA_CENTER});
    SetColumn(POWER_LAUNCH, TABLE_COLUMN{{"", "", "", ""}, 2, 18, 2, TA_CENTER});
    SetColumn(GUIDE_RIGHT, TABLE_COLUMN{{"", "", "", ""}, 0, 24, 0, TA_CENTER});
    SetColumnHeading(INDEX, 1,
                     LoadStringOrThrow(automatic ? IDS_STALL_GRADEABILITY : IDS_STARTABILITY_INDEX));
    if (!automatic && m_PowerLaunch) {
        SetColumnHeading(POWER_LAUNCH, 0, LoadStringOrThrow(IDS_POWER_LAUNCH));
        SetColumnHeading(POWER_LAUNCH, 1, LoadStringOrThrow(IDS_STARTABILITY_INDEX));
    }
}

void CStartTable::SetPowerLaunch(const CConfig& config)
{
    m_PowerLaunch = config.GetTransmission().IsAutomatedFamily();
}

void CopyStartTableToClipboardText(const CStartTable& table, CClipboardText& clip)
{
    table.CopyToClipboardText(clip);
    for (int row = 0; row < clip.GetRowCount(); ++row) {
        const std::string first = clip.GetCell(row, 1);
        const std::size_t text = first.find_first_not_of(' ');
        // Leading spaces in column 1 are ignored, so a heading "1st" matches a cell "  1st" and is
        // blanked, while the label in column 1 stays. A cell of spaces alone counts as empty.
        if (clip.GetCell(row, 0) == (text == std::string::npos ? std::string() : first.substr(text)))
            // A place the table's copy filled: it is never refused.
            static_cast<void>(clip.SetCell(row, 0, ""));
    }
}
