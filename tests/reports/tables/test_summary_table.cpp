// The performance summary of sample configurations of the shipped data: the
// operating points of the two top gears of a manual and an automatic, the
// economy that only an engine with an advanced map and a row that can climb
// gets, the cruise-speed and speed-limit rows by the cruise settings, the
// notes of the kinds that occur, the gear column by driveline, the merged
// resistance heading, the cruise rating's section and metric units.
#include "reports/tables/summary_table.h"

#include "component_edits.h"
#include "sim_report_support.h"

#include "foundation/recording_canvas.h"
#include "model/config_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

using SummaryTable = ShippedDataSet;

// A cruise-power pairing of the shipped engine table.
constexpr std::uint16_t SHIPPED_CRUISE_RATING = 10001;

struct SUMMARY_ROW {
    int gear;
    double rpm;
    std::string marker;
};

// Reads one section: it starts at from and stops before the first BREAK row, or at to, where a
// negative value means the end of the table. Without arguments it therefore returns the rows above
// the cruise section only. Entry i belongs to table row from + i, which callers rely on when they
// go back to the table.
std::vector<SUMMARY_ROW> rowsOf(const CDataTable& table, int from = 0, int to = -1)
{
    std::vector<SUMMARY_ROW> rows;
    const int end = to < 0 ? table.GetRowCount() : to;
    for (int row = from; row < end; ++row) {
        if (table.GetRowHeading(row) == "BREAK")
            break;
        rows.push_back({static_cast<int>(table.GetDouble(row, CSummaryTable::GEAR)),
                        table.GetDouble(row, CSummaryTable::RPM),
                        CDataTable::FormatCell(0, 0, table.GetCell(row, CSummaryTable::NOTE))});
    }
    return rows;
}

int countRows(const std::vector<SUMMARY_ROW>& rows, int gear, const std::string& marker)
{
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](const SUMMARY_ROW& row) {
        return row.gear == gear && row.marker == marker;
    }));
}

// Matches within half a r/min and ignores the marker, so a row counts whatever note it carries.
bool hasRowAt(const std::vector<SUMMARY_ROW>& rows, int gear, double rpm)
{
    return std::any_of(rows.begin(), rows.end(), [&](const SUMMARY_ROW& row) {
        return row.gear == gear && std::abs(row.rpm - rpm) < 0.5;
    });
}

std::string cellText(const CDataTable& table, int row, int column)
{
    return CDataTable::FormatCell(0, 2, table.GetCell(row, column));
}

// Loads a cruise pairing into the shipped manual tractor, then sets up the splines and checks
// engine against transmission, so that the table sees the new rating and not values left from the
// old one. Returns null when the tractor could not be made, which the caller has to test for.
std::unique_ptr<CConfig> withCruiseRating()
{
    auto config = ShippedTractor(SHIPPED_MANUAL);
    if (!config)
        return config;
    CDataFileManager& m = ShippedDataSet::Manager();
    const CEngineTables tables{m.GetEngineDataFile(), m.GetCPEngineDataFile(), m.GetFuelMapDataFile(),
                               m.GetFuelDataDataFile()};
    // EXPECT and not ASSERT, because googletest's fatal assertions need a function that returns
    // void.
    EXPECT_EQ(config->GetEngine().LoadFromDataFiles(SHIPPED_CRUISE_RATING, true, tables), 0);
    EXPECT_TRUE(config->GetEngine().SetupSplines());
    config->CheckEngineTransmission(true);
    EXPECT_TRUE(HasCruiseRating(config->GetEngine()));
    return config;
}

// Looks for the rows at peak torque, upshift, shift-in and downshift in each of the two top gears,
// and then checks what holds for the list as a whole: no lower gear, the order, and how the top
// gear ends.
TEST_F(SummaryTable, AManualListsTheOperatingPointsOfItsTwoTopGearsInOrder)
{
    ASSERT_EQ(Mask(), 0);
    const auto config = SampleVehicle(Sample::ManualDef);
    ASSERT_TRUE(config);
    const CSummaryTable table(*config, EnglishUnitSettings());
    const auto rows = rowsOf(table);
    const CTransmission& transmission = config->GetTransmission();
    const int gears = transmission.GetStepCount(Direction::Forward);
    const double peak = config->GetEngine().GetRating().PeakTorqueRPM;

    for (int gear : {gears - 2, gears - 1}) {
        const auto step = static_cast<std::uint8_t>(gear);
        SCOPED_TRACE(gear);
        EXPECT_TRUE(hasRowAt(rows, gear, peak));
        EXPECT_TRUE(hasRowAt(rows, gear, transmission.GetUpshiftRpm(Direction::Forward, step)));
        // Exactly one shift-in row per gear. It is found by its marker, as its r/min is not
        // computed here.
        EXPECT_EQ(countRows(rows, gear, "\u00b9"), 1);
        EXPECT_TRUE(hasRowAt(rows, gear, transmission.GetDownshiftRpm(Direction::Forward, step)));
    }
    // Only the two top gears, ordered by gear and then by r/min.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_GE(rows[i].gear, gears - 2);
        if (i > 0) {
            EXPECT_TRUE(rows[i - 1].gear < rows[i].gear ||
                        (rows[i - 1].gear == rows[i].gear && rows[i - 1].rpm <= rows[i].rpm))
                << "row " << i;
        }
    }
    // The top gear ends at its top speed on a level road, where it can climb
    // no more.
    const int last = static_cast<int>(rows.size()) - 1;
    EXPECT_EQ(rows[static_cast<std::size_t>(last)].gear, gears - 1);
    EXPECT_NEAR(table.GetDouble(last, CSummaryTable::GRADEABILITY), 0.0, 0.05);
    // The last row may not lie below the top gear's upshift point; 1 r/min is allowed for
    // rounding.
    EXPECT_GT(table.GetDouble(last, CSummaryTable::RPM),
              transmission.GetUpshiftRpm(Direction::Forward, static_cast<std::uint8_t>(gears - 1)) - 1.0);
    // 65 mile/h in top gear is inside its range; the row reads the speed.
    EXPECT_EQ(countRows(rows, gears - 1, "\u00b2"), 1);
    // Walks the whole table while indexing rows, which ends at the first BREAK. The two have the
    // same length only because this sample has no cruise section; with a cruise rating the index
    // would run past the end of rows.
    for (int row = 0; row < table.GetRowCount(); ++row) {
        if (cellText(table, row, CSummaryTable::NOTE) == "\u00b2") {
            EXPECT_NEAR(table.GetDouble(row, CSummaryTable::SPEED), 65.0, 1e-9);
        }
        EXPECT_EQ(table.GetRowHeading(row),
                  config->GetGearLabel(Direction::Forward,
                                       static_cast<std::uint8_t>(rows[static_cast<std::size_t>(row)].gear)));
    }
}

// With cruise control on, the limit gets a row only if it is above the cruise speed: 68 against 65
// does, 62 does not. A speed the gear cannot reach gets no row at all, as with 200 mile/h.
TEST_F(SummaryTable, CruiseSpeedAndSpeedLimitRowsFollowTheCruiseSettings)
{
    ASSERT_EQ(Mask(), 0);
    struct Case {
        int cruiseControl;
        double cruiseSpeed;
        double speedLimit;
        int cruiseRows; // in the top gear
        int limitRows;
    };
    const Case cases[] = {
        {1, 65.0, 62.0, 1, 0}, // the limit is not above the cruise speed
        {1, 65.0, 68.0, 1, 1},
        {0, 65.0, 62.0, 0, 1},  // without cruise control only the limit counts
        {1, 65.0, 200.0, 1, 0}, // far beyond the gear's r/min limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cruiseControl << " " << c.cruiseSpeed << " " << c.speedLimit);
        auto config = SampleVehicle(Sample::ManualDef);
        ASSERT_TRUE(config);
        config->GetEngine().SetCruiseControl(c.cruiseControl);
        config->GetEngine().SetCruiseSpeed(c.cruiseSpeed);
        config->GetEngine().SetSpeedLimitAlone(c.speedLimit);
        const CSummaryTable table(*config, EnglishUnitSettings());
        const int top = config->GetTransmission().GetStepCount(Direction::Forward) - 1;
        const auto rows = rowsOf(table);
        EXPECT_EQ(countRows(rows, top, "\u00b2"), c.cruiseRows);
        EXPECT_EQ(countRows(rows, top, "\u00b3"), c.limitRows);
        // The note belongs to the whole table, so the cruise speed counts in either of the two
        // gears, while the rows above are counted in the top gear alone.
        EXPECT_EQ(table.HasNote(CSummaryTable::NOTE_CRUISE_SPEED),
                  c.cruiseRows > 0 || countRows(rows, top - 1, "\u00b2") > 0);
        // The notes: a blank line, then one note per kind that occurs, in order.
        std::vector<std::string> notes = {"BREAK", "\u00b9 Shift-in RPM"};
        if (table.HasNote(CSummaryTable::NOTE_CRUISE_SPEED))
            notes.push_back("\u00b2 Cruise Speed");
        if (table.HasNote(CSummaryTable::NOTE_SPEED_LIMIT))
            notes.push_back("\u00b3 Vehicle Speed Limit");
        EXPECT_EQ(table.m_TrailingLines, notes);
        // The only break is the blank line before the notes. A cruise rating would put its own
        // break ahead of it.
        EXPECT_EQ(table.m_BreakKinds, (std::vector<std::uint8_t>{BREAK_BLANK}));
    }
}

// A missing figure is the text "-" and not a number, so IsDouble tells the two apart. A row that
// cannot hold a level road, with a gradeability below 0, must have no economy, and where fuel
// economy is a dash DEF economy is one too.
TEST_F(SummaryTable, EconomyOnlyWhereTheEngineAndTheRowGiveOne)
{
    ASSERT_EQ(Mask(), 0);
    struct Case {
        Sample sample;
        double grossWeight;
        bool economy; // some row has a figure
        // Whether the top gear has a row at the peak torque r/min. The automatic sample is
        // expected to have none there.
        bool peakTorqueRows;
    };
    const Case cases[] = {
        {Sample::ManualDef, 80000.0, true, true},
        {Sample::Automatic, 80000.0, false, false},
        {Sample::NoAdvancedMap, 80000.0, false, true},
        // So heavy that the fast rows cannot hold a level road.
        {Sample::ManualDef, 400000.0, true, true},
    };
    // Collected over all cases and checked once at the end. Without it the rule for negative
    // gradeability would pass unnoticed if no row ever fell below 0; the 400000 lb case is there
    // to produce such rows.
    bool negativeSeen = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sample));
        auto config = SampleVehicle(c.sample);
        ASSERT_TRUE(config);
        config->GetApplication().m_GrossWeight = c.grossWeight;
        const CSummaryTable table(*config, EnglishUnitSettings());
        ASSERT_GT(table.GetRowCount(), 0);
        bool anyEconomy = false;
        for (int row = 0; row < table.GetRowCount(); ++row) {
            const bool figure = table.IsDouble(row, CSummaryTable::FUEL_ECONOMY);
            const double grade = table.GetDouble(row, CSummaryTable::GRADEABILITY);
            if (grade < 0.0) {
                negativeSeen = true;
                EXPECT_FALSE(figure) << row;
            }
            if (!figure) {
                EXPECT_EQ(cellText(table, row, CSummaryTable::FUEL_ECONOMY), "-");
                EXPECT_EQ(cellText(table, row, CSummaryTable::DEF_ECONOMY), "-");
            }
            anyEconomy = anyEconomy || figure;
        }
        EXPECT_EQ(anyEconomy, c.economy);
        const double peak = config->GetEngine().GetRating().PeakTorqueRPM;
        const int gears = config->GetTransmission().GetStepCount(Direction::Forward);
        EXPECT_EQ(hasRowAt(rowsOf(table), gears - 1, peak), c.peakTorqueRows);
    }
    EXPECT_TRUE(negativeSeen);
}

// The auxiliary takes precedence: with both an auxiliary and a two-speed axle the heading reads
// "Trans, Aux". The width expected is the length of the longer heading line, 10 for "Trans, Aux",
// 11 for "Trans, Diff" and 4 for "Gear".
TEST_F(SummaryTable, TheGearColumnIsHeadedByTheDriveline)
{
    ASSERT_EQ(Mask(), 0);
    struct Case {
        int auxRatios;
        std::uint8_t axleSpeeds;
        std::string line1;
        std::string line2;
        int width;
    };
    const Case cases[] = {
        {2, 1, "Gear", "Trans, Aux", 10},
        {2, 2, "Gear", "Trans, Aux", 10},
        {0, 2, "Gear", "Trans, Diff", 11},
        {0, 1, "", "Gear", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line2);
        auto config = SampleVehicle(Sample::ManualDef);
        ASSERT_TRUE(config);
        config->GetTransmission().SetAuxRatioCount(static_cast<std::uint8_t>(c.auxRatios));
        config->GetAxles().SetSpeedCount(static_cast<std::uint8_t>(c.axleSpeeds));
        const CSummaryTable table(*config, EnglishUnitSettings());
        // The row-heading column comes after the data columns, so its index equals their count.
        const int headings = CSummaryTable::COLUMNS;
        EXPECT_EQ(table.GetHeadingText(headings, 1), c.line1);
        EXPECT_EQ(table.GetHeadingText(headings, 2), c.line2);
        EXPECT_EQ(table.m_Widths[headings], c.width);
        EXPECT_EQ(table.HasAuxiliaryRatios(), c.auxRatios > 0);
        EXPECT_EQ(table.HasTwoSpeedAxle(), c.axleSpeeds > 1);
    }
}

TEST_F(SummaryTable, ResistanceStandsCentredOverTheAirAndRollingColumns)
{
    ASSERT_EQ(Mask(), 0);
    const auto config = SampleVehicle(Sample::ManualDef);
    ASSERT_TRUE(config);
    CSummaryTable table(*config, EnglishUnitSettings());
    CRecordingCanvas canvas;
    const CanvasRect rect{100, 0, 700, -200};
    table.DrawHeadings(&canvas, rect, 12);
    std::vector<int> left;
    std::vector<int> right;
    table.GetColumnEdges(rect.left, rect.top, rect.right, rect.bottom, left, right);
    const CRecordingCanvas::Text* text = canvas.FindText("Resistance");
    ASSERT_TRUE(text);
    // The middle of the span from the left edge of the air column to the right edge of the rolling
    // column, not the middle between two column centres.
    const int middle = (left[CSummaryTable::AIR_POWER] + right[CSummaryTable::ROLLING_POWER]) / 2;
    const int width = FixedTextExtent("Resistance", FontRole::Body).cx;
    // Halving the width and the span in integers can each lose part of a unit, hence the tolerance
    // of 2.
    EXPECT_NEAR(text->at.x + width / 2, middle, 2);
    EXPECT_FALSE(canvas.FindText("???"));
    EXPECT_TRUE(canvas.FindText("Air"));
    EXPECT_TRUE(canvas.FindText("Roll."));
}

// The table works on the two top gears, and with a single step the lower of them would have the
// index 1 - 2 = -1. It must stay without rows instead. No row carries a marker then, so the
// trailing lines are the break alone, without the shift-in note.
TEST_F(SummaryTable, FewerThanTwoGearsGiveNoRows)
{
    ASSERT_EQ(Mask(), 0);
    auto config = SampleVehicle(Sample::ManualDef);
    ASSERT_TRUE(config);
    EditSteps(config->GetTransmission(), Direction::Forward,
              [&](std::vector<GEAR_ENTRY>& steps) { steps.resize(1); });
    const CSummaryTable table(*config, EnglishUnitSettings());
    EXPECT_EQ(table.GetRowCount(), 0);
    EXPECT_EQ(table.m_TrailingLines, (std::vector<std::string>{"BREAK"}));
}

TEST_F(SummaryTable, ACruiseRatingAddsOneCruisePowerSection)
{
    ASSERT_EQ(Mask(), 0);
    const auto config = withCruiseRating();
    ASSERT_TRUE(config);
    const CSummaryTable table(*config, EnglishUnitSettings());
    // Counts the breaks and keeps the position of the last one, which is the only one if the
    // expectation below holds. The cruise section starts on the row after it.
    int breaks = 0;
    int breakRow = -1;
    for (int row = 0; row < table.GetRowCount(); ++row)
        if (table.GetRowHeading(row) == "BREAK") {
            ++breaks;
            breakRow = row;
        }
    EXPECT_EQ(breaks, 1);
    // One kind for the break among the rows and one for the blank line before the notes, in the
    // order in which they appear, so index 0 is the cruise section's.
    ASSERT_GE(table.m_BreakKinds.size(), 2u);
    EXPECT_EQ(table.m_BreakKinds[0], BREAK_CRUISE_POWER);
    EXPECT_EQ(std::count(table.m_BreakKinds.begin(), table.m_BreakKinds.end(), BREAK_CRUISE_TORQUE), 0);
    // The cruise section: no shift-in rows, its own order from the break on.
    const auto cruiseRows = rowsOf(table, breakRow + 1);
    ASSERT_FALSE(cruiseRows.empty());
    for (std::size_t i = 0; i < cruiseRows.size(); ++i) {
        EXPECT_NE(cruiseRows[i].marker, "\u00b9");
        if (i > 0) {
            // Gear and r/min joined into one sort key. The factor of 10000 keeps the gears apart
            // as long as the r/min stays below it: gear 9 at 1500 gives 91500, gear 10 at 1200
            // gives 111200 - 10000 = 101200.
            EXPECT_LE(cruiseRows[i - 1].gear * 10000 + cruiseRows[i - 1].rpm,
                      cruiseRows[i].gear * 10000 + cruiseRows[i].rpm);
        }
    }
    // The cruise speed row of the cruise rating: its power is the cruise curve's.
    const int top = config->GetTransmission().GetStepCount(Direction::Forward) - 1;
    EXPECT_EQ(countRows(cruiseRows, top, "\u00b2"), 1);
}

// Builds the same vehicle in both unit systems and converts the English cells to get the expected
// metric ones. A value converted twice, or not at all, would miss the tolerance of 1e-9.
TEST_F(SummaryTable, MetricUnitsConvertTheValuesAndHeadings)
{
    ASSERT_EQ(Mask(), 0);
    const auto config = SampleVehicle(Sample::ManualDef);
    ASSERT_TRUE(config);
    const CUnitSettings metric = MetricUnitSettings();
    const CSummaryTable english(*config, EnglishUnitSettings());
    const CSummaryTable table(*config, metric);
    EXPECT_EQ(table.GetHeadingText(CSummaryTable::SPEED, 2), "km/h");
    EXPECT_EQ(table.GetHeadingText(CSummaryTable::ENGINE_POWER, 2), "kW");
    EXPECT_EQ(table.GetHeadingText(CSummaryTable::FUEL_ECONOMY, 2), metric.GetEconomyLabel());
    EXPECT_EQ(english.GetHeadingText(CSummaryTable::FUEL_ECONOMY, 2),
              EnglishUnitSettings().GetEconomyLabel());
    EXPECT_EQ(table.GetUnits(), metric);
    // The rows are compared in pairs, so both tables must have the same number of them; the units
    // may not change which operating points are listed.
    ASSERT_EQ(table.GetRowCount(), english.GetRowCount());
    for (int row = 0; row < table.GetRowCount(); ++row) {
        EXPECT_NEAR(table.GetDouble(row, CSummaryTable::SPEED),
                    metric.SpeedToDisplay(english.GetDouble(row, CSummaryTable::SPEED)), 1e-9);
        EXPECT_NEAR(table.GetDouble(row, CSummaryTable::ENGINE_POWER),
                    metric.PowerToDisplay(english.GetDouble(row, CSummaryTable::ENGINE_POWER)), 1e-9);
        // Engine speed is r/min in both systems and must come through unconverted.
        EXPECT_DOUBLE_EQ(table.GetDouble(row, CSummaryTable::RPM),
                         english.GetDouble(row, CSummaryTable::RPM));
        // A dash cell holds text and no number to convert, so economy is compared only where the
        // English table has a figure.
        if (english.IsDouble(row, CSummaryTable::FUEL_ECONOMY)) {
            EXPECT_NEAR(table.GetDouble(row, CSummaryTable::FUEL_ECONOMY),
                        metric.EconomyToDisplay(english.GetDouble(row, CSummaryTable::FUEL_ECONOMY)), 1e-9);
        }
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
