#pragma once
// The "Remove Unwanted Gears" dialog as the model asks for it: the user picks
// which combinations of forward gear and auxiliary ratio a transmission with an
// auxiliary box is not to use. The dialogs implement it; tests script it.
#include <array>
#include <cstdint>

class CTransmission;

// Byte g for transmission gear g (0-based), bit a for auxiliary ratio a: a set
// bit removes that combination from the forward steps.
using RemovedGearMask = std::array<std::uint8_t, 18>;

class CRemovedGearsChooser {
public:
    virtual ~CRemovedGearsChooser() = default;
    // Shows the transmission's combinations with those of removed already
    // marked. True on OK with removed holding the user's choice; false when
    // the user cancelled (removed is then not used).
    virtual bool ChooseRemovedGears(const CTransmission& transmission, RemovedGearMask& removed) = 0;
};
