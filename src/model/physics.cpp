/*
 * Computes the forces and powers that move a vehicle along a road, and converts between them, as
 * functions that keep no state. Force and power are linked by speed through one constant, so the
 * force and power forms of grade and rolling resistance agree with each other. Wheel power and
 * required engine power run the same chain of losses in opposite directions. Divisors that may be
 * zero are replaced by a substitute after the error is reported, so a calculation goes on with a
 * usable number.
 */
#include "model/physics.h"

#include "foundation/messages.h"
#include "foundation/units.h"
#include "model/calculation_guard.h"

#include <cmath>
#include <limits>

namespace {

// Standard gravity, 32.174049 ft/s², times 3600 / 5280.
constexpr double kGravityMphPerS = 21.93685159090909;
constexpr double kAeroPowerDivisor = 158980.0;
// 375 lb-mile/h per hp times 100, because the grade is in percent.
constexpr double kGradePowerDivisor = 37500.0;
// 375 times 1000, because the rolling coefficients are per 1000 lb.
constexpr double kRollingPowerDivisor = 375000.0;
constexpr double kSmallestAcceleration = 1e-11;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// Guard sites and their substitutes.
constexpr unsigned long kFanReferenceCode = 1;
constexpr double kFanReferenceSubstitute = 1800.0;
constexpr unsigned long kEfficiencyCode = 6;
constexpr unsigned long kZeroRatioCode = 12;
constexpr double kSubstituteRatio = 1.0;
constexpr double kSubstituteRevs = 500.0;
constexpr unsigned long kForceSpeedCode = 14;
constexpr double kSpeedSubstitute = 50.0;
constexpr unsigned long kAccelerationWeightCode = 15;
constexpr double kWeightSubstitute = 50000.0;

} // namespace

double CalcAcceleration(double force, double weight)
{
    // A force of 1000 lb on 50000 lb gives 21.94 x 0.02, about 0.44 mile/h per second.
    return kGravityMphPerS * force / GuardDivisor(weight, kAccelerationWeightCode, kWeightSubstitute);
}

double CalcAccelerationForce(double acceleration, double weight)
{
    return weight * acceleration / kGravityMphPerS;
}

double CalcForceFromPower(double power, double speed)
{
    // 300 hp at 60 mile/h gives 1875 lb. At standstill the substitute of 50 mile/h applies and
    // gives 2250 lb.
    return power * LB_MPH_PER_HP / GuardDivisor(speed, kForceSpeedCode, kSpeedSubstitute);
}

double CalcPowerFromForce(double force, double speed)
{
    return force * speed / LB_MPH_PER_HP;
}

double CalcAccelerationPower(double acceleration, double speed, double weight)
{
    return CalcPowerFromForce(CalcAccelerationForce(acceleration, weight), speed);
}

double CalcAccelerationFromPower(double power, double speed, double weight)
{
    const double acceleration = CalcAcceleration(CalcForceFromPower(power, speed), weight);
    // Treats rounding residue as no acceleration, so a caller testing for 0 or for a sign is not
    // misled by it.
    return std::fabs(acceleration) < kSmallestAcceleration ? 0.0 : acceleration;
}

double CalcGradeForce(double weight, double grade)
{
    // The constants reduce to 550 x 3600 / 1.98e8 = 1 / 100: 80000 lb on a 2 percent grade gives
    // 1600 lb.
    return weight * grade * FT_LB_PER_SECOND_PER_HP * SECONDS_PER_HOUR / 1.98e8;
}

double CalcGradePower(double speed, double weight, double grade)
{
    // The same 80000 lb on 2 percent at 60 mile/h takes 256 hp, which is 1600 lb x 60 / 375.
    return speed * weight * grade / kGradePowerDivisor;
}

double CalcRollingForce(double speed, double weight, double surface, double baseCoeff, double speedCoeff)
{
    // The constants reduce to 1 / 1000. With base 5 and speed coefficient 0.05 at 60 mile/h, 80000
    // lb on surface 1.0 gives 640 lb.
    return surface * weight * (speedCoeff * speed + baseCoeff) * FT_LB_PER_SECOND_PER_HP * SECONDS_PER_HOUR /
           1.98e9;
}

double CalcRollingPower(double speed, double weight, double surface, double baseCoeff, double speedCoeff)
{
    return surface * weight * speed * (speedCoeff * speed + baseCoeff) / kRollingPowerDivisor;
}

double CalcAeroPower(double speed, double dragCoefficient, double frontalArea)
{
    // Air drag grows with the square of speed and its power with the cube, so doubling the speed
    // takes eight times the power.
    return dragCoefficient * frontalArea * speed * speed * speed / kAeroPowerDivisor;
}

double CalcRoadLoadPower(double speed, double weight, double grade, double surface, double baseCoeff,
                         double speedCoeff, double dragCoefficient, double frontalArea)
{
    return CalcGradePower(speed, weight, grade) + CalcAeroPower(speed, dragCoefficient, frontalArea) +
           CalcRollingPower(speed, weight, surface, baseCoeff, speedCoeff);
}

double CalcFanPower(double rpm, double referenceRpm, double referencePower)
{
    // At half the reference speed the fan takes an eighth: 40 hp at 1800 r/min becomes 5 hp at
    // 900.
    const double ratio = rpm / GuardDivisor(referenceRpm, kFanReferenceCode, kFanReferenceSubstitute);
    return ratio * ratio * ratio * referencePower;
}

double CalcWheelPower(double engine, double fan, double accessories, double gearEfficiency,
                      double drivelineLoss, double outputLoss, double converterEfficiency)
{
    return ((engine - fan - accessories - drivelineLoss) * converterEfficiency - outputLoss) * gearEfficiency;
}

double CalcRequiredEnginePower(double a, double b, double accessories, double fan, double gearEfficiency,
                               double inputLoss, double outputLoss, double converterEfficiency,
                               double inputEfficiency)
{
    const double g = GuardDivisor(gearEfficiency, kEfficiencyCode, 1.0);
    const double e = GuardDivisor(inputEfficiency, kEfficiencyCode, 1.0);
    // Undoes CalcWheelPower from the wheels back, so a loss added there must be added here at the
    // matching place. converterEfficiency is divided by as it is and has to be nonzero.
    return (((a + b) / g + outputLoss) / converterEfficiency + accessories + fan + inputLoss) / e;
}

double SpeedToRpm(double speed, double ratio, double revs)
{
    // Miles per minute times wheel turns per mile times the reduction: 60 mile/h, ratio 3 and 500
    // revs give 1500 r/min.
    return speed / MINUTES_PER_HOUR * ratio * revs;
}

double RpmToSpeed(double rpm, double ratio, double revs)
{
    // Tests both signs, so a negative ratio is kept and gives a negative speed.
    if (ratio > -kEpsilon && ratio < kEpsilon) {
        ShowCalculationError(kZeroRatioCode);
        ratio = kSubstituteRatio;
    }
    if (revs > -kEpsilon && revs < kEpsilon) {
        ShowCalculationError(kZeroRatioCode);
        revs = kSubstituteRevs;
    }
    return rpm * MINUTES_PER_HOUR / ratio / revs;
}
