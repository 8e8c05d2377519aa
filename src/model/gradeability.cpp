// Gradeability, the speed and engine speed at which a gear is entered, and
// startability: the grades a vehicle can hold and start on.
#include "model/gradeability.h"

#include "datafiles/driveline_data.h"
#include "model/application.h"
#include "model/axles.h"
#include "model/calculation_guard.h"
#include "model/engine.h"
#include "model/transmission.h"
#include "model/vehicle_physics.h"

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

double CGradeability::GetGradeability(double speed, double rpm, Direction direction, std::uint8_t step,
                                      bool cruise) const
{
    double weight = m_Physics.GetApplication().GetGrossWeight(1.0);
    if (m_Physics.GetTransmission().IsAutomatic()) {
        weight = GuardDivisor(weight, kGradeabilityCode, kWeightSubstitute);
        const double force = m_Physics.GetNetForce(speed, rpm, direction, step, cruise);
        const double magnitude = std::fabs(force);
        // 100 tan(asin(F / W)) while the force is below the weight; from the
        // weight on, the grade that the force would hold on a straight ramp,
        // so that the grade stays finite and keeps the force's sign.
        const double grade = magnitude >= weight
                                 ? 100.0 * magnitude / weight
                                 : 100.0 / std::sqrt((weight / magnitude) * (weight / magnitude) - 1.0);
        return force < 0.0 ? -grade : grade;
    }
    weight = GuardDivisor(weight, kGradeabilityCode, kWeightSubstitute);
    speed = GuardDivisor(speed, kGradeabilityCode, kSpeedSubstitute);
    return m_Physics.GetReservePower(speed, rpm, direction, step, cruise) * kGradePowerConstant / weight /
           speed;
}

double CGradeability::GetGearStartRpm(Direction direction, std::uint8_t step, bool /*cruise*/) const
{
    if (!m_Physics.GetTransmission().IsAutomatic())
        return kClutchedStartRpm;
    if (step == 0)
        return m_Physics.GetConverterStallRpm();
    const auto below = static_cast<std::uint8_t>(step - 1);
    const double speed = m_Physics.GetSpeedAtEngineRpm(
        m_Physics.GetTransmission().GetUpshiftRpm(direction, below), direction, below);
    return m_Physics.GetEngineRpmAtSpeed(speed, direction, step);
}

double CGradeability::GetGearStartSpeed(Direction direction, std::uint8_t step, bool /*cruise*/) const
{
    if (!m_Physics.GetTransmission().IsAutomatic())
        return m_Physics.GetSpeedAtEngineRpm(kClutchedStartRpm, direction, step);
    if (step == 0)
        return m_Physics.GetSpeedAtEngineRpm(m_Physics.GetConverterStallRpm(), direction, 0);
    const auto below = static_cast<std::uint8_t>(step - 1);
    return m_Physics.GetSpeedAtEngineRpm(m_Physics.GetTransmission().GetUpshiftRpm(direction, below),
                                         direction, below);
}

double CGradeability::GetGearStartGradeability(Direction direction, std::uint8_t step, bool cruise) const
{
    return GetGradeability(GetGearStartSpeed(direction, step, cruise),
                           GetGearStartRpm(direction, step, cruise), direction, step, cruise);
}

bool CGradeability::IsCruiseGear(std::int16_t step) const
{
    return step >= m_Physics.GetTransmission().GetStepCount(Direction::Forward) - 2 &&
           m_Physics.GetEngine().GetCruiseControl() != 0;
}

// --- Startability ------------------------------------------------------------------

double CGradeability::weightStartability(double torque, double weight, Direction direction, std::uint8_t step,
                                         bool withGearRatio) const
{
    weight = GuardDivisor(weight, kStartabilityCode, kWeightSubstitute);
    const double axle = m_Physics.GetAxles().GetRatio(GetAxleSpeedIndex(
        m_Physics.GetTransmission(), m_Physics.GetAxles(), direction != Direction::Reverse, step));
    const double gear = withGearRatio ? m_Physics.GetTransmission().GetGearRatio(direction, step) : 1.0;
    return torque * axle * gear * m_Physics.GetRevsPerMile() / (kStartabilityConstant * weight);
}

double CGradeability::GetT800Startability(double weight, Direction direction, std::uint8_t step) const
{
    if (m_Physics.GetTransmission().IsAutomatic())
        return GetGradeability(0.0, m_Physics.GetEngineRpmAtSpeed(0.0, direction, step), direction, step,
                               false);
    return weightStartability(m_Physics.GetEngine().GetT800Torque(1.0), weight, direction, step, true);
}

double CGradeability::GetDrivelineStartability(double weight, Direction direction, std::uint8_t step) const
{
    if (m_Physics.GetTransmission().IsAutomatic())
        return GetGradeability(0.0, m_Physics.GetEngineRpmAtSpeed(0.0, direction, step), direction, step,
                               false);
    // The driveline's limit acts behind the transmission: no gear ratio.
    return weightStartability(m_Physics.GetDriveline().m_MDT, weight, direction, step, false);
}

double CGradeability::GetPeakTorqueStartability(double weight, Direction direction, std::uint8_t step) const
{
    return weightStartability(m_Physics.GetEngine().GetRating().PeakTorque, weight, direction, step, true);
}

double CGradeability::GetStartability(double weight, Direction direction, std::uint8_t step) const
{
    // The smaller is computed again to be returned, so that its guard
    // message, if any, shows twice: the messages of a startability are part
    // of what this figure reports, and stay as they are.
    if (GetT800Startability(weight, direction, step) < GetDrivelineStartability(weight, direction, step))
        return GetT800Startability(weight, direction, step);
    return GetDrivelineStartability(weight, direction, step);
}

double CGradeability::GetPeakStartability(double weight, Direction direction, std::uint8_t step) const
{
    if (GetDrivelineStartability(weight, direction, step) <
        GetPeakTorqueStartability(weight, direction, step))
        return GetDrivelineStartability(weight, direction, step);
    return GetPeakTorqueStartability(weight, direction, step);
}
