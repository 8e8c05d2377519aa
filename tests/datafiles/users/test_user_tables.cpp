// The address, customer and user tables: what a fresh user folder gives,
// the round trip through cache and CSV, and damaged files (the shared
// harness).
#include "datafiles/damage_harness.h"
#include "datafiles/table_harness.h"

#include "datafiles/address_data_file.h"
#include "datafiles/customer_data_file.h"
#include "datafiles/user_data_file.h"

#include <string>
#include <vector>

// Runs the address, customer and user tables through two shared typed suites, one for damaged
// files and one for layout and round trip, and tests directly what all three hold when no fixture
// was copied. The suites get their per-table facts from template specialisations: a fixture name
// for damage, and the expected name, count, record size and header for the round trip. One type
// list feeds both suites, so a table added to it needs both specialisations.
template <> struct DamageCase<CAddressDataFile> {
    static constexpr const char* fixture = "address";
};
template <> struct DamageCase<CCustomerDataFile> {
    static constexpr const char* fixture = "customer";
};
template <> struct DamageCase<CUserDataFile> {
    static constexpr const char* fixture = "user";
};

namespace {
namespace TORVANE_UNITY_ID {

using UserTables = ::testing::Types<CAddressDataFile, CCustomerDataFile, CUserDataFile>;
// The DamageCase specialisations must be declared before this line makes the suite use them; they
// stand outside the unnamed namespace because a specialisation has to belong to its template's own
// scope.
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
    // A 44-byte header and one record of 249 bytes make 293.
    EXPECT_EQ(ReadUser("AddressU.dat").size(), 44u + 249);

    ASSERT_EQ(users.GetCount(), 1);
    CUserData user;
    ASSERT_EQ(users.GetFirst(user), 0);
    EXPECT_EQ(user.m_Name, "guest");
    EXPECT_EQ(user.m_Title, "");
    EXPECT_EQ(user.m_Units, CUnitSettings());
    // The guest points to the default address checked above, so the two defaults must keep the
    // same id.
    EXPECT_EQ(user.m_AddressId, 100);
    EXPECT_TRUE(user.m_EnableWelcome);
    EXPECT_EQ(ReadUser("UserU.dat").size(), 44u + 74);

    EXPECT_EQ(customers.GetCount(), 0);
    const std::string cache = ReadUser("CustomerU.dat");
    // Stops the test on a wrong size, before the substr calls below read fixed positions.
    ASSERT_EQ(cache.size(), 44u);
    // The explicit length keeps the closing zero byte in the comparison; without it the literal
    // would end at the e, 8 characters long.
    EXPECT_EQ(cache.substr(0, 9), std::string("Customer\0", 9));
    // The last 8 header bytes are two little-endian 32-bit numbers: a count of 0, then 0x40, which
    // is 64.
    EXPECT_EQ(cache.substr(36, 8), std::string("\0\0\0\0\x40\0\0\0", 8)); // no record, of 64 bytes
}

} // namespace TORVANE_UNITY_ID
} // namespace

// --- Layout and round trip (the shared harness) ------------------------------------

template <> struct TableCase<CAddressDataFile> {
    static constexpr const char* name = "Address";
    static constexpr bool hasUserFile = true;
    static constexpr const char* fixture = "address";
    static constexpr int count = 3;
    static constexpr int size = 249;
    static constexpr const char* header = "AddressId,CompanyName,Line1,Line2,City,State,Zip,PhoneNumber";
};
template <> struct TableCase<CCustomerDataFile> {
    static constexpr const char* name = "Customer";
    static constexpr bool hasUserFile = true;
    static constexpr const char* fixture = "customer";
    static constexpr int count = 2;
    // The same record size stands in the empty cache's header tested above, so a layout change
    // touches both places.
    static constexpr int size = 64;
    static constexpr const char* header = "Name,Title,AddressId";
};
template <> struct TableCase<CUserDataFile> {
    static constexpr const char* name = "User";
    static constexpr bool hasUserFile = true;
    static constexpr const char* fixture = "user";
    static constexpr int count = 3;
    static constexpr int size = 74;
    // The adjacent literals join into one header line, so the comma ending the first piece is
    // needed.
    static constexpr const char* header =
        "Name,Title,AreaUnit,EconomyUnit,PowerUnit,SpeedUnit,TorqueUnit,VolumeUnit,"
        "WeightUnit,PressureUnit,TemperatureUnit,AddressId,EnableWelcome";
};

namespace {
namespace TORVANE_UNITY_ID {

// The prefix UserTables can be used again because the suite is a different one.
INSTANTIATE_TYPED_TEST_SUITE_P(UserTables, TableRoundTrip, UserTables);

} // namespace TORVANE_UNITY_ID
} // namespace
