// The record list owns records of two makings: those it makes itself in its
// blocks (AddNew) and those handed to it after new (AddTail). Each must end
// exactly once and the right way, and keep its address while it is listed.
#include "datafiles/record_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// A record that counts the living ones; the text makes a destructor that
// matters (a long text is on the heap, so a record never ended leaks).
struct CountedRecord {
    static int living;
    int index = -1;
    std::string text = std::string(40, 'x');
    CountedRecord() { ++living; }
    CountedRecord(const CountedRecord&) = delete;
    ~CountedRecord() { --living; }
};
int CountedRecord::living = 0;

class RecordList : public ::testing::Test {
protected:
    void SetUp() override { CountedRecord::living = 0; }
    void TearDown() override { EXPECT_EQ(CountedRecord::living, 0); }
};

TEST_F(RecordList, RecordsKeepTheirAddressesAcrossBlocksAndWhenHandedOver)
{
    CRecordList<CountedRecord> list;
    list.AddTail(new CountedRecord);
    list.GetAt(0)->index = 0;
    CRecordList<CountedRecord> part; // as a part is read: many blocks' worth,
    part.Reserve(1000);              // more than were reserved
    std::vector<const CountedRecord*> made;
    for (int i = 1; i <= 3000; ++i) {
        CountedRecord* record = part.AddNew();
        record->index = i;
        made.push_back(record);
    }
    list.AddTail(std::move(part));
    EXPECT_TRUE(part.IsEmpty());
    ASSERT_EQ(list.GetCount(), 3001);
    for (int i = 1; i <= 3000; ++i) {
        ASSERT_EQ(list.GetAt(i), made[static_cast<std::size_t>(i - 1)]) << i;
        ASSERT_EQ(list.GetAt(i)->index, i);
    }
    list.AddNew()->index = 3001; // after a hand-over, more records still fit
    EXPECT_EQ(list.GetAt(3001)->index, 3001);
    EXPECT_EQ(list.GetAt(2000), made[1999]);
}

TEST_F(RecordList, EveryRecordEndsOnceWhateverMadeItAndWhateverRemovesIt)
{
    {
        CRecordList<CountedRecord> list;
        list.AddNew();
        list.AddTail(new CountedRecord);
        list.AddTail(static_cast<CountedRecord*>(nullptr)); // an empty entry stays listed
        list.AddNew();
        list.AddTail(new CountedRecord);
        EXPECT_EQ(CountedRecord::living, 4);
        EXPECT_EQ(list.GetCount(), 5);
        EXPECT_EQ(list.GetAt(2), nullptr);
        list.RemoveAt(1); // one of its own
        list.RemoveAt(0); // one from a block
        EXPECT_EQ(CountedRecord::living, 2);
        list.RemoveLast(); // one of its own at the end
        EXPECT_EQ(CountedRecord::living, 1);
        EXPECT_EQ(list.GetCount(), 2);
        list.RemoveAll();
        EXPECT_EQ(CountedRecord::living, 0);
        EXPECT_TRUE(list.IsEmpty());
        list.AddNew(); // a list emptied takes records again
        list.AddTail(new CountedRecord);
    } // the list's end ends the rest
    EXPECT_EQ(CountedRecord::living, 0);
}

TEST_F(RecordList, ARecordTakenBackAtOnceLeavesNoHole)
{
    CRecordList<CountedRecord> list;
    CountedRecord* kept = list.AddNew();
    CountedRecord* dropped = list.AddNew();
    list.RemoveLast();
    EXPECT_EQ(list.AddNew(), dropped);
    EXPECT_EQ(list.GetAt(0), kept);
    EXPECT_EQ(list.GetCount(), 2);
}

} // namespace TORVANE_UNITY_ID
} // namespace
