/*
 * Works out the engine's operating point for one simulation step and keeps every result in the
 * object's own fields. There are two ways in: TryAcceleration asks the solver directly whether a
 * gear can give a wanted acceleration, while OperatingPoint goes through the power balance and
 * then settles cruise, braking, fuel and DEF. OperatingPointAtSpeed first gets the wanted
 * acceleration from TargetAcceleration, which also sets the target window that TrialSpeedStep
 * reads later. Because the steps share fields, order matters: the clutch state must be set before
 * a demand is solved, and the demand before the fuel and DEF rates.
 */
#include "simulation/vehicle_info.h"

#include "foundation/engine_constants.h"
#include "model/config.h"
#include "model/physics.h"
#include "simulation/route_eng.h"
#include "simulation/sim_constants.h"
#include "simulation/sim_state_helpers.h"
#include "simulation/vehicle_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace sim_helpers;

const char* const STATUS_CONSTANT_SPEED = "constant speed";
const char* const STATUS_CONSTANT_SPEED_BRAKES = "constant speed, brakes";
const char* const STATUS_INCREASE_VELOCITY = "increase velocity";
const char* const STATUS_INCREASE_VELOCITY_BRAKES = "inc vel: brakes";
const char* const STATUS_DECREASE_VELOCITY = "decrease velocity";
const char* const STATUS_DECREASE_VELOCITY_BRAKES = "dec vel, brakes";
const char* const STATUS_UP_MORE_HP = "up: more hp";
const char* const STATUS_DOWN_MORE_HP = "down: more hp";
const char* const STATUS_DOWN_AVOID_STALLING = "down: avoid stalling";
const char* const STATUS_UP_FUEL_ECON = "up: fuel econ";
const char* const STATUS_DOWN_FUEL_ECON = "down: fuel econ";
const char* const STATUS_BELOW_800_RPM = "< 800 RPM at const speed!";

namespace {

// Stands for no bound, so that a following std::min picks the other operand.
constexpr double kUnlimited = std::numeric_limits<double>::max();
// Below this size an acceleration counts as holding speed, which opens the way to cruise and to
// the steady fuel factor.
constexpr double kSteadyAcceleration = 0.02; // mile/h per second
// With kWindowSteps at 1000 the whole walk lowers the speed by at most 1e-7 mile/h, too little to
// matter to the window.
constexpr double kWindowStep = 1e-10;        // mile/h
// Bounds the walk down from the speed at governed r/min plus droop: far more
// than the few steps rounding ever needs.
constexpr int kWindowSteps = 1000;

} // namespace

// Powers, torques and rates keep their last values here; the rates fall to 0 at the next
// UpdateFuelRate and UpdateDefRate, which test m_Engaged.
void CVehicleInfo::Disengage()
{
    m_Engaged = false;
    m_StatusText = nullptr;
    m_EngineRpm = 0.0;
    m_InputRpm = 0.0;
}

void CVehicleInfo::Engage(const CConfig& config)
{
    m_Engaged = true;
    m_EngineRpm = config.GetPhysics().GetIdleRpm();
    // The input side turns at engine r/min divided by the input ratio: 600 r/min with a ratio of
    // 0.8 gives 750 r/min.
    m_InputRpm = m_EngineRpm / config.GetTransmission().GetInputRatio();
}

void CVehicleInfo::SetSteady()
{
    // Zeroed before the label is chosen, because UpdateStatusText reads it; after that only
    // m_Braking decides between the two constant speed labels.
    m_Acceleration = 0.0;
    m_Mode = MODE_STEADY;
    UpdateStatusText();
}

void CVehicleInfo::SetWaiting(const CConfig& config)
{
    m_Mode = MODE_WAITING;
    UpdateStatusText();
    m_FuelPercent = 0.0;
    // The idle rates are stored as they come, without UpdateFuelRate, so no cruise, steady or
    // transient factor is applied to them.
    m_FuelRate = config.GetEngine().GetIdleFuelRate(true);
    m_DefRate = config.GetEngine().GetDefIdleRate();
    m_EngineRpm = config.GetPhysics().GetIdleRpm();
    m_InputRpm = m_EngineRpm / config.GetTransmission().GetInputRatio();
}

void CVehicleInfo::UpdateStatusText()
{
    // The tolerance test comes first so that a rounding residue of either sign is not labelled as
    // a speed change.
    if (std::fabs(m_Acceleration) < SimConstants().tolerance)
        m_StatusText = m_Braking ? STATUS_CONSTANT_SPEED_BRAKES : STATUS_CONSTANT_SPEED;
    else if (m_Acceleration > 0.0)
        m_StatusText = m_Braking ? STATUS_INCREASE_VELOCITY_BRAKES : STATUS_INCREASE_VELOCITY;
    else
        m_StatusText = m_Braking ? STATUS_DECREASE_VELOCITY_BRAKES : STATUS_DECREASE_VELOCITY;
}

// Tries two solutions in turn: the demand for exactly the wanted acceleration, then full power at
// the r/min the speed gives, with the acceleration held to what that power allows. On false the
// fields mix results of both attempts and do not form one operating point.
bool CVehicleInfo::TryAcceleration(const CConfig& config, double wanted, double speed, int gear, bool cruise,
                                   double grossWeight, double effectiveWeight, double grade, double surface,
                                   double maxRpm)
{
    const double idle = config.GetPhysics().GetIdleRpm();
    // The engine works at the speed the vehicle runs, whatever the posted
    // limit: a demand taken at a capped speed would under-rev the engine and
    // keep the box out of its top steps.
    const double v = speed;
    const CDrivingPoint point{.speed = v,
                              .weight = grossWeight,
                              .effectiveWeight = effectiveWeight,
                              .direction = Direction::Forward,
                              .step = step(gear),
                              .cruise = cruise,
                              .grade = grade,
                              .surface = surface};
    const CEngineDemand demand =
        COperatingPointSolver(config.GetPhysics()).GetEngineDemandForAcceleration(point, wanted, maxRpm);
    m_ShaftTorque = demand.shaftTorque;
    m_ShaftRpm = demand.shaftRpm;
    m_DemandedPower = demand.powerNeeded;
    m_AvailablePower = demand.powerAvailable;
    m_InputTorque = demand.pumpTorque;
    m_InputRpm = demand.pumpRpm;
    m_EngineRpm = demand.engineRpm;
    // The direct solution counts only with an engine speed from 0 to maxRpm; otherwise the
    // full-power attempt below decides.
    if (m_EngineRpm >= 0.0 && m_EngineRpm <= maxRpm) {
        m_Braking = m_DemandedPower < 0.0;
        m_Acceleration = wanted;
        // A negative demand asks nothing of the engine, so it is accepted without comparing
        // powers, and the demand is set to 0.
        if (m_Braking) {
            m_DemandedPower = 0.0;
            return true;
        }
        if (m_DemandedPower <= m_AvailablePower)
            return true;
    }
    // The r/min now follows from the road speed, but never below idle, as the engine keeps running
    // when the vehicle is slower than idle in this gear.
    m_EngineRpm = std::max(idle, config.GetPhysics().GetEngineRpmAtSpeed(v, Direction::Forward, step(gear)));
    m_InputRpm = m_EngineRpm / config.GetTransmission().GetInputRatio();
    m_Braking = false;
    // Above maxRpm even at the road speed itself, the gear is unusable and the method returns
    // false.
    if (m_EngineRpm <= maxRpm) {
        m_AvailablePower = config.GetPhysics().GetEnginePower(m_EngineRpm, cruise);
        // At this r/min the engine gives all it has, whether the wanted
        // acceleration takes it all or is held to it.
        m_DemandedPower = m_AvailablePower;
        const CLimitedAcceleration limited =
            COperatingPointSolver(config.GetPhysics())
                .LimitAccelerationToPower(point, m_AvailablePower, wanted, m_EngineRpm);
        // Replaces the input r/min derived from the ratio above, so that speed and torque on both
        // sides of the converter come from the same solution.
        m_InputRpm = limited.pumpRpm;
        m_InputTorque = limited.pumpTorque;
        m_ShaftRpm = limited.shaftRpm;
        m_ShaftTorque = limited.shaftTorque;
        m_Acceleration = limited.acceleration;
        if (m_Acceleration <= wanted)
            return true;
    }
    return false;
}

// Sets the target window first and then chooses the acceleration from it. topSpeed counts only
// without a schedule, windowSpeed only with one; decisionSpeed is the speed held against the
// window top and the progressive groups.
double CVehicleInfo::TargetAcceleration(const CConfig& config, double topSpeed, double speedLimit,
                                        double windowSpeed, double decisionSpeed, int gear, bool schedule,
                                        bool steady, bool braking, bool exceed)
{
    const SIM_CONSTANTS& constants = SimConstants();
    // Only limits at or above the threshold are lifted; a lower posted limit is kept even when
    // exceeding is allowed.
    if (exceed && speedLimit >= constants.speedLimitThreshold)
        speedLimit = kUnlimited;
    const CEngine& engine = config.GetEngine();
    double cap = engine.GetCruiseControl() ? engine.GetCruiseSpeed(1.0) : engine.GetSpeedLimit(1.0);
    if (!schedule)
        cap = std::min(cap, topSpeed);
    cap = std::min(cap, speedLimit);
    if (schedule) {
        SetTargetSpeeds(config, cap, windowSpeed, gear);
    } else {
        m_MinTargetSpeed = 0.0;
        m_MaxTargetSpeed = cap;
    }
    // Tested after the window is set, so that TrialSpeedStep has a current window while braking
    // too.
    if (braking)
        return constants.brakingDecel;
    if (decisionSpeed >= m_MaxTargetSpeed || steady)
        return 0.0;
    const CTransmission& transmission = config.GetTransmission();
    if (transmission.GetShiftSchedule() != SHIFT_PROGRESSIVE)
        return constants.maxAcceleration;
    const double rpm = config.GetPhysics().GetEngineRpmAtSpeed(decisionSpeed, Direction::Forward, step(gear));
    const auto& speeds = transmission.GetProgressiveSpeed();
    const auto& rpms = transmission.GetProgressiveRpm();
    // In the first two progressive groups, once the engine has reached the group's r/min, the
    // permitted r/min rise is turned into road speed and used as the acceleration. In a gear where
    // 1000 r/min is 20 mile/h, a rise of 50 r/min would give 1 mile/h per second. Below the
    // group's r/min the full acceleration applies.
    if (decisionSpeed < speeds[0])
        return rpm >= rpms[0] ? config.GetPhysics().GetSpeedAtEngineRpm(constants.rpmRiseLow,
                                                                        Direction::Forward, step(gear))
                              : constants.maxAcceleration;
    if (decisionSpeed < speeds[1])
        return rpm >= rpms[1] ? config.GetPhysics().GetSpeedAtEngineRpm(constants.rpmRiseMid,
                                                                        Direction::Forward, step(gear))
                              : constants.maxAcceleration;
    // Beyond the third speed the vehicle stops accelerating in this gear once the engine has
    // reached the third r/min.
    if (decisionSpeed > speeds[2] && rpm >= rpms[2])
        return 0.0;
    return constants.maxAcceleration;
}

// Reads m_Engaged, so Engage or Disengage must come first. With the clutch open no shift speed
// applies and the top of the window is the cap alone.
void CVehicleInfo::SetTargetSpeeds(const CConfig& config, double cap, double speed, int gear)
{
    const CTransmission& transmission = config.GetTransmission();
    const double speed800 =
        config.GetPhysics().GetSpeedAtEngineRpm(CLUTCH_ENGAGE_RPM, Direction::Forward, step(gear));
    const double rpm = config.GetPhysics().GetEngineRpmAtSpeed(speed, Direction::Forward, step(gear));
    if (!m_Engaged) {
        m_MaxTargetSpeed = kUnlimited;
    } else {
        m_MaxTargetSpeed = transmission.GetUpshiftSpeed(Direction::Forward, step(gear));
        // At or past the upshift speed the window would have no room above the vehicle, so its top
        // moves to the speed at the highest engine r/min.
        if (!(m_MaxTargetSpeed > speed)) {
            const double top = maxEngineRpm(config);
            m_MaxTargetSpeed = config.GetPhysics().GetSpeedAtEngineRpm(top, Direction::Forward, step(gear));
            // Converting the speed back to r/min can land a rounding error above the top; stepping
            // down keeps the window's top from over-revving the engine.
            for (int i = 0; i < kWindowSteps && config.GetPhysics().GetEngineRpmAtSpeed(
                                                    m_MaxTargetSpeed, Direction::Forward, step(gear)) > top;
                 ++i)
                m_MaxTargetSpeed -= kWindowStep;
        }
    }
    m_MaxTargetSpeed = std::min(cap, m_MaxTargetSpeed);
    double downshiftRpm = transmission.GetDownshiftRpm(Direction::Forward, step(gear));
    m_MinTargetSpeed = transmission.GetDownshiftSpeed(Direction::Forward, step(gear));
    // The floor depends on how far the engine has already dropped. With a downshift at 1200 r/min,
    // 1300 r/min keeps the downshift speed as floor; 1100 r/min is already under it, so the floor
    // falls to the speed at CLUTCH_ENGAGE_RPM.
    if (rpm <= downshiftRpm) {
        downshiftRpm = CLUTCH_ENGAGE_RPM;
        m_MinTargetSpeed = speed800;
    }
    // After the step above downshiftRpm may be the clutch's r/min: an engine at or under that too
    // has no floor left but standstill.
    if (rpm <= downshiftRpm + ZERO_SPEED)
        m_MinTargetSpeed = 0.0;
}

// Solves the balance once and reads two demands from it: at the maximum acceleration for the
// reserve, and at the wanted one for the actual demand. Fuel, DEF and m_Braking are left to
// OperatingPoint.
void CVehicleInfo::demandAt(const CConfig& config, double grade, double surface, double grossWeight,
                            double effectiveWeight, double wanted, double speed, int gear, double altitude,
                            bool cruise)
{
    const CDrivingPoint point{.speed = speed,
                              .weight = grossWeight,
                              .effectiveWeight = effectiveWeight,
                              .direction = Direction::Forward,
                              .step = step(gear),
                              .cruise = cruise,
                              .grade = grade,
                              .surface = surface};
    const CPowerBalance balance =
        COperatingPointSolver(config.GetPhysics()).GetPowerBalance(point, altitude, m_Engaged);
    m_EngineRpm = balance.engineRpm;
    m_ZeroFuelPower = balance.zeroFuelPower;
    m_AvailablePower = balance.availablePower;
    m_InputRpm = m_EngineRpm / config.GetTransmission().GetInputRatio();
    const double efficiency = config.GetTransmission().GetGearEfficiency(Direction::Forward, step(gear));
    const double tolerance = SimConstants().tolerance;
    const CPowerDemand full = COperatingPointSolver::GetEngineDemand(balance, SimConstants().maxAcceleration,
                                                                     speed, effectiveWeight, efficiency);
    m_FullDemandPower = full.enginePower;
    m_ReservePower = full.powerLeft;
    const CPowerDemand demand =
        COperatingPointSolver::GetEngineDemand(balance, wanted, speed, effectiveWeight, efficiency);
    m_DemandedPower = demand.enginePower;
    m_AccelPower = demand.powerLeft;
    // Only small positive leftovers are cleared. A negative value stays, as its sign says power is
    // lacking.
    if (m_ReservePower > 0.0 && m_ReservePower <= tolerance)
        m_ReservePower = 0.0;
    if (m_AccelPower > 0.0 && m_AccelPower <= tolerance)
        m_AccelPower = 0.0;
    // Power divided by a speed of 0 gives no finite acceleration, so both are set to 0;
    // TrialSpeedStep therefore treats a vehicle at rest separately.
    if (speed <= 0.0) {
        m_Acceleration = 0.0;
        m_AccelPower = 0.0;
        return;
    }
    m_Acceleration = CalcAccelerationFromPower(m_AccelPower, speed, effectiveWeight);
    // Both are cleared together, so that TrialSpeedStep does not chase a power whose acceleration
    // counts as none.
    if (std::fabs(m_Acceleration) < ACCEL_MARGIN) {
        m_Acceleration = 0.0;
        m_AccelPower = 0.0;
    }
}

void CVehicleInfo::OperatingPoint(const CConfig& config, const CRouteEng& route, const CVehicleState& vehicle,
                                  double grossWeight, double effectiveWeight, double wanted, double speed,
                                  int gear, double altitude, bool& cruise)
{
    const double grade = route.GetGrade(vehicle.m_Segment);
    const double surface = route.GetPoint(vehicle.m_Segment).m_SurfaceFactor;
    demandAt(config, grade, surface, grossWeight, effectiveWeight, wanted, speed, gear, altitude, cruise);
    const bool steady = std::fabs(m_Acceleration) < kSteadyAcceleration;
    // Cruise is decided only with the clutch closed and the speed held. When it has just come on,
    // the demand is solved again, because the balance takes cruise as an input.
    if (m_Engaged && steady) {
        const bool before = cruise;
        cruise = cruiseFlag(config, gear);
        if (!before && cruise)
            demandAt(config, grade, surface, grossWeight, effectiveWeight, wanted, speed, gear, altitude,
                     cruise);
    }
    // With no fuel the engine can hold back only by its motoring power; a demand at or below that
    // needs the service brakes.
    m_Braking = m_DemandedPower <= m_ZeroFuelPower;
    // The acceleration is tested afresh instead of reusing steady, since the second solution may
    // have changed it.
    UpdateFuelRate(config, std::fabs(m_Acceleration) < kSteadyAcceleration, cruise);
    UpdateDefRate(config);
}

void CVehicleInfo::OperatingPointAtSpeed(const CConfig& config, const CRouteEng& route,
                                         const CVehicleState& vehicle, double grossWeight,
                                         double effectiveWeight, double speed, int gear, double altitude,
                                         bool steady, bool& cruise, bool exceed)
{
    const double limit = route.GetPoint(vehicle.m_Segment).m_SpeedLimit;
    const CTransmission& transmission = config.GetTransmission();
    // The smaller of the two counts keeps the index valid for both the gears and the steps.
    const int scan =
        std::min<int>(transmission.GetForwardGearCount(), transmission.GetStepCount(Direction::Forward));
    // The last gear stands if no upshift speed exceeds the vehicle's speed. With upshifts at 10,
    // 20 and 35 mile/h, a vehicle at 22 gets index 2, and so does one at 40.
    int scheduleGear = std::max(scan - 1, 0);
    for (int g = 0; g < scan; ++g) {
        if (transmission.GetForwardSteps()[static_cast<std::size_t>(g)].UpshiftSpeed > vehicle.m_Speed) {
            scheduleGear = g;
            break;
        }
    }
    // The window comes from the vehicle's own speed in the schedule's gear, while the decision
    // uses the trial speed. The 0.0 for topSpeed is ignored because schedule is true. The
    // operating point below is then solved in the caller's gear.
    const double wanted = TargetAcceleration(config, 0.0, limit, vehicle.m_Speed, speed, scheduleGear, true,
                                             steady, vehicle.m_Braking, exceed);
    OperatingPoint(config, route, vehicle, grossWeight, effectiveWeight, wanted, speed, gear, altitude,
                   cruise);
}

void CVehicleInfo::UpdateFuelRate(const CConfig& config, bool steady, bool cruise)
{
    if (m_EngineRpm == 0.0 || !m_Engaged) {
        m_FuelPercent = 0.0;
        m_FuelRate = 0.0;
        return;
    }
    // The rate at full power is the base of the percentage; negative results from the map are
    // raised to 0.
    const double full =
        std::max(0.0, config.GetEngine().GetFuelRate(m_EngineRpm, m_AvailablePower, m_MapSelect));
    m_FuelRate = std::max(0.0, config.GetEngine().GetFuelRate(m_EngineRpm, m_DemandedPower, m_MapSelect));
    // Taken before the factor below, so the percentage compares two plain map rates: 60 of 100
    // lb/h stays 60 percent even if the factor then raises the rate to 63.
    m_FuelPercent = full == 0.0 ? 0.0 : 100.0 * m_FuelRate / full;
    const SIM_CONSTANTS& constants = SimConstants();
    m_FuelRate *= cruise ? constants.cruiseFuelFactor
                         : (steady ? constants.steadyFuelFactor : constants.transientFuelFactor);
}

void CVehicleInfo::UpdateDefRate(const CConfig& config)
{
    // Unlike fuel, DEF gets no cruise or transient factor; an engine that uses none reports 0.
    if (m_EngineRpm == 0.0 || !m_Engaged || !config.GetEngine().UsesDef()) {
        m_DefRate = 0.0;
        return;
    }
    m_DefRate = std::max(0.0, config.GetEngine().GetDefRate(m_EngineRpm, m_DemandedPower));
}

// The sign of m_AccelPower picks the end of the window to head for. At 50 mile/h with a window of
// 45 to 60 and power to spare the change is 10, cut to the maximum step. With no power left over
// and no braking a moving vehicle gets 0.
double CVehicleInfo::TrialSpeedStep(double speed, bool braking) const
{
    double change = 0.0;
    // At rest m_AccelPower is 0 by construction, so without this case a vehicle that is not
    // braking would never start.
    const bool atRest = speed <= SimConstants().tolerance;
    if (m_AccelPower > 0.0 || (atRest && !braking))
        change = m_MaxTargetSpeed - speed;
    else if (m_AccelPower < 0.0 || braking)
        change = m_MinTargetSpeed - speed;
    const double most = SimConstants().maxSpeedStep;
    return std::clamp(change, -most, most);
}

double CVehicleInfo::GetLoadPercent() const
{
    // Guards the division; the result can pass 100 when the demand exceeds the available power.
    if (!(m_AvailablePower > 0.0))
        return 0.0;
    return std::max(0.0, 100.0 * m_DemandedPower / m_AvailablePower);
}
