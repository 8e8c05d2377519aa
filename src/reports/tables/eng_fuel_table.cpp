/*
 * Lays out an engine's advanced fuel map as a table with one column per engine speed and, for each
 * fuel point, a power row, a fuel rate row and a blank one. Init decides whether there is a table
 * at all, sizes it and writes headings and zeros; Fill then puts the map's numbers into those
 * cells. Call Fill after Init has returned true, with the same configuration and units, because
 * the speeds and unit labels in the headings are written by Init alone.
 */
#include "reports/tables/eng_fuel_table.h"

#include "foundation/format.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/string_ids.h"
#include "performance/string_ids.h"
#include "reports/string_ids.h"

namespace {

constexpr int ROWS_PER_POINT = 3;
constexpr int POWER_ROW = 0;
constexpr int FUEL_ROW = 1;
constexpr int DATA_FORMAT = 2; // 6 wide, one decimal
constexpr int DATA_WIDTH = 6;
constexpr int HEADING_FORMAT = 6; // the row-heading texts as they are
constexpr int HEADING_WIDTH = 20;
constexpr int SPACING = 2;
const char* const MERGED = "???";

std::string loadOrThrow(unsigned id)
{
    return LoadStringOrThrow(id);
}

// Init and Fill both fetch the map here, so the size and the numbers come from the same one.
const ENGINE_FUEL_MAP& mapOf(const CConfig& config)
{
    return config.GetEngine().GetFuelMapData(true);
}

} // namespace

CEngFuelTable::CEngFuelTable() : CDataTable(0, 0) {}

CEngFuelTable::~CEngFuelTable() = default;

bool CEngFuelTable::Init(const CConfig* config, const CUnitSettings& units, TextLoader loadText)
{
    if (!config || config->GetEngine().IsFuelMapAdvNone())
        return false;
    const ENGINE_FUEL_MAP& map = mapOf(*config);
    // An empty map would make a table of no columns or of -1 rows.
    if (map.IsEmpty())
        return false;
    const TextLoader load = loadText ? loadText : &loadOrThrow;
    const int lines = map.NRPMPoints;
    // The blank row separates points, so the last point goes without it: 5 points make 14 rows.
    const int rows = ROWS_PER_POINT * map.NFuelPoints - 1;
    SetSize(rows, lines);

    const std::string powerText = load(IDS_FUEL_TABLE_ENGINE_POWER) + " (" + units.GetPowerLabel() + ")";
    const std::string fuelText = load(IDS_FUEL_TABLE_FUEL_RATE) + " (" + units.GetWeightLabel() + "/h)";
    for (int row = 0; row < rows; ++row) {
        const int kind = row % ROWS_PER_POINT;
        SetRowHeading(row, kind == POWER_ROW ? powerText : kind == FUEL_ROW ? fuelText : std::string());
        for (int column = 0; column < lines; ++column) {
            // Number cells hold 0 until Fill runs, while the separator rows get empty text that
            // Fill leaves alone.
            if (kind == POWER_ROW || kind == FUEL_ROW)
                SetDouble(0.0, row, column);
            else
                SetString("", row, column);
        }
    }

    m_nHeadingLines = HEADING_LINES;
    const std::string engineRpm = load(IDS_ENGINE_RPM_HEADING);
    for (int column = 0; column < lines; ++column) {
        // The cast drops any fraction of the speed: 1800.5 reads " 1800 ".
        const std::string rpm = FormatC(" %4d ", static_cast<int>(map.RPM[column]));
        const char* top = column == lines - 1 ? engineRpm.c_str() : MERGED;
        SetColumn(column,
                  TABLE_COLUMN{{top, "", rpm.c_str(), ""}, DATA_FORMAT, DATA_WIDTH, SPACING, TA_RIGHT});
    }
    // The index just past the last speed addresses the row headings' column.
    SetColumn(lines, TABLE_COLUMN{{"", "", "", ""}, HEADING_FORMAT, HEADING_WIDTH, SPACING, TA_LEFT});
    return true;
}

void CEngFuelTable::Fill(const CConfig* config, const CUnitSettings& units)
{
    if (!config)
        return;
    const ENGINE_FUEL_MAP& map = mapOf(*config);
    const double powerFactor = units.GetPowerFactor();
    const double weightFactor = units.GetWeightFactor();
    for (int row = 0; row < GetRowCount(); ++row) {
        // Row 7 is point 2, kind 1: the third point's fuel rate.
        const int point = row / ROWS_PER_POINT;
        const int kind = row % ROWS_PER_POINT;
        for (int column = 0; column < m_nColumns; ++column) {
            // Cells outside the map's fixed arrays are skipped and keep what Init wrote.
            if (column >= FUEL_MAP_LINES || point >= FUEL_MAP_POINTS)
                continue;
            // The map is indexed by speed line first and fuel point second, the reverse of the
            // table's row and column.
            if (kind == POWER_ROW)
                SetDouble(map.Power[column][point] * powerFactor, row, column);
            else if (kind == FUEL_ROW)
                SetDouble(map.Fuel[column][point] * weightFactor, row, column);
        }
    }
}
