#pragma once
// The results of one simulation run: the trip settings, the run's states, the
// result row with the run's private configuration copy and its totals, the
// engine-speed bands, the points of the distance graph and the load windows
// of the run driver. It offers the accumulators the run driver calls after
// every batch of steps, the hand-over of the final totals, the percent-idle
// correction and the accessors that documents, reports and batch tests read.
//
// The run keeps only its current state between batches and its tables are
// totals, so its memory does not grow with the route: the graph points are
// thinned as they come (every standstill and the latest point kept), and the
// load windows hold only their window's samples.
//
// Units: ft for interval distances, miles for the trip distance, s, US gal, lb.
#include "simulation/gear_summary.h"
#include "simulation/hist_data.h"
#include "simulation/idle_data.h"
#include "simulation/route_data_settings.h"
#include "simulation/route_eng.h"
#include "simulation/rpm_bands.h"
#include "simulation/run_result_table.h"
#include "simulation/sim_state.h"
#include "simulation/sim_table.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class CConfig;
class CSimData;

// The simulated positions as route points: distance, altitude, and the
// vehicle's speed in the speed-limit field.
class CSimGraphData : public CRouteEng {};

// One sample of a load window.
struct CLoad {
    double time = 0.0;     // s, run time of the state
    double duration = 0.0; // s, of its step
    double load = 0.0;     // percent, never negative
};

class CSimData : public CRouteDataSettings {
public:
    CSimData();
    ~CSimData();
    CSimData(const CSimData&) = delete;
    CSimData& operator=(const CSimData&) = delete;

    // The row's private copy of config (replacing any earlier copy), with the
    // row's figures computed from it.
    void SetConfig(const CConfig& config);
    CConfig* GetConfig() { return m_SimTable.m_Config.get(); }
    const CConfig* GetConfig() const { return m_SimTable.m_Config.get(); }

    // --- State list --------------------------------------------------------------
    void ClearStates() { m_States.clear(); }
    // Appends every state of source and empties it.
    void TakeStates(CSimData& source);
    // Differences between the state at index and the one before it (0 before
    // the first).
    double GetStepTime(std::size_t index) const;
    double GetStepDistance(std::size_t index) const;
    double GetStepFuel(std::size_t index) const;
    // Of the last state; throws std::invalid_argument without one.
    double GetTotalTime() const;
    double GetTotalDistance() const;
    double GetTotalFuel() const;

    // --- Accumulators, once per batch of steps, in this order -------------------
    // The time-weighted average load (percent) over the run so far; a batch in
    // which no time passed keeps the average it had. The batch's first state
    // is the last of the batch before, whose interval that batch took in.
    double UpdateAverageLoad();
    // The average UpdateAverageLoad would give through state index of the
    // list, without taking anything in (the trace's running figure).
    double PeekAverageLoad(std::size_t index) const;
    void AddGraphPoints();
    void CountShifts();
    void AccumulateCruise();
    void AccumulateTopGear();
    void AccumulateTopGearMinus1();
    void CountTopShift() { ++m_SimTable.m_TopShiftCount; }
    void CountTopDownshift() { ++m_SimTable.m_TopDownshifts; }
    void CountTopMinus1Downshift() { ++m_SimTable.m_TopMinus1Downshifts; }

    // --- Resets at set-up -----------------------------------------------------------
    void ResetShiftCounts();
    void ResetAverageLoad();
    void ResetIdleTime() { m_SimTable.m_IdleTime = 0.0; }
    void ResetCruise();
    void ResetTopGearMinus1();
    void ClearGraphPoints() { m_GraphData.RemoveAll(); }

    // --- Load windows of the run driver ------------------------------------------------
    // TRUE when the time-weighted load of state over the last window seconds
    // is above threshold; keeps only the samples the window still needs.
    bool CheckLoad(std::deque<CLoad>& window, const CSimState& state, double windowSeconds, double threshold);
    bool CheckLoad60(const CSimState& state) { return CheckLoad(m_Load60Window, state, 60.0, 85.0); }
    bool CheckLoad120(const CSimState& state) { return CheckLoad(m_Load120Window, state, 120.0, 75.0); }

    // --- End of run ---------------------------------------------------------------------
    // The trip settings into the row, then its trip totals.
    void StoreResults(double fuel, double def, double miles, double seconds, double topGearPercent,
                      double advancedMapTime, double regenFuel);
    // Makes percent of the trip idle time (the driving time stays): 0 does
    // nothing, and so does 100 or more, which would leave no driving time.
    void AddIdleTime(unsigned percent);
    // The share of the run's time in top gear, percent; 0 without time.
    double GetTopGearTimePercent() const;

    // --- Result tables ------------------------------------------------------------------
    // Not owned; each stays until the data goes.
    void AttachResultTable(CRunResultTable& table) { m_ResultTables.push_back(&table); }
    const std::vector<CRunResultTable*>& GetResultTables() const { return m_ResultTables; }

    // --- Accessors ----------------------------------------------------------------------
    int GetShiftCount() const { return m_SimTable.m_ShiftCount; }
    double GetIdleTime() const { return m_SimTable.m_IdleTime; }
    double GetIdleFuel() const { return m_SimTable.m_IdleFuel; }
    double GetCruiseDistance() const { return m_SimTable.m_CruiseDistance; }
    double GetCruiseFuel() const { return m_SimTable.m_CruiseFuel; }
    double GetTopGearTime() const { return m_SimTable.m_TopGearTime; }
    double GetTopGearDistance() const { return m_SimTable.m_TopGearDistance; }
    double GetTopGearFuel() const { return m_SimTable.m_TopGearFuel; }
    double GetTopGearMinus1Time() const { return m_SimTable.m_TopGearMinus1Time; }
    double GetTopGearMinus1Distance() const { return m_SimTable.m_TopGearMinus1Distance; }
    double GetTopGearMinus1Fuel() const { return m_SimTable.m_TopGearMinus1Fuel; }
    double GetTopGearCruiseTime() const { return m_SimTable.m_TopGearCruiseTime; }
    double GetTopGearCruiseDistance() const { return m_SimTable.m_TopGearCruiseDistance; }
    double GetTopGearCruiseFuel() const { return m_SimTable.m_TopGearCruiseFuel; }

    // Bytes the run's working data hold (states, graph points, load windows):
    // what must not grow with the route.
    std::size_t GetHeldBytes() const;

    // The graph keeps at most twice this many points (and every standstill).
    static constexpr std::size_t GRAPH_POINTS = 2048;

    std::vector<CSimState> m_States;
    CSimTable m_SimTable;
    // The run's result tables; the constructor attaches them in this order.
    CGearSummary m_GearSummary;
    CFuelData m_FuelData;
    CTimeData m_TimeData;
    CSpeedData m_SpeedData;
    CIdleData m_IdleData;
    CSimGraphData m_GraphData;
    CRpmBands m_RpmBands;
    std::deque<CLoad> m_Load60Window;
    std::deque<CLoad> m_Load120Window;
    double m_LoadTimeSum = 0.0;
    double m_LoadTime = 0.0;
    double m_LastLoad = 0.0;
    // The last gear other than the first that CountShifts saw, carried from
    // batch to batch; 0 before any.
    int m_ShiftGear = 0;

private:
    int topGear() const;
    void thinGraphPoints();

    std::vector<CRunResultTable*> m_ResultTables;
};
