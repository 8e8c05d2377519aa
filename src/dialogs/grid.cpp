/*
 * Implements a scrollable grid of text cells that is edited through a single line edit placed over
 * the current cell. The texts live in m_Cells, and the line edit's text is copied there when the
 * user moves to another cell or the focus leaves. Keys go from CCell through CellKeyAction to
 * MoveCell, which works out a pixel position and opens that cell through OnLButtonDown, just as a
 * mouse click does. While the grid itself moves focus or scroll bars, m_bSwitching keeps the
 * resulting events from being taken for user actions. CGridCtl is the frame that puts a grid in a
 * placeholder's position.
 */
#include "dialogs/grid.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

// --- CCell ---------------------------------------------------------------------------

CCell::CCell(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(GRID_MAX_TEXT);
    hide();
}

CGrid* CCell::grid() const
{
    // The cell's direct parent is the grid's viewport, not the grid, so the search has to climb.
    // It gives null for a cell outside a grid.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* found = qobject_cast<CGrid*>(up))
            return found;
    return nullptr;
}

bool CCell::event(QEvent* event)
{
    // Tab would move the dialog's focus before any key handler saw it.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Escape and Enter belong to the cell, not to the dialog's buttons.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

// The result holds, in order, whether the key is taken, which move to make (0 for none) and the
// new text mode. In text mode Home, Left and Right belong to the line edit; outside it they move
// between cells.
CELL_KEY_ACTION CellKeyAction(int key, bool shift, bool textMode, bool modified, const CELL_KEY_RULES& rules)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return {true, key == Qt::Key_Backtab || shift ? Qt::Key_Left : Qt::Key_Right, false};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter flips the text mode and, if the rules say so, also moves right. A successful move
        // opens a cell with the mode off again, so the flip lasts only when no move takes place.
        return {true, rules.enterMoves ? Qt::Key_Right : 0, !textMode};
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (!rules.pageKeys)
            return {false, 0, textMode};
        return {true, key, false};
    case Qt::Key_Up:
    case Qt::Key_Down:
        return {true, key, false};
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // With modifiedKeepsArrows, a cell whose text has been edited keeps these keys for the
        // caret even outside text mode.
        if (textMode || (rules.modifiedKeepsArrows && modified))
            return {false, 0, textMode};
        return {true, key, textMode};
    case Qt::Key_Escape:
        // Escape is taken but changes neither text nor mode, so the line edit does not see it.
        return {true, 0, textMode};
    default:
        return {false, 0, textMode};
    }
}

void CCell::keyPressEvent(QKeyEvent* event)
{
    const CELL_KEY_ACTION action = CellKeyAction(event->key(), event->modifiers() & Qt::ShiftModifier,
                                                 m_bTextMode, isModified(), keyRules());
    if (!action.handled) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Before the move: opening the next cell may set the mode afresh.
    m_bTextMode = action.textMode;
    if (CGrid* owner = grid(); owner && action.move != 0)
        owner->MoveCell(action.move);
    event->accept();
}

void CCell::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    CGrid* owner = grid();
    // When the grid moves the focus itself, OnLButtonDown has already stored the text, so only a
    // real loss of focus commits here. The editor stays open and gets the focus back in
    // CGrid::focusInEvent.
    if (owner && !owner->m_bSwitching && owner->IsEditorOpen())
        owner->CommitEdit();
}

// --- CGrid ---------------------------------------------------------------------------

CGrid::CGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::ClickFocus);
    viewport()->setCursor(Qt::CrossCursor);
    viewport()->setAutoFillBackground(false);
    m_Cell = new CCell(viewport());
    m_Cell->setFrame(true);
    OnCreate();
}

void CGrid::OnCreate()
{
    const QFontMetrics metrics(font());
    // Rows are one and a half text lines high: a height of 16 with no leading gives 24 pixels.
    // Both sizes are kept at 1 or more because they are used as divisors throughout.
    m_nRowHeight = std::max(1, (metrics.height() + metrics.leading()) * 3 / 2);
    m_nCellWidth = std::max(1, 12 * metrics.averageCharWidth());
}

CGrid::~CGrid() = default;

bool CGrid::IsEditorOpen() const
{
    return OpenEditor() != nullptr;
}

QLineEdit* CGrid::OpenEditor() const
{
    return m_bEditorOpen ? m_Cell : nullptr;
}

void CGrid::SetRows(int count)
{
    // A count outside 0 to 1000 is ignored and the old one stays.
    if (count < 0 || count > 1000)
        return;
    // Texts in m_Cells are not trimmed, so after shrinking and growing again the earlier texts
    // reappear.
    m_nRows = count;
    Reset();
}

void CGrid::SetColumns(int count)
{
    if (count < 0 || count > 1000)
        return;
    m_nCols = count;
    Reset();
}

void CGrid::Reset()
{
    m_nTopRow = 0;
    m_nLeftCol = 0;
    if (m_bEditorOpen) {
        // Closing does not commit, so text typed since the last commit is not stored. Listeners
        // are then told of position -1, -1.
        closeEditor(m_Cell);
        m_nCurRow = -1;
        m_nCurCol = -1;
        Notify();
    }
    OnSize(m_cxClient, m_cyClient);
    viewport()->update();
}

void CGrid::Refresh()
{
    viewport()->update();
}

void CGrid::CommitEdit()
{
    // After a Reset that closed the editor there is no current cell, and nothing may be stored.
    if (m_nCurRow < 0 || m_nCurCol < 0)
        return;
    const auto row = static_cast<std::size_t>(m_nCurRow);
    const auto col = static_cast<std::size_t>(m_nCurCol);
    // Storage grows only as far as needed and rows can differ in length. Committing row 2, column
    // 3 in an empty grid makes three rows, of which only the last has columns, four of them.
    // Readers must therefore check both bounds.
    if (m_Cells.size() <= row)
        m_Cells.resize(row + 1);
    if (m_Cells[row].size() <= col)
        m_Cells[row].resize(col + 1);
    m_Cells[row][col] = m_Cell->text().left(GRID_MAX_TEXT);
}

void CGrid::emitNotify(int code, int row, int column, bool queued)
{
    // As the 16-bit words of the original message: -1 arrives as 0xFFFF.
    const int rowWord = row & 0xFFFF;
    const int colWord = column & 0xFFFF;
    if (!queued) {
        Q_EMIT GridNotify(code, rowWord, colWord);
        return;
    }
    // The words are captured now, so later moves do not alter them. With the grid as context, the
    // call is dropped if the grid is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, code, rowWord, colWord] { Q_EMIT GridNotify(code, rowWord, colWord); },
        Qt::QueuedConnection);
}

void CGrid::Notify()
{
    // Queued, so listeners run from the event loop after the cell change is complete.
    emitNotify(GRID_NOTIFY_CELL, m_nCurRow, m_nCurCol, true);
}

void CGrid::beep()
{
    QApplication::beep();
    Q_EMIT Beeped();
}

void CGrid::syncScrollBars()
{
    // Setting a range or value calls scrollContentsBy, which the flag turns away. The earlier
    // value is restored, not false, because these sections can nest.
    const bool was = m_bSwitching;
    m_bSwitching = true;
    verticalScrollBar()->setRange(0, m_nMaxTopRow);
    verticalScrollBar()->setValue(m_nTopRow);
    horizontalScrollBar()->setRange(0, m_nMaxLeftCol);
    horizontalScrollBar()->setValue(m_nLeftCol);
    m_bSwitching = was;
}

void CGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    OnSize(viewport()->width(), viewport()->height());
}

void CGrid::OnSize(int cx, int cy)
{
    m_cxClient = cx;
    m_cyClient = cy;
    // Only whole rows count as visible. With 20 rows of 24 pixels in a height of 130, five fit and
    // the last possible top row is 15.
    m_nMaxTopRow = std::max(0, m_nRows - cy / m_nRowHeight);
    m_nTopRow = std::min(m_nTopRow, m_nMaxTopRow);
    m_nMaxLeftCol = std::max(0, m_nCols - cx / m_nCellWidth);
    m_nLeftCol = std::min(m_nLeftCol, m_nMaxLeftCol);
    verticalScrollBar()->setPageStep(std::max(1, cy / m_nRowHeight - 1));
    horizontalScrollBar()->setPageStep(std::max(1, cx / m_nCellWidth - 1));
    syncScrollBars();
}

void CGrid::scrollContentsBy(int, int)
{
    // The user moved a scroll bar: go to its position in whole rows and columns.
    if (m_bSwitching)
        return;
    // The bar's absolute position is used and the pixel deltas are ignored, since the grid scrolls
    // in whole rows and columns.
    OnVScroll(QAbstractSlider::SliderMove, verticalScrollBar()->value());
    OnHScroll(QAbstractSlider::SliderMove, horizontalScrollBar()->value());
}

namespace {

// A scroll request as a signed count of rows or columns (before clamping).
int ScrollDelta(int action, int position, int first, int maximum, int page, bool vertical)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return -1;
    case QAbstractSlider::SliderSingleStepAdd:
        return 1;
    case QAbstractSlider::SliderPageStepSub:
        // A page keeps one row or column in view: five visible give a step of 4. The limit of 1
        // makes sure a very small window still moves.
        return std::min(-1, 1 - page);
    case QAbstractSlider::SliderPageStepAdd:
        return std::max(1, page - 1);
    case QAbstractSlider::SliderMove:
        return position - first;
    case QAbstractSlider::SliderToMinimum:
        return vertical ? -first : 0;
    case QAbstractSlider::SliderToMaximum:
        return vertical ? maximum - first : 0;
    default:
        return 0;
    }
}

} // namespace

void CGrid::OnVScroll(int action, int position)
{
    int d = ScrollDelta(action, position, m_nTopRow, m_nMaxTopRow, m_cyClient / m_nRowHeight, true);
    // OnSize keeps the top row between 0 and the maximum, so the bounds are in order. At top row
    // 14 of at most 15, a page step of 4 becomes 1.
    d = std::clamp(d, -m_nTopRow, m_nMaxTopRow - m_nTopRow);
    if (d == 0)
        return;
    m_nTopRow += d;
    // QWidget::scroll also moves child widgets, so an open editor travels with its cell.
    viewport()->scroll(0, -d * m_nRowHeight);
    syncScrollBars();
    viewport()->repaint();
}

void CGrid::OnHScroll(int action, int position)
{
    int d = ScrollDelta(action, position, m_nLeftCol, m_nMaxLeftCol, m_cxClient / m_nCellWidth, false);
    d = std::clamp(d, -m_nLeftCol, m_nMaxLeftCol - m_nLeftCol);
    if (d == 0)
        return;
    m_nLeftCol += d;
    viewport()->scroll(-d * m_nCellWidth, 0);
    syncScrollBars();
    viewport()->repaint();
}

void CGrid::frameCell(QPainter& painter, const QRect& cell)
{
    const QBrush halftone(painter.pen().color(), Qt::Dense4Pattern);
    const int left = cell.left();
    const int top = cell.top();
    const int right = cell.left() + cell.width() - 1;
    const int bottom = cell.top() + cell.height() - 1;
    painter.fillRect(QRect(left, top, cell.width(), 1), halftone);
    painter.fillRect(QRect(left, bottom, cell.width(), 1), halftone);
    painter.fillRect(QRect(left, top, 1, cell.height()), halftone);
    painter.fillRect(QRect(right, top, 1, cell.height()), halftone);
}

void CGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect update = event->rect();
    painter.fillRect(update, QColor(192, 192, 192));
    painter.setPen(palette().color(QPalette::Text));
    const QColor edit = palette().color(QPalette::Base);
    // The update rectangle's right and bottom as exclusive edges.
    const int top = update.top();
    const int bottom = update.top() + update.height();
    const int left = update.left();
    const int right = update.left() + update.width();
    // Only cells touched by the update rectangle are drawn. The row count ends one past the row at
    // the bottom edge: for 0 to 48 with 24-pixel rows, rows 0 to 2 are drawn, because row 2 begins
    // on the line at 48.
    const int firstRow = std::max(0, top / m_nRowHeight + m_nTopRow);
    const int endRow = std::min(m_nRows, bottom / m_nRowHeight + m_nTopRow + 1);
    const int firstCol = std::max(0, m_nLeftCol + left / m_nCellWidth);
    const int endCol = std::min(m_nCols, right / m_nCellWidth + m_nLeftCol + 1);
    for (int row = firstRow; row < endRow; ++row) {
        for (int col = firstCol; col < endCol; ++col) {
            // Each cell is one pixel larger than the step, so neighbours share a single border
            // line.
            const QRect cell((col - m_nLeftCol) * m_nCellWidth, (row - m_nTopRow) * m_nRowHeight,
                             m_nCellWidth + 1, m_nRowHeight + 1);
            painter.fillRect(cell, edit);
            frameCell(painter, cell);
            const auto r = static_cast<std::size_t>(row);
            const auto c = static_cast<std::size_t>(col);
            // A cell that was never stored has no entry and stays blank.
            if (r >= m_Cells.size() || c >= m_Cells[r].size())
                continue;
            const QRect text = cell.adjusted(3, 2, -3, -2);
            painter.save();
            // Clipping keeps long text out of the frame and the next cell.
            painter.setClipRect(text);
            painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_Cells[r][c]);
            painter.restore();
        }
    }
}

void CGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    OnLButtonDown(at.x(), at.y());
}

void CGrid::closeEditor(QLineEdit* editor)
{
    const bool was = m_bSwitching;
    m_bSwitching = true;
    // The grid takes the focus before the editor hides, or Qt would pass it to some other widget.
    // The flag stops focusInEvent from reopening a cell meanwhile.
    if (editor->hasFocus())
        setFocus(Qt::OtherFocusReason);
    editor->hide();
    if (editor == m_Cell)
        m_bEditorOpen = false;
    m_bSwitching = was;
}

void CGrid::showEditor(QLineEdit* editor, const QRect& rect)
{
    const bool was = m_bSwitching;
    m_bSwitching = true;
    editor->setGeometry(rect);
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    if (editor == m_Cell)
        m_bEditorOpen = true;
    m_bSwitching = was;
}

// Takes viewport pixels and opens the cell there. With 24-pixel rows and top row 3, y = 60 is
// offset 2 and so row 5. A position outside the cells beeps and leaves an open editor as it was.
void CGrid::OnLButtonDown(int x, int y)
{
    const int rowOffset = y / m_nRowHeight;
    const int row = rowOffset + m_nTopRow;
    // The sign needs its own test because integer division rounds toward zero, and y = -5 would
    // give row offset 0.
    if (y < 0 || row >= m_nRows) {
        beep();
        return;
    }
    const int colOffset = x / m_nCellWidth;
    const int col = colOffset + m_nLeftCol;
    if (x < 0 || col >= m_nCols) {
        beep();
        return;
    }
    // The old cell is stored while it is still the current one.
    if (m_bEditorOpen) {
        CommitEdit();
        closeEditor(m_Cell);
    }
    m_Cell->setFont(font());
    m_nCurRow = row;
    m_nCurCol = col;
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(col);
    const bool held = r < m_Cells.size() && c < m_Cells[r].size();
    // setText also clears the line edit's modified flag, which CellKeyAction consults for the
    // arrow keys.
    m_Cell->setText(held ? m_Cells[r][c] : QString());
    if (held)
        m_Cell->selectAll();
    // A newly opened cell starts outside text mode, so Left and Right go to the neighbouring
    // cells.
    m_Cell->m_bTextMode = false;
    showEditor(m_Cell,
               QRect(colOffset * m_nCellWidth, rowOffset * m_nRowHeight, m_nCellWidth + 1, m_nRowHeight + 1));
    Notify();
}

bool CGrid::stepRowUp(int& y)
{
    if (m_nCurRow == 0)
        return false;
    // In the top visible row the grid scrolls and y stays, since the same pixels then show the row
    // above. Otherwise y moves and the grid stands still.
    if (y < m_nRowHeight)
        OnVScroll(QAbstractSlider::SliderSingleStepSub);
    else
        y -= m_nRowHeight;
    return true;
}

bool CGrid::stepRowDown(int& y)
{
    if (m_nCurRow >= m_nRows - 1)
        return false;
    // Scrolls when the next row would not fit whole. With a height of 130 and 24-pixel rows, y =
    // 72 moves to 96, but from 96 the sum is 144 and the grid scrolls.
    if (y + 2 * m_nRowHeight > m_cyClient)
        OnVScroll(QAbstractSlider::SliderSingleStepAdd);
    else
        y += m_nRowHeight;
    return true;
}

void CGrid::stepHome(int& x, int& y)
{
    // The first Home goes to column 0 of the row, and a second one, from there, to row 0.
    if (m_nCurCol != 0) {
        OnHScroll(QAbstractSlider::SliderMove, 0);
        x = 0;
    } else {
        OnVScroll(QAbstractSlider::SliderMove, 0);
        y = 0;
    }
}

// Steps may scroll the grid but leave m_nCurRow and m_nCurCol alone, because OnLButtonDown still
// needs them to store the old cell. On false the editor stays open where it was.
bool CGrid::MoveCell(int key)
{
    if (!OpenEditor())
        return false;
    int x = currentCellLeft();
    int y = (m_nCurRow - m_nTopRow) * m_nRowHeight;
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (!stepPage(key, y))
            return false;
        break;
    case Qt::Key_Home:
        stepHome(x, y);
        break;
    case Qt::Key_Left:
        if (m_nCurRow == 0 && m_nCurCol == 0)
            return false;
        if (m_nCurCol == 0) {
            if (!stepRowUp(y))
                return false;
        } else {
            stepColumnLeft(x);
        }
        break;
    case Qt::Key_Up:
        if (!stepRowUp(y))
            return false;
        break;
    case Qt::Key_Right:
        if (m_nCurCol >= m_nCols - 1) {
            // In the last cell there is nowhere to go. In other rows Right wraps to column 0 of
            // the next row, and this test already ensures that stepRowDown succeeds.
            if (m_nCurRow >= m_nRows - 1)
                return false;
            OnHScroll(QAbstractSlider::SliderMove, 0);
            x = 0;
            stepRowDown(y);
        } else {
            stepColumnRight(x);
        }
        break;
    case Qt::Key_Down:
        if (!stepRowDown(y))
            return false;
        break;
    default:
        break;
    }
    OnLButtonDown(x, y);
    return true;
}

int CGrid::currentCellLeft()
{
    return (m_nCurCol - m_nLeftCol) * m_nCellWidth;
}

void CGrid::stepColumnLeft(int& x)
{
    if (x < m_nCellWidth)
        OnHScroll(QAbstractSlider::SliderSingleStepSub);
    else
        x -= m_nCellWidth;
}

void CGrid::stepColumnRight(int& x)
{
    if (x + 2 * m_nCellWidth > m_cxClient)
        OnHScroll(QAbstractSlider::SliderSingleStepAdd);
    else
        x += m_nCellWidth;
}

bool CGrid::stepPage(int, int&)
{
    // Leaves y unchanged, so a page key in MoveCell stores the current cell and opens it again.
    return true;
}

void CGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    if (m_bSwitching)
        return;
    if (QLineEdit* editor = OpenEditor()) {
        editor->setFocus(Qt::OtherFocusReason);
        return;
    }
    // With no editor open, focus opens the cell at the viewport's top left, which is the first
    // visible one and not necessarily row 0.
    OnLButtonDown(0, 0);
}

// --- CGridCtl ------------------------------------------------------------------------

CGridCtl::CGridCtl(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
}

CGrid* CGridCtl::hostedGrid()
{
    // Created on first use with the frame as parent, which then deletes it.
    if (!m_Grid)
        m_Grid = new CGrid(this);
    return m_Grid;
}

bool CGridCtl::takePlaceOf(QWidget* placeholder, QWidget* grid)
{
    if (!placeholder || !placeholder->parentWidget())
        return false;
    QWidget* parent = placeholder->parentWidget();
    // setParent hides the widget, which is why show() is called at the end.
    setParent(parent);
    setObjectName(placeholder->objectName());
    setMinimumSize(placeholder->minimumSize());
    setSizePolicy(placeholder->sizePolicy());
    // At the placeholder's place at once, not only after the next layout pass.
    setGeometry(placeholder->geometry());
    QLayout* layout = parent->layout();
    // replaceWidget hands the placeholder's layout item to the caller, who must delete it. The
    // placeholder widget is separate and is removed below.
    if (QLayoutItem* replaced =
            layout ? layout->replaceWidget(placeholder, this, Qt::FindChildrenRecursively) : nullptr)
        delete replaced;
    placeholder->hide();
    placeholder->deleteLater();
    auto* inside = new QVBoxLayout(this);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addWidget(grid);
    show();
    return true;
}

bool CGridCtl::Create(QWidget* placeholder)
{
    // Tested before hostedGrid so that a refused call does not create a grid.
    if (!placeholder || !placeholder->parentWidget())
        return false;
    CGrid* grid = hostedGrid();
    if (!takePlaceOf(placeholder, grid))
        return false;
    // The new parent can bring another font, so the cell sizes are measured again, and Reset must
    // follow to recompute the scroll limits from them.
    grid->OnCreate();
    grid->Reset();
    return true;
}

void CGridCtl::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    // The frame takes no focus by mouse or Tab, but setFocus on it still works and is passed on to
    // the grid.
    hostedGrid()->setFocus(event->reason());
}
