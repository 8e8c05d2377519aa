#pragma once
// The document of one vehicle configuration: it owns the configuration and
// hands out its components; the rest of the program reads a document's
// configuration through these getters. At most four are open at a time (the
// application's new and open commands keep the limit with the count it keeps
// up to date as they close). It reads and writes the configuration file
// (.cfg, model/config_document_file.h) and carries the file's summary
// information as its second base.
#include "app/torvane_doc.h"
#include "foundation/summary.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CAccessories;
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

    // The other configurations are asked to save their changes, then the
    // component statuses start over: only the accessories are set.
    bool OnNewDocument() override;
    // Also recounts the application's open configurations.
    void OnCloseDocument() override;
    // All seven components set.
    bool IsConfigComplete() const override;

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

private:
    void loadRegenerationDefaults(bool resetFirst);

    std::unique_ptr<CConfig> m_pConfig;
    QPointer<CTorvaneDoc> m_pResultsDoc;

    std::array<std::unique_ptr<CDataTable>, static_cast<std::size_t>(ResultSlot::Count)> m_Results;
    std::optional<FUEL_MAP_CHOICES> m_FuelMapChoices;
    int m_nFileMajor = 1;
    int m_nFileMinor = 7;
    // The regeneration look-up the user's edits were tied to, and whether
    // the user edited its values.
    std::uint16_t m_RegenModelYear = 0;
    std::string m_RegenApplication;
    std::string m_RegenEngineModel;
    std::int32_t m_RegenPower = 0;
    std::uint8_t m_RegenEdited = 0;
};
