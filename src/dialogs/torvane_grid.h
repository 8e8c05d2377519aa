#pragma once
// The grid of the program's editors (the power curve, the shift schedule): the
// window, scrolling and notification of CGrid, but no texts of its own. A
// derived grid gives the text of every cell from its data and opens the
// editor (BeginEdit, usually through beginEditAt); the owner checks and
// stores every committed text. Columns have widths of their own.
//
// The owner's view of it is the signal GridNotify (code, row, column), sent
// directly, so the owner may call back (Redraw, EditCellAt, SetEditText)
// inside its handler:
//   GRID_NOTIFY_CELL    the editor opened on (row, column), or Redraw closed it;
//                       after Reset closed it (0xFFFF, 0xFFFF)
//   GRID_NOTIFY_COMMIT  the cell being left, (row, column): read GetEditText,
//                       check it and store it. Sent whenever the editor leaves
//                       a cell by mouse or keys, changed or not.
// To refuse a text the owner puts a text back (SetEditText), clears the
// editor's modified mark and its m_bCommitAllowed, shows its message and puts
// the editor back on the cell with EditCellAt (row, column, false); the cell
// keeps its stored value and the move that was asked for goes on.
#include "dialogs/grid.h"

#include <QPointer>
#include <QString>

#include <vector>

class CTorvaneGrid;

// The editor of a program grid. It opens with text mode set, so the arrow
// keys act in the text; a click into the text toggles that. Enter commits and
// moves right; Escape does nothing (no key abandons an edit).
class CTorvaneCell : public CCell {
    Q_OBJECT
public:
    explicit CTorvaneCell(QWidget* parent = nullptr) : CCell(parent) {}
    bool GetTextMode() const { return m_bTextMode; }
    void SetTextMode(bool on) { m_bTextMode = on; }
    // Cleared by an owner refusing a text, so that its message box commits nothing.
    bool m_bCommitAllowed = true;
    static constexpr CELL_KEY_RULES KEY_RULES{
        .enterMoves = true, .pageKeys = true, .modifiedKeepsArrows = true};

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    CELL_KEY_RULES keyRules() const override { return KEY_RULES; }
    CTorvaneGrid* torvaneGrid() const;
};

class CTorvaneGrid : public CGrid {
    Q_OBJECT
public:
    explicit CTorvaneGrid(QWidget* parent = nullptr);

    // The display text of a cell; empty for a cell without data.
    virtual QString GetCellText(int row, int column) const = 0;
    // Opens (create) or puts back (not create) the editor on a cell: the
    // visible offsets of its row and column and x of its left edge. Beeps for
    // a cell beyond the row or column count.
    virtual void BeginEdit(int row, int column, int rowOffset, int colOffset, int x, bool create) = 0;
    // After every vertical size or scroll change: the first visible row before
    // and after, and the larger of the row count and the whole rows that fit.
    virtual void OnScrollRows(int oldTopRow, int newTopRow, int rowBound);

    // 0 to 16384 rows (the base grid's columns, 0 to 1000); anything else is
    // ignored.
    void SetRows(int count) override;
    void Reset() override;
    // Sends the commit when the editor's text differs from the current cell's.
    void CommitEdit() override;
    void OnLButtonDown(int x, int y) override;
    void OnVScroll(int action, int position = 0) override;
    void OnHScroll(int action, int position = 0) override;
    void OnCreate() override;
    QLineEdit* OpenEditor() const override;

    void EditCellAt(int row, int column, bool create);
    // The editor's text, at most 79 characters; empty without an editor.
    QString GetEditText() const;
    void SetEditText(const QString& text);
    // Closes an open editor (notified) and repaints every cell at once.
    void Redraw();
    // Width of a column in pixels; a column beyond the list reads (and grows it with) 0.
    int GetColumnWidth(int column);
    void SetColumnWidth(int column, int width);
    // The derived grid's editor once an edit began, else null.
    CTorvaneCell* GetEditor() const { return m_pEditor; }
    // x of a column's left edge in the viewport (0 left of the first visible one).
    int ColumnLeft(int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void OnSize(int cx, int cy) override;
    void Notify() override;
    int currentCellLeft() override;
    void stepColumnLeft(int& x) override;
    void stepColumnRight(int& x) override;
    bool stepPage(int key, int& y) override;
    // The editing contract every derived grid follows: the cell checked, the
    // cell left committed (stopping when the owner kept the editor there), the
    // editor placed and filled with the cell's text, all of it selected, text
    // mode and commits allowed, the cell made current and notified.
    void beginEditAt(CTorvaneCell& editor, int row, int column, int rowOffset, int x, bool create);
    // The grid's own editor, a child of its viewport.
    CTorvaneCell& editorCell() { return *m_Editor; }
    int rowBound() const;

    CTorvaneCell* m_pEditor = nullptr;
    std::vector<int> m_ColWidths;

private:
    CTorvaneCell* m_Editor = nullptr;
    bool m_bOpen = false;
    friend class CTorvaneCell;
};

// The host of a dialog's program grid; the grid is the dialog's and is only
// shown here: the host gives it back when it goes first.
class CTorvaneGridCtl : public CGridCtl {
    Q_OBJECT
public:
    explicit CTorvaneGridCtl(CTorvaneGrid& grid, QWidget* parent = nullptr) : CGridCtl(parent), m_pGrid(&grid)
    {
    }
    ~CTorvaneGridCtl() override;
    void SetEditText(const QString& text);

protected:
    CGrid* hostedGrid() override { return m_pGrid; }

private:
    QPointer<CTorvaneGrid> m_pGrid;
};
