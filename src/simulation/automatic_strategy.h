#pragma once
// The automatic-transmission strategy, for boxes with a torque converter: each
// step copies the current state and lets the copy solve the engine operating
// point for the acceleration the driver wants, change gear when the
// load-dependent shift rules say so (a shift is a step of its own that takes
// no time), and otherwise advance by a time step short enough that the
// operating point at its end stays within the engine's limits, or cover the
// distance to the next route point at a speed it holds. It shifts up at
// governed r/min, and for economy into a gear that holds the speed well above
// the downshift r/min of its load.
//
// Every operation works on the state it is given and shares the step's
// context; the r/min limit of every operating point is the engine's governed
// r/min plus its droop. Units: mile/h, mile/h per second, ft, s, r/min, percent.
#include "simulation/shift_strategy.h"

class CConfig;

class CAutomaticStrategy : public CShiftStrategy {
public:
    // Appends one step of a copy of last, launched first when it stands with
    // the engine off or waits at a stop; a copy left standing in the first
    // gear without acceleration and without braking has stalled (end code 2).
    void Step(const CSimState& last, CSimData& results, CStepContext& context) const override;

    // Start from rest: the launch gear, the clutch closed at idle.
    void LaunchAutomatic(CSimState& state, CStepContext& context) const;
    // One step on state (a new copy): a shift, a steady step or a searched
    // time step; may set the end code.
    void StepAutomatic(CSimState& state, CStepContext& context) const;
    // The operating point for wanted, recomputed unless it still holds; false
    // when none can be found. steady comes back as the point found says.
    bool ApplyDemand(CSimState& state, CStepContext& context, bool& steady, double wanted, double grade,
                     double surface, double maxRpm) const;
    // On a copy of the state: true when the shift into gear is taken (state
    // then holds it), false when not (state is to be dropped). pointFound
    // tells whether the current gear had an operating point.
    bool TryShift(CSimState& state, CStepContext& context, int gear, double downshiftRpm, double governedRpm,
                  bool pointFound, double wanted, double grade, double surface, double maxRpm) const;
    // The distance step (ft) to the next route point, held short of the
    // braking point and of 10000 ft over the grade's percent; unless steady,
    // the time step (s) that changes the speed by at most 1 mile/h and passes
    // neither speedCap nor a standstill.
    void LimitStepLength(const CSimState& state, CStepContext& context, bool steady, double speedCap,
                         double grade, double& distanceStep, double& timeStep) const;
    // Covers distance ft at the speed held, at the current fuel and DEF rates;
    // keeps the fuel map, but starts a regeneration that is due and ends one
    // whose time is up.
    void SteadyStep(CSimState& state, CStepContext& context, double distance) const;
    // Shortens the time step until the operating point at its end keeps to
    // the engine's limits; returns the speed at its end. After 199 rejected
    // tries the end code is 1.
    double TimeStepSearch(CSimState& state, CStepContext& context, double& timeStep, double wanted,
                          double grade, double surface, double maxRpm) const;
    // The downshift r/min of state's operating point: 0.65 x governed r/min
    // at no load and while braking, rising with the load to 0.8 x at full load.
    double DownshiftRpm(const CSimState& state, const CConfig& config) const;
    // Whether the gear of state's operating point (just shifted into, on a
    // copy) gives the wanted acceleration, or holds the speed, without the
    // brakes and turning enough above the downshift r/min of its load that
    // the box would not shift back: an automatic shifts up for economy at
    // light load far below governed r/min.
    bool HoldsAboveItsDownshift(const CSimState& state, const CConfig& config, double wanted) const;
};

// The one automatic strategy.
const CAutomaticStrategy& AutomaticStrategy();
