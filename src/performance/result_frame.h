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
#include <string>

class CConfig;
class CEngine;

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

// Sets the row-heading (gear) column the way the fuel economy, gradeability,
// shift schedule and operating range results head it: format 4, spacing 2,
// width 10 / 11 / 4 by kind, "Gear" with "Trans, Aux" or "Trans, Diff" on
// lines 1 and 2, or "Gear" alone on line 2; align is a TA_* value.
void SetGearHeadingColumn(CDataTable& table, const CConfig& config, int textAlign);

// A numbered text of the string table, or an empty text when it has none.
std::string TextOrEmpty(unsigned id);

// A note cut to at most maxBytes bytes on a character boundary.
std::string LimitNote(std::string note, std::size_t maxBytes);

// Replaces the cell by a text cell when it holds text, else converts its number.
template <typename Convert>
void ConvertTwin(CDataTable& table, int row, int from, int to, Convert convert)
{
    if (table.IsDouble(row, from))
        table.SetDouble(convert(table.GetDouble(row, from)), row, to);
    else if (const CValue* cell = table.GetCell(row, from))
        table.SetString(cell->Format(0, 0), row, to);
}
