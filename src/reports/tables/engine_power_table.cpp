/*
 * Builds the whole power table in the constructor: it reads the three curves' states, sizes the
 * table, sets the headings, hides the groups that do not apply and then writes the cells. The
 * three groups share one layout of speed, power and torque, so one loop sets their headings and
 * fillGroup writes each of them from its curve and its first column. Power and torque are both
 * derived from the curve's hp, then scaled by the factors of the units the table keeps.
 */
#include "reports/tables/engine_power_table.h"

#include "foundation/string_table.h"
#include "foundation/units.h"
#include "model/config.h"
#include "model/string_ids.h"
#include "performance/string_ids.h"
#include "reports/string_ids.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int GROUP_WIDTH = 10;
// Alone, the rated group spreads over the width the three groups would take.
constexpr int LONE_GROUP_WIDTH = 20;
constexpr int SPEED_FORMAT = 3;   // 5 wide, no decimals
constexpr int POWER_FORMAT = 2;   // 6 wide, one decimal
constexpr int TORQUE_FORMAT = 24; // 4 wide, no decimals
// Marks the first two heading cells of a group, whose name stands in its third column.
const char* const MERGED = "???";
const char* const BLANK = " ";

std::string loadOrThrow(unsigned id)
{
    return LoadStringOrThrow(id);
}

// One curve's points into the group starting at column, blanks below them.
void fillGroup(CDataTable& table, int column, const CPowerCurve* curve, double powerFactor,
               double torqueFactor)
{
    // No curve counts as no points, so the whole group is filled with blanks.
    const int points = curve ? curve->m_Count : 0;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        if (row >= points) {
            for (int c = column; c < column + 3; ++c)
                table.SetString(BLANK, row, c);
            continue;
        }
        const auto i = static_cast<std::size_t>(row);
        // The count and the two lists are separate, so an index past the end of a list reads as 0
        // instead of reaching beyond it.
        const double rpm = i < curve->m_X.size() ? curve->m_X[i] : 0.0;
        const double hp = i < curve->m_Y.size() ? curve->m_Y[i] : 0.0;
        table.SetDouble(rpm, row, column);
        // Torque below comes from the unscaled hp, not from the converted power: 500 hp at 1313
        // r/min is 500 x 5252 / 1313 = 2000 lb-ft, and only then is the torque factor applied.
        table.SetDouble(hp * powerFactor, row, column + 1);
        // A damaged curve's zero speed gives no torque rather than infinity.
        table.SetDouble(rpm > 0.0 ? hp * LB_FT_RPM_PER_HP / rpm * torqueFactor : 0.0, row, column + 2);
    }
}

} // namespace

CEnginePowerTable::CEnginePowerTable(const CConfig* config, const CUnitSettings& units, TextLoader loadText)
    : CDataTable(0, 0), m_Units(units)
{
    if (!config)
        return;
    const TextLoader load = loadText ? loadText : &loadOrThrow;
    const CEngine& engine = config->GetEngine();
    m_TorqueLimited = engine.GetTorqueLimited();
    const bool cruise = engine.GetCruiseRating().InUse != 0;
    const bool limited = m_TorqueLimited != 0;
    const CPowerCurve& ratedCurve = engine.GetRating().Curve;
    const CPowerCurve& cruiseCurve = engine.GetCruiseRating().Curve;

    // The cruise curve counts only while its rating is in use: 8 rated and 10 cruise points give
    // 10 rows with cruise and 8 without.
    int rows = ratedCurve.m_Count;
    if (cruise)
        rows = std::max<int>(rows, cruiseCurve.m_Count);
    SetSize(rows, COLUMNS);
    m_nHeadingLines = HEADING_LINES;
    SetColumn(COLUMNS, TABLE_COLUMN{{"", "", "", ""}, 0, 0, 0, TA_LEFT});

    const std::string speed = load(IDS_SPEED_HEADING);
    const std::string rpm = load(IDS_RPM_LABEL);
    const std::string power = load(IDS_POWER);
    const std::string torque = load(IDS_TORQUE);
    const std::string powerLabel = m_Units.GetPowerLabel();
    const std::string torqueLabel = m_Units.GetTorqueLabel();
    const unsigned groupNames[] = {IDS_RATED_ENGINE_HEADING, IDS_CRUISE_ENGINE_HEADING,
                                   IDS_LIMITED_ENGINE_HEADING};
    // Groups start at columns 0, 3 and 6, matching RATED_COLUMN, CRUISE_COLUMN and LIMITED_COLUMN;
    // the order of groupNames has to follow them.
    for (int group = 0; group < 3; ++group) {
        const int c = 3 * group;
        const std::string name = load(groupNames[group]);
        SetColumn(c, TABLE_COLUMN{
                         {MERGED, speed.c_str(), rpm.c_str(), ""}, SPEED_FORMAT, GROUP_WIDTH, 1, TA_RIGHT});
        SetColumn(
            c + 1,
            TABLE_COLUMN{
                {MERGED, power.c_str(), powerLabel.c_str(), ""}, POWER_FORMAT, GROUP_WIDTH, 3, TA_RIGHT});
        SetColumn(c + 2, TABLE_COLUMN{{name.c_str(), torque.c_str(), torqueLabel.c_str(), ""},
                                      TORQUE_FORMAT,
                                      GROUP_WIDTH,
                                      3,
                                      TA_RIGHT});
    }

    if (!cruise) {
        for (int c = CRUISE_COLUMN; c < CRUISE_COLUMN + 3; ++c)
            m_Widths[static_cast<std::size_t>(c)] = 0;
        m_Spacings[1] = 0;
        // Checked only without cruise, so a limited group beside a cruise group keeps its width
        // even when no limit is in force. With neither, the rated group stands alone and its
        // columns widen from 10 to 20.
        if (!limited) {
            for (int c = LIMITED_COLUMN; c < LIMITED_COLUMN + 3; ++c)
                m_Widths[static_cast<std::size_t>(c)] = 0;
            for (int c = RATED_COLUMN; c < RATED_COLUMN + 3; ++c)
                m_Widths[static_cast<std::size_t>(c)] = LONE_GROUP_WIDTH;
        }
    }

    const double powerFactor = m_Units.GetPowerFactor();
    const double torqueFactor = m_Units.GetTorqueFactor();
    // All three groups are filled, hidden ones included: a group that does not apply passes no
    // curve and gets blanks, so no cell of the table is left unwritten.
    fillGroup(*this, RATED_COLUMN, &ratedCurve, powerFactor, torqueFactor);
    fillGroup(*this, CRUISE_COLUMN, cruise ? &cruiseCurve : nullptr, powerFactor, torqueFactor);
    fillGroup(*this, LIMITED_COLUMN, limited ? &engine.GetLimitedRating().Curve : nullptr, powerFactor,
              torqueFactor);
}

CEnginePowerTable::~CEnginePowerTable() = default;
