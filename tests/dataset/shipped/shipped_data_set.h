#pragma once
// The shipped data/ folder, copied whole into a scratch data folder beside an
// empty user folder, as a fresh installation finds it, and loaded once per
// test suite through the data-file manager. The folders stay the tables'
// default for the suite, so that what a test builds (segment files) finds
// the same ones.
#include "datafiles/data_file_test_support.h"
#include "dataset/data_file_manager.h"
#include "foundation/services.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class ShippedDataSet : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        namespace fs = std::filesystem;
        const auto* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
        s_Root = fs::temp_directory_path() /
                 ("torvane-shipped-" + std::to_string(::getpid()) + "-" + suite->name());
        fs::remove_all(s_Root);
        fs::create_directories(UserDir());
        fs::copy(fs::path(TORVANE_SOURCE_DIR) / "data", DataDir(), fs::copy_options::recursive);
        // A data folder used by a build may hold the caches of earlier runs;
        // a fresh installation has only the CSVs.
        std::vector<fs::path> caches;
        for (const auto& entry : fs::recursive_directory_iterator(DataDir()))
            if (entry.is_regular_file() && entry.path().extension() != ".csv")
                caches.push_back(entry.path());
        for (const auto& cache : caches)
            fs::remove(cache);
        s_Folders.dataFolder = DataDir().string();
        s_Folders.userFolder = UserDir().string();
        s_Folders.installParent = s_Root.string() + "/";
        CDataFile::SetDefaultFolders(&s_Folders);
        s_Manager = std::make_unique<CDataFileManager>();
        s_Mask = s_Manager->LoadAll();
    }

    static void TearDownTestSuite()
    {
        s_Manager.reset();
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(s_Root, ec);
    }

    static std::filesystem::path DataDir() { return s_Root / "data"; }
    static std::filesystem::path UserDir() { return s_Root / "user"; }
    static std::filesystem::path RouteFolder() { return DataDir() / "Route Files"; }
    static CDataFileManager& Manager() { return *s_Manager; }
    static int Mask() { return s_Mask; }

private:
    static inline std::filesystem::path s_Root;
    static inline DATA_FOLDERS s_Folders;
    static inline std::unique_ptr<CDataFileManager> s_Manager;
    static inline int s_Mask = -1;
};

// The shipped tables reached as the program reaches them, through the
// service context, for tests of code that asks the services for its tables.
class ShippedDataServices : public ShippedDataSet {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Mask(), 0);
        m_Context.dataFileManager = &Manager();
        m_Scope = std::make_unique<CScopedServiceContext>(m_Context);
    }
    void TearDown() override { m_Scope.reset(); }

    CServiceContext m_Context;
    std::unique_ptr<CScopedServiceContext> m_Scope;
};
