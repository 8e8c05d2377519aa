// The manual strategy's step, the pieces its shift checks and paths share, the
// two shift checks and the shift integration. The paths are in
// manual_paths.cpp.
#include "simulation/manual_strategy.h"

#include "foundation/engine_constants.h"
#include "model/config.h"
#include "simulation/sim_constants.h"
#include "simulation/sim_data.h"
#include "simulation/sim_state_helpers.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

using namespace sim_helpers;

namespace {

constexpr double kLowest = std::numeric_limits<double>::lowest();
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kPerformanceMargin = 0.01; // mile/h per second a candidate must gain
constexpr double kEconomyMargin = 0.0;
constexpr int kDownshiftCandidates = 5;   // below the target gear
constexpr int kUpshiftCandidates = 3;     // above the target gear
constexpr double kStallCheckLoad = 20.0;  // hp
constexpr double kLaunchReserve = -1e-10; // hp

int forwardSteps(const CConfig& config)
{
    return config.GetTransmission().GetStepCount(Direction::Forward);
}

} // namespace

const CManualStrategy& ManualStrategy()
{
    static const CManualStrategy strategy;
    return strategy;
}

void CManualStrategy::operatingPointAt(CVehicleInfo& info, const CSimState& state,
                                       const CStepContext& context, double effectiveWeight, double speed,
                                       int gear, double altitude, bool steady, bool& cruise)
{
    info.OperatingPointAtSpeed(context.config, context.route, state.m_Vehicle, state.m_GrossWeight,
                               effectiveWeight, speed, gear, altitude, steady, cruise,
                               state.m_ExceedSpeedLimit);
}

void CManualStrategy::noteEvent(CSimState& state, bool event)
{
    if (!event)
        return;
    state.m_Stale = true;
    state.m_EconomyHold = false;
}

void CManualStrategy::Step(const CSimState& last, CSimData& results, CStepContext& context) const
{
    assert(!results.m_States.empty() && &last == &results.m_States.back());
    // The states the step appends carry what it makes of last (a launch, its
    // operating point).
    CSimState state = last;
    run(state, results, context);
}

void CManualStrategy::run(CSimState& state, CSimData& results, CStepContext& context) const
{
    if (state.m_Vehicle.IsAtRest()) {
        LaunchManual(state, context);
        if (context.endCode)
            return;
    } else {
        state.m_SavedInfo = state.m_Info;
    }
    state.m_Info.m_Mode = MODE_DRIVE;
    if (!state.m_EconomyHold && (ShiftForPerformance(state, results, context) || context.endCode))
        return;
    if (SearchTrialPath(state, results, context) || context.endCode)
        return;
    if (ShiftForFuelEconomy(state, results, context) || context.endCode)
        return;

    const int gear = state.m_Vehicle.m_Gear;
    const double speed = state.m_Vehicle.m_Speed;
    const double speed800 = speedAtRpm(context.config, CLUTCH_ENGAGE_RPM, gear);
    if (!StepManual(state, results, context))
        return;
    CSimState& end = results.m_States.back();
    if (end.m_EconomyHold && end.m_PerformanceUpshift)
        end.m_PerformanceUpshift = false;
    end.m_EconomyHold = false;
    if (speed <= speed800 && gear == 0)
        end.m_Info.m_StatusText = STATUS_BELOW_800_RPM;
}

// --- Shared pieces ----------------------------------------------------------------------

void CManualStrategy::LaunchManual(CSimState& state, CStepContext& context) const
{
    CVehicleState& v = state.m_Vehicle;
    CVehicleInfo& info = state.m_Info;
    v.Launch(context.config, context.route, state.m_GrossWeight, state.m_ExceedSpeedLimit);
    info.m_Engaged = true;
    operatingPointAt(info, state, context, v.m_EffectiveWeight, v.m_Speed, v.m_Gear, v.m_Altitude, false,
                     v.m_Cruise);
    info.UpdateFuelRate(context.config, false, v.m_Cruise);
    info.UpdateDefRate(context.config);
    state.m_SavedInfo = info;
    state.m_EconomyHold = false;
    // Not even full power holds the vehicle in its launch gear.
    if (info.m_ReservePower < kLaunchReserve)
        context.endCode = STEP_STALLED;
}

void CManualStrategy::StepAutomaticTrial(CSimState& state, CStepContext& context, double seconds,
                                         bool steady) const
{
    // A regeneration whose time is used up ends here as in every strategy,
    // whatever its triggers: one with a trigger at 0 starts again at the next
    // pass, counted, instead of running on with no time left to draw from.
    state.FuelBookkeeping(context, seconds);
    CVehicleState& v = state.m_Vehicle;
    operatingPointAt(state.m_Info, state, context, v.m_EffectiveWeight, v.m_Speed, v.m_Gear, v.m_Altitude,
                     steady, v.m_Cruise);
    state.m_Info.UpdateStatusText();
}

bool CManualStrategy::StallRisk(const CSimState& state, CStepContext& context, bool checking, int gear,
                                double speed800) const
{
    if (!(state.m_Vehicle.m_Speed < speed800))
        return false;
    if (checking && !(state.m_Info.m_DemandedPower > kStallCheckLoad))
        return false;
    const double grade = context.route.GetGrade(state.m_Vehicle.m_Segment);
    return CGradeability(context.config.GetPhysics())
               .GetStartability(state.m_GrossWeight, Direction::Forward, step(gear)) < grade;
}

int CManualStrategy::BestEconomyGear(const CSimState& state, CStepContext& context) const
{
    const CConfig& config = context.config;
    const CVehicleState& v = state.m_Vehicle;
    const double peakRpm = config.GetEngine().GetRating().PeakTorqueRPM;
    const double topRpm = maxEngineRpm(config);
    double bestRate = kLargest;
    int best = v.m_Gear;
    bool currentUsable = false;
    const int steps = forwardSteps(config);
    for (int g = 0; g < steps; ++g) {
        const bool inRange =
            speedAtRpm(config, peakRpm, g) < v.m_Speed && v.m_Speed <= speedAtRpm(config, topRpm, g);
        if (!inRange && g != v.m_Gear)
            continue;
        CVehicleInfo trial = state.m_Info;
        bool cruise = cruiseFlag(config, g);
        operatingPointAt(
            trial, state, context,
            config.GetPhysics().GetEffectiveWeight(state.m_GrossWeight, Direction::Forward, step(g)),
            v.m_Speed, g, v.m_Altitude, true, cruise);
        if (g == v.m_Gear && trial.m_DemandedPower > 0.0)
            currentUsable = true;
        if (trial.m_FuelRate < bestRate && trial.m_DemandedPower > 0.0 && trial.m_AccelPower >= 0.0) {
            bestRate = trial.m_FuelRate;
            best = g;
        }
    }
    return currentUsable ? best : v.m_Gear;
}

// --- The two shift checks ------------------------------------------------------------------

bool CManualStrategy::ShiftForFuelEconomy(const CSimState& state, CSimData& results,
                                          CStepContext& context) const
{
    if (state.m_Vehicle.m_Braking)
        return false;
    const int gearStep = BestEconomyGear(state, context) - state.m_Vehicle.m_Gear;
    if (gearStep == 0)
        return false;
    CSimState trial = state;
    trial.m_EconomyHold = true;
    std::vector<CSimState> states;
    // A shift whose coasting met a route event is not the one that was
    // judged: it is dropped.
    if (!IntegrateTrial(trial, states, context, false, gearStep, kEconomyMargin, 0.0, 0.0) ||
        !states.back().m_EconomyHold)
        return false;
    states.back().m_Info.m_StatusText = gearStep > 0 ? STATUS_UP_FUEL_ECON : STATUS_DOWN_FUEL_ECON;
    results.m_States.insert(results.m_States.end(), states.begin(), states.end());
    return true;
}

bool CManualStrategy::ShiftForPerformance(const CSimState& state, CSimData& results,
                                          CStepContext& context) const
{
    const CConfig& config = context.config;
    const CTransmission& transmission = config.GetTransmission();
    const CEngine& engine = config.GetEngine();
    const CVehicleState& v = state.m_Vehicle;
    const CVehicleInfo& info = state.m_Info;
    const int from = v.m_Gear;
    const int steps = forwardSteps(config);
    const double peakRpm = engine.GetRating().PeakTorqueRPM;
    const double reserve = info.m_ReservePower;
    int gearStep = 0;
    double reference = 0.0; // acceleration a candidate must beat
    double referenceReserve = 0.0;
    double targetRpm = 0.0;

    if (reserve >= 0.0 && !v.m_Braking && from < steps - 1) {
        double upSpeed = speedAtRpm(config, peakRpm, from + 1);
        if (engine.GetCruiseRating().InUse && from == steps - 2)
            upSpeed = speedAtRpm(config, engine.GetCruiseRating().PeakTorqueRPM, from + 1);
        if (v.m_Speed < transmission.GetUpshiftSpeed(Direction::Forward, step(from))) {
            if (v.m_Speed >= upSpeed) {
                targetRpm = peakRpm;
                referenceReserve = reserve;
                reference = info.m_Acceleration;
                gearStep = 1;
            }
        } else {
            // At or past the gear's upshift speed the upshift is due, whatever
            // the next gear gives: its candidates are judged at the speed
            // before the shift, the top of the target window, where the
            // driver wants no more acceleration, so against a reference of 0
            // none would ever pass.
            referenceReserve = 0.0;
            reference = kLowest;
            gearStep = 1;
        }
    }

    const bool stall = StallRisk(state, context, false, from, speedAtRpm(config, CLUTCH_ENGAGE_RPM, from));
    bool avoid = false;
    if (from > 0 && info.m_DemandedPower > 0.0) {
        const double lowSpeed = speedAtRpm(config, maxEngineRpm(config), from - 1);
        const double downSpeed = transmission.GetDownshiftSpeed(Direction::Forward, step(from));
        // A downshift found here replaces an upshift found above, whole.
        const auto downshift = [&](double rpm, double acceleration, double reserveReference) {
            targetRpm = rpm;
            reference = acceleration;
            referenceReserve = reserveReference;
            gearStep = -1;
        };
        if (stall) {
            avoid = true;
            downshift(0.0, kLowest, kLowest);
        } else if (v.m_Speed > downSpeed) {
            if (reserve <= 0.0 && v.m_Speed <= lowSpeed)
                downshift(peakRpm, info.m_Acceleration, reserve);
        } else if (reserve < 0.0 || v.m_Braking) {
            downshift(0.0, kLowest, kLowest); // forced
        } else if (!state.m_PerformanceUpshift) {
            downshift(0.0, info.m_Acceleration, reserve);
        }
    }

    if (gearStep == 0)
        return false;
    // A user-entered schedule holds the gear while the engine runs within the
    // gear's own shift r/min.
    if (transmission.GetShiftSchedule() == SHIFT_USER && from > 0 &&
        info.m_EngineRpm > transmission.GetDownshiftRpm(Direction::Forward, step(from)) &&
        info.m_EngineRpm < transmission.GetUpshiftRpm(Direction::Forward, step(from)))
        return false;

    std::vector<CSimState> states;
    if (!IntegrateTrial(state, states, context, avoid, gearStep, kPerformanceMargin, targetRpm, reference))
        return false;

    CSimState& end = states.back();
    const int to = end.m_Vehicle.m_Gear;
    if (transmission.GetElectronic() &&
        ((from == steps - 1 && to == steps - 2) || (from == steps - 2 && to == steps - 1)))
        results.CountTopShift();
    if (from == steps - 1 && to == steps - 2)
        results.CountTopDownshift();
    if (from == steps - 2 && to == steps - 3)
        results.CountTopMinus1Downshift();
    end.m_PerformanceUpshift = gearStep > 0;
    if (avoid)
        end.m_Info.m_StatusText = STATUS_DOWN_AVOID_STALLING;
    else if (!(referenceReserve == kLowest || (gearStep > 0 && referenceReserve == 0.0)))
        end.m_Info.m_StatusText = gearStep > 0 ? STATUS_UP_MORE_HP : STATUS_DOWN_MORE_HP;
    results.m_States.insert(results.m_States.end(), states.begin(), states.end());
    return true;
}

// --- The shift integration -----------------------------------------------------------------

bool CManualStrategy::IntegrateTrial(const CSimState& state, std::vector<CSimState>& trial,
                                     CStepContext& context, bool avoidStall, int gearStep, double margin,
                                     double targetRpm, double referenceAcceleration) const
{
    const CConfig& config = context.config;
    const CTransmission& transmission = config.GetTransmission();
    const int from = state.m_Vehicle.m_Gear;
    const int steps = forwardSteps(config);
    if (state.m_Vehicle.IsAtRest() && transmission.IsAutomatedFamily() && gearStep < 0)
        return false;

    // The clutch opens: the vehicle coasts on the road load for the shift.
    CSimState shifting = state;
    if (gearStep < 0) {
        shifting.m_Info.m_Mode = MODE_GEAR_DOWN;
    } else {
        shifting.m_Info.m_Mode = MODE_GEAR_UP;
        if (transmission.SkipsOnUpshift(from + 1))
            ++gearStep;
    }
    CVehicleState& sv = shifting.m_Vehicle;
    sv.m_EffectiveWeight = config.GetPhysics().CalcEffectiveWeight(state.m_GrossWeight, 0.0);
    shifting.m_Info.m_Engaged = false;
    operatingPointAt(shifting.m_Info, shifting, context, sv.m_EffectiveWeight, sv.m_Speed,
                     std::clamp(from + gearStep, 0, steps - 1), sv.m_Altitude, false, sv.m_Cruise);

    const double startSpeed = sv.m_Speed;
    const bool forcedUpshift = gearStep > 0 && referenceAcceleration == kLowest;
    int best = -1;
    CSimState chosen;
    int first = 0;
    int last = 0;
    if (gearStep < 0) {
        first = std::max(from + gearStep - kDownshiftCandidates, 0);
        last = from + gearStep;
        sv.m_Cruise = false;
    } else {
        first = from + gearStep;
        last = std::min(from + gearStep + kUpshiftCandidates, steps - 1);
    }
    for (int g = first; g <= last; g = upshiftGear(config, g)) {
        CSimState end =
            ShiftTimePath(shifting, context, transmission.GetShiftTime(Direction::Forward, step(g)),
                          SimConstants().shiftTimeFraction);
        if (context.endCode)
            return false;
        CVehicleState& ev = end.m_Vehicle;
        end.m_Info.m_Engaged = true;
        if (gearStep < 0)
            ev.m_Cruise = false;
        const double upSpeed = transmission.GetUpshiftSpeed(Direction::Forward, step(g));
        if (upSpeed < ev.m_Speed)
            continue; // the gear is too low for the speed the shift ends at
        ev.SetGear(config, end.m_GrossWeight, g);
        const double targetSpeed =
            ev.m_Speed <= ZERO_SPEED ? 0.0 : speedAtRpm(config, std::max(targetRpm, CLUTCH_ENGAGE_RPM), g);
        // This gear and those above would bring the engine down to the target r/min.
        if (best >= 0 && ev.m_Speed <= targetSpeed + ZERO_SPEED)
            break;
        double acceleration = kLowest;
        if (ev.m_Speed > ZERO_SPEED) {
            operatingPointAt(end.m_Info, end, context, ev.m_EffectiveWeight, ev.m_Speed, g, ev.m_Altitude,
                             false, ev.m_Cruise);
            acceleration = end.m_Info.m_Acceleration;
        }
        double reached = acceleration;
        if (StallRisk(shifting, context, true, g, targetSpeed) && g != 0)
            continue;
        // A forced upshift goes only into a gear that holds the speed at full
        // power: on a climb the next gear cannot, and the box would hunt
        // between the two, so it stays and runs on at the governor.
        if (forcedUpshift && ev.m_Speed > ZERO_SPEED && end.m_Info.m_ReservePower < 0.0)
            continue;
        // Judged also at the speed before the shift, so that the coasting
        // loss alone does not make a gear look better.
        if (startSpeed <= upSpeed && !ev.m_Braking && referenceAcceleration != kLowest) {
            CVehicleInfo before = end.m_Info;
            bool cruise = ev.m_Cruise;
            operatingPointAt(before, end, context, ev.m_EffectiveWeight, startSpeed, g, ev.m_Altitude, false,
                             cruise);
            acceleration = std::min(acceleration, before.m_Acceleration);
            reached = before.m_Acceleration;
        }
        if (ev.m_Braking || (acceleration == kLowest && referenceAcceleration == kLowest) ||
            acceleration >= referenceAcceleration + margin) {
            referenceAcceleration = reached;
            chosen = end;
            best = g;
            if (avoidStall)
                break;
        }
    }
    if (best < 0)
        return false;
    trial.push_back(chosen);
    return true;
}

CSimState CManualStrategy::ShiftTimePath(const CSimState& state, CStepContext& context, double shiftTime,
                                         double fraction) const
{
    double subStep = std::min(std::max(fraction * shiftTime, SimConstants().tolerance), shiftTime);
    const CVehicleState& v = state.m_Vehicle;
    const double endTime = v.m_Time + shiftTime;
    CSimState moving = state;
    CVehicleState& w = moving.m_Vehicle;
    while (subStep > 0.0 && w.HasNextPoint(context.route) && context.TakeSubStep()) {
        if (w.IsAtRest()) {
            // Standing with the clutch open: the rest of the shift time passes.
            moving.m_SavedInfo = moving.m_Info;
            const double startTime = w.m_Time;
            w.m_PrevTime = startTime;
            w.m_Time = endTime;
            StepAutomaticTrial(moving, context, endTime - startTime, false);
            break;
        }
        // A sub-step that moves nothing (a limit below zero holds the
        // vehicle where it is) ends the coast: the next would too.
        const MOTION before(w);
        TimeSubStep(moving, context, subStep, endTime);
        if (MOTION(w) == before)
            break;
    }
    const double averageSpeed = (v.m_Speed + w.m_Speed) / 2.0;
    const double averageAltitude = (v.m_Altitude + w.m_Altitude) / 2.0;
    const double averageAcceleration = (w.m_Speed - v.m_Speed) / FloorDivisor(w.m_Time - v.m_Time);
    bool cruise = v.m_Cruise;
    moving.m_SavedInfo.OperatingPoint(context.config, context.route, v, state.m_GrossWeight,
                                      v.m_EffectiveWeight, averageAcceleration, averageSpeed, v.m_Gear,
                                      averageAltitude, cruise);
    return moving;
}

void CManualStrategy::TimeSubStep(CSimState& state, CStepContext& context, double& remaining,
                                  double endTime) const
{
    CVehicleState& v = state.m_Vehicle;
    state.m_SavedInfo = state.m_Info;
    const double startTime = v.m_Time;
    noteEvent(state, v.AdvanceByTime(context.config, context.route, state.m_SavedInfo.m_Acceleration,
                                     remaining, state.m_ExceedSpeedLimit));
    if (v.m_Speed > ZERO_SPEED)
        StepAutomaticTrial(state, context, v.m_Time - startTime, false);
    remaining = std::min(endTime - v.m_Time, remaining);
}
