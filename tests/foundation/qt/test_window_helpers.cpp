/*
 * Checks three window helpers without showing a window: centring one rectangle on another,
 * enabling a control by its number, and building a file filter list. QTest runs each private slot
 * as a test and feeds the rows of the _data slot to its namesake one at a time.
 */
#include "foundation/qt/window_helpers.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QtTest>

class TestWindowHelpers : public QObject {
    Q_OBJECT
private slots:
    void centredPosition_data();
    void centredPosition();
    void enableDlgItem();
    void appendDocFilter();
};

void TestWindowHelpers::centredPosition_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("reference");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("smaller window") << QRect(0, 0, 200, 100) << QRect(100, 50, 600, 400) << QPoint(300, 200);
    // Half of the leftover space is added to the reference's corner, with the fraction dropped:
    // (600 - 201) / 2 = 199 and (400 - 101) / 2 = 149.
    QTest::newRow("odd sizes truncate") << QRect(0, 0, 201, 101) << QRect(0, 0, 600, 400) << QPoint(199, 149);
    // Plain centring would give 100 - 150 = -50 and 50 - 150 = -100; the expected point stays at
    // the reference's top left corner instead.
    QTest::newRow("larger window sits on the corner")
        << QRect(0, 0, 900, 700) << QRect(100, 50, 600, 400) << QPoint(100, 50);
}

void TestWindowHelpers::centredPosition()
{
    QFETCH(QRect, window);
    QFETCH(QRect, reference);
    QFETCH(QPoint, expected);
    QCOMPARE(CenteredPosition(window, reference), expected);
}

void TestWindowHelpers::enableDlgItem()
{
    QDialog dialog;
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setProperty(kControlIdProperty, 1);
    auto* check = new QCheckBox(&dialog);
    check->setProperty(kControlIdProperty, 1005);

    EnableDlgItem(&dialog, 1005, false);
    QVERIFY(!check->isEnabled());
    QVERIFY(ok->isEnabled());
    EnableDlgItem(&dialog, 1005, true);
    QVERIFY(check->isEnabled());
    EnableDlgItem(&dialog, 4242, false); // no such control: nothing happens
    EnableDlgItem(nullptr, 1, false);
    QVERIFY(ok->isEnabled());
}

void TestWindowHelpers::appendDocFilter()
{
    CDocFilterList list;
    std::string ext;
    AppendDocFilter(list, "Configuration Files (*.cfg)", ".cfg", &ext);
    // The list holds embedded NULs, so the length must be given: 27 characters and a NUL, then 5
    // and a NUL, make 34.
    QCOMPARE(QByteArray(list.filter.data(), int(list.filter.size())),
             QByteArray("Configuration Files (*.cfg)\0*.cfg\0", 34));
    QCOMPARE(ext, std::string("cfg"));
    QCOMPARE(list.filterIndex, 1);
    QCOMPARE(list.maxCustomFilter, 1);

    AppendDocFilter(list, "Performance Comparison (*.pct)", ".pct", nullptr);
    AppendDocFilter(list, "", ".sim", nullptr); // incomplete type: skipped
    QCOMPARE(list.maxCustomFilter, 2);
    QCOMPARE(list.filterIndex, 1);
    QCOMPARE(list.ToQtFilter(), QStringLiteral("Configuration Files (*.cfg);;Performance Comparison (*.pct)"));
}

QTEST_MAIN(TestWindowHelpers)
#include "test_window_helpers.moc"
