/*
 * Copies the accessory choices and losses between the dialog's values and the model, handing the
 * user's power factor to the loss accessors in both directions.
 */
#include "dialogs/values/accessories_values.h"

#include "model/accessories.h"

#include <cstdint>

// The units must be in place before this call and stay the same until Get, or the losses would go
// back under another factor.
void CAccessoriesValues::Set(const CAccessories& accessories)
{
    const double factor = units.GetPowerFactor();
    fanType = accessories.GetFanType();
    airConditioning = accessories.GetAirConditioning();
    userLosses = accessories.GetUserLosses();
    fanLoss = accessories.GetFanLoss(factor);
    peakTorqueLoss = accessories.GetPeakTorqueLoss(factor);
    ratedSpeedLoss = accessories.GetRatedSpeedLoss(factor);
}

void CAccessoriesValues::Get(CAccessories& accessories) const
{
    const double factor = units.GetPowerFactor();
    // A fanType of -1 is stored as 0; cast directly it would become 255.
    accessories.SetFanType(static_cast<std::uint8_t>(fanType < 0 ? 0 : fanType));
    accessories.SetFanLoss(fanLoss, factor);
    accessories.SetAirConditioning(static_cast<std::uint8_t>(airConditioning != 0));
    accessories.SetPeakTorqueLoss(peakTorqueLoss, factor);
    accessories.SetRatedSpeedLoss(ratedSpeedLoss, factor);
    accessories.SetUserLosses(static_cast<std::uint8_t>(userLosses != 0));
}
