// Two programs of one user that each add a record numbered by the program
// (largest id plus one) between their loads pick the same id; the later save
// gives its record the next free id instead of writing over the other's, and
// what refers to the record follows it. The other program is a child
// process that takes one step at a time through a pipe and answers each, so
// that the test waits on its answers, never on time.
#include "data_file_test_support.h"

#include "datafiles/customer_data_file.h"
#include "foundation/address.h"
#include "foundation/message_sink.h"

#include <functional>
#include <set>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

bool ReadStepLine(int fd, std::string& line)
{
    line.clear();
    char c = 0;
    for (;;) {
        const ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        if (c == '\n')
            return true;
        line += c;
    }
}

bool WriteStepLine(int fd, const std::string& line)
{
    const std::string bytes = line + "\n";
    return ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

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

// Another program of the same user: a child process that does each step it
// is sent and answers it.
class CCustomerProgram {
public:
    CCustomerProgram()
    {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return;
        m_Pid = ::fork();
        if (m_Pid == 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            const CScopedRecordingSink sink; // no box to show in a child
            CUSTOMER_TABLES tables;
            std::string step;
            while (ReadStepLine(toChild[0], step))
                if (!WriteStepLine(fromChild[1], CustomerStep(tables, step)))
                    break;
            ::_exit(0);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        m_To = toChild[1];
        m_From = fromChild[0];
    }
    ~CCustomerProgram()
    {
        if (m_To >= 0)
            ::close(m_To); // the child ends at the end of its steps
        if (m_From >= 0)
            ::close(m_From);
        int status = 0;
        if (m_Pid > 0)
            ::waitpid(m_Pid, &status, 0);
    }
    CCustomerProgram(const CCustomerProgram&) = delete;
    CCustomerProgram& operator=(const CCustomerProgram&) = delete;

    std::string Do(const std::string& step)
    {
        EXPECT_TRUE(WriteStepLine(m_To, step)) << step;
        std::string line;
        EXPECT_TRUE(ReadStepLine(m_From, line)) << "the program ended";
        return line;
    }

private:
    pid_t m_Pid = -1;
    int m_To = -1;
    int m_From = -1;
};

using TwoProgramsIds = DataFolderTest;

TEST_F(TwoProgramsIds, CustomersAddedByBothKeepTheirOwnAddresses)
{
    CCustomerProgram a;
    CCustomerProgram b;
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

} // namespace
