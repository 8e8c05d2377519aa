#pragma once
// The application object: the composition of what the program runs on. It
// owns the services (CAppServices), the document templates and the
// documents, the finders of the current documents (CDocumentFinders), the
// automatic comparisons (CAutoComparisons), the simulation commands
// (CSimulationCommand) and the host the documents ask; it opens and closes
// documents. One exists per program, created in main before the first
// window; tests make one per case.
//
// Commands never hold a document of their own: they ask the finders.
#include "documents/app_host.h"
#include "documents/doc_template_id.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <string>

class CAppServices;
class CAutoComparisons;
class CConfigDoc;
class CDocManager;
class CDocTemplate;
class CDocumentFinders;
class CShellSeams;
class CSimulationCommand;
class CTorvaneAppHost;
class CTorvaneDoc;
class QMdiArea;
class QWidget;

class CTorvaneApp {
public:
    // At most this many configurations are opened by the new and open commands.
    static constexpr int MAX_OPEN_CONFIGS = 4;
    // The settings key below which the program's profile sections live.
    static constexpr const char* PROFILE_KEY = CAppHost::PROFILE_KEY;

    // Whether the constructor loads the data files: the program does; tests
    // that need no data leave the tables empty.
    enum class DataLoad { AtStartUp, None };

    explicit CTorvaneApp(DataLoad load = DataLoad::AtStartUp);
    ~CTorvaneApp();
    CTorvaneApp(const CTorvaneApp&) = delete;
    CTorvaneApp& operator=(const CTorvaneApp&) = delete;

    CAppServices& Services() { return *m_Services; }
    CDocumentFinders& Finders() { return *m_Finders; }
    const CDocumentFinders& Finders() const { return *m_Finders; }
    CAutoComparisons& Comparisons() { return *m_Comparisons; }
    CSimulationCommand& Simulation() { return *m_Simulation; }
    // Where the program puts in its dialogs, and a test its scripted ones;
    // they go with the application.
    CShellSeams& Seams() { return *m_Seams; }

    // --- Document templates and windows -------------------------------------------
    CDocManager& DocManager() { return *m_DocManager; }
    CDocTemplate& GetTemplate(DocTemplateId id);
    // The main window and its area of document windows (not owned; null for
    // none). Documents open windows only while there is an area.
    void SetMainWindow(QWidget* mainWindow, QMdiArea* mdiArea);
    QWidget* GetMainWindow() const { return m_pMainWindow; }

    // --- Opening and closing documents ------------------------------------------------
    // A new, empty document of a registered template, its window shown when
    // makeVisible; none when it cannot be made.
    CTorvaneDoc* NewDocument(CDocTemplate* docTemplate, bool makeVisible);
    // A new configuration with the default engine rating of the newest model
    // year; none when four are open already (the user is told) or it cannot
    // be made. It becomes the selected one when its window becomes active.
    CConfigDoc* NewConfiguration();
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
    // Closes current (by default the current results document) unless it is
    // keep; results never ask to be saved. True when there was none, it was
    // keep or it closed.
    [[nodiscard]] bool CloseCurrentResults(const CTorvaneDoc* keep, CTorvaneDoc* current = nullptr);
    // Closes every open document, unsaved changes and all, without asking.
    void CloseAllDocuments();

private:
    // Every dialog opens whole on its screen while the application lives,
    // from the first: the start's load may wait for a lock or tell of damage.
    std::unique_ptr<QObject> m_DialogsOnScreen;
    // Made first and gone last: the documents use the services and the
    // seams to the end.
    std::unique_ptr<CAppServices> m_Services;
    std::unique_ptr<CShellSeams> m_Seams;
    std::unique_ptr<CDocManager> m_DocManager;
    std::unique_ptr<CDocumentFinders> m_Finders;
    std::unique_ptr<CAutoComparisons> m_Comparisons;
    std::unique_ptr<CSimulationCommand> m_Simulation;
    // The documents' host, installed while this lives.
    std::unique_ptr<CTorvaneAppHost> m_Host;
    CTorvaneApp* m_PreviousApp;
    QPointer<QWidget> m_pMainWindow;
};

// The application object alive now (the last one made); null when none is.
CTorvaneApp* GetTorvaneApp();
