// The idle fuel analysis: a row per share of trip time at idle with the
// trip's own share in its place, the figures of each row, the display
// columns in English and metric units and again after a change of units,
// the zero-density guard, and the clipboard text without the hidden columns.
#include "tables_test_support.h"

#include "foundation/message_sink.h"
#include "simulation/idle_data.h"

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

// Keeps one run's results, the idle table inside them and a recorder for messages. A test either
// calls Trip for the standard run or sets the row's fields itself, then reads the table by row and
// column.
class IdleAnalysis : public ::testing::Test {
protected:
    // A 10-hour drive of 500 miles on 80 gal, regeneration 14 lb (2 gal at
    // 7 lb/gal), idling at 7 lb/h (1 gal/h); idle seconds of idling on top.
    void Trip(double idle)
    {
        auto& row = results.m_SimTable;
        // Idle time is added to the driving time, which stays at 36000 s, so the share is idle /
        // (36000 + idle): 4000 s gives 4000 / 40000, or 10 %.
        row.m_TripTime = 36000.0 + idle;
        row.m_IdleTime = idle;
        row.m_TripDistance = 500.0;
        row.m_TripFuel = 80.0;
        row.m_RegenFuel = 14.0;
        row.m_FuelDensity = 7.0;
        row.m_IdleFuelRate = 7.0;
        table.Init(results);
        table.Fill(results);
    }
    // A cell of another type gives -1, which no expected idle time equals, so the equality checks
    // fail instead of a null pointer being read.
    double IdleSeconds(int row) const
    {
        const auto* cell = dynamic_cast<const CTimeValue*>(table.GetCell(row, CIdleData::IDLE_TIME));
        return cell ? cell->m_Seconds : -1.0;
    }
    std::vector<std::string> Headings() const
    {
        std::vector<std::string> headings;
        for (int r = 0; r < table.GetRowCount(); ++r)
            headings.push_back(table.GetRowHeading(r));
        return headings;
    }

    // Declared before results, so it is already there when they are built and still there when
    // they are destroyed.
    CScopedRecordingSink sink;
    ScopedUser user;
    CSimData results;
    CIdleData& table = results.m_IdleData;
};

// Both ends count, in steps of 5 %: 0 to 16 gives the 17 headings from 0 % to 80 %. One more space
// before a single digit keeps the numbers right-aligned.
std::vector<std::string> ShareHeadings(int first, int last)
{
    std::vector<std::string> headings;
    for (int n = first; n <= last; ++n)
        headings.push_back(n * 5 < 10 ? "     " + std::to_string(n * 5) + " %"
                                      : "    " + std::to_string(n * 5) + " %");
    return headings;
}

TEST_F(IdleAnalysis, WithoutIdlingTheTripRowComesFirstAndZeroPercentFollows)
{
    Trip(0.0);
    ASSERT_EQ(table.GetRowCount(), 18);
    std::vector<std::string> expected{"Trip Idle 0.0%"};
    for (const std::string& heading : ShareHeadings(0, 16))
        expected.push_back(heading);
    EXPECT_EQ(Headings(), expected);
    EXPECT_EQ(table.GetTripRow(), 0) << "marked, though the 0 % row has the same figures";

    // The trip itself and the 0 % row: no idling.
    for (int r : {0, 1}) {
        EXPECT_EQ(IdleSeconds(r), 0.0);
        // 80 gal driving plus 14 / 7 = 2 gal for regeneration make 82 gal, about 6.10 mile/gal.
        EXPECT_NEAR(table.GetDouble(r, CIdleData::ECONOMY), 500.0 / 82.0, 1e-12);
        EXPECT_NEAR(table.GetDouble(r, CIdleData::SPEED), 50.0, 1e-12);
        EXPECT_EQ(table.GetDouble(r, CIdleData::IDLE_FUEL), 0.0);
        EXPECT_EQ(table.GetDouble(r, CIdleData::DRIVING_FUEL), 80.0);
        EXPECT_EQ(table.GetDouble(r, CIdleData::REGEN_FUEL), 14.0);
        EXPECT_NEAR(table.GetDouble(r, CIdleData::TOTAL_FUEL), 82.0, 1e-12);
    }
    // 5 %: the idle time that is 5 % of a trip with the same driving time.
    EXPECT_NEAR(IdleSeconds(2), 36000.0 / 0.95 - 36000.0, 1e-9);
    // The trip lasts 10 / 0.95 = 10.53 h, so 500 miles come to 47.5 mile/h.
    EXPECT_NEAR(table.GetDouble(2, CIdleData::SPEED), 47.5, 1e-9);
    EXPECT_NEAR(table.GetDouble(2, CIdleData::IDLE_FUEL), (36000.0 / 0.95 - 36000.0) / 3600.0, 1e-9);
    // 80 %: four times the driving time at idle, 40 gal.
    EXPECT_NEAR(IdleSeconds(17), 144000.0, 1e-6);
    // 40 h of idling and 10 h of driving: 500 / 50 = 10.
    EXPECT_NEAR(table.GetDouble(17, CIdleData::SPEED), 10.0, 1e-9);
    EXPECT_NEAR(table.GetDouble(17, CIdleData::TOTAL_FUEL), 122.0, 1e-9);
    EXPECT_NEAR(table.GetDouble(17, CIdleData::ECONOMY), 500.0 / 122.0, 1e-9);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST_F(IdleAnalysis, TheTripsOwnShareIsInsertedInOrder)
{
    Trip(4000.0); // 10 % of 40000 s
    const std::vector<std::string> headings = Headings();
    // Stays -1 if no heading matches, and the assertion below then ends the test before the value
    // serves as a row index.
    int tripRow = -1;
    for (int r = 0; r < 18; ++r) {
        if (headings[r] == "Trip Idle 10.0%")
            tripRow = r;
    }
    ASSERT_TRUE(tripRow == 2 || tripRow == 3) << "at 10 % or, by rounding, the row after";
    EXPECT_EQ(table.GetTripRow(), tripRow);
    EXPECT_DOUBLE_EQ(IdleSeconds(tripRow), 4000.0);
    EXPECT_NEAR(table.GetDouble(tripRow, CIdleData::SPEED), 45.0, 1e-9);
    EXPECT_EQ(headings.back(), "    80 %") << "the rows after it go on from its share";
    // Equal neighbours are allowed because the trip's row and the 10 % row hold the same idle
    // time, or nearly so.
    for (int r = 1; r < 18; ++r)
        EXPECT_LE(IdleSeconds(r - 1), IdleSeconds(r)) << r;
}

TEST_F(IdleAnalysis, AShareAboveEightyFivePercentFindsNoRow)
{
    Trip(36000.0 * 9.0); // 90 %
    // With no row for the trip, all 18 rows are plain shares, so they reach 85 % instead of 80 %.
    EXPECT_EQ(Headings(), ShareHeadings(0, 17));
    EXPECT_EQ(table.GetTripRow(), -1);
    // 85 % idle leaves 15 % driving: 36000 / 0.15 = 240000 s in all, 204000 s of it idle.
    EXPECT_NEAR(IdleSeconds(17), 36000.0 / 0.15 - 36000.0, 1e-6);
}

TEST_F(IdleAnalysis, ATripWithoutTimeOrDistanceHasNoEconomyOrSpeed)
{
    auto& row = results.m_SimTable;
    row.m_FuelDensity = 7.0;
    table.Fill(results); // laid out on the way
    ASSERT_EQ(table.GetRowCount(), 18);
    EXPECT_EQ(table.GetRowHeading(0), "Trip Idle 0.0%");
    for (int r = 0; r < 18; ++r) {
        // Exact zeros: a division by zero time or fuel would leave NaN or infinity here, and
        // neither equals 0.
        EXPECT_EQ(table.GetDouble(r, CIdleData::ECONOMY), 0.0);
        EXPECT_EQ(table.GetDouble(r, CIdleData::SPEED), 0.0);
        EXPECT_EQ(table.GetDouble(r, CIdleData::SHOWN_ECONOMY), 0.0);
    }
}

TEST_F(IdleAnalysis, DisplayColumnsInTheUsersUnits)
{
    Trip(0.0);
    EXPECT_EQ(table.m_nHeadingLines, 2);
    EXPECT_EQ(table.GetHeadingText(0, 0), "Idle Time");
    EXPECT_EQ(table.GetHeadingText(0, 1), "(hh:mm:ss)");
    EXPECT_EQ(table.GetHeadingText(7, 0), "Average");
    EXPECT_EQ(table.GetHeadingText(7, 1), "mile/gal");
    EXPECT_EQ(table.GetHeadingText(8, 1), "mile/h");
    EXPECT_EQ(table.GetHeadingText(9, 1), "Idle");
    EXPECT_EQ(table.GetHeadingText(10, 0), "???");
    EXPECT_EQ(table.GetHeadingText(11, 0), "Fuel Consumption (gal)");
    EXPECT_EQ(table.GetHeadingText(11, 1), "Regen");
    EXPECT_EQ(table.GetHeadingText(12, 1), "Total");
    EXPECT_EQ(table.GetHeadingText(13, 0), "Percent of Trip");
    EXPECT_EQ(table.GetHeadingText(13, 1), "Time at Idle");
    // Columns 1 to 6 hold the internal figures; width 0 hides them, and columns 7 to 12 show the
    // same figures in the user's units.
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(table.m_Widths[static_cast<std::size_t>(c)], 0) << c;
    EXPECT_NEAR(table.GetDouble(0, 7), 500.0 / 82.0, 1e-12);
    EXPECT_NEAR(table.GetDouble(0, 8), 50.0, 1e-12);
    EXPECT_NEAR(table.GetDouble(0, 11), 2.0, 1e-12) << "14 lb at 7 lb/gal";
    EXPECT_NEAR(table.GetDouble(0, 12), 82.0, 1e-12);

    // Metric: the display columns and their labels change, the values stay.
    user.Units().SetPreset(1);
    // No new Fill is needed: the shown columns are worked out again from the internal ones, so
    // repeated changes of unit do not pile up rounding.
    table.ConvertUnits(results);
    const CUnitSettings metric = user.Units();
    EXPECT_EQ(table.GetHeadingText(7, 1), "km/L");
    EXPECT_EQ(table.GetHeadingText(8, 1), "km/h");
    EXPECT_EQ(table.GetHeadingText(11, 0), "Fuel Consumption (L)");
    const double litres = 3.78541;
    // Compared closely with the settings' own conversion, then loosely with plain factors, about
    // 2.59 km/L, since the first check alone would also pass if that conversion were wrong.
    EXPECT_NEAR(table.GetDouble(0, 7), metric.EconomyToDisplay(500.0 / 82.0), 1e-12);
    EXPECT_NEAR(table.GetDouble(0, 7), 500.0 / 82.0 * 1.609344 / litres, 1e-4);
    EXPECT_NEAR(table.GetDouble(0, 8), 50.0 * 1.609344, 1e-9);
    // Row 2, the 5 % share, because row 0 has no idle fuel and 0 would match under any factor.
    EXPECT_NEAR(table.GetDouble(2, 9), table.GetDouble(2, 3) * litres, 1e-9);
    EXPECT_NEAR(table.GetDouble(0, 10), 80.0 * litres, 1e-9);
    EXPECT_NEAR(table.GetDouble(0, 11), 2.0 * litres, 1e-9) << "the regeneration pounds too";
    EXPECT_NEAR(table.GetDouble(0, 12), 82.0 * litres, 1e-9);
    EXPECT_NEAR(table.GetDouble(0, CIdleData::ECONOMY), 500.0 / 82.0, 1e-12) << "internal columns unchanged";
    EXPECT_EQ(table.GetDouble(0, CIdleData::DRIVING_FUEL), 80.0);

    user.Units().SetPreset(0);
    table.ConvertUnits(results);
    EXPECT_NEAR(table.GetDouble(0, 10), 80.0, 1e-12);
    EXPECT_EQ(table.GetHeadingText(11, 0), "Fuel Consumption (gal)");
}

TEST_F(IdleAnalysis, AZeroDensityIsReportedOnceAndTakenAsSevenPointOFive)
{
    auto& row = results.m_SimTable;
    row.m_TripTime = 36000.0;
    row.m_TripDistance = 500.0;
    row.m_TripFuel = 80.0;
    // 14.1 / 7.05 = 2 gal; a density of 7.0 would give 2.014, so the regeneration figure shows
    // which density was used.
    row.m_RegenFuel = 14.1;
    row.m_IdleFuelRate = 7.05;
    row.m_FuelDensity = 0.0;
    table.Fill(results);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].text.find("(Error Code = 00000008)"), std::string::npos);
    EXPECT_NEAR(table.GetDouble(0, 11), 2.0, 1e-12);
    EXPECT_NEAR(table.GetDouble(0, 6), 82.0, 1e-12);
    EXPECT_NEAR(table.GetDouble(17, 3), 40.0, 1e-9);
    EXPECT_EQ(row.m_FuelDensity, 0.0) << "the row keeps its density";

    // A change of units converts without a second message.
    table.ConvertUnits(results);
    EXPECT_EQ(sink.Messages().size(), 1u);
    EXPECT_NEAR(table.GetDouble(0, 11), 2.0, 1e-12);
}

TEST_F(IdleAnalysis, TheClipboardTextLeavesTheInternalColumnsOut)
{
    auto& row = results.m_SimTable;
    row.m_TripTime = 36000.0;
    row.m_TripDistance = 500.0;
    row.m_TripFuel = 80.0;
    row.m_RegenFuel = 14.0;
    row.m_FuelDensity = 7.0;
    table.Init(results);
    table.Fill(results);
    const auto lines = ClipboardCells(table);
    // Two heading lines, one line between them and the figures, then 18 rows, so row r stands at
    // lines[3 + r].
    ASSERT_EQ(lines.size(), 2u + 1u + 18u);
    EXPECT_EQ(lines[0], (std::vector<std::string>{"Percent of Trip", "Idle Time", "Average", "Average", "",
                                                  "", "Fuel Consumption (gal)", ""}));
    EXPECT_EQ(lines[1], (std::vector<std::string>{"Time at Idle", "(hh:mm:ss)", "mile/gal", "mile/h", "Idle",
                                                  "Driving", "Regen", "Total"}));
    EXPECT_EQ(lines[3], (std::vector<std::string>{"Trip Idle 0.0%", "   0:00:00", "   6.10", "  50.0",
                                                  "    0.00", "   80.00", "  2.00", "   82.00"}));
    EXPECT_EQ(lines[4][0], "     0 %");
    EXPECT_EQ(lines[20][0], "    80 %");
}

} // namespace TORVANE_UNITY_ID
} // namespace
