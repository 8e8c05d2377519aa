#pragma once
// The steady-state results of a configuration by result type, for the
// configuration document's cache and the views: one call builds a result's
// table, the other runs the passes that every display runs before it draws,
// copies or plots the table (the note pass where the result has one, and the
// unit pass, in the order the result needs), in the current user's units.
// A table of another type than the one given throws std::bad_cast.
#include "performance/result_frame.h"

#include <memory>

class CConfig;
class CDataTable;

// The table of a result type 2 to 8; null for any other type.
std::unique_ptr<CDataTable> MakeResultTable(int type, const CConfig& config);

// The display passes of a table that MakeResultTable made for that type.
void PrepareResultTable(int type, CDataTable& table, const CConfig& config);
