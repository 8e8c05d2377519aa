// Options: the check box shows the user's welcome flag; OK sets the flag from
// it, Cancel and Escape leave the flag.
#include "app/general_options_dialog.h"
#include "foundation/current_user.h"
#include "shots.h"
#include "test_classes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

// Takes each data row through one life of the dialog: the flag is set on a local user, the box is
// clicked if the row says so, the dialog is closed in the way the row names, and the flag is
// compared with the expected value. The dialog is opened with show(), so the test goes straight on
// and works it without a modal callback.
class TestGeneralOptionsDialog : public QObject {
    Q_OBJECT
private slots:
    void welcomeFlag_data();
    void welcomeFlag();
    void shots();
};

void TestGeneralOptionsDialog::welcomeFlag_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("after");
    // The box closes at "before", reversed if "toggle" is set. With true and true it closes
    // unchecked: OK then stores false, while Cancel leaves true.
    QTest::newRow("OK unchanged") << true << false << "OK" << true;
    QTest::newRow("unchecked and OK") << true << true << "OK" << false;
    QTest::newRow("checked and OK") << false << true << "OK" << true;
    QTest::newRow("unchecked and Cancel") << true << true << "Cancel" << true;
    QTest::newRow("checked and Escape") << false << true << "Escape" << false;
    QTest::newRow("Enter is OK") << true << true << "Enter" << false;
}

void TestGeneralOptionsDialog::welcomeFlag()
{
    QFETCH(bool, before);
    QFETCH(bool, toggle);
    QFETCH(QString, end);
    QFETCH(bool, after);
    // Declared before the dialog and so destroyed after it, since the dialog writes the flag back
    // to this object.
    CCurrentUser user;
    user.m_ShowWelcome = before;
    CGeneralOptionsDialog dialog(user);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
    QCOMPARE(dialog.WelcomeCheck()->text(), QStringLiteral("&Display the Welcome dialog at start-up"));
    QCOMPARE(dialog.WelcomeCheck()->isChecked(), before);
    if (toggle)
        dialog.WelcomeCheck()->click();
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    // A new way of closing needs a branch of its own, because any word other than these three ends
    // in the Return key.
    if (end == "OK")
        buttons->button(QDialogButtonBox::Ok)->click();
    else if (end == "Cancel")
        buttons->button(QDialogButtonBox::Cancel)->click();
    else if (end == "Escape")
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(user.m_ShowWelcome, after);
}

void TestGeneralOptionsDialog::shots()
{
    CCurrentUser user;
    CGeneralOptionsDialog dialog(user);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SaveShot(&dialog, QStringLiteral("options"));
}

TORVANE_TEST_CLASS(TestGeneralOptionsDialog)
#include "test_general_options_dialog.moc"
