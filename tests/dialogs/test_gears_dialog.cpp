// The "Remove Unwanted Gears" dialog over a transmission with an auxiliary
// box: its rows by combined ratio, the five-gear minimum, the mask it opens
// with and gives back, Cancel, and removed rows drawn grey.
#include "component_edits.h"
#include "dialogs/gears_dialog.h"
#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "modal.h"
#include "model/transmission.h"
#include "shots.h"
#include "test_classes.h"
#include "ui_gears_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

// The row showing a gear and an auxiliary ratio (both from 1).
int rowOf(const QListWidget* list, int gear, int aux)
{
    // The gear is padded to two places and the prefix ends in a tab, as in the row texts, so gear
    // 3 with auxiliary 2 is looked up as " 3\t2\t" and auxiliary 1 can't match 10.
    const QString start = QString::asprintf("%2d\t%d\t", gear, aux);
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text().startsWith(start))
            return row;
    return -1;
}

// The row has to be current before the click, since the button acts on the selection. A removed
// row keeps its place in the list, so callers can go on using the same row numbers.
void removeRow(CGearsDialog& dialog, int row)
{
    dialog.Controls().gears->setCurrentRow(row);
    dialog.Controls().removeGear->click();
}

} // namespace

class TestGearsDialog : public QObject {
    Q_OBJECT
private slots:
    void rowsByCombinedRatio();
    void atLeastFiveGearsStay();
    void theMaskOpenedAndGivenBack();
    void fewerThanFiveCombinations();
    void cancelLeavesTheMask();
};

void TestGearsDialog::rowsByCombinedRatio()
{
    CGearsDialog dialog;
    // Ten gears, 14.0 down to 5.0, times two auxiliary ratios give 20 rows. Gear 2 in auxiliary 1
    // (13.0) comes before gear 1 in auxiliary 2 (14.0 * 0.78 = 10.92), so rows aren't grouped by
    // gear.
    dialog.SetTransmission(GearsAndAuxRatios(10, {1.0, 0.78}), RemovedGearMask{});
    const QListWidget* list = dialog.Controls().gears;
    QCOMPARE(list->count(), 20);
    QCOMPARE(list->item(0)->text(), QString::fromStdString(FormatC("%2d\t%d\t%7.3f", 1, 1, 14.0)));
    QCOMPARE(list->item(1)->text(), QString::fromStdString(FormatC("%2d\t%d\t%7.3f", 2, 1, 13.0)));
    QCOMPARE(list->item(19)->text(), QString::fromStdString(FormatC("%2d\t%d\t%7.3f", 10, 2, 5.0 * 0.78)));
    for (int row = 1; row < list->count(); ++row)
        QVERIFY(list->item(row)->text().split('\t')[2].toDouble() <=
                list->item(row - 1)->text().split('\t')[2].toDouble());

    // Equal combined ratios: gear, then auxiliary ratio.
    CGearsDialog equal;
    // Gears 2.0 and 1.0 with auxiliaries 2.0 and 1.0 multiply to 4, 2, 2 and 1, which puts the tie
    // in rows 1 and 2. The gear index counts from 0 here, but from 1 in the row text.
    CTransmission same = GearsAndAuxRatios(2, {2.0, 1.0});
    same.SetGearDataRatio(Direction::Forward, 0, 2.0);
    same.SetGearDataRatio(Direction::Forward, 1, 1.0);
    equal.SetTransmission(same, RemovedGearMask{});
    QVERIFY(equal.Controls().gears->item(1)->text().startsWith(" 1\t2\t"));
    QVERIFY(equal.Controls().gears->item(2)->text().startsWith(" 2\t1\t"));
}

void TestGearsDialog::atLeastFiveGearsStay()
{
    CScopedRecordingSink sink;
    CGearsDialog dialog;
    dialog.SetTransmission(GearsAndAuxRatios(10, {1.0, 0.78}), RemovedGearMask{});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const Ui::GearsDialog& ui = dialog.Controls();
    // Takes out 16 of 20 and so leaves four: the minimum is enforced when OK is clicked, not while
    // removing. The current row is then a removed one, which can be restored but not removed
    // again.
    for (int row = 0; row < 16; ++row)
        removeRow(dialog, row);
    QVERIFY(!ui.removeGear->isEnabled());
    QVERIFY(ui.restoreGear->isEnabled());
    ui.buttons->button(QDialogButtonBox::Ok)->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(sink.Messages().size(), std::size_t{1});
    QCOMPARE(sink.Messages().front().text, std::string("You must leave at least 5 gears"));

    // Row 15 was the last one removed; bringing it back makes five, the smallest count that OK
    // accepts here.
    ui.gears->setCurrentRow(15);
    ui.restoreGear->click();
    QVERIFY(ui.removeGear->isEnabled());
    QVERIFY(!ui.restoreGear->isEnabled());
    ui.gears->setCurrentRow(0);
    SaveShot(&dialog, "gears_dialog");
    ui.buttons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(sink.Messages().size(), std::size_t{1});
}

void TestGearsDialog::theMaskOpenedAndGivenBack()
{
    const CTransmission transmission = GearsAndAuxRatios(10, {1.0, 0.78});
    CGearsDialog dialog;
    dialog.SetTransmission(transmission, RemovedGearMask{});
    removeRow(dialog, rowOf(dialog.Controls().gears, 3, 2));
    RemovedGearMask mask;
    // Filled with ones so that the comparison fails unless GetRemovedGears overwrites the whole
    // mask instead of only setting bits.
    mask.fill(0xFF);
    dialog.GetRemovedGears(mask);
    RemovedGearMask expected{};
    // One byte per gear and one bit per auxiliary ratio, both from 0: gear 3 is index 2 and
    // auxiliary 2 is bit 1, hence 0x02.
    expected[2] = 0x02;
    QCOMPARE(mask, expected);

    // Opened again: the row shows removed, and its Restore gives the whole mask back clear.
    CGearsDialog again;
    again.SetTransmission(transmission, mask);
    const QListWidget* list = again.Controls().gears;
    for (int row = 0; row < list->count(); ++row)
        QCOMPARE(list->item(row)->data(Qt::UserRole).toInt(), row == rowOf(list, 3, 2) ? 1 : 0);
    again.Controls().gears->setCurrentRow(rowOf(list, 3, 2));
    again.Controls().restoreGear->click();
    again.GetRemovedGears(mask);
    QCOMPARE(mask, RemovedGearMask{});
}

void TestGearsDialog::fewerThanFiveCombinations()
{
    CScopedRecordingSink sink;
    CGearsDialog dialog;
    // Two gears by two auxiliaries make only four rows, so five can't be kept. OK is refused with
    // one row removed and accepted with the full set.
    dialog.SetTransmission(GearsAndAuxRatios(2, {1.0, 0.78}), RemovedGearMask{});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    removeRow(dialog, 3);
    dialog.Controls().buttons->button(QDialogButtonBox::Ok)->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(sink.Messages().size(), std::size_t{1});
    dialog.Controls().restoreGear->click();
    dialog.Controls().buttons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestGearsDialog::cancelLeavesTheMask()
{
    CTransmission transmission = GearsAndAuxRatios(10, {1.0, 0.78});
    EditRemovedGearMask(transmission, [](RemovedGearMask& removed) { removed[4] = 0x01; });
    CGearsChooser chooser;
    // Has to be set up before EditRemovedGears, which returns only after its modal dialog has
    // closed.
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CGearsDialog*>(modal);
        QVERIFY(dialog);
        removeRow(*dialog, 0);
        dialog->Controls().buttons->button(QDialogButtonBox::Cancel)->click();
    });
    transmission.EditRemovedGears(chooser);
    RemovedGearMask expected{};
    expected[4] = 0x01;
    QCOMPARE(transmission.GetRemovedGears(), expected);

    // The same removal ended with OK does reach the mask, so it was Cancel that kept it unchanged
    // above. Row 0 is gear 1 in auxiliary 1, bit 0 of byte 0, and it joins the bit already set for
    // gear 5.
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CGearsDialog*>(modal);
        QVERIFY(dialog);
        removeRow(*dialog, 0);
        dialog->Controls().buttons->button(QDialogButtonBox::Ok)->click();
    });
    transmission.EditRemovedGears(chooser);
    expected[0] = 0x01;
    QCOMPARE(transmission.GetRemovedGears(), expected);
}

TORVANE_TEST_CLASS(TestGearsDialog)
#include "test_gears_dialog.moc"
