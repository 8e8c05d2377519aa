// A vehicle's forces and powers: road load, the engine power available,
// accessories and fan, the flow of power from the engine to the wheels and
// back, speed and r/min in a step, the effective weight, acceleration and the
// speed lost in a shift.
#include "model/vehicle_physics.h"

#include "foundation/units.h"
#include "model/accessories.h"
#include "model/application.h"
#include "model/axles.h"
#include "model/calculation_guard.h"
#include "model/engine.h"
#include "model/physics.h"
#include "model/tires.h"
#include "model/transmission.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Turns an inertia divided by a radius squared into pounds of equivalent weight, so that
// CalcEffectiveWeight can add it directly to the vehicle's own weight.
constexpr double kRotatingInertia = 32.2;
// In mile/h. The drag force is a power divided by the speed, so the division is skipped from this
// speed down.
constexpr double kSmallestDragSpeed = 1e-7;
// The engine speed below which GetTractiveForce returns 0 instead of dividing by it.
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// Guard sites and their substitutes.
constexpr unsigned long kRadiusCode = 13;
// In feet, not inches: the value it replaces has already been divided by INCHES_PER_FOOT.
constexpr double kRadiusSubstitute = 10.0;
constexpr unsigned long kShiftWeightCode = 16;
// In pounds, standing in for the gross weight in GetSpeedAfterShift.
constexpr double kWeightSubstitute = 50000.0;

constexpr int kCoachAxleCategory = 3;

} // namespace

// The private axleRatio and axleEfficiency take the transmission's index for the step as it is;
// the two exceptions tested here belong to this function alone.
std::uint8_t GetAxleSpeedIndex(const CTransmission& transmission, const CAxles& axles, bool forward,
                               std::uint8_t step)
{
    if (transmission.GetAuxRatioCount() > 0 || axles.GetSpeedCount() <= 1)
        return 0;
    return transmission.GetAxleIndex(forward ? Direction::Forward : Direction::Reverse, step);
}

double CVehiclePhysics::GetIdleRpm() const
{
    return m_Engine.GetIdleRpm(m_Application.m_VehicleType);
}

double CVehiclePhysics::GetRevsPerMile() const
{
    return m_Tires.GetRevsPerDistance(1.0);
}

double CVehiclePhysics::GetConverterStallRpm() const
{
    return m_Transmission.GetConverter().GetStallRpm();
}

// Refers rotating inertia to the road as extra weight. With a 20 in radius (1.667 ft), an engine
// inertia of 24, a total reduction of 10 and 18 tires of inertia 10, the terms are 24 / 12 * 100 =
// 200 and 180, so 380 * 32.2 / 2.778 adds about 4405 lb to the weight.
double CVehiclePhysics::CalcEffectiveWeight(double weight, double totalReduction) const
{
    // Guarded because its square is the divisor of the whole inertia term.
    const double radiusFeet =
        GuardDivisor(m_Tires.GetModel().m_LoadedRadius / INCHES_PER_FOOT, kRadiusCode, kRadiusSubstitute);
    // The reduction counts twice, once for the engine's higher speed and once for the torque
    // multiplied on the way to the wheels, so low gears carry far more equivalent weight than high
    // ones.
    const double engineTerm = m_Engine.GetRating().Inertia / 12.0 * totalReduction * totalReduction;
    // No reduction here, since the tires turn at wheel speed in whichever gear.
    const double tireTerm = m_Tires.GetTireInertia() * GetTireCount();
    return (engineTerm + tireTerm) * kRotatingInertia / (radiusFeet * radiusFeet) + weight;
}

// --- Road load ---------------------------------------------------------------------

double CVehiclePhysics::GetFrontalArea() const
{
    // For example, 13 ft by 96 in gives 13 * 96 / 12 = 104 sq ft.
    return m_Application.GetHeight(1.0) * m_Application.GetWidth(1.0) / INCHES_PER_FOOT;
}

double CVehiclePhysics::GetRollingForce(double speed) const
{
    // Weight and surface factor are the application's own. GetRoadLoadForce takes both from its
    // caller instead, so the two agree only when the same values are passed.
    return CalcRollingForce(speed, m_Application.GetGrossWeight(1.0), m_Application.m_SurfaceRollFactor,
                            m_Tires.GetRollBaseCoeff(), m_Tires.GetRollSpeedCoeff());
}

double CVehiclePhysics::GetRollingPower(double speed) const
{
    return CalcRollingPower(speed, m_Application.GetGrossWeight(1.0), m_Application.m_SurfaceRollFactor,
                            m_Tires.GetRollBaseCoeff(), m_Tires.GetRollSpeedCoeff());
}

double CVehiclePhysics::GetAeroPower(double speed) const
{
    return CalcAeroPower(speed, m_Application.m_DragCoefficient, GetFrontalArea());
}

double CVehiclePhysics::GetAeroDragForce(double speed) const
{
    // A negative speed also ends here and gives no drag.
    if (speed <= kSmallestDragSpeed)
        return 0.0;
    // The constants turn hp per mile/h into pounds: 550 * 3600 / 5280 = 375, so 100 hp at 60
    // mile/h is 625 lb.
    return GetAeroPower(speed) / speed * FT_LB_PER_SECOND_PER_HP * SECONDS_PER_HOUR / FEET_PER_MILE;
}

double CVehiclePhysics::GetRoadLoadForce(double speed, double weight, double grade, double surface) const
{
    // The caller's weight enters both the grade and the rolling term; the drag depends on speed
    // alone.
    return CalcGradeForce(weight, grade) + GetAeroDragForce(speed) +
           CalcRollingForce(speed, weight, surface, m_Tires.GetRollBaseCoeff(), m_Tires.GetRollSpeedCoeff());
}

// --- Engine, accessories and fan ---------------------------------------------------------

double CVehiclePhysics::GetEnginePower(double rpm, bool cruise) const
{
    const int forwardSteps = m_Transmission.GetStepCount(Direction::Forward);
    // Tested before the cruise case, so a limited engine never reaches the peak-torque shortcut
    // below. The test compares the total of forward steps, not the step being driven: 10 steps
    // with 2 exempt gears are limited, 2 steps with 2 exempt gears are not.
    if (m_Engine.GetTorqueLimited() == 1 && forwardSteps - m_Engine.GetExemptGears() > 0)
        return m_Engine.GetLimitedPower(rpm, cruise);
    // A transmission of one or two steps cruises at the cruise rating's
    // peak-torque speed, whatever engine speed it is asked about.
    if (cruise && forwardSteps <= 2 && m_Engine.GetCruiseRating().InUse)
        return m_Engine.GetPower(m_Engine.GetCruiseRating().PeakTorqueRPM, cruise);
    return m_Engine.GetPower(rpm, cruise);
}

double CVehiclePhysics::GetAccessoryPower(double rpm) const
{
    // There is no cruise flag here, so the accessory load at a given r/min is the same under
    // either rating.
    return m_Accessories.GetPowerLoss(rpm, m_Engine.GetGovernedRpm(), m_Engine.GetRating().PeakTorqueRPM,
                                      m_Application.m_VehicleType, 1);
}

double CVehiclePhysics::GetFanPower(double rpm, bool cruise) const
{
    const int governed = m_Engine.GetGovernedRpm();
    // The engine power is taken at governed speed, not at rpm, because it only sizes the fan's
    // full-speed power; the cube law then brings that down. A fan drawing 20 hp at 2000 r/min
    // draws 20 * 0.125 = 2.5 hp at 1000 r/min.
    return CalcFanPower(rpm, governed, m_Accessories.GetFanPower(GetEnginePower(governed, cruise)));
}

// --- Power flow -------------------------------------------------------------------------

bool CVehiclePhysics::isLockup(Direction direction, std::uint8_t step) const
{
    return (m_Transmission.GetGearFlags(direction, step) & GEAR_LOCKUP) != 0;
}

double CVehiclePhysics::axleRatio(Direction direction, std::uint8_t step) const
{
    return m_Axles.GetRatio(m_Transmission.GetAxleIndex(direction, step));
}

double CVehiclePhysics::axleEfficiency(Direction direction, std::uint8_t step) const
{
    return m_Axles.GetEfficiency(m_Transmission.GetAxleIndex(direction, step));
}

double CVehiclePhysics::GetNetPower(double rpm, bool lockup, bool cruise) const
{
    const double net = GetEnginePower(rpm, cruise) - GetFanPower(rpm, cruise) - GetAccessoryPower(rpm);
    // The efficiency applies before the fixed loss is taken off. GetTorqueForEnginePower uses the
    // same order and GetEnginePowerForTorque undoes it, so a change to one must be carried to the
    // others.
    return net * m_Transmission.GetInputEfficiency() - m_Transmission.GetInputLoss(rpm, lockup);
}

double CVehiclePhysics::GetWheelPower(double speed, double rpm, Direction direction, std::uint8_t step,
                                      bool cruise) const
{
    const bool lockup = isLockup(direction, step);
    const double engine = GetEnginePower(rpm, cruise);
    const double fan = GetFanPower(rpm, cruise);
    const double accessories = GetAccessoryPower(rpm);
    const double net = engine - fan - accessories;
    // GetNetPower's input losses expressed as one amount: with 400 hp net, an efficiency of 0.98
    // and a 5 hp loss this is 8 + 5 = 13 hp, leaving the same 387 hp as 400 * 0.98 - 5.
    const double drivelineLoss =
        (1.0 - m_Transmission.GetInputEfficiency()) * net + m_Transmission.GetInputLoss(rpm, lockup);
    // Derived from road speed rather than rpm, because a slipping converter lets the engine and
    // the shaft turn at unrelated speeds.
    const double shaftRpm = GetShaftRpmAtSpeed(speed, direction, step);
    return CalcWheelPower(engine, fan, accessories, m_Transmission.GetGearEfficiency(direction, step),
                          drivelineLoss, m_Transmission.GetOutputLossPower(shaftRpm, direction, step),
                          m_Transmission.GetConverterEfficiency(shaftRpm, lockup));
}

double CVehiclePhysics::GetReservePower(double speed, double rpm, Direction direction, std::uint8_t step,
                                        bool cruise) const
{
    // Without a grade term this is the surplus on a level road; it goes negative when the road
    // load exceeds the wheel power.
    return GetWheelPower(speed, rpm, direction, step, cruise) - GetAeroPower(speed) - GetRollingPower(speed);
}

// Works through torque instead of dividing power by road speed, so it still yields a pull when the
// vehicle stands still with the engine turning.
double CVehiclePhysics::GetTractiveForce(double speed, double rpm, Direction direction, std::uint8_t step,
                                         bool cruise) const
{
    if (rpm < kEpsilon)
        return 0.0;
    const bool lockup = isLockup(direction, step);
    const double net = GetEnginePower(rpm, cruise) - GetFanPower(rpm, cruise) - GetAccessoryPower(rpm);
    const double inputLoss = m_Transmission.GetInputLoss(rpm, lockup ? 1 : 0);
    // Power becomes torque at the speed behind the input gear: 300 hp at 2100 r/min with an input
    // ratio of 1 is about 750 lb-ft.
    const double inputTorque = (net - inputLoss) * LB_FT_RPM_PER_HP / (rpm / m_Transmission.GetInputRatio());
    double torqueRatio = 1.0;
    double shaftRpm = rpm;
    // With the converter open, the road speed sets the turbine speed, and that sets how far the
    // converter multiplies the torque. In lockup the ratio stays 1.
    if (!lockup) {
        shaftRpm = GetShaftRpmAtSpeed(speed, direction, step);
        torqueRatio = m_Transmission.GetTorqueRatioAtTurbineRpm(shaftRpm);
    }
    return GetTractiveForceFromTorque(inputTorque * torqueRatio, shaftRpm, direction, step);
}

double CVehiclePhysics::GetNetForce(double speed, double rpm, Direction direction, std::uint8_t step,
                                    bool cruise) const
{
    return GetTractiveForce(speed, rpm, direction, step, cruise) - GetRollingForce(speed) -
           GetAeroDragForce(speed);
}

double CVehiclePhysics::GetTractiveForceFromTorque(double shaftTorque, double shaftRpm, Direction direction,
                                                   std::uint8_t step) const
{
    // The output loss comes off after the efficiency and before the gear ratios. For 1000 lb-ft,
    // 0.95 and a 10 lb-ft loss, 940 lb-ft goes on to the ratios.
    const double outputTorque = m_Transmission.GetTransEfficiency(direction, step) * shaftTorque -
                                m_Transmission.GetOutputLossTorque(shaftRpm, direction, step);
    return outputTorque * m_Transmission.GetTransRatio(direction, step) * axleRatio(direction, step) *
           axleEfficiency(direction, step) / (m_Tires.GetModel().m_LoadedRadius / INCHES_PER_FOOT);
}

double CVehiclePhysics::GetTorqueForTractiveForce(double force, double shaftRpm, Direction direction,
                                                  std::uint8_t step) const
{
    // Runs GetTractiveForceFromTorque backwards, from the tire to the shaft. Both must use the
    // same factors and the same shaft speed, or a round trip no longer returns the starting
    // torque.
    const double axleTorque = force * (m_Tires.GetModel().m_LoadedRadius / INCHES_PER_FOOT) /
                              (axleEfficiency(direction, step) * axleRatio(direction, step));
    return (m_Transmission.GetOutputLossTorque(shaftRpm, direction, step) +
            axleTorque / m_Transmission.GetTransRatio(direction, step)) /
           m_Transmission.GetTransEfficiency(direction, step);
}

void CVehiclePhysics::GetTorqueForEnginePower(double power, double engineRpm, Direction direction,
                                              std::uint8_t step, bool cruise, double& torque,
                                              double& shaftRpm) const
{
    shaftRpm = engineRpm / m_Transmission.GetInputRatio();
    // Written as a negated comparison so that a shaft speed that is not a number is caught along
    // with zero and negative ones. Both outputs are set on this path too.
    if (!(shaftRpm > 0.0)) {
        torque = 0.0;
        return;
    }
    const double fan = GetFanPower(engineRpm, cruise);
    const double accessories = GetAccessoryPower(engineRpm);
    const double inputLoss = m_Transmission.GetInputLoss(engineRpm, isLockup(direction, step));
    torque = ((power - (fan + accessories)) * m_Transmission.GetInputEfficiency() - inputLoss) *
             LB_FT_RPM_PER_HP / shaftRpm;
}

void CVehiclePhysics::GetEnginePowerForTorque(double shaftTorque, double shaftRpm, Direction direction,
                                              std::uint8_t step, bool cruise, double& power,
                                              double& engineRpm) const
{
    engineRpm = shaftRpm * m_Transmission.GetInputRatio();
    const double fan = GetFanPower(engineRpm, cruise);
    const double accessories = GetAccessoryPower(engineRpm);
    const double inputLoss = m_Transmission.GetInputLoss(engineRpm, isLockup(direction, step) ? 1 : 0);
    // Undoes the steps of GetTorqueForEnginePower in reverse: 347.8 hp at the shaft plus a 5 hp
    // loss, divided by 0.98, is 360, and 40 hp of fan and accessories makes 400. Pass the same
    // cruise flag both ways, since the fan power depends on it.
    power = (shaftRpm * shaftTorque / LB_FT_RPM_PER_HP + inputLoss) / m_Transmission.GetInputEfficiency() +
            (fan + accessories);
}

double CVehiclePhysics::GetRequiredEnginePower(double rpm, double speed, Direction direction,
                                               std::uint8_t step, bool cruise) const
{
    const bool lockup = isLockup(direction, step);
    const double shaftRpm = GetShaftRpmAtSpeed(speed, direction, step);
    // The rpm sets the accessory, fan and input losses while the speed sets the road load and
    // shaft speed. Nothing here ties the two together, so the caller must pass a matching pair.
    return CalcRequiredEnginePower(
        0.0, GetAeroPower(speed) + GetRollingPower(speed), GetAccessoryPower(rpm), GetFanPower(rpm, cruise),
        m_Transmission.GetGearEfficiency(direction, step), m_Transmission.GetInputLoss(rpm, lockup),
        m_Transmission.GetOutputLossPower(shaftRpm, direction, step),
        m_Transmission.GetConverterEfficiency(shaftRpm, lockup), m_Transmission.GetInputEfficiency());
}

// --- Speed and r/min ---------------------------------------------------------------------

double CVehiclePhysics::GetEngineRpmAtSpeed(double speed, Direction direction, std::uint8_t step) const
{
    return m_Transmission.GetEngineRpmAtSpeed(m_Axles, speed, direction, step, GetRevsPerMile());
}

double CVehiclePhysics::GetSpeedAtEngineRpm(double rpm, Direction direction, std::uint8_t step) const
{
    return m_Transmission.GetSpeedAtEngineRpm(m_Axles, rpm, direction, step, GetRevsPerMile());
}

double CVehiclePhysics::GetShaftRpmAtSpeed(double speed, Direction direction, std::uint8_t step) const
{
    return m_Transmission.GetShaftRpmAtSpeed(m_Axles, speed, direction, step, GetRevsPerMile());
}

double CVehiclePhysics::GetSpeedAtShaftRpm(double rpm, Direction direction, std::uint8_t step) const
{
    return m_Transmission.GetSpeedAtShaftRpm(m_Axles, rpm, direction, step, GetRevsPerMile());
}

// --- Weight, acceleration, shift -----------------------------------------------------------

int CVehiclePhysics::GetTireCount() const
{
    const int axles = m_Axles.GetAxleCount();
    // Three axles give 8 tires in this category and 10 otherwise; with two axles both formulas
    // give 6.
    return m_Application.GetCategory() == kCoachAxleCategory ? axles * 2 + 2 : axles * 4 - 2;
}

double CVehiclePhysics::GetEffectiveWeight(double weight, Direction direction, std::uint8_t step) const
{
    return CalcEffectiveWeight(weight, GetTotalReduction(m_Transmission, m_Axles, direction, step));
}

double CVehiclePhysics::GetAcceleration(double reservePower, double speed, double rpm, Direction direction,
                                        std::uint8_t step) const
{
    const double weight = m_Application.GetGrossWeight(1.0);
    const double effectiveWeight = GetEffectiveWeight(weight, direction, step);
    const bool converter = (m_Transmission.GetGearFlags(direction, step) & GEAR_CONVERTER) != 0;
    // In a converter step the reserve power passed in is ignored and the force is worked out from
    // speed and rpm at the normal rating; in other steps rpm has no effect.
    const double force =
        converter ? GetNetForce(speed, rpm, direction, step, false) : CalcForceFromPower(reservePower, speed);
    return CalcAcceleration(force, effectiveWeight);
}

void CVehiclePhysics::GetTorqueForAcceleration(double acceleration, double speed, double weight,
                                               double effectiveWeight, Direction direction, std::uint8_t step,
                                               double grade, double surface, double& shaftTorque,
                                               double& shaftRpm) const
{
    shaftRpm = GetShaftRpmAtSpeed(speed, direction, step);
    // The effective weight serves only the acceleration, because rotating parts resist a change of
    // speed but add nothing to grade or rolling load. Those use the plain weight.
    const double force = CalcAccelerationForce(acceleration, effectiveWeight) +
                         GetRoadLoadForce(speed, weight, grade, surface);
    shaftTorque = GetTorqueForTractiveForce(force, shaftRpm, direction, step);
}

void CVehiclePhysics::GetAccelerationFromTorque(double shaftTorque, double shaftRpm, double weight,
                                                double effectiveWeight, Direction direction,
                                                std::uint8_t step, double grade, double surface,
                                                double& speed, double& acceleration) const
{
    // Must come first: the road load below is taken at this speed.
    speed = GetSpeedAtShaftRpm(shaftRpm, direction, step);
    acceleration = CalcAcceleration(GetTractiveForceFromTorque(shaftTorque, shaftRpm, direction, step) -
                                        GetRoadLoadForce(speed, weight, grade, surface),
                                    effectiveWeight);
}

double CVehiclePhysics::GetSpeedAfterShift(double speed, double power, std::uint8_t step) const
{
    const double shiftTime = m_Transmission.GetShiftTime(Direction::Forward, step);
    // The guarded value is used both for the energy and for the division that turns it back into
    // speed, so a substitute stays consistent.
    const double mass = GuardDivisor(m_Application.GetGrossWeight(1.0), kShiftWeightCode, kWeightSubstitute);
    const double metresPerSecond = speed * METRES_PER_SECOND_PER_MPH;
    // Worked in joules, with the shift time in seconds. At 60 mile/h and 80000 lb the vehicle
    // holds about 13.05 MJ; a 200 hp load over 1 s takes 0.15 MJ and leaves about 59.7 mile/h.
    const double energy = 0.5 * mass * KG_PER_LB * metresPerSecond * metresPerSecond -
                          power * KW_PER_HP * WATTS_PER_KW * shiftTime;
    // A shift that takes more energy than the vehicle has leaves it standing,
    // not at a speed that is no number.
    return std::sqrt(std::max(energy, 0.0) * 2.0 / mass / KG_PER_LB) / METRES_PER_SECOND_PER_MPH;
}
