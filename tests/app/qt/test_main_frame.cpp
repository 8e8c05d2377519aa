/*
 * Shows a bare CMainFrame and checks its title, that its central widget is an MDI area without
 * sub-windows, and that close() succeeds and leaves the frame hidden.
 */
#include "app/main_frame.h"

#include <QMdiArea>
#include <QtTest>

class TestMainFrame : public QObject {
    Q_OBJECT
private slots:
    void opensEmptyAndCloses();
};

void TestMainFrame::opensEmptyAndCloses()
{
    CMainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QCOMPARE(frame.windowTitle(), QStringLiteral("Torvane"));
    QVERIFY(frame.MdiArea() != nullptr);
    QCOMPARE(frame.centralWidget(), frame.MdiArea());
    QVERIFY(frame.MdiArea()->subWindowList().isEmpty());
    QVERIFY(frame.close());
    QVERIFY(!frame.isVisible());
}

QTEST_MAIN(TestMainFrame)
#include "test_main_frame.moc"
