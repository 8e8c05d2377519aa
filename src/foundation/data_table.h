#pragma once
// The table model behind every result table, report page, view and clipboard
// copy: a grid of typed cells (foundation/value.h) with a row-heading column,
// up to four column-heading lines, per-column layout, break items, lines after
// the last row and notes. Result tables derive from it, fill it in internal
// units, convert columns to display units in place and hand it to the views,
// which page and draw it on a canvas or copy it as text.
//
// Columns: data columns are 0 to m_nColumns - 1; index m_nColumns is the
// row-heading column, drawn first (leftmost). Every per-column array holds
// m_nColumns + 1 entries. A column of width 0 is hidden.
//
// Special texts: "BREAK" as a row heading or trailing line is a break item,
// shown as what its kind in m_BreakKinds says; "???" as a heading merges with
// the heading of the next column to its right; "---" as a cell text draws a
// rule across the cell and "BOX" an empty check box.
//
// Errors: the heading, row-heading and per-column accessors throw
// std::invalid_argument for an index outside their arrays, and so do paging
// and copying when the break arrays hold fewer entries than the break items
// need. Grid accessors are forgiving: a place outside the grid reads as no
// cell (0.0 for numbers) and writes to it are dropped.
#include "foundation/canvas.h"
#include "foundation/value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CClipboardText;

// Text-align values that column descriptions use (the values of the Windows
// text-align flags, so that tables written for them read the same).
enum ColumnTextAlign : int { TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6 };

// Kinds of break items, the bytes of m_BreakKinds.
enum BreakKind : std::uint8_t {
    BREAK_BLANK = 1,         // one blank line
    BREAK_CRUISE_POWER = 2,  // a blank line, then "Cruise Power"
    BREAK_CRUISE_TORQUE = 3, // a blank line, then "Cruise Torque"
    // Not a kind: before a kind it is skipped; right after a break's kind it
    // lets the section that starts at that break be split over pages.
    BREAK_MARKER = 4,
    BREAK_BLOCK = 5, // the next count of m_BlockLineCounts lines of m_BlockLines
};

// A column description as builders keep it in static arrays.
struct TABLE_COLUMN {
    const char* szHeadings[4]; // heading lines 0 to 3 (null reads as "")
    int nFormat;               // value-format index 0 to 24
    int nWidth;                // characters; 0 hides the column
    int nSpacing;              // blank characters after the column
    int nTextAlign;            // TA_LEFT, TA_RIGHT or TA_CENTER
};

// Pagination state of one printed table. The printing code sets the two
// budgets (lines per page); the table resets and advances the rest.
struct TABLE_PAGING {
    int nFirstPageLines = 0;
    int nPageLines = 0;
    int nRow = 0;          // next row
    int nBreakKind = 0;    // next byte of m_BreakKinds
    int nTrailingLine = 0; // next entry of m_TrailingLines
    int nBlockLine = 0;    // next entry of m_BlockLines
    int nBlock = 0;        // next entry of m_BlockLineCounts
    int nPendingLines = 0; // lines of the current break item still to come
    int nKind = 0;         // kind of the current break item
    int nNextKind = 4;     // byte after the current break's kind, 6 when none

    // Clears the counters and keeps the budgets.
    void Reset();
    friend bool operator==(const TABLE_PAGING&, const TABLE_PAGING&) = default;
};

class CDataTable {
public:
    using Row = std::vector<std::unique_ptr<CValue>>;

    // Empty table with four heading lines; sized by SetSize when both counts
    // are non-zero.
    CDataTable(int nRows, int nCols);
    virtual ~CDataTable();
    CDataTable(const CDataTable&) = delete;
    CDataTable& operator=(const CDataTable&) = delete;

    // Shape. SetSize clears the whole table, sets the column count, sizes every
    // per-column array (empty texts, zero numbers) and adds nRows rows.
    void SetSize(int nRows, int nCols);
    // Appends a row of 0.0 number cells (each its own cell) with an empty row
    // heading; returns the new row count.
    int AddRow();
    // Appends a row of three text cells in columns 0 to 2, as report tables of
    // label, value and unit are built; returns the new row count. A table of
    // fewer than three columns throws std::invalid_argument and keeps its rows.
    int AddTextRow(const std::string& col0, const std::string& col1, const std::string& col2);
    void RemoveLastRow();
    // Exchanges two rows with their headings (throws before changing anything
    // when either is outside the table).
    void SwapRows(int a, int b);
    int GetRowCount() const { return static_cast<int>(m_Rows.size()); }

    // Columns and headings; col may be m_nColumns, the row-heading column.
    void SetColumn(int col, const TABLE_COLUMN& column);
    void SetColumnHeading(int col, int line, const std::string& text);
    std::string GetHeadingText(int col, int line) const;
    // TA_RIGHT gives CELL_ALIGN_RIGHT, TA_CENTER CELL_ALIGN_CENTER, anything
    // else CELL_ALIGN_LEFT.
    void SetColumnTextAlign(int col, int textAlign);
    void SetColumnAlign(int col, int code);
    // Width and precision of the column's value format (0 and 0 for a format
    // index outside the table of formats).
    int GetColumnFormatWidth(int col) const;
    int GetColumnPrecision(int col) const;

    // Rows and cells.
    void SetRowHeading(int row, const std::string& text);
    std::string GetRowHeading(int row) const;
    // Stores a cell made by the caller in place of the one there.
    void SetCell(std::unique_ptr<CValue> cell, int row, int col);
    void SetDouble(double value, int row, int col);
    void SetLong(std::int32_t value, int row, int col);
    void SetString(const std::string& text, int row, int col);
    void SetTime(double seconds, int row, int col);
    CValue* GetCell(int row, int col) const;
    // True for a CDoubleValue (a CTimeValue is not one).
    bool IsDouble(int row, int col) const;
    // The value of a number cell; 0.0 for any other cell.
    double GetDouble(int row, int col) const;
    // The value of a number cell for conversion in place. For any other cell it
    // is a slot of this table set to 0.0 on every call and never read: writes
    // through it change nothing.
    double& GetDoubleRef(int row, int col);
    // The same for whole-number cells.
    std::int32_t& GetLongRef(int row, int col);
    // The cell's text for that width and precision, cut to 119 bytes on a
    // character boundary; empty without a cell.
    static std::string FormatCell(int width, int precision, const CValue* cell);

    // Layout, paging and drawing. A null canvas only advances the pagination.
    // Sum of width plus spacing over the visible columns (row heading included).
    virtual int GetTotalWidth() const;
    // Pages the table needs with the state's budgets: every page, without limit.
    virtual int CountPages(TABLE_PAGING& paging);
    virtual void DrawHeadings(CCanvas* canvas, const CanvasRect& rect, int lineHeight);
    // "Additional Notes:" and the notes below it; returns the number of notes.
    virtual int DrawNotes(CCanvas* canvas, const CanvasRect& rect, int lineHeight);
    // Draws page (from 1; 0 draws page 1) into rect: the grey heading block and
    // headings in headingFont, then the page's lines in bodyFont.
    virtual void DrawPage(CCanvas* canvas, int page, TABLE_PAGING& paging, const CanvasRect& rect,
                          int lineHeight, FontRole bodyFont, FontRole headingFont);
    // Draws (or counts) one page's worth of lines from the state's position
    // within a budget of lines; true when everything has been drawn.
    virtual bool DrawRows(CCanvas* canvas, int lineBudget, TABLE_PAGING& paging, const CanvasRect& rect,
                          int lineHeight);
    virtual void DrawRow(CCanvas* canvas, int row, int lineHeight, const std::vector<int>& leftEdges,
                         const std::vector<int>& rightEdges);

    // Edges of every column over left..right, indexed like the column arrays.
    // A table of total width 0 puts every edge at left.
    void GetColumnEdges(int left, int top, int right, int bottom, std::vector<int>& leftEdges,
                        std::vector<int>& rightEdges) const;
    // One text in the box left..right at the current position, by alignment
    // code; "---" and "BOX" are drawn as a rule and a check box.
    static void DrawCellText(CCanvas* canvas, const std::string& text, int align, int left, int right);

    // Writes the table into the clipboard grid as heading lines, a blank line,
    // the rows with their break lines, a blank line and the trailing lines.
    // Throws, rather than leave columns out, when the grid cannot be made as
    // wide as the table.
    void CopyToClipboardText(CClipboardText& clip) const;
    // Makes a grid that CopyToClipboardText filled from this table ready for
    // a spreadsheet, as Edit > Copy of a table view gives it: the heading
    // lines become one row whose cells join each column's lines (trimmed,
    // blank ones left out, the rest joined by a blank; a heading centred over
    // a group of columns stands in each of them), and no cell keeps the
    // blanks that pad it to its column's width.
    void TidyForSpreadsheet(CClipboardText& clip) const;
    // The joined heading of data column col (m_nColumns: the row-heading
    // column), as TidyForSpreadsheet writes it.
    std::string GetJoinedHeading(int col) const;

    // Builders append to the break, block, trailing and note arrays directly
    // and set m_nHeadingLines (0 to 4).
    std::vector<Row> m_Rows;
    int m_nColumns = 0;
    int m_nHeadingLines = 4;
    std::vector<std::string> m_RowHeadings;
    std::vector<std::string> m_Headings[4];
    std::vector<std::uint8_t> m_Widths;
    std::vector<std::uint8_t> m_Spacings;
    std::vector<std::uint8_t> m_Formats;
    std::vector<int> m_Aligns;
    std::vector<std::uint8_t> m_BreakKinds;
    std::vector<std::uint8_t> m_BlockLineCounts;
    std::vector<std::string> m_TrailingLines;
    std::vector<std::string> m_BlockLines;
    std::vector<std::string> m_Notes;

private:
    bool IsInGrid(int row, int col) const;
    int HeadingLineCount() const;
    bool IsBreakItemAt(const TABLE_PAGING& paging) const;
    int CountSectionItems(const TABLE_PAGING& paging) const;
    std::uint8_t BreakKindAt(int index) const;

    double m_DiscardDouble = 0.0;
    std::int32_t m_DiscardLong = 0;
};
