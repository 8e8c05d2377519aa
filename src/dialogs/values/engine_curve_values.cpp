/*
 * Keeps a working copy of a power curve in r/min and hp and converts to the user's units only at
 * the edges: CellText on the way out, CommitCell on the way in. Torque has no storage of its own;
 * it is worked out from speed and power, and a typed torque is turned back into power. The edits
 * keep the points packed from slot 0 and clear the slot after the last one. They may leave a curve
 * that cannot be stored yet, so CheckCurve has to pass before the curve is handed on.
 */
#include "dialogs/values/engine_curve_values.h"

#include "dialogs/string_ids.h"
#include "dialogs/values/field_checks.h"
#include "foundation/engine_constants.h"
#include "foundation/format.h"
#include "foundation/string_table.h"
#include "foundation/units.h"
#include "model/engine_rating.h"
#include "model/string_ids.h"

#include <algorithm>
#include <cmath>
#include <optional>

CEngineCurveValues::CEngineCurveValues(const CUnitSettings& units)
    : m_Units(units), m_Curve(ENGINE_RATING_CURVE_SLOTS)
{
    m_Curve.m_Count = 0;
}

void CEngineCurveValues::SetCurve(const CPowerCurve& curve)
{
    m_Curve.Copy(curve);
}

std::string CEngineCurveValues::CellText(int row, int column) const
{
    if (row < 0 || row >= m_Curve.m_Count || row >= m_Curve.m_Capacity)
        return {};
    const double x = m_Curve.m_X[row];
    const double y = m_Curve.m_Y[row];
    switch (column) {
    case 0:
        return FormatC("%7.2f", x);
    case 1:
        return FormatC("%7.2f", y * m_Units.GetPowerFactor());
    case 2:
        // Power times the constant divided by speed: 400 hp at 2100 r/min is about 1000 lb-ft
        // before the unit factor. A speed of 0 shows 0.00 instead of dividing by it.
        return FormatC("%7.2f", x > 0.0 ? y * LB_FT_RPM_PER_HP / x * m_Units.GetTorqueFactor() : 0.0);
    default:
        return {};
    }
}

std::string CEngineCurveValues::UnitLine(int column) const
{
    switch (column) {
    case 0:
        return "( " + LoadStringOrThrow(IDS_RPM_LABEL) + " )";
    case 1:
        return "( " + m_Units.GetPowerLabel() + " )";
    case 2:
        return "( " + m_Units.GetTorqueLabel() + " )";
    default:
        return {};
    }
}

// The limit as the message shows it (one decimal), so that the 1491.4 kW it
// offers is taken although 2000 hp is a hair more.
double CEngineCurveValues::shownLimit(double limit) const
{
    return std::round(limit * 10.0) / 10.0;
}

void CEngineCurveValues::zeroSlot(int index)
{
    if (index >= 0 && index < m_Curve.m_Capacity) {
        m_Curve.m_X[index] = 0.0;
        m_Curve.m_Y[index] = 0.0;
    }
}

CEngineCurveValues::COMMIT_RESULT CEngineCurveValues::CommitCell(int row, int column, const std::string& text)
{
    COMMIT_RESULT outcome;
    // An empty text in a row without a point equals that row's CellText, so leaving such a cell
    // untouched appends nothing.
    if (row < 0 || row >= ROWS || column < 0 || column >= COLUMNS || text == CellText(row, column))
        return outcome;
    const int count = m_Curve.m_Count;
    // The slot after the row must exist too, because an append clears it: row 14 needs a capacity
    // of at least 16.
    if (row > count || row + 1 >= m_Curve.m_Capacity) {
        outcome.result = Commit::Dropped;
        return outcome;
    }
    // The point the value goes into: the row's own, or one appended with the
    // speed of the row above and no power, kept only when the value is.
    const bool appending = row == count;
    const double x = appending ? (row == 0 ? CLUTCH_ENGAGE_RPM : m_Curve.m_X[row - 1]) : m_Curve.m_X[row];

    const double powerFactor = m_Units.GetPowerFactor();
    const double torqueFactor = m_Units.GetTorqueFactor();
    double low = 0.0;
    double high = 0.0;
    switch (column) {
    case 0:
        low = CLUTCH_ENGAGE_RPM;
        high = RPM_HIGH;
        break;
    case 1:
        high = POWER_HIGH * powerFactor;
        break;
    default:
        high = TORQUE_HIGH * torqueFactor;
        break;
    }
    const std::optional<double> value = ParseFieldNumber(text);
    // Refusal comes before any write to m_Curve, so a bad value in the first empty row leaves the
    // count as it was.
    if (!value || *value < shownLimit(low) || *value > shownLimit(high)) {
        outcome.result = Commit::Refused;
        outcome.message = FormatText(IDS_VALUE_RANGE, low, high);
        // What the closed cell shows: "%f" of 1869.712 overflows the cell
        // and the editor scrolls its first digit out of sight.
        outcome.previousText = CellText(row, column);
        return outcome;
    }

    if (appending) {
        m_Curve.m_Count = static_cast<std::uint8_t>(count + 1);
        m_Curve.m_X[row] = x;
        m_Curve.m_Y[row] = 0.0;
        zeroSlot(row + 1);
    }
    switch (column) {
    case 0:
        m_Curve.m_X[row] = *value;
        break;
    case 1:
        m_Curve.m_Y[row] = *value / powerFactor;
        break;
    // Torque is turned into power at the row's present speed: 1000 lb-ft at 2100 r/min stores
    // about 400 hp. A later change of the speed keeps that power and so changes the torque shown.
    default:
        // A point below the clutch-engage speed has no torque to speak of.
        if (m_Curve.m_X[row] >= CLUTCH_ENGAGE_RPM)
            m_Curve.m_Y[row] = *value * m_Curve.m_X[row] / LB_FT_RPM_PER_HP / torqueFactor;
        break;
    }
    outcome.result = Commit::Stored;
    return outcome;
}

bool CEngineCurveValues::InsertRow(int row)
{
    const int count = m_Curve.m_Count;
    if (row < 0 || row >= count || count >= ROWS || count + 1 >= m_Curve.m_Capacity)
        return false;
    // Runs from the end down so that no point is overwritten before it is copied. With 3 points
    // and row 1, slot 3 takes 2 and slot 2 takes 1; rows 1 and 2 are then equal, which CheckCurve
    // refuses until a speed is changed.
    for (int i = count; i > row; --i) {
        m_Curve.m_X[i] = m_Curve.m_X[i - 1];
        m_Curve.m_Y[i] = m_Curve.m_Y[i - 1];
    }
    m_Curve.m_Count = static_cast<std::uint8_t>(count + 1);
    zeroSlot(count + 1);
    return true;
}

bool CEngineCurveValues::DeleteRow(int row)
{
    const int count = m_Curve.m_Count;
    if (row < 0 || row >= count)
        return false;
    for (int i = row; i + 1 < count; ++i) {
        m_Curve.m_X[i] = m_Curve.m_X[i + 1];
        m_Curve.m_Y[i] = m_Curve.m_Y[i + 1];
    }
    m_Curve.m_Count = static_cast<std::uint8_t>(count - 1);
    // The old last slot still holds a copy of the point that moved up, or the deleted point
    // itself, so it is cleared.
    zeroSlot(count - 1);
    return true;
}

CEngineCurveValues::CURVE_PROBLEM CEngineCurveValues::CheckCurve() const
{
    const int count = m_Curve.m_Count;
    if (count < 2)
        return {LoadStringOrThrow(IDS_CURVE_NEEDS_RISING_POINTS), std::min(count, ROWS - 1)};
    for (int i = 1; i < count; ++i)
        if (!(m_Curve.m_X[i] > m_Curve.m_X[i - 1]))
            return {LoadStringOrThrow(IDS_CURVE_NEEDS_RISING_POINTS), i};
    // Strictly above: a first point left at the speed CommitCell gives it on appending is accepted
    // there but refused here.
    if (!(m_Curve.m_X[0] > CLUTCH_ENGAGE_RPM))
        return {LoadStringOrThrow(IDS_CURVE_FIRST_SPEED), 0};
    for (int i = 0; i < count; ++i)
        if (!(m_Curve.m_Y[i] > 0.0))
            return {LoadStringOrThrow(IDS_CURVE_ZERO_POWER), i, 1};
    return {};
}
