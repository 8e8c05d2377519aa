#pragma once
// The grid of texts that Edit > Copy fills before the whole block goes to the
// clipboard (uikit/clipboard.h): columns joined by TAB, rows by CR LF,
// no line end after the last row, so a spreadsheet splits it into cells.
// The application keeps one; every copy begins with Reset, and rows of an
// earlier, larger copy are kept (emptied) for the next one.
//
// Single-cell access works on a grid 18 columns wide: SetCell answers -2 and
// GetCell "ERROR_GE_2" beyond it. A table copy widens the grid to the table
// (EnsureWidth) so that no column of a wide table is lost; Reset narrows it
// back to 18.
#include <string>
#include <vector>

struct CClipboardTextRow {
    int nIndex = 0;
    std::vector<std::string> szCells;
};

class CClipboardText {
public:
    static constexpr int kStandardColumns = 18;

    CClipboardText();
    virtual ~CClipboardText();
    CClipboardText(const CClipboardText&) = delete;
    CClipboardText& operator=(const CClipboardText&) = delete;

    // No rows or columns in use, every cell empty, every column included, the
    // grid 18 columns wide.
    void Reset();
    // Empties every cell of every allocated row.
    void ClearCells();
    // Raises the rows and columns in use (columns up to the grid's width),
    // allocating rows as needed. Returns 0, or -1 when a row cannot be allocated.
    [[nodiscard]] int EnsureSize(int nRows, int nCols);
    // Widens the grid to nCols columns when it is narrower. Returns 0, or -1
    // when the rows cannot be widened: the grid then keeps its width, and a
    // copy that relies on the width would lose the columns beyond it.
    [[nodiscard]] int EnsureWidth(int nCols);
    // Stores a text: 0; -1 when the row cannot be allocated (or is negative);
    // -2 when the column is outside the grid's width. The rows and columns in
    // use grow to the place before the column is checked, so a refused column
    // still adds its row to the text and widens it to the grid's width.
    [[nodiscard]] int SetCell(int row, int col, const std::string& text);
    // The text at a place; "ERROR_GE_2" for a row never allocated or a column
    // outside the grid's width.
    std::string GetCell(int row, int col) const;
    // Takes count rows in use out from first on; the rows below move up and
    // the rows in use shrink by the rows taken. Rows beyond those in use are
    // not touched.
    void RemoveRows(int first, int count);
    // Leaves a column out of the text (or takes it back in).
    void SetInclude(int col, bool include);

    // The text that goes to the clipboard.
    std::string GetText() const;

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nColumns; }
    int GetWidth() const { return static_cast<int>(m_bInclude.size()); }

private:
    int m_nAllocatedRows = 0;
    int m_nRows = 0;
    int m_nColumns = 0;
    std::vector<unsigned char> m_bInclude;
    std::vector<CClipboardTextRow> m_Rows;
};
