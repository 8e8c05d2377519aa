/*
 * Holds a grid of typed cells with headings and turns it into drawn pages or clipboard text. The
 * arrays that describe columns have one slot more than there are data columns; the last, index
 * m_nColumns, belongs to the row headings. Rows headed BREAK are not drawn as data: each uses up
 * an entry of m_BreakKinds, and block breaks also use up line counts and lines, so these lists are
 * read strictly in order. CountPages and DrawPage both run DrawRows, without a canvas to measure
 * and with one to draw, so that their page breaks agree.
 */
#include "foundation/data_table.h"

#include "foundation/clipboard_text.h"
#include "foundation/string_ids.h"
#include "foundation/string_table.h"
#include "foundation/utf8.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <typeinfo>

namespace {

constexpr const char* kBreak = "BREAK";
constexpr const char* kMergedHeading = "???";
constexpr const char* kRule = "---";
constexpr const char* kCheckBox = "BOX";
constexpr std::size_t kCellTextLimit = 119;
constexpr int kNoKindLeft = 6;
constexpr CanvasColor kHeadingShade{240, 240, 240};

struct ValueFormat {
    int width;
    int precision;
};

// Field width and precision of each value-format index.
constexpr ValueFormat kValueFormats[] = {
    {6, 1}, {6, 1}, {6, 1}, {5, 0}, {1, 0}, {5, 2}, {0, 0}, {6, 1}, {6, 1}, {8, 3}, {6, 2}, {5, 1}, {5, 2},
    {5, 2}, {6, 2}, {6, 3}, {4, 2}, {4, 2}, {6, 1}, {1, 0}, {6, 4}, {6, 2}, {4, 1}, {5, 0}, {4, 0},
};
constexpr int kValueFormatCount = static_cast<int>(sizeof kValueFormats / sizeof kValueFormats[0]);

std::size_t idx(long long i)
{
    return static_cast<std::size_t>(i);
}

ValueFormat valueFormat(int index)
{
    if (index < 0 || index >= kValueFormatCount)
        return {0, 0};
    return kValueFormats[index];
}

[[noreturn]] void throwIndex(const char* what, long long index)
{
    throw std::invalid_argument(std::string("table index out of range: ") + what + " " +
                                std::to_string(index));
}

template <typename T> const T& checkedAt(const std::vector<T>& array, long long index, const char* what)
{
    if (index < 0 || index >= static_cast<long long>(array.size()))
        throwIndex(what, index);
    return array[idx(index)];
}

template <typename T> T& checkedAt(std::vector<T>& array, long long index, const char* what)
{
    if (index < 0 || index >= static_cast<long long>(array.size()))
        throwIndex(what, index);
    return array[idx(index)];
}

// Cuts a text to at most limit bytes without splitting a UTF-8 character.
std::string cutText(std::string text, std::size_t limit)
{
    text.resize(Utf8PrefixLength(text, limit));
    return text;
}

// The lines a break puts out before its section: a blank one, a blank one and a title for the
// cruise breaks, or the block's own lines. Markers and unknown kinds put out none.
int pendingLinesOf(int kind, int blockCount)
{
    switch (kind) {
    case BREAK_BLANK:
        return 1;
    case BREAK_CRUISE_POWER:
    case BREAK_CRUISE_TORQUE:
        return 2;
    case BREAK_BLOCK:
        return blockCount;
    default:
        return 0;
    }
}

} // namespace

// Goes back to the first row but leaves nFirstPageLines and nPageLines alone, because CountPages
// and DrawPage read them after the reset.
void TABLE_PAGING::Reset()
{
    nRow = 0;
    nBreakKind = 0;
    nTrailingLine = 0;
    nBlockLine = 0;
    nBlock = 0;
    nPendingLines = 0;
    nKind = 0;
    nNextKind = BREAK_MARKER;
}

CDataTable::CDataTable(int nRows, int nCols)
{
    if (nRows != 0 && nCols != 0)
        SetSize(nRows, nCols);
}

CDataTable::~CDataTable() = default;

void CDataTable::SetSize(int nRows, int nCols)
{
    // A second sizing starts from nothing: rows of the old width, or break
    // lines without their kinds, would leave the table inconsistent.
    m_Rows.clear();
    m_RowHeadings.clear();
    m_BreakKinds.clear();
    m_BlockLineCounts.clear();
    m_BlockLines.clear();
    m_TrailingLines.clear();
    m_Notes.clear();

    m_nColumns = std::max(nCols, 0);
    // One slot more than the data columns, for the row headings at index m_nColumns: a table of 5
    // columns has slots 0 to 5.
    const std::size_t perColumn = idx(m_nColumns) + 1;
    for (auto& line : m_Headings)
        line.assign(perColumn, std::string());
    m_Widths.assign(perColumn, 0);
    m_Spacings.assign(perColumn, 0);
    m_Formats.assign(perColumn, 0);
    m_Aligns.assign(perColumn, CELL_ALIGN_LEFT);
    for (int r = 0; r < nRows; ++r)
        AddRow();
}

// Fills the new row with zeros as CDoubleValue cells, which SetDouble can later write into, and
// keeps m_RowHeadings as long as m_Rows. The result is the new row count, so the new row's index
// is one less.
int CDataTable::AddRow()
{
    Row row;
    row.reserve(idx(m_nColumns));
    for (int c = 0; c < m_nColumns; ++c)
        row.push_back(std::make_unique<CDoubleValue>(0.0));
    m_Rows.push_back(std::move(row));
    m_RowHeadings.resize(m_Rows.size());
    return GetRowCount();
}

int CDataTable::AddTextRow(const std::string& col0, const std::string& col1, const std::string& col2)
{
    // Tested before the row is added, so a table that is too narrow stays unchanged; SetString
    // would drop the texts silently.
    if (m_nColumns < 3)
        throwIndex("text row column", 2);
    AddRow();
    const int row = GetRowCount() - 1;
    SetString(col0, row, 0);
    SetString(col1, row, 1);
    SetString(col2, row, 2);
    return GetRowCount();
}

void CDataTable::RemoveLastRow()
{
    if (m_Rows.empty())
        return;
    m_Rows.pop_back();
    m_RowHeadings.resize(m_Rows.size());
}

void CDataTable::SwapRows(int a, int b)
{
    // All four tests come before the first swap, so a bad index throws with cells and headings
    // still matched.
    checkedAt(m_RowHeadings, a, "row heading");
    checkedAt(m_RowHeadings, b, "row heading");
    checkedAt(m_Rows, a, "row");
    checkedAt(m_Rows, b, "row");
    std::swap(m_Rows[idx(a)], m_Rows[idx(b)]);
    std::swap(m_RowHeadings[idx(a)], m_RowHeadings[idx(b)]);
}

// col may be m_nColumns, which sets up the row-heading column. The arrays are tested before any is
// written, so a bad index changes nothing.
void CDataTable::SetColumn(int col, const TABLE_COLUMN& column)
{
    checkedAt(m_Widths, col, "column");
    checkedAt(m_Spacings, col, "column");
    checkedAt(m_Formats, col, "column");
    for (auto& line : m_Headings)
        checkedAt(line, col, "column");

    const auto c = idx(col);
    // Width, format and spacing are kept in one byte each, so they have to lie between 0 and 255.
    // A width of 0 hides a data column from drawing and copying.
    m_Widths[c] = static_cast<std::uint8_t>(column.nWidth);
    m_Formats[c] = static_cast<std::uint8_t>(column.nFormat);
    m_Spacings[c] = static_cast<std::uint8_t>(column.nSpacing);
    for (int line = 0; line < 4; ++line)
        m_Headings[line][c] = column.szHeadings[line] ? column.szHeadings[line] : "";
    SetColumnTextAlign(col, column.nTextAlign);
}

void CDataTable::SetColumnHeading(int col, int line, const std::string& text)
{
    if (line < 0 || line >= 4)
        throwIndex("heading line", line);
    checkedAt(m_Headings[line], col, "column") = text;
}

std::string CDataTable::GetHeadingText(int col, int line) const
{
    if (line < 0 || line >= 4)
        throwIndex("heading line", line);
    return checkedAt(m_Headings[line], col, "column");
}

void CDataTable::SetColumnTextAlign(int col, int textAlign)
{
    int code = CELL_ALIGN_LEFT;
    if (textAlign == TA_RIGHT)
        code = CELL_ALIGN_RIGHT;
    else if (textAlign == TA_CENTER)
        code = CELL_ALIGN_CENTER;
    SetColumnAlign(col, code);
}

// An index outside the columns is ignored here, where SetColumn throws. The code is stored
// unchecked; DrawCellText draws one it does not know at the left.
void CDataTable::SetColumnAlign(int col, int code)
{
    if (col < 0 || col >= static_cast<int>(m_Aligns.size()))
        return;
    m_Aligns[idx(col)] = code;
}

int CDataTable::GetColumnFormatWidth(int col) const
{
    return valueFormat(checkedAt(m_Formats, col, "column")).width;
}

int CDataTable::GetColumnPrecision(int col) const
{
    return valueFormat(checkedAt(m_Formats, col, "column")).precision;
}

void CDataTable::SetRowHeading(int row, const std::string& text)
{
    checkedAt(m_RowHeadings, row, "row heading") = text;
}

std::string CDataTable::GetRowHeading(int row) const
{
    return checkedAt(m_RowHeadings, row, "row heading");
}

// The row is tested first, since the column test reads that row. The row-heading column is not
// part of the grid, so a col of m_nColumns gives false.
bool CDataTable::IsInGrid(int row, int col) const
{
    return row >= 0 && row < GetRowCount() && col >= 0 && col < static_cast<int>(m_Rows[idx(row)].size());
}

// Takes ownership; outside the grid the cell is just destroyed. A null cell is allowed and later
// reads as empty text or 0.0.
void CDataTable::SetCell(std::unique_ptr<CValue> cell, int row, int col)
{
    if (!IsInGrid(row, col))
        return;
    m_Rows[idx(row)][idx(col)] = std::move(cell);
}

void CDataTable::SetDouble(double value, int row, int col)
{
    if (!IsInGrid(row, col))
        return;
    // Rows start as number cells, and the result tables fill them by the
    // thousand: a plain number cell takes the new value in place of being
    // made again, and loses its overrides as a new cell would.
    std::unique_ptr<CValue>& cell = m_Rows[idx(row)][idx(col)];
    // The exact type is asked for, because an object of a class derived from CDoubleValue would
    // pass a dynamic_cast and keep its own behaviour; such a cell is replaced.
    if (CValue* const held = cell.get(); held && typeid(*held) == typeid(CDoubleValue)) {
        auto& number = static_cast<CDoubleValue&>(*held);
        number.m_Value = value;
        number.m_Span.reset();
        number.m_Font.reset();
        number.m_Align.reset();
        return;
    }
    cell = std::make_unique<CDoubleValue>(value);
}

void CDataTable::SetLong(std::int32_t value, int row, int col)
{
    SetCell(std::make_unique<CLongValue>(value), row, col);
}

void CDataTable::SetString(const std::string& text, int row, int col)
{
    SetCell(std::make_unique<CStringValue>(text), row, col);
}

void CDataTable::SetTime(double seconds, int row, int col)
{
    SetCell(std::make_unique<CTimeValue>(seconds), row, col);
}

// Null outside the grid. The table keeps ownership, and the pointer dies when the cell is
// replaced, its row removed or the table sized again.
CValue* CDataTable::GetCell(int row, int col) const
{
    if (!IsInGrid(row, col))
        return nullptr;
    return m_Rows[idx(row)][idx(col)].get();
}

bool CDataTable::IsDouble(int row, int col) const
{
    return dynamic_cast<CDoubleValue*>(GetCell(row, col)) != nullptr;
}

double CDataTable::GetDouble(int row, int col) const
{
    const auto* number = dynamic_cast<const CDoubleValue*>(GetCell(row, col));
    return number ? number->m_Value : 0.0;
}

// Gives direct access to the stored number. For a missing cell or one of another type the
// reference leads to m_DiscardDouble, zeroed on each such call, so writes to it are lost and
// earlier references of that sort share it.
double& CDataTable::GetDoubleRef(int row, int col)
{
    if (auto* number = dynamic_cast<CDoubleValue*>(GetCell(row, col)))
        return number->m_Value;
    m_DiscardDouble = 0.0;
    return m_DiscardDouble;
}

std::int32_t& CDataTable::GetLongRef(int row, int col)
{
    if (auto* number = dynamic_cast<CLongValue*>(GetCell(row, col)))
        return number->m_Value;
    m_DiscardLong = 0;
    return m_DiscardLong;
}

std::string CDataTable::FormatCell(int width, int precision, const CValue* cell)
{
    if (!cell)
        return {};
    return cutText(cell->Format(width, precision), kCellTextLimit);
}

// ---- Layout, paging and drawing ----

int CDataTable::HeadingLineCount() const
{
    return std::clamp(m_nHeadingLines, 0, 4);
}

// Includes the row-heading column. A hidden column adds neither its width nor its spacing: widths
// 10, 0 and 5 with spacings of 1 give 11 + 6 = 17.
int CDataTable::GetTotalWidth() const
{
    int total = 0;
    for (std::size_t c = 0; c < m_Widths.size(); ++c) {
        if (m_Widths[c] != 0)
            total += m_Widths[c] + (c < m_Spacings.size() ? m_Spacings[c] : 0);
    }
    return total;
}

// Shares out the span in proportion to widths and spacings. With left 100, right 300, a heading
// column of width 10 and spacing 2, and one data column of width 8 without spacing, the total is
// 20: the headings take 100 to 200 and the data 220 to 300. When the total is 0, the edges all
// stay at left.
void CDataTable::GetColumnEdges(int left, int, int right, int, std::vector<int>& leftEdges,
                                std::vector<int>& rightEdges) const
{
    const std::size_t count = idx(m_nColumns) + 1;
    leftEdges.assign(count, left);
    rightEdges.assign(count, left);
    const long long span = static_cast<long long>(right) - left;
    const long long total = GetTotalWidth();
    if (total == 0 || m_Widths.size() < count || m_Spacings.size() < count)
        return;

    auto edgeAt = [&](long long p) { return static_cast<int>(p * span / total + left); };
    long long p = 0;
    // The row-heading column (index m_nColumns) comes first, then the data columns.
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t c = (k == 0) ? count - 1 : k - 1;
        leftEdges[c] = edgeAt(p);
        p += m_Widths[c];
        rightEdges[c] = edgeAt(p);
        if (m_Widths[c] > 0)
            p += m_Spacings[c];
    }
}

// Draws at the canvas's current position, so the caller sets the line with MoveTo first. A smaller
// y lies lower on the page. With a text height of 20, a rule lies 18 below the start, and a box
// reaches from 2 to 18 below it and is 16 wide.
void CDataTable::DrawCellText(CCanvas* canvas, const std::string& text, int align, int left, int right)
{
    if (!canvas)
        return;
    const CanvasPoint start = canvas->GetCurrentPosition();
    if (text == kRule || text == kCheckBox) {
        const int h = canvas->GetTextExtent("Gg").cy;
        if (text == kRule) {
            const int y = start.y - h * 9 / 10;
            canvas->MoveTo(left, y);
            canvas->LineTo(right, y);
        } else {
            canvas->Rectangle(left, start.y - h / 10, left + h * 8 / 10, start.y - h * 9 / 10);
        }
        canvas->MoveTo(start.x, start.y);
        return;
    }

    // A text wider than its box runs past it rather than being cut.
    const int room = (right - left) - canvas->GetTextExtent(text).cx;
    // With a text that is too wide, room is negative: right alignment then starts it left of the
    // box, and centring lets it stick out on both sides.
    int x = left;
    if (align == CELL_ALIGN_RIGHT)
        x += room;
    else if (align == CELL_ALIGN_CENTER)
        x += room / 2;
    canvas->DrawText(x, start.y, text, TEXT_LEFT | TEXT_TOP);
}

void CDataTable::DrawRow(CCanvas* canvas, int row, int, const std::vector<int>& leftEdges,
                         const std::vector<int>& rightEdges)
{
    if (!canvas)
        return;
    const int headingCol = m_nColumns;
    const int w = checkedAt(m_Widths, headingCol, "column");
    if (w != 0) {
        int left = checkedAt(leftEdges, headingCol, "column edge");
        int right = checkedAt(rightEdges, headingCol, "column edge");
        const int f = GetColumnFormatWidth(headingCol);
        // With a column of width 10 drawn over 0 to 200 and f = 6, the box is 6 * 200 / 10 = 120
        // wide and runs from 40 to 160. A format width of 0 keeps the whole column.
        if (f >= 1) {
            // A box of f characters centred in the column.
            const int boxWidth = f * (right - left) / w;
            const int l = left;
            const int r = right;
            left = (l + r - boxWidth) / 2;
            right = (l + r + boxWidth) / 2;
        }
        DrawCellText(canvas, GetRowHeading(row), checkedAt(m_Aligns, headingCol, "column"), left, right);
    }

    for (int c = 0; c < m_nColumns; ++c) {
        if (checkedAt(m_Widths, c, "column") == 0)
            continue;
        const CValue* cell = GetCell(row, c);
        int align = checkedAt(m_Aligns, c, "column");
        int lastCol = c;
        if (cell) {
            if (cell->m_Align)
                align = *cell->m_Align;
            // A span of n joins n columns from here on, cut off at the last one: n = 3 in column 2
            // ends at the right edge of column 4. The covered columns are still visited, so a cell
            // there needs a span of 0 or less to be left out.
            if (cell->m_Span) {
                const int n = cell->m_Span->first;
                if (n <= 0)
                    continue;
                lastCol = std::min(c + n - 1, m_nColumns - 1);
            }
        }
        const std::string text = FormatCell(GetColumnFormatWidth(c), GetColumnPrecision(c), cell);
        std::optional<CCanvasFontScope> font;
        if (cell && cell->m_Font)
            font.emplace(*canvas, *cell->m_Font);
        DrawCellText(canvas, text, align, checkedAt(leftEdges, c, "column edge"),
                     checkedAt(rightEdges, lastCol, "column edge"));
    }
}

void CDataTable::DrawHeadings(CCanvas* canvas, const CanvasRect& rect, int lineHeight)
{
    if (!canvas)
        return;
    std::vector<int> leftEdges;
    std::vector<int> rightEdges;
    GetColumnEdges(rect.left, rect.top, rect.right, rect.bottom, leftEdges, rightEdges);
    const auto headingCol = idx(m_nColumns);

    int y = rect.top;
    for (int line = 0; line < HeadingLineCount(); ++line) {
        canvas->MoveTo(rect.left, y);
        const std::vector<std::string>& texts = m_Headings[line];
        int start = leftEdges[headingCol];
        const std::string& rowHeading = checkedAt(texts, m_nColumns, "column");
        if (rowHeading != kMergedHeading) {
            if (checkedAt(m_Widths, m_nColumns, "column") != 0)
                DrawCellText(canvas, rowHeading, CELL_ALIGN_CENTER, leftEdges[headingCol],
                             rightEdges[headingCol]);
            start = leftEdges[0];
        }
        // A "???" heading leaves the start where it is, so the next drawn
        // heading is centred over this column and its own.
        for (std::size_t j = 0; j < headingCol; ++j) {
            if (checkedAt(m_Widths, static_cast<long long>(j), "column") == 0)
                continue;
            if (checkedAt(texts, static_cast<long long>(j), "column") == kMergedHeading)
                continue;
            DrawCellText(canvas, texts[j], CELL_ALIGN_CENTER, start, rightEdges[j]);
            // For the last data column, j + 1 is the slot of the row headings, so the index stays
            // in range; the value is then not used again.
            start = leftEdges[j + 1];
        }
        y -= lineHeight;
    }
}

std::uint8_t CDataTable::BreakKindAt(int index) const
{
    return checkedAt(m_BreakKinds, index, "break kind");
}

bool CDataTable::IsBreakItemAt(const TABLE_PAGING& paging) const
{
    if (paging.nRow < GetRowCount())
        return checkedAt(m_RowHeadings, paging.nRow, "row") == kBreak;
    if (paging.nTrailingLine < static_cast<int>(m_TrailingLines.size()))
        return checkedAt(m_TrailingLines, paging.nTrailingLine, "trailing line") == kBreak;
    return false;
}

// Counts from the current position to the next break item or the end, carrying on from the rows
// into the trailing lines, since a section may take in both.
int CDataTable::CountSectionItems(const TABLE_PAGING& paging) const
{
    int count = 0;
    int row = paging.nRow;
    for (; row < GetRowCount(); ++row, ++count) {
        if (m_RowHeadings[idx(row)] == kBreak)
            return count;
    }
    for (std::size_t t = idx(paging.nTrailingLine); t < m_TrailingLines.size(); ++t, ++count) {
        if (m_TrailingLines[t] == kBreak)
            return count;
    }
    return count;
}

// Puts out up to lineBudget lines from where paging stands and moves paging on; true means that
// nothing is left. With a null canvas it takes the same steps without drawing, so no step that
// changes paging may depend on the canvas.
bool CDataTable::DrawRows(CCanvas* canvas, int lineBudget, TABLE_PAGING& paging, const CanvasRect& rect,
                          int lineHeight)
{
    std::vector<int> leftEdges;
    std::vector<int> rightEdges;
    if (canvas)
        GetColumnEdges(rect.left, rect.top, rect.right, rect.bottom, leftEdges, rightEdges);
    const int rowCount = GetRowCount();
    const int trailingCount = static_cast<int>(m_TrailingLines.size());
    auto headingLeft = [&] { return leftEdges[idx(m_nColumns)]; };

    int i = 0;
    int y = rect.top;
    for (;;) {
        // A page filled exactly by the last item already counts as the end, which avoids an empty
        // page after it.
        if (i >= lineBudget)
            return paging.nRow >= rowCount && paging.nTrailingLine >= trailingCount;
        if (canvas)
            canvas->MoveTo(rect.left, y);

        if (paging.nPendingLines == 0 && IsBreakItemAt(paging)) {
            // A marker in the list belongs to the break before it, so it is stepped over to reach
            // this break's own kind.
            if (paging.nBreakKind < static_cast<int>(m_BreakKinds.size()) &&
                m_BreakKinds[idx(paging.nBreakKind)] == BREAK_MARKER)
                ++paging.nBreakKind;
            paging.nKind = BreakKindAt(paging.nBreakKind);
            ++paging.nBreakKind;
            // The item is used up before the page tests below, so after a return of false the next
            // page goes on with the pending lines and does not test this break again.
            if (paging.nRow < rowCount)
                ++paging.nRow;
            else
                ++paging.nTrailingLine;
            int blockCount = 0;
            if (paging.nKind == BREAK_BLOCK)
                blockCount = checkedAt(m_BlockLineCounts, paging.nBlock++, "block line count");
            paging.nPendingLines = pendingLinesOf(paging.nKind, blockCount);
            // The following kind is looked at without being used up. Without a marker there, and
            // with 40 lines, 30 used and one pending, a section of 9 items still fits (30 + 1 + 9
            // = 40), while one of 10 goes to the next page.
            paging.nNextKind = paging.nBreakKind < static_cast<int>(m_BreakKinds.size())
                                   ? m_BreakKinds[idx(paging.nBreakKind)]
                                   : kNoKindLeft;
            // The break's lines and at least one more go on one page ...
            if (lineBudget < i + paging.nPendingLines + 1)
                return false;
            // ... and so does the section it opens, unless a marker lets it split.
            if (paging.nNextKind != BREAK_MARKER &&
                lineBudget < i + paging.nPendingLines + CountSectionItems(paging))
                return false;
            // A break that shows nothing leaves the next item to the next pass,
            // which also sees a break item that follows at once.
            if (paging.nPendingLines == 0)
                continue;
        }

        bool counted = true;
        // The cruise breaks have two pending lines: the first pass leaves the single space, and
        // the second, with one pending, shows the title.
        if (paging.nPendingLines >= 1) {
            std::string text = " ";
            if (paging.nKind == BREAK_CRUISE_POWER && paging.nPendingLines == 1)
                text = LoadStringOrThrow(IDS_TABLE_CRUISE_POWER);
            else if (paging.nKind == BREAK_CRUISE_TORQUE && paging.nPendingLines == 1)
                text = LoadStringOrThrow(IDS_TABLE_CRUISE_TORQUE);
            else if (paging.nKind == BREAK_BLOCK)
                text = checkedAt(m_BlockLines, paging.nBlockLine++, "block line");
            // A blank line at the top of a page is used up without being counted, so a break
            // carried over to a new page leaves no gap there.
            if (text == " " && i == 0)
                counted = false;
            else if (canvas)
                DrawCellText(canvas, text, CELL_ALIGN_LEFT, headingLeft(), 0);
            --paging.nPendingLines;
        } else if (paging.nRow < rowCount) {
            if (canvas)
                DrawRow(canvas, paging.nRow, lineHeight, leftEdges, rightEdges);
            ++paging.nRow;
        } else if (paging.nTrailingLine < trailingCount) {
            if (canvas)
                DrawCellText(canvas, m_TrailingLines[idx(paging.nTrailingLine)], CELL_ALIGN_LEFT,
                             headingLeft(), 0);
            ++paging.nTrailingLine;
        } else {
            return true;
        }

        if (counted) {
            ++i;
            y -= lineHeight;
        }
    }
}

// Walks the pages without a canvas, which needs neither edges nor heights, so an empty rectangle
// will do. The result is at least 1, even for an empty table.
int CDataTable::CountPages(TABLE_PAGING& paging)
{
    paging.Reset();
    const CanvasRect none;
    for (int page = 1;; ++page) {
        // Kept to notice a walk that stands still. Page 1 is left out of that test, as
        // nFirstPageLines may be 0 while later pages have room.
        const TABLE_PAGING before = paging;
        const int budget = page == 1 ? paging.nFirstPageLines : paging.nPageLines;
        if (DrawRows(nullptr, budget, paging, none, 0))
            return page;
        // Only a budget below one line draws nothing; every later page would
        // draw nothing as well.
        if (page > 1 && paging == before)
            return page;
    }
}

// Walks from the first page to the wanted one each time, so pages can be drawn in any order. The
// budget is not reduced for the headings: the line counts the caller puts in paging have to allow
// for them.
void CDataTable::DrawPage(CCanvas* canvas, int page, TABLE_PAGING& paging, const CanvasRect& rect,
                          int lineHeight, FontRole bodyFont, FontRole headingFont)
{
    auto budgetOf = [&paging](int p) { return p <= 1 ? paging.nFirstPageLines : paging.nPageLines; };

    paging.Reset();
    for (int p = 1; p < page; ++p)
        DrawRows(nullptr, budgetOf(p), paging, rect, lineHeight);

    if (!canvas) {
        DrawRows(nullptr, budgetOf(page), paging, rect, lineHeight);
        return;
    }

    const FontRole previous = canvas->SelectFont(bodyFont);
    CanvasRect body = rect;
    const int headingLines = HeadingLineCount();
    // Headings appear only while rows are left, so a page of trailing lines alone has none. The
    // body starts headingLines + 1 lines lower: with two heading lines of height 20, 60 below
    // rect.top.
    if (paging.nRow < GetRowCount() && headingLines != 0) {
        canvas->FillRect(rect.left - 2, rect.top + 2, rect.right + 2,
                         rect.top - lineHeight * headingLines - 3, kHeadingShade);
        canvas->SelectFont(headingFont);
        DrawHeadings(canvas, rect, lineHeight);
        body.top -= lineHeight * (headingLines + 1);
    }
    canvas->SelectFont(bodyFont);
    // Rows are spaced by the body font's height instead of lineHeight. DrawRows breaks pages by
    // line count, so this cannot move a page break away from what CountPages found.
    const int rowHeight = canvas->GetTextExtent("M").cy;
    DrawRows(canvas, budgetOf(page), paging, body, rowHeight);
    canvas->SelectFont(previous);
}

int CDataTable::DrawNotes(CCanvas* canvas, const CanvasRect& rect, int lineHeight)
{
    const int count = static_cast<int>(m_Notes.size());
    if (count == 0 || !canvas)
        return count;
    int y = rect.top;
    canvas->DrawText(rect.left, y, LoadStringOrThrow(IDS_TABLE_NOTES_TITLE), TEXT_LEFT | TEXT_TOP);
    for (const std::string& note : m_Notes) {
        y -= lineHeight;
        canvas->DrawText(rect.left + 25, y, note, TEXT_LEFT | TEXT_TOP);
    }
    return count;
}

// ---- Text copy ----

namespace {

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::string CDataTable::GetJoinedHeading(int col) const
{
    // Columns in the order the headings are laid out: the row headings first.
    std::vector<int> order{m_nColumns};
    for (int c = 0; c < m_nColumns; ++c)
        order.push_back(c);
    const auto at = std::find(order.begin(), order.end(), col);
    if (at == order.end())
        throwIndex("column", col);
    std::string joined;
    for (int line = 0; line < HeadingLineCount(); ++line) {
        std::string text;
        // A group's heading stands right of the "???" of its other columns.
        for (auto next = at; next != order.end(); ++next) {
            if (*next != col && *next < m_nColumns && m_Widths[idx(*next)] == 0)
                continue;
            text = checkedAt(m_Headings[line], *next, "column");
            if (text != kMergedHeading)
                break;
            text.clear();
        }
        text = trimmed(text);
        if (text.empty())
            continue;
        if (!joined.empty())
            joined += ' ';
        joined += text;
    }
    return joined;
}

// Expects the text that CopyToClipboardText filled from this same table, with the headings in the
// first rows. They are joined into row 0 and the other heading rows removed, while the empty row
// before the data stays.
void CDataTable::TidyForSpreadsheet(CClipboardText& clip) const
{
    // Every place set here is inside the grid already: nothing is refused.
    const auto put = [&clip](int row, int col, const std::string& text) {
        static_cast<void>(clip.SetCell(row, col, text));
    };
    const int headingLines = HeadingLineCount();
    if (headingLines > 0) {
        put(0, 0, GetJoinedHeading(m_nColumns));
        for (int c = 0; c < m_nColumns; ++c)
            put(0, c + 1, GetJoinedHeading(c));
        clip.RemoveRows(1, headingLines - 1);
    }
    for (int row = 0; row < clip.GetRowCount(); ++row) {
        for (int col = 0; col < clip.GetColumnCount(); ++col)
            put(row, col, trimmed(clip.GetCell(row, col)));
    }
}

void CDataTable::CopyToClipboardText(CClipboardText& clip) const
{
    clip.Reset();
    // Every column of the table reaches the text, however wide it is. A grid
    // that cannot be widened would take the columns past its width silently
    // out of the copy: the copy is refused instead, and its caller tells it.
    if (clip.EnsureWidth(m_nColumns + 1) != 0)
        throw std::runtime_error(LoadStringOrThrow(IDS_OUT_OF_MEMORY));
    // With the grid that wide, only a row that cannot be allocated is
    // refused, and the copy is then short of it.
    const auto put = [&clip](int row, int col, const std::string& text) {
        static_cast<void>(clip.SetCell(row, col, text));
    };
    // Hidden columns are still filled but marked as not included, so c + 1 stays the right place
    // for the columns after them.
    for (int c = 0; c < m_nColumns; ++c) {
        if (checkedAt(m_Widths, c, "column") == 0)
            clip.SetInclude(c + 1, false);
    }

    auto headingText = [](const std::string& text) { return text == kMergedHeading ? std::string() : text; };
    const int headingLines = HeadingLineCount();
    for (int line = 0; line < headingLines; ++line) {
        const std::vector<std::string>& texts = m_Headings[line];
        put(line, 0, headingText(checkedAt(texts, m_nColumns, "column")));
        for (int c = 0; c < m_nColumns; ++c)
            put(line, c + 1, headingText(texts[idx(c)]));
    }

    // One row stays empty below the headings: two heading lines take rows 0 and 1, and the data
    // starts in row 3.
    int out = headingLines + 1;
    int kindIndex = 0;
    int block = 0;
    int blockLine = 0;
    for (int r = 0; r < GetRowCount(); ++r) {
        if (m_RowHeadings[idx(r)] != kBreak) {
            put(out, 0, m_RowHeadings[idx(r)]);
            // The column's layout width serves as the field width here, where drawing uses the
            // format's.
            for (int c = 0; c < m_nColumns; ++c)
                put(out, c + 1, FormatCell(m_Widths[idx(c)], GetColumnPrecision(c), GetCell(r, c)));
            ++out;
            continue;
        }
        // Uses up kinds, counts and block lines in the same order as DrawRows, so a new break kind
        // has to be added in both places. There are no pages here, so a marker is only stepped
        // over.
        if (kindIndex < static_cast<int>(m_BreakKinds.size()) && m_BreakKinds[idx(kindIndex)] == BREAK_MARKER)
            ++kindIndex;
        const int kind = BreakKindAt(kindIndex++);
        switch (kind) {
        case BREAK_BLANK:
            put(out++, 0, "");
            break;
        case BREAK_CRUISE_POWER:
            put(out++, 0, "");
            put(out++, 0, LoadStringOrThrow(IDS_TABLE_CRUISE_POWER));
            break;
        case BREAK_CRUISE_TORQUE:
            put(out++, 0, "");
            put(out++, 0, LoadStringOrThrow(IDS_TABLE_CRUISE_TORQUE));
            break;
        case BREAK_BLOCK: {
            const int lines = checkedAt(m_BlockLineCounts, block++, "block line count");
            for (int k = 0; k < lines; ++k)
                put(out++, 0, checkedAt(m_BlockLines, blockLine++, "block line"));
            break;
        }
        default:
            break;
        }
    }

    // Leaves one empty row before the trailing lines. Break items among these put out nothing
    // here, whereas DrawRows gives them their lines.
    ++out;
    for (const std::string& line : m_TrailingLines) {
        if (line != kBreak)
            put(out++, 0, line);
    }
}
