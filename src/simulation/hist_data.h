#pragma once
// The band tables of a run: where the engine worked. CFuelData holds the
// share of the trip fuel and CTimeData the share of the trip time in each
// engine load band and engine-speed band; CSpeedData the share of the trip
// time in each vehicle-speed band and engine-speed band.
//
// Layout of each: ten rows, the engine-speed bands of the run's CRpmBands;
// columns 0 to 2 the band's limits ("700 - 1000"), 3 to 12 the ten bands of
// 10 percent load (or 10 mile/h, or km/h, of vehicle speed), 13 the row's
// total; the row-heading column is hidden. While the run goes the band cells
// hold 100 x the quantity (US gal or s) of the intervals that start in them;
// finishing divides by the run's total, which makes them percentages, and
// adds a total row. An interval whose start lies outside every band (above
// the last engine-speed limit, above 100 percent load or 100 speed units)
// is counted nowhere, so the totals may stay below 100.
#include "foundation/data_table.h"
#include "foundation/unit_settings.h"
#include "simulation/run_result_table.h"

#include <cstddef>

class CRpmBands;
class CSimState;

// The frame the three tables share: layout, accumulation and finishing.
class CBandTable : public CDataTable, public CRunResultTable {
public:
    static constexpr int BAND_COUNT = 10;
    static constexpr int FIRST_BAND_COLUMN = 3;
    static constexpr int TOTAL_COLUMN = 13;
    static constexpr int COLUMN_COUNT = 14; // data columns; the row headings are column 14
    static constexpr int NO_BAND = BAND_COUNT;
    static constexpr int FINISHED_ROW_COUNT = BAND_COUNT + 3;

    // Empty, with the band headings and the run's notes, in the current
    // user's units (kept for the run).
    void Init(CSimData& results);
    // Adds the intervals between successive states of the run's list, each
    // to the bands of the state it starts from. Nothing once finished.
    void Accumulate(const CSimData& results);
    // Limits, percentages of the run's total (0 when the total is not above
    // 0), row totals and the total row. Only once after Init: a second call
    // changes nothing.
    void Finish(CSimData& results) override;

    // The quantity of the interval that ends at position pos of the state
    // list, and of the whole run.
    virtual double GetStepValue(const CSimData& results, std::size_t pos) const = 0;
    virtual double GetTotalValue(const CSimData& results) const = 0;

    // The engine-speed band of rpm: the first band whose limit is at or above
    // it, NO_BAND above the last limit.
    static int GetRpmBand(const CRpmBands& bands, double rpm);
    // The band of 10 units holding value: the first k with (k + 1) x 10 at or
    // above it (values of 0 and below in band 0), NO_BAND above 100. A value
    // within 1e-6 above an edge (rounding) still belongs below it.
    static int GetValueBand(double value);

    // The units the run was banded in (the user's when the run began).
    const CUnitSettings& GetUnits() const { return m_Units; }
    // Whether the last band of the second quantity takes every value above
    // its lower edge.
    bool IsTopBandOpen() const { return TopBandIsOpen(); }

    void Init(CSimData& results, const CConfig&) override { Init(results); }
    void Accumulate(CSimData& results, const CConfig&) override
    {
        Accumulate(static_cast<const CSimData&>(results));
    }

protected:
    CBandTable() : CDataTable(0, 0) {}

    // The quantity that picks a state's band column.
    virtual double GetBandValue(const CSimState& state) const = 0;
    // What tells the kinds apart: line 3 under the limits, line 3 of the band
    // columns, line 0 over the total.
    virtual void SetBandHeadings() = 0;
    // Whether values above the last band count in it rather than in none.
    virtual bool TopBandIsOpen() const { return false; }

    CUnitSettings m_Units;
};

// Engine load bands: the state's fuel rate in percent of full load.
class CHistData : public CBandTable {
protected:
    double GetBandValue(const CSimState& state) const override;
    void SetBandHeadings() override;
};

class CFuelData : public CHistData {
public:
    double GetStepValue(const CSimData& results, std::size_t pos) const override; // US gal
    double GetTotalValue(const CSimData& results) const override;
};

class CTimeData : public CHistData {
public:
    double GetStepValue(const CSimData& results, std::size_t pos) const override; // s
    double GetTotalValue(const CSimData& results) const override;
};

// Vehicle-speed bands, 10 wide in the user's speed unit.
class CHistData2 : public CBandTable {
protected:
    double GetBandValue(const CSimState& state) const override;
    void SetBandHeadings() override;
    bool TopBandIsOpen() const override;
};

class CSpeedData : public CHistData2 {
public:
    double GetStepValue(const CSimData& results, std::size_t pos) const override; // s
    double GetTotalValue(const CSimData& results) const override;
};
