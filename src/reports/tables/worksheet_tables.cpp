/*
 * Builds the worksheet's tables in two steps: shape sizes a table, sets its columns and title and
 * blanks its cells, then fill writes cells row by row or LayoutCheckBoxes spreads a list of ids
 * over pairs of columns. shape has to run first, because it gives the table its size and would
 * blank anything written earlier. Rows that a constructor skips stay blank and separate its
 * groups. Unit labels are read through unitsOr during construction, and no table keeps a pointer
 * to the settings. MakeWorksheetTables creates one table of each kind in the order of
 * WORKSHEET_TABLE.
 */
#include "reports/tables/worksheet_tables.h"

#include "foundation/string_table.h"
#include "model/string_ids.h"
#include "performance/string_ids.h"
#include "reports/string_ids.h"

#include <initializer_list>
#include <iterator>
#include <string>

namespace {

// Texts print as they are, never widened to a field.
constexpr int TEXT_FORMAT = 6;
// The first line carries the title; the second gets only empty texts from shape and stays empty
// beneath it.
constexpr int TITLED_HEADING_LINES = 2;
const char* const MERGED = "???";
const char* const BLANK = " ";
const char* const BOX = "BOX";
const char* const RULE = "---";

// The part of a TABLE_COLUMN that differs from block to block; shape adds the heading texts and
// the format. The field order is that of the brace lists below, so {28, 1, R} is width 28, spacing
// 1, right-aligned.
struct WS_COLUMN {
    int width;
    int spacing;
    int align;
};

constexpr int R = TA_RIGHT;
constexpr int L = TA_LEFT;

// Sizes the table, lays out its columns under the title (none: no heading
// lines) and blanks every cell, so that no cell is left a number.
void shape(CDataTable& table, int rows, std::initializer_list<WS_COLUMN> columns, unsigned titleId)
{
    const int count = static_cast<int>(columns.size());
    table.SetSize(rows, count);
    table.m_nHeadingLines = titleId == 0 ? 0 : TITLED_HEADING_LINES;
    // Index count, one past the last data column, addresses the row-heading column; width and
    // spacing of 0 give it no room.
    table.SetColumn(count, TABLE_COLUMN{{"", "", "", ""}, TEXT_FORMAT, 0, 0, TA_LEFT});
    const std::string title = titleId == 0 ? std::string() : LoadStringOrThrow(titleId);
    int c = 0;
    for (const WS_COLUMN& column : columns) {
        const char* first = titleId == 0 ? "" : c == count - 1 ? title.c_str() : MERGED;
        table.SetColumn(
            c, TABLE_COLUMN{{first, "", "", ""}, TEXT_FORMAT, column.width, column.spacing, column.align});
        ++c;
    }
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < count; ++col)
            table.SetString(BLANK, row, col);
    }
}

// A row's cells from the left; the cells after them stay " ".
void fill(CDataTable& table, int row, std::initializer_list<std::string> cells)
{
    // Cells are placed by position alone, so a gap inside a row needs an explicit BLANK. A list
    // may be shorter than the row but must not be longer, as col is not checked against the column
    // count.
    int col = 0;
    for (const std::string& cell : cells)
        table.SetString(cell, row, col++);
}

std::string text(unsigned id)
{
    return LoadStringOrThrow(id);
}

const CUnitSettings& unitsOr(const CUnitSettings* units)
{
    // Static, so that the returned reference outlives the call. The other branch refers to the
    // caller's own object, which has to live until its labels have been read.
    static const CUnitSettings usCustomary;
    return units ? *units : usCustomary;
}

} // namespace

void LayoutCheckBoxes(CDataTable& table, const unsigned* ids, int count, int rowsPerPair)
{
    // A rowsPerPair of 0 would divide by zero below. A count of 0 or less needs no test, since the
    // loop then never runs.
    if (!ids || rowsPerPair <= 0)
        return;
    for (int i = 0; i < count; ++i) {
        // Ids run down one pair before the next pair starts. With 11 rows per pair, id 13 goes to
        // row 2 and column 2 * (13 / 11) = 2, its box to column 3. The table must already have
        // rowsPerPair rows and two columns for each pair begun.
        const int row = i % rowsPerPair;
        const int column = 2 * (i / rowsPerPair);
        // A 0 still uses up its place, so the ids after it keep their distance. Writing the blanks
        // also clears whatever the two cells held before.
        if (ids[i] == 0) {
            table.SetString(BLANK, row, column);
            table.SetString(BLANK, row, column + 1);
            continue;
        }
        // The colon is added here, while fill prints a label exactly as loaded; a label moved from
        // one to the other changes how it prints.
        table.SetString(text(ids[i]) + ":", row, column);
        table.SetString(BOX, row, column + 1);
    }
}

CCustomerTable::CCustomerTable() : CDataTable(0, 0)
{
    // Title id 0 leaves out the heading lines, so row 0 is the first line of the block. Each row
    // is two pairs of label and rule.
    shape(*this, 4, {{16, 1, R}, {24, 1, L}, {8, 1, R}, {24, 1, L}}, 0);
    fill(*this, 0, {text(IDS_WS_CUSTOMER_NAME), RULE, text(IDS_WS_TITLE), RULE});
    fill(*this, 1, {text(IDS_WS_COMPANY_NAME), RULE, text(IDS_WS_DATE), RULE});
    fill(*this, 2, {text(IDS_WS_ADDRESS), RULE, text(IDS_WS_PHONE), RULE});
    fill(*this, 3, {text(IDS_WS_CITY_ZIP_STATE), RULE, text(IDS_WS_FAX), RULE});
}

CVehicleTypeTable::CVehicleTypeTable() : CDataTable(0, 0)
{
    shape(*this, 11, {{28, 1, R}, {8, 7, L}, {28, 1, R}, {8, 7, L}, {28, 1, R}, {8, 7, L}},
          IDS_WS_VEHICLE_TYPE);
    // Order is layout here: 31 entries in three pairs of 11 rows. Entries 0 to 10 and 11 to 21
    // fill the first two pairs; the third holds entries 22 and 23, the 0 in row 2 and the last six
    // in rows 3 to 8. Its rows 9 and 10 keep the blanks from shape. Adding or removing an entry
    // shifts all that follow, and more than 33 would need a fourth pair of columns.
    static constexpr unsigned ids[] = {
        IDS_APP_BEVERAGE_DELIVERY,
        IDS_APP_CAR_HAULER,
        IDS_APP_CRASH_TRUCK,
        IDS_APP_DUMP_TRUCK,
        IDS_APP_FIRE_LADDER_TRUCK,
        IDS_APP_FIRE_PUMPER_TRUCK,
        IDS_APP_FLATBED,
        IDS_APP_FUEL_OIL_DELIVERY,
        IDS_APP_GRAVEL_HAULER,
        IDS_APP_LINE_HAUL_TRACTOR,
        IDS_APP_LOGGING_TRUCK,
        IDS_APP_LOWBOY,
        IDS_APP_PICKUP_DELIVERY_TRUCK,
        IDS_APP_RECYCLING_TRUCK,
        IDS_APP_REFUSE_PACKER,
        IDS_APP_SHORT_HAUL_TRACTOR,
        IDS_APP_STAKE_TRUCK,
        IDS_APP_TANDEM_BOX_VAN,
        IDS_APP_TANKER,
        IDS_APP_TOW_TRACTOR,
        IDS_APP_TRAILER_SPOTTER,
        IDS_APP_TRANSIT_MIXER,
        // The trucks end here; a blank row keeps the buses apart.
        IDS_APP_UTILITY_TRUCK,
        IDS_APP_WALK_IN_VAN,
        0,
        IDS_APP_AIRPORT_SHUTTLE_BUS,
        IDS_APP_MINI_BUS,
        IDS_APP_MOTOR_COACH,
        IDS_APP_MOTOR_HOME,
        IDS_APP_SCHOOL_BUS,
        IDS_APP_TRANSIT_COACH,
    };
    LayoutCheckBoxes(*this, ids, static_cast<int>(std::size(ids)), 11);
}

CPreferencesTable::CPreferencesTable(const CUnitSettings* units) : CDataTable(0, 0)
{
    // Two groups of label, value and unit, then a last pair that has no unit column. Row 1 fills
    // only the two groups, so the last pair is blank there.
    shape(*this, 2,
          {{28, 1, R}, {8, 1, L}, {6, 0, L}, {28, 1, R}, {8, 1, L}, {6, 0, L}, {28, 1, R}, {8, 7, L}},
          IDS_WS_CUSTOMER_PREFERENCES);
    const std::string speed = unitsOr(units).GetSpeedLabel();
    fill(*this, 0,
         {text(IDS_WS_FUEL_ECONOMY), BOX, BLANK, text(IDS_WS_PERFORMANCE), BOX, BLANK,
          text(IDS_WS_PERFORMANCE_AND_ECONOMY), BOX});
    fill(*this, 1, {text(IDS_WS_VEHICLE_SPEED), RULE, speed, text(IDS_WS_SECOND_SPEED), RULE, speed});
}

CVehicleConfigTable::CVehicleConfigTable(const CUnitSettings* units) : CDataTable(0, 0)
{
    shape(*this, 9, {{28, 1, R}, {8, 1, L}, {5, 1, L}, {28, 1, R}, {8, 1, L}, {4, 0, L}},
          IDS_WS_VEHICLE_CONFIGURATION);
    const CUnitSettings& u = unitsOr(units);
    // Height and width take their units from different labels of the settings, so the one cannot
    // stand in for the other.
    fill(*this, 0,
         {text(IDS_WS_HEIGHT), RULE, u.GetLengthLabel(), text(IDS_WS_WIDTH), RULE, u.GetInchMeterLabel()});
    fill(*this, 1, {text(IDS_WS_TRAILERS), RULE, BLANK, text(IDS_WS_WEIGHT_GVW), RULE, u.GetWeightLabel()});
    // Row 2 is skipped to part the measurements from the check boxes. From here on the left and
    // right halves list unrelated choices that merely share rows.
    fill(*this, 3, {text(IDS_WS_SMOOTH_SIDES), BOX, BLANK, text(IDS_WS_NO_AERODYNAMICS), BOX});
    fill(*this, 4, {text(IDS_WS_RIBBED_SIDES), BOX, BLANK, text(IDS_WS_ROOF_DEFLECTOR), BOX});
    // Three blanks step over the left half, so that the label lands in column 3 and its box in
    // column 4.
    fill(*this, 5, {BLANK, BLANK, BLANK, text(IDS_WS_FULL_AERO_PACK), BOX});
    fill(*this, 6, {text(IDS_WS_CLOSED_TOP), BOX});
    fill(*this, 7, {text(IDS_WS_OPEN_TOP), BOX, BLANK, text(IDS_WS_FULL_LOAD), BOX});
    fill(*this, 8, {BLANK, BLANK, BLANK, text(IDS_WS_EMPTY_LOAD), BOX});
}

CTiresTable::CTiresTable() : CDataTable(0, 0)
{
    // Rows 2 and 8 are never filled: row 2 parts the two written values from the boxes, and row 8
    // leaves an empty line at the end.
    shape(*this, 9, {{28, 1, R}, {15, 0, L}}, IDS_WS_TIRES);
    fill(*this, 0, {text(IDS_WS_TIRE_SIZE), RULE});
    fill(*this, 1, {text(IDS_WS_TIRE_REVS), RULE});
    fill(*this, 3, {text(IDS_WS_LOW_PROFILE_RADIAL), BOX});
    fill(*this, 4, {text(IDS_WS_CONVENTIONAL_RADIAL), BOX});
    fill(*this, 5, {text(IDS_WS_FUEL_EFFICIENT_RADIAL), BOX});
    fill(*this, 6, {text(IDS_WS_WIDE_BASE_SINGLES), BOX});
    fill(*this, 7, {text(IDS_WS_BIAS_PLY), BOX});
}

CEngineTable::CEngineTable(const CUnitSettings* units) : CDataTable(0, 0)
{
    // Engine family, market, then the rating values, whose rules line up on
    // the right with their labels.
    shape(*this, 5,
          {{28, 1, R},
           {7, 1, L},
           {6, 1, L},
           {28, 1, R},
           {7, 1, L},
           {6, 1, L},
           {28, 1, R},
           {8, 1, R},
           {6, 0, L}},
          IDS_WS_ENGINE_FAMILY);
    const CUnitSettings& u = unitsOr(units);
    fill(*this, 0,
         {text(IDS_WS_KELMAR_60), BOX, BLANK, text(IDS_WS_NORTH_AMERICA), BOX, BLANK,
          text(IDS_WS_RATED_POWER), RULE, u.GetPowerLabel()});
    fill(*this, 1,
         {text(IDS_WS_KELMAR_55), BOX, BLANK, text(IDS_WS_EURO_II), BOX, BLANK, text(IDS_WS_RATED_SPEED),
          RULE, text(IDS_WS_RATED_SPEED_UNIT)});
    fill(*this, 2,
         {text(IDS_WS_KELMAR_50), BOX, BLANK, text(IDS_WS_AUSTRALIA), BOX, BLANK, text(IDS_PEAK_TORQUE_LABEL),
          RULE, u.GetTorqueLabel()});
    // Only five cells: the third group has nothing in this row, which leaves a gap between peak
    // torque above and droop below.
    fill(*this, 3, {text(IDS_WS_8W_40QB), BOX, BLANK, text(IDS_WS_UNIQUE), BOX});
    // Eight cells for nine columns, so the droop rule has no unit after it.
    fill(*this, 4,
         {text(IDS_WS_6W_40QB), BOX, BLANK, text(IDS_WS_KORA_UPGRADE), BOX, BLANK, text(IDS_WS_DROOP), RULE});
}

CTransmissionTable::CTransmissionTable() : CDataTable(0, 0)
{
    // Three groups, parted by the unfilled rows 2 and 8: values to write in, makes, and ways of
    // shifting.
    shape(*this, 12, {{31, 1, R}, {15, 0, L}}, IDS_WS_TRANSMISSION);
    fill(*this, 0, {text(IDS_WS_SPEEDS), RULE});
    fill(*this, 1, {text(IDS_WS_TRANSMISSION_MODEL), RULE});
    fill(*this, 3, {text(IDS_WS_ALLISON), BOX});
    fill(*this, 4, {text(IDS_WS_FULLER), BOX});
    fill(*this, 5, {text(IDS_WS_MERITOR), BOX});
    fill(*this, 6, {text(IDS_WS_SPICER), BOX});
    fill(*this, 7, {text(IDS_WS_VOLVO), BOX});
    fill(*this, 9, {text(IDS_WS_STANDARD_SHIFTING), BOX});
    fill(*this, 10, {text(IDS_WS_PROGRESSIVE_SHIFTING), BOX});
    fill(*this, 11, {text(IDS_WS_KORA_PROGRESSIVE), BOX});
}

CAccessoriesTable::CAccessoriesTable(const CUnitSettings* units) : CDataTable(0, 0)
{
    // Twelve rows, as many as the transmission and axle blocks have, though only five are filled.
    // The user-entered row is the one with a line to write on, and so the one that needs a unit.
    shape(*this, 12, {{28, 1, R}, {8, 1, L}, {5, 0, L}}, IDS_WS_ACCESSORIES);
    fill(*this, 0, {text(IDS_WS_CLUTCH_FAN), BOX});
    fill(*this, 1, {text(IDS_WS_FIXED_FAN), BOX});
    fill(*this, 2, {text(IDS_WS_VISCOUS_FAN), BOX});
    fill(*this, 3, {text(IDS_WS_USER_ENTERED), RULE, unitsOr(units).GetPowerLabel()});
    fill(*this, 5, {text(IDS_WS_AIR_CONDITIONING), BOX});
}

CAxlesTable::CAxlesTable() : CDataTable(0, 0)
{
    // Rows 2, 7 and 10 stay blank and part the axle count, the makes, the speeds and the ratios.
    shape(*this, 12, {{22, 1, R}, {15, 0, L}}, IDS_WS_REAR_AXLE);
    fill(*this, 0, {text(IDS_WS_SINGLE), BOX});
    fill(*this, 1, {text(IDS_WS_TANDEM), BOX});
    fill(*this, 3, {text(IDS_WS_EATON), BOX});
    fill(*this, 4, {text(IDS_WS_ROCKWELL), BOX});
    fill(*this, 5, {text(IDS_WS_SPICER), BOX});
    fill(*this, 6, {text(IDS_WS_VOLVO), BOX});
    fill(*this, 8, {text(IDS_WS_SINGLE_SPEED), BOX});
    fill(*this, 9, {text(IDS_WS_TWO_SPEED), BOX});
    fill(*this, 11, {text(IDS_WS_RATIOS), RULE});
}

CRoadSurfaceTable::CRoadSurfaceTable() : CDataTable(0, 0)
{
    shape(*this, 4, {{31, 1, R}, {8, 6, L}, {31, 1, R}, {8, 4, L}}, IDS_WS_ROAD_SURFACE);
    // Eight ids fill both pairs of four rows exactly: concrete and blacktop on the left, soil,
    // gravel and sand on the right.
    static constexpr unsigned ids[] = {
        IDS_SURFACE_SMOOTH_CONCRETE, IDS_SURFACE_WORN_CONCRETE, IDS_SURFACE_COLD_BLACKTOP,
        IDS_SURFACE_HOT_BLACKTOP,    IDS_SURFACE_HARD_SOIL,     IDS_SURFACE_HARD_GRAVEL,
        IDS_SURFACE_LOOSE_GRAVEL,    IDS_SURFACE_SAND,
    };
    LayoutCheckBoxes(*this, ids, static_cast<int>(std::size(ids)), 4);
}

CTerrainTable::CTerrainTable() : CDataTable(0, 0)
{
    shape(*this, 4, {{31, 1, R}, {8, 0, L}}, IDS_WS_TERRAIN);
    // The closing 0 fills the fourth row of the single pair with blanks, as shape has already
    // done.
    static constexpr unsigned ids[] = {IDS_TERRAIN_NEARLY_FLAT, IDS_TERRAIN_ROLLING, IDS_TERRAIN_MOUNTAINOUS,
                                       0};
    LayoutCheckBoxes(*this, ids, static_cast<int>(std::size(ids)), 4);
}

CPerformanceReportTable::CPerformanceReportTable() : CDataTable(0, 0)
{
    shape(*this, 4, {{31, 1, R}, {8, 6, L}, {31, 1, R}, {8, 6, L}, {31, 1, R}, {8, 0, L}},
          IDS_WS_PERFORMANCE_REPORTS);
    // The list prints downwards, not across as it is set out here: entries 0 to 3 make the first
    // pair, and fuel economy, entry 4, heads the second. The closing 0 leaves the last place of
    // the third pair empty.
    static constexpr unsigned ids[] = {
        IDS_PAGE_FRONT_COVER,     IDS_PAGE_SUMMARY_LETTER,
        IDS_PAGE_GRADEABILITY,    IDS_PAGE_STARTABILITY,
        IDS_PAGE_FUEL_ECONOMY,    IDS_PAGE_SHIFT_SCHEDULE,
        IDS_PAGE_OPERATING_RANGE, IDS_PAGE_VEHICLE_POWER,
        IDS_ACCELERATION_HEADING, IDS_PAGE_PERFORMANCE_COMPARISON,
        IDS_WS_ALL_REPORTS,       0,
    };
    LayoutCheckBoxes(*this, ids, static_cast<int>(std::size(ids)), 4);
}

CSimulationReportTable::CSimulationReportTable() : CDataTable(0, 0)
{
    shape(*this, 3, {{31, 1, R}, {8, 6, L}, {31, 1, R}, {8, 6, L}, {31, 1, R}, {8, 0, L}},
          IDS_WS_SIMULATION_REPORTS);
    // With three rows per pair, each source line here is one printed pair, read downwards.
    static constexpr unsigned ids[] = {
        IDS_PAGE_FRONT_COVER,           IDS_PAGE_SUMMARY_LETTER,  IDS_PAGE_GEAR_SHIFT_SUMMARY,
        IDS_PAGE_PERCENT_OF_TIME,       IDS_PAGE_PERCENT_OF_FUEL, IDS_PAGE_IDLE_FUEL_ANALYSIS,
        IDS_PAGE_SIMULATION_COMPARISON, IDS_WS_ALL_REPORTS,       0,
    };
    LayoutCheckBoxes(*this, ids, static_cast<int>(std::size(ids)), 3);
}

// With a single column there is nothing to merge, so shape puts the title straight on column 0.
CNotesTable::CNotesTable() : CDataTable(0, 0)
{
    // Blank room to write in under the title.
    shape(*this, 37, {{60, 0, L}}, IDS_WS_NOTES);
}

std::vector<std::unique_ptr<CDataTable>> MakeWorksheetTables(const CUnitSettings& units)
{
    std::vector<std::unique_ptr<CDataTable>> tables;
    // The count only reserves room; what makes the WORKSHEET_TABLE indexes right is the order of
    // the calls below. A new block needs its enumerator and its push_back at the same position.
    tables.reserve(WORKSHEET_TABLE_COUNT);
    tables.push_back(std::make_unique<CCustomerTable>());
    tables.push_back(std::make_unique<CVehicleTypeTable>());
    tables.push_back(std::make_unique<CPreferencesTable>(&units));
    tables.push_back(std::make_unique<CVehicleConfigTable>(&units));
    tables.push_back(std::make_unique<CTiresTable>());
    tables.push_back(std::make_unique<CEngineTable>(&units));
    tables.push_back(std::make_unique<CTransmissionTable>());
    tables.push_back(std::make_unique<CAccessoriesTable>(&units));
    tables.push_back(std::make_unique<CAxlesTable>());
    tables.push_back(std::make_unique<CRoadSurfaceTable>());
    tables.push_back(std::make_unique<CTerrainTable>());
    tables.push_back(std::make_unique<CPerformanceReportTable>());
    tables.push_back(std::make_unique<CSimulationReportTable>());
    tables.push_back(std::make_unique<CNotesTable>());
    return tables;
}
