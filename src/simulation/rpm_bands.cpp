/*
 * Fills the rpm band limits from one of two fixed tables, chosen by the engine's model name, and
 * takes the last limit from the engine itself.
 */
#include "simulation/rpm_bands.h"

#include "model/engine.h"

namespace {

constexpr std::array<double, 9> kDefaultLimits{700, 1000, 1200, 1300, 1400, 1500, 1600, 1700, 1800};
// The high-speed family, named by this part of its model name.
constexpr const char* kHighSpeedFamily = "WRN9";
constexpr std::array<double, 9> kHighSpeedLimits{700, 1200, 1400, 1600, 1700, 1800, 1900, 2000, 2200};

} // namespace

void CRpmBands::Init(const CEngine& engine)
{
    const bool highSpeed = engine.GetRating().Model.find(kHighSpeedFamily) != std::string::npos;
    const auto& limits = highSpeed ? kHighSpeedLimits : kDefaultLimits;
    for (std::size_t i = 0; i < limits.size(); ++i)
        m_Limits[i] = limits[i];
    // Set after the copy: governed 1800 with droop 150 gives 1950.
    m_Limits[COUNT - 1] = static_cast<double>(engine.GetDroop() + engine.GetGovernedRpm());
}
