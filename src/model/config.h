#pragma once
// One vehicle configuration: one of each component (application, axles,
// accessories, engine, tires, transmission, driveline record), a status per
// component, the regeneration settings the route simulation uses, and the
// advisory notes. It is the facade of the vehicle physics that every result,
// the simulation, the notes and the converter match use, of the compatibility
// checks and of the title and subject texts. A configuration document owns
// one and stores it as the "Status" stream plus one stream per component.
//
// A value: a copy shares nothing writable with its source (its notes are
// computed afresh for the copy; the status observer is not copied).
//
// Units (internal): speed mile/h; acceleration mile/h per second; force and
// weight lb; power hp; torque lb-ft; engine, shaft and turbine speeds r/min;
// grade percent; tire radius in; tire size revolutions per mile; fuel and DEF
// rates lb/h, densities lb/US gal, volumes US gal.
//
// A gear is a combined gear step of the transmission: a direction and a
// 0-based step index that must name a step of that direction's list. The cruise flag selects the engine's cruise rating
// where one is loaded. Divisors that come near zero go through the
// calculation-error guard (calculation_guard.h) with the codes below.
#include "datafiles/driveline_data.h"
#include "foundation/hresult.h"
#include "model/accessories.h"
#include "model/application.h"
#include "model/axles.h"
#include "model/config_warnings.h"
#include "model/engine.h"
#include "model/operating_point.h"
#include "model/regen_settings.h"
#include "model/tires.h"
#include "model/transmission.h"
#include "model/transmission_context.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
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

// The program-wide advisory-notes switch, initially 1: while it is 0 no
// configuration (new or copied) carries notes. The batch tests turn it off.
int IsConfigWarningsEnabled();
void EnableConfigWarnings(int value);

// Documents above version 1.6 hold the driveline's status and stream.
bool IsVersionAbove16(int major, int minor);

// The axle speed a step runs on: 0 with an auxiliary box or a one-speed axle,
// else the step's own axle speed (the step list is sorted by total ratio, so
// the position in it does not tell the axle speed).
std::uint8_t GetAxleSpeedIndex(const CTransmission& transmission, const CAxles& axles, bool forward,
                               std::uint8_t step);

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

    // --- Accessors -------------------------------------------------------------
    CApplication& GetApplication() { return m_Application; }
    const CApplication& GetApplication() const { return m_Application; }
    CEngine& GetEngine() { return m_Engine; }
    const CEngine& GetEngine() const { return m_Engine; }
    // The engine's idle r/min for the application's vehicle type.
    double GetIdleRpm() const;
    std::string GetGearLabel(Direction direction, std::uint8_t step) const;
    double GetPowerFromFuel(double rpm, double fuelRate, int useAdvanced) const;
    double GetFuelRate(double rpm, double power, int useAdvanced) const;
    double GetDefRate(double rpm, double power) const;

    // --- Streams ---------------------------------------------------------------
    // "Status" (seven status bytes in the order application, transmission,
    // engine, tires, axles, accessories, driveline), then the stream of every
    // component whose status is not 0, in the order application, axles,
    // accessories, engine, tires, transmission, driveline. E_FAIL when
    // "Status" cannot be created; otherwise the first failure, which ends the
    // writing.
    HRESULT WriteStream(CStorageHelper& storage) const;
    // Reads what WriteStream writes, for a document of version major.minor;
    // documents of 1.6 and older hold six status bytes and no driveline, whose
    // status then stays. A version above the newest this program knows is
    // TORVANE_E_NEWERVERSION, with nothing read. E_FAIL without "Status";
    // otherwise the first failure, which ends the reading (a partly read
    // configuration is the caller's to drop). A damaged document is
    // STG_E_DOCFILECORRUPT: a component whose status is not 0 without its
    // stream (but the driveline of a 1.6 document), or stored values the
    // engine cannot run on. After a whole read the engine's splines are set
    // up (status 2 when that fails) and the engine and transmission check
    // runs with a refreshing rebuild. The observer is not told. The plain form
    // reads the program's tables.
    HRESULT ReadStream(CStorageHelper& storage, int major, int minor);
    HRESULT ReadStream(CStorageHelper& storage, int major, int minor, const CConfigTables& tables);

    // --- Regeneration (regen_settings.h) ----------------------------------------
    double GetTimeTrigger() const { return m_Regen.GetTimeTrigger(); }
    double GetDistanceTrigger() const { return m_Regen.GetDistanceTrigger(); }
    double GetFuelTrigger() const { return m_Regen.GetFuelTrigger(); }
    double GetTimeAccumulatorRatio(int duty) const { return m_Regen.GetTimeAccumulatorRatio(duty); }
    double GetDistanceAccumulatorRatio(int duty) const { return m_Regen.GetDistanceAccumulatorRatio(duty); }
    double GetFuelAccumulatorRatio(int duty) const { return m_Regen.GetFuelAccumulatorRatio(duty); }
    double GetRegenDuration(int duty) const { return m_Regen.GetRegenDuration(duty); }
    double GetRegenFuelDose(int duty) const { return m_Regen.GetRegenFuelDose(duty, m_Engine.GetFuelDensity(1)); }

    // --- Effective weight --------------------------------------------------------
    // Weight plus the rotating inertia of engine and tires for a total
    // reduction; guard 13 on the loaded radius.
    double CalcEffectiveWeight(double weight, double totalReduction) const;

    // --- Road load of this configuration -------------------------------------
    double GetRollingForce(double speed) const;
    double GetRollingPower(double speed) const;
    double GetAeroPower(double speed) const;
    // 0 at speeds up to 1e-7 mile/h.
    double GetAeroDragForce(double speed) const;
    // Grade and rolling force with the caller's weight and surface factor,
    // with this configuration's aerodynamics and tires.
    double GetRoadLoadForce(double speed, double weight, double grade, double surface) const;
    // Height (ft) x width (in) / 12, sq ft.
    double GetFrontalArea() const;

    // --- Engine, accessories and fan --------------------------------------------
    // Full-load power: the torque-limited curve while the limit is in force
    // and there are more forward steps than exempt gears; with cruise 1, at
    // most two forward steps and a cruise rating, the power at the cruise
    // rating's peak-torque r/min whatever rpm is asked; else the engine's.
    double GetEnginePower(double rpm, int cruise) const;
    double GetAccessoryPower(double rpm) const;
    // The fan's power at the governed r/min scaled by the cube of rpm / governed.
    double GetFanPower(double rpm, int cruise) const;

    // --- Power flow --------------------------------------------------------------
    // hp at the transmission input (also the converter match's view).
    double GetNetPower(double rpm, int lockup, int cruise) const override;
    double GetWheelPower(double speed, double rpm, Direction direction, std::uint8_t step, int cruise) const;
    double GetReservePower(double speed, double rpm, Direction direction, std::uint8_t step,
                           int cruise) const;
    // For automatics; 0 below an engine speed of the double epsilon.
    double GetTractiveForce(double speed, double rpm, Direction direction, std::uint8_t step,
                            int cruise) const;
    double GetNetForce(double speed, double rpm, Direction direction, std::uint8_t step, int cruise) const;
    double GetTractiveForceFromTorque(double shaftTorque, double shaftRpm, Direction direction,
                                      std::uint8_t step) const;
    double GetTorqueForTractiveForce(double force, double shaftRpm, Direction direction,
                                     std::uint8_t step) const;
    // Shaft torque for an engine power; torque 0 when the shaft r/min is not above 0.
    void GetTorqueForEnginePower(double power, double engineRpm, Direction direction, std::uint8_t step,
                                 int cruise, double& torque, double& shaftRpm) const;
    void GetEnginePowerForTorque(double shaftTorque, double shaftRpm, Direction direction, std::uint8_t step,
                                 int cruise, double& power, double& engineRpm) const;
    // The engine power that holds the speed on a level road in the step.
    double GetRequiredEnginePower(double rpm, double speed, Direction direction, std::uint8_t step,
                                  int cruise) const;

    // --- Speed and r/min ---------------------------------------------------------
    double GetEngineRpmAtSpeed(double speed, Direction direction, std::uint8_t step) const;
    double GetSpeedAtEngineRpm(double rpm, Direction direction, std::uint8_t step) const;
    double GetShaftRpmAtSpeed(double speed, Direction direction, std::uint8_t step) const;
    double GetSpeedAtShaftRpm(double rpm, Direction direction, std::uint8_t step) const;
    // The first engine r/min of the converter match.
    double GetConverterStallRpm() const { return m_Transmission.m_Converter.GetStallRpm(); }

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

    // --- Gradeability and gear entry --------------------------------------------
    // Grade in percent: for an automatic from the net force against the
    // weight (as steep as that force can hold), else from the reserve power
    // (guard 10 on weight and speed).
    double GetGradeability(double speed, double rpm, Direction direction, std::uint8_t step,
                           int cruise) const;
    double GetGearStartRpm(Direction direction, std::uint8_t step, int cruise) const;
    double GetGearStartSpeed(Direction direction, std::uint8_t step, int cruise) const;
    double GetGearStartGradeability(Direction direction, std::uint8_t step, int cruise) const;
    // One of the top two forward steps (or beyond) with cruise control on.
    bool IsCruiseGear(std::int16_t step) const;

    // --- Startability (weight in lb; grade in percent) --------------------------
    // Guard 11 on the weight, for all three.
    double GetT800Startability(double weight, Direction direction, std::uint8_t step) const;
    double GetDrivelineStartability(double weight, Direction direction, std::uint8_t step) const;
    double GetPeakTorqueStartability(double weight, Direction direction, std::uint8_t step) const;
    // The smaller of T800 and driveline (the driveline's on a tie).
    double GetStartability(double weight, Direction direction, std::uint8_t step) const;
    // The smaller of driveline and peak torque (the peak torque's on a tie).
    double GetPeakStartability(double weight, Direction direction, std::uint8_t step) const;

    // --- Economy and volumes -------------------------------------------------------
    // mile per gallon at a steady speed on a level road (guard 9 on the rate).
    double GetFuelEconomy(double rpm, double speed, double density, Direction direction, std::uint8_t step,
                          int cruise) const;
    // mile per gallon of DEF; 0 for an engine without DEF figures.
    double GetDefEconomy(double rpm, double speed, double density, Direction direction, std::uint8_t step,
                         int cruise) const;
    double GetFuelVolume(double rate, double seconds) const; // guard 8 on the density
    double GetDefVolume(double rate, double seconds) const;  // 0 without a DEF density

    // --- The simulation's steps (operating_point.h) ----------------------------------
    // The engine side of an acceleration at a point: shaft torque and r/min,
    // engine power needed, power available at the resulting engine r/min (0
    // unless it lies above 0 and below maxEngineRpm), pump torque and r/min,
    // engine r/min. The pump r/min comes from the converter unless the caller
    // knows it (knownPumpRpm, raised to the idle's like a computed one).
    CEngineDemand GetEngineDemandForAcceleration(const CDrivingPoint& point, double acceleration,
                                                 double maxEngineRpm,
                                                 std::optional<double> knownPumpRpm = {}) const;
    // The acceleration an available power gives at an engine r/min: when the
    // wanted acceleration needs more, the acceleration at that power
    // (limited); otherwise the wanted one with the power it needs.
    CLimitedAcceleration LimitAccelerationToPower(const CDrivingPoint& point, double availablePower,
                                                  double wantedAcceleration, double engineRpm) const;
    // The engine power for an acceleration on weight at speed plus the
    // balance's road load through an efficiency plus its accessories and fan,
    // at most its available power; and the wheel power left after the road
    // load at that engine power.
    static CPowerDemand GetEngineDemand(const CPowerBalance& balance, double acceleration, double speed,
                                        double weight, double efficiency);
    // At the point's speed in its forward step (its direction and effective
    // weight are not read): engine r/min (at least 800); with the engine
    // engaged the zero-fuel power, the available power corrected for the
    // altitude (ft), accessory and fan power (else all four 0); the road-load
    // power of the point's weight on its grade and surface.
    CPowerBalance GetPowerBalance(const CDrivingPoint& point, double altitudeFt, int engaged) const;

    // --- Compatibility checks and advisory notes ---------------------------------
    // After component index changed: the compatibility messages (shown only
    // with show set) and the statuses 2 they give. The plain form reads the
    // program's tables.
    void CheckCompatibility(int index, int show);
    void CheckCompatibility(int index, int show, const CConfigTables& tables);
    bool IsTransmissionCompatible(const CConfigTables& tables) const;
    bool IsConverterCompatible(const CConfigTables& tables) const;
    bool IsTorqueWithinLimit() const;
    static bool ContainsValue(std::uint16_t value, const std::vector<std::uint16_t>& list);
    // With engine, transmission, axles, tires and accessories set: an
    // automatic's K-factor curve and converter match (their failure flags the
    // accessories with message 1668 and ends the check), the automated
    // schedule only where the engine allows it, and with rebuild 1 the step
    // lists built again for the reason given.
    void CheckEngineTransmission(int rebuild, ScheduleRebuild reason = ScheduleRebuild::ComponentsChanged);
    // The automated family's schedule suits the configuration (this one when
    // none is given): a VX9 transmission not on a user-entered schedule
    // behind a "VK11" or "VK14" engine.
    bool AllowsAutomatedSchedule(const CConfig* config = nullptr) const;
    // Recomputes the notes and drives the notes window: refreshes it when
    // open, closes it when no note is left, and when notes appear on a
    // configuration that had none (and first equals second and ask is set)
    // offers to show them.
    void UpdateAdvisoryNotes(int first, int second, int ask);
    // The Advisory Notes command: the window with the notes, or for a
    // complete configuration without notes message 1663.
    void ShowAdvisoryNotes();
    int GetAdvisoryNoteCount() const;
    std::string GetAdvisoryNote(int index) const;
    std::string GetAdvisoryHint(int index) const;
    const CConfigWarnings* GetAdvisoryNotes() const { return m_AdvisoryNotes ? &*m_AdvisoryNotes : nullptr; }

    // --- Texts (the current user's units) -------------------------------------------
    // "80000lb Line Haul Tractor with a 450 hp VK13-450 engine and Kessler KS-10 transmission."
    std::string GetTitle() const;
    // "Line Haul Tractor with a 450 hp VK13-450 engine"
    std::string GetSubject() const;

    // --- CTransmissionContext ------------------------------------------------------
    const CAxles& GetAxles() const override { return m_Axles; }
    double GetRevsPerMile() const override;
    int GetGovernedRpm() const override;
    double GetPeakTorqueRpm() const override;
    double FindKFactorRpm(double kFactor) const override;
    double GetInputRatio() const override { return m_Transmission.m_InRatio; }

    CApplication m_Application;
    CAxles m_Axles;
    CAccessories m_Accessories;
    CEngine m_Engine;
    CTires m_Tires;
    CTransmission m_Transmission;
    CDrivelineData m_Driveline; // MDT: the driveline's torque limit, lb-ft

    // The document fills the defaults, the regeneration editor the edited values.
    CRegenSettings m_Regen;

private:
    double axleRatio(Direction direction, std::uint8_t step) const;
    double axleEfficiency(Direction direction, std::uint8_t step) const;
    bool isLockup(Direction direction, std::uint8_t step) const;
    double weightStartability(double torque, double weight, Direction direction, std::uint8_t step,
                              bool withGearRatio) const;
    std::string transmissionPiece() const;
    std::string enginePiece() const;
    std::string applicationName() const;

    std::optional<CConfigWarnings> m_AdvisoryNotes;
    std::array<std::int32_t, CONFIG_COMPONENT_COUNT> m_Status{};
    CConfigStatusObserver* m_StatusObserver = nullptr;
};
