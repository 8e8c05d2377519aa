/*
 * Fills the constants on the first call and returns that same object afterwards.
 */
#include "simulation/sim_constants.h"

#include "model/vehicle_constants.h"

const SIM_CONSTANTS& SimConstants()
{
    static const SIM_CONSTANTS constants = [] {
        const CVehicleConstants& c = GetVehicleConstantsOrBuiltIn();
        // The initializers go by position, so their order must match the members of SIM_CONSTANTS;
        // swapped doubles would still compile.
        return SIM_CONSTANTS{c.m_HighwaySpeedLimit,  c.m_MaxSpeedStep,        c.m_GearTrialFraction,
                             c.m_RetryTrialFraction, c.m_Tolerance,           c.m_CruiseFuelFactor,
                             c.m_SteadyFuelFactor,   c.m_TransientFuelFactor, c.m_RpmRiseLow,
                             c.m_RpmRiseMid,         c.m_MaxAcceleration,     c.m_BrakingDecel};
    }();
    return constants;
}
