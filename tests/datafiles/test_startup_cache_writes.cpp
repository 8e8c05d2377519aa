// A start writes a table's cache only when it is missing or does not hold
// what its CSV gives: a start after which nothing changed leaves every cache
// as it was (no temporary file beside it, the same file), and so a folder that
// cannot be written costs no message while its caches are current. A cache
// that must be written and cannot be is reported with the cause.
#include "data_file_test_support.h"

#include "datafiles/address_data_file.h"
#include "datafiles/tire_data_file.h"

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

struct CACHE_FILE_STATE {
    ino_t inode = 0;
    long long modifiedNs = 0;
    std::string bytes;
    bool operator==(const CACHE_FILE_STATE&) const = default;
};

CACHE_FILE_STATE cacheState(const std::filesystem::path& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return {info.st_ino, static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec,
            ReadFileBytes(path)};
}

std::vector<std::string> tempFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            found.push_back(entry.path().filename().string());
    return found;
}

const char kStartTires[] = "Type,Model,Size,LoadedRadius\n1,22.5 LP,501,19.3\n2,Low Pro,510,19.8\n";
const char kStartUserTires[] = "Type,Model,Size,LoadedRadius\n3,Super Single,500,21.2\n";

} // namespace

class StartUpCacheWrites : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        WriteData("Tire.csv", kStartTires);
        WriteUser("TireU.csv", kStartUserTires);
        CAddressDataFile addresses;
        WriteUser("AddressU.csv",
                  addresses.GetHeaderText() + "\n101,Acme Haulage,22 Dock Rd,,Portland,OR,97201,555-0101\n");
    }
    void TearDown() override
    {
        CDataFile::SetWriteFaultForTests({});
        DataFolderTest::TearDown();
    }

    // One start: both tables loaded, their problems returned.
    std::vector<std::string> start()
    {
        CTireDataFile tires;
        EXPECT_EQ(tires.Load(), 0) << Problems(tires);
        CAddressDataFile addresses;
        EXPECT_EQ(addresses.Load(), 0) << Problems(addresses);
        EXPECT_EQ(tires.GetCount(), 3);
        EXPECT_EQ(addresses.GetCount(), 1);
        std::vector<std::string> problems = tires.GetProblems();
        problems.insert(problems.end(), addresses.GetProblems().begin(), addresses.GetProblems().end());
        return problems;
    }

    std::vector<std::filesystem::path> caches() const
    {
        return {DataDir() / "Tire.dat", UserDir() / "TireU.dat", UserDir() / "AddressU.dat"};
    }
};

TEST_F(StartUpCacheWrites, AStartAfterWhichNothingChangedWritesNoCache)
{
    EXPECT_EQ(start(), std::vector<std::string>{}); // the first start makes the caches
    std::vector<CACHE_FILE_STATE> before;
    for (const auto& cache : caches())
        before.push_back(cacheState(cache));

    // Every write failing, as in a folder that cannot be written: nothing
    // is written, so nothing is reported.
    CDataFile::SetWriteFaultForTests([](const std::string&) { return true; });
    EXPECT_EQ(start(), std::vector<std::string>{});
    CDataFile::SetWriteFaultForTests({});
    EXPECT_EQ(start(), std::vector<std::string>{});
    for (std::size_t i = 0; i < caches().size(); ++i)
        EXPECT_EQ(cacheState(caches()[i]), before[i]) << caches()[i];
    EXPECT_EQ(tempFilesIn(DataDir()), std::vector<std::string>{});
    EXPECT_EQ(tempFilesIn(UserDir()), std::vector<std::string>{});

    // A CSV that gives other records makes its cache stale, and a missing
    // cache is made: each is written, the others left alone.
    std::string changed = kStartUserTires;
    changed.replace(changed.find(",500,"), 5, ",505,");
    WriteUser("TireU.csv", changed);
    std::filesystem::remove(UserDir() / "AddressU.dat");
    EXPECT_EQ(start(), std::vector<std::string>{});
    EXPECT_EQ(cacheState(caches()[0]), before[0]);
    EXPECT_NE(cacheState(caches()[1]).bytes, before[1].bytes);
    EXPECT_EQ(cacheState(caches()[2]).bytes, before[2].bytes);
}

// The cause of a cache that cannot be written is named, whichever step of
// the write failed: never "()".
TEST_F(StartUpCacheWrites, ACacheThatCannotBeWrittenIsReportedWithItsCause)
{
    struct BLOCKED_CACHE {
        const char* what;
        std::function<void()> block;
        const char* cause;
    };
    const std::vector<BLOCKED_CACHE> cases = {
        {"the disk fails the write",
         [] {
             CDataFile::SetWriteFaultForTests(
                 [](const std::string& path) { return path.ends_with("TireU.dat"); });
         },
         "Input/output error"},
        {"a folder stands where the cache goes",
         [this] { std::filesystem::create_directory(UserDir() / "TireU.dat"); },
         "cannot replace: Is a directory"},
        // The temporary file cannot even be made, as in a folder that cannot
        // be written (which holds nobody back who runs as root).
        {"the cache's folder is a file",
         [this] {
             WriteFileBytes(CacheDir(), "not a folder");
             KeepBaseCachesIn(CacheDir() / "torvane");
         },
         "Not a directory"},
    };
    for (const BLOCKED_CACHE& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& cache : caches())
            std::filesystem::remove_all(cache);
        std::filesystem::remove_all(CacheDir());
        c.block();
        const std::vector<std::string> problems = start();
        CDataFile::SetWriteFaultForTests({});
        ASSERT_FALSE(problems.empty());
        bool named = false;
        for (const std::string& problem : problems) {
            EXPECT_EQ(problem.find("()"), std::string::npos) << problem;
            named = named ||
                    (problem.find(std::string("cannot be written (") + c.cause + ")") != std::string::npos &&
                     problem.find("kept in memory") != std::string::npos);
        }
        EXPECT_TRUE(named) << ::testing::PrintToString(problems);
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
