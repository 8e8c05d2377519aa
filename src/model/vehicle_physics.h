#pragma once
// The physics of one vehicle over its components: road load, the engine power
// available, accessories and fan, the flow of power from the engine to the
// wheels and back, speed and r/min in a step, the effective weight,
// acceleration and the speed lost in a shift. A view: it holds its components
// by reference and computes from their values of the moment, so a
// configuration owns one over its own components for its whole life.
//
// Units (internal): speed mile/h; acceleration mile/h per second; force and
// weight lb; power hp; torque lb-ft; engine, shaft and turbine speeds r/min;
// grade percent; tire radius in; tire size revolutions per mile.
//
// A gear is a combined gear step of the transmission: a direction and a
// 0-based step index that must name a step of that direction's list. The
// cruise flag selects the engine's cruise rating where one is loaded.
// Divisors that come near zero go through the calculation-error guard
// (calculation_guard.h) with the codes given.
#include "model/direction.h"

#include <cstdint>

class CAccessories;
class CApplication;
class CAxles;
class CDrivelineData;
class CEngine;
class CTires;
class CTransmission;

// The axle speed a step runs on: 0 with an auxiliary box or a one-speed axle,
// else the step's own axle speed (the step list is sorted by total ratio, so
// the position in it does not tell the axle speed).
std::uint8_t GetAxleSpeedIndex(const CTransmission& transmission, const CAxles& axles, bool forward,
                               std::uint8_t step);

class CVehiclePhysics {
public:
    CVehiclePhysics(const CApplication& application, const CAxles& axles, const CAccessories& accessories,
                    const CEngine& engine, const CTires& tires, const CTransmission& transmission,
                    const CDrivelineData& driveline)
        : m_Application(application), m_Axles(axles), m_Accessories(accessories), m_Engine(engine),
          m_Tires(tires), m_Transmission(transmission), m_Driveline(driveline)
    {
    }

    const CApplication& GetApplication() const { return m_Application; }
    const CAxles& GetAxles() const { return m_Axles; }
    const CEngine& GetEngine() const { return m_Engine; }
    const CTires& GetTires() const { return m_Tires; }
    const CTransmission& GetTransmission() const { return m_Transmission; }
    const CDrivelineData& GetDriveline() const { return m_Driveline; }

    // The engine's idle r/min for the application's vehicle type.
    double GetIdleRpm() const;
    // Tire revolutions per mile.
    double GetRevsPerMile() const;

    // --- Effective weight --------------------------------------------------------
    // Weight plus the rotating inertia of engine and tires for a total
    // reduction; guard 13 on the loaded radius.
    double CalcEffectiveWeight(double weight, double totalReduction) const;

    // --- Road load ---------------------------------------------------------------
    double GetRollingForce(double speed) const;
    double GetRollingPower(double speed) const;
    double GetAeroPower(double speed) const;
    // 0 at speeds up to 1e-7 mile/h.
    double GetAeroDragForce(double speed) const;
    // Grade and rolling force with the caller's weight and surface factor,
    // with this vehicle's aerodynamics and tires.
    double GetRoadLoadForce(double speed, double weight, double grade, double surface) const;
    // Height (ft) x width (in) / 12, sq ft.
    double GetFrontalArea() const;

    // --- Engine, accessories and fan --------------------------------------------
    // Full-load power: the torque-limited curve while the limit is in force
    // and there are more forward steps than exempt gears; with cruise set, at
    // most two forward steps and a cruise rating, the power at the cruise
    // rating's peak-torque r/min whatever rpm is asked; else the engine's.
    double GetEnginePower(double rpm, bool cruise) const;
    double GetAccessoryPower(double rpm) const;
    // The fan's power at the governed r/min scaled by the cube of rpm / governed.
    double GetFanPower(double rpm, bool cruise) const;

    // --- Power flow --------------------------------------------------------------
    // hp at the transmission input.
    double GetNetPower(double rpm, bool lockup, bool cruise) const;
    double GetWheelPower(double speed, double rpm, Direction direction, std::uint8_t step, bool cruise) const;
    double GetReservePower(double speed, double rpm, Direction direction, std::uint8_t step,
                           bool cruise) const;
    // For automatics; 0 below an engine speed of the double epsilon.
    double GetTractiveForce(double speed, double rpm, Direction direction, std::uint8_t step,
                            bool cruise) const;
    double GetNetForce(double speed, double rpm, Direction direction, std::uint8_t step, bool cruise) const;
    double GetTractiveForceFromTorque(double shaftTorque, double shaftRpm, Direction direction,
                                      std::uint8_t step) const;
    double GetTorqueForTractiveForce(double force, double shaftRpm, Direction direction,
                                     std::uint8_t step) const;
    // Shaft torque for an engine power; torque 0 when the shaft r/min is not above 0.
    void GetTorqueForEnginePower(double power, double engineRpm, Direction direction, std::uint8_t step,
                                 bool cruise, double& torque, double& shaftRpm) const;
    void GetEnginePowerForTorque(double shaftTorque, double shaftRpm, Direction direction, std::uint8_t step,
                                 bool cruise, double& power, double& engineRpm) const;
    // The engine power that holds the speed on a level road in the step.
    double GetRequiredEnginePower(double rpm, double speed, Direction direction, std::uint8_t step,
                                  bool cruise) const;

    // --- Speed and r/min ---------------------------------------------------------
    double GetEngineRpmAtSpeed(double speed, Direction direction, std::uint8_t step) const;
    double GetSpeedAtEngineRpm(double rpm, Direction direction, std::uint8_t step) const;
    double GetShaftRpmAtSpeed(double speed, Direction direction, std::uint8_t step) const;
    double GetSpeedAtShaftRpm(double rpm, Direction direction, std::uint8_t step) const;
    // The first engine r/min of the converter match.
    double GetConverterStallRpm() const;

    // --- Weight, acceleration, shift ---------------------------------------------
    int GetTireCount() const;
    double GetEffectiveWeight(double weight, Direction direction, std::uint8_t step) const;
    // mile/h per second from a reserve power (from the net force in a
    // converter step) on the gross weight.
    double GetAcceleration(double reservePower, double speed, double rpm, Direction direction,
                           std::uint8_t step) const;
    void GetTorqueForAcceleration(double acceleration, double speed, double weight, double effectiveWeight,
                                  Direction direction, std::uint8_t step, double grade, double surface,
                                  double& shaftTorque, double& shaftRpm) const;
    void GetAccelerationFromTorque(double shaftTorque, double shaftRpm, double weight, double effectiveWeight,
                                   Direction direction, std::uint8_t step, double grade, double surface,
                                   double& speed, double& acceleration) const;
    // The speed left after the power (the road load during the shift) has been
    // drawn from the kinetic energy for the shift time of forward step s; 0
    // when the shift takes more than the vehicle has (guard 16 on the weight).
    double GetSpeedAfterShift(double speed, double power, std::uint8_t step) const;

private:
    double axleRatio(Direction direction, std::uint8_t step) const;
    double axleEfficiency(Direction direction, std::uint8_t step) const;
    bool isLockup(Direction direction, std::uint8_t step) const;

    const CApplication& m_Application;
    const CAxles& m_Axles;
    const CAccessories& m_Accessories;
    const CEngine& m_Engine;
    const CTires& m_Tires;
    const CTransmission& m_Transmission;
    const CDrivelineData& m_Driveline;
};
