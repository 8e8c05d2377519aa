// The "Login" box: the disclaimer, the limits of name and code (in
// characters, an emoji counting two) with every code a login takes held
// whole, the unseen code, the name's focus, OK and Cancel, and the Qt login
// prompts that show it again with the attempt before.
#include "foundation/address.h"
#include "people/accounts/access_codes.h"
#include "people/login_dialog.h"
#include "people/qt_login_prompts.h"
#include "test_classes.h"

#include "dialog_checks.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

namespace {

// Runs act on the login box once it is the active modal window.
void WhenLoginShows(const std::function<void(CLoginDialog&)>& act)
{
    // Call this before the blocking call that opens the box: the timer waits in the event queue
    // and fires inside the modal loop. The lambda copies act because the caller's temporary is
    // gone by then.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<CLoginDialog*>(QApplication::activeModalWidget());
        // A null cast fails the test and returns from the lambda, so act never gets a null dialog.
        QVERIFY(dialog);
        act(*dialog);
    });
}

// Types text key by key, a character beyond the Basic Multilingual Plane as
// one key; QTest::keyClicks takes Latin-1 letters only.
void TypeText(QWidget* field, const QString& text)
{
    // toUcs4 joins surrogate pairs, so U+1F69A, which takes two QChars in a QString, gives one
    // pass and one key press rather than two halves.
    for (const char32_t c : text.toUcs4()) {
        const QString key = QString::fromUcs4(&c, 1);
        // The line edit inserts the text the event carries, so the key code can stay unknown for
        // characters no key stands for.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        // sendEvent delivers at once, which lets the event live on the stack and means the field
        // is up to date when the loop goes on.
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(field, &release);
    }
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot it
// is named after, which then runs once per row. The tests build their own dialog or prompts, so
// none depends on what another left behind.
class TestLoginDialog : public QObject {
    Q_OBJECT
private slots:
    void showsTheDisclaimerAndLabels();
    void fieldsStopAtTheirLimit_data();
    void fieldsStopAtTheirLimit();
    void theCodeBoxHoldsWholeWhatALoginTakes_data();
    void theCodeBoxHoldsWholeWhatALoginTakes();
    void theCodeIsNotShownAndTheNameHasTheFocus();
    void okIsTheDefaultAndEscapeCancels();
    void promptsShowTheAttemptBeforeAndReturnTheNewOne();
    void cancelledPromptsKeepWhatWasThere();
};

void TestLoginDialog::showsTheDisclaimerAndLabels()
{
    CLoginDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Login"));
    auto* group = dialog.findChild<QGroupBox*>();
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral("Disclaimer"));
    QCOMPARE(dialog.Disclaimer()->parentWidget(), group);
    // The line breaks are part of what is checked: the label's text is split at each newline, so
    // moving one word to another line fails the test.
    const QStringList expected = {
        "The vehicle performance and fuel economy data is",
        "an estimate for the specified vehicle and power train",
        "based on the simulation of vehicle and power train",
        "components for certain conditions. Since vehicle or",
        "power train performance variations and operation",
        "conditions can cause actual vehicle performance and",
        "fuel economy to vary, Varnholt Derovu Corporation does",
        "not represent and hereby disclaims that, under all",
        "conditions, the actual vehicle will achieve the",
        "indicated performance or fuel economy.",
    };
    QCOMPARE(dialog.Disclaimer()->text().split(QLatin1Char('\n')), expected);
    // Alignment is a set of flags, so this asks only for horizontal centring and leaves the
    // vertical part open.
    QVERIFY(dialog.Disclaimer()->alignment() & Qt::AlignHCenter);
    QCOMPARE(dialog.Disclaimer()->textFormat(), Qt::PlainText);

    QLabel* name = BuddyLabelOf(&dialog, dialog.NameEdit());
    QLabel* password = BuddyLabelOf(&dialog, dialog.PasswordEdit());
    QVERIFY(name && password);
    // The ampersand marks the mnemonic, which makes Alt+N and Alt+P jump to the label's buddy
    // field, as the focus test relies on.
    QCOMPARE(name->text(), QStringLiteral("&Name:"));
    QCOMPARE(password->text(), QStringLiteral("&Password:"));
}

void TestLoginDialog::fieldsStopAtTheirLimit_data()
{
    QTest::addColumn<bool>("password");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    const QString umlauts = QString(31, QChar(0x00FC)); // two bytes each in UTF-8
    const QString euros = QString(31, QChar(0x20AC));   // three bytes each
    // One character over the limit of 30 is enough to show the cut. The two-byte and three-byte
    // rows keep 30 characters as well, 60 and 90 bytes in UTF-8, so a limit counted in bytes would
    // fail them.
    QTest::newRow("name, plain") << false << QString(31, QLatin1Char('a')) << QString(30, QLatin1Char('a'));
    QTest::newRow("name, two-byte") << false << umlauts << umlauts.left(30);
    QTest::newRow("name, three-byte") << false << euros << euros.left(30);
    // The text is 32 characters long: 26 up to and including the last space, then six euro signs.
    // Cutting at 30 keeps four of them.
    const QString mixed =
        QStringLiteral("J\u00FCrgen M\u00FCller-L\u00FCdenscheid \u20AC\u20AC\u20AC\u20AC\u20AC\u20AC");
    QTest::newRow("name, mixed") << false << mixed << mixed.left(30);
    QTest::newRow("code") << true << QStringLiteral("abcdefghijk") << QStringLiteral("abcdefghij");
    QTest::newRow("code, two-byte") << true << QString(11, QChar(0x00E9)) << QString(10, QChar(0x00E9));
}

void TestLoginDialog::fieldsStopAtTheirLimit()
{
    QFETCH(bool, password);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    CLoginDialog dialog;
    dialog.show();
    // Exposure is enough here because TypeText sends its events straight to the field, whatever
    // has the focus.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit* field = password ? dialog.PasswordEdit() : dialog.NameEdit();
    TypeText(field, typed);
    QCOMPARE(field->text(), kept);
    const std::string utf8 = password ? dialog.GetPassword() : dialog.GetName();
    // The getters return UTF-8 and fromStdString decodes UTF-8, so a character lost or damaged on
    // the way out shows up as a difference.
    QCOMPARE(QString::fromStdString(utf8), kept);
    // A preset is cut to the limit too.
    if (password)
        dialog.SetPassword(typed.toStdString());
    else
        dialog.SetName(typed.toStdString());
    QCOMPARE(field->text(), kept);
}

void TestLoginDialog::theCodeBoxHoldsWholeWhatALoginTakes_data()
{
    // At the box's limit, in characters of one, two, three and four bytes.
    QTest::addColumn<QString>("code");
    // One code point but two UTF-16 units, so five of them fill ten places, as do eight letters
    // and one emoji. Nine letters and one emoji need eleven.
    const QString truck = QString::fromUcs4(U"\U0001F69A");
    QTest::newRow("ten letters") << QStringLiteral("WardenShip");
    QTest::newRow("ten accented") << QString(10, QChar(0x00E9));
    QTest::newRow("ten euro signs") << QString(10, QChar(0x20AC));
    QTest::newRow("five emoji") << truck.repeated(5);
    QTest::newRow("eight letters and an emoji") << QStringLiteral("RatChetU") + truck;
    QTest::newRow("six emoji") << truck.repeated(6);
    QTest::newRow("eight emoji") << truck.repeated(8);
    QTest::newRow("nine letters and an emoji") << QStringLiteral("RatChetUp") + truck;
}

void TestLoginDialog::theCodeBoxHoldsWholeWhatALoginTakes()
{
    // The set-up stores only codes of a length a login takes; each of them
    // must come back from the box whole, typed or preset, and one a login
    // would not take must not.
    QFETCH(QString, code);
    const std::string utf8 = code.toStdString();
    // The expectation comes from the login's own rule instead of a column in the table, so
    // changing that rule without the box's limit, or the reverse, fails a row it affects.
    const bool taken = CAccessCodes::HasAcceptedLength(utf8);
    CLoginDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    TypeText(dialog.PasswordEdit(), code);
    // Comparing two bools checks both directions: an accepted code that was cut fails, and so does
    // a refused code that comes back whole.
    QCOMPARE(dialog.GetPassword() == utf8, taken);
    dialog.SetPassword(utf8);
    QCOMPARE(dialog.GetPassword() == utf8, taken);
}

void TestLoginDialog::theCodeIsNotShownAndTheNameHasTheFocus()
{
    CLoginDialog dialog;
    // The echo mode changes only what is painted; text() still returns the real code, which the
    // prompt tests read.
    QCOMPARE(dialog.PasswordEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.NameEdit()->echoMode(), QLineEdit::Normal);
    dialog.show();
    // focusWidget() is null until one of the application's windows is active, so the wait must
    // come before the focus checks.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.NameEdit());
    QTest::keyClick(&dialog, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.PasswordEdit());
    // The mnemonics reach the fields.
    QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
    // The focus was on the code, so Alt+N has to move it back; Alt+P then has to move it forward
    // again. Neither check can pass on a key that did nothing.
    QCOMPARE(QApplication::focusWidget(), dialog.NameEdit());
    QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), dialog.PasswordEdit());
}

void TestLoginDialog::okIsTheDefaultAndEscapeCancels()
{
    {
        CLoginDialog dialog;
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(dialog.NameEdit(), QStringLiteral("Jane"));
        // The line edit passes Return on to the dialog, which clicks its default button, so this
        // goes through OK and not through a direct accept().
        QTest::keyClick(dialog.NameEdit(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    {
        CLoginDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(dialog.NameEdit(), Qt::Key_Escape);
        // Rejected is 0, also the result of a dialog nobody has answered, so the hidden window is
        // what proves that Escape closed it.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
}

void TestLoginDialog::promptsShowTheAttemptBeforeAndReturnTheNewOne()
{
    CQtLoginPrompts prompts;
    std::string name = "Jane Smith";
    std::string password = "wrong";
    QString shownName;
    QString shownCode;
    // Capturing by reference works because ShowLoginDialog returns only after the box closes,
    // while these locals still exist. The old texts are read before they are overwritten, and
    // accept() ends the modal loop.
    WhenLoginShows([&](CLoginDialog& dialog) {
        shownName = dialog.NameEdit()->text();
        shownCode = dialog.PasswordEdit()->text();
        dialog.PasswordEdit()->setText(QStringLiteral("right"));
        dialog.NameEdit()->setText(QStringLiteral("J\u00FCrgen"));
        dialog.accept();
    });
    QVERIFY(prompts.ShowLoginDialog(name, password));
    QCOMPARE(shownName, QStringLiteral("Jane Smith"));
    QCOMPARE(shownCode, QStringLiteral("wrong"));
    // The strings are passed in as the old attempt and come back as the new one, in UTF-8: U+00FC
    // becomes the bytes C3 BC.
    QCOMPARE(name, std::string("J\xC3\xBCrgen"));
    QCOMPARE(password, std::string("right"));
}

void TestLoginDialog::cancelledPromptsKeepWhatWasThere()
{
    CQtLoginPrompts prompts;
    std::string name = "Jane Smith";
    std::string password = "wrong";
    WhenLoginShows([](CLoginDialog& dialog) {
        // The name is changed before the box is rejected, so a prompt that copied the fields back
        // regardless of the answer would return "Other".
        dialog.NameEdit()->setText(QStringLiteral("Other"));
        dialog.reject();
    });
    QVERIFY(!prompts.ShowLoginDialog(name, password));
    QCOMPARE(name, std::string("Jane Smith"));
    QCOMPARE(password, std::string("wrong"));
}

// The .moc include has to stay below the class: it holds the meta-object code for a Q_OBJECT class
// defined in a .cpp file and needs the full definition first.
TORVANE_TEST_CLASS(TestLoginDialog)
#include "test_login_dialog.moc"
