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
// the folder TORVANE_SAMPLES names, else into samples/ as well. Then it opens
// the comparisons shipped in samples/ as the program opens them and fails,
// naming each cell, where they show other than what the program makes of the
// samples today: a comparison of the three made by its own command, runs of
// its own simulation.
#include "dataset/shipped/shipped_data_set.h"

#include "foundation/clipboard_text.h"
#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/property_set.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "foundation/summary.h"
#include "foundation/unit_settings.h"
#include "model/config.h"
#include "model/config_document_file.h"
#include "reports/pages/comparison_drawer.h"
#include "reports/pages/line_drawer.h"
#include "simulation/automated_test.h"
#include "simulation/config_store.h"
#include "simulation/loaded_route.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"
#include "simulation/sim_store.h"
#include "simulation/trip_setup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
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
constexpr int kPerfCompKind = 4;
constexpr int kSimCompKind = 5;

// The user the runs are made for: not the administrator, whose trip dialog
// passes its own regeneration choice on to the configuration.
constexpr AccessLevel kRunUser = AccessLevel::Sales;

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

// A trip the user types into the trip dialog over its presets: a round trip
// with its weights in lb, or (0) the dialog's own.
struct TRIP {
    bool roundTrip = false;
    double outbound = 0.0;
    double back = 0.0;
};

// A comparison as Edit > Copy of its window puts it on the clipboard: the
// label column and a column per row, line by line.
using COPIED_COMPARISON = std::vector<std::vector<std::string>>;

COPIED_COMPARISON CopyComparison(const std::function<void(CComparisonDrawer&, CCanvas&)>& draw)
{
    CClipboardText grid;
    CLineDrawer lines;
    lines.SetClipboardText(&grid);
    lines.m_nScreenWidth = 1024;
    lines.PrepareForScreen();
    if (lines.BeginCopy() != 0)
        return {};
    CNullCanvas canvas;
    canvas.MoveTo(lines.m_rcText.left, lines.m_rcText.top);
    CComparisonDrawer drawer(lines);
    draw(drawer, canvas);
    COPIED_COMPARISON copied(static_cast<std::size_t>(grid.GetRowCount()));
    for (int row = 0; row < grid.GetRowCount(); ++row)
        for (int column = 0; column < grid.GetColumnCount(); ++column)
            copied[static_cast<std::size_t>(row)].push_back(grid.GetCell(row, column));
    return copied;
}

// Fails once for each cell of the shipped comparison that reads otherwise
// than the program's own, named by its line's label and its column's row.
template <class STORE>
void ExpectSameCells(const std::string& file, const COPIED_COMPARISON& shipped, const COPIED_COMPARISON& own,
                     const STORE& rows)
{
    // A copy that gave no line compares nothing: the check itself failed.
    if (shipped.empty() || own.empty()) {
        ADD_FAILURE() << "samples/" << file << ": no line could be copied from "
                      << (shipped.empty() ? "the shipped comparison" : "the program's own");
        return;
    }
    const std::vector<std::string> noLine;
    const std::size_t lines = std::max(shipped.size(), own.size());
    for (std::size_t line = 0; line < lines; ++line) {
        const std::vector<std::string>& a = line < shipped.size() ? shipped[line] : noLine;
        const std::vector<std::string>& b = line < own.size() ? own[line] : noLine;
        const std::string label = !b.empty() ? b.front() : !a.empty() ? a.front() : std::string();
        for (std::size_t column = 0; column < std::max(a.size(), b.size()); ++column) {
            const std::string shown = column < a.size() ? a[column] : std::string();
            const std::string made = column < b.size() ? b[column] : std::string();
            if (shown == made)
                continue;
            // Column k holds the k-th row; column 0 the labels.
            const std::string entry = column > 0 && column <= rows.m_Rows.size()
                                          ? rows.m_Rows[column - 1]->m_Description
                                          : "column " + std::to_string(column);
            ADD_FAILURE() << "samples/" << file << ", line " << line << " \"" << label << "\" of " << entry
                          << ": shows \"" << shown << "\", the program makes \"" << made << "\"";
        }
    }
}

// A comparison shipped in samples/ as the program opens one of kind: its
// header, then its rows.
template <class STORE> HRESULT ReadShipped(const char* file, int kind, STORE& store)
{
    CStorageHelper root;
    std::int16_t version = 0;
    int found = 0;
    HRESULT hr = root.OpenDocument(kSampleConfigs / file);
    if (Succeeded(hr))
        hr = root.ReadHeader(version, found);
    if (Succeeded(hr) && found != kind)
        hr = E_FAIL;
    if (Succeeded(hr))
        hr = store.Read(root, version);
    return hr;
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
            // As File > Open Configuration leaves it: the file does not keep
            // the regeneration defaults, an open takes them from the tables.
            CConfig& config = *document.config;
            const std::optional<std::string> key = RegenApplicationKey(config.GetApplication().GetCategory());
            LoadRegenerationDefaults(config, key.value_or(std::string()), Manager(), true);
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

    // A run as Simulation > Run Simulation makes it: the trip dialog opens
    // with its presets (the configuration's gross weight one way, no idle
    // time, one stop), the user types the trip and presses OK.
    int Run(const SAMPLE& sample, int routeId, const TRIP& typed, CSimData& results)
    {
        CLoadedRoute route;
        if (route.Load(routeId, false, GetRouteTables(Manager())) != CLoadedRoute::LOADED)
            return -1;
        CConfig config(Config(sample));
        CTripSetup trip(config.GetApplication().GetGrossWeight(1.0), CUnitSettings());
        trip.SetConfig(&config, kRunUser);
        TRIP_ENTRY entry{
            trip.m_RoundTrip, trip.m_ExceedSpeedLimit,   trip.PercentIdleText(), trip.StopsText(),
            trip.m_Regen,     trip.OutboundWeightText(), trip.ReturnWeightText()};
        if (typed.roundTrip) {
            entry.m_RoundTrip = true;
            entry.m_OutboundWeight = CTripSetup::FormatWeight(typed.outbound);
            entry.m_ReturnWeight = CTripSetup::FormatWeight(typed.back);
        }
        if (trip.Accept(entry) != TRIP_FIELD_NONE)
            return -1;
        trip.ApplyRegen(config, kRunUser);
        RUN_OPTIONS options;
        trip.FillRunOptions(options);
        options.m_Quiet = true;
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
        const TRIP trip = automated ? TRIP{true, 80000, 52000} : TRIP{};
        for (const SCRIPT_ROUTE& route : kScriptRoutes) {
            CSimData results;
            ASSERT_EQ(Run(sample, route.id, trip, results), RUN_FINISHED)
                << sample.file << " over route " << route.id;
            ASSERT_NE(results.m_SimTable.m_RouteName.find(route.name), std::string::npos)
                << "route " << route.id;
        }
    }
    const fs::path path = OutputFolder() / kScriptFile;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << ScriptText();
    std::printf("wrote %s\n", path.c_str());
}

// Written, then the shipped one opened and compared cell by cell with the
// comparison the program makes: Edit > Add Current Configuration of each
// sample under its description.
TEST_F(SampleExamples, PerformanceComparison)
{
    CConfigStore store;
    store.m_Comment = "The three sample tractors: a manual, an automated and an automatic box";
    for (const SAMPLE& sample : {kManual, kAutomated, kAutomatic}) {
        CConfigTable& row = store.AddRow();
        row.SetConfig(&Config(sample));
        row.m_Description = sample.description;
    }
    Write(OutputFolder() / kPerfCompFile, kPerfCompKind, Summary(store.m_Comment), store);

    CConfigStore shipped;
    ASSERT_EQ(ReadShipped(kPerfCompFile, kPerfCompKind, shipped), S_OK) << kPerfCompFile;
    EXPECT_EQ(shipped.m_Comment, store.m_Comment) << kPerfCompFile;
    auto copy = [](const CConfigStore& comparison) {
        return CopyComparison([&](CComparisonDrawer& drawer, CCanvas& canvas) {
            drawer.DrawPerfComparison(canvas, &comparison);
        });
    };
    ExpectSameCells(kPerfCompFile, copy(shipped), copy(store), store);
}

// Written, then the shipped one opened and compared cell by cell with runs of
// the program's own simulation, added to a comparison as the automatic one
// adds them.
TEST_F(SampleExamples, SimulationComparison)
{
    CSimStore store;
    store.m_Comment = "Manual and automated box over the Korrin Gap crossing";
    for (const SAMPLE& sample : {kManual, kAutomated}) {
        CSimData results;
        ASSERT_EQ(Run(sample, kComparisonRoute, TRIP{}, results), RUN_FINISHED) << sample.file;
        if (store.GetCount() == 0) {
            store.CRouteDataSettings::Copy(&results.m_SimTable);
            store.m_Automatic = Config(sample).IsAutomatic() ? 1 : 0;
        }
        ASSERT_TRUE(store.IsEqual(results.m_SimTable)) << "the runs' routes differ";
        CSimTable& row = store.AddRow();
        row.Copy(&results.m_SimTable);
        row.m_Description = sample.description;
    }
    Write(OutputFolder() / kSimCompFile, kSimCompKind, Summary(store.m_Comment), store);

    CSimStore shipped;
    ASSERT_EQ(ReadShipped(kSimCompFile, kSimCompKind, shipped), S_OK) << kSimCompFile;
    EXPECT_EQ(shipped.m_Comment, store.m_Comment) << kSimCompFile;
    auto copy = [](const CSimStore& comparison) {
        return CopyComparison([&](CComparisonDrawer& drawer, CCanvas& canvas) {
            drawer.DrawSimComparisonPage(canvas, &comparison);
        });
    };
    ExpectSameCells(kSimCompFile, copy(shipped), copy(store), store);
    // And the run's figures behind them, which the cells round, or show only
    // against the baseline's.
    for (std::size_t i = 0; i < std::min(shipped.GetCount(), store.GetCount()); ++i) {
        const CSimTable& a = *shipped.m_Rows[i];
        const CSimTable& b = *store.m_Rows[i];
        const struct {
            const char* name;
            double shown;
            double made;
        } figures[] = {
            {"fuel economy", a.m_FuelEconomy, b.m_FuelEconomy},
            {"DEF economy", a.m_DefEconomy, b.m_DefEconomy},
            {"average speed", a.m_AverageSpeed, b.m_AverageSpeed},
            {"trip time", a.m_TripTime, b.m_TripTime},
            {"trip fuel", a.m_TripFuel, b.m_TripFuel},
            {"trip DEF", a.m_TripDef, b.m_TripDef},
            {"trip distance", a.m_TripDistance, b.m_TripDistance},
            {"shifts", static_cast<double>(a.m_ShiftCount), static_cast<double>(b.m_ShiftCount)},
        };
        for (const auto& figure : figures)
            if (figure.shown != figure.made)
                ADD_FAILURE() << "samples/" << kSimCompFile << ", " << b.m_Description << ": " << figure.name
                              << " " << FormatC("%.17g", figure.shown) << ", the program's run "
                              << FormatC("%.17g", figure.made);
    }
}

} // namespace
