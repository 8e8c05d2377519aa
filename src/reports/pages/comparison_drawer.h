#pragma once
// Comparison tables: up to four entries side by side, a label column, then
// one column per entry across the text area (comparison_layout.h). The first
// entry that holds a configuration is the baseline; a cell of another entry
// whose text differs from the baseline's is underlined. A text wider than its
// column breaks onto more lines, and every column gives its row as many.
#include "foundation/canvas.h"
#include "reports/pages/comparison_layout.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class CConfigStore;
class CConfigTable;
class CLineDrawer;
class CSimStore;
class CSimTable;

// The texts of one compared entry, one per slot of the comparison table.
constexpr std::size_t COMPARISON_SLOTS = 63;
using COMPARISON_TEXTS = std::array<std::string, COMPARISON_SLOTS>;

class CComparisonDrawer {
public:
    explicit CComparisonDrawer(CLineDrawer& lines) : m_Lines(lines) {}

    // Whether one of the first four rows uses the progressive shift schedule.
    static bool HasProgressiveShift(const std::vector<const CConfigTable*>& rows);
    // "Baseline"; else the rise of value over base in percent ("+5.00%")
    // when base is above 1e-10; else "-".
    static void FormatPercentDifference(std::string& out, bool baseline, double base, double value);
    // The texts of one entry; sim is the same row in a simulation comparison,
    // else null. The baseline economies are in display units: the VSL fuel
    // economy (performance), or the fuel and DEF economies (simulation).
    // Every slot empty without a row or without its configuration.
    static void FormatComparisonColumn(COMPARISON_TEXTS& texts, const CConfigTable* row, const CSimTable* sim,
                                       bool percentMode, double baseFuelEconomy, double baseDefEconomy,
                                       bool baseline);

    // The label column from the current position, the note below it, in
    // the columns and row heights of the last layout.
    void DrawComparisonLabels(CCanvas& dc, bool progressive, bool simulation, bool percentMode,
                              bool returnWeight);
    // The column (1..4) of one entry from the current position; blank
    // without a row or its configuration. The baseline's own column (the
    // first one that holds a configuration) is never underlined.
    void DrawComparisonColumn(CCanvas& dc, bool progressive, int column, const CConfigTable* row,
                              const CSimTable* sim, const COMPARISON_TEXTS& baselineTexts, bool percentMode,
                              double baseFuelEconomy, double baseDefEconomy, int baselineColumn = 1);

    // The columns of the last comparison drawn.
    const COMPARISON_COLUMNS& Columns() const { return m_Columns; }

    // The whole performance comparison from the current position; ends copy
    // mode when there is a store.
    void DrawPerfComparison(CCanvas& dc, const CConfigStore* store);
    // Page type 9 of store.
    void DrawPerfComparisonPage(CCanvas& dc, const CConfigStore* store);
    // The route name and the whole simulation comparison from the current
    // position; ends copy mode.
    void DrawSimComparisonPage(CCanvas& dc, const CSimStore* store);
    // Page type 17 of store.
    void PrintSimComparisonPage(CCanvas& dc, const CSimStore* store);

private:
    struct ENTRY;
    struct BASELINE;

    // printed: the page's own column gap, and a line step that keeps the
    // table clear of the footer.
    void drawPerf(CCanvas& dc, const CConfigStore* store, bool printed);
    void drawSim(CCanvas& dc, const CSimStore* store, bool printed);
    // The columns for the labels and the entries' texts in the text area,
    // and the lines each row takes: the most that one of its texts needs.
    void layOut(CCanvas& dc, const std::vector<ENTRY>& entries, bool progressive, bool simulation,
                bool percentMode, bool returnWeight);
    // The lines the rows take beyond one each.
    int extraLines() const;
    // text in span from the current position, broken where it does not fit,
    // then lines (at least as many as it took) down; the clipboard grid gets
    // it whole in cell copyColumn.
    void drawInSpan(CCanvas& dc, const std::string& text, const COLUMN_SPAN& span, int lines, int copyColumn,
                    std::optional<FontRole> font = {});
    // The lines row of the table takes.
    int rowLines(std::size_t row) const;
    // A closer line step when lines from the current position would reach
    // the page's footer.
    void fitComparisonToPage(CCanvas& dc, int lines);

    CLineDrawer& m_Lines;
    COMPARISON_COLUMNS m_Columns{};
    // Per row below the headings, output rows first, as the label column
    // draws them.
    std::vector<int> m_RowLines;
};
