#pragma once
// The idle fuel analysis of a run: what the trip's fuel economy would be
// with more or less idling. One row per share of trip time at idle (0, 5,
// 10 ... percent, the trip's own share inserted where it falls), each with
// the idle time that gives that share at the trip's driving time, and the
// economy, average speed and fuel at idle, driving, in regeneration and in
// total that follow.
//
// Columns 0 to 6 hold the values in internal units (idle time s as a time
// cell, mile/US gal, mile/h, US gal, US gal, regeneration lb, US gal), all but
// the first hidden; columns 7 to 12 show them in the user's units and are
// converted again, without refilling, when the user changes units. The row
// heading tells the share.
#include "foundation/data_table.h"
#include "simulation/run_result_table.h"

class CIdleData : public CDataTable, public CRunResultTable {
public:
    static constexpr int ROW_COUNT = 18;
    static constexpr int COLUMN_COUNT = 13; // data columns; the row headings are column 13

    // Columns in internal units, and their display forms.
    enum Column : int {
        IDLE_TIME = 0,
        ECONOMY = 1,
        SPEED = 2,
        IDLE_FUEL = 3,
        DRIVING_FUEL = 4,
        REGEN_FUEL = 5, // lb
        TOTAL_FUEL = 6,
        SHOWN_ECONOMY = 7,
        SHOWN_SPEED = 8,
        SHOWN_IDLE_FUEL = 9,
        SHOWN_DRIVING_FUEL = 10,
        SHOWN_REGEN_FUEL = 11,
        SHOWN_TOTAL_FUEL = 12,
    };

    CIdleData() : CDataTable(0, 0) {}

    // 18 empty rows, the headings, and the run's notes.
    void Init(CSimData& results);
    // Two heading lines: the column layout and the unit labels of the current
    // user.
    void SetHeadings();
    // The rows from the run's totals (its result row), then ConvertUnits. A
    // zero fuel density is reported (calculation error 8) and taken as 7.05
    // lb/gal; a table not yet laid out is laid out first.
    void Fill(CSimData& results) override;
    // SetHeadings, then columns 7 to 12 from columns 1 to 6 in the current
    // user's units.
    void ConvertUnits(const CSimData& results);
    // The row that the last fill inserted for the trip's own idle share, or
    // -1 when it inserted none (a share beyond the last step) or has not
    // filled since the table was laid out. Readers find the trip by it, not
    // by comparing figures, which a trip without idling shares with 0 %.
    int GetTripRow() const { return m_TripRow; }

    void Init(CSimData& results, const CConfig&) override { Init(results); }
    void Accumulate(CSimData&, const CConfig&) override {}
    void Finish(CSimData&) override {}

private:
    int m_TripRow = -1;
};
