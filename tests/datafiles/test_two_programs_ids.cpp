// Two programs of one user that each add a record numbered by the program
// (largest id plus one) between their loads pick the same id; the later save
// gives its record the next free id instead of writing over the other's, and
// what refers to the record follows it. The other program is a child
// process that takes one step at a time through a pipe and answers each, so
// that the test waits on its answers, never on time.
#include "data_file_test_support.h"
#include "other_program.h"

#include "datafiles/customer_data_file.h"
#include "foundation/address.h"
#include "foundation/message_sink.h"

#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace {
namespace TORVANE_UNITY_ID {

// A customer table with its addresses, as a program holds them.
struct CUSTOMER_TABLES {
    CAddressDataFile addresses;
    CCustomerDataFile customers;
};

// load | add NAME: the result code, and for an add the AddressId the
// customer got.
std::string CustomerStep(CUSTOMER_TABLES& tables, const std::string& step)
{
    std::istringstream in(step);
    std::string verb;
    std::string name;
    in >> verb >> name;
    if (verb == "load")
        return std::to_string(tables.addresses.Load()) + " " + std::to_string(tables.customers.Load());
    if (verb == "add") {
        CCustomerData customer;
        customer.m_Name = name;
        CAddressData lines;
        lines.m_CompanyName = name + " Co";
        CAddress address;
        address.SetFromAddressData(lines);
        const int result = tables.customers.AddCustomerWithAddress(customer, address, tables.addresses, true);
        return std::to_string(result) + " " + std::to_string(customer.m_AddressId);
    }
    return "unknown step " + verb;
}

COtherProgram CustomerProgram()
{
    return COtherProgram([] {
        auto tables = std::make_shared<CUSTOMER_TABLES>();
        return [tables](const std::string& step) { return CustomerStep(*tables, step); };
    });
}

using TwoProgramsIds = DataFolderTest;

TEST_F(TwoProgramsIds, CustomersAddedByBothKeepTheirOwnAddresses)
{
    COtherProgram a = CustomerProgram();
    COtherProgram b = CustomerProgram();
    ASSERT_EQ(a.Do("load"), "0 0");
    ASSERT_EQ(b.Do("load"), "0 0");
    // Both hold only the default address 100, so both number theirs 101.
    EXPECT_EQ(b.Do("add Beta"), "0 101");
    EXPECT_EQ(a.Do("add Alpha"), "0 102");
    EXPECT_EQ(a.Do("add Gamma"), "0 103");

    const CScopedRecordingSink sink;
    CUSTOMER_TABLES next;
    ASSERT_EQ(next.addresses.Load(), 0) << Problems(next.addresses);
    ASSERT_EQ(next.customers.Load(), 0) << Problems(next.customers);
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_EQ(next.addresses.GetCount(), 4);
    std::set<int> ids;
    for (const char* name : {"Alpha", "Beta", "Gamma"}) {
        SCOPED_TRACE(name);
        const CCustomerData* customer = next.customers.FindCustomer(name);
        ASSERT_NE(customer, nullptr);
        CAddressData address;
        ASSERT_EQ(next.addresses.GetAddress(address, customer->m_AddressId), 0);
        EXPECT_EQ(address.m_CompanyName, std::string(name) + " Co");
        ids.insert(customer->m_AddressId);
    }
    EXPECT_EQ(ids.size(), 3U);
}

} // namespace TORVANE_UNITY_ID
} // namespace
