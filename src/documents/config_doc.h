#pragma once
// The document of one vehicle configuration: it owns the configuration and
// hands out its components; the rest of the program reads a document's
// configuration through these getters. At most four are open at a time (the
// application's new and open commands keep the limit with the count it keeps
// up to date as they close). It reads and writes the configuration file
// (.cfg, model/config_document_file.h) and carries the file's summary
// information as its second base.
#include "uikit/torvane_doc.h"
#include "foundation/summary.h"
#include "simulation/trip_setup.h"

#include <QList>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QMdiSubWindow;
class CAccessories;
class CAccessoriesEditor;
class CApplicationEditor;
class CAxlesEditor;
class CDrivelineEditor;
class CEngineEditor;
class CShiftScheduleEditor;
class CTiresEditor;
class CTransmissionEditor;
class CApplication;
class CAxles;
class CConfig;
class CDataTable;
class CDrivelineData;
class CEngine;
class CResultTable;
class CTires;
class CTransmission;
class CViewFormats;

// The result tables a configuration document keeps, one slot each, in the
// order they are dropped.
enum class ResultSlot : int {
    Gradeability,
    Startability,
    OperatingRange,
    FuelEconomy,
    ShiftSchedule,
    Acceleration,
    VehiclePower,
    EnginePower,
    FuelMapBase,     // the engine's base fuel map at the chosen engine-speed line
    FuelMapAdvanced, // its advanced fuel map at the same line
    EngineTorque,
    Summary,
    Count
};

// The windows of a configuration that the Performance commands toggle.
enum class ResultWindow : int {
    Summary, // the configuration's own window; no chart-or-table choice
    Acceleration,
    Gradeability,
    OperatingRange,
    ShiftSchedule,
    Startability,
    VehiclePower,
    FuelEconomy,
};

// What the fuel map chart plots: the choices of the Fuel Map dialog.
struct FUEL_MAP_CHOICES {
    std::int32_t xAxis = 0;
    std::int32_t yAxis = 0;
    std::int32_t rpmLine = 0; // the engine-speed line of both maps
    friend bool operator==(const FUEL_MAP_CHOICES&, const FUEL_MAP_CHOICES&) = default;
};

class CConfigDoc : public CTorvaneDoc, public CSummary {
    Q_OBJECT
public:
    // The Save dialog: given the file name it proposes (in the save folder),
    // the path chosen, or none when the user cancelled. Tests replace it.
    using SaveFileDialog = std::function<std::optional<std::string>(const std::string& proposed)>;
    static void SetSaveFileDialog(SaveFileDialog dialog);

    // A default configuration.
    CConfigDoc();
    ~CConfigDoc() override;

    CConfig& GetConfig() { return *m_pConfig; }
    const CConfig& GetConfig() const { return *m_pConfig; }

    // The components inside the configuration, not copies.
    CApplication& GetApplication();
    CEngine& GetEngine();
    CTransmission& GetTransmission();
    CTires& GetTires();
    CAxles& GetAxles();
    CAccessories& GetAccessories();
    // A copy of the driveline record.
    CDrivelineData GetDriveline() const;
    // The status of component 0..6 (application, engine, transmission,
    // driveline, tires, axles, accessories): 0 not set, 1 set, 2 flagged.
    std::int32_t GetComponentStatus(int index) const;

    // The results document of the configuration's last run; null when there is
    // none (or it has closed).
    CTorvaneDoc* GetResultsDoc() const { return m_pResultsDoc; }
    void SetResultsDoc(CTorvaneDoc* document) { m_pResultsDoc = document; }
    // The trip the configuration was last run on, offered again at its next
    // run; none before its first run. Kept while the document is open, not
    // in its file.
    const std::optional<TRIP_CHOICES>& GetLastTrip() const { return m_LastTrip; }
    void SetLastTrip(const TRIP_CHOICES& trip) { m_LastTrip = trip; }

    // The other configurations are asked to save their changes, then the
    // component statuses start over: only the accessories are set.
    bool OnNewDocument() override;
    // Also recounts the application's open configurations.
    void OnCloseDocument() override;
    // All seven components set.
    bool IsConfigComplete() const override;
    // The configurations are the documents of the recent-file list.
    bool EntersRecentFileList() const override { return true; }

    // --- Cached results and result windows ---------------------------------------
    // Each result is computed once from the configuration as it is at its
    // first use and then handed to every view and page that shows it, until
    // ReleaseResults. A cached table is never updated in place.
    using TableBuilder = std::function<std::unique_ptr<CDataTable>(const CConfig&)>;

    // The steady-state result of a core type 2..8 (ResultType), built on first
    // use; null for another type or when the table cannot be built.
    CResultTable* GetResultTable(int resultType);
    // A slot whose table is not one of the core's steady-state results (engine
    // power and torque, the summary, the two fuel maps): build makes it on
    // first use. Null when build gives none or for a steady-state slot.
    CDataTable* GetCachedTable(ResultSlot slot, const TableBuilder& build);
    // What the slot holds now, without building it.
    const CDataTable* PeekResult(ResultSlot slot) const;
    // Drops the table of one slot that is no longer right for its readers
    // (built for other display units); the next request builds it again.
    void ReleaseResult(ResultSlot slot);
    // Drops every cached table; every change of the configuration calls it,
    // and the views rebuild what they show on their next update.
    void ReleaseResults();

    // The fuel map chart's choices; none before the first Fuel Map Plot.
    const std::optional<FUEL_MAP_CHOICES>& GetFuelMapChoices() const { return m_FuelMapChoices; }
    // Keeps new choices and drops the two fuel map tables, which were built
    // for the line chosen before.
    void SetFuelMapChoices(const FUEL_MAP_CHOICES& choices);
    // OK of the Fuel Map dialog: keeps the choices, then shows the fuel map
    // chart with them (an open one is closed and opened again).
    void ShowFuelMapPlot(const FUEL_MAP_CHOICES& choices);

    // Opens the window of a result when none of the class that formats
    // chooses (chart or table) is open, else closes it. Closing the
    // document's last window closes the document: it must not be touched
    // afterwards.
    void ToggleResultWindow(ResultWindow window, const CViewFormats& formats);
    // Whether the window that formats chooses can be made now (its view
    // exists).
    bool CanOpenResultWindow(ResultWindow window, const CViewFormats& formats) const;
    // Whether the chart or the table of the result is open.
    bool HasResultWindow(ResultWindow window) const;
    // Opens, as formats chooses, every result window that is not open yet;
    // closes none. The fuel economy only where it applies (not an automatic,
    // an advanced fuel map).
    void OnPerformanceAllGraphs(const CViewFormats& formats);
    // Whether a fuel economy result applies to the configuration.
    bool HasFuelEconomy() const;
    // --- The file ---------------------------------------------------------------------
    // Reads the configuration file at path whole. Only then does its customer
    // become the current customer, its configuration this document's, and the
    // document the selected configuration, with the path, title and
    // recent-file entry set. A file that cannot be read is reported and
    // leaves no trace: false, and the caller discards the document.
    bool OnOpenDocument(const std::string& path) override;
    // Writes the file at path (replacing it only when the whole file was
    // written). False, with the error shown, when it fails: the old file, the
    // modified flag, the path and title stay as they were.
    bool OnSaveDocument(const std::string& path);
    // Saves to the document's file without asking when not saveAs, the file
    // exists, can be read and written in a folder that can be written, and
    // the configuration is complete; else asks for a file in the Save dialog
    // (a name without an extension gets ".cfg"), whose folder becomes the
    // save folder. True when saved.
    bool SaveDocument(bool saveAs) override;
    void OnFileSave() { SaveDocument(false); }
    void OnFileSaveAs() { SaveDocument(true); }
    // Also the main window's caption, which shows the selected configuration's
    // title.
    void SetTitle(const std::string& title) override;

    // The version of the file last read (1.7 for a new or saved document).
    void SetFileVersion(int major, int minor);
    int GetFileMajorVersion() const { return m_nFileMajor; }
    int GetFileMinorVersion() const { return m_nFileMinor; }
    // Whether the file predates the driveline (1.6 or older).
    bool IsPreDrivelineFile() const;

    // --- Regeneration defaults ----------------------------------------------------------
    // The regeneration tables' key of an application category; for an unknown
    // one "Unknown Application", which the user is shown as a warning.
    std::string GetApplicationKey(int category) const;
    // The configuration's regeneration defaults from the tables for its
    // application and engine (after an open, and after the application or
    // the engine changed).
    void LoadRegenerationDefaults();

    // --- Component editing ------------------------------------------------------------
    // Assigns the record to the configuration's driveline.
    void SetDriveline(const CDrivelineData& driveline);
    // Sets the status and with it the main window's mark of the component.
    void SetComponentStatus(int index, std::int32_t value);
    // Takes config (not null) in place of the configuration, which is deleted;
    // the main window's marks follow the new one.
    void SetConfig(std::unique_ptr<CConfig> config);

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
    void ApplyApplication(const CApplicationEditor* dialog);
    void ApplyEngine(const CEngineEditor& dialog);
    void ApplyTransmission(const CTransmissionEditor& dialog);
    void ApplyDriveline(const CDrivelineEditor* dialog);
    void ApplyTires(const CTiresEditor* dialog);
    void ApplyAxles(const CAxlesEditor* dialog);
    void ApplyAccessories(const CAccessoriesEditor* dialog);
    void ApplyShiftSchedule(const CShiftScheduleEditor* dialog);

    // The component commands: the component's dialog over a backup of the
    // configuration; OK applies, Cancel restores. Nothing happens while no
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
    // The key of the current application and engine.
    REGEN_KEY currentRegenerationKey();
    // After OK of the application (application true) or engine command.
    void updateRegeneration(bool application);
    // The defaults of the current application and engine from the tables.
    // Closes the fuel economy chart, keeping the document open.
    void closeFuelEconomyChart();
    // The common part of the seven commands.
    template <class TEditor, class TSet, class TApply>
    void editComponent(int component, std::unique_ptr<TEditor> dialog, TSet set, TApply apply);

    REGEN_KEY m_RegenKey;
    std::uint8_t m_RegenEdited = 0;

private:
    void loadRegenerationDefaults(bool resetFirst);

    std::unique_ptr<CConfig> m_pConfig;
    QPointer<CTorvaneDoc> m_pResultsDoc;
    std::optional<TRIP_CHOICES> m_LastTrip;

    std::array<std::unique_ptr<CDataTable>, static_cast<std::size_t>(ResultSlot::Count)> m_Results;
    std::optional<FUEL_MAP_CHOICES> m_FuelMapChoices;
    int m_nFileMajor = 1;
    int m_nFileMinor = 7;
};

// Tiles the windows inside their MDI area in the order given (TileWindows),
// each at least a readable size; a maximised or minimised one becomes a
// normal window first.
void TileAllGraphs(const QList<QMdiSubWindow*>& frames);
