#pragma once
// One vehicle configuration: one of each component (application, axles,
// accessories, engine, tires, transmission, driveline record), a status per
// component, the regeneration settings the route simulation uses, and the
// advisory notes. A configuration document owns one and stores it as the
// "Status" stream plus one stream per component (component_streams.h).
//
// The configuration is where every result, the simulation, the notes and the
// converter match find the vehicle: its physics (vehicle_physics.h),
// gradeability and startability (gradeability.h), economy (fuel_economy.h)
// and the simulation's steps (operating_point.h) are their own classes over
// its components, its checks (compatibility_checks.h) and texts
// (summary_texts.h) free functions over it; the members of the same names
// here pass the call on.
//
// A value: a copy shares nothing writable with its source (its notes are
// computed afresh for the copy; the status observer is not copied).
#include "datafiles/driveline_data.h"
#include "foundation/hresult.h"
#include "model/accessories.h"
#include "model/application.h"
#include "model/axles.h"
#include "model/compatibility_checks.h"
#include "model/component_streams.h"
#include "model/config_warnings.h"
#include "model/engine.h"
#include "model/fuel_economy.h"
#include "model/gradeability.h"
#include "model/operating_point.h"
#include "model/regen_settings.h"
#include "model/summary_texts.h"
#include "model/tires.h"
#include "model/transmission.h"
#include "model/transmission_context.h"
#include "model/vehicle_physics.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CConfigStatusObserver;
class CStorageHelper;
struct CConfigTables;

// Component indexes: of the statuses, of CheckCompatibility and of the marks.
enum ConfigComponent : int {
    COMPONENT_APPLICATION = 0,
    COMPONENT_ENGINE = 1,
    COMPONENT_TRANSMISSION = 2,
    COMPONENT_DRIVELINE = 3,
    COMPONENT_TIRES = 4,
    COMPONENT_AXLES = 5,
    COMPONENT_ACCESSORIES = 6,
};
constexpr int CONFIG_COMPONENT_COUNT = 7;

// Status values; any other value read from a document is kept as read.
constexpr std::int32_t STATUS_NOT_SET = 0;
constexpr std::int32_t STATUS_SET = 1;
constexpr std::int32_t STATUS_FLAGGED = 2; // set, but incompatible or failed

// The program-wide advisory-notes switch, initially on: while it is off no
// configuration (new or copied) carries notes. The batch tests turn it off.
bool IsConfigWarningsEnabled();
void EnableConfigWarnings(bool value);

class CConfig : public CTransmissionContext {
public:
    // Default components, all statuses 0, regeneration values 0 with
    // m_SimulateRegen 1, notes when the switch is on.
    CConfig();
    // A deep copy of statuses, components, driveline and regeneration block,
    // with notes computed for the copy when the switch is on; then the engine
    // and transmission check with a refreshing rebuild, which may change the
    // copy's statuses (and show its message).
    CConfig(const CConfig& source);
    CConfig& operator=(const CConfig&) = delete;
    ~CConfig() override;

    // --- Status ----------------------------------------------------------------
    std::int32_t GetStatus(int index) const { return m_Status.at(static_cast<std::size_t>(index)); }
    // Stores the status and tells the observer, if one is set.
    void SetStatus(int index, std::int32_t value);
    // All statuses 0, then accessories 1 (a new document); the observer is not told.
    void ResetStatus();
    bool IsComplete() const;
    // Who is told of status changes (not owned; null for none). Not copied.
    void SetStatusObserver(CConfigStatusObserver* observer) { m_StatusObserver = observer; }
    CConfigStatusObserver* GetStatusObserver() const { return m_StatusObserver; }

    // --- Components ------------------------------------------------------------
    // Changed in place through the references; the setters replace one whole.
    CApplication& GetApplication() { return m_Application; }
    const CApplication& GetApplication() const { return m_Application; }
    void SetApplication(CApplication application) { m_Application = std::move(application); }
    CAxles& GetAxles() { return m_Axles; } // the const form is the transmission context's
    CAccessories& GetAccessories() { return m_Accessories; }
    const CAccessories& GetAccessories() const { return m_Accessories; }
    CEngine& GetEngine() { return m_Engine; }
    const CEngine& GetEngine() const { return m_Engine; }
    void SetEngine(CEngine engine) { m_Engine = std::move(engine); }
    CTires& GetTires() { return m_Tires; }
    const CTires& GetTires() const { return m_Tires; }
    CTransmission& GetTransmission() { return m_Transmission; }
    const CTransmission& GetTransmission() const { return m_Transmission; }
    void SetTransmission(CTransmission transmission) { m_Transmission = std::move(transmission); }
    // An automatic transmission: its gears sit behind a torque converter.
    bool IsAutomatic() const { return m_Transmission.IsAutomatic(); }
    CDrivelineData& GetDriveline() { return m_Driveline; }
    const CDrivelineData& GetDriveline() const { return m_Driveline; }
    void SetDriveline(CDrivelineData driveline) { m_Driveline = std::move(driveline); }
    // The document fills the defaults, the regeneration editor the edited values.
    CRegenSettings& GetRegenSettings() { return m_Regen; }
    const CRegenSettings& GetRegenSettings() const { return m_Regen; }
    void SetRegenSettings(CRegenSettings regen) { m_Regen = std::move(regen); }

    // --- Look-ups over the components -----------------------------------------
    const CVehiclePhysics& GetPhysics() const { return m_Physics; }
    double GetIdleRpm() const { return m_Physics.GetIdleRpm(); }
    std::string GetGearLabel(Direction direction, std::uint8_t step) const;
    double GetPowerFromFuel(double rpm, double fuelRate, bool useAdvanced) const;
    double GetFuelRate(double rpm, double power, bool useAdvanced) const;
    double GetDefRate(double rpm, double power) const;

    // --- Streams (component_streams.h); the plain read uses the program's tables
    HRESULT WriteStream(CStorageHelper& storage) const { return WriteConfigStreams(*this, storage); }
    HRESULT ReadStream(CStorageHelper& storage, int major, int minor);
    HRESULT ReadStream(CStorageHelper& storage, int major, int minor, const CConfigTables& tables)
    {
        return ReadConfigStreams(*this, storage, major, minor, tables);
    }

    // --- Regeneration (regen_settings.h) ----------------------------------------
    double GetTimeTrigger() const { return m_Regen.GetTimeTrigger(); }
    double GetDistanceTrigger() const { return m_Regen.GetDistanceTrigger(); }
    double GetFuelTrigger() const { return m_Regen.GetFuelTrigger(); }
    double GetTimeAccumulatorRatio(int duty) const { return m_Regen.GetTimeAccumulatorRatio(duty); }
    double GetDistanceAccumulatorRatio(int duty) const { return m_Regen.GetDistanceAccumulatorRatio(duty); }
    double GetFuelAccumulatorRatio(int duty) const { return m_Regen.GetFuelAccumulatorRatio(duty); }
    double GetRegenDuration(int duty) const { return m_Regen.GetRegenDuration(duty); }
    double GetRegenFuelDose(int duty) const
    {
        return m_Regen.GetRegenFuelDose(duty, m_Engine.GetFuelDensity(1));
    }

    // --- Physics (vehicle_physics.h) ---------------------------------------------
    double CalcEffectiveWeight(double weight, double totalReduction) const
    {
        return m_Physics.CalcEffectiveWeight(weight, totalReduction);
    }
    double GetRollingForce(double speed) const { return m_Physics.GetRollingForce(speed); }
    double GetRollingPower(double speed) const { return m_Physics.GetRollingPower(speed); }
    double GetAeroPower(double speed) const { return m_Physics.GetAeroPower(speed); }
    double GetAeroDragForce(double speed) const { return m_Physics.GetAeroDragForce(speed); }
    double GetRoadLoadForce(double speed, double weight, double grade, double surface) const
    {
        return m_Physics.GetRoadLoadForce(speed, weight, grade, surface);
    }
    double GetEnginePower(double rpm, bool cruise) const { return m_Physics.GetEnginePower(rpm, cruise); }
    double GetAccessoryPower(double rpm) const { return m_Physics.GetAccessoryPower(rpm); }
    double GetFanPower(double rpm, bool cruise) const { return m_Physics.GetFanPower(rpm, cruise); }
    // Also the converter match's view of the transmission input.
    double GetNetPower(double rpm, bool lockup, bool cruise) const override
    {
        return m_Physics.GetNetPower(rpm, lockup, cruise);
    }
    double GetWheelPower(double speed, double rpm, Direction direction, std::uint8_t step, bool cruise) const
    {
        return m_Physics.GetWheelPower(speed, rpm, direction, step, cruise);
    }
    double GetReservePower(double speed, double rpm, Direction direction, std::uint8_t step,
                           bool cruise) const
    {
        return m_Physics.GetReservePower(speed, rpm, direction, step, cruise);
    }
    double GetTractiveForce(double speed, double rpm, Direction direction, std::uint8_t step,
                            bool cruise) const
    {
        return m_Physics.GetTractiveForce(speed, rpm, direction, step, cruise);
    }
    double GetNetForce(double speed, double rpm, Direction direction, std::uint8_t step, bool cruise) const
    {
        return m_Physics.GetNetForce(speed, rpm, direction, step, cruise);
    }
    double GetTractiveForceFromTorque(double shaftTorque, double shaftRpm, Direction direction,
                                      std::uint8_t step) const
    {
        return m_Physics.GetTractiveForceFromTorque(shaftTorque, shaftRpm, direction, step);
    }
    double GetTorqueForTractiveForce(double force, double shaftRpm, Direction direction,
                                     std::uint8_t step) const
    {
        return m_Physics.GetTorqueForTractiveForce(force, shaftRpm, direction, step);
    }
    void GetTorqueForEnginePower(double power, double engineRpm, Direction direction, std::uint8_t step,
                                 bool cruise, double& torque, double& shaftRpm) const
    {
        m_Physics.GetTorqueForEnginePower(power, engineRpm, direction, step, cruise, torque, shaftRpm);
    }
    void GetEnginePowerForTorque(double shaftTorque, double shaftRpm, Direction direction, std::uint8_t step,
                                 bool cruise, double& power, double& engineRpm) const
    {
        m_Physics.GetEnginePowerForTorque(shaftTorque, shaftRpm, direction, step, cruise, power, engineRpm);
    }
    double GetRequiredEnginePower(double rpm, double speed, Direction direction, std::uint8_t step,
                                  bool cruise) const
    {
        return m_Physics.GetRequiredEnginePower(rpm, speed, direction, step, cruise);
    }
    double GetEngineRpmAtSpeed(double speed, Direction direction, std::uint8_t step) const
    {
        return m_Physics.GetEngineRpmAtSpeed(speed, direction, step);
    }
    double GetSpeedAtEngineRpm(double rpm, Direction direction, std::uint8_t step) const
    {
        return m_Physics.GetSpeedAtEngineRpm(rpm, direction, step);
    }
    double GetShaftRpmAtSpeed(double speed, Direction direction, std::uint8_t step) const
    {
        return m_Physics.GetShaftRpmAtSpeed(speed, direction, step);
    }
    double GetSpeedAtShaftRpm(double rpm, Direction direction, std::uint8_t step) const
    {
        return m_Physics.GetSpeedAtShaftRpm(rpm, direction, step);
    }
    double GetConverterStallRpm() const { return m_Physics.GetConverterStallRpm(); }
    int GetTireCount() const { return m_Physics.GetTireCount(); }
    double GetEffectiveWeight(double weight, Direction direction, std::uint8_t step) const
    {
        return m_Physics.GetEffectiveWeight(weight, direction, step);
    }
    double GetAcceleration(double reservePower, double speed, double rpm, Direction direction,
                           std::uint8_t step) const
    {
        return m_Physics.GetAcceleration(reservePower, speed, rpm, direction, step);
    }
    void GetTorqueForAcceleration(double acceleration, double speed, double weight, double effectiveWeight,
                                  Direction direction, std::uint8_t step, double grade, double surface,
                                  double& shaftTorque, double& shaftRpm) const
    {
        m_Physics.GetTorqueForAcceleration(acceleration, speed, weight, effectiveWeight, direction, step,
                                           grade, surface, shaftTorque, shaftRpm);
    }
    void GetAccelerationFromTorque(double shaftTorque, double shaftRpm, double weight, double effectiveWeight,
                                   Direction direction, std::uint8_t step, double grade, double surface,
                                   double& speed, double& acceleration) const
    {
        m_Physics.GetAccelerationFromTorque(shaftTorque, shaftRpm, weight, effectiveWeight, direction, step,
                                            grade, surface, speed, acceleration);
    }
    double GetSpeedAfterShift(double speed, double power, std::uint8_t step) const
    {
        return m_Physics.GetSpeedAfterShift(speed, power, step);
    }

    // --- Gradeability and startability (gradeability.h) --------------------------
    double GetGradeability(double speed, double rpm, Direction direction, std::uint8_t step,
                           bool cruise) const
    {
        return CGradeability(m_Physics).GetGradeability(speed, rpm, direction, step, cruise);
    }
    double GetGearStartRpm(Direction direction, std::uint8_t step, bool cruise) const
    {
        return CGradeability(m_Physics).GetGearStartRpm(direction, step, cruise);
    }
    double GetGearStartSpeed(Direction direction, std::uint8_t step, bool cruise) const
    {
        return CGradeability(m_Physics).GetGearStartSpeed(direction, step, cruise);
    }
    double GetGearStartGradeability(Direction direction, std::uint8_t step, bool cruise) const
    {
        return CGradeability(m_Physics).GetGearStartGradeability(direction, step, cruise);
    }
    bool IsCruiseGear(std::int16_t step) const { return CGradeability(m_Physics).IsCruiseGear(step); }
    double GetT800Startability(double weight, Direction direction, std::uint8_t step) const
    {
        return CGradeability(m_Physics).GetT800Startability(weight, direction, step);
    }
    double GetDrivelineStartability(double weight, Direction direction, std::uint8_t step) const
    {
        return CGradeability(m_Physics).GetDrivelineStartability(weight, direction, step);
    }
    double GetPeakTorqueStartability(double weight, Direction direction, std::uint8_t step) const
    {
        return CGradeability(m_Physics).GetPeakTorqueStartability(weight, direction, step);
    }
    double GetStartability(double weight, Direction direction, std::uint8_t step) const
    {
        return CGradeability(m_Physics).GetStartability(weight, direction, step);
    }
    double GetPeakStartability(double weight, Direction direction, std::uint8_t step) const
    {
        return CGradeability(m_Physics).GetPeakStartability(weight, direction, step);
    }

    // --- Economy and volumes (fuel_economy.h) --------------------------------------
    double GetFuelEconomy(double rpm, double speed, double density, Direction direction, std::uint8_t step,
                          bool cruise) const
    {
        return CFuelEconomy(m_Physics).GetFuelEconomy(rpm, speed, density, direction, step, cruise);
    }
    double GetDefEconomy(double rpm, double speed, double density, Direction direction, std::uint8_t step,
                         bool cruise) const
    {
        return CFuelEconomy(m_Physics).GetDefEconomy(rpm, speed, density, direction, step, cruise);
    }
    double GetFuelVolume(double rate, double seconds) const
    {
        return CFuelEconomy(m_Physics).GetFuelVolume(rate, seconds);
    }
    double GetDefVolume(double rate, double seconds) const
    {
        return CFuelEconomy(m_Physics).GetDefVolume(rate, seconds);
    }

    // --- The simulation's steps (operating_point.h) ----------------------------------
    CEngineDemand GetEngineDemandForAcceleration(const CDrivingPoint& point, double acceleration,
                                                 double maxEngineRpm,
                                                 std::optional<double> knownPumpRpm = {}) const
    {
        return COperatingPointSolver(m_Physics).GetEngineDemandForAcceleration(point, acceleration,
                                                                               maxEngineRpm, knownPumpRpm);
    }
    CLimitedAcceleration LimitAccelerationToPower(const CDrivingPoint& point, double availablePower,
                                                  double wantedAcceleration, double engineRpm) const
    {
        return COperatingPointSolver(m_Physics).LimitAccelerationToPower(point, availablePower,
                                                                         wantedAcceleration, engineRpm);
    }
    static CPowerDemand GetEngineDemand(const CPowerBalance& balance, double acceleration, double speed,
                                        double weight, double efficiency)
    {
        return COperatingPointSolver::GetEngineDemand(balance, acceleration, speed, weight, efficiency);
    }
    CPowerBalance GetPowerBalance(const CDrivingPoint& point, double altitudeFt, bool engaged) const
    {
        return COperatingPointSolver(m_Physics).GetPowerBalance(point, altitudeFt, engaged);
    }

    // --- Checks (compatibility_checks.h); the plain form uses the program's tables
    void CheckCompatibility(int index, bool show);
    void CheckCompatibility(int index, bool show, const CConfigTables& tables)
    {
        ::CheckCompatibility(*this, index, show, tables);
    }
    bool IsTransmissionCompatible(const CConfigTables& tables) const
    {
        return ::IsTransmissionCompatible(*this, tables);
    }
    bool IsConverterCompatible(const CConfigTables& tables) const
    {
        return ::IsConverterCompatible(*this, tables);
    }
    bool IsTorqueWithinLimit() const { return ::IsTorqueWithinLimit(*this); }
    static bool ContainsValue(std::uint16_t value, const std::vector<std::uint16_t>& list)
    {
        return ::ContainsValue(value, list);
    }
    void CheckEngineTransmission(bool rebuild, ScheduleRebuild reason = ScheduleRebuild::ComponentsChanged)
    {
        ::CheckEngineTransmission(*this, rebuild, reason);
    }
    // Of this configuration when none is given.
    bool AllowsAutomatedSchedule(const CConfig* config = nullptr) const
    {
        return ::AllowsAutomatedSchedule(config ? *config : *this);
    }

    // --- Advisory notes ----------------------------------------------------------------
    // Recomputes the notes and drives the notes window: refreshes it when
    // open, closes it when no note is left, and when notes appear on a
    // configuration that had none (and first equals second and ask is set)
    // offers to show them.
    void UpdateAdvisoryNotes(int first, int second, bool ask);
    // The Advisory Notes command: the window with the notes, or for a
    // complete configuration without notes message 1663.
    void ShowAdvisoryNotes();
    int GetAdvisoryNoteCount() const;
    std::string GetAdvisoryNote(int index) const;
    std::string GetAdvisoryHint(int index) const;
    const CConfigWarnings* GetAdvisoryNotes() const { return m_AdvisoryNotes ? &*m_AdvisoryNotes : nullptr; }

    // --- Texts (summary_texts.h) -----------------------------------------------------
    std::string GetTitle() const { return GetConfigTitle(*this); }
    std::string GetSubject() const { return GetConfigSubject(*this); }

    // --- CTransmissionContext ------------------------------------------------------
    const CAxles& GetAxles() const override { return m_Axles; }
    double GetRevsPerMile() const override { return m_Physics.GetRevsPerMile(); }
    int GetGovernedRpm() const override;
    double GetPeakTorqueRpm() const override;
    double FindKFactorRpm(double kFactor) const override;
    double GetInputRatio() const override { return m_Transmission.m_InRatio; }

private:
    CApplication m_Application;
    CAxles m_Axles;
    CAccessories m_Accessories;
    CEngine m_Engine;
    CTires m_Tires;
    CTransmission m_Transmission;
    CDrivelineData m_Driveline; // MDT: the driveline's torque limit, lb-ft
    CRegenSettings m_Regen;

    // Over this configuration's own components, in every constructor.
    CVehiclePhysics m_Physics{m_Application, m_Axles,        m_Accessories, m_Engine,
                              m_Tires,       m_Transmission, m_Driveline};
    std::optional<CConfigWarnings> m_AdvisoryNotes;
    std::array<std::int32_t, CONFIG_COMPONENT_COUNT> m_Status{};
    CConfigStatusObserver* m_StatusObserver = nullptr;
};
