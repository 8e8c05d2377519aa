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
    if (const CEnvironment* environment = GetEnvironment())
        return *environment;
    struct BuiltIn {
        BuiltIn() { environment.Recompute(); }
        CEnvironment environment;
    };
    static const BuiltIn builtIn;
    return builtIn.environment;
}

} // namespace

double CConfig::GetFuelEconomy(double rpm, double speed, double density, int direction, std::uint8_t step,
                               int cruise) const
{
    const double power = GetRequiredEnginePower(rpm, speed, direction, step, cruise);
    const CVehicleConstants& constants = GetVehicleConstantsOrBuiltIn();
    const double factor = cruise != 0 ? constants.m_CruiseFuelFactor : constants.m_SteadyFuelFactor;
    const int advanced = m_Engine.m_Rated.ModelYear < kBaseMapModelYear ? 1 : 0;
    const double rate = GuardDivisor(GetFuelRate(rpm, power, advanced) * factor, kFluidRateCode, 1.0);
    return speed * density / rate;
}

double CConfig::GetDefEconomy(double rpm, double speed, double density, int direction, std::uint8_t step,
                              int cruise) const
{
    const double power = GetRequiredEnginePower(rpm, speed, direction, step, cruise);
    // An engine on its base map alone has no DEF map to take a rate from.
    if (!m_Engine.UsesDef() || m_Engine.IsBaseMapOnly())
        return 0.0;
    const double rate = GuardDivisor(GetDefRate(rpm, power), kFluidRateCode, 1.0);
    return speed * density / rate;
}

double CConfig::GetFuelVolume(double rate, double seconds) const
{
    const double density = GuardFuelDensity(m_Engine.GetFuelDensity(1));
    return rate * seconds / (kSecondsPerHour * density);
}

double CConfig::GetDefVolume(double rate, double seconds) const
{
    const double density = m_Engine.GetDefDensity();
    if (!(density > 0.0))
        return 0.0;
    return rate * seconds / (kSecondsPerHour * density);
}

// --- The simulation's steps ------------------------------------------------------

void CConfig::GetEngineDemandForAcceleration(double acceleration, double speed, double weight,
                                             double effectiveWeight, int direction, std::uint8_t step, int cruise,
                                             double grade, double surface, double& shaftTorque, double& shaftRpm,
                                             double& powerNeeded, double& powerAvailable, double& pumpTorque,
                                             double& pumpRpm, double& engineRpm, double maxEngineRpm,
                                             int computeRpm) const
{
    const double minPumpRpm = GetIdleRpm() / m_Transmission.m_InRatio;
    GetTorqueForAcceleration(acceleration, speed, weight, effectiveWeight, direction, step, grade, surface,
                             shaftTorque, shaftRpm);
    m_Transmission.TurbineToEngine(shaftRpm, shaftTorque, pumpRpm, pumpTorque, minPumpRpm, direction, step,
                                   computeRpm);
    GetEnginePowerForTorque(pumpTorque, pumpRpm, direction, step, cruise, powerNeeded, engineRpm);
    powerAvailable = engineRpm > 0.0 && engineRpm < maxEngineRpm ? GetEnginePower(engineRpm, cruise) : 0.0;
}

void CConfig::LimitAccelerationToPower(double availablePower, double wantedAcceleration, double engineRpm,
                                       double speed, double weight, double effectiveWeight, int direction,
                                       std::uint8_t step, int cruise, double grade, double surface, double& pumpRpm,
                                       double& pumpTorque, double& shaftRpm, double& shaftTorque,
                                       double& acceleration, double& enginePower) const
{
    pumpRpm = engineRpm / m_Transmission.m_InRatio;
    acceleration = wantedAcceleration;
    GetTorqueForAcceleration(wantedAcceleration, speed, weight, effectiveWeight, direction, step, grade, surface,
                             shaftTorque, shaftRpm);
    // Only a converter step multiplies torque; a locked-up or a manual step
    // (an automated box's too) passes it through.
    const bool converter = (m_Transmission.GetGearFlags(direction, step) & GEAR_CONVERTER) != 0;
    const double torqueRatio = converter ? m_Transmission.GetTorqueRatioAtSpeedRatio(shaftRpm / pumpRpm) : 1.0;
    pumpTorque = shaftTorque / torqueRatio;
    double powerNeeded = 0.0;
    double unusedRpm = 0.0;
    GetEnginePowerForTorque(pumpTorque, pumpRpm, direction, step, cruise, powerNeeded, unusedRpm);
    if (powerNeeded <= availablePower)
        return;

    enginePower = availablePower;
    double unusedShaftRpm = 0.0;
    GetTorqueForEnginePower(availablePower, engineRpm, direction, step, cruise, pumpTorque, unusedShaftRpm);
    shaftTorque = pumpTorque * torqueRatio;
    double unusedSpeed = 0.0;
    GetAccelerationFromTorque(shaftTorque, shaftRpm, weight, effectiveWeight, direction, step, grade, surface,
                              unusedSpeed, acceleration);
}

void CConfig::GetEngineDemand(double& enginePower, double& powerLeft, double acceleration, double speed,
                              double weight, double roadLoadPower, double availablePower, double accessoryPower,
                              double fanPower, double efficiency)
{
    const double accelerationPower = CalcAccelerationPower(acceleration, speed, weight);
    const double needed = CalcRequiredEnginePower(accelerationPower, roadLoadPower, accessoryPower, fanPower,
                                                  efficiency, 0.0, 0.0, 1.0, 1.0);
    enginePower = needed <= availablePower ? needed : availablePower;
    powerLeft = CalcWheelPower(enginePower, fanPower, accessoryPower, efficiency, 0.0, 0.0, 1.0) - roadLoadPower;
}

void CConfig::GetPowerBalance(double& accessoryPower, double& fanPower, double& engineRpm, double& zeroFuelPower,
                              double& availablePower, double& roadLoadPower, double grade, int engaged, int cruise,
                              std::uint8_t step, double speed, double weight, double surface,
                              double altitudeFt) const
{
    const CEnvironment& environment = environmentOrBuiltIn();
    engineRpm = std::max(GetEngineRpmAtSpeed(speed, 1, step), kLowestBalanceRpm);
    if (engaged) {
        zeroFuelPower = GetPowerFromFuel(engineRpm, 0.0, 1);
        availablePower = GetEnginePower(engineRpm, cruise) * environment.GetPowerFactor(altitudeFt);
        accessoryPower = GetAccessoryPower(engineRpm);
        fanPower = GetFanPower(engineRpm, cruise);
    } else {
        zeroFuelPower = 0.0;
        availablePower = 0.0;
        accessoryPower = 0.0;
        fanPower = 0.0;
    }
    roadLoadPower = environment.GetAeroFactor(altitudeFt) * GetAeroPower(speed) +
                    CalcRollingPower(speed, weight, surface, m_Tires.m_RollBaseCoeff, m_Tires.m_RollSpeedCoeff) +
                    CalcGradePower(speed, weight, grade);
}
