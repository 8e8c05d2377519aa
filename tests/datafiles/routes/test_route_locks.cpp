// A route and its legs are saved under the lock of the route table's user
// files: what the legs' save finds (a damaged file of the user's) is told
// only once that lock is let go too, so that no box the user leaves open
// stops another program's save; and a route whose lock cannot be had is
// refused before either table is written.
#include "datafiles/data_file_test_support.h"

#include "datafiles/data_file_results.h"
#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_data_file.h"
#include "foundation/file_lock.h"
#include "foundation/lock_holder.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

namespace fs = std::filesystem;

class RouteLocks : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        CopyFixture("network"); // the user's route 5000 of legs 11 and 10
        SetMessageSink(&m_Sink);
        // Made now: a table takes the folders that are set when it is made.
        m_Tables = std::make_unique<TABLES>();
        ASSERT_EQ(m_Tables->routes.Load(), 0) << Problems(m_Tables->routes);
        ASSERT_EQ(m_Tables->paths.Load(), 0) << Problems(m_Tables->paths);
        ASSERT_EQ(m_Tables->legs.Load(), 0) << Problems(m_Tables->legs);
        m_Sink.Clear();
    }
    void TearDown() override
    {
        EXPECT_EQ(m_Sink.ShownUnderLock(), std::vector<std::string>{}) << "no box while a lock is held";
        SetMessageSink(nullptr);
        DataFolderTest::TearDown();
    }

    fs::path RouteFiles() const { return UserDir() / "Route Files"; }

    int AddRoute(const std::string& description, int legId)
    {
        CRouteData route;
        route.m_Description = description;
        route.m_RouteCategoryId = 3;
        ROUTE_STEP step;
        EXPECT_EQ(m_Tables->legs.GetLeg(step.leg, legId), 0);
        return m_Tables->routes.AddUserRoute(route, {step}, m_Tables->paths);
    }

    struct TABLES {
        CRouteDataFile routes;
        CPathDataFile paths;
        CLegDataFile legs;
    };
    CLockCheckingSink m_Sink;
    std::unique_ptr<TABLES> m_Tables;
};

std::map<std::string, std::string> routeFilesBytes(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = entry.is_symlink()
                                                      ? "-> " + fs::read_symlink(entry.path()).string()
                                                      : ReadFileBytes(entry.path());
    return files;
}

} // namespace

TEST_F(RouteLocks, TheLegsDamageIsToldOnlyOnceTheRoutesLockIsLetGo)
{
    // Damaged by hand since the start: the legs' save keeps it aside.
    const std::string damaged =
        "RouteId,PathIndex,LegId,Reversed\n5000,0,11,1\n5000,1,1" + std::string(1, '\0') + "0,1\n";
    ReplaceFileBytes(RouteFiles() / "PathU.csv", damaged);
    EXPECT_EQ(AddRoute("Bravo", 10), 0) << Problems(m_Tables->paths) << Problems(m_Tables->routes);
    ASSERT_EQ(m_Sink.Messages().size(), 1u);
    EXPECT_NE(m_Sink.Messages()[0].text.find("PathU.csv.bad"), std::string::npos)
        << m_Sink.Messages()[0].text;
    EXPECT_EQ(ReadFileBytes(RouteFiles() / "PathU.csv.bad"), damaged);
}

TEST_F(RouteLocks, WhatBothTablesFindIsToldInTheOrderFound)
{
    // Both files damaged by hand since the start: the route's save, made
    // first, keeps its file aside first; the legs' save then keeps theirs.
    const std::string nul(1, '\0');
    ReplaceFileBytes(RouteFiles() / "RouteU.csv",
                     ReadFileBytes(RouteFiles() / "RouteU.csv") + "5001,Da" + nul + "mage,3,1,,3,1\n");
    ReplaceFileBytes(RouteFiles() / "PathU.csv",
                     ReadFileBytes(RouteFiles() / "PathU.csv") + "5001,0,1" + nul + "0,1\n");
    EXPECT_EQ(m_Tables->routes.DeleteUserRoute(5000, m_Tables->paths), 0)
        << Problems(m_Tables->paths) << Problems(m_Tables->routes);
    ASSERT_EQ(m_Sink.Messages().size(), 2u);
    EXPECT_NE(m_Sink.Messages()[0].text.find("RouteU.csv.bad"), std::string::npos)
        << m_Sink.Messages()[0].text;
    EXPECT_NE(m_Sink.Messages()[1].text.find("PathU.csv.bad"), std::string::npos)
        << m_Sink.Messages()[1].text;
}

TEST_F(RouteLocks, ALegsFileOfAnotherUserNamesTheFolderOfTheUsersRecordsInUse)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    ASSERT_EQ(::chown((RouteFiles() / "PathU.csv").c_str(), 65534, 65534), 0);
    CPathDataFile paths;
    ASSERT_EQ(paths.Load(), 0) << Problems(paths);
    ASSERT_EQ(m_Sink.Messages().size(), 1u);
    // The folder that TORVANE_USER_DIR names, not the routes' folder in it.
    const std::string& text = m_Sink.Messages()[0].text;
    EXPECT_NE(text.find("(TORVANE_USER_DIR names it; " + UserDir().string() + " is the one in use)"),
              std::string::npos)
        << text;
}

TEST_F(RouteLocks, ARouteWhoseLockCannotBeHadIsRefusedBeforeEitherTableIsWritten)
{
    // In the place of the lock file the start made.
    fs::remove(RouteFiles() / "RouteU.lock");
    fs::create_symlink(RouteFiles() / "RouteU.csv", RouteFiles() / "RouteU.lock");
    const auto before = routeFilesBytes(RouteFiles());
    EXPECT_EQ(AddRoute("Bravo", 10), ADD_SAVE_FAILED);
    EXPECT_EQ(routeFilesBytes(RouteFiles()), before);
    ASSERT_EQ(m_Sink.Messages().size(), 1u);
    EXPECT_NE(m_Sink.Messages()[0].text.find("RouteU.lock"), std::string::npos) << m_Sink.Messages()[0].text;
    EXPECT_EQ(m_Tables->paths.GetRoutePath(5001).size(), 0u);

    fs::remove(RouteFiles() / "RouteU.lock");
    EXPECT_EQ(AddRoute("Bravo", 10), 0) << Problems(m_Tables->routes);
    EXPECT_EQ(m_Tables->paths.GetRoutePath(5001).size(), 1u);
}

// Either table's lock file replaced while a change of both saves, as the
// files of the table saved second are written: no file of either changes,
// though the first table's own lock is still its file, and the user is told
// once, naming the lock file lost.
TEST_F(RouteLocks, AChangeWhoseLockOfEitherTableIsReplacedWritesNeither)
{
    struct Case {
        bool add;           // build a route, else delete route 5000
        const char* lost;   // the lock file replaced
        const char* while_; // as this file is written
    };
    const Case cases[] = {
        {true, "PathU.lock", "RouteU.csv"},
        {true, "RouteU.lock", "RouteU.csv"},
        {false, "PathU.lock", "PathU.csv"},
        {false, "RouteU.lock", "PathU.csv"},
    };
    const auto recordFiles = [this] {
        auto files = routeFilesBytes(RouteFiles());
        files.erase("PathU.lock");
        files.erase("RouteU.lock");
        return files;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.add ? "add, " : "delete, ") + c.lost);
        m_Sink.Clear();
        const auto before = recordFiles();
        const fs::path lock = RouteFiles() / c.lost;
        CDataFile::SetWriteFaultForTests([&](const std::string& path) {
            if (path.ends_with(c.while_)) {
                MakeLockFileAsTheProgramDoes(RouteFiles() / "other.lock");
                fs::rename(RouteFiles() / "other.lock", lock);
            }
            return false;
        });
        const int result =
            c.add ? AddRoute("Bravo", 10) : m_Tables->routes.DeleteUserRoute(5000, m_Tables->paths);
        CDataFile::SetWriteFaultForTests({});
        EXPECT_EQ(result, c.add ? ADD_SAVE_FAILED : DELETE_SAVE_FAILED);
        EXPECT_EQ(recordFiles(), before);
        ASSERT_EQ(m_Sink.Messages().size(), 1u);
        for (const std::string& piece :
             {lock.string(), std::string("removed or replaced while Torvane saved them"),
              std::string("Nothing was written.")})
            EXPECT_NE(m_Sink.Messages()[0].text.find(piece), std::string::npos) << m_Sink.Messages()[0].text;
    }
}

// A file of either table replaced by another program's save after the
// change read it (that save let in by a lock file removed before this
// change took its locks): no file of either changes, and the user is told
// once, naming the file and the lock file that should have kept it out.
TEST_F(RouteLocks, AChangeWhoseFileOfEitherTableWasReplacedSinceItReadItWritesNeither)
{
    struct Case {
        bool add;             // build a route, else delete route 5000
        const char* replaced; // the file of records
        const char* lock;     // of its table
        const char* while_;   // as this file is written, both tables read
    };
    const Case cases[] = {
        {true, "PathU.csv", "PathU.lock", "RouteU.csv"},
        {true, "RouteU.csv", "RouteU.lock", "PathU.csv"},
        {false, "PathU.csv", "PathU.lock", "RouteU.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.add ? "add, " : "delete, ") + c.replaced);
        m_Sink.Clear();
        const fs::path replaced = RouteFiles() / c.replaced;
        std::map<std::string, std::string> after;
        CDataFile::SetWriteFaultForTests([&](const std::string& path) {
            if (path.ends_with(c.while_) && after.empty()) {
                // Put in place as a save puts its file: written beside, then renamed.
                WriteFileBytes(RouteFiles() / "other", ReadFileBytes(replaced));
                fs::rename(RouteFiles() / "other", replaced);
                after = routeFilesBytes(RouteFiles());
                std::erase_if(after,
                              [](const auto& file) { return file.first.find(".tmp-") != std::string::npos; });
            }
            return false;
        });
        const int result =
            c.add ? AddRoute("Bravo", 10) : m_Tables->routes.DeleteUserRoute(5000, m_Tables->paths);
        CDataFile::SetWriteFaultForTests({});
        EXPECT_EQ(result, c.add ? ADD_SAVE_FAILED : DELETE_SAVE_FAILED);
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(routeFilesBytes(RouteFiles()), after);
        ASSERT_EQ(m_Sink.Messages().size(), 1u);
        for (const std::string& piece :
             {"the file " + replaced.string() + " was replaced, made or removed while Torvane saved them",
              "their lock file, " + (RouteFiles() / c.lock).string() + ", should have kept out.",
              std::string("Nothing was written.")})
            EXPECT_NE(m_Sink.Messages()[0].text.find(piece), std::string::npos) << m_Sink.Messages()[0].text;
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
