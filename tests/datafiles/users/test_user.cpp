// The User table and the user's unit choices.
#include "datafiles/data_file_test_support.h"

#include "datafiles/user_data_file.h"

#include <memory>
#include <string>

namespace {
namespace TORVANE_UNITY_ID {

class UserTable : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        CopyFixture("user");
        m_Table = std::make_unique<CUserDataFile>(); // made now, it takes this test's folders
        ASSERT_EQ(m_Table->Load(), 0);
    }
    std::unique_ptr<CUserDataFile> m_Table;
};

TEST_F(UserTable, KeepsTheMetricUnitsAndAnyNonZeroWelcomeIsTrue)
{
    CUserData r;
    ASSERT_EQ(m_Table->GetUser(r, "metric"), 0);
    CUnitSettings metric;
    metric.SetPreset(1);
    EXPECT_EQ(r.m_Units, metric);
    EXPECT_EQ(r.m_AddressId, 101);
    EXPECT_TRUE(r.m_EnableWelcome); // 5 in the CSV
    ASSERT_EQ(m_Table->GetUser(r, "plain"), 0);
    EXPECT_FALSE(r.m_EnableWelcome);
    ASSERT_EQ(m_Table->WriteTextFile(), 0);
    EXPECT_NE(ReadUser("UserU.csv").find("\nmetric,Engineer,1,2,1,1,1,2,1,1,1,101,1\n"), std::string::npos);
}

TEST_F(UserTable, FindsTheGuestInCapitalLetters)
{
    CUserData r;
    ASSERT_EQ(m_Table->GetUser(r, "GUEST"), 0);
    EXPECT_EQ(r.m_Name, "guest");
    EXPECT_NE(m_Table->FindUser("Guest"), nullptr);
    CUserData added;
    added.m_Name = "Guest";
    EXPECT_EQ(m_Table->AddUser(added, false), ADD_KEY_EXISTS);
}

// At logout the units and the welcome flag are saved with ModifyUser; they
// are there at the next start although the user's CSV is read then.
TEST_F(UserTable, UnitsSavedAtLogoutSurviveTheNextStart)
{
    CUserData r;
    ASSERT_EQ(m_Table->GetUser(r, "plain"), 0);
    r.m_Units.SetPreset(1);
    r.m_Units.TemperatureUnit = 0;
    r.m_EnableWelcome = true;
    ASSERT_EQ(m_Table->ModifyUser("PLAIN", r, true), 0);
    ASSERT_TRUE(std::filesystem::exists(UserDir() / "UserU.csv"));

    CUserDataFile next;
    ASSERT_EQ(next.Load(), 0);
    CUserData back;
    ASSERT_EQ(next.GetUser(back, "plain"), 0);
    EXPECT_EQ(back.m_Units, r.m_Units);
    EXPECT_TRUE(back.m_EnableWelcome);
}

// A unit choice is a code of one byte in the cache, kept as its low byte.
TEST_F(UserTable, AUnitChoiceKeepsItsLowByte)
{
    CUserData r;
    ASSERT_EQ(m_Table->GetUser(r, "plain"), 0);
    r.m_Units.PowerUnit = 257;
    ASSERT_EQ(m_Table->ModifyUser("plain", r, true), 0);
    std::filesystem::remove(UserDir() / "UserU.csv");
    CUserDataFile next;
    ASSERT_EQ(next.Load(), 0);
    ASSERT_EQ(next.GetUser(r, "plain"), 0);
    EXPECT_EQ(r.m_Units.PowerUnit, 1);
}

TEST_F(DataFolderTest, AForeignUserCacheWithoutACsvGivesWayToTheGuest)
{
    WriteUser("UserU.dat",
              std::string("Customer") + std::string(28, '\0') + std::string("\0\0\0\0\x40\0\0\0", 8));
    CUserDataFile table;
    ASSERT_EQ(table.Load(), 0);
    CUserData r;
    ASSERT_EQ(table.GetFirst(r), 0);
    EXPECT_EQ(r.m_Name, "guest");
    EXPECT_EQ(table.GetNext(r), GET_NOT_FOUND);
    EXPECT_EQ(ReadUser("UserU.dat").size(), 118u);
}

} // namespace TORVANE_UNITY_ID
} // namespace
