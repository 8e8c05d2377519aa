#pragma once
// The fixed coefficient tables of the vehicle model: the standard atmosphere the
// ambient correction works from, drive-axle efficiencies, tire rolling-resistance
// coefficients, road-surface factors, the drag coefficients the application
// dialog offers, the four accessory power curves, and the scalars that the fuel
// economy, the components and the route simulation read.
//
// The program has one object, reached through GetVehicleConstants(): the
// application creates it (all zero), fills it with Init once the data files have
// loaded, and only reads it from then on. Units are the internal ones (ft, inHg,
// deg F, mile/h, hp, r/min).
#include "model/power_curve.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

constexpr int ALTITUDE_POINTS = 33;  // 0 to 16000 ft in steps of 500 ft
constexpr int DRAG_COLUMNS = 12;     // tractor aerodynamic option columns
constexpr int DRAG_TRAILER_ROWS = 4; // 0 to 3 trailers
constexpr int ACCESSORY_CURVES = 4;

using DragRow = std::array<double, DRAG_COLUMNS>;
using DragBlock = std::array<DragRow, DRAG_TRAILER_ROWS>;

class CVehicleConstants {
public:
    // Scalars zero, no curves, tables empty until Init.
    CVehicleConstants();
    ~CVehicleConstants();
    CVehicleConstants(const CVehicleConstants&) = delete;
    CVehicleConstants& operator=(const CVehicleConstants&) = delete;

    // Fills every table and scalar and builds the four accessory curves with
    // their splines. The tables are fixed, so nothing can fail.
    void Init();
    // Deletes the accessory curves (at exit, before the object goes).
    void FreeAccessoryCurves();
    bool IsInitialised() const { return m_AccessoryCurve[0] != nullptr; }

    // Copies of the 33-point standard atmosphere: altitude (ft), barometric
    // pressure (inHg) and air temperature (deg F).
    std::vector<double> GetAltitudeTable() const;
    std::vector<double> CopyPressureTable() const;
    std::vector<double> CopyTemperatureTable() const;

    // Drive type 1 single .. 4 quad, speed count 1 or 2, speed 0 or 1. The
    // second speed of a one-speed axle is -1.0, and so is any combination
    // outside those ranges (no such axle speed).
    double GetAxleEfficiency(std::uint8_t driveType, std::uint8_t speedCount, std::uint8_t speed) const;
    // Tire types 0..4; lb per 1000 lb per mile/h, and lb per 1000 lb. Another
    // type has no coefficients: 0.
    double GetTireSpeedCoefficient(std::uint8_t tireType) const;
    double GetTireBaseCoefficient(std::uint8_t tireType) const;
    // The accessory power curve (hp over r/min) of a vehicle type with or
    // without air conditioning; null before Init.
    const CPowerCurve* GetAccessoryCurve(int vehicleType, bool airConditioning) const;
    // The drag coefficient the application dialog offers for an application,
    // vehicle type, trailer type, number of trailers and tractor option column;
    // valueIndex picks one of the car hauler's two values. A combination the
    // tables do not cover gives 0.
    double GetDragCoefficient(std::uint8_t appCode, std::uint8_t vehicleType, std::uint8_t trailerType,
                              std::uint8_t trailerCount, std::uint8_t column, int valueIndex) const;

    double m_HighwaySpeedLimit = 0.0; // mile/h: posted limits from here up may be exceeded
    double m_MaxSpeedStep = 0.0;      // mile/h per simulation step
    double m_GearTrialFraction = 0.0;
    double m_RetryTrialFraction = 0.0;
    double m_Tolerance = 0.0;
    double m_CruiseFuelFactor = 0.0;
    double m_SteadyFuelFactor = 0.0;
    double m_TransientFuelFactor = 0.0;
    std::array<double, 3> m_FanFactor{}; // fan power / engine power, by fan type 0..2
    double m_AuxBoxEfficiency = 0.0;
    std::array<double, 16> m_AxleEfficiency{};
    std::array<double, 5> m_TireSpeedCoeff{};
    std::array<double, 5> m_TireBaseCoeff{};
    std::array<double, ALTITUDE_POINTS> m_Altitude{};    // ft
    std::array<double, ALTITUDE_POINTS> m_Pressure{};    // inHg
    std::array<double, ALTITUDE_POINTS> m_Temperature{}; // deg F
    std::array<double, 15> m_VehicleTypeDrag{};
    // COE tractor with van, tanker, dump, log-hauler trailers, then the
    // conventional tractor with the same four.
    std::array<DragBlock, 8> m_TractorDrag{};
    DragRow m_UtilityDrag{};
    DragRow m_StakeDrag{};
    DragRow m_TowDrag{};
    DragRow m_FlatbedDrag{};
    DragRow m_FlatbedCoeDrag{};
    std::array<double, 2> m_CarHaulerDrag{};
    std::array<DragRow, 2> m_StraightDumpDrag{};
    DragRow m_StraightVanDrag{};
    std::array<DragRow, 2> m_StraightTankerDrag{};
    std::array<double, 8> m_SurfaceFactor{}; // by road surface code 0..7
    std::array<std::unique_ptr<CPowerCurve>, ACCESSORY_CURVES> m_AccessoryCurve;
    double m_RpmRiseLow = 0.0;      // r/min per second
    double m_RpmRiseMid = 0.0;      // r/min per second
    double m_MaxAcceleration = 0.0; // mile/h per second
    double m_BrakingDecel = 0.0;    // mile/h per second
};

// The program's constant tables once they are filled; where no program has
// installed filled ones (a headless tool, a test), a copy of its own filled by
// Init. The tables are fixed, so both give the same figures.
const CVehicleConstants& GetVehicleConstantsOrBuiltIn();
