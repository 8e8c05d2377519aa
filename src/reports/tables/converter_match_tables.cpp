/*
 * Computes the printed figures of an engine working through its torque converter and, in a second
 * table, with the converter locked up. Each constructor sizes its table, hides the row headings,
 * sets the column headings and then fills the cells row by row. The first takes its points from
 * the transmission, the second its speeds from the rated power curve and the governor.
 * Calculations run in hp, lb-ft and r/min; the unit factors are applied as a cell is written, so
 * intermediate values must stay unconverted.
 */
#include "reports/tables/converter_match_tables.h"

#include "foundation/string_table.h"
#include "foundation/units.h"
#include "model/config.h"
#include "model/string_ids.h"
#include "performance/string_ids.h"
#include "reports/string_ids.h"

#include <string>

namespace {

constexpr int HEADING_LINES = 3;
constexpr int RATIO_FORMAT = 20;   // 6 wide, 4 decimals
constexpr int K_FORMAT = 21;       // 6 wide, 2 decimals
constexpr int POWER_FORMAT = 2;    // 6 wide, 1 decimal
constexpr int RPM_FORMAT = 3;      // 5 wide, no decimals
constexpr int TORQUE_FORMAT = 24;  // 4 wide, no decimals
constexpr int HEAT_FORMAT = 23;    // 5 wide, no decimals
constexpr int PERCENT_FORMAT = 22; // 4 wide, 1 decimal
// BTU/min in one hp.
constexpr double BTU_PER_MINUTE_PER_HP = 42.407;
// Fills a heading cell whose group text stands in a column further right: in the engine group
// columns 4 and 5 hold it and column 6 holds the engine text.
const char* const MERGED = "???";

// Callers hand the result straight to SetColumn in the same statement, so temporary strings passed
// as lines are still alive when their c_str() pointers are read.
TABLE_COLUMN column(const std::string& line0, const std::string& line1, const std::string& line2, int format,
                    int width, int spacing)
{
    return TABLE_COLUMN{{line0.c_str(), line1.c_str(), line2.c_str(), ""}, format, width, spacing, TA_RIGHT};
}

// The row headings' column has the index just past the last data column, and width 0 hides it.
// Call this after SetSize, because m_nColumns supplies that index.
void hideRowHeadings(CDataTable& table)
{
    table.m_nHeadingLines = HEADING_LINES;
    table.SetColumn(table.m_nColumns, TABLE_COLUMN{{"", "", "", ""}, 0, 0, 0, TA_LEFT});
}

// A number, or "-" where it could not be computed.
void setOrDash(CDataTable& table, bool valid, double value, int row, int col)
{
    // The caller has already computed value, even when valid is false. A floating-point division
    // by zero may then have produced infinity or NaN, which is dropped here in favour of the dash.
    if (valid)
        table.SetDouble(value, row, col);
    else
        table.SetString(NO_VALUE_CELL, row, col);
}

} // namespace

CEngineConverterTable::CEngineConverterTable(const CConfig& config, const CUnitSettings& units)
    : CDataTable(0, 0)
{
    const double powerFactor = units.GetPowerFactor();
    const double torqueFactor = units.GetTorqueFactor();
    SetSize(ROWS, COLUMNS);
    hideRowHeadings(*this);

    const std::string speed = LoadStringOrThrow(IDS_SPEED_HEADING);
    const std::string ratio = LoadStringOrThrow(IDS_RATIO);
    const std::string torque = LoadStringOrThrow(IDS_TORQUE);
    const std::string pump = LoadStringOrThrow(IDS_PUMP);
    const std::string kFactor = LoadStringOrThrow(IDS_K_FACTOR);
    const std::string turbine = LoadStringOrThrow(IDS_TURBINE);
    const std::string power = LoadStringOrThrow(IDS_POWER);
    const std::string rpmHeading = LoadStringOrThrow(IDS_RPM_HEADING);
    const std::string rpm = LoadStringOrThrow(IDS_RPM_LABEL);
    const std::string engine = LoadStringOrThrow(IDS_ENGINE);
    const std::string powerLabel = units.GetPowerLabel();
    const std::string torqueLabel = units.GetTorqueLabel();
    SetColumn(0, column(speed, ratio, "", RATIO_FORMAT, 6, 2));
    SetColumn(1, column(torque, ratio, "", RATIO_FORMAT, 6, 2));
    SetColumn(2, column(pump, kFactor, "", K_FORMAT, 8, 2));
    SetColumn(3, column(turbine, kFactor, "", K_FORMAT, 8, 3));
    SetColumn(4, column(MERGED, power, powerLabel, POWER_FORMAT, 6, 1));
    SetColumn(5, column(MERGED, rpmHeading, rpm, RPM_FORMAT, 6, 1));
    SetColumn(6, column(engine, torque, torqueLabel, TORQUE_FORMAT, 6, 3));
    SetColumn(7, column(MERGED, power, powerLabel, POWER_FORMAT, 6, 1));
    SetColumn(8, column(MERGED, rpmHeading, rpm, RPM_FORMAT, 6, 1));
    SetColumn(9, column(turbine, torque, torqueLabel, TORQUE_FORMAT, 6, 3));
    SetColumn(10, column(LoadStringOrThrow(IDS_HEAT), LoadStringOrThrow(IDS_REJECTION),
                         LoadStringOrThrow(IDS_BTU_PER_MINUTE), HEAT_FORMAT, 9, 2));
    SetColumn(11, column("", LoadStringOrThrow(IDS_EFFICIENCY_SHORT), "%", PERCENT_FORMAT, 4, 0));

    const CTransmission& transmission = config.GetTransmission();
    const double inRatio = transmission.GetInputRatio();
    for (int row = 0; row < ROWS; ++row) {
        double speedRatio = 0.0, torqueRatio = 0.0, pumpK = 0.0, turbineK = 0.0, engineRpm = 0.0,
               turbineRpm = 0.0;
        // The outputs start at zero, so a point that leaves engineRpm at zero counts as unmatched
        // below.
        transmission.GetConverterPoint(row, speedRatio, torqueRatio, pumpK, turbineK, engineRpm, turbineRpm);
        // Engine power less the fan and accessory loads, in hp. It is shown even for an unmatched
        // point, since nothing is divided to get it.
        const double enginePower = config.GetPhysics().GetEnginePower(engineRpm, false) -
                                   config.GetPhysics().GetFanPower(engineRpm, false) -
                                   config.GetPhysics().GetAccessoryPower(engineRpm);
        // Both values end up as divisors: engineRpm directly, and inRatio through pumpRpm, which
        // must itself be above zero.
        const bool matched = engineRpm > 0.0 && inRatio > 0.0;
        double engineTorque = 0.0, turbineTorque = 0.0, turbinePower = 0.0;
        if (matched) {
            // Torque is hp times about 5252 over r/min: 400 hp at 2100 r/min gives about 1000
            // lb-ft.
            engineTorque = enginePower * LB_FT_RPM_PER_HP / engineRpm;
            const double inputPower = config.GetNetPower(engineRpm, false, false);
            // The input ratio lies between engine and pump: 2100 r/min at a ratio of 1.05 turns
            // the pump at 2000.
            const double pumpRpm = engineRpm / inRatio;
            // The torque ratio multiplies the pump's torque: 380 hp at 2000 r/min is about 998
            // lb-ft, and a ratio of 1.5 makes it 1497. At 1200 turbine r/min that is 342 hp.
            turbineTorque = inputPower * LB_FT_RPM_PER_HP / pumpRpm * torqueRatio;
            turbinePower = turbineTorque * turbineRpm / LB_FT_RPM_PER_HP;
        }
        SetDouble(speedRatio, row, 0);
        SetDouble(torqueRatio, row, 1);
        SetDouble(pumpK, row, 2);
        SetDouble(turbineK, row, 3);
        SetDouble(enginePower * powerFactor, row, 4);
        SetDouble(engineRpm, row, 5);
        setOrDash(*this, matched, engineTorque * torqueFactor, row, 6);
        setOrDash(*this, matched, turbinePower * powerFactor, row, 7);
        SetDouble(turbineRpm, row, 8);
        setOrDash(*this, matched, turbineTorque * torqueFactor, row, 9);
        // Uses the unconverted powers because the constant is per hp: 400 hp in and 342 out leave
        // 58 hp, about 2460 BTU/min. Any gap between enginePower and inputPower is counted as heat
        // as well.
        setOrDash(*this, matched, (enginePower - turbinePower) * BTU_PER_MINUTE_PER_HP, row, 10);
        // Speed ratio times torque ratio is power out over power in: 0.6 * 1.5 gives 90 %.
        SetDouble(speedRatio * torqueRatio * 100.0, row, 11);
    }
}

CConverterLockupTable::CConverterLockupTable(const CConfig& config, const CUnitSettings& units)
    : CDataTable(0, 0)
{
    const double powerFactor = units.GetPowerFactor();
    const double torqueFactor = units.GetTorqueFactor();
    const CEngine& engine = config.GetEngine();
    const CPowerCurve& curve = engine.GetRating().Curve;
    const int points = curve.m_Count;
    const int governed = engine.GetGovernedRpm();
    const int droop = engine.GetDroop();

    // One row for each point of the curve, then two for the droop above governed speed.
    SetSize(points + 2, COLUMNS);
    hideRowHeadings(*this);
    const std::string torque = LoadStringOrThrow(IDS_TORQUE);
    SetColumn(0, column(LoadStringOrThrow(IDS_ENGINE), LoadStringOrThrow(IDS_RPM_HEADING),
                        LoadStringOrThrow(IDS_RPM_LABEL), RPM_FORMAT, 10, 3));
    SetColumn(1, column(MERGED, torque, units.GetTorqueLabel(), TORQUE_FORMAT, 10, 1));
    SetColumn(2, column(LoadStringOrThrow(IDS_TURBINE), LoadStringOrThrow(IDS_POWER), units.GetPowerLabel(),
                        POWER_FORMAT, 10, 0));

    const double inRatio = config.GetTransmission().GetInputRatio();
    for (int row = 0; row < points + 2; ++row) {
        // The curve's count and its vector are separate, so the index is checked against the
        // vector; a point beyond it reads as 0 r/min and gets a dash for torque.
        const auto index = static_cast<std::size_t>(row);
        // The last two rows lie at half and full droop: governed 2100 with a droop of 150 gives
        // 2175 and 2250. The halving is done in integers, so a droop of 125 adds 62 first.
        const double rpm = row < points ? (index < curve.m_X.size() ? curve.m_X[index] : 0.0)
                                        : static_cast<double>(governed + droop * (row - points + 1) / 2);
        const double power = config.GetNetPower(rpm, true, false);
        SetDouble(rpm, row, 0);
        // Same as dividing by the input shaft's speed, rpm / inRatio; no torque ratio enters, as a
        // locked converter does not multiply torque.
        setOrDash(*this, rpm > 0.0, power * LB_FT_RPM_PER_HP * inRatio / rpm * torqueFactor, row, 1);
        SetDouble(power * powerFactor, row, 2);
    }
}
