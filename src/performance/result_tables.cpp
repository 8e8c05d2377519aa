#include "performance/result_tables.h"

#include "performance/acceleration_table.h"
#include "performance/fuel_econ_table.h"
#include "performance/grade_table.h"
#include "performance/op_range_table.h"
#include "performance/shift_table.h"
#include "performance/start_table.h"
#include "performance/vehicle_power_table.h"

std::unique_ptr<CResultTable> MakeResultTable(int type, const CConfig& config)
{
    switch (type) {
    case RESULT_ACCELERATION:
        return std::make_unique<CAccelerationTable>(config);
    case RESULT_FUEL_ECONOMY:
        return std::make_unique<CFuelEconTable>(config);
    case RESULT_GRADEABILITY:
        return std::make_unique<CGradeTable>(config);
    case RESULT_OPERATING_RANGE:
        return std::make_unique<COpRangeTable>(config);
    case RESULT_SHIFT_SCHEDULE:
        return std::make_unique<CShiftTable>(config);
    case RESULT_STARTABILITY:
        return std::make_unique<CStartTable>(config);
    case RESULT_VEHICLE_POWER:
        return std::make_unique<CVehiclePowerTable>(config);
    default:
        return nullptr;
    }
}

void PrepareResultTable(CResultTable& table, const CConfig& config) { table.PrepareForDisplay(config); }
