#pragma once
// The document of one vehicle configuration: it owns the configuration and
// hands out its components; the rest of the program reads a document's
// configuration through these getters. At most four are open at a time (the
// application's new and open commands keep the limit with the count it keeps
// up to date as they close). It reads and writes the configuration file
// (.cfg, model/config_document_file.h) and carries the file's summary
// information as its second base. What it computes from the configuration
// and the windows that show it are its results (config_results.h); how its
// components are edited is its editing (component_editing.h).
#include "documents/component_editing.h"
#include "documents/config_results.h"
#include "foundation/summary.h"
#include "uikit/torvane_doc.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CAccessories;
class CApplication;
class CAxles;
class CConfig;
class CDrivelineData;
class CEngine;
class CTires;
class CTransmission;

class CConfigDoc : public CTorvaneDoc, public CSummary {
    Q_OBJECT
public:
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

    // The other configurations are asked to save their changes, then the
    // component statuses start over: only the accessories are set.
    [[nodiscard]] bool OnNewDocument() override;
    // Also recounts the application's open configurations.
    void OnCloseDocument() override;
    // All seven components set.
    bool IsConfigComplete() const override;
    // The configurations are the documents of the recent-file list.
    bool EntersRecentFileList() const override { return true; }

    // --- The file ---------------------------------------------------------------------
    // Reads the configuration file at path whole. Only then does its customer
    // become the current customer, its configuration this document's, and the
    // document the selected configuration, with the path, title and
    // recent-file entry set. A file that cannot be read is reported and
    // leaves no trace: false, and the caller discards the document.
    [[nodiscard]] bool OnOpenDocument(const std::string& path) override;
    // Writes the file at path (replacing it only when the whole file was
    // written). False, with the error shown, when it fails: the old file, the
    // modified flag, the path and title stay as they were.
    [[nodiscard]] bool OnSaveDocument(const std::string& path);
    // Saves to the document's file without asking when not saveAs, the file
    // exists, can be read and written in a folder that can be written, and
    // the configuration is complete; else asks for a file in the Save dialog
    // (a name without an extension gets ".cfg"), whose folder becomes the
    // save folder. True when saved.
    [[nodiscard]] bool SaveDocument(bool saveAs) override;
    // A save that fails has told the user why; the document stays as it is.
    void OnFileSave() { static_cast<void>(SaveDocument(false)); }
    void OnFileSaveAs() { static_cast<void>(SaveDocument(true)); }
    // Also the main window's caption, which shows the selected configuration's
    // title.
    void SetTitle(const std::string& title) override;

    // The version of the file last read (1.7 for a new or saved document).
    void SetFileVersion(int major, int minor);
    int GetFileMajorVersion() const { return m_nFileMajor; }
    int GetFileMinorVersion() const { return m_nFileMinor; }
    // Whether the file predates the driveline (1.6 or older).
    bool IsPreDrivelineFile() const;

    // --- Status and configuration -------------------------------------------------------
    // Sets the status and with it the main window's mark of the component.
    void SetComponentStatus(int index, std::int32_t value);
    // Takes config (not null) in place of the configuration, which is deleted;
    // the main window's marks follow the new one.
    void SetConfig(std::unique_ptr<CConfig> config);

    // --- Its parts ------------------------------------------------------------------------
    CComponentEditing& GetEditing() { return m_Editing; }
    const CComponentEditing& GetEditing() const { return m_Editing; }
    CConfigResults& GetResults() { return m_Results; }
    const CConfigResults& GetResults() const { return m_Results; }

private:
    std::unique_ptr<CConfig> m_pConfig;
    // Both reach the configuration through this document, so they go before it.
    CComponentEditing m_Editing{*this};
    CConfigResults m_Results{*this};
    int m_nFileMajor = 1;
    int m_nFileMinor = 7;
};
