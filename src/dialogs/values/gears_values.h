#pragma once
// What the "Remove Unwanted Gears" dialog holds, without any window: one row
// per combination of a forward gear and an auxiliary ratio, largest combined
// ratio first, each kept or removed as the transmission's mask has it, and
// the mask the rows give back. CGearsDialog binds its list to one of these.
#include "model/removed_gears_chooser.h"

#include <string>
#include <vector>

class CTransmission;

struct GEAR_ROW {
    int gear = 0; // 0-based forward gear
    int aux = 0;  // 0-based auxiliary ratio
    double ratio = 0.0;
    bool removed = false;
};

class CGearsValues {
public:
    // The combinations of the transmission; those the mask removes marked.
    void Set(const CTransmission& transmission, const RemovedGearMask& mask);
    // The whole mask the rows give: every bit not of a removed row is clear.
    RemovedGearMask GetMask() const;
    // "You must leave at least 5 gears" when fewer rows are kept than five,
    // or than all of them when there are fewer; else empty.
    std::string Check() const;
    // "<gear>\t<aux>\t<combined ratio>".
    std::string RowText(int row) const;

    std::vector<GEAR_ROW> rows;
};
