// Walks of the class of test_walkthrough.h: another Torvane of the user's
// holds the lock of a table of theirs while the program starts.
#include "test_walkthrough.h"

#include "app/main_frame.h"
#include "foundation/lock_holder.h"
#include "uikit/lock_wait_dialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <fstream>

using namespace walk;

// The start finds the tires' lock held by another program: the splash shows
// a window that names the lock file, the user stops waiting, is told that
// their tires were read without the lock, logs in and works as ever.
void TestWalkthrough::aStartFindsAnotherProgramHoldingALockAndTheWaitIsStopped()
{
    const fs::path userFolder = m_Root / "user";
    fs::create_directories(userFolder);
    const fs::path userTires = userFolder / "TireU.csv";
    std::ofstream(userTires) << "Type,Model,Size,LoadedRadius\n2,Own Low Pro,515,19.8\n";
    const fs::path lockFile = userFolder / "TireU.lock";
    MakeLockFileAsTheProgramDoes(lockFile);
    CLockHolder other(lockFile);
    QVERIFY(other.Holding());
    QString waitText;
    QString told;

    const WALK_RESULT result =
        RunWalk(g_Codes,
                {
                    Modal<CLockWaitWindow>("lock wait")
                        .Do([&](CLockWaitWindow* window) { waitText = window->Text()->text(); })
                        .Shot("60-lock-wait")
                        .Then([](CLockWaitWindow* window) { QTest::keyClick(window, Qt::Key_Escape); }),
                    Modal<QMessageBox>("read without the lock")
                        .When([](QMessageBox* box) {
                            return box->text().contains(QLatin1String("without their lock"));
                        })
                        .Do([&](QMessageBox* box) { told = box->text(); })
                        .Shot("61-read-without-the-lock")
                        .Then(Pick(QMessageBox::Ok)),
                    LogIn(),
                    Main("done").Then(Close),
                },
                {ContinueWelcome()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QVERIFY2(waitText.contains(QString::fromStdString(lockFile.string())), qPrintable(waitText));
    QVERIFY2(told.contains(QString::fromStdString(lockFile.string())), qPrintable(told));
    QVERIFY2(told.contains(QString::fromStdString(userTires.string())), qPrintable(told));
}
