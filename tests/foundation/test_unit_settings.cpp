/*
 * Checks what nine integer unit codes do to the values and labels shown to a user. A test sets the
 * codes, through SetPreset or by writing a field directly, then calls the factors, conversions or
 * labels that read them. Internal values are in the units of code 0, so the factors there are
 * exactly 1; the ToDisplay calls lead away from those units and the FromDisplay calls lead back.
 * The codes act independently, which lets a test change one field of a fresh object.
 */
#include "foundation/unit_settings.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <type_traits>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// Flattens the fields so that a preset can be compared as a whole; kEnglish and kMetric list their
// codes in this same order.
std::array<int, 9> codes(const CUnitSettings& u)
{
    return {u.AreaUnit,   u.EconomyUnit, u.PowerUnit,    u.SpeedUnit,      u.TorqueUnit,
            u.VolumeUnit, u.WeightUnit,  u.PressureUnit, u.TemperatureUnit};
}

constexpr std::array<int, 9> kEnglish{0, 0, 0, 0, 0, 0, 0, 0, 0};
// Economy (second) and volume (sixth) are 2 because code 1 in both means imperial gallons; the
// other metric codes are 1.
constexpr std::array<int, 9> kMetric{1, 2, 1, 1, 1, 2, 1, 1, 1};

// The user record copies the nine codes byte for byte, in field order.
static_assert(std::is_trivially_copyable_v<CUnitSettings> && std::is_standard_layout_v<CUnitSettings>);
// Nine 4-byte codes make 36 bytes, so padding or a tenth field stops the build here.
static_assert(sizeof(CUnitSettings) == 9 * sizeof(std::int32_t));
static_assert(offsetof(CUnitSettings, AreaUnit) == 0 && offsetof(CUnitSettings, TemperatureUnit) == 32);

} // namespace

TEST(UnitSettings, OnlyPresetOneIsMetric)
{
    EXPECT_EQ(codes(CUnitSettings()), kEnglish);
    // Preset 1 goes first so that the second call has something to undo: a preset that merely left
    // the codes alone would pass on a fresh object, whose codes are already 0.
    for (int preset : {0, 2, -1, 99})
        EXPECT_EQ(codes(CUnitSettings().SetPreset(1).SetPreset(preset)), kEnglish) << preset;
    EXPECT_EQ(codes(CUnitSettings().SetPreset(1)), kMetric);
}

TEST(UnitSettings, FactorsAreTheExactConstants)
{
    CUnitSettings english;
    CUnitSettings metric;
    metric.SetPreset(1);
    struct Case {
        const char* name;
        double (CUnitSettings::*factor)() const;
        double value;
    };
    const Case cases[] = {
        {"length", &CUnitSettings::GetLengthFactor, 0.3048},
        {"inch", &CUnitSettings::GetInchFactor, 2.54},
        {"inch to metre", &CUnitSettings::GetInchToMeterFactor, 0.0254},
        {"distance", &CUnitSettings::GetDistanceFactor, 1.609344},
        {"power", &CUnitSettings::GetPowerFactor, 0.7457},
        {"torque", &CUnitSettings::GetTorqueFactor, 1.35582},
        {"weight", &CUnitSettings::GetWeightFactor, 0.45359237},
        {"pressure", &CUnitSettings::GetPressureFactor, 3.377686796315},
        {"volume (litres)", &CUnitSettings::GetVolumeFactor, 3.78541},
    };
    // The factors are compared without tolerance, as they are fixed constants. The pointer to
    // member lets one row test both objects.
    for (const auto& c : cases) {
        EXPECT_EQ((english.*c.factor)(), 1.0) << c.name;
        EXPECT_EQ((metric.*c.factor)(), c.value) << c.name;
    }
    // Neither preset chooses imperial gallons, so the field is set by hand: 1 US gallon is
    // 0.8326737 imperial gallons.
    CUnitSettings imperial;
    imperial.VolumeUnit = 1;
    EXPECT_EQ(imperial.GetVolumeFactor(), 0.8326737);
    EXPECT_TRUE(metric.IsMetricLength());
    EXPECT_FALSE(english.IsMetricLength());
}

TEST(UnitSettings, EconomyForAllFourCodes)
{
    struct Case {
        int code;
        double mpg;
        double shown;
    };
    // Code 2 gives 10 * 1.609344 / 3.78541 = 4.2514 km/L and code 3 gives 235.2145 / 10 = 23.5214
    // L/100km. Below 0.000001 mpg, negatives included, code 3 returns 9999999.9 in place of the
    // division. At 0.000001 it divides, and the result is larger than that figure, so 9999999.9 is
    // no upper bound.
    const Case cases[] = {
        {0, 10.0, 10.0},
        {1, 10.0, 10.0 / 0.8326737},
        {2, 10.0, 4.251439077933434},
        {3, 10.0, 23.521447248071263},
        {3, 0.0, 9999999.9},
        {3, 0.0000009, 9999999.9},
        {3, -5.0, 9999999.9},
        {3, 0.000001, 235.21447248071263 / 0.000001},
        {5, 10.0, 10.0},
    };
    for (const auto& c : cases) {
        CUnitSettings u;
        u.EconomyUnit = c.code;
        EXPECT_DOUBLE_EQ(u.EconomyToDisplay(c.mpg), c.shown) << "code " << c.code << " mpg " << c.mpg;
    }
    // A written-out figure, since the table row repeats the division: multiplying by the factor
    // would give 8.33.
    CUnitSettings imperial;
    imperial.EconomyUnit = 1;
    EXPECT_NEAR(imperial.EconomyToDisplay(10.0), 12.009506, 1e-6);
}

// What the user typed comes back to the internal units: each economy code
// round-trips, L/100km of nothing is no economy, and speed and volume divide
// by their factors.
TEST(UnitSettings, EconomySpeedAndVolumeFromDisplay)
{
    // 6.5 mpg in code 3 is shown as 36.187 L/100km, and 235.2145 divided by that leads back to
    // 6.5.
    for (int code : {0, 1, 2, 3, 5}) {
        CUnitSettings u;
        u.EconomyUnit = code;
        EXPECT_NEAR(u.EconomyFromDisplay(u.EconomyToDisplay(6.5)), 6.5, 1e-12) << "code " << code;
    }
    CUnitSettings per100;
    per100.EconomyUnit = 3;
    EXPECT_EQ(per100.EconomyFromDisplay(0.0), 0.0);
    EXPECT_EQ(per100.EconomyFromDisplay(-1.0), 0.0);

    CUnitSettings metric;
    metric.SetPreset(1);
    EXPECT_DOUBLE_EQ(metric.SpeedFromDisplay(72.42048), 45.0);
    EXPECT_DOUBLE_EQ(metric.VolumeFromDisplay(3.78541), 1.0);
    CUnitSettings english;
    EXPECT_EQ(english.SpeedFromDisplay(45.0), 45.0);
    EXPECT_EQ(english.VolumeFromDisplay(0.6), 0.6);
}

TEST(UnitSettings, TemperatureRoundTrips)
{
    struct Case {
        int code;
        double shown;
    };
    // From 212 °F: (212 - 32) / 1.8 = 100, and 100 + 273.15 = 373.15. The tolerance takes up the
    // rounding in these steps.
    for (const Case c : {Case{0, 212.0}, Case{1, 100.0}, Case{2, 373.15}}) {
        CUnitSettings u;
        u.TemperatureUnit = c.code;
        EXPECT_NEAR(u.TemperatureToDisplay(212.0), c.shown, 1e-9) << c.code;
        EXPECT_NEAR(u.TemperatureFromDisplay(c.shown), 212.0, 1e-9) << c.code;
    }
}

TEST(UnitSettings, PowerAndSpeedConvertOnlyForTheirCode)
{
    CUnitSettings u;
    EXPECT_EQ(u.PowerToDisplay(400.0), 400.0);
    EXPECT_EQ(u.SpeedToDisplay(60.0), 60.0);
    u.PowerUnit = 1;
    u.SpeedUnit = 1;
    EXPECT_DOUBLE_EQ(u.PowerToDisplay(400.0), 298.28);
    EXPECT_DOUBLE_EQ(u.SpeedToDisplay(60.0), 96.56064);
}

TEST(UnitSettings, Labels)
{
    CUnitSettings english;
    CUnitSettings metric;
    metric.SetPreset(1);
    struct Case {
        std::string (CUnitSettings::*label)() const;
        const char* english;
        const char* metric;
    };
    const Case cases[] = {
        {&CUnitSettings::GetAreaLabel, "ft\u00b2", "m\u00b2"},
        {&CUnitSettings::GetLengthLabel, "ft", "m"},
        {&CUnitSettings::GetInchLabel, "in", "cm"},
        {&CUnitSettings::GetInchMeterLabel, "in", "m"},
        {&CUnitSettings::GetEconomyLabel, "mile/gal", "km/L"},
        {&CUnitSettings::GetPowerLabel, "hp", "kW"},
        {&CUnitSettings::GetSpeedLabel, "mile/h", "km/h"},
        {&CUnitSettings::GetDistanceLabel, "mile", "km"},
        {&CUnitSettings::GetShortDistanceLabel, "ft", "m"},
        {&CUnitSettings::GetTorqueLabel, "lb-ft", "Nm"},
        {&CUnitSettings::GetVolumeLabel, "gal", "L"},
        {&CUnitSettings::GetWeightLabel, "lb", "kg"},
        {&CUnitSettings::GetPressureLabel, "in. Hg", "kPa"},
        {&CUnitSettings::GetTemperatureLabel, "\u00b0F", "\u00b0C"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((english.*c.label)(), c.english);
        EXPECT_EQ((metric.*c.label)(), c.metric);
    }

    // Codes that neither preset sets, so the table above cannot reach their labels.
    CUnitSettings other;
    other.EconomyUnit = 1;
    other.VolumeUnit = 1;
    other.TemperatureUnit = 2;
    EXPECT_EQ(other.GetEconomyLabel(), "mile/igal");
    EXPECT_EQ(other.GetVolumeLabel(), "igal");
    EXPECT_EQ(other.GetTemperatureLabel(), "\u00b0K");
    other.EconomyUnit = 3;
    EXPECT_EQ(other.GetEconomyLabel(), "L/100km");

    // The short distance follows the speed choice, not the length choice.
    CUnitSettings mixed;
    // None of the nine codes is named for length: AreaUnit picks the length label, while SpeedUnit
    // is still 0 here.
    mixed.AreaUnit = 1;
    EXPECT_EQ(mixed.GetLengthLabel(), "m");
    EXPECT_EQ(mixed.GetShortDistanceLabel(), "ft");
}

// Each value lies outside the codes known for its field, such as 3 for volume, where 0 to 2 have a
// meaning. An unknown code acts like a factor of 1, so 50 degrees stays 50, and the label is
// empty.
TEST(UnitSettings, UnknownCodesConvertNothingAndHaveNoLabel)
{
    CUnitSettings u;
    u.AreaUnit = 7;
    u.EconomyUnit = 5;
    u.VolumeUnit = 3;
    u.TemperatureUnit = -1;
    u.PowerUnit = 2;
    EXPECT_EQ(u.GetLengthFactor(), 1.0);
    EXPECT_EQ(u.GetVolumeFactor(), 1.0);
    EXPECT_EQ(u.GetPowerFactor(), 1.0);
    EXPECT_EQ(u.EconomyToDisplay(7.5), 7.5);
    EXPECT_EQ(u.TemperatureToDisplay(50.0), 50.0);
    EXPECT_EQ(u.TemperatureFromDisplay(50.0), 50.0);
    EXPECT_EQ(u.GetAreaLabel(), "");
    EXPECT_EQ(u.GetEconomyLabel(), "");
    EXPECT_EQ(u.GetVolumeLabel(), "");
    EXPECT_EQ(u.GetTemperatureLabel(), "");
    EXPECT_EQ(u.GetPowerLabel(), "");
}

} // namespace TORVANE_UNITY_ID
} // namespace
