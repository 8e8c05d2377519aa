// The manual strategy's paths between gear changes. The trial path changes the
// speed toward the target window by at most 1 mile/h in speed sub-steps, each
// judged at its middle speed, and is retried with the change halved when the
// whole change cannot be made; the steady path holds the speed in distance
// sub-steps up to the next route point or the braking point.
#include "simulation/manual_strategy.h"

#include "foundation/engine_constants.h"
#include "model/config.h"
#include "simulation/sim_constants.h"
#include "simulation/sim_data.h"
#include "simulation/sim_state_helpers.h"

#include <algorithm>
#include <cmath>

using namespace sim_helpers;

namespace {

// Enough to take 1 mile/h down to about the limit below: the last try is 1 / 2^49, roughly 1.8e-15
// mile/h.
constexpr int kHalvings = 50;
constexpr double kSmallestChange = 1e-15; // mile/h
constexpr double kWholeSubStep = 1e-14;   // mile/h
constexpr double kFirstTryFraction = 1.0;
constexpr double kSteadyFraction = 1.0;

// Zero has no sign here, so a sub-step of 0 matches no change; TrialPath's loop relies on this to
// stop at the target.
bool sameSign(double a, double b)
{
    return (a > 0.0 && b > 0.0) || (a < 0.0 && b < 0.0);
}

} // namespace

// --- Trial paths ---------------------------------------------------------------------------

bool CManualStrategy::SearchTrialPath(const CSimState& state, CSimData& results, CStepContext& context) const
{
    const double change = state.m_Info.TrialSpeedStep(state.m_Vehicle.m_Speed, state.m_Vehicle.m_Braking);
    if (change == 0.0)
        return false;
    std::vector<CSimState> path;
    // The first try asks for the whole change in one sub-step. The states gather in a local list,
    // so a failed try leaves the results untouched.
    bool found = TrialPath(state, path, context, change, kFirstTryFraction);
    if (context.endCode)
        return false;
    if (!found) {
        double tried = change;
        std::vector<CSimState> retry;
        for (int i = 0; i < kHalvings; ++i) {
            retry.clear();
            // The first retry still asks for the full change and differs only in its sub-step
            // fraction; halving starts with the second.
            found = TrialPath(state, retry, context, tried, SimConstants().retryFraction);
            if (context.endCode)
                return false;
            if (found) {
                path.swap(retry);
                break;
            }
            tried /= 2.0;
        }
        // A path found with a change under the limit is dropped too. Starting from 0.5 mile/h, the
        // fiftieth try is about 8.9e-16 and no longer counts.
        if (std::fabs(tried) < kSmallestChange || (!found && path.empty()))
            found = false;
    }
    if (!found)
        return false;
    // Slowing down ends what a performance upshift started.
    if (change < 0.0)
        path.back().m_PerformanceUpshift = false;
    results.m_States.insert(results.m_States.end(), path.begin(), path.end());
    return true;
}

bool CManualStrategy::TrialPath(const CSimState& state, std::vector<CSimState>& trial, CStepContext& context,
                                double speedChange, double fraction) const
{
    const double tolerance = SimConstants().tolerance;
    // The size is the given fraction of the change, at least the tolerance but not more than the
    // change itself, and it carries the change's sign. A change of 0 leaves it 0, and the loop
    // below does not run.
    double subStep = 0.0;
    if (speedChange > 0.0)
        subStep = std::min(std::max(fraction * speedChange, tolerance), speedChange);
    else if (speedChange < 0.0)
        subStep = std::max(std::min(fraction * speedChange, -tolerance), speedChange);
    double target = state.m_Vehicle.m_Speed + speedChange;
    // Keeps a slowing path from aiming at a negative speed.
    if (target < ZERO_SPEED)
        target = 0.0;
    CSimState moving = state;
    bool appended = false;
    while (sameSign(subStep, speedChange) && moving.m_Vehicle.HasNextPoint(context.route)) {
        if (!context.TakeSubStep())
            return false;
        const double speed = moving.m_Vehicle.m_Speed;
        const double time = moving.m_Vehicle.m_Time;
        // SpeedSubStep may already have moved the state when it returns true. Leaving before the
        // push keeps that sub-step out of the path.
        if (SpeedSubStep(moving, context, subStep, target))
            break;
        if (context.endCode)
            return false;
        // A change below the speed's resolution moves nothing: the path ends.
        if (moving.m_Vehicle.m_Speed == speed && moving.m_Vehicle.m_Time == time)
            break;
        trial.push_back(moving);
        appended = true;
    }
    // One kept sub-step is enough for success, so a path may end short of the target speed.
    return appended;
}

// Returns true when the sub-step cannot be made or must be discarded, and false when it was made
// or the engine stalled; the caller tells the last two apart by endCode. On a made sub-step,
// change comes back as the size of the next one.
bool CManualStrategy::SpeedSubStep(CSimState& state, CStepContext& context, double& change,
                                   double targetSpeed) const
{
    const CConfig& config = context.config;
    const double tolerance = SimConstants().tolerance;
    CVehicleState& v = state.m_Vehicle;
    CVehicleInfo& info = state.m_Info;
    if (!v.IsAtRest()) {
        // The acceleration at the present speed must already favour the change; a vehicle at rest
        // skips this test. Written as negations, the tests also refuse a NaN.
        if (change > 0.0 && !(info.m_Acceleration >= tolerance))
            return true;
        if (change < 0.0 && !(info.m_Acceleration < 0.0))
            return true;
    }
    // The saved copy serves as the working point for the middle speed, so info still describes the
    // present speed.
    state.m_SavedInfo = info;
    const double speed800 = speedAtRpm(config, CLUTCH_ENGAGE_RPM, v.m_Gear);
    if (StallRisk(state, context, true, v.m_Gear, speed800)) {
        context.endCode = STEP_STALLED;
        return false;
    }
    // The sub-step is judged at its middle speed.
    operatingPointAt(state.m_SavedInfo, state, context, v.m_EffectiveWeight, v.m_Speed + change / 2.0,
                     v.m_Gear, v.m_Altitude, false, v.m_Cruise);
    const double acceleration = state.m_SavedInfo.m_Acceleration;
    if ((change > 0.0 && !(acceleration > 0.0)) || (change < 0.0 && !(acceleration < 0.0)))
        return true;
    // Slowing down in the first gear at or below 800 r/min, the engine stalls.
    if (v.m_Gear == 0 && v.m_Speed <= speed800 && !v.m_Braking && acceleration < 0.0) {
        context.endCode = STEP_STALLED;
        return false;
    }
    const double startSpeed = v.m_Speed;
    const double startTime = v.m_Time;
    noteEvent(state,
              v.AdvanceBySpeedChange(config, context.route, acceleration, change, state.m_ExceedSpeedLimit));
    // What was really gained or lost; it differs from change when the advance was cut short.
    const double done = v.m_Speed - startSpeed;
    StepAutomaticTrial(state, context, v.m_Time - startTime, false);
    if (v.m_Speed > ZERO_SPEED) {
        // A whole sub-step after which the acceleration points the other way is discarded, so the
        // caller can retry with a smaller change.
        if (std::fabs(done - change) <= kWholeSubStep) {
            if ((change > 0.0 && info.m_Acceleration < 0.0) ||
                (change < 0.0 && info.m_Acceleration >= tolerance))
                return true;
        } else {
            // Cut short by a route point or the braking point: the path ends here.
            targetSpeed = v.m_Speed;
            if (sameSign(done, -change))
                return true;
        }
    }
    // The next sub-step is no larger than what is left to the target. From 50 to 51 mile/h in
    // steps of 0.4, the speeds are 50.4, 50.8 and 51, the last step being 0.2; then 0 is left and
    // the path ends.
    change =
        change > 0.0 ? std::min(change, targetSpeed - v.m_Speed) : std::max(change, targetSpeed - v.m_Speed);
    return false;
}

// --- The steady path -----------------------------------------------------------------------

bool CManualStrategy::StepManual(CSimState& state, CSimData& results, CStepContext& context) const
{
    // The operating point below overwrites m_Info, so the caller's values are kept for the case
    // that no steady path is found.
    const CVehicleInfo backup = state.m_Info;
    CVehicleState& v = state.m_Vehicle;
    v.m_Cruise = cruiseFlag(context.config, v.m_Gear);
    operatingPointAt(state.m_Info, state, context, v.m_EffectiveWeight, v.m_Speed, v.m_Gear, v.m_Altitude,
                     true, v.m_Cruise);
    state.m_Info.m_Mode = MODE_STEADY;
    const double distance = context.route.GetPoint(v.NextPoint(context.route)).m_Distance - v.m_Distance;
    if (SteadyPath(state, results, context, distance, kSteadyFraction, true))
        return true;
    state.m_Info = backup;
    // A stall found on the way stays what it is.
    if (!context.endCode)
        context.endCode = STEP_ERROR;
    return false;
}

// Writes its states straight into the results, unlike TrialPath, so those recorded before a stall
// stay there although the return value is false.
bool CManualStrategy::SteadyPath(const CSimState& state, CSimData& results, CStepContext& context,
                                 double distance, double fraction, bool steady) const
{
    const CVehicleState& v = state.m_Vehicle;
    // Past the braking point the speed may not be held unless the vehicle is already braking.
    if (v.m_Distance > v.m_BrakingPoint && !v.m_Braking)
        return false;
    const double tolerance = SimConstants().tolerance;
    double subStep = std::min(std::max(fraction * distance, tolerance), distance);
    const double grade = context.route.GetGrade(v.m_Segment);
    subStep = gradeCappedLength(subStep, grade);
    const double endDistance = v.m_Distance + distance;
    // A length still to be covered, not a position; DistanceSubStep shortens it and the loop ends
    // when it reaches 0.
    double remaining = subStep + tolerance;
    CSimState moving = state;
    CVehicleState& w = moving.m_Vehicle;
    if (steady)
        w.m_Cruise = cruiseFlag(context.config, w.m_Gear);
    bool taken = false;
    while (remaining > 0.0 && w.HasNextPoint(context.route)) {
        if (!context.TakeSubStep())
            return false;
        const MOTION before(w);
        const double startTime = w.m_Time;
        const double startDistance = w.m_Distance;
        if (DistanceSubStep(moving, context, remaining, endDistance, steady))
            break;
        if (context.endCode)
            return false;
        // A sub-step that moves nothing ends the path: the next would too.
        if (MOTION(w) == before)
            break;
        // A sub-step that changed the motion without advancing time or distance counts as taken
        // but adds no state to the list.
        if (w.m_Time > startTime || w.m_Distance > startDistance)
            results.m_States.push_back(moving);
        taken = true;
        // The braking point is reached: the next step brakes on a trial path.
        if (w.m_BrakingPoint <= w.m_Distance && !v.m_Braking)
            break;
    }
    return taken;
}

// Returns true, before anything has moved, when a steady path finds the vehicle accelerating or
// slowing. False means that it advanced or, with endCode set, that it stalled.
bool CManualStrategy::DistanceSubStep(CSimState& state, CStepContext& context, double& remaining,
                                      double endDistance, bool steady) const
{
    const CConfig& config = context.config;
    CVehicleState& v = state.m_Vehicle;
    state.m_SavedInfo = state.m_Info;
    if (StallRisk(state, context, true, v.m_Gear, speedAtRpm(config, CLUTCH_ENGAGE_RPM, v.m_Gear))) {
        context.endCode = STEP_STALLED;
        return false;
    }
    const double acceleration = state.m_SavedInfo.m_Acceleration;
    // The vehicle no longer holds its speed.
    if (steady && acceleration != 0.0)
        return true;
    // Only a positive allowance limits the step; 0 or less leaves remaining as it was.
    const double allowed = v.AllowedDistance(config, context.route, acceleration, state.m_ExceedSpeedLimit);
    if (allowed > 0.0)
        remaining = std::min(remaining, allowed);
    const double startTime = v.m_Time;
    noteEvent(state,
              v.AdvanceByDistance(config, context.route, acceleration, remaining, state.m_ExceedSpeedLimit));
    // Caps the next sub-step at the distance left. With the end at 1000 ft and steps of 400, the
    // vehicle reaches 400 and 800, then 200 is left, then 0.
    remaining = std::min(endDistance - v.m_Distance, remaining);
    // The sub-step that reaches the end is no longer passed on as steady. The parameter is a copy,
    // so this affects just the call below.
    if (steady && remaining <= 0.0)
        steady = false;
    StepAutomaticTrial(state, context, v.m_Time - startTime, steady);
    return false;
}
