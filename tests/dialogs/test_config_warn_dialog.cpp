// The advisory notes window: rows wrapped to the list's width and measured
// again after a resize, the minimum size, the buttons' places by the layout
// rule at several sizes, the hint of the selected note, Esc, and a window
// that outlives the notes it was given.
#include "dialogs/config_warn_dialog.h"
#include "foundation/message_sink.h"
#include "model/advisory_notes_window.h"
#include "model/config_warnings.h"
#include "performance/string_ids.h"
#include "shots.h"
#include "test_classes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Notes and hint ids go together by position: the first note has the Power hint, the second the
// Torque hint. The first is long enough to wrap in the widths tested, and the second fits on one
// line. The caller owns the result, which lets one test destroy it while the window is open.
std::unique_ptr<CConfigWarnings> fixtureNotes()
{
    auto notes = std::make_unique<CConfigWarnings>();
    notes->m_Warnings = {
        "The vehicle cannot reach the road speed limit of 65 mph in top gear: at the governed engine speed "
        "it makes 58 mph, so the speed limit is never reached on a level road.",
        "Startability is below 15 % with the lowest gear.",
    };
    notes->m_HintIds = {IDS_POWER, IDS_TORQUE};
    return notes;
}

// Gives null when no window could be made. Otherwise it waits for the window to appear on screen,
// so that sizes can be read, and returns it even if the wait runs out. The pointer does not own
// the window.
CConfigWarnWindow* openWindow(const CConfigWarnings& notes)
{
    CAdvisoryNotesWindow* made = MakeConfigWarnDlg();
    if (!made)
        return nullptr;
    made->Create(notes);
    // The cast holds because init() installs the factory for this kind of window, so openWindow()
    // is for use inside a test of this class.
    auto* window = static_cast<CConfigWarnDlg*>(made)->Window();
    if (window && QTest::qWaitForWindowExposed(window))
        return window;
    return window;
}

// Reads the height from the list's current layout, so after a resize the events have to be
// processed first, or the old height may come back. The row must exist.
int rowHeight(const QListWidget* list, int row)
{
    return list->visualItemRect(list->item(row)).height();
}

} // namespace

// The tests share only the factory, which is put in place before each test and taken out after it.
// Each test opens its own window from its own notes.
class TestConfigWarnDlg : public QObject {
    Q_OBJECT
private slots:
    void init() { SetAdvisoryNotesWindowFactory(&m_Factory); }
    void cleanup()
    {
        SetAdvisoryNotesWindowFactory(nullptr);
        // A deleteLater() would otherwise wait for control to return to an event loop. Sending the
        // deferred deletions here destroys such windows before the next test opens one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void longNotesWrapAndAreMeasuredAgainAfterAResize();
    void theButtonsKeepTheirSizeAndPlace();
    void enterAndDoubleClickShowTheHint();
    void escDestroysTheWindow();
    void theWindowKeepsItsOwnCopyOfTheNotes();

private:
    // Handed out by address in init(), so it has to stay alive until cleanup() replaces it with
    // null.
    CConfigWarnDlgFactory m_Factory;
};

void TestConfigWarnDlg::longNotesWrapAndAreMeasuredAgainAfterAResize()
{
    const auto notes = fixtureNotes();
    CConfigWarnWindow* window = openWindow(*notes);
    QVERIFY(window);
    // The window shows the notes picture as its icon (and minimised).
    QVERIFY(!window->windowIcon().pixmap(32, 32).isNull());
    window->resize(620, 300);
    // The resize and the new row heights are carried out through events, so measuring comes after
    // this call.
    QApplication::processEvents();
    QListWidget* list = window->List();
    // The notes are in the program's own font.
    const int lineHeight = QFontMetrics(QApplication::font()).lineSpacing();
    const int wide = rowHeight(list, 0);
    QVERIFY2(wide >= 2 * lineHeight, "the long note takes several lines");
    // One line of text, with the font's descent as slack for the row's own spacing.
    QVERIFY(rowHeight(list, 1) <= lineHeight + QFontMetrics(QApplication::font()).descent());
    SaveShot(window, QStringLiteral("notes_wide"));
    const QImage wideGrab = window->grab().toImage();

    // Moves away from the first row, so that finding row 0 current after the resize shows that the
    // rows were filled again.
    list->setCurrentRow(1);
    window->resize(330, 300);
    QApplication::processEvents();
    const int narrow = rowHeight(list, 0);
    QVERIFY2(narrow > wide, "the narrower window wraps the note on more lines");
    QCOMPARE(list->currentRow(), 0);
    SaveShot(window, QStringLiteral("notes_narrow"));
    const QImage narrowGrab = window->grab().toImage();
    // The grabs show it too: the second row starts lower in the narrow window.
    const QPoint secondRow = list->visualItemRect(list->item(1)).topLeft();
    // The list starts at the margin, so margin plus the old height of the first row is about where
    // the second row began in the wide window.
    QVERIFY(list->mapTo(window, secondRow).y() > window->Margin() + wide);
    QVERIFY(!wideGrab.isNull() && !narrowGrab.isNull());

    // Asks for less than the minimum of 300 by 200, which the window has to hold against the
    // request.
    window->resize(100, 50);
    QApplication::processEvents();
    QVERIFY(window->width() >= 300);
    QVERIFY(window->height() >= 200);
}

void TestConfigWarnDlg::theButtonsKeepTheirSizeAndPlace()
{
    const auto notes = fixtureNotes();
    CConfigWarnWindow* window = openWindow(*notes);
    QVERIFY(window);
    // The button size and the margin are read once at the opening size and then serve as the
    // expected values for the three sizes below.
    const QSize button = window->HintButton()->size();
    const int margin = window->Margin();
    // Three percent of the opening width in whole pixels, cut and not rounded: a width of 620
    // would give 18, not 18.6.
    QCOMPARE(margin, window->width() * 3 / 100);
    for (const QSize size : {QSize(700, 420), QSize(320, 210), QSize(500, 600)}) {
        window->resize(size);
        QApplication::processEvents();
        const int w = button.width();
        const int h = button.height();
        // Leaves half a button's height below the buttons. With a height of 420 and buttons 24
        // high, they start at 384 and end at 408. The list ends two button heights above the
        // bottom, at 372, which leaves the same 12 pixels between list and buttons.
        const int top = size.height() - (3 * h) / 2;
        QCOMPARE(window->HintButton()->size(), button);
        QCOMPARE(window->CloseButton()->size(), button);
        QCOMPARE(window->HintButton()->pos(), QPoint(margin, top));
        QCOMPARE(window->CloseButton()->pos(), QPoint(size.width() - margin - w, top));
        QCOMPARE(window->List()->geometry(),
                 QRect(margin, margin, size.width() - 2 * margin, size.height() - margin - 2 * h));
        // The margin does not follow the new width; it stays as it was worked out on opening.
        QCOMPARE(window->Margin(), margin);
    }
}

void TestConfigWarnDlg::enterAndDoubleClickShowTheHint()
{
    const auto notes = fixtureNotes();
    CConfigWarnWindow* window = openWindow(*notes);
    QVERIFY(window);
    QListWidget* list = window->List();
    {
        CScopedRecordingSink sink;
        list->setFocus();
        // No row was chosen by the test, so this also shows that the window opens with the first
        // note selected, whose hint is Power.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(sink.Messages().size(), std::size_t(1));
        QCOMPARE(sink.Messages()[0].caption, std::string("Hint"));
        QCOMPARE(sink.Messages()[0].text, std::string("Power"));
        QVERIFY(window->isVisible());
        QVERIFY(IsConfigWarnDlgOpen());
    }
    {
        CScopedRecordingSink sink;
        const QRect second = list->visualItemRect(list->item(1));
        // The item's rectangle is in viewport coordinates and the viewport receives the mouse
        // events, so the clicks are sent there and not to the list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
        // The number of messages is left open; what counts is that the last one is the hint of the
        // clicked note.
        QVERIFY(!sink.Messages().empty());
        QCOMPARE(sink.Messages().back().text, std::string("Torque"));
        QCOMPARE(sink.Messages().back().caption, std::string("Hint"));
    }
    {
        CScopedRecordingSink sink;
        // Clearing the selection leaves the current row in place, so this shows that the hint goes
        // by the selected note. Both the direct call and the button have to stay silent.
        list->clearSelection();
        window->ShowHint();
        QTest::mouseClick(window->HintButton(), Qt::LeftButton);
        QVERIFY(sink.Messages().empty());
    }
}

void TestConfigWarnDlg::escDestroysTheWindow()
{
    const auto notes = fixtureNotes();
    // A QPointer becomes null when its widget is destroyed, so it can be asked afterwards, where a
    // plain pointer would dangle.
    QPointer<CConfigWarnWindow> window = openWindow(*notes);
    QVERIFY(window);
    QTest::keyClick(window->List(), Qt::Key_Escape);
    // The window counts as closed at once, while the widget itself goes with the deferred deletion
    // sent below.
    QVERIFY(!IsConfigWarnDlgOpen());
    QVERIFY(GetConfigWarnDlg() == nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

void TestConfigWarnDlg::theWindowKeepsItsOwnCopyOfTheNotes()
{
    auto notes = fixtureNotes();
    CConfigWarnWindow* window = openWindow(*notes);
    QVERIFY(window);
    notes.reset();
    // A resize refills the rows and Hint reads a hint, both after the notes
    // are gone (the sanitizers see any read of them).
    window->resize(400, 260);
    QApplication::processEvents();
    CScopedRecordingSink sink;
    window->ShowHint();
    QCOMPARE(sink.Messages().size(), std::size_t(1));
    QCOMPARE(sink.Messages()[0].text, std::string("Power"));
    // Still two rows, so the refill replaced the old ones instead of adding to them.
    QCOMPARE(window->List()->count(), 2);
}

TORVANE_TEST_CLASS(TestConfigWarnDlg)
#include "test_config_warn_dialog.moc"
