#pragma once
// The steady-state results of a configuration by result type, for the
// configuration document's cache and the views: one call builds a result's
// table, the other runs the passes that every display runs before it draws,
// copies or plots the table (CResultTable::PrepareForDisplay).
#include "performance/result_frame.h"

#include <memory>

class CConfig;

// The table of a result type 2 to 8; null for any other type.
std::unique_ptr<CResultTable> MakeResultTable(int type, const CConfig& config);

// The display passes of a result table, in the current user's units.
void PrepareResultTable(CResultTable& table, const CConfig& config);
