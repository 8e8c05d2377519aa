#pragma once
// The operating range result (type 5): for every forward gear step its ratios
// and the band of engine r/min and road speed in which it is used: from the
// peak-torque r/min to the upshift (the top step: to the maximum road
// speed), or for an automatic from 65 % of the previous step's upshift speed.
//
// Columns: transmission ratio 0, auxiliary or axle ratio 1, total reduction
// 2, step to the next gear 3 (%; "N/A" in the top step), low end r/min 4 and
// speed 5 / 6 (internal / display twin), high end r/min 7 and speed 8 / 9.
// The chart reads columns 5 and 8 and the row headings. No notes.
#include "performance/result_frame.h"

class CConfig;

class COpRangeTable : public CResultTable {
public:
    explicit COpRangeTable(const CConfig& config);

    // Fills the display twins in the current user's units; repeatable.
    void ConvertUnits();

    // The unit pass; the result has no notes.
    void PrepareForDisplay(const CConfig& config) override;
};
