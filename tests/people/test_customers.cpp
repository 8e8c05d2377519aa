// Customers: the list reads "name (company)" for every customer whose address
// is there; choosing, adding, changing and removing find a row by the name
// kept with it, so "Ann" is never taken for "Anna" nor "Bob" for "Bob (Jr)";
// the current customer follows what the user did.
#include "foundation/current_customer.h"
#include "people/accounts/customers.h"
#include "people/customers_dialog.h"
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
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// The rows as the fixture lists them, sorted by their text.
const QStringList LISTED = {"Ann (Ann's Trucks)", "Anna (Anna Freight)", "Bob (Jr) (Roberts & Son)",
                            "Bob (Zed Depot)", "Walk-in ()"};

// Rows in the order CCustomers keeps them, as QStringList so that QCOMPARE can show both sides
// when they differ. Order counts: a comparison with LISTED checks the sorting as well as the
// contents.
QStringList RowTexts(const CCustomers& customers)
{
    QStringList rows;
    for (const auto& row : customers.Rows())
        rows.append(QString::fromStdString(row.Text()));
    return rows;
}

// The same for the dialog's list widget, so the texts the user sees are held against the same
// expected rows as those of CCustomers.
QStringList RowTexts(const QListWidget& list)
{
    QStringList rows;
    for (int i = 0; i < list.count(); ++i)
        rows.append(list.item(i)->text());
    return rows;
}

// Index of the row kept for exactly this name, or -1 if there is none. It compares the name and
// not the row's text, so "Bob" gives 3 and "Bob (Jr)" gives 2 in LISTED. An empty name matches
// none of the fixture's rows, and the -1 it gives serves the data rows below as "nothing
// selected".
int RowOf(const CCustomers& customers, const QString& name)
{
    const auto& rows = customers.Rows();
    const auto found = std::find_if(
        rows.begin(), rows.end(), [&](const CCustomers::Row& row) { return row.name == name.toStdString(); });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

// Name of the selected row; the tests expect an empty string when nothing is selected. The company
// is fetched only because GetSelectedCustomer hands out both.
QString SelectedName(const CCustomers& customers)
{
    std::string name;
    std::string company;
    customers.GetSelectedCustomer(name, company);
    return QString::fromStdString(name);
}

// Runs work on the Details dialog once it is open. Call it before the click that opens the dialog:
// that click does not return until the modal dialog closes, and the timer set here fires inside
// the dialog's own event loop. Whatever work captures by reference must live until then.
void WhenDetailsOpen(std::function<void(CUserDetailsDialog&)> work)
{
    // work is captured by value because this function has returned, and its parameter is gone, by
    // the time the timer fires.
    QTimer::singleShot(0, [work] {
        auto* dialog = qobject_cast<CUserDetailsDialog*>(QApplication::activeModalWidget());
        // QVERIFY leaves only this lambda, not the test that set the timer. If another modal
        // widget or none is active, the cast gives null and work is not run.
        QVERIFY(dialog);
        work(*dialog);
    });
}

// Clicks the real OK button, so the dialog's own checks run and may keep it open, as they do for a
// name already in use.
void PressOk(QDialog& dialog)
{
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

} // namespace

// Qt Test runs the private slots as tests, apart from init, cleanup and the _data slots. A _data
// slot fills the table for the test of the same name, which then runs once for each row, with init
// before and cleanup after it. Because Q_OBJECT stands in a .cpp file, the .moc file has to be
// included at the end.
class TestCustomers : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsCustomersWithAnAddress();
    void currentCustomerLine_data();
    void currentCustomerLine();
    void opensOnTheCurrentCustomer_data();
    void opensOnTheCurrentCustomer();
    void selectingMakesTheCustomerCurrent_data();
    void selectingMakesTheCustomerCurrent();
    void removingACustomer_data();
    void removingACustomer();
    void removingTheLastCustomerClearsTheCurrentOne();
    void addingACustomer_data();
    void addingACustomer();
    void changingACustomer_data();
    void changingACustomer();
    void dialogAddsACustomerButNotAUsersName();
    void dialogAddsTheFirstCustomers_data();
    void dialogAddsTheFirstCustomers();
    void dialogSelectsByDoubleClickAndClearsWithNoneSelected();
    void dialogWithoutCustomersDisablesTheirButtons();

private:
    // Works on the fixture's own tables and on m_Current, so a test can look at m_Folder and
    // m_Current afterwards to see what a call changed. A test that wants another current customer
    // sets m_Current before it calls this.
    CCustomers makeCustomers() { return CCustomers(m_Folder->Customers(), m_Folder->Addresses(), m_Current); }
    // The name must be one in the customers table, since the record found is used without a check.
    // Tests with an empty name therefore compare with CCurrentCustomer() instead.
    CCurrentCustomer customerOf(const std::string& name);

    std::unique_ptr<CPeopleFolder> m_Folder;
    // Anna at the start of each test; several tests replace or clear it before they build their
    // CCustomers or dialog.
    CCurrentCustomer m_Current;
};

// Gives each test, and each data row, a folder of its own, so one that removes or renames
// customers leaves nothing behind for the next. The folder comes first because customerOf reads
// its tables; if it has not loaded, the test itself is skipped.
void TestCustomers::init()
{
    m_Folder = std::make_unique<CPeopleFolder>();
    QVERIFY(m_Folder->Loaded());
    m_Current = customerOf("Anna");
}

void TestCustomers::cleanup()
{
    m_Folder.reset();
}

// The customer of that name as choosing it makes it current.
CCurrentCustomer TestCustomers::customerOf(const std::string& name)
{
    CCurrentCustomer customer;
    const CCustomerData* record = m_Folder->Customers().FindCustomer(name);
    CAddressData address;
    m_Folder->Addresses().GetAddress(address, record->m_AddressId);
    customer.m_Name = record->m_Name;
    customer.m_Title = record->m_Title;
    customer.m_Address.SetFromAddressData(address);
    return customer;
}

// The fixture holds six customers but only five rows are expected, so the list is not simply the
// customers table.
void TestCustomers::listsCustomersWithAnAddress()
{
    CCustomers customers = makeCustomers();
    customers.Open();
    QCOMPARE(RowTexts(customers), LISTED); // "Ghost", whose address is gone, is not there
    QVERIFY(customers.HasCustomers());
}

void TestCustomers::currentCustomerLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("line");

    QTest::newRow("name and company") << "Bob (Jr)"
                                      << "Roberts & Son"
                                      << "Bob (Jr) (Roberts & Son)";
    QTest::newRow("no company") << "Walk-in"
                                << ""
                                << "Walk-in ()";
    // The line is the name, a blank and the company in brackets, so a company alone starts with
    // the blank: " (Acme)".
    QTest::newRow("a company only") << ""
                                    << "Acme"
                                    << " (Acme)";
    // With both parts empty the line is empty too, not " ()".
    QTest::newRow("none") << ""
                          << ""
                          << "";
}

void TestCustomers::currentCustomerLine()
{
    QFETCH(QString, name);
    QFETCH(QString, company);
    QFETCH(QString, line);
    // Clears the Anna set by init, so that only the name and company of the data row are left to
    // make the line.
    m_Current.Clear();
    m_Current.m_Name = name.toStdString();
    // The first address line is where the current customer keeps the company.
    m_Current.m_Address.m_Lines[0] = company.toStdString();
    CCustomers customers = makeCustomers();
    // Init alone is enough for the line; the rows, which Open lists, are not needed here.
    customers.Init();
    QCOMPARE(QString::fromStdString(customers.GetCurrentCustomerLine()), line);
}

void TestCustomers::opensOnTheCurrentCustomer_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("selected");

    QTest::newRow("Bob, not Bob (Jr) listed before him") << "Bob"
                                                         << "Bob";
    QTest::newRow("Bob (Jr)") << "Bob (Jr)"
                              << "Bob (Jr)";
    // The case differs on purpose in this row and the next: "ann" has to find "Ann" while still
    // not matching "Anna".
    QTest::newRow("Ann, not Anna") << "ann"
                                   << "Ann";
    QTest::newRow("Anna, not Ann") << "ANNA"
                                   << "Anna";
    QTest::newRow("no current customer") << ""
                                         << "";
    // "Ghost" is in the customers table but has no row, so nothing is selected rather than some
    // neighbouring row.
    QTest::newRow("one that is not listed") << "Ghost"
                                            << "";
}

void TestCustomers::opensOnTheCurrentCustomer()
{
    QFETCH(QString, current);
    QFETCH(QString, selected);
    // Only the name is replaced; title and address are still Anna's. With "Bob" as the name the
    // row of Bob must be selected all the same, which shows that the name alone decides.
    m_Current.m_Name = current.toStdString();
    CCustomers customers = makeCustomers();
    customers.Open();
    QCOMPARE(SelectedName(customers), selected);
    // For an empty expected name RowOf gives -1, so this also checks that GetSelected reports -1
    // when nothing is selected.
    QCOMPARE(customers.GetSelected(), RowOf(customers, selected));
}

void TestCustomers::selectingMakesTheCustomerCurrent_data()
{
    QTest::addColumn<QString>("selected"); // empty: none
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("line");

    QTest::newRow("Bob (Jr)") << "Bob (Jr)"
                              << "Roberts & Son"
                              << "Bob (Jr) (Roberts & Son)";
    QTest::newRow("Bob") << "Bob"
                         << "Zed Depot"
                         << "Bob (Zed Depot)";
    QTest::newRow("Ann") << "Ann"
                         << "Ann's Trucks"
                         << "Ann (Ann's Trucks)";
    QTest::newRow("an empty company") << "Walk-in"
                                      << ""
                                      << "Walk-in ()";
    QTest::newRow("none selected clears it") << ""
                                             << ""
                                             << "";
}

void TestCustomers::selectingMakesTheCustomerCurrent()
{
    QFETCH(QString, selected);
    QFETCH(QString, company);
    QFETCH(QString, line);
    CCustomers customers = makeCustomers();
    customers.Open();
    // An empty name turns into Select(-1), which is how a test takes the selection away.
    customers.Select(RowOf(customers, selected));
    std::string name;
    std::string selectedCompany;
    customers.GetSelectedCustomer(name, selectedCompany);
    QCOMPARE(QString::fromStdString(name), selected);
    QCOMPARE(QString::fromStdString(selectedCompany), company);

    // Up to here a row was only selected. This call is what makes it the current customer, or
    // clears the current customer when no row is selected.
    customers.SelectCustomer();
    QCOMPARE(QString::fromStdString(customers.GetCurrentCustomerLine()), line);
    // Ends here for the empty name, because customerOf below needs a name that is in the table.
    if (selected.isEmpty()) {
        QVERIFY(m_Current == CCurrentCustomer());
        return;
    }
    QVERIFY(m_Current == customerOf(selected.toStdString()));
}

// After a removal the row before the removed one is selected, or the new first row if the first
// was removed. Removing "Bob (Jr)" at 2 selects "Anna" at 1; removing "Ann" at 0 selects "Anna",
// which has moved up to 0. The current customer changes only if it was the one removed, and then
// becomes the newly selected one.
void TestCustomers::removingACustomer_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("removed");
    // The answers are cast to int in the rows below so that their type is the same as this
    // column's, which Qt Test checks.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("currentAfter");

    QTest::newRow("Bob (Jr), not Bob") << "Bob"
                                       << "Bob (Jr)" << int(IDYES) << "Anna"
                                       << "Bob";
    QTest::newRow("Ann, not Anna") << "Anna"
                                   << "Ann" << int(IDYES) << "Anna"
                                   << "Anna";
    QTest::newRow("the current one: the one before becomes current") << "Anna"
                                                                     << "Anna" << int(IDYES) << "Ann"
                                                                     << "Ann";
    QTest::newRow("the current first one: the new first becomes current") << "Ann"
                                                                          << "Ann" << int(IDYES) << "Anna"
                                                                          << "Anna";
    QTest::newRow("answered No") << "Bob"
                                 << "Bob (Jr)" << int(IDNO) << "Bob (Jr)"
                                 << "Bob";
}

void TestCustomers::removingACustomer()
{
    QFETCH(QString, current);
    QFETCH(QString, removed);
    QFETCH(int, answer);
    QFETCH(QString, selected);
    QFETCH(QString, currentAfter);
    m_Current = customerOf(current.toStdString());
    // Taken before the removal, since afterwards there is no record left to read the address id
    // from.
    const int addressId = m_Folder->Customers().FindCustomer(removed.toStdString())->m_AddressId;
    const auto before = m_Folder->State();
    CAnsweringSink sink;
    // Set before RemoveCustomer asks its question, as the sink has to answer while that call is
    // still running.
    sink.Answer(answer);
    CCustomers customers = makeCustomers();
    customers.Open();
    customers.Select(RowOf(customers, removed));

    QCOMPARE(customers.RemoveCustomer(), answer == IDYES);
    QCOMPARE(sink.Texts(),
             std::vector<std::string>{"Do you really want to delete " + removed.toStdString() + "?"});
    // The mask leaves only the bits that choose the buttons, so an icon or default button in the
    // flags would not matter.
    QCOMPARE(sink.Messages()[0].flags & MB_BUTTONMASK, unsigned(MB_YESNO));
    QCOMPARE(SelectedName(customers), selected);
    QVERIFY(m_Current == customerOf(currentAfter.toStdString()));
    // After No nothing may have changed: neither the rows nor the folder's state taken before the
    // call.
    if (answer == IDNO) {
        QCOMPARE(RowTexts(customers), LISTED);
        QCOMPARE(m_Folder->State(), before);
        return;
    }
    QCOMPARE(RowOf(customers, removed), -1);
    QCOMPARE(customers.Rows().size(), std::size_t(4));
    // Saved: tables loaded again have neither the customer nor its address,
    // and the others are all there.
    CCustomerDataFile loaded;
    CAddressDataFile addresses;
    QCOMPARE(loaded.Load(), 0);
    QCOMPARE(addresses.Load(), 0);
    QVERIFY(!loaded.FindCustomer(removed.toStdString()));
    // Six customers less the removed one. "Ghost" is still counted here, though it has no row,
    // which is why this is 5 while the list has 4 rows.
    QCOMPARE(loaded.GetCount(), 5);
    CAddressData address;
    QCOMPARE(addresses.GetAddress(address, addressId), GET_NOT_FOUND);
    // One fewer than the eight the fixture starts with, so just the removed customer's address
    // went.
    QCOMPARE(addresses.GetCount(), 7);
}

// Removes the listed customers one by one from the end. No answer is set on the sink, so the loop
// relies on its default answer letting each removal go ahead.
void TestCustomers::removingTheLastCustomerClearsTheCurrentOne()
{
    CAnsweringSink sink;
    CCustomers customers = makeCustomers();
    customers.Open();
    for (int left = 5; left > 0; --left) {
        // The last row is at left - 1: with five left that is 4, "Walk-in". Making it current
        // before removing it forces a new current customer to be found each time.
        customers.Select(left - 1);
        customers.SelectCustomer();
        QVERIFY(customers.RemoveCustomer());
        // While rows remain, the one before takes over as current, so the name may be empty only
        // after the last removal, when left is 1.
        QVERIFY(!m_Current.m_Name.empty() || left == 1);
    }
    // "Ghost" was not removed and is still in the customers table, so this also shows that a
    // customer without a row does not count.
    QVERIFY(!customers.HasCustomers());
    QCOMPARE(customers.GetSelected(), -1);
    QVERIFY(m_Current == CCurrentCustomer());
    QVERIFY(customers.GetCurrentCustomerLine().empty());
}

void TestCustomers::addingACustomer_data()
{
    QTest::addColumn<QString>("typed"); // empty: Cancel
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");

    // Each comma becomes one blank, and the blank after it stays, so "Dee, Ltd" is stored with two
    // blanks. The company "Dee, Co" in the test goes the same way.
    QTest::newRow("a new customer, commas stored as blanks") << "Dee, Ltd"
                                                             << "Dee  Ltd"
                                                             << "";
    QTest::newRow("an existing customer's name in another case")
        << "ANNA"
        << ""
        << "A customer named \"ANNA\" already exists.";
    QTest::newRow("cancelled") << ""
                               << ""
                               << "";
}

void TestCustomers::addingACustomer()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    const auto before = m_Folder->State();
    // A copy, because m_Current itself is what AddCustomer may change.
    const CCurrentCustomer current = m_Current;
    CAnsweringSink sink;
    CCustomers customers = makeCustomers();
    customers.Init();
    customers.Open();
    // Stands in for the Details dialog. With nothing scripted it acts as if the user pressed
    // Cancel, which is what the empty typed name asks for.
    CScriptedDetails details;
    if (!typed.isEmpty())
        details.Then(Enter(typed.toStdString(), "Owner", "Dee, Co"));

    QCOMPARE(customers.AddCustomer(details), !stored.isEmpty());
    // The dialog was opened once, also when the name was refused, and it started out blank rather
    // than with the selected customer's details.
    QCOMPARE(details.Presets().size(), std::size_t(1));
    QVERIFY(details.Presets()[0].m_Name.empty());
    QVERIFY(details.Presets()[0].GetAddress() == CAddress());
    // Refused and cancelled differ only in the message. In both cases the rows, the selection, the
    // current customer and the saved state must be as before.
    if (stored.isEmpty()) {
        QCOMPARE(sink.Texts(), message.isEmpty() ? std::vector<std::string>{}
                                                 : std::vector<std::string>{message.toStdString()});
        QCOMPARE(RowTexts(customers), LISTED);
        QCOMPARE(SelectedName(customers), QStringLiteral("Anna"));
        QVERIFY(m_Current == current);
        QCOMPARE(QString::fromStdString(customers.GetCurrentCustomerLine()),
                 QStringLiteral("Anna (Anna Freight)"));
        QCOMPARE(m_Folder->State(), before);
        return;
    }
    QVERIFY(sink.Messages().empty());
    const QString row = stored + " (Dee  Co)";
    // The new row goes to its sorted place, after "Bob (Zed Depot)" and before "Walk-in ()", not
    // to the end. An added customer is also selected and made current at once.
    QCOMPARE(RowTexts(customers), (QStringList{LISTED[0], LISTED[1], LISTED[2], LISTED[3], row, LISTED[4]}));
    QCOMPARE(SelectedName(customers), stored);
    QCOMPARE(QString::fromStdString(customers.GetCurrentCustomerLine()), row);
    QVERIFY(m_Current == customerOf(stored.toStdString()));
    QCOMPARE(m_Current.m_Address.m_Lines[3], std::string("Ames"));
    QCOMPARE(m_Folder->Customers().FindCustomer(stored.toStdString())->m_AddressId,
             108); // the largest address's + 1
}

void TestCustomers::changingACustomer_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("the current customer renamed")
        << "Bob"
        << "Bob"
        << "Rob"
        << "" << QStringList{LISTED[0], LISTED[1], LISTED[2], "Rob (New Co)", LISTED[4]};
    // The new name moves the row: "Bob Jr" sorts after "Bob (Zed Depot)" because "(" comes before
    // "J", so the row goes from 2 to 3 and the selection has to go with it.
    QTest::newRow("another customer renamed")
        << "Anna"
        << "Bob (Jr)"
        << "Bob Jr"
        << "" << QStringList{LISTED[0], LISTED[1], "Bob (Zed Depot)", "Bob Jr (New Co)", LISTED[4]};
    // A customer's own name in another case is no clash, whereas "ann" typed for Anna in the last
    // row is, since Ann already has it.
    QTest::newRow("kept in another case")
        << "Ann"
        << "Ann"
        << "ANN"
        << "" << QStringList{"ANN (New Co)", LISTED[1], LISTED[2], LISTED[3], LISTED[4]};
    QTest::newRow("another customer's name") << "Anna"
                                             << "Anna"
                                             << "ann"
                                             << "This name has already been used." << LISTED;
}

void TestCustomers::changingACustomer()
{
    QFETCH(QString, current);
    QFETCH(QString, changed);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, rows);
    m_Current = customerOf(current.toStdString());
    const CCurrentCustomer currentBefore = m_Current;
    // What the Details dialog must show when it opens. It is read now, before the change
    // overwrites the title and address.
    const CCurrentCustomer changedBefore = customerOf(changed.toStdString());
    const int addressId = m_Folder->Customers().FindCustomer(changed.toStdString())->m_AddressId;
    const auto before = m_Folder->State();
    CAnsweringSink sink;
    CCustomers customers = makeCustomers();
    customers.Init();
    customers.Open();
    customers.Select(RowOf(customers, changed));
    CScriptedDetails details;
    details.Then(Enter(typed.toStdString(), "Manager", "New Co"));

    QCOMPARE(customers.ChangeDetails(details), message.isEmpty());
    // The Details dialog showed the selected customer.
    QCOMPARE(details.Presets().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(details.Presets()[0].m_Name), changed);
    QCOMPARE(details.Presets()[0].m_Title, changedBefore.m_Title);
    QVERIFY(details.Presets()[0].GetAddress() == changedBefore.m_Address);
    QCOMPARE(RowTexts(customers), rows);
    // A refused name leaves the selection, the current customer and the folder's state untouched,
    // even though a new title and company were entered along with it.
    if (!message.isEmpty()) {
        QCOMPARE(sink.Texts(), std::vector<std::string>{message.toStdString()});
        QCOMPARE(SelectedName(customers), changed);
        QVERIFY(m_Current == currentBefore);
        QCOMPARE(m_Folder->State(), before);
        return;
    }
    QVERIFY(sink.Messages().empty());
    QCOMPARE(SelectedName(customers), typed);
    // Left out when only the case changed: "Ann" may then still find the record now named "ANN".
    if (typed.compare(changed, Qt::CaseInsensitive) != 0)
        QVERIFY(!m_Folder->Customers().FindCustomer(changed.toStdString()));
    const CCustomerData* record = m_Folder->Customers().FindCustomer(typed.toStdString());
    QVERIFY(record);
    // The customer keeps its address id and that address is changed in place, so the count below
    // stays at eight.
    QCOMPARE(record->m_AddressId, addressId);
    CAddressData address;
    QCOMPARE(m_Folder->Addresses().GetAddress(address, addressId), 0);
    QCOMPARE(address.m_CompanyName, std::string("New Co"));
    QCOMPARE(m_Folder->Addresses().GetCount(), 8);
    // The current customer takes on the new name, title and company only if it was the one
    // changed. Otherwise both it and its line stay exactly as they were.
    if (current == changed) {
        QVERIFY(m_Current == customerOf(typed.toStdString()));
        QCOMPARE(m_Current.m_Title, std::string("Manager"));
        QCOMPARE(QString::fromStdString(customers.GetCurrentCustomerLine()), typed + " (New Co)");
    } else {
        QVERIFY(m_Current == currentBefore);
        QCOMPARE(customers.GetCurrentCustomerLine(),
                 CustomerLine(currentBefore.m_Name, currentBefore.Company()));
    }
}

// The name of a user is refused for a customer as well: "METRIC" is none of the fixture's
// customers, yet it counts as used. The same dialog then accepts "Zoe".
void TestCustomers::dialogAddsACustomerButNotAUsersName()
{
    CAnsweringSink sink;
    CCustomersDialog dialog(m_Folder->Customers(), m_Folder->Addresses(), m_Folder->Users(), m_Current);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Customers"));
    QCOMPARE(RowTexts(*dialog.GetList()), LISTED);
    // Row 1 is Anna, the current customer set by init.
    QCOMPARE(dialog.GetList()->currentRow(), 1);
    QCOMPARE(dialog.GetCurrentCustomerEdit()->text(), QStringLiteral("Anna (Anna Freight)"));
    QVERIFY(dialog.GetCurrentCustomerEdit()->isReadOnly());
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SaveShot(&dialog, QStringLiteral("customers"));

    // Set at the very end of the lambda. A check that fails in there leaves only the lambda, so
    // this flag tells the test whether all of its steps were reached.
    bool checked = false;
    WhenDetailsOpen([&](CUserDetailsDialog& details) {
        QVERIFY(details.GetEdit(CUserDetails::Field::Name)->text().isEmpty());
        details.GetEdit(CUserDetails::Field::Name)->setText(QStringLiteral("METRIC"));
        details.GetEdit(CUserDetails::Field::Company)->setText(QStringLiteral("Zed Co"));
        PressOk(details);
        // A refused name keeps the dialog open with the focus back in the name field, so the name
        // can be corrected without opening the dialog again.
        QVERIFY(details.isVisible());
        QCOMPARE(details.focusWidget(), details.GetEdit(CUserDetails::Field::Name));
        QCOMPARE(sink.Texts(), std::vector<std::string>{"This name has already been used."});
        details.GetEdit(CUserDetails::Field::Name)->setText(QStringLiteral("Zoe"));
        PressOk(details);
        checked = true;
    });
    QTest::mouseClick(dialog.GetAddButton(), Qt::LeftButton);
    QVERIFY(checked);
    QCOMPARE(dialog.GetList()->count(), 6);
    QCOMPARE(dialog.GetList()->currentItem()->text(), QStringLiteral("Zoe (Zed Co)"));
    // Qt keeps the current item and the selection apart, so both are checked: the new row must be
    // the current item and be selected too.
    QVERIFY(dialog.GetList()->currentItem()->isSelected());
    QCOMPARE(dialog.GetCurrentCustomerEdit()->text(), QStringLiteral("Zoe (Zed Co)"));
    QCOMPARE(m_Current.m_Name, std::string("Zoe"));
    QVERIFY(!m_Folder->Customers().FindCustomer("METRIC"));
}

// The list grows by the new row: with no customer yet (a first start) or one,
// its rows move to new memory as the row goes in, and the new row must still
// be the one selected and named as current.
void TestCustomers::dialogAddsTheFirstCustomers_data()
{
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("none yet, as on a first start") << QStringList{} << QStringList{"Zoe (Zed Co)"};
    // "Walk-in" sorts before "Zoe", so the new row comes second here, while in the case above it
    // is the only one.
    QTest::newRow("one") << QStringList{"Walk-in"} << QStringList{"Walk-in ()", "Zoe (Zed Co)"};
}

void TestCustomers::dialogAddsTheFirstCustomers()
{
    QFETCH(QStringList, kept);
    QFETCH(QStringList, rows);
    // "Ghost" is deleted too although it is not listed, so that with nothing kept the customers
    // table is really empty. This is done before the dialog is built, which then opens on what is
    // left.
    for (const char* name : {"Anna", "Ann", "Bob (Jr)", "Bob", "Walk-in", "Ghost"})
        if (!kept.contains(QString::fromLatin1(name)))
            QCOMPARE(m_Folder->Customers().DeleteCustomerWithAddress(name, m_Folder->Addresses(), true), 0);
    // init made Anna current, and she has just been deleted.
    m_Current.Clear();
    CCustomersDialog dialog(m_Folder->Customers(), m_Folder->Addresses(), m_Folder->Users(), m_Current);
    dialog.Init();
    dialog.show();
    QVERIFY(dialog.GetCurrentCustomerEdit()->text().isEmpty());

    WhenDetailsOpen([](CUserDetailsDialog& details) {
        details.GetEdit(CUserDetails::Field::Name)->setText(QStringLiteral("Zoe"));
        details.GetEdit(CUserDetails::Field::Company)->setText(QStringLiteral("Zed Co"));
        PressOk(details);
    });
    QTest::mouseClick(dialog.GetAddButton(), Qt::LeftButton);
    QCOMPARE(RowTexts(*dialog.GetList()), rows);
    // Checked first because the next line uses the pointer.
    QVERIFY(dialog.GetList()->currentItem());
    QCOMPARE(dialog.GetList()->currentItem()->text(), QStringLiteral("Zoe (Zed Co)"));
    QCOMPARE(dialog.GetCurrentCustomerEdit()->text(), QStringLiteral("Zoe (Zed Co)"));
    QCOMPARE(m_Current.m_Name, std::string("Zoe"));
    QCOMPARE(m_Current.Company(), std::string("Zed Co"));
    QVERIFY(dialog.GetSelectButton()->isEnabled());
}

void TestCustomers::dialogSelectsByDoubleClickAndClearsWithNoneSelected()
{
    CCustomersDialog dialog(m_Folder->Customers(), m_Folder->Addresses(), m_Folder->Users(), m_Current);
    dialog.show();
    QListWidget* list = dialog.GetList();
    // The item's rectangle is in viewport coordinates, so the clicks below go to the viewport and
    // not to the list itself. Item 2 is "Bob (Jr)", whose text starts just like that of "Bob"
    // after it.
    const QPoint bobJr = list->visualItemRect(list->item(2)).center();
    // A plain click comes first, as in a real double click: the view takes a double click as one
    // on an item only if that item was pressed before.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bobJr);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, bobJr);
    QCOMPARE(dialog.GetCurrentCustomerEdit()->text(), QStringLiteral("Bob (Jr) (Roberts & Son)"));
    QVERIFY(m_Current == customerOf("Bob (Jr)"));
    std::string name;
    std::string company;
    dialog.GetSelectedCustomer(name, company);
    QCOMPARE(name, std::string("Bob (Jr)"));
    QCOMPARE(company, std::string("Roberts & Son"));

    // This takes away the selection but leaves the current item where it was. The Select button
    // has to go by the selection, or "Bob (Jr)" would be chosen again instead of the current
    // customer being cleared.
    list->clearSelection();
    QTest::mouseClick(dialog.GetSelectButton(), Qt::LeftButton);
    QVERIFY(dialog.GetCurrentCustomerEdit()->text().isEmpty());
    QVERIFY(m_Current == CCurrentCustomer());
}

// With no rows there is nothing to select, remove or change, so those three buttons are disabled.
// Add stays enabled, as it is the way to get a first customer.
void TestCustomers::dialogWithoutCustomersDisablesTheirButtons()
{
    for (const char* name : {"Anna", "Ann", "Bob (Jr)", "Bob", "Walk-in", "Ghost"})
        QCOMPARE(m_Folder->Customers().DeleteCustomerWithAddress(name, m_Folder->Addresses(), true), 0);
    m_Current.Clear();
    CCustomersDialog dialog(m_Folder->Customers(), m_Folder->Addresses(), m_Folder->Users(), m_Current);
    dialog.show();
    QCOMPARE(dialog.GetList()->count(), 0);
    QVERIFY(dialog.GetCurrentCustomerEdit()->text().isEmpty());
    QVERIFY(!dialog.GetSelectButton()->isEnabled());
    QVERIFY(!dialog.GetRemoveButton()->isEnabled());
    QVERIFY(!dialog.GetChangeDetailsButton()->isEnabled());
    QVERIFY(dialog.GetAddButton()->isEnabled());
}

TORVANE_TEST_CLASS(TestCustomers)
#include "test_customers.moc"
