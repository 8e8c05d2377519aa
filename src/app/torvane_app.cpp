#include "app/torvane_app.h"

#include "app/app_services.h"
#include "app/auto_comparisons.h"
#include "app/shell_seams.h"
#include "app/simulation_command.h"
#include "app/string_ids.h"
#include "app/torvane_app_host.h"
#include "dataset/data_file_manager.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "documents/document_templates.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/config_status_observer.h"
#include "model/default_engine.h"
#include "model/engine.h"
#include "reports/views/template_views.h"
#include "uikit/area_fit.h"
#include "uikit/doc_template.h"
#include "uikit/string_ids.h"
#include "uikit/torvane_doc.h"

#include <QWidget>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

// The application object alive now (GetTorvaneApp).
CTorvaneApp* g_App = nullptr;

} // namespace

CTorvaneApp::CTorvaneApp(DataLoad load)
    : m_DialogsOnScreen(KeepDialogsOnScreen()),
      m_Services(std::make_unique<CAppServices>(load == DataLoad::AtStartUp)),
      m_Seams(std::make_unique<CShellSeams>()), m_DocManager(std::make_unique<CDocManager>()),
      m_Finders(std::make_unique<CDocumentFinders>(*m_DocManager)),
      m_Comparisons(std::make_unique<CAutoComparisons>(*this)),
      m_Simulation(std::make_unique<CSimulationCommand>(*this)), m_PreviousApp(g_App)
{
    g_App = this;
    m_Host = std::make_unique<CTorvaneAppHost>(*this);
    // Without the tables main ends the program before it builds a window.
    if (m_Services->DataFilesLoadMask() == 0) {
        RegisterDocumentTemplates(*m_DocManager);
        BindTemplateViews(*m_DocManager);
    }
}

CTorvaneApp::~CTorvaneApp()
{
    // The documents go first, while the services and the host they may use
    // are still there.
    m_DocManager.reset();
    m_Host.reset();
    g_App = m_PreviousApp;
}

CTorvaneApp* GetTorvaneApp()
{
    return g_App;
}

CDocTemplate& CTorvaneApp::GetTemplate(DocTemplateId id)
{
    return *m_DocManager->GetTemplates().at(static_cast<std::size_t>(id));
}

void CTorvaneApp::SetMainWindow(QWidget* mainWindow, QMdiArea* mdiArea)
{
    m_pMainWindow = mainWindow;
    m_Finders->SetMainWindow(mainWindow);
    m_DocManager->SetMdiArea(mdiArea);
}

CTorvaneDoc* CTorvaneApp::NewDocument(CDocTemplate* docTemplate, bool makeVisible)
{
    if (!m_DocManager->HasTemplates()) {
        ShowMessageBox(IDS_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    for (CDocTemplate* registered : m_DocManager->GetTemplates()) {
        if (registered == docTemplate)
            return registered->OpenNewDocument(makeVisible);
    }
    return nullptr;
}

bool CTorvaneApp::MayOpenAnotherConfiguration()
{
    m_Finders->CountOpenConfigs();
    if (m_Finders->GetOpenConfigCount() < MAX_OPEN_CONFIGS)
        return true;
    ShowMessageBox(IDS_MAX_CONFIGS_OPEN);
    return false;
}

CConfigDoc* CTorvaneApp::NewConfiguration()
{
    if (m_Finders->GetOpenConfigCount() >= MAX_OPEN_CONFIGS) {
        ShowMessageBox(IDS_MAX_CONFIGS_OPEN);
        return nullptr;
    }
    auto* config =
        qobject_cast<CConfigDoc*>(NewDocument(m_Finders->FindTemplate(DocTemplateId::Config), true));
    if (!config)
        return nullptr;
    // The main window shows each component's status as the configuration sets it.
    if (auto* observer = dynamic_cast<CConfigStatusObserver*>(m_pMainWindow.data()))
        config->GetConfig().SetStatusObserver(observer);
    config->GetEngine().SetRating(DefaultEngineRecord(m_Services->DataFiles().GetEngineDataFile()));
    m_Finders->CountOpenConfigs();
    return config;
}

CTorvaneDoc* CTorvaneApp::OpenDocumentFile(const std::string& path)
{
    // The documents that read their files come with their own templates; until
    // a template reads files, a file of its kind is refused rather than shown
    // as an empty document. Results files hold nothing to read: they open as
    // a results document without results.
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto reads = [&](DocTemplateId kind) {
        const CDocTemplate* docTemplate = m_Finders->FindTemplate(kind);
        return docTemplate && extension == docTemplate->GetDocStrings().filterExt;
    };
    for (const DocTemplateId kind :
         {DocTemplateId::Results, DocTemplateId::PerfComp, DocTemplateId::SimComp}) {
        if (reads(kind))
            return OpenDocumentFile(path, kind);
    }
    if (!reads(DocTemplateId::Config)) {
        ShowMessage(FormatText(IDS_CANNOT_OPEN_DOCUMENT, path.c_str()), MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    return OpenDocumentFile(path, DocTemplateId::Config);
}

CTorvaneDoc* CTorvaneApp::OpenDocumentFile(const std::string& path, DocTemplateId kind)
{
    CDocTemplate* docTemplate = m_Finders->FindTemplate(kind);
    switch (kind) {
    case DocTemplateId::Results:
        return docTemplate ? docTemplate->OpenDocumentFile(path, true) : nullptr;
    case DocTemplateId::PerfComp:
        // One performance comparison at a time.
        if (!docTemplate || !m_Comparisons->CloseOtherPerfCompDoc(nullptr))
            return nullptr;
        return docTemplate->OpenDocumentFile(path, true);
    case DocTemplateId::SimComp:
        // One simulation comparison at a time.
        if (!docTemplate || !m_Comparisons->CloseOtherSimCompDoc(nullptr))
            return nullptr;
        return docTemplate->OpenDocumentFile(path, true);
    case DocTemplateId::Config:
        break;
    default:
        return nullptr;
    }
    if (!docTemplate)
        return nullptr;
    // Counted, not refused: the limit of four is the New and Open commands'
    // (a file named on the command line or dropped on the window opens).
    auto* config = qobject_cast<CConfigDoc*>(docTemplate->OpenDocumentFile(path, true));
    // The main window shows each component's status as the configuration sets it.
    if (config)
        config->GetConfig().SetStatusObserver(dynamic_cast<CConfigStatusObserver*>(m_pMainWindow.data()));
    m_Finders->CountOpenConfigs();
    return config;
}

bool CTorvaneApp::CloseCurrentResults(const CTorvaneDoc* keep, CTorvaneDoc* current)
{
    CTorvaneDoc* results = current ? current : m_Finders->GetCurrentResultsDoc();
    if (!results || results == keep)
        return true;
    if (!results->PromptToSave(true))
        return false;
    results->OnCloseDocument();
    return true;
}

void CTorvaneApp::CloseAllDocuments()
{
    for (CDocTemplate* docTemplate : m_DocManager->GetTemplates()) {
        for (CTorvaneDoc* document : docTemplate->GetDocuments())
            document->OnCloseDocument();
    }
}
