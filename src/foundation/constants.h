#pragma once
// Names and tolerances shared across the program, fixed before the program runs.
#include <string>

// Default components of a new configuration.
extern const std::string DEFAULT_AXLE_MANUFACTURER;
extern const std::string DEFAULT_ENGINE_MODEL;
extern const std::string DEFAULT_TIRE_SIZE;
extern const std::string DEFAULT_TRANSMISSION_MANUFACTURER;
extern const std::string DEFAULT_TRANSMISSION_MODEL;

// The maker's own axles.
extern const std::string HOUSE_AXLE_MANUFACTURER;
extern const std::string HOUSE_AXLE_MANUFACTURER_ALT;

// The key that means "no record".
extern const std::string KEY_NONE;

// Thresholds below which a quantity counts as zero; each reader picks its own
// comparison.
extern const double EPSILON_E7;
extern const double EPSILON_E8;
extern const double EPSILON_E9;
extern const double EPSILON_E10;
extern const double EPSILON_E11;
extern const double EPSILON_E12;
extern const double EPSILON_E13;
extern const double EPSILON_E14;
extern const double EPSILON_E15;
extern const double EPSILON_E16;

extern const std::string RUN_TIME_ERROR_TEXT;

// True once CDoubleArray can be created by name from an archive.
extern const bool g_DoubleArrayRegistered;

// An axle manufacturer is the maker's own when it equals HOUSE_AXLE_MANUFACTURER
// or begins with HOUSE_AXLE_MANUFACTURER_ALT (case matters in both).
bool IsHouseAxleManufacturer(const std::string& manufacturer);

// An advanced fuel map is absent when its name is empty or KEY_NONE in any case.
bool IsNoneKey(const std::string& name);
