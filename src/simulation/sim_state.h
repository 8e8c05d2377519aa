#pragma once
// One snapshot of the simulated vehicle at one moment of a run: the run driver
// takes the last state of the run's list, lets it handle a stop, then lets the
// configuration's shift strategy step from it; the step appends one or more
// new states (a shift, a searched time step, a steady step, a path of
// sub-steps). The strategies own the steps of their algorithms
// (automatic_strategy.h, manual_strategy.h); the state keeps what both share:
// the stop, the fuel bookkeeping with the fuel-map choice and regeneration,
// and the trace record.
//
// A plain value of a fixed size without heap memory: the strategies copy whole
// states to try them, and the run keeps them in one vector.
//
// The step's end code: 0 running, 1 error, 2 stalled; the run driver sets 3
// (finished) when the current route point is the route's last.
#include "simulation/vehicle_info.h"
#include "simulation/vehicle_state.h"

#include <cstddef>
#include <cstdint>

class CConfig;
class CDataLog;
class CRouteEng;
class CShiftStrategy;
class CSimData;

enum STEP_END_CODE : int {
    STEP_RUNNING = 0,
    STEP_ERROR = 1,
    STEP_STALLED = 2,
};

// What every operation of one step shares: the run's configuration copy and
// route, the step's end code, which any of them may set and all of them test
// after each call, and the sub-steps its paths may still take.
struct CStepContext {
    // The most sub-steps one step may take, whatever is left of the run's
    // budget: a step of a run over the shipped routes takes at most some
    // thousands, tries included, and each sub-step a path appends is a state
    // held until the end of the tick.
    static constexpr std::int64_t MOST_SUB_STEPS = 100000;

    // Takes one sub-step from subStepsLeft: false, with the end code 1, when
    // none is left (the run is out of its budget).
    bool TakeSubStep()
    {
        if (subStepsLeft > 0) {
            --subStepsLeft;
            return true;
        }
        if (endCode == STEP_RUNNING)
            endCode = STEP_ERROR;
        return false;
    }

    const CConfig& config;
    const CRouteEng& route;
    int endCode = STEP_RUNNING;
    // Every sub-step of a path, tried or kept, takes one; a path that finds
    // none left ends, and so does the step, in error.
    std::int64_t subStepsLeft = MOST_SUB_STEPS;
};

class CSimState {
public:
    // Resets the vehicle and disengages both vehicle infos.
    void Init();

    // At rest on a stop point with an idle time: appends a waiting state whose
    // time is the idle time later (none for a stop without idling), at the
    // idle fuel and DEF rates, in the start gear. True when it appended one.
    // Run on the last state of results' list.
    bool HandleStop(CSimData& results, const CConfig& config, const CRouteEng& route);
    // One step through strategy on the last state of results' list; appends
    // the step's states. Returns the end code. The step's paths take their
    // sub-steps from subStepsLeft, which keeps what they left; with none left
    // the end code is 1.
    int Step(CSimData& results, const CConfig& config, const CRouteEng& route, const CShiftStrategy& strategy,
             std::int64_t& subStepsLeft);
    // The same with the sub-steps of one step alone.
    int Step(CSimData& results, const CConfig& config, const CRouteEng& route, const CShiftStrategy& strategy)
    {
        std::int64_t subStepsLeft = CStepContext::MOST_SUB_STEPS;
        return Step(results, config, route, strategy, subStepsLeft);
    }

    // Fills the trace record from this state (and the physics' power figures
    // at its operating point); the caller writes it.
    void FillTraceRecord(CDataLog& record, const CConfig& config, const CRouteEng& route) const;

    // --- Fuel map and regeneration, which both strategies run after advancing --
    // True when a regeneration must start: regeneration is switched on with a
    // duration, and one of the triggers is reached.
    bool RegenerationDue(const CConfig& config, int duty) const;
    void StartRegeneration(const CConfig& config, int duty);
    // After an advance of seconds: the fuel map and regeneration state machine,
    // then fuel and DEF at the saved info's rates. Without regeneration data
    // the map is chosen by altitude, speed and load, or kept as it is (a
    // steady step); a regeneration falls due, runs and ends in every advance.
    enum class MapChoice { Choose, Keep };
    void FuelBookkeeping(CStepContext& context, double seconds, MapChoice map = MapChoice::Choose);
    // Ends a regeneration whose time is used up and re-arms the next.
    void EndRegeneration(CStepContext& context);

    CVehicleState m_Vehicle;
    CVehicleInfo m_Info;
    CVehicleInfo m_SavedInfo;
    double m_GrossWeight = 0.0;
    double m_TurnaroundDistance = 0.0;
    bool m_ExceedSpeedLimit = false;
    bool m_Regenerating = false;
    double m_FuelDensity = 7.05;
    double m_DefDensity = 9.2;
    std::int32_t m_RegenCount = 0;
    double m_RegenTimeTotal = 0.0;
    double m_RegenFuelTotal = 0.0;
    // The operating point in m_Info must be worked out again before use.
    bool m_Stale = true;
    // The state comes from a fuel-economy shift whose coast met no route
    // event: the next manual step skips the performance check.
    bool m_EconomyHold = false;
    // The last manual shift was an upshift for performance.
    bool m_PerformanceUpshift = false;
    // The stop point this state's vehicle last waited at, so that a stop's
    // idle time is spent once however the launch from it goes.
    std::size_t m_WaitedSegment = CRouteEng::NO_POINT;
    // The trace's "Fuel Map" of the last bookkeeping: "Advanced", "Base",
    // "Regen" or "Normal"; none before the first.
    const char* m_FuelMapText = nullptr;
};
