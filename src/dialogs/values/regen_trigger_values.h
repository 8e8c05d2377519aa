#pragma once
// The Regeneration Editor's values, without any window: the configuration's
// texts, the default and current value of each of the thirteen settings, and
// the five flags that mark a group as edited by the user. The copy
// operations bring a group's defaults back and clear its flags.
#include "dialogs/values/field_checks.h"
#include "documents/component_editors.h"

#include <array>
#include <cstdint>

enum class RegenGroup : int { Triggers, HighwayRatios, HighwayRegen, UrbanRatios, UrbanRegen };

// One setting: the field's object name in the form, and its group.
struct REGEN_FIELD {
    const char* current; // the current value's field; its default's is current + "Default"
    RegenGroup group;
    double CRegenSettings::*defaultValue;
    std::array<double, 3> CRegenSettings::*defaultArray;
    double CRegenSettings::*currentValue;
    std::array<double, 3> CRegenSettings::*currentArray;
    std::array<double, 2> CRegenSettings::*defaultRegen;
    std::array<double, 2> CRegenSettings::*currentRegen;
    int item;
};

// The thirteen settings in the order the dialog checks their current values.
const std::array<REGEN_FIELD, 13>& RegenFields();

// The largest value a setting takes (the largest single-precision number),
// and the digits a range prompt tells it with: a float's.
inline constexpr double REGEN_VALUE_MOST = 3.4028234663852886e38;
inline constexpr int REGEN_VALUE_DIGITS = FLOAT_FIELD_DIGITS;

class CRegenTriggerValues {
public:
    REGEN_EDITOR_FIELDS fields;

    double GetDefault(const REGEN_FIELD& field) const;
    double GetCurrent(const REGEN_FIELD& field) const;
    double& Current(const REGEN_FIELD& field);

    std::uint8_t& Flag(RegenGroup group);
    std::uint8_t GetFlag(RegenGroup group) const;

    // The user changed a value of the group.
    void MarkEdited(RegenGroup group) { Flag(group) = 1; }
    // ">>": the group's defaults become its current values; flags cleared.
    void CopyTriggers();
    void CopyHighway();
    void CopyUrban();

private:
    void copyGroup(RegenGroup group);
};
