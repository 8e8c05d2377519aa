/*
 * Converts values between the US customary units of the calculations and the units the user's
 * codes select, and supplies the matching labels. Proportional quantities go through a factor that
 * is multiplied in for display and divided out on input, while economy and temperature have
 * formulas of their own. Each label is picked by using the code as an index, so the order of ids
 * in a list must agree with the codes that the conversions test. Some codes serve several
 * quantities: AreaUnit also governs lengths and inches, and SpeedUnit also governs distances.
 */
#include "foundation/unit_settings.h"

#include "foundation/string_ids.h"
#include "foundation/string_table.h"
#include "foundation/units.h"

#include <initializer_list>

namespace {

constexpr double kKmPerLitreFactor = 0.4251439077933434;     // KM_PER_MILE / LITRES_PER_US_GALLON
constexpr double kLitresPer100KmFactor = 235.21447248071263; // 100 * LITRES_PER_US_GALLON / KM_PER_MILE
constexpr double kNoEconomy = 9999999.9;

// Only code 1 converts; 0 and unknown codes give 1.0, which leaves a value unchanged and is
// harmless to divide by.
double factorFor(std::int32_t code, double metric)
{
    return code == 1 ? metric : 1.0;
}

// The label of code from the ids listed per code; an unknown code gives "".
std::string labelFor(std::int32_t code, std::initializer_list<unsigned> ids)
{
    // A code equal to the number of ids is already out of range: with two ids, code 2 gives "".
    if (code < 0 || static_cast<std::size_t>(code) >= ids.size())
        return {};
    return LoadStringOrEmpty(*(ids.begin() + code));
}

} // namespace

CUnitSettings& CUnitSettings::SetPreset(int preset)
{
    // Metric is code 1 except for economy and volume, where 1 is the imperial gallon unit and the
    // metric one is 2.
    const bool metric = preset == 1;
    AreaUnit = metric ? 1 : 0;
    EconomyUnit = metric ? 2 : 0;
    PowerUnit = metric ? 1 : 0;
    SpeedUnit = metric ? 1 : 0;
    TorqueUnit = metric ? 1 : 0;
    VolumeUnit = metric ? 2 : 0;
    WeightUnit = metric ? 1 : 0;
    PressureUnit = metric ? 1 : 0;
    TemperatureUnit = metric ? 1 : 0;
    return *this;
}

double CUnitSettings::GetLengthFactor() const
{
    // This is a factor for lengths, so an area needs it twice: 10 square feet are 10 x 0.3048 x
    // 0.3048, about 0.929 square metres.
    return factorFor(AreaUnit, METRES_PER_FOOT);
}
double CUnitSettings::GetInchFactor() const
{
    return factorFor(AreaUnit, CENTIMETRES_PER_INCH);
}
double CUnitSettings::GetInchToMeterFactor() const
{
    // Pairs with GetInchMeterLabel, as GetInchFactor does with GetInchLabel; mixing the pairs
    // would put a metric figure out by 100.
    return factorFor(AreaUnit, METRES_PER_INCH);
}
double CUnitSettings::GetDistanceFactor() const
{
    return factorFor(SpeedUnit, KM_PER_MILE);
}
double CUnitSettings::GetPowerFactor() const
{
    return factorFor(PowerUnit, KW_PER_HP);
}
double CUnitSettings::GetTorqueFactor() const
{
    return factorFor(TorqueUnit, NM_PER_LB_FT);
}
double CUnitSettings::GetWeightFactor() const
{
    return factorFor(WeightUnit, KG_PER_LB);
}
double CUnitSettings::GetPressureFactor() const
{
    return factorFor(PressureUnit, KPA_PER_IN_HG);
}

double CUnitSettings::GetVolumeFactor() const
{
    // 10 US gallons become 8.326737 imperial gallons under code 1 and 37.8541 litres under code 2.
    if (VolumeUnit == 1)
        return IMPERIAL_PER_US_GALLON;
    if (VolumeUnit == 2)
        return LITRES_PER_US_GALLON;
    return 1.0;
}

double CUnitSettings::PowerToDisplay(double hp) const
{
    return hp * GetPowerFactor();
}

double CUnitSettings::SpeedToDisplay(double mph) const
{
    return mph * GetDistanceFactor();
}

double CUnitSettings::EconomyToDisplay(double mpg) const
{
    switch (EconomyUnit) {
    case 1:
        // Divided, although a volume is multiplied by the same constant: the imperial gallon is
        // larger, so 30 miles per US gallon are about 36.03 per imperial gallon.
        return mpg / IMPERIAL_PER_US_GALLON;
    case 2:
        return mpg * kKmPerLitreFactor;
    case 3:
        // A reciprocal, so a higher figure means poorer economy: 20 mpg gives about 11.76. The
        // threshold catches zero and negative values before the division.
        return mpg < 0.000001 ? kNoEconomy : kLitresPer100KmFactor / mpg;
    default:
        return mpg;
    }
}

double CUnitSettings::SpeedFromDisplay(double shown) const
{
    return shown / GetDistanceFactor();
}

double CUnitSettings::VolumeFromDisplay(double shown) const
{
    return shown / GetVolumeFactor();
}

double CUnitSettings::EconomyFromDisplay(double shown) const
{
    switch (EconomyUnit) {
    case 1:
        return shown * IMPERIAL_PER_US_GALLON;
    case 2:
        return shown / kKmPerLitreFactor;
    case 3:
        return shown <= 0.0 ? 0.0 : kLitresPer100KmFactor / shown;
    default:
        return shown;
    }
}

double CUnitSettings::TemperatureToDisplay(double degF) const
{
    // The offset comes off before scaling: 212 gives 180 x 5 / 9 = 100 °C, or 373.15 under code 2.
    if (TemperatureUnit == 1)
        return (degF - 32.0) * 5.0 / 9.0;
    if (TemperatureUnit == 2)
        return (degF - 32.0) * 5.0 / 9.0 + 273.15;
    return degF;
}

double CUnitSettings::TemperatureFromDisplay(double shown) const
{
    // Undoes TemperatureToDisplay in reverse order, scaling first and adding 32 last: 100 °C gives
    // 180 + 32 = 212.
    if (TemperatureUnit == 1)
        return shown * 9.0 / 5.0 + 32.0;
    if (TemperatureUnit == 2)
        return (shown - 273.15) * 9.0 / 5.0 + 32.0;
    return shown;
}

std::string CUnitSettings::GetAreaLabel() const
{
    return labelFor(AreaUnit, {IDS_UNIT_SQUARE_FT, IDS_UNIT_SQUARE_M});
}
std::string CUnitSettings::GetLengthLabel() const
{
    return labelFor(AreaUnit, {IDS_UNIT_FT, IDS_UNIT_M});
}
std::string CUnitSettings::GetInchLabel() const
{
    return labelFor(AreaUnit, {IDS_UNIT_IN, IDS_UNIT_CM});
}
std::string CUnitSettings::GetInchMeterLabel() const
{
    return labelFor(AreaUnit, {IDS_UNIT_IN, IDS_UNIT_M});
}
std::string CUnitSettings::GetEconomyLabel() const
{
    // The ids stand in the order of the cases in EconomyToDisplay and EconomyFromDisplay; a new
    // unit has to be added in all three.
    return labelFor(EconomyUnit,
                    {IDS_UNIT_MILE_PER_GAL, IDS_UNIT_MILE_PER_IGAL, IDS_UNIT_KM_PER_L, IDS_UNIT_L_PER_100KM});
}
std::string CUnitSettings::GetPowerLabel() const
{
    return labelFor(PowerUnit, {IDS_UNIT_HP, IDS_UNIT_KW});
}
std::string CUnitSettings::GetSpeedLabel() const
{
    return labelFor(SpeedUnit, {IDS_UNIT_MILE_PER_H, IDS_UNIT_KM_PER_H});
}
std::string CUnitSettings::GetDistanceLabel() const
{
    return labelFor(SpeedUnit, {IDS_UNIT_MILE, IDS_UNIT_KM});
}
std::string CUnitSettings::GetShortDistanceLabel() const
{
    // Follows SpeedUnit, whereas GetLengthLabel follows AreaUnit, so the two can name different
    // units when those codes differ.
    return labelFor(SpeedUnit, {IDS_UNIT_FT, IDS_UNIT_M});
}
std::string CUnitSettings::GetTorqueLabel() const
{
    return labelFor(TorqueUnit, {IDS_UNIT_LB_FT, IDS_UNIT_NM});
}
std::string CUnitSettings::GetVolumeLabel() const
{
    return labelFor(VolumeUnit, {IDS_UNIT_GAL, IDS_UNIT_IGAL, IDS_UNIT_L});
}
std::string CUnitSettings::GetWeightLabel() const
{
    return labelFor(WeightUnit, {IDS_UNIT_LB, IDS_UNIT_KG});
}
std::string CUnitSettings::GetPressureLabel() const
{
    return labelFor(PressureUnit, {IDS_UNIT_IN_HG, IDS_UNIT_KPA});
}
std::string CUnitSettings::GetTemperatureLabel() const
{
    return labelFor(TemperatureUnit, {IDS_UNIT_DEG_F, IDS_UNIT_DEG_C, IDS_UNIT_DEG_K});
}
