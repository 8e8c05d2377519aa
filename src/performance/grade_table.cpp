/*
 * Builds one table row per gear step from the physics model, then rewrites some cells for the
 * highest reachable speed. The constructor sizes the table, fills the reverse, forward and cruise
 * rows through FillGearRow, sets the headings and ends with AddNotes. AddNotes writes the notes
 * and also overwrites upshift cells, so the rows must exist before it runs. Row positions are
 * worked out from the step counts in the constructor and again in AddNotes, and the two must
 * agree.
 */
#include "performance/grade_table.h"

#include "foundation/format.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/string_ids.h"
#include "performance/result_layout.h"
#include "performance/string_ids.h"
#include "performance/top_speed_search.h"

#include <cstdint>
#include <string>

namespace {

// The layouts in the constructor list their entries in this order, each shown speed directly after
// its internal column.
enum Column : int {
    ENTRY_RPM = 0,
    ENTRY_SPEED = 1,
    ENTRY_SPEED_SHOWN = 2,
    ENTRY_GRADE = 3,
    SHIFT_RPM = 4,
    SHIFT_SPEED = 5,
    SHIFT_SPEED_SHOWN = 6,
    SHIFT_GRADE = 7,
    COLUMN_COUNT = 8,
};

constexpr std::size_t kNoteBytes = 99;

// The cruise section needs the two highest forward steps.
bool HasCruiseRows(const CConfig& config)
{
    // With a cruise rating but a single forward step, AddNotes still writes cruise notes although
    // the table has no cruise rows.
    return HasCruiseRating(config.GetEngine()) && StepCount(config, Direction::Forward) >= 2;
}

// Fills one row from the step's entry point and its upshift point. The cruise flag reaches the
// entry values and both gradeabilities, but not the upshift r/min or speed, so a cruise row starts
// out with the same shift point as the ordinary row of that step.
void FillGearRow(CDataTable& table, const CConfig& config, int row, int step, Direction direction,
                 bool cruise)
{
    const auto g = static_cast<std::uint8_t>(step);
    table.SetRowHeading(row, config.GetGearLabel(direction, g));
    double entrySpeed = CGradeability(config.GetPhysics()).GetGearStartSpeed(direction, g, cruise);
    const double entryRpm = CGradeability(config.GetPhysics()).GetGearStartRpm(direction, g, cruise);
    const double shiftRpm = config.GetTransmission().GetUpshiftRpm(direction, g);
    double shiftSpeed = config.GetPhysics().GetSpeedAtEngineRpm(shiftRpm, direction, g);
    const double shiftGrade =
        CGradeability(config.GetPhysics()).GetGradeability(shiftSpeed, shiftRpm, direction, g, cruise);
    const double entryGrade =
        CGradeability(config.GetPhysics()).GetGearStartGradeability(direction, g, cruise);
    // Reverse speeds are negative; a speed of 0 stays 0.0 rather than -0.0.
    if (direction == Direction::Reverse) {
        // The sign is turned only after the upshift gradeability has been computed from the speed
        // as the physics gives it.
        entrySpeed = 0.0 - entrySpeed;
        shiftSpeed = 0.0 - shiftSpeed;
    }
    table.SetDouble(entryRpm, row, ENTRY_RPM);
    table.SetDouble(entryGrade, row, ENTRY_GRADE);
    table.SetDouble(entrySpeed, row, ENTRY_SPEED);
    table.SetDouble(shiftRpm, row, SHIFT_RPM);
    table.SetDouble(shiftGrade, row, SHIFT_GRADE);
    table.SetDouble(shiftSpeed, row, SHIFT_SPEED);
}

} // namespace

CGradeTable::CGradeTable(const CConfig& config)
{
    const int reverse = StepCount(config, Direction::Reverse);
    const int forward = StepCount(config, Direction::Forward);
    const bool automatic = config.IsAutomatic();
    const bool cruiseRows = HasCruiseRows(config);
    const CUnitSettings units = DisplayUnitSettings();
    const CUnitSettings english = EnglishUnitSettings();

    // With 2 reverse and 10 forward steps, rows 0 and 1 are reverse, 2 the break, 3 to 12 forward,
    // 13 the cruise heading, 14 and 15 cruise: 2 + 10 + 4 = 16. Without cruise rows the table ends
    // at row 12.
    SetSize(reverse + forward + (cruiseRows ? 4 : 1), COLUMN_COUNT);
    m_nHeadingLines = 3;
    for (int r = 0; r < reverse; ++r)
        FillGearRow(*this, config, r, r, Direction::Reverse, false);
    SetBreakRow(*this, reverse, {BREAK_MARKER, BREAK_BLANK});
    for (int f = 0; f < forward; ++f)
        FillGearRow(*this, config, reverse + 1 + f, f, Direction::Forward, false);
    if (cruiseRows) {
        SetBreakRow(*this, reverse + forward + 1, {BREAK_MARKER, BREAK_CRUISE_POWER});
        FillGearRow(*this, config, reverse + forward + 2, forward - 2, Direction::Forward, true);
        FillGearRow(*this, config, reverse + forward + 3, forward - 1, Direction::Forward, true);
    }

    // Loaded for automatics too, so a missing text stops the construction of either kind of table.
    const std::string clutched = LoadStringOrThrow(IDS_CLUTCHED_ENTRY);
    const std::string speed = TextOrEmpty(IDS_SPEED_HEADING);
    const std::string rpm = TextOrEmpty(IDS_RPM_LABEL);
    const std::string grade = TextOrEmpty(IDS_GRADEABILITY_SHORT);
    const std::string shift = TextOrEmpty(IDS_SHIFT_RPM);
    const std::string minimum = TextOrEmpty(IDS_MINIMUM);
    const std::string maximum = TextOrEmpty(IDS_MAXIMUM);
    const ColumnLayout automaticLayout[COLUMN_COUNT] = {
        {{minimum, TextOrEmpty(IDS_RPM_FIRST_NOTE), rpm}, 3, 9, 2},
        {{"", speed, ""}, 1, 11, 2},
        {{"", speed, ""}, 1, 11, 2},
        {{TextOrEmpty(IDS_MIN_RPM), grade, "%"}, 0, 11, 2},
        {{maximum, TextOrEmpty(IDS_RPM_SECOND_NOTE), rpm}, 3, 9, 2},
        {{maximum, speed, ""}, 1, 11, 2},
        {{maximum, speed, ""}, 1, 11, 2},
        {{TextOrEmpty(IDS_MAX_RPM), grade, "%"}, 0, 11, 0},
    };
    // Entry r/min gets width 0 here: its cells are filled all the same, but a clutched vehicle
    // does not show them.
    const ColumnLayout clutchedLayout[COLUMN_COUNT] = {
        {{"", "", ""}, 3, 0, 0},           {{clutched, speed, ""}, 1, 11, 2},
        {{clutched, speed, ""}, 1, 11, 2}, {{clutched, grade, "%"}, 0, 11, 2},
        {{shift, "", rpm}, 3, 9, 2},       {{shift, speed, ""}, 1, 11, 2},
        {{shift, speed, ""}, 1, 11, 2},    {{shift, grade, "%"}, 0, 11, 0},
    };
    SetColumnLayouts(*this, ENTRY_RPM, automatic ? automaticLayout : clutchedLayout);
    SetGearHeadingColumn(*this, config, TA_CENTER);
    // The unit labels must follow SetColumnLayouts, whose entries leave the third heading line of
    // the speed columns blank.
    SetColumnHeading(ENTRY_SPEED, 2, english.GetSpeedLabel());
    SetColumnHeading(SHIFT_SPEED, 2, english.GetSpeedLabel());
    SetColumnHeading(ENTRY_SPEED_SHOWN, 2, units.GetSpeedLabel());
    SetColumnHeading(SHIFT_SPEED_SHOWN, 2, units.GetSpeedLabel());

    m_TrailingLines.push_back("BREAK");
    m_BreakKinds.push_back(BREAK_BLANK);
    if (config.IsAutomatic()) {
        m_TrailingLines.push_back(TextOrEmpty(IDS_MINIMUM_RPM_FOOTNOTE));
        m_TrailingLines.push_back(TextOrEmpty(IDS_MAXIMUM_RPM_FOOTNOTE));
        m_TrailingLines.push_back(" ");
    }
    AddNotes(config);
}

void CGradeTable::AddNotes(const CConfig& config)
{
    const CUnitSettings units = DisplayUnitSettings();
    // Cleared before the early return, so a rebuild does not repeat notes and a vehicle without
    // forward steps has none.
    m_Notes.clear();
    const int forward = StepCount(config, Direction::Forward);
    if (forward == 0)
        return;
    const CEngine& engine = config.GetEngine();
    const std::string rpmLabel = TextOrEmpty(IDS_RPM_LABEL);
    const std::string speedLabel = units.GetSpeedLabel();
    const int top = forward - 1;
    const auto topStep = static_cast<std::uint8_t>(top);
    const int reverse = StepCount(config, Direction::Reverse);
    auto addNote = [&](const std::string& note) { m_Notes.push_back(LimitNote(note, kNoteBytes)); };

    const int passes = HasCruiseRating(engine) ? 2 : 1;
    // Pass 0 takes the speed limit and the full rating, pass 1 the cruise speed and the cruise
    // rating; pass itself serves as the cruise flag of GetGradeability.
    for (int pass = 0; pass < passes; ++pass) {
        if (pass == 1)
            addNote(TextOrEmpty(IDS_CRUISE_POWER));
        const double speed = pass == 0 ? engine.GetMaxRoadSpeed(1.0) : engine.GetCruiseSpeed(1.0);
        const double rpm = config.GetPhysics().GetEngineRpmAtSpeed(speed, Direction::Forward, topStep);
        if (!EngineRunsAt(engine, rpm)) {
            addNote(UnattainableSpeedNote(
                pass == 0 ? UnattainableSpeed::SpeedLimit : UnattainableSpeed::Cruise, units, speed, rpm));
        } else {
            addNote(FormatText(pass == 0 ? IDS_GRADE_AT_LIMIT : IDS_GRADE_AT_CRUISE,
                               units.SpeedToDisplay(speed), speedLabel.c_str(), rpm, rpmLabel.c_str(),
                               CGradeability(config.GetPhysics())
                                   .GetGradeability(speed, rpm, Direction::Forward, topStep, pass)));
        }

        const MaximumSpeed maximum = FindMaximumSpeed(config, pass == 1);
        if (!maximum.Found())
            continue;
        // When the highest speed is reached in a lower step, the note gives the r/min the engine
        // would turn in the top step at that speed, and no row is marked.
        if (maximum.step != top) {
            addNote(UnattainableSpeedNote(
                UnattainableSpeed::Maximum, units, maximum.speed,
                config.GetPhysics().GetEngineRpmAtSpeed(maximum.speed, Direction::Forward, topStep)));
            continue;
        }
        addNote(FormatText(IDS_GRADE_AT_MAXIMUM, units.SpeedToDisplay(maximum.speed), speedLabel.c_str(),
                           maximum.rpm, rpmLabel.c_str()));
        // Each pass marks its own row: the top forward step, or its cruise row.
        const int row = pass == 0 ? reverse + forward : reverse + forward + 3;
        // With 1 reverse and 1 forward step the cruise row would be 1 + 1 + 3 = 5, in a table of
        // only 3 rows.
        if (pass == 1 && !HasCruiseRows(config))
            continue;
        SetDouble(maximum.rpm, row, SHIFT_RPM);
        SetDouble(maximum.speed, row, SHIFT_SPEED);
        SetDouble(0.0, row, SHIFT_GRADE);
    }
}

void CGradeTable::ConvertUnits()
{
    ConvertSpeedTwins(*this, {ENTRY_SPEED, SHIFT_SPEED}, 11);
}

void CGradeTable::PrepareForDisplay(const CConfig& config)
{
    // The constructor has already run AddNotes, so even the first unit pass finds the marked
    // maximum speed in the upshift column.
    ConvertUnits();
    AddNotes(config);
}
