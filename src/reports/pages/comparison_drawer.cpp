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

constexpr std::size_t MAX_COMPARED = COMPARED_ENTRIES;

// The rows of a store up to the most a comparison shows, null ones kept in
// their place.
template <typename Row> std::vector<const Row*> firstRows(const std::vector<std::unique_ptr<Row>>& rows)
{
    std::vector<const Row*> first;
    for (std::size_t i = 0; i < rows.size() && i < MAX_COMPARED; ++i)
        first.push_back(rows[i].get());
    return first;
}

// The same rows as the comparison rows they derive from. Converted one by one:
// GCC 12 at -O3 took the range constructor's conversion of a possibly null
// derived pointer for a delete at an offset and stopped the Release build.
template <typename Row> std::vector<const CConfigTable*> asConfigRows(const std::vector<const Row*>& rows)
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

// An entry drawn: its column, its rows and its texts as its column shows them.
struct CComparisonDrawer::ENTRY {
    int column = 0;
    const CConfigTable* row = nullptr;
    const CSimTable* sim = nullptr;
    COMPARISON_TEXTS texts;
};

// The entry the others are compared against.
struct CComparisonDrawer::BASELINE {
    int column = 0;
    COMPARISON_TEXTS texts;
    double fuelEconomy = 0.0;
    double defEconomy = 0.0;
};

namespace {

// The rows under "OUTPUT DATA" and under "INPUT DATA", as the label column
// draws them.
std::vector<COMPARISON_ROW> drawnRows(const UNIT_LABELS& units, bool progressive, bool simulation,
                                      bool percentMode, bool returnWeight)
{
    std::vector<COMPARISON_ROW> rows =
        simulation ? simulationOutputRows(units, percentMode) : performanceOutputRows(units);
    for (COMPARISON_ROW& row : inputRows(units)) {
        if (drawsRow(row.kind, progressive, simulation) && (row.slot != SLOT_RETURN_WEIGHT || returnWeight))
            rows.push_back(std::move(row));
    }
    return rows;
}

std::size_t outputRowCount(bool simulation)
{
    const UNIT_LABELS none;
    return simulation ? simulationOutputRows(none, false).size() : performanceOutputRows(none).size();
}

} // namespace

void CComparisonDrawer::DrawComparisonLabels(CCanvas& dc, bool progressive, bool simulation, bool percentMode,
                                             bool returnWeight)
{
    const FontRole previous = dc.SelectFont(FontRole::Text);
    const std::vector<COMPARISON_ROW> rows =
        drawnRows(unitLabels(CurrentUnitSettings()), progressive, simulation, percentMode, returnWeight);
    const std::size_t outputRows = outputRowCount(simulation);
    drawInSpan(dc, LoadStringOrThrow(IDS_COMPARISON_OUTPUT_DATA), m_Columns[0], 1, 0, FontRole::TextBold);
    m_Lines.NextLine(dc);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (row == outputRows) {
            m_Lines.NextLine(dc);
            drawInSpan(dc, LoadStringOrThrow(IDS_COMPARISON_INPUT_DATA), m_Columns[0], 1, 0,
                       FontRole::TextBold);
            m_Lines.NextLine(dc);
        }
        drawInSpan(dc, rows[row].label, m_Columns[0], rowLines(row), 0);
    }
    m_Lines.NextLine(dc);
    // The note runs on across the entries' columns.
    drawInSpan(dc, LoadStringOrThrow(IDS_COMPARISON_NOTE), {m_Lines.m_rcText.left, m_Lines.m_rcText.right}, 1,
               0, FontRole::Text);
    dc.SelectFont(previous);
}

void CComparisonDrawer::DrawComparisonColumn(CCanvas& dc, bool progressive, int column,
                                             const CConfigTable* row, const CSimTable* sim,
                                             const COMPARISON_TEXTS& baselineTexts, bool percentMode,
                                             double baseFuelEconomy, double baseDefEconomy,
                                             int baselineColumn)
{
    if (!row || !row->m_Config || column < 1 || column > static_cast<int>(COMPARED_ENTRIES))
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
    const COLUMN_SPAN& span = m_Columns[static_cast<std::size_t>(column)];
    // A long file name would take lines from every column; it is cut short
    // here, and the clipboard keeps it whole.
    const CanvasPoint at = dc.GetCurrentPosition();
    dc.DrawText(span.left, at.y, CutToWidth(dc, row->m_Description, span.Width()), TEXT_LEFT | TEXT_TOP);
    m_Lines.CopyCell(column, row->m_Description);
    m_Lines.NextLine(dc);
    m_Lines.NextLine(dc);
    const std::vector<COMPARISON_ROW> rows =
        drawnRows(unitLabels(CurrentUnitSettings()), progressive, simulation, percentMode, true);
    const std::size_t outputRows = outputRowCount(simulation);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (index == outputRows) {
            // The blank line, the "INPUT DATA" line and the blank line of
            // the label column.
            m_Lines.NextLine(dc);
            m_Lines.NextLine(dc);
            m_Lines.NextLine(dc);
        }
        const std::size_t slot = rows[index].slot;
        drawInSpan(dc, texts[slot], span, rowLines(index), column, fonts[slot]);
    }
    dc.SelectFont(previous);
}

void CComparisonDrawer::drawInSpan(CCanvas& dc, const std::string& text, const COLUMN_SPAN& span, int lines,
                                   int copyColumn, std::optional<FontRole> font)
{
    const CanvasPoint at = dc.GetCurrentPosition();
    dc.Save();
    if (font)
        dc.SelectFont(*font);
    int taken = 0;
    if (!text.empty()) {
        for (const std::string& line : BreakIntoLines(dc, text, span.Width())) {
            dc.DrawText(span.left, at.y - taken * m_Lines.m_nLineStep, line, TEXT_LEFT | TEXT_TOP);
            ++taken;
        }
    }
    dc.Restore();
    m_Lines.CopyCell(copyColumn, text);
    ++m_Lines.m_nCopyRow;
    dc.MoveTo(m_Lines.m_rcText.left, at.y - std::max({lines, taken, 1}) * m_Lines.m_nLineStep);
}

int CComparisonDrawer::rowLines(std::size_t row) const
{
    return row < m_RowLines.size() ? m_RowLines[row] : 1;
}

int CComparisonDrawer::extraLines() const
{
    int extra = 0;
    for (const int lines : m_RowLines)
        extra += lines - 1;
    return extra;
}

void CComparisonDrawer::layOut(CCanvas& dc, const std::vector<ENTRY>& entries, bool progressive,
                               bool simulation, bool percentMode, bool returnWeight)
{
    const std::vector<COMPARISON_ROW> rows =
        drawnRows(unitLabels(CurrentUnitSettings()), progressive, simulation, percentMode, returnWeight);
    int widest = 0;
    {
        const CCanvasFontScope bold(dc, FontRole::TextBold);
        for (const unsigned heading : {IDS_COMPARISON_OUTPUT_DATA, IDS_COMPARISON_INPUT_DATA})
            widest = std::max(widest, dc.GetTextExtent(LoadStringOrThrow(heading)).cx);
    }
    const CCanvasFontScope text(dc, FontRole::Text);
    for (const COMPARISON_ROW& row : rows)
        widest = std::max(widest, dc.GetTextExtent(row.label).cx);
    m_Columns =
        ComparisonColumns(m_Lines.m_rcText.left, m_Lines.m_rcText.right, m_Lines.m_nColumnGap, widest);

    m_RowLines.assign(rows.size(), 1);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        int lines = static_cast<int>(BreakIntoLines(dc, rows[index].label, m_Columns[0].Width()).size());
        for (const ENTRY& entry : entries) {
            const std::string& cell = entry.texts[rows[index].slot];
            const int width = m_Columns[static_cast<std::size_t>(entry.column)].Width();
            lines = std::max(lines, static_cast<int>(BreakIntoLines(dc, cell, width).size()));
        }
        m_RowLines[index] = lines;
    }
}

// --- The two comparisons ---------------------------------------------------------------

namespace {

// The lines of the label column when every row takes one: heading, blank,
// output rows, blank, "INPUT DATA", blank, input rows, blank, note.
int comparisonLines(bool progressive, bool simulation, bool returnWeight)
{
    return 7 +
           static_cast<int>(drawnRows(UNIT_LABELS(), progressive, simulation, false, returnWeight).size());
}

// The closest line step a printed comparison may take to stay clear of the
// footer: 11 pt lines just clear of one another, for a table whose texts
// broke onto many second lines.
constexpr int MIN_PRINT_LINE_STEP = 13;
// Between the columns of a printed comparison: the screen's 0.4 inch would
// leave four entries so little room on paper that most of their texts broke.
constexpr int PRINT_COLUMN_GAP = 20;

} // namespace

void CComparisonDrawer::fitComparisonToPage(CCanvas& dc, int lines)
{
    const int room = dc.GetCurrentPosition().y - (m_Lines.m_rcText.bottom + 4 * m_Lines.m_nLineStepSmall);
    if (lines > 0 && lines * m_Lines.m_nLineStep > room)
        m_Lines.m_nLineStep = std::max(MIN_PRINT_LINE_STEP, room / lines);
}

void CComparisonDrawer::DrawPerfComparison(CCanvas& dc, const CConfigStore* store)
{
    drawPerf(dc, store, false);
}

void CComparisonDrawer::drawPerf(CCanvas& dc, const CConfigStore* store, bool printed)
{
    const std::vector<const CConfigTable*> rows =
        store ? firstRows(store->m_Rows) : std::vector<const CConfigTable*>();
    const bool progressive = HasProgressiveShift(rows);
    if (printed)
        m_Lines.m_nColumnGap = PRINT_COLUMN_GAP;
    // The first row with a configuration is the baseline; a row without one
    // leaves its column blank and cannot be compared against.
    BASELINE base;
    std::vector<ENTRY> entries;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CConfigTable* row = rows[i];
        if (!row || !row->m_Config)
            continue;
        const int column = static_cast<int>(i) + 1;
        if (base.column == 0) {
            base.column = column;
            FormatComparisonColumn(base.texts, row, nullptr, false, 0.0, 0.0, true);
            base.fuelEconomy = CurrentUnitSettings().EconomyToDisplay(row->m_RoadSpeedFuelEconomy);
        }
        ENTRY& entry = entries.emplace_back(ENTRY{column, row, nullptr, {}});
        FormatComparisonColumn(entry.texts, row, nullptr, false, base.fuelEconomy, 0.0,
                               column == base.column);
    }
    layOut(dc, entries, progressive, false, false, false);
    if (printed)
        fitComparisonToPage(dc, comparisonLines(progressive, false, false) + extraLines());

    const CanvasPoint start = dc.GetCurrentPosition();
    m_Lines.m_nCopyRow = 0;
    DrawComparisonLabels(dc, progressive, false, false, false);
    const CanvasPoint end = dc.GetCurrentPosition();
    if (!store)
        return;
    for (const ENTRY& entry : entries) {
        dc.MoveTo(start.x, start.y);
        m_Lines.m_nCopyRow = 0;
        DrawComparisonColumn(dc, progressive, entry.column, entry.row, nullptr, base.texts, false,
                             base.fuelEconomy, 0.0, base.column);
    }
    // Below the note, the longest of the columns.
    dc.MoveTo(end.x, end.y);
    m_Lines.EndCopy();
}

void CComparisonDrawer::DrawPerfComparisonPage(CCanvas& dc, const CConfigStore* store)
{
    m_Lines.DrawPageFrame(dc, LoadStringOrThrow(IDS_PAGE_PERFORMANCE_COMPARISON), 1, 1);
    drawPerf(dc, store, true);
}

void CComparisonDrawer::DrawSimComparisonPage(CCanvas& dc, const CSimStore* store)
{
    drawSim(dc, store, false);
}

void CComparisonDrawer::drawSim(CCanvas& dc, const CSimStore* store, bool printed)
{
    m_Lines.m_nCopyRow = 0;
    if (!store)
        return;
    const std::vector<const CSimTable*> rows = firstRows(store->m_Rows);
    const bool progressive = HasProgressiveShift(asConfigRows(rows));
    const bool percentMode = store->m_Automatic != 0;
    if (printed)
        m_Lines.m_nColumnGap = PRINT_COLUMN_GAP;
    BASELINE base;
    std::vector<ENTRY> entries;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CSimTable* row = rows[i];
        if (!row || !row->m_Config)
            continue;
        const int column = static_cast<int>(i) + 1;
        if (base.column == 0) {
            base.column = column;
            const CUnitSettings units = CurrentUnitSettings();
            base.fuelEconomy = units.EconomyToDisplay(row->m_FuelEconomy);
            base.defEconomy = units.EconomyToDisplay(row->m_DefEconomy);
            FormatComparisonColumn(base.texts, row, row, percentMode, base.fuelEconomy, base.defEconomy,
                                   true);
        }
        ENTRY& entry = entries.emplace_back(ENTRY{column, row, row, {}});
        FormatComparisonColumn(entry.texts, row, row, percentMode, base.fuelEconomy, base.defEconomy,
                               column == base.column);
    }
    layOut(dc, entries, progressive, true, percentMode, true);
    const bool routeLine = store->GetRouteCount() > 0;
    if (printed)
        fitComparisonToPage(dc,
                            (routeLine ? 2 : 0) + comparisonLines(progressive, true, true) + extraLines());

    int columnsCopyRow = 0;
    if (routeLine) {
        m_Lines.DrawColumnText(dc, store->m_RouteName, std::string(), 1, 0, true, FontRole::TextBold);
        m_Lines.NextLine(dc);
        columnsCopyRow = m_Lines.m_nCopyRow;
    }
    const CanvasPoint start = dc.GetCurrentPosition();
    DrawComparisonLabels(dc, progressive, true, percentMode, true);
    const CanvasPoint end = dc.GetCurrentPosition();
    for (const ENTRY& entry : entries) {
        dc.MoveTo(start.x, start.y);
        // Every column starts on the grid row of the labels, whether or not
        // a route line is above them.
        m_Lines.m_nCopyRow = columnsCopyRow;
        DrawComparisonColumn(dc, progressive, entry.column, entry.row, entry.sim, base.texts, percentMode,
                             base.fuelEconomy, base.defEconomy, base.column);
    }
    dc.MoveTo(end.x, end.y);
    m_Lines.EndCopy();
}

void CComparisonDrawer::PrintSimComparisonPage(CCanvas& dc, const CSimStore* store)
{
    m_Lines.DrawPageFrame(dc, LoadStringOrThrow(IDS_PAGE_SIMULATION_COMPARISON), 1, 1);
    drawSim(dc, store, true);
}
