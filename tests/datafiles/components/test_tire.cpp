// The Tire table: its key (Type with Model in any letter case), its cache
// fields and the order the tire dialogs rely on.
#include "datafiles/data_file_test_support.h"

#include "datafiles/tire_data_file.h"

#include <memory>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// Type and model make the key, so most cases give only these. The default size and radius show up
// again as 500 and 20 in the CSV that an added tire is written to.
CTireData tire(int type, const std::string& model, int size = 500, double radius = 20.0)
{
    CTireData r;
    r.m_Type = type;
    r.m_Model = model;
    r.m_Size = size;
    r.m_LoadedRadius = radius;
    return r;
}

// Lists the table as "type:model" in its own order. The walk's position is kept in the table, not
// in the record, so calling this moves any walk already under way.
std::vector<std::string> models(CTireDataFile& table)
{
    std::vector<std::string> out;
    CTireData r;
    for (int result = table.GetFirst(r); result == 0; result = table.GetNext(r))
        out.push_back(std::to_string(r.m_Type) + ":" + r.m_Model);
    return out;
}

} // namespace

// Gives each test a loaded table over its own copy of the tire fixture. The base SetUp comes first
// because the fixture is copied into the folders it prepares.
class TireTable : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        CopyFixture("tire");
        m_Table = std::make_unique<CTireDataFile>(); // made now, it takes this test's folders
        ASSERT_EQ(m_Table->Load(), 0) << Problems(*m_Table);
    }
    std::unique_ptr<CTireDataFile> m_Table;
};

TEST_F(TireTable, CacheFieldsKeepWhatTheirWidthsHold)
{
    // The order is that of the files, not of the type numbers: type 3 follows type 4 because Super
    // Single is the user's record and the user part comes after the base.
    EXPECT_EQ(models(*m_Table),
              (std::vector<std::string>{"1:22.5 LP", "2:ABC", "2:XZA", "4:Fuel Saver", "3:Super Single"}));
    CTireData r;
    ASSERT_EQ(m_Table->GetRecord(r, 0), 0);
    EXPECT_EQ(r.m_LoadedRadius, 19.3); // not the float's 19.2999992370605
    ASSERT_EQ(m_Table->GetRecord(r, 1), 0);
    // The size keeps its low 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(r.m_Size, 4464); // 70000 in 16 bits
    ASSERT_EQ(m_Table->GetRecord(r, 4), 0);
    EXPECT_EQ(r.m_Size, 65535); // -1 read back unsigned
    EXPECT_EQ(r.m_LoadedRadius, 21.2);
}

// Type is part of the key, Model compares in any letter case; commas become
// blanks before the key is compared.
TEST_F(TireTable, AddComparesTypeExactlyAndModelInAnyCase)
{
    struct Case {
        int type;
        const char* model;
        int result;
    };
    const Case cases[] = {
        {2, "ABC", ADD_KEY_EXISTS},
        {2, "abc", ADD_KEY_EXISTS},
        {3, "abc", 0},
        {1, "22.5,LP", ADD_KEY_EXISTS}, // is "22.5 LP"
        {0, "22.5,lp", 0},
        {0, "", 0},
        {0, "AModelOfTwentyOneByte", RECORD_DOES_NOT_FIT},
        {-1, "Unknown", RECORD_DOES_NOT_FIT}, // a key cannot wrap into type 255
        {256, "Wrapped", RECORD_DOES_NOT_FIT},
        {255, "Highest", 0},
    };
    // The cases share one table and run in order, so each tire added with result 0 is there for
    // the later ones. Reordering them, or adding a key twice, can change the expected results.
    for (const Case& c : cases) {
        CTireData r = tire(c.type, c.model);
        EXPECT_EQ(m_Table->AddTire(r, false), c.result) << c.type << " " << c.model;
    }
    // Finds the tire added above as "22.5,lp", in the letter case it was stored with. The
    // fixture's "22.5 LP" comes earlier in the table but has type 1, so it does not match.
    CTireData key = tire(0, "22.5 LP");
    const CTireData* found = m_Table->FindTire(key);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_Model, "22.5 lp");
    key = tire(2, "xza");
    EXPECT_NE(m_Table->FindTire(key), nullptr);
    key.m_Type = 1;
    EXPECT_EQ(m_Table->FindTire(key), nullptr);
}

TEST_F(TireTable, AddedTiresComeLastAndTheCallerSeesTheBlanks)
{
    // AddTire changes the caller's record as well: the comma is already a blank when the call
    // returns.
    CTireData added = tire(0, "22.5,LP");
    ASSERT_EQ(m_Table->AddTire(added, true), 0);
    EXPECT_EQ(added.m_Model, "22.5 LP");
    EXPECT_EQ(models(*m_Table).back(), "0:22.5 LP");
    // The user's CSV holds the user part only. Super Single's size is written as the 65535 read
    // back from the cache, no longer as -1.
    EXPECT_EQ(ReadUser("TireU.csv"),
              "Type,Model,Size,LoadedRadius\n3,Super Single,65535,21.2\n0,22.5 LP,500,20\n");
    // A second table reads the files afresh, which shows that the added tire was saved and keeps
    // its place.
    CTireDataFile reread;
    ASSERT_EQ(reread.Load(), 0);
    EXPECT_EQ(models(reread), models(*m_Table));
}

TEST_F(TireTable, ModifyTellsAKeyOfAnotherTireFromAMissingOne)
{
    CTireData changed = tire(2, "xza");
    EXPECT_EQ(m_Table->ModifyTire(tire(2, "ABC"), changed, false), MODIFY_KEY_TAKEN);
    // The new key is checked before the old tire is looked up, so a taken key is the answer even
    // when the tire to change does not exist.
    EXPECT_EQ(m_Table->ModifyTire(tire(2, "Missing"), changed, false), MODIFY_KEY_TAKEN);
    changed = tire(2, "New");
    EXPECT_EQ(m_Table->ModifyTire(tire(2, "Missing"), changed, false), MODIFY_NOT_FOUND);
    changed = tire(2, "abc", 480, 19.9); // its own key in another case
    ASSERT_EQ(m_Table->ModifyTire(tire(2, "ABC"), changed, false), 0);
    CTireData r;
    // The changed tire stays at index 1, so a modification does not move it to the end.
    ASSERT_EQ(m_Table->GetRecord(r, 1), 0);
    EXPECT_EQ(r.m_Model, "abc");
    EXPECT_EQ(r.m_Size, 480);
}

TEST_F(TireTable, ReadersResetTheirRecordAndAnswerPastTheEnd)
{
    CTireData r;
    EXPECT_EQ(m_Table->GetRecord(r, -1), GET_NOT_FOUND);
    EXPECT_EQ(m_Table->GetRecord(r, 5), GET_NOT_FOUND);
    ASSERT_EQ(m_Table->GetRecord(r, 4), 0);
    ASSERT_EQ(m_Table->GetFirst(r), 0);
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(m_Table->GetNext(r), 0);
    // Asked twice, to show that the walk stays past the end and does not start over, and that each
    // failed call resets the record.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(m_Table->GetNext(r), GET_NOT_FOUND);
        EXPECT_EQ(r.m_Type, -1);
        EXPECT_EQ(r.m_Model, "");
        EXPECT_EQ(r.m_Size, -1);
        EXPECT_EQ(r.m_LoadedRadius, 0.0);
    }
}

// The type is refused, not wrapped to 255, and the one bad line fails the load. The problem names
// the file, line, column, value and allowed range.
TEST_F(DataFolderTest, ATireLineWithANegativeTypeFailsThePartAndIsReported)
{
    CopyFixture("tire-type-negative");
    CTireDataFile table;
    EXPECT_EQ(table.Load(), LOAD_FAILED);
    EXPECT_TRUE(HasProblem(table, {"Tire.csv line 3", "Type", "-1", "0 to 255"})) << Problems(table);
}

TEST_F(DataFolderTest, AShortTireLineReadsItsMissingFieldsAsZeroOrEmpty)
{
    // The blank line after "2,Short" counts as a record too, with type 0 and an empty model, hence
    // the count of 2.
    WriteData("Tire.csv", "Type,Model,Size,LoadedRadius\n2,Short\n\n");
    CTireDataFile table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    ASSERT_EQ(table.GetCount(), 2);
    CTireData r;
    ASSERT_EQ(table.GetRecord(r, 0), 0);
    EXPECT_EQ(r.m_Model, "Short");
    EXPECT_EQ(r.m_Size, 0);
    EXPECT_EQ(r.m_LoadedRadius, 0.0);
    ASSERT_EQ(table.GetRecord(r, 1), 0);
    EXPECT_EQ(r.m_Type, 0);
    EXPECT_EQ(r.m_Model, "");
}

} // namespace TORVANE_UNITY_ID
} // namespace
