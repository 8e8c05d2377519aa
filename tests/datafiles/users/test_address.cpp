// The address block and the Address table.
#include "datafiles/data_file_test_support.h"

#include "datafiles/address_data_file.h"
#include "foundation/address.h"
#include "foundation/storage_helper.h"

#include <string>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

CAddress block(const std::string& tag)
{
    CAddress address;
    for (int i = 0; i < CAddress::LINE_COUNT; ++i)
        address.m_Lines[static_cast<std::size_t>(i)] = tag + std::to_string(i);
    return address;
}

} // namespace

TEST(AddressBlock, GoesToARecordAndBackWithoutItsFifthLine)
{
    const CAddress original = block("line ");
    CAddressData record;
    record.m_AddressId = 7;
    original.CopyToAddressData(record);
    EXPECT_EQ(record.m_AddressId, 7);
    EXPECT_EQ(record.m_CompanyName, "line 0");
    EXPECT_EQ(record.m_City, "line 3");
    // The record has no field for index 4, so the fields after City skip one index: City takes
    // index 3 and State index 5.
    EXPECT_EQ(record.m_State, "line 5");
    EXPECT_EQ(record.m_PhoneNumber, "line 7");

    // Starting from other text shows that reading the record empties the fifth line; if it were
    // only skipped, "old 4" would remain.
    CAddress back = block("old ");
    back.SetFromAddressData(record);
    CAddress expected = original;
    expected.m_Lines[4].clear();
    EXPECT_EQ(back.GetLines(), expected.GetLines());
}

TEST(AddressBlock, StreamHoldsTheEightLinesAndReadsBackTheFifthToo)
{
    CStorageHelper root(CStorageElement::NewStorage());
    const CAddress written = block("L");
    ASSERT_EQ(written.WriteToStorage(root), S_OK);
    const auto stream = root.OpenStream("Address");
    ASSERT_NE(stream, nullptr);
    std::uint64_t size = 0;
    ASSERT_EQ(stream->GetSize(size), S_OK);
    EXPECT_EQ(size, 8u * (2 + 3)); // each a 16-bit count, two characters and a NUL
    std::int16_t count = 0;
    ASSERT_EQ(stream->ReadShort(count), S_OK);
    // The stored count includes the NUL, so "L0" is written as 3, not 2.
    EXPECT_EQ(count, 3);

    CAddress read;
    ASSERT_EQ(read.ReadFromStorage(root), S_OK);
    EXPECT_EQ(read.GetLines(), written.GetLines());
}

TEST(AddressBlock, AMissingStreamLeavesTheLinesAndACutOneKeepsWhatWasRead)
{
    CStorageHelper root(CStorageElement::NewStorage());
    CAddress address = block("old ");
    EXPECT_EQ(address.ReadFromStorage(root), S_OK);
    EXPECT_EQ(address.GetLines(), block("old ").GetLines());

    {
        const auto stream = root.CreateStream("Address");
        ASSERT_EQ(stream->WriteString("New Co"), S_OK);
        ASSERT_EQ(stream->WriteString("1 New St"), S_OK);
    }
    // Failure codes are negative as an HRESULT, so any of them passes here.
    EXPECT_LT(address.ReadFromStorage(root), 0);
    EXPECT_EQ(address.m_Lines[0], "New Co");
    EXPECT_EQ(address.m_Lines[1], "1 New St");
    EXPECT_EQ(address.m_Lines[2], "old 2");
    EXPECT_EQ(address.m_Lines[7], "old 7");

    CStorageHelper readOnly;
    readOnly.SetInterface(CStorageElement::NewStorage(), false);
    EXPECT_EQ(address.WriteToStorage(readOnly), E_FAIL);
}

class AddressTable : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        CopyFixture("address");
        m_Table = std::make_unique<CAddressDataFile>(); // made now, it takes this test's folders
        ASSERT_EQ(m_Table->Load(), 0);
    }
    std::unique_ptr<CAddressDataFile> m_Table;
};

TEST_F(AddressTable, AnswersByIdAndGivesTheLargestId)
{
    CAddressData r;
    ASSERT_EQ(m_Table->GetAddress(r, 101), 0);
    EXPECT_EQ(r.m_CompanyName, "Acme Haulage");
    EXPECT_EQ(r.m_Line2, "Unit 4");
    EXPECT_EQ(m_Table->GetAddress(r, 103), GET_NOT_FOUND);
    // The record still held address 101 from the lookup before; a failed lookup resets the id, so
    // a caller can't take the old record for an answer.
    EXPECT_EQ(r.m_AddressId, -1);
    EXPECT_EQ(m_Table->GetMaxAddressId(), 102);

    for (const int id : {100, 101, 102}) {
        // Only the id is filled in, as the delete finds its record by that alone.
        CAddressData key;
        key.m_AddressId = id;
        ASSERT_EQ(m_Table->DeleteAddress(key, false), 0);
    }
    // With no records left the largest id is -1, which no stored address has.
    EXPECT_EQ(m_Table->GetMaxAddressId(), -1);
}

TEST_F(AddressTable, ACommaInATextIsStoredAndExportedAsABlank)
{
    CAddressData added;
    added.m_AddressId = 103;
    added.m_CompanyName = "Smith, Jones and Co";
    ASSERT_EQ(m_Table->AddAddress(added, true), 0);
    // The caller's own record is changed too. The comma becomes a blank next to the one that
    // followed it, hence two.
    EXPECT_EQ(added.m_CompanyName, "Smith  Jones and Co");
    // The leading line break ties the match to the start of a line, and the six commas close the
    // name and leave the other six texts empty.
    EXPECT_NE(ReadUser("AddressU.csv").find("\n103,Smith  Jones and Co,,,,,,\n"), std::string::npos);
}

// The cache holds an AddressId in 16 bits and texts of 40 and 20 bytes: a
// record that would come back as another is refused.
TEST_F(AddressTable, ARecordItsCacheCannotHoldIsRefused)
{
    CAddressData added;
    added.m_AddressId = 65536; // would read back as 0
    EXPECT_EQ(m_Table->AddAddress(added, false), RECORD_DOES_NOT_FIT);
    // The id is now the largest that 16 bits hold, so only the 21-byte Zip can cause the refusal.
    added.m_AddressId = 65535;
    added.m_Zip = std::string(21, '9');
    EXPECT_EQ(m_Table->AddAddress(added, false), RECORD_DOES_NOT_FIT);
    added.m_Zip = std::string(20, '9');
    added.m_City = std::string(40, 'c');
    EXPECT_EQ(m_Table->AddAddress(added, true), 0);
    // A second table reads what the save wrote, so the values at their exact limits are checked
    // after a round trip through the disk and not in the first table's memory.
    CAddressDataFile reread;
    ASSERT_EQ(reread.Load(), 0);
    CAddressData r;
    ASSERT_EQ(reread.GetAddress(r, 65535), 0);
    EXPECT_EQ(r.m_City, added.m_City);
}

} // namespace TORVANE_UNITY_ID
} // namespace
