#pragma once
// What the result tables of a run share: the hook through which the run
// driver lays them out, feeds them and finishes them, and the lines every one
// of them ends with.
class CConfig;
class CDataTable;
class CRouteDataSettings;
class CSimData;

// A result table that the run driver lays out, feeds and finishes with the
// run's own tables: the histograms, speed bands, gear summary and idle
// analysis plug in here.
class CRunResultTable {
public:
    virtual ~CRunResultTable() = default;
    virtual void Init(CSimData& results, const CConfig& config) = 0;
    // Takes in the intervals of the current state list.
    virtual void Accumulate(CSimData& results, const CConfig& config) = 0;
    virtual void Finish(CSimData& results) = 0;
    // After the trip totals are stored, and again when idle time is added.
    virtual void Fill(CSimData& /*results*/) {}
};

// The end of a run's table: a blank line after the rows and, when the trip
// has a route, the trip text (in the current user's units) and the route's
// name as notes.
void AppendRunTableEnd(CDataTable& table, const CRouteDataSettings& trip);
