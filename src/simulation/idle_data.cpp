/*
 * Recomputes a finished trip for a ladder of idle shares, holding driving time, distance, driving
 * fuel and regeneration fuel fixed, so that only the idle time and what follows from it change
 * from row to row. Fill takes the run's totals and writes the hidden internal-unit columns;
 * ConvertUnits then derives the shown columns from those, which is why a change of units needs
 * ConvertUnits alone. Both need the row and column counts that Init sets: Fill calls Init when
 * they differ, while ConvertUnits returns without doing anything.
 */
#include "simulation/idle_data.h"

#include "foundation/format.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "foundation/unit_settings.h"
#include "foundation/units.h"
#include "model/calculation_guard.h"
#include "model/display_units.h"
#include "performance/string_ids.h"
#include "simulation/sim_data.h"
#include "simulation/string_ids.h"

namespace {

constexpr double kShareStep = 0.05; // of trip time, from one row to the next

// One entry more than there are data columns: the last, at index COLUMN_COUNT, is the row-heading
// column, so loops over this array run up to and including COLUMN_COUNT.
constexpr TABLE_COLUMN kColumns[CIdleData::COLUMN_COUNT + 1] = {
    {{"", "(hh:mm:ss)", "", ""}, 6, 10, 1, TA_RIGHT},
    {{"", "", "", ""}, 6, 0, 0, TA_RIGHT},
    {{"", "", "", ""}, 6, 0, 0, TA_RIGHT},
    {{"", "", "", ""}, 6, 0, 0, TA_RIGHT},
    {{"", "", "", ""}, 6, 0, 0, TA_RIGHT},
    {{"", "", "", ""}, 6, 0, 0, TA_RIGHT},
    {{"", "", "", ""}, 6, 0, 0, TA_RIGHT},
    {{"", "?", "", ""}, 5, 7, 1, TA_RIGHT},
    {{"", "?", "", ""}, 1, 6, 1, TA_RIGHT},
    {{"", "", "", ""}, 5, 8, 0, TA_RIGHT},
    {{"???", "", "", ""}, 5, 8, 0, TA_RIGHT},
    {{"???", "", "", ""}, 5, 6, 0, TA_RIGHT},
    {{"???", "", "", ""}, 5, 8, 0, TA_RIGHT},
    {{"", "", "", ""}, 7, 18, 1, TA_RIGHT}, // row headings
};

// The density the regeneration column is converted with: the message about a
// zero density belongs to the fill, not to every change of units.
double quietDensity(double density)
{
    return IsUsableFuelDensity(density) ? density : FUEL_DENSITY_SUBSTITUTE;
}

} // namespace

void CIdleData::Init(CSimData& results)
{
    SetSize(ROW_COUNT, COLUMN_COUNT);
    m_TripRow = -1;
    SetHeadings();
    AppendRunTableEnd(*this, results);
}

void CIdleData::SetHeadings()
{
    const CUnitSettings units = CurrentUnitSettings();
    m_nHeadingLines = 2;
    // The layout goes in before the loaded texts because each kColumns entry brings heading lines
    // of its own, which would replace texts set earlier.
    for (int c = 0; c <= COLUMN_COUNT; ++c)
        SetColumn(c, kColumns[c]);
    SetColumnHeading(IDLE_TIME, 0, LoadStringOrThrow(IDS_IDLE_TIME));
    SetColumnHeading(SHOWN_ECONOMY, 0, LoadStringOrThrow(IDS_AVERAGE));
    SetColumnHeading(SHOWN_ECONOMY, 1, units.GetEconomyLabel());
    SetColumnHeading(SHOWN_SPEED, 0, LoadStringOrThrow(IDS_AVERAGE));
    SetColumnHeading(SHOWN_SPEED, 1, units.GetSpeedLabel());
    SetColumnHeading(SHOWN_IDLE_FUEL, 1, LoadStringOrThrow(IDS_IDLE));
    SetColumnHeading(SHOWN_DRIVING_FUEL, 1, LoadStringOrThrow(IDS_DRIVING));
    SetColumnHeading(SHOWN_REGEN_FUEL, 0, FormatText(IDS_FUEL_CONSUMPTION, units.GetVolumeLabel().c_str()));
    SetColumnHeading(SHOWN_REGEN_FUEL, 1, LoadStringOrThrow(IDS_REGEN));
    SetColumnHeading(SHOWN_TOTAL_FUEL, 1, LoadStringOrThrow(IDS_TOTAL));
    SetColumnHeading(COLUMN_COUNT, 0, LoadStringOrThrow(IDS_PERCENT_OF_TRIP));
    SetColumnHeading(COLUMN_COUNT, 1, LoadStringOrThrow(IDS_TIME_AT_IDLE));
}

void CIdleData::Fill(CSimData& results)
{
    if (GetRowCount() != ROW_COUNT || m_nColumns != COLUMN_COUNT)
        Init(results);
    const auto& row = results.m_SimTable;
    const double idle = row.m_IdleTime;
    const double trip = row.m_TripTime;
    const double drive = trip - idle;
    const double distance = row.m_TripDistance;
    const double rate = row.m_IdleFuelRate;
    const double regen = row.m_RegenFuel;
    const double fuel = row.m_TripFuel;
    const double density = GuardFuelDensity(row.m_FuelDensity);

    bool inserted = false;
    // Cleared on every fill, so a refill that inserts no row does not keep the row of an earlier
    // one.
    m_TripRow = -1;
    for (int r = 0; r < ROW_COUNT; ++r) {
        // Once the trip's own row is in, the steps lag one row behind. A trip at 12 % gives 0, 5,
        // 10, 12.0, 15 and so on; the last row is then 16 x 5 = 80 %, or 85 % when nothing was
        // inserted. The share therefore stays below 1 and the division by 1 - share holds.
        const int n = inserted ? r - 1 : r;
        const double share = n * kShareStep;
        // The idle time that makes idle this share of a trip with the same
        // driving time.
        double idleTime = drive * (1.0 / (1.0 - share) - 1.0);
        SetRowHeading(r, FormatC("    %2d %%", n * 5));
        // The first step at or above the trip's idle time gives up its row to the trip and comes
        // again in the next one. With no idling, row 0 is the trip and row 1 the 0 % step.
        if (!inserted && idleTime >= idle) {
            idleTime = idle;
            const double tripShare = trip > 0.0 ? idle / trip * 100.0 : 0.0;
            SetRowHeading(r, LoadStringOrThrow(IDS_TRIP_IDLE) + FormatC("%3.1f", tripShare) + "%");
            inserted = true;
            m_TripRow = r;
        }
        // Pounds per hour times seconds, over 3600 and the density, gives gallons: 7.05 lb/h for
        // 7200 s at 7.05 lb/gal is 2 gal.
        const double idleFuel = rate * idleTime / (SECONDS_PER_HOUR * density);
        const double total = idleFuel + fuel + regen / density;
        const double economy = total > 0.0 ? distance / total : 0.0;
        const double time = idleTime + drive;
        // The average counts standing time: 120 miles with 3 h of driving and 1 h of idling give
        // 30 mile/h.
        const double speed = time > 0.0 ? distance / time * SECONDS_PER_HOUR : 0.0;
        SetTime(idleTime, r, IDLE_TIME);
        SetDouble(economy, r, ECONOMY);
        SetDouble(speed, r, SPEED);
        SetDouble(idleFuel, r, IDLE_FUEL);
        SetDouble(fuel, r, DRIVING_FUEL);
        // Stays in pounds, unlike its neighbours; ConvertUnits divides by the density for display,
        // whereas the total above already holds it in gallons.
        SetDouble(regen, r, REGEN_FUEL);
        SetDouble(total, r, TOTAL_FUEL);
    }
    ConvertUnits(results);
}

void CIdleData::ConvertUnits(const CSimData& results)
{
    if (GetRowCount() != ROW_COUNT || m_nColumns != COLUMN_COUNT)
        return; // nothing laid out yet: a run that never started
    // The headings are renewed together with the figures, so that labels and values are in the
    // same units.
    SetHeadings();
    const CUnitSettings units = CurrentUnitSettings();
    const double volume = units.GetVolumeFactor();
    const double distance = units.GetDistanceFactor();
    const double density = quietDensity(results.m_SimTable.m_FuelDensity);
    for (int r = 0; r < GetRowCount(); ++r) {
        SetDouble(units.EconomyToDisplay(GetDouble(r, ECONOMY)), r, SHOWN_ECONOMY);
        SetDouble(GetDouble(r, SPEED) * distance, r, SHOWN_SPEED);
        SetDouble(GetDouble(r, IDLE_FUEL) * volume, r, SHOWN_IDLE_FUEL);
        SetDouble(GetDouble(r, DRIVING_FUEL) * volume, r, SHOWN_DRIVING_FUEL);
        SetDouble(GetDouble(r, REGEN_FUEL) / density * volume, r, SHOWN_REGEN_FUEL);
        SetDouble(GetDouble(r, TOTAL_FUEL) * volume, r, SHOWN_TOTAL_FUEL);
    }
}
