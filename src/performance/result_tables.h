#pragma once
// The steady-state results of a configuration by result type, for the
// configuration document's cache and the views: one call builds a result's
// table, the other runs the passes that every display runs before it draws,
// copies or plots the table (CResultTable::PrepareForDisplay).
#include "performance/acceleration_table.h"
#include "performance/fuel_econ_table.h"
#include "performance/grade_table.h"
#include "performance/op_range_table.h"
#include "performance/result_frame.h"
#include "performance/shift_table.h"
#include "performance/start_table.h"
#include "performance/vehicle_power_table.h"

#include <cstddef>
#include <iterator>
#include <memory>

class CConfig;

template <class TTable> std::unique_ptr<CResultTable> BuildResultTable(const CConfig& config)
{
    return std::make_unique<TTable>(config);
}

// What the core knows of a steady-state result: its type and how its table
// is computed. The windows keep their own row for each of these (the
// documents' result windows table), and their build refuses a result that
// has no such row, or two.
struct STEADY_STATE_RESULT {
    ResultType type;
    std::unique_ptr<CResultTable> (*build)(const CConfig& config);
};

// One row per steady-state result, in the order of the types.
inline constexpr STEADY_STATE_RESULT STEADY_STATE_RESULTS[] = {
    {RESULT_ACCELERATION, &BuildResultTable<CAccelerationTable>},
    {RESULT_FUEL_ECONOMY, &BuildResultTable<CFuelEconTable>},
    {RESULT_GRADEABILITY, &BuildResultTable<CGradeTable>},
    {RESULT_OPERATING_RANGE, &BuildResultTable<COpRangeTable>},
    {RESULT_SHIFT_SCHEDULE, &BuildResultTable<CShiftTable>},
    {RESULT_STARTABILITY, &BuildResultTable<CStartTable>},
    {RESULT_VEHICLE_POWER, &BuildResultTable<CVehiclePowerTable>},
};

// Rising types, so that no type has two rows.
static_assert([] {
    for (std::size_t i = 1; i < std::size(STEADY_STATE_RESULTS); ++i)
        if (STEADY_STATE_RESULTS[i - 1].type >= STEADY_STATE_RESULTS[i].type)
            return false;
    return true;
}());

// Whether rows follow STEADY_STATE_RESULTS row for row, their type member
// naming each one's result: a table elsewhere that keeps a row per result
// checks itself with it at build time, so that a result added without its
// row there, or with two, does not build.
template <class Row, std::size_t N>
constexpr bool FollowsSteadyStateResults(const Row (&rows)[N], int Row::*type)
{
    if (N != std::size(STEADY_STATE_RESULTS))
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].*type != STEADY_STATE_RESULTS[i].type)
            return false;
    return true;
}

// The row of a result type; null for a type that is not a steady-state result.
constexpr const STEADY_STATE_RESULT* FindSteadyStateResult(int type)
{
    for (const STEADY_STATE_RESULT& result : STEADY_STATE_RESULTS)
        if (result.type == type)
            return &result;
    return nullptr;
}

// The table of a steady-state result type; null for any other type.
std::unique_ptr<CResultTable> MakeResultTable(int type, const CConfig& config);

// The display passes of a result table, in the current user's units.
void PrepareResultTable(CResultTable& table, const CConfig& config);
