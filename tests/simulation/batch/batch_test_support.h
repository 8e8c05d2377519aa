#pragma once
// Batch tests without the program: configuration sources that read the
// shipped samples or hand out default configurations, a batch whose runs are
// stood in for (recording the trip each was given), and a scratch folder for
// scripts and their results.
#include "dataset/shipped/shipped_data_set.h"
#include "simulation/run/shipped_vehicle.h"

#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "model/config.h"
#include "model/config_document_file.h"
#include "simulation/automated_test.h"
#include "simulation/sim_data.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Reads configuration files through the shipped tables.
class DocumentSource : public CBatchConfigSource {
public:
    std::unique_ptr<CConfig> Open(const std::filesystem::path& path) override
    {
        m_Opened.push_back(path);
        const CConfigTables tables = ShippedConfigTables();
        CONFIG_DOCUMENT document;
        if (ReadConfigDocument(path, document, &tables) != S_OK)
            return nullptr;
        return std::move(document.config);
    }
    std::vector<std::filesystem::path> m_Opened;
};

// A default configuration (80000 lb gross) for the names it knows, none for others.
class NamedSource : public CBatchConfigSource {
public:
    explicit NamedSource(std::set<std::string> names) : m_Names(std::move(names)) {}
    std::unique_ptr<CConfig> Open(const std::filesystem::path& path) override
    {
        m_Opened.push_back(path);
        if (!m_Names.count(path.filename().string()))
            return nullptr;
        auto config = std::make_unique<CConfig>();
        config->GetApplication().m_GrossWeight = m_GrossWeight;
        return config;
    }
    std::set<std::string> m_Names;
    double m_GrossWeight = 75000.0;
    std::vector<std::filesystem::path> m_Opened;
};

// What a stood-in run was given.
struct RUN_SEEN {
    int routeId = 0;
    std::string routeName;
    RUN_OPTIONS options;
    bool regeneration = true;
};

// A batch whose runs end with the end codes given, in turn, with the results
// of results (the last code and results repeat).
class StandInBatch : public CAutomatedTest {
public:
    using CAutomatedTest::CAutomatedTest;
    std::vector<int> m_EndCodes{RUN_FINISHED};
    CSimResultBlock m_Results;
    std::vector<RUN_SEEN> m_Seen;

protected:
    int Simulate(CSimData& results, const CLoadedRoute& route, const CConfig& config,
                 RUN_OPTIONS& options) override
    {
        m_Seen.push_back({route.m_RouteId, route.m_Route.m_RouteName, options,
                          config.GetRegenSettings().m_SimulateRegen != 0});
        static_cast<CSimResultBlock&>(results.m_SimTable) = m_Results;
        const std::size_t index = std::min(m_Seen.size(), m_EndCodes.size()) - 1;
        return m_EndCodes[index];
    }
};

// The shipped data with a folder of its own for each test's script.
class BatchTest : public ShippedDataSet {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Mask(), 0);
        m_Context.dataFileManager = &Manager();
        m_Scope = std::make_unique<CScopedServiceContext>(m_Context);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Folder = std::filesystem::temp_directory_path() /
                   ("torvane-batch-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
    }
    void TearDown() override
    {
        m_Scope.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }

    // Writes the script and returns its path.
    std::filesystem::path Script(const std::string& text, const std::string& name = "nightly.tvn") const
    {
        const auto path = m_Folder / name;
        // A new file, not the old one truncated: that one would be flushed to
        // the disk on closing, which costs the damage tests' hundreds of
        // scripts more than the runs they are about.
        std::filesystem::remove(path);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }

    // The results file's lines, without their line breaks.
    std::vector<std::string> Results() const
    {
        std::ifstream in(m_Folder / "results.txt", std::ios::binary);
        EXPECT_TRUE(in.is_open());
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
        return lines;
    }
    std::string ResultsText() const
    {
        std::ifstream in(m_Folder / "results.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static CRouteTables ShippedRoutes() { return GetRouteTables(Manager()); }

    CServiceContext m_Context;
    std::unique_ptr<CScopedServiceContext> m_Scope;
    CScopedRecordingSink m_Sink;
    std::filesystem::path m_Folder;
};

inline const std::string kHeader =
    "Configuration File, Route Name, Avg Fuel Economy, Avg DEF Economy, Avg Speed, Gear Shifts, Top->Top-1, "
    "Top-1->Top-2, Total Trip Time, %Time in Top Gear, Average Load";
