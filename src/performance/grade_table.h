#pragma once
// The gradeability result (type 4): for every gear step the grade the vehicle
// can hold where the step is entered and where the transmission leaves it,
// reverse steps first, then a blank line and the forward steps; with a
// cruise rating a "Cruise Power" section repeats the two highest forward
// steps on the cruise rating. Notes give the gradeability at the vehicle speed
// limit, at the cruise speed and at the highest reachable speed.
//
// Columns (internal / display twin): entry r/min 0 (automatics only), entry
// speed 1 / 2 (mile/h), entry gradeability 3 (%), upshift r/min 4, upshift
// speed 5 / 6, upshift gradeability 7. Reverse rows show negative speeds. The
// chart reads columns 3 and 7 of rows 0 to R + F and column 7 of the cruise
// rows.
#include "performance/result_frame.h"

class CConfig;

class CGradeTable : public CResultTable {
public:
    // Throws std::runtime_error when the heading "1050 RPM" is missing.
    explicit CGradeTable(const CConfig& config);

    // Rebuilds the notes in the current user's units. Where the highest
    // reachable speed lies in the top step, the pass writes that r/min, speed
    // and 0.0 % into the upshift columns of the top step's row (the rated
    // pass) or of its cruise row (the cruise pass). Run after each unit pass.
    void AddNotes(const CConfig& config);
    // Fills the display twins in the current user's units; repeatable.
    void ConvertUnits();

    // The unit pass, then the notes, which mark the rows they speak of.
    void PrepareForDisplay(const CConfig& config) override;
};
