/*
 * Keeps a grid of cell texts and joins the part in use into one block of text. The grid's width is
 * the size of m_bInclude, while m_nRows and m_nColumns mark how much of the grid GetText reads.
 * SetCell grows the part in use through EnsureSize, which does not widen the grid; a wider one
 * needs EnsureWidth first, and Reset undoes that widening.
 */
#include "foundation/clipboard_text.h"

#include <algorithm>
#include <limits>
#include <new>

namespace {
constexpr const char* kNoCell = "ERROR_GE_2";
}

CClipboardText::CClipboardText()
{
    Reset();
}

CClipboardText::~CClipboardText() = default;

void CClipboardText::Reset()
{
    m_nRows = 0;
    m_nColumns = 0;
    m_bInclude.assign(kStandardColumns, 1);
    for (CClipboardTextRow& row : m_Rows)
        row.szCells.assign(kStandardColumns, std::string());
}

void CClipboardText::ClearCells()
{
    for (CClipboardTextRow& row : m_Rows) {
        for (std::string& cell : row.szCells)
            cell.clear();
    }
}

int CClipboardText::EnsureSize(int nRows, int nCols)
{
    if (nCols > m_nColumns)
        m_nColumns = std::min(nCols, GetWidth());
    try {
        while (m_nAllocatedRows < nRows) {
            CClipboardTextRow row;
            // nIndex equals the row's place in m_Rows; GetText relies on it to find the end of the
            // rows in use.
            row.nIndex = m_nAllocatedRows;
            row.szCells.assign(m_bInclude.size(), std::string());
            m_Rows.push_back(std::move(row));
            ++m_nAllocatedRows;
        }
    } catch (const std::bad_alloc&) {
        return -1;
    }
    // Raised only once all the rows exist, so m_nRows never exceeds m_nAllocatedRows.
    if (nRows > m_nRows)
        m_nRows = nRows;
    return 0;
}

int CClipboardText::EnsureWidth(int nCols)
{
    if (nCols <= GetWidth())
        return 0;
    try {
        // The rows grow before m_bInclude, which sets the width: a failure halfway may leave some
        // rows longer than the width, but none shorter.
        for (CClipboardTextRow& row : m_Rows)
            row.szCells.resize(static_cast<std::size_t>(nCols));
        m_bInclude.resize(static_cast<std::size_t>(nCols), 1);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return 0;
}

int CClipboardText::SetCell(int row, int col, const std::string& text)
{
    // The largest int is refused because row + 1 would overflow.
    if (row < 0 || row == std::numeric_limits<int>::max())
        return -1;
    // The grid grows to the place first, so a refused column still brings its
    // row into the text and the columns in use up to the grid's width.
    if (EnsureSize(row + 1, std::min(col, GetWidth() - 1) + 1) != 0)
        return -1;
    // In a grid of 18, column 20 has raised the columns in use to 18 by now, while column -1 asked
    // for 0 and raised none.
    if (col < 0 || col >= GetWidth())
        return -2;
    m_Rows[static_cast<std::size_t>(row)].szCells[static_cast<std::size_t>(col)] = text;
    return 0;
}

std::string CClipboardText::GetCell(int row, int col) const
{
    if (row < 0 || row >= m_nAllocatedRows || col < 0 || col >= GetWidth())
        return kNoCell;
    return m_Rows[static_cast<std::size_t>(row)].szCells[static_cast<std::size_t>(col)];
}

void CClipboardText::RemoveRows(int first, int count)
{
    first = std::max(first, 0);
    count = std::min(count, m_nRows - first);
    if (count <= 0)
        return;
    // Only the cells move, so nIndex keeps matching the row's place. With 5 rows in use, first 1
    // and count 2, rows 3 and 4 are copied to 1 and 2.
    for (int row = first; row + count < m_nRows; ++row)
        m_Rows[static_cast<std::size_t>(row)].szCells = m_Rows[static_cast<std::size_t>(row + count)].szCells;
    // The rows left over are kept, empty, for a later copy.
    for (int row = m_nRows - count; row < m_nRows; ++row) {
        for (std::string& cell : m_Rows[static_cast<std::size_t>(row)].szCells)
            cell.clear();
    }
    m_nRows -= count;
}

void CClipboardText::SetInclude(int col, bool include)
{
    if (col < 0 || col >= GetWidth())
        return;
    m_bInclude[static_cast<std::size_t>(col)] = include ? 1 : 0;
}

std::string CClipboardText::GetText() const
{
    std::string text;
    for (const CClipboardTextRow& row : m_Rows) {
        if (row.nIndex >= m_nRows)
            break;
        // A left-out column leaves no empty cell behind: the TAB goes only
        // between included columns, so a spreadsheet's first column is the
        // first one copied.
        bool first = true;
        for (int b = 0; b < m_nColumns; ++b) {
            if (!m_bInclude[static_cast<std::size_t>(b)])
                continue;
            if (!first)
                text += '\t';
            first = false;
            text += row.szCells[static_cast<std::size_t>(b)];
        }
        if (row.nIndex != m_nRows - 1)
            text += "\r\n";
    }
    return text;
}
