/*
 * Works out road losses first, since they exist whether or not the engine drives the wheels, then
 * the engine and driveline figures for an engaged, existing forward step.
 */
#include "model/step_powers.h"

#include "foundation/services.h"
#include "model/config.h"
#include "model/environment.h"
#include "model/physics.h"

STEP_POWERS GetStepPowers(const CConfig& config, double demandedPower, double engineRpm, double speed,
                          std::uint8_t step, bool engaged, bool cruise, double grade, double surface,
                          double weight, double altitudeFt)
{
    const CEnvironment* environment = GetEnvironment();
    // Without an environment both altitude corrections are neutral.
    const double powerFactor = environment ? environment->GetPowerFactor(altitudeFt) : 1.0;
    const double aeroFactor = environment ? environment->GetAeroFactor(altitudeFt) : 1.0;

    STEP_POWERS powers;
    powers.air = aeroFactor * config.GetPhysics().GetAeroPower(speed);
    powers.rolling = CalcRollingPower(speed, weight, surface, config.GetTires().GetRollBaseCoeff(),
                                      config.GetTires().GetRollSpeedCoeff());
    powers.grade = CalcGradePower(speed, weight, grade);
    // The engine figures, limit included, keep their 0 defaults here, and the efficiency lookup
    // below sees only an existing step.
    if (!engaged || step >= config.GetTransmission().GetStepCount(Direction::Forward))
        return powers;
    powers.gross = demandedPower;
    powers.accessories = config.GetPhysics().GetAccessoryPower(engineRpm);
    powers.fan = config.GetPhysics().GetFanPower(engineRpm, cruise);
    // 400 hp gross with 10 hp accessories and 20 hp fan leaves 370 hp.
    powers.net = powers.gross - powers.accessories - powers.fan;
    powers.wheel =
        CalcWheelPower(powers.gross, powers.fan, powers.accessories,
                       config.GetTransmission().GetGearEfficiency(Direction::Forward, step), 0.0, 0.0, 1.0);
    // Altitude lowers only the limit; gross stays as demanded, so it can exceed the limit.
    powers.limit = config.GetPhysics().GetEnginePower(engineRpm, cruise) * powerFactor;
    return powers;
}
