#pragma once
// The layout helpers of the result tables: break rows and text blocks, the
// gear column and columns laid out from a list, the ratio columns that lead
// the shift schedule and the operating range, the length of a note, and the
// display twins of the speed columns.
#include "foundation/data_table.h"
#include "performance/result_frame.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

class CConfig;
class CTransmission;

// Turns row into a break row and appends its break kinds.
void SetBreakRow(CDataTable& table, int row, std::initializer_list<std::uint8_t> kinds);
// Appends a break row with its kinds; returns its index.
int AddBreakRow(CDataTable& table, std::initializer_list<std::uint8_t> kinds);
// Appends the lines of a kind-5 block.
void AddBlockLines(CDataTable& table, std::initializer_list<std::string> lines);

// How the gear column of a result is headed: by the auxiliary box, else by a
// drive axle of two speeds, else plainly.
enum class GearColumnKind { Auxiliary, TwoSpeedAxle, Plain };
GearColumnKind GetGearColumnKind(const CConfig& config);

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
double AuxRatio(const CTransmission& transmission, Direction direction, std::uint8_t step);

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

// --- Notes and display twins ------------------------------------------------------------

// A note cut to at most maxBytes bytes on a character boundary.
std::string LimitNote(std::string note, std::size_t maxBytes);

// Fills the display twin of each internal speed column (mile/h), the column
// right after it, in the current user's units; the twins show at width under
// the unit on heading line 2, the internal columns hide.
void ConvertSpeedTwins(CDataTable& table, std::initializer_list<int> speedColumns, int width);

// Replaces the cell by a text cell when it holds text, else converts its number.
template <typename Convert> void ConvertTwin(CDataTable& table, int row, int from, int to, Convert convert)
{
    if (table.IsDouble(row, from))
        table.SetDouble(convert(table.GetDouble(row, from)), row, to);
    else if (const CValue* cell = table.GetCell(row, from))
        table.SetString(cell->Format(0, 0), row, to);
}
