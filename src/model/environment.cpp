/*
 * Turns pressure and temperature over altitude into power factors against a reference state, and
 * interpolates them for a given altitude. Recompute replaces the altitudes and sizes both factor
 * tables to match; the two getters then read them through factorAt. A changed reference value has
 * no effect until the next Recompute.
 */
#include "model/environment.h"

#include "foundation/numeric.h"
#include "foundation/units.h"
#include "model/vehicle_constants.h"

#include <algorithm>
#include <cmath>

namespace {

double kelvinOf(double degF)
{
    // The ratio in Recompute needs absolute temperatures: 77 deg F gives 45 * 5 / 9 + 273.15 =
    // 298.15 K.
    return (degF - 32.0) * 5.0 / 9.0 + 273.15;
}

} // namespace

CEnvironment::CEnvironment()
    : m_AeroFactor(ALTITUDE_POINTS, 0.0), m_PowerFactor(ALTITUDE_POINTS, 0.0),
      m_Altitudes(ALTITUDE_POINTS, 0.0)
{
    for (int i = 0; i < ALTITUDE_POINTS; ++i)
        m_Altitudes[i] = 500.0 * i;
}

void CEnvironment::Recompute()
{
    Recompute(GetVehicleConstantsOrBuiltIn());
}

void CEnvironment::Recompute(const CVehicleConstants& constants)
{
    const std::vector<double> pressures = constants.CopyPressureTable();
    const std::vector<double> temperatures = constants.CopyTemperatureTable();
    m_Altitudes = constants.GetAltitudeTable();

    const double refKelvin = kelvinOf(m_RefTemperature);
    const double refKiloPascal = m_RefPressure * KPA_PER_IN_HG;
    m_AeroFactor.assign(m_Altitudes.size(), 1.0);
    m_PowerFactor.assign(m_Altitudes.size(), 0.0);
    for (std::size_t i = 0; i < m_Altitudes.size(); ++i) {
        const double kelvin = kelvinOf(temperatures[i]);
        const double kiloPascal = pressures[i] * KPA_PER_IN_HG;
        // At reference conditions c is 1. Half the reference pressure at the same temperature
        // gives 2^0.14, about 1.10, hence a power factor of about 0.91.
        const double c =
            std::pow(std::pow(refKiloPascal / kiloPascal, 0.7) * std::pow(kelvin / refKelvin, 1.2), 0.2);
        m_PowerFactor[i] = 1.0 / c;
    }
}

double CEnvironment::GetPowerFactor(double altitudeFt) const
{
    return factorAt(m_PowerFactor, altitudeFt);
}

double CEnvironment::GetAeroFactor(double altitudeFt) const
{
    return factorAt(m_AeroFactor, altitudeFt);
}

double CEnvironment::factorAt(const std::vector<double>& factors, double altitudeFt) const
{
    const std::size_t n = std::min(factors.size(), m_Altitudes.size());
    // A segment needs two points: a single one serves every altitude, none gives 0.
    if (n < 2)
        return n == 1 ? factors[0] : 0.0;
    if (altitudeFt < m_Altitudes[0])
        return LinearInterpolate(altitudeFt, m_Altitudes[0], m_Altitudes[1], factors[0], factors[1]);
    return InterpolateTable(altitudeFt, m_Altitudes.data(), factors.data(), static_cast<std::uint16_t>(n));
}
