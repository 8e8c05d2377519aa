#pragma once
// What every steady-state result table of a configuration shares. A result is
// a CResultTable whose constructor computes every row at once from a CConfig
// in internal units (mile/h, mile, ft, hp, mile/gal, r/min, s, %); a quantity
// that has a unit to convert is kept twice, in an internal column that the
// charts read and in a display twin that the table's unit pass fills from the
// current user's units before each display. The displays run, in this order:
// build or take the cached table, PrepareForDisplay, then draw, copy or plot.
//
// The layout helpers the tables build with are in result_layout.h, the search
// for the highest speed a step holds in top_speed_search.h.
#include "foundation/data_table.h"
#include "foundation/unit_settings.h"
#include "model/direction.h"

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

// A steady-state result of a configuration, one for each row of
// STEADY_STATE_RESULTS (result_tables.h): its rows are computed once, by the
// constructor; what depends on the user's units is brought up to date before
// each display.
class CResultTable : public CDataTable {
public:
    CResultTable() : CDataTable(0, 0) {}

    // The passes every display runs before it draws, copies or plots the table:
    // the note pass where the result has one and the unit pass, in the order
    // the result needs, in the current user's units. It can run any number of
    // times and gives the same table for the same units; the rows stay as the
    // constructor computed them (the notes may ask config's physics again).
    virtual void PrepareForDisplay(const CConfig& config) = 0;
};

// The current user's units (the program's own when nobody is logged in).
CUnitSettings DisplayUnitSettings();
CUnitSettings EnglishUnitSettings();
CUnitSettings MetricUnitSettings();

// The row rule of the speed sweeps: a speed gets a row when its whole part is
// even, or when it equals the engine's vehicle speed limit or cruise speed.
bool IsSweepRowSpeed(double speed, const CEngine& engine);

// The engine carries a cruise-power rating.
bool HasCruiseRating(const CEngine& engine);

// Number of gear steps of a direction.
int StepCount(const CConfig& config, Direction direction);

// How a table reads its texts: LoadStringOrThrow or TextOrEmpty. The tables
// differ in what a missing text does, and each keeps its own way.
using TextLoader = std::string (*)(unsigned);

// A numbered text of the string table, or an empty text when it has none.
std::string TextOrEmpty(unsigned id);
