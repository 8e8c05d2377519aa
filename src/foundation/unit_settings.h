#pragma once
// The user's display units: nine codes, one per quantity, 0 being the US
// customary unit in which every calculation works. Values are converted only
// for display (multiply by a factor) and back on input (divide by it); economy
// and temperature are not proportional and have their own conversions.
// An unknown code behaves as "no conversion" with an empty label.
#include <cstdint>
#include <string>

class CUnitSettings {
public:
    CUnitSettings() = default;

    // Preset 1 is the metric set (m², km/L, kW, km/h, Nm, L, kg, kPa, °C);
    // anything else is English (all zero).
    CUnitSettings& SetPreset(int preset);

    double GetLengthFactor() const;      // ft -> m
    double GetInchFactor() const;        // in -> cm
    double GetInchToMeterFactor() const; // in -> m
    double GetDistanceFactor() const;    // mile -> km, mile/h -> km/h
    double GetPowerFactor() const;       // hp -> kW
    double GetTorqueFactor() const;      // lb-ft -> Nm
    double GetWeightFactor() const;      // lb -> kg
    double GetPressureFactor() const;    // in. Hg -> kPa
    double GetVolumeFactor() const;      // US gal -> imperial gal or L

    bool IsMetricLength() const { return AreaUnit == 1; }

    double PowerToDisplay(double hp) const;
    double SpeedToDisplay(double mph) const;
    // mile per US gallon to the economy unit; L/100km of (almost) zero economy is 9999999.9.
    double EconomyToDisplay(double mpg) const;
    // The inverses, from what the user typed back to mile/h (or mile), US
    // gallons and mile per US gallon. An L/100km at or below 0 has no economy
    // and gives 0.
    double SpeedFromDisplay(double shown) const;
    double VolumeFromDisplay(double shown) const;
    double EconomyFromDisplay(double shown) const;
    double TemperatureToDisplay(double degF) const;
    double TemperatureFromDisplay(double shown) const;

    std::string GetAreaLabel() const;
    std::string GetLengthLabel() const;
    std::string GetInchLabel() const;
    std::string GetInchMeterLabel() const;
    std::string GetEconomyLabel() const;
    std::string GetPowerLabel() const;
    std::string GetSpeedLabel() const;
    std::string GetDistanceLabel() const;
    std::string GetShortDistanceLabel() const;
    std::string GetTorqueLabel() const;
    std::string GetVolumeLabel() const;
    std::string GetWeightLabel() const;
    std::string GetPressureLabel() const;
    std::string GetTemperatureLabel() const;

    bool operator==(const CUnitSettings&) const = default;

    // In this order in memory and in the user record.
    std::int32_t AreaUnit = 0;
    std::int32_t EconomyUnit = 0;
    std::int32_t PowerUnit = 0;
    std::int32_t SpeedUnit = 0;
    std::int32_t TorqueUnit = 0;
    std::int32_t VolumeUnit = 0;
    std::int32_t WeightUnit = 0;
    std::int32_t PressureUnit = 0;
    std::int32_t TemperatureUnit = 0;
};
