#include "simulation/automatic_strategy.h"

#include "foundation/numeric.h"
#include "model/config.h"
#include "simulation/sim_constants.h"
#include "simulation/sim_data.h"
#include "simulation/sim_state.h"
#include "simulation/sim_state_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace sim_helpers;

namespace {

constexpr double kNoLoadDownshift = 0.65;   // x governed r/min
constexpr double kFullLoadDownshift = 0.8;  // x governed r/min
constexpr double kOverSpeedMargin = 20.0;   // r/min
constexpr double kUnderSpeedMargin = 100.0; // r/min
constexpr double kTimeStepDivisor = 1.3;
constexpr int kTimeStepTries = 199;
// How far above its downshift r/min a gear taken for economy must turn: about
// what a rise of half a percent in grade adds to the downshift r/min of a
// loaded truck at road speed, so that the box does not shift back at once.
constexpr double kEconomyUpshiftMargin = 50.0; // r/min
constexpr double kUnlimited = std::numeric_limits<double>::max();
// An engine without governor droop has its r/min limit at the governed r/min
// itself: no operating point passes it, so the time-step search only brings
// the engine ever nearer to it, by ever smaller steps, and an upshift that
// waits for the governed r/min would never come. Within this much of the
// limit the engine has reached it.
constexpr double kLimitReachedMargin = 1.0; // r/min

// Moving at a speed it holds: the operating point is fuelled as a steady one,
// and the step covers distance instead of searching a time.
bool isSteady(const CSimState& state)
{
    const bool holding = std::fabs(state.m_Info.m_Acceleration) <= SimConstants().tolerance;
    return !state.m_Vehicle.IsAtRest() && holding;
}

} // namespace

const CAutomaticStrategy& AutomaticStrategy()
{
    static const CAutomaticStrategy strategy;
    return strategy;
}

void CAutomaticStrategy::Step(const CSimState& last, CSimData& results, CStepContext& context) const
{
    CSimState next = last;
    if (next.m_Vehicle.IsAtRest() && (next.m_Info.m_EngineRpm == 0.0 || next.m_Info.m_Mode == MODE_WAITING)) {
        LaunchAutomatic(next, context);
        if (context.endCode)
            return;
    }
    StepAutomatic(next, context);
    results.m_States.push_back(next);
    if (context.endCode)
        return;
    const CVehicleState& v = next.m_Vehicle;
    if (v.IsAtRest() && next.m_Info.m_Acceleration <= 0.0 && v.m_Gear == 0 && !v.m_Braking)
        context.endCode = STEP_STALLED;
}

void CAutomaticStrategy::LaunchAutomatic(CSimState& state, CStepContext& context) const
{
    state.m_Vehicle.Launch(context.config, context.route, state.m_GrossWeight, state.m_ExceedSpeedLimit);
    state.m_Info.Engage(context.config);
    state.m_Stale = true;
    state.m_EconomyHold = false;
}

double CAutomaticStrategy::DownshiftRpm(const CSimState& state, const CConfig& config) const
{
    const double governed = config.GetEngine().GetGovernedRpm();
    if (state.m_Vehicle.m_Braking)
        return kNoLoadDownshift * governed;
    return LinearInterpolate(std::max(state.m_Info.m_DemandedPower, 0.0), 0.0, state.m_Info.m_AvailablePower,
                             kNoLoadDownshift * governed, kFullLoadDownshift * governed);
}

void CAutomaticStrategy::StepAutomatic(CSimState& state, CStepContext& context) const
{
    const CConfig& config = context.config;
    const CRouteEng& route = context.route;
    const SIM_CONSTANTS& constants = SimConstants();
    CVehicleState& v = state.m_Vehicle;
    CVehicleInfo& info = state.m_Info;
    const std::size_t start = v.m_Segment;
    const CSegEng& point = route.GetPoint(start);
    const double governed = config.GetEngine().GetGovernedRpm();
    const double maxRpm = maxEngineRpm(config);
    const std::uint8_t steps = config.GetTransmission().GetStepCount(Direction::Forward);

    const double grade = route.GetGrade(start);
    const double surface = point.m_SurfaceFactor;
    double limit = point.m_SpeedLimit;
    if (state.m_ExceedSpeedLimit && limit >= constants.speedLimitThreshold)
        limit = kUnlimited;
    const double top = config.GetPhysics().GetSpeedAtEngineRpm(maxRpm, Direction::Forward, step(steps - 1));
    const double speedCap = std::min(top, limit);

    bool steady = isSteady(state);
    const auto target = [&] {
        return info.TargetAcceleration(config, top, limit, v.m_Speed, v.m_Speed, v.m_Gear, false, steady,
                                       v.m_Braking, state.m_ExceedSpeedLimit);
    };
    double wanted = target();
    // A held speed stays held only at the top of its target window: when the
    // window has risen above it (a higher limit ahead), the vehicle drives
    // toward it as from any speed below its window.
    if (steady && !v.m_Braking && v.m_Speed < info.m_MaxTargetSpeed - constants.tolerance) {
        steady = false;
        wanted = target();
    }
    const bool found = ApplyDemand(state, context, steady, wanted, grade, surface, maxRpm);
    const double downshiftRpm = DownshiftRpm(state, config);

    const int down = v.m_Gear - 1;
    const int up = upshiftGear(config, v.m_Gear);
    if (down >= 0 && info.m_Mode != MODE_GEAR_UP) {
        CSimState trial = state;
        if (TryShift(trial, context, down, downshiftRpm, governed, found, wanted, grade, surface, maxRpm)) {
            state = trial;
            return;
        }
    }
    if (up < steps && info.m_Mode != MODE_GEAR_DOWN) {
        CSimState trial = state;
        if (TryShift(trial, context, up, downshiftRpm, governed, found, wanted, grade, surface, maxRpm)) {
            state = trial;
            return;
        }
    }
    if (!found) {
        context.endCode = v.IsAtRest() ? STEP_STALLED : STEP_ERROR;
        return;
    }
    if (v.IsAtRest() && info.m_Acceleration <= 0.0 && !v.m_Braking) {
        context.endCode = STEP_STALLED;
        return;
    }

    double distanceStep = 0.0;
    double timeStep = 0.0;
    LimitStepLength(state, context, steady, speedCap, grade, distanceStep, timeStep);
    if (steady) {
        SteadyStep(state, context, distanceStep);
        return;
    }
    state.m_SavedInfo = info;
    const double endSpeed = TimeStepSearch(state, context, timeStep, wanted, grade, surface, maxRpm);
    if (context.endCode)
        return;
    const double startTime = v.m_Time;
    if (v.AdvanceByTime(config, route, state.m_SavedInfo.m_Acceleration, timeStep, state.m_ExceedSpeedLimit))
        state.m_Stale = true;
    state.FuelBookkeeping(context, v.m_Time - startTime);
    if (endSpeed != v.m_Speed)
        state.m_Stale = true;
    if (v.m_Segment != start) {
        state.m_Stale = true;
        info.m_Mode = MODE_NEXT_SECTION;
        info.UpdateStatusText();
    }
}

bool CAutomaticStrategy::ApplyDemand(CSimState& state, CStepContext& context, bool& steady, double wanted,
                                     double grade, double surface, double maxRpm) const
{
    const double tolerance = SimConstants().tolerance;
    CVehicleState& v = state.m_Vehicle;
    CVehicleInfo& info = state.m_Info;
    const bool wantedSteady = std::fabs(wanted) <= tolerance;
    if (!v.IsAtRest() && info.m_Mode == MODE_DRIVE && !state.m_Stale && steady == wantedSteady)
        return true;
    const CConfig& config = context.config;
    if (wantedSteady)
        v.m_Cruise = cruiseFlag(config, v.m_Gear);
    const bool found = info.TryAcceleration(config, wanted, v.m_Speed, v.m_Gear, v.m_Cruise,
                                            state.m_GrossWeight, v.m_EffectiveWeight, grade, surface, maxRpm);
    steady = isSteady(state);
    info.UpdateFuelRate(config, steady, v.m_Cruise);
    info.UpdateDefRate(config);
    state.m_Stale = false;
    return found;
}

bool CAutomaticStrategy::TryShift(CSimState& state, CStepContext& context, int gear, double downshiftRpm,
                                  double governedRpm, bool pointFound, double wanted, double grade,
                                  double surface, double maxRpm) const
{
    const CConfig& config = context.config;
    CVehicleState& v = state.m_Vehicle;
    CVehicleInfo& info = state.m_Info;
    const double engineRpmBefore = info.m_EngineRpm;
    const double shaftRpmBefore = info.m_ShaftRpm;
    const bool up = v.m_Gear < gear;
    v.SetGear(config, state.m_GrossWeight, gear);
    state.m_Stale = true;
    if (!up)
        v.m_Cruise = false;
    if (!info.TryAcceleration(config, wanted, v.m_Speed, gear, v.m_Cruise, state.m_GrossWeight,
                              v.m_EffectiveWeight, grade, surface, maxRpm))
        return false;
    const bool steady = isSteady(state);
    if (steady)
        v.m_Cruise = cruiseFlag(config, gear);
    info.UpdateFuelRate(config, steady, v.m_Cruise);
    info.UpdateDefRate(config);
    bool taken = false;
    // A gear is left upward at the governed r/min, or where an engine
    // without droop has all but reached it; a downshift does not land the
    // engine there, or it would shift straight back.
    const bool droopless = maxRpm - kLimitReachedMargin < governedRpm;
    const double upshiftRpm = droopless ? maxRpm - kLimitReachedMargin : governedRpm;
    const bool belowUpshift =
        info.m_EngineRpm <= governedRpm && (!droopless || info.m_EngineRpm < upshiftRpm);
    if (up)
        taken = !pointFound || (engineRpmBefore >= upshiftRpm && info.m_Acceleration >= 0.0) ||
                HoldsAboveItsDownshift(state, config, wanted);
    else
        taken = !pointFound || (shaftRpmBefore <= downshiftRpm && belowUpshift);
    if (!taken)
        return false;
    info.m_Mode = up ? MODE_GEAR_UP : MODE_GEAR_DOWN;
    info.UpdateStatusText();
    state.m_SavedInfo = info;
    state.m_Stale = true;
    return true;
}

bool CAutomaticStrategy::HoldsAboveItsDownshift(const CSimState& state, const CConfig& config,
                                                double wanted) const
{
    const CVehicleInfo& info = state.m_Info;
    if (state.m_Vehicle.m_Braking || info.m_Braking)
        return false;
    // Held to full power, the gear does not give what is wanted.
    if (info.m_Acceleration < wanted - SimConstants().tolerance)
        return false;
    // The shaft r/min, as the downshift test takes it: behind a converter
    // that slips it is below the engine's.
    return info.m_ShaftRpm > DownshiftRpm(state, config) + kEconomyUpshiftMargin;
}

void CAutomaticStrategy::LimitStepLength(const CSimState& state, CStepContext& context, bool steady,
                                         double speedCap, double grade, double& distanceStep,
                                         double& timeStep) const
{
    const CRouteEng& route = context.route;
    const double tolerance = SimConstants().tolerance;
    const CVehicleState& vehicle = state.m_Vehicle;
    const double a = state.m_Info.m_Acceleration;
    const double v = vehicle.m_Speed;
    distanceStep = route.GetPoint(vehicle.NextPoint(route)).m_Distance - vehicle.m_Distance;
    const double allowed = vehicle.AllowedDistance(context.config, route, a, state.m_ExceedSpeedLimit);
    if (allowed > tolerance / 2.0)
        distanceStep = std::min(allowed, distanceStep);
    distanceStep = gradeCappedLength(distanceStep, grade);
    if (steady)
        return;
    timeStep = SimConstants().maxSpeedStep / FloorDivisor(std::fabs(a));
    const double overDistance = TimeOverDistance(v, distanceStep, a);
    if (overDistance > 0.0)
        timeStep = std::min(timeStep, overDistance);
    const double reached = std::max(0.0, v + a * timeStep);
    if (std::fabs(a) > tolerance)
        timeStep = std::min(timeStep, (std::min(speedCap, reached) - v) / a);
}

void CAutomaticStrategy::SteadyStep(CSimState& state, CStepContext& context, double distance) const
{
    CVehicleState& v = state.m_Vehicle;
    state.m_Info.SetSteady();
    state.m_SavedInfo = state.m_Info;
    const double startTime = v.m_Time;
    if (v.AdvanceByDistance(context.config, context.route, 0.0, distance, state.m_ExceedSpeedLimit))
        state.m_Stale = true;
    // A steady step keeps its fuel map, but not a regeneration waiting: a
    // cruise may be all steady steps, and one that falls due starts here, as
    // one whose time is used up ends here.
    state.FuelBookkeeping(context, v.m_Time - startTime, CSimState::MapChoice::Keep);
}

double CAutomaticStrategy::TimeStepSearch(CSimState& state, CStepContext& context, double& timeStep,
                                          double wanted, double grade, double surface, double maxRpm) const
{
    const CConfig& config = context.config;
    const CVehicleState& v = state.m_Vehicle;
    CVehicleInfo& info = state.m_Info;
    const double governed = config.GetEngine().GetGovernedRpm();
    const double downshiftRpm = DownshiftRpm(state, config);
    CVehicleInfo trial = info;
    double endSpeed = v.m_Speed;
    bool accepted = false;
    for (int attempt = 0; attempt < kTimeStepTries && !accepted; ++attempt) {
        endSpeed = std::max(v.m_Speed + timeStep * info.m_Acceleration, ZERO_SPEED);
        const bool found =
            trial.TryAcceleration(config, wanted, endSpeed, v.m_Gear, v.m_Cruise, state.m_GrossWeight,
                                  v.m_EffectiveWeight, grade, surface, maxRpm);
        const bool overSpeed = info.m_EngineRpm < governed && trial.m_EngineRpm > governed + kOverSpeedMargin;
        const bool underSpeed = v.m_Gear >= 1 && info.m_ShaftRpm > downshiftRpm &&
                                trial.m_ShaftRpm < downshiftRpm - kUnderSpeedMargin;
        const bool turned = (trial.m_Acceleration > 0.0 && info.m_Acceleration < 0.0) ||
                            (trial.m_Acceleration < 0.0 && info.m_Acceleration > 0.0);
        if (!found || overSpeed || underSpeed || turned || trial.m_Acceleration > wanted) {
            timeStep /= kTimeStepDivisor;
            continue;
        }
        accepted = true;
    }
    if (!accepted) {
        context.endCode = STEP_ERROR;
        return endSpeed;
    }
    info = trial;
    const bool steady = isSteady(state);
    info.UpdateFuelRate(config, steady, v.m_Cruise);
    info.UpdateDefRate(config);
    info.m_Mode = MODE_DRIVE;
    info.UpdateStatusText();
    return endSpeed;
}
