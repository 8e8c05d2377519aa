// The address, customer and user tables: what a fresh user folder gives,
// the round trip through cache and CSV, and damaged files (the shared
// harness).
#include "datafiles/damage_harness.h"
#include "datafiles/data_file_test_support.h"

#include "datafiles/address_data_file.h"
#include "datafiles/customer_data_file.h"
#include "datafiles/user_data_file.h"

#include <string>
#include <vector>

template <>
struct DamageCase<CAddressDataFile> {
    static constexpr const char* fixture = "address";
};
template <>
struct DamageCase<CCustomerDataFile> {
    static constexpr const char* fixture = "customer";
};
template <>
struct DamageCase<CUserDataFile> {
    static constexpr const char* fixture = "user";
};

using UserTables = ::testing::Types<CAddressDataFile, CCustomerDataFile, CUserDataFile>;
INSTANTIATE_TYPED_TEST_SUITE_P(UserTables, DamagedTable, UserTables);

TEST_F(DataFolderTest, AFreshUserFolderGivesTheDefaultAddressTheGuestUserAndNoCustomer)
{
    CAddressDataFile addresses;
    CCustomerDataFile customers;
    CUserDataFile users;
    ASSERT_EQ(addresses.Load(), 0);
    ASSERT_EQ(customers.Load(), 0);
    ASSERT_EQ(users.Load(), 0);

    ASSERT_EQ(addresses.GetCount(), 1);
    CAddressData address;
    ASSERT_EQ(addresses.GetAddress(address, 100), 0);
    EXPECT_EQ(address.m_CompanyName, "QVR");
    for (const std::string* text : {&address.m_Line1, &address.m_Line2, &address.m_City, &address.m_State,
                                    &address.m_Zip, &address.m_PhoneNumber})
        EXPECT_EQ(*text, "");
    EXPECT_EQ(addresses.GetMaxAddressId(), 100);
    EXPECT_EQ(ReadUser("AddressU.dat").size(), 44u + 249);

    ASSERT_EQ(users.GetCount(), 1);
    CUserData user;
    ASSERT_EQ(users.GetFirst(user), 0);
    EXPECT_EQ(user.m_Name, "guest");
    EXPECT_EQ(user.m_Title, "");
    EXPECT_EQ(user.m_Units, CUnitSettings());
    EXPECT_EQ(user.m_AddressId, 100);
    EXPECT_TRUE(user.m_EnableWelcome);
    EXPECT_EQ(ReadUser("UserU.dat").size(), 44u + 74);

    EXPECT_EQ(customers.GetCount(), 0);
    const std::string cache = ReadUser("CustomerU.dat");
    ASSERT_EQ(cache.size(), 44u);
    EXPECT_EQ(cache.substr(0, 9), std::string("Customer\0", 9));
    EXPECT_EQ(cache.substr(36, 8), std::string("\0\0\0\0\x40\0\0\0", 8)); // no record, of 64 bytes
}

// --- Layout and round trip -----------------------------------------------------------

template <class Table>
struct LayoutCase;

#define LAYOUT_CASE(TABLE, NAME, FIXTURE, COUNT, SIZE, HEADER)                                                        \
    template <>                                                                                                        \
    struct LayoutCase<TABLE> {                                                                                         \
        static constexpr const char* name = NAME;                                                                      \
        static constexpr const char* fixture = FIXTURE;                                                                \
        static constexpr int count = COUNT;                                                                            \
        static constexpr int size = SIZE;                                                                              \
        static constexpr const char* header = HEADER;                                                                  \
    };

LAYOUT_CASE(CAddressDataFile, "Address", "address", 3, 249,
            "AddressId,CompanyName,Line1,Line2,City,State,Zip,PhoneNumber")
LAYOUT_CASE(CCustomerDataFile, "Customer", "customer", 2, 64, "Name,Title,AddressId")
LAYOUT_CASE(CUserDataFile, "User", "user", 3, 74,
            "Name,Title,AreaUnit,EconomyUnit,PowerUnit,SpeedUnit,TorqueUnit,VolumeUnit,WeightUnit,PressureUnit,"
            "TemperatureUnit,AddressId,EnableWelcome")

template <class Table>
class UserTable : public DataFolderTest {
protected:
    using Case = LayoutCase<Table>;

    std::vector<std::string> lines(Table& table)
    {
        std::vector<std::string> out;
        typename Table::Record r;
        for (int result = table.GetFirst(r); result == 0; result = table.GetNext(r)) {
            EXPECT_EQ(table.FormatTextRecord(r), 0);
            out.emplace_back(CDataFile::LineBuffer());
        }
        return out;
    }
    std::string csvName() const { return std::string(Case::name) + "U.csv"; }
    std::string cacheName() const { return std::string(Case::name) + "U.dat"; }
};
TYPED_TEST_SUITE(UserTable, UserTables);

TYPED_TEST(UserTable, DescribesItsCacheHeaderAndCsvHeader)
{
    using Case = typename TestFixture::Case;
    TypeParam table;
    EXPECT_EQ(table.GetName(), Case::name);
    EXPECT_EQ(table.GetRecordSize(), Case::size);
    EXPECT_EQ(table.GetHeaderText(), Case::header);
    EXPECT_TRUE(table.HasUserFile());
}

TYPED_TEST(UserTable, ReloadsToTheSameRecordsFromItsCacheAndFromItsExportedCsv)
{
    using Case = typename TestFixture::Case;
    this->CopyFixture(Case::fixture);
    std::vector<std::string> loaded;
    {
        TypeParam table;
        ASSERT_EQ(table.Load(), 0);
        EXPECT_TRUE(table.GetProblems().empty()) << Problems(table);
        EXPECT_EQ(table.GetCount(), Case::count);
        loaded = this->lines(table);
        ASSERT_EQ(table.WriteTextFile(), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(this->DataDir() / (std::string(Case::name) + ".dat")));
    const std::string exported = this->ReadUser(this->csvName());
    std::filesystem::remove(this->UserDir() / this->csvName());
    {
        TypeParam fromCache;
        ASSERT_EQ(fromCache.Load(), 0);
        EXPECT_EQ(this->lines(fromCache), loaded);
    }
    std::filesystem::remove(this->UserDir() / this->cacheName());
    this->WriteUser(this->csvName(), exported);
    TypeParam fromCsv;
    ASSERT_EQ(fromCsv.Load(), 0);
    EXPECT_EQ(this->lines(fromCsv), loaded);
}
