// The manual-transmission strategy. A step first asks whether a shift pays
// for performance (more power, or a gear that keeps the engine from stalling),
// then tries a trial path toward the driver's target speed, then a shift for
// fuel economy, and otherwise holds the speed on a steady path to the next
// route point. Paths move in small sub-steps, each closed by the fuel
// bookkeeping and a fresh operating point; a shift coasts with the clutch open
// for the shift time of each candidate gear and takes the best of them.
//
// Everything is tried on copies: a shift or a trial path builds its states in
// a local list and hands them to the run only when it is accepted.
#include "model/config.h"
#include "simulation/sim_constants.h"
#include "simulation/sim_data.h"
#include "simulation/sim_state.h"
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
constexpr int kDownshiftCandidates = 5;  // below the target gear
constexpr int kUpshiftCandidates = 3;    // above the target gear
constexpr double kStallCheckLoad = 20.0; // hp
constexpr double kLaunchReserve = -1e-10; // hp
constexpr int kHalvings = 50;
constexpr double kSmallestChange = 1e-15; // mile/h
constexpr double kWholeSubStep = 1e-14;   // mile/h
constexpr double kFirstTryFraction = 1.0;
constexpr double kSteadyFraction = 1.0;

int forwardSteps(const CConfig& config)
{
    return config.m_Transmission.GetStepCount(1);
}

double speedAtRpm(const CConfig& config, double rpm, int gear)
{
    return config.GetSpeedAtEngineRpm(rpm, 1, step(gear));
}

// The operating point of info at speed in gear, for the vehicle of state.
void operatingPointAt(CVehicleInfo& info, const CSimState& state, const CStepContext& context,
                      double effectiveWeight, double speed, int gear, double altitude, int steady,
                      int& cruise)
{
    info.OperatingPointAtSpeed(context.config, context.route, state.m_Vehicle, state.m_GrossWeight,
                               effectiveWeight, speed, gear, altitude, steady, cruise,
                               state.m_ExceedSpeedLimit);
}

// A sub-step's advance met a route point or the braking point: the operating
// point no longer holds, and a fuel-economy shift in progress no longer pays.
void noteEvent(CSimState& state, int event)
{
    if (!event)
        return;
    state.m_Stale = 1;
    state.m_EconomyHold = 0;
}

bool sameSign(double a, double b)
{
    return (a > 0.0 && b > 0.0) || (a < 0.0 && b < 0.0);
}

// Where a vehicle is in its motion: a sub-step that leaves all of it as it
// was moved nothing, and taking it again would move nothing again.
struct MOTION {
    explicit MOTION(const CVehicleState& v)
        : time(v.m_Time), distance(v.m_Distance), speed(v.m_Speed), segment(v.m_Segment), braking(v.m_Braking)
    {
    }
    bool operator==(const MOTION&) const = default;

    double time;
    double distance;
    double speed;
    std::size_t segment;
    std::int32_t braking;
};

class CManualStrategy : public CShiftStrategy {
public:
    void Step(CSimState& last, CSimData& results, CStepContext& context) const override
    {
        assert(!results.m_States.empty() && &last == &results.m_States.back());
        // The step appends to the list that holds last, so it works on a copy
        // and puts what it made of the state back in its place at the end.
        const std::size_t index = results.m_States.size() - 1;
        CSimState state = last;
        run(state, results, context);
        results.m_States[index] = state;
    }

private:
    static void run(CSimState& state, CSimData& results, CStepContext& context)
    {
        if (state.m_Vehicle.m_Speed == 0.0) {
            state.LaunchManual(context);
            if (context.endCode)
                return;
        } else {
            state.m_SavedInfo = state.m_Info;
        }
        state.m_Info.m_Mode = MODE_DRIVE;
        if (!state.m_EconomyHold && (state.ShiftForPerformance(results, context) || context.endCode))
            return;
        if (state.SearchTrialPath(results, context) || context.endCode)
            return;
        if (state.ShiftForFuelEconomy(results, context) || context.endCode)
            return;

        const int gear = state.m_Vehicle.m_Gear;
        const double speed = state.m_Vehicle.m_Speed;
        const double speed800 = speedAtRpm(context.config, CLUTCH_ENGAGE_RPM, gear);
        if (!state.StepManual(results, context))
            return;
        CSimState& end = results.m_States.back();
        if (end.m_EconomyHold && end.m_PerformanceUpshift)
            end.m_PerformanceUpshift = 0;
        end.m_EconomyHold = 0;
        if (speed <= speed800 && gear == 0)
            end.m_Info.m_StatusText = STATUS_BELOW_800_RPM;
    }
};

} // namespace

const CShiftStrategy& ManualStrategy()
{
    static const CManualStrategy strategy;
    return strategy;
}

// --- Shared pieces ----------------------------------------------------------------------

void CSimState::LaunchManual(CStepContext& context)
{
    CVehicleState& v = m_Vehicle;
    v.Launch(context.config, context.route, m_GrossWeight, m_ExceedSpeedLimit);
    m_Info.m_Engaged = 1;
    operatingPointAt(m_Info, *this, context, v.m_EffectiveWeight, v.m_Speed, v.m_Gear, v.m_Altitude, 0,
                     v.m_Cruise);
    m_Info.UpdateFuelRate(context.config, 0, v.m_Cruise);
    m_Info.UpdateDefRate(context.config);
    m_SavedInfo = m_Info;
    m_EconomyHold = 0;
    // Not even full power holds the vehicle in its launch gear.
    if (m_Info.m_ReservePower < kLaunchReserve)
        context.endCode = STEP_STALLED;
}

void CSimState::StepAutomaticTrial(CStepContext& context, double seconds, int steady)
{
    // A regeneration whose time is used up ends here as in every strategy,
    // whatever its triggers: one with a trigger at 0 starts again at the next
    // pass, counted, instead of running on with no time left to draw from.
    FuelBookkeeping(context, seconds);
    CVehicleState& v = m_Vehicle;
    operatingPointAt(m_Info, *this, context, v.m_EffectiveWeight, v.m_Speed, v.m_Gear, v.m_Altitude, steady,
                     v.m_Cruise);
    m_Info.UpdateStatusText();
}

int CSimState::StallRisk(CStepContext& context, int checking, int gear, double speed800) const
{
    if (!(m_Vehicle.m_Speed < speed800))
        return 0;
    if (checking && !(m_Info.m_DemandedPower > kStallCheckLoad))
        return 0;
    const double grade = context.route.GetGrade(m_Vehicle.m_Segment);
    return context.config.GetStartability(m_GrossWeight, 1, step(gear)) < grade ? 1 : 0;
}

int CSimState::BestEconomyGear(CStepContext& context) const
{
    const CConfig& config = context.config;
    const CVehicleState& v = m_Vehicle;
    const double peakRpm = config.m_Engine.m_Rated.PeakTorqueRPM;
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
        CVehicleInfo trial = m_Info;
        int cruise = cruiseFlag(config, g);
        operatingPointAt(trial, *this, context, config.GetEffectiveWeight(m_GrossWeight, 1, step(g)),
                         v.m_Speed, g, v.m_Altitude, 1, cruise);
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

int CSimState::ShiftForFuelEconomy(CSimData& results, CStepContext& context) const
{
    if (m_Vehicle.m_Braking)
        return 0;
    const int gearStep = BestEconomyGear(context) - m_Vehicle.m_Gear;
    if (gearStep == 0)
        return 0;
    CSimState trial = *this;
    trial.m_EconomyHold = 1;
    std::vector<CSimState> states;
    // A shift whose coasting met a route event is not the one that was
    // judged: it is dropped.
    if (!trial.IntegrateTrial(states, context, 0, gearStep, kEconomyMargin, 0.0, 0.0) ||
        !states.back().m_EconomyHold)
        return 0;
    states.back().m_Info.m_StatusText = gearStep > 0 ? STATUS_UP_FUEL_ECON : STATUS_DOWN_FUEL_ECON;
    results.m_States.insert(results.m_States.end(), states.begin(), states.end());
    return 1;
}

int CSimState::ShiftForPerformance(CSimData& results, CStepContext& context) const
{
    const CConfig& config = context.config;
    const CTransmission& transmission = config.m_Transmission;
    const CEngine& engine = config.m_Engine;
    const CVehicleState& v = m_Vehicle;
    const int from = v.m_Gear;
    const int steps = forwardSteps(config);
    const double peakRpm = engine.m_Rated.PeakTorqueRPM;
    const double reserve = m_Info.m_ReservePower;
    int gearStep = 0;
    double reference = 0.0; // acceleration a candidate must beat
    double referenceReserve = 0.0;
    double targetRpm = 0.0;

    if (reserve >= 0.0 && !v.m_Braking && from < steps - 1) {
        double upSpeed = speedAtRpm(config, peakRpm, from + 1);
        if (engine.m_Cruise.InUse && from == steps - 2)
            upSpeed = speedAtRpm(config, engine.m_Cruise.PeakTorqueRPM, from + 1);
        if (v.m_Speed < transmission.GetUpshiftSpeed(1, step(from))) {
            if (v.m_Speed >= upSpeed) {
                targetRpm = peakRpm;
                referenceReserve = reserve;
                reference = m_Info.m_Acceleration;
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

    const int stall = StallRisk(context, 0, from, speedAtRpm(config, CLUTCH_ENGAGE_RPM, from));
    int avoid = 0;
    if (from > 0 && m_Info.m_DemandedPower > 0.0) {
        const double lowSpeed = speedAtRpm(config, maxEngineRpm(config), from - 1);
        const double downSpeed = transmission.GetDownshiftSpeed(1, step(from));
        // A downshift found here replaces an upshift found above, whole.
        const auto downshift = [&](double rpm, double acceleration, double reserveReference) {
            targetRpm = rpm;
            reference = acceleration;
            referenceReserve = reserveReference;
            gearStep = -1;
        };
        if (stall) {
            avoid = 1;
            downshift(0.0, kLowest, kLowest);
        } else if (v.m_Speed > downSpeed) {
            if (reserve <= 0.0 && v.m_Speed <= lowSpeed)
                downshift(peakRpm, m_Info.m_Acceleration, reserve);
        } else if (reserve < 0.0 || v.m_Braking) {
            downshift(0.0, kLowest, kLowest); // forced
        } else if (!m_PerformanceUpshift) {
            downshift(0.0, m_Info.m_Acceleration, reserve);
        }
    }

    if (gearStep == 0)
        return 0;
    // A user-entered schedule holds the gear while the engine runs within the
    // gear's own shift r/min.
    if (transmission.m_ShiftSchedule == SHIFT_USER && from > 0 &&
        m_Info.m_EngineRpm > transmission.GetDownshiftRpm(1, step(from)) &&
        m_Info.m_EngineRpm < transmission.GetUpshiftRpm(1, step(from)))
        return 0;

    std::vector<CSimState> states;
    if (!IntegrateTrial(states, context, avoid, gearStep, kPerformanceMargin, targetRpm, reference))
        return 0;

    CSimState& end = states.back();
    const int to = end.m_Vehicle.m_Gear;
    if (transmission.m_Electronic &&
        ((from == steps - 1 && to == steps - 2) || (from == steps - 2 && to == steps - 1)))
        results.CountTopShift();
    if (from == steps - 1 && to == steps - 2)
        results.CountTopDownshift();
    if (from == steps - 2 && to == steps - 3)
        results.CountTopMinus1Downshift();
    end.m_PerformanceUpshift = gearStep > 0 ? 1 : 0;
    if (avoid)
        end.m_Info.m_StatusText = STATUS_DOWN_AVOID_STALLING;
    else if (!(referenceReserve == kLowest || (gearStep > 0 && referenceReserve == 0.0)))
        end.m_Info.m_StatusText = gearStep > 0 ? STATUS_UP_MORE_HP : STATUS_DOWN_MORE_HP;
    results.m_States.insert(results.m_States.end(), states.begin(), states.end());
    return 1;
}

// --- The shift integration -----------------------------------------------------------------

int CSimState::IntegrateTrial(std::vector<CSimState>& trial, CStepContext& context, int avoidStall,
                              int gearStep, double margin, double targetRpm,
                              double referenceAcceleration) const
{
    const CConfig& config = context.config;
    const CTransmission& transmission = config.m_Transmission;
    const int from = m_Vehicle.m_Gear;
    const int steps = forwardSteps(config);
    if (m_Vehicle.m_Speed < std::numeric_limits<double>::min() && isAutomatedFamily(config) && gearStep < 0)
        return 0;

    // The clutch opens: the vehicle coasts on the road load for the shift.
    CSimState shifting = *this;
    if (gearStep < 0) {
        shifting.m_Info.m_Mode = MODE_GEAR_DOWN;
    } else {
        shifting.m_Info.m_Mode = MODE_GEAR_UP;
        if (isAutomatedFamily(config) && (from == 1 || from == 3 || from == 5))
            ++gearStep;
    }
    CVehicleState& sv = shifting.m_Vehicle;
    sv.m_EffectiveWeight = config.CalcEffectiveWeight(m_GrossWeight, 0.0);
    shifting.m_Info.m_Engaged = 0;
    operatingPointAt(shifting.m_Info, shifting, context, sv.m_EffectiveWeight, sv.m_Speed,
                     std::clamp(from + gearStep, 0, steps - 1), sv.m_Altitude, 0, sv.m_Cruise);

    const double startSpeed = sv.m_Speed;
    const bool forcedUpshift = gearStep > 0 && referenceAcceleration == kLowest;
    int best = -1;
    CSimState chosen;
    int first = 0;
    int last = 0;
    if (gearStep < 0) {
        first = std::max(from + gearStep - kDownshiftCandidates, 0);
        last = from + gearStep;
        sv.m_Cruise = 0;
    } else {
        first = from + gearStep;
        last = std::min(from + gearStep + kUpshiftCandidates, steps - 1);
    }
    for (int g = first; g <= last; g = upshiftGear(config, g)) {
        CSimState end =
            shifting.ShiftTimePath(context, transmission.GetShiftTime(1, step(g)), SimConstants().shiftTimeFraction);
        if (context.endCode)
            return 0;
        CVehicleState& ev = end.m_Vehicle;
        end.m_Info.m_Engaged = 1;
        if (gearStep < 0)
            ev.m_Cruise = 0;
        const double upSpeed = transmission.GetUpshiftSpeed(1, step(g));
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
            operatingPointAt(end.m_Info, end, context, ev.m_EffectiveWeight, ev.m_Speed, g, ev.m_Altitude, 0,
                             ev.m_Cruise);
            acceleration = end.m_Info.m_Acceleration;
        }
        double reached = acceleration;
        if (shifting.StallRisk(context, 1, g, targetSpeed) && g != 0)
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
            int cruise = ev.m_Cruise;
            operatingPointAt(before, end, context, ev.m_EffectiveWeight, startSpeed, g, ev.m_Altitude, 0,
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
        return 0;
    trial.push_back(chosen);
    return 1;
}

CSimState CSimState::ShiftTimePath(CStepContext& context, double shiftTime, double fraction) const
{
    double subStep = std::min(std::max(fraction * shiftTime, SimConstants().tolerance), shiftTime);
    const double endTime = m_Vehicle.m_Time + shiftTime;
    CSimState moving = *this;
    CVehicleState& w = moving.m_Vehicle;
    while (subStep > 0.0 && w.HasNextPoint(context.route) && context.TakeSubStep()) {
        if (w.m_Speed == 0.0) {
            // Standing with the clutch open: the rest of the shift time passes.
            moving.m_SavedInfo = moving.m_Info;
            const double startTime = w.m_Time;
            w.m_PrevTime = startTime;
            w.m_Time = endTime;
            moving.StepAutomaticTrial(context, endTime - startTime, 0);
            break;
        }
        // A sub-step that moves nothing (a limit below zero holds the
        // vehicle where it is) ends the coast: the next would too.
        const MOTION before(w);
        moving.TimeSubStep(context, subStep, endTime);
        if (MOTION(w) == before)
            break;
    }
    const CVehicleState& v = m_Vehicle;
    const double averageSpeed = (v.m_Speed + w.m_Speed) / 2.0;
    const double averageAltitude = (v.m_Altitude + w.m_Altitude) / 2.0;
    const double averageAcceleration = (w.m_Speed - v.m_Speed) / FloorDivisor(w.m_Time - v.m_Time);
    int cruise = v.m_Cruise;
    moving.m_SavedInfo.OperatingPoint(context.config, context.route, v, m_GrossWeight, v.m_EffectiveWeight,
                                      averageAcceleration, averageSpeed, v.m_Gear, averageAltitude, cruise);
    return moving;
}

void CSimState::TimeSubStep(CStepContext& context, double& remaining, double endTime)
{
    m_SavedInfo = m_Info;
    const double startTime = m_Vehicle.m_Time;
    noteEvent(*this, m_Vehicle.AdvanceByTime(context.config, context.route, m_SavedInfo.m_Acceleration,
                                             remaining, m_ExceedSpeedLimit));
    if (m_Vehicle.m_Speed > ZERO_SPEED)
        StepAutomaticTrial(context, m_Vehicle.m_Time - startTime, 0);
    remaining = std::min(endTime - m_Vehicle.m_Time, remaining);
}

// --- Trial paths ---------------------------------------------------------------------------

int CSimState::SearchTrialPath(CSimData& results, CStepContext& context) const
{
    const double change = m_Info.TrialSpeedStep(m_Vehicle.m_Speed, m_Vehicle.m_Braking);
    if (change == 0.0)
        return 0;
    std::vector<CSimState> path;
    int found = TrialPath(path, context, change, kFirstTryFraction);
    if (context.endCode)
        return 0;
    if (!found) {
        double tried = change;
        std::vector<CSimState> retry;
        for (int i = 0; i < kHalvings; ++i) {
            retry.clear();
            found = TrialPath(retry, context, tried, SimConstants().retryFraction);
            if (context.endCode)
                return 0;
            if (found) {
                path.swap(retry);
                break;
            }
            tried /= 2.0;
        }
        if (std::fabs(tried) < kSmallestChange || (!found && path.empty()))
            found = 0;
    }
    if (!found)
        return 0;
    // Slowing down ends what a performance upshift started.
    if (change < 0.0)
        path.back().m_PerformanceUpshift = 0;
    results.m_States.insert(results.m_States.end(), path.begin(), path.end());
    return 1;
}

int CSimState::TrialPath(std::vector<CSimState>& trial, CStepContext& context, double speedChange,
                         double fraction) const
{
    const double tolerance = SimConstants().tolerance;
    double subStep = 0.0;
    if (speedChange > 0.0)
        subStep = std::min(std::max(fraction * speedChange, tolerance), speedChange);
    else if (speedChange < 0.0)
        subStep = std::max(std::min(fraction * speedChange, -tolerance), speedChange);
    double target = m_Vehicle.m_Speed + speedChange;
    if (target < ZERO_SPEED)
        target = 0.0;
    CSimState moving = *this;
    int appended = 0;
    while (sameSign(subStep, speedChange) && moving.m_Vehicle.HasNextPoint(context.route)) {
        if (!context.TakeSubStep())
            return 0;
        const double speed = moving.m_Vehicle.m_Speed;
        const double time = moving.m_Vehicle.m_Time;
        if (moving.SpeedSubStep(context, subStep, target))
            break;
        if (context.endCode)
            return 0;
        // A change below the speed's resolution moves nothing: the path ends.
        if (moving.m_Vehicle.m_Speed == speed && moving.m_Vehicle.m_Time == time)
            break;
        trial.push_back(moving);
        appended = 1;
    }
    return appended;
}

int CSimState::SpeedSubStep(CStepContext& context, double& change, double targetSpeed)
{
    const CConfig& config = context.config;
    const double tolerance = SimConstants().tolerance;
    CVehicleState& v = m_Vehicle;
    if (v.m_Speed > 0.0) {
        if (change > 0.0 && !(m_Info.m_Acceleration >= tolerance))
            return 1;
        if (change < 0.0 && !(m_Info.m_Acceleration < 0.0))
            return 1;
    }
    m_SavedInfo = m_Info;
    const double speed800 = speedAtRpm(config, CLUTCH_ENGAGE_RPM, v.m_Gear);
    if (StallRisk(context, 1, v.m_Gear, speed800)) {
        context.endCode = STEP_STALLED;
        return 0;
    }
    // The sub-step is judged at its middle speed.
    operatingPointAt(m_SavedInfo, *this, context, v.m_EffectiveWeight, v.m_Speed + change / 2.0, v.m_Gear,
                     v.m_Altitude, 0, v.m_Cruise);
    const double acceleration = m_SavedInfo.m_Acceleration;
    if ((change > 0.0 && !(acceleration > 0.0)) || (change < 0.0 && !(acceleration < 0.0)))
        return 1;
    // Slowing down in the first gear at or below 800 r/min, the engine stalls.
    if (v.m_Gear == 0 && v.m_Speed <= speed800 && !v.m_Braking && acceleration < 0.0) {
        context.endCode = STEP_STALLED;
        return 0;
    }
    const double startSpeed = v.m_Speed;
    const double startTime = v.m_Time;
    noteEvent(*this, v.AdvanceBySpeedChange(config, context.route, acceleration, change, m_ExceedSpeedLimit));
    const double done = v.m_Speed - startSpeed;
    StepAutomaticTrial(context, v.m_Time - startTime, 0);
    if (v.m_Speed > ZERO_SPEED) {
        if (std::fabs(done - change) <= kWholeSubStep) {
            if ((change > 0.0 && m_Info.m_Acceleration < 0.0) ||
                (change < 0.0 && m_Info.m_Acceleration >= tolerance))
                return 1;
        } else {
            // Cut short by a route point or the braking point: the path ends here.
            targetSpeed = v.m_Speed;
            if (sameSign(done, -change))
                return 1;
        }
    }
    change =
        change > 0.0 ? std::min(change, targetSpeed - v.m_Speed) : std::max(change, targetSpeed - v.m_Speed);
    return 0;
}

// --- The steady path -----------------------------------------------------------------------

int CSimState::StepManual(CSimData& results, CStepContext& context)
{
    const CVehicleInfo backup = m_Info;
    CVehicleState& v = m_Vehicle;
    v.m_Cruise = cruiseFlag(context.config, v.m_Gear);
    operatingPointAt(m_Info, *this, context, v.m_EffectiveWeight, v.m_Speed, v.m_Gear, v.m_Altitude, 1,
                     v.m_Cruise);
    m_Info.m_Mode = MODE_STEADY;
    const double distance = context.route.GetPoint(v.NextPoint(context.route)).m_Distance - v.m_Distance;
    if (SteadyPath(results, context, distance, kSteadyFraction, 1))
        return 1;
    m_Info = backup;
    // A stall found on the way stays what it is.
    if (!context.endCode)
        context.endCode = STEP_ERROR;
    return 0;
}

int CSimState::SteadyPath(CSimData& results, CStepContext& context, double distance, double fraction,
                          int steady) const
{
    const CVehicleState& v = m_Vehicle;
    if (v.m_Distance > v.m_BrakingPoint && !v.m_Braking)
        return 0;
    const double tolerance = SimConstants().tolerance;
    double subStep = std::min(std::max(fraction * distance, tolerance), distance);
    const double grade = context.route.GetGrade(v.m_Segment);
    subStep = gradeCappedLength(subStep, grade);
    const double endDistance = v.m_Distance + distance;
    double remaining = subStep + tolerance;
    CSimState moving = *this;
    CVehicleState& w = moving.m_Vehicle;
    if (steady)
        w.m_Cruise = cruiseFlag(context.config, w.m_Gear);
    int taken = 0;
    while (remaining > 0.0 && w.HasNextPoint(context.route)) {
        if (!context.TakeSubStep())
            return 0;
        const MOTION before(w);
        const double startTime = w.m_Time;
        const double startDistance = w.m_Distance;
        if (moving.DistanceSubStep(context, remaining, endDistance, steady))
            break;
        if (context.endCode)
            return 0;
        // A sub-step that moves nothing ends the path: the next would too.
        if (MOTION(w) == before)
            break;
        if (w.m_Time > startTime || w.m_Distance > startDistance)
            results.m_States.push_back(moving);
        taken = 1;
        // The braking point is reached: the next step brakes on a trial path.
        if (w.m_BrakingPoint <= w.m_Distance && !v.m_Braking)
            break;
    }
    return taken;
}

int CSimState::DistanceSubStep(CStepContext& context, double& remaining, double endDistance, int steady)
{
    const CConfig& config = context.config;
    CVehicleState& v = m_Vehicle;
    m_SavedInfo = m_Info;
    if (StallRisk(context, 1, v.m_Gear, speedAtRpm(config, CLUTCH_ENGAGE_RPM, v.m_Gear))) {
        context.endCode = STEP_STALLED;
        return 0;
    }
    const double acceleration = m_SavedInfo.m_Acceleration;
    // The vehicle no longer holds its speed.
    if (steady && acceleration != 0.0)
        return 1;
    const double allowed = v.AllowedDistance(config, context.route, acceleration, m_ExceedSpeedLimit);
    if (allowed > 0.0)
        remaining = std::min(remaining, allowed);
    const double startTime = v.m_Time;
    noteEvent(*this, v.AdvanceByDistance(config, context.route, acceleration, remaining, m_ExceedSpeedLimit));
    remaining = std::min(endDistance - v.m_Distance, remaining);
    if (steady && remaining <= 0.0)
        steady = 0;
    StepAutomaticTrial(context, v.m_Time - startTime, steady);
    return 0;
}
