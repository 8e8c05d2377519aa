// The program's wait for another program's lock: a short wait shows only the
// wait cursor, a longer one its window and no wait cursor, and the end of a
// wait, stopped or not, leaves neither. A wait that starts while another
// pauses (a timer that saves) gives up and leaves the first one whole.
#include "test_classes.h"
#include "uikit/lock_wait_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>

using namespace std::chrono_literals;

class TestLockWaitDialog : public QObject {
    Q_OBJECT
private slots:
    void theWindowComesAfterItsMomentAndTheCursorGoes_data();
    void theWindowComesAfterItsMomentAndTheCursorGoes();
    void aWaitStartedDuringAPauseGivesUpAndLeavesTheFirst();
};

namespace {

const std::filesystem::path kLock = "/home/someone/.local/share/torvane/TireU.lock";

bool waitCursorShown()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

} // namespace

void TestLockWaitDialog::theWindowComesAfterItsMomentAndTheCursorGoes_data()
{
    QTest::addColumn<int>("waited"); // ms from the first try to the last
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<bool>("window");
    for (const int ms : {0, 200, 499})
        QTest::addRow("%d ms", ms) << ms << false << false;
    QTest::newRow("500 ms") << 500 << false << true;
    QTest::newRow("3 s") << 3000 << false << true;
    QTest::newRow("3 s, stopped") << 3000 << true << true;
}

void TestLockWaitDialog::theWindowComesAfterItsMomentAndTheCursorGoes()
{
    QFETCH(int, waited);
    QFETCH(bool, stopped);
    QFETCH(bool, window);
    std::chrono::milliseconds now{0};
    CLockWaitDialog waiter([&now] { return now; });
    waiter.SetPause(0ms);
    QVERIFY(waiter.KeepWaiting(kLock));
    now = std::chrono::milliseconds(waited);
    if (stopped) {
        QVERIFY(waiter.KeepWaiting(kLock));
        waiter.Window()->StopButton()->click();
    }
    QCOMPARE(waiter.KeepWaiting(kLock), !stopped);
    QCOMPARE(waiter.Window() != nullptr, window);
    QCOMPARE(waitCursorShown(), !window);
    if (window)
        QCOMPARE(waiter.Window()->isVisible(), !stopped);
    waiter.WaitEnded(kLock);
    QVERIFY(!waiter.Window());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestLockWaitDialog::aWaitStartedDuringAPauseGivesUpAndLeavesTheFirst()
{
    std::chrono::milliseconds now{0};
    CLockWaitDialog waiter([&now] { return now; });
    waiter.SetPause(0ms);
    QVERIFY(waiter.KeepWaiting(kLock));
    now = 1s;
    const std::filesystem::path other = kLock.parent_path() / "PathU.lock";
    int innerAnswers = 0;
    bool innerKeptWaiting = true;
    // A call posted before the wait, run by the wait's pause, that saves
    // another table whose lock is taken too.
    QTimer::singleShot(0, [&] {
        innerKeptWaiting = waiter.KeepWaiting(other);
        ++innerAnswers;
        waiter.WaitEnded(other);
    });
    QVERIFY(waiter.KeepWaiting(kLock));
    QCOMPARE(innerAnswers, 1);
    QVERIFY(!innerKeptWaiting);
    QVERIFY(waiter.Window());
    QVERIFY(waiter.Window()->Text()->text().contains(QString::fromStdString(kLock.string())));
    QVERIFY(waiter.KeepWaiting(kLock));
    waiter.WaitEnded(kLock);
    QVERIFY(!waiter.Window());
    QVERIFY(!QGuiApplication::overrideCursor());
}

TORVANE_TEST_CLASS(TestLockWaitDialog)
#include "test_lock_wait_dialog.moc"
