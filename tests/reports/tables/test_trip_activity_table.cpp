// The trip activity table of finished runs: its rows with and without a route
// name, the fuel and fluid figures an engine or transmission cannot give,
// elapsed times, the economy of no fuel, metric units, the two kinds of top
// gear percent, the divisions by zero that must not show, and nothing left of
// a table whose text cannot be loaded.
#include "reports/tables/trip_activity_table.h"

#include "sim_report_support.h"

#include "foundation/format.h"
#include "foundation/string_table.h"
#include "reports/string_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

using TripActivity = SimReportRuns;

// Row numbers in these tests start at 1 and follow the table with a route name, where the name is
// row 2. Without a name that row is gone and later ones move up: "Trip Distance" keeps number 4
// but sits at index 3 in the one table and index 2 in the other.
constexpr int TRIP_ROUTE_ROW = 2;
// The rows that must read "-" when a case gives no fuel figures, in the same numbering from 1.
const std::vector<int> TRIP_FUEL_ROWS = {6, 7, 8, 14, 17, 24, 25, 30, 35, 40, 45};
// Kept apart from the fuel rows because the automatic sample loses its fuel figures and still
// shows these two.
const std::vector<int> TRIP_DEF_ROWS = {19, 20};

// The row count alone decides whether the route row is there: 55 means it is, and any other size
// is read as a table without it. A change in the number of rows has to be carried into this 55, or
// lookups land one row off.
TEXT_ROW tripRow(const CDataTable& table, int number)
{
    return RowOf(table, RowIndex(number, TRIP_ROUTE_ROW, table.GetRowCount() == 55));
}

bool contains(const std::vector<int>& rows, int number)
{
    return std::find(rows.begin(), rows.end(), number) != rows.end();
}

TEST_F(TripActivity, RowsWithAndWithoutARouteName)
{
    ASSERT_EQ(Mask(), 0);
    const CSimData& run = Run(Sample::ManualDef);
    const CTripActivityTable named(&run, EnglishUnitSettings());
    ASSERT_EQ(named.GetRowCount(), 55);
    EXPECT_EQ(RowOf(named, 0), (TEXT_ROW{"One Way Trip - Outbound weight 80000 lb", "", ""}));
    EXPECT_EQ(RowOf(named, 1), (TEXT_ROW{"Synthetic", " ", " "}));
    EXPECT_EQ(RowOf(named, 2), (TEXT_ROW{"", "", ""}));
    EXPECT_EQ(RowOf(named, 54), (TEXT_ROW{"", "", ""}));
    ExpectTextColumns(named, {80, 12, 12, 0}, {1, 1, 0, 0});
    ExpectTextCellsOnly(named);

    const auto config = SampleVehicle(Sample::ManualDef);
    const auto unnamed = HandSetRun(config.get());
    const CTripActivityTable table(unnamed.get(), EnglishUnitSettings());
    ASSERT_EQ(table.GetRowCount(), 54);
    EXPECT_EQ(RowOf(table, 0).label, "One Way Trip - Outbound weight 80000 lb");
    EXPECT_EQ(RowOf(table, 2), (TEXT_ROW{"Trip Distance", "50.0", "mile"}));
    EXPECT_EQ(RowOf(table, 53), (TEXT_ROW{"", "", ""}));

    // Labels by the table's own numbering, the grades maximum first and the
    // altitudes minimum first.
    const std::vector<std::pair<int, std::string>> labels = {
        {4, "Trip Distance"},           {16, "Number of Regenerations"},
        {19, "Derovu Exhaust Fluid"},   {20, "Derovu Exhaust Fluid Economy"},
        {47, "Total number of shifts"}, {49, "Shifts for (Top -1) to (Top - 2)"},
        {51, "Maximum Grade"},          {52, "Minimum Grade"},
        {53, "Minimum Altitude"},       {54, "Maximum Altitude"}};
    // The same number is looked up in both tables, so a label that matches in only one of them
    // points to the shift by one row after the route name.
    for (const auto& [number, label] : labels) {
        EXPECT_EQ(tripRow(named, number).label, label) << number;
        EXPECT_EQ(tripRow(table, number).label, label) << number;
    }
}

TEST_F(TripActivity, FuelAndFluidFiguresOnlyWhereTheVehicleGivesThem)
{
    struct FIGURES_CASE {
        Sample sample;
        const char* name;
        bool fuel;
        bool def;
    };
    // The two flags vary separately, so a dash in the DEF rows cannot simply follow from one in
    // the fuel rows: the automatic has DEF figures without fuel figures.
    const FIGURES_CASE cases[] = {
        {Sample::ManualDef, "manual, DEF engine", true, true},
        {Sample::Automatic, "automatic, DEF engine", false, true},
        {Sample::NoAdvancedMap, "manual, no advanced map, no DEF", false, false},
    };
    // Labels and units are compared with this table instead of a written list. In the first case
    // it is compared with a table of the same run, so there only the checks on values and fixed
    // units tell anything.
    const CTripActivityTable reference(&Run(Sample::ManualDef), EnglishUnitSettings());
    for (const FIGURES_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const CTripActivityTable table(&Run(c.sample), EnglishUnitSettings());
        ASSERT_EQ(table.GetRowCount(), 55);
        ExpectTextCellsOnly(table);
        // Runs up to and including 55 because the numbers start at 1; the row count asserted above
        // keeps the last one inside the table.
        for (int number = 1; number <= 55; ++number) {
            const TEXT_ROW row = tripRow(table, number);
            const TEXT_ROW same = tripRow(reference, number);
            // Labels and units never change with the vehicle.
            EXPECT_EQ(row.label, same.label) << number;
            EXPECT_EQ(row.unit, same.unit) << number;
            // A row is hidden only by the flag of its own list. For the automatic, row 6 must be a
            // dash while row 19 must not.
            const bool hidden =
                (contains(TRIP_FUEL_ROWS, number) && !c.fuel) || (contains(TRIP_DEF_ROWS, number) && !c.def);
            if (hidden) {
                // A hidden figure must be exactly "-", while a shown one only has to differ from
                // it, since its amount depends on the sample. Rows in neither list have just their
                // label and unit compared in this loop.
                EXPECT_EQ(row.value, "-") << number;
            } else if (contains(TRIP_FUEL_ROWS, number) || contains(TRIP_DEF_ROWS, number)) {
                EXPECT_NE(row.value, "-") << number;
            }
        }
        // These hold for all three samples, so the units of rows 6, 7 and 8 must stay even where
        // their values are dashes.
        EXPECT_EQ(tripRow(table, 4).value, "10.0");
        EXPECT_EQ(tripRow(table, 6).unit, "gal");
        EXPECT_EQ(tripRow(table, 7).unit, "gal/h");
        EXPECT_EQ(tripRow(table, 8).unit, "mile/gal");
        EXPECT_EQ(tripRow(table, 20).unit, "mile/gal");
    }
}

// A hand-set run of the manual DEF sample with figures that make the cases.
struct HAND_CASE {
    const char* name;
    double tripTime;
    double tripFuel;
    double idleFuel;
    // A weight, which the table turns into gallons by dividing by fuelDensity: 3.5 lb at 7.0 gives
    // the 0.50 gal expected in row 17.
    double regenFuel; // lb
    double fuelDensity;
    // False empties the run's list of states, which takes away the number of regenerations but not
    // the fuel used for them.
    bool finalState;
    int economyUnit; // 0 mile/gal, 3 L/100km
    // Row numbers as tripRow takes them, each with the whole row expected; rows left out are not
    // checked for their text.
    std::vector<std::pair<int, TEXT_ROW>> rows;
};

TEST_F(TripActivity, HandSetRunsShowTheirEdgeCases)
{
    const auto config = SampleVehicle(Sample::ManualDef);
    ASSERT_TRUE(config);
    // Trip fuel includes regeneration fuel: 9.5 + 3.5 / 7.0 = 10.0 gal, so 50 miles give 5.00
    // mile/gal, and 3723 s give 10.0 / 1.034 = 9.7 gal/h. Driving fuel is trip fuel less idle fuel
    // without regeneration, so it still shows 10.0 when the density is zero. With no fuel at all,
    // trip economy is a number, 0.00 or 9999999.90 by unit, while driving economy is a dash.
    const std::vector<HAND_CASE> cases = {
        {"1 h 2 min 3 s",
         3723.0,
         9.5,
         0.0,
         3.5,
         7.0,
         true,
         0,
         {{5, {"Trip Time", "1:02:03", "hh:mm:ss"}},
          {22, {"Driving Time", "1:02:03", "hh:mm:ss"}},
          {7, {"Trip Fuel Consumption", "9.7", "gal/h"}},
          {8, {"Trip Economy", "5.00", "mile/gal"}}}},
        {"no trip fuel, mile/gal",
         3600.0,
         0.0,
         0.0,
         0.0,
         7.0,
         true,
         0,
         {{6, {"Trip Fuel", "0.0", "gal"}},
          {8, {"Trip Economy", "0.00", "mile/gal"}},
          {25, {"Driving Fuel Economy", "-", "mile/gal"}}}},
        {"no trip fuel, L/100km",
         3600.0,
         0.0,
         0.0,
         0.0,
         7.0,
         true,
         3,
         {{8, {"Trip Economy", "9999999.90", "L/100km"}}, {25, {"Driving Fuel Economy", "-", "L/100km"}}}},
        {"no trip time",
         0.0,
         9.5,
         0.0,
         3.5,
         7.0,
         true,
         0,
         {{5, {"Trip Time", "0:00:00", "hh:mm:ss"}},
          {7, {"Trip Fuel Consumption", "-", "gal/h"}},
          {13, {"Idle Percent", "-", "%"}},
          {23, {"Driving Percent", "-", "%"}},
          {28, {"Top Gear Percent", "42.0", "%"}},
          {33, {"Top Gear - 1 Percent", "-", "%"}},
          {38, {"Cruise Percent", "-", "%"}},
          {43, {"Top Gear Cruise Percent", "-", "%"}},
          {8, {"Trip Economy", "5.00", "mile/gal"}}}},
        {"driving fuel all idle",
         3600.0,
         4.0,
         4.0,
         0.0,
         7.0,
         true,
         0,
         {{24, {"Driving Fuel", "0.0", "gal"}}, {25, {"Driving Fuel Economy", "-", "mile/gal"}}}},
        {"no fuel density",
         3600.0,
         10.0,
         0.0,
         3.5,
         0.0,
         true,
         0,
         {{6, {"Trip Fuel", "-", "gal"}},
          {7, {"Trip Fuel Consumption", "-", "gal/h"}},
          {8, {"Trip Economy", "-", "mile/gal"}},
          {17, {"Fuel used for Regeneration", "-", "gal"}},
          {24, {"Driving Fuel", "10.0", "gal"}}}},
        {"no final state",
         3600.0,
         9.5,
         0.0,
         3.5,
         7.0,
         false,
         0,
         {{16, {"Number of Regenerations", "-", ""}}, {17, {"Fuel used for Regeneration", "0.50", "gal"}}}},
    };
    for (const HAND_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new run, so states cleared or figures set for one case cannot
        // reach the next.
        auto run = HandSetRun(config.get());
        CSimTable& row = run->m_SimTable;
        row.m_TripTime = c.tripTime;
        row.m_TripFuel = c.tripFuel;
        row.m_IdleFuel = c.idleFuel;
        row.m_FuelDensity = c.fuelDensity;
        row.m_RegenFuel = c.regenFuel;
        // These three are the same in every case and not zero. With no trip time, the dashes in
        // rows 33 and 38 therefore come from the zero divisor, while row 28 still prints this
        // stored 42.0.
        row.m_TopGearTimePercent = 42.0;
        row.m_TopGearMinus1Time = 900.0;
        row.m_CruiseTime = 1800.0;
        // The count is written to the last state, so the run must come with at least one; back()
        // on an empty list is undefined.
        if (!c.finalState)
            run->m_States.clear();
        else
            run->m_States.back().m_RegenCount = 2;
        CUnitSettings units = EnglishUnitSettings();
        // Only the economy unit changes and the rest stay US, which is why L/100km can stand in a
        // table whose fuel is in gallons.
        units.EconomyUnit = c.economyUnit;
        const CTripActivityTable table(run.get(), units);
        // These runs have no route name, so tripRow must take its path without the route row; with
        // another row count the numbers below would mean nothing.
        ASSERT_EQ(table.GetRowCount(), 54);
        ExpectTextCellsOnly(table);
        for (const auto& [number, expected] : c.rows)
            EXPECT_EQ(tripRow(table, number), expected) << number;
    }
}

TEST_F(TripActivity, TopGearPercentIsTheRowsShareTheOthersAreOfTheTripTime)
{
    const auto config = SampleVehicle(Sample::ManualDef);
    auto run = HandSetRun(config.get());
    CSimTable& row = run->m_SimTable;
    // With 1000 s each percent is the seconds divided by ten, so 250, 125, 100 and 50 s become
    // 25.0, 12.5, 10.0 and 5.0.
    row.m_TripTime = 1000.0;
    row.m_TopGearTimePercent = 42.0;
    row.m_TopGearTime = 600.0; // would be 60.0 % of the trip time
    row.m_TopGearMinus1Time = 250.0;
    row.m_CruiseTime = 125.0;
    row.m_TopGearCruiseTime = 100.0;
    row.m_IdleTime = 50.0;
    const CTripActivityTable table(run.get(), EnglishUnitSettings());
    // The stored share must win: working it out from the 600 s in top gear would print 60.0 here.
    EXPECT_EQ(tripRow(table, 28), (TEXT_ROW{"Top Gear Percent", "42.0", "%"}));
    EXPECT_EQ(tripRow(table, 33), (TEXT_ROW{"Top Gear - 1 Percent", "25.0", "%"}));
    EXPECT_EQ(tripRow(table, 38), (TEXT_ROW{"Cruise Percent", "12.5", "%"}));
    EXPECT_EQ(tripRow(table, 43), (TEXT_ROW{"Top Gear Cruise Percent", "10.0", "%"}));
    EXPECT_EQ(tripRow(table, 13), (TEXT_ROW{"Idle Percent", "5.0", "%"}));
    // Driving time is what idling leaves: 1000 - 50 = 950 s, which is 95.0 % here and 15 min 50 s
    // in row 22.
    EXPECT_EQ(tripRow(table, 23), (TEXT_ROW{"Driving Percent", "95.0", "%"}));
    EXPECT_EQ(tripRow(table, 22), (TEXT_ROW{"Driving Time", "0:15:50", "hh:mm:ss"}));
}

TEST_F(TripActivity, AMetricUserSeesMetricUnits)
{
    // One run feeds both tables, so any difference between them comes from the unit settings
    // alone.
    const CSimData& run = Run(Sample::ManualDef);
    const CTripActivityTable us(&run, EnglishUnitSettings());
    const CTripActivityTable metric(&run, MetricUnitSettings());
    const std::vector<std::pair<int, std::string>> units = {
        {4, "km"},    {6, "L"},   {7, "L/h"}, {8, "km/L"}, {10, "km/h"}, {14, "L"}, {19, "L"},
        {20, "km/L"}, {29, "km"}, {34, "km"}, {39, "km"},  {44, "km"},   {53, "m"}, {54, "m"}};
    for (const auto& [number, unit] : units)
        EXPECT_EQ(tripRow(metric, number).unit, unit) << number;
    EXPECT_EQ(tripRow(us, 4).value, "10.0");
    // 10.0 miles x 1.609344 = 16.09 km, rounded to 16.1. The altitude in row 54 goes the same way:
    // 150.0 ft x 0.3048 = 45.72 m, shown as 45.7.
    EXPECT_EQ(tripRow(metric, 4).value, "16.1");
    EXPECT_EQ(tripRow(us, 54).value, "150.0");
    EXPECT_EQ(tripRow(metric, 54).value, "45.7");
    // Volumes once: L = US gal x 3.78541, km/L from mile/gal.
    const CSimTable& row = run.m_SimTable;
    // Worked out from the run's own figures in the way the table must do it, regeneration pounds
    // over density plus trip gallons, so the check does not rest on what the sample happened to
    // burn.
    const double gallons = row.m_RegenFuel / row.m_FuelDensity + row.m_TripFuel;
    // The economy check below divides by this, and a run without fuel would make both volume
    // checks say little.
    ASSERT_GT(gallons, 0.0);
    EXPECT_EQ(tripRow(metric, 6).value, FormatDouble(gallons * 3.78541, "%.1f"));
    // The 10.0 is the trip distance in miles, as row 4 shows it. Converting the volume twice would
    // leave the result off by another factor of 3.78541.
    EXPECT_EQ(tripRow(metric, 8).value, FormatDouble(10.0 / gallons * 1.609344 / 3.78541, "%.2f"));
}

TEST_F(TripActivity, ClipboardTextOfASampleRun)
{
    const CSimData& run = Run(Sample::ManualDef);
    // The whole text is compared in both unit systems, which also covers rows whose values no
    // other test here reads.
    ExpectClipboardText(CTripActivityTable(&run, EnglishUnitSettings()), "trip_activity_us");
    ExpectClipboardText(CTripActivityTable(&run, MetricUnitSettings()), "trip_activity_metric");
}

// Passed to the table in place of its usual text loader. It fails for a single label and loads the
// others as normal, so the constructor breaks off on that one string.
std::string tripMissingDefLabel(unsigned id)
{
    if (id == IDS_TRIP_DEF_ECONOMY)
        throw std::runtime_error("Failed to load string with resource ID " + std::to_string(id));
    return LoadStringOrThrow(id);
}

TEST_F(TripActivity, TextThatCannotBeLoadedLeavesNoTableBehind)
{
    const CSimData& run = Run(Sample::ManualDef);
    // The sanitizers' leak check sees whatever a half-built table kept.
    EXPECT_THROW(
        {
            auto table =
                std::make_unique<CTripActivityTable>(&run, EnglishUnitSettings(), &tripMissingDefLabel);
        },
        std::runtime_error);
    // A table without a run is allowed and comes out empty, with no rows and no columns, instead
    // of throwing.
    const CTripActivityTable none(nullptr);
    EXPECT_EQ(none.GetRowCount(), 0);
    EXPECT_EQ(none.m_nColumns, 0);
}

} // namespace TORVANE_UNITY_ID
} // namespace
