// The comparison table: a label column and up to four entries side by side,
// each cell that differs from the baseline's underlined. The performance
// comparison, the simulation comparison and their printed pages all draw
// through it, on screen, on paper and into the clipboard grid alike.
#include "reports/pages/comparison_drawer.h"

#include "foundation/string_table.h"
#include "model/config.h"
#include "model/display_units.h"
#include "reports/pages/comparison_rows.h"
#include "reports/pages/line_drawer.h"
#include "reports/string_ids.h"
#include "simulation/config_store.h"
#include "simulation/sim_store.h"

#include <algorithm>
#include <cstddef>
#include <string>

using namespace comparison_rows;

namespace {

constexpr int COMPARISON_COLUMNS = 5;
constexpr std::size_t MAX_COMPARED = 4;

// text, shortened with "..." until it is at most width wide.
std::string fitWidth(const CCanvas& dc, const std::string& text, int width)
{
    if (dc.GetTextExtent(text).cx <= width)
        return text;
    std::string shortened = text;
    while (!shortened.empty()) {
        // One whole character off, never a part of a UTF-8 sequence.
        unsigned char last = 0;
        do {
            last = static_cast<unsigned char>(shortened.back());
            shortened.pop_back();
        } while (!shortened.empty() && (last & 0xC0) == 0x80);
        if (dc.GetTextExtent(shortened + "...").cx <= width)
            return shortened + "...";
    }
    return shortened;
}

// The rows of a store up to the most a comparison shows, null ones kept in
// their place.
template <typename Row>
std::vector<const Row*> firstRows(const std::vector<std::unique_ptr<Row>>& rows)
{
    std::vector<const Row*> first;
    for (std::size_t i = 0; i < rows.size() && i < MAX_COMPARED; ++i)
        first.push_back(rows[i].get());
    return first;
}

// The same rows as the comparison rows they derive from. Converted one by one:
// GCC 12 at -O3 took the range constructor's conversion of a possibly null
// derived pointer for a delete at an offset and stopped the Release build.
template <typename Row>
std::vector<const CConfigTable*> asConfigRows(const std::vector<const Row*>& rows)
{
    std::vector<const CConfigTable*> configRows;
    configRows.reserve(rows.size());
    for (const Row* row : rows)
        configRows.push_back(row);
    return configRows;
}

} // namespace

bool CComparisonDrawer::HasProgressiveShift(const std::vector<const CConfigTable*>& rows)
{
    for (std::size_t i = 0; i < rows.size() && i < MAX_COMPARED; ++i) {
        const CConfigTable* row = rows[i];
        if (row && row->m_Config && row->m_Config->GetTransmission().GetShiftSchedule() == SHIFT_PROGRESSIVE)
            return true;
    }
    return false;
}

void CComparisonDrawer::DrawComparisonLabels(CCanvas& dc, bool progressive, bool simulation, bool percentMode,
                                             bool returnWeight)
{
    const FontRole previous = dc.SelectFont(FontRole::Text);
    const UNIT_LABELS units = unitLabels(CurrentUnitSettings());
    auto label = [&](const std::string& text, std::optional<FontRole> font = {}) {
        m_Lines.DrawColumnText(dc, text, std::string(), COMPARISON_COLUMNS, 0, true, font);
    };
    m_Lines.DrawColumnTextRes(dc, IDS_COMPARISON_OUTPUT_DATA, std::string(), COMPARISON_COLUMNS, 0, true,
                              FontRole::TextBold);
    m_Lines.NextLine(dc);
    for (const COMPARISON_ROW& row : simulation ? simulationOutputRows(units, percentMode)
                                                : performanceOutputRows(units))
        label(row.label);
    m_Lines.NextLine(dc);
    m_Lines.DrawColumnTextRes(dc, IDS_COMPARISON_INPUT_DATA, std::string(), COMPARISON_COLUMNS, 0, true,
                              FontRole::TextBold);
    m_Lines.NextLine(dc);
    for (const COMPARISON_ROW& row : inputRows(units)) {
        if (!drawsRow(row.kind, progressive, simulation))
            continue;
        if (row.slot == SLOT_RETURN_WEIGHT && !returnWeight)
            continue;
        label(row.label);
    }
    m_Lines.NextLine(dc);
    m_Lines.DrawColumnTextRes(dc, IDS_COMPARISON_NOTE, std::string(), COMPARISON_COLUMNS, 0, true,
                              FontRole::Text);
    dc.SelectFont(previous);
}

void CComparisonDrawer::DrawComparisonColumn(CCanvas& dc, bool progressive, int column,
                                             const CConfigTable* row, const CSimTable* sim,
                                             const COMPARISON_TEXTS& baselineTexts, bool percentMode,
                                             double baseFuelEconomy, double baseDefEconomy,
                                             int baselineColumn)
{
    if (!row || !row->m_Config)
        return;
    const bool baseline = column == baselineColumn;
    const FontRole previous = dc.SelectFont(FontRole::Text);
    COMPARISON_TEXTS texts;
    FormatComparisonColumn(texts, row, sim, percentMode, baseFuelEconomy, baseDefEconomy, baseline);
    std::array<std::optional<FontRole>, COMPARISON_SLOTS> fonts{};
    if (!baseline) {
        for (std::size_t slot = 0; slot < COMPARISON_SLOTS; ++slot) {
            if (texts[slot] != baselineTexts[slot])
                fonts[slot] = FontRole::TextUnderline;
        }
    }
    const bool simulation = sim != nullptr;
    auto cell = [&](std::size_t slot) {
        m_Lines.DrawColumnText(dc, texts[slot], std::string(), COMPARISON_COLUMNS, column, true, fonts[slot]);
    };
    // A long file name would run into the next column's; the clipboard
    // keeps it whole.
    const int span =
        (m_Lines.m_rcText.right - m_Lines.m_rcText.left + m_Lines.m_nColumnGap) / COMPARISON_COLUMNS -
        m_Lines.m_nColumnGap / 4;
    m_Lines.DrawColumnText(dc,
                           m_Lines.IsCopyMode() ? row->m_Description : fitWidth(dc, row->m_Description, span),
                           std::string(), COMPARISON_COLUMNS, column, true);
    m_Lines.NextLine(dc);
    const UNIT_LABELS units = unitLabels(CurrentUnitSettings());
    for (const COMPARISON_ROW& output : simulation ? simulationOutputRows(units, percentMode)
                                                   : performanceOutputRows(units))
        cell(output.slot);
    m_Lines.NextLine(dc);
    m_Lines.NextLine(dc);
    m_Lines.NextLine(dc);
    for (const COMPARISON_ROW& input : inputRows(units)) {
        if (drawsRow(input.kind, progressive, simulation))
            cell(input.slot);
    }
    dc.SelectFont(previous);
}

// --- The two comparisons ---------------------------------------------------------------

namespace {

// The lines of the label column: heading, blank, output rows, blank,
// "INPUT DATA", blank, input rows, blank, note.
int comparisonLines(bool progressive, bool simulation, bool returnWeight)
{
    const UNIT_LABELS none;
    int lines = 7 + static_cast<int>(simulation ? simulationOutputRows(none, false).size()
                                                : performanceOutputRows(none).size());
    for (const COMPARISON_ROW& row : inputRows(none)) {
        if (drawsRow(row.kind, progressive, simulation) && (row.slot != SLOT_RETURN_WEIGHT || returnWeight))
            ++lines;
    }
    return lines;
}

// The closest line step a printed comparison may take to stay clear of the
// footer.
constexpr int MIN_PRINT_LINE_STEP = 14;

} // namespace

void CComparisonDrawer::fitComparisonToPage(CCanvas& dc, int lines)
{
    const int room = dc.GetCurrentPosition().y - (m_Lines.m_rcText.bottom + 4 * m_Lines.m_nLineStepSmall);
    if (lines > 0 && lines * m_Lines.m_nLineStep > room)
        m_Lines.m_nLineStep = std::max(MIN_PRINT_LINE_STEP, room / lines);
}

void CComparisonDrawer::DrawPerfComparison(CCanvas& dc, const CConfigStore* store)
{
    const CanvasPoint start = dc.GetCurrentPosition();
    const std::vector<const CConfigTable*> rows =
        store ? firstRows(store->m_Rows) : std::vector<const CConfigTable*>();
    const bool progressive = HasProgressiveShift(rows);
    m_Lines.m_nCopyRow = 0;
    DrawComparisonLabels(dc, progressive, false, false, false);
    const CanvasPoint end = dc.GetCurrentPosition();
    if (!store)
        return;
    COMPARISON_TEXTS baselineTexts;
    baselineTexts.fill(std::string());
    // The first row with a configuration is the baseline; a row without one
    // leaves its column blank and cannot be compared against.
    int baselineColumn = 0;
    double baseEconomy = 0.0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        dc.MoveTo(start.x, start.y);
        const CConfigTable* row = rows[i];
        if (!row || !row->m_Config)
            continue;
        const int column = static_cast<int>(i) + 1;
        if (baselineColumn == 0) {
            baselineColumn = column;
            FormatComparisonColumn(baselineTexts, row, nullptr, false, 0.0, 0.0, true);
            baseEconomy = CurrentUnitSettings().EconomyToDisplay(row->m_RoadSpeedFuelEconomy);
        }
        m_Lines.m_nCopyRow = 0;
        DrawComparisonColumn(dc, progressive, column, row, nullptr, baselineTexts, false, baseEconomy, 0.0,
                             baselineColumn);
    }
    // Below the note, the longest of the columns.
    dc.MoveTo(end.x, end.y);
    m_Lines.EndCopy();
}

void CComparisonDrawer::DrawPerfComparisonPage(CCanvas& dc, const CConfigStore* store)
{
    m_Lines.DrawPageFrame(dc, LoadStringOrThrow(IDS_PAGE_PERFORMANCE_COMPARISON), 1, 1);
    const bool progressive = store && HasProgressiveShift(firstRows(store->m_Rows));
    fitComparisonToPage(dc, comparisonLines(progressive, false, false));
    DrawPerfComparison(dc, store);
}

void CComparisonDrawer::DrawSimComparisonPage(CCanvas& dc, const CSimStore* store)
{
    m_Lines.m_nCopyRow = 0;
    if (!store)
        return;
    int columnsCopyRow = 0;
    if (store->GetRouteCount() > 0) {
        m_Lines.DrawColumnText(dc, store->m_RouteName, std::string(), 1, 0, true, FontRole::TextBold);
        m_Lines.NextLine(dc);
        columnsCopyRow = m_Lines.m_nCopyRow;
    }
    COMPARISON_TEXTS baselineTexts;
    baselineTexts.fill(std::string());
    double baseFuel = 0.0;
    double baseDef = 0.0;
    const CanvasPoint start = dc.GetCurrentPosition();
    const std::vector<const CSimTable*> rows = firstRows(store->m_Rows);
    const bool progressive = HasProgressiveShift(asConfigRows(rows));
    const bool percentMode = store->m_Automatic != 0;
    DrawComparisonLabels(dc, progressive, true, percentMode, true);
    const CanvasPoint end = dc.GetCurrentPosition();
    int baselineColumn = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        dc.MoveTo(start.x, start.y);
        const CSimTable* row = rows[i];
        if (!row || !row->m_Config)
            continue;
        const int column = static_cast<int>(i) + 1;
        if (baselineColumn == 0) {
            baselineColumn = column;
            const CUnitSettings units = CurrentUnitSettings();
            baseFuel = units.EconomyToDisplay(row->m_FuelEconomy);
            baseDef = units.EconomyToDisplay(row->m_DefEconomy);
            FormatComparisonColumn(baselineTexts, row, row, percentMode, baseFuel, baseDef, true);
        }
        // Every column starts on the grid row of the labels, whether or not
        // a route line is above them.
        m_Lines.m_nCopyRow = columnsCopyRow;
        DrawComparisonColumn(dc, progressive, column, row, row, baselineTexts, percentMode, baseFuel, baseDef,
                             baselineColumn);
    }
    dc.MoveTo(end.x, end.y);
    m_Lines.EndCopy();
}

void CComparisonDrawer::PrintSimComparisonPage(CCanvas& dc, const CSimStore* store)
{
    m_Lines.DrawPageFrame(dc, LoadStringOrThrow(IDS_PAGE_SIMULATION_COMPARISON), 1, 1);
    if (store) {
        const bool progressive = HasProgressiveShift(asConfigRows(firstRows(store->m_Rows)));
        const int routeLines = store->GetRouteCount() > 0 ? 2 : 0;
        fitComparisonToPage(dc, routeLines + comparisonLines(progressive, true, true));
    }
    DrawSimComparisonPage(dc, store);
}
