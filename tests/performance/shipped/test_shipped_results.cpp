// Every result table of three configurations from the shipped data, in
// English and metric units, against the expected texts beside this test:
// each file is the table's clipboard text followed by its notes, so that a
// change of any figure shows in review. TORVANE_UPDATE_EXPECTED=1 rewrites
// the files instead of comparing.
#include "performance/result_test_support.h"
#include "performance/shipped/shipped_configs.h"

#include "foundation/message_sink.h"
#include "performance/eng_perf_comp_table.h"
#include "performance/result_tables.h"

#include <cstdlib>
#include <filesystem>

namespace {
namespace TORVANE_UNITY_ID {

namespace fs = std::filesystem;

// Unset, empty and "0" mean compare; other values mean rewrite, even "false".
bool RewriteExpected()
{
    const char* value = std::getenv("TORVANE_UPDATE_EXPECTED");
    // The null test must come first, since building a std::string from a null pointer is
    // undefined.
    return value && *value && std::string(value) != "0";
}

// The ASSERT returns from this function alone, so after a missing file the calling test goes on to
// its remaining tables and one run reports all the differences.
void CompareWithExpected(const std::string& name, const std::string& text)
{
    const fs::path path = fs::path(TORVANE_TEST_DIR) / "expected" / (name + ".txt");
    if (RewriteExpected()) {
        WriteFileBytes(path, text);
        return;
    }
    ASSERT_TRUE(fs::exists(path)) << path << " is missing; TORVANE_UPDATE_EXPECTED=1 writes it";
    EXPECT_EQ(ReadFileBytes(path), text) << "differs from " << path;
}

// Indexed by the preset number given to ScopedUnits, so the order must stay 0 english, 1 metric.
const char* const kUnitNames[] = {"english", "metric"};

// The engine power table that a comparison keeps of a configuration: the
// rated and the cruise curve, r/min, hp and lb-ft, a text cell where a curve
// has no point.
std::unique_ptr<CDataTable> EnginePowerTable(const CEngine& engine)
{
    const CPowerCurve& rated = engine.GetRating().Curve;
    const CPowerCurve& cruise = engine.GetCruiseRating().Curve;
    // A cruise rating that is not in use counts as no points, whatever its curve holds, which
    // leaves its three columns without numbers.
    const int cruisePoints = engine.GetCruiseRating().InUse ? cruise.m_Count : 0;
    // The longer curve sets the row count: 12 rated and 9 cruise points give 12 rows, with text
    // cells for cruise in the last three.
    auto table = std::make_unique<CDataTable>(std::max<int>(rated.m_Count, cruisePoints), 6);
    for (int row = 0; row < table->GetRowCount(); ++row) {
        auto put = [&](const CPowerCurve& curve, int count, int column) {
            if (row >= count) {
                for (int c = column; c < column + 3; ++c)
                    table->SetString("", row, c);
                return;
            }
            const double rpm = curve.m_X[static_cast<std::size_t>(row)];
            const double hp = curve.m_Y[static_cast<std::size_t>(row)];
            table->SetDouble(rpm, row, column);
            table->SetDouble(hp, row, column + 1);
            // Torque from power: 425 hp at 1800 r/min gives 425 * 5252 / 1800, about 1240 lb-ft.
            // The speed of a point must not be zero.
            table->SetDouble(hp * 5252.0 / rpm, row, column + 2);
        };
        put(rated, rated.m_Count, 0);
        put(cruise, cruisePoints, 3);
    }
    return table;
}

// Keeps names, descriptions and tables in three parallel vectors. Add appends to each of them, so
// one index reads the same engine from all three; the getters do not check its range.
class ShippedStore : public CPerfStoreReader {
public:
    void Add(const std::string& name, const CConfig& config)
    {
        m_Names.push_back(name);
        m_Descriptions.push_back(config.GetEngine().GetRating().Model + " " +
                                 std::to_string(config.GetEngine().GetRating().RatedHP));
        // The table is built from the curves now and owned by the store, so the configuration need
        // not outlive this call.
        m_Tables.push_back(EnginePowerTable(config.GetEngine()));
    }
    int GetCount() const override { return static_cast<int>(m_Names.size()); }
    std::string GetName(int i) const override { return m_Names[static_cast<std::size_t>(i)]; }
    std::string GetDescription(int i) const override { return m_Descriptions[static_cast<std::size_t>(i)]; }
    std::string GetComment(int i) const override { return "cruise " + m_Names[static_cast<std::size_t>(i)]; }
    // The pointer remains the store's and is valid as long as the store lives; a later Add moves
    // the owning pointers, not the tables.
    const CDataTable* GetPowerTable(int i) const override
    {
        return m_Tables[static_cast<std::size_t>(i)].get();
    }

private:
    std::vector<std::string> m_Names;
    std::vector<std::string> m_Descriptions;
    std::vector<std::unique_ptr<CDataTable>> m_Tables;
};

class ShippedResults : public ShippedData, public ::testing::WithParamInterface<ShippedChoice> {};

TEST_P(ShippedResults, EveryTableInBothUnitsAsExpected)
{
    // Stands before Assemble so that messages raised during assembly count in the check at the end
    // too.
    CScopedRecordingSink sink;
    const std::unique_ptr<CConfig> config = Assemble(GetParam());
    ASSERT_TRUE(config->IsComplete());
    for (int preset : {0, 1}) {
        // The units are switched before the table is made and prepared, while the configuration is
        // assembled once and serves both presets.
        ScopedUnits units(preset);
        for (const NAMED_RESULT& result : NAMED_RESULTS) {
            SCOPED_TRACE(result.name);
            std::unique_ptr<CResultTable> table = MakeResultTable(result.type, *config);
            ASSERT_TRUE(table);
            PrepareResultTable(*table, *config);
            // Gives names such as manual_, the result's name, then _english.
            CompareWithExpected(GetParam().name + "_" + result.name + "_" + kUnitNames[preset],
                                ResultText(result.type, *table));
        }
    }
    // The text after << is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(sink.Messages().empty()) << sink.Messages().front().text;
}

INSTANTIATE_TEST_SUITE_P(Configurations, ShippedResults, ::testing::ValuesIn(kShippedChoices),
                         [](const auto& info) { return info.param.name; });

TEST_F(ShippedData, EngineComparisonOfTheThreeAsExpected)
{
    CScopedRecordingSink sink;
    ShippedStore store;
    // Each assembled configuration is a temporary that is destroyed at the end of the statement.
    for (const ShippedChoice& choice : kShippedChoices)
        store.Add(choice.name, *Assemble(choice));
    for (int preset : {0, 1}) {
        ScopedUnits units(preset);
        const CEngPerfCompTable table(&store);
        CompareWithExpected(std::string("engine_comparison_") + kUnitNames[preset], TableText(table));
    }
    EXPECT_TRUE(sink.Messages().empty());
}

} // namespace TORVANE_UNITY_ID
} // namespace
