// The program's wait for another program's lock: a short wait shows only the
// wait cursor, a longer one its window and no wait cursor, and the end of a
// wait, stopped or not, leaves neither. The window says what stopping costs.
// A lock tried while the wait pauses (a timer that saves) is refused rather
// than waited for, and the first wait's window stays whole.
#include "foundation/lock_holder.h"
#include "test_classes.h"
#include "uikit/lock_wait_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

using namespace std::chrono_literals;

class TestLockWaitDialog : public QObject {
    Q_OBJECT
private slots:
    void theWindowComesAfterItsMomentAndTheCursorGoes_data();
    void theWindowComesAfterItsMomentAndTheCursorGoes();
    void theWindowSaysWhatStoppingCosts_data();
    void theWindowSaysWhatStoppingCosts();
    void aLockTriedDuringAPauseIsRefusedAndLeavesTheWait();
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
    QVERIFY(waiter.KeepWaiting(kLock, LockPurpose::Save));
    now = std::chrono::milliseconds(waited);
    if (stopped) {
        QVERIFY(waiter.KeepWaiting(kLock, LockPurpose::Save));
        waiter.Window()->StopButton()->click();
    }
    QCOMPARE(waiter.KeepWaiting(kLock, LockPurpose::Save), !stopped);
    QCOMPARE(waiter.Window() != nullptr, window);
    QCOMPARE(waitCursorShown(), !window);
    if (window)
        QCOMPARE(waiter.Window()->isVisible(), !stopped);
    waiter.WaitEnded(kLock);
    QVERIFY(!waiter.Window());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestLockWaitDialog::theWindowSaysWhatStoppingCosts_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("never");
    QTest::newRow("a save") << true << "your change is not saved"
                            << "reads your records";
    QTest::newRow("a start") << false << "reads your records without the lock"
                             << "change";
}

void TestLockWaitDialog::theWindowSaysWhatStoppingCosts()
{
    QFETCH(bool, save);
    QFETCH(QString, says);
    QFETCH(QString, never);
    const CLockWaitWindow window(kLock, save ? LockPurpose::Save : LockPurpose::Read);
    const QString text = window.Text()->text();
    QVERIFY2(text.contains(says), qPrintable(text));
    QVERIFY2(!text.contains(never), qPrintable(text));
    // Whoever holds it: not told as the user's own Torvane alone.
    QVERIFY2(text.contains("another user"), qPrintable(text));
    QVERIFY2(text.contains(QString::fromStdString("\nrm " + kLock.string() + "\n")), qPrintable(text));
    // A folder whose name has a quote: the command is still one that a
    // shell takes as the lock file's path.
    const CLockWaitWindow quoted("/home/o'neil/.local/share/torvane/TireU.lock",
                                 save ? LockPurpose::Save : LockPurpose::Read);
    const QString command = quoted.Text()->text();
    QVERIFY2(command.contains("\nrm '/home/o'\\''neil/.local/share/torvane/TireU.lock'\n"),
             qPrintable(command));
}

void TestLockWaitDialog::aLockTriedDuringAPauseIsRefusedAndLeavesTheWait()
{
    const QTemporaryDir folder;
    const std::filesystem::path routes = folder.filePath("RouteU.lock").toStdString();
    const std::filesystem::path paths = folder.filePath("PathU.lock").toStdString();
    for (const auto& path : {routes, paths})
        MakeLockFileAsTheProgramDoes(path);
    CLockHolder routesHolder(routes);
    CLockHolder pathsHolder(paths);
    QVERIFY(routesHolder.Holding() && pathsHolder.Holding());

    std::chrono::milliseconds now{0};
    CLockWaitDialog waiter([&now] { return now; });
    waiter.SetPause(0ms);
    SetLockWaiter(&waiter);
    const auto restore = qScopeGuard([] { SetLockWaiter(nullptr); });
    int pauses = 0;
    std::optional<LOCK_REFUSAL::Kind> inner;
    bool windowThroughout = true;
    bool trying = false;
    bool innerWaited = false;
    const QObject timers; // none of this test's timers outlives it
    // Each pause of the wait runs the event loop: the window comes at its
    // moment, then a timer saves another table, and then the holder goes.
    std::function<void()> step = [&] {
        ++pauses;
        now += 300ms;
        if (pauses == 3) {
            // A lock that waits in its turn pauses, and its pause runs this:
            // its holder goes, so that the wait ends and the test fails
            // rather than waits for ever.
            trying = true;
            QTimer::singleShot(0, &timers, [&] {
                if (!trying)
                    return;
                qWarning("The lock tried during the pause waits for its holder, which now lets go");
                innerWaited = true;
                pathsHolder.Release();
            });
            const CFileLock during(paths, CFileLock::Create::IfMissing, LockPurpose::Save);
            trying = false;
            inner = during.Refusal().kind;
            windowThroughout = waiter.Window() && waiter.Window()->isVisible();
        }
        if (pauses == 4)
            routesHolder.Release();
        else
            QTimer::singleShot(0, step);
    };
    QTimer::singleShot(0, step);
    const CFileLock outer(routes, CFileLock::Create::IfMissing, LockPurpose::Save);
    QVERIFY(outer.Held());
    QVERIFY2(!innerWaited, "the lock tried during the pause waited for its holder");
    QCOMPARE(inner, std::optional(LOCK_REFUSAL::Kind::InsideAnotherWait));
    QVERIFY(windowThroughout);
    QVERIFY(!waiter.Window());
    QVERIFY(!QGuiApplication::overrideCursor());
}

TORVANE_TEST_CLASS(TestLockWaitDialog)
#include "test_lock_wait_dialog.moc"
