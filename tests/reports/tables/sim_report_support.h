#pragma once
// Finished runs for the simulation report tables: sample vehicles of the
// shipped data driven by the headless run driver over a short synthetic route
// (ten miles with a climb, a descent and a stop), each run once per suite;
// and what the tests read of a table of label, value and unit texts.
#include "simulation/run/shipped_vehicle.h"

#include "component_edits.h"
#include "foundation/clipboard_text.h"
#include "foundation/data_table.h"
#include "foundation/message_sink.h"
#include "foundation/units.h"
#include "model/config_document_file.h"
#include "performance/result_frame.h"
#include "simulation/sim_data.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

enum class Sample {
    ManualDef,     // the 10-speed manual behind the 450 hp DEF engine
    Automatic,     // the six-speed automatic behind the same engine
    NoAdvancedMap, // the manual behind a 2007 engine, its advanced map taken away
};

// A 2007 VK11 of 380 hp, certified before DEF.
constexpr int PRE_DEF_ENGINE_ID = 1026;

// The regeneration triggers the configuration document would give it.
inline void LoadSampleRegeneration(CConfig& config)
{
    const auto key = RegenApplicationKey(config.GetApplication().GetCategory());
    ASSERT_TRUE(key);
    LoadRegenerationDefaults(config, *key, ShippedDataSet::Manager(), false);
}

inline std::unique_ptr<CConfig> sampleVehicleParts(Sample sample)
{
    switch (sample) {
    case Sample::ManualDef:
        return ShippedTractor(SHIPPED_MANUAL);
    case Sample::Automatic:
        return ShippedTractor(SHIPPED_AUTOMATIC);
    case Sample::NoAdvancedMap: {
        auto config = ShippedTractor(SHIPPED_MANUAL, PRE_DEF_ENGINE_ID);
        if (!config)
            return config;
        // What loading an engine without an advanced map leaves.
        CEngine& engine = config->GetEngine();
        EditRating(engine, [&](CEngineRating& r) { r.FuelMapAdv = "NONE"; });
        EditAdvMap(engine, [&](ENGINE_FUEL_MAP& m) {
            m.NRPMPoints = 0;
            m.NFuelPoints = 0;
        });
        engine.SetAdvFuelDensity(0.0);
        engine.SetAdvIdleFuelRate(0.0);
        EXPECT_TRUE(engine.IsFuelMapAdvNone());
        EXPECT_FALSE(engine.UsesDef());
        return config;
    }
    }
    return nullptr;
}

inline std::unique_ptr<CConfig> SampleVehicle(Sample sample)
{
    auto config = sampleVehicleParts(sample);
    if (config)
        LoadSampleRegeneration(*config);
    return config;
}

// Ten miles: up 150 ft over three, down to the start at six with two minutes
// at a stop, then flat; a 55 mile/h limit throughout.
inline CLoadedRoute SampleRoute()
{
    const double mile = FEET_PER_MILE;
    return Synthetic(
        {Point(0, 55), Point(3 * mile, 55, 150.0), Point(6 * mile, 55, 0.0, 120.0), Point(10 * mile, 55)});
}

class SimReportRuns : public ShippedDataSet {
public:
    static void TearDownTestSuite()
    {
        Runs().clear();
        ShippedDataSet::TearDownTestSuite();
    }

    // The sample's finished run over the sample route, one way at 80000 lb.
    static const CSimData& Run(Sample sample)
    {
        auto& runs = Runs();
        auto& run = runs[sample];
        if (!run) {
            CScopedRecordingSink sink;
            run = std::make_unique<CSimData>();
            auto config = SampleVehicle(sample);
            if (!config) {
                ADD_FAILURE() << "no sample vehicle";
                return *run;
            }
            RUN_OPTIONS trip = QuietTrip();
            EXPECT_EQ(RunRouteSimulation(nullptr, *run, SampleRoute(), config.get(), trip), RUN_FINISHED);
            EXPECT_GT(run->m_SimTable.m_TripTime, 0.0);
        }
        return *run;
    }

private:
    static std::map<Sample, std::unique_ptr<CSimData>>& Runs()
    {
        static std::map<Sample, std::unique_ptr<CSimData>> runs;
        return runs;
    }
};

// Run data set by hand: a manual with the sample's configuration copy (when
// one is given), a one-way trip of 80000 lb without a route name, one final
// state.
inline std::unique_ptr<CSimData> HandSetRun(const CConfig* config)
{
    auto data = std::make_unique<CSimData>();
    if (config)
        data->SetConfig(*config);
    data->m_OutboundWeight = 80000.0;
    data->m_ReturnWeight = 80000.0;
    data->m_Distance = 50.0;
    data->m_States.emplace_back();
    return data;
}

// A table's rows as label, value and unit.
struct TEXT_ROW {
    std::string label;
    std::string value;
    std::string unit;
    friend bool operator==(const TEXT_ROW&, const TEXT_ROW&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const TEXT_ROW& row)
{
    return out << '"' << row.label << "\" | \"" << row.value << "\" | \"" << row.unit << '"';
}

inline TEXT_ROW RowOf(const CDataTable& table, int row)
{
    return {CDataTable::FormatCell(0, 0, table.GetCell(row, 0)),
            CDataTable::FormatCell(0, 0, table.GetCell(row, 1)),
            CDataTable::FormatCell(0, 0, table.GetCell(row, 2))};
}

// Row number (from 1, as the tables are described) of a table whose optional
// route-name row is there or not: rows after it move by one.
inline int RowIndex(int number, int routeRow, bool hasRouteName)
{
    return number - 1 - (!hasRouteName && number > routeRow ? 1 : 0);
}

// Every cell is a text, and none reads "inf" or "nan".
inline void ExpectTextCellsOnly(const CDataTable& table)
{
    for (int r = 0; r < table.GetRowCount(); ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_FALSE(table.IsDouble(r, c)) << r << ", " << c;
            std::string text = CDataTable::FormatCell(0, 0, table.GetCell(r, c));
            for (char& ch : text)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            EXPECT_EQ(text.find("inf"), std::string::npos) << r << ", " << c << ": " << text;
            EXPECT_EQ(text.find("nan"), std::string::npos) << r << ", " << c << ": " << text;
        }
    }
}

// The layout every one of these tables has: three text columns, no heading
// lines, the row headings hidden.
inline void ExpectTextColumns(const CDataTable& table, std::vector<int> widths, std::vector<int> spacings)
{
    EXPECT_EQ(table.m_nColumns, 3);
    EXPECT_EQ(table.m_nHeadingLines, 0);
    EXPECT_EQ(std::vector<int>(table.m_Widths.begin(), table.m_Widths.end()), widths);
    EXPECT_EQ(std::vector<int>(table.m_Spacings.begin(), table.m_Spacings.end()), spacings);
    EXPECT_EQ(table.m_Aligns[0], CELL_ALIGN_LEFT);
    EXPECT_EQ(table.m_Aligns[1], CELL_ALIGN_RIGHT);
    EXPECT_EQ(table.m_Aligns[2], CELL_ALIGN_LEFT);
}

// The table's clipboard text against tests/reports/tables/expected/<name>.txt;
// on a difference the text made is left beside the build for review.
inline void ExpectClipboardText(const CDataTable& table, const std::string& name)
{
    CClipboardText clip;
    table.CopyToClipboardText(clip);
    const std::string text = clip.GetText();
    const std::filesystem::path expectedPath =
        std::filesystem::path(TORVANE_TEST_DIR) / "expected" / (name + ".txt");
    std::ifstream in(expectedPath, std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    if (text != expected.str()) {
        const auto made = std::filesystem::temp_directory_path() / (name + ".made.txt");
        std::ofstream(made, std::ios::binary) << text;
        ADD_FAILURE() << name << " differs from " << expectedPath << "; the text made is in " << made;
    }
}
