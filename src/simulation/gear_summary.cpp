/*
 * Totals a run's time and distance per forward gear, using the displayed table itself as the
 * accumulator. Init lays out the rows and clears the sums, Accumulate adds the intervals of the
 * state list, and Finish scales the sums in place. The calls must come in that order; once
 * finished, a flag keeps the percentages from being added to or scaled again until the next Init.
 * Whether a cell holds a number or a text tells Finish which cells to convert.
 */
#include "simulation/gear_summary.h"

#include "foundation/string_table.h"
#include "foundation/unit_settings.h"
#include "foundation/units.h"
#include "model/config.h"
#include "model/display_units.h"
#include "model/string_ids.h"
#include "performance/string_ids.h"
#include "simulation/sim_constants.h"
#include "simulation/sim_data.h"
#include "simulation/string_ids.h"

namespace {

constexpr Direction kForward = Direction::Forward;

constexpr TABLE_COLUMN kReductionColumn{{"", "", "", ""}, 9, 15, 2, TA_RIGHT};
constexpr TABLE_COLUMN kTimeColumn{{"", "", "", ""}, 11, 11, 2, TA_RIGHT};
constexpr TABLE_COLUMN kDistanceShareColumn{{"???", "", "", ""}, 11, 12, 2, TA_RIGHT};
constexpr TABLE_COLUMN kDistanceColumn{{"", "", "", ""}, 11, 12, 2, TA_RIGHT};

} // namespace

void CGearSummary::Init(CSimData& results, const CConfig& config)
{
    const CTransmission& transmission = config.GetTransmission();
    m_AuxRatioCount = transmission.GetAuxRatioCount();
    m_AxleSpeedCount = config.GetAxles().GetSpeedCount();
    m_Finished = false;

    const int gears = transmission.GetStepCount(kForward);
    SetSize(gears + 1, COLUMN_COUNT);
    // The idle row gets numbers here as well; the texts set below replace all of them but its
    // time. The reductions written here are placeholders that the gear loop overwrites.
    for (int r = 0; r <= gears; ++r) {
        SetDouble(r + 1.0, r, REDUCTION);
        for (int c = TIME; c < COLUMN_COUNT; ++c)
            SetDouble(0.0, r, c);
    }
    const std::string notApplicable = LoadStringOrThrow(IDS_NOT_APPLICABLE);
    SetRowHeading(gears, LoadStringOrThrow(IDS_IDLE));
    SetString(notApplicable, gears, REDUCTION);
    SetString(notApplicable, gears, DISTANCE_SHARE);
    SetString(notApplicable, gears, DISTANCE);
    for (int g = 0; g < gears; ++g) {
        const auto step = static_cast<std::uint8_t>(g);
        SetRowHeading(g, config.GetGearLabel(kForward, step));
        SetDouble(GetTotalReduction(transmission, config.GetAxles(), kForward, step), g, REDUCTION);
    }

    m_nHeadingLines = 2;
    // The gear labels grow with an auxiliary box ("3,2") or a two-speed axle ("3,L").
    int labelWidth = 6;
    std::string labelHeading;
    // The auxiliary box is tested first, so a configuration that also has a two-speed axle gets
    // the auxiliary heading and width.
    if (m_AuxRatioCount > 0) {
        labelWidth = 14;
        labelHeading = LoadStringOrThrow(IDS_TRANS_AUX);
    } else if (m_AxleSpeedCount >= 2) {
        labelWidth = 15;
        labelHeading = LoadStringOrThrow(IDS_TRANS_DIFF);
    }
    SetColumn(COLUMN_COUNT, TABLE_COLUMN{{"", "", "", ""}, 4, labelWidth, 2, TA_CENTER});
    SetColumnHeading(COLUMN_COUNT, 0, LoadStringOrThrow(IDS_GEAR_HEADING));
    SetColumnHeading(COLUMN_COUNT, 1, labelHeading);
    SetColumn(REDUCTION, kReductionColumn);
    SetColumnHeading(REDUCTION, 0, LoadStringOrThrow(IDS_TOTAL));
    SetColumnHeading(REDUCTION, 1, LoadStringOrThrow(IDS_REDUCTION));
    SetColumn(TIME, kTimeColumn);
    SetColumnHeading(TIME, 0, LoadStringOrThrow(IDS_PERCENT));
    SetColumnHeading(TIME, 1, LoadStringOrThrow(IDS_TIME_SECONDS));
    SetColumn(DISTANCE_SHARE, kDistanceShareColumn);
    SetColumnHeading(DISTANCE_SHARE, 1, LoadStringOrThrow(IDS_PERCENT));
    SetColumn(DISTANCE, kDistanceColumn);
    SetColumnHeading(DISTANCE, 0, LoadStringOrThrow(IDS_DISTANCE_HEADING));
    SetColumnHeading(DISTANCE, 1, CurrentUnitSettings().GetDistanceLabel());

    AppendRunTableEnd(*this, results);
    if (transmission.IsAutomatic()) {
        m_TrailingLines.push_back(LoadStringOrThrow(IDS_CONVERTER_FOOTNOTE));
        m_TrailingLines.push_back(" ");
    }
}

// Walks the whole state list and adds to what the cells hold, so a second call with the same list
// before Finish would count its intervals twice.
void CGearSummary::Accumulate(CSimData& results, const CConfig&)
{
    const int idleRow = GetRowCount() - 1;
    if (idleRow < 0 || m_Finished)
        return;
    const std::vector<CSimState>& states = results.m_States;
    // Interval i lies between states i - 1 and i, hence the start at 1; a list of one state or
    // none adds nothing.
    for (std::size_t i = 1; i < states.size(); ++i) {
        const double dt = results.GetStepTime(i);
        const double dd = results.GetStepDistance(i);
        int row = states[i].m_Vehicle.m_Gear;
        // Standing is tested before the gear, so 5 s without distance in gear row 3 count as idle,
        // and so does standing with a gear number outside the table. A moving interval with such a
        // number is skipped.
        if (dt != 0.0 && dd == 0.0)
            row = idleRow;
        else if (row < 0 || row >= idleRow)
            continue;
        GetDoubleRef(row, TIME) += dt;
        GetDoubleRef(row, DISTANCE_SHARE) += dd; // the "Idle" row keeps no distance: its cell is a text
    }
}

void CGearSummary::Finish(CSimData& results)
{
    if (m_Finished || GetRowCount() == 0)
        return;
    m_Finished = true;
    // An empty run gets totals of 0, which the tests below turn into shares of 0 instead of a
    // division by zero.
    const bool any = !results.m_States.empty();
    const double time = any ? results.GetTotalTime() : 0.0;
    const double distance = any ? results.GetTotalDistance() : 0.0;
    const double factor = CurrentUnitSettings().GetDistanceFactor();
    // The "Idle" row's distance cells are texts and stay as they are.
    for (int r = 0; r < GetRowCount(); ++r) {
        // The divisor is the run's total and not the column's sum, so the column stays below 100
        // when intervals were left out. With 300 s of 1200 s the share is 25.
        if (IsDouble(r, TIME))
            GetDoubleRef(r, TIME) = time > 0.0 ? 100.0 / time * GetDouble(r, TIME) : 0.0;
        if (!IsDouble(r, DISTANCE_SHARE))
            continue;
        const double share = distance > 0.0 ? 100.0 / distance * GetDouble(r, DISTANCE_SHARE) : 0.0;
        GetDoubleRef(r, DISTANCE_SHARE) = share;
        // The distance is won back from the share, as the feet in that cell are already
        // overwritten: 25 percent of 52800 ft is 2.5 miles, then converted by the unit's factor.
        if (IsDouble(r, DISTANCE))
            GetDoubleRef(r, DISTANCE) = share / 100.0 * (distance / FEET_PER_MILE) * factor;
    }
}

// With ten gears there are eleven rows and row 9 is read. Before Finish that cell still holds
// seconds.
double CGearSummary::GetTotal() const
{
    const int rows = GetRowCount();
    return rows < 2 ? 0.0 : GetDouble(rows - 2, TIME);
}
