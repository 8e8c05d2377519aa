// The splash window: 469 x 527 pixels with the 467 x 525 picture in its
// middle, framed by one pixel on each side, centred on the screen.
#include "app/title_splash.h"
#include "shots.h"
#include "test_classes.h"

#include <QGuiApplication>
#include <QImage>
#include <QRgb>
#include <QScreen>
#include <QTest>

// Checks the splash twice over: one test shows a real window and compares its grabbed pixels with
// the picture, the other feeds window sizes from a data table to the static placement function
// alone.
class TestTitleSplash : public QObject {
    Q_OBJECT
private slots:
    void measuresWithThePictureInItsMiddle();
    void pictureRectIsCentred_data();
    void pictureRectIsCentred();
};

void TestTitleSplash::measuresWithThePictureInItsMiddle()
{
    // No show() call follows, so construction itself has to make the window visible.
    CTitle splash;
    QVERIFY(splash.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QCOMPARE(splash.size(), QSize(469, 527));
    QCOMPARE(CTitle::PictureRect(splash.size()), QRect(1, 1, 467, 525));

    // Both images take one format because QImage counts differing formats as unequal; grab()
    // yields device pixels, so the fixed coordinates need a pixel ratio of 1.
    const QImage shot = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = CTitle::Picture().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(467, 525));
    QCOMPARE(shot.copy(1, 1, 467, 525), picture);
    // The frame round it is one colour.
    const QRgb edge = shot.pixel(0, 0);
    // The other three corners, then the middles of the top and left edges.
    for (const QPoint p : {QPoint(468, 0), QPoint(0, 526), QPoint(468, 526), QPoint(234, 0), QPoint(0, 263)})
        QCOMPARE(shot.pixel(p), edge);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // One pixel of slack covers rounding: an odd width of 469 cannot sit exactly centred on an
    // even one.
    QVERIFY(qAbs(splash.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(splash.geometry().center().y() - screen.center().y()) <= 1);
    SaveShot(&splash, QStringLiteral("splash"));
}

void TestTitleSplash::pictureRectIsCentred_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("two larger") << QSize(469, 527) << QPoint(1, 1);
    // 470 - 467 leaves 3, halved to 1, so the spare pixel falls on the right and bottom.
    QTest::newRow("odd difference rounds down") << QSize(470, 528) << QPoint(1, 1);
    QTest::newRow("same size") << QSize(467, 525) << QPoint(0, 0);
}

void TestTitleSplash::pictureRectIsCentred()
{
    QFETCH(QSize, window);
    QFETCH(QPoint, topLeft);
    QCOMPARE(CTitle::PictureRect(window).topLeft(), topLeft);
    QCOMPARE(CTitle::PictureRect(window).size(), QSize(467, 525));
}

TORVANE_TEST_CLASS(TestTitleSplash)
#include "test_title_splash.moc"
