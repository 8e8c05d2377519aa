#include "performance/op_range_table.h"

#include "model/config.h"
#include "performance/result_frame.h"

#include <cstdint>
#include <string>

namespace {

enum Column : int {
    TRANS_RATIO = 0,
    SECOND_RATIO = 1,
    TOTAL_REDUCTION = 2,
    STEP = 3,
    LOW_RPM = 4,
    LOW_SPEED = 5,
    LOW_SPEED_SHOWN = 6,
    HIGH_RPM = 7,
    HIGH_SPEED = 8,
    HIGH_SPEED_SHOWN = 9,
    COLUMN_COUNT = 10,
};

constexpr unsigned kNotApplicable = 57478;
constexpr unsigned kTrans = 57615;
constexpr unsigned kRatio = 57595;
constexpr unsigned kAux = 2242;
constexpr unsigned kRear = 2254;
constexpr unsigned kAxle = 2255;
constexpr unsigned kTotal = 2063;
constexpr unsigned kReduction = 57596;
constexpr unsigned kStep = 2270;
constexpr unsigned kPeakTorque = 57455;
constexpr unsigned kSpeed = 57457;
constexpr unsigned kShiftRpm = 57456;
constexpr unsigned kRpmLabel = 57498;
constexpr unsigned kMinimum = 2141;
constexpr unsigned kMaximum = 2153;
constexpr unsigned kRpm = 1702;
constexpr unsigned kConverterFootnote = 57575;

constexpr double kAutomaticLowShare = 0.65;

} // namespace

COpRangeTable::COpRangeTable(const CConfig& config) : CDataTable(0, 0)
{
    const CEngine& engine = config.m_Engine;
    const CTransmission& transmission = config.m_Transmission;
    const CUnitSettings english = EnglishUnitSettings();
    const CUnitSettings metric = MetricUnitSettings();
    const double peakTorqueRpm = engine.m_Rated.PeakTorqueRPM;
    const int steps = StepCount(config, 1);
    const bool automatic = transmission.m_Automatic != 0;
    const bool auxiliary = transmission.GetAuxRatioCount() > 0;
    const bool twoSpeedAxle = config.m_Axles.GetSpeedCount() > 1;

    SetSize(steps, COLUMN_COUNT);
    for (int i = 0; i < steps; ++i) {
        const auto step = static_cast<std::uint8_t>(i);
        SetRowHeading(i, config.GetGearLabel(1, step));
        double lowSpeed = 0.0;
        double lowRpm = 0.0;
        if (!automatic) {
            lowRpm = peakTorqueRpm;
            lowSpeed = config.GetSpeedAtEngineRpm(peakTorqueRpm, 1, step);
        } else if (i > 0) {
            lowSpeed = kAutomaticLowShare * transmission.GetUpshiftSpeed(1, static_cast<std::uint8_t>(i - 1));
            lowRpm = config.GetEngineRpmAtSpeed(lowSpeed, 1, step);
        }
        double highSpeed = 0.0;
        double highRpm = 0.0;
        if (i == steps - 1) {
            highSpeed = engine.GetMaxRoadSpeed(1.0);
            highRpm = config.GetEngineRpmAtSpeed(highSpeed, 1, step);
        } else {
            highRpm = transmission.GetUpshiftRpm(1, step);
            highSpeed = config.GetSpeedAtEngineRpm(highRpm, 1, step);
        }
        double second = 0.0;
        if (auxiliary) {
            const std::uint8_t aux = transmission.GetAuxIndex(1, step);
            second = aux < MAX_AUX_RATIOS ? transmission.m_AuxRatio[aux] : 1.0;
        } else {
            second = config.m_Axles.GetRatio(twoSpeedAxle ? transmission.GetAxleIndex(1, step) : 0);
        }
        SetDouble(transmission.GetTransRatio(1, step), i, TRANS_RATIO);
        SetDouble(second, i, SECOND_RATIO);
        SetDouble(GetTotalReduction(transmission, config.m_Axles, 1, step), i, TOTAL_REDUCTION);
        SetDouble(lowRpm, i, LOW_RPM);
        SetDouble(lowSpeed, i, LOW_SPEED);
        SetDouble(highRpm, i, HIGH_RPM);
        SetDouble(highSpeed, i, HIGH_SPEED);
    }
    for (int i = 0; i + 1 < steps; ++i)
        SetDouble((GetDouble(i, TOTAL_REDUCTION) / GetDouble(i + 1, TOTAL_REDUCTION) - 1.0) * 100.0, i, STEP);
    if (steps > 0)
        SetString(TextOrEmpty(kNotApplicable), steps - 1, STEP);
    m_nHeadingLines = 3;

    SetGearHeadingColumn(*this, config, TA_CENTER);
    const std::string ratio = TextOrEmpty(kRatio);
    SetColumn(TRANS_RATIO, TABLE_COLUMN{{"", "", "", ""}, 13, 5, 2, TA_RIGHT});
    SetColumnHeading(TRANS_RATIO, 0, TextOrEmpty(kTrans));
    SetColumnHeading(TRANS_RATIO, 1, ratio);
    if (auxiliary) {
        SetColumn(SECOND_RATIO, TABLE_COLUMN{{"", "", "", ""}, 13, 5, 2, TA_RIGHT});
        SetColumnHeading(SECOND_RATIO, 0, TextOrEmpty(kAux));
        SetColumnHeading(SECOND_RATIO, 1, ratio);
    } else if (twoSpeedAxle) {
        SetColumn(SECOND_RATIO, TABLE_COLUMN{{"", "", "", ""}, 13, 5, 2, TA_RIGHT});
        SetColumnHeading(SECOND_RATIO, 0, TextOrEmpty(kRear));
        SetColumnHeading(SECOND_RATIO, 1, TextOrEmpty(kAxle));
        SetColumnHeading(SECOND_RATIO, 2, ratio);
    } else {
        SetColumn(SECOND_RATIO, TABLE_COLUMN{{"", "", "", ""}, 13, 0, 0, TA_RIGHT});
    }

    const std::string total = TextOrEmpty(kTotal);
    const std::string reduction = TextOrEmpty(kReduction);
    const std::string speed = TextOrEmpty(kSpeed);
    const std::string rpmLabel = TextOrEmpty(kRpmLabel);
    const std::string mph = english.GetSpeedLabel();
    const std::string kmh = metric.GetSpeedLabel();
    struct Layout {
        std::string lines[3];
        int format;
        int width;
        int spacing;
    };
    const std::string peak = TextOrEmpty(kPeakTorque);
    const std::string shift = TextOrEmpty(kShiftRpm);
    const std::string minimum = TextOrEmpty(kMinimum);
    const std::string maximum = TextOrEmpty(kMaximum);
    const std::string rpm = TextOrEmpty(kRpm);
    const Layout clutched[] = {
        {{total, reduction, ""}, 14, 9, 2}, {{TextOrEmpty(kStep), "", "%"}, 13, 5, 2},
        {{"", "", ""}, 3, 0, 0},            {{peak, speed, mph}, 1, 11, 2},
        {{peak, speed, kmh}, 1, 11, 2},     {{shift, "", rpmLabel}, 3, 9, 2},
        {{shift, speed, mph}, 1, 11, 0},    {{shift, speed, kmh}, 1, 11, 0},
    };
    const Layout converter[] = {
        {{total, reduction, "*"}, 14, 9, 2}, {{"", "", ""}, 13, 0, 0},
        {{minimum, rpm, rpmLabel}, 3, 9, 2}, {{"???", "???", mph}, 1, 11, 2},
        {{minimum, speed, kmh}, 1, 11, 2},   {{maximum, rpm, rpmLabel}, 3, 9, 2},
        {{"???", "???", mph}, 1, 11, 0},     {{maximum, speed, kmh}, 1, 11, 0},
    };
    const Layout* layout = automatic ? converter : clutched;
    for (int c = TOTAL_REDUCTION; c < COLUMN_COUNT; ++c) {
        const Layout& column = layout[c - TOTAL_REDUCTION];
        SetColumn(c, TABLE_COLUMN{{"", "", "", ""}, column.format, column.width, column.spacing, TA_RIGHT});
        for (int line = 2; line >= 0; --line)
            SetColumnHeading(c, line, column.lines[line]);
    }

    m_TrailingLines.push_back("BREAK");
    m_BreakKinds.insert(m_BreakKinds.end(), {BREAK_MARKER, BREAK_BLANK});
    if (automatic) {
        m_TrailingLines.push_back(TextOrEmpty(kConverterFootnote));
        m_TrailingLines.push_back(" ");
    }
}

void COpRangeTable::ConvertUnits()
{
    const CUnitSettings units = DisplayUnitSettings();
    for (int row = 0; row < GetRowCount(); ++row) {
        SetDouble(units.SpeedToDisplay(GetDouble(row, LOW_SPEED)), row, LOW_SPEED_SHOWN);
        SetDouble(units.SpeedToDisplay(GetDouble(row, HIGH_SPEED)), row, HIGH_SPEED_SHOWN);
    }
    SetColumnHeading(LOW_SPEED_SHOWN, 2, units.GetSpeedLabel());
    SetColumnHeading(HIGH_SPEED_SHOWN, 2, units.GetSpeedLabel());
    m_Widths[LOW_SPEED] = 0;
    m_Widths[HIGH_SPEED] = 0;
    m_Widths[LOW_SPEED_SHOWN] = 11;
    m_Widths[HIGH_SPEED_SHOWN] = 11;
}
