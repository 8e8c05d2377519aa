/*
 * Works out the figures of one configuration in a single pass. Each figure starts at 0 in the
 * struct, so one that does not apply is simply not assigned. The order matters: road speed is
 * settled first, its engine speed in top gear follows, and that engine speed decides whether the
 * road speed gradeability and economies are given. Automatics leave halfway, before the figures
 * that are not given for them.
 */
#include "performance/config_figures.h"

#include "model/config.h"

#include <cstdint>

namespace {

constexpr Direction FORWARD = Direction::Forward;
constexpr Direction REVERSE = Direction::Reverse;
// Engines of these model years take their fuel density from the base map.
constexpr std::int16_t BASE_MAP_DENSITY_YEAR = 2007;

} // namespace

CConfigFigures ComputeConfigFigures(const CConfig& config)
{
    CConfigFigures f;
    const CEngine& engine = config.GetEngine();
    const CTransmission& transmission = config.GetTransmission();
    const int forwardSteps = transmission.GetStepCount(FORWARD);
    const int reverseSteps = transmission.GetStepCount(REVERSE);
    const bool hasTop = forwardSteps > 0;
    // A zero-based step: eight forward steps give 7. Without forward steps the 0 is only a filler,
    // and each use of top is guarded by hasTop.
    const auto top = static_cast<std::uint8_t>(hasTop ? forwardSteps - 1 : 0);
    const bool cruise = engine.GetCruiseControl() != 0;
    const bool automatic = transmission.IsAutomatic();

    f.m_Subject = config.GetSubject();
    f.m_RoadSpeed = engine.GetSpeedLimit(1.0);
    f.m_CruiseSpeed = engine.GetCruiseSpeed(1.0);
    // The stored figure and the r/min limit below both use this 16-bit value, so they cannot
    // differ by a fraction.
    const auto governed = static_cast<std::uint16_t>(engine.GetGovernedRpm());
    f.m_GovernedRpm = governed;
    f.m_IdleRpm = config.GetPhysics().GetIdleRpm();
    // Has to precede the r/min and gradeability at road speed, which use the raised value: a limit
    // of 65 with a cruise speed of 68 is treated as 68 throughout.
    if (f.m_CruiseSpeed > f.m_RoadSpeed)
        f.m_RoadSpeed = f.m_CruiseSpeed;

    if (automatic)
        f.m_DownshiftRpm = hasTop ? transmission.GetDownshiftRpm(FORWARD, top) : 0.0;
    else if (engine.GetCruiseControl() && engine.GetCruiseRating().InUse)
        f.m_DownshiftRpm = engine.GetCruiseRating().PeakTorqueRPM;
    else
        f.m_DownshiftRpm = engine.GetRating().PeakTorqueRPM;

    // The highest engine speed at which road speed figures are given. Governed at 1800 with a
    // droop of 150, the limit is 1950: a road speed that needs 1960 r/min in top gear leaves its
    // gradeability and economies at 0.
    const int rpmLimit = int{engine.GetDroop()} + int{governed};
    const double weight = config.GetApplication().GetGrossWeight(1.0);
    const auto modelYear = static_cast<std::int16_t>(engine.GetRating().ModelYear);
    // Model year 2006 passes true, 2007 false. The fuel economy below is computed with this same
    // density.
    f.m_FuelDensity = engine.GetFuelDensity(modelYear < BASE_MAP_DENSITY_YEAR);
    f.m_DefDensity = engine.GetDefDensity();

    if (hasTop) {
        f.m_RoadSpeedRpm = config.GetPhysics().GetEngineRpmAtSpeed(f.m_RoadSpeed, FORWARD, top);
        f.m_CruiseSpeedRpm = config.GetPhysics().GetEngineRpmAtSpeed(f.m_CruiseSpeed, FORWARD, top);
        f.m_GearedSpeed = config.GetPhysics().GetSpeedAtEngineRpm(f.m_GovernedRpm, FORWARD, top);
        f.m_DownshiftRpmSpeed = config.GetPhysics().GetSpeedAtEngineRpm(f.m_DownshiftRpm, FORWARD, top);
        f.m_TopGearGradeability =
            CGradeability(config.GetPhysics()).GetGearStartGradeability(FORWARD, top, cruise);
        if (rpmLimit >= f.m_RoadSpeedRpm)
            f.m_RoadSpeedGradeability =
                CGradeability(config.GetPhysics())
                    .GetGradeability(f.m_RoadSpeed, f.m_RoadSpeedRpm, FORWARD, top, cruise);
        f.m_FirstStartability = CGradeability(config.GetPhysics()).GetStartability(weight, FORWARD, 0);
        if (transmission.IsAutomatedFamily())
            f.m_PowerLaunch = CGradeability(config.GetPhysics()).GetPeakStartability(weight, FORWARD, 0);
        f.m_TopDownshiftSpeed = transmission.GetDownshiftSpeed(FORWARD, top);
    }
    if (reverseSteps > 0)
        f.m_ReverseStartability = CGradeability(config.GetPhysics()).GetStartability(weight, REVERSE, 0);
    // For automatics the second startability, the idle speeds and both economies keep their 0.
    if (automatic)
        return f;

    if (forwardSteps > 1)
        f.m_SecondStartability = CGradeability(config.GetPhysics()).GetStartability(weight, FORWARD, 1);
    if (reverseSteps > 0)
        f.m_ReverseIdleSpeed = config.GetPhysics().GetSpeedAtEngineRpm(f.m_IdleRpm, REVERSE, 0);
    if (hasTop)
        f.m_FirstIdleSpeed = config.GetPhysics().GetSpeedAtEngineRpm(f.m_IdleRpm, FORWARD, 0);
    // hasTop is tested first because m_RoadSpeedRpm is only computed with a top gear; without one
    // it is still 0 and would pass the limit.
    if (!hasTop || engine.IsFuelMapAdvNone() || rpmLimit < f.m_RoadSpeedRpm)
        return f;
    f.m_RoadSpeedFuelEconomy =
        CFuelEconomy(config.GetPhysics())
            .GetFuelEconomy(f.m_RoadSpeedRpm, f.m_RoadSpeed, f.m_FuelDensity, FORWARD, top, cruise);
    if (engine.UsesDef())
        f.m_RoadSpeedDefEconomy =
            CFuelEconomy(config.GetPhysics())
                .GetDefEconomy(f.m_RoadSpeedRpm, f.m_RoadSpeed, f.m_DefDensity, FORWARD, top, cruise);
    return f;
}
