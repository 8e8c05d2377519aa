#pragma once
// A whole run with every state it made kept: the run driver drops all but the
// current state after each batch of steps, so a strategy that passes each step
// to the configuration's own and copies what the step left in the list keeps
// them. A run can be driven at any pace (steps a tick), or to its end as a
// quiet run is.
#include "shipped_vehicle.h"

#include "performance/result_test_support.h"
#include "simulation/shift_strategy.h"
#include "simulation/sim_constants.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"

#include <cmath>
#include <vector>

class CRecordingStrategy : public CShiftStrategy {
public:
    explicit CRecordingStrategy(const CShiftStrategy& inner) : m_Inner(inner) {}

    // The state the step starts from (the last one the step before made, or
    // the waiting state a stop appended), as it was before the step, and each
    // state the step appended.
    void Step(const CSimState& last, CSimData& results, CStepContext& context) const override
    {
        const std::size_t from = results.m_States.size();
        m_States.push_back(last);
        m_Inner.Step(last, results, context);
        m_States.insert(m_States.end(), results.m_States.begin() + static_cast<std::ptrdiff_t>(from),
                        results.m_States.end());
    }

    const std::vector<CSimState>& States() const { return m_States; }

private:
    const CShiftStrategy& m_Inner;
    mutable std::vector<CSimState> m_States;
};

struct RECORDED_RUN {
    int code = -1;
    std::vector<CSimState> states; // as the steps made them, see CRecordingStrategy
    CSimState last;                // the run's last state
    CSimResultBlock row;
    std::string tables; // the text of the run's result tables
    int graphPoints = 0;
};

// RunToEnd's pace: the steps of a timer tick.
constexpr int PACE_OF_A_WHOLE_RUN = 0;

// config over route for trip, pace steps a tick (PACE_OF_A_WHOLE_RUN: to its
// end in one call, as a quiet run goes).
inline RECORDED_RUN RecordRun(const CConfig& config, const CLoadedRoute& route,
                              RUN_OPTIONS trip = QuietTrip(), int pace = PACE_OF_A_WHOLE_RUN)
{
    RECORDED_RUN run;
    CSimData results;
    results.SetConfig(config);
    CSimRunDriver driver;
    if (!driver.Setup(route, results, trip)) {
        ADD_FAILURE() << "the run was not set up";
        return run;
    }
    const CRecordingStrategy recording(*ShiftStrategyFor(*results.GetConfig()));
    driver.UseStrategy(recording);
    if (pace == PACE_OF_A_WHOLE_RUN) {
        run.code = driver.RunToEnd();
    } else {
        driver.Start();
        while (!driver.IsOver())
            driver.Tick(pace);
        run.code = driver.GetEndCode();
    }
    run.states = recording.States();
    if (!results.m_States.empty())
        run.last = results.m_States.back();
    run.row = results.m_SimTable;
    for (const CDataTable* table : {static_cast<const CDataTable*>(&results.m_GearSummary),
                                    static_cast<const CDataTable*>(&results.m_FuelData),
                                    static_cast<const CDataTable*>(&results.m_TimeData),
                                    static_cast<const CDataTable*>(&results.m_SpeedData),
                                    static_cast<const CDataTable*>(&results.m_IdleData)})
        run.tables += TableText(*table);
    run.graphPoints = static_cast<int>(results.m_GraphData.GetCount());
    return run;
}

// A gear changed while the vehicle moved.
struct GEAR_CHANGE {
    int from;
    int to;
    double time;     // s
    double distance; // ft
    bool braking;    // for a limit or a stop ahead
};

inline std::vector<GEAR_CHANGE> MovingGearChanges(const std::vector<CSimState>& states)
{
    std::vector<GEAR_CHANGE> changes;
    for (std::size_t i = 1; i < states.size(); ++i) {
        const CVehicleState& before = states[i - 1].m_Vehicle;
        const CVehicleState& after = states[i].m_Vehicle;
        if (after.m_Gear != before.m_Gear && after.m_Speed > SimConstants().tolerance)
            changes.push_back({before.m_Gear, after.m_Gear, after.m_Time, after.m_Distance, after.m_Braking});
    }
    return changes;
}

// How often a gear was shifted into and, as the next shift within a minute,
// straight back out of to the gear before it: the box hunting between two
// gears. Shifts down while braking for a stop or a lower limit are no hunting.
inline int ShiftsStraightBack(const std::vector<GEAR_CHANGE>& changes)
{
    constexpr double kWithin = 60.0; // s
    int back = 0;
    for (std::size_t i = 1; i < changes.size(); ++i) {
        const GEAR_CHANGE& into = changes[i - 1];
        const GEAR_CHANGE& outOf = changes[i];
        if (!into.braking && !outOf.braking && outOf.from == into.to && outOf.to == into.from &&
            outOf.time - into.time <= kWithin)
            ++back;
    }
    return back;
}

// The share (0 to 1) of the run's time spent in gear with the engine between
// lowRpm and highRpm: each interval between states counted with the later
// state's gear and r/min.
inline double ShareOfTimeInGear(const RECORDED_RUN& run, int gear, double lowRpm, double highRpm)
{
    const std::vector<CSimState>& states = run.states;
    double inGear = 0.0;
    for (std::size_t i = 1; i < states.size(); ++i) {
        const CSimState& state = states[i];
        const double rpm = state.m_Info.m_EngineRpm;
        if (state.m_Vehicle.m_Gear == gear && rpm >= lowRpm && rpm <= highRpm)
            inGear += state.m_Vehicle.m_Time - states[i - 1].m_Vehicle.m_Time;
    }
    const double total = run.last.m_Vehicle.m_Time;
    return total > 0.0 ? inGear / total : 0.0;
}
