#pragma once
// How a run used the gears: for every combined forward gear of the
// configuration its total reduction, the shares of trip time and trip
// distance spent in it and the distance driven in it, and a last row "Idle"
// for the time spent standing.
//
// While the run goes columns 1 and 2 hold seconds and feet; finishing turns
// them into percentages of the run's time and distance and fills column 3
// with the distance in the user's unit (mile or km).
#include "foundation/data_table.h"
#include "simulation/run_result_table.h"

#include <cstdint>

class CGearSummary : public CDataTable, public CRunResultTable {
public:
    enum Column : int { REDUCTION = 0, TIME = 1, DISTANCE_SHARE = 2, DISTANCE = 3 };
    static constexpr int COLUMN_COUNT = 4; // data columns; the row headings are column 4

    CGearSummary() : CDataTable(0, 0) {}

    // A row per forward gear of config and the "Idle" row, the headings in
    // the current user's units, the converter note of an automatic and the
    // run's notes.
    void Init(CSimData& results, const CConfig& config) override;
    // Adds each interval of the run's state list to the row of its later
    // state's gear, or to "Idle" when time passed without distance. Intervals
    // of a gear the table has no row for are left out.
    void Accumulate(CSimData& results, const CConfig& config) override;
    // Time and distance into shares of the run's totals (0 where a total is
    // not above 0) and the distance column. Only once after Init.
    void Finish(CSimData& results) override;
    // The top gear's share of trip time once finished (column 1 of the row
    // above "Idle"); 0 with fewer than two rows.
    double GetTotal() const;

    std::int32_t m_AxleSpeedCount = 0;
    std::int32_t m_AuxRatioCount = 0;

private:
    bool m_Finished = false;
};
