// The welcome dialog: "Continue" sets the welcome flag from "Don't display
// this welcome screen again"; the close box and Escape leave it; the ">"
// buttons run their commands while the dialog stays open.
#include "app/welcome_dialog.h"
#include "foundation/current_user.h"
#include "shots.h"
#include "test_classes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Each test builds its own user and dialog and calls show() rather than exec(), so the test
// function keeps control and can click, press keys and read the outcome in turn. Qt Test pairs
// welcomeFlag with welcomeFlag_data by name and runs it once per row. The user is declared before
// the dialog that refers to it, so the dialog is destroyed first.
class TestWelcomeDialog : public QObject {
    Q_OBJECT
private slots:
    void welcomeFlag_data();
    void welcomeFlag();
    void shortcutsRunTheirCommands();
    void centredOnTheScreenWhateverItsParent();
    void shots();
};

void TestWelcomeDialog::welcomeFlag_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("dontShowAgain");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("after");
    QTest::newRow("Continue") << true << false << "Continue" << true;
    QTest::newRow("Continue, don't show again") << true << true << "Continue" << false;
    // With the flag false at the start and the box left clear, Continue must write true: it sets
    // the flag both ways, not just to false.
    QTest::newRow("Continue turns it back on") << false << false << "Continue" << true;
    QTest::newRow("Enter is Continue") << true << true << "Enter" << false;
    // This row and the next tick the box yet expect true, so they fail if the flag is written at
    // the tick instead of at Continue.
    QTest::newRow("close box leaves it") << true << true << "close" << true;
    QTest::newRow("Escape leaves it") << true << true << "Escape" << true;
}

void TestWelcomeDialog::welcomeFlag()
{
    QFETCH(bool, before);
    QFETCH(bool, dontShowAgain);
    QFETCH(QString, end);
    QFETCH(bool, after);
    CCurrentUser user;
    user.m_ShowWelcome = before;
    CWelcome dialog(user);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Welcome to Torvane"));
    // The box must start clear even when the flag is already false, because the click below
    // toggles it.
    QVERIFY(!dialog.DontShowAgainCheck()->isChecked());
    QVERIFY(dialog.ContinueButton()->isDefault());
    if (dontShowAgain)
        dialog.DontShowAgainCheck()->click();
    // An end that matches none of the three names falls through to close(), so a new way of ending
    // needs its own branch here.
    if (end == "Continue")
        dialog.ContinueButton()->click();
    else if (end == "Enter")
        QTest::keyClick(&dialog, Qt::Key_Return);
    else if (end == "Escape")
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(user.m_ShowWelcome, after);
}

void TestWelcomeDialog::shortcutsRunTheirCommands()
{
    CCurrentUser user;
    CWelcome dialog(user);
    // Unconnected, the buttons do nothing.
    dialog.CustomerButton()->click();
    QStringList ran;
    dialog.SetCustomerCommand([&ran] { ran.append("customer"); });
    dialog.SetOpenConfigurationCommand([&ran] { ran.append("open"); });
    dialog.show();
    dialog.CustomerButton()->click();
    dialog.OpenConfigurationButton()->click();
    QCOMPARE(ran, QStringList({"customer", "open"}));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.CustomerButton()->text(), QStringLiteral(">"));

    // Each line's mnemonic leads to its button.
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->buddy())
            texts.append(label->text());
    }
    // Sorted so that the comparison does not depend on the order in which the labels were created.
    texts.sort();
    QCOMPARE(texts, QStringList({"&Customers - Select an existing customer or add a new one.",
                                 "&Open Configuration - Open an existing configuration."}));
}

// At start-up the main window behind the dialog has not yet taken its
// maximised size: the dialog stands in the middle of the screen, not of that.
void TestWelcomeDialog::centredOnTheScreenWhateverItsParent()
{
    QWidget frame;
    // Small and in the corner: a dialog centred on this parent would have its middle near (100,
    // 75), far from the screen's.
    frame.setGeometry(0, 0, 200, 150);
    frame.show();
    CCurrentUser user;
    CWelcome dialog(user, &frame);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen(QPoint(0, 0), dialog.screen()->size());
    const QPoint offset = dialog.frameGeometry().center() - screen.center();
    // The allowance covers rounding in the two centres: one pixel off both ways adds up to 2 and
    // passes, 2 and 1 make 3 and fail.
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
}

void TestWelcomeDialog::shots()
{
    CCurrentUser user;
    CWelcome dialog(user);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SaveShot(&dialog, QStringLiteral("welcome"));
}

TORVANE_TEST_CLASS(TestWelcomeDialog)
#include "test_welcome_dialog.moc"
