// Damaged files: truncated caches, foreign record sizes and random damage to
// valid caches and CSVs. A bad file gives the load's failure code or fewer
// records, never a crash, and never a record that its own cache cannot hold.
#include "data_file_test_support.h"

#include "datafiles/engine_data_file.h"

#include <random>

namespace {

// A valid Engine.dat of the fixture's five base records, CSVs moved away.
class DamagedCache : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        CopyFixture("engine");
        CEngineDataFile table;
        ASSERT_EQ(table.Load(), 0);
        std::filesystem::remove(DataDir() / "Engine.csv");
        std::filesystem::remove(UserDir() / "EngineU.csv");
        std::filesystem::remove(UserDir() / "EngineU.dat");
        m_Valid = ReadData("Engine.dat");
        ASSERT_EQ(m_Valid.size(), 44u + 5 * 219);
    }

    // Loads Engine.dat holding bytes; checks what any load of any bytes must give.
    int loadBytes(const std::string& bytes, int* count = nullptr)
    {
        WriteData("Engine.dat", bytes);
        CEngineDataFile table;
        const int result = table.Load();
        EXPECT_TRUE(result == 0 || result == -1);
        EXPECT_LE(table.GetCount(), 5);
        EXPECT_EQ(table.GetRecordCount(), table.GetCount());
        CEngineData r;
        for (int i = 0; i < table.GetCount(); ++i) {
            EXPECT_EQ(table.GetRecord(r, i), 0);
            EXPECT_EQ(CEngineDataFile::FitProblem(r), "") << "record " << i;
        }
        if (count)
            *count = table.GetCount();
        return result;
    }

    std::string m_Valid;
};

} // namespace

TEST_F(DamagedCache, EveryTruncationLoadsTheWholeRecordsBeforeIt)
{
    for (std::size_t length = 0; length <= m_Valid.size(); ++length) {
        int count = -1;
        const int result = loadBytes(m_Valid.substr(0, length), &count);
        if (length < 44) {
            EXPECT_EQ(result, -1) << length;
            continue;
        }
        EXPECT_EQ(result, 0) << length;
        EXPECT_EQ(count, static_cast<int>((length - 44) / 219)) << length;
    }
}

TEST_F(DamagedCache, AHeaderWithAnotherRecordSizeIsRefused)
{
    for (const int size : {0, -1, 1, 218, 220, 219 * 2, 0x7fffffff, static_cast<int>(0x80000000)}) {
        std::string bytes = m_Valid;
        for (int i = 0; i < 4; ++i)
            bytes[40 + i] = static_cast<char>(static_cast<unsigned>(size) >> (8 * i));
        EXPECT_EQ(loadBytes(bytes), -1) << size;
    }
}

TEST_F(DamagedCache, ATextWithoutItsTerminatorEndsTheReadAtThatRecord)
{
    std::string bytes = m_Valid;
    const std::size_t model = 44 + 219 * 2 + 2; // third record's Model, 13 bytes
    for (std::size_t i = 0; i < 13; ++i)
        bytes[model + i] = 'M';
    int count = -1;
    EXPECT_EQ(loadBytes(bytes, &count), -1);
    EXPECT_EQ(count, 2);
}

TEST_F(DamagedCache, RandomDamageNeverCrashesNorYieldsRecordsTheCacheCannotHold)
{
    std::mt19937 random(20261214);
    for (int variant = 0; variant < 3000; ++variant) {
        std::string bytes = m_Valid;
        const int flips = 1 + static_cast<int>(random() % 12);
        for (int i = 0; i < flips; ++i)
            bytes[random() % bytes.size()] = static_cast<char>(random() & 0xff);
        if (random() % 4 == 0)
            bytes.resize(random() % (bytes.size() + 1));
        if (random() % 8 == 0)
            bytes.append(random() % 300, static_cast<char>(random() & 0xff));
        loadBytes(bytes);
        if (HasFailure()) {
            ADD_FAILURE() << "variant " << variant;
            return;
        }
    }
}

TEST_F(DataFolderTest, RandomDamageToACsvNeverCrashes)
{
    const std::string valid = ReadFileBytes(FixturePath("engine/Engine.csv"));
    const char pieces[] = {',', '\n', '\r', '\0', '-', '9', ' ', 'x'};
    std::mt19937 random(7);
    for (int variant = 0; variant < 1000; ++variant) {
        std::string bytes = valid;
        const int edits = 1 + static_cast<int>(random() % 10);
        for (int i = 0; i < edits; ++i) {
            const std::size_t at = random() % bytes.size();
            switch (random() % 3) {
            case 0:
                bytes[at] = pieces[random() % sizeof pieces];
                break;
            case 1:
                bytes.insert(at, std::string(1 + random() % 40, pieces[random() % sizeof pieces]));
                break;
            default:
                bytes.erase(at, random() % 30);
                break;
            }
            if (bytes.empty())
                bytes = valid;
        }
        if (random() % 10 == 0)
            bytes.insert(random() % bytes.size(), std::string(2100 + random() % 3000, '7'));
        WriteData("Engine.csv", bytes);
        std::filesystem::remove(DataDir() / "Engine.dat");
        CEngineDataFile table;
        const int result = table.Load();
        ASSERT_TRUE(result == 0 || result == -1) << variant;
        CEngineData r;
        for (int i = 0; i < table.GetCount(); ++i) {
            ASSERT_EQ(table.GetRecord(r, i), 0);
            ASSERT_EQ(CEngineDataFile::FitProblem(r), "") << variant;
            ASSERT_GT(r.m_RPM[0], 800.0) << variant;
        }
    }
}

TEST_F(DataFolderTest, ARecordWhoseLineWouldBeCutIsNotExported)
{
    CopyFixture("engine");
    CEngineDataFile table;
    ASSERT_EQ(table.Load(), 0);
    CEngineData huge;
    table.GetEngine(huge, 1001);
    huge.m_EngineId = 3001;
    for (double& hp : huge.m_HP)
        hp = 1e300; // "%0.6f" of each is 308 characters: the line cannot hold them all
    ASSERT_EQ(table.AddEngine(huge, false), 0);
    const std::string before = ReadUser("EngineU.csv");
    EXPECT_EQ(table.WriteTextFile(), -2);
    EXPECT_EQ(ReadUser("EngineU.csv"), before);
    EXPECT_TRUE(HasProblem(table, {"EngineU.csv", "record 2"})) << Problems(table);
}
