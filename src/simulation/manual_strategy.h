#pragma once
// The manual-transmission strategy, for every box without a torque converter
// (the automated family among them, which launches in its second step and
// skips odd steps on the way up). A step works on the current state itself:
// it first asks whether a shift pays for performance (more power, or a gear
// that keeps the engine from stalling), then tries a trial path toward the
// driver's target speed, then a shift for fuel economy, and otherwise holds
// the speed on a steady path to the next route point. Paths move in small
// sub-steps, each closed by the fuel bookkeeping and a fresh operating point;
// a shift coasts with the clutch open for the shift time of each candidate
// gear and takes the best of them.
//
// Everything is tried on copies: a shift or a trial path builds its states in
// a local list and hands them to the run only when it is accepted. Every
// operation shares the step's context and stops when its end code is set.
// Units: mile/h, mile/h per second, ft, s, r/min, hp.
#include "simulation/shift_strategy.h"
#include "simulation/sim_state.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CManualStrategy : public CShiftStrategy {
public:
    // Launches a copy of last when it stands, then runs the shift checks and
    // paths on it in their order; the states they make are appended to results.
    void Step(const CSimState& last, CSimData& results, CStepContext& context) const override;

    // --- What the shift checks and paths share (manual_strategy.cpp) ------------
    // Start from rest; end code 2 when not even full power holds the vehicle
    // in its launch gear.
    void LaunchManual(CSimState& state, CStepContext& context) const;
    // After every advance of seconds: fuel bookkeeping, then the operating
    // point at the new speed.
    void StepAutomaticTrial(CSimState& state, CStepContext& context, double seconds, bool steady) const;
    // True when, below speed800, the grade is steeper than the startability of
    // gear (with checking, only while more than 20 hp are demanded).
    bool StallRisk(const CSimState& state, CStepContext& context, bool checking, int gear,
                   double speed800) const;
    // The gear that holds the speed on the least fuel, or the current gear
    // when that cannot hold it.
    int BestEconomyGear(const CSimState& state, CStepContext& context) const;

    // --- The shift checks (manual_strategy.cpp) -----------------------------------
    // True when a shift was taken and its state appended to results.
    bool ShiftForPerformance(const CSimState& state, CSimData& results, CStepContext& context) const;
    bool ShiftForFuelEconomy(const CSimState& state, CSimData& results, CStepContext& context) const;
    // On a copy of state: opens the clutch for the shift time and picks among
    // the candidate gears of the signed gearStep; true when one was chosen and
    // its state appended to trial.
    bool IntegrateTrial(const CSimState& state, std::vector<CSimState>& trial, CStepContext& context,
                        bool avoidStall, int gearStep, double margin, double targetRpm,
                        double referenceAcceleration) const;
    // A copy of state that coasted with the clutch open for shiftTime; its
    // saved info holds the operating point at the average speed of the coast.
    CSimState ShiftTimePath(const CSimState& state, CStepContext& context, double shiftTime,
                            double fraction) const;
    void TimeSubStep(CSimState& state, CStepContext& context, double& remaining, double endTime) const;

    // --- The paths (manual_paths.cpp) --------------------------------------------
    // The trial path toward the target window, retried with the change
    // halved; true when it appended to results.
    bool SearchTrialPath(const CSimState& state, CSimData& results, CStepContext& context) const;
    bool TrialPath(const CSimState& state, std::vector<CSimState>& trial, CStepContext& context,
                   double speedChange, double fraction) const;
    // True when the path must stop, false to go on (and then change is what
    // is left).
    bool SpeedSubStep(CSimState& state, CStepContext& context, double& change, double targetSpeed) const;
    // The steady path to the next route point; false (end code 1) when it could
    // not take a single sub-step.
    bool StepManual(CSimState& state, CSimData& results, CStepContext& context) const;
    bool SteadyPath(const CSimState& state, CSimData& results, CStepContext& context, double distance,
                    double fraction, bool steady) const;
    bool DistanceSubStep(CSimState& state, CStepContext& context, double& remaining, double endDistance,
                         bool steady) const;

private:
    void run(CSimState& state, CSimData& results, CStepContext& context) const;

    // The operating point of info at speed in gear, for the vehicle of state.
    static void operatingPointAt(CVehicleInfo& info, const CSimState& state, const CStepContext& context,
                                 double effectiveWeight, double speed, int gear, double altitude, bool steady,
                                 bool& cruise);
    // A sub-step's advance met a route point or the braking point: the
    // operating point no longer holds, and a fuel-economy shift in progress
    // no longer pays.
    static void noteEvent(CSimState& state, bool event);

    // Where a vehicle is in its motion: a sub-step that leaves all of it as it
    // was moved nothing, and taking it again would move nothing again.
    struct MOTION {
        explicit MOTION(const CVehicleState& v)
            : time(v.m_Time), distance(v.m_Distance), speed(v.m_Speed), segment(v.m_Segment),
              braking(v.m_Braking)
        {
        }
        bool operator==(const MOTION&) const = default;

        double time;
        double distance;
        double speed;
        std::size_t segment;
        bool braking;
    };
};

// The one manual strategy.
const CManualStrategy& ManualStrategy();
