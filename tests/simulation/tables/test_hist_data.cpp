// The band tables: headings and band limits, intervals sorted into the
// bands of the state they start from (edges included), finishing into
// percentages with row and column totals, and their clipboard text.
#include "tables_test_support.h"

#include "foundation/message_sink.h"
#include "simulation/hist_data.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
namespace TORVANE_UNITY_ID {

class BandTables : public ::testing::Test {
protected:
    // The bands have to be in results before a test lays out or fills a table, because rows are
    // chosen by these engine-speed limits.
    void SetUp() override { InitBands(results); }

    // The three tables laid out and fed the samples as one tick.
    void Feed(const std::vector<TableSample>& samples)
    {
        // Init empties a table and opens it again after a Finish, so a test can call Feed
        // repeatedly and each call counts only its own samples. It also takes up the user's
        // present speed unit.
        for (CBandTable* table : Tables())
            table->Init(results);
        SetStates(results, samples);
        for (CBandTable* table : Tables())
            table->Accumulate(results);
    }
    std::vector<CBandTable*> Tables()
    {
        // The pointers lead into results, so filling or finishing through them changes the tables
        // that the tests read by name.
        return {&results.m_FuelData, &results.m_TimeData, &results.m_SpeedData};
    }

    // Adds up the 10 x 10 band cells only. The limits in columns 0 to 2 and the row totals in
    // column 13 are left out, so before finishing the sum is 100 times whatever the table has
    // counted, and 0 means that no interval found a band.
    double BandSum(const CBandTable& table) const
    {
        double sum = 0.0;
        for (int r = 0; r < CBandTable::BAND_COUNT; ++r)
            for (int k = 0; k < CBandTable::BAND_COUNT; ++k)
                sum += table.GetDouble(r, CBandTable::FIRST_BAND_COLUMN + k);
        return sum;
    }

    CScopedRecordingSink sink;
    ScopedUser user;
    CSimData results;
};

TEST_F(BandTables, HeadingsNameTheLoadAndSpeedBands)
{
    // With no samples the tables are laid out but stay empty, so Accumulate also has to cope with
    // a run that has no states.
    Feed({});
    const CBandTable& time = results.m_TimeData;
    const CBandTable& speed = results.m_SpeedData;
    for (const CBandTable* table : {&time, &speed}) {
        EXPECT_EQ(table->GetRowCount(), 10);
        EXPECT_EQ(table->m_nColumns, 14);
        EXPECT_EQ(table->m_nHeadingLines, 4);
        EXPECT_EQ(table->GetHeadingText(3, 2), " 0 -");
        EXPECT_EQ(table->GetHeadingText(12, 2), "90 -");
        EXPECT_EQ(table->GetHeadingText(13, 3), "Total");
        EXPECT_EQ(table->m_Widths[14], 0) << "the row headings are hidden";
        EXPECT_EQ(table->m_Widths[1], 1);
        EXPECT_EQ(table->GetColumnPrecision(3), 1);
    }
    EXPECT_EQ(time.GetHeadingText(3, 3), " 10%");
    EXPECT_EQ(time.GetHeadingText(12, 3), " 100%");
    EXPECT_EQ(time.GetHeadingText(13, 0), "Engine Load Range");
    EXPECT_EQ(time.GetHeadingText(2, 3), "");
    EXPECT_EQ(results.m_FuelData.GetHeadingText(13, 0), "Engine Load Range");
    EXPECT_EQ(speed.GetHeadingText(3, 3), " 10");
    EXPECT_EQ(speed.GetHeadingText(12, 3), " 100");
    EXPECT_EQ(speed.GetHeadingText(2, 3), "RPM");
    EXPECT_EQ(speed.GetHeadingText(13, 0), "Vehicle Speed Range, mph");

    user.Units().SetPreset(1);
    // The heading follows the new unit once the table is laid out again; the reference speed still
    // refers to this same table.
    results.m_SpeedData.Init(results);
    EXPECT_EQ(speed.GetHeadingText(13, 0), "Vehicle Speed Range, km/h");
    EXPECT_EQ(speed.GetHeadingText(12, 3), "100+") << "the top km/h band is open";
}

// A starting state and the cell it should be counted in: row is the engine-speed band and band the
// load band, both from 0. For example 1450 r/min lies above 1400 and not above 1500, the limits
// with index 4 and 5, so it belongs to row 5; a load of 10.001 % is just past the first band and
// belongs to band 1.
struct EdgeCase {
    const char* what;
    double rpm;
    double load;
    int row; // -1: counted in no band
    int band;
};

// Limits 700, 1000, 1200, ... 1800, 2175: a limit belongs to the band below it.
const EdgeCase kEdgeCases[] = {
    {"at rest", 0.0, 0.0, 0, 0},
    {"a limit is the top of its band", 1000.0, 10.0, 1, 0},
    {"just above a limit", 1000.001, 10.001, 2, 1},
    {"negative load", 650.0, -5.0, 0, 0},
    {"full load", 1450.0, 100.0, 5, 9},
    {"full load held to the available power, rounded", 1450.0, 100.0 + 1e-11, 5, 9},
    {"governed plus droop", 2175.0, 55.0, 9, 5},
    {"above the last limit", 2175.5, 55.0, -1, 5},
    {"above full load", 1450.0, 100.5, -1, 0},
};

TEST_F(BandTables, AnIntervalGoesToTheBandsOfTheStateItStartsFrom)
{
    for (const EdgeCase& c : kEdgeCases) {
        SCOPED_TRACE(c.what);
        // 2 s and 0.5 gal from this state; the next state lies in other bands.
        Feed({{10.0, 0.0, 1.0, c.rpm, c.load}, {12.0, 0.0, 1.5, 1750.0, 75.0}});
        const CBandTable& time = results.m_TimeData;
        const CBandTable& fuel = results.m_FuelData;
        // Leaving every band is expected to drop the interval from both tables, not to move it to
        // the nearest band. The continue also keeps -1 from being used as a row index below.
        if (c.row < 0) {
            EXPECT_EQ(BandSum(time), 0.0);
            EXPECT_EQ(BandSum(fuel), 0.0);
            continue;
        }
        const int column = CBandTable::FIRST_BAND_COLUMN + c.band;
        // The interval runs from 10 to 12 s and from 1.0 to 1.5 gal, and the cells hold a
        // hundredfold so that finishing only has to divide by the total: 200 and 50. Sorting by
        // the later state would put them in row 8, band 7 instead.
        EXPECT_DOUBLE_EQ(time.GetDouble(c.row, column), 200.0) << "100 x the seconds";
        EXPECT_DOUBLE_EQ(fuel.GetDouble(c.row, column), 50.0) << "100 x the gallons";
        EXPECT_DOUBLE_EQ(BandSum(time), 200.0);
    }
}

TEST_F(BandTables, SpeedBandsFollowTheUsersSpeedUnit)
{
    // 50 mile/h is in the 40-50 band, and as 80.5 km/h in the 80-90 band.
    Feed({{0.0, 0.0, 0.0, 1300.0, 40.0, 50.0}, {3.0, 220.0, 0.1, 1300.0, 40.0, 50.0}});
    // Both values sit on an upper limit: 1300 r/min closes row 3, and 50 mile/h closes band 4, in
    // column 7. The 3 s count as 300.
    EXPECT_DOUBLE_EQ(results.m_SpeedData.GetDouble(3, 3 + 4), 300.0);

    user.Units().SetPreset(1);
    Feed({{0.0, 0.0, 0.0, 1300.0, 40.0, 50.0}, {3.0, 220.0, 0.1, 1300.0, 40.0, 50.0}});
    EXPECT_DOUBLE_EQ(results.m_SpeedData.GetDouble(3, 3 + 8), 300.0);
    EXPECT_DOUBLE_EQ(BandSum(results.m_SpeedData), 300.0);

    // 65 mile/h, 104.6 km/h: highway time stays in the table in km/h too.
    Feed({{0.0, 0.0, 0.0, 1300.0, 40.0, 65.0}, {3.0, 290.0, 0.1, 1300.0, 40.0, 65.0}});
    // In km/h the last band has no upper end, so 104.6 goes to band 9. In mile/h the same band
    // closes at 100, which is why 101 below is counted nowhere.
    EXPECT_DOUBLE_EQ(results.m_SpeedData.GetDouble(3, 3 + 9), 300.0);
    user.Units().SetPreset(0);
    Feed({{0.0, 0.0, 0.0, 1300.0, 40.0, 101.0}, {3.0, 450.0, 0.1, 1300.0, 40.0, 101.0}});
    EXPECT_DOUBLE_EQ(BandSum(results.m_SpeedData), 0.0) << "above 100 mile/h no band";
}

TEST_F(BandTables, TheLastStateOfATickIsCountedInTheNext)
{
    Feed({{0.0, 0.0, 0.0, 900.0, 45.0}, {3.0, 0.0, 0.0, 1500.0, 95.0}});
    EXPECT_DOUBLE_EQ(BandSum(results.m_TimeData), 300.0) << "the second state's interval is still to come";
    // The kept state, 1500 r/min and 95 % at 3 s, starts the interval that the next tick
    // completes: 1 s, so 100 in row 5, column 12. Keeping the first state too would add its 300
    // again.
    KeepLastState(results);
    results.m_States.push_back(TableState({4.0, 0.0, 0.0, 900.0, 45.0}));
    results.m_TimeData.Accumulate(results);
    EXPECT_DOUBLE_EQ(results.m_TimeData.GetDouble(5, 12), 100.0);
    EXPECT_DOUBLE_EQ(BandSum(results.m_TimeData), 400.0) << "each interval once";
}

TEST_F(BandTables, FinishingGivesPercentagesLimitsAndTotals)
{
    // 3 s at 900 r/min and 45 %, 1 s at 1500 r/min and 95 %.
    Feed({{0.0, 0.0, 0.0, 900.0, 45.0}, {3.0, 0.0, 0.6, 1500.0, 95.0}, {4.0, 0.0, 1.0, 900.0, 45.0}});
    CBandTable& time = results.m_TimeData;
    // Finishing appends three rows to the ten bands: a blank one, the column totals in row 11 and
    // another blank one. It also fills in the limits, the lower one in column 0 and the upper one
    // in column 2, with 0 as the lower limit of the first band.
    time.Finish(results);
    ASSERT_EQ(time.GetRowCount(), 13);
    EXPECT_DOUBLE_EQ(time.GetDouble(1, 7), 75.0);
    EXPECT_DOUBLE_EQ(time.GetDouble(5, 12), 25.0);
    EXPECT_DOUBLE_EQ(time.GetDouble(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(time.GetDouble(1, 0), 700.0);
    EXPECT_DOUBLE_EQ(time.GetDouble(1, 2), 1000.0);
    EXPECT_DOUBLE_EQ(time.GetDouble(9, 0), 1800.0);
    EXPECT_DOUBLE_EQ(time.GetDouble(9, 2), 2175.0);
    double rows = 0.0;
    double columns = 0.0;
    for (int q = 0; q < 10; ++q) {
        double sum = 0.0;
        for (int k = 0; k < 10; ++k)
            sum += time.GetDouble(q, 3 + k);
        EXPECT_DOUBLE_EQ(time.GetDouble(q, 13), sum) << "row " << q;
        rows += time.GetDouble(q, 13);
    }
    // The totals row is read at index 11, as row 10 is blank. Row and column totals split the same
    // 100 %, so each set has to add up to it.
    for (int k = 0; k < 10; ++k)
        columns += time.GetDouble(11, 3 + k);
    EXPECT_DOUBLE_EQ(rows, 100.0);
    EXPECT_DOUBLE_EQ(columns, 100.0);
    EXPECT_DOUBLE_EQ(time.GetDouble(11, 7), 75.0);

    // The fuel table shares the fuel: 0.6 of 1.0 gal, then 0.4.
    results.m_FuelData.Finish(results);
    EXPECT_DOUBLE_EQ(results.m_FuelData.GetDouble(1, 7), 60.0);
    EXPECT_DOUBLE_EQ(results.m_FuelData.GetDouble(5, 12), 40.0);

    // A second finish would divide again and add rows: it changes nothing.
    time.Finish(results);
    EXPECT_EQ(time.GetRowCount(), 13);
    EXPECT_DOUBLE_EQ(time.GetDouble(1, 7), 75.0);
    // The states are still there, so an open table would add 300 to the finished 75 %. A finished
    // table takes nothing in until Init opens it again.
    time.Accumulate(results);
    EXPECT_DOUBLE_EQ(time.GetDouble(1, 7), 75.0);
}

TEST_F(BandTables, ARunWithoutTimeOrFuelHasNoShares)
{
    Feed({{0.0, 0.0, 0.0, 900.0, 45.0}, {0.0, 0.0, 0.0, 900.0, 45.0}});
    for (CBandTable* table : Tables()) {
        table->Finish(results);
        ASSERT_EQ(table->GetRowCount(), 13);
        // Column 13 is included, so the row totals are checked too. A division by the zero total
        // would leave NaN, which fails the comparison.
        for (int r = 0; r < 10; ++r)
            for (int c = 3; c <= 13; ++c)
                EXPECT_EQ(table->GetDouble(r, c), 0.0) << r << "," << c;
    }
    // Without any state at all (a run that never started) as well.
    results.ClearStates();
    results.m_TimeData.Init(results);
    results.m_TimeData.Finish(results);
    EXPECT_EQ(results.m_TimeData.GetDouble(11, 3), 0.0);
}

TEST_F(BandTables, TheClipboardTextHoldsHeadingsRowsAndTotals)
{
    Feed({{0.0, 0.0, 0.0, 900.0, 45.0}, {3.0, 0.0, 0.6, 1500.0, 95.0}, {4.0, 0.0, 1.0, 900.0, 45.0}});
    results.m_TimeData.Finish(results);
    const auto lines = ClipboardCells(results.m_TimeData);
    // Four heading lines, a blank, then the 13 rows; the blank line after
    // the rows has no text after it.
    ASSERT_EQ(lines.size(), 4u + 1u + 13u);
    for (const auto& line : lines)
        EXPECT_EQ(line.size(), 15u) << "the empty row heading and 14 columns";
    EXPECT_EQ(lines[0][14], "Engine Load Range");
    EXPECT_EQ(lines[0][1], "") << "merged heading cells are empty";
    EXPECT_EQ(lines[2][4], " 0 -");
    EXPECT_EQ(lines[3][13], " 100%");
    EXPECT_EQ(lines[3][14], "Total");
    EXPECT_EQ(lines[4], std::vector<std::string>(15, ""));
    EXPECT_EQ(lines[6],
              (std::vector<std::string>{"", "  700", "-", " 1000", "  0.0", "  0.0", "  0.0", "  0.0",
                                        " 75.0", "  0.0", "  0.0", "  0.0", "  0.0", "  0.0", " 75.0"}));
    // Texts are right-aligned in their columns' widths.
    const std::string space5(5, ' ');
    // Blank rows still carry padding: each cell is five spaces, except the heading cell, which has
    // no width, and the dash column, which is one character wide.
    std::vector<std::string> blankRow(15, space5);
    blankRow[0] = "";
    blankRow[2] = " ";
    EXPECT_EQ(lines[15], blankRow);
    // The word "Total" stands in the upper limit's column. The last cell stays blank, as the
    // totals are not summed once more.
    EXPECT_EQ(lines[16],
              (std::vector<std::string>{"", space5, " ", "Total", "  0.0", "  0.0", "  0.0", "  0.0", " 75.0",
                                        "  0.0", "  0.0", "  0.0", "  0.0", " 25.0", space5}));
    EXPECT_EQ(lines[17], blankRow);
}

} // namespace TORVANE_UNITY_ID
} // namespace
