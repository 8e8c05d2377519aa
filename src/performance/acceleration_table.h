#pragma once
// The acceleration result (type 2): a full-throttle start from rest on a level
// road through every forward gear, step by step with speed, engine r/min,
// elapsed time, distance and acceleration, one block of rows per gear headed
// by the gear's report label, each later block opening with the shift row.
//
// Columns (internal / display twin): speed 0 / 1 (mile/h), engine r/min 2,
// time 3 (s), distance 4 / 5 (ft or m) and 6 / 7 (mile or km), acceleration
// 8 / 9 (mile/h per s). The chart plots columns 1 and 7 over column 3 after
// the unit pass, skipping break rows. Notes: the times to 10, 20, 30 and
// 40 mile/h, in the display units.
#include "performance/result_frame.h"

class CConfig;

class CAccelerationTable : public CResultTable {
public:
    explicit CAccelerationTable(const CConfig& config);

    // The run from row 1 on; stops at the road limit, after the last gear, at
    // 999 s, or when the vehicle can no longer accelerate.
    void Calculate(const CConfig& config);
    // Rebuilds the notes, fills the display twins in the current user's units,
    // relabels them and hides the internal columns; repeatable.
    void ConvertUnits();
    void AddNotes();

    // The unit pass, which rebuilds the notes too.
    void PrepareForDisplay(const CConfig& config) override;

    // Combined forward step in which the run starts: the second for the
    // automated family, else the first.
    static int GetStartGear(const CConfig& config);
};
