#pragma once
// How the components of a configuration document are edited: the component
// commands, each a dialog over a backup of the configuration (OK applies,
// Cancel restores), the values a dialog hands back, what a change
// invalidates (the compatibility checks, the cached results, the last run),
// the shift schedule and regeneration editors, and the key the user's
// regeneration values were edited for. It belongs to one document
// (config_doc.h) and lives as long as it.
#include <cstdint>
#include <memory>
#include <string>

class CAccessoriesEditor;
class CApplicationEditor;
class CAxlesEditor;
class CConfig;
class CConfigDoc;
class CDrivelineData;
class CDrivelineEditor;
class CEngineEditor;
class CShiftScheduleEditor;
class CTiresEditor;
class CTransmissionEditor;

class CComponentEditing {
public:
    explicit CComponentEditing(CConfigDoc& document);
    CComponentEditing(const CComponentEditing&) = delete;
    CComponentEditing& operator=(const CComponentEditing&) = delete;

    // Assigns the record to the configuration's driveline.
    void SetDriveline(const CDrivelineData& driveline);

    // After a change of component 0..6, or 7 for one that belongs to no
    // component (a shift schedule, a restored backup): the compatibility
    // check, with recompute the converter match and schedule, with
    // markOutdated the current results marked older than the configuration,
    // then the cached tables and the last run's results dropped, the advisory
    // notes updated and the views refreshed.
    void OnConfigChanged(int component, bool recompute, bool markOutdated);
    // Cancel of a component dialog: when an Apply changed the document, the
    // backup comes back (the component's status 1 only when the backup had
    // it at 1); else the backup is dropped. The modified flag becomes
    // wasModified either way.
    void RestoreConfig(std::unique_ptr<CConfig> backup, bool wasModified, bool markOutdated, int component);

    // The dialog's values into the component, the component set, the change
    // propagated; the document is modified afterwards. A null dialog skips
    // the transfer (not for the engine and the transmission, whose further
    // steps read the dialog). ApplyEngine throws std::runtime_error naming
    // the rating when its data cannot be read; the engine is then flagged.
    // An engine or transmission the dialog kept (KeepsEngine,
    // KeepsTransmission) is not read again from the tables and keeps its
    // status. A kept engine, transmission, driveline, tires or axles that
    // comes back as the document would store it already is no change: the
    // document, the statuses and the results stay as they are, nothing is
    // checked or told. Nor is any other dialog's OK after which the
    // configuration, checked and recomputed, would be stored as it is, with
    // every status as it is and nothing to tell: one that only looked. A
    // shift schedule with every shift point as it was keeps its kind.
    void ApplyApplication(const CApplicationEditor* dialog);
    void ApplyEngine(const CEngineEditor& dialog);
    void ApplyTransmission(const CTransmissionEditor& dialog);
    void ApplyDriveline(const CDrivelineEditor* dialog);
    void ApplyTires(const CTiresEditor* dialog);
    void ApplyAxles(const CAxlesEditor* dialog);
    void ApplyAccessories(const CAccessoriesEditor* dialog);
    void ApplyShiftSchedule(const CShiftScheduleEditor* dialog);

    // The component commands: the component's dialog over a backup of the
    // configuration; OK applies, Cancel restores. An OK after which nothing
    // changed leaves the modified flag as it was. Nothing happens while no
    // dialogs are installed. An error of the driveline command is told there.
    void OnEditApplication();
    void OnEditEngine();
    void OnEditTransmission();
    void OnEditDriveline();
    void OnEditTires();
    void OnEditAxles();
    void OnEditAccessories();
    // The command of component 0..6.
    void OnEditComponent(int component);
    // Closes an open notes window, else shows the notes.
    void OnAdvisoryNotes();
    // The user's regeneration triggers, ratios and per-regeneration values
    // of a complete configuration with an engine of 2007 or later; not
    // saved in the file, so OK leaves the document unmodified.
    void OnRegenerationEditor();
    // The shift schedule of a complete configuration with a manual or
    // automated transmission; an Apply in the editor stays after Cancel.
    void OnUserShiftSchedule();

    // --- Regeneration defaults ----------------------------------------------------------
    // The regeneration tables' key of an application category; for an unknown
    // one "Unknown Application", which the user is shown as a warning.
    std::string GetApplicationKey(int category) const;
    // The configuration's regeneration defaults from the tables for its
    // application and engine (after an open, with resetFirst, and after the
    // application or the engine changed).
    void LoadRegenerationDefaults(bool resetFirst = false);

    // The engine and application the user's regeneration values were edited
    // for: the current ones are compared with it, and on a difference they
    // become the new key (true).
    struct REGEN_KEY {
        std::uint16_t modelYear = 0;
        std::string application;
        std::string engineModel;
        std::int32_t power = 0;
        friend bool operator==(const REGEN_KEY&, const REGEN_KEY&) = default;
    };
    const REGEN_KEY& GetRegenerationKey() const { return m_RegenKey; }
    void SetRegenerationKey(const REGEN_KEY& key) { m_RegenKey = key; }
    bool HasRegenerationKeyChanged();
    // 1 once the user has changed the regeneration values.
    std::uint8_t GetRegenerationEdited() const { return m_RegenEdited; }
    void SetRegenerationEdited(std::uint8_t edited) { m_RegenEdited = edited; }

private:
    CConfig& config();
    // The key of the current application and engine.
    REGEN_KEY currentRegenerationKey();
    // After OK of the application (application true) or engine command.
    void updateRegeneration(bool application);
    // Whether an OK that hands the dialog's values over through transfer
    // would leave the configuration as it stands: transfer makes the change
    // on a copy (false when it cannot), which is checked for component (0..6;
    // 7 for none) and, with recompute, matched and scheduled again as
    // OnConfigChanged does; then nothing may be told, every status be as it
    // was and the copy be stored alike. A component not set always changes.
    template <class TTransfer> bool changesNothing(int component, bool recompute, TTransfer transfer);
    // After a transmission OK that changed nothing: the removed gears of an
    // auxiliary box offered, and applied as an edit when they change.
    void chooseRemovedGears(bool recompute);
    // The common part of the seven commands.
    template <class TEditor, class TSet, class TApply>
    void editComponent(int component, std::unique_ptr<TEditor> dialog, TSet set, TApply apply);

    CConfigDoc& m_Doc;
    REGEN_KEY m_RegenKey;
    std::uint8_t m_RegenEdited = 0;
};
