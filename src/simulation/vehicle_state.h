#pragma once
// Where the simulated vehicle is on the run route and what it has used so far:
// time, distance, speed, altitude, gear, effective weight, the route point it
// has reached, fuel and DEF, the look-ahead braking point, the high-load flags
// and the regeneration accumulators. It moves itself by a distance, a time or a
// speed change at a constant acceleration, never past the next route point nor
// past the point where braking for a coming lower limit or stop must begin,
// and integrates fuel and DEF at the rates the step hands it.
//
// A plain value of a fixed size: a simulation state copies it whole. Its route
// position is an index into the run route that the run owns.
//
// Units: distance ft, speed mile/h, time s, acceleration mile/h per second,
// weight lb, fuel and DEF volumes US gal, rates lb/h, regeneration dose lb.
// Operations that need the current route point (and the one after it) throw
// std::invalid_argument without it; CheckLimits, which every step runs first,
// ends the run before that can happen.
#include "simulation/route_eng.h"

#include <cstddef>
#include <cstdint>

class CConfig;

class CVehicleState {
public:
    // Every field as after construction except m_AdvancedMap and m_BrakingPoint.
    void Reset();

    // A start from rest: the automated family starts in its second step; the
    // braking point, braking flag and altitude are brought up to date; then
    // the gear and effective weight.
    void Launch(const CConfig& config, const CRouteEng& route, double grossWeight, bool exceed);
    // The gear and its effective weight (for an automatic without the engine's
    // inertia, which the converter cuts off).
    void SetGear(const CConfig& config, double grossWeight, int gear);
    // At rest on a stop point (within the tolerance), enters that point; with
    // no point yet, takes the first point whatever the position.
    void UpdateSegment(const CRouteEng& route);
    // True (the run is in error) without a current point, above the current
    // limit plus the tolerance while not braking (limits from 55 mile/h up are
    // lifted with exceed), on the route's last point, or with a negative speed.
    bool CheckLimits(const CRouteEng& route, bool exceed) const;

    // Distance (ft) where braking at deceleration must begin for the coming
    // limits and stops: the look-ahead stops at the first stop or zero limit,
    // or past the first point ahead plus its full stopping distance.
    double BrakingPoint(const CConfig& config, const CRouteEng& route, double deceleration,
                        bool exceed) const;
    // How far the vehicle may accelerate at acceleration before it must brake
    // at deceleration for the limits ahead; 0 while braking.
    double AccelerationDistance(const CConfig& config, const CRouteEng& route, double acceleration,
                                double deceleration, bool exceed) const;
    // The distance the next advance at acceleration may take: up to the next
    // route point, and no further than the acceleration distance when that is
    // above half the tolerance.
    double AllowedDistance(const CConfig& config, const CRouteEng& route, double acceleration,
                           bool exceed) const;
    // New braking point and flag, and the altitude; true when the flag changed.
    bool UpdateBrakingPoint(const CConfig& config, const CRouteEng& route, bool exceed);
    // Moves to the next route point once it is reached while moving; never
    // into a stop. True when it moved.
    bool AdvanceSegment(const CRouteEng& route);

    // The three advances; true on an event (the next point reached or the braking
    // flag changed), which makes the caller's operating point stale. A step
    // that would pass the allowed distance is cut to it.
    bool AdvanceByDistance(const CConfig& config, const CRouteEng& route, double acceleration,
                           double distance, bool exceed);
    bool AdvanceByTime(const CConfig& config, const CRouteEng& route, double acceleration, double time,
                       bool exceed);
    // With acceleration 0 nothing moves and the result is true.
    bool AdvanceBySpeedChange(const CConfig& config, const CRouteEng& route, double acceleration,
                              double speedChange, bool exceed);

    void AddFuel(const CConfig& config, double fuelRate, double seconds);
    void AddFuelAndDef(const CConfig& config, double fuelRate, double defRate, double seconds);
    // Time passes at rest at the given rates; the gear returns to the start gear.
    void Idle(const CConfig& config, double fuelRate, double defRate, double seconds);
    // Takes seconds' share of the regeneration in progress, in proportion to
    // the time left; returns the dosed fuel drawn (lb), never more than the
    // dose left (all of it once the time left is used up). The regeneration's
    // time counts up to the time left, no further.
    double DrawRegeneration(double seconds);

    // The altitude at m_Distance, linear between the current point and the next.
    double AltitudeAt(const CRouteEng& route) const;
    // The smaller of speed and the speed at governed r/min in the top gear.
    double TopSpeedCap(const CConfig& config, double speed) const;

    // Standing: a speed within the simulation's speed tolerance of 0. Every
    // test whether the vehicle stands or moves asks this, never the speed
    // against 0 itself.
    bool IsAtRest() const;

    // The limit that the look-ahead and the advances keep to at point index:
    // limits from 55 mile/h up become the top speed cap with exceed.
    double EffectiveLimit(const CConfig& config, const CRouteEng& route, std::size_t index,
                          bool exceed) const;
    // The route point after the current one, or NO_POINT.
    std::size_t NextPoint(const CRouteEng& route) const;
    bool HasNextPoint(const CRouteEng& route) const { return NextPoint(route) != CRouteEng::NO_POINT; }

    bool m_AdvancedMap = false;
    double m_FuelRate = 0.0;     // lb/h of the last fuel integration
    double m_DefRate = 0.0;      // lb/h of the last integration with DEF
    double m_FuelStepTime = 0.0; // s of the last fuel integration
    double m_PrevDistance = 0.0;
    double m_Distance = 0.0; // ft from the start of the run route
    double m_Time = 0.0;
    double m_PrevTime = 0.0;
    double m_Speed = 0.0; // never below 0
    double m_Altitude = 0.0;
    double m_PrevAltitude = 0.0;
    double m_FuelUsed = 0.0; // US gal
    double m_DefUsed = 0.0;  // US gal
    double m_EffectiveWeight = 0.0;
    double m_BrakingPoint = 0.0;
    std::size_t m_Segment = CRouteEng::NO_POINT;
    bool m_Braking = false;
    bool m_Cruise = false;
    std::int32_t m_Gear = 0; // 0 = the first forward step
    bool m_HighLoad120 = false;
    bool m_HighLoad60 = false;
    double m_AdvancedMapTime = 0.0;
    double m_RegenTimeAcc = 0.0;     // s
    double m_RegenDistanceAcc = 0.0; // ft
    double m_RegenFuelAcc = 0.0;     // US gal
    double m_RegenTimeLeft = 0.0;    // s
    double m_RegenFuelLeft = 0.0;    // lb
    double m_RegenTime = 0.0;        // s
    double m_RegenFuel = 0.0;        // lb
    bool m_RegenActive = false;
    bool m_RegenSimulated = false;
    double m_DistanceRatio = 1.0;
    double m_TimeRatio = 1.0;
    double m_FuelRatio = 1.0;

private:
    const CSegEng& currentPoint(const CRouteEng& route) const;
    std::size_t nextPointOrThrow(const CRouteEng& route) const;
    double lookAheadLimit(const CConfig& config, const CSegEng& point, bool exceed) const;
    // visit(point, its look-ahead limit) for the points ahead, up to a stop or
    // the first point farther than the first one's braking distance past it.
    template <class Visit>
    void walkAhead(const CConfig& config, const CRouteEng& route, double deceleration, bool exceed,
                   Visit visit) const;
    void move(double time, double distance);
    void haltAtStop(const CRouteEng& route);
    bool arrive(const CConfig& config, const CRouteEng& route, bool exceed);
};

// The gear a start from rest uses: the second step of the automated family, else the first.
int StartGear(const CConfig& config);

// The kinematic formulas (k = 1.4666... ft/s per mile/h); a divisor of
// magnitude below 1e-9 becomes +1e-9.
double FloorDivisor(double value);
double DistanceInTime(double speed, double acceleration, double time);
double DistanceForSpeedChange(double from, double to, double acceleration);
double TimeForSpeedChange(double from, double to, double acceleration);
double TimeAtConstantSpeed(double distance, double speed);
double TimeOverDistance(double speed, double distance, double acceleration);
double SpeedAfterDistance(double speed, double acceleration, double distance);
// Of a stretch to a point of limit, accelerating at acceleration then braking
// at deceleration (below it): the distance spent accelerating.
double AccelerationSplit(double stretch, double speed, double limit, double acceleration,
                         double deceleration);
