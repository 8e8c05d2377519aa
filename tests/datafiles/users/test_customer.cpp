// The Customer table.
#include "datafiles/data_file_test_support.h"

#include "datafiles/customer_data_file.h"

#include <memory>
#include <string>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// Checks the customer table through its own calls: lookup, add, modify, delete, comma removal and
// loading. The fixture class copies the customer fixture and loads a new table before each of its
// tests, so no test sees another's changes. The helper builds the records to add. Where a test
// passes true as the last argument, it then looks in the user CSV or loads a second table to see
// what was saved.
CCustomerData customer(const std::string& name, const std::string& title = std::string(), int addressId = 101)
{
    CCustomerData r;
    r.m_Name = name;
    r.m_Title = title;
    r.m_AddressId = addressId;
    return r;
}

} // namespace

class CustomerTable : public DataFolderTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the table built below takes the test's folders
        // as it is constructed.
        DataFolderTest::SetUp();
        CopyFixture("customer");
        m_Table = std::make_unique<CCustomerDataFile>(); // made now, it takes this test's folders
        ASSERT_EQ(m_Table->Load(), 0);
    }
    std::unique_ptr<CCustomerDataFile> m_Table;
};

TEST_F(CustomerTable, NamesCompareInAnyLetterCase)
{
    CCustomerData r;
    ASSERT_EQ(m_Table->GetCustomer(r, "ACME HAULAGE"), 0);
    EXPECT_EQ(r.m_Name, "Acme Haulage");
    EXPECT_EQ(r.m_AddressId, 101);
    EXPECT_NE(m_Table->FindCustomer("blue line"), nullptr);
    EXPECT_EQ(m_Table->GetCustomer(r, "Nobody"), GET_NOT_FOUND);

    CCustomerData added = customer("acme haulage");
    EXPECT_EQ(m_Table->AddCustomer(added, false), ADD_KEY_EXISTS);
    // The new name belongs to another record, so the rename is refused and Acme Haulage keeps its
    // key for the delete below.
    CCustomerData renamed = customer("BLUE LINE");
    EXPECT_EQ(m_Table->ModifyCustomer("Acme Haulage", renamed, false), MODIFY_KEY_TAKEN);
    EXPECT_EQ(m_Table->DeleteCustomer("ACME haulage", false), 0);
    EXPECT_EQ(m_Table->DeleteCustomer("Acme Haulage", false), DELETE_NOT_FOUND);
}

TEST_F(CustomerTable, CommasBecomeBlanksAndAreCounted)
{
    CCustomerData r = customer("Green, Inc.", "Buyer, fleets");
    // One comma in the name and one in the title give 2; the record passed in is itself changed.
    EXPECT_EQ(CCustomerDataFile::RemoveCommas(r), 2);
    EXPECT_EQ(r.m_Name, "Green  Inc.");
    EXPECT_EQ(r.m_Title, "Buyer  fleets"); // a comma and a blank make two blanks

    CCustomerData added = customer("Red, Ltd", "Owner,");
    ASSERT_EQ(m_Table->AddCustomer(added, true), 0);
    // AddCustomer also replaces the commas in the caller's record, not just in the stored one.
    EXPECT_EQ(added.m_Name, "Red  Ltd");
    EXPECT_NE(ReadUser("CustomerU.csv").find("\nRed  Ltd,Owner ,101\n"), std::string::npos);
}

// The cache keeps 30 bytes of each text and a 16-bit AddressId: a customer
// that would read back as another is refused, whether added or read from the
// CSV.
TEST_F(CustomerTable, ACustomerItsCacheCannotHoldIsRefused)
{
    CCustomerData added = customer(std::string(31, 'n'));
    EXPECT_EQ(m_Table->AddCustomer(added, false), RECORD_DOES_NOT_FIT);
    added = customer("Far Away", "", 70000); // would read back as 4464
    EXPECT_EQ(m_Table->AddCustomer(added, false), RECORD_DOES_NOT_FIT);
    // Both texts and the AddressId sit exactly on their limits, which are still accepted.
    added = customer(std::string(30, 'n'), std::string(30, 't'), 65535);
    ASSERT_EQ(m_Table->AddCustomer(added, true), 0);
    CCustomerDataFile reread;
    ASSERT_EQ(reread.Load(), 0);
    CCustomerData r;
    ASSERT_EQ(reread.GetCustomer(r, std::string(30, 'N')), 0);
    EXPECT_EQ(r.m_Title, std::string(30, 't'));
    EXPECT_EQ(r.m_AddressId, 65535);
}

TEST_F(DataFolderTest, ACustomerLineWithAnAddressIdOutOfRangeIsReportedAndTheCacheKept)
{
    CopyFixture("customer");
    {
        // This first table leaves a good cache behind before the bad CSV is copied in.
        CCustomerDataFile table;
        ASSERT_EQ(table.Load(), 0);
    }
    CopyFixture("customer-address-id-out-of-range");
    CCustomerDataFile table;
    // Load still returns 0 here; the rejected line shows up only among the table's problems.
    ASSERT_EQ(table.Load(), 0);
    EXPECT_TRUE(HasProblem(table, {"CustomerU.csv line 3", "AddressId", "70000", "0 to 65535"}))
        << Problems(table);
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_NE(table.FindCustomer("Blue Line"), nullptr);
}

} // namespace TORVANE_UNITY_ID
} // namespace
