// The customer's "Customer" storage in a configuration document: what a save
// writes, byte for byte and in the eyes of another reader, and what an open
// takes from storages that lack a stream.
#include "foundation/current_customer.h"

#include "foundation/storage/storage_test_util.h"
#include "foundation/storage_helper.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// The fifth address line is empty on purpose, so that a save and a read have to carry a blank line
// in the middle without shifting the ones after it.
CCurrentCustomer acmeCustomer()
{
    CCurrentCustomer customer;
    customer.m_Name = "Bob Harlan";
    customer.m_Title = "Fleet Manager";
    customer.m_Address.m_Lines = {"Acme Haulage", "12 Quarry Road", "Unit 4",  "Millbrook", "",
                                  "OH",           "44101",          "555-0142"};
    return customer;
}

// Differs from acmeCustomer in the name, the title and all eight address lines, so a field that a
// read leaves alone shows up in a comparison. Its fifth line is filled where the other's is empty:
// reading a blank must overwrite "Fifth".
CCurrentCustomer earlierCustomer()
{
    CCurrentCustomer customer;
    customer.m_Name = "Earlier";
    customer.m_Title = "Buyer";
    customer.m_Address.m_Lines = {"Old Company", "1 Old Street", "",      "Oldtown",
                                  "Fifth",       "TX",           "75001", "555-0100"};
    return customer;
}

// A counted string as the file holds it: the 16-bit little-endian count of the
// characters and the NUL, the characters, the NUL.
Bytes counted(const std::string& text)
{
    const std::size_t count = text.size() + 1;
    // Low byte first: "Bob Harlan" has ten characters, so the count is 11 and the bytes are 0b 00.
    // Only 16 bits are kept, which limits the text to 65534 characters.
    Bytes bytes{static_cast<std::uint8_t>(count & 0xFF), static_cast<std::uint8_t>(count >> 8)};
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// The strings follow each other with no separator and no overall count: "Bob Harlan" and "" take
// 13 + 3 = 16 bytes.
Bytes countedStrings(const std::vector<std::string>& texts)
{
    Bytes bytes;
    for (const std::string& text : texts) {
        const Bytes one = counted(text);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

std::string hex(const Bytes& bytes)
{
    std::string text;
    // Two digits and the terminating NUL. The digits are lower case to match what Python's hex()
    // prints.
    char digits[3];
    for (std::uint8_t b : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", b);
        text += digits;
    }
    return text;
}

// A root in memory whose "Customer" storage holds the given streams of
// counted strings.
void addCustomerStorage(CStorageHelper& root,
                        const std::vector<std::pair<std::string, std::vector<std::string>>>& streams)
{
    auto storage = root.CreateSubStorage("Customer");
    // A failed ASSERT leaves only this helper, not the test that called it; the failure is still
    // recorded.
    ASSERT_TRUE(storage);
    for (const auto& [name, texts] : streams) {
        auto stream = storage->CreateStream(name);
        ASSERT_TRUE(stream);
        for (const std::string& text : texts)
            ASSERT_EQ(stream->WriteString(text), S_OK);
    }
}

} // namespace

TEST(CurrentCustomerStorage, SavedDocumentGivesTheCustomerBack)
{
    ScratchFolder folder;
    const auto path = folder / "customer.cfg";
    const CCurrentCustomer saved = acmeCustomer();
    {
        // The inner block destroys the writing helper before the document is opened again, so the
        // read below works from the committed file.
        CStorageHelper root;
        ASSERT_EQ(root.CreateDocument(path), S_OK);
        ASSERT_EQ(saved.WriteToStorage(root), S_OK);
        ASSERT_EQ(root.Commit(), S_OK);
    }
    CStorageHelper root;
    ASSERT_EQ(root.OpenDocument(path), S_OK);
    // Starting from another customer's values rather than an empty object proves that the read
    // replaces every field, blank ones included.
    CCurrentCustomer read = earlierCustomer();
    EXPECT_EQ(read.ReadFromStorage(root, 0x0107), S_OK);
    EXPECT_EQ(read, saved);
}

TEST(CurrentCustomerStorage, OlefileReadsTheCountedStrings)
{
    const std::string python = PythonWithOlefile();
    // This asserts instead of using the skipping macro, so the case fails on any machine that
    // lacks olefile.
    ASSERT_FALSE(python.empty()) << "python3 with olefile is needed: run tools/install-deps.sh";

    ScratchFolder folder;
    const auto path = folder / "customer.cfg";
    CCurrentCustomer customer = acmeCustomer();
    // An empty title is still written as a string, count 1 and a NUL, which the expected bytes
    // below rely on.
    customer.m_Title.clear();
    {
        CStorageHelper root;
        ASSERT_EQ(root.CreateDocument(path), S_OK);
        // A save replaces a "Customer" storage that is there already, whole.
        {
            // The handles to the old storage are released at the end of this block, before the
            // save replaces it. Had the save merged instead, Customer/Stale would appear in the
            // listing below.
            auto stale = root.CreateSubStorage("Customer");
            ASSERT_TRUE(stale);
            ASSERT_TRUE(stale->CreateStream("Stale"));
        }
        ASSERT_EQ(customer.WriteToStorage(root), S_OK);
        ASSERT_EQ(root.Commit(), S_OK);
    }

    const auto script = folder / "read.py";
    {
        std::FILE* out = std::fopen(script.c_str(), "w");
        ASSERT_TRUE(out);
        // Prints three lines: the sorted paths of all storages and streams joined by '|', then the
        // two streams in hex. The checks below depend on this order.
        std::fputs("import sys, olefile\n"
                   "ole = olefile.OleFileIO(sys.argv[1])\n"
                   "print('|'.join(sorted('/'.join(p) for p in ole.listdir(streams=True, storages=True))))\n"
                   "print(ole.openstream('Customer/Name').read().hex())\n"
                   "print(ole.openstream('Customer/Address').read().hex())\n",
                   out);
        std::fclose(out);
    }
    // Errors are folded into the output, so a Python traceback changes the line count and its
    // first line appears in the failure message. The single quotes keep each path one shell
    // argument.
    const auto lines = RunLines(python + " '" + script.string() + "' '" + path.string() + "' 2>&1");
    ASSERT_EQ(lines.size(), 3u) << (lines.empty() ? std::string("no output") : lines.front());
    EXPECT_EQ(lines[0], "Customer|Customer/Address|Customer/Name");
    // 0b00 "Bob Harlan" 00: ten characters and the NUL; 0100 00: the empty title.
    EXPECT_EQ(lines[1], "0b00426f62204861726c616e00010000");
    const auto& l = customer.m_Address.m_Lines;
    // Spelling out the eight lines pins both their number and their order in the stream.
    EXPECT_EQ(lines[2], hex(countedStrings({l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7]})));
}

// A missing "Address" stream is not an error: the read succeeds, takes the name and title, and
// leaves the address as it was.
TEST(CurrentCustomerStorage, WithoutAddressTheEarlierLinesStay)
{
    CStorageHelper root(CStorageElement::NewStorage());
    addCustomerStorage(root, {{"Name", {"Bob Harlan", "Fleet Manager"}}});

    CCurrentCustomer customer = earlierCustomer();
    EXPECT_EQ(customer.ReadFromStorage(root, 0x0107), S_OK);
    EXPECT_EQ(customer.m_Name, "Bob Harlan");
    EXPECT_EQ(customer.m_Title, "Fleet Manager");
    EXPECT_EQ(customer.m_Address, earlierCustomer().m_Address);
}

// Storages that an open cannot take a customer from: the customer stays as it
// was, address included.
TEST(CurrentCustomerStorage, MissingPiecesFailAndChangeNothing)
{
    const std::vector<std::string> address{"New Co", "2 New Road", "",      "Newtown",
                                           "",       "CA",         "90001", "555-0199"};
    struct Case {
        // Shown through SCOPED_TRACE, so a failure in the shared loop names its case.
        const char* what;
        std::function<void(CStorageHelper& root)> build;
    };
    const Case cases[] = {
        {"no Customer storage", [](CStorageHelper& root) { ASSERT_TRUE(root.CreateStream("Name")); }},
        {"Customer storage without Name",
         [&](CStorageHelper& root) {
             // The address here is complete and readable, so this case shows that it is not taken
             // over when the name is missing.
             addCustomerStorage(root, {{"Address", address}});
         }},
        {"Customer is a stream",
         [](CStorageHelper& root) {
             // The name exists but belongs to the wrong kind of element; opening it as a storage
             // has to fail just as if it were absent.
             auto stream = root.CreateStream("Customer");
             ASSERT_TRUE(stream);
             ASSERT_EQ(stream->WriteString("Bob Harlan"), S_OK);
         }},
        {"Name is a storage",
         [&](CStorageHelper& root) {
             auto customer = root.CreateSubStorage("Customer");
             ASSERT_TRUE(customer);
             ASSERT_TRUE(customer->CreateSubStorage("Name"));
             auto stream = customer->CreateStream("Address");
             for (const std::string& line : address)
                 ASSERT_EQ(stream->WriteString(line), S_OK);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh root and a fresh customer, so nothing carries over from the case
        // before.
        CStorageHelper root(CStorageElement::NewStorage());
        c.build(root);
        CCurrentCustomer customer = earlierCustomer();
        EXPECT_EQ(customer.ReadFromStorage(root, 0x0107), E_FAIL);
        EXPECT_EQ(customer, earlierCustomer());
    }
}

// A "Name" stream that ends after the name: the open fails rather than
// passing the half-read customer off as read, and the address is not read.
TEST(CurrentCustomerStorage, ShortNameStreamFails)
{
    CStorageHelper root(CStorageElement::NewStorage());
    // The stream holds one counted string where two are read, so the title runs into the end. The
    // complete "Address" beside it would reveal a read that carried on after the failure.
    addCustomerStorage(root, {{"Name", {"Bob Harlan"}}, {"Address", {"New Co", "", "", "", "", "", "", ""}}});

    CCurrentCustomer customer = earlierCustomer();
    EXPECT_TRUE(Failed(customer.ReadFromStorage(root, 0x0107)));
    EXPECT_EQ(customer.m_Title, "Buyer");
    EXPECT_EQ(customer.m_Address, earlierCustomer().m_Address);
}

TEST(CurrentCustomerStorage, ReadOnlyStorageCannotTakeIt)
{
    CStorageHelper readOnly;
    // The storage itself is new and empty; it is the false given here that makes the save fail.
    readOnly.SetInterface(CStorageElement::NewStorage(), false);
    EXPECT_EQ(acmeCustomer().WriteToStorage(readOnly), E_FAIL);
}

} // namespace TORVANE_UNITY_ID
} // namespace
