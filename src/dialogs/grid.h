#pragma once
// A small spreadsheet for dialogs: a rectangle of equal cells holding short
// texts, scroll bars that move by whole rows and columns when the cells do not
// fit, one in-place editor that opens over the cell being edited, keyboard
// moves between cells, and a notification to the owner whenever a cell
// becomes current. CGridCtl puts a grid where a dialog's form has a
// placeholder. The program's own editors derive from these (torvane_grid.h).
//
// Notifications are the signal GridNotify (code, row, column), the row and
// the column cut to 16 bits each, so "no current cell" reads 0xFFFF in both.
// The base grid posts it (it arrives once the event loop has run).
#include <QAbstractScrollArea>
#include <QFrame>
#include <QLineEdit>
#include <QString>

#include <vector>

class CGrid;

// Notification codes: a cell became current (or the editor closed), and a
// cell's text is to be checked and stored (program grid).
inline constexpr int GRID_NOTIFY_CELL = 1125;
inline constexpr int GRID_NOTIFY_COMMIT = 1126;
// Longest text a cell editor takes.
inline constexpr int GRID_MAX_TEXT = 79;

// How the grids' editors differ at the keyboard; the base grid has none of these.
struct CELL_KEY_RULES {
    bool enterMoves = false;          // Enter also moves to the next cell
    bool pageKeys = false;            // Page Up and Page Down move by a window
    bool modifiedKeepsArrows = false; // Home, Left and Right stay in changed text
};

// What an editor does with a key: handled keys go no further (the others are
// the line edit's), move is the navigation key for the grid's MoveCell (0 for
// none), textMode the editor's text mode afterwards.
struct CELL_KEY_ACTION {
    bool handled = false;
    int move = 0;
    bool textMode = false;
};

// The one keyboard table of both grids' editors: Tab and Shift+Tab move
// right and left, Up and Down a row, Home, Left and Right move unless the
// text mode (or, by rule, changed text) keeps them in the text; Enter toggles
// the text mode; Escape is swallowed. Keys are Qt::Key values.
CELL_KEY_ACTION CellKeyAction(int key, bool shift, bool textMode, bool modified, const CELL_KEY_RULES& rules);

// The in-place editor. All keys reach it while a cell is edited: Tab, Enter
// and Escape never go on to the dialog.
class CCell : public QLineEdit {
    Q_OBJECT
public:
    explicit CCell(QWidget* parent = nullptr);
    // When set, Home, Left and Right act inside the text; when clear they move
    // to another cell.
    bool m_bTextMode = false;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    CGrid* grid() const;
    virtual CELL_KEY_RULES keyRules() const { return {}; }
};

class CGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CGrid(QWidget* parent = nullptr);
    ~CGrid() override;

    // 0 to 1000 rows or columns; anything else is ignored. A count taken
    // resets the view (Reset).
    virtual void SetRows(int count);
    virtual void SetColumns(int count);
    int GetRows() const { return m_nRows; }
    int GetColumns() const { return m_nCols; }
    // Home state: scrolled to the first row and column, editor closed, no
    // current cell (notified when an editor was open).
    virtual void Reset();
    // Repaints every cell (after the owner changed m_Cells).
    void Refresh();
    // Stores the editor's text (at most 79 characters) at the current cell,
    // growing m_Cells as needed.
    virtual void CommitEdit();
    // Moves the editor by one navigation key (Qt::Key_Tab ...); false when
    // there is no open editor or the edge of the grid is reached.
    virtual bool MoveCell(int key);
    // Measures the font the grid has from its dialog: row height and default
    // widths. The host calls it once the grid sits in the dialog.
    virtual void OnCreate();
    // Opens the editor on the cell under a point of the viewport, as a click there.
    virtual void OnLButtonDown(int x, int y);
    // A scroll request in whole rows or columns, as QAbstractSlider::SliderAction
    // codes; position for SliderMove.
    virtual void OnVScroll(int action, int position = 0);
    virtual void OnHScroll(int action, int position = 0);

    bool IsEditorOpen() const;
    int GetCurrentRow() const { return m_nCurRow; }
    int GetCurrentColumn() const { return m_nCurCol; }
    int GetTopRow() const { return m_nTopRow; }
    int GetLeftColumn() const { return m_nLeftCol; }
    int GetMaxTopRow() const { return m_nMaxTopRow; }
    int GetMaxLeftColumn() const { return m_nMaxLeftCol; }
    int GetRowHeight() const { return m_nRowHeight; }
    // The open editor, or null.
    virtual QLineEdit* OpenEditor() const;

    // The cell texts by row, then column; cells it does not hold show empty.
    std::vector<std::vector<QString>> m_Cells;

Q_SIGNALS:
    void GridNotify(int code, int row, int column);
    // Every refused click or move onto a cell that does not exist.
    void Beeped();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    // Client size changed: scroll ranges and positions.
    virtual void OnSize(int cx, int cy);
    // A cell became current: posted to the owner.
    virtual void Notify();
    void beep();
    // The cell (row, column) as the 16-bit words of a notification.
    void emitNotify(int code, int row, int column, bool queued);
    // Sets both scroll bars from the members without acting on their change.
    void syncScrollBars();
    // Hides the editor without a commit or a focus hand-over to another cell.
    void closeEditor(QLineEdit* editor);
    // Puts an editor over a rectangle of the viewport and gives it the focus.
    void showEditor(QLineEdit* editor, const QRect& rect);
    // The text color's dotted halftone around a cell rectangle (inclusive right
    // and bottom edge, shared with the neighbours).
    static void frameCell(class QPainter& painter, const QRect& cell);
    // The keyboard's moves that both grids share, from the current cell at
    // (x, y) in the viewport: a row up or down, scrolling by one row when
    // the row would leave the window (false at the first or last row), and
    // Home (the row's first column, or from there the first row).
    bool stepRowUp(int& y);
    bool stepRowDown(int& y);
    void stepHome(int& x, int& y);
    // Where the two grids' moves differ. x of the current cell's left edge in
    // the viewport, and a step one column left or right from there that
    // scrolls a column when the cell would leave the window; the base grid's
    // columns are all m_nCellWidth wide. Page Up and Page Down (false at the
    // first or last row); the base grid has no page moves and stays put.
    virtual int currentCellLeft();
    virtual void stepColumnLeft(int& x);
    virtual void stepColumnRight(int& x);
    virtual bool stepPage(int key, int& y);

    int m_nCurRow = -1;
    int m_nCurCol = -1;
    int m_cxClient = 0;
    int m_cyClient = 0;
    int m_nCellWidth = 0;
    int m_nRowHeight = 1;
    int m_nRows = 1;
    int m_nCols = 5;
    int m_nMaxTopRow = 0;
    int m_nTopRow = 0;
    int m_nMaxLeftCol = 0;
    int m_nLeftCol = 0;
    // Set while the grid itself moves the focus or the scroll bars, so that
    // neither starts an edit or a scroll of its own.
    bool m_bSwitching = false;

private:
    CCell* m_Cell = nullptr;
    bool m_bEditorOpen = false;
    friend class CCell;
};

// The host of a grid in a dialog: takes the place of the form's placeholder
// widget (in its layout when it has one, else at its rectangle) and holds
// the grid, which fills it.
class CGridCtl : public QFrame {
    Q_OBJECT
public:
    explicit CGridCtl(QWidget* parent = nullptr);
    // False, and nothing created, without a placeholder or when it cannot be
    // taken over.
    [[nodiscard]] bool Create(QWidget* placeholder);
    CGrid& Grid() { return *hostedGrid(); }

protected:
    virtual CGrid* hostedGrid();
    void focusInEvent(QFocusEvent* event) override;
    [[nodiscard]] bool takePlaceOf(QWidget* placeholder, QWidget* grid);

private:
    CGrid* m_Grid = nullptr;
};
