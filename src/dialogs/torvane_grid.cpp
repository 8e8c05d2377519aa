/*
 * Shows a scrolling grid of text cells, with an edit control laid over the cell being edited. A
 * mouse press or EditCellAt works out where the cell lies and calls BeginEdit; beginEditAt then
 * offers the open cell's text for commit, places the editor and notifies that the current cell
 * changed. The cell texts come from GetCellText, and storing an edit is left to whoever receives
 * the commit notification. Painting, hit testing and editor placement all count from m_nTopRow and
 * m_nLeftCol, which the scroll methods keep within the limits set by OnSize.
 */
#include "dialogs/torvane_grid.h"

#include <QAbstractSlider>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

// --- CTorvaneCell --------------------------------------------------------------------

CTorvaneGrid* CTorvaneCell::torvaneGrid() const
{
    return qobject_cast<CTorvaneGrid*>(grid());
}

void CTorvaneCell::mousePressEvent(QMouseEvent* event)
{
    // Flips the mode that beginEditAt turns on when a cell opens; focusOutEvent commits only while
    // it is on.
    m_bTextMode = !m_bTextMode;
    QLineEdit::mousePressEvent(event);
}

void CTorvaneCell::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    CTorvaneGrid* owner = torvaneGrid();
    // Focus also moves when the grid itself shifts the editor, and m_bSwitching keeps that from
    // counting as the user leaving the cell.
    if (!owner || owner->m_bSwitching || !owner->m_bOpen)
        return;
    // QLineEdit marks its text modified on typing and clears the mark on setText, so a cell that
    // was merely visited is not committed.
    if (isModified() && m_bTextMode && m_bCommitAllowed)
        owner->CommitEdit();
}

// --- CTorvaneGrid --------------------------------------------------------------------

CTorvaneGrid::CTorvaneGrid(QWidget* parent) : CGrid(parent)
{
    // As a child of the viewport the editor shares the cells' coordinates, and scrolling the
    // viewport moves it along with them.
    m_Editor = new CTorvaneCell(viewport());
    m_Editor->setFrame(true);
    CTorvaneGrid::OnCreate();
}

void CTorvaneGrid::OnCreate()
{
    const QFontMetrics metrics(font());
    // One and a half text lines: a height of 16 without leading gives 24. The minimum of 1 matters
    // because many methods divide by the row height.
    m_nRowHeight = std::max(1, (metrics.height() + metrics.leading()) * 3 / 2);
    for (int column = 0; column < m_nCols; ++column)
        SetColumnWidth(column, 10 * metrics.averageCharWidth());
}

QLineEdit* CTorvaneGrid::OpenEditor() const
{
    return m_pEditor && m_bOpen ? m_pEditor : nullptr;
}

void CTorvaneGrid::OnScrollRows(int, int, int) {}

// Grows the width list on demand, so a column whose width was never set reads as 0.
int CTorvaneGrid::GetColumnWidth(int column)
{
    if (column < 0)
        return 0;
    const auto index = static_cast<std::size_t>(column);
    if (index >= m_ColWidths.size())
        m_ColWidths.resize(index + 1, 0);
    return m_ColWidths[index];
}

void CTorvaneGrid::SetColumnWidth(int column, int width)
{
    if (column < 0)
        return;
    // Called only to make the list long enough for the index below.
    GetColumnWidth(column);
    m_ColWidths[static_cast<std::size_t>(column)] = std::max(0, width);
}

// Measured from the first visible column: with m_nLeftCol 1 and widths 50, 60 and 70, column 3
// starts at 60 + 70 = 130. Columns at or before the first visible one give 0.
int CTorvaneGrid::ColumnLeft(int column)
{
    int x = 0;
    for (int k = m_nLeftCol; k < column; ++k)
        x += GetColumnWidth(k);
    return x;
}

int CTorvaneGrid::rowBound() const
{
    return std::max(m_nRows, m_cyClient / m_nRowHeight);
}

void CTorvaneGrid::SetRows(int count)
{
    // A count out of range is ignored and the old one stays.
    if (count < 0 || count > 16384)
        return;
    m_nRows = count;
    Reset();
}

void CTorvaneGrid::Notify()
{
    emitNotify(GRID_NOTIFY_CELL, m_nCurRow, m_nCurCol, false);
}

void CTorvaneGrid::Reset()
{
    OnScrollRows(0, 0, rowBound());
    m_nTopRow = 0;
    m_nLeftCol = 0;
    if (OpenEditor()) {
        closeEditor(m_pEditor);
        m_bOpen = false;
        // Cleared before Notify, so the receiver is told -1, -1: no cell is current. Redraw, by
        // contrast, closes the editor but keeps the current cell and the scroll position.
        m_nCurRow = -1;
        m_nCurCol = -1;
        Notify();
    }
    OnSize(m_cxClient, m_cyClient);
    viewport()->update();
}

void CTorvaneGrid::Redraw()
{
    if (OpenEditor()) {
        closeEditor(m_pEditor);
        m_bOpen = false;
        Notify();
    }
    viewport()->repaint();
}

QString CTorvaneGrid::GetEditText() const
{
    return m_pEditor ? m_pEditor->text().left(GRID_MAX_TEXT) : QString();
}

void CTorvaneGrid::SetEditText(const QString& text)
{
    if (m_pEditor)
        m_pEditor->setText(text);
}

void CTorvaneGrid::CommitEdit()
{
    if (!m_pEditor || m_nCurRow < 0 || m_nCurCol < 0)
        return;
    // Text equal to the cell's is not reported, so leaving a cell unchanged stores nothing.
    if (GetEditText() != GetCellText(m_nCurRow, m_nCurCol))
        emitNotify(GRID_NOTIFY_COMMIT, m_nCurRow, m_nCurCol, false);
}

void CTorvaneGrid::EditCellAt(int row, int column, bool create)
{
    // A column scrolled off to the left has no position in view, so its editor goes to the left
    // edge.
    const int x = column < m_nLeftCol ? 0 : ColumnLeft(column);
    BeginEdit(row, column, row - m_nTopRow, column - m_nLeftCol, x, create);
}

// With create set, an open cell is committed and closed before the editor is shown on the new one;
// without it, an editor that is already open is only moved.
void CTorvaneGrid::beginEditAt(CTorvaneCell& editor, int row, int column, int rowOffset, int x, bool create)
{
    if (row < 0 || column < 0 || row >= m_nRows || column >= m_nCols) {
        beep();
        return;
    }
    if (create && OpenEditor()) {
        emitNotify(GRID_NOTIFY_COMMIT, m_nCurRow, m_nCurCol, false);
        // The receiver can clear m_bCommitAllowed while handling the commit to refuse the entry.
        // The editor then stays on the old cell, and the flag is set again so that the next
        // attempt is judged afresh.
        if (!m_pEditor->m_bCommitAllowed) {
            m_pEditor->m_bCommitAllowed = true;
            return;
        }
        closeEditor(m_pEditor);
        m_bOpen = false;
    }
    // The extra pixel matches the cell rectangles in paintEvent, where neighbouring frames share a
    // line.
    const QRect rect(x, rowOffset * m_nRowHeight, GetColumnWidth(column) + 1, m_nRowHeight + 1);
    m_pEditor = &editor;
    editor.setFont(font());
    editor.setText(GetCellText(row, column));
    if (create || !m_bOpen) {
        showEditor(&editor, rect);
    } else {
        // The earlier value is put back rather than false, so a switch already under way stays
        // marked.
        const bool was = m_bSwitching;
        m_bSwitching = true;
        editor.setGeometry(rect);
        editor.setFocus(Qt::OtherFocusReason);
        m_bSwitching = was;
    }
    m_bOpen = true;
    editor.selectAll();
    editor.SetTextMode(true);
    editor.m_bCommitAllowed = true;
    // Set before Notify, which reports these two members.
    m_nCurRow = row;
    m_nCurCol = column;
    Notify();
}

void CTorvaneGrid::OnLButtonDown(int x, int y)
{
    const int rowOffset = y / m_nRowHeight;
    const int row = rowOffset + m_nTopRow;
    int column = m_nLeftCol;
    int left = 0;
    // The last column takes everything to its right: with two columns of 50 and 60, x = 300 gives
    // column 1 with its left edge at 50.
    while (column < m_nCols - 1 && x >= left + GetColumnWidth(column)) {
        left += GetColumnWidth(column);
        ++column;
    }
    BeginEdit(row, column, rowOffset, column - m_nLeftCol, left, true);
}

void CTorvaneGrid::OnSize(int cx, int cy)
{
    m_cxClient = cx;
    m_cyClient = cy;
    const int oldTop = m_nTopRow;
    // The last top row that still fills the view: 10 rows with 4 fitting give 6, and a grid that
    // fits whole gives 0.
    m_nMaxTopRow = std::max(0, m_nRows - cy / m_nRowHeight);
    m_nTopRow = std::min(m_nTopRow, m_nMaxTopRow);
    OnScrollRows(oldTop, m_nTopRow, cy / m_nRowHeight + m_nMaxTopRow);
    m_nMaxLeftCol = m_nCols;
    int w = cx;
    while (m_nMaxLeftCol > 0 && w >= 0) {
        --m_nMaxLeftCol;
        w -= GetColumnWidth(m_nMaxLeftCol);
    }
    m_nLeftCol = std::min(m_nLeftCol, m_nMaxLeftCol);
    // One row less than fits, so a page step keeps a row of context.
    verticalScrollBar()->setPageStep(std::max(1, cy / m_nRowHeight - 1));
    syncScrollBars();
}

void CTorvaneGrid::OnVScroll(int action, int position)
{
    const int page = m_cyClient / m_nRowHeight - 1;
    int d = 0;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        d = -1;
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        d = 1;
        break;
    case QAbstractSlider::SliderPageStepSub:
        d = -std::max(1, page);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        d = std::max(1, page);
        break;
    case QAbstractSlider::SliderMove:
        d = position - m_nTopRow;
        break;
    case QAbstractSlider::SliderToMinimum:
        d = -m_nTopRow;
        break;
    case QAbstractSlider::SliderToMaximum:
        d = m_nMaxTopRow - m_nTopRow;
        break;
    default:
        break;
    }
    // Limits the step to the rows that remain: from top row 8 with a maximum of 10, a page of 5
    // becomes 2.
    d = std::clamp(d, -m_nTopRow, m_nMaxTopRow - m_nTopRow);
    if (d == 0)
        return;
    const int oldTop = m_nTopRow;
    m_nTopRow += d;
    // The contents move against the step, so going down a row shifts them up by one row height.
    viewport()->scroll(0, -d * m_nRowHeight);
    syncScrollBars();
    OnScrollRows(oldTop, m_nTopRow, m_cyClient / m_nRowHeight + m_nMaxTopRow);
    viewport()->repaint();
}

void CTorvaneGrid::OnHScroll(int action, int position)
{
    int target = m_nLeftCol;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        if (target > 0)
            --target;
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        if (target < m_nMaxLeftCol)
            ++target;
        break;
    case QAbstractSlider::SliderPageStepSub: {
        int passed = 0;
        // Columns differ in width, so a page is counted in pixels: with columns of 50 and a view
        // of 120, two are passed, since a third would make 150.
        while (target > 0 && passed + GetColumnWidth(target - 1) < m_cxClient) {
            passed += GetColumnWidth(target - 1);
            --target;
        }
        break;
    }
    case QAbstractSlider::SliderPageStepAdd: {
        int passed = 0;
        while (target < m_nMaxLeftCol && passed + GetColumnWidth(target) < m_cxClient) {
            passed += GetColumnWidth(target);
            ++target;
        }
        break;
    }
    case QAbstractSlider::SliderMove:
        target = std::clamp(position, 0, m_nMaxLeftCol);
        break;
    default:
        break;
    }
    if (target == m_nLeftCol)
        return;
    // The shift is the total width of the columns passed, negative when moving right: from column
    // 1 to 3 over widths 60 and 70 it is -130.
    int dx = 0;
    for (int k = std::min(target, m_nLeftCol); k < std::max(target, m_nLeftCol); ++k)
        dx += GetColumnWidth(k);
    if (target > m_nLeftCol)
        dx = -dx;
    m_nLeftCol = target;
    viewport()->scroll(dx, 0);
    syncScrollBars();
    viewport()->repaint();
}

void CTorvaneGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect update = event->rect();
    const QColor edit = palette().color(QPalette::Base);
    painter.fillRect(update, edit);
    painter.setPen(palette().color(QPalette::Text));
    const int bottom = update.top() + update.height();
    const int left = update.left();
    const int right = update.left() + update.width();
    const int firstRow = std::max(0, update.top() / m_nRowHeight + m_nTopRow);
    // An empty grid gives -1 here, below firstRow, so no row is drawn.
    const int lastRow = std::min(m_nRows - 1, bottom / m_nRowHeight + m_nTopRow);
    // The first visible column reaching past the update's left edge, to the
    // one holding its right edge.
    int firstCol = m_nLeftCol;
    int x0 = 0;
    while (firstCol < m_nCols - 1 && x0 + GetColumnWidth(firstCol) <= left) {
        x0 += GetColumnWidth(firstCol);
        ++firstCol;
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        const int top = (row - m_nTopRow) * m_nRowHeight;
        int x = x0;
        for (int col = firstCol; col < m_nCols && x < right; ++col) {
            const int width = GetColumnWidth(col);
            const QRect cell(x, top, width + 1, m_nRowHeight + 1);
            painter.fillRect(cell, edit);
            frameCell(painter, cell);
            const QString text = GetCellText(row, col);
            if (!text.isEmpty()) {
                const QRect inner = cell.adjusted(3, 2, -3, -2);
                painter.save();
                // Keeps long text from running over the frame and into the next cell.
                painter.setClipRect(inner);
                painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
                painter.restore();
            }
            x += width;
        }
    }
}

int CTorvaneGrid::currentCellLeft()
{
    return ColumnLeft(m_nCurCol);
}

void CTorvaneGrid::stepColumnLeft(int& x)
{
    // At the first visible column x stays as it is, because after scrolling the previous column
    // appears in that same place.
    if (m_nCurCol == m_nLeftCol)
        OnHScroll(QAbstractSlider::SliderSingleStepSub);
    else
        x -= GetColumnWidth(m_nCurCol - 1);
}

void CTorvaneGrid::stepColumnRight(int& x)
{
    if (x + GetColumnWidth(m_nCurCol) > m_cxClient)
        OnHScroll(QAbstractSlider::SliderSingleStepAdd);
    else
        x += GetColumnWidth(m_nCurCol);
}

// Moves y to the edge of the view first and scrolls a page only from there. With rows of 24 in a
// view of 120, Page Down at y = 48 goes to 96; pressed again, 96 + 48 exceeds 120 and the grid
// scrolls. False means the current row is already the first or last.
bool CTorvaneGrid::stepPage(int key, int& y)
{
    if (key == Qt::Key_PageUp) {
        if (m_nCurRow == 0)
            return false;
        if (y < m_nRowHeight)
            OnVScroll(QAbstractSlider::SliderPageStepSub);
        else
            y = 0;
        return true;
    }
    if (m_nCurRow >= m_nRows - 1)
        return false;
    if (y + 2 * m_nRowHeight > m_cyClient)
        OnVScroll(QAbstractSlider::SliderPageStepAdd);
    else
        y = m_cyClient - m_nRowHeight;
    return true;
}

// --- CTorvaneGridCtl -----------------------------------------------------------------

CTorvaneGridCtl::~CTorvaneGridCtl()
{
    // A QObject deletes its children, but the grid may be owned elsewhere: in CShiftEditDlg it is
    // a member declared before this control and so destroyed after it. Detaching it prevents a
    // second destruction.
    if (m_pGrid && m_pGrid->parent() == this)
        m_pGrid->setParent(nullptr);
}

void CTorvaneGridCtl::SetEditText(const QString& text)
{
    if (m_pGrid)
        m_pGrid->SetEditText(text);
}
