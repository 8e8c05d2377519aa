#pragma once
// What the accessories dialog holds, without any window: the fan type, air
// conditioning, and the fan loss and accessory losses the user enters, in the
// user's power unit. CAccessoriesDialog binds its controls to one of these.
#include "foundation/unit_settings.h"

class CAccessories;

// The largest loss a field takes, hp.
constexpr double ACCESSORY_LOSS_HIGH_HP = 500.0;

class CAccessoriesValues {
public:
    explicit CAccessoriesValues(const CUnitSettings& units = {}) : units(units) {}

    void Set(const CAccessories& accessories);
    // Every value is written back, also those whose fields are disabled.
    void Get(CAccessories& accessories) const;

    bool FanLossEnabled() const { return fanType == 3; }
    bool LossesEnabled() const { return userLosses != 0; }

    CUnitSettings units;
    int fanType = -1;
    int airConditioning = 0;
    int userLosses = 0;
    double fanLoss = 0.0; // display unit
    double peakTorqueLoss = 0.0;
    double ratedSpeedLoss = 0.0;
};
