/*
 * Gives the regeneration settings in the simulation's units, choosing edited or default values at
 * each call. One flag covers all three triggers, while ratios and per-regeneration values have a
 * flag for each duty. The private lookups make that choice for the duty, and the getters supply
 * the position and convert units.
 */
#include "model/regen_settings.h"

#include "foundation/units.h"

namespace {

// Accumulator ratios and per-regeneration values by position.
constexpr std::size_t kTimeItem = 0;
constexpr std::size_t kDistanceItem = 1;
constexpr std::size_t kFuelItem = 2;
constexpr std::size_t kMinutesItem = 0;
constexpr std::size_t kGallonsItem = 1;

} // namespace

double CRegenSettings::GetTimeTrigger() const
{
    // 10 engine hours give 36000 s.
    return (m_TriggersEdited ? m_EditTriggerHours : m_TriggerHours) * SECONDS_PER_HOUR;
}

double CRegenSettings::GetDistanceTrigger() const
{
    return (m_TriggersEdited ? m_EditTriggerMiles : m_TriggerMiles) * FEET_PER_MILE;
}

double CRegenSettings::GetFuelTrigger() const
{
    // KG_PER_LB is kilograms in one pound, hence the division: 10 kg is about 22 lb.
    return (m_TriggersEdited ? m_EditTriggerKg : m_TriggerKg) / KG_PER_LB;
}

// item is not range-checked and must be 0..2.
double CRegenSettings::ratioOf(int duty, std::size_t item) const
{
    if (duty == DUTY_HIGHWAY)
        return (m_HwyRatioEdited ? m_EditHwyRatio : m_HwyRatio)[item];
    if (duty == DUTY_URBAN)
        return (m_UrbanRatioEdited ? m_EditUrbanRatio : m_UrbanRatio)[item];
    return 0.0;
}

// These arrays hold two values, so kFuelItem must not be passed here.
double CRegenSettings::regenOf(int duty, std::size_t item) const
{
    if (duty == DUTY_HIGHWAY)
        return (m_HwyRegenEdited ? m_EditHwyRegen : m_HwyRegen)[item];
    if (duty == DUTY_URBAN)
        return (m_UrbanRegenEdited ? m_EditUrbanRegen : m_UrbanRegen)[item];
    return 0.0;
}

double CRegenSettings::GetTimeAccumulatorRatio(int duty) const
{
    return ratioOf(duty, kTimeItem);
}

double CRegenSettings::GetDistanceAccumulatorRatio(int duty) const
{
    return ratioOf(duty, kDistanceItem);
}

double CRegenSettings::GetFuelAccumulatorRatio(int duty) const
{
    return ratioOf(duty, kFuelItem);
}

double CRegenSettings::GetRegenDuration(int duty) const
{
    return regenOf(duty, kMinutesItem) * SECONDS_PER_MINUTE;
}

double CRegenSettings::GetRegenFuelDose(int duty, double fuelDensity) const
{
    // 0.5 gal at 7 lb/gal gives 3.5 lb.
    return regenOf(duty, kGallonsItem) * fuelDensity;
}
