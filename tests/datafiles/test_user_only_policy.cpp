// Tables of the user's own records only (addresses, customers, users): their
// one part lives in the user folder, they never fail the start-up, and they
// fall back to a default record, or to none, when neither file gives one.
#include "data_file_test_support.h"

#include "datafiles/table_data_file_impl.h"

#include <sys/stat.h>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

class CContactData {
public:
    void Reset() { *this = CContactData(); }
    void CopyTo(CContactData& other) const { other = *this; }

    int m_ContactId = -1;
    std::string m_Name;

    template <class V> void Describe(V& v)
    {
        v.Int("ContactId", m_ContactId, CacheInt::U16, FIELD_KEY);
        v.Text("Name", m_Name, 9);
    }
};

// With a default record, as the address and user tables have.
class CContactTable : public CTableDataFile<CContactData> {
public:
    explicit CContactTable(bool withDefault = true)
        : CTableDataFile("Contact", TablePolicy::UserPartOnly), m_WithDefault(withDefault)
    {
    }
    int AddContact(CContactData& record, bool save) { return AddRecord(record, save); }

protected:
    bool MakeDefaultRecord(CContactData& record) const override
    {
        record.m_ContactId = 100;
        record.m_Name = "QVR";
        return m_WithDefault;
    }

private:
    bool m_WithDefault;
};

std::vector<std::string> contacts(CContactTable& table)
{
    std::vector<std::string> out;
    CContactData r;
    for (int result = table.GetFirst(r); result == 0; result = table.GetNext(r))
        out.push_back(std::to_string(r.m_ContactId) + ":" + r.m_Name);
    return out;
}

const char kHeader[] = "ContactId,Name\n";

} // namespace

using UserOnlyTable = DataFolderTest;

TEST_F(UserOnlyTable, WithNoFilesTheDefaultRecordIsCachedOrAnEmptyCacheIsMade)
{
    {
        CContactTable table;
        EXPECT_EQ(table.LoadTextFile(), CSV_NOT_OPENED | CSV_NO_RECORD);
        EXPECT_EQ(table.LoadBinaryFile(), CACHE_NOT_OPENED | CACHE_NO_RECORD);
        ASSERT_EQ(table.Load(), 0);
        EXPECT_EQ(contacts(table), (std::vector<std::string>{"100:QVR"}));
        EXPECT_TRUE(std::filesystem::exists(UserDir() / "ContactU.dat"));
        EXPECT_FALSE(std::filesystem::exists(DataDir() / "Contact.dat"));
    }
    std::filesystem::remove(UserDir() / "ContactU.dat");
    CContactTable withoutDefault(false);
    ASSERT_EQ(withoutDefault.Load(), 0);
    EXPECT_EQ(withoutDefault.GetCount(), 0);
    const std::string cache = ReadUser("ContactU.dat");
    ASSERT_EQ(cache.size(), 44u);
    EXPECT_EQ(cache.substr(36, 4), std::string(4, '\0')); // a header counting no record
}

// A user without customers has an empty customer cache; every start from it
// rewrote it, the same bytes each time (a rename, so a new inode).
TEST_F(UserOnlyTable, AnEmptyCacheWithoutADefaultIsLeftAloneAtTheNextStart)
{
    const auto inode = [&] {
        struct stat info {};
        return ::stat((UserDir() / "ContactU.dat").c_str(), &info) == 0 ? info.st_ino : 0;
    };
    {
        CContactTable first(false);
        ASSERT_EQ(first.Load(), 0);
    }
    const auto made = inode();
    ASSERT_NE(made, 0u);
    CContactTable next(false);
    ASSERT_EQ(next.Load(), 0);
    EXPECT_EQ(next.GetCount(), 0);
    EXPECT_EQ(inode(), made);
    // A cache that does not read is still made anew.
    WriteUser("ContactU.dat", "not a cache");
    CContactTable damaged(false);
    ASSERT_EQ(damaged.Load(), 0);
    EXPECT_EQ(ReadUser("ContactU.dat").size(), 44u);
}

TEST_F(UserOnlyTable, WithoutAUserFolderTheTableStaysEmptyAndTheLoadSucceeds)
{
    std::filesystem::remove_all(UserDir());
    CContactTable table;
    EXPECT_EQ(table.Load(), 0);
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(UserDir()));
}

TEST_F(UserOnlyTable, AForeignCacheWithoutACsvIsReplacedByTheDefault)
{
    WriteUser("ContactU.dat", std::string("Other") + std::string(39, '\0'));
    CContactTable table;
    EXPECT_EQ(table.LoadBinaryFile(), CACHE_BAD_HEADER | CACHE_NO_RECORD);
    ASSERT_EQ(table.Load(), 0);
    EXPECT_EQ(contacts(table), (std::vector<std::string>{"100:QVR"}));
    CContactTable reread;
    EXPECT_EQ(reread.LoadBinaryFile(), 0);
    EXPECT_EQ(reread.GetCount(), 1);
}

TEST_F(UserOnlyTable, ACsvWithRecordsRewritesTheCacheAndOneWithoutLeavesIt)
{
    WriteUser("ContactU.csv", std::string(kHeader) + "101,Ann\n102,Bo\n");
    {
        CContactTable table;
        ASSERT_EQ(table.Load(), 0);
        EXPECT_EQ(contacts(table), (std::vector<std::string>{"101:Ann", "102:Bo"}));
    }
    const std::string cache = ReadUser("ContactU.dat");
    WriteUser("ContactU.csv", kHeader);
    CContactTable table;
    EXPECT_EQ(table.LoadTextFile(), CSV_NO_RECORD);
    ASSERT_EQ(table.Load(), 0);
    EXPECT_EQ(contacts(table), (std::vector<std::string>{"101:Ann", "102:Bo"}));
    EXPECT_EQ(ReadUser("ContactU.dat"), cache);

    WriteUser("ContactU.csv", "");
    EXPECT_EQ(table.LoadTextFile(), CSV_NO_HEADER | CSV_NO_RECORD);
}

// The user's CSV and cache are written together at every save; a CSV that
// then breaks part-way must not cut the user's records short: its good lines
// are taken, with the cache's records for the lines it lost, and a CSV that
// gives nothing and has no cache beside it gives way to the default record.
TEST_F(UserOnlyTable, ACsvThatFailsPartWayKeepsItsGoodLinesAndTheCacheGivesTheRest)
{
    {
        CContactTable table;
        ASSERT_EQ(table.Load(), 0);
        CContactData added;
        added.m_ContactId = 101;
        added.m_Name = "Ann";
        ASSERT_EQ(table.AddContact(added, true), 0);
        added.m_ContactId = 102;
        added.m_Name = "Bo";
        ASSERT_EQ(table.AddContact(added, true), 0);
    }
    EXPECT_EQ(ReadUser("ContactU.csv"), std::string(kHeader) + "100,QVR\n101,Ann\n102,Bo\n");
    const std::string cache = ReadUser("ContactU.dat");
    const std::string broken = std::string(kHeader) + "100,QVR\n101,Far too long a name\n102,Bo\n";
    struct Case {
        const char* what;
        std::string csv;
        bool withCache;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"with the cache", broken, true, {"100:QVR", "101:Ann", "102:Bo"}},
        {"without the cache", broken, false, {"100:QVR", "102:Bo"}},
        {"nothing readable and no cache", "ContactId\n", false, {"100:QVR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(UserDir() / "ContactU.csv.bad");
        ReplaceFileBytes(UserDir() / "ContactU.csv", c.csv);
        if (c.withCache)
            ReplaceFileBytes(UserDir() / "ContactU.dat", cache);
        else
            std::filesystem::remove(UserDir() / "ContactU.dat");
        CContactTable table;
        ASSERT_EQ(table.Load(), 0);
        EXPECT_EQ(contacts(table), c.expected);
        EXPECT_TRUE(HasProblem(table, {"ContactU.csv line"})) << Problems(table);
        EXPECT_EQ(ReadUser("ContactU.csv.bad"), c.csv);
        CContactTable next;
        ASSERT_EQ(next.Load(), 0);
        EXPECT_EQ(contacts(next), c.expected);
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
