// The editors' grid: the base grid with its own cell texts, and the program
// grid whose owner checks and stores every commit.
#include "dialogs/grid.h"
#include "dialogs/torvane_grid.h"
#include "foundation/message_sink.h"
#include "test_classes.h"

#include <QAbstractSlider>
#include <QColor>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTestData>
#include <QVBoxLayout>
#include <QWidget>

#include <map>
#include <memory>
#include <utility>

namespace {

// A window with a placeholder of the given viewport size, taken over by a host.
struct GridWindow {
    QWidget window;
    QFrame* placeholder = nullptr;
    GridWindow(int width, int height)
    {
        auto* layout = new QVBoxLayout(&window);
        placeholder = new QFrame(&window);
        placeholder->setFixedSize(width, height);
        layout->addWidget(placeholder);
    }
    void show()
    {
        window.show();
        window.activateWindow();
        // A failed QVERIFY returns from this function only: the test is marked as failed, but the
        // fixture constructor that called show() carries on.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

// A base grid whose viewport holds `rows` whole rows and `cols` whole cells.
struct BaseFixture {
    // The order of these members matters. The control takes the window as its parent, so it must
    // be built after the window and destroyed before it; otherwise the window would try to delete
    // a child that is not on the heap. The grid is only a reference into the control.
    GridWindow host{10, 10};
    CGridCtl ctl{&host.window};
    CGrid& grid = ctl.Grid();
    BaseFixture(int rows, int cols, int visibleRows, int visibleCols)
    {
        // Sized by the grid's own metrics, scroll bars included, so that the
        // viewport is exactly the visible cells (plus one pixel for the edge).
        grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        const int w = visibleCols * cellWidth() + 1 + grid.verticalScrollBar()->sizeHint().width();
        const int h = visibleRows * grid.GetRowHeight() + 1 + grid.horizontalScrollBar()->sizeHint().height();
        // The frame is added on both sides because the fixed size is the control's outer size,
        // while w and h cover just the cells, the edge pixel and the scroll bars.
        host.placeholder->setFixedSize(w + 2 * ctl.frameWidth(), h + 2 * ctl.frameWidth());
        ctl.setFixedSize(host.placeholder->size());
        // The result is kept in a variable because Q_ASSERT drops its expression in builds without
        // assertions, and a Create call written inside it would be dropped too.
        const bool created = ctl.Create(host.placeholder);
        Q_ASSERT(created);
        host.show();
        grid.SetColumns(cols);
        grid.SetRows(rows);
    }
    // Used both to size the viewport and to turn columns into pixels in open(), so it has to agree
    // with the width the grid gives its columns, or clicks land in the wrong cell.
    int cellWidth() const { return 12 * QFontMetrics(grid.font()).averageCharWidth(); }
    QLineEdit* editor() const { return grid.OpenEditor(); }
    // Clicks two pixels inside the cell's top left corner, counted from the first visible row and
    // column: with column 4 leftmost, column 7 is hit at 3 * cellWidth() + 2. The cell must be
    // scrolled into view first.
    void open(int row, int col)
    {
        grid.OnLButtonDown((col - grid.GetLeftColumn()) * cellWidth() + 2,
                           (row - grid.GetTopRow()) * grid.GetRowHeight() + 2);
    }
};

} // namespace

class TestGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cellKeysOfBothGrids_data();
    void cellKeysOfBothGrids();
    void baseRowCounts_data();
    void baseRowCounts();
    void baseEmptyGridPaintsBackgroundAndBeeps();
    void baseResetNotifiesNoCellWhenPosted();
    void baseKeys_data();
    void baseKeys();
    void baseTextModeMovesCaret();
    void baseDownScrollsEditorWithContent();
    void baseCellCreatedByTyping();
    void programCounts();
    void programEnterCommitsAndMoves_data();
    void programEnterCommitsAndMoves();
    void programArrowsAfterClickIntoText();
    void programCommitCarriesCellLeft();
    void programRefusedCommitKeepsValueAndMoves();
    void programClicksPagingAndRanges();
};

// The one keyboard table both editors answer from: where the program grid's
// rules part from the base grid's, a row for each.
void TestGrid::cellKeysOfBothGrids_data()
{
    // Values are streamed into each row in the order of these columns and must have exactly the
    // declared types, which is why the Qt::Key constants are cast to int throughout.
    QTest::addColumn<bool>("program");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("textMode");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<int>("move");
    QTest::addColumn<bool>("textModeAfter");
    const int right = Qt::Key_Right;
    const int left = Qt::Key_Left;
    // The rules both grids share run once for each; the prefix keeps the row names apart.
    for (const bool program : {false, true}) {
        const QByteArray grid = program ? "program: " : "base: ";
        // Fills in the first column itself, so each use supplies the other seven: key, shift,
        // textMode, modified, handled, move, textModeAfter.
        auto row = [&](const char* what) -> QTestData& {
            return QTest::newRow((grid + what).constData()) << program;
        };
        row("Tab moves right, out of text mode")
            << int(Qt::Key_Tab) << false << true << false << true << right << false;
        row("Backtab moves left") << int(Qt::Key_Backtab) << false << false << false << true << left << false;
        row("Shift+Tab moves left") << int(Qt::Key_Tab) << true << false << false << true << left << false;
        row("Up leaves text mode") << int(Qt::Key_Up) << false << true << false << true << int(Qt::Key_Up)
                                   << false;
        row("Down moves a row") << int(Qt::Key_Down) << false << false << false << true << int(Qt::Key_Down)
                                << false;
        row("Home moves outside text mode")
            << int(Qt::Key_Home) << false << false << false << true << int(Qt::Key_Home) << false;
        // A move of 0 means staying in the cell. Together with handled it tells two cases apart:
        // false leaves the key to the line edit, as here, while true with 0 consumes it without
        // effect, as Escape does in the next row.
        row("Left in text mode is the text's") << left << false << true << false << false << 0 << true;
        row("Escape is swallowed") << int(Qt::Key_Escape) << false << true << false << true << 0 << true;
        row("a letter is the text's") << int(Qt::Key_A) << false << false << true << false << 0 << false;
    }
    // From here on the two grids differ, so the rows come in pairs. Enter flips text mode in both,
    // but only the program grid also moves on.
    QTest::newRow("base: Enter toggles text mode, stays")
        << false << int(Qt::Key_Return) << false << false << false << true << 0 << true;
    QTest::newRow("program: Enter toggles text mode, moves right")
        << true << int(Qt::Key_Enter) << false << true << false << true << right << false;
    // Text mode is off in both rows of this pair and only the modified flag is set: the base grid
    // ignores the change, while the program grid treats changed text like text mode.
    QTest::newRow("base: Right in changed text moves")
        << false << right << false << false << true << true << right << false;
    QTest::newRow("program: Right in changed text is the text's")
        << true << right << false << false << true << false << 0 << false;
    QTest::newRow("base: Page Down is the text's")
        << false << int(Qt::Key_PageDown) << false << true << false << false << 0 << true;
    QTest::newRow("program: Page Down moves, out of text mode")
        << true << int(Qt::Key_PageDown) << false << true << false << true << int(Qt::Key_PageDown) << false;
}

void TestGrid::cellKeysOfBothGrids()
{
    QFETCH(bool, program);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(bool, textMode);
    QFETCH(bool, modified);
    // Default rules stand for the base grid; the program grid's cell class brings its own set.
    const CELL_KEY_RULES rules = program ? CTorvaneCell::KEY_RULES : CELL_KEY_RULES{};
    const CELL_KEY_ACTION action = CellKeyAction(key, shift, textMode, modified, rules);
    // QTEST looks up the expected value by column name, so these three columns need no QFETCH.
    QTEST(action.handled, "handled");
    QTEST(action.move, "move");
    QTEST(action.textMode, "textModeAfter");
}

void TestGrid::baseRowCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("taken");
    QTest::newRow("1000 is the largest") << 1000 << true;
    QTest::newRow("1001 too many") << 1001 << false;
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("no rows") << 0 << true;
}

void TestGrid::baseRowCounts()
{
    QFETCH(int, count);
    QFETCH(bool, taken);
    BaseFixture f(50, 3, 5, 3);
    f.open(0, 0);
    // Scrolled away from row 0 first, so that a reset of the top row can be told from a count that
    // was refused.
    f.grid.OnVScroll(QAbstractSlider::SliderPageStepAdd);
    QVERIFY(f.grid.GetTopRow() > 0);
    const int top = f.grid.GetTopRow();
    f.grid.SetRows(count);
    // An accepted count starts the grid afresh: top row 0, editor closed, current row -1. A
    // refused one changes nothing, so the 50 rows, the scroll position and the editor in row 0 all
    // stay.
    QCOMPARE(f.grid.GetRows(), taken ? count : 50);
    QCOMPARE(f.grid.GetTopRow(), taken ? 0 : top);
    QCOMPARE(f.grid.IsEditorOpen(), !taken);
    QCOMPARE(f.grid.GetCurrentRow(), taken ? -1 : 0);
}

void TestGrid::baseEmptyGridPaintsBackgroundAndBeeps()
{
    BaseFixture f(0, 3, 5, 3);
    const QImage shown = f.grid.viewport()->grab().toImage();
    QCOMPARE(shown.pixelColor(5, 5), QColor(192, 192, 192));
    // Sampled near the far corner as well, to show that the grey fills the whole viewport and not
    // just the place of the first cell.
    QCOMPARE(shown.pixelColor(shown.width() - 3, shown.height() - 3), QColor(192, 192, 192));
    QSignalSpy beeps(&f.grid, &CGrid::Beeped);
    f.grid.OnLButtonDown(2, 2);
    QCOMPARE(beeps.count(), 1);
    QVERIFY(!f.grid.IsEditorOpen());
}

void TestGrid::baseResetNotifiesNoCellWhenPosted()
{
    BaseFixture f(10, 3, 5, 3);
    f.open(1, 2);
    // Created after the click and still in time for its notification, because that is posted and
    // arrives only once wait() runs the event loop.
    QSignalSpy notes(&f.grid, &CGrid::GridNotify);
    QVERIFY(notes.wait()); // the click's own, posted
    QCOMPARE(notes.takeLast(), (QList<QVariant>{GRID_NOTIFY_CELL, 1, 2}));
    f.grid.SetRows(20);
    // Nothing has arrived yet: SetRows only posts the note. It is delivered after the reset, when
    // there is no current cell to report.
    QCOMPARE(notes.count(), 0);
    QVERIFY(notes.wait());
    const QList<QVariant> note = notes.takeFirst();
    QCOMPARE(note.at(0).toInt(), GRID_NOTIFY_CELL);
    // Puts the row in the low 16 bits and the column above it. With 0xFFFF for both, 0x0000FFFF |
    // 0xFFFF0000 gives the value compared below, and -1 for both gives the same.
    const quint32 cell = quint32(note.at(1).toInt()) | (quint32(note.at(2).toInt()) << 16);
    QCOMPARE(cell, 0xFFFFFFFFu);
}

void TestGrid::baseKeys_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toCol");
    // 8 columns, 4 visible: the last column is reached scrolled right.
    QTest::newRow("Tab in the last column wraps, scrolled back") << 2 << 7 << int(Qt::Key_Tab) << 0 << 3 << 0;
    // baseKeys builds 10 rows by 8 columns, so row 9, column 7 is the last cell and Tab has
    // nowhere to wrap to.
    QTest::newRow("Tab in the last cell stays") << 9 << 7 << int(Qt::Key_Tab) << 0 << 9 << 7;
    QTest::newRow("Shift+Tab in column 0 goes up")
        << 3 << 0 << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 2 << 0;
    // Goes from (3,0) to (2,0), not to the end of the row above at (2,7).
    QTest::newRow("Left in column 0 goes up, no wrap") << 3 << 0 << int(Qt::Key_Left) << 0 << 2 << 0;
    QTest::newRow("Left at the first cell stays") << 0 << 0 << int(Qt::Key_Left) << 0 << 0 << 0;
    // Home works in two steps: from (4,6) to the start of the row at (4,0), and from there to the
    // first cell at (0,0).
    QTest::newRow("Home goes to column 0") << 4 << 6 << int(Qt::Key_Home) << 0 << 4 << 0;
    QTest::newRow("Home in column 0 goes to row 0") << 4 << 0 << int(Qt::Key_Home) << 0 << 0 << 0;
    QTest::newRow("Up at row 0 stays") << 0 << 2 << int(Qt::Key_Up) << 0 << 0 << 2;
    QTest::newRow("Down at the last row stays") << 9 << 2 << int(Qt::Key_Down) << 0 << 9 << 2;
}

void TestGrid::baseKeys()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, toRow);
    QFETCH(int, toCol);
    BaseFixture f(10, 8, 10, 4);
    // Only four columns fit, and open() can click only what is visible. Column 7 needs column 4
    // leftmost and then sits in the last visible place; columns up to 3 need no scrolling.
    f.grid.OnHScroll(QAbstractSlider::SliderMove, std::max(0, col - 3));
    f.open(row, col);
    QCOMPARE(f.grid.GetCurrentColumn(), col);
    // The key goes to the open editor and not to the grid, because it is the editor that has to
    // decide between moving the caret and leaving the cell.
    QTest::keyClick(f.editor(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.grid.GetCurrentRow(), toRow);
    QCOMPARE(f.grid.GetCurrentColumn(), toCol);
    if (toCol == 0)
        QCOMPARE(f.grid.GetLeftColumn(), 0);
    QVERIFY(f.grid.IsEditorOpen());
}

void TestGrid::baseTextModeMovesCaret()
{
    BaseFixture f(5, 4, 5, 4);
    f.grid.m_Cells = {{"alpha", "beta"}};
    f.open(0, 0);
    // Enter switches text mode on, so Home and Right act on the caret: 0, then 1, still in column
    // 0. The second Enter switches it off, and the same Right key then leaves for the next cell.
    QTest::keyClick(f.editor(), Qt::Key_Return);
    QTest::keyClick(f.editor(), Qt::Key_Home);
    QTest::keyClick(f.editor(), Qt::Key_Right);
    QCOMPARE(f.grid.GetCurrentColumn(), 0);
    QCOMPARE(f.editor()->cursorPosition(), 1);
    QTest::keyClick(f.editor(), Qt::Key_Return);
    QTest::keyClick(f.editor(), Qt::Key_Right);
    QCOMPARE(f.grid.GetCurrentColumn(), 1);
    QCOMPARE(f.editor()->text(), QString("beta"));
}

void TestGrid::baseDownScrollsEditorWithContent()
{
    BaseFixture f(20, 3, 5, 3);
    f.open(4, 1); // the last whole visible row
    QTest::keyClick(f.editor(), Qt::Key_Down);
    QCOMPARE(f.grid.GetTopRow(), 1);
    QCOMPARE(f.grid.GetCurrentRow(), 5);
    // Row 5 with row 1 on top is the fifth visible row, four row heights down. The scroll step
    // below makes row 2 the top one, so the editor moves up to three heights while its cell stays
    // current.
    QCOMPARE(f.editor()->geometry().top(), 4 * f.grid.GetRowHeight());
    // A scroll with the editor open carries it along with its cell.
    f.grid.OnVScroll(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(f.editor()->geometry().top(), 3 * f.grid.GetRowHeight());
    QCOMPARE(f.grid.GetCurrentRow(), 5);
}

void TestGrid::baseCellCreatedByTyping()
{
    BaseFixture f(5, 5, 5, 5);
    f.open(2, 3);
    QCOMPARE(f.editor()->text(), QString());
    // Row 2 would need at least three entries, so opening the editor on it hasn't created the row
    // yet.
    QVERIFY(f.grid.m_Cells.size() <= 2);
    QTest::keyClicks(f.editor(), QString(80, QChar('x')));
    QTest::keyClick(f.editor(), Qt::Key_Tab);
    // Of the 80 characters typed 79 are kept, the most a cell takes. The Tab is what stores them,
    // and at() would throw if row 2 or its column 3 were still absent.
    QCOMPARE(f.grid.m_Cells.at(2).at(3), QString(79, QChar('x')));
    // Reading a cell never creates it.
    QVERIFY(f.grid.m_Cells.at(2).size() <= 5);
    QCOMPARE(f.grid.m_Cells.size(), std::size_t(3));
}

// --- The program grid ------------------------------------------------------------------

namespace {

// A program grid over a map of texts; cells without an entry read "r,c".
class CTextGrid : public CTorvaneGrid {
public:
    std::map<std::pair<int, int>, QString> texts;
    // Looks up with find, as a read must not add an entry: a cell without one has to go on giving
    // its "row,column" text.
    QString GetCellText(int row, int column) const override
    {
        const auto found = texts.find({row, column});
        return found != texts.end() ? found->second : QString("%1,%2").arg(row).arg(column);
    }
    // Every cell is edited through the same editorCell(), so the two unnamed arguments aren't
    // needed.
    void BeginEdit(int row, int column, int rowOffset, int, int x, bool create) override
    {
        beginEditAt(editorCell(), row, column, rowOffset, x, create);
    }
};

// An owner that stores every commit, or refuses texts starting with "bad".
struct ProgramFixture {
    // The control is given the window and a reference to the grid, so both must be declared before
    // it; they are then also destroyed after it.
    GridWindow host{10, 10};
    CTextGrid grid;
    CTorvaneGridCtl ctl{grid, &host.window};
    std::vector<std::pair<int, int>> commits;
    CScopedRecordingSink sink;
    static constexpr int width = 60;

    ProgramFixture(int rows, int visibleRows, int visibleWidth = 3 * width)
    {
        grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        host.placeholder->setFixedSize(visibleWidth + 2 * ctl.frameWidth(),
                                       visibleRows * grid.GetRowHeight() + 1 + 2 * ctl.frameWidth());
        ctl.setFixedSize(host.placeholder->size());
        const bool created = ctl.Create(host.placeholder);
        Q_ASSERT(created);
        grid.SetColumns(3);
        for (int c = 0; c < 3; ++c)
            grid.SetColumnWidth(c, width);
        grid.SetRows(rows);
        // Runs directly inside the grid's signal, while the editor still holds the text of the
        // cell being left. The attempt is recorded before the text is checked, so refused commits
        // are listed in commits too.
        QObject::connect(&grid, &CGrid::GridNotify, [this](int code, int row, int column) {
            if (code != GRID_NOTIFY_COMMIT)
                return;
            commits.emplace_back(row, column);
            const QString text = grid.GetEditText();
            if (!text.startsWith("bad")) {
                grid.texts[{row, column}] = text;
                return;
            }
            // A refusal leaves texts untouched, so the stored value survives. Commits are switched
            // off before EditCellAt reopens the cell, and programRefusedCommitKeepsValueAndMoves
            // expects just one commit from all this.
            grid.SetEditText("middle");
            grid.GetEditor()->setModified(false);
            grid.GetEditor()->m_bCommitAllowed = false;
            ShowMessage("refused");
            grid.EditCellAt(row, column, false);
        });
        host.show();
    }
    QLineEdit* editor() const { return grid.OpenEditor(); }
    std::pair<int, int> current() const { return {grid.GetCurrentRow(), grid.GetCurrentColumn()}; }
};

} // namespace

void TestGrid::programCounts()
{
    ProgramFixture f(5, 5);
    f.grid.SetRows(16384);
    QCOMPARE(f.grid.GetRows(), 16384);
    // One more than the limit is refused and the old count stays. The row limit is 16384 here
    // against 1000 in the base grid; the column limit is 1000.
    f.grid.SetRows(16385);
    QCOMPARE(f.grid.GetRows(), 16384);
    f.grid.SetColumns(1001);
    QCOMPARE(f.grid.GetColumns(), 3);
    f.grid.SetColumns(1000);
    QCOMPARE(f.grid.GetColumns(), 1000);
}

void TestGrid::programEnterCommitsAndMoves_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toCol");
    QTest::newRow("moves right") << 1 << 0 << 1 << 1;
    QTest::newRow("last column wraps to the next row") << 1 << 2 << 2 << 0;
    QTest::newRow("last cell stays") << 4 << 2 << 4 << 2;
}

void TestGrid::programEnterCommitsAndMoves()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, toRow);
    QFETCH(int, toCol);
    ProgramFixture f(5, 5);
    f.grid.EditCellAt(row, col, true);
    // The cell opens with its "row,column" text; selecting it lets the typing replace it, so that
    // exactly "typed" is committed.
    f.editor()->selectAll();
    QTest::keyClicks(f.editor(), "typed");
    QTest::keyClick(f.editor(), Qt::Key_Return);
    QCOMPARE(f.current(), std::make_pair(toRow, toCol));
    // In the last cell Enter has nowhere to go, so only its position is checked, not a commit.
    if (toRow != row || toCol != col) {
        QCOMPARE(f.commits, (std::vector<std::pair<int, int>>{{row, col}}));
        QCOMPARE(f.grid.GetCellText(row, col), QString("typed"));
    }
}

void TestGrid::programArrowsAfterClickIntoText()
{
    ProgramFixture f(5, 5);
    f.grid.EditCellAt(1, 1, true);
    // Opened in text mode: Right moves the caret.
    QTest::keyClick(f.editor(), Qt::Key_Right);
    QCOMPARE(f.current(), std::make_pair(1, 1));
    // A click into the editor ends text mode, so the next arrow key changes cells again. The click
    // is repeated before each arrow that is meant to move.
    QTest::mouseClick(f.editor(), Qt::LeftButton);
    QTest::keyClick(f.editor(), Qt::Key_Right);
    QCOMPARE(f.current(), std::make_pair(1, 2));
    QTest::mouseClick(f.editor(), Qt::LeftButton);
    QTest::keyClick(f.editor(), Qt::Key_Left);
    QCOMPARE(f.current(), std::make_pair(1, 1));
    // Once typed into, Left and Right stay in the text.
    QTest::mouseClick(f.editor(), Qt::LeftButton);
    QTest::keyClick(f.editor(), Qt::Key_End);
    QTest::keyClicks(f.editor(), "9");
    // Measured rather than assumed, so the check below depends only on Left moving the caret by
    // one.
    const int caret = f.editor()->cursorPosition();
    QTest::keyClick(f.editor(), Qt::Key_Left);
    QCOMPARE(f.current(), std::make_pair(1, 1));
    QCOMPARE(f.editor()->cursorPosition(), caret - 1);
}

void TestGrid::programCommitCarriesCellLeft()
{
    ProgramFixture f(5, 5);
    f.grid.EditCellAt(2, 1, true);
    QSignalSpy notes(&f.grid, &CGrid::GridNotify);
    // Nothing typed: leaving by key and by mouse still commits the cell left.
    QTest::keyClick(f.editor(), Qt::Key_Down);
    // With columns 60 wide, x = 125 falls in column 2, and y = 0 in row 0. The click therefore
    // leaves (3,1), where Down had gone from (2,1).
    f.grid.OnLButtonDown(ProgramFixture::width * 2 + 5, 0);
    QCOMPARE(f.commits, (std::vector<std::pair<int, int>>{{2, 1}, {3, 1}}));
    QCOMPARE(f.current(), std::make_pair(0, 2));
    // The commit comes before the target is announced.
    QCOMPARE(notes.at(0), (QList<QVariant>{GRID_NOTIFY_COMMIT, 2, 1}));
    QCOMPARE(notes.at(1), (QList<QVariant>{GRID_NOTIFY_CELL, 3, 1}));
}

void TestGrid::programRefusedCommitKeepsValueAndMoves()
{
    ProgramFixture f(5, 5);
    f.grid.texts[{1, 1}] = "stored";
    f.grid.EditCellAt(1, 1, true);
    QTest::keyClicks(f.editor(), "bad value");
    QTest::keyClick(f.editor(), Qt::Key_Tab);
    QCOMPARE(f.sink.Messages().size(), std::size_t(1));
    QCOMPARE(f.grid.GetCellText(1, 1), QString("stored"));
    // Tab still reaches the next cell, although the handler reopened (1,1) on the way: a refusal
    // doesn't hold the user in the cell.
    QCOMPARE(f.current(), std::make_pair(1, 2));
    QCOMPARE(f.commits, (std::vector<std::pair<int, int>>{{1, 1}}));
    // The editor went on to the target cell.
    QCOMPARE(f.editor()->text(), QString("1,2"));
}

void TestGrid::programClicksPagingAndRanges()
{
    // Three rows in a window for five, and 40 pixels to spare beside the 180 that the columns
    // take, leave blank space below and to the right to click on.
    ProgramFixture f(3, 5, 3 * ProgramFixture::width + 40);
    QCOMPARE(f.grid.GetMaxLeftColumn(), 0);
    QSignalSpy beeps(&f.grid, &CGrid::Beeped);
    // Right of the last column: the last column.
    f.grid.OnLButtonDown(3 * ProgramFixture::width + 20, 2);
    // x = 200 lies past the last column's edge at 180 and counts as column 2, without a beep.
    // Blank space below the rows is treated differently: it beeps and the current cell stays.
    QCOMPARE(f.current(), std::make_pair(0, 2));
    QCOMPARE(beeps.count(), 0);
    // One below the last row.
    f.grid.OnLButtonDown(5, 3 * f.grid.GetRowHeight() + 2);
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(f.current(), std::make_pair(0, 2));
    // Page Down from the first row lands on the window's bottom row, which
    // does not exist.
    QTest::keyClick(f.editor(), Qt::Key_PageDown);
    QCOMPARE(beeps.count(), 2);
    // Neither direction can scroll, since all rows and columns fit; the refused Page Down must not
    // move the top row either.
    QCOMPARE(f.grid.GetTopRow(), 0);
    QCOMPARE(f.grid.horizontalScrollBar()->maximum(), 0);
}

TORVANE_TEST_CLASS(TestGrid)
#include "test_grid.moc"
