// User Administration: the list opens on the logged-in user, who may change
// only their own details and, with full access, remove only other users; a
// removal takes the user's address along and selects the row before;
// renaming oneself renames the logged-in user too, so that the next logout
// writes under the new name.
#include "foundation/current_user.h"
#include "people/accounts/user_admin.h"
#include "people/user_admin_dialog.h"
#include "people/user_details_dialog.h"
#include "test_classes.h"

#include "people_test_support.h"
#include "shots.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Turns the expected rows into the type that Names() returns, so that QCOMPARE can match whole
// lists, order included.
std::vector<std::string> Strings(const QStringList& list)
{
    std::vector<std::string> out;
    for (const QString& s : list)
        out.push_back(s.toStdString());
    return out;
}

QStringList Rows(const QListWidget& list)
{
    QStringList rows;
    for (int i = 0; i < list.count(); ++i)
        rows.append(list.item(i)->text());
    return rows;
}

// Looks for the exact spelling, case included, and gives -1 for a name that is not listed. Passing
// that to Select clears the selection, so a misspelt name in a test shows up as "nothing selected"
// and not as an error here.
int RowOf(const CUserAdmin& admin, const std::string& name)
{
    const auto& names = admin.Names();
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// Runs work on the Details dialog once its exec() shows it.
void WhenDetailsOpen(std::function<void(CUserDetailsDialog&)> work)
{
    // Must be set up before the click that opens the dialog, since that click blocks in exec().
    // work is copied into the timer's lambda because it runs after this function has returned.
    QTimer::singleShot(0, [work] {
        auto* dialog = qobject_cast<CUserDetailsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        work(*dialog);
    });
}

// Only clicks. The dialog may refuse its contents and stay open, so callers check for themselves
// what became of it.
void PressOk(QDialog& dialog)
{
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

} // namespace

// Each test works on a fresh set of user and address tables and a fresh logged-in user, set up by
// init. The admin object and the dialog are given both, and a rename through them changes
// m_Current itself, which is why tests look at it afterwards.
class TestUserAdmin : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensOnTheLoggedInUser_data();
    void opensOnTheLoggedInUser();
    void removingAUserTakesItsAddressAlong_data();
    void removingAUserTakesItsAddressAlong();
    void theLoggedInUserRenamesThemselves_data();
    void theLoggedInUserRenamesThemselves();
    void aNameAnotherUserHasChangesNothing();
    void onlyTheLoggedInUserIsChangedAndOnlyOthersRemoved();
    void removingAnotherUserNeedsFullAccess_data();
    void removingAnotherUserNeedsFullAccess();
    void dialogButtonsFollowTheSelection();
    void dialogChangesDetailsThroughTheDetailsDialog();
    void dialogRemovesTheSelectedUser();

private:
    std::unique_ptr<CPeopleFolder> m_Folder;
    CCurrentUser m_Current;
};

// Runs before every test and before every data row. If the folder does not load, the check fails
// here and Qt Test leaves out the test itself.
void TestUserAdmin::init()
{
    m_Folder = std::make_unique<CPeopleFolder>();
    QVERIFY(m_Folder->Loaded());
    // Starts from an empty user, so that a name or address changed by the previous test does not
    // carry over.
    m_Current = CCurrentUser();
    m_Current.m_Name = "Metric";
    m_Current.m_Title = "Engineer";
    // Preset 1 gives AreaUnit 1, which the rename test uses to see that the units survive a change
    // of details.
    m_Current.m_Units.SetPreset(1);
    // Full access, which removing a user needs.
    m_Current.SetAccessLevel(AccessLevel::Administrator);
}

// Drops the old folder before init makes the next one. Assigning in init alone would build the new
// folder while the old one still existed, because a unique_ptr destroys its old object only after
// the new one is ready.
void TestUserAdmin::cleanup()
{
    m_Folder.reset();
}

// The name is matched without regard to case, so "PLAIN" selects the record spelt "plain". A name
// that is not listed falls back to the first row, which belongs to somebody else and so cannot be
// changed.
void TestUserAdmin::opensOnTheLoggedInUser_data()
{
    QTest::addColumn<QString>("loggedIn");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("canChange");

    QTest::newRow("as the record spells it") << "Metric"
                                             << "Metric" << true;
    QTest::newRow("in another case") << "PLAIN"
                                     << "plain" << true;
    QTest::newRow("not listed: the first row") << "nobody"
                                               << "guest" << false;
}

void TestUserAdmin::opensOnTheLoggedInUser()
{
    QFETCH(QString, loggedIn);
    QFETCH(QString, selected);
    QFETCH(bool, canChange);
    m_Current.m_Name = loggedIn.toStdString();
    CUserAdmin admin(m_Folder->Users(), m_Folder->Addresses(), m_Current);
    admin.Open();
    // The order ignores case as well: by plain character codes the capital M of "Metric" would
    // come before "guest".
    QCOMPARE(admin.Names(), (std::vector<std::string>{"guest", "Metric", "plain"}));
    QCOMPARE(QString::fromStdString(admin.GetSelectedName()), selected);
    QCOMPARE(admin.CanChangeDetails(), canChange);
    // With full access and a row selected, exactly one of the two actions is open: change for
    // one's own row, remove for another's. For "nobody" the selected guest can therefore be
    // removed but not changed.
    QCOMPARE(admin.CanRemoveUser(), !canChange);
}

// Both Yes rows end on "Metric", by different ways. Removing row 0 leaves no row before it, so the
// new row 0 is selected; removing "plain" at row 2 selects row 1.
void TestUserAdmin::removingAUserTakesItsAddressAlong_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("selected");

    QTest::newRow("the first: the new first is selected")
        << "guest" << int(IDYES) << QStringList{"Metric", "plain"} << "Metric";
    QTest::newRow("another: the one before is selected")
        << "plain" << int(IDYES) << QStringList{"guest", "Metric"} << "Metric";
    QTest::newRow("answered No") << "plain" << int(IDNO) << QStringList{"guest", "Metric", "plain"}
                                 << "plain";
}

void TestUserAdmin::removingAUserTakesItsAddressAlong()
{
    QFETCH(QString, removed);
    QFETCH(int, answer);
    QFETCH(QStringList, rows);
    QFETCH(QString, selected);
    // Read before the removal, because afterwards there is no user record left to give the address
    // id.
    const int addressId = m_Folder->Users().FindUser(removed.toStdString())->m_AddressId;
    const auto before = m_Folder->State();
    CAnsweringSink sink;
    // The answer has to be queued before RemoveUser, which asks its question and waits for the
    // reply within the call.
    sink.Answer(answer);
    CUserAdmin admin(m_Folder->Users(), m_Folder->Addresses(), m_Current);
    admin.Open();
    admin.Select(RowOf(admin, removed.toStdString()));

    QCOMPARE(admin.RemoveUser(), answer == IDYES);
    QCOMPARE(sink.Texts(),
             std::vector<std::string>{"Do you really want to delete " + removed.toStdString() + "?"});
    // The mask keeps only the bits for the button set, so the icon or the default button may
    // change without breaking this check.
    QCOMPARE(sink.Messages()[0].flags & MB_BUTTONMASK, unsigned(MB_YESNO));
    QCOMPARE(admin.Names(), Strings(rows));
    QCOMPARE(QString::fromStdString(admin.GetSelectedName()), selected);
    CAddressData address;
    // After No, the whole stored state must match the copy taken at the start, and the checks for
    // a removed user no longer apply.
    if (answer == IDNO) {
        QCOMPARE(m_Folder->State(), before);
        return;
    }
    QVERIFY(!m_Folder->Users().FindUser(removed.toStdString()));
    QCOMPARE(m_Folder->Addresses().GetAddress(address, addressId), GET_NOT_FOUND);
    // Saved: a table loaded again has neither.
    CUserDataFile users;
    CAddressDataFile addresses;
    QCOMPARE(users.Load(), 0);
    QCOMPARE(addresses.Load(), 0);
    QVERIFY(!users.FindUser(removed.toStdString()));
    QCOMPARE(addresses.GetAddress(address, addressId), GET_NOT_FOUND);
    // Equal counts show that the saved table lost no address beyond those the table in memory
    // lost.
    QCOMPARE(addresses.GetCount(), m_Folder->Addresses().GetCount());
}

// In "Vik, Ruiz" the comma becomes a blank beside the one already there, so the stored name has
// two blanks. It sorts after "plain" and the row moves to the end, while "METRIC" keeps the middle
// place. The second case also shows that a user's own name does not count as taken.
void TestUserAdmin::theLoggedInUserRenamesThemselves_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("a new name, commas stored as blanks")
        << "Vik, Ruiz"
        << "Vik  Ruiz" << QStringList{"guest", "plain", "Vik  Ruiz"};
    QTest::newRow("the own name in another case") << "METRIC"
                                                  << "METRIC" << QStringList{"guest", "METRIC", "plain"};
}

void TestUserAdmin::theLoggedInUserRenamesThemselves()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QStringList, rows);
    CAnsweringSink sink;
    CUserAdmin admin(m_Folder->Users(), m_Folder->Addresses(), m_Current);
    admin.Open();
    CScriptedDetails details;
    // The scripted dialog stands in for the person: it hands back the queued entry and records in
    // Presets what it was given to show.
    details.Then(Enter(typed.toStdString(), "Lead", "Ruiz Co"));
    QVERIFY(admin.ChangeDetails(details));

    // The Details dialog showed the user's own record and address.
    QCOMPARE(details.Presets().size(), std::size_t(1));
    QCOMPARE(details.Presets()[0].m_Name, std::string("Metric"));
    QCOMPARE(details.Presets()[0].m_Title, std::string("Engineer"));
    QCOMPARE(details.Presets()[0].GetAddress().Company(), std::string("Metric Works"));
    QCOMPARE(details.Presets()[0].GetAddress().m_Lines[1], std::string("22 Dock Rd"));

    QVERIFY(sink.Messages().empty());
    QCOMPARE(admin.Names(), Strings(rows));
    QCOMPARE(QString::fromStdString(admin.GetSelectedName()), stored);
    QVERIFY(admin.CanChangeDetails());
    // The logged-in user is the renamed record, whose units the next logout
    // writes back.
    QCOMPARE(QString::fromStdString(m_Current.m_Name), stored);
    QCOMPARE(m_Current.m_Title, std::string("Lead"));
    QCOMPARE(m_Current.m_Address, MakeAddress("Ruiz Co", "Ames"));
    // The typed details carry no units, so this 1 can only be the value set in init, kept through
    // the rename.
    QCOMPARE(m_Current.m_Units.AreaUnit, 1);
    // Looks the record up by the name now in m_Current, which shows that the two still belong
    // together after the rename.
    const CUserData* record = m_Folder->Users().FindUser(m_Current.m_Name);
    QVERIFY(record);
    QCOMPARE(QString::fromStdString(record->m_Name), stored);
    // The record keeps its address id and the address is rewritten in place. The counts confirm
    // it: still 3 users and 8 addresses, so nothing was added beside the old entries.
    QCOMPARE(record->m_AddressId, 101);
    QCOMPARE(m_Folder->Users().GetCount(), 3);
    CAddressData address;
    QCOMPARE(m_Folder->Addresses().GetAddress(address, 101), 0);
    QCOMPARE(address.m_CompanyName, std::string("Ruiz Co"));
    QCOMPARE(m_Folder->Addresses().GetCount(), 8);
}

// The Details dialog refuses a user's name; should one come through all the
// same, the tables refuse it and the user is told.
void TestUserAdmin::aNameAnotherUserHasChangesNothing()
{
    const auto before = m_Folder->State();
    // A copy, not a reference, as the admin object works on m_Current and a reference would change
    // along with it.
    const CCurrentUser current = m_Current;
    CAnsweringSink sink;
    CUserAdmin admin(m_Folder->Users(), m_Folder->Addresses(), m_Current);
    admin.Open();
    CScriptedDetails details;
    // "PLAIN" clashes with the record "plain", since names that differ only in case count as the
    // same.
    details.Then(Enter("PLAIN", "Lead", "Ruiz Co"));
    QVERIFY(!admin.ChangeDetails(details));
    QCOMPARE(sink.Texts(), std::vector<std::string>{"This name has already been used."});
    // The script held one entry and that is used up, so this call ends as a cancelled dialog:
    // false again, but without a second message.
    QVERIFY(!admin.ChangeDetails(details)); // cancelled
    QCOMPARE(sink.Messages().size(), std::size_t(1));
    QCOMPARE(m_Folder->State(), before);
    QCOMPARE(admin.Names(), (std::vector<std::string>{"guest", "Metric", "plain"}));
    QCOMPARE(admin.GetSelectedName(), std::string("Metric"));
    QCOMPARE(m_Current.m_Name, current.m_Name);
    QCOMPARE(m_Current.m_Address, current.m_Address);
}

// Every refusal here happens without a question or a message. The user has full access in this
// test, so what stops each call is the selection alone.
void TestUserAdmin::onlyTheLoggedInUserIsChangedAndOnlyOthersRemoved()
{
    const auto before = m_Folder->State();
    CAnsweringSink sink;
    CUserAdmin admin(m_Folder->Users(), m_Folder->Addresses(), m_Current);
    admin.Open();
    QVERIFY(!admin.RemoveUser()); // the logged-in user
    admin.Select(RowOf(admin, "guest"));
    CScriptedDetails details;
    details.Then(Enter("Guest2", "", "Co"));
    QVERIFY(!admin.ChangeDetails(details));
    // An entry was waiting in the script, yet no preset was recorded, so the refusal came before
    // the Details dialog was shown at all.
    QVERIFY(details.Presets().empty());
    // Row -1 means no selection, and both actions are then closed.
    admin.Select(-1);
    QVERIFY(!admin.CanChangeDetails());
    QVERIFY(!admin.CanRemoveUser());
    QVERIFY(!admin.RemoveUser());
    QVERIFY(sink.Messages().empty());
    QCOMPARE(m_Folder->State(), before);
}

// Of the three levels only Administrator may remove; Engineering is refused just as Sales is.
void TestUserAdmin::removingAnotherUserNeedsFullAccess_data()
{
    QTest::addColumn<AccessLevel>("level");
    QTest::addColumn<bool>("mayRemove");
    QTest::newRow("sales") << AccessLevel::Sales << false;
    QTest::newRow("engineering") << AccessLevel::Engineering << false;
    QTest::newRow("administrator") << AccessLevel::Administrator << true;
}

void TestUserAdmin::removingAnotherUserNeedsFullAccess()
{
    // A removal takes another person's user and address records for good;
    // changing one's own details stays open to every level.
    QFETCH(AccessLevel, level);
    QFETCH(bool, mayRemove);
    m_Current.SetAccessLevel(level);
    const auto before = m_Folder->State();
    CAnsweringSink sink;
    // Two answers, as an administrator is asked twice: once through the dialog's button and once
    // through the direct call further down. At the other levels neither may be used.
    sink.Answer(IDYES);
    sink.Answer(IDYES);

    CUserAdminDialog dialog(m_Folder->Users(), m_Folder->Addresses(), m_Current);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(dialog.GetChangeDetailsButton()->isEnabled());
    // The dialog opens on the user's own row, where Remove is grey at any level. Only on another
    // user's row does the access level decide.
    dialog.GetList()->setCurrentRow(0);
    SaveShot(&dialog, QStringLiteral("user-administration-level-%1").arg(static_cast<int>(level)));
    QCOMPARE(dialog.GetRemoveButton()->isEnabled(), mayRemove);
    // The grey button says why.
    QCOMPARE(dialog.GetRemoveButton()->toolTip().isEmpty(), mayRemove);
    if (!mayRemove) {
        QCOMPARE(dialog.GetRemoveButton()->toolTip(),
                 QStringLiteral("Only a user logged in with the administrator code can remove users."));
    }
    // A button's key presses it at once and clicks it a moment later, as a
    // click it shows: a key that pressed nothing clicks nothing later.
    QSignalSpy pressed(dialog.GetRemoveButton(), &QAbstractButton::pressed);
    QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(pressed.count(), mayRemove ? 1 : 0);
    const QStringList rows =
        mayRemove ? QStringList{"Metric", "plain"} : QStringList{"guest", "Metric", "plain"};
    QTRY_COMPARE(Rows(*dialog.GetList()), rows);

    // A second admin object on the same tables asks the rule directly, without the button. A
    // refusal that lived only in the grey button would fail here. For an administrator the list
    // now lacks guest, so "plain" is looked up again and not taken as row 2.
    CUserAdmin admin(m_Folder->Users(), m_Folder->Addresses(), m_Current);
    admin.Open();
    admin.Select(RowOf(admin, "plain"));
    QCOMPARE(admin.MayRemoveUsers(), mayRemove);
    // Unlike the level alone, CanRemoveUser also depends on the selected row, so "plain", another
    // user, is selected first.
    QCOMPARE(admin.CanRemoveUser(), mayRemove);
    QCOMPARE(admin.RemoveUser(), mayRemove);
    if (mayRemove) {
        QCOMPARE(sink.Texts(), (std::vector<std::string>{"Do you really want to delete guest?",
                                                         "Do you really want to delete plain?"}));
        QVERIFY(!m_Folder->Users().FindUser("guest"));
        QVERIFY(!m_Folder->Users().FindUser("plain"));
    } else {
        // Neither the button's key nor a call asked anything or removed anyone.
        QVERIFY(sink.Messages().empty());
        QCOMPARE(m_Folder->State(), before);
    }
    admin.Select(RowOf(admin, "Metric"));
    QVERIFY(admin.CanChangeDetails());
}

void TestUserAdmin::dialogButtonsFollowTheSelection()
{
    CUserAdminDialog dialog(m_Folder->Users(), m_Folder->Addresses(), m_Current);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("User Administration"));
    QCOMPARE(Rows(*dialog.GetList()), (QStringList{"guest", "Metric", "plain"}));
    QCOMPARE(dialog.GetList()->currentRow(), 1);
    QVERIFY(dialog.GetChangeDetailsButton()->isEnabled());
    QVERIFY(!dialog.GetRemoveButton()->isEnabled());

    QListWidget* list = dialog.GetList();
    // The click goes to the viewport because the list draws its rows there, and visualItemRect
    // gives its rectangle in the viewport's coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(!dialog.GetChangeDetailsButton()->isEnabled());
    QVERIFY(dialog.GetRemoveButton()->isEnabled());
    // Down moves from guest to Metric, the user's own row, and the two buttons swap again;
    // selection by key must update them just as the mouse does.
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(dialog.GetChangeDetailsButton()->isEnabled());
    QVERIFY(!dialog.GetRemoveButton()->isEnabled());
}

void TestUserAdmin::dialogChangesDetailsThroughTheDetailsDialog()
{
    CAnsweringSink sink;
    CUserAdminDialog dialog(m_Folder->Users(), m_Folder->Addresses(), m_Current);
    dialog.show();
    // Set at the very end of the lambda. A failed check in there leaves only the lambda, and a
    // Details dialog that never opened would run none of it; this flag catches both.
    bool checked = false;
    // Capturing by reference is sound because the click below returns only when the Details dialog
    // has closed, so sink and checked outlive the lambda.
    WhenDetailsOpen([&](CUserDetailsDialog& details) {
        QCOMPARE(details.GetEdit(CUserDetails::Field::Name)->text(), QStringLiteral("Metric"));
        QCOMPARE(details.GetEdit(CUserDetails::Field::City)->text(), QStringLiteral("Portland"));
        // Another user's name keeps the dialog open.
        details.GetEdit(CUserDetails::Field::Name)->setText(QStringLiteral("Guest"));
        PressOk(details);
        QVERIFY(details.isVisible());
        QCOMPARE(sink.Texts(), std::vector<std::string>{"This name has already been used."});
        details.GetEdit(CUserDetails::Field::Name)->setText(QStringLiteral("Vik"));
        PressOk(details);
        checked = true;
    });
    QTest::mouseClick(dialog.GetChangeDetailsButton(), Qt::LeftButton);
    QVERIFY(checked);
    QCOMPARE(Rows(*dialog.GetList()), (QStringList{"guest", "plain", "Vik"}));
    // "Vik" sorts after "plain", so the user's row moves from 1 to 2 and the current row has to
    // follow the person, not the old position.
    QCOMPARE(dialog.GetList()->currentRow(), 2);
    // QListWidget keeps the current row and the selection apart, so both are checked.
    QVERIFY(dialog.GetList()->item(2)->isSelected());
    QVERIFY(dialog.GetChangeDetailsButton()->isEnabled());
    QCOMPARE(m_Current.m_Name, std::string("Vik"));
    QVERIFY(m_Folder->Users().FindUser("Vik"));
}

// Guest is row 0, so Metric moves up into row 0 and is selected. That is the user's own row, and
// Remove must turn grey although the row number has not changed.
void TestUserAdmin::dialogRemovesTheSelectedUser()
{
    CAnsweringSink sink;
    sink.Answer(IDYES);
    CUserAdminDialog dialog(m_Folder->Users(), m_Folder->Addresses(), m_Current);
    dialog.show();
    dialog.GetList()->setCurrentRow(0);
    QTest::mouseClick(dialog.GetRemoveButton(), Qt::LeftButton);
    QCOMPARE(sink.Texts(), std::vector<std::string>{"Do you really want to delete guest?"});
    QCOMPARE(Rows(*dialog.GetList()), (QStringList{"Metric", "plain"}));
    QCOMPARE(dialog.GetList()->currentRow(), 0);
    QVERIFY(!dialog.GetRemoveButton()->isEnabled());
    QVERIFY(!m_Folder->Users().FindUser("guest"));
}

TORVANE_TEST_CLASS(TestUserAdmin)
#include "test_user_admin.moc"
