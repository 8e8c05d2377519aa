// The examples shipped in samples/ beside the sample configurations, made
// from those configurations so that they follow them:
//
//   "Sample runs.tvn"       a test script for Utilities > Configuration/Route
//                           Tests: the three samples over three shipped routes
//                           (a city arterial, a mountain crossing, an
//                           interstate), the automated one there and back
//                           with a lighter return;
//   "Three samples.pct"     a performance comparison of the three samples;
//   "Korrin Gap runs.sct"   a simulation comparison of the manual and the
//                           automated sample over the Korrin Gap crossing, run
//                           as Simulation > Run Simulation runs them with the
//                           trip dialog's presets.
//
// Nothing is written unless every sample opens, every route of the script
// loads and every sample finishes every route of the script. The summaries'
// people and times are fixed, so a run on unchanged samples and data writes
// the same bytes. tools/make_samples.sh runs this after the sample
// configurations and the load profile are made; by hand:
//
//   cmake --build build/test --target make_sample_examples
//   build/test/tools/make_sample_examples
//
// It reads the configurations from samples/ of the repository and writes into
// the folder TORVANE_SAMPLES names, else into samples/ as well.
#include "dataset/shipped/shipped_data_set.h"

#include "foundation/message_sink.h"
#include "foundation/property_set.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "foundation/summary.h"
#include "foundation/unit_settings.h"
#include "model/config.h"
#include "model/config_document_file.h"
#include "simulation/automated_test.h"
#include "simulation/config_store.h"
#include "simulation/loaded_route.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"
#include "simulation/sim_store.h"
#include "simulation/trip_setup.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSampleConfigs = fs::path(TORVANE_SOURCE_DIR) / "samples";

fs::path OutputFolder()
{
    if (const char* folder = std::getenv("TORVANE_SAMPLES"); folder && *folder)
        return folder;
    return kSampleConfigs;
}

struct SAMPLE {
    const char* file;
    const char* description; // as a user types it in a comparison: at most 12 characters
};
constexpr SAMPLE kManual{"Manual T10-1650.cfg", "Manual"};
constexpr SAMPLE kAutomatic{"Automatic KB-6 Severe.cfg", "Automatic"};
constexpr SAMPLE kAutomated{"Automated VX9-OA-1450.cfg", "Automated"};
constexpr SAMPLE kAllSamples[] = {kManual, kAutomatic, kAutomated};

struct SCRIPT_ROUTE {
    int id;
    const char* name;
};
constexpr SCRIPT_ROUTE kScriptRoutes[] = {
    {24, "Tavrin port arterial"},
    {9, "Korrin Gap crossing"},
    {3, "I-14 coast"},
};
// The simulation comparison's route; both runs finish it one way.
constexpr int kComparisonRoute = 9;

constexpr const char* kScriptFile = "Sample runs.tvn";
constexpr const char* kPerfCompFile = "Three samples.pct";
constexpr const char* kSimCompFile = "Korrin Gap runs.sct";

// 2026-01-05 12:00 UTC in 100 ns ticks since 1601, as the samples carry.
constexpr std::uint64_t kSavedTicks = 134120880000000000ull;

// The script: its comments say what each field is, for a user who copies it.
std::string ScriptText()
{
    std::string text = "; The three sample configurations over three shipped routes. Copy this file and the\n"
                       "; three .cfg files into a folder of your own (the results are written beside the\n"
                       "; script, as results.txt), then run it with Utilities > Configuration/Route Tests.\n"
                       ";\n"
                       "; A configuration line: file (a name alone is looked for beside the script),\n"
                       "; exceed speed limits (0 or 1), outbound weight (lb), return weight (lb; above 1\n"
                       "; makes a round trip), regeneration (0 off, 1 on). A weight of 0 is the gross\n"
                       "; combination weight of the configuration.\n"
                       "[Configurations]\n"
                       "Manual T10-1650.cfg,0,0,0,1\n"
                       "Automatic KB-6 Severe.cfg,0,0,0,1\n"
                       "; The automated tractor goes out loaded and comes back with a lighter trailer.\n"
                       "Automated VX9-OA-1450.cfg,0,80000,52000,1\n"
                       "; A route line: route id (Route.csv of the data folder), reversed (0 or 1).\n"
                       "[Routes]\n";
    for (const SCRIPT_ROUTE& route : kScriptRoutes)
        text += "; " + std::string(route.name) + "\n" + std::to_string(route.id) + ",0\n";
    return text;
}

class SampleExamples : public ShippedDataSet {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Mask(), 0);
        m_Context.dataFileManager = &Manager();
        // The samples' customer, read below, is the comparisons' too.
        m_Context.currentCustomer = &m_Customer;
        m_Scope = std::make_unique<CScopedServiceContext>(m_Context);
        for (const SAMPLE& sample : kAllSamples) {
            CONFIG_DOCUMENT document;
            ASSERT_EQ(ReadConfigDocument(kSampleConfigs / sample.file, document), S_OK) << sample.file;
            m_Customer = document.customer;
            m_Configs[sample.file] = std::move(document.config);
        }
    }

    const CConfig& Config(const SAMPLE& sample) { return *m_Configs.at(sample.file); }

    // The summary as a save leaves it, with fixed people and times.
    static CSummary Summary(const std::string& comment)
    {
        CSummary summary;
        summary.PrepareForSave();
        summary.m_Title = comment;
        summary.m_Comments = comment;
        summary.m_Author = "Torvane";
        summary.m_LastAuthor = "Torvane";
        summary.m_RevNumber = "1";
        summary.m_Created = FileTimeFromTicks(kSavedTicks);
        summary.m_LastSaved = summary.m_Created;
        return summary;
    }

    template <class STORE>
    static void Write(const fs::path& path, int kind, const CSummary& summary, const STORE& store)
    {
        CStorageHelper root;
        HRESULT hr = root.CreateDocument(path);
        if (Succeeded(hr))
            hr = root.WriteHeader(kind);
        if (Succeeded(hr))
            hr = summary.Write(root);
        if (Succeeded(hr))
            hr = store.Write(root);
        if (Succeeded(hr))
            hr = root.Commit();
        ASSERT_EQ(hr, S_OK) << path;
        std::printf("wrote %s\n", path.c_str());
    }

    // A run as Run Simulation makes it with the trip dialog's presets: the
    // configuration's gross weight one way, no extra idle, no stops.
    int Run(const CConfig& config, int routeId, bool roundTrip, double outbound, double back,
            CSimData& results)
    {
        CLoadedRoute route;
        if (route.Load(routeId, false, GetRouteTables(Manager())) != CLoadedRoute::LOADED)
            return -1;
        CTripSetup trip(config.GetApplication().GetGrossWeight(1.0), CUnitSettings());
        RUN_OPTIONS options;
        trip.FillRunOptions(options);
        options.m_Quiet = true;
        options.m_RoundTrip = roundTrip;
        if (outbound > 1)
            options.m_OutboundWeight = outbound;
        if (back > 1)
            options.m_ReturnWeight = back;
        const int end = RunRouteSimulation(nullptr, results, route, &config, options);
        if (end == RUN_FINISHED)
            results.AddIdleTime(trip.m_PercentIdle);
        return end;
    }

    CServiceContext m_Context;
    std::unique_ptr<CScopedServiceContext> m_Scope;
    CScopedRecordingSink m_Sink;
    CCurrentCustomer m_Customer;
    std::map<std::string, std::unique_ptr<CConfig>> m_Configs;
};

TEST_F(SampleExamples, TestScript)
{
    // Every run the script asks for finishes, or the script is no example.
    for (const SAMPLE& sample : kAllSamples) {
        const bool automated = std::string(sample.file) == kAutomated.file;
        for (const SCRIPT_ROUTE& route : kScriptRoutes) {
            CSimData results;
            const int end = Run(Config(sample), route.id, automated, automated ? 80000 : 0,
                                automated ? 52000 : 0, results);
            ASSERT_EQ(end, RUN_FINISHED) << sample.file << " over route " << route.id;
            ASSERT_NE(results.m_SimTable.m_RouteName.find(route.name), std::string::npos)
                << "route " << route.id;
        }
    }
    const fs::path path = OutputFolder() / kScriptFile;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << ScriptText();
    std::printf("wrote %s\n", path.c_str());
}

TEST_F(SampleExamples, PerformanceComparison)
{
    CConfigStore store;
    store.m_Comment = "The three sample tractors: a manual, an automated and an automatic box";
    for (const SAMPLE& sample : {kManual, kAutomated, kAutomatic}) {
        CConfigTable& row = store.AddRow();
        row.SetConfig(&Config(sample));
        row.m_Description = sample.description;
    }
    Write(OutputFolder() / kPerfCompFile, 4, Summary(store.m_Comment), store);
}

TEST_F(SampleExamples, SimulationComparison)
{
    CSimStore store;
    store.m_Comment = "Manual and automated box over the Korrin Gap crossing";
    for (const SAMPLE& sample : {kManual, kAutomated}) {
        CSimData results;
        ASSERT_EQ(Run(Config(sample), kComparisonRoute, false, 0, 0, results), RUN_FINISHED) << sample.file;
        if (store.GetCount() == 0) {
            store.CRouteDataSettings::Copy(&results.m_SimTable);
            store.m_Automatic = Config(sample).IsAutomatic() ? 1 : 0;
        }
        ASSERT_TRUE(store.IsEqual(results.m_SimTable)) << "the runs' routes differ";
        CSimTable& row = store.AddRow();
        row.Copy(&results.m_SimTable);
        row.m_Description = sample.description;
    }
    Write(OutputFolder() / kSimCompFile, 5, Summary(store.m_Comment), store);
}

} // namespace
