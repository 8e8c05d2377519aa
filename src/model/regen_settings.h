#pragma once
// A configuration's aftertreatment regeneration settings: the default values
// the configuration document fills from the regeneration tables for the
// current application and engine, the values the user edited in the
// regeneration editor, and the flags that say which apply. A plain value,
// copied and compared whole; in no stream.
//
// Stored units: triggers in engine hours, miles and kg of fuel burned;
// accumulator ratios (time, distance, fuel) without a unit; per regeneration
// minutes and US gallons of dosed fuel. The getters give seconds, feet and
// pounds. Duty DUTY_HIGHWAY or DUTY_URBAN; any other duty gives 0.
#include <array>
#include <cstddef>
#include <cstdint>

// The duty argument of the regeneration getters.
constexpr int DUTY_HIGHWAY = 0;
constexpr int DUTY_URBAN = 100;

struct CRegenSettings {
    // The edited value when its group's flag is set, else the default.
    double GetTimeTrigger() const;     // s
    double GetDistanceTrigger() const; // ft
    double GetFuelTrigger() const;     // lb
    double GetTimeAccumulatorRatio(int duty) const;
    double GetDistanceAccumulatorRatio(int duty) const;
    double GetFuelAccumulatorRatio(int duty) const;
    double GetRegenDuration(int duty) const; // s
    // lb, the dosed gallons weighed with the engine's fuel density (lb/gal).
    double GetRegenFuelDose(int duty, double fuelDensity) const;

    bool operator==(const CRegenSettings&) const = default;

    double m_TriggerHours = 0.0;
    double m_TriggerMiles = 0.0;
    double m_TriggerKg = 0.0;
    double m_EditTriggerHours = 0.0;
    double m_EditTriggerMiles = 0.0;
    double m_EditTriggerKg = 0.0;
    std::uint8_t m_TriggersEdited = 0;
    std::array<double, 3> m_EditHwyRatio{};
    std::array<double, 3> m_EditUrbanRatio{};
    std::array<double, 3> m_HwyRatio{};
    std::array<double, 3> m_UrbanRatio{};
    std::uint8_t m_HwyRatioEdited = 0;
    std::uint8_t m_UrbanRatioEdited = 0;
    // The defaults were loaded for the current application and engine: a run
    // simulates regeneration only then.
    std::uint8_t m_RegenDataLoaded = 0;
    std::uint8_t m_SimulateRegen = 1; // cleared by the batch tests
    std::array<double, 2> m_EditHwyRegen{};
    std::array<double, 2> m_EditUrbanRegen{};
    std::array<double, 2> m_HwyRegen{};
    std::array<double, 2> m_UrbanRegen{};
    std::uint8_t m_HwyRegenEdited = 0;
    std::uint8_t m_UrbanRegenEdited = 0;

private:
    double ratioOf(int duty, std::size_t item) const;
    double regenOf(int duty, std::size_t item) const;
};
