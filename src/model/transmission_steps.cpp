// The combined gear steps of a transmission, their shift points, speed and
// r/min in a step, and the steps' labels.
#include "model/transmission.h"

#include "foundation/format.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "model/axles.h"
#include "model/physics.h"
#include "model/string_ids.h"
#include "model/transmission_context.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// An axle has two speeds at most; a larger count (a damaged document) runs
// as two, so that the step lists stay within their 8-bit counts.
constexpr int kMaxAxleSpeeds = 2;

// Engine r/min of one step; passSteps copies both values, so CalcDownshiftRpms does not derive the
// forward downshifts of this schedule, apart from the first step's zero.
struct FixedShiftPoint {
    double upshift;
    double downshift;
};
// The automated family's schedule by position before sorting. Positions
// beyond the table take its last entry.
constexpr FixedShiftPoint kVX9Schedule[] = {
    {1400, 1050}, {1400, 1050}, {1400, 1050}, {1400, 1050}, {1400, 1050}, {1400, 1050},
    {1400, 1050}, {1400, 1050}, {1400, 1050}, {1400, 1050}, {1400, 975},  {1400, 975},
};

// Progressive groups by position before sorting: 0-4, 5-8, 9 and up, over all
// passes of an auxiliary box or a two-speed axle.
std::size_t progressiveGroup(std::size_t position)
{
    // The position runs on across passes: with 5 gears per pass, position 6 is the second gear of
    // the second pass and falls in group 1.
    if (position < 5)
        return 0;
    return position < 9 ? 1 : 2;
}

double sortKey(double ratio)
{
    // A NaN compares false with everything, which would break the ordering std::stable_sort needs.
    // As minus infinity it sorts last, and two NaN ratios count as equal.
    return std::isnan(ratio) ? -std::numeric_limits<double>::infinity() : ratio;
}

bool hasBothModes(const TRANS_GEAR& gear)
{
    return (gear.Flags & GEAR_CONVERTER) && (gear.Flags & GEAR_LOCKUP);
}

bool stepsBefore(const GEAR_ENTRY& a, const GEAR_ENTRY& b)
{
    // Entries that compare equal keep the order in which passSteps made them, because the sort is
    // stable.
    return CompareGearEntries(a, b) < 0;
}

} // namespace

int CompareGearEntries(const GEAR_ENTRY& a, const GEAR_ENTRY& b)
{
    const double ra = sortKey(a.Ratio);
    const double rb = sortKey(b.Ratio);
    // The larger ratio comes first, so step 0 is the lowest gear.
    if (ra > rb)
        return -1;
    if (rb > ra)
        return 1;
    // At the same ratio the converter step goes ahead of the lockup step, the order
    // mergeConverterSteps looks for. The ratios match exactly because both modes of a gear use the
    // same product.
    if ((a.Flags & GEAR_CONVERTER) && (b.Flags & GEAR_LOCKUP))
        return -1;
    if ((a.Flags & GEAR_LOCKUP) && (b.Flags & GEAR_CONVERTER))
        return 1;
    return 0;
}

// --- Building ------------------------------------------------------------------

bool CTransmission::MapAutomaticGear(int k, std::span<const TRANS_GEAR> gears, std::uint8_t& gear,
                                     std::uint8_t& flags)
{
    for (std::size_t g = 0; g < gears.size(); ++g) {
        // A gear with both modes takes two positions, another gear one. If gear 0 has one mode and
        // gear 1 has both, k = 2 passes gear 0, leaves k = 1 and ends on the lockup step of gear
        // 1.
        const int span = hasBothModes(gears[g]) ? 2 : 1;
        if (k >= span) {
            k -= span;
            continue;
        }
        gear = static_cast<std::uint8_t>(g);
        // Here k is 1 only for the second position of a gear with both modes. The first position
        // keeps GEAR_MARKED and prefers the converter; a gear without the converter flag, even one
        // with no flags, becomes a lockup step.
        if (k == 1)
            flags = GEAR_LOCKUP;
        else
            flags =
                static_cast<std::uint8_t>((gears[g].Flags & GEAR_MARKED) |
                                          ((gears[g].Flags & GEAR_CONVERTER) ? GEAR_CONVERTER : GEAR_LOCKUP));
        return true;
    }
    // The position lies beyond the last gear; gear and flags are left unchanged.
    return false;
}

void CTransmission::BuildShiftSchedule(const CTransmissionContext& context, ScheduleRebuild reason)
{
    if (m_ShiftSchedule == SHIFT_USER) {
        if (reason == ScheduleRebuild::Refresh && userStepsFit(context.GetAxles())) {
            // The user's r/min stay on their steps; only what follows from the
            // axles, tires and converter is computed again, as after the editor.
            CalcUpshiftSpeeds(context);
            // CalcDownshiftRpms is left out here because it would set the first step's downshift
            // r/min to zero and derive the reverse ones again, overwriting what the user entered.
            CalcDownshiftSpeeds(context);
            return;
        }
        // The user's r/min no longer belong to these steps, so after the message the standard
        // schedule is built from scratch below.
        ShowMessageBox(IDS_USER_SCHEDULE_INVALIDATED);
        m_ShiftSchedule = SHIFT_STANDARD;
    }
    const CAxles& axles = context.GetAxles();
    const int governed = context.GetGovernedRpm();
    // Shift points are assigned by position before sorting, so passSteps has to set them before
    // the list is reordered.
    m_ForwardSteps = passSteps(axles, Direction::Forward, governed);
    std::stable_sort(m_ForwardSteps.begin(), m_ForwardSteps.end(), stepsBefore);
    // Merging needs the sorted list, where the two modes of a gear are neighbours, and has to
    // precede the shift speeds because it changes upshift r/min and erases steps.
    if (IsAutomatic())
        mergeConverterSteps(context);
    m_ReverseSteps = passSteps(axles, Direction::Reverse, governed);
    std::stable_sort(m_ReverseSteps.begin(), m_ReverseSteps.end(), stepsBefore);
    // Unwanted steps go before the shift points are derived, so that each downshift is worked out
    // from the neighbour that remains.
    if (m_NAuxRatios > 0)
        removeUnwantedGears();
    // The order of these three calls matters: downshift r/min come from the upshift speeds of the
    // step below, and downshift speeds from the downshift r/min.
    CalcUpshiftSpeeds(context);
    CalcDownshiftRpms(context);
    CalcDownshiftSpeeds(context);
}

std::span<const TRANS_GEAR> CTransmission::gearTable(Direction direction) const
{
    if (direction == Direction::Forward)
        return {m_ForwardGears.data(), std::min<std::size_t>(m_NForwardGears, MAX_FORWARD_GEARS)};
    return {m_ReverseGears.data(), std::min<std::size_t>(m_NReverseGears, MAX_REVERSE_GEARS)};
}

int CTransmission::passCount(const CAxles& axles) const
{
    // An auxiliary box takes precedence: with one, the passes run over its ratios and the axle
    // speeds add no steps.
    if (m_NAuxRatios > 0)
        return std::min<int>(m_NAuxRatios, MAX_AUX_RATIOS);
    // At least one pass is made, even for a speed count of zero, so the gears still get their
    // steps.
    const int speeds = std::min<int>(axles.GetSpeedCount(), kMaxAxleSpeeds);
    return speeds > 1 ? speeds : 1;
}

std::vector<GEAR_ENTRY> CTransmission::passSteps(const CAxles& axles, Direction direction,
                                                 int governedRpm) const
{
    const std::span<const TRANS_GEAR> gears = gearTable(direction);
    std::size_t perPass = gears.size();
    // An automatic with 6 gears, 4 of them with both modes, has 10 steps per pass.
    if (IsAutomatic())
        perPass += static_cast<std::size_t>(std::count_if(gears.begin(), gears.end(), hasBothModes));
    const int passes = passCount(axles);
    const bool auxBox = m_NAuxRatios > 0;

    // Without gears the list is empty and the loop does not run, so the divisions by perPass never
    // meet a zero.
    std::vector<GEAR_ENTRY> list(perPass * static_cast<std::size_t>(passes));
    for (std::size_t i = 0; i < list.size(); ++i) {
        // With 10 steps per pass, i = 13 is pass 1, position 3.
        const auto pass = static_cast<std::uint8_t>(i / perPass);
        std::uint8_t g = static_cast<std::uint8_t>(i % perPass);
        std::uint8_t flags = 0;
        if (IsAutomatic()) {
            // In an automatic the position is not the gear number, since gears with two modes take
            // two positions; g is replaced by the gear it falls on.
            [[maybe_unused]] const bool found =
                MapAutomaticGear(static_cast<int>(i % perPass), gears, g, flags);
            assert(found && "a pass holds a step for every position");
        }
        const TRANS_GEAR& gear = gears[g];

        GEAR_ENTRY& step = list[i];
        step.ShiftTime = gear.ShiftTime;
        step.GearIndex = g;
        step.Flags = flags;
        // NO_STEP_INDEX marks a stage that plays no part in the step. userStepsFit tests for it
        // and GetAxleIndex turns it into axle speed 0.
        step.AuxIndex = NO_STEP_INDEX;
        step.AxleIndex = NO_STEP_INDEX;
        double auxRatio = 1.0;
        double auxEfficiency = 1.0;
        int axleSpeed = 0;
        if (auxBox) {
            step.AuxIndex = pass;
            auxRatio = m_AuxRatio[pass];
            auxEfficiency = m_AuxEfficiency;
        } else if (passes > 1) {
            step.AxleIndex = pass;
            axleSpeed = pass;
        }
        // The axle ratio is left out here; GetTotalReduction multiplies it in. The efficiency
        // below does include the axle.
        step.Ratio = gear.Ratio * auxRatio;
        step.Efficiency = axles.GetEfficiency(axleSpeed) * gear.Efficiency * auxEfficiency;

        if (direction != Direction::Forward) {
            // Reverse steps shift at governed speed whatever the schedule; their downshift r/min
            // are derived later.
            step.UpshiftRpm = governedRpm;
            continue;
        }
        switch (m_ShiftSchedule) {
        case SHIFT_STANDARD:
            step.UpshiftRpm = governedRpm;
            break;
        case SHIFT_PROGRESSIVE: {
            // A limit above governed speed is cut back to it: 1900 with an engine governed at 1800
            // gives 1800.
            const double limit = m_ProgressiveRpm[progressiveGroup(i)];
            step.UpshiftRpm = limit > governedRpm ? governedRpm : limit;
            break;
        }
        case SHIFT_VX9: {
            // Positions from 12 on use the last entry, so i = 14 gets 1400 and 975.
            const FixedShiftPoint& point = kVX9Schedule[std::min(i, std::size(kVX9Schedule) - 1)];
            step.UpshiftRpm = std::trunc(point.upshift);
            step.DownshiftRpm = std::trunc(point.downshift);
            break;
        }
        // BuildShiftSchedule has already turned a user schedule into the standard one, so other
        // values keep the r/min a new entry starts with.
        default:
            break;
        }
    }
    return list;
}

void CTransmission::mergeConverterSteps(const CTransmissionContext& context)
{
    // One engine r/min serves all converter steps, since the search does not depend on the gear.
    const double lockupRpm = CalcLockupShiftRpm(context);
    const CAxles& axles = context.GetAxles();
    const double revs = context.GetRevsPerMile();
    std::size_t l = 0;
    while (l < m_ForwardSteps.size()) {
        const bool pairStart = (m_ForwardSteps[l].Flags & GEAR_CONVERTER) && l + 1 < m_ForwardSteps.size() &&
                               (m_ForwardSteps[l + 1].Flags & GEAR_LOCKUP);
        if (!pairStart) {
            ++l;
            continue;
        }
        // The converter step now ends where lockup begins; the lockup step keeps the upshift r/min
        // of the schedule.
        m_ForwardSteps[l].UpshiftRpm = lockupRpm;
        // The first step has nothing below it to overlap, so a converter start in the lowest gear
        // is kept.
        if (l > 0) {
            const auto here = static_cast<std::uint8_t>(l);
            const auto below = static_cast<std::uint8_t>(l - 1);
            // The speed look-up reads flags and ratio from m_ForwardSteps by index, so it sees the
            // erasures made so far. The step below already has its final upshift r/min because the
            // list is walked upward.
            const double belowEnds =
                GetSpeedAtEngineRpm(axles, m_ForwardSteps[l - 1].UpshiftRpm, Direction::Forward, below, revs);
            const double locksUp = GetSpeedAtEngineRpm(axles, lockupRpm, Direction::Forward, here, revs);
            // The step below already runs to where this gear would lock up:
            // the gear starts locked up.
            if (belowEnds >= locksUp) {
                // If the step below reaches 22 mph and this gear would lock up at 20, its
                // converter step is dropped. The index stays, because the lockup step has moved
                // into this place; it does not start a pair itself and is passed on the next turn.
                m_ForwardSteps.erase(m_ForwardSteps.begin() + static_cast<std::ptrdiff_t>(l));
                continue;
            }
        }
        ++l;
    }
}

void CTransmission::removeUnwantedGears()
{
    // Bit a of a gear's entry removes that gear in auxiliary ratio a: an entry of 5 removes it in
    // ratios 0 and 2. Reverse steps are not touched.
    std::erase_if(m_ForwardSteps, [&](const GEAR_ENTRY& step) {
        return step.GearIndex < m_RemovedGears.size() && step.AuxIndex < 8 &&
               ((m_RemovedGears[step.GearIndex] >> step.AuxIndex) & 1);
    });
}

bool CTransmission::userStepsFit(const CAxles& axles) const
{
    // With no forward steps there is nothing to keep, and the schedule is built anew.
    if (m_ForwardSteps.empty())
        return false;
    const int passes = passCount(axles);
    for (const Direction direction : {Direction::Forward, Direction::Reverse}) {
        const std::span<const TRANS_GEAR> gears = gearTable(direction);
        for (const GEAR_ENTRY& step : steps(direction)) {
            // Checked before the gear's ratio is read below, since the table may have become
            // shorter than when the step was made.
            if (step.GearIndex >= gears.size())
                return false;
            double auxRatio = 1.0;
            if (m_NAuxRatios > 0) {
                // With an auxiliary box a step must name one of its present ratios and no axle
                // speed, the way passSteps fills it. This also guards the read of m_AuxRatio
                // below.
                if (step.AuxIndex >= passes || step.AxleIndex != NO_STEP_INDEX)
                    return false;
                auxRatio = m_AuxRatio[step.AuxIndex];
            } else if (step.AuxIndex != NO_STEP_INDEX ||
                       (passes > 1 ? step.AxleIndex >= passes : step.AxleIndex != NO_STEP_INDEX)) {
                // Without an auxiliary box no auxiliary index may be set, and an axle index must
                // fit the present speed count; with a single-speed axle there must be none.
                return false;
            }
            // Ratios are made by the same product each time: another value
            // means other gears or another auxiliary box.
            if (step.Ratio != gears[step.GearIndex].Ratio * auxRatio)
                return false;
        }
    }
    return true;
}

// --- Derived shift points ------------------------------------------------------

void CTransmission::CalcUpshiftSpeeds(const CTransmissionContext& context)
{
    // UpshiftRpm has to be final by now, and a later change to it leaves UpshiftSpeed out of date
    // until this runs again.
    const CAxles& axles = context.GetAxles();
    const double revs = context.GetRevsPerMile();
    for (const Direction direction : {Direction::Forward, Direction::Reverse}) {
        std::vector<GEAR_ENTRY>& list = steps(direction);
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i].UpshiftSpeed =
                GetSpeedAtEngineRpm(axles, list[i].UpshiftRpm, direction, static_cast<std::uint8_t>(i), revs);
    }
}

void CTransmission::CalcDownshiftRpms(const CTransmissionContext& context)
{
    const CAxles& axles = context.GetAxles();
    const double revs = context.GetRevsPerMile();
    for (const Direction direction : {Direction::Forward, Direction::Reverse}) {
        std::vector<GEAR_ENTRY>& list = steps(direction);
        if (list.empty())
            continue;
        // The first step has no lower step to shift down to, so zero stands for no downshift, in
        // the fixed schedule as well.
        list[0].DownshiftRpm = 0.0;
        // Forward r/min of the fixed and the user-entered schedule are given,
        // not derived.
        if (direction == Direction::Forward &&
            (m_ShiftSchedule == SHIFT_VX9 || m_ShiftSchedule == SHIFT_USER))
            continue;
        // A step's downshift r/min is the engine speed it has where the step below shifts up. In
        // direct drive on one axle speed, going from ratio 3 to 2 at 2100 r/min gives 1400.
        // CalcUpshiftSpeeds therefore has to run first.
        for (std::size_t i = 1; i < list.size(); ++i)
            list[i].DownshiftRpm = GetEngineRpmAtSpeed(axles, list[i - 1].UpshiftSpeed, direction,
                                                       static_cast<std::uint8_t>(i), revs);
    }
}

void CTransmission::CalcDownshiftSpeeds(const CTransmissionContext& context)
{
    const CAxles& axles = context.GetAxles();
    const double revs = context.GetRevsPerMile();
    for (const Direction direction : {Direction::Forward, Direction::Reverse}) {
        std::vector<GEAR_ENTRY>& list = steps(direction);
        if (list.empty())
            continue;
        // The first step's speed is set to zero even if the user entered a downshift r/min for it.
        list[0].DownshiftSpeed = 0.0;
        for (std::size_t i = 1; i < list.size(); ++i)
            list[i].DownshiftSpeed = GetSpeedAtEngineRpm(axles, list[i].DownshiftRpm, direction,
                                                         static_cast<std::uint8_t>(i), revs);
    }
}

// --- The user-entered schedule ---------------------------------------------------

std::uint8_t CTransmission::GetStepCount(Direction direction) const
{
    return static_cast<std::uint8_t>(steps(direction).size());
}

std::uint8_t CTransmission::GetShiftPoints(Direction direction, std::vector<double>& upshift,
                                           std::vector<double>& downshift) const
{
    const std::vector<GEAR_ENTRY>& list = steps(direction);
    // Both vectors are resized to the list, so whatever the caller had in them is replaced.
    upshift.resize(list.size());
    downshift.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        upshift[i] = list[i].UpshiftRpm;
        downshift[i] = list[i].DownshiftRpm;
    }
    return GetStepCount(direction);
}

void CTransmission::SetShiftPoints(Direction direction, std::uint8_t count, std::span<const double> upshift,
                                   std::span<const double> downshift)
{
    std::vector<GEAR_ENTRY>& list = steps(direction);
    // The shortest of the four lengths decides: surplus values are ignored and steps without a
    // value keep their r/min.
    const std::size_t n =
        std::min({static_cast<std::size_t>(count), list.size(), upshift.size(), downshift.size()});
    // Only r/min are written here; the speeds stay as they were until CalcUpshiftSpeeds and
    // CalcDownshiftSpeeds run.
    for (std::size_t i = 0; i < n; ++i) {
        list[i].UpshiftRpm = upshift[i];
        list[i].DownshiftRpm = downshift[i];
    }
}

// --- Step getters ----------------------------------------------------------------

const GEAR_ENTRY& CTransmission::stepAt(Direction direction, std::uint8_t step) const
{
    const std::vector<GEAR_ENTRY>& list = steps(direction);
    // The index is a precondition checked by assert alone, so a build without asserts reads
    // whatever index it is given. GetGearRatio is the getter that accepts a missing step.
    assert(step < list.size() && "a step index below the list's count");
    return list[step];
}

const TRANS_GEAR& CTransmission::gearOf(Direction direction, const GEAR_ENTRY& step) const
{
    if (direction == Direction::Forward) {
        assert(step.GearIndex < m_ForwardGears.size() && "a step of a forward gear");
        return m_ForwardGears[step.GearIndex];
    }
    assert(step.GearIndex < m_ReverseGears.size() && "a step of a reverse gear");
    return m_ReverseGears[step.GearIndex];
}

double CTransmission::GetGearRatio(Direction direction, std::uint8_t step) const
{
    const std::vector<GEAR_ENTRY>& list = steps(direction);
    // A step that does not exist has ratio 0.0, which GetTotalReduction passes on as no reduction.
    return step < list.size() ? list[step].Ratio : 0.0;
}

std::uint8_t CTransmission::GetAxleIndex(Direction direction, std::uint8_t step) const
{
    const std::uint8_t index = stepAt(direction, step).AxleIndex;
    // Steps made without a two-speed axle use axle speed 0, so the result can go straight to the
    // axle getters.
    return index == NO_STEP_INDEX ? 0 : index;
}

double CTransmission::GetTransRatio(Direction direction, std::uint8_t step) const
{
    // This is the main gear's ratio alone; GetGearRatio includes the auxiliary ratio.
    return gearOf(direction, stepAt(direction, step)).Ratio;
}

double CTransmission::GetTransEfficiency(Direction direction, std::uint8_t step) const
{
    return gearOf(direction, stepAt(direction, step)).Efficiency;
}

const GEAR_ENTRY& CTransmission::GetGearEntry(Direction direction, std::int16_t step) const
{
    const std::vector<GEAR_ENTRY>& list = steps(direction);
    // The index is signed here, so a negative one is tested before the cast would turn it into a
    // huge value.
    assert(step >= 0 && static_cast<std::size_t>(step) < list.size() && "a step index within the list");
    return list[static_cast<std::size_t>(step)];
}

void CTransmission::SetSteps(Direction direction, std::vector<GEAR_ENTRY> list)
{
    [[maybe_unused]] const std::size_t gears =
        direction == Direction::Forward ? m_ForwardGears.size() : m_ReverseGears.size();
    // The gear index is checked because gearOf later uses it on the same table. Shift points are
    // taken as given, and no speeds are computed.
    assert(std::all_of(list.begin(), list.end(),
                       [gears](const GEAR_ENTRY& step) { return step.GearIndex < gears; }) &&
           "every step names a gear of its table");
    steps(direction) = std::move(list);
}

std::string CTransmission::GetGearLabel(Direction direction, std::uint8_t step, std::int16_t axleSpeeds) const
{
    const GEAR_ENTRY& entry = stepAt(direction, step);
    // Indexes count from 0, labels from 1.
    const unsigned gear = entry.GearIndex + 1u;
    std::string label;
    if (IsAutomatic()) {
        const FormatId format =
            (entry.Flags & GEAR_LOCKUP) ? IDS_LOCKUP_STEP_LABEL : IDS_CONVERTER_STEP_LABEL;
        label = FormatText(format, gear);
    } else if (axleSpeeds < 2) {
        // With an auxiliary box the label is gear and auxiliary ratio: indexes 2 and 1 give "3,2".
        label = m_NAuxRatios > 0 ? FormatC("%u,%u", gear, entry.AuxIndex + 1u) : FormatC("%u", gear);
    } else {
        // Axle speed 0 is labelled as the low range, the other as the high range.
        const unsigned range = GetAxleIndex(direction, step) != 0 ? IDS_HIGH_AXLE_LABEL : IDS_LOW_AXLE_LABEL;
        label = FormatC("%u,%s", gear, LoadStringOrThrow(range).c_str());
    }
    // Reverse labels get the prefix in each format, so a plain first reverse gear reads "R1".
    return direction == Direction::Reverse ? "R" + label : label;
}

// --- Speed and r/min ---------------------------------------------------------------

double CTransmission::GetShaftRpmAtSpeed(const CAxles& axles, double speed, Direction direction,
                                         std::uint8_t step, double revs) const
{
    return SpeedToRpm(speed, GetTotalReduction(*this, axles, direction, step), revs);
}

double CTransmission::GetSpeedAtShaftRpm(const CAxles& axles, double rpm, Direction direction,
                                         std::uint8_t step, double revs) const
{
    return RpmToSpeed(rpm, GetTotalReduction(*this, axles, direction, step), revs);
}

double CTransmission::GetEngineRpmAtSpeed(const CAxles& axles, double speed, Direction direction,
                                          std::uint8_t step, double revs) const
{
    const double shaftRpm = GetShaftRpmAtSpeed(axles, speed, direction, step, revs);
    // In a converter step the shaft turns at turbine speed and the engine r/min comes from the
    // converter. Otherwise the drive is rigid and the input ratio is enough: 2000 r/min at a ratio
    // of 1.25 is 2500 engine r/min.
    if (GetGearFlags(direction, step) & GEAR_CONVERTER)
        return GetEngineRpmAtTurbineRpm(shaftRpm);
    return shaftRpm * m_InRatio;
}

double CTransmission::GetSpeedAtEngineRpm(const CAxles& axles, double rpm, Direction direction,
                                          std::uint8_t step, double revs) const
{
    // The reverse of GetEngineRpmAtSpeed: the same flag chooses between converter and input ratio,
    // so both directions treat a step alike.
    const double shaftRpm =
        (GetGearFlags(direction, step) & GEAR_CONVERTER) ? GetTurbineRpmAtEngineRpm(rpm) : rpm / m_InRatio;
    return GetSpeedAtShaftRpm(axles, shaftRpm, direction, step, revs);
}

double GetTotalReduction(const CTransmission& transmission, const CAxles& axles, Direction direction,
                         std::uint8_t step)
{
    const double ratio = transmission.GetGearRatio(direction, step);
    // A missing step ends here, before GetAxleIndex, which requires an existing one.
    if (ratio == 0.0)
        return 0.0;
    return ratio * axles.GetRatio(transmission.GetAxleIndex(direction, step));
}
