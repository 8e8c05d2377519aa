#pragma once
// The application object: owns the application-wide services and makes them
// reachable through the accessors for its whole life, keeps the document
// templates and answers which document of each kind is the current one, and
// holds the print fonts and the recent-file list. One exists per program,
// created in main before the first window.
//
// Commands never hold a document of their own: they ask the finders here.
#include "documents/app_host.h"
#include "reports/pages/print_fonts.h"
#include "uikit/document_host.h"
#include "app/rules/recent_file_list.h"
#include "foundation/clipboard_text.h"
#include "foundation/current_customer.h"
#include "foundation/current_user.h"
#include "foundation/feature_tracker.h"
#include "foundation/services.h"
#include "foundation/settings_store.h"
#include "foundation/version.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

class CAccessCodeCheck;
class CConfigDoc;
class CDataFileManager;
class CEnvironment;
class CLoginPrompts;
class CVehicleConstants;
class CDocManager;
class CDocTemplate;
class CSimCompDoc;
class CTorvaneAppHost;
class CDocumentView;
class CTorvaneDoc;
class CViewClass;
class QMdiArea;
class QPrinter;
class QWidget;

class CTorvaneApp : public CDocumentHost {
public:
    // At most this many configurations are opened by the new and open commands.
    static constexpr int MAX_OPEN_CONFIGS = 4;
    // The entries of the recent-file list.
    static constexpr int RECENT_FILE_COUNT = 4;
    // The settings key below which the program's profile sections live.
    static constexpr const char* PROFILE_KEY = CAppHost::PROFILE_KEY;

    // Whether the constructor loads the data files: the program does; tests
    // that need no data leave the tables empty.
    enum class DataLoad { AtStartUp, None };

    explicit CTorvaneApp(DataLoad load = DataLoad::AtStartUp);
    ~CTorvaneApp() override;
    CTorvaneApp(const CTorvaneApp&) = delete;
    CTorvaneApp& operator=(const CTorvaneApp&) = delete;

    CSettingsStore& Settings() { return m_Settings; }
    CVersion& Version() { return m_Version; }
    CFeatureTracker& Features() { return m_Features; }
    CDataFileManager& DataFiles() { return *m_DataFiles; }
    // The failure mask of the start-up load of the data files; when it is not
    // 0 the user has been shown why, and the program ends with EXIT_FAILURE.
    int DataFilesLoadMask() const { return m_DataFilesMask; }

    // --- Login ---------------------------------------------------------------------------
    // Shows the login until a user is logged in (true) or the person cancels
    // (false: at start-up the program ends; from the menu the user before
    // stays logged in).
    bool Login(CLoginPrompts& prompts, const CAccessCodeCheck& codes);
    // Writes the user's units and welcome flag back to the user record.
    void Logout();
    // The units dialog over the user's units: true when new units are in force.
    bool EditUnits(CLoginPrompts& prompts);

    // --- Start-up questions ------------------------------------------------------
    // When the running version is newer than the one stored, asks whether to
    // show the release notes and runs showNotes on Yes; stores the running
    // version whatever the answer.
    void OfferReleaseNotes(const std::function<void()>& showNotes);

    // --- Save folder --------------------------------------------------------------
    // The folder of the last document saved, where the file dialogs open; it
    // is read at start-up and written back when the program ends.
    static constexpr const char* SAVE_FOLDER_KEY = "Software\\Varnholt Derovu Corporation\\Torvane\\FileSavePath";
    const std::string& GetSaveFolder() const { return m_SaveFolder; }
    // The folder of the file just saved: its path up to the last separator.
    void SetSaveFolder(const std::string& folder) { m_SaveFolder = folder; }
    void LoadSaveFolder();
    void StoreSaveFolder();

    // --- Document templates and windows -------------------------------------------
    CDocManager& DocManager() { return *m_DocManager; }
    CDocTemplate& GetTemplate(DocTemplateId id);
    // The main window and its area of document windows (not owned; null for
    // none). Documents open windows only while there is an area.
    void SetMainWindow(QWidget* mainWindow, QMdiArea* mdiArea);
    QWidget* GetMainWindow() const { return m_pMainWindow; }
    // Called whenever the selected configuration or the open configurations
    // change, so that the main window's caption and marks follow.
    void SetCurrentConfigListener(std::function<void()> listener) { m_CurrentConfigListener = std::move(listener); }
    // A configuration's title or statuses changed: the listener is told.
    void NotifyCurrentConfigChanged();

    // --- Current documents --------------------------------------------------------
    // None while no configuration is open; else the selected configuration,
    // or the one opened last when none is selected.
    CConfigDoc* GetCurrentConfigDoc() const;
    // The questions of the documents' base (CDocumentHost).
    const CTorvaneDoc* CurrentRouteDocument() const override { return FindRouteDoc(); }
    const CTorvaneDoc* CurrentConfigDocument() const override;
    const CTorvaneDoc* CurrentResultsDocument() const override { return FindResultsDoc(); }
    // The results of the current configuration's last run; without them the
    // last results document opened; none when there is none.
    CTorvaneDoc* GetCurrentResultsDoc() const;
    // The last results document opened.
    CTorvaneDoc* FindResultsDoc() const;
    // The first route document opened.
    CTorvaneDoc* FindRouteDoc() const;
    // The first performance (simulation) comparison document opened, skip
    // aside.
    CTorvaneDoc* FindPerfCompDoc(const CTorvaneDoc* skip = nullptr) const;
    CTorvaneDoc* FindSimCompDoc(const CTorvaneDoc* skip = nullptr) const;
    // An open view of that class on the current configuration.
    CDocumentView* FindConfigView(CViewClass viewClass) const;
    // An open view of that class on the results of the selected configuration
    // (none while none is selected).
    CDocumentView* FindResultsView(CViewClass viewClass) const;
    // An open view of that class on the performance comparison document.
    CDocumentView* FindPerfCompView(CViewClass viewClass) const;

    // Whether the current configuration has all its components; false
    // without one.
    bool IsCurrentConfigComplete() const override;
    // Whether the route document has a route selected; false without one.
    bool HasCurrentRoute() const override;
    // Select Route: the open route document, or a new one, asks the user for
    // its route (and closes again when none is chosen).
    void OnSimulationSelectRoute();
    // Run Simulation: every open, complete configuration, oldest first, run
    // over the route document's route into a results document of its own
    // (the user chooses a route first when there is no route document). A
    // run with results links its configuration and results documents; one
    // without results closes its results document. The selected
    // configuration is the last one run afterwards.
    void OnSimulationRun();
    // The round trip of the Run Simulation command under way: the first
    // configuration's answer, preset and locked for the others; false
    // outside the command.
    bool GetRunRoundTrip() const { return m_bRunRoundTrip; }
    void SetRunRoundTrip(bool roundTrip) { m_bRunRoundTrip = roundTrip; }
    // Configuration/Route Tests with the script at path: every configuration
    // it names opened as File > Open would, each run quietly over every route
    // it names, one line each in "results.txt" beside the script.
    void RunBatchTests(const std::string& script);
    // Whether the last results document holds a finished run; false without one.
    bool HasCurrentResults() const override;

    // The configuration that commands act on; ignored while a simulation run
    // is in progress. The main window repaints at once (its marks and caption
    // follow the selected configuration).
    void SetSelectedConfig(CConfigDoc* document);
    // A window of a configuration, or of a run (which speaks for the
    // configuration that was run), selects that configuration.
    void DocumentViewActivated(CTorvaneDoc& document) override;
    CConfigDoc* GetSelectedConfig() const;
    bool IsRunInProgress() const { return m_bRunInProgress; }
    void SetRunInProgress(bool inProgress) { m_bRunInProgress = inProgress; }
    // The current results are older than their configuration now.
    void MarkResultsOutdated();

    // --- New documents ------------------------------------------------------------------
    // A new, empty document of a registered template, its window shown when
    // makeVisible; none when it cannot be made.
    CTorvaneDoc* NewDocument(CDocTemplate* docTemplate, bool makeVisible);
    // A new configuration with the default engine rating of the newest model
    // year; none when four are open already (the user is told) or it cannot
    // be made. It becomes the selected one when its window becomes active.
    CConfigDoc* NewConfiguration();
    // The open configuration documents, as last counted.
    int GetOpenConfigCount() const { return m_nOpenConfigs; }
    // Counts them again (after a configuration has opened or closed).
    void CountOpenConfigs();

    // Opens the document file at path with the template of its extension, as
    // the command line, a file dropped on the main window and the open
    // commands do; none, with the user told, when no template reads such
    // files (configurations, .cfg, and performance and simulation
    // comparisons, .pct and .sct, are read; simulation results, .sim, open
    // as an empty results document), when four configurations are open
    // already, or when the file cannot be read. An open comparison is closed
    // before another of its kind opens, after asking to save its changes
    // (Cancel opens nothing).
    CTorvaneDoc* OpenDocumentFile(const std::string& path);
    // The same with the template of kind (Config, Results, PerfComp or
    // SimComp), whatever the file's extension: for the open commands, which
    // have read the kind from the file's header.
    CTorvaneDoc* OpenDocumentFile(const std::string& path, DocTemplateId kind);
    // Whether another configuration may be opened by the New and Open
    // commands; when not, the user is told ("Maximum number of
    // configurations already open").
    bool MayOpenAnotherConfiguration();

    // --- Automatic performance comparison ------------------------------------------
    // A complete configuration joins the automatic performance comparison
    // (the open performance comparison, or a new one at the user data
    // folder's "AutoComp.pct") under the document's title, or under name
    // when it has none, with its engine power entry; an incomplete one is
    // refused with a message. Nothing is added while adding is suppressed,
    // but the refusal still speaks.
    void AddToAutoPerfComparison(CConfigDoc& document, const std::string& name);
    // The rows and engine power entry of that name leave the performance
    // comparison, when one is open.
    void RemoveFromAutoPerfComparison(const std::string& name);
    // Set except around the explicit additions of a configuration read or
    // edited.
    void SetSuppressAutoComparison(bool suppress) { m_bSuppressAutoComparison = suppress; }
    bool IsAutoComparisonSuppressed() const { return m_bSuppressAutoComparison; }
    // Closes the open performance comparison other than keep after asking to
    // save its changes: true when there was none or it closed, false when
    // the user cancelled (it stays open).
    bool CloseOtherPerfCompDoc(const CTorvaneDoc* keep);
    // --- Automatic simulation comparison ---------------------------------------------
    // The last run, when it has results, joins the open simulation comparison
    // (or a new automatic one at the user data folder's "AutoComp.sct") under
    // the current configuration's title, or under name when it has none; a
    // run without results is refused with a message. The comparison itself
    // refuses a run on another route, of the other transmission kind, under a
    // name already there or as a fifth row.
    void AddToAutoSimComparison(const std::string& name);
    // The rows of that name leave the simulation comparison, when one is open.
    void RemoveFromAutoSimComparison(const std::string& name);
    // Closes the open simulation comparison other than keep after asking to
    // save its changes: true when there was none or it closed, false when
    // the user cancelled (it stays open).
    bool CloseOtherSimCompDoc(const CTorvaneDoc* keep);
    // Closes current (by default the current results document) unless it is
    // keep; results never ask to be saved. True when there was none, it was
    // keep or it closed.
    bool CloseCurrentResults(const CTorvaneDoc* keep, CTorvaneDoc* current = nullptr);
    // Closes every open document, unsaved changes and all, without asking.
    void CloseAllDocuments();

    // --- Recent files ----------------------------------------------------------------
    void AddToRecentFileList(const std::string& path) override;
    const CRecentFileList& RecentFiles() const { return m_RecentFiles; }

    // --- Print fonts -----------------------------------------------------------------
    // Builds the fonts and line steps anew from the settings.
    void CreatePrintFonts();
    const std::string& GetPrintFontFace() const { return m_PrintFonts.GetFace(); }
    const PRINT_FONT& GetFont16ptBoldItalic() const { return m_PrintFonts.GetFont16ptBoldItalic(); }
    const PRINT_FONT& GetFont22ptBold() const { return m_PrintFonts.GetFont22ptBold(); }
    const PRINT_FONT& GetFont11pt() const { return m_PrintFonts.GetFont11pt(); }
    const PRINT_FONT& GetFont11ptUnderline() const { return m_PrintFonts.GetFont11ptUnderline(); }
    const PRINT_FONT& GetFont11ptBold() const { return m_PrintFonts.GetFont11ptBold(); }
    const PRINT_FONT& GetFont8pt() const { return m_PrintFonts.GetFont8pt(); }
    const PRINT_FONT& GetFont8ptBold() const { return m_PrintFonts.GetFont8ptBold(); }
    const PRINT_FONT& GetFontSmall() const { return m_PrintFonts.GetFontSmall(); }
    int GetLineHeight11pt() const { return m_PrintFonts.GetLineHeight11pt(); }
    int GetLineHeight8pt() const { return m_PrintFonts.GetLineHeight8pt(); }
    int GetLineHeightSmall() const { return m_PrintFonts.GetLineHeightSmall(); }
    // The one grid that Edit > Copy of every view fills.
    CClipboardText& ClipboardText() { return m_ClipboardText; }
    int GetLineHeight() const { return m_PrintFonts.GetLineHeight(); }
    // The one printer of the session: reports go to it, and Printer Setup's
    // choice stays with it until the program ends.
    QPrinter& Printer();

private:
    void RegisterTemplates();
    // A new simulation comparison made the automatic one: its path (and
    // title) "AutoComp.sct" in the user data folder and its comment.
    CSimCompDoc* newAutoSimComparison();

    CSettingsStore m_Settings;
    CPrintFonts m_PrintFonts;
    CClipboardText m_ClipboardText;
    CRecentFileList m_RecentFiles;
    CVersion m_Version;
    CFeatureTracker m_Features;
    // Held apart so that Qt code including this header never sees the tables'
    // headers, whose names Qt's keyword macros (slots) would rewrite.
    std::unique_ptr<CDataFileManager> m_DataFiles;
    int m_DataFilesMask = 0;
    CCurrentUser m_CurrentUser;
    CCurrentCustomer m_CurrentCustomer;
    std::unique_ptr<CVehicleConstants> m_VehicleConstants;
    std::unique_ptr<CEnvironment> m_Environment;
    std::string m_SaveFolder;
    // The texts of the language module beside the program, when there is one.
    std::optional<std::unordered_map<unsigned, std::string>> m_Translation;
    CServiceContext m_Services;
    CServiceContext* m_PreviousServices;
    CDocumentHost* m_PreviousHost;
    // The documents' host, installed while this lives.
    std::unique_ptr<CTorvaneAppHost> m_AppHost;
    CTorvaneApp* m_PreviousApp;

    std::unique_ptr<CDocManager> m_DocManager;
    CDocTemplate* m_pConfigTemplate = nullptr;
    CDocTemplate* m_pRouteTemplate = nullptr;
    CDocTemplate* m_pResultsTemplate = nullptr;
    CDocTemplate* m_pSimCompTemplate = nullptr;
    CDocTemplate* m_pPerfCompTemplate = nullptr;
    QPointer<QWidget> m_pMainWindow;
    std::unique_ptr<QPrinter> m_Printer; // made when first asked for

    // Cleared by itself when the document goes.
    QPointer<CConfigDoc> m_pSelectedConfig;
    std::function<void()> m_CurrentConfigListener;
    int m_nOpenConfigs = 0;
    bool m_bRunInProgress = false;
    bool m_bRunRoundTrip = false;
    bool m_bSuppressAutoComparison = true;
};

// The application object alive now (the last one made); null when none is.
CTorvaneApp* GetTorvaneApp();
