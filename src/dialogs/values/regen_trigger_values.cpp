/*
 * Describes each regeneration setting by pointers to members of the settings, so the same few
 * functions can read, write or reset any of them. A table entry names its group and where its
 * default and current values lie; GetDefault and Current follow those pointers, and copyGroup
 * walks the table to reset one group and clear its edited flag. The values and flags all live in
 * fields, so a change made through a returned reference takes effect there at once.
 */
#include "dialogs/values/regen_trigger_values.h"

namespace {

using R = CRegenSettings;

// Each of the three builders sets one default and current pair and leaves the other pointers null;
// the lookups below choose by which pointer is set.
constexpr REGEN_FIELD single(const char* name, double R::*defaults, double R::*current)
{
    return {name, RegenGroup::Triggers, defaults, nullptr, current, nullptr, nullptr, nullptr, 0};
}

constexpr REGEN_FIELD ratio(const char* name, RegenGroup group, std::array<double, 3> R::*defaults,
                            std::array<double, 3> R::*current, int item)
{
    return {name, group, nullptr, defaults, nullptr, current, nullptr, nullptr, item};
}

constexpr REGEN_FIELD regen(const char* name, RegenGroup group, std::array<double, 2> R::*defaults,
                            std::array<double, 2> R::*current, int item)
{
    // The item picks the array element for both default and current: highwayGallons is element 1
    // of its arrays, highwayMinutes element 0.
    return {name, group, nullptr, nullptr, nullptr, nullptr, defaults, current, item};
}

// Ratios: time, distance, fuel; per regeneration: minutes, gallons.
const std::array<REGEN_FIELD, 13> FIELDS = {{
    single("triggerHours", &R::m_TriggerHours, &R::m_EditTriggerHours),
    single("triggerKg", &R::m_TriggerKg, &R::m_EditTriggerKg),
    single("triggerMiles", &R::m_TriggerMiles, &R::m_EditTriggerMiles),
    ratio("highwayFuel", RegenGroup::HighwayRatios, &R::m_HwyRatio, &R::m_EditHwyRatio, 2),
    ratio("highwayDistance", RegenGroup::HighwayRatios, &R::m_HwyRatio, &R::m_EditHwyRatio, 1),
    regen("highwayGallons", RegenGroup::HighwayRegen, &R::m_HwyRegen, &R::m_EditHwyRegen, 1),
    regen("highwayMinutes", RegenGroup::HighwayRegen, &R::m_HwyRegen, &R::m_EditHwyRegen, 0),
    ratio("highwayTime", RegenGroup::HighwayRatios, &R::m_HwyRatio, &R::m_EditHwyRatio, 0),
    ratio("urbanFuel", RegenGroup::UrbanRatios, &R::m_UrbanRatio, &R::m_EditUrbanRatio, 2),
    ratio("urbanDistance", RegenGroup::UrbanRatios, &R::m_UrbanRatio, &R::m_EditUrbanRatio, 1),
    ratio("urbanTime", RegenGroup::UrbanRatios, &R::m_UrbanRatio, &R::m_EditUrbanRatio, 0),
    regen("urbanGallons", RegenGroup::UrbanRegen, &R::m_UrbanRegen, &R::m_EditUrbanRegen, 1),
    regen("urbanMinutes", RegenGroup::UrbanRegen, &R::m_UrbanRegen, &R::m_EditUrbanRegen, 0),
}};

} // namespace

const std::array<REGEN_FIELD, 13>& RegenFields()
{
    return FIELDS;
}

double CRegenTriggerValues::GetDefault(const REGEN_FIELD& field) const
{
    const R& values = fields.values;
    if (field.defaultValue)
        return values.*field.defaultValue;
    if (field.defaultArray)
        return (values.*field.defaultArray)[static_cast<std::size_t>(field.item)];
    // An entry that is neither a single value nor a ratio is taken to be a regeneration array, so
    // that pointer must be set.
    return (values.*field.defaultRegen)[static_cast<std::size_t>(field.item)];
}

double CRegenTriggerValues::GetCurrent(const REGEN_FIELD& field) const
{
    // Shares the lookup with the writing version; the cast changes nothing, as the value is only
    // read and returned as a copy.
    return const_cast<CRegenTriggerValues*>(this)->Current(field);
}

// Writing through the reference does not set the group's edited flag; that takes a separate
// MarkEdited call.
double& CRegenTriggerValues::Current(const REGEN_FIELD& field)
{
    R& values = fields.values;
    if (field.currentValue)
        return values.*field.currentValue;
    if (field.currentArray)
        return (values.*field.currentArray)[static_cast<std::size_t>(field.item)];
    return (values.*field.currentRegen)[static_cast<std::size_t>(field.item)];
}

std::uint8_t& CRegenTriggerValues::Flag(RegenGroup group)
{
    R& values = fields.values;
    switch (group) {
    case RegenGroup::Triggers:
        return values.m_TriggersEdited;
    case RegenGroup::HighwayRatios:
        return values.m_HwyRatioEdited;
    case RegenGroup::HighwayRegen:
        return values.m_HwyRegenEdited;
    case RegenGroup::UrbanRatios:
        return values.m_UrbanRatioEdited;
    case RegenGroup::UrbanRegen:
        // Leaves the switch for the return below, so every path returns a flag.
        break;
    }
    return values.m_UrbanRegenEdited;
}

std::uint8_t CRegenTriggerValues::GetFlag(RegenGroup group) const
{
    return const_cast<CRegenTriggerValues*>(this)->Flag(group);
}

// Walks the whole table because a group's entries need not be adjacent: highwayTime comes after
// the two highway regeneration entries.
void CRegenTriggerValues::copyGroup(RegenGroup group)
{
    for (const REGEN_FIELD& field : FIELDS)
        if (field.group == group)
            Current(field) = GetDefault(field);
    Flag(group) = 0;
}

void CRegenTriggerValues::CopyTriggers()
{
    copyGroup(RegenGroup::Triggers);
}

// The highway settings form two groups with a flag each, so both are copied; the urban groups keep
// their values and flags.
void CRegenTriggerValues::CopyHighway()
{
    copyGroup(RegenGroup::HighwayRatios);
    copyGroup(RegenGroup::HighwayRegen);
}

void CRegenTriggerValues::CopyUrban()
{
    copyGroup(RegenGroup::UrbanRatios);
    copyGroup(RegenGroup::UrbanRegen);
}
