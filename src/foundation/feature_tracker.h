#pragma once
// Counts, per user, how often each of 28 program features is used, for later
// inspection; the program shows the counts nowhere and gates nothing on them.
// The counts live in the settings, one key per feature below
// "Software\Varnholt Derovu Corporation\Torvane\Features" (text 61408), each
// with the values "Active", "Count", "Accessed", "Installed" and "Reset" as
// whole numbers 0 to 4294967295 (the times in seconds since 1970, the low 32
// bits). A feature is counted only while its Active value is 1.
//
// Any failure (a value missing or not such a number, settings that cannot be
// written) disables the tracker silently until the next Init: it then neither
// reads nor writes. A feature key that lacks a value is not repaired.
#include <array>
#include <cstdint>
#include <string>

class CSettingsStore;

// The tracked features, by index.
enum FEATURE_INDEX : int {
    FEATURE_CONFIG_AND_ROUTE_TESTS = 0,
    FEATURE_SIMULATION = 1,
    FEATURE_DYNAMOMETER = 2,
    FEATURE_CUSTOMER_DATA = 3,
    FEATURE_SPEC_WIZARD = 4,
    FEATURE_RATIO_CALCULATOR = 5,
    FEATURE_AXLE_COMPARISON = 6,
    FEATURE_IDLEWISE_CALC = 7,
    FEATURE_USER_SHIFT_SCHEDULE = 8,
    FEATURE_BRIDGE_LAW_CALCULATOR = 9,
    FEATURE_PERFORMANCE_CURVE_PLOTS = 10,
    FEATURE_ENGINE_DATA_EDITOR = 11,
    FEATURE_AXLE_DATA_EDITOR = 12,
    FEATURE_TIRE_DATA_EDITOR = 13,
    FEATURE_FUEL_MAP_EDITOR = 14,
    FEATURE_FUEL_MAP_PLOTS = 15,
    FEATURE_ENVIRONMENTAL_CONDITIONS = 16,
    FEATURE_CONVERT_ROUTE_FILES = 17,
    FEATURE_ROUTE_EDITOR = 18,
    FEATURE_LOGIN_SALES = 19,
    FEATURE_LOGIN_ENGG = 20,
    FEATURE_LOGIN_ADMIN = 21,
    FEATURE_HELP_PROGRAM = 22,
    FEATURE_HELP_TECHNICAL = 23,
    FEATURE_SAVE_PERFORMANCE_COMP = 24,
    FEATURE_SAVE_SIMULATION_COMP = 25,
    FEATURE_AFTER_TREATMENT = 26,
    FEATURE_GEARING_RECOMMENDATION = 27,
};

// One tracked feature as read from, or written to, its settings key.
class CFeature {
public:
    CFeature() = default;
    virtual ~CFeature() = default;

    int m_Id = -1;
    std::string m_Name; // the name of its settings key
    bool m_Active = false;
    int m_Count = 0;
    std::int64_t m_Reset = 0;     // last reset of the count (only ever its creation)
    std::int64_t m_Accessed = 0;  // last use
    std::int64_t m_Installed = 0; // creation of its key
};

class CFeatureTracker {
public:
    static constexpr int FEATURE_COUNT = 28;

    // No root path, not disabled, 28 features in their initial state.
    explicit CFeatureTracker(CSettingsStore& settings);
    virtual ~CFeatureTracker();
    CFeatureTracker(const CFeatureTracker&) = delete;
    CFeatureTracker& operator=(const CFeatureTracker&) = delete;

    // Names the features and reads each from its key, creating the keys that
    // are missing (Active, Count 0, the three times now). All of it is
    // written at once at the end; a failure disables the tracker.
    void Init();
    // Counts one use of an active feature: Count + 1, Accessed now, written
    // at once. Nothing when disabled or the feature is not active.
    void UseFeature(int index);

    // The per-feature steps of Init; nothing when disabled.
    void ReadFeature(CFeature& feature);
    void CreateFeatureKey(CFeature& feature);

    bool IsDisabled() const { return m_Disabled; }
    const std::string& GetRootPath() const { return m_RootPath; }
    const CFeature& GetFeature(int index) const { return m_Features.at(static_cast<std::size_t>(index)); }

private:
    std::string featureKey(const CFeature& feature) const;

    CSettingsStore& m_Settings;
    std::string m_RootPath;
    bool m_Disabled = false;
    std::array<CFeature, FEATURE_COUNT> m_Features;
};
