/*
 * Turns the latest state of the simulation into comma-terminated trace text. One constant table
 * drives both the header and the rows, so a column is added, moved or resized in one place. Other
 * code fills the global record's arrays and strings directly; the two writers only read them and
 * append to the caller's string, so the caller supplies the line end and decides when a step is
 * complete enough to print.
 */
#include "simulation/data_log.h"

#include "foundation/format.h"

#include <iterator>

CDataLog g_DataLog;

namespace {

enum class ColumnKind { Value, Count, FuelMap, OperMode };

// The kind picks the member a column is read from, and the index picks the element within it. The
// two text columns have no printf format and do not use their index; they print through the width
// alone.
struct TRACE_COLUMN {
    const char* name;
    // Names and texts are padded by this width, but numbers take theirs from the format. The two
    // must agree, as 9 and "%9.2f," do, or the values drift from under their headings.
    int width;
    const char* format; // printf format of a number field, comma included
    ColumnKind kind;
    int index; // into m_Values or m_Counts
};

// The columns in file order.
constexpr TRACE_COLUMN kColumns[] = {
    {"Time", 9, "%9.2f,", ColumnKind::Value, DL_TIME},
    {"Gear", 4, "%4d,", ColumnKind::Count, DL_GEAR},
    {"Altitude", 8, "%8.0f,", ColumnKind::Value, DL_ALTITUDE},
    {"Gradient", 8, "%8.0f,", ColumnKind::Value, DL_GRADIENT},
    {"Distance", 8, "%8.0f,", ColumnKind::Value, DL_DISTANCE},
    {"Speed", 7, "%7.2f,", ColumnKind::Value, DL_SPEED},
    {"Accel", 8, "%8.4f,", ColumnKind::Value, DL_ACCEL},
    {"Cl", 2, "%2d,", ColumnKind::Count, DL_CLUTCH},
    {"Brk", 3, "%3d,", ColumnKind::Count, DL_BRAKE},
    {"EWeight", 8, "%8.0f,", ColumnKind::Value, DL_EWEIGHT},
    {"Crs", 3, "%3d,", ColumnKind::Count, DL_CRUISE},
    {"State", 5, "%5d,", ColumnKind::Count, DL_STATE},
    {"Eng RPM", 7, "%7.0f,", ColumnKind::Value, DL_ENG_RPM},
    {"Eng Ld(%)", 10, "%10.1f,", ColumnKind::Value, DL_ENG_LOAD},
    {"AvgLoad", 10, "%10.1f,", ColumnKind::Value, DL_AVG_LOAD},
    {"75%Load", 10, "%10.1f,", ColumnKind::Value, DL_LOAD_75},
    {"85%Load", 10, "%10.1f,", ColumnKind::Value, DL_LOAD_85},
    {"FuelI", 8, "%8.1f,", ColumnKind::Value, DL_FUEL_RATE},
    {"DefI", 8, "%8.2f,", ColumnKind::Value, DL_DEF_RATE},
    {"FuelT", 8, "%8.1f,", ColumnKind::Value, DL_FUEL_STEP_TIME},
    {"Fuel", 8, "%8.1f,", ColumnKind::Value, DL_FUEL},
    {"DEF", 8, "%8.2f,", ColumnKind::Value, DL_DEF},
    {"GrossEHP", 8, "%8.1f,", ColumnKind::Value, DL_GROSS_EHP},
    {"NetEHP", 8, "%8.1f,", ColumnKind::Value, DL_NET_EHP},
    {"WheelHP", 8, "%8.1f,", ColumnKind::Value, DL_WHEEL_HP},
    {"Eng Trq", 8, "%8.1f,", ColumnKind::Value, DL_ENG_TORQUE},
    {"AccLoss", 8, "%8.1f,", ColumnKind::Value, DL_ACC_LOSS},
    {"FanLoss", 8, "%8.1f,", ColumnKind::Value, DL_FAN_LOSS},
    {"AirLoss", 8, "%8.1f,", ColumnKind::Value, DL_AIR_LOSS},
    {"RolLoss", 8, "%8.1f,", ColumnKind::Value, DL_ROL_LOSS},
    {"GradLoss", 8, "%8.1f,", ColumnKind::Value, DL_GRAD_LOSS},
    {"Fuel Map", 10, nullptr, ColumnKind::FuelMap, 0},
    {"LEHP", 8, "%8.1f,", ColumnKind::Value, DL_LEHP},
    {"Oper Mode", 9, nullptr, ColumnKind::OperMode, 0},
    {"Trig Mile", 12, "%12.3f,", ColumnKind::Value, DL_TRIG_MILE},
    {"Trig Time", 10, "%10.3f,", ColumnKind::Value, DL_TRIG_TIME},
    {"Trig Fuel", 10, "%10.3f,", ColumnKind::Value, DL_TRIG_FUEL},
    {"Acum Mile", 10, "%10.3f,", ColumnKind::Value, DL_ACUM_MILE},
    {"Acum Time", 10, "%10.3f,", ColumnKind::Value, DL_ACUM_TIME},
    {"Acum Fuel", 10, "%10.3f,", ColumnKind::Value, DL_ACUM_FUEL},
    {"Regen Count", 12, "%12d,", ColumnKind::Count, DL_REGEN_COUNT},
    {"Regen Time", 10, "%10.3f,", ColumnKind::Value, DL_REGEN_TIME},
    {"Ttl Regen Tm", 12, "%12.3f,", ColumnKind::Value, DL_TTL_REGEN_TIME},
    {"Idl Time Const", 14, "%14.3f,", ColumnKind::Value, DL_IDLE_TIME_CONST},
};
// Ties the table to the enums: 36 values, 6 counts and the 2 texts make 44. Only the sizes are
// compared, so the check cannot tell whether one index is listed twice and another left out.
static_assert(std::size(kColumns) == 44);
static_assert(int{DL_VALUE_COUNT} + int{DL_COUNT_COUNT} + 2 == 44);

} // namespace

const char* CDataLog::OperModeFor(int duty)
{
    // Only exact matches count, so a duty of 99 is "Idle". The results are string literals and
    // stay valid for the whole program.
    if (duty == 0)
        return "Highway";
    if (duty == 100)
        return "Urban";
    return "Idle";
}

void CDataLog::WriteHeader(std::string& line) const
{
    // The name is passed as an argument and not as the format, so the percent sign in "75%Load"
    // prints as it is. "Time" in width 9 gets five leading spaces.
    for (const TRACE_COLUMN& column : kColumns)
        line += FormatC("%*s,", column.width, column.name);
}

void CDataLog::WriteRow(std::string& line) const
{
    for (const TRACE_COLUMN& column : kColumns) {
        // The index is meaningful only together with the kind: DL_TIME and DL_GEAR are both 0 but
        // belong to different arrays. A time of 72.5 prints as four spaces and "72.50,".
        switch (column.kind) {
        case ColumnKind::Value:
            line += FormatDouble(m_Values[column.index], column.format);
            break;
        case ColumnKind::Count:
            line += FormatInt(m_Counts[column.index], column.format);
            break;
        case ColumnKind::FuelMap:
            line += FormatC("%*s,", column.width, m_FuelMap.c_str());
            break;
        // An empty mode still prints nine spaces and a comma, so the later columns keep their
        // places.
        case ColumnKind::OperMode:
            line += FormatC("%*s,", column.width, m_OperMode.c_str());
            break;
        }
    }
}
