#include "performance/result_tables.h"

#include "performance/acceleration_table.h"
#include "performance/fuel_econ_table.h"
#include "performance/grade_table.h"
#include "performance/op_range_table.h"
#include "performance/shift_table.h"
#include "performance/start_table.h"
#include "performance/vehicle_power_table.h"

#include <cassert>

std::unique_ptr<CDataTable> MakeResultTable(int type, const CConfig& config)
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

void PrepareResultTable(int type, CDataTable& table, const CConfig& config)
{
    switch (type) {
    case RESULT_ACCELERATION:
        dynamic_cast<CAccelerationTable&>(table).ConvertUnits();
        return;
    case RESULT_FUEL_ECONOMY: {
        auto& economy = dynamic_cast<CFuelEconTable&>(table);
        economy.AddNotes(config);
        economy.ConvertUnits();
        return;
    }
    case RESULT_GRADEABILITY: {
        auto& grade = dynamic_cast<CGradeTable&>(table);
        grade.ConvertUnits();
        grade.AddNotes(config);
        return;
    }
    case RESULT_OPERATING_RANGE:
        dynamic_cast<COpRangeTable&>(table).ConvertUnits();
        return;
    case RESULT_SHIFT_SCHEDULE: {
        auto& shift = dynamic_cast<CShiftTable&>(table);
        shift.ConvertUnits();
        shift.AddSpeedNotes(config);
        return;
    }
    case RESULT_STARTABILITY:
        return; // percentages only
    case RESULT_VEHICLE_POWER:
        dynamic_cast<CVehiclePowerTable&>(table).ConvertUnits();
        return;
    default:
        assert(false && "a result type that MakeResultTable builds");
    }
}
