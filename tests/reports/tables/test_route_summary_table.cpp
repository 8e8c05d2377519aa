// The simulation summary letter's table: its rows with and without a route
// name, the labels filled with the cruise speed or the speed limit in the
// user's units, the automatic's stall gradeability, the DEF economy of an
// engine without the fluid, the figures beyond governed r/min plus droop, and
// nothing left of a table whose label text is missing or of the wrong shape.
#include "reports/tables/route_summary_table.h"

#include "sim_report_support.h"

#include "foundation/string_table.h"
#include "reports/string_ids.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

using RouteSummary = SimReportRuns;

// Row numbers in these tests count from 1 and include the route name's row, which is number 2.
// They stay the same when a run has no route name and that row is absent.
constexpr int SUMMARY_ROUTE_ROW = 2;

// Finds a row by its number in either form of the table. The total distance, number 3, is at index
// 2 of a named table and at index 1 of an unnamed one. The row count of 21 is what marks a named
// run, so a row added to the table means changing that figure too, or the lookups shift by one.
TEXT_ROW summaryRow(const CDataTable& table, int number)
{
    return RowOf(table, RowIndex(number, SUMMARY_ROUTE_ROW, table.GetRowCount() == 21));
}

TEST_F(RouteSummary, RowsWithAndWithoutARouteName)
{
    ASSERT_EQ(Mask(), 0);
    const CRouteSummaryTable named(&Run(Sample::ManualDef), EnglishUnitSettings());
    ASSERT_EQ(named.GetRowCount(), 21);
    // The trip row leaves its value and unit cells empty, whereas the route name's row fills them
    // with one blank; the comparison tells the two apart.
    EXPECT_EQ(RowOf(named, 0), (TEXT_ROW{"One Way Trip - Outbound weight 80000 lb", "", ""}));
    EXPECT_EQ(RowOf(named, 1), (TEXT_ROW{"Synthetic", " ", " "}));
    EXPECT_EQ(summaryRow(named, 3), (TEXT_ROW{"Total Combined Distance of all Routes", "10.0", "mile"}));
    EXPECT_EQ(summaryRow(named, 5), (TEXT_ROW{"Total Idle Time Spent at Stops", "0:02:00", "hh:mm:ss"}));
    EXPECT_EQ(summaryRow(named, 9), (TEXT_ROW{"Maximum Altitude", "150.0", "ft"}));
    EXPECT_EQ(summaryRow(named, 10), (TEXT_ROW{"Minimum Altitude", "0.0", "ft"}));
    EXPECT_EQ(summaryRow(named, 21).label, "Percent Time in Top Gear");
    ExpectTextColumns(named, {80, 12, 12, 0}, {1, 1, 0, 0});
    ExpectTextCellsOnly(named);
    // No heading lines: the first drawn line is the trip.
    EXPECT_EQ(named.m_nHeadingLines, 0);

    // A run set by hand carries no route name, so the table has 20 rows and the total distance
    // moves up directly under the trip.
    const auto config = SampleVehicle(Sample::ManualDef);
    const auto unnamed = HandSetRun(config.get());
    const CRouteSummaryTable table(unnamed.get(), EnglishUnitSettings());
    ASSERT_EQ(table.GetRowCount(), 20);
    EXPECT_EQ(RowOf(table, 0).label, "One Way Trip - Outbound weight 80000 lb");
    EXPECT_EQ(RowOf(table, 1).label, "Total Combined Distance of all Routes");
    ExpectTextCellsOnly(table);
}

// The speeds are given in mile/h even for the metric case, as the engine stores them so. Labels
// and units are paired with the row numbers that summaryRow takes.
struct SPEED_CASE {
    const char* name;
    bool cruiseControl;
    double cruiseSpeed; // mile/h
    double speedLimit;  // mile/h
    bool metric;
    std::vector<std::pair<int, std::string>> labels;
    std::vector<std::pair<int, std::string>> units;
};

// Cruise control alone chooses the speed that rows 12, 13 and 15 name. In the cruise case the
// limit of 62 is below the cruise speed of 65, and the labels still say 65: the lower of the two
// is not taken.
TEST_F(RouteSummary, SpeedRowsNameTheCruiseSpeedOrTheSpeedLimit)
{
    const std::vector<SPEED_CASE> cases = {
        {"speed limit",
         false,
         65.0,
         62.0,
         false,
         {{12, "Engine Speed in Top Gear at Vehicle Speed Limit (62 mile/h)"},
          {13, "Gradeability in Top Gear at Vehicle Speed Limit (62, mile/h)"},
          {15, "Constant Speed Fuel Economy (62 mile/h)"}},
         {{11, "mile/h"}, {12, "r/min"}, {13, "%"}, {15, "mile/gal"}}},
        {"cruise",
         true,
         65.0,
         62.0,
         false,
         {{12, "Engine Speed in Top Gear at Cruising Speed (65 mile/h)"},
          {13, "Gradeability in Top Gear at Cruising Speed (65 mile/h)"},
          {15, "Constant Speed Fuel Economy (65 mile/h)"}},
         {{11, "mile/h"}}},
        {"speed limit, metric",
         false,
         65.0,
         62.0,
         true,
         {{12, "Engine Speed in Top Gear at Vehicle Speed Limit (100 km/h)"},
          {13, "Gradeability in Top Gear at Vehicle Speed Limit (100, km/h)"},
          {15, "Constant Speed Fuel Economy (100 km/h)"}},
         {{3, "km"}, {9, "m"}, {10, "m"}, {11, "km/h"}, {15, "km/L"}, {18, "km/h"}}},
    };
    for (const SPEED_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        auto config = SampleVehicle(Sample::ManualDef);
        ASSERT_TRUE(config);
        config->GetEngine().SetCruiseControl(c.cruiseControl ? 1 : 0);
        config->GetEngine().SetCruiseSpeed(c.cruiseSpeed);
        config->GetEngine().SetSpeedLimitAlone(c.speedLimit);
        const auto run = HandSetRun(config.get());
        // An altitude that differs clearly between the unit systems: 1000 ft is 304.8 m.
        run->m_MaxAltitude = 1000.0;
        const CRouteSummaryTable table(run.get(), c.metric ? MetricUnitSettings() : EnglishUnitSettings());
        for (const auto& [number, label] : c.labels)
            EXPECT_EQ(summaryRow(table, number).label, label) << number;
        for (const auto& [number, unit] : c.units)
            EXPECT_EQ(summaryRow(table, number).unit, unit) << number;
        // Row 11 shows the speed limit whether or not cruise control is on. The value keeps one
        // decimal and is padded to six characters, while the labels round to whole numbers: 62
        // mile/h is 99.78 km/h, so "  99.8" here and "100" in the labels.
        EXPECT_EQ(summaryRow(table, 11).value, c.metric ? "  99.8" : "  62.0");
        EXPECT_EQ(summaryRow(table, 9).value, c.metric ? "304.8" : "1000.0");
        EXPECT_NE(summaryRow(table, 13).value, "-");
        EXPECT_NE(summaryRow(table, 15).value, "-");
    }
}

// A dash stands for a figure that this vehicle does not get, N/A for the DEF economy of an engine
// without the fluid. The checks on the manual at the end are the counterpart: rows 15 to 17 must
// hold figures there, so a table that printed dashes for everyone would fail.
TEST_F(RouteSummary, WhatTheVehicleCannotGiveReadsDashOrNA)
{
    struct VEHICLE_CASE {
        Sample sample;
        const char* name;
        std::vector<std::pair<int, TEXT_ROW>> rows;
    };
    const std::vector<VEHICLE_CASE> cases = {
        {Sample::Automatic,
         "automatic",
         {{15, {"", "-", "mile/gal"}}, {16, {"Route Fuel Economy", "-", "mile/gal"}}}},
        {Sample::NoAdvancedMap,
         "no advanced map, no DEF",
         {{15, {"", "-", "mile/gal"}},
          {16, {"Route Fuel Economy", "-", "mile/gal"}},
          {17, {"Route DEF Economy", "N/A", "mile/gal"}}}},
    };
    for (const VEHICLE_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const CRouteSummaryTable table(&Run(c.sample), EnglishUnitSettings());
        ASSERT_EQ(table.GetRowCount(), 21);
        ExpectTextCellsOnly(table);
        // The pair is copied, not referenced, because the expected label may be filled in below.
        for (auto [number, expected] : c.rows) {
            // An empty label means that only value and unit matter. The row's own label is taken
            // over so that the whole row can be compared; row 15's label contains the speed and
            // would tie the case to the sample's settings.
            if (expected.label.empty())
                expected.label = summaryRow(table, number).label;
            EXPECT_EQ(summaryRow(table, number), expected) << number;
        }
    }
    const CRouteSummaryTable automatic(&Run(Sample::Automatic), EnglishUnitSettings());
    EXPECT_EQ(summaryRow(automatic, 14).label, "Stall Gradeability in First Gear");
    EXPECT_NE(summaryRow(automatic, 14).value, "-");
    EXPECT_NE(summaryRow(automatic, 17).value, "N/A");
    const CRouteSummaryTable manual(&Run(Sample::ManualDef), EnglishUnitSettings());
    EXPECT_EQ(summaryRow(manual, 14).label, "Startability Index in First Gear");
    for (int number : {15, 16, 17})
        EXPECT_NE(summaryRow(manual, number).value, "-") << number;
}

// The engine speed in row 12 is still reported, and it is the reason for the dashes: once it
// exceeds governed r/min plus droop, the engine cannot run there, so gradeability and economy have
// no value. The first expectation proves that 120 mile/h really reaches that range before the
// dashes are checked.
TEST_F(RouteSummary, BeyondGovernedSpeedAndDroopGradeabilityAndEconomyReadDash)
{
    auto config = SampleVehicle(Sample::ManualDef);
    ASSERT_TRUE(config);
    config->GetEngine().SetCruiseControl(0);
    // Far beyond what top gear reaches below governed r/min plus droop.
    config->GetEngine().SetSpeedLimitAlone(120.0);
    const auto run = HandSetRun(config.get());
    const CRouteSummaryTable table(run.get(), EnglishUnitSettings());
    ExpectTextCellsOnly(table);
    // The table holds text only, so the figure has to be parsed back from its cell.
    EXPECT_GT(std::stod(summaryRow(table, 12).value),
              config->GetEngine().GetGovernedRpm() + double(config->GetEngine().GetDroop()));
    EXPECT_EQ(summaryRow(table, 13),
              (TEXT_ROW{"Gradeability in Top Gear at Vehicle Speed Limit (120, mile/h)", "-", "%"}));
    EXPECT_EQ(summaryRow(table, 15), (TEXT_ROW{"Constant Speed Fuel Economy (120 mile/h)", "-", "mile/gal"}));
}

TEST_F(RouteSummary, ClipboardTextOfASampleRun)
{
    const CSimData& run = Run(Sample::ManualDef);
    ExpectClipboardText(CRouteSummaryTable(&run, EnglishUnitSettings()), "route_summary_us");
    ExpectClipboardText(CRouteSummaryTable(&run, MetricUnitSettings()), "route_summary_metric");
}

// Fails for one label and loads all the others, so the exception strikes while a table is under
// construction and not before any text was read.
std::string summaryMissingText(unsigned id)
{
    if (id == IDS_ROUTE_DEF_ECONOMY)
        throw std::runtime_error("Failed to load string with resource ID " + std::to_string(id));
    return LoadStringOrThrow(id);
}

// A label text whose conversions do not take the speed and its unit.
std::string summaryMisshapenLabel(unsigned id)
{
    // Which of the two labels is used depends on cruise control, so both are replaced and the test
    // does not hinge on the sample's setting.
    if (id == IDS_ROUTE_GRADEABILITY_AT_CRUISE.id || id == IDS_ROUTE_GRADEABILITY_AT_VSL.id)
        return "Gradeability at %s (%d)";
    return LoadStringOrThrow(id);
}

// The second loader returns its text without throwing, so there the exception must come from the
// check of the label's conversions. Formatting a speed and a unit through "%s (%d)" without such a
// check would be undefined behaviour.
TEST_F(RouteSummary, MissingOrMisshapenTextLeavesNoTableBehind)
{
    const CSimData& run = Run(Sample::ManualDef);
    // The sanitizers' leak check sees whatever a half-built table kept.
    for (report_text::TextLoader load : {&summaryMissingText, &summaryMisshapenLabel}) {
        EXPECT_THROW(
            { auto table = std::make_unique<CRouteSummaryTable>(&run, EnglishUnitSettings(), load); },
            std::runtime_error);
    }
    // No run is not an error: the table is built, but empty.
    const CRouteSummaryTable none(nullptr);
    EXPECT_EQ(none.GetRowCount(), 0);
}

} // namespace TORVANE_UNITY_ID
} // namespace
