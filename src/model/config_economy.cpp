// Fuel and DEF economy and volumes, and the steps that the route simulation
// takes through the configuration in every time step.
#include "model/config.h"

#include "foundation/services.h"
#include "foundation/units.h"
#include "model/calculation_guard.h"
#include "model/environment.h"
#include "model/physics.h"
#include "model/vehicle_constants.h"

#include <algorithm>

namespace {

constexpr double kSecondsPerHour = SECONDS_PER_HOUR;
// The base fuel map serves engines from this model year on.
constexpr int kBaseMapModelYear = 2007;
// The power balance never runs the engine slower than this.
constexpr double kLowestBalanceRpm = 800.0;

constexpr unsigned long kFluidRateCode = 9;

// The program's ambient correction; without one, that of the reference
// conditions (a headless tool, a test).
const CEnvironment& environmentOrBuiltIn()
{
    // Asked for on every call, so an environment installed later is used from the next call on.
    if (const CEnvironment* environment = GetEnvironment())
        return *environment;
    struct BuiltIn {
        BuiltIn() { environment.Recompute(); }
        CEnvironment environment;
    };
    // Built once, on the first call that finds no environment. The constructor runs Recompute
    // because the object is const afterwards, and static storage keeps the returned reference
    // valid.
    static const BuiltIn builtIn;
    return builtIn.environment;
}

} // namespace

// Distance per volume: speed times density over the mass of fuel burned per hour. At speed 60,
// density 7 and a corrected rate of 42 the result is 60 * 7 / 42 = 10.
double CConfig::GetFuelEconomy(double rpm, double speed, double density, Direction direction,
                               std::uint8_t step, int cruise) const
{
    const double power = GetRequiredEnginePower(rpm, speed, direction, step, cruise);
    const CVehicleConstants& constants = GetVehicleConstantsOrBuiltIn();
    const double factor = cruise != 0 ? constants.m_CruiseFuelFactor : constants.m_SteadyFuelFactor;
    // Model year 2006 gives 1; 2007 itself already gives 0.
    const int advanced = m_Engine.m_Rated.ModelYear < kBaseMapModelYear ? 1 : 0;
    // The factor goes in before the guard, so that the guard checks the very value that divides.
    const double rate = GuardDivisor(GetFuelRate(rpm, power, advanced) * factor, kFluidRateCode, 1.0);
    return speed * density / rate;
}

// Same quotient as GetFuelEconomy, but the rate takes no cruise or steady factor: cruise acts only
// through the required power. A result of 0.0 means that there is no DEF figure, not an infinitely
// high consumption.
double CConfig::GetDefEconomy(double rpm, double speed, double density, Direction direction,
                              std::uint8_t step, int cruise) const
{
    const double power = GetRequiredEnginePower(rpm, speed, direction, step, cruise);
    // An engine on its base map alone has no DEF map to take a rate from.
    if (!m_Engine.UsesDef() || m_Engine.IsBaseMapOnly())
        return 0.0;
    const double rate = GuardDivisor(GetDefRate(rpm, power), kFluidRateCode, 1.0);
    return speed * density / rate;
}

// The rate is mass per hour, so rate * seconds / 3600 is the mass used and the density turns it
// into a volume. A rate of 72 over 100 seconds is a mass of 2; at density 8 that is 0.25.
double CConfig::GetFuelVolume(double rate, double seconds) const
{
    const double density = GuardFuelDensity(m_Engine.GetFuelDensity(1));
    return rate * seconds / (kSecondsPerHour * density);
}

double CConfig::GetDefVolume(double rate, double seconds) const
{
    const double density = m_Engine.GetDefDensity();
    // Written as a negated comparison so that a NaN density also ends here, along with zero and
    // negative ones.
    if (!(density > 0.0))
        return 0.0;
    return rate * seconds / (kSecondsPerHour * density);
}

// --- The simulation's steps ------------------------------------------------------

CEngineDemand CConfig::GetEngineDemandForAcceleration(const CDrivingPoint& point, double acceleration,
                                                      double maxEngineRpm, std::optional<double> knownPumpRpm) const
{
    // The chain runs backwards from the wheels: acceleration to shaft torque and speed, through
    // the transmission to the pump, and from there to engine power and speed. Each call needs the
    // results of the one before.
    const Direction direction = point.direction;
    const std::uint8_t step = point.step;
    CEngineDemand demand;
    // Idle speed seen at the pump: 600 r/min with an input ratio of 1.2 gives 500.
    const double minPumpRpm = GetIdleRpm() / m_Transmission.m_InRatio;
    GetTorqueForAcceleration(acceleration, point.speed, point.weight, point.effectiveWeight, direction, step,
                             point.grade, point.surface, demand.shaftTorque, demand.shaftRpm);
    // The 0.0 is only a placeholder for an unknown pump speed. The last argument of
    // TurbineToEngine tells the two cases apart by presence, not by value, so a known speed of 0.0
    // still counts as known.
    demand.pumpRpm = knownPumpRpm.value_or(0.0);
    m_Transmission.TurbineToEngine(demand.shaftRpm, demand.shaftTorque, demand.pumpRpm, demand.pumpTorque,
                                   minPumpRpm, direction, step, knownPumpRpm ? 0 : 1);
    GetEnginePowerForTorque(demand.pumpTorque, demand.pumpRpm, direction, step, point.cruise, demand.powerNeeded,
                            demand.engineRpm);
    // Both bounds are exclusive: at maxEngineRpm exactly, no power is available.
    demand.powerAvailable = demand.engineRpm > 0.0 && demand.engineRpm < maxEngineRpm
                                ? GetEnginePower(demand.engineRpm, point.cruise)
                                : 0.0;
    return demand;
}

CLimitedAcceleration CConfig::LimitAccelerationToPower(const CDrivingPoint& point, double availablePower,
                                                       double wantedAcceleration, double engineRpm) const
{
    // First the wanted acceleration is traced back to engine power. Only if that exceeds the
    // available power does the calculation turn round and run forward from the available power to
    // the acceleration it allows.
    const Direction direction = point.direction;
    const std::uint8_t step = point.step;
    CLimitedAcceleration result;
    result.pumpRpm = engineRpm / m_Transmission.m_InRatio;
    result.acceleration = wantedAcceleration;
    GetTorqueForAcceleration(wantedAcceleration, point.speed, point.weight, point.effectiveWeight, direction, step,
                             point.grade, point.surface, result.shaftTorque, result.shaftRpm);
    // Only a converter step multiplies torque; a locked-up or a manual step
    // (an automated box's too) passes it through.
    const bool converter = (m_Transmission.GetGearFlags(direction, step) & GEAR_CONVERTER) != 0;
    // Taken at the shaft speed of the wanted acceleration and used again on the limited path, so
    // both directions share one ratio.
    const double torqueRatio =
        converter ? m_Transmission.GetTorqueRatioAtSpeedRatio(result.shaftRpm / result.pumpRpm) : 1.0;
    result.pumpTorque = result.shaftTorque / torqueRatio;
    double powerNeeded = 0.0;
    double unusedRpm = 0.0;
    GetEnginePowerForTorque(result.pumpTorque, result.pumpRpm, direction, step, point.cruise, powerNeeded,
                            unusedRpm);
    result.enginePower = powerNeeded;
    // Needing exactly the available power still counts as unlimited.
    if (powerNeeded <= availablePower)
        return result;

    result.limited = true;
    result.enginePower = availablePower;
    double unusedShaftRpm = 0.0;
    // Overwrites the pump torque of the wanted acceleration. The shaft speed goes to an unused
    // variable, so result.shaftRpm keeps its first value for the call below.
    GetTorqueForEnginePower(availablePower, engineRpm, direction, step, point.cruise, result.pumpTorque,
                            unusedShaftRpm);
    // Reverses the division above: with a ratio of 1.5, shaft torque 1500 needed pump torque 1000;
    // if power allows only 800, the shaft gets 1200.
    result.shaftTorque = result.pumpTorque * torqueRatio;
    double unusedSpeed = 0.0;
    GetAccelerationFromTorque(result.shaftTorque, result.shaftRpm, point.weight, point.effectiveWeight, direction,
                              step, point.grade, point.surface, unusedSpeed, result.acceleration);
    return result;
}

CPowerDemand CConfig::GetEngineDemand(const CPowerBalance& balance, double acceleration, double speed,
                                      double weight, double efficiency)
{
    const double accelerationPower = CalcAccelerationPower(acceleration, speed, weight);
    const double needed = CalcRequiredEnginePower(accelerationPower, balance.roadLoadPower, balance.accessoryPower,
                                                  balance.fanPower, efficiency, 0.0, 0.0, 1.0, 1.0);
    CPowerDemand demand;
    // The engine gives what is needed, up to what the balance has available.
    demand.enginePower = needed <= balance.availablePower ? needed : balance.availablePower;
    // Power at the wheels beyond the road load, worked out from the capped engine power. It is
    // negative when the engine cannot carry the road load.
    demand.powerLeft = CalcWheelPower(demand.enginePower, balance.fanPower, balance.accessoryPower, efficiency, 0.0,
                                      0.0, 1.0) -
                       balance.roadLoadPower;
    return demand;
}

CPowerBalance CConfig::GetPowerBalance(const CDrivingPoint& point, double altitudeFt, int engaged) const
{
    const CEnvironment& environment = environmentOrBuiltIn();
    const double speed = point.speed;
    CPowerBalance balance;
    // At standstill or low speed the floor takes over, so the power, accessory and fan figures
    // below are read at 800 r/min or more.
    balance.engineRpm =
        std::max(GetEngineRpmAtSpeed(speed, Direction::Forward, point.step), kLowestBalanceRpm);
    // Disengaged, these four figures keep the defaults of CPowerBalance; the road load is still
    // worked out, since it acts on the vehicle in either case.
    if (engaged) {
        balance.zeroFuelPower = GetPowerFromFuel(balance.engineRpm, 0.0, 1);
        balance.availablePower =
            GetEnginePower(balance.engineRpm, point.cruise) * environment.GetPowerFactor(altitudeFt);
        balance.accessoryPower = GetAccessoryPower(balance.engineRpm);
        balance.fanPower = GetFanPower(balance.engineRpm, point.cruise);
    }
    // Altitude corrects only the aerodynamic share here; rolling and grade power depend on weight
    // and speed, not on the air.
    balance.roadLoadPower =
        environment.GetAeroFactor(altitudeFt) * GetAeroPower(speed) +
        CalcRollingPower(speed, point.weight, point.surface, m_Tires.m_RollBaseCoeff, m_Tires.m_RollSpeedCoeff) +
        CalcGradePower(speed, point.weight, point.grade);
    return balance;
}
