// The idle-fuel calculator's window: the defaults and results in each set of
// units, the key filter, live results that freeze while a field is empty, and
// OK that names the first field out of its range.
#include "calculator_test_support.h"
#include "calculators/idlewise_dialog.h"
#include "foundation/message_sink.h"
#include "test_classes.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// Drives the idle-fuel calculator's dialog as a user would, by focus, key presses and button
// clicks, and compares the texts it shows. Each test makes a scoped user with a unit preset first
// and then a dialog from that user's units, so no typed value passes from one test to the next.
// The typing tests go through activate, since focus needs an active window, while resultTexts
// gathers the results in index order for a single comparison.
class TestIdlewiseDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultsAndResults_data();
    void defaultsAndResults();
    void theKeyFilter();
    void anEmptyFieldFreezesTheResults();
    void okNamesTheFieldOutOfRange();
};

namespace {

// Keeps the order of the result indexes, so the expected lists must follow it too. The investment
// is the third entry.
QStringList resultTexts(const CIdlewiseDialog& dialog)
{
    QStringList texts;
    for (int result = 0; result < IDLE_RESULT_COUNT; ++result)
        texts << dialog.Result(result)->text();
    return texts;
}

// Waits until the window is active, not merely visible: setFocus gives a widget the keyboard focus
// only in an active window, and the tests check focusWidget. A failed QVERIFY returns from this
// helper only, so the calling test goes on.
void activate(QWidget& dialog)
{
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

} // namespace

void TestIdlewiseDialog::defaultsAndResults_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("costLabel");
    QTest::addColumn<QStringList>("results");
    // The results can be checked against each other: 100 vehicles x 800 = 80000.00, 6.77 is 4.2
    // per cent above 6.5, and 80000.00 / 86538.46 x 12 = 11.1.
    QTest::newRow("English") << 0
                             << QStringList{"100", "125000", "6.5", "50", "0.6", "45", "1.125", "800", "35"}
                             << "Fuel cost/gallon:"
                             << QStringList{"6.77", "4.2", "80000.00", "86538.46", "11.1"};
    // Distances, economy and rates are converted, for example 125000 x 1.609344 = 201168 and 45 x
    // 1.609344 = 72.42. The fuel cost stays 1.125 but now counts per litre, so the saving is about
    // 3.785 times as large and the last result falls to 2.9.
    QTest::newRow("metric") << 1 << QStringList{"100",   "201168", "2.763", "50", "2.271",
                                                "72.42", "1.125",  "800",   "35"}
                            << "Fuel cost/L:" << QStringList{"2.88", "4.2", "80000.00", "327583.56", "2.9"};
}

void TestIdlewiseDialog::defaultsAndResults()
{
    QFETCH(int, preset);
    QFETCH(QStringList, inputs);
    QFETCH(QString, costLabel);
    QFETCH(QStringList, results);
    CScopedCalculatorUser user(preset);
    CIdlewiseDialog dialog(user.Units());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SaveCalculatorShot(&dialog, QStringLiteral("idlewise_%1").arg(QTest::currentDataTag()));
    for (int input = 0; input < IDLE_INPUT_COUNT; ++input)
        QCOMPARE(dialog.Input(input)->text(), inputs[input]);
    // The ampersand is Qt's mark for a keyboard shortcut on the next letter. It is part of text()
    // though not drawn as such, so it is added to the expected label.
    QCOMPARE(dialog.FuelCostLabel()->text(), QStringLiteral("&") + costLabel);
    QCOMPARE(resultTexts(dialog), results);
    for (int result = 0; result < IDLE_RESULT_COUNT; ++result)
        QVERIFY(dialog.Result(result)->isReadOnly());
}

void TestIdlewiseDialog::theKeyFilter()
{
    CScopedCalculatorUser user(0);
    CIdlewiseDialog dialog(user.Units());
    activate(dialog);
    // Differs from the 800 in the equipment cost field, so a paste that got through would show in
    // the text.
    QApplication::clipboard()->setText(QStringLiteral("99"));
    struct Case {
        int input;
        const char* typed;
        const char* shown;
    };
    // The filter works key by key and drops what the field does not take. The vehicle and mileage
    // fields lose the decimal point, so 12.5 becomes 125, while economy keeps it and loses the x.
    // It does not judge the whole text: "- 2" stays as typed.
    const Case cases[] = {
        {IDLE_VEHICLES, "12.5", "125"}, {IDLE_MILEAGE, "1.000", "1000"}, {IDLE_ECONOMY, "7.5x", "7.5"},
        {IDLE_SPEED, "4e5", "45"},      {IDLE_FUEL_COST, "- 2", "- 2"},
    };
    for (const Case& c : cases) {
        QLineEdit* field = dialog.Input(c.input);
        field->setFocus();
        field->selectAll();
        // Empties the field through the selection, so that the comparison sees only the keys typed
        // next.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, c.typed);
        QCOMPARE(field->text(), QString::fromLatin1(c.shown));
    }
    // The clipboard keys change nothing.
    QLineEdit* cost = dialog.Input(IDLE_EQUIPMENT_COST);
    cost->setFocus();
    QTest::keyClick(cost, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(cost, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(cost->text(), QStringLiteral("800"));
    SaveCalculatorShot(&dialog, QStringLiteral("idlewise_typed"));
}

void TestIdlewiseDialog::anEmptyFieldFreezesTheResults()
{
    CScopedCalculatorUser user(0);
    CIdlewiseDialog dialog(user.Units());
    activate(dialog);
    QLineEdit* vehicles = dialog.Input(IDLE_VEHICLES);
    vehicles->setFocus();
    vehicles->selectAll();
    QTest::keyClick(vehicles, Qt::Key_Backspace);
    QLineEdit* equipment = dialog.Input(IDLE_EQUIPMENT_COST);
    equipment->setFocus();
    equipment->selectAll();
    QTest::keyClicks(equipment, "1000");
    // Still 100 x 800, although the equipment cost now reads 1000, because the vehicles field is
    // empty.
    QCOMPARE(dialog.Result(IDLE_RESULT_INVESTMENT)->text(), QStringLiteral("80000.00"));
    vehicles->setFocus();
    QTest::keyClicks(vehicles, "10");
    // With every field filled again the results catch up with both changes: 10 x 1000 = 10000.00.
    QCOMPARE(dialog.Result(IDLE_RESULT_INVESTMENT)->text(), QStringLiteral("10000.00"));
    // Speed 0 shows no answer where one depends on it.
    QLineEdit* speed = dialog.Input(IDLE_SPEED);
    speed->setFocus();
    speed->selectAll();
    // The key replaces the selected 45. Zero is a value and not an empty field, so the results are
    // worked out anew instead of freezing, and only the investment, which does not use the speed,
    // keeps a figure.
    QTest::keyClick(speed, Qt::Key_0);
    QCOMPARE(resultTexts(dialog), (QStringList{"***", "***", "10000.00", "***", "***"}));
}

void TestIdlewiseDialog::okNamesTheFieldOutOfRange()
{
    CScopedCalculatorUser user(0);
    // Declared before the dialog, so it outlives it and can record each message that OK gives rise
    // to.
    CScopedRecordingSink sink;
    CIdlewiseDialog dialog(user.Units());
    activate(dialog);
    QLineEdit* vehicles = dialog.Input(IDLE_VEHICLES);
    vehicles->setFocus();
    vehicles->selectAll();
    // One above the upper limit of 65000. The speed of 150 typed below is out of range as well,
    // which lets the test see which field is named first.
    QTest::keyClicks(vehicles, "65001");
    QLineEdit* speed = dialog.Input(IDLE_SPEED);
    speed->setFocus();
    speed->selectAll();
    QTest::keyClicks(speed, "150");
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    QVERIFY(ok->isDefault());
    ok->click();
    QVERIFY(dialog.isVisible());
    // Rejected is also the result of a dialog that has not been closed, so it is the visibility
    // check above that shows OK was refused.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(sink.Messages().size(), std::size_t(1));
    QCOMPARE(sink.Messages()[0].text, std::string("Please enter an integer between 0 and 65000."));
    QCOMPARE(QApplication::focusWidget(), vehicles);
    // The refused text is left selected, so the typing below replaces it without another
    // selectAll.
    QCOMPARE(vehicles->selectedText(), QStringLiteral("65001"));

    // Exactly the limit, which is accepted. The next OK therefore gets past the vehicles and stops
    // at the speed, where 140 is again the highest value allowed.
    QTest::keyClicks(vehicles, "65000");
    ok->click();
    QCOMPARE(sink.Messages().size(), std::size_t(2));
    QCOMPARE(sink.Messages()[1].text, std::string("Please enter a number between 0 and 140."));
    QCOMPARE(QApplication::focusWidget(), speed);
    QTest::keyClicks(speed, "140");
    ok->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Nothing is kept: a new one starts from the defaults.
    CIdlewiseDialog again(user.Units());
    // The dialog before was accepted with 65000 and 140, yet neither turns up here.
    QCOMPARE(again.Input(IDLE_VEHICLES)->text(), QStringLiteral("100"));
    QCOMPARE(again.Input(IDLE_SPEED)->text(), QStringLiteral("45"));
}

TORVANE_TEST_CLASS(TestIdlewiseDialog)
#include "test_idlewise_dialog.moc"
