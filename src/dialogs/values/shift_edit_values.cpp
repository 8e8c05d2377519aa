/*
 * Edits the forward shift points of a private copy of a transmission, cell by cell, and hands them
 * on when done. SetTransmission must come first; until then cells are empty and nothing is
 * committed, checked or copied. CommitCell stores a typed engine speed and may move the matching
 * point of the neighbouring gear, ValidateSchedule compares adjacent gears by road speed, and
 * GetShiftSchedule writes the points into another transmission. The configuration is held by
 * pointer, so it must outlive these calls.
 */
#include "dialogs/values/shift_edit_values.h"

#include "dialogs/string_ids.h"
#include "dialogs/values/field_checks.h"
#include "foundation/current_user.h"
#include "foundation/engine_constants.h"
#include "foundation/format.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/string_ids.h"

#include <algorithm>
#include <cmath>
#include <vector>

void CShiftEditValues::SetTransmission(const CConfig* config, bool complete,
                                       const CTransmission& transmission, int axleSpeeds)
{
    m_pConfig = config;
    m_bComplete = complete;
    // Replaces any earlier copy, and with it edits not yet fetched by GetShiftSchedule.
    m_pTransmission.emplace(transmission);
    m_nAxleSpeeds = axleSpeeds;
}

int CShiftEditValues::GetRowCount() const
{
    if (!m_pTransmission)
        return 0;
    // There may be more reverse than forward gears; GetCellText leaves the shift point cells of
    // the surplus rows empty.
    return std::max<int>(m_pTransmission->GetForwardGearCount(), m_pTransmission->GetReverseGearCount());
}

std::string CShiftEditValues::label(int step) const
{
    return m_pTransmission->GetGearLabel(Direction::Forward, static_cast<std::uint8_t>(step),
                                         static_cast<std::int16_t>(m_nAxleSpeeds));
}

namespace {

// An r/min as a cell shows it; an open cell shows the same, whole.
std::string cellRpm(double rpm)
{
    return FormatDouble(rpm, "%6.1f");
}

} // namespace

std::string CShiftEditValues::GetCellText(int row, int column) const
{
    if (!m_pTransmission || row < 0 || row >= m_pTransmission->GetStepCount(Direction::Forward))
        return {};
    const auto step = static_cast<std::uint8_t>(row);
    if (column == 0)
        return label(row);
    if (row >= m_pTransmission->GetForwardGearCount())
        return {};
    if (column == 1)
        return cellRpm(m_pTransmission->GetDownshiftRpm(Direction::Forward, step));
    if (column == 2)
        return cellRpm(m_pTransmission->GetUpshiftRpm(Direction::Forward, step));
    return {};
}

// Engine speed to road speed in one gear, through the configuration's axles and tires; rpm below
// goes the other way. Both dereference the configuration and the transmission, which CommitCell
// tests before calling them.
double CShiftEditValues::speed(double r, int step) const
{
    const double revs = m_pConfig->GetTires().GetRevsPerDistance(1.0);
    return m_pTransmission->GetSpeedAtEngineRpm(m_pConfig->GetAxles(), r, Direction::Forward,
                                                static_cast<std::uint8_t>(step), revs);
}

double CShiftEditValues::rpm(double s, int step) const
{
    const double revs = m_pConfig->GetTires().GetRevsPerDistance(1.0);
    return m_pTransmission->GetEngineRpmAtSpeed(m_pConfig->GetAxles(), s, Direction::Forward,
                                                static_cast<std::uint8_t>(step), revs);
}

CShiftEditValues::Commit CShiftEditValues::CommitCell(int row, int column, const std::string& text)
{
    Commit result;
    if (!m_pTransmission || !m_pConfig || !m_bComplete || row < 0 || (column != 1 && column != 2))
        return result;
    const int gears = std::min<int>(m_pTransmission->GetForwardGearCount(),
                                    m_pTransmission->GetStepCount(Direction::Forward));
    if (row >= gears)
        return result;
    // Passing through a cell neither rounds its value to the shown tenth nor
    // moves a neighbour.
    if (text == GetCellText(row, column))
        return result;

    const double governed = m_pConfig->GetEngine().GetGovernedRpm();
    // The lowest engine speed allowed: zero in the first gear, the clutch engagement speed in the
    // others.
    const double base = row == 0 ? 0.0 : CLUTCH_ENGAGE_RPM;
    // u becomes the lowest road speed at which this shift may happen. It is the faster of the
    // speeds that base gives in this gear and in the gear shifted to: with 5 and 8, the shift may
    // not come below 8, where the other gear would turn slower than base.
    double u = speed(base, row);
    const double sg = speed(governed, row);
    const bool upShift = column == 2;
    const bool hasNext = upShift && row + 1 < gears;
    const bool hasPrevious = !upShift && row > 0;
    if (hasNext)
        u = std::max(u, speed(base, row + 1));
    if (hasPrevious)
        u = std::max(u, speed(base, row - 1));
    // Back to engine speed in this gear; the max and min keep the converted limits from passing
    // base or the governed speed.
    const double low = std::max(base, rpm(u, row));
    const double high = std::min(rpm(sg, row), governed);

    const std::optional<double> value = ParseFieldNumber(text);
    // With limits 1200 and 2100, 1199.5 is taken and stored as 1200, while 1198 is refused and
    // 1650.0, the middle, is offered instead.
    if (!value || *value < low - 1.0 || *value > high + 1.0) {
        result.kind = Commit::Kind::Refused;
        result.shownText = cellRpm((low + high) / 2.0);
        result.message = FormatText(IDS_SHIFT_RPM_RANGE, low, high);
        return result;
    }
    // Within a r/min of a limit counts as the limit.
    const double stored = std::clamp(*value, low, std::max(low, high));
    std::vector<double> up;
    std::vector<double> down;
    // The points are read and written back as whole lists, so those not touched here keep their
    // values.
    const std::uint8_t count = m_pTransmission->GetShiftPoints(Direction::Forward, up, down);
    const auto at = static_cast<std::size_t>(row);
    (upShift ? up : down)[at] = stored;
    result.kind = Commit::Kind::Stored;

    // The road speed at which the edited shift now happens, from which the neighbour's point
    // follows.
    const double s = std::max(speed(stored, row), u);
    if (hasNext) {
        // The next gear must not downshift above the engine speed it has right after this upshift.
        // If that is 1400, a downshift point of 1500 drops to 1400 and one of 1300 stays; base is
        // the floor.
        const double moved = std::max(std::min(rpm(s, row + 1), down[at + 1]), base);
        result.neighbourChanged = moved != down[at + 1];
        down[at + 1] = moved;
    }
    if (hasPrevious) {
        // The mirror case: the lower gear's upshift point must not lie below the engine speed it
        // reaches after this downshift. If that is 1900, a point of 1800 rises to 1900 and one of
        // 2000 stays, with the governed speed as the ceiling.
        const double moved = std::min(std::max(rpm(s, row - 1), up[at - 1]), governed);
        result.neighbourChanged = moved != up[at - 1];
        up[at - 1] = moved;
    }
    m_pTransmission->SetShiftPoints(Direction::Forward, count, up, down);
    return result;
}

std::optional<CShiftEditValues::Failure> CShiftEditValues::ValidateSchedule()
{
    if (!m_pTransmission || !m_pConfig)
        return std::nullopt;
    CTransmission& t = *m_pTransmission;
    // Both calls come before the loop because it compares the road speeds they calculate.
    t.CalcUpshiftSpeeds(*m_pConfig);
    t.CalcDownshiftSpeeds(*m_pConfig);
    // The units affect only the message texts; without a current user the default settings are
    // used. The comparisons use unscaled speeds.
    CUnitSettings units;
    if (const CCurrentUser* user = GetCurrentUser())
        units = user->m_Units;
    const double factor = units.GetDistanceFactor();
    const std::string speedLabel = units.GetSpeedLabel();
    const std::string rpmLabel = LoadStringOrThrow(IDS_RPM_LABEL);
    const int gears = std::min<int>(t.GetForwardGearCount(), t.GetStepCount(Direction::Forward));
    constexpr Direction fwd = Direction::Forward;
    for (int i = 0; i + 1 < gears; ++i) {
        const auto g = static_cast<std::uint8_t>(i);
        const auto n = static_cast<std::uint8_t>(i + 1);
        const std::string thisLabel = label(i);
        const std::string nextLabel = label(i + 1);
        // Upshift speeds must rise strictly from gear to gear, so equal ones fail too. The first
        // failure ends the check and names the row and the column to correct: 2 for upshift, 1 for
        // downshift.
        if (t.GetUpshiftSpeed(fwd, g) >= t.GetUpshiftSpeed(fwd, n))
            return Failure{
                i, 2,
                FormatText(IDS_SHIFT_UP_SPEED_ORDER, thisLabel.c_str(), t.GetUpshiftSpeed(fwd, g) * factor,
                           speedLabel.c_str(), t.GetUpshiftRpm(fwd, g), rpmLabel.c_str()) +
                    FormatText(IDS_SHIFT_UP_SPEED_NEXT, nextLabel.c_str(), t.GetUpshiftSpeed(fwd, n) * factor,
                               speedLabel.c_str(), t.GetUpshiftRpm(fwd, n), rpmLabel.c_str())};
        if (t.GetDownshiftSpeed(fwd, g) >= t.GetDownshiftSpeed(fwd, n))
            return Failure{i, 1,
                           FormatText(IDS_SHIFT_DOWN_SPEED_ORDER, thisLabel.c_str(),
                                      t.GetDownshiftSpeed(fwd, g) * factor, speedLabel.c_str(),
                                      t.GetDownshiftRpm(fwd, g), rpmLabel.c_str()) +
                               FormatText(IDS_SHIFT_DOWN_SPEED_NEXT, nextLabel.c_str(),
                                          t.GetDownshiftSpeed(fwd, n) * factor, speedLabel.c_str(),
                                          t.GetDownshiftRpm(fwd, n), rpmLabel.c_str())};
        // Within one gear, equal downshift and upshift points are accepted, unlike equal speeds
        // between gears.
        if (t.GetDownshiftRpm(fwd, g) > t.GetUpshiftRpm(fwd, g))
            return Failure{i, 1,
                           FormatText(IDS_SHIFT_UP_RPM_ORDER, thisLabel.c_str(), t.GetUpshiftRpm(fwd, g),
                                      rpmLabel.c_str()) +
                               FormatText(IDS_SHIFT_DOWN_RPM, thisLabel.c_str(), t.GetDownshiftRpm(fwd, g),
                                          rpmLabel.c_str())};
    }
    return std::nullopt;
}

void CShiftEditValues::GetShiftSchedule(CTransmission& target) const
{
    if (!m_pTransmission)
        return;
    target.SetShiftSchedule(SHIFT_USER);
    std::vector<double> upshift;
    std::vector<double> downshift;
    // Only the forward points are passed on, as they are; ValidateSchedule is not called here.
    const std::uint8_t count = m_pTransmission->GetShiftPoints(Direction::Forward, upshift, downshift);
    target.SetShiftPoints(Direction::Forward, count, upshift, downshift);
}
