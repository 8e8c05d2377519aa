// Customers and users added and removed together with their addresses: both
// tables change, or neither does, and a failure is told to the message sink
// once (a save refused, by the table that refused it).
#include "datafiles/data_file_test_support.h"

#include "datafiles/address_owner_table.h"
#include "datafiles/customer_data_file.h"
#include "datafiles/user_data_file.h"
#include "foundation/message_sink.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// How each owner table names its operations.
template <class Table> struct Owner;

template <> struct Owner<CCustomerDataFile> {
    using Record = CCustomerData;
    static constexpr const char* csv = "CustomerU.csv";
    static constexpr const char* cache = "CustomerU.dat";
    static constexpr const char* kind = "customer";
    static int Add(CCustomerDataFile& t, Record& r, const CAddress& a, CAddressDataFile& as, bool save)
    {
        return t.AddCustomerWithAddress(r, a, as, save);
    }
    static int Delete(CCustomerDataFile& t, const std::string& name, CAddressDataFile& as, bool save)
    {
        return t.DeleteCustomerWithAddress(name, as, save);
    }
    static int Modify(CCustomerDataFile& t, const std::string& oldName, Record& r, const CAddress& a,
                      CAddressDataFile& as, bool save)
    {
        return t.ModifyCustomerWithAddress(oldName, r, a, as, save);
    }
    static const Record* Find(const CCustomerDataFile& t, const std::string& name)
    {
        return t.FindCustomer(name);
    }
};

template <> struct Owner<CUserDataFile> {
    using Record = CUserData;
    static constexpr const char* csv = "UserU.csv";
    static constexpr const char* cache = "UserU.dat";
    static constexpr const char* kind = "user";
    static int Add(CUserDataFile& t, Record& r, const CAddress& a, CAddressDataFile& as, bool save)
    {
        return t.AddUserWithAddress(r, a, as, save);
    }
    static int Delete(CUserDataFile& t, const std::string& name, CAddressDataFile& as, bool save)
    {
        return t.DeleteUserWithAddress(name, as, save);
    }
    static int Modify(CUserDataFile& t, const std::string& oldName, Record& r, const CAddress& a,
                      CAddressDataFile& as, bool save)
    {
        return t.ModifyUserWithAddress(oldName, r, a, as, save);
    }
    static const Record* Find(const CUserDataFile& t, const std::string& name) { return t.FindUser(name); }
};

template <class Table> class AddressOwner : public DataFolderTest {
protected:
    using O = Owner<Table>;
    using Record = typename O::Record;

    // Both fixtures hold addresses 100 to 102; the customers own 101 and 102,
    // the users 100 to 102.
    void SetUp() override
    {
        DataFolderTest::SetUp();
        CopyFixture("customer");
        CopyFixture("user");
        m_Addresses = std::make_unique<CAddressDataFile>();
        m_Owners = std::make_unique<Table>();
        ASSERT_EQ(m_Addresses->Load(), 0);
        ASSERT_EQ(m_Owners->Load(), 0);
        // The files as the program writes them (the user CSV reads 5 as 1).
        ASSERT_EQ(m_Addresses->WriteBinaryFile(), 0);
        ASSERT_EQ(m_Owners->WriteBinaryFile(), 0);
        m_Before = state();
    }

    // Both tables in memory and on disk.
    std::vector<std::string> state()
    {
        std::vector<std::string> out;
        for (CDataFile* table :
             {static_cast<CDataFile*>(m_Addresses.get()), static_cast<CDataFile*>(m_Owners.get())})
            out.push_back(std::to_string(table->GetRecordCount()));
        CAddressData a;
        for (int i = 0; m_Addresses->GetRecord(a, i) == 0; ++i)
            out.push_back(std::to_string(a.m_AddressId) + " " + a.m_CompanyName);
        Record r;
        for (int i = 0; m_Owners->GetRecord(r, i) == 0; ++i)
            out.push_back(r.m_Name + " " + std::to_string(r.m_AddressId));
        for (const char* file : {"AddressU.csv", "AddressU.dat", O::csv, O::cache})
            out.push_back(std::filesystem::is_regular_file(UserDir() / file) ? ReadUser(file) : "(none)");
        return out;
    }

    // The file cannot be replaced any more: a directory stands in its place.
    void blockWrites(const char* file)
    {
        std::filesystem::remove(UserDir() / file);
        std::filesystem::create_directory(UserDir() / file);
    }
    void unblockWrites(const char* file) { std::filesystem::remove(UserDir() / file); }

    // The one message of a save refused at the blocked cache, which names
    // both tables' CSVs, the blocked file and that nothing was written.
    ::testing::AssertionResult toldRefusedAt(const std::string& blocked) const
    {
        return ToldOnce(m_Sink,
                        {SaveRefusedOpening(UserDir() / "AddressU.csv", UserDir() / O::csv),
                         (UserDir() / blocked).string() + " could not be written", "Nothing was written."});
    }

    static CAddress newAddress()
    {
        CAddress address;
        address.m_Lines = {"Green, Inc.", "5 Elm St", "", "Boise", "fifth", "ID", "83702", "555-0103"};
        return address;
    }
    static Record owner(const std::string& name)
    {
        Record r;
        r.m_Name = name;
        r.m_Title = "Buyer";
        return r;
    }

    std::unique_ptr<CAddressDataFile> m_Addresses;
    std::unique_ptr<Table> m_Owners;
    std::vector<std::string> m_Before;
    CScopedRecordingSink m_Sink;
};

using OwnerTables = ::testing::Types<CCustomerDataFile, CUserDataFile>;
TYPED_TEST_SUITE(AddressOwner, OwnerTables);

TYPED_TEST(AddressOwner, AddingTakesTheNextAddressIdAndSavesBoth)
{
    using O = typename TestFixture::O;
    auto added = this->owner("Green, Inc.");
    ASSERT_EQ(O::Add(*this->m_Owners, added, this->newAddress(), *this->m_Addresses, true), 0);
    EXPECT_EQ(added.m_AddressId, 103);
    EXPECT_EQ(added.m_Name, "Green  Inc.");
    EXPECT_TRUE(this->m_Sink.Messages().empty());

    CAddressDataFile addresses;
    TypeParam owners;
    ASSERT_EQ(addresses.Load(), 0);
    ASSERT_EQ(owners.Load(), 0);
    const auto* found = O::Find(owners, "GREEN  INC.");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_AddressId, 103);
    CAddressData address;
    ASSERT_EQ(addresses.GetAddress(address, 103), 0);
    EXPECT_EQ(address.m_CompanyName, "Green  Inc.");
    EXPECT_EQ(address.m_City, "Boise");
    EXPECT_EQ(address.m_PhoneNumber, "555-0103");
}

// Checked before anything changes: nothing is added, and the sink is told.
TYPED_TEST(AddressOwner, AnAddThatCannotBeMadeChangesNeitherTable)
{
    using O = typename TestFixture::O;
    struct Case {
        std::string name;
        int addressLine; // a line made too long, or -1
        int result;
        std::vector<std::string> told;
    };
    const std::string existing = std::is_same_v<TypeParam, CUserDataFile> ? "METRIC" : "ACME HAULAGE";
    const Case cases[] = {
        {existing, -1, ADD_KEY_EXISTS, {"A " + std::string(O::kind) + " named", existing, "already exists"}},
        {std::string(31, 'n'),
         -1,
         RECORD_DOES_NOT_FIT,
         {"cannot be stored", "Name has 31 bytes, expected at most 30"}},
        {"Green", 0, RECORD_DOES_NOT_FIT, {"The address of \"Green\"", "CompanyName has 41 bytes"}},
        {"Green", 6, RECORD_DOES_NOT_FIT, {"The address of \"Green\"", "Zip has 41 bytes"}},
    };
    for (const Case& c : cases) {
        this->m_Sink.Sink().Clear();
        auto added = this->owner(c.name);
        CAddress address = this->newAddress();
        if (c.addressLine >= 0)
            address.m_Lines[static_cast<std::size_t>(c.addressLine)] = std::string(41, 'x');
        EXPECT_EQ(O::Add(*this->m_Owners, added, address, *this->m_Addresses, true), c.result) << c.name;
        EXPECT_EQ(this->state(), this->m_Before) << c.name;
        ASSERT_EQ(this->m_Sink.Messages().size(), 1u) << c.name;
        for (const auto& piece : c.told)
            EXPECT_NE(this->m_Sink.Messages()[0].text.find(piece), std::string::npos)
                << this->m_Sink.Messages()[0].text;
    }
}

TYPED_TEST(AddressOwner, NoAddressIdLeftRefusesTheAdd)
{
    using O = typename TestFixture::O;
    CAddressData last;
    last.m_AddressId = 65535;
    ASSERT_EQ(this->m_Addresses->AddAddress(last, true), 0);
    const auto before = this->state();
    auto added = this->owner("Green");
    EXPECT_EQ(O::Add(*this->m_Owners, added, this->newAddress(), *this->m_Addresses, true),
              RECORD_DOES_NOT_FIT);
    EXPECT_EQ(this->state(), before);
    ASSERT_EQ(this->m_Sink.Messages().size(), 1u);
    EXPECT_NE(this->m_Sink.Messages()[0].text.find("AddressId is 65536, expected 0 to 65535"),
              std::string::npos);
}

// A save that fails at either table's file leaves both tables, in memory and
// on disk, as they were.
TYPED_TEST(AddressOwner, AnAddWhoseSaveFailsIsTakenBackFromBothTables)
{
    using O = typename TestFixture::O;
    for (const char* blocked : {"AddressU.dat", O::cache}) {
        this->m_Sink.Sink().Clear();
        this->blockWrites(blocked);
        auto added = this->owner("Green");
        EXPECT_EQ(O::Add(*this->m_Owners, added, this->newAddress(), *this->m_Addresses, true),
                  ADD_SAVE_FAILED)
            << blocked;
        this->unblockWrites(blocked);
        auto after = this->state();
        EXPECT_EQ(O::Find(*this->m_Owners, "Green"), nullptr);
        EXPECT_EQ(this->m_Addresses->GetMaxAddressId(), 102);
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i] != "(none)") { // the blocked file is gone with its block
                EXPECT_EQ(after[i], this->m_Before[i]) << blocked << " " << i;
            }
        }
        EXPECT_TRUE(this->toldRefusedAt(blocked)) << blocked;
        // Restore the blocked cache for the next round.
        ASSERT_EQ(this->m_Addresses->WriteBinaryFile(), 0);
        ASSERT_EQ(this->m_Owners->WriteBinaryFile(), 0);
        EXPECT_EQ(this->state(), this->m_Before) << blocked;
    }
}

TYPED_TEST(AddressOwner, RemovingTakesTheAddressAlong)
{
    using O = typename TestFixture::O;
    const std::string name = std::is_same_v<TypeParam, CUserDataFile> ? "Metric" : "acme haulage";
    ASSERT_EQ(O::Delete(*this->m_Owners, name, *this->m_Addresses, true), 0);
    CAddressDataFile addresses;
    TypeParam owners;
    ASSERT_EQ(addresses.Load(), 0);
    ASSERT_EQ(owners.Load(), 0);
    EXPECT_EQ(O::Find(owners, name), nullptr);
    CAddressData address;
    EXPECT_EQ(addresses.GetAddress(address, 101), GET_NOT_FOUND);
    EXPECT_EQ(addresses.GetCount(), 2);

    EXPECT_EQ(O::Delete(*this->m_Owners, name, *this->m_Addresses, true), DELETE_NOT_FOUND);
    ASSERT_EQ(this->m_Sink.Messages().size(), 1u);
    EXPECT_NE(this->m_Sink.Messages()[0].text.find("There is no " + std::string(O::kind) + " named"),
              std::string::npos);
}

TYPED_TEST(AddressOwner, AnOwnerWhoseAddressIsGoneIsRemovedAlone)
{
    using O = typename TestFixture::O;
    CAddressData key;
    key.m_AddressId = 102;
    ASSERT_EQ(this->m_Addresses->DeleteAddress(key, true), 0);
    const std::string name = std::is_same_v<TypeParam, CUserDataFile> ? "plain" : "Blue Line";
    ASSERT_EQ(O::Delete(*this->m_Owners, name, *this->m_Addresses, true), 0);
    EXPECT_EQ(O::Find(*this->m_Owners, name), nullptr);
    EXPECT_EQ(this->m_Addresses->GetCount(), 2);
}

// A removal whose save fails puts both records back in their places, and an
// iteration that was going on goes on where it was.
TYPED_TEST(AddressOwner, ARemovalWhoseSaveFailsPutsBothBackInTheirPlaces)
{
    using O = typename TestFixture::O;
    const std::string first = std::is_same_v<TypeParam, CUserDataFile> ? "guest" : "Acme Haulage";
    const std::string second = std::is_same_v<TypeParam, CUserDataFile> ? "metric" : "Blue Line";
    for (const char* blocked : {O::cache, "AddressU.dat"}) {
        this->m_Sink.Sink().Clear();
        typename TestFixture::Record r;
        ASSERT_EQ(this->m_Owners->GetFirst(r), 0);
        this->blockWrites(blocked);
        EXPECT_EQ(O::Delete(*this->m_Owners, first, *this->m_Addresses, true), DELETE_SAVE_FAILED) << blocked;
        this->unblockWrites(blocked);
        ASSERT_EQ(this->m_Owners->GetNext(r), 0);
        EXPECT_EQ(r.m_Name, second);
        auto after = this->state();
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i] != "(none)") { // the blocked file is gone with its block
                EXPECT_EQ(after[i], this->m_Before[i]) << blocked << " " << i;
            }
        }
        EXPECT_NE(O::Find(*this->m_Owners, first), nullptr);
        EXPECT_TRUE(this->toldRefusedAt(blocked)) << blocked;
        ASSERT_EQ(this->m_Addresses->WriteBinaryFile(), 0);
        ASSERT_EQ(this->m_Owners->WriteBinaryFile(), 0);
    }
}

TYPED_TEST(AddressOwner, WithoutSaveBothChangeInMemoryOnly)
{
    using O = typename TestFixture::O;
    auto added = this->owner("Green");
    ASSERT_EQ(O::Add(*this->m_Owners, added, this->newAddress(), *this->m_Addresses, false), 0);
    EXPECT_EQ(this->m_Addresses->GetMaxAddressId(), 103);
    ASSERT_EQ(O::Delete(*this->m_Owners, "green", *this->m_Addresses, false), 0);
    EXPECT_EQ(this->state(), this->m_Before);
}

TYPED_TEST(AddressOwner, ChangingRenamesTheOwnerAndRewritesItsAddress)
{
    using O = typename TestFixture::O;
    const bool users = std::is_same_v<TypeParam, CUserDataFile>;
    const std::string name = users ? "METRIC" : "acme haulage"; // any letter case finds it
    auto changed = this->owner("Acme, Freight");
    changed.m_AddressId = 7; // the old record's id is kept whatever the caller passes
    ASSERT_EQ(O::Modify(*this->m_Owners, name, changed, this->newAddress(), *this->m_Addresses, true), 0);
    EXPECT_EQ(changed.m_Name, "Acme  Freight");
    EXPECT_EQ(changed.m_AddressId, 101);
    EXPECT_TRUE(this->m_Sink.Messages().empty());

    CAddressDataFile addresses;
    TypeParam owners;
    ASSERT_EQ(addresses.Load(), 0);
    ASSERT_EQ(owners.Load(), 0);
    EXPECT_EQ(O::Find(owners, name), nullptr);
    const auto* found = O::Find(owners, "Acme  Freight");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_AddressId, 101);
    EXPECT_EQ(found->m_Title, "Buyer");
    CAddressData address;
    ASSERT_EQ(addresses.GetAddress(address, 101), 0);
    EXPECT_EQ(address.m_CompanyName, "Green  Inc.");
    EXPECT_EQ(address.m_City, "Boise");
    EXPECT_EQ(addresses.GetCount(), 3);

    // An owner may keep its own name in another letter case.
    auto same = this->owner("ACME  FREIGHT");
    EXPECT_EQ(O::Modify(*this->m_Owners, "Acme  Freight", same, this->newAddress(), *this->m_Addresses, true),
              0);
}

// Checked before anything changes: neither table changes. A name that another
// owner holds is left to the caller to tell, in its own words.
TYPED_TEST(AddressOwner, AChangeThatCannotBeMadeChangesNeitherTable)
{
    using O = typename TestFixture::O;
    const bool users = std::is_same_v<TypeParam, CUserDataFile>;
    const std::string own = users ? "metric" : "Acme Haulage";
    const std::string other = users ? "Plain" : "BLUE LINE";
    struct Case {
        std::string oldName;
        std::string newName;
        int addressLine; // a line made too long, or -1
        int result;
        const char* told; // a piece of the one message, or null for none
    };
    const Case cases[] = {
        {"nobody", "Green", -1, MODIFY_NOT_FOUND, "There is no"},
        {own, other, -1, MODIFY_KEY_TAKEN, nullptr},
        {own, std::string(31, 'n'), -1, RECORD_DOES_NOT_FIT, "Name has 31 bytes, expected at most 30"},
        {own, "Green", 7, RECORD_DOES_NOT_FIT, "PhoneNumber has 41 bytes"},
    };
    for (const Case& c : cases) {
        this->m_Sink.Sink().Clear();
        auto changed = this->owner(c.newName);
        CAddress address = this->newAddress();
        if (c.addressLine >= 0)
            address.m_Lines[static_cast<std::size_t>(c.addressLine)] = std::string(41, 'x');
        EXPECT_EQ(O::Modify(*this->m_Owners, c.oldName, changed, address, *this->m_Addresses, true), c.result)
            << c.newName;
        EXPECT_EQ(this->state(), this->m_Before) << c.newName;
        if (!c.told) {
            EXPECT_TRUE(this->m_Sink.Messages().empty()) << c.newName;
            continue;
        }
        ASSERT_EQ(this->m_Sink.Messages().size(), 1u) << c.newName;
        EXPECT_NE(this->m_Sink.Messages()[0].text.find(c.told), std::string::npos)
            << this->m_Sink.Messages()[0].text;
    }

    // An owner whose address record is gone cannot be changed with it.
    CAddressData key;
    key.m_AddressId = 101;
    ASSERT_EQ(this->m_Addresses->DeleteAddress(key, true), 0);
    const auto before = this->state();
    this->m_Sink.Sink().Clear();
    auto changed = this->owner("Green");
    EXPECT_EQ(O::Modify(*this->m_Owners, own, changed, this->newAddress(), *this->m_Addresses, true),
              MODIFY_NOT_FOUND);
    EXPECT_EQ(this->state(), before);
    ASSERT_EQ(this->m_Sink.Messages().size(), 1u);
    EXPECT_NE(this->m_Sink.Messages()[0].text.find("is missing"), std::string::npos);
}

// A save that fails at either file leaves both tables, in memory and on disk,
// as they were: the owner's name and the address change together or not at all.
TYPED_TEST(AddressOwner, AChangeWhoseSaveFailsIsTakenBackFromBothTables)
{
    using O = typename TestFixture::O;
    const std::string own = std::is_same_v<TypeParam, CUserDataFile> ? "metric" : "Acme Haulage";
    for (const char* blocked : {O::cache, "AddressU.dat"}) {
        this->m_Sink.Sink().Clear();
        this->blockWrites(blocked);
        auto changed = this->owner("Green");
        EXPECT_EQ(O::Modify(*this->m_Owners, own, changed, this->newAddress(), *this->m_Addresses, true),
                  MODIFY_SAVE_FAILED)
            << blocked;
        this->unblockWrites(blocked);
        auto after = this->state();
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i] != "(none)") { // the blocked file is gone with its block
                EXPECT_EQ(after[i], this->m_Before[i]) << blocked << " " << i;
            }
        }
        EXPECT_NE(O::Find(*this->m_Owners, own), nullptr);
        EXPECT_EQ(O::Find(*this->m_Owners, "Green"), nullptr);
        EXPECT_TRUE(this->toldRefusedAt(blocked)) << blocked;
        ASSERT_EQ(this->m_Addresses->WriteBinaryFile(), 0);
        ASSERT_EQ(this->m_Owners->WriteBinaryFile(), 0);
        EXPECT_EQ(this->state(), this->m_Before) << blocked;
    }
}

// The disk fails between the two tables' files: those of the table written
// second cannot be written, nor could any that took the first table's change
// back. Neither table changes, in memory or on disk, the user is told once,
// and the next start adds an owner with an address as ever.
TYPED_TEST(AddressOwner, AChangeWhoseDiskFailsBetweenTheTablesWritesNeither)
{
    using O = typename TestFixture::O;
    const std::string own = std::is_same_v<TypeParam, CUserDataFile> ? "metric" : "Acme Haulage";
    const std::string ownerFiles = std::string(O::csv).substr(0, std::string(O::csv).size() - 4);
    enum class Change { Add, Modify, Delete };
    struct Case {
        Change change;
        std::string from; // the disk fails from the first write of these files on
        int result;
    };
    const Case cases[] = {
        {Change::Add, ownerFiles, ADD_SAVE_FAILED},       {Change::Add, "AddressU", ADD_SAVE_FAILED},
        {Change::Modify, ownerFiles, MODIFY_SAVE_FAILED}, {Change::Modify, "AddressU", MODIFY_SAVE_FAILED},
        {Change::Delete, ownerFiles, DELETE_SAVE_FAILED}, {Change::Delete, "AddressU", DELETE_SAVE_FAILED},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(static_cast<int>(c.change)) + " " + c.from;
        this->m_Sink.Sink().Clear();
        {
            const CWritesFailFrom failing(c.from);
            auto changed = this->owner("Green");
            const int result =
                c.change == Change::Add
                    ? O::Add(*this->m_Owners, changed, this->newAddress(), *this->m_Addresses, true)
                : c.change == Change::Modify
                    ? O::Modify(*this->m_Owners, own, changed, this->newAddress(), *this->m_Addresses, true)
                    : O::Delete(*this->m_Owners, own, *this->m_Addresses, true);
            EXPECT_EQ(result, c.result) << label;
        }
        EXPECT_EQ(this->state(), this->m_Before) << label;
        EXPECT_TRUE(ToldOnce(this->m_Sink,
                             {SaveRefusedOpening(this->UserDir() / "AddressU.csv", this->UserDir() / O::csv),
                              "could not be written", "Nothing was written."}))
            << label;
    }

    this->m_Sink.Sink().Clear();
    CAddressDataFile addresses;
    TypeParam owners;
    ASSERT_EQ(addresses.Load(), 0);
    ASSERT_EQ(owners.Load(), 0);
    auto added = this->owner("Green");
    ASSERT_EQ(O::Add(owners, added, this->newAddress(), addresses, true), 0);
    EXPECT_EQ(added.m_AddressId, 103);
    EXPECT_TRUE(this->m_Sink.Messages().empty());
}

TEST(AddressOwnerMessage, NamesTheOwnerAndAnyDetail)
{
    // The first text names the owner only, the others the owner and why; a failure without
    // a recorded reason leaves the reason empty rather than reading past the
    // arguments.
    struct Case {
        FormatId id;
        const char* detail;
        const char* shown;
    };
    const Case cases[] = {
        {IDS_CUSTOMER_EXISTS, "", "A customer named \"Brill\" already exists."},
        {IDS_OWNER_NOT_ADDED, "the disk is full",
         "\"Brill\" and the address were not added: the disk is full"},
        {IDS_OWNER_NOT_ADDED, "", "\"Brill\" and the address were not added: "},
    };
    for (const Case& c : cases) {
        CScopedRecordingSink sink;
        ShowAddressOwnerMessage(c.id, "Brill", c.detail);
        ASSERT_EQ(sink.Messages().size(), 1u);
        EXPECT_EQ(sink.Messages()[0].text, c.shown);
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
