/*
 * Works out, gear by gear, how engine power turns into speed and torque at the transmission
 * output, and writes each point as a table row. The constructor sets up the columns and then
 * drives a CGearRows helper, first over all forward gears on the rated curve and then, if a cruise
 * rating is in use, over the top gears on the cruise curve. For each gear the helper writes a
 * naming block and chooses between converter points and engine curve points. All arithmetic is in
 * hp, lb-ft and r/min; display factors are applied only as cells are stored.
 */
#include "reports/tables/transmission_output_table.h"

#include "foundation/string_table.h"
#include "foundation/units.h"
#include "model/config.h"
#include "model/string_ids.h"
#include "performance/gear_label.h"
#include "performance/result_layout.h"
#include "performance/string_ids.h"
#include "reports/string_ids.h"
#include "reports/tables/converter_match_tables.h"

#include <algorithm>
#include <string>

namespace {

constexpr int HEADING_LINES = 3;
constexpr int RATIO_FORMAT = 20;  // 6 wide, 4 decimals
constexpr int POWER_FORMAT = 2;   // 6 wide, 1 decimal
constexpr int RPM_FORMAT = 3;     // 5 wide, no decimals
constexpr int TORQUE_FORMAT = 24; // 4 wide, no decimals
constexpr int HEAT_FORMAT = 23;   // 5 wide, no decimals
// Turns lost power into heat: 10 hp is 424.07 BTU/min.
constexpr double BTU_PER_MINUTE_PER_HP = 42.407;
const char* const MERGED = "???";

// The values are the table's column indexes, so their number must agree with COLUMNS and their
// order with the cells each row writes.
enum Column : int { RATIO, ENGINE_POWER, ENGINE_RPM, ENGINE_TORQUE, OUT_POWER, OUT_RPM, OUT_TORQUE, HEAT };

TABLE_COLUMN column(const std::string& line0, const std::string& line1, const std::string& line2, int format,
                    int width, int spacing)
{
    // Callers pass temporary strings, which live until the end of the full expression. Each call
    // therefore hands the result to SetColumn within the same statement; keeping it in a variable
    // could leave it pointing at freed text.
    return TABLE_COLUMN{{line0.c_str(), line1.c_str(), line2.c_str(), ""}, format, width, spacing, TA_RIGHT};
}

// Holds references to the table and the configuration, so it must not outlive either. The unit
// factors and the "not applicable" text are fetched once here and reused for every row.
class CGearRows {
public:
    CGearRows(CDataTable& table, const CConfig& config, const CUnitSettings& units)
        : m_Table(table), m_Config(config), m_PowerFactor(units.GetPowerFactor()),
          m_TorqueFactor(units.GetTorqueFactor()), m_NotApplicable(LoadStringOrThrow(IDS_NOT_APPLICABLE))
    {
    }

    void AddGear(int gear, bool cruise)
    {
        const CTransmission& transmission = m_Config.GetTransmission();
        const auto step = static_cast<std::uint8_t>(gear);
        AddBreakRow(m_Table, {BREAK_BLOCK});
        AddBlockLines(m_Table, {" ", FormatGearLabel(Direction::Forward, gear, m_Config), " "});
        const double ratio = transmission.GetTransRatio(Direction::Forward, step);
        const double efficiency = transmission.GetTransEfficiency(Direction::Forward, step);
        // A converter gear takes its points from the converter match and is finished at the
        // return. Other gears go on to the engine curve.
        if ((transmission.GetGearFlags(Direction::Forward, step) & GEAR_CONVERTER) != 0) {
            for (int point = 0; point < CEngineConverterTable::ROWS; ++point)
                addConverterRow(point, step, ratio, efficiency, cruise);
            return;
        }
        const CEngine& engine = m_Config.GetEngine();
        const CPowerCurve& curve = cruise ? engine.GetCruiseRating().Curve : engine.GetRating().Curve;
        for (int point = 0; point < curve.m_Count; ++point) {
            const auto index = static_cast<std::size_t>(point);
            // A point count larger than the array gives an r/min of 0 instead of a read past its
            // end, and addDirectRow then shows dashes in the cells that depend on it.
            addDirectRow(index < curve.m_X.size() ? curve.m_X[index] : 0.0, step, ratio, efficiency, cruise);
        }
        const int governed = engine.GetGovernedRpm();
        const int droop = engine.GetDroop();
        // Two points past the curve follow the governor's droop, half way and at its end. The
        // halving is in whole numbers: 1800 governed with a droop of 151 gives 1875 and 1951.
        addDirectRow(governed + droop / 2, step, ratio, efficiency, cruise);
        addDirectRow(governed + droop, step, ratio, efficiency, cruise);
    }

private:
    // Power left after the fan and the accessories. It feeds the engine columns and the heat,
    // while the output columns start from GetNetPower.
    double enginePower(double rpm, bool cruise) const
    {
        return m_Config.GetPhysics().GetEnginePower(rpm, cruise) -
               m_Config.GetPhysics().GetFanPower(rpm, cruise) - m_Config.GetPhysics().GetAccessoryPower(rpm);
    }

    void setOrDash(bool valid, double value, int row, int col)
    {
        if (valid)
            m_Table.SetDouble(value, row, col);
        else
            m_Table.SetString(NO_VALUE_CELL, row, col);
    }

    void addConverterRow(int point, std::uint8_t step, double ratio, double efficiency, bool cruise)
    {
        const CTransmission& transmission = m_Config.GetTransmission();
        double speedRatio = 0.0, torqueRatio = 0.0, pumpK = 0.0, turbineK = 0.0, engineRpm = 0.0,
               turbineRpm = 0.0;
        transmission.GetConverterPoint(point, speedRatio, torqueRatio, pumpK, turbineK, engineRpm,
                                       turbineRpm);
        const double pe = enginePower(engineRpm, cruise);
        // Guards every division below, by engine r/min and by gear ratio. If it fails, the results
        // keep their zeros and setOrDash writes dashes in their place.
        const bool matched = engineRpm > 0.0 && ratio > 0.0;
        double te = 0.0, outPower = 0.0, outRpm = 0.0, outTorque = 0.0, heat = 0.0;
        if (matched) {
            te = pe * LB_FT_RPM_PER_HP / engineRpm;
            const double inputPower = m_Config.GetNetPower(engineRpm, false, cruise);
            // Torque at engine speed, raised by the input ratio and then by the converter's torque
            // ratio.
            const double turbineTorque =
                inputPower * LB_FT_RPM_PER_HP * transmission.GetInputRatio() / engineRpm * torqueRatio;
            const double turbinePower = turbineTorque * turbineRpm / LB_FT_RPM_PER_HP;
            // The loss is taken off ahead of the gear ratio, so it is multiplied too. With
            // efficiency 0.97, turbine torque 1000, a loss of 20 and ratio 3, the result is (970 -
            // 20) * 3 = 2850 lb-ft; a turbine speed of 1500 becomes 500 r/min.
            outTorque = (efficiency * turbineTorque -
                         transmission.GetOutputLossTorque(turbineRpm, Direction::Forward, step)) *
                        ratio;
            outRpm = turbineRpm / ratio;
            outPower = outTorque * outRpm / LB_FT_RPM_PER_HP;
            // This is the power lost between engine and turbine; the gearing loss after the
            // turbine is not part of it.
            heat = (pe - turbinePower) * BTU_PER_MINUTE_PER_HP;
        }
        const int row = m_Table.AddRow() - 1;
        m_Table.SetDouble(speedRatio, row, RATIO);
        // Speed ratio, engine power and engine r/min are written even for an unmatched point,
        // since none of them needs a division here.
        m_Table.SetDouble(pe * m_PowerFactor, row, ENGINE_POWER);
        m_Table.SetDouble(engineRpm, row, ENGINE_RPM);
        setOrDash(matched, te * m_TorqueFactor, row, ENGINE_TORQUE);
        setOrDash(matched, outPower * m_PowerFactor, row, OUT_POWER);
        setOrDash(matched, outRpm, row, OUT_RPM);
        setOrDash(matched, outTorque * m_TorqueFactor, row, OUT_TORQUE);
        setOrDash(matched, heat, row, HEAT);
    }

    void addDirectRow(double rpm, std::uint8_t step, double ratio, double efficiency, bool cruise)
    {
        const CTransmission& transmission = m_Config.GetTransmission();
        const double pe = enginePower(rpm, cruise);
        const bool valid = rpm > 0.0 && ratio > 0.0;
        double te = 0.0, outPower = 0.0, outRpm = 0.0, outTorque = 0.0;
        if (valid) {
            te = pe * LB_FT_RPM_PER_HP / rpm;
            const double inputPower = m_Config.GetNetPower(rpm, true, cruise);
            // The same steps as for a converter point, but with no torque ratio, and with the
            // engine's own r/min as the input speed of the gearing.
            const double inputTorque = inputPower * LB_FT_RPM_PER_HP * transmission.GetInputRatio() / rpm;
            outTorque =
                (efficiency * inputTorque - transmission.GetOutputLossTorque(rpm, Direction::Forward, step)) *
                ratio;
            outRpm = rpm / ratio;
            outPower = outTorque * outRpm / LB_FT_RPM_PER_HP;
        }
        const int row = m_Table.AddRow() - 1;
        m_Table.SetString(m_NotApplicable, row, RATIO);
        m_Table.SetDouble(pe * m_PowerFactor, row, ENGINE_POWER);
        m_Table.SetDouble(rpm, row, ENGINE_RPM);
        setOrDash(valid, te * m_TorqueFactor, row, ENGINE_TORQUE);
        setOrDash(valid, outPower * m_PowerFactor, row, OUT_POWER);
        setOrDash(valid, outRpm, row, OUT_RPM);
        setOrDash(valid, outTorque * m_TorqueFactor, row, OUT_TORQUE);
        // With direct drive the heat covers the whole way to the output: 400 hp in and 380 hp out
        // leave 20 hp, or about 848 BTU/min.
        setOrDash(valid, (pe - outPower) * BTU_PER_MINUTE_PER_HP, row, HEAT);
    }

    CDataTable& m_Table;
    const CConfig& m_Config;
    double m_PowerFactor;
    double m_TorqueFactor;
    std::string m_NotApplicable;
};

} // namespace

CTransmissionOutputTable::CTransmissionOutputTable(const CConfig& config, const CUnitSettings& units)
    : CDataTable(0, 0)
{
    SetSize(0, COLUMNS);
    m_nHeadingLines = HEADING_LINES;
    // The index after the last real column belongs to the row headings. They are hidden because
    // each gear is named by its own block instead.
    SetColumn(COLUMNS, TABLE_COLUMN{{"", "", "", ""}, 0, 0, 0, TA_LEFT});
    const std::string power = LoadStringOrThrow(IDS_POWER);
    const std::string rpmHeading = LoadStringOrThrow(IDS_RPM_HEADING);
    const std::string rpm = LoadStringOrThrow(IDS_RPM_LABEL);
    const std::string torque = LoadStringOrThrow(IDS_TORQUE);
    const std::string powerLabel = units.GetPowerLabel();
    const std::string torqueLabel = units.GetTorqueLabel();
    SetColumn(RATIO, column(LoadStringOrThrow(IDS_SPEED_HEADING), LoadStringOrThrow(IDS_RATIO), "",
                            RATIO_FORMAT, 6, 3));
    SetColumn(ENGINE_POWER, column(MERGED, power, powerLabel, POWER_FORMAT, 6, 1));
    SetColumn(ENGINE_RPM, column(MERGED, rpmHeading, rpm, RPM_FORMAT, 6, 1));
    SetColumn(ENGINE_TORQUE, column(LoadStringOrThrow(IDS_ENGINE), torque, torqueLabel, TORQUE_FORMAT, 6, 3));
    SetColumn(OUT_POWER, column(MERGED, power, powerLabel, POWER_FORMAT, 6, 1));
    SetColumn(OUT_RPM, column(MERGED, rpmHeading, rpm, RPM_FORMAT, 6, 1));
    SetColumn(OUT_TORQUE, column(LoadStringOrThrow(IDS_TRANSMISSION_OUTPUT_HEADING), torque, torqueLabel,
                                 TORQUE_FORMAT, 6, 3));
    SetColumn(HEAT, column(LoadStringOrThrow(IDS_HEAT), LoadStringOrThrow(IDS_REJECTION),
                           LoadStringOrThrow(IDS_BTU_PER_MINUTE), HEAT_FORMAT, 9, 0));

    CGearRows rows(*this, config, units);
    const int gears = config.GetTransmission().GetStepCount(Direction::Forward);
    for (int gear = 0; gear < gears; ++gear)
        rows.AddGear(gear, false);
    if (gears > 0 && config.GetEngine().GetCruiseRating().InUse) {
        AddBreakRow(*this, {BREAK_BLOCK});
        AddBlockLines(*this, {" ", LoadStringOrThrow(IDS_CRUISE_POWER)});
        // The lower bound of 0 covers a single-gear transmission, which shows that one gear. With
        // ten gears the loop runs over 8 and 9.
        for (int gear = std::max(gears - 2, 0); gear < gears; ++gear)
            rows.AddGear(gear, true);
    }
}
