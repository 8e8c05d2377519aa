// "Simulation Details": the trip asked before a configuration is run, in the
// user's weight unit, with its refused entries, the boxes a command's later
// configurations or an urban route lock, the hidden Regen box, and the
// keyboard.
#include "component_edits.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "model/config.h"
#include "run_dialogs/prepare_sim_dialog.h"
#include "shots.h"
#include "test_classes.h"

#include "dialog_checks.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

} // namespace

// Drives the real dialog through its widgets and checks what comes out of it. Before each test a
// fresh user is installed through the service context; a test that depends on units or access
// level sets them before it builds the dialog. The usual path is to construct with 80000 lb, apply
// locks or a configuration, show, edit the boxes, click OK, then read the result code, the
// recorded messages and Setup(). Weights go into the constructor and come out of Setup() in
// pounds, whatever unit the boxes show.
class TestPrepareSimDialog : public QObject {
    Q_OBJECT

    CCurrentUser m_User;
    // Holds a raw pointer to m_User, so it is declared after the user, and the scope after both:
    // members are destroyed in reverse order.
    CServiceContext m_Context;
    std::unique_ptr<CScopedServiceContext> m_Scope;

    // Preset 0 shows weights in pounds and preset 1 in kilograms. It changes m_User in place, so
    // the pointer already stored in m_Context stays valid.
    void useUnits(int preset, AccessLevel accessLevel = AccessLevel::Administrator)
    {
        m_User.m_Units = CUnitSettings().SetPreset(preset);
        m_User.SetAccessLevel(accessLevel);
    }

private Q_SLOTS:
    // QTest calls this before every test function and again before every data row, so units or
    // access level set by one case do not reach the next.
    void init()
    {
        m_User = CCurrentUser();
        m_User.m_Name = "Tester";
        m_Context.currentUser = &m_User;
        m_Scope = std::make_unique<CScopedServiceContext>(m_Context);
        EnableConfigWarnings(false);
    }
    // Runs after a failed test too, so configuration warnings are switched on again for the test
    // classes that follow.
    void cleanup()
    {
        m_Scope.reset();
        EnableConfigWarnings(true);
    }

    // 80000 lb × 0.45359237 = 36287.3896 kg exactly, so the four decimals shown lose nothing.
    void kilogramUserSeesKilogramsAndOkGivesPounds()
    {
        useUnits(1);
        CPrepareSim dialog(80000.0);
        dialog.show();
        QCOMPARE(dialog.OutboundWeightEdit()->text(), QStringLiteral("36287.3896"));
        QCOMPARE(dialog.ReturnWeightEdit()->text(), QStringLiteral("36287.3896"));
        QCOMPARE(dialog.OutboundUnitLabel()->text(), QStringLiteral("kg"));
        QCOMPARE(dialog.ReturnUnitLabel()->text(), QStringLiteral("kg"));
        QCOMPARE(dialog.StopsEdit()->text(), QStringLiteral("1"));
        QCOMPARE(dialog.PercentIdleEdit()->text(), QStringLiteral("0"));
        QVERIFY(!dialog.RoundTripBox()->isChecked());

        CScopedRecordingSink sink;
        dialog.OkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(sink.Messages().empty());
        // The tolerance leaves room only for floating-point error in the conversion between pounds
        // and kilograms.
        QVERIFY(qAbs(dialog.Setup().m_OutboundWeight - 80000.0) < 1e-9);
        QVERIFY(qAbs(dialog.Setup().m_ReturnWeight - 80000.0) < 1e-9);
        QCOMPARE(dialog.Setup().m_Stops, 1u);
    }

    // The box column is a key that the test maps to a widget; a key other than stops, idle or
    // outbound falls through to the return weight.
    void refusedEntriesKeepTheDialogOpen_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // Each message names its box.
        QTest::newRow("1000 stops")
            << 0 << "stops"
            << "1000"
            << "Number of stops (one way): Please enter an integer between 0 and 999.";
        QTest::newRow("100 % idle") << 0 << "idle"
                                    << "100"
                                    << "Percent Idle Time: Please enter an integer between 0 and 99.";
        // The limits are 4000 and 900000 lb turned into the user's unit: 4000 × 0.45359237 =
        // 1814.36948. So 1814 is just too light, while the later correction to 1814.3695 is just
        // heavy enough.
        QTest::newRow("light outbound in kg")
            << 1 << "outbound"
            << "1814"
            << "Outbound Weight: Please enter a number between 1814.36948 and 408233.133.";
        QTest::newRow("heavy return, round trip")
            << 0 << "return"
            << "900001"
            << "Return Weight: Please enter a number between 4000 and 900000.";
    }
    // Each row enters one bad value, expects a single message and the focus back in that box, then
    // enters a value at or just inside the limit and expects the same dialog to accept it.
    void refusedEntriesKeepTheDialogOpen()
    {
        QFETCH(int, preset);
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, message);
        useUnits(preset);
        CPrepareSim dialog(80000.0);
        dialog.show();
        // A widget has keyboard focus only in an active window, so the hasFocus() check below
        // depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* edit = box == "stops"      ? dialog.StopsEdit()
                          : box == "idle"     ? dialog.PercentIdleEdit()
                          : box == "outbound" ? dialog.OutboundWeightEdit()
                                              : dialog.ReturnWeightEdit();
        // The return weight is checked only for a round trip; without this click OK would accept
        // the 900001.
        if (box == "return")
            dialog.RoundTripBox()->click();
        edit->setText(value);

        CScopedRecordingSink sink;
        dialog.OkButton()->click();
        QVERIFY(dialog.isVisible());
        // A QDialog's result is Rejected until it is closed with another one, so the visibility
        // check above is what shows that the dialog stayed open.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(sink.Messages().size(), size_t(1));
        QCOMPARE(QString::fromStdString(sink.Messages()[0].text), message);
        QTRY_VERIFY(edit->hasFocus());
        // Corrected, the same dialog closes.
        edit->setText(box == "stops" ? "999" : box == "idle" ? "99" : preset ? "1814.3695" : "900000");
        dialog.OkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A one-way trip's return weight box is greyed out; what it holds does
    // not stop OK and is not taken.
    void aOneWayTripIgnoresItsReturnWeight()
    {
        CPrepareSim dialog(80000.0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // setText() also works on a disabled box, which lets the test plant a value the user could
        // not type.
        dialog.ReturnWeightEdit()->setText(QStringLiteral("900001"));
        CScopedRecordingSink sink;
        dialog.OkButton()->click();
        QVERIFY(sink.Messages().empty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The weight given to the constructor stands in for the ignored 900001.
        QCOMPARE(dialog.Setup().m_ReturnWeight, 80000.0);
    }

    // Ticks and unticks the box to see both directions, then ticks it a third time so that OK
    // takes the typed return weight. The 50000 comes back unchanged because the default user works
    // in pounds.
    void returnWeightFollowsRoundTrip()
    {
        CPrepareSim dialog(80000.0);
        dialog.show();
        QVERIFY(dialog.RoundTripBox()->isEnabled());
        QVERIFY(!dialog.ReturnWeightEdit()->isEnabled());
        dialog.RoundTripBox()->click();
        QVERIFY(dialog.ReturnWeightEdit()->isEnabled());
        dialog.RoundTripBox()->click();
        QVERIFY(!dialog.ReturnWeightEdit()->isEnabled());

        dialog.RoundTripBox()->click();
        dialog.ReturnWeightEdit()->setText("50000");
        CScopedRecordingSink sink;
        dialog.OkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.Setup().m_RoundTrip);
        QCOMPARE(dialog.Setup().m_ReturnWeight, 50000.0);
    }

    void laterConfigurationKeepsTheFirstRoundTrip()
    {
        for (const bool first : {true, false}) {
            CPrepareSim dialog(80000.0);
            // The first argument is the tick, the second locks the box against the user.
            dialog.SetRoundTrip(first, true);
            dialog.show();
            QCOMPARE(dialog.RoundTripBox()->isChecked(), first);
            QVERIFY(!dialog.RoundTripBox()->isEnabled());
            // The return weight follows the tick even when the tick itself is locked, so a later
            // configuration of a round trip can still have its own return weight.
            QCOMPARE(dialog.ReturnWeightEdit()->isEnabled(), first);
            QVERIFY(dialog.ExceedSpeedLimitBox()->isEnabled());
            CScopedRecordingSink sink;
            dialog.OkButton()->click();
            QCOMPARE(dialog.Setup().m_RoundTrip, first);
        }
    }

    void urbanRouteLocksTheTrip()
    {
        CPrepareSim dialog(80000.0);
        // The round trip is ticked first, so the checks below show that locking the trip also
        // clears a tick that was already set.
        dialog.SetRoundTrip(true, false);
        dialog.SetTripLocked(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(!dialog.RoundTripBox()->isChecked());
        QVERIFY(!dialog.RoundTripBox()->isEnabled());
        QVERIFY(!dialog.ExceedSpeedLimitBox()->isEnabled());
        QVERIFY(!dialog.PercentIdleEdit()->isEnabled());
        QVERIFY(!dialog.StopsEdit()->isEnabled());
        QVERIFY(!dialog.ReturnWeightEdit()->isEnabled());
        QVERIFY(dialog.OutboundWeightEdit()->isEnabled());
        // The first box that may still be changed has the focus.
        QTRY_VERIFY(dialog.OutboundWeightEdit()->hasFocus());
    }

    // The stored m_SimulateRegen starts at 1 in every row, and the last column is its value after
    // ApplyRegen. Only an administrator's unticked box turns it to 0; for the other levels the box
    // is just as unticked, yet the stored 1 stays.
    void regenBoxIsHiddenAndOnlyTheAdministratorPassesItOn_data()
    {
        QTest::addColumn<AccessLevel>("level");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("simulate");
        QTest::newRow("administrator, data loaded") << AccessLevel::Administrator << true << 1;
        QTest::newRow("administrator, no data") << AccessLevel::Administrator << false << 0;
        QTest::newRow("engineering") << AccessLevel::Engineering << false << 1;
        QTest::newRow("sales") << AccessLevel::Sales << false << 1;
    }
    void regenBoxIsHiddenAndOnlyTheAdministratorPassesItOn()
    {
        QFETCH(AccessLevel, level);
        QFETCH(bool, loaded);
        QFETCH(int, simulate);
        useUnits(0, level);
        CConfig config;
        EditRating(config.GetEngine(), [&](CEngineRating& r) { r.ModelYear = 2010; });
        config.GetRegenSettings().m_RegenDataLoaded = loaded ? 1 : 0;
        config.GetRegenSettings().m_SimulateRegen = 1;

        CPrepareSim dialog(80000.0);
        dialog.SetConfig(&config, "Line Haul");
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Line Haul: Simulation Details"));
        // Checked after show(), because no child of an unshown window is visible and the check
        // would then prove nothing.
        QVERIFY(!dialog.RegenBox()->isVisible());
        QCOMPARE(dialog.RegenBox()->isEnabled(), level == AccessLevel::Administrator);
        QCOMPARE(dialog.RegenBox()->isChecked(), loaded);
        CScopedRecordingSink sink;
        dialog.OkButton()->click();
        dialog.Setup().ApplyRegen(config, level);
        QCOMPARE(int(config.GetRegenSettings().m_SimulateRegen), simulate);
    }

    void keyboard()
    {
        CPrepareSim dialog(80000.0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(dialog.OkButton()->isDefault());
        QCOMPARE(BuddyLabelOf(&dialog, dialog.OutboundWeightEdit())->text(),
                 QStringLiteral("&Outbound Weight:"));
        QCOMPARE(BuddyLabelOf(&dialog, dialog.ReturnWeightEdit())->text(), QStringLiteral("&Return Weight:"));
        QCOMPARE(BuddyLabelOf(&dialog, dialog.PercentIdleEdit())->text(),
                 QStringLiteral("&Percent Idle Time"));
        QCOMPARE(BuddyLabelOf(&dialog, dialog.StopsEdit())->text(),
                 QStringLiteral("&Number of stops (one way)"));
        QCOMPARE(dialog.ExceedSpeedLimitBox()->text(), QStringLiteral("&Exceed Speed Limit"));
        QCOMPARE(dialog.RoundTripBox()->text(), QStringLiteral("Round &Trip"));
        QCOMPARE(dialog.RegenBox()->text(), QStringLiteral("Re&gen"));

        // The tab order runs down the form to the buttons.
        const QList<QWidget*> order{dialog.ExceedSpeedLimitBox(),
                                    dialog.RoundTripBox(),
                                    dialog.OutboundWeightEdit(),
                                    dialog.ReturnWeightEdit(),
                                    dialog.PercentIdleEdit(),
                                    dialog.StopsEdit(),
                                    dialog.OkButton(),
                                    dialog.CancelButton()};
        // The focus chain also holds widgets that Tab skips, so this demands direct neighbours: a
        // widget inserted between two of these breaks the test even if it takes no focus.
        for (int i = 0; i + 1 < order.size(); ++i)
            QCOMPARE(order[i]->nextInFocusChain(), order[i + 1]);

        QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
        // A button's mnemonic clicks it after a short animation.
        QTRY_VERIFY(dialog.RoundTripBox()->isChecked());
        QVERIFY(dialog.ReturnWeightEdit()->isEnabled());
        // A label's mnemonic moves the focus to its buddy at once, so unlike the button above it
        // needs no waiting.
        QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
        QVERIFY(dialog.StopsEdit()->hasFocus());
    }

    void escapeCancelsAndReturnConfirms()
    {
        {
            CPrepareSim dialog(80000.0);
            // exec() blocks, so the key press is queued first and delivered once the dialog's own
            // event loop runs.
            QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
            QCOMPARE(dialog.Setup().m_OutboundWeight, 80000.0);
        }
        {
            CScopedRecordingSink sink;
            CPrepareSim dialog(80000.0);
            QTimer::singleShot(0, &dialog, [&dialog] {
                dialog.StopsEdit()->setFocus();
                dialog.StopsEdit()->setText("3");
                // The key goes to the edit box, not the dialog, to show that Return typed there
                // reaches the default OK button. If the entry were refused, exec() would not
                // return and the test would hang here.
                QTest::keyClick(dialog.StopsEdit(), Qt::Key_Return);
            });
            QCOMPARE(dialog.exec(), int(QDialog::Accepted));
            QCOMPARE(dialog.Setup().m_Stops, 3u);
        }
    }

    // Saves one picture per unit system, with the round trip ticked so that the return weight
    // appears enabled. The width check catches a dialog narrower than its contents need.
    void pictures()
    {
        for (const int preset : {0, 1}) {
            useUnits(preset);
            CPrepareSim dialog(80000.0);
            dialog.SetConfig(nullptr, "Line Haul");
            dialog.SetRoundTrip(true, true);
            dialog.show();
            QVERIFY(dialog.width() >= dialog.minimumSizeHint().width());
            SaveShot(&dialog, preset ? QStringLiteral("trip-metric") : QStringLiteral("trip-english"));
        }
    }
};

TORVANE_TEST_CLASS(TestPrepareSimDialog)
#include "test_prepare_sim_dialog.moc"
