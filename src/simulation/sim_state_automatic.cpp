// The automatic-transmission strategy: solve the engine operating point for
// the acceleration the driver wants, shift when the load-dependent rules say
// so, and otherwise advance by a time step short enough that the operating
// point at its end stays within the engine's limits. A shift is a step of its
// own that takes no time. It drives boxes with a torque converter only.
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

// With a governed speed of 2,000 r/min the downshift point lies between 1,300 r/min without load
// and 1,600 r/min at full load.
constexpr double kNoLoadDownshift = 0.65;   // x governed r/min
constexpr double kFullLoadDownshift = 0.8;  // x governed r/min
constexpr double kOverSpeedMargin = 20.0;   // r/min
constexpr double kUnderSpeedMargin = 100.0; // r/min
constexpr double kTimeStepDivisor = 1.3;
constexpr int kTimeStepTries = 199;
// Stands for no speed limit, so that taking the smaller of limit and top speed yields the top
// speed.
constexpr double kUnlimited = std::numeric_limits<double>::max();

// Moving at a speed it holds: the operating point is fuelled as a steady one,
// and the step covers distance instead of searching a time.
int isSteady(const CSimState& state)
{
    const bool holding = std::fabs(state.m_Info.m_Acceleration) <= SimConstants().tolerance;
    return state.m_Vehicle.m_Speed > 0.0 && holding ? 1 : 0;
}

class CAutomaticStrategy : public CShiftStrategy {
public:
    // A launch changes the listed state itself; the step proper works on a copy, which is then
    // appended. The append may move the list, so from there on only the copy is read. A step that
    // fails still leaves its state in the list, while a failed launch appends nothing.
    void Step(CSimState& last, CSimData& results, CStepContext& context) const override
    {
        if (last.m_Vehicle.m_Speed == 0.0 &&
            (last.m_Info.m_EngineRpm == 0.0 || last.m_Info.m_Mode == MODE_WAITING)) {
            last.LaunchAutomatic(context);
            if (context.endCode)
                return;
        }
        CSimState next = last;
        next.StepAutomatic(context);
        results.m_States.push_back(next);
        if (context.endCode)
            return;
        const CVehicleState& v = next.m_Vehicle;
        // Standing without acceleration is a stall only in the lowest gear and off the brakes: a
        // halt under braking is intended, and in a higher gear the next step may still shift down.
        if (v.m_Speed <= 0.0 && next.m_Info.m_Acceleration <= 0.0 && v.m_Gear == 0 && !v.m_Braking)
            context.endCode = STEP_STALLED;
    }
};

} // namespace

const CShiftStrategy& AutomaticStrategy()
{
    // The strategy has no data of its own, so one object serves every run and the reference stays
    // valid.
    static const CAutomaticStrategy strategy;
    return strategy;
}

void CSimState::LaunchAutomatic(CStepContext& context)
{
    m_Vehicle.Launch(context.config, context.route, m_GrossWeight, m_ExceedSpeedLimit);
    m_Info.Engage(context.config);
    // The engine has just been engaged, so the old operating point no longer holds and ApplyDemand
    // must solve a new one.
    m_Stale = 1;
    m_EconomyHold = 0;
}

// The more of the available power is demanded, the earlier the box shifts down. At 2,000 r/min
// governed, a demand of 150 hp out of 300 gives 1,450 r/min. A negative demand counts as none, and
// braking takes the no-load value.
double CSimState::DownshiftRpm(const CConfig& config) const
{
    const double governed = config.m_Engine.GetGovernedRpm();
    if (m_Vehicle.m_Braking)
        return kNoLoadDownshift * governed;
    return LinearInterpolate(std::max(m_Info.m_DemandedPower, 0.0), 0.0, m_Info.m_AvailablePower,
                             kNoLoadDownshift * governed, kFullLoadDownshift * governed);
}

// Finds the wanted acceleration, solves the operating point for it, then tries a downshift before
// an upshift; a shift taken ends the step without moving the vehicle. Otherwise the step length is
// limited, and the vehicle advances over a distance when steady or over a searched time when not.
// The vehicle's segment must be a valid route point.
void CSimState::StepAutomatic(CStepContext& context)
{
    const CConfig& config = context.config;
    const CRouteEng& route = context.route;
    const SIM_CONSTANTS& constants = SimConstants();
    const std::size_t start = m_Vehicle.m_Segment;
    const CSegEng& point = route.GetPoint(start);
    const double governed = config.m_Engine.GetGovernedRpm();
    const double maxRpm = maxEngineRpm(config);
    const std::uint8_t steps = config.m_Transmission.GetStepCount(1);

    const double grade = route.GetGrade(start);
    const double surface = point.m_SurfaceFactor;
    double limit = point.m_SpeedLimit;
    if (m_ExceedSpeedLimit && limit >= constants.speedLimitThreshold)
        limit = kUnlimited;
    const double top = config.GetSpeedAtEngineRpm(maxRpm, 1, step(steps - 1));
    const double speedCap = std::min(top, limit);

    int steady = isSteady(*this);
    // Reads steady by reference, so the second call below works with the changed value.
    const auto target = [&] {
        return m_Info.TargetAcceleration(config, top, limit, m_Vehicle.m_Speed, m_Vehicle.m_Speed, m_Vehicle.m_Gear,
                                         0, steady, m_Vehicle.m_Braking, m_ExceedSpeedLimit);
    };
    double wanted = target();
    // A held speed stays held only at the top of its target window: when the
    // window has risen above it (a higher limit ahead), the vehicle drives
    // toward it as from any speed below its window.
    if (steady && !m_Vehicle.m_Braking && m_Vehicle.m_Speed < m_Info.m_MaxTargetSpeed - constants.tolerance) {
        steady = 0;
        wanted = target();
    }
    // Finding no operating point is not yet a failure: another gear may have one, so the verdict
    // waits until both shifts were tried.
    const int found = ApplyDemand(context, steady, wanted, grade, surface, maxRpm);
    // Must follow ApplyDemand, which may renew the demanded and available power this depends on.
    const double downshiftRpm = DownshiftRpm(config);

    const int down = m_Vehicle.m_Gear - 1;
    const int up = upshiftGear(config, m_Vehicle.m_Gear);
    // Right after an upshift no downshift is tried, and the reverse below. Shifts take no time, so
    // without this two gears could alternate forever at the same spot.
    if (down >= 0 && m_Info.m_Mode != MODE_GEAR_UP) {
        // TryShift changes the state even when it refuses the gear, so it runs on a copy that is
        // kept only on success.
        CSimState trial = *this;
        if (trial.TryShift(context, down, downshiftRpm, governed, found, wanted, grade, surface, maxRpm)) {
            *this = trial;
            return;
        }
    }
    if (up < steps && m_Info.m_Mode != MODE_GEAR_DOWN) {
        CSimState trial = *this;
        if (trial.TryShift(context, up, downshiftRpm, governed, found, wanted, grade, surface, maxRpm)) {
            *this = trial;
            return;
        }
    }
    if (!found) {
        context.endCode = m_Vehicle.m_Speed == 0.0 ? STEP_STALLED : STEP_ERROR;
        return;
    }
    // An operating point exists, but it does not get the standing vehicle moving and no shift
    // helped.
    if (m_Vehicle.m_Speed == 0.0 && m_Info.m_Acceleration <= 0.0 && !m_Vehicle.m_Braking) {
        context.endCode = STEP_STALLED;
        return;
    }

    double distanceStep = 0.0;
    double timeStep = 0.0;
    LimitStepLength(context, steady, speedCap, grade, distanceStep, timeStep);
    if (steady) {
        SteadyStep(context, distanceStep);
        return;
    }
    // The search replaces m_Info with the operating point at the end of the step. The advance and
    // the fuel need the one at its start, so it is saved first.
    m_SavedInfo = m_Info;
    const double endSpeed = TimeStepSearch(context, timeStep, wanted, grade, surface, maxRpm);
    if (context.endCode)
        return;
    const double startTime = m_Vehicle.m_Time;
    if (m_Vehicle.AdvanceByTime(config, route, m_SavedInfo.m_Acceleration, timeStep, m_ExceedSpeedLimit))
        m_Stale = 1;
    // The seconds come from the vehicle's clock, not from timeStep, so the fuel matches the time
    // the advance really took.
    FuelBookkeeping(context, m_Vehicle.m_Time - startTime);
    // The search solved m_Info for endSpeed. If the vehicle arrived at another speed, the point
    // does not fit and must be solved again.
    if (endSpeed != m_Vehicle.m_Speed)
        m_Stale = 1;
    // Grade, surface and speed limit belong to the segment, so a new one also makes the operating
    // point out of date.
    if (m_Vehicle.m_Segment != start) {
        m_Stale = 1;
        m_Info.m_Mode = MODE_NEXT_SECTION;
        m_Info.UpdateStatusText();
    }
}

// Returns whether an operating point was found, and sets steady from the acceleration solved,
// which need not be the one wanted.
int CSimState::ApplyDemand(CStepContext& context, int& steady, double wanted, double grade, double surface,
                           double maxRpm)
{
    const double tolerance = SimConstants().tolerance;
    const int wantedSteady = std::fabs(wanted) <= tolerance ? 1 : 0;
    // The point left by the previous time step can be used again as long as the vehicle moves in
    // drive mode, nothing marked it stale, and the demand is of the same kind, steady or not.
    if (m_Vehicle.m_Speed > 0.0 && m_Info.m_Mode == MODE_DRIVE && !m_Stale && steady == wantedSteady)
        return 1;
    const CConfig& config = context.config;
    if (wantedSteady)
        m_Vehicle.m_Cruise = cruiseFlag(config, m_Vehicle.m_Gear);
    const int found = m_Info.TryAcceleration(config, wanted, m_Vehicle.m_Speed, m_Vehicle.m_Gear, m_Vehicle.m_Cruise,
                                             m_GrossWeight, m_Vehicle.m_EffectiveWeight, grade, surface, maxRpm);
    steady = isSteady(*this);
    m_Info.UpdateFuelRate(config, steady, m_Vehicle.m_Cruise);
    m_Info.UpdateDefRate(config);
    m_Stale = 0;
    return found;
}

// Puts this state into the given gear and solves the same demand there. It returns 1 when the
// shift is worth taking; on 0 the state is left half changed and the caller must drop it.
int CSimState::TryShift(CStepContext& context, int gear, double downshiftRpm, double governedRpm, int pointFound,
                        double wanted, double grade, double surface, double maxRpm)
{
    const CConfig& config = context.config;
    // The shift rules judge the speeds of the old gear, which the solving below overwrites.
    const double engineRpmBefore = m_Info.m_EngineRpm;
    const double shaftRpmBefore = m_Info.m_ShaftRpm;
    const bool up = m_Vehicle.m_Gear < gear;
    m_Vehicle.SetGear(config, m_GrossWeight, gear);
    m_Stale = 1;
    if (!up)
        m_Vehicle.m_Cruise = 0;
    if (!m_Info.TryAcceleration(config, wanted, m_Vehicle.m_Speed, gear, m_Vehicle.m_Cruise, m_GrossWeight,
                                m_Vehicle.m_EffectiveWeight, grade, surface, maxRpm))
        return 0;
    const int steady = isSteady(*this);
    if (steady)
        m_Vehicle.m_Cruise = cruiseFlag(config, gear);
    m_Info.UpdateFuelRate(config, steady, m_Vehicle.m_Cruise);
    m_Info.UpdateDefRate(config);
    // Without a point in the old gear, any gear that has one is taken. Otherwise, at 2,000 r/min
    // governed, an upshift needs the engine at 2,000 or more and no loss of speed in the new gear;
    // a downshift needs the shaft at or below the downshift speed and the engine no faster than
    // 2,000 afterwards.
    bool taken = false;
    if (up)
        taken = !pointFound || (engineRpmBefore >= governedRpm && m_Info.m_Acceleration >= 0.0);
    else
        taken = !pointFound || (shaftRpmBefore <= downshiftRpm && m_Info.m_EngineRpm <= governedRpm);
    if (!taken)
        return 0;
    // The mode tells the next step which way the last shift went, and so which shift it must not
    // try.
    m_Info.m_Mode = up ? MODE_GEAR_UP : MODE_GEAR_DOWN;
    m_Info.UpdateStatusText();
    m_SavedInfo = m_Info;
    m_Stale = 1;
    return 1;
}

// Narrows the step to the nearest of several bounds. For a steady step only the distance is set,
// and timeStep keeps the caller's value.
void CSimState::LimitStepLength(CStepContext& context, int steady, double speedCap, double grade,
                                double& distanceStep, double& timeStep) const
{
    const CRouteEng& route = context.route;
    const double tolerance = SimConstants().tolerance;
    const double a = m_Info.m_Acceleration;
    const double v = m_Vehicle.m_Speed;
    distanceStep = route.GetPoint(m_Vehicle.NextPoint(route)).m_Distance - m_Vehicle.m_Distance;
    const double allowed = m_Vehicle.AllowedDistance(context.config, route, a, m_ExceedSpeedLimit);
    // An allowance of practically nothing is ignored, as it would leave a step that gets nowhere.
    if (allowed > tolerance / 2.0)
        distanceStep = std::min(allowed, distanceStep);
    distanceStep = gradeCappedLength(distanceStep, grade);
    if (steady)
        return;
    timeStep = SimConstants().maxSpeedStep / FloorDivisor(std::fabs(a));
    const double overDistance = TimeOverDistance(v, distanceStep, a);
    // A time that is not positive gives no usable bound, so the distance is left out.
    if (overDistance > 0.0)
        timeStep = std::min(timeStep, overDistance);
    // Ends the step where the speed meets the cap or zero. From 50 at an acceleration of 2, three
    // seconds would reach 56; with a cap of 55 the step becomes 2.5 s. From 3 at -2, two seconds
    // would pass zero, so it becomes 1.5 s.
    const double reached = std::max(0.0, v + a * timeStep);
    if (std::fabs(a) > tolerance)
        timeStep = std::min(timeStep, (std::min(speedCap, reached) - v) / a);
}

void CSimState::SteadyStep(CStepContext& context, double distance)
{
    m_Info.SetSteady();
    m_SavedInfo = m_Info;
    const double startTime = m_Vehicle.m_Time;
    if (m_Vehicle.AdvanceByDistance(context.config, context.route, 0.0, distance, m_ExceedSpeedLimit))
        m_Stale = 1;
    // Fuel is added directly, not through FuelBookkeeping, which would also start regenerations
    // that fall due.
    m_Vehicle.AddFuelAndDef(context.config, m_SavedInfo.m_FuelRate, m_SavedInfo.m_DefRate,
                            m_Vehicle.m_Time - startTime);
    // A steady step takes no fuel-map decision, but a regeneration whose time
    // it used up ends here rather than running on with no time left.
    if (m_Regenerating && !(m_Vehicle.m_RegenTimeLeft > 0.0))
        EndRegeneration(context);
}

// Shortens timeStep, the caller's variable, until the operating point at the end speed is
// acceptable. On success m_Info holds that end point; on failure it is unchanged and the step ends
// in error.
double CSimState::TimeStepSearch(CStepContext& context, double& timeStep, double wanted, double grade,
                                 double surface, double maxRpm)
{
    const CConfig& config = context.config;
    const double governed = config.m_Engine.GetGovernedRpm();
    const double downshiftRpm = DownshiftRpm(config);
    CVehicleInfo trial = m_Info;
    double endSpeed = m_Vehicle.m_Speed;
    bool accepted = false;
    for (int attempt = 0; attempt < kTimeStepTries && !accepted; ++attempt) {
        endSpeed = std::max(m_Vehicle.m_Speed + timeStep * m_Info.m_Acceleration, ZERO_SPEED);
        const int found = trial.TryAcceleration(config, wanted, endSpeed, m_Vehicle.m_Gear, m_Vehicle.m_Cruise,
                                                m_GrossWeight, m_Vehicle.m_EffectiveWeight, grade, surface, maxRpm);
        // Crossing the governed speed by a little is accepted: from 1,950 r/min with 2,000
        // governed, an end at 2,015 passes and one at 2,030 is refused.
        const bool overSpeed = m_Info.m_EngineRpm < governed && trial.m_EngineRpm > governed + kOverSpeedMargin;
        // Keeps a step from running far past the downshift point. The lowest gear is exempt
        // because it has nothing to shift down to.
        const bool underSpeed = m_Vehicle.m_Gear >= 1 && m_Info.m_ShaftRpm > downshiftRpm &&
                                trial.m_ShaftRpm < downshiftRpm - kUnderSpeedMargin;
        // A change of sign means the step ran past the speed at which the forces balance.
        const bool turned = (trial.m_Acceleration > 0.0 && m_Info.m_Acceleration < 0.0) ||
                            (trial.m_Acceleration < 0.0 && m_Info.m_Acceleration > 0.0);
        if (!found || overSpeed || underSpeed || turned || trial.m_Acceleration > wanted) {
            // Each refusal cuts the time to about 77 percent: 1 s, 0.77 s, 0.59 s and so on.
            timeStep /= kTimeStepDivisor;
            continue;
        }
        accepted = true;
    }
    if (!accepted) {
        context.endCode = STEP_ERROR;
        return endSpeed;
    }
    // The next step can start from this point without solving it again, provided the advance does
    // not mark it stale.
    m_Info = trial;
    const int steady = isSteady(*this);
    m_Info.UpdateFuelRate(config, steady, m_Vehicle.m_Cruise);
    m_Info.UpdateDefRate(config);
    // Drive mode also lifts the bar on the opposite shift that a gear change had set.
    m_Info.m_Mode = MODE_DRIVE;
    m_Info.UpdateStatusText();
    return endSpeed;
}
