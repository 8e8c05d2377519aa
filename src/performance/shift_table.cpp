/*
 * Computes the shift schedule, with one row per forward step giving its ratios and its downshift
 * and upshift points. The constructor checks the configuration, fills the rows in mile/h, derives
 * the chart lines and lays out headings and trailing lines. PrepareForDisplay then converts the
 * speeds and rewrites the notes, both in the current user's units, and can be repeated because the
 * internal speed columns are not changed. GearUpperEnd supplies the upper end of a step to both
 * the rows and the chart lines, which keeps them in agreement.
 */
#include "performance/shift_table.h"

#include "foundation/engine_constants.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/string_ids.h"
#include "performance/result_layout.h"
#include "performance/string_ids.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

enum Column : int {
    // The shift columns start right after the four ratio columns, at 4. Each SHOWN column is the
    // display twin of the speed column before it, and the layout list in the constructor follows
    // this same order.
    DOWN_RPM = RATIO_STEP + 1,
    DOWN_SPEED = 5,
    DOWN_SPEED_SHOWN = 6,
    UP_RPM = 7,
    UP_SPEED = 8,
    UP_SPEED_SHOWN = 9,
    COLUMN_COUNT = 10,
};

constexpr std::size_t kNoteBytes = 79;

} // namespace

CShiftTable::CShiftTable(const CConfig& config)
{
    // These checks come before any cell is filled, since the rows need gear steps, engine limits
    // and axle ratios. Zero forward steps is refused too, because forward - 1 serves as the top
    // step's index below.
    if (config.GetStatus(COMPONENT_TRANSMISSION) == STATUS_NOT_SET ||
        StepCount(config, Direction::Forward) == 0)
        throw std::runtime_error("No transmission data");
    if (config.GetStatus(COMPONENT_ENGINE) == STATUS_NOT_SET)
        throw std::runtime_error("No engin data");
    if (config.GetStatus(COMPONENT_AXLES) == STATUS_NOT_SET)
        throw std::runtime_error("No axle data");

    const CTransmission& transmission = config.GetTransmission();
    const CEngine& engine = config.GetEngine();
    const int forward = StepCount(config, Direction::Forward);
    const bool automatic = transmission.IsAutomatic();
    const CUnitSettings english = EnglishUnitSettings();
    const CUnitSettings metric = MetricUnitSettings();
    const std::string notApplicable = LoadStringOrThrow(IDS_NOT_APPLICABLE);

    // Row 0 is the break row, so step g stands in row g + 1 and the top step in row forward.
    SetSize(forward + 1, COLUMN_COUNT);
    SetBreakRow(*this, 0, {BREAK_MARKER, BREAK_BLANK});
    for (int g = 0; g < forward; ++g) {
        const auto step = static_cast<std::uint8_t>(g);
        const int row = g + 1;
        SetRowHeading(row, config.GetGearLabel(Direction::Forward, step));
        SetRatioCells(*this, row, config, step);
        if (g == 0) {
            // Nothing lies below the first step to shift down to. These are text cells, which
            // ConvertTwin copies as text instead of converting.
            SetString(notApplicable, row, DOWN_RPM);
            SetString(notApplicable, row, DOWN_SPEED);
        } else {
            const double down = transmission.GetDownshiftRpm(Direction::Forward, step);
            SetDouble(down, row, DOWN_RPM);
            SetDouble(config.GetPhysics().GetSpeedAtEngineRpm(down, Direction::Forward, step), row,
                      DOWN_SPEED);
        }
        const GearEnd up = GearUpperEnd(config, g);
        SetDouble(up.rpm, row, UP_RPM);
        SetDouble(up.speed, row, UP_SPEED);
    }
    BuildShiftLines(config);
    SetStepCells(*this, forward, notApplicable);
    // The road speed in the top step at which the engine turns at its peak-torque r/min.
    m_PeakTorqueSpeed = config.GetPhysics().GetSpeedAtEngineRpm(
        engine.GetRating().PeakTorqueRPM, Direction::Forward, static_cast<std::uint8_t>(forward - 1));

    m_nHeadingLines = 3;
    SetRatioColumns(*this, config, LoadStringOrThrow);
    const std::string speed = LoadStringOrThrow(IDS_SPEED_HEADING);
    const std::string rpm = LoadStringOrThrow(IDS_RPM_HEADING);
    const std::string rpmLabel = LoadStringOrThrow(IDS_RPM_LABEL);
    const std::string downShift = LoadStringOrThrow(IDS_DOWN_SHIFT);
    const std::string upShift = LoadStringOrThrow(IDS_UP_SHIFT);
    // The SHOWN columns have headings here but no values yet; ConvertUnits fills them, puts the
    // user's unit over them and hides the internal columns.
    const ColumnLayout layouts[] = {
        {{"???", rpm, rpmLabel}, 3, 9, 2},
        {{downShift, automatic ? "???" : speed, english.GetSpeedLabel()}, 1, 9, 0},
        {{downShift, speed, metric.GetSpeedLabel()}, 1, 9, 0},
        {{"???", rpm, rpmLabel}, 3, 9, 2},
        {{upShift, automatic ? "???" : speed, english.GetSpeedLabel()}, 1, 9, 0},
        {{upShift, speed, metric.GetSpeedLabel()}, 1, 9, 0},
    };
    SetColumnLayouts(*this, DOWN_RPM, layouts);
    SetGearHeadingColumn(*this, config, TA_CENTER);

    // This line must stay first in m_TrailingLines: AddProgressiveNotes cuts the list back to it
    // before adding its own lines.
    m_TrailingLines.push_back("BREAK");
    m_BreakKinds.insert(m_BreakKinds.end(), {BREAK_MARKER, BREAK_BLANK});
    if (automatic) {
        m_TrailingLines.push_back(LoadStringOrThrow(IDS_CONVERTER_FOOTNOTE));
        m_TrailingLines.push_back(" ");
    }
    AddSpeedNotes(config);
}

// Each step adds two points to each line, its lower end and then its upper end, so step g owns
// entries 2g and 2g + 1, and the r/min and speed lists match index by index.
void CShiftTable::BuildShiftLines(const CConfig& config)
{
    const CTransmission& transmission = config.GetTransmission();
    m_UpshiftLineRpm.clear();
    m_UpshiftLineSpeed.clear();
    m_DownshiftLineRpm.clear();
    m_DownshiftLineSpeed.clear();
    const int forward = transmission.GetStepCount(Direction::Forward);
    double left = 0.0; // mile/h at which the step below was left
    for (int g = 0; g < forward; ++g) {
        const auto step = static_cast<std::uint8_t>(g);
        const bool top = g == forward - 1;
        // A step starts at the speed where the one below ended. If step 0 ends at 10 mile/h, step
        // 1 begins at 10 mile/h with the r/min of its own gearing, which draws the drop in engine
        // speed at the shift.
        m_UpshiftLineRpm.push_back(config.GetPhysics().GetEngineRpmAtSpeed(left, Direction::Forward, step));
        m_UpshiftLineSpeed.push_back(left);
        const GearEnd end = GearUpperEnd(config, g);
        m_UpshiftLineRpm.push_back(end.rpm);
        m_UpshiftLineSpeed.push_back(end.speed);
        left = end.speed;

        const double downRpm = g > 0 ? transmission.GetDownshiftRpm(Direction::Forward, step) : 0.0;
        // The upper end of the downshift line is the speed at which the next step shifts down into
        // this one. The top step has none above it, so its line runs to its own end speed.
        double nextDown = end.speed;
        if (!top) {
            const auto next = static_cast<std::uint8_t>(g + 1);
            nextDown = config.GetPhysics().GetSpeedAtEngineRpm(
                transmission.GetDownshiftRpm(Direction::Forward, next), Direction::Forward, next);
        }
        m_DownshiftLineRpm.push_back(downRpm);
        m_DownshiftLineRpm.push_back(
            config.GetPhysics().GetEngineRpmAtSpeed(nextDown, Direction::Forward, step));
        m_DownshiftLineSpeed.push_back(
            config.GetPhysics().GetSpeedAtEngineRpm(downRpm, Direction::Forward, step));
        m_DownshiftLineSpeed.push_back(nextDown);
    }
}

void CShiftTable::AddSpeedNotes(const CConfig& config)
{
    const CUnitSettings units = DisplayUnitSettings();
    const CTransmission& transmission = config.GetTransmission();
    if (transmission.GetShiftSchedule() == SHIFT_PROGRESSIVE)
        AddProgressiveNotes(config);
    const std::string rpmLabel = LoadStringOrThrow(IDS_RPM_LABEL);
    const std::string speedLabel = units.GetSpeedLabel();
    const double limit = config.GetEngine().GetSpeedLimit(1.0);
    const int forward = StepCount(config, Direction::Forward);
    // Clearing first lets the notes be rebuilt for each display without piling up.
    m_Notes.clear();
    // With no forward step, forward - 1 would wrap to 255 as a step index.
    if (forward == 0)
        return;
    const double rpm = config.GetPhysics().GetEngineRpmAtSpeed(limit, Direction::Forward,
                                                               static_cast<std::uint8_t>(forward - 1));
    auto addNote = [&](const std::string& note) { m_Notes.push_back(LimitNote(note, kNoteBytes)); };
    addNote(FormatText(IDS_SPEED_LIMIT_RPM_NOTE, units.SpeedToDisplay(limit), speedLabel.c_str(), rpm,
                       rpmLabel.c_str()));
    // The notes that follow give the clutch engagement speed in first gear, which an automatic
    // does without.
    if (transmission.IsAutomatic())
        return;
    // Adds one note with the direction's first ratio and the road speed at which that gear turns
    // the engine at CLUTCH_ENGAGE_RPM.
    auto engagement = [&](FormatId id, Direction direction) {
        addNote(FormatText(
            id, transmission.GetTransRatio(direction, 0), static_cast<int>(CLUTCH_ENGAGE_RPM),
            rpmLabel.c_str(),
            units.SpeedToDisplay(config.GetPhysics().GetSpeedAtEngineRpm(CLUTCH_ENGAGE_RPM, direction, 0)),
            speedLabel.c_str()));
    };
    // A transmission without reverse gears has no first reverse ratio to name.
    if (StepCount(config, Direction::Reverse) > 0)
        engagement(IDS_REVERSE_ENGAGEMENT, Direction::Reverse);
    engagement(IDS_FORWARD_ENGAGEMENT, Direction::Forward);
}

void CShiftTable::AddProgressiveNotes(const CConfig& config)
{
    const CTransmission& transmission = config.GetTransmission();
    // Keeps just the leading "BREAK" line, so lines from an earlier call are replaced and not
    // repeated.
    if (m_TrailingLines.size() > 1)
        m_TrailingLines.resize(1);
    m_TrailingLines.push_back(LoadStringOrThrow(IDS_PROGRESSIVE_SHIFTING));
    m_TrailingLines.push_back(LoadStringOrThrow(IDS_LOW_GEARS) + " " +
                              transmission.FormatProgressiveLowRpm());
    m_TrailingLines.push_back(LoadStringOrThrow(IDS_MID_GEARS) + " " +
                              transmission.FormatProgressiveMidRpm());
    m_TrailingLines.push_back(LoadStringOrThrow(IDS_HIGH_GEARS) + " " +
                              transmission.FormatProgressiveHighRpm());
    m_TrailingLines.push_back(" ");
}

// Works cell by cell through ConvertTwin because the first step's downshift speed is text; where a
// row has no cell, as may be so in a break row, the twin is left alone.
void CShiftTable::ConvertUnits()
{
    const CUnitSettings units = DisplayUnitSettings();
    auto toDisplay = [&](double mph) { return units.SpeedToDisplay(mph); };
    for (int row = 0; row < GetRowCount(); ++row) {
        ConvertTwin(*this, row, DOWN_SPEED, DOWN_SPEED_SHOWN, toDisplay);
        ConvertTwin(*this, row, UP_SPEED, UP_SPEED_SHOWN, toDisplay);
    }
    SetColumnHeading(DOWN_SPEED_SHOWN, 2, units.GetSpeedLabel());
    SetColumnHeading(UP_SPEED_SHOWN, 2, units.GetSpeedLabel());
    // Width 0 hides the mile/h columns, which remain the source for the next conversion.
    m_Widths[DOWN_SPEED] = 0;
    m_Widths[UP_SPEED] = 0;
    m_Widths[DOWN_SPEED_SHOWN] = 9;
    m_Widths[UP_SPEED_SHOWN] = 9;
}

void CShiftTable::PrepareForDisplay(const CConfig& config)
{
    // The two passes do not depend on each other's output, but each reads the user's units afresh,
    // so both must run after a change of units.
    ConvertUnits();
    AddSpeedNotes(config);
}
