/*
 * Lists for each forward gear the engine speed and road speed at the low and the high end of its
 * working range. The constructor does all the work: it fills the rows, then chooses headings and
 * footnotes by the kind of transmission. A clutched gear starts from a known engine speed and an
 * automatic one from a known road speed, and the physics model supplies the other value. Only the
 * speed twins are left for ConvertUnits.
 */
#include "performance/op_range_table.h"

#include "model/config.h"
#include "model/string_ids.h"
#include "performance/result_layout.h"
#include "performance/string_ids.h"

#include <cstdint>
#include <span>
#include <string>

namespace {

enum Column : int {
    // The ratio columns come first and end with RATIO_STEP. LOW_RPM has to come out as 4, because
    // the six layout entries are applied from here on and must end at column 9.
    LOW_RPM = RATIO_STEP + 1,
    LOW_SPEED = 5,
    LOW_SPEED_SHOWN = 6,
    HIGH_RPM = 7,
    HIGH_SPEED = 8,
    HIGH_SPEED_SHOWN = 9,
    COLUMN_COUNT = 10,
};

// Low end of an automatic's gear as a share of the speed at which the gear below shifts up: an
// upshift at 20 mile/h gives 13 mile/h.
constexpr double kAutomaticLowShare = 0.65;

} // namespace

COpRangeTable::COpRangeTable(const CConfig& config)
{
    const CEngine& engine = config.GetEngine();
    const CTransmission& transmission = config.GetTransmission();
    const CUnitSettings english = EnglishUnitSettings();
    const CUnitSettings metric = MetricUnitSettings();
    const double peakTorqueRpm = engine.GetRating().PeakTorqueRPM;
    const int steps = StepCount(config, Direction::Forward);
    const bool automatic = transmission.IsAutomatic();

    SetSize(steps, COLUMN_COUNT);
    for (int i = 0; i < steps; ++i) {
        const auto step = static_cast<std::uint8_t>(i);
        SetRowHeading(i, config.GetGearLabel(Direction::Forward, step));
        double lowSpeed = 0.0;
        double lowRpm = 0.0;
        // With a clutch each gear is taken to start at the peak torque r/min. An automatic's first
        // gear has no upshift before it, so its low end stays at 0 for both values.
        if (!automatic) {
            lowRpm = peakTorqueRpm;
            lowSpeed = config.GetPhysics().GetSpeedAtEngineRpm(peakTorqueRpm, Direction::Forward, step);
        } else if (i > 0) {
            lowSpeed = kAutomaticLowShare *
                       transmission.GetUpshiftSpeed(Direction::Forward, static_cast<std::uint8_t>(i - 1));
            lowRpm = config.GetPhysics().GetEngineRpmAtSpeed(lowSpeed, Direction::Forward, step);
        }
        const GearEnd high = GearUpperEnd(config, i);
        SetRatioCells(*this, i, config, step);
        SetDouble(lowRpm, i, LOW_RPM);
        SetDouble(lowSpeed, i, LOW_SPEED);
        SetDouble(high.rpm, i, HIGH_RPM);
        SetDouble(high.speed, i, HIGH_SPEED);
    }
    // The top gear has no higher gear to step to, so its step cells get this text once the loop
    // has filled the row.
    SetStepCells(*this, steps - 1, TextOrEmpty(IDS_NOT_APPLICABLE));
    m_nHeadingLines = 3;

    SetGearHeadingColumn(*this, config, TA_CENTER);
    SetRatioColumns(*this, config, TextOrEmpty);

    const std::string speed = TextOrEmpty(IDS_SPEED_HEADING);
    const std::string rpmLabel = TextOrEmpty(IDS_RPM_LABEL);
    const std::string mph = english.GetSpeedLabel();
    const std::string kmh = metric.GetSpeedLabel();
    const std::string peak = TextOrEmpty(IDS_PEAK_TORQUE);
    const std::string shift = TextOrEmpty(IDS_SHIFT_RPM);
    const std::string minimum = TextOrEmpty(IDS_MINIMUM);
    const std::string maximum = TextOrEmpty(IDS_MAXIMUM);
    const std::string rpm = TextOrEmpty(IDS_RPM_HEADING);
    // The low r/min has width 0 because it is the same peak torque r/min in every row.
    const ColumnLayout clutched[] = {
        {{"", "", ""}, 3, 0, 0},          {{peak, speed, mph}, 1, 11, 2},  {{peak, speed, kmh}, 1, 11, 2},
        {{shift, "", rpmLabel}, 3, 9, 2}, {{shift, speed, mph}, 1, 11, 0}, {{shift, speed, kmh}, 1, 11, 0},
    };
    const ColumnLayout converter[] = {
        {{minimum, rpm, rpmLabel}, 3, 9, 2}, {{"???", "???", mph}, 1, 11, 2},
        {{minimum, speed, kmh}, 1, 11, 2},   {{maximum, rpm, rpmLabel}, 3, 9, 2},
        {{"???", "???", mph}, 1, 11, 0},     {{maximum, speed, kmh}, 1, 11, 0},
    };
    SetColumnLayouts(*this, LOW_RPM, automatic ? std::span<const ColumnLayout>(converter) : clutched);

    m_TrailingLines.push_back("BREAK");
    m_BreakKinds.insert(m_BreakKinds.end(), {BREAK_MARKER, BREAK_BLANK});
    if (automatic) {
        m_TrailingLines.push_back(TextOrEmpty(IDS_CONVERTER_FOOTNOTE));
        m_TrailingLines.push_back(" ");
    }
}

void COpRangeTable::ConvertUnits()
{
    ConvertSpeedTwins(*this, {LOW_SPEED, HIGH_SPEED}, 11);
}

void COpRangeTable::PrepareForDisplay(const CConfig& /*config*/)
{
    // There are no notes to rebuild here, so the configuration is not needed.
    ConvertUnits();
}
