/*
 * Looks up a result type to build its table, then readies that table for display.
 */
#include "performance/result_tables.h"

std::unique_ptr<CResultTable> MakeResultTable(int type, const CConfig& config)
{
    const STEADY_STATE_RESULT* result = FindSteadyStateResult(type);
    return result ? result->build(config) : nullptr;
}

void PrepareResultTable(CResultTable& table, const CConfig& config)
{
    table.PrepareForDisplay(config);
}
