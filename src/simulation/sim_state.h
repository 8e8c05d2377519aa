#pragma once
// One snapshot of the simulated vehicle at one moment of a run, with the
// per-step logic that produces the next snapshots: the run driver takes the
// last state of the run's list, lets it handle a stop, then asks it to step;
// the step appends one or more new states (a shift, a searched time step, a
// steady step, a waiting state) through the configuration's shift strategy.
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
#include <vector>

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
    // idle fuel and DEF rates, in the start gear. 1 when it appended one. Run
    // on the last state of results' list.
    int HandleStop(CSimData& results, const CConfig& config, const CRouteEng& route);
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

    // --- Automatic strategy ---------------------------------------------------
    void LaunchAutomatic(CStepContext& context);
    void StepAutomatic(CStepContext& context);
    // The operating point for u, recomputed unless it still holds; 0 when
    // none can be found.
    int ApplyDemand(CStepContext& context, int& steady, double wanted, double grade, double surface,
                    double maxRpm);
    // On a copy of the state: 1 when the shift into gear is taken.
    int TryShift(CStepContext& context, int gear, double downshiftRpm, double governedRpm, int pointFound,
                 double wanted, double grade, double surface, double maxRpm);
    void LimitStepLength(CStepContext& context, int steady, double speedCap, double grade, double& distanceStep,
                         double& timeStep) const;
    void SteadyStep(CStepContext& context, double distance);
    // Shortens the time step until the operating point at its end keeps to
    // the engine's limits; returns the speed at its end. After 199 rejected
    // tries the end code is 1.
    double TimeStepSearch(CStepContext& context, double& timeStep, double wanted, double grade, double surface,
                          double maxRpm);
    // The automatic's downshift r/min for the current operating point.
    double DownshiftRpm(const CConfig& config) const;

    // --- Fuel map and regeneration ----------------------------------------------
    int RegenerationDue(const CConfig& config, int duty) const;
    void StartRegeneration(const CConfig& config, int duty);
    // After an advance of seconds: the fuel map and regeneration state machine,
    // then fuel and DEF at the saved info's rates.
    void FuelBookkeeping(CStepContext& context, double seconds);
    // Ends a regeneration whose time is used up and re-arms the next.
    void EndRegeneration(CStepContext& context);

    // --- Manual strategy (sim_state_manual.cpp) ------------------------------------
    // Trial states are built in local lists and join the run's list only when
    // accepted.
    void LaunchManual(CStepContext& context);
    // After every advance of seconds: fuel bookkeeping, then the operating
    // point at the new speed.
    void StepAutomaticTrial(CStepContext& context, double seconds, int steady);
    // 1 when, below speed800, the grade is steeper than the startability of
    // gear (with checking, only while more than 20 hp are demanded).
    int StallRisk(CStepContext& context, int checking, int gear, double speed800) const;
    int BestEconomyGear(CStepContext& context) const;
    // 1 when a shift was taken and its state appended to results.
    int ShiftForPerformance(CSimData& results, CStepContext& context) const;
    int ShiftForFuelEconomy(CSimData& results, CStepContext& context) const;
    // On a copy: opens the clutch for the shift time and picks among the
    // candidate gears of the signed gearStep; 1 when one was chosen and its
    // state appended to trial.
    int IntegrateTrial(std::vector<CSimState>& trial, CStepContext& context, int avoidStall, int gearStep,
                       double margin, double targetRpm, double referenceAcceleration) const;
    // A copy that coasted with the clutch open for shiftTime; its saved info
    // holds the operating point at the average speed of the coast.
    CSimState ShiftTimePath(CStepContext& context, double shiftTime, double fraction) const;
    void TimeSubStep(CStepContext& context, double& remaining, double endTime);
    // The trial path toward the target window, retried with the change
    // halved; 1 when it appended to results.
    int SearchTrialPath(CSimData& results, CStepContext& context) const;
    int TrialPath(std::vector<CSimState>& trial, CStepContext& context, double speedChange, double fraction) const;
    // 1 when the path must stop, 0 to go on (and then change is what is left).
    int SpeedSubStep(CStepContext& context, double& change, double targetSpeed);
    // The steady path to the next route point; 0 (end code 1) when it could
    // not take a single sub-step.
    int StepManual(CSimData& results, CStepContext& context);
    int SteadyPath(CSimData& results, CStepContext& context, double distance, double fraction, int steady) const;
    int DistanceSubStep(CStepContext& context, double& remaining, double endDistance, int steady);

    CVehicleState m_Vehicle;
    CVehicleInfo m_Info;
    CVehicleInfo m_SavedInfo;
    double m_GrossWeight = 0.0;
    double m_TurnaroundDistance = 0.0;
    std::int32_t m_ExceedSpeedLimit = 0;
    std::int32_t m_Regenerating = 0;
    double m_FuelDensity = 7.05;
    double m_DefDensity = 9.2;
    std::int32_t m_RegenCount = 0;
    double m_RegenTimeTotal = 0.0;
    double m_RegenFuelTotal = 0.0;
    std::int32_t m_Stale = 1;
    std::int32_t m_EconomyHold = 0;
    std::int32_t m_PerformanceUpshift = 0;
    // The stop point this state's vehicle last waited at, so that a stop's
    // idle time is spent once however the launch from it goes.
    std::size_t m_WaitedSegment = CRouteEng::NO_POINT;
    // The trace's "Fuel Map" of the last bookkeeping: "Advanced", "Base",
    // "Regen" or "Normal"; none before the first.
    const char* m_FuelMapText = nullptr;
};

// The step's strategy for a configuration: how it chooses gears and advances.
class CShiftStrategy {
public:
    virtual ~CShiftStrategy() = default;
    // One step from last (the last state of results' list, which it may change
    // before appending); appends the step's states and may set the end code.
    virtual void Step(CSimState& last, CSimData& results, CStepContext& context) const = 0;
};

// Automatic transmissions (with a torque converter): load-dependent shifts.
const CShiftStrategy& AutomaticStrategy();

// Every other box, the automated family among them (which launches in its
// second step and skips odd steps on the way up): shift checks for
// performance and economy, trial paths toward the target speed, steady paths
// between route points.
const CShiftStrategy& ManualStrategy();

// The strategy that drives config, or null when none can (a transmission
// without forward steps).
const CShiftStrategy* ShiftStrategyFor(const CConfig& config);
bool UsesAutomaticStrategy(const CConfig& config);
