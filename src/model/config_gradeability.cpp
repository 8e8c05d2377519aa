// Gradeability, the speed and engine speed at which a gear is entered, and
// startability: the grades a vehicle can hold and start on.
#include "model/config.h"

#include "model/calculation_guard.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGradePowerConstant = 37500.0;
constexpr double kStartabilityConstant = 10.7;
// A transmission without a torque converter takes up each gear at this speed.
constexpr double kClutchedStartRpm = 1050.0;

constexpr unsigned long kGradeabilityCode = 10;
constexpr unsigned long kStartabilityCode = 11;
constexpr double kWeightSubstitute = 50000.0;
constexpr double kSpeedSubstitute = 50.0;

} // namespace

double CConfig::GetGradeability(double speed, double rpm, Direction direction, std::uint8_t step,
                                int cruise) const
{
    double weight = m_Application.GetGrossWeight(1.0);
    if (m_Transmission.IsAutomatic()) {
        weight = GuardDivisor(weight, kGradeabilityCode, kWeightSubstitute);
        const double force = GetNetForce(speed, rpm, direction, step, cruise);
        const double magnitude = std::fabs(force);
        // 100 tan(asin(F / W)) while the force is below the weight; from the
        // weight on, the grade that the force would hold on a straight ramp,
        // so that the grade stays finite and keeps the force's sign.
        const double grade =
            magnitude >= weight ? 100.0 * magnitude / weight : 100.0 / std::sqrt((weight / magnitude) * (weight / magnitude) - 1.0);
        return force < 0.0 ? -grade : grade;
    }
    weight = GuardDivisor(weight, kGradeabilityCode, kWeightSubstitute);
    speed = GuardDivisor(speed, kGradeabilityCode, kSpeedSubstitute);
    return GetReservePower(speed, rpm, direction, step, cruise) * kGradePowerConstant / weight / speed;
}

double CConfig::GetGearStartRpm(Direction direction, std::uint8_t step, int /*cruise*/) const
{
    if (!m_Transmission.IsAutomatic())
        return kClutchedStartRpm;
    if (step == 0)
        return GetConverterStallRpm();
    const auto below = static_cast<std::uint8_t>(step - 1);
    const double speed = GetSpeedAtEngineRpm(m_Transmission.GetUpshiftRpm(direction, below), direction, below);
    return GetEngineRpmAtSpeed(speed, direction, step);
}

double CConfig::GetGearStartSpeed(Direction direction, std::uint8_t step, int /*cruise*/) const
{
    if (!m_Transmission.IsAutomatic())
        return GetSpeedAtEngineRpm(kClutchedStartRpm, direction, step);
    if (step == 0)
        return GetSpeedAtEngineRpm(GetConverterStallRpm(), direction, 0);
    const auto below = static_cast<std::uint8_t>(step - 1);
    return GetSpeedAtEngineRpm(m_Transmission.GetUpshiftRpm(direction, below), direction, below);
}

double CConfig::GetGearStartGradeability(Direction direction, std::uint8_t step, int cruise) const
{
    return GetGradeability(GetGearStartSpeed(direction, step, cruise), GetGearStartRpm(direction, step, cruise),
                           direction, step, cruise);
}

bool CConfig::IsCruiseGear(std::int16_t step) const
{
    return step >= m_Transmission.GetStepCount(Direction::Forward) - 2 && m_Engine.m_CruiseControl != 0;
}

// --- Startability ------------------------------------------------------------------

double CConfig::weightStartability(double torque, double weight, Direction direction, std::uint8_t step,
                                   bool withGearRatio) const
{
    weight = GuardDivisor(weight, kStartabilityCode, kWeightSubstitute);
    const double axle =
        m_Axles.GetRatio(GetAxleSpeedIndex(m_Transmission, m_Axles, direction != Direction::Reverse, step));
    const double gear = withGearRatio ? m_Transmission.GetGearRatio(direction, step) : 1.0;
    return torque * axle * gear * GetRevsPerMile() / (kStartabilityConstant * weight);
}

double CConfig::GetT800Startability(double weight, Direction direction, std::uint8_t step) const
{
    if (m_Transmission.IsAutomatic())
        return GetGradeability(0.0, GetEngineRpmAtSpeed(0.0, direction, step), direction, step, 0);
    return weightStartability(m_Engine.GetT800Torque(1.0), weight, direction, step, true);
}

double CConfig::GetDrivelineStartability(double weight, Direction direction, std::uint8_t step) const
{
    if (m_Transmission.IsAutomatic())
        return GetGradeability(0.0, GetEngineRpmAtSpeed(0.0, direction, step), direction, step, 0);
    // The driveline's limit acts behind the transmission: no gear ratio.
    return weightStartability(m_Driveline.m_MDT, weight, direction, step, false);
}

double CConfig::GetPeakTorqueStartability(double weight, Direction direction, std::uint8_t step) const
{
    return weightStartability(m_Engine.m_Rated.PeakTorque, weight, direction, step, true);
}

double CConfig::GetStartability(double weight, Direction direction, std::uint8_t step) const
{
    // The smaller is computed again to be returned, so that its guard
    // message, if any, shows twice: the messages of a startability are part
    // of what this figure reports, and stay as they are.
    if (GetT800Startability(weight, direction, step) < GetDrivelineStartability(weight, direction, step))
        return GetT800Startability(weight, direction, step);
    return GetDrivelineStartability(weight, direction, step);
}

double CConfig::GetPeakStartability(double weight, Direction direction, std::uint8_t step) const
{
    if (GetDrivelineStartability(weight, direction, step) < GetPeakTorqueStartability(weight, direction, step))
        return GetDrivelineStartability(weight, direction, step);
    return GetPeakTorqueStartability(weight, direction, step);
}
