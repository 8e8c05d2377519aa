#pragma once
// What the dynamometer tests share: a scratch folder per test for profiles
// and logs, and engine tables in memory with engines whose fuel and DEF maps
// the tests can work out by hand.
#include "model/engine/engine_test_support.h"

#include "foundation/message_sink.h"
#include "simulation/dynamometer.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

// An engine like RATED_ENGINE_ID without an advanced fuel map.
constexpr int NO_ADV_MAP_ENGINE_ID = 2004;
// An id that neither a rating nor a pairing has.
constexpr int UNKNOWN_ENGINE_ID = 4321;
// An engine like RATED_ENGINE_ID whose advanced map gives a fuel density of 0.
constexpr int ZERO_DENSITY_ENGINE_ID = 2005;
// RATED_ENGINE_ID's top r/min band limit: governed at 1900, droop 75.
constexpr double RATED_ENGINE_TOP_RPM = 1975.0;

class DynoTables : public EngineTables {
public:
    DynoTables()
    {
        CEngineData record = MakeRatedEngine();
        record.m_EngineId = NO_ADV_MAP_ENGINE_ID;
        record.m_FuelMapAdv = "NONE";
        EXPECT_EQ(engines.AddEngine(record, false), 0);

        record = MakeRatedEngine();
        record.m_EngineId = ZERO_DENSITY_ENGINE_ID;
        record.m_FuelMapAdv = "FMA0";
        EXPECT_EQ(engines.AddEngine(record, false), 0);
        AddMap(MakeMapHeader("FMA0", 3, 4, ADV_MAP_ID, 0.0, 0.2));
    }
};

class DynoFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        m_Folder = std::filesystem::temp_directory_path() /
                   ("torvane-dyno-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
    }

    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) const
    {
        const std::filesystem::path path = m_Folder / name;
        // A new file, not the old one truncated: that one would be flushed to
        // the disk on closing, which costs the damage tests' thousands of
        // writes more than the runs they are about.
        std::filesystem::remove(path);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::string Read(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path m_Folder;
    DynoTables m_Tables;
    CScopedRecordingSink m_Sink;
};

// The three header lines of a profile recorded on engineId.
inline std::string Header(int engineId = RATED_ENGINE_ID, const std::string& miles = "10")
{
    return "Test profile\nmiles=" + miles + "\nengineid=" + std::to_string(engineId) + "\n";
}
