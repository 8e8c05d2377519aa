/*
 * Fills the summary table by choosing operating points for the two highest forward gears and
 * working out one row of figures for each. The constructor sizes the table, has AddGearRows choose
 * the points, and only then sets up columns and footnotes. AddGearRows passes each point to
 * AddSummaryRow, which finds its sorted place, fills the cells and records the kind of note used.
 * The constructor reads those records to decide which footnotes to print, so the rows must all be
 * in place before the trailing lines are written.
 */
#include "reports/tables/summary_table.h"

#include "foundation/string_table.h"
#include "model/config.h"
#include "model/vehicle_constants.h"
#include "performance/result_frame.h"
#include "performance/result_layout.h"
#include "performance/top_speed_search.h"
#include "reports/string_ids.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* NO_FIGURE = "-";
constexpr const char* BREAK_HEADING = "BREAK";
constexpr const char* MERGED_HEADING = "???";

// Both arrays are indexed by NoteKind, so their order and length must follow that enum. Entry 0
// only fills the place of NOTE_NONE: the loop that loads these texts starts at NOTE_SHIFT_IN.
constexpr unsigned NOTE_TEXTS[] = {0, IDS_NOTE_SHIFT_IN_RPM, IDS_NOTE_CRUISE_SPEED,
                                   IDS_NOTE_VEHICLE_SPEED_LIMIT};
constexpr const char* NOTE_MARKERS[] = {"", "\u00b9", "\u00b2", "\u00b3"};

} // namespace

const char* CSummaryTable::NoteMarker(int kind)
{
    // The range test lets a caller pass any int: 2 gives the second marker, while 0, -1 and 4 give
    // the empty text instead of reading outside the array.
    return kind > 0 && kind < static_cast<int>(std::size(NOTE_MARKERS)) ? NOTE_MARKERS[kind] : "";
}

CSummaryTable::CSummaryTable(const CConfig& config, const CUnitSettings& units)
    : CDataTable(0, 0), m_Units(units)
{
    m_bAuxiliary = config.GetTransmission().GetAuxRatioCount() > 0;
    m_bTwoSpeedAxle = config.GetAxles().GetSpeedCount() > 1;
    // The flags must be clear before the first row is added, because AddSummaryRow only ever sets
    // them.
    m_NoteFlags.fill(false);
    SetSize(0, COLUMNS);

    AddGearRows(config, 0, m_Units, 0);
    // A cruise rating gets a section of its own. Its rows would be the same
    // again under "Cruise Torque", so that section is left out.
    if (HasCruiseRating(config.GetEngine())) {
        // The cruise rows start over at the lower of the two gears. Passing the row after the
        // break as the first row limits the sorted insertion to this section; with 0 they would be
        // mixed in among the rated rows.
        const int breakRow = AddBreakRow(*this, {BREAK_CRUISE_POWER});
        AddGearRows(config, 1, m_Units, breakRow + 1);
    }

    m_nHeadingLines = 4;
    setColumns();
    SetGearHeadingColumn(*this, config, TA_CENTER);

    m_TrailingLines.emplace_back(BREAK_HEADING);
    m_BreakKinds.push_back(BREAK_BLANK);
    // Only notes that some row refers to get a line, and the markers are not renumbered. With no
    // cruise speed row, the notes listed are the first and the third.
    for (int kind = NOTE_SHIFT_IN; kind <= NOTE_SPEED_LIMIT; ++kind) {
        if (m_NoteFlags[static_cast<std::size_t>(kind)])
            m_TrailingLines.push_back(std::string(NOTE_MARKERS[kind]) + " " +
                                      LoadStringOrThrow(NOTE_TEXTS[kind]));
    }
}

CSummaryTable::~CSummaryTable() = default;

void CSummaryTable::setColumns()
{
    // Heading lines 0 to 2; line 3 stays empty. The unit lines follow below.
    const TABLE_COLUMN columns[COLUMNS] = {
        {{"", "", "", ""}, 6, 0, 0, TA_RIGHT},
        {{"RPM", "", "r/min", ""}, 3, 5, 2, TA_RIGHT},
        {{"Speed", "", "", ""}, 1, 6, 0, TA_RIGHT},
        {{"", "", "", ""}, 6, 1, 2, TA_LEFT},
        {{"Engine", "Power", "", ""}, 2, 6, 2, TA_RIGHT},
        {{"Acc.", "", "", ""}, 2, 6, 2, TA_RIGHT},
        {{MERGED_HEADING, "Air", "", ""}, 2, 6, 2, TA_RIGHT},
        {{"Resistance", "Roll.", "", ""}, 2, 6, 2, TA_RIGHT},
        {{"Grade-", "ability", "%", ""}, 0, 7, 2, TA_RIGHT},
        {{"Fuel", "Economy", "", ""}, 5, 9, 0, TA_RIGHT},
        {{"", "", "", ""}, 0, 0, 0, TA_LEFT},
    };
    for (int column = 0; column < COLUMNS; ++column)
        SetColumn(column, columns[column]);
    // The headings' words in the language shown; the English above keeps the
    // table's shape (and the merged heading's marker) where they are set.
    const struct {
        int column;
        int line;
        unsigned id;
    } headings[] = {{1, 0, IDS_SUMMARY_HEAD_RPM},         {2, 0, IDS_SUMMARY_HEAD_SPEED},
                    {4, 0, IDS_SUMMARY_HEAD_ENGINE},      {4, 1, IDS_SUMMARY_HEAD_POWER},
                    {5, 0, IDS_SUMMARY_HEAD_ACCESSORIES}, {6, 1, IDS_SUMMARY_HEAD_AIR},
                    {7, 0, IDS_SUMMARY_HEAD_RESISTANCE},  {7, 1, IDS_SUMMARY_HEAD_ROLLING},
                    {8, 0, IDS_SUMMARY_HEAD_GRADE},       {8, 1, IDS_SUMMARY_HEAD_ABILITY},
                    {9, 0, IDS_SUMMARY_HEAD_FUEL},        {9, 1, IDS_SUMMARY_HEAD_ECONOMY}};
    for (const auto& heading : headings)
        SetColumnHeading(heading.column, heading.line, LoadStringOrThrow(heading.id));
    const std::string power = m_Units.GetPowerLabel();
    SetColumnHeading(SPEED, 2, m_Units.GetSpeedLabel());
    for (int column : {ENGINE_POWER, ACCESSORY_POWER, AIR_POWER, ROLLING_POWER})
        SetColumnHeading(column, 2, power);
    SetColumnHeading(FUEL_ECONOMY, 2, m_Units.GetEconomyLabel());
}

void CSummaryTable::AddGearRows(const CConfig& config, int rating, const CUnitSettings& units, int firstRow)
{
    const int gears = StepCount(config, Direction::Forward);
    // Two gears are needed because the loop starts at gears - 2; a single gear would make that -1.
    // Such a configuration gets no rows.
    if (gears < 2)
        return;
    const CEngine& engine = config.GetEngine();
    const CTransmission& transmission = config.GetTransmission();
    const double peakTorqueRpm = engine.GetRating().PeakTorqueRPM;
    const double governed = engine.GetGovernedRpm();
    const double droop = engine.GetDroop();
    const double density = engine.GetFuelDensity(true);
    const double cruiseSpeed = engine.GetCruiseSpeed(1.0);
    const double speedLimit = engine.GetSpeedLimit(1.0);
    const bool cruiseFlag = engine.GetCruiseControl() != 0;
    const bool cruiseRows = rating == 1;

    // Gears count from 0, so a ten-speed gives 8 and 9.
    for (int gear = gears - 2; gear < gears; ++gear) {
        const auto step = static_cast<std::uint8_t>(gear);
        const bool top = gear == gears - 1;
        // The top gear may run on into the droop, the lower one only to governed speed. With 1800
        // governed and a droop of 150, the limits are 1950 and 1800 r/min.
        const double rpmLimit = top ? governed + droop : governed;
        const double peakSpeed =
            config.GetPhysics().GetSpeedAtEngineRpm(peakTorqueRpm, Direction::Forward, step);

        if (!transmission.IsAutomatic())
            AddSummaryRow(config, gear, peakSpeed, peakTorqueRpm, density, rating, NOTE_NONE, units,
                          firstRow);
        // The speed is needed in the cruise section too, where the row itself is left out, because
        // it helps to set the lower bound for the cruise and limit rows below.
        const double downshiftSpeed = transmission.GetDownshiftSpeed(Direction::Forward, step);
        if (rating == 0)
            AddSummaryRow(config, gear, downshiftSpeed,
                          transmission.GetDownshiftRpm(Direction::Forward, step), density, rating,
                          NOTE_SHIFT_IN, units, firstRow);
        AddSummaryRow(config, gear, transmission.GetUpshiftSpeed(Direction::Forward, step),
                      transmission.GetUpshiftRpm(Direction::Forward, step), density, rating, NOTE_NONE, units,
                      firstRow);

        // A road speed below both the downshift point and the peak torque point is not shown in
        // this gear. Together with rpmLimit this keeps out speeds the gear would not be used for.
        const double lowest = std::min(downshiftSpeed, peakSpeed);
        if ((cruiseFlag || cruiseRows) && cruiseSpeed >= lowest) {
            const double rpm = config.GetPhysics().GetEngineRpmAtSpeed(cruiseSpeed, Direction::Forward, step);
            if (rpm < rpmLimit)
                AddSummaryRow(config, gear, cruiseSpeed, rpm, density, rating, NOTE_CRUISE_SPEED, units,
                              firstRow);
        }
        // With cruise control on, a limit equal to the cruise speed adds no second row: at 65 for
        // both, only the cruise row appears. A limit of 68 gets its own row if the engine speed
        // allows it.
        if ((!cruiseFlag || speedLimit > cruiseSpeed) && speedLimit >= lowest) {
            const double rpm = config.GetPhysics().GetEngineRpmAtSpeed(speedLimit, Direction::Forward, step);
            if (rpm < rpmLimit)
                AddSummaryRow(config, gear, speedLimit, rpm, density, rating, NOTE_SPEED_LIMIT, units,
                              firstRow);
        }
        if (top) {
            const double rpm = FindZeroGradeEngineSpeed(config, gear, cruiseRows);
            // A result of zero or less means there is no level-road top speed to show, so no row
            // is added.
            if (rpm > 0.0)
                AddSummaryRow(config, gear,
                              config.GetPhysics().GetSpeedAtEngineRpm(rpm, Direction::Forward, step), rpm,
                              density, rating, NOTE_NONE, units, firstRow);
        }
    }
}

void CSummaryTable::AddSummaryRow(const CConfig& config, int gear, double speed, double rpm,
                                  double fuelDensity, int rating, int noteKind, const CUnitSettings& units,
                                  int firstRow)
{
    const int last = AddRow() - 1;
    int row = std::max(firstRow, 0);
    // Stops at the first row of a higher gear, or of the same gear with a higher r/min. Given
    // 1100, 1300 and 1700 in one gear, a new 1300 goes to the third place, after its equal. This
    // relies on the rows from firstRow on being sorted already and on the GEAR and RPM cells being
    // stored unconverted.
    while (row < last && GetDouble(row, GEAR) <= gear &&
           (GetDouble(row, GEAR) < gear || GetDouble(row, RPM) <= rpm))
        ++row;
    // Moves the still empty new row up one place at a time, which keeps the others in order. The
    // cells are filled only afterwards, at the final index.
    for (int moved = last; moved > row; --moved)
        SwapRows(moved, moved - 1);

    const bool cruise = rating == 1;
    const auto step = static_cast<std::uint8_t>(gear);
    if (noteKind >= 0 && noteKind < static_cast<int>(m_NoteFlags.size()))
        m_NoteFlags[static_cast<std::size_t>(noteKind)] = true;
    SetRowHeading(row, config.GetGearLabel(Direction::Forward, step));

    const double powerFactor = units.GetPowerFactor();
    SetDouble(gear, row, GEAR);
    SetDouble(rpm, row, RPM);
    SetDouble(units.SpeedToDisplay(speed), row, SPEED);
    SetString(NoteMarker(noteKind), row, NOTE);
    SetDouble(config.GetPhysics().GetEnginePower(rpm, cruise) * powerFactor, row, ENGINE_POWER);
    SetDouble((config.GetPhysics().GetFanPower(rpm, cruise) + config.GetPhysics().GetAccessoryPower(rpm)) *
                  powerFactor,
              row, ACCESSORY_POWER);
    SetDouble(config.GetPhysics().GetAeroPower(speed) * powerFactor, row, AIR_POWER);
    SetDouble(config.GetPhysics().GetRollingPower(speed) * powerFactor, row, ROLLING_POWER);
    const double grade =
        CGradeability(config.GetPhysics()).GetGradeability(speed, rpm, Direction::Forward, step, cruise);
    SetDouble(grade, row, GRADEABILITY);

    const CEngine& engine = config.GetEngine();
    // Written as a negated comparison so that a NaN grade also ends here. A negative grade means
    // the point cannot be held on a level road, so both economy cells get a dash.
    if (config.IsAutomatic() || engine.IsBaseMapOnly() || !(grade >= 0.0)) {
        SetString(NO_FIGURE, row, FUEL_ECONOMY);
        SetString(NO_FIGURE, row, DEF_ECONOMY);
        return;
    }
    double economy = CFuelEconomy(config.GetPhysics())
                         .GetFuelEconomy(rpm, speed, fuelDensity, Direction::Forward, step, cruise);
    const double defEconomy = CFuelEconomy(config.GetPhysics())
                                  .GetDefEconomy(rpm, speed, fuelDensity, Direction::Forward, step, cruise);
    if (!HasCruiseRating(engine) && engine.GetCruiseControl() != 0) {
        // Under cruise control the steady-speed figure holds at the cruise fuel rate.
        const CVehicleConstants& constants = GetVehicleConstantsOrBuiltIn();
        // Scales by the ratio of the two factors: 6.0 with a steady factor of 0.98 and a cruise
        // factor of 1.00 becomes 5.88. A zero divisor leaves the figure as it was, and DEF economy
        // is not scaled.
        if (constants.m_CruiseFuelFactor != 0.0)
            economy = economy * constants.m_SteadyFuelFactor / constants.m_CruiseFuelFactor;
    }
    SetDouble(units.EconomyToDisplay(economy), row, FUEL_ECONOMY);
    SetDouble(units.EconomyToDisplay(defEconomy), row, DEF_ECONOMY);
}
