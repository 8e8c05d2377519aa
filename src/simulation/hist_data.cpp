/*
 * Spreads a run's fuel or time over a grid of engine-speed rows and value columns ten units wide.
 * CBandTable does the shared work; the derived classes supply the value that picks the column, the
 * amount of a step, the run's total and the headings. Init makes the grid, Accumulate adds the
 * amounts and Finish turns them into percentages and appends three closing rows. Those rows change
 * the table's size, which Accumulate and Finish test first, so both do nothing on a finished table
 * until Init sizes it again.
 */
#include "simulation/hist_data.h"

#include "foundation/format.h"
#include "foundation/string_table.h"
#include "model/display_units.h"
#include "simulation/rpm_bands.h"
#include "simulation/sim_data.h"
#include "simulation/string_ids.h"

namespace {

constexpr double kBandWidth = 10.0;
// A full-load state's load comes out a rounding error above 100 percent when
// its demand was held to the available power; that is still full load.
constexpr double kBandEdgeTolerance = 1e-6;

// Columns 0 to 2 show the band's limits, "700 - 1000".
constexpr int kLowerLimitColumn = 0;
constexpr int kDashColumn = 1;
constexpr int kUpperLimitColumn = 2;

constexpr TABLE_COLUMN kLimitColumn{{"???", "", "", "???"}, 3, 5, 1, TA_RIGHT};
constexpr TABLE_COLUMN kDashColumnLayout{{"???", "", "", "???"}, 19, 1, 0, TA_RIGHT};
constexpr TABLE_COLUMN kUpperLimitLayout{{"???", "", "", ""}, 3, 5, 1, TA_RIGHT};
constexpr TABLE_COLUMN kBandColumn{{"???", "", "", ""}, 11, 5, 1, TA_RIGHT};
constexpr TABLE_COLUMN kRowHeadingColumn{{"???", "", "", ""}, 11, 0, 1, TA_RIGHT};

} // namespace

// --- Frame --------------------------------------------------------------------------

void CBandTable::Init(CSimData& results)
{
    // Must precede SetBandHeadings: the speed tables read the distance factor from here for the
    // headings and again when they place a speed, so that both use one unit.
    m_Units = CurrentUnitSettings();
    // Every cell a number of its own: the accumulation adds to single cells.
    SetSize(BAND_COUNT, COLUMN_COUNT);
    m_nHeadingLines = 4;
    SetColumn(kLowerLimitColumn, kLimitColumn);
    SetColumn(kDashColumn, kDashColumnLayout);
    SetColumn(kUpperLimitColumn, kUpperLimitLayout);
    for (int k = 0; k < BAND_COUNT; ++k) {
        SetColumn(FIRST_BAND_COLUMN + k, kBandColumn);
        SetColumnHeading(FIRST_BAND_COLUMN + k, 2, FormatC("%2.0f -", k * kBandWidth));
    }
    SetColumn(TOTAL_COLUMN, kBandColumn);
    SetColumnHeading(TOTAL_COLUMN, 3, LoadStringOrThrow(IDS_BAND_TOTAL));
    SetColumn(COLUMN_COUNT, kRowHeadingColumn);
    SetBandHeadings();
    AppendRunTableEnd(*this, results);
}

// Returns the first band whose upper limit is not below rpm, which relies on limits that rise with
// the index. With limits of 700 and 1000, 700 falls in band 0 and 701 in band 1; a speed above the
// last limit has no band.
int CBandTable::GetRpmBand(const CRpmBands& bands, double rpm)
{
    for (int i = 0; i < BAND_COUNT; ++i) {
        if (bands.GetLimit(i) >= rpm)
            return i;
    }
    return NO_BAND;
}

// Upper limits belong to their band: 10 gives band 0 and 10.5 gives band 1. The tolerance keeps
// 100.0000005 in the band that ends at 100, and a negative value lands in band 0.
int CBandTable::GetValueBand(double value)
{
    for (int k = 0; k < BAND_COUNT; ++k) {
        if ((k + 1) * kBandWidth >= value - kBandEdgeTolerance)
            return k;
    }
    return NO_BAND;
}

void CBandTable::Accumulate(const CSimData& results)
{
    if (GetRowCount() != BAND_COUNT || m_nColumns != COLUMN_COUNT)
        return;
    const std::vector<CSimState>& states = results.m_States;
    // State s stands for the interval that begins at it: its speed and value pick the cell, while
    // the amount is that of step s + 1. The last state begins none. Adding 1 to s, rather than
    // taking 1 from the unsigned size, keeps an empty list from wrapping round.
    for (std::size_t s = 0; s + 1 < states.size(); ++s) {
        const int row = GetRpmBand(results.m_RpmBands, states[s].m_Info.m_EngineRpm);
        int band = GetValueBand(GetBandValue(states[s]));
        // This rescues values above the top column alone; a state whose engine speed is above the
        // last limit is still left out below.
        if (band == NO_BAND && TopBandIsOpen())
            band = BAND_COUNT - 1;
        if (row == NO_BAND || band == NO_BAND)
            continue;
        // The factor of 100 is applied here so that Finish has just to divide: 2 s are stored as
        // 200, and a total of 1000 s makes that 0.2 percent.
        GetDoubleRef(row, FIRST_BAND_COLUMN + band) += GetStepValue(results, s + 1) * 100.0;
    }
}

void CBandTable::Finish(CSimData& results)
{
    if (GetRowCount() != BAND_COUNT || m_nColumns != COLUMN_COUNT)
        return;
    // The run's total includes the states that found no band, so the shares can add up to less
    // than 100.
    const double total = results.m_States.empty() ? 0.0 : GetTotalValue(results);
    double columnSums[BAND_COUNT] = {};
    for (int q = 0; q < BAND_COUNT; ++q) {
        // A row starts where the one before it ends, and the first starts at 0.
        SetDouble(q == 0 ? 0.0 : results.m_RpmBands.GetLimit(q - 1), q, kLowerLimitColumn);
        SetString("-", q, kDashColumn);
        SetDouble(results.m_RpmBands.GetLimit(q), q, kUpperLimitColumn);
        double rowSum = 0.0;
        for (int k = 0; k < BAND_COUNT; ++k) {
            const int column = FIRST_BAND_COLUMN + k;
            const double share = total > 0.0 ? GetDouble(q, column) / total : 0.0;
            SetDouble(share, q, column);
            columnSums[k] += share;
            rowSum += share;
        }
        SetDouble(rowSum, q, TOTAL_COLUMN);
    }

    // The order of these calls fixes the order of the rows: a blank one, the column totals and a
    // closing one.
    const int blank = AddRow() - 1;
    const int totals = AddRow() - 1;
    const int last = AddRow() - 1;
    for (int c = 0; c < TOTAL_COLUMN; ++c) {
        SetString(" ", blank, c);
        SetString(" ", last, c);
    }
    SetString(" ", blank, TOTAL_COLUMN);
    SetString("", last, TOTAL_COLUMN);
    SetString(" ", totals, kLowerLimitColumn);
    SetString(" ", totals, kDashColumn);
    SetString(LoadStringOrThrow(IDS_BAND_TOTAL), totals, kUpperLimitColumn);
    for (int k = 0; k < BAND_COUNT; ++k)
        SetDouble(columnSums[k], totals, FIRST_BAND_COLUMN + k);
    // The corner where the row totals and column totals meet holds an empty text, not a grand
    // total.
    SetString("", totals, TOTAL_COLUMN);
}

// --- Engine load bands ------------------------------------------------------------------

double CHistData::GetBandValue(const CSimState& state) const
{
    return state.m_Info.m_FuelPercent;
}

void CHistData::SetBandHeadings()
{
    for (int k = 0; k < BAND_COUNT; ++k)
        SetColumnHeading(FIRST_BAND_COLUMN + k, 3, FormatC("% 3.0f%%", (k + 1) * kBandWidth));
    SetColumnHeading(TOTAL_COLUMN, 0, LoadStringOrThrow(IDS_ENGINE_LOAD_RANGE));
}

double CFuelData::GetStepValue(const CSimData& results, std::size_t pos) const
{
    return results.GetStepFuel(pos);
}
// Has to measure the same quantity as GetStepValue, since Finish divides the sums of the one by
// the other.
double CFuelData::GetTotalValue(const CSimData& results) const
{
    return results.GetTotalFuel();
}

double CTimeData::GetStepValue(const CSimData& results, std::size_t pos) const
{
    return results.GetStepTime(pos);
}
double CTimeData::GetTotalValue(const CSimData& results) const
{
    return results.GetTotalTime();
}

// --- Vehicle-speed bands --------------------------------------------------------------------

double CHistData2::GetBandValue(const CSimState& state) const
{
    // The speed is brought to the user's unit before it is banded: 60 mph is about 96.6 km/h and
    // falls in the band from 90.
    return state.m_Vehicle.m_Speed * m_Units.GetDistanceFactor();
}

void CHistData2::SetBandHeadings()
{
    SetColumnHeading(kUpperLimitColumn, 3, "RPM");
    for (int k = 0; k < BAND_COUNT; ++k)
        SetColumnHeading(FIRST_BAND_COLUMN + k, 3, FormatC("% 3.0f", (k + 1) * kBandWidth));
    // Replaces the plain "100" that the loop has just set, so it must come after it; the top band
    // then reads "90 -" above "100+".
    if (TopBandIsOpen())
        SetColumnHeading(FIRST_BAND_COLUMN + BAND_COUNT - 1, 3, FormatC("%3.0f+", BAND_COUNT * kBandWidth));
    // The bands are 10 of the user's speed unit wide; the heading says which.
    const bool metric = m_Units.GetDistanceFactor() != 1.0;
    SetColumnHeading(TOTAL_COLUMN, 0, LoadStringOrThrow(metric ? IDS_SPEED_RANGE_KMH : IDS_SPEED_RANGE_MPH));
}

// Ten bands of 10 km/h end at 100 km/h, below highway speeds: in km/h the
// top band takes every speed above 90, or a highway trip would vanish from
// the table. Ten bands of mph end above any truck's speed.
bool CHistData2::TopBandIsOpen() const
{
    return m_Units.GetDistanceFactor() != 1.0;
}

// Speeds are weighted by time and not by distance: ten minutes at 20 mph count as much as ten
// minutes at 60.
double CSpeedData::GetStepValue(const CSimData& results, std::size_t pos) const
{
    return results.GetStepTime(pos);
}
double CSpeedData::GetTotalValue(const CSimData& results) const
{
    return results.GetTotalTime();
}
