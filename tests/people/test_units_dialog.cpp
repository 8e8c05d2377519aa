// The "Units" dialog and the choices behind it: the nine lists with their
// items, the English and metric sets, choices by hand, and OK and Cancel
// through the Qt login prompts.
#include "foundation/address.h"
#include "people/accounts/units_choice.h"
#include "people/qt_login_prompts.h"
#include "people/units_dialog.h"
#include "test_classes.h"

#include "dialog_checks.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

namespace {

// Call this before ShowUnits, not after it. The zero-delay timer fires only once an event loop
// runs, which is the one the modal dialog starts, and ShowUnits does not return until act has
// closed the dialog. An act that leaves it open hangs the test.
void WhenUnitsShow(const std::function<void(CUnitsDialog&)>& act)
{
    // The capture copies act, since the timer fires after this function has returned and a
    // reference to the caller's temporary would dangle.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<CUnitsDialog*>(QApplication::activeModalWidget());
        // A failed check in here returns from the lambda only; the test function around it carries
        // on.
        QVERIFY(dialog);
        act(*dialog);
    });
}

QStringList ItemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Quantities in the dialog's order.
enum { AREA, ECONOMY, POWER, SPEED, TORQUE, VOLUME, WEIGHT, TEMPERATURE, PRESSURE };

// The metric codes written out one by one, so that tests compare the preset against something
// independent of it. A code is the item's position in its list: EconomyUnit 2 is the third item,
// "km/L", and VolumeUnit 2 is "L".
CUnitSettings MetricSet()
{
    CUnitSettings units;
    units.AreaUnit = 1;
    units.EconomyUnit = 2;
    units.PowerUnit = 1;
    units.SpeedUnit = 1;
    units.TorqueUnit = 1;
    units.VolumeUnit = 2;
    units.WeightUnit = 1;
    units.PressureUnit = 1;
    units.TemperatureUnit = 1;
    return units;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it from the slot of the same name ending in
// _data, if there is one. The tests share no state; each builds its own dialog or choice.
class TestUnitsDialog : public QObject {
    Q_OBJECT
private slots:
    void listsHoldTheirUnits_data();
    void listsHoldTheirUnits();
    void everyCodeFindsItsItemByLabel();
    void englishOpensOnTheFirstItems();
    void metricChoosesKmPerLitreLitresAndCelsius();
    void choicesByHandKeepTheirCodes();
    void anUnknownCodeShowsNothingAndStays();
    void okTakesTheChoicesAndCancelDropsThem();
    void keyboardReachesEveryControl();
};

// One row per quantity. The order of the items is part of the contract, because the test also
// requires each item's code to equal its index. The ampersand marks the Alt key, and no two labels
// may share one: Torque has T, so Temperature takes U, and Power has P, so Pressure takes R.
void TestUnitsDialog::listsHoldTheirUnits_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("controlId");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("area") << int(AREA) << "&Area:" << 1091 << QStringList{"ft\u00b2", "m\u00b2"};
    QTest::newRow("economy") << int(ECONOMY) << "&Fuel Economy:" << 1093
                             << QStringList{"mile/gal", "mile/igal", "km/L", "L/100km"};
    QTest::newRow("power") << int(POWER) << "&Power:" << 1092 << QStringList{"hp", "kW"};
    QTest::newRow("speed") << int(SPEED) << "&Speed:" << 1094 << QStringList{"mile/h", "km/h"};
    QTest::newRow("torque") << int(TORQUE) << "&Torque:" << 1095 << QStringList{"lb-ft", "Nm"};
    QTest::newRow("volume") << int(VOLUME) << "&Volume:" << 1096 << QStringList{"gal", "igal", "L"};
    QTest::newRow("weight") << int(WEIGHT) << "&Weight:" << 1097 << QStringList{"lb", "kg"};
    QTest::newRow("temperature") << int(TEMPERATURE) << "Temperat&ure:" << 1098
                                 << QStringList{"\u00b0F", "\u00b0C", "\u00b0K"};
    QTest::newRow("pressure") << int(PRESSURE) << "P&ressure:" << 1099 << QStringList{"in. Hg", "kPa"};
}

void TestUnitsDialog::listsHoldTheirUnits()
{
    QFETCH(int, quantity);
    QFETCH(QString, label);
    QFETCH(int, controlId);
    QFETCH(QStringList, items);
    CUnitsDialog dialog;
    QComboBox* combo = dialog.Combo(quantity);
    QCOMPARE(ItemsOf(combo), items);
    for (int i = 0; i < combo->count(); ++i)
        QCOMPARE(combo->itemData(i).toInt(), i); // the codes follow the list
    QVERIFY(!combo->isEditable());
    // A property that was never set reads as an invalid variant, whose toInt() is 0, so a missing
    // id fails here too.
    QCOMPARE(combo->property("controlId").toInt(), controlId);
    // The Alt key in a label moves the focus only to that label's buddy, so the pairing matters as
    // much as the text.
    QLabel* buddy = BuddyLabelOf(&dialog, combo);
    QVERIFY(buddy);
    QCOMPARE(buddy->text(), label);
}

// The presets select by label; each label must find its own item, not one
// that merely begins alike ("mile/gal" and "mile/igal", "gal" and "igal").
void TestUnitsDialog::everyCodeFindsItsItemByLabel()
{
    for (int q = 0; q < CUnitsChoice::QUANTITY_COUNT; ++q) {
        const UNIT_QUANTITY& quantity = CUnitsChoice::Quantities()[std::size_t(q)];
        for (std::size_t i = 0; i < quantity.items.size(); ++i) {
            // Fresh settings and a fresh choice for each item, so that no earlier selection can
            // make a later lookup pass.
            CUnitSettings units;
            // The table holds a pointer to the member, which lets one loop set the right field for
            // every quantity; the other fields keep their defaults.
            units.*quantity.code = quantity.items[i].code;
            CUnitsChoice choice;
            choice.SetUnits(units);
            QCOMPARE(choice.ItemOfLabel(q), int(i));
            QCOMPARE(choice.ItemOfCode(q), int(i));
        }
    }
}

// Goes through the metric set first. Otherwise the zeros could simply be the state of a new dialog
// and would not show that SetUnits moves the lists back.
void TestUnitsDialog::englishOpensOnTheFirstItems()
{
    CUnitsDialog dialog;
    dialog.SetUnits(MetricSet());
    dialog.SetUnits(CUnitSettings());
    for (int q = 0; q < CUnitsChoice::QUANTITY_COUNT; ++q)
        QCOMPARE(dialog.Combo(q)->currentIndex(), 0);
}

void TestUnitsDialog::metricChoosesKmPerLitreLitresAndCelsius()
{
    CUnitsDialog dialog;
    auto* defaults = dialog.findChild<QGroupBox*>();
    QVERIFY(defaults);
    QCOMPARE(defaults->title(), QStringLiteral("Defaults"));
    QCOMPARE(dialog.MetricButton()->parentWidget(), defaults);
    QCOMPARE(dialog.EnglishButton()->parentWidget(), defaults);
    QCOMPARE(dialog.MetricButton()->text(), QStringLiteral("&Metric"));
    QCOMPARE(dialog.EnglishButton()->text(), QStringLiteral("&English"));

    // A preset click has to move all nine lists; the whole set is compared first, then the texts
    // of some lists, so that code and shown label are both checked.
    QTest::mouseClick(dialog.MetricButton(), Qt::LeftButton);
    CUnitSettings units;
    dialog.GetUnits(units);
    QCOMPARE(units, MetricSet());
    QCOMPARE(dialog.Combo(ECONOMY)->currentText(), QStringLiteral("km/L"));
    QCOMPARE(dialog.Combo(VOLUME)->currentText(), QStringLiteral("L"));
    QCOMPARE(dialog.Combo(TEMPERATURE)->currentText(), QStringLiteral("\u00b0C"));
    QCOMPARE(dialog.Combo(AREA)->currentText(), QStringLiteral("m\u00b2"));
    QCOMPARE(dialog.Combo(PRESSURE)->currentText(), QStringLiteral("kPa"));

    QTest::mouseClick(dialog.EnglishButton(), Qt::LeftButton);
    // units still holds the metric set here, so GetUnits has to overwrite every field for the
    // comparison to hold.
    dialog.GetUnits(units);
    QCOMPARE(units, CUnitSettings());
    for (int q = 0; q < CUnitsChoice::QUANTITY_COUNT; ++q)
        QCOMPARE(dialog.Combo(q)->currentIndex(), 0);
}

void TestUnitsDialog::choicesByHandKeepTheirCodes()
{
    CUnitsDialog dialog;
    dialog.show();
    // Key events and setFocus() count on an active window, hence the wait.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The way a person picks: the list has the focus, the arrow key moves on.
    dialog.Combo(ECONOMY)->setFocus();
    // Down moves from item 0 to item 1, here from "mile/gal" to "mile/igal".
    QTest::keyClick(dialog.Combo(ECONOMY), Qt::Key_Down);
    dialog.Combo(VOLUME)->setFocus();
    QTest::keyClick(dialog.Combo(VOLUME), Qt::Key_Down);
    QCOMPARE(dialog.Combo(ECONOMY)->currentText(), QStringLiteral("mile/igal"));
    QCOMPARE(dialog.Combo(VOLUME)->currentText(), QStringLiteral("igal"));
    CUnitSettings units;
    dialog.GetUnits(units);
    QCOMPARE(units.EconomyUnit, 1);
    QCOMPARE(units.VolumeUnit, 1);

    // Metric and back to the hand-picked set through the presets' own labels.
    QTest::mouseClick(dialog.MetricButton(), Qt::LeftButton);
    // A change made by code sends no activated signal, unlike a person's pick, yet GetUnits must
    // still report the new code.
    dialog.Combo(TEMPERATURE)->setCurrentIndex(2);
    dialog.GetUnits(units);
    QCOMPARE(units.TemperatureUnit, 2);
    QTest::mouseClick(dialog.EnglishButton(), Qt::LeftButton);
    dialog.GetUnits(units);
    QCOMPARE(units, CUnitSettings());
}

// Code 7 is in no power list, whose codes are 0 and 1. The list then shows no item, index -1, but
// the code itself is kept: GetUnits gives back 7, not -1 or 0, so passing through the dialog does
// not alter a setting it cannot show.
void TestUnitsDialog::anUnknownCodeShowsNothingAndStays()
{
    CUnitSettings units;
    units.PowerUnit = 7;
    CUnitsDialog dialog;
    dialog.SetUnits(units);
    QCOMPARE(dialog.Combo(POWER)->currentIndex(), -1);
    CUnitsChoice choice;
    choice.SetUnits(units);
    QCOMPARE(choice.ItemOfLabel(POWER), -1);
    CUnitSettings back;
    dialog.GetUnits(back);
    QCOMPARE(back, units);
}

// Three rounds on the same units variable, each starting from what the last one left: Cancel keeps
// the volume code 1, Enter takes the metric set, and Escape keeps that metric set although English
// was clicked.
void TestUnitsDialog::okTakesTheChoicesAndCancelDropsThem()
{
    CQtLoginPrompts prompts;
    CUnitSettings units;
    units.VolumeUnit = 1;

    WhenUnitsShow([](CUnitsDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Units"));
        QCOMPARE(dialog.Combo(VOLUME)->currentText(), QStringLiteral("igal"));
        // Changes something before cancelling, so that there is a choice to drop.
        QTest::mouseClick(dialog.MetricButton(), Qt::LeftButton);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    QVERIFY(!prompts.ShowUnits(units));
    CUnitSettings expected;
    expected.VolumeUnit = 1;
    QCOMPARE(units, expected);

    WhenUnitsShow([](CUnitsDialog& dialog) {
        QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        // In a QDialog an auto-default button becomes the default while it has the focus, so the
        // click on Metric could otherwise draw the Enter key away from OK.
        QTest::mouseClick(dialog.MetricButton(), Qt::LeftButton);
        // Enter after a preset still means OK.
        QTest::keyClick(dialog.Combo(AREA), Qt::Key_Return);
    });
    QVERIFY(prompts.ShowUnits(units));
    QCOMPARE(units, MetricSet());

    WhenUnitsShow([](CUnitsDialog& dialog) {
        QTest::mouseClick(dialog.EnglishButton(), Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QVERIFY(!prompts.ShowUnits(units));
    QCOMPARE(units, MetricSet());
}

void TestUnitsDialog::keyboardReachesEveryControl()
{
    CUnitsDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.Combo(AREA));
    const struct {
        Qt::Key key;
        int quantity;
    } mnemonics[] = {
        {Qt::Key_F, ECONOMY}, {Qt::Key_U, TEMPERATURE}, {Qt::Key_R, PRESSURE}, {Qt::Key_T, TORQUE}};
    // Successive entries lead to different lists, so a key that does nothing leaves the focus on
    // the previous list and fails the comparison.
    for (const auto& m : mnemonics) {
        QTest::keyClick(&dialog, m.key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.Combo(m.quantity));
    }
    // A button's mnemonic clicks it a moment later.
    QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
    CUnitSettings units;
    // Each retry reads the dialog again through the comma operator before comparing; without that,
    // the loop would keep testing the first reading. The extra parentheses keep the macro from
    // taking the comma as an argument separator.
    QTRY_VERIFY((dialog.GetUnits(units), units == MetricSet()));
}

TORVANE_TEST_CLASS(TestUnitsDialog)
#include "test_units_dialog.moc"
