/*
 * Simulates a run from the start up through the forward gears and tabulates speed, r/min, time,
 * distance and acceleration. The constructor calls Calculate(), which works in mile/h, miles and
 * seconds and adds a row per speed step and per upshift, and then sets the headings.
 * PrepareForDisplay() later derives the columns in the user's units, and the notes under the
 * table, from those rows. The English columns stay the source for every conversion.
 */
#include "performance/acceleration_table.h"

#include "foundation/engine_constants.h"
#include "foundation/format.h"
#include "foundation/string_table.h"
#include "foundation/units.h"
#include "model/config.h"
#include "model/string_ids.h"
#include "performance/gear_label.h"
#include "performance/result_layout.h"
#include "performance/string_ids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// The columns named _SHOWN are filled by ConvertUnits() from their English partners,
// SHORT_DISTANCE_SHOWN and DISTANCE_SHOWN both from MILES. The order must match the columns[] list
// in the constructor.
enum Column : int {
    SPEED = 0,
    SPEED_SHOWN = 1,
    RPM = 2,
    TIME = 3,
    FEET = 4,
    SHORT_DISTANCE_SHOWN = 5,
    MILES = 6,
    DISTANCE_SHOWN = 7,
    ACCELERATION = 8,
    ACCELERATION_SHOWN = 9,
    COLUMN_COUNT = 10,
};

constexpr double kMaxAcceleration = 50.0; // mile/h per s
constexpr double kMaxTime = 999.0;        // s
constexpr double kStartRpmStep = 100.0;
// A step adds at least one mile/h and a row at most 50 mile/h per s over at
// least 1/50 s, so a run of 999 s takes far fewer steps; this only bounds a
// run whose physics give no number.
constexpr int kMaxSteps = 100000;
constexpr std::array<int, 4> kNoteMarks = {10, 20, 30, 40}; // mile/h

// A gear past the last one gets an empty label, as the constructor calls this before Calculate()
// has checked the start gear. The first block takes over row 0; later ones are appended.
void AddGearBlock(CDataTable& table, const CConfig& config, int gear, bool first)
{
    const std::string label = gear < StepCount(config, Direction::Forward)
                                  ? FormatGearLabel(Direction::Forward, gear, config)
                                  : std::string();
    if (first)
        SetBreakRow(table, 0, {BREAK_BLOCK});
    else
        AddBreakRow(table, {BREAK_MARKER, BREAK_BLOCK});
    AddBlockLines(table, {" ", label, " "});
}

void SetDistance(CDataTable& table, int row, double miles)
{
    table.SetDouble(miles, row, MILES);
    table.SetDouble(FEET_PER_MILE * miles, row, FEET);
}

} // namespace

int CAccelerationTable::GetStartGear(const CConfig& config)
{
    return config.GetTransmission().GetLaunchStep();
}

CAccelerationTable::CAccelerationTable(const CConfig& config)
{
    // Row 0 becomes the first gear's heading and row 1 the start of the run, which Calculate()
    // addresses by number, so both must exist before it is called.
    SetSize(1, COLUMN_COUNT);
    AddRow();
    AddGearBlock(*this, config, GetStartGear(config), true);
    Calculate(config);

    const CUnitSettings english = EnglishUnitSettings();
    const CUnitSettings shown = DisplayUnitSettings();
    const std::string speed = LoadStringOrThrow(IDS_SPEED_HEADING);
    const std::string distance = LoadStringOrThrow(IDS_DISTANCE_HEADING);
    const std::string acceleration = LoadStringOrThrow(IDS_ACCELERATION_HEADING);
    const ColumnLayout columns[COLUMN_COUNT] = {
        {{speed, english.GetSpeedLabel(), ""}, 1, 6, 2},
        {{speed, shown.GetSpeedLabel(), ""}, 1, 6, 2},
        {{LoadStringOrThrow(IDS_ENGINE_RPM_HEADING), LoadStringOrThrow(IDS_RPM_LABEL), ""}, 3, 10, 2},
        {{LoadStringOrThrow(IDS_TIME_HEADING), "s", ""}, 7, 6, 2},
        {{distance, english.GetLengthLabel(), ""}, 8, 8, 2},
        {{distance, shown.GetLengthLabel(), ""}, 8, 8, 2},
        {{distance, english.GetDistanceLabel(), ""}, 9, 8, 2},
        {{distance, shown.GetDistanceLabel(), ""}, 9, 8, 2},
        {{acceleration, english.GetSpeedLabel() + "/s", ""}, 10, 12, 0},
        {{acceleration, shown.GetSpeedLabel() + "/s", ""}, 10, 12, 0},
    };
    SetColumnLayouts(*this, SPEED, columns);
    m_nHeadingLines = 2;
    m_TrailingLines.push_back("BREAK");
    m_BreakKinds.insert(m_BreakKinds.end(), {BREAK_MARKER, BREAK_BLANK});
}

void CAccelerationTable::Calculate(const CConfig& config)
{
    const CTransmission& transmission = config.GetTransmission();
    const CEngine& engine = config.GetEngine();
    const int gears = StepCount(config, Direction::Forward);
    const bool automatic = transmission.IsAutomatic();
    int gear = GetStartGear(config);
    if (gear >= gears)
        return;
    // Reads gear by reference, so after an upshift each call below is about the new gear.
    auto step = [&] { return static_cast<std::uint8_t>(gear); };
    const double roadLimit = engine.GetMaxRoadSpeed(1.0);
    const bool cruiseInTopGear = engine.GetCruiseControl() != 0 && HasCruiseRating(engine);
    double upRpm = transmission.GetUpshiftRpm(Direction::Forward, step());

    // Start: the lowest r/min, raised in steps of 100 until the engine has
    // power to spare, but never past the upshift.
    double speed = 0.0;
    double rpm = config.GetPhysics().GetConverterStallRpm();
    if (!automatic) {
        // A manual box starts with the clutch engaged, so its first row already has a speed; an
        // automatic starts from zero at the converter's stall r/min.
        rpm = CLUTCH_ENGAGE_RPM;
        speed = config.GetPhysics().GetSpeedAtEngineRpm(rpm, Direction::Forward, step());
    }
    // Through a converter at rest no power reaches the wheels, only force: the
    // start is judged by the net force there, as the acceleration is.
    const bool converterStart = (transmission.GetGearFlags(Direction::Forward, step()) & GEAR_CONVERTER) != 0;
    auto cannotStart = [&](double reserve) {
        return converterStart
                   ? config.GetPhysics().GetNetForce(speed, rpm, Direction::Forward, step(), false) < 0.0
                   : reserve < 0.0;
    };
    double reserve = config.GetPhysics().GetReservePower(speed, rpm, Direction::Forward, step(), false);
    while (cannotStart(reserve)) {
        rpm += kStartRpmStep;
        // Written as a negation so that a value that is not a number ends the search too. The
        // acceleration tests below do the same, and they also keep zero out of the divisions.
        if (!(rpm <= upRpm))
            return;
        speed = config.GetPhysics().GetSpeedAtEngineRpm(rpm, Direction::Forward, step());
        reserve = config.GetPhysics().GetReservePower(speed, rpm, Direction::Forward, step(), false);
    }
    SetDouble(speed, 1, SPEED);
    double a = config.GetPhysics().GetAcceleration(reserve, speed, rpm, Direction::Forward, step());
    if (!(a > 0.0))
        return;
    a = std::min(a, kMaxAcceleration);
    SetDouble(a, 1, ACCELERATION);
    // The start row counts as reached from rest at constant acceleration: 3 mile/h at 2 mile/h per
    // s takes 1.5 s and 0.5 * 2 * 1.5 * 1.5 / 3600 = 0.000625 mile, or 3.3 ft.
    double t = speed / a;
    double d = 0.5 * a * t * t / SECONDS_PER_HOUR;
    SetDouble(t, 1, TIME);
    SetDistance(*this, 1, d);
    SetDouble(config.GetPhysics().GetEngineRpmAtSpeed(speed, Direction::Forward, step()), 1, RPM);
    double previous = speed;

    // previous, t and d are the speed, time and distance at the end of the last row. The run ends
    // when the gears run out, power or acceleration fails, the road limit is passed or the time
    // would exceed kMaxTime; the step that breaks a limit gets no row.
    for (int steps = 0; gear < gears && steps < kMaxSteps; ++steps) {
        // The next whole mile/h: 12.4 gives 13, and the small addend takes 12 on to 13 instead of
        // leaving it where it is. It also spares a tiny step from 12.99995, which goes to 14.
        double v = std::ceil(previous + 0.0001);
        // A speed step without a row is merged with the next one: the step of
        // two units runs to the next even speed.
        if (!IsSweepRowSpeed(v, engine))
            v += 1.0;
        double rpmRow = config.GetPhysics().GetEngineRpmAtSpeed(v, Direction::Forward, step());
        // Changes the r/min shown and compared with the upshift; the power below is still taken at
        // rpmMid.
        if (gear == gears - 1 && cruiseInTopGear)
            rpmRow = engine.GetCruiseRating().PeakTorqueRPM;
        // Cuts the step off at the upshift: if the gear reaches upRpm at 17.4 mile/h, a step from
        // 17 to 18 ends at 17.4.
        if (rpmRow > upRpm) {
            rpmRow = upRpm;
            v = config.GetPhysics().GetSpeedAtEngineRpm(upRpm, Direction::Forward, step());
            // Keeps the step, and so dt, positive when the speed is already less than one mile/h
            // beyond the upshift: 10.3 against 10.0 becomes 9.3, a step of 0.7.
            if (previous > v)
                previous -= 1.0;
        }
        // The acceleration at the middle speed stands for the whole step.
        const double vMid = (v + previous) / 2.0;
        const double rpmMid = config.GetPhysics().GetEngineRpmAtSpeed(vMid, Direction::Forward, step());
        const double reserveMid =
            config.GetPhysics().GetReservePower(vMid, rpmMid, Direction::Forward, step(), false);
        if (reserveMid < 0.0 || v > roadLimit)
            break;
        a = config.GetPhysics().GetAcceleration(reserveMid, vMid, rpmMid, Direction::Forward, step());
        if (!(a > 0.0))
            break;
        a = std::min(a, kMaxAcceleration);
        // From 20 to 21 mile/h at 2 mile/h per s, dt is 0.5 s and dd is (20 * 0.5 + 0.5 * 2 *
        // 0.25) / 3600 = 0.00285 mile, about 15 ft.
        const double dt = (v - previous) / a;
        if (t + dt > kMaxTime)
            break;
        const double dd = (previous * dt + 0.5 * a * dt * dt) / SECONDS_PER_HOUR;
        const int row = AddRow() - 1;
        SetDouble(rpmRow, row, RPM);
        SetDouble(v, row, SPEED);
        SetDouble(a, row, ACCELERATION);
        SetDouble(t + dt, row, TIME);
        SetDistance(*this, row, d + dd);
        d += dd;
        t += dt;
        previous = v;
        // Below the upshift the gear is held. A step cut off above has rpmRow equal to upRpm and
        // goes on to the shift.
        if (rpmRow + std::numeric_limits<double>::epsilon() < upRpm)
            continue;

        // Upshift, past a step the box does not use on the way up.
        ++gear;
        if (transmission.SkipsOnUpshift(gear))
            ++gear;
        if (gear >= gears)
            break;
        // Shift time and upshift r/min are those of the gear just entered, so they must be read
        // after gear has moved on.
        const double shiftTime = transmission.GetShiftTime(Direction::Forward, step());
        upRpm = transmission.GetUpshiftRpm(Direction::Forward, step());
        AddGearBlock(*this, config, gear, false);
        const int shiftRow = AddRow() - 1;
        SetDouble(t + shiftTime, shiftRow, TIME);
        // Rolling and air resistance at the speed before the shift, from which the speed left
        // after a manual shift is worked out.
        const double roadLoad =
            config.GetPhysics().GetRollingPower(previous) + config.GetPhysics().GetAeroPower(previous);
        double shiftSpeed = previous;
        double shiftRpm = 0.0;
        double shiftAcceleration = 0.0;
        // An automatic keeps its speed through the shift, with no acceleration. A manual box
        // changes speed over the shift time, and where the new gear would turn the engine below
        // the clutch's engagement r/min, that r/min and its speed are used instead.
        if (automatic) {
            shiftRpm = config.GetPhysics().GetEngineRpmAtSpeed(shiftSpeed, Direction::Forward, step());
        } else {
            shiftSpeed = config.GetPhysics().GetSpeedAfterShift(previous, roadLoad, step());
            shiftRpm = config.GetPhysics().GetEngineRpmAtSpeed(shiftSpeed, Direction::Forward, step());
            if (shiftRpm < CLUTCH_ENGAGE_RPM) {
                shiftRpm = CLUTCH_ENGAGE_RPM;
                shiftSpeed =
                    config.GetPhysics().GetSpeedAtEngineRpm(CLUTCH_ENGAGE_RPM, Direction::Forward, step());
            }
            // A gear without a shift time (bad data) shifts without losing speed.
            shiftAcceleration = shiftTime > 0.0 ? (shiftSpeed - previous) / shiftTime : 0.0;
        }
        SetDouble(shiftRpm, shiftRow, RPM);
        SetDouble(shiftSpeed, shiftRow, SPEED);
        // Mean speed times time: from 20 to 19 mile/h in 1.2 s is 19.5 * 1.2 / 3600 = 0.0065 mile.
        const double shiftDistance = (shiftSpeed + previous) * 0.5 * shiftTime / SECONDS_PER_HOUR;
        SetDistance(*this, shiftRow, d + shiftDistance);
        SetDouble(shiftAcceleration, shiftRow, ACCELERATION);
        d += shiftDistance;
        t += shiftTime;
        // The next gear starts from this speed, so after a drop the rows can pass through the same
        // speeds again.
        previous = shiftSpeed;
    }
}

// Reads the English columns and leaves their values alone, so it can be repeated after a change of
// units without rounding errors building up.
void CAccelerationTable::ConvertUnits()
{
    const CUnitSettings units = DisplayUnitSettings();
    AddNotes();
    const bool miles = units.SpeedUnit == 0;
    for (int row = 0; row < GetRowCount(); ++row) {
        SetDouble(units.SpeedToDisplay(GetDouble(row, SPEED)), row, SPEED_SHOWN);
        const double distance = GetDouble(row, MILES);
        // A quarter mile becomes 1320 ft, or about 402 m when distances are in kilometres.
        SetDouble(miles ? distance * FEET_PER_MILE : distance * units.GetDistanceFactor() * METRES_PER_KM,
                  row, SHORT_DISTANCE_SHOWN);
        // The speed conversion serves distance and acceleration as well: mile to km has the same
        // factor as mile/h to km/h, and the seconds do not change.
        SetDouble(units.SpeedToDisplay(distance), row, DISTANCE_SHOWN);
        SetDouble(units.SpeedToDisplay(GetDouble(row, ACCELERATION)), row, ACCELERATION_SHOWN);
    }
    SetColumnHeading(SPEED_SHOWN, 1, units.GetSpeedLabel());
    SetColumnHeading(SHORT_DISTANCE_SHOWN, 1, units.GetShortDistanceLabel());
    SetColumnHeading(DISTANCE_SHOWN, 1, units.GetDistanceLabel());
    SetColumnHeading(ACCELERATION_SHOWN, 1, units.GetSpeedLabel() + "/s");
    for (int column : {SPEED, FEET, MILES, ACCELERATION})
        m_Widths[static_cast<std::size_t>(column)] = 0;
    m_Widths[SPEED_SHOWN] = 6;
    m_Widths[SHORT_DISTANCE_SHOWN] = 8;
    m_Widths[DISTANCE_SHOWN] = 8;
    m_Widths[ACCELERATION_SHOWN] = 12;
}

void CAccelerationTable::AddNotes()
{
    const CUnitSettings units = DisplayUnitSettings();
    m_Notes.clear();
    const std::string prefix = TextOrEmpty(IDS_ACCELERATION_TIME_NOTE);
    std::array<bool, kNoteMarks.size()> done{};
    for (int row = 0; row < GetRowCount(); ++row) {
        if (GetRowHeading(row) == "BREAK")
            continue;
        // A row at 20.7 mile/h counts for the 20 mark. The first such row gives the time, and
        // done[] ignores repeats after a shift. A mark that no row truncates to, as when a step
        // runs from 19 to 21, gets no note.
        const double key = std::trunc(GetDouble(row, SPEED));
        for (std::size_t m = 0; m < kNoteMarks.size(); ++m) {
            if (done[m] || key != kNoteMarks[m])
                continue;
            done[m] = true;
            // The cast drops the fraction: 20 mile/h shows as 32 in km/h. Number and unit together
            // are cut to ten characters.
            const int shown = static_cast<int>(units.SpeedToDisplay(GetDouble(row, SPEED)));
            const std::string speed = FormatC("%d%s", shown, units.GetSpeedLabel().c_str()).substr(0, 10);
            m_Notes.push_back(prefix + speed + " = " + FormatElapsedTime(GetDouble(row, TIME)));
        }
    }
}

void CAccelerationTable::PrepareForDisplay(const CConfig& /*config*/)
{
    ConvertUnits();
}
