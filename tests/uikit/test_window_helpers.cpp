/*
 * Checks the helpers that centre windows, enable dialog controls by number and build the type
 * filter of a file dialog. The centring arithmetic is tested first on bare rectangles, then
 * through real widgets, whose positions screenTopLeft() brings to screen coordinates so that
 * windows and child widgets can be compared alike. Functions ending in _data supply the rows for
 * the test of the same name. The tests share no state: each builds its own widgets or list.
 */
#include "test_classes.h"
#include "uikit/window_helpers.h"

#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <memory>

class TestWindowHelpers : public QObject {
    Q_OBJECT
private slots:
    void centredPosition_data();
    void centredPosition();
    void centerWindowOver_data();
    void centerWindowOver();
    void centerWindowOverScreen();
    void enableDlgItem();
    void appendDocFilter();
};

void TestWindowHelpers::centredPosition_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("reference");
    QTest::addColumn<QPoint>("expected");
    // Half the spare room is added to the reference's corner: 100 + (600 - 200) / 2 = 300 and 50 +
    // (400 - 100) / 2 = 200.
    QTest::newRow("smaller window") << QRect(0, 0, 200, 100) << QRect(100, 50, 600, 400) << QPoint(300, 200);
    // (600 - 201) / 2 is 199.5 and (400 - 101) / 2 is 149.5; both halves are dropped.
    QTest::newRow("odd sizes truncate") << QRect(0, 0, 201, 101) << QRect(0, 0, 600, 400) << QPoint(199, 149);
    // The spare room is negative, (600 - 900) / 2 = -150, and counts as 0, so the window's
    // top-left corner never falls outside the reference.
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

namespace {

// Unscoped, so its values go into the int columns of the test data and are cast back in the test.
enum Placement { TopLevel, ChildOfHost };

// A widget of that geometry: a top-level window, or a child of host (geometry
// then in the host's coordinates).
QWidget* makeWidget(Placement placement, const QRect& geometry, QWidget* host)
{
    // A child belongs to host, which deletes it; a top-level widget belongs to the caller.
    auto* widget = new QWidget(placement == ChildOfHost ? host : nullptr);
    widget->setGeometry(geometry);
    return widget;
}

QPoint screenTopLeft(const QWidget* widget)
{
    // A window's frame geometry is already in screen coordinates, while a child's position is
    // relative to its parent and has to be mapped.
    return widget->isWindow() ? widget->frameGeometry().topLeft() : widget->mapToGlobal(QPoint(0, 0));
}

} // namespace

void TestWindowHelpers::centerWindowOver_data()
{
    QTest::addColumn<int>("windowPlacement");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<int>("referencePlacement");
    QTest::addColumn<QRect>("reference");
    QTest::addColumn<QPoint>("expected"); // the window's top-left on the screen
    // The host of the children lies at (100, 100).
    QTest::newRow("window over a window") << int(TopLevel) << QRect(0, 0, 200, 100) << int(TopLevel)
                                          << QRect(100, 50, 600, 400) << QPoint(300, 200);
    QTest::newRow("larger window sits on the reference's corner")
        << int(TopLevel) << QRect(0, 0, 900, 700) << int(TopLevel) << QRect(100, 50, 600, 400)
        << QPoint(100, 50);
    // The control lies at (150, 140) on the screen, which gives 150 + (200 - 100) / 2 = 200 and
    // 140 + (100 - 50) / 2 = 165.
    QTest::newRow("over a child control") << int(TopLevel) << QRect(0, 0, 100, 50) << int(ChildOfHost)
                                          << QRect(50, 40, 200, 100) << QPoint(200, 165);
    // The target on the screen is (200, 150), so the child has to be moved to (100, 50) in its
    // host's coordinates.
    QTest::newRow("child window over another window")
        << int(ChildOfHost) << QRect(10, 10, 200, 100) << int(TopLevel) << QRect(0, 0, 600, 400)
        << QPoint(200, 150);
}

void TestWindowHelpers::centerWindowOver()
{
    QFETCH(int, windowPlacement);
    QFETCH(QRect, window);
    QFETCH(int, referencePlacement);
    QFETCH(QRect, reference);
    QFETCH(QPoint, expected);
    QWidget host;
    host.setGeometry(100, 100, 800, 600);
    std::unique_ptr<QWidget> ownedWindow;
    std::unique_ptr<QWidget> ownedReference;
    QWidget* w = makeWidget(Placement(windowPlacement), window, &host);
    QWidget* r = makeWidget(Placement(referencePlacement), reference, &host);
    // Only widgets without a parent are owned here; host deletes its children.
    if (w->isWindow())
        ownedWindow.reset(w);
    if (r->isWindow())
        ownedReference.reset(r);

    QVERIFY(CenterWindowOver(w, r));
    QCOMPARE(screenTopLeft(w), expected);
    // Centring moves the window and must not resize it.
    QCOMPARE(w->size(), window.size());
}

void TestWindowHelpers::centerWindowOverScreen()
{
    QWidget window;
    window.setGeometry(5, 5, 200, 100);
    // Without a reference the window is centred on the primary screen.
    QVERIFY(CenterWindowOver(&window, nullptr));
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The same rule as for a reference, with 0 as the lower bound: a screen of 1000 by 700 would
    // give (400, 300).
    QCOMPARE(window.frameGeometry().topLeft(),
             QPoint(std::max(0, (screen.width() - 200) / 2), std::max(0, (screen.height() - 100) / 2)));
    QVERIFY(!CenterWindowOver(nullptr, nullptr));
}

void TestWindowHelpers::enableDlgItem()
{
    QDialog dialog;
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    // The helper finds a control by the number in this property, not by its object name.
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
    // The filter holds null characters, so the length is given; otherwise the expected bytes would
    // end at the first one. It is 27 for the description, 5 for the pattern and a null after each:
    // 34.
    QCOMPARE(QByteArray(list.filter.data(), int(list.filter.size())),
             QByteArray("Configuration Files (*.cfg)\0*.cfg\0", 34));
    // The extension is handed back without its dot.
    QCOMPARE(ext, std::string("cfg"));
    QCOMPARE(list.filterIndex, 1);
    QCOMPARE(list.maxCustomFilter, 1);

    AppendDocFilter(list, "Performance Comparison (*.pct)", ".pct", nullptr);
    AppendDocFilter(list, "", ".sim", nullptr); // incomplete type: skipped
    // Only complete types are counted, so the entry without a description leaves the count at 2.
    // The chosen index stays at the first type, whatever is appended later.
    QCOMPARE(list.maxCustomFilter, 2);
    QCOMPARE(list.filterIndex, 1);
    QCOMPARE(list.ToQtFilter(),
             QStringLiteral("Configuration Files (*.cfg);;Performance Comparison (*.pct)"));
}

TORVANE_TEST_CLASS(TestWindowHelpers)
#include "test_window_helpers.moc"
