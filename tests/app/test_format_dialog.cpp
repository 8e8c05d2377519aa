// Customize Views: the dialog shows the main window's choices, "All Charts"
// sets all eleven, OK stores them in the main window, Apply followed by
// Cancel (or Escape) stores nothing.
#include "app/format_dialog.h"
#include "app/main_frame.h"
#include "modal.h"
#include "shots.h"
#include "test_classes.h"
#include "uikit/command_ids.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

// Drives the dialog in two ways: directly, to see what it loads, and through the frame's command,
// to see what reaches the frame's formats. In the second way a test hands over a step that works
// the open dialog and has to close it, because the checks on the frame come after the command
// returns. Combos are addressed by slot, the position of a view in CFormatChoices::Views(); slotOf
// finds that position and gives the size of the list for a view that is not in it.
std::size_t slotOf(ViewFormat view)
{
    const auto& views = CFormatChoices::Views();
    return static_cast<std::size_t>(std::find(views.begin(), views.end(), view) - views.begin());
}

QPushButton* dialogButton(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox*>()->button(which);
}

// Runs Customize > Format on the frame, with step driving the dialog.
void runFormatCommand(CMainFrame& frame, std::function<void(CFormatDialog*)> step)
{
    // Tells whether the step was reached at all: without it, a command that opened no dialog would
    // pass every check written inside the step.
    bool ran = false;
    // Registered before the trigger, because the modal dialog holds the command until it is closed
    // and nothing after the trigger could reach it.
    WhenModal([&ran, step](QWidget* modal) {
        auto* dialog = qobject_cast<CFormatDialog*>(modal);
        QVERIFY(dialog);
        ran = true;
        step(dialog);
    });
    frame.Command(ID_CUSTOMIZE_FORMAT)->trigger();
    QVERIFY(ran);
}

} // namespace

class TestFormatDialog : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheFrameChoices();
    void allChartsTableSetsTheElevenAndLeavesTheOtherTwo();
    void applyThenCancelChangesNothing_data();
    void applyThenCancelChangesNothing();
    void eachComboDecidesItsOwnView();
    void shots();
};

void TestFormatDialog::opensWithTheFrameChoices()
{
    CViewFormats formats;
    formats.Set(ViewFormat::Acceleration, CViewFormats::TABLE);
    // Two views differ from the rest, so a combo wired to the wrong slot shows the wrong index.
    formats.Set(ViewFormat::GearShiftSummary, CViewFormats::TABLE);
    CFormatDialog dialog;
    dialog.LoadChoices(formats);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Customize Views"));
    for (std::size_t slot = 0; slot < CFormatChoices::COUNT; ++slot) {
        QComboBox* combo = dialog.Combo(slot);
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("Chart"));
        QCOMPARE(combo->itemText(1), QStringLiteral("Table"));
        const ViewFormat view = CFormatChoices::Views()[slot];
        const bool table = view == ViewFormat::Acceleration || view == ViewFormat::GearShiftSummary;
        QCOMPARE(combo->currentIndex(), table ? 1 : 0);
    }
    // With two tables among charts, neither entry would be true of all the views, and the combo
    // has no current item.
    QCOMPARE(dialog.AllChartsCombo()->currentIndex(), -1);
    QVERIFY(dialogButton(&dialog, QDialogButtonBox::Ok)->isDefault());
}

void TestFormatDialog::allChartsTableSetsTheElevenAndLeavesTheOtherTwo()
{
    CMainFrame frame;
    // Both are set outright, so the checks after OK do not rest on the frame's defaults and would
    // show "All Charts" spilling over to views outside the dialog's list.
    frame.ViewFormats().Set(ViewFormat::TimeSpeedRpm, CViewFormats::CHART);
    frame.ViewFormats().Set(ViewFormat::PerformanceCurves, CViewFormats::CHART);
    runFormatCommand(frame, [](CFormatDialog* dialog) {
        dialog->AllChartsCombo()->setCurrentIndex(1);
        for (std::size_t slot = 0; slot < CFormatChoices::COUNT; ++slot)
            QCOMPARE(dialog->Combo(slot)->currentIndex(), 1);
        dialogButton(dialog, QDialogButtonBox::Ok)->click();
    });
    for (ViewFormat view : CFormatChoices::Views())
        QCOMPARE(frame.ViewFormats().Get(view), CViewFormats::TABLE);
    QVERIFY(frame.ViewFormats().OpensTable(ViewFormat::IdleFuel));
    QCOMPARE(frame.ViewFormats().Get(ViewFormat::TimeSpeedRpm), CViewFormats::CHART);
    QCOMPARE(frame.ViewFormats().Get(ViewFormat::PerformanceCurves), CViewFormats::CHART);

    // Opened again, the dialog shows what OK stored.
    runFormatCommand(frame, [](CFormatDialog* dialog) {
        for (std::size_t slot = 0; slot < CFormatChoices::COUNT; ++slot)
            QCOMPARE(dialog->Combo(slot)->currentIndex(), 1);
        dialog->reject();
    });
}

void TestFormatDialog::applyThenCancelChangesNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void TestFormatDialog::applyThenCancelChangesNothing()
{
    QFETCH(bool, escape);
    CMainFrame frame;
    // Gives the step a change in each direction: Acceleration goes from chart to table and
    // Startability from table to chart.
    frame.ViewFormats().Set(ViewFormat::Startability, CViewFormats::TABLE);
    // A copy by value: ViewFormats() gives access to the frame's own object, and a reference would
    // compare that object with itself at the end.
    const CViewFormats before = frame.ViewFormats();
    runFormatCommand(frame, [escape](CFormatDialog* dialog) {
        dialog->Combo(slotOf(ViewFormat::Acceleration))->setCurrentIndex(1);
        dialog->Combo(slotOf(ViewFormat::Startability))->setCurrentIndex(0);
        dialog->ApplyButton()->click();
        QVERIFY(dialog->isVisible());
        // Shows that Apply did take the new choice into the dialog, so the unchanged frame at the
        // end is not owed to an Apply that did nothing.
        QCOMPARE(dialog->Choices().Get(slotOf(ViewFormat::Acceleration)), CViewFormats::TABLE);
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialogButton(dialog, QDialogButtonBox::Cancel)->click();
    });
    QVERIFY(frame.ViewFormats() == before);
}

void TestFormatDialog::eachComboDecidesItsOwnView()
{
    for (std::size_t slot = 0; slot < CFormatChoices::COUNT; ++slot) {
        // A new frame for each slot, so that no table chosen in an earlier round is still set.
        CMainFrame frame;
        runFormatCommand(frame, [slot](CFormatDialog* dialog) {
            dialog->Combo(slot)->setCurrentIndex(1);
            dialogButton(dialog, QDialogButtonBox::Ok)->click();
        });
        // Starts from the defaults and changes one view. For slot 0 only Views()[0] is a table,
        // and comparing the whole set also catches a combo that alters a second view.
        CViewFormats expected;
        expected.Set(CFormatChoices::Views()[slot], CViewFormats::TABLE);
        // The slot number is the failure message, since a loop has no data row name to tell which
        // combo failed.
        QVERIFY2(frame.ViewFormats() == expected, QByteArray::number(int(slot)).constData());
    }
}

void TestFormatDialog::shots()
{
    CFormatDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SaveShot(&dialog, QStringLiteral("customize_views"));
}

TORVANE_TEST_CLASS(TestFormatDialog)
#include "test_format_dialog.moc"
