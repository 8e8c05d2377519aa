// Fuel and DEF economy at a steady speed and the volumes a rate burns.
#include "model/fuel_economy.h"

#include "foundation/units.h"
#include "model/calculation_guard.h"
#include "model/engine.h"
#include "model/vehicle_constants.h"
#include "model/vehicle_physics.h"

namespace {

// The base fuel map serves engines from this model year on.
constexpr int kBaseMapModelYear = 2007;

constexpr unsigned long kFluidRateCode = 9;

} // namespace

double CFuelEconomy::GetFuelEconomy(double rpm, double speed, double density, Direction direction,
                                    std::uint8_t step, bool cruise) const
{
    const double power = m_Physics.GetRequiredEnginePower(rpm, speed, direction, step, cruise);
    const CVehicleConstants& constants = GetVehicleConstantsOrBuiltIn();
    const double factor = cruise ? constants.m_CruiseFuelFactor : constants.m_SteadyFuelFactor;
    const int advanced = m_Physics.GetEngine().GetRating().ModelYear < kBaseMapModelYear ? 1 : 0;
    const double rate =
        GuardDivisor(m_Physics.GetEngine().GetFuelRate(rpm, power, advanced) * factor, kFluidRateCode, 1.0);
    return speed * density / rate;
}

double CFuelEconomy::GetDefEconomy(double rpm, double speed, double density, Direction direction,
                                   std::uint8_t step, bool cruise) const
{
    const double power = m_Physics.GetRequiredEnginePower(rpm, speed, direction, step, cruise);
    // An engine on its base map alone has no DEF map to take a rate from.
    if (!m_Physics.GetEngine().UsesDef() || m_Physics.GetEngine().IsBaseMapOnly())
        return 0.0;
    const double rate = GuardDivisor(m_Physics.GetEngine().GetDefRate(rpm, power), kFluidRateCode, 1.0);
    return speed * density / rate;
}

double CFuelEconomy::GetFuelVolume(double rate, double seconds) const
{
    const double density = GuardFuelDensity(m_Physics.GetEngine().GetFuelDensity(1));
    return rate * seconds / (SECONDS_PER_HOUR * density);
}

double CFuelEconomy::GetDefVolume(double rate, double seconds) const
{
    const double density = m_Physics.GetEngine().GetDefDensity();
    if (!(density > 0.0))
        return 0.0;
    return rate * seconds / (SECONDS_PER_HOUR * density);
}
