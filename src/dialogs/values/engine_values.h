#pragma once
// What the engine configuration dialog holds and decides, without any
// window: the speed limit in the user's speed unit with its accepted range,
// the torque limit carried through in the user's torque unit, and what Apply
// writes into the configuration's engine from the rating chosen.
// CEngineDialog binds its controls to one of these and to a CEngineSelect.
#include "foundation/unit_settings.h"

#include <cstdint>
#include <string>

class CEngine;
struct ENGINE_RATING_ENTRY;

class CEngineValues {
public:
    explicit CEngineValues(const CUnitSettings& units = {});

    // From the configuration's engine, into display units.
    void Set(const CEngine& engine);
    // Into the configuration's engine: the chosen rating's cruise flag,
    // model, id and rating type, no governor droop, and the speed limit.
    // Without a selection (the configuration's rating kept) the speed limit
    // alone.
    void Get(CEngine& engine, const ENGINE_RATING_ENTRY* selection) const;

    // The accepted speed limits in display units, both ends taken.
    double SpeedLimitLow() const;
    double SpeedLimitHigh() const;
    // How many characters the speed limit field takes.
    int SpeedLimitLength() const;
    // The speed limit typed: the prompt when refused (the held value stays),
    // empty when taken.
    std::string EnterSpeedLimit(const std::string& text);
    // "Please select an engine rating." without a rating; empty with one.
    static std::string CheckRating(std::uint16_t ratingId);

    CUnitSettings units;
    // The configuration's engine as the rating list names it: "VK14 2021 450@1800".
    std::string heldName;
    double speedLimit = 0.0; // display units
    std::uint16_t exemptGears = 0;
    std::uint16_t torqueLimit = 0; // display units, whole; 0 for no limit
};
