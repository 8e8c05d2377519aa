// The steps that the route simulation takes through a vehicle's physics in
// every time step.
#include "model/operating_point.h"

#include "foundation/engine_constants.h"
#include "foundation/services.h"
#include "model/engine.h"
#include "model/environment.h"
#include "model/physics.h"
#include "model/tires.h"
#include "model/transmission.h"
#include "model/vehicle_physics.h"

#include <algorithm>

namespace {

// The program's ambient correction; without one, that of the reference
// conditions (a headless tool, a test).
const CEnvironment& environmentOrBuiltIn()
{
    // The environment is looked up on each call and not kept, so one that the program sets up
    // later is picked up by the next call.
    if (const CEnvironment* environment = GetEnvironment())
        return *environment;
    struct BuiltIn {
        // Recompute runs in the constructor, so the factors are set up before the const object is
        // handed out.
        BuiltIn() { environment.Recompute(); }
        CEnvironment environment;
    };
    // Built on the first call that finds no program environment and kept until the program ends,
    // so the returned reference stays valid; C++ makes this first construction thread-safe.
    static const BuiltIn builtIn;
    return builtIn.environment;
}

} // namespace

// Works backwards from the road to the engine: acceleration to shaft torque, shaft to pump through
// the transmission, pump to engine power. Each call fills values that the next one reads, so the
// order is fixed.
CEngineDemand COperatingPointSolver::GetEngineDemandForAcceleration(const CDrivingPoint& point,
                                                                    double acceleration, double maxEngineRpm,
                                                                    std::optional<double> knownPumpRpm) const
{
    const Direction direction = point.direction;
    const std::uint8_t step = point.step;
    CEngineDemand demand;
    // The idle speed carried to the transmission input, used as the floor for the pump: an idle of
    // 600 r/min with an input ratio of 1.2 gives 500.
    const double minPumpRpm = m_Physics.GetIdleRpm() / m_Physics.GetTransmission().GetInputRatio();
    m_Physics.GetTorqueForAcceleration(acceleration, point.speed, point.weight, point.effectiveWeight,
                                       direction, step, point.grade, point.surface, demand.shaftTorque,
                                       demand.shaftRpm);
    // pumpRpm goes into TurbineToEngine as well as out of it. A known speed is passed with a last
    // argument of 0; without one, 0.0 goes in with a 1.
    demand.pumpRpm = knownPumpRpm.value_or(0.0);
    m_Physics.GetTransmission().TurbineToEngine(demand.shaftRpm, demand.shaftTorque, demand.pumpRpm,
                                                demand.pumpTorque, minPumpRpm, direction, step,
                                                knownPumpRpm ? 0 : 1);
    m_Physics.GetEnginePowerForTorque(demand.pumpTorque, demand.pumpRpm, direction, step, point.cruise,
                                      demand.powerNeeded, demand.engineRpm);
    // Both limits are exclusive: with maxEngineRpm at 2100, an engine at exactly 2100 r/min gets
    // 0, and a positive powerNeeded then exceeds what is available.
    demand.powerAvailable = demand.engineRpm > 0.0 && demand.engineRpm < maxEngineRpm
                                ? m_Physics.GetEnginePower(demand.engineRpm, point.cruise)
                                : 0.0;
    return demand;
}

// Goes from the wanted acceleration to its engine power and, if that is too much, back from the
// available power to an acceleration. Vehicle and engine speed are the same both ways, so only
// torques, power and acceleration are replaced.
CLimitedAcceleration COperatingPointSolver::LimitAccelerationToPower(const CDrivingPoint& point,
                                                                     double availablePower,
                                                                     double wantedAcceleration,
                                                                     double engineRpm) const
{
    const Direction direction = point.direction;
    const std::uint8_t step = point.step;
    CLimitedAcceleration result;
    // The engine speed is given here, not solved for, and fixes the pump speed. It must not be 0
    // in a converter step, where the speed ratio divides by it.
    result.pumpRpm = engineRpm / m_Physics.GetTransmission().GetInputRatio();
    result.acceleration = wantedAcceleration;
    m_Physics.GetTorqueForAcceleration(wantedAcceleration, point.speed, point.weight, point.effectiveWeight,
                                       direction, step, point.grade, point.surface, result.shaftTorque,
                                       result.shaftRpm);
    // Only a converter step multiplies torque; a locked-up or a manual step
    // (an automated box's too) passes it through.
    const bool converter = (m_Physics.GetTransmission().GetGearFlags(direction, step) & GEAR_CONVERTER) != 0;
    const double torqueRatio =
        converter ? m_Physics.GetTransmission().GetTorqueRatioAtSpeedRatio(result.shaftRpm / result.pumpRpm)
                  : 1.0;
    // With a torque ratio of 1.5, a shaft torque of 1500 lb-ft needs 1000 lb-ft at the pump.
    result.pumpTorque = result.shaftTorque / torqueRatio;
    double powerNeeded = 0.0;
    double unusedRpm = 0.0;
    m_Physics.GetEnginePowerForTorque(result.pumpTorque, result.pumpRpm, direction, step, point.cruise,
                                      powerNeeded, unusedRpm);
    result.enginePower = powerNeeded;
    // Power exactly equal to the need counts as enough. The torques already belong to the wanted
    // acceleration, so the result is complete.
    if (powerNeeded <= availablePower)
        return result;

    result.limited = true;
    result.enginePower = availablePower;
    double unusedShaftRpm = 0.0;
    // Overwrites the pump torque of the wanted acceleration with the one the available power gives
    // at the same engine speed.
    m_Physics.GetTorqueForEnginePower(availablePower, engineRpm, direction, step, point.cruise,
                                      result.pumpTorque, unusedShaftRpm);
    // The torque ratio found above still holds, because it depends on the shaft and pump speeds
    // and neither has changed.
    result.shaftTorque = result.pumpTorque * torqueRatio;
    double unusedSpeed = 0.0;
    m_Physics.GetAccelerationFromTorque(result.shaftTorque, result.shaftRpm, point.weight,
                                        point.effectiveWeight, direction, step, point.grade, point.surface,
                                        unusedSpeed, result.acceleration);
    return result;
}

// Example: 100 hp to accelerate, 100 hp road load, efficiency 0.8, accessories 10 and fan 20 need
// 200 / 0.8 + 30 = 280 hp. If only 230 hp is available, (230 - 30) x 0.8 - 100 = 60 hp is left for
// accelerating.
CPowerDemand COperatingPointSolver::GetEngineDemand(const CPowerBalance& balance, double acceleration,
                                                    double speed, double weight, double efficiency)
{
    const double accelerationPower = CalcAccelerationPower(acceleration, speed, weight);
    const double needed =
        CalcRequiredEnginePower(accelerationPower, balance.roadLoadPower, balance.accessoryPower,
                                balance.fanPower, efficiency, 0.0, 0.0, 1.0, 1.0);
    CPowerDemand demand;
    // Only the upper side is limited: a negative need, as on a steep descent, passes through
    // unchanged.
    demand.enginePower = needed <= balance.availablePower ? needed : balance.availablePower;
    // Inverts the formula above with the same efficiency, so without the limit powerLeft equals
    // the acceleration power. It turns negative when the available power cannot carry the road
    // load.
    demand.powerLeft = CalcWheelPower(demand.enginePower, balance.fanPower, balance.accessoryPower,
                                      efficiency, 0.0, 0.0, 1.0) -
                       balance.roadLoadPower;
    return demand;
}

CPowerBalance COperatingPointSolver::GetPowerBalance(const CDrivingPoint& point, double altitudeFt,
                                                     bool engaged) const
{
    const CEnvironment& environment = environmentOrBuiltIn();
    const double speed = point.speed;
    CPowerBalance balance;
    // At low speed the geared engine speed would drop below the clutch's engagement speed, so the
    // engine is taken to run at that speed, and the powers below are read there.
    balance.engineRpm =
        std::max(m_Physics.GetEngineRpmAtSpeed(speed, Direction::Forward, point.step), CLUTCH_ENGAGE_RPM);
    if (engaged) {
        balance.zeroFuelPower = m_Physics.GetEngine().GetPowerFromFuel(balance.engineRpm, 0.0, true);
        // The altitude correction applies to the available power alone; zero-fuel, accessory and
        // fan power are used as the physics gives them.
        balance.availablePower = m_Physics.GetEnginePower(balance.engineRpm, point.cruise) *
                                 environment.GetPowerFactor(altitudeFt);
        balance.accessoryPower = m_Physics.GetAccessoryPower(balance.engineRpm);
        balance.fanPower = m_Physics.GetFanPower(balance.engineRpm, point.cruise);
    }
    // Found whether or not the engine is engaged. Altitude scales only the air drag, since rolling
    // and grade power depend on weight and speed; a negative grade lowers the sum and can make it
    // negative.
    balance.roadLoadPower =
        environment.GetAeroFactor(altitudeFt) * m_Physics.GetAeroPower(speed) +
        CalcRollingPower(speed, point.weight, point.surface, m_Physics.GetTires().GetRollBaseCoeff(),
                         m_Physics.GetTires().GetRollSpeedCoeff()) +
        CalcGradePower(speed, point.weight, point.grade);
    return balance;
}
