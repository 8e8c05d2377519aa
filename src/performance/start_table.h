#pragma once
// The startability result (type 7): the startability figures of the first
// reverse and the lowest forward gears (CalculateStartability), then the
// application guide copied into its bottom rows as spanning text cells. All
// its figures are percentages: it has no unit pass and no notes.
//
// Rows: 4 gear rows (2 for an automatic) and the guide's 14 lines. Columns:
// the gear label 0, the startability index (or stall gradeability) 1, the
// power-launch index 2 (automated family), and 3, the right half of the
// guide's second column. A gear row that no figure fills keeps 0.0 in
// columns 0 and 1.
#include "performance/chart_table.h"
#include "performance/result_frame.h"

class CClipboardText;
class CConfig;

class CStartTable : public CResultTable {
public:
    // Throws when a text is missing.
    explicit CStartTable(const CConfig& config);

    void SetPowerLaunch(const CConfig& config);

    // Nothing to do: percentages only, and no notes.
    void PrepareForDisplay(const CConfig& /*config*/) override {}

    bool m_HasAuxiliary = false;
    int m_RowCount = 0;
    CChartTable m_Guide;
    bool m_PowerLaunch = false;
};

// The table's clipboard text as Edit > Copy of its view gives it: a gear
// row's label once, in the first column, where the row heading repeats it.
void CopyStartTableToClipboardText(const CStartTable& table, CClipboardText& clip);
