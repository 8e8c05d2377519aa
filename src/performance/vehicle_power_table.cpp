/*
 * Tabulates, for each forward gear, how engine power is used up on its way to the road as the
 * speed rises. CalculateVehiclePower samples one gear at rising r/min; the constructor collects
 * these lists for all gears, and again on the cruise rating for the top gears, before it writes
 * them as blocks of rows set apart by break rows. The calculated values stay in English units in
 * fixed columns. ConvertUnits derives the display columns from them, so it needs the rows and
 * column layouts in place and can run again after a change of units.
 */
#include "performance/vehicle_power_table.h"

#include "foundation/engine_constants.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/physics.h"
#include "model/string_ids.h"
#include "performance/gear_label.h"
#include "performance/result_layout.h"
#include "performance/string_ids.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Speed and the six powers take two columns each: the English value at the number named here and
// its display twin one to the right, so GROSS is 4 and its twin 5. The r/min and the percentage
// need no twin.
enum Column : int {
    SPEED = 0,
    SPEED_SHOWN = 1,
    SPACER = 2,
    RPM = 3,
    GROSS = 4,
    NET = 6,
    LOSS = 8,
    WHEEL = 10,
    AIR = 12,
    ROLLING = 14,
    GRADE = 16,
    COLUMN_COUNT = 17,
};

constexpr int kPowerPairs = 6; // columns 4 / 5 to 14 / 15
constexpr int kMaxPoints = 500;
constexpr double kStartRpm = 850.0;
constexpr double kEndRpmAboveRated = 50.0;

void AddPointRows(CDataTable& table, const std::vector<VEHICLE_POWER_POINT>& points)
{
    for (const VEHICLE_POWER_POINT& point : points) {
        // AddRow gives the new row count, so the index of the added row is one less. The twin
        // columns are left for ConvertUnits to fill.
        const int row = table.AddRow() - 1;
        table.SetDouble(point.speed, row, SPEED);
        table.SetString(" ", row, SPACER);
        table.SetDouble(point.engineRpm, row, RPM);
        table.SetDouble(point.grossPower, row, GROSS);
        table.SetDouble(point.netPower, row, NET);
        table.SetDouble(point.drivelineLoss, row, LOSS);
        table.SetDouble(point.wheelPower, row, WHEEL);
        table.SetDouble(point.airPower, row, AIR);
        table.SetDouble(point.rollingPower, row, ROLLING);
        table.SetDouble(point.gradeability, row, GRADE);
    }
}

// Opens a gear's block with a break row and its label lines. The first block of the table has no
// blank line above its label; later blocks, the cruise ones included, do.
void AddGearBlock(CDataTable& table, const CConfig& config, int gear, bool first)
{
    AddBreakRow(table, {BREAK_BLOCK});
    const std::string label = FormatGearLabel(Direction::Forward, gear, config);
    if (first)
        AddBlockLines(table, {label, " "});
    else
        AddBlockLines(table, {" ", label, " "});
}

} // namespace

std::vector<VEHICLE_POWER_POINT> CalculateVehiclePower(const CConfig& config, int gear, double startRpm,
                                                       double endRpm, bool cruise)
{
    const CEngine& engine = config.GetEngine();
    const CTransmission& transmission = config.GetTransmission();
    const auto step = static_cast<std::uint8_t>(gear);
    const double governed = engine.GetGovernedRpm();
    // The fan's power at governed r/min is worked out once per list, on the chosen rating;
    // CalcFanPower derives the draw at each point from it.
    const double fanReference = config.GetAccessories().GetFanPower(engine.GetPower(governed, cruise));
    const double revs = config.GetTires().GetRevsPerDistance(1.0);
    const bool lockup = (transmission.GetGearFlags(Direction::Forward, step) & GEAR_LOCKUP) != 0;
    const double gearEfficiency = transmission.GetGearEfficiency(Direction::Forward, step);

    std::vector<VEHICLE_POWER_POINT> points;
    double rpm = startRpm;
    double evenSpeed = -1.0; // not yet set
    // A list that reaches the limit of 500 points ends without the point at endRpm.
    while (static_cast<int>(points.size()) < kMaxPoints) {
        // The closing point is set exactly on endRpm, however far the even-speed step overshoots
        // it. A start at or above endRpm gives that single point.
        const bool last = rpm >= endRpm;
        if (last)
            rpm = endRpm;
        VEHICLE_POWER_POINT point;
        point.engineRpm = rpm;
        point.speed = config.GetPhysics().GetSpeedAtEngineRpm(rpm, Direction::Forward, step);
        point.grossPower = engine.GetPower(rpm, cruise);
        const double accessories = config.GetPhysics().GetAccessoryPower(rpm);
        const double inputLoss = transmission.GetInputLoss(rpm, lockup);
        // Output loss and converter efficiency both take the shaft r/min, so it is first derived
        // from this point's road speed through the axles and the tire revolutions.
        const double shaftRpm =
            transmission.GetShaftRpmAtSpeed(config.GetAxles(), point.speed, Direction::Forward, step, revs);
        const double outputLoss = transmission.GetOutputLossPower(shaftRpm, Direction::Forward, step);
        const double converterEfficiency = transmission.GetConverterEfficiency(shaftRpm, lockup);
        const double fan = CalcFanPower(rpm, governed, fanReference);
        point.netPower = point.grossPower - fan - accessories;
        point.wheelPower = CalcWheelPower(point.grossPower, fan, accessories, gearEfficiency, inputLoss,
                                          outputLoss, converterEfficiency);
        // Taken as the remainder, so that net power always equals loss plus wheel power: 350 net
        // and 310 at the wheels give a loss of 40. Gear, input, output and converter losses are
        // all in it.
        point.drivelineLoss = point.netPower - point.wheelPower;
        point.airPower = config.GetPhysics().GetAeroPower(point.speed);
        point.rollingPower = config.GetPhysics().GetRollingPower(point.speed);
        point.gradeability = CGradeability(config.GetPhysics())
                                 .GetGradeability(point.speed, rpm, Direction::Forward, step, false);
        points.push_back(point);
        if (last)
            break;

        // After the start point the samples lie on even mile/h. The first is the next even speed
        // above the start: 5.7 gives 6, and exactly 6.0 gives 8, so no point is repeated. From
        // then on 2 is added each time.
        evenSpeed = evenSpeed < 0.0 ? std::trunc(std::trunc(point.speed) / 2.0) * 2.0 + 2.0 : evenSpeed + 2.0;
        const double next = config.GetPhysics().GetEngineRpmAtSpeed(evenSpeed, Direction::Forward, step);
        // A step whose r/min does not rise with the speed (a ratio of 0 from
        // bad data) would never reach the end.
        if (!(next > rpm))
            break;
        rpm = next;
    }
    return points;
}

CVehiclePowerTable::CVehiclePowerTable(const CConfig& config)
{
    const CEngine& engine = config.GetEngine();
    const int gears = StepCount(config, Direction::Forward);
    const double endRpm = engine.GetRating().RatedRPM + kEndRpmAboveRated;
    // The cruise part needs at least m_CruiseGears forward gears; with fewer, gears -
    // m_CruiseGears would be negative and no longer name a gear.
    const bool cruise = HasCruiseRating(engine) && gears >= m_CruiseGears;

    std::vector<std::vector<VEHICLE_POWER_POINT>> normal;
    std::vector<std::vector<VEHICLE_POWER_POINT>> cruiseLists;
    for (int i = 0; i < gears; ++i) {
        const double startRpm = i == 0 ? CLUTCH_ENGAGE_RPM : kStartRpm;
        normal.push_back(CalculateVehiclePower(config, i, startRpm, endRpm, false));
        // Keeps the top gears only: with 10 gears and m_CruiseGears at 2, those with index 8 and
        // 9.
        if (cruise && i >= gears - m_CruiseGears)
            cruiseLists.push_back(CalculateVehiclePower(config, i, startRpm, endRpm, true));
    }

    SetSize(0, COLUMN_COUNT);
    for (int i = 0; i < gears; ++i) {
        AddGearBlock(*this, config, i, i == 0);
        AddPointRows(*this, normal[static_cast<std::size_t>(i)]);
    }
    if (!cruiseLists.empty()) {
        AddBreakRow(*this, {BREAK_MARKER, BREAK_CRUISE_POWER});
        for (std::size_t k = 0; k < cruiseLists.size(); ++k) {
            // Turns the list position back into the gear index and must match the choice made when
            // the lists were filled: with 10 gears and 2 cruise gears, k = 0 is gear 8.
            AddGearBlock(*this, config, gears - m_CruiseGears + static_cast<int>(k), false);
            AddPointRows(*this, cruiseLists[k]);
        }
    }

    const CUnitSettings english = EnglishUnitSettings();
    const CUnitSettings shown = DisplayUnitSettings();
    const std::string speed = LoadStringOrThrow(IDS_SPEED_HEADING);
    const std::string engineText = LoadStringOrThrow(IDS_ENGINE);
    // The entries go by position from column SPEED on, so their order must follow the Column
    // numbers, with each English column directly before its display twin.
    const ColumnLayout columns[COLUMN_COUNT] = {
        {{speed, "", english.GetSpeedLabel()}, 1, 6, 0, TA_RIGHT},
        {{speed, "", shown.GetSpeedLabel()}, 1, 6, 0, TA_RIGHT},
        {{"", "", ""}, 19, 1, 2, TA_LEFT},
        {{engineText, LoadStringOrThrow(IDS_RPM_HEADING), LoadStringOrThrow(IDS_RPM_LABEL)},
         3,
         6,
         2,
         TA_RIGHT},
        {{LoadStringOrThrow(IDS_GROSS), engineText, english.GetPowerLabel()}, 2, 6, 2, TA_RIGHT},
        {{LoadStringOrThrow(IDS_GROSS), engineText, shown.GetPowerLabel()}, 2, 6, 2, TA_RIGHT},
        {{LoadStringOrThrow(IDS_NET), engineText, english.GetPowerLabel()}, 2, 6, 2, TA_RIGHT},
        {{LoadStringOrThrow(IDS_NET), engineText, shown.GetPowerLabel()}, 2, 6, 2, TA_RIGHT},
        {{LoadStringOrThrow(IDS_DRIVELINE_SHORT), LoadStringOrThrow(IDS_LOSS), english.GetPowerLabel()},
         2,
         7,
         2,
         TA_RIGHT},
        {{LoadStringOrThrow(IDS_DRIVELINE_SHORT), LoadStringOrThrow(IDS_LOSS), shown.GetPowerLabel()},
         2,
         7,
         2,
         TA_RIGHT},
        {{LoadStringOrThrow(IDS_WHEEL), LoadStringOrThrow(IDS_POWER), english.GetPowerLabel()},
         2,
         6,
         2,
         TA_RIGHT},
        {{LoadStringOrThrow(IDS_WHEEL), LoadStringOrThrow(IDS_POWER), shown.GetPowerLabel()},
         2,
         6,
         2,
         TA_RIGHT},
        {{"???", LoadStringOrThrow(IDS_AIR), english.GetPowerLabel()}, 2, 6, 2, TA_RIGHT},
        {{"???", LoadStringOrThrow(IDS_AIR), shown.GetPowerLabel()}, 2, 6, 2, TA_RIGHT},
        {{LoadStringOrThrow(IDS_RESISTANCE), LoadStringOrThrow(IDS_ROLL), english.GetPowerLabel()},
         2,
         6,
         2,
         TA_RIGHT},
        {{LoadStringOrThrow(IDS_RESISTANCE), LoadStringOrThrow(IDS_ROLL), shown.GetPowerLabel()},
         2,
         6,
         2,
         TA_RIGHT},
        {{LoadStringOrThrow(IDS_GRADEABILITY_FIRST_HALF), LoadStringOrThrow(IDS_GRADEABILITY_SECOND_HALF),
          "%"},
         0,
         7,
         0,
         TA_RIGHT},
    };
    SetColumnLayouts(*this, SPEED, columns);
    m_nHeadingLines = 3;
    m_TrailingLines.push_back("BREAK");
    m_BreakKinds.insert(m_BreakKinds.end(), {BREAK_MARKER, BREAK_BLANK});
    // Comes last because it reads the finished rows and replaces headings and widths that the
    // layouts have just set.
    ConvertUnits();
}

// Reads the English columns and writes only their twins, so repeated runs do not add up rounding
// or convert a value twice. Pair k reads column 4 + 2k and writes the next one: k = 5 goes from 14
// to 15.
void CVehiclePowerTable::ConvertUnits()
{
    const CUnitSettings units = DisplayUnitSettings();
    for (int row = 0; row < GetRowCount(); ++row) {
        SetDouble(units.SpeedToDisplay(GetDouble(row, SPEED)), row, SPEED_SHOWN);
        for (int k = 0; k < kPowerPairs; ++k)
            SetDouble(units.PowerToDisplay(GetDouble(row, GROSS + 2 * k)), row, GROSS + 2 * k + 1);
    }
    SetColumnHeading(SPEED_SHOWN, 2, units.GetSpeedLabel());
    for (int k = 0; k < kPowerPairs; ++k)
        SetColumnHeading(GROSS + 2 * k + 1, 2, units.GetPowerLabel());
    // The English columns get width 0 and their twins the room instead, which overrides the widths
    // in the layouts. The loss twin, column 9, is one wider than the others, as in its layout.
    for (int column : {SPEED, GROSS, NET, LOSS, WHEEL, AIR, ROLLING})
        m_Widths[static_cast<std::size_t>(column)] = 0;
    for (int column : {1, 5, 7, 11, 13, 15})
        m_Widths[static_cast<std::size_t>(column)] = 6;
    m_Widths[9] = 7;
}

// Only the units can have changed since construction, so the powers are not calculated again and
// the configuration is not needed.
void CVehiclePowerTable::PrepareForDisplay(const CConfig& /*config*/)
{
    ConvertUnits();
}
