// The Details dialog: OK checks name, company and a name that a user already
// has, in that order, and puts the focus on the first field that fails; the
// zip code and phone number boxes take only their characters; every box
// holds a number of characters, not bytes; Cancel keeps the preset values.
#include "people/user_details_dialog.h"
#include "test_classes.h"

#include "people_test_support.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <memory>

using Field = CUserDetails::Field;

// Puts the enum into Qt's meta-type system, which carries it through the addColumn<Field> and
// QFETCH(Field) of the data tables. The macro belongs at global scope, so it stands before the
// unnamed namespace.
Q_DECLARE_METATYPE(CUserDetails::Field)

namespace {

// Finds the button box by its type among the dialog's children. The pointer is used unchecked, so
// the dialog must hold a QDialogButtonBox with an OK button.
QPushButton* OkButton(const QDialog& dialog)
{
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

// Types text into a box key by key; '\b' is the Backspace key.
void Type(QLineEdit* edit, const QString& text)
{
    // Real key events go through the box's own key and input checks, as a user's typing does,
    // where setText() would skip a validator. The loop goes by UTF-16 unit, which suits the ASCII
    // texts typed here but would split a character outside the BMP in two.
    for (const QChar c : text) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QString(c));
    }
}

} // namespace

// QTest pairs each slot with the _data slot of the same name and runs it once per row, with init()
// and cleanup() around every run, so no row sees what another one left. A Q_OBJECT class declared
// in a .cpp file also needs the .moc include at the end of the file.
class TestUserDetailsDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void okChecksInOrder_data();
    void okChecksInOrder();
    void okGivesTheEnteredValues();
    void cancelKeepsThePresetValues();
    void zipCodeBoxTakesAZipPlusFour_data();
    void zipCodeBoxTakesAZipPlusFour();
    void phoneNumberBoxTakesItsCharacters_data();
    void phoneNumberBoxTakesItsCharacters();
    void boxesHoldCharactersNotBytes_data();
    void boxesHoldCharactersNotBytes();
    void everyBoxIsReachedByKeyboardInOrder();

private:
    // Owns the people whose users each dialog is given. The dialogs are locals of the test slots,
    // so they are gone before cleanup() releases the folder.
    std::unique_ptr<CPeopleFolder> m_Folder;
};

void TestUserDetailsDialog::init()
{
    m_Folder = std::make_unique<CPeopleFolder>();
    // A folder that does not load fails the run here, and QTest then skips the test function
    // instead of running it on missing users.
    QVERIFY(m_Folder->Loaded());
}

void TestUserDetailsDialog::cleanup()
{
    // Releases the folder between runs. Left to the assignment in init(), the old folder would
    // still be alive while the new one is being built.
    m_Folder.reset();
}

void TestUserDetailsDialog::okChecksInOrder_data()
{
    // The name the dialog is opened with; it must still be in m_Name whenever OK is refused.
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("message"); // empty: the dialog closes with OK
    QTest::addColumn<Field>("focus");

    // Both fields are wrong here, and only the message about the name is expected, which pins the
    // order of the checks.
    QTest::newRow("empty name before empty company") << ""
                                                     << ""
                                                     << ""
                                                     << "Please enter a name." << Field::Name;
    QTest::newRow("empty company") << ""
                                   << "Zoe"
                                   << ""
                                   << "Please enter a company name." << Field::Company;
    QTest::newRow("a user's name") << ""
                                   << "plain"
                                   << "Z Co"
                                   << "This name has already been used." << Field::Name;
    // The comparison ignores case, and a preset name excuses only itself: a dialog opened for
    // "guest" may not take the name of the user "Metric".
    QTest::newRow("a user's name in another case") << "guest"
                                                   << "METRIC"
                                                   << "Z Co"
                                                   << "This name has already been used." << Field::Name;
    // A user may change the case of their own name: "METRIC" matches the user "Metric", but that
    // is the preset, so it does not count as used.
    QTest::newRow("the preset name in another case") << "Metric"
                                                     << "METRIC"
                                                     << "Z Co"
                                                     << "" << Field::None;
    QTest::newRow("a new name") << ""
                                << "Zoe"
                                << "Z Co"
                                << "" << Field::None;
    // Only users are searched for a used name, so one that belongs to a customer is free.
    QTest::newRow("a customer's name is no user's") << ""
                                                    << "Anna"
                                                    << "Z Co"
                                                    << "" << Field::None;
}

void TestUserDetailsDialog::okChecksInOrder()
{
    QFETCH(QString, preset);
    QFETCH(QString, name);
    QFETCH(QString, company);
    QFETCH(QString, message);
    QFETCH(Field, focus);

    // Nothing hands the sink to the dialog, so it has to exist before OK is clicked for the
    // messages to land in it.
    CAnsweringSink sink;
    CUserDetailsDialog dialog(m_Folder->Users());
    dialog.SetDetails(preset.toStdString(), "Title", MakeAddress("", "Ames"));
    dialog.GetEdit(Field::Name)->setText(name);
    dialog.GetEdit(Field::Company)->setText(company);
    dialog.show();
    // Parks the focus on a box that no row expects. Focus found later on the name or company box
    // must then have been put there by the OK check.
    dialog.GetEdit(Field::Phone)->setFocus();
    QTest::mouseClick(OkButton(dialog), Qt::LeftButton);

    if (message.isEmpty()) {
        QVERIFY(sink.Messages().empty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        // The name is stored as typed: after the preset "Metric", m_Name holds "METRIC".
        QCOMPARE(QString::fromStdString(dialog.m_Name), name);
        return;
    }
    // Exactly one message, even where two fields are wrong: the checks stop at the first failure.
    QCOMPARE(sink.Messages().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(sink.Messages()[0].text), message);
    QVERIFY(dialog.isVisible());
    // focusWidget() gives the dialog's own focus child even when its window is not the active one,
    // which hasFocus() would require.
    QCOMPARE(dialog.focusWidget(), dialog.GetEdit(focus));
    // The failing text is selected, so the next key replaces it. Only the rows with a used name
    // prove this; in the empty rows both sides are empty strings.
    QCOMPARE(dialog.GetEdit(focus)->selectedText(), dialog.GetEdit(focus)->text());
    // A refused OK leaves the members alone; the typed name is taken over only once all the checks
    // have passed.
    QCOMPARE(QString::fromStdString(dialog.m_Name), preset);
}

void TestUserDetailsDialog::okGivesTheEnteredValues()
{
    CAnsweringSink sink;
    CUserDetailsDialog dialog(m_Folder->Users());
    CAddress preset;
    preset.m_Lines[4] = "kept";
    dialog.SetDetails("", "", preset);
    // One text per entry of CUserDetails::FIELDS, in the same order. The loop below runs to the
    // size of FIELDS, so a field added there needs a text here, or the loop reads past the end of
    // this array.
    const char* typed[] = {"Zoe",  "Buyer", "Zed Co",     "1 Elm",         "Suite 2",
                           "Ames", "IA",    "50010-1234", "(515) 555-0100"};
    for (std::size_t i = 0; i < std::size(CUserDetails::FIELDS); ++i)
        dialog.GetEdit(CUserDetails::FIELDS[i])->setText(QString::fromUtf8(typed[i]));
    dialog.show();
    // The key goes to the dialog itself, not to the button, so this also proves that Return
    // reaches OK.
    QTest::keyClick(&dialog, Qt::Key_Return); // OK is the default button

    QVERIFY(sink.Messages().empty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_Name, std::string("Zoe"));
    QCOMPARE(dialog.m_Title, std::string("Buyer"));
    const CAddress expected{
        {"Zed Co", "1 Elm", "Suite 2", "Ames", "kept", "IA", "50010-1234", "(515) 555-0100"}};
    QCOMPARE(dialog.GetAddress().GetLines(), expected.GetLines());
}

void TestUserDetailsDialog::cancelKeepsThePresetValues()
{
    CAnsweringSink sink;
    CUserDetailsDialog dialog(m_Folder->Users());
    dialog.SetDetails("Metric", "Engineer", MakeAddress("Metric Works", "Portland"));
    // Shows that the preset reached the boxes, so the edit that follows really departs from it.
    QCOMPARE(dialog.GetEdit(Field::Company)->text(), QStringLiteral("Metric Works"));
    dialog.show();
    // An empty name would fail the checks of OK. No message may appear, as Cancel leaves without
    // checking.
    dialog.GetEdit(Field::Name)->setText(QString());
    // QDialog treats Escape as reject(), the same way out as the Cancel button.
    QTest::keyClick(&dialog, Qt::Key_Escape);

    QVERIFY(sink.Messages().empty());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.m_Name, std::string("Metric"));
    QCOMPARE(dialog.m_Title, std::string("Engineer"));
    QCOMPARE(dialog.GetAddress(), MakeAddress("Metric Works", "Portland"));
}

void TestUserDetailsDialog::zipCodeBoxTakesAZipPlusFour_data()
{
    // Put in with setText(), so it can hold characters that the box would refuse from the
    // keyboard.
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("five digits, a dash, four digits") << ""
                                                      << "12345-6789"
                                                      << "12345-6789";
    // A dash is taken only as the sixth character. After "1234" it comes too early and is dropped;
    // after "123456" it comes too late.
    QTest::newRow("a dash after four") << ""
                                       << "1234-"
                                       << "1234";
    QTest::newRow("a dash first") << ""
                                  << "-1"
                                  << "1";
    QTest::newRow("a dash after six") << ""
                                      << "123456-"
                                      << "123456";
    // The first dash makes the text six characters long, so the second no longer follows exactly
    // five.
    QTest::newRow("a second dash") << ""
                                   << "12345--"
                                   << "12345-";
    // Refused keys are dropped one by one and the rest go on: a, b, + and the full stop vanish,
    // while 1, 2, the space and 3 stay, giving "12 3".
    QTest::newRow("letters and signs") << ""
                                       << "a1b+2 3."
                                       << "12 3";
    // The rule looks at the present text, not at the keys pressed so far: Backspace cuts "123456"
    // to "12345", and the dash then fits.
    QTest::newRow("back to five") << "123456"
                                  << "\b-"
                                  << "12345-";
    // The last letter takes two bytes in UTF-8. Counted in bytes the text would be six long and
    // the dash refused; counted in characters it is five.
    QTest::newRow("five characters, six bytes")
        << QString::fromUtf8("1234\u00e9") << "-" << QString::fromUtf8("1234\u00e9-");
}

void TestUserDetailsDialog::zipCodeBoxTakesAZipPlusFour()
{
    QFETCH(QString, preset);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    CUserDetailsDialog dialog(m_Folder->Users());
    QLineEdit* zip = dialog.GetEdit(Field::Zip);
    // setText() leaves the cursor at the end, so the typed keys are appended to the preset.
    zip->setText(preset);
    Type(zip, typed);
    QCOMPARE(zip->text(), shown);
}

void TestUserDetailsDialog::phoneNumberBoxTakesItsCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("international") << "+1 (515) 555-0100"
                                   << "+1 (515) 555-0100";
    // The letters go but both dashes stay, as this box sets no rule for where a dash may stand.
    QTest::newRow("letters") << "555-CALL-NOW"
                             << "555--";
    QTest::newRow("other signs") << "1.2/3#4*"
                                 << "1234";
    // Backspace has to pass the filter too: "5556" becomes "555", and the 7 makes it "5557".
    QTest::newRow("backspace") << "5556\b7"
                               << "5557";
}

void TestUserDetailsDialog::phoneNumberBoxTakesItsCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    CUserDetailsDialog dialog(m_Folder->Users());
    Type(dialog.GetEdit(Field::Phone), typed);
    QCOMPARE(dialog.GetEdit(Field::Phone)->text(), shown);
    // The other boxes take anything.
    Type(dialog.GetEdit(Field::State), QStringLiteral("N.Y."));
    // The letters and full stops that the phone number box refuses are taken here, so its filter
    // is not shared by all boxes.
    QCOMPARE(dialog.GetEdit(Field::State)->text(), QStringLiteral("N.Y."));
}

void TestUserDetailsDialog::boxesHoldCharactersNotBytes_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("character");
    // How many characters the box keeps, whatever their size in bytes.
    QTest::addColumn<int>("held");

    QTest::newRow("name, ASCII") << Field::Name << "a" << 30;
    // A limit of 30 bytes would stop after 15 of these.
    QTest::newRow("name, two bytes each") << Field::Name << QString::fromUtf8("\u00e9") << 30;
    QTest::newRow("title, three bytes each") << Field::Title << QString::fromUtf8("\u20ac") << 30;
    // This character takes two UTF-16 units, and QLineEdit's own maximum length counts units: a
    // plain limit of 30 would hold 15. The box must hold 30 characters, which are 60 units.
    QTest::newRow("name, outside the BMP") << Field::Name << QString::fromUtf8("\U0001D11E") << 30;
    QTest::newRow("company") << Field::Company << QString::fromUtf8("\u00df") << 40;
    QTest::newRow("address 1") << Field::Address1 << "a" << 40;
    QTest::newRow("address 2") << Field::Address2 << "a" << 40;
    QTest::newRow("city") << Field::City << "a" << 40;
    QTest::newRow("state") << Field::State << "a" << 20;
    QTest::newRow("zip code") << Field::Zip << "1" << 20;
    QTest::newRow("phone number") << Field::Phone << "1" << 20;
}

void TestUserDetailsDialog::boxesHoldCharactersNotBytes()
{
    QFETCH(Field, field);
    QFETCH(QString, character);
    QFETCH(int, held);
    CUserDetailsDialog dialog(m_Folder->Users());
    QLineEdit* edit = dialog.GetEdit(field);
    // Offers five more than fit, which must all be refused. Each insert() passes a whole
    // character, so a surrogate pair stays together where Type() would split it.
    for (int i = 0; i < held + 5; ++i)
        edit->insert(character);
    // Comparing the text and not its length also catches half a pair left at the end.
    QCOMPARE(edit->text(), character.repeated(held));
}

void TestUserDetailsDialog::everyBoxIsReachedByKeyboardInOrder()
{
    CUserDetailsDialog dialog(m_Folder->Users());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Details"));
    // In the order of FIELDS. The letter after each & is its Alt shortcut and must be unique in
    // the dialog: the city uses its i because the company name has the C.
    const char* labels[] = {"&Name:", "&Title:", "&Company Name:", "Address &1:",   "Address &2:",
                            "C&ity:", "&State:", "&Zip Code:",     "&Phone Number:"};
    auto* form = dialog.findChild<QFormLayout*>();
    for (std::size_t i = 0; i < std::size(CUserDetails::FIELDS); ++i) {
        auto* label = qobject_cast<QLabel*>(form->labelForField(dialog.GetEdit(CUserDetails::FIELDS[i])));
        QVERIFY(label);
        QCOMPARE(label->text(), QString::fromUtf8(labels[i]));
        // The shortcut in a label moves the focus only to the label's buddy, so the right text
        // alone would not be enough.
        QCOMPARE(label->buddy(), dialog.GetEdit(CUserDetails::FIELDS[i]));
    }

    // Tab goes top to bottom, then to the buttons.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.focusWidget(), dialog.GetEdit(Field::Name));
    QList<QWidget*> order;
    QWidget* widget = dialog.GetEdit(Field::Name);
    // Follows the focus chain from the name box until ten Tab stops are found, nine boxes and one
    // button. The chain is a ring, so the cap of 20 steps ends the walk if there are fewer.
    for (int i = 0; i < 20 && order.size() < 10; ++i) {
        // The chain also runs through widgets that Tab skips, such as the labels.
        if (widget->focusPolicy() & Qt::TabFocus)
            order.append(widget);
        widget = widget->nextInFocusChain();
    }
    for (std::size_t i = 0; i < std::size(CUserDetails::FIELDS); ++i)
        QCOMPARE(order[qsizetype(i)], dialog.GetEdit(CUserDetails::FIELDS[i]));
    // The tenth stop must be some button; which one comes first is left open.
    QVERIFY(qobject_cast<QPushButton*>(order[9]));
    QVERIFY(OkButton(dialog)->isDefault());
}

TORVANE_TEST_CLASS(TestUserDetailsDialog)
#include "test_user_details_dialog.moc"
