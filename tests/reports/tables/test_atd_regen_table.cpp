// The aftertreatment regeneration table: its rows with and without a route
// name, the triggers in the user's units, the regeneration fuel an automatic
// cannot give, a run without its final state or fuel density, and nothing
// left of a table whose text cannot be loaded.
#include "reports/tables/atd_regen_table.h"

#include "sim_report_support.h"

#include "foundation/string_table.h"
#include "reports/string_ids.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

using ATDRegen = SimReportRuns;

// A run whose regeneration triggers are one hour, 250 miles and 30 kg (66.14 lb)
// and whose final state counts two regenerations of 7 lb and 25 minutes.
std::unique_ptr<CSimData> regenRun(Sample sample, double fuelDensity, bool finalState)
{
    // A sample that cannot be had comes back as null and is passed on as null, so a caller has to
    // assert the run before it builds a table from it.
    auto config = SampleVehicle(sample);
    if (!config)
        return nullptr;
    config->GetRegenSettings().m_TriggersEdited = 0;
    config->GetRegenSettings().m_TriggerHours = 1.0;
    config->GetRegenSettings().m_TriggerMiles = 250.0;
    // 30 kg is 66.14 lb, and at 7.0 lb/gal that makes 9.45 gal or 35.77 L, the fuel trigger
    // figures the tests expect. A fuel density of zero leaves nothing to divide by, and the tests
    // then expect a dash.
    config->GetRegenSettings().m_TriggerKg = 30.0;
    auto run = HandSetRun(config.get());
    run->m_SimTable.m_FuelDensity = fuelDensity;
    CSimState& last = run->m_States.back();
    // These totals give the expected figures: 7 lb at 7.0 lb/gal is 1.00 gal or 3.79 L, and 1500
    // seconds print as 0:25:00.
    last.m_RegenCount = 2;
    last.m_RegenFuelTotal = 7.0;
    last.m_RegenTimeTotal = 1500.0;
    // Clearing comes after the last use of the reference taken from the back of this vector, since
    // it leaves that reference dangling. The triggers sit in the configuration, so they survive
    // while the three totals are lost.
    if (!finalState)
        run->m_States.clear();
    // The local configuration is destroyed on return, yet the tests go on to read the run's
    // configuration, so the run must hold one that outlives it.
    return run;
}

TEST_F(ATDRegen, RowsOfAOneWayTripWithAndWithoutARouteName)
{
    ASSERT_EQ(Mask(), 0);
    const CATDRegenTable named(&Run(Sample::ManualDef), EnglishUnitSettings());
    // The route name takes a row of its own at index 2, so this table has 15 rows where the
    // hand-set run below has 14, and the rows after the name stand one lower.
    ASSERT_EQ(named.GetRowCount(), 15);
    EXPECT_EQ(RowOf(named, 1), (TEXT_ROW{"One Way Trip - Outbound weight 80000 lb", "", ""}));
    EXPECT_EQ(RowOf(named, 2), (TEXT_ROW{"Synthetic", " ", " "}));
    ExpectTextColumns(named, {80, 20, 12, 0}, {2, 2, 0, 0});
    ExpectTextCellsOnly(named);

    const auto run = regenRun(Sample::ManualDef, 7.0, true);
    ASSERT_TRUE(run);
    const CATDRegenTable table(run.get(), EnglishUnitSettings());
    const std::vector<TEXT_ROW> rows = {
        {"", "", ""},
        {"One Way Trip - Outbound weight 80000 lb", "", ""},
        {"", "", ""},
        {"Application", run->GetConfig()->GetApplication().GetApplicationName(), ""},
        {"Rating Year", "2021", ""},
        {"Engine Series", "VK14", ""},
        {"", "", ""},
        {"Time Trigger", "1:00:00", "hh:mm:ss"},
        {"Mile Trigger", "250.0", "mile"},
        {"Fuel Trigger", "9.45", "gal"},
        {"", "", ""},
        {"Number of Regenerations", "2", ""},
        {"Fuel used for Regeneration", "1.00", "gal"},
        {"Total Time in Regeneration", "0:25:00", "hh:mm:ss"},
    };
    // The count is asserted before the loop because the loop reads rows 0 to 13 by index, from the
    // table as well as from the expected list.
    ASSERT_EQ(table.GetRowCount(), 14);
    for (int r = 0; r < 14; ++r)
        EXPECT_EQ(RowOf(table, r), rows[static_cast<std::size_t>(r)]) << r;
}

// One combination of sample, fuel density, final state and units, with the six trigger and total
// rows it should print. The rows above them do not differ in a way this test looks at.
struct REGEN_CASE {
    const char* name;
    Sample sample;
    double fuelDensity;
    bool finalState;
    bool metric;
    std::vector<TEXT_ROW> lastRows; // rows 9 to 15 less the blank between them
};

TEST_F(ATDRegen, UnitsAndFiguresThatCannotBeHad)
{
    // Each case after the metric one takes away one source of a figure, so a dash can be traced to
    // its cause. In metric, 250 miles become 402.3 km. Without a density both fuel rows lose their
    // figure, but without a final state the fuel trigger keeps its own.
    const std::vector<REGEN_CASE> cases = {
        {"metric",
         Sample::ManualDef,
         7.0,
         true,
         true,
         {{"Time Trigger", "1:00:00", "hh:mm:ss"},
          {"Mile Trigger", "402.3", "km"},
          {"Fuel Trigger", "35.77", "L"},
          {"Number of Regenerations", "2", ""},
          {"Fuel used for Regeneration", "3.79", "L"},
          {"Total Time in Regeneration", "0:25:00", "hh:mm:ss"}}},
        {"automatic",
         Sample::Automatic,
         7.0,
         true,
         false,
         {{"Time Trigger", "1:00:00", "hh:mm:ss"},
          {"Mile Trigger", "250.0", "mile"},
          {"Fuel Trigger", "9.45", "gal"},
          {"Number of Regenerations", "2", ""},
          {"Fuel used for Regeneration", "-", "gal"},
          {"Total Time in Regeneration", "0:25:00", "hh:mm:ss"}}},
        {"no fuel density",
         Sample::ManualDef,
         0.0,
         true,
         false,
         {{"Time Trigger", "1:00:00", "hh:mm:ss"},
          {"Mile Trigger", "250.0", "mile"},
          {"Fuel Trigger", "-", "gal"},
          {"Number of Regenerations", "2", ""},
          {"Fuel used for Regeneration", "-", "gal"},
          {"Total Time in Regeneration", "0:25:00", "hh:mm:ss"}}},
        {"no final state",
         Sample::ManualDef,
         7.0,
         false,
         false,
         {{"Time Trigger", "1:00:00", "hh:mm:ss"},
          {"Mile Trigger", "250.0", "mile"},
          {"Fuel Trigger", "9.45", "gal"},
          {"Number of Regenerations", "-", ""},
          {"Fuel used for Regeneration", "-", "gal"},
          {"Total Time in Regeneration", "-", "hh:mm:ss"}}},
    };
    for (const REGEN_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = regenRun(c.sample, c.fuelDensity, c.finalState);
        ASSERT_TRUE(run);
        const CATDRegenTable table(run.get(), c.metric ? MetricUnitSettings() : EnglishUnitSettings());
        ASSERT_EQ(table.GetRowCount(), 14);
        ExpectTextCellsOnly(table);
        // Zero-based rows of the 14-row table without a route name; index 10 is the blank row
        // between the triggers and the totals.
        const int rows[] = {7, 8, 9, 11, 12, 13};
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(RowOf(table, rows[i]), c.lastRows[i]) << rows[i];
    }
    // The finished automatic's run: whatever it counted, no fuel figure.
    const CATDRegenTable automatic(&Run(Sample::Automatic), EnglishUnitSettings());
    // This run has a route name row, so the fuel figure stands at 13 and not at 12 as in the cases
    // above.
    EXPECT_EQ(RowOf(automatic, 13), (TEXT_ROW{"Fuel used for Regeneration", "-", "gal"}));
}

TEST_F(ATDRegen, ClipboardTextOfASampleRun)
{
    const CSimData& run = Run(Sample::ManualDef);
    ExpectClipboardText(CATDRegenTable(&run, EnglishUnitSettings()), "atd_regen_us");
    ExpectClipboardText(CATDRegenTable(&run, MetricUnitSettings()), "atd_regen_metric");
}

// A text loader that fails for one id and hands the others to the real loader, so building the
// table goes on normally until it asks for the fuel trigger's label and is then cut short by the
// exception.
std::string regenMissingTrigger(unsigned id)
{
    if (id == IDS_REGEN_FUEL_TRIGGER)
        throw std::runtime_error("Failed to load string with resource ID " + std::to_string(id));
    return LoadStringOrThrow(id);
}

TEST_F(ATDRegen, TextThatCannotBeLoadedLeavesNoTableBehind)
{
    const CSimData& run = Run(Sample::ManualDef);
    // The sanitizers' leak check sees whatever a half-built table kept.
    EXPECT_THROW(
        { auto table = std::make_unique<CATDRegenTable>(&run, EnglishUnitSettings(), &regenMissingTrigger); },
        std::runtime_error);
    // A null run is accepted and gives a table without rows, unlike the failed text above, which
    // throws.
    const CATDRegenTable none(nullptr);
    EXPECT_EQ(none.GetRowCount(), 0);
}

} // namespace TORVANE_UNITY_ID
} // namespace
