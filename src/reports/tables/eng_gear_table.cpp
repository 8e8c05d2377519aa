/*
 * Builds the gear table in two steps: Init sizes it, blanks the cells and sets headings, widths
 * and spacings, then Fill overwrites the blank numbers with the transmission's values. Init has to
 * come first and with the same configuration, because Fill walks the rows and columns that Init
 * made and adds none. Both decide from the column index alone whether a cell belongs to a forward
 * or a reverse gear, and both leave the cells below the shorter side as empty texts.
 */
#include "reports/tables/eng_gear_table.h"

#include "foundation/string_table.h"
#include "model/config.h"
#include "model/string_ids.h"
#include "performance/string_ids.h"
#include "reports/string_ids.h"

#include <algorithm>

namespace {

constexpr int GEAR_FORMAT = 4;        // 1 wide, no decimals
constexpr int RATIO_FORMAT = 15;      // 6 wide, three decimals
constexpr int EFFICIENCY_FORMAT = 16; // 4 wide, two decimals
constexpr int TIME_FORMAT = 17;       // 4 wide, two decimals
constexpr int RPM_FORMAT = 18;        // 6 wide, one decimal
// Fills a heading cell whose text stands in a later column: a group's text is put in the group's
// last visible column, and the cells to its left hold this marker.
const char* const MERGED = "???";

std::string loadOrThrow(unsigned id)
{
    return LoadStringOrThrow(id);
}

// Column 5 is the last forward column and column 6 the first reverse one.
bool isForward(int column)
{
    return column < CEngGearTable::REVERSE_COLUMN;
}

} // namespace

CEngGearTable::CEngGearTable() : CDataTable(0, 0) {}

CEngGearTable::~CEngGearTable() = default;

void CEngGearTable::Init(const CConfig* config, TextLoader loadText)
{
    if (!config)
        return;
    const TextLoader load = loadText ? loadText : &loadOrThrow;
    const CTransmission& transmission = config->GetTransmission();
    const int forward = transmission.GetForwardGearCount();
    const int reverse = transmission.GetReverseGearCount();
    // The longer side sets the row count: 10 forward and 2 reverse gears give 10 rows, and rows 2
    // to 9 of the reverse columns get empty texts.
    SetSize(std::max(forward, reverse), COLUMNS);
    for (int row = 0; row < GetRowCount(); ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            if (row < (isForward(column) ? forward : reverse))
                SetDouble(0.0, row, column);
            else
                SetString("", row, column);
        }
    }

    m_nHeadingLines = HEADING_LINES;
    SetColumn(COLUMNS, TABLE_COLUMN{{"", "", "", ""}, 0, 0, 0, TA_LEFT});
    // The texts are kept in locals because the column layouts below take bare c_str() pointers,
    // which must stay valid through the SetColumn calls.
    const std::string gear = load(IDS_GEAR_HEADING);
    const std::string ratio = load(IDS_RATIO);
    const std::string efficiency = load(IDS_EFFICIENCY_HEADING);
    const std::string shiftTime = load(IDS_SHIFT_TIME_HEADING);
    const std::string upShift = load(IDS_UP_SHIFT_HEADING);
    const std::string downShift = load(IDS_DOWN_SHIFT_HEADING);
    const std::string rpm = load(IDS_RPM_LABEL);
    const std::string schedule = load(IDS_SUMMARY_SHIFT_SCHEDULE);
    const std::string forwardGears = load(IDS_FORWARD_GEARS_HEADING);
    const std::string reverseGears = load(IDS_REVERSE_GEARS_HEADING);

    SetColumn(0, TABLE_COLUMN{{MERGED, "", gear.c_str(), ""}, GEAR_FORMAT, 4, 1, TA_RIGHT});
    SetColumn(1, TABLE_COLUMN{{MERGED, "", ratio.c_str(), ""}, RATIO_FORMAT, 8, 1, TA_RIGHT});
    SetColumn(2, TABLE_COLUMN{{MERGED, "", efficiency.c_str(), "%"}, EFFICIENCY_FORMAT, 12, 1, TA_RIGHT});
    SetColumn(3, TABLE_COLUMN{{MERGED, "", shiftTime.c_str(), "s"}, TIME_FORMAT, 12, 1, TA_RIGHT});
    // The shift schedule text spans two columns, so this one holds the marker on the second
    // heading line and column 5 the text; columns 8 and 9 repeat the pattern.
    SetColumn(4, TABLE_COLUMN{{MERGED, MERGED, upShift.c_str(), rpm.c_str()}, RPM_FORMAT, 12, 1, TA_RIGHT});
    SetColumn(5,
              TABLE_COLUMN{
                  {MERGED, schedule.c_str(), downShift.c_str(), rpm.c_str()}, RPM_FORMAT, 12, 1, TA_RIGHT});
    SetColumn(6, TABLE_COLUMN{{MERGED, "", gear.c_str(), ""}, GEAR_FORMAT, 4, 1, TA_RIGHT});
    SetColumn(7, TABLE_COLUMN{{MERGED, "", ratio.c_str(), ""}, RATIO_FORMAT, 8, 1, TA_RIGHT});
    SetColumn(8, TABLE_COLUMN{{MERGED, MERGED, upShift.c_str(), rpm.c_str()}, RPM_FORMAT, 12, 1, TA_RIGHT});
    SetColumn(9,
              TABLE_COLUMN{
                  {MERGED, schedule.c_str(), downShift.c_str(), rpm.c_str()}, RPM_FORMAT, 12, 0, TA_RIGHT});

    // Columns are hidden by zero width and not removed, so the column numbers that Fill switches
    // on stay the same. Columns 2 and 7 are then the last visible ones of their sides and take
    // over the group headings, and the wider gap between the sides moves to column 2.
    if (transmission.IsAutomatic()) {
        for (const int hidden : {3, 4, 5, 8, 9})
            m_Widths[static_cast<std::size_t>(hidden)] = 0;
        m_Spacings[7] = 0;
        m_Spacings[2] = 4;
        SetColumnHeading(2, 0, forwardGears);
        SetColumnHeading(7, 0, reverseGears);
    } else {
        m_Spacings[5] = 4;
        SetColumnHeading(5, 0, forwardGears);
        SetColumnHeading(9, 0, reverseGears);
    }
}

void CEngGearTable::Fill(const CConfig* config)
{
    if (!config)
        return;
    const CTransmission& transmission = config->GetTransmission();
    const int forwardCount = transmission.GetForwardGearCount();
    const int reverseCount = transmission.GetReverseGearCount();
    for (int row = 0; row < GetRowCount(); ++row) {
        // The transmission counts gears from 0, the printed gear number from 1: row 0 reads gear 0
        // and shows 1.
        const auto gear = static_cast<std::uint8_t>(row);
        for (int column = 0; column < m_nColumns; ++column) {
            const bool forward = isForward(column);
            // Skipping keeps the empty text Init put here; writing a number would show a gear that
            // does not exist.
            if (row >= (forward ? forwardCount : reverseCount))
                continue;
            const Direction direction = forward ? Direction::Forward : Direction::Reverse;
            // Stays 0 for a shift column whose gear has no step yet, so such a cell prints as zero
            // and not as an empty text.
            double value = 0.0;
            switch (column) {
            case 0:
            case 6:
                value = row + 1;
                break;
            case 1:
            case 7:
                value = transmission.GetGearDataRatio(direction, gear);
                break;
            case 2:
                value = transmission.GetGearDataEfficiency(direction, gear);
                break;
            case 3:
                value = transmission.GetGearDataShiftTime(direction, gear);
                break;
            case 4:
            case 8:
                // Shift points exist once the gear steps are built; before
                // that a gear has none.
                if (gear < transmission.GetStepCount(direction))
                    value = transmission.GetUpshiftRpm(direction, gear);
                break;
            // Columns 5 and 9, the down-shift speeds, are the only ones left for this case.
            default:
                if (gear < transmission.GetStepCount(direction))
                    value = transmission.GetDownshiftRpm(direction, gear);
                break;
            }
            SetDouble(value, row, column);
        }
    }
}
