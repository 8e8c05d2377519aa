/*
 * Moves the vehicle along the route in steps of constant acceleration, ended by a distance, a time
 * or a speed change. The formulas work in mile/h, feet and seconds; the look-ahead uses them to
 * find where braking must begin and how far the vehicle may still accelerate. Each completed
 * advance sets the speed, books time and distance in move, and then lets arrive update first the
 * route point and then the braking point, on which the next advance depends. Fuel, DEF and
 * regeneration totals are kept in the same state and added to by separate calls.
 */
#include "simulation/vehicle_state.h"

#include "foundation/numeric.h"
#include "foundation/units.h"
#include "model/config.h"
#include "simulation/sim_constants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Makes the overspeed test in CheckLimits impossible to meet when exceeding is allowed.
constexpr double kUnlimited = std::numeric_limits<double>::max();
// The top speed cap that stands for "no limit" where exceeding is allowed.
constexpr double kExceedCap = 1000.0;

} // namespace

// --- Formulas ------------------------------------------------------------------

double FloorDivisor(double value)
{
    // Larger values keep their sign; anything nearer to zero becomes the positive floor, so
    // callers get a very large quotient instead of a division by zero.
    return std::fabs(value) < DIVISOR_FLOOR ? DIVISOR_FLOOR : value;
}

double DistanceInTime(double speed, double acceleration, double time)
{
    // At 30 mile/h with 2 mile/h per second for 4 s: 120 + 16 = 136, times 5280/3600, is about 199
    // ft.
    return (speed * time + acceleration * time * time / 2.0) * FPS_PER_MPH;
}

double DistanceForSpeedChange(double from, double to, double acceleration)
{
    // From the squares of the speeds: 60 to 0 mile/h at -6 gives -5280 / -12 = 440 ft. It is
    // negative when the acceleration points away from the target speed.
    return (to * to - from * from) * FPS_PER_MPH / (2.0 * FloorDivisor(acceleration));
}

double TimeForSpeedChange(double from, double to, double acceleration)
{
    // From 60 to 0 mile/h at -6 takes 10 s; a change against the acceleration's sign gives a
    // negative time.
    return (to - from) / FloorDivisor(acceleration);
}

double TimeAtConstantSpeed(double distance, double speed)
{
    // 440 ft at 30 mile/h: 300 / 30 = 10 s. At standstill the floor makes the time huge but
    // finite.
    return MPH_PER_FPS * distance / FloorDivisor(speed);
}

double TimeOverDistance(double speed, double distance, double acceleration)
{
    const double a = FloorDivisor(acceleration);
    const double w = speed * speed + 2.0 * distance * a * MPH_PER_FPS;
    // A negative square means the vehicle would stop before the distance is covered. The signed
    // root keeps the result a number where a plain root would give NaN. For 60 mile/h, -6 and 440
    // ft the square is 0 and the time 10 s.
    const double r = w >= 0.0 ? std::sqrt(w) : -std::sqrt(-w);
    return (r - speed) / a;
}

double SpeedAfterDistance(double speed, double acceleration, double distance)
{
    const double w = speed * speed + 2.0 * acceleration * distance * MPH_PER_FPS;
    // The negative speed for a distance beyond standstill is raised to 0 by settledSpeed.
    return w >= 0.0 ? std::sqrt(w) : -std::sqrt(-w);
}

// How far to accelerate so that braking over the rest of the stretch ends exactly at the limit.
// From 30 mile/h to a limit of 30 over 1000 ft, with 2 and -6: -12000 / -16 = 750 ft of
// acceleration, then 250 ft of braking. The two accelerations must differ; AccelerationDistance
// checks that.
double AccelerationSplit(double stretch, double speed, double limit, double acceleration, double deceleration)
{
    return (2.0 * stretch * deceleration + (speed * speed - limit * limit) * FPS_PER_MPH) /
           (2.0 * (deceleration - acceleration));
}

int StartGear(const CConfig& config)
{
    return config.GetTransmission().GetLaunchStep();
}

// --- Route points ----------------------------------------------------------------

const CSegEng& CVehicleState::currentPoint(const CRouteEng& route) const
{
    if (m_Segment >= route.GetCount())
        throw std::invalid_argument("the vehicle has no route point");
    return route.GetPoint(m_Segment);
}

std::size_t CVehicleState::NextPoint(const CRouteEng& route) const
{
    // A vehicle without a route point has the first one ahead of it; past the last point there is
    // none.
    const std::size_t next = m_Segment == CRouteEng::NO_POINT ? 0 : m_Segment + 1;
    return next < route.GetCount() ? next : CRouteEng::NO_POINT;
}

std::size_t CVehicleState::nextPointOrThrow(const CRouteEng& route) const
{
    // Called for its check alone: without it a vehicle with no point would be handed point 0 as
    // its next.
    currentPoint(route);
    const std::size_t next = NextPoint(route);
    if (next == CRouteEng::NO_POINT)
        throw std::invalid_argument("the vehicle has no route point ahead");
    return next;
}

double CVehicleState::TopSpeedCap(const CConfig& config, double speed) const
{
    const std::uint8_t steps = config.GetTransmission().GetStepCount(Direction::Forward);
    // Without steps there is no top gear, and steps - 1 would wrap round to 255.
    if (steps == 0)
        return speed;
    const double top = config.GetPhysics().GetSpeedAtEngineRpm(
        config.GetEngine().GetGovernedRpm(), Direction::Forward, static_cast<std::uint8_t>(steps - 1));
    return std::min(speed, top);
}

double CVehicleState::EffectiveLimit(const CConfig& config, const CRouteEng& route, std::size_t index,
                                     bool exceed) const
{
    const double limit = route.GetPoint(index).m_SpeedLimit;
    // Exceeding lifts only limits at or above the threshold, and then up to what the top gear
    // reaches at governed r/min.
    if (exceed && limit >= SimConstants().speedLimitThreshold)
        return TopSpeedCap(config, kExceedCap);
    return limit;
}

double CVehicleState::lookAheadLimit(const CConfig& config, const CSegEng& point, bool exceed) const
{
    // A point with an idle time is a stop, so the look-ahead plans to arrive there at speed 0
    // whatever limit is posted.
    if (std::fabs(point.m_IdleTime) >= ZERO_SPEED)
        return 0.0;
    if (exceed && point.m_SpeedLimit >= SimConstants().speedLimitThreshold)
        return TopSpeedCap(config, kExceedCap);
    return point.m_SpeedLimit;
}

bool CVehicleState::IsAtRest() const
{
    return m_Speed <= SimConstants().tolerance;
}

// Everything returns to its default except the map choice and the braking point, which are saved
// across the assignment.
void CVehicleState::Reset()
{
    const bool advancedMap = m_AdvancedMap;
    const double brakingPoint = m_BrakingPoint;
    *this = CVehicleState();
    m_AdvancedMap = advancedMap;
    m_BrakingPoint = brakingPoint;
}

void CVehicleState::UpdateSegment(const CRouteEng& route)
{
    const std::size_t candidate = NextPoint(route);
    if (candidate == CRouteEng::NO_POINT)
        return;
    const CSegEng& c = route.GetPoint(candidate);
    const double tolerance = SimConstants().tolerance;
    // A stop point is taken only by a vehicle standing on it, within tolerance. AdvanceSegment
    // leaves such points alone, so this is how a stop becomes the current point.
    if (m_Distance >= c.m_Distance - tolerance && m_Distance <= c.m_Distance + tolerance && IsAtRest() &&
        std::fabs(c.m_IdleTime) >= ZERO_SPEED) {
        m_Segment = candidate;
        return;
    }
    // A vehicle that has no point yet takes the first one, wherever it stands.
    if (m_Segment == CRouteEng::NO_POINT)
        m_Segment = candidate;
}

// True means the state cannot simply go on: no valid point, over the limit without braking, at the
// last point, or a negative speed.
bool CVehicleState::CheckLimits(const CRouteEng& route, bool exceed) const
{
    if (m_Segment >= route.GetCount())
        return true;
    double limit = route.GetPoint(m_Segment).m_SpeedLimit;
    if (exceed && limit >= SimConstants().speedLimitThreshold)
        limit = kUnlimited;
    if (m_Speed > limit + SimConstants().tolerance && !m_Braking)
        return true;
    if (route.IsLastPoint(m_Segment))
        return true;
    return m_Speed < 0.0;
}

// --- Look-ahead ----------------------------------------------------------------------

template <class Visit>
void CVehicleState::walkAhead(const CConfig& config, const CRouteEng& route, double deceleration, bool exceed,
                              Visit visit) const
{
    // Throws without a valid point, so m_Segment + 1 below starts from a real index.
    currentPoint(route);
    double firstDistance = 0.0;
    double firstLimit = 0.0;
    for (std::size_t q = m_Segment + 1; q < route.GetCount(); ++q) {
        const CSegEng& point = route.GetPoint(q);
        const double limit = lookAheadLimit(config, point, exceed);
        bool far = false;
        if (q == m_Segment + 1) {
            firstDistance = point.m_Distance;
            firstLimit = limit;
        } else {
            // From the first point's limit the vehicle could stop within this distance, so later
            // points need no planning yet. With that point at 1000 ft, a limit of 60 and -6, the
            // reach ends at 1440 ft.
            far = point.m_Distance > firstDistance + DistanceForSpeedChange(firstLimit, 0.0, deceleration);
        }
        // Visited before the break, so the stop or far point that ends the walk is still taken
        // into account.
        visit(point, limit);
        if (limit == 0.0 || far)
            break;
    }
}

double CVehicleState::BrakingPoint(const CConfig& config, const CRouteEng& route, double deceleration,
                                   bool exceed) const
{
    double result = route.GetEndDistance();
    walkAhead(config, route, deceleration, exceed, [&](const CSegEng& point, double limit) {
        // A limit above the current speed would give a negative distance and put the braking point
        // beyond the route point; 0 keeps it at the point. At 60 mile/h with -6, a stop at 1000 ft
        // gives 560 ft.
        const double braking = std::max(0.0, DistanceForSpeedChange(m_Speed, limit, deceleration));
        result = std::min(result, point.m_Distance - braking);
    });
    return result;
}

double CVehicleState::AccelerationDistance(const CConfig& config, const CRouteEng& route, double acceleration,
                                           double deceleration, bool exceed) const
{
    if (m_Braking)
        return 0.0;
    // Relies on m_BrakingPoint being current, so UpdateBrakingPoint must have run for this
    // position and speed.
    double result = std::min(route.GetEndDistance() - m_Distance, m_BrakingPoint - m_Distance);
    // Otherwise the divisor in AccelerationSplit would be zero, nearly zero or of the wrong sign.
    if (!(acceleration > deceleration + ACCEL_MARGIN))
        return result;
    // The tightest point ahead decides, which need not be the nearest.
    walkAhead(config, route, deceleration, exceed, [&](const CSegEng& point, double limit) {
        result = std::min(result, AccelerationSplit(point.m_Distance - m_Distance, m_Speed, limit,
                                                    acceleration, deceleration));
    });
    return result;
}

double CVehicleState::AllowedDistance(const CConfig& config, const CRouteEng& route, double acceleration,
                                      bool exceed) const
{
    const std::size_t next = nextPointOrThrow(route);
    const double toNext = std::max(0.0, route.GetPoint(next).m_Distance - m_Distance);
    const double x = AccelerationDistance(config, route, acceleration, SimConstants().brakingDecel, exceed);
    // With no room to accelerate, as while braking, the step may run to the next point instead of
    // shrinking to nothing.
    if (x <= SimConstants().tolerance / 2.0)
        return toNext;
    return std::min(x, toNext);
}

// Returns whether braking was switched on or off. The braking point depends on the present speed,
// so this has to run after each advance.
bool CVehicleState::UpdateBrakingPoint(const CConfig& config, const CRouteEng& route, bool exceed)
{
    m_BrakingPoint = BrakingPoint(config, route, SimConstants().brakingDecel, exceed);
    const bool before = m_Braking;
    m_Braking = m_Distance >= m_BrakingPoint - SimConstants().tolerance;
    // Saved before the new altitude overwrites it.
    m_PrevAltitude = m_Altitude;
    m_Altitude = AltitudeAt(route);
    return m_Braking != before;
}

double CVehicleState::AltitudeAt(const CRouteEng& route) const
{
    const CSegEng& point = currentPoint(route);
    const std::size_t next = NextPoint(route);
    if (next == CRouteEng::NO_POINT)
        return point.m_Altitude;
    const CSegEng& after = route.GetPoint(next);
    // Two points at one distance would make the interpolation divide by zero.
    if (after.m_Distance == point.m_Distance)
        return point.m_Altitude;
    // Between 500 ft of altitude at 1000 ft and 540 at 2000, a vehicle at 1250 ft is at 510.
    return LinearInterpolate(m_Distance, point.m_Distance, after.m_Distance, point.m_Altitude,
                             after.m_Altitude);
}

// Moves on by at most one point per call and never onto a stop, which UpdateSegment takes once the
// vehicle stands there.
bool CVehicleState::AdvanceSegment(const CRouteEng& route)
{
    const std::size_t next = NextPoint(route);
    if (next == CRouteEng::NO_POINT || m_Segment == CRouteEng::NO_POINT)
        return false;
    const CSegEng& point = route.GetPoint(next);
    if (m_Distance >= point.m_Distance && !IsAtRest() && std::fabs(point.m_IdleTime) < ZERO_SPEED) {
        m_Segment = next;
        return true;
    }
    return false;
}

// --- Advances ------------------------------------------------------------------------

void CVehicleState::move(double time, double distance)
{
    // The speed is the caller's to set; only position, time and the accumulators change here.
    m_PrevDistance = m_Distance;
    m_Distance += distance;
    m_PrevTime = m_Time;
    m_Time += time;
    if (m_RegenSimulated) {
        // Time and distance count toward the next regeneration only between regenerations; during
        // one, the step uses up its dose instead.
        if (!m_RegenActive) {
            m_RegenTimeAcc += time * m_TimeRatio;
            m_RegenDistanceAcc += distance * m_DistanceRatio;
        } else if (time > 0.0) {
            DrawRegeneration(time);
        }
    }
    if (m_AdvancedMap)
        m_AdvancedMapTime += time;
}

// Setting the speed to exactly 0 matters because the route-point logic treats a vehicle at rest
// differently from a moving one.
void CVehicleState::haltAtStop(const CRouteEng& route)
{
    // Braking to a stop ends on the stop point at the square root of the
    // rounding left in the distance to it, some millionths of a mile/h: the
    // vehicle has halted there.
    const std::size_t next = NextPoint(route);
    if (next == CRouteEng::NO_POINT)
        return;
    const CSegEng& stop = route.GetPoint(next);
    if (std::fabs(stop.m_IdleTime) >= ZERO_SPEED &&
        std::fabs(m_Distance - stop.m_Distance) <= SimConstants().tolerance)
        m_Speed = 0.0;
}

bool CVehicleState::arrive(const CConfig& config, const CRouteEng& route, bool exceed)
{
    // The point moves first, since the braking point and altitude are worked out from the current
    // point. Both calls run into locals, because joining them with || would skip the second
    // whenever the first returned true.
    const bool moved = AdvanceSegment(route);
    const bool braking = UpdateBrakingPoint(config, route, exceed);
    return moved || braking;
}

namespace {

double settledSpeed(double speed, double limit)
{
    // Also turns the negative speeds of the signed root into standstill.
    speed = std::min(std::max(speed, 0.0), limit);
    return speed <= ZERO_SPEED ? 0.0 : speed;
}

} // namespace

// Like the other advances, returns true when the route point or the braking state changed, so the
// caller knows that the conditions of the step no longer hold.
bool CVehicleState::AdvanceByDistance(const CConfig& config, const CRouteEng& route, double acceleration,
                                      double distance, bool exceed)
{
    currentPoint(route);
    const double limit = EffectiveLimit(config, route, m_Segment, exceed);
    double time = 0.0;
    if (acceleration == 0.0) {
        time = TimeAtConstantSpeed(distance, m_Speed);
    } else {
        // Uses the speed at the start of the step, so it has to come before m_Speed is
        // overwritten.
        time = TimeOverDistance(m_Speed, distance, acceleration);
        m_Speed = settledSpeed(SpeedAfterDistance(m_Speed, acceleration, distance), limit);
    }
    move(time, distance);
    if (acceleration < 0.0)
        haltAtStop(route);
    return arrive(config, route, exceed);
}

bool CVehicleState::AdvanceByTime(const CConfig& config, const CRouteEng& route, double acceleration,
                                  double time, bool exceed)
{
    currentPoint(route);
    const double distance = DistanceInTime(m_Speed, acceleration, time);
    const double allowed = AllowedDistance(config, route, acceleration, exceed);
    const double limit = EffectiveLimit(config, route, m_Segment, exceed);
    // When the allowed stretch ends within this step, the step is cut there, so that a route point
    // or the start of braking is not overrun. The time booked is then shorter than the one asked
    // for.
    if (allowed > 0.0 && allowed <= distance + SimConstants().tolerance)
        return AdvanceByDistance(config, route, acceleration, allowed, exceed);
    if (distance >= 0.0) {
        m_Speed = settledSpeed(m_Speed + acceleration * time, limit);
        move(time, distance);
        return arrive(config, route, exceed);
    }
    // A negative distance means the vehicle would have stopped and rolled back. At 2 mile/h, -6
    // and 1 s the formula gives -1 mile/h times seconds, so the step becomes a change to 0 that
    // takes a third of a second.
    const double target = std::min(limit, std::max(0.0, m_Speed + acceleration * time));
    return AdvanceBySpeedChange(config, route, acceleration, target - m_Speed, exceed);
}

bool CVehicleState::AdvanceBySpeedChange(const CConfig& config, const CRouteEng& route, double acceleration,
                                         double speedChange, bool exceed)
{
    // Without acceleration no speed change can be reached; nothing moves and true is returned.
    if (acceleration == 0.0)
        return true;
    const double target = m_Speed + speedChange;
    const double distance = DistanceForSpeedChange(m_Speed, target, acceleration);
    const double allowed = AllowedDistance(config, route, acceleration, exceed);
    if (allowed > 0.0 && allowed <= distance + SimConstants().tolerance)
        return AdvanceByDistance(config, route, acceleration, allowed, exceed);
    // Computed from the old speed, so it precedes the assignment. The target is stored unclamped,
    // which leaves the caller to pass a change that stays within range.
    const double time = TimeForSpeedChange(m_Speed, target, acceleration);
    m_Speed = target;
    move(time, distance);
    return arrive(config, route, exceed);
}

// --- Fuel, idling, regeneration ------------------------------------------------------

void CVehicleState::AddFuel(const CConfig& config, double fuelRate, double seconds)
{
    const double volume = CFuelEconomy(config.GetPhysics()).GetFuelVolume(fuelRate, seconds);
    m_FuelUsed += volume;
    m_FuelRate = fuelRate;
    m_FuelStepTime = seconds;
    // Fuel counts toward the next regeneration only while none is running, scaled by m_FuelRatio.
    if (m_RegenSimulated && !m_RegenActive)
        m_RegenFuelAcc += volume * m_FuelRatio;
}

void CVehicleState::AddFuelAndDef(const CConfig& config, double fuelRate, double defRate, double seconds)
{
    AddFuel(config, fuelRate, seconds);
    m_DefUsed += CFuelEconomy(config.GetPhysics()).GetDefVolume(defRate, seconds);
    m_DefRate = defRate;
}

// Adds time without move, so neither the advanced map's time nor the regeneration's time
// accumulator grows; the idle fuel still reaches the regeneration's fuel accumulator through
// AddFuel.
void CVehicleState::Idle(const CConfig& config, double fuelRate, double defRate, double seconds)
{
    m_PrevTime = m_Time;
    m_Time += seconds;
    m_Gear = StartGear(config);
    AddFuelAndDef(config, fuelRate, defRate, seconds);
}

double CVehicleState::DrawRegeneration(double seconds)
{
    // The last advance of a regeneration may pass its end: it takes what is
    // left of the dose and of the time, not a share beyond them. The time
    // left still goes below 0, which tells the bookkeeping it has ended.
    double drawn = m_RegenFuelLeft;
    // A share in proportion to time keeps the rate even: with 2 left for 10 s, a 4 s step draws
    // 0.8 and leaves 1.2 for 6 s. A 7 s step after that draws the whole 1.2, books 6 s and leaves
    // -1 s.
    if (m_RegenTimeLeft > 0.0 && seconds < m_RegenTimeLeft)
        drawn = m_RegenFuelLeft * seconds / m_RegenTimeLeft;
    m_RegenTime += std::min(seconds, std::max(m_RegenTimeLeft, 0.0));
    m_RegenFuelLeft -= drawn;
    m_RegenTimeLeft -= seconds;
    m_RegenFuel += drawn;
    return drawn;
}

// --- Gear and launch -------------------------------------------------------------------

void CVehicleState::SetGear(const CConfig& config, double grossWeight, int gear)
{
    // Gear and effective weight are set together, because outside an automatic the weight depends
    // on the gear; with an automatic the gear does not enter it.
    m_Gear = gear;
    if (config.IsAutomatic())
        m_EffectiveWeight = config.GetPhysics().CalcEffectiveWeight(grossWeight, 0.0);
    else
        m_EffectiveWeight = config.GetPhysics().GetEffectiveWeight(grossWeight, Direction::Forward,
                                                                   static_cast<std::uint8_t>(gear));
}

void CVehicleState::Launch(const CConfig& config, const CRouteEng& route, double grossWeight, bool exceed)
{
    // Other transmissions start in the gear already set. Either way SetGear runs last, so that the
    // effective weight matches the gear chosen here.
    if (config.GetTransmission().IsAutomatedFamily())
        m_Gear = config.GetTransmission().GetLaunchStep();
    UpdateBrakingPoint(config, route, exceed);
    SetGear(config, grossWeight, m_Gear);
}
