// The ratio calculator's window: the solved quantity's box gives way to its
// result, typing solves at once, the radio buttons choose what is solved, and
// the unit texts follow the user's units.
#include "calculator_test_support.h"
#include "calculators/ratio_calculator.h"
#include "test_classes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Tests the ratio calculator's window by typing into its boxes, clicking its radio buttons and
// reading the result that takes the place of the solved quantity's box. One relation lies behind
// the expected figures: engine speed = vehicle speed x tire revolutions x axle ratio x
// transmission ratio / 60. Each test sets up a scoped user before its calculator, which is given
// no units of its own. The tests share no state.
class TestRatioCalculator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void solvesTheAxleRatioFromTheDefaults_data();
    void solvesTheAxleRatioFromTheDefaults();
    void typingSolvesAtOnce();
    void aRadioButtonChoosesTheSolvedQuantity();
    void closeAndEscapeEndIt();
};

void TestRatioCalculator::solvesTheAxleRatioFromTheDefaults_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("revs");
    QTest::addColumn<QString>("revsUnit");
    QTest::addColumn<QString>("speedUnit");
    QTest::newRow("English") << 0 << "60"
                             << "500"
                             << "revs/mile"
                             << "mile/h";
    // 60 x 1.609344 = 96.561 km/h, and 500 / 1.609344 = 310.7, shown as 311 revs/km. The two
    // factors cancel out, so both rows expect the same axle ratio.
    QTest::newRow("metric") << 1 << "96.561"
                            << "311"
                            << "revs/km"
                            << "km/h";
}

void TestRatioCalculator::solvesTheAxleRatioFromTheDefaults()
{
    QFETCH(int, preset);
    QFETCH(QString, speed);
    QFETCH(QString, revs);
    QFETCH(QString, revsUnit);
    QFETCH(QString, speedUnit);
    CScopedCalculatorUser user(preset);
    CRatioCalculator calculator(nullptr);
    calculator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calculator));
    SaveCalculatorShot(&calculator, QStringLiteral("ratio_calculator_%1").arg(QTest::currentDataTag()));

    QVERIFY(calculator.Radio(RATIO_AXLE_RATIO)->isChecked());
    QVERIFY(!calculator.Edit(RATIO_AXLE_RATIO)->isVisible());
    QVERIFY(calculator.Result(RATIO_AXLE_RATIO)->isVisible());
    // 1800 x 60 / (60 x 500) = 3.60, with a transmission ratio of 1.
    QCOMPARE(calculator.Result(RATIO_AXLE_RATIO)->text(), QStringLiteral("3.60"));
    QCOMPARE(calculator.Edit(RATIO_ENGINE_SPEED)->text(), QStringLiteral("1800"));
    QCOMPARE(calculator.Edit(RATIO_VEHICLE_SPEED)->text(), speed);
    QCOMPARE(calculator.Edit(RATIO_TIRE_SIZE)->text(), revs);
    QCOMPARE(calculator.UnitLabel(RATIO_ENGINE_SPEED)->text(), QStringLiteral("r/min"));
    QCOMPARE(calculator.UnitLabel(RATIO_TIRE_SIZE)->text(), revsUnit);
    QCOMPARE(calculator.UnitLabel(RATIO_VEHICLE_SPEED)->text(), speedUnit);
    // Only the solved quantity may show a result; the others must keep theirs hidden behind their
    // boxes.
    for (int quantity = 0; quantity < RATIO_QUANTITY_COUNT; ++quantity) {
        if (quantity != RATIO_AXLE_RATIO)
            QVERIFY(!calculator.Result(quantity)->isVisible());
    }
}

void TestRatioCalculator::typingSolvesAtOnce()
{
    CScopedCalculatorUser user(0);
    CRatioCalculator calculator(nullptr);
    calculator.show();
    calculator.activateWindow();
    // The last check of this test depends on a box losing the focus, which takes an active window.
    QVERIFY(QTest::qWaitForWindowActive(&calculator));
    QLineEdit* revs = calculator.Edit(RATIO_TIRE_SIZE);
    revs->setFocus();
    revs->selectAll();
    QTest::keyClick(revs, Qt::Key_Backspace);
    // An empty box shows *** at once, unlike the idle-fuel calculator, which keeps its last
    // results.
    QCOMPARE(calculator.Result(RATIO_AXLE_RATIO)->text(), QStringLiteral("***"));
    QTest::keyClicks(revs, "450");
    // 1800 x 60 / (60 x 450) = 4.00.
    QCOMPARE(calculator.Result(RATIO_AXLE_RATIO)->text(), QStringLiteral("4.00"));

    QLineEdit* ratio = calculator.Edit(RATIO_TRANS_RATIO);
    ratio->setFocus();
    ratio->selectAll();
    // These boxes accept letters, and the number is read up to the first one. A transmission ratio
    // of 2 halves the axle ratio from 4.00 to 2.00.
    QTest::keyClicks(ratio, "2abc");
    QCOMPARE(calculator.Result(RATIO_AXLE_RATIO)->text(), QStringLiteral("2.00"));
    // Leaving the box shows what was read.
    revs->setFocus();
    QCOMPARE(ratio->text(), QStringLiteral("2"));
}

void TestRatioCalculator::aRadioButtonChoosesTheSolvedQuantity()
{
    CScopedCalculatorUser user(0);
    CRatioCalculator calculator(nullptr);
    calculator.show();
    // The box exists, though hidden, while the axle ratio is being solved, so the pointer can be
    // taken before the click and stays good after it.
    QLineEdit* axle = calculator.Edit(RATIO_AXLE_RATIO);
    QTest::mouseClick(calculator.Radio(RATIO_ENGINE_SPEED), Qt::LeftButton);
    QVERIFY(calculator.Radio(RATIO_ENGINE_SPEED)->isChecked());
    QVERIFY(!calculator.Edit(RATIO_ENGINE_SPEED)->isVisible());
    QVERIFY(!calculator.Edit(RATIO_ENGINE_SPEED)->isEnabled());
    QVERIFY(axle->isVisible() && axle->isEnabled());
    // The solved ratio moves into its box as an input, written 3.6 there where the result read
    // 3.60.
    QCOMPARE(axle->text(), QStringLiteral("3.6"));
    QCOMPARE(calculator.Result(RATIO_ENGINE_SPEED)->text(), QStringLiteral("1800"));

    axle->setFocus();
    axle->selectAll();
    QTest::keyClicks(axle, "4.0");
    // 60 x 500 x 4.0 / 60 = 2000. The window is not activated in this test, as QTest sends the
    // keys straight to the box.
    QCOMPARE(calculator.Result(RATIO_ENGINE_SPEED)->text(), QStringLiteral("2000"));
    QTest::mouseClick(calculator.Radio(RATIO_VEHICLE_SPEED), Qt::LeftButton);
    // The result just solved becomes the input when another quantity is chosen. Solving for the
    // vehicle speed then leads back to the start: 2000 x 60 / (500 x 4.0) = 60.0.
    QCOMPARE(calculator.Edit(RATIO_ENGINE_SPEED)->text(), QStringLiteral("2000"));
    QCOMPARE(calculator.Result(RATIO_VEHICLE_SPEED)->text(), QStringLiteral("60.0"));
    SaveCalculatorShot(&calculator, QStringLiteral("ratio_calculator_vehicle_speed"));
}

void TestRatioCalculator::closeAndEscapeEndIt()
{
    CScopedCalculatorUser user(0);
    CRatioCalculator calculator(nullptr);
    calculator.show();
    QTest::keyClick(&calculator, Qt::Key_Escape);
    QVERIFY(!calculator.isVisible());
    // Escape only hides the window and the object lives on, so the same calculator can be shown
    // again for the button's turn.
    calculator.show();
    // findChild without a name returns the first push button it finds, so this relies on Close
    // being that one.
    auto* close = calculator.findChild<QPushButton*>();
    QVERIFY(close && close->isDefault());
    QCOMPARE(close->text(), QStringLiteral("Close"));
    close->click();
    QVERIFY(!calculator.isVisible());
}

TORVANE_TEST_CLASS(TestRatioCalculator)
#include "test_ratio_calculator.moc"
