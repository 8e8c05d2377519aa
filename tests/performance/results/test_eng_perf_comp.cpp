// The engine performance comparison: without a store, with an empty one, and
// engines of different curves side by side in either units.
#include "performance/results/results_test_support.h"

#include "performance/eng_perf_comp_table.h"

namespace {
namespace TORVANE_UNITY_ID {

// Checks how the comparison table lays engines out, using a store that is filled by hand.
// TestStore::Add makes up one table of curves per engine, and the tests build a CEngPerfCompTable
// over the store and read back its headings, widths and cells. No display pass is run in between:
// the constructor already delivers finished figures, so a test has to fill the store and choose
// the units before it builds the table.
struct Engine {
    std::string name;
    std::vector<std::vector<double>> rows; // r/min, hp, lb-ft of the rated and cruise curves; empty: no point
};

class TestStore : public CPerfStoreReader {
public:
    void Add(const std::string& name, int ratedPoints, int cruisePoints)
    {
        auto table = std::make_unique<CDataTable>(std::max(ratedPoints, cruisePoints), 6);
        for (int row = 0; row < table->GetRowCount(); ++row) {
            for (int half = 0; half < 2; ++half) {
                // The shorter curve's surplus rows get empty strings, not zeros, so that the
                // comparison meets cells without a number: Add("A", 3, 2) leaves row 2 blank in
                // columns 3 to 5.
                const bool has = row < (half == 0 ? ratedPoints : cruisePoints);
                for (int k = 0; k < 3; ++k) {
                    // Each figure tells its origin: 1000 for the rated or 2000 for the cruise
                    // curve, plus 100 per row, plus the column within the triple. Row 1 of a
                    // cruise curve holds 2100, 2101 and 2102.
                    if (has)
                        table->SetDouble(1000.0 * (half + 1) + 100.0 * row + k, row, 3 * half + k);
                    else
                        table->SetString("", row, 3 * half + k);
                }
            }
        }
        m_Names.push_back(name);
        m_Tables.push_back(std::move(table));
    }
    int GetCount() const override { return static_cast<int>(m_Names.size()); }
    std::string GetName(int i) const override { return m_Names[static_cast<std::size_t>(i)]; }
    std::string GetDescription(int i) const override { return "description " + GetName(i); }
    std::string GetComment(int i) const override { return "comment " + GetName(i); }
    const CDataTable* GetPowerTable(int i) const override
    {
        return m_Tables[static_cast<std::size_t>(i)].get();
    }

private:
    // Index i stands for the same engine in both lists, so Add must append to both. The store owns
    // the tables; GetPowerTable only lends a pointer, which must not outlive the store.
    std::vector<std::string> m_Names;
    std::vector<std::unique_ptr<CDataTable>> m_Tables;
};

using EngineComparison = ResultTest;

TEST_F(EngineComparison, WithoutAStoreTheTableIsEmpty)
{
    const CEngPerfCompTable table(nullptr);
    EXPECT_EQ(table.m_nColumns, 0);
    EXPECT_EQ(table.GetRowCount(), 0);
}

TEST_F(EngineComparison, AnEmptyStoreGivesHeadingsOnly)
{
    const TestStore store;
    const CEngPerfCompTable table(&store);
    EXPECT_EQ(table.GetRowCount(), 0);
    // Eight triples of speed, power and torque: four engines' rated curves in columns 0 to 11,
    // their cruise curves in 12 to 23. Engine i starts at 3i and 12 + 3i, so B is found at 3 and
    // 15.
    ASSERT_EQ(table.m_nColumns, 24);
    for (int torque = 2; torque < 24; torque += 3)
        EXPECT_EQ(table.GetHeadingText(torque, 0), "-") << torque;
    EXPECT_EQ(Headings(table, 0), (std::vector<std::string>{"Speed", "r/min", "", ""}));
    EXPECT_EQ(Headings(table, 1), (std::vector<std::string>{"???", "???", "Power", "hp"}));
    EXPECT_EQ(Headings(table, 2), (std::vector<std::string>{"-", "", "Torque", "lb-ft"}));
    EXPECT_EQ(table.m_Widths[11], 10);
    EXPECT_EQ(table.m_Widths[12], 0);
}

TEST_F(EngineComparison, EnginesSideBySideWithTheirCruiseCurvesHidden)
{
    TestStore store;
    store.Add("A", 3, 2);
    store.Add("B", 5, 0);
    const CEngPerfCompTable table(&store);
    ASSERT_EQ(table.GetRowCount(), 5) << "as many rows as the longest curve";
    EXPECT_EQ(Headings(table, 2)[0], "A");
    EXPECT_EQ(Headings(table, 2)[1], "description A");
    EXPECT_EQ(Headings(table, 5)[0], "B");
    EXPECT_EQ(Headings(table, 8)[0], "-");
    // Each engine keeps its cruise curve in its own hidden triple.
    EXPECT_EQ(Headings(table, 14), (std::vector<std::string>{"A", "comment A", "Torque", "lb-ft"}));
    EXPECT_EQ(Headings(table, 17)[1], "comment B");
    EXPECT_EQ(table.GetDouble(1, 12), 2100.0);
    EXPECT_EQ(table.GetDouble(1, 3), 1100.0) << "B's rated curve is not overwritten";
    // Below a curve's last point, and where a curve lacks a point, 0.
    EXPECT_EQ(table.GetDouble(4, 0), 0.0);
    EXPECT_EQ(table.GetDouble(4, 3), 1400.0);
    EXPECT_EQ(table.GetDouble(2, 12), 0.0);
    EXPECT_EQ(table.GetDouble(0, 15), 0.0);
    const std::string text = TableText(table);
    EXPECT_EQ(text.find("comment"), std::string::npos) << "hidden columns stay out of the text";
    EXPECT_NE(text.find("description B"), std::string::npos);
}

TEST_F(EngineComparison, MetricUnitsConvertTheStoredFiguresOnce)
{
    units.Units().SetPreset(1);
    TestStore store;
    store.Add("A", 2, 2);
    const CEngPerfCompTable table(&store);
    EXPECT_EQ(Headings(table, 1)[3], "kW");
    EXPECT_EQ(Headings(table, 2)[3], "Nm");
    EXPECT_EQ(table.GetDouble(0, 0), 1000.0);
    // 1001 hp gives 746.4457 kW; a second conversion would bring it down to about 556.6. The r/min
    // above has no metric twin and stays as stored.
    EXPECT_DOUBLE_EQ(table.GetDouble(0, 1), 1001.0 * 0.7457);
    EXPECT_DOUBLE_EQ(table.GetDouble(0, 2), 1002.0 * 1.35582);
    EXPECT_DOUBLE_EQ(table.GetDouble(0, 13), 2001.0 * 0.7457);
}

} // namespace TORVANE_UNITY_ID
} // namespace
