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
// its components, which callers ask through GetPhysics(); its checks
// (compatibility_checks.h) and texts (summary_texts.h) are free functions over
// it, which the members of the same names here pass on.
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
    // Every physics question; gradeability, economy and the simulation's
    // steps are views over it: CGradeability(config.GetPhysics()).
    const CVehiclePhysics& GetPhysics() const { return m_Physics; }
    std::string GetGearLabel(Direction direction, std::uint8_t step) const;

    // --- Streams (component_streams.h); the plain read uses the program's tables
    [[nodiscard]] HRESULT WriteStream(CStorageHelper& storage) const
    {
        return WriteConfigStreams(*this, storage);
    }
    [[nodiscard]] HRESULT ReadStream(CStorageHelper& storage, int major, int minor);
    [[nodiscard]] HRESULT ReadStream(CStorageHelper& storage, int major, int minor,
                                     const CConfigTables& tables)
    {
        return ReadConfigStreams(*this, storage, major, minor, tables);
    }

    // --- Regeneration (regen_settings.h) ----------------------------------------
    // The fuel one regeneration burns: the settings' dose at this engine's fuel density.
    double GetRegenFuelDose(int duty) const
    {
        return m_Regen.GetRegenFuelDose(duty, m_Engine.GetFuelDensity(1));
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
    // The converter match's view of the transmission input.
    double GetNetPower(double rpm, bool lockup, bool cruise) const override
    {
        return m_Physics.GetNetPower(rpm, lockup, cruise);
    }
    int GetGovernedRpm() const override;
    double GetPeakTorqueRpm() const override;
    double FindKFactorRpm(double kFactor) const override;
    double GetInputRatio() const override { return m_Transmission.GetInputRatio(); }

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
