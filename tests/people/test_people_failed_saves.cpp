// Every change of the user and customer dialogs that touches a person and
// the person's address together: when either file cannot be written, both
// tables are as they were, in memory and on disk, the list and the logged-in
// user or current customer too, and the user is told once, by the table
// that refused the save, which file and why.
#include "foundation/current_customer.h"
#include "foundation/current_user.h"
#include "people/accounts/customers.h"
#include "people/accounts/user_admin.h"
#include "test_classes.h"

#include "people_test_support.h"

#include <QTest>

#include <memory>

namespace {

// What an operation leaves that the user sees: the rows, the selection and
// the logged-in user or current customer.
struct Outcome {
    bool done = false;
    std::vector<std::string> seen;
};

std::vector<std::string> Seen(const CUserAdmin& admin, const CCurrentUser& user)
{
    std::vector<std::string> seen = admin.Names();
    seen.push_back("selected " + admin.GetSelectedName());
    seen.push_back("user " + user.m_Name + "|" + user.m_Title + "|" + user.m_Address.Company());
    return seen;
}

std::vector<std::string> Seen(const CCustomers& customers, const CCurrentCustomer& customer)
{
    std::vector<std::string> seen;
    for (const auto& row : customers.Rows())
        seen.push_back(row.Text());
    seen.push_back("selected " + std::to_string(customers.GetSelected()));
    seen.push_back("customer " + customer.m_Name + "|" + customer.m_Title + "|" + customer.Company());
    seen.push_back("line " + customers.GetCurrentCustomerLine());
    return seen;
}

} // namespace

class TestPeopleFailedSaves : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aFailedSaveChangesNothing_data();
    void aFailedSaveChangesNothing();

private:
    // Runs operation (by its name in the table) with the saves failing
    // when failing is set; what the user then sees, before and after.
    Outcome run(const QString& operation, const std::string& failing, std::vector<std::string>& seenBefore);

    std::unique_ptr<CPeopleFolder> m_Folder;
};

void TestPeopleFailedSaves::init()
{
    m_Folder = std::make_unique<CPeopleFolder>();
    QVERIFY(m_Folder->Loaded());
}

void TestPeopleFailedSaves::cleanup()
{
    m_Folder.reset();
}

Outcome TestPeopleFailedSaves::run(const QString& operation, const std::string& failing,
                                   std::vector<std::string>& seenBefore)
{
    Outcome outcome;
    CScriptedDetails details;
    if (operation.startsWith("user")) {
        CCurrentUser user;
        user.m_Name = "Metric";
        user.m_Title = "Engineer";
        user.SetAccessLevel(AccessLevel::Administrator); // which removing a user takes
        CUserAdmin admin(m_Folder->Users(), m_Folder->Addresses(), user);
        admin.Open();
        if (operation == "user remove")
            admin.Select(2); // plain
        seenBefore = Seen(admin, user);
        CPeopleFolder::FailWritesOf(failing);
        if (operation == "user remove") {
            outcome.done = admin.RemoveUser();
        } else {
            details.Then(Enter("Vik", "Lead", "Ruiz Co"));
            outcome.done = admin.ChangeDetails(details);
        }
        CPeopleFolder::FailWritesOf({});
        outcome.seen = Seen(admin, user);
        return outcome;
    }
    CCurrentCustomer customer;
    customer.m_Name = "Anna";
    customer.m_Address.m_Lines[0] = "Anna Freight";
    CCustomers customers(m_Folder->Customers(), m_Folder->Addresses(), customer);
    customers.Init();
    customers.Open();
    seenBefore = Seen(customers, customer);
    CPeopleFolder::FailWritesOf(failing);
    if (operation == "customer add") {
        details.Then(Enter("Dee", "Owner", "Dee Co"));
        outcome.done = customers.AddCustomer(details);
    } else if (operation == "customer change") {
        details.Then(Enter("Anna Marie", "Owner", "Marie Co"));
        outcome.done = customers.ChangeDetails(details);
    } else {
        outcome.done = customers.RemoveCustomer();
    }
    CPeopleFolder::FailWritesOf({});
    outcome.seen = Seen(customers, customer);
    return outcome;
}

void TestPeopleFailedSaves::aFailedSaveChangesNothing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("failing");

    // Removing and changing write the person's file, then the address file;
    // adding writes the address file first.
    const struct {
        const char* operation;
        const char* first;
        const char* second;
    } operations[] = {
        {"user remove", "UserU.dat", "AddressU.dat"},
        {"user change", "UserU.dat", "AddressU.dat"},
        {"customer add", "AddressU.dat", "CustomerU.dat"},
        {"customer change", "CustomerU.dat", "AddressU.dat"},
        {"customer remove", "CustomerU.dat", "AddressU.dat"},
    };
    for (const auto& o : operations) {
        QTest::addRow("%s, second step fails", o.operation) << o.operation << o.second;
        QTest::addRow("%s, first step fails", o.operation) << o.operation << o.first;
    }
}

void TestPeopleFailedSaves::aFailedSaveChangesNothing()
{
    QFETCH(QString, operation);
    QFETCH(QString, failing);
    const auto before = m_Folder->State();
    CAnsweringSink sink;
    std::vector<std::string> seenBefore;
    const Outcome outcome = run(operation, failing.toStdString(), seenBefore);

    QVERIFY(!outcome.done);
    QCOMPARE(m_Folder->State(), before);
    QCOMPARE(outcome.seen, seenBefore);
    // The question a removal asks, then the one message of the refused save:
    // naming both tables' records, the file and that nothing was written.
    const std::size_t asked = operation.endsWith("remove") ? 1 : 0;
    QCOMPARE(sink.Messages().size(), asked + 1);
    const QString message = QString::fromStdString(sink.Messages().back().text);
    const QString owner = operation.startsWith("user") ? "UserU.csv" : "CustomerU.csv";
    QVERIFY2(message.startsWith("Your change to the records in ") && message.contains("/AddressU.csv, ") &&
                 message.contains("/" + owner + " was not saved: ") &&
                 message.contains("/" + failing + " could not be written") &&
                 message.endsWith("Nothing was written."),
             qPrintable(message));

    // Once the file can be written again, the same operation goes through.
    sink.Clear();
    QVERIFY(run(operation, std::string(), seenBefore).done);
    QVERIFY(m_Folder->State() != before);
}

TORVANE_TEST_CLASS(TestPeopleFailedSaves)
#include "test_people_failed_saves.moc"
