#pragma once
// What every steady-state result table of a configuration shares. A result is
// a CDataTable whose constructor computes every row at once from a CConfig in
// internal units (mile/h, mile, ft, hp, mile/gal, r/min, s, %); a quantity that
// has a unit to convert is kept twice, in an internal column that the charts
// read and in a display twin that the table's unit pass fills from the current
// user's units before each display. The displays run, in this order: build or
// take the cached table, its note pass where it has one, its unit pass, then
// draw, copy or plot.
#include "foundation/data_table.h"
#include "foundation/unit_settings.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

class CConfig;
class CEngine;
class CTransmission;

// The result types of the configuration document's cache and the print pages.
enum ResultType : int {
    RESULT_SUMMARY = 1,
    RESULT_ACCELERATION = 2,
    RESULT_FUEL_ECONOMY = 3,
    RESULT_GRADEABILITY = 4,
    RESULT_OPERATING_RANGE = 5,
    RESULT_SHIFT_SCHEDULE = 6,
    RESULT_STARTABILITY = 7,
    RESULT_VEHICLE_POWER = 8,
    RESULT_TRANSMISSION_OUTPUT = 21,
    RESULT_ENGINE_COMPARISON = 25,
};

// The engine r/min in forward step gear at which the level-road gradeability
// falls to zero, searched by ten bisection steps between the rated rating's
// peak-torque r/min and the governed r/min plus the droop; rating 0 is the
// rated engine, 1 its cruise rating. -1.0 when the vehicle cannot hold a
// level road at the peak-torque r/min in that step (or the step does not
// exist); otherwise within (upper - lower) / 1024 of the crossing.
double FindZeroGradeEngineSpeed(const CConfig& config, int gear, int rating);

// --- Helpers of the result tables -------------------------------------------------

// The current user's units (the program's own when nobody is logged in).
CUnitSettings DisplayUnitSettings();
CUnitSettings EnglishUnitSettings();
CUnitSettings MetricUnitSettings();

// Turns row into a break row and appends its break kinds.
void SetBreakRow(CDataTable& table, int row, std::initializer_list<std::uint8_t> kinds);
// Appends a break row with its kinds; returns its index.
int AddBreakRow(CDataTable& table, std::initializer_list<std::uint8_t> kinds);
// Appends the lines of a kind-5 block.
void AddBlockLines(CDataTable& table, std::initializer_list<std::string> lines);

// The row rule of the speed sweeps: a speed gets a row when its whole part is
// even, or when it equals the engine's vehicle speed limit or cruise speed.
bool IsSweepRowSpeed(double speed, const CEngine& engine);

// The engine carries a cruise-power rating.
bool HasCruiseRating(const CEngine& engine);

// Number of forward (direction 1) or reverse (0) gear steps.
int StepCount(const CConfig& config, int direction);

// How the gear column of a result is headed: by the auxiliary box, else by a
// drive axle of two speeds, else plainly.
enum class GearColumnKind { Auxiliary, TwoSpeedAxle, Plain };
GearColumnKind GetGearColumnKind(const CConfig& config);

// How a table reads its texts: LoadStringOrThrow or TextOrEmpty. The tables
// differ in what a missing text does, and each keeps its own way.
using TextLoader = std::string (*)(unsigned);

// A numbered text of the string table, or an empty text when it has none.
std::string TextOrEmpty(unsigned id);

// Sets a gear column by kind: format 4, spacing 2, width 10 / 11 with "Gear"
// over "Trans, Aux" or "Trans, Diff", or plainWidth with "Gear" alone; the
// lower text stands on lastLine. align is a TA_* value.
void SetGearColumn(CDataTable& table, int column, const CConfig& config, int plainWidth, int lastLine,
                   int textAlign, TextLoader load);

// The row-heading (gear) column the way the fuel economy, gradeability, shift
// schedule and operating range results head it: plain width 4, texts ending
// on line 2, missing texts empty.
void SetGearHeadingColumn(CDataTable& table, const CConfig& config, int textAlign);

// One column of a table's layout: its heading lines 0 to 2 and its format.
struct ColumnLayout {
    std::string lines[3];
    int format;
    int width; // 0 hides the column
    int spacing;
    int align = TA_RIGHT;
};

// Lays out consecutive columns from firstColumn on, one layout each.
void SetColumnLayouts(CDataTable& table, int firstColumn, std::span<const ColumnLayout> layouts);

// --- The ratio columns that lead the shift schedule and the operating range ---------

enum RatioColumn : int { RATIO_TRANS = 0, RATIO_SECOND = 1, RATIO_TOTAL = 2, RATIO_STEP = 3 };

// The auxiliary box's ratio in a step; 1.0 where the step's index lies past the box.
double AuxRatio(const CTransmission& transmission, int direction, std::uint8_t step);

// The ratio after the transmission in forward step: the auxiliary box's when
// there is one, else the drive axle's at the step's axle speed.
double SecondRatio(const CConfig& config, std::uint8_t step);

// Fills the transmission, second and total ratio cells of forward step's row.
void SetRatioCells(CDataTable& table, int row, const CConfig& config, std::uint8_t step);

// The step to the next gear in %, from each row's total reduction and the next
// row's, in the rows before lastRow; lastRow, the top step, has none and shows
// notApplicable. Run after every ratio row is filled.
void SetStepCells(CDataTable& table, int lastRow, const std::string& notApplicable);

// Heads and lays out the four ratio columns: the second one is hidden on plain
// gearing; an automatic marks its total reduction "*", the mark of its
// converter footnote, and hides the step. Texts come through load.
void SetRatioColumns(CDataTable& table, const CConfig& config, TextLoader load);

// Where forward step's range ends: at its upshift r/min and the speed there,
// or in the top step at the maximum road speed and the r/min there.
struct GearEnd {
    double rpm;
    double speed; // mile/h
};
GearEnd GearUpperEnd(const CConfig& config, int step);

// --- Top-gear speed notes of the fuel economy and gradeability --------------------

// Whether the engine runs at rpm: from 800 r/min up to the governed r/min plus
// the droop.
bool EngineRunsAt(const CEngine& engine, double rpm);

// The highest speed the vehicle holds on a level road on rating, in the
// highest forward step that has a FindZeroGradeEngineSpeed r/min. Found() is
// false where no step has one.
struct MaximumSpeed {
    double rpm = -1.0;
    int step = 0;
    double speed = 0.0; // mile/h, where found
    bool Found() const { return rpm > 0.0; }
};
MaximumSpeed FindMaximumSpeed(const CConfig& config, int rating);

// The note that a speed (mile/h) is not attainable in the top forward step,
// where the engine would turn rpm; in units, not yet cut to the caller's length.
enum class UnattainableSpeed { SpeedLimit, Cruise, Maximum };
std::string UnattainableSpeedNote(UnattainableSpeed which, const CUnitSettings& units, double speed,
                                  double rpm);

// A note cut to at most maxBytes bytes on a character boundary.
std::string LimitNote(std::string note, std::size_t maxBytes);

// Fills the display twin of each internal speed column (mile/h), the column
// right after it, in the current user's units; the twins show at width under
// the unit on heading line 2, the internal columns hide.
void ConvertSpeedTwins(CDataTable& table, std::initializer_list<int> speedColumns, int width);

// Replaces the cell by a text cell when it holds text, else converts its number.
template <typename Convert>
void ConvertTwin(CDataTable& table, int row, int from, int to, Convert convert)
{
    if (table.IsDouble(row, from))
        table.SetDouble(convert(table.GetDouble(row, from)), row, to);
    else if (const CValue* cell = table.GetCell(row, from))
        table.SetString(cell->Format(0, 0), row, to);
}
