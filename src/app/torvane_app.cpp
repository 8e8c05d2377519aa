#include "app/torvane_app.h"

#include "documents/config_comp_doc.h"
#include "documents/config_doc.h"
#include "app/rules/default_engine.h"
#include "app/torvane_app_host.h"
#include "uikit/doc_template.h"
#include "documents/journey_doc.h"
#include "documents/results_doc.h"
#include "reports/views/results_view.h"
#include "documents/sim_comp_doc.h"
#include "uikit/wait_cursor.h"
#include "uikit/document_view.h"
#include "app/string_ids.h"
#include "uikit/string_ids.h"
#include "uikit/torvane_doc.h"
#include "people/accounts/access_codes.h"
#include "people/accounts/user_login.h"
#include "datafiles/address_data_file.h"
#include "datafiles/engine_data_file.h"
#include "dataset/data_file_manager.h"
#include "foundation/installed_files.h"
#include "foundation/language_file.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/config_status_observer.h"
#include "model/display_units.h"
#include "model/engine.h"
#include "model/environment.h"
#include "model/vehicle_constants.h"
#include "performance/result_frame.h"
#include "reports/charts/graph_views.h"
#include "simulation/automated_test.h"
#include "reports/views/config_comp_view.h"
#include "reports/views/config_view.h"
#include "reports/views/perf_comp_view.h"
#include "reports/views/sim_comp_view.h"
#include "reports/tables/engine_power_table.h"
#include "reports/views/table_views.h"

#include <QMdiSubWindow>
#include <QPrinter>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <vector>

namespace {

// The application object alive now (GetTorvaneApp).
CTorvaneApp* g_App = nullptr;

struct TEMPLATE_ENTRY {
    DocTemplateId id;
    unsigned resource; // the string of its document strings
    const char* documentClass;
    const char* viewClass;
};

// Every template, in the order they are registered.
constexpr TEMPLATE_ENTRY TEMPLATES[] = {
    {DocTemplateId::Config, IDS_CONFIG_DOC_STRINGS, "CConfigDoc", "CConfigView"},
    {DocTemplateId::Route, IDS_ROUTE_DOC_STRINGS, "CJourneyDoc", "CRouteView"},
    {DocTemplateId::Results, IDS_RESULTS_DOC_STRINGS, "CResultsDoc", "CResultsView"},
    {DocTemplateId::SimComp, IDS_SIMCOMP_DOC_STRINGS, "CSimCompDoc", "CSimCompView"},
    {DocTemplateId::PerfComp, IDS_PERFCOMP_DOC_STRINGS, "CConfigCompDoc", "CConfigCompView"},
    {DocTemplateId::EngPerfComparison, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigCompDoc", "CEngPerfComparison"},
    {DocTemplateId::PerfCompView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigCompDoc", "CPerfCompView"},
    {DocTemplateId::Gradeability, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CGradeability"},
    {DocTemplateId::ShiftSchedule, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CShiftSchedule"},
    {DocTemplateId::VehiclePower, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CVehiclePower"},
    {DocTemplateId::Startability, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CStartability"},
    {DocTemplateId::Acceleration, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CAcceleration"},
    {DocTemplateId::AccelTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CAccelTableView"},
    {DocTemplateId::FuelTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CFuelTableView"},
    {DocTemplateId::GradeTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CGradeTableView"},
    {DocTemplateId::RangeTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CRangeTableView"},
    {DocTemplateId::ShiftTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CShiftTableView"},
    {DocTemplateId::StartTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CStartTableView"},
    {DocTemplateId::PowerTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CPowerTableView"},
    {DocTemplateId::OperatingRange, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "COperatingRange"},
    {DocTemplateId::FuelEcon, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CFuelEcon"},
    {DocTemplateId::FuelMap, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CFuelMap"},
    {DocTemplateId::SimView, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CSimView"},
    {DocTemplateId::FuelHist, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CFuelHist"},
    {DocTemplateId::FuelHistTable, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CFuelHistTable"},
    {DocTemplateId::TimeHist, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CTimeHist"},
    {DocTemplateId::TimeHistTable, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CTimeHistTable"},
    {DocTemplateId::SpeedHist, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CSpeedHist"},
    {DocTemplateId::SpeedHistTable, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CSpeedHistTable"},
    {DocTemplateId::GearView, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CGearView"},
    {DocTemplateId::GearHistTable, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CGearHistTable"},
    {DocTemplateId::IdleFuelView, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CIdleFuelView"},
    {DocTemplateId::IdleFuelTableView, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CIdleFuelTableView"},
};
static_assert(std::size(TEMPLATES) == static_cast<std::size_t>(DocTemplateId::Count));

CTorvaneDoc* firstDocument(const CDocTemplate* docTemplate, const CTorvaneDoc* skip = nullptr)
{
    if (!docTemplate)
        return nullptr;
    for (CTorvaneDoc* document : docTemplate->GetDocuments()) {
        if (document != skip)
            return document;
    }
    return nullptr;
}

CTorvaneDoc* lastDocument(const CDocTemplate* docTemplate)
{
    if (!docTemplate || !docTemplate->HasDocuments())
        return nullptr;
    return docTemplate->GetDocuments().back();
}

} // namespace

CTorvaneApp::CTorvaneApp(DataLoad load)
    : m_RecentFiles(m_Settings, std::string(PROFILE_KEY) + "\\Recent File List", RECENT_FILE_COUNT),
      m_Version(m_Settings), m_Features(m_Settings),
      m_DataFiles(std::make_unique<CDataFileManager>(CDataFileManager::UserFolder::CreateWhenMissing)),
      m_VehicleConstants(std::make_unique<CVehicleConstants>()), m_Environment(std::make_unique<CEnvironment>()),
      m_PreviousServices(GetServiceContext()), m_PreviousHost(GetDocumentHost()), m_PreviousApp(g_App),
      m_DocManager(std::make_unique<CDocManager>())
{
    CreatePrintFonts();
    m_Services.settings = &m_Settings;
    m_Services.dataFileManager = m_DataFiles.get();
    m_Services.currentUser = &m_CurrentUser;
    m_Services.currentCustomer = &m_CurrentCustomer;
    m_Services.vehicleConstants = m_VehicleConstants.get();
    m_Services.environment = m_Environment.get();
    // Every table found the same folders; the first one's are handed out.
    m_Services.dataFolder = m_DataFiles->GetAddressDataFile().GetDataFolder();
    m_Services.userDataFolder = m_DataFiles->GetAddressDataFile().GetUserFolder();
    m_Services.releaseNotesPath = FindInstalledFile("ReleaseNotes.txt").string();
    m_Services.lastSaveFolder = &m_SaveFolder;
    SetServiceContext(&m_Services);
    g_App = this;
    SetDocumentHost(this);
    m_AppHost = std::make_unique<CTorvaneAppHost>(*this);
    // The language module, read from the program's own location only: its
    // texts replace the built-in ones; one that cannot be read changes nothing.
    m_Translation = ReadLanguageFile(FindInstalledFile(LANGUAGE_FILE_NAME));
    if (m_Translation)
        SetStringTranslation(&*m_Translation);
    m_RecentFiles.Load();
    LoadSaveFolder();

    m_Version.Init();
    m_Features.Init();
    if (load == DataLoad::AtStartUp) {
        const DATA_FILES_LOAD loaded = LoadDataFilesAtStartUp(*m_DataFiles);
        m_DataFilesMask = loaded.mask;
        // Nothing works without the tables: main ends the program before it
        // builds a window.
        if (loaded.mask != 0) {
            ShowMessage(loaded.message, MB_OK | MB_ICONERROR);
            return;
        }
    }
    m_VehicleConstants->Init();
    m_Environment->Recompute(*m_VehicleConstants);
    RegisterTemplates();
}

CTorvaneApp::~CTorvaneApp()
{
    // The documents go first, while the services they may use are still there.
    m_DocManager.reset();
    StoreSaveFolder();
    m_VehicleConstants->FreeAccessoryCurves();
    if (m_Translation)
        SetStringTranslation(nullptr);
    SetServiceContext(m_PreviousServices);
    SetDocumentHost(m_PreviousHost);
    m_AppHost.reset();
    g_App = m_PreviousApp;
}

CTorvaneApp* GetTorvaneApp() { return g_App; }

namespace {

// What the logout and the units dialog hand the login: they check no code.
class CNoAccessCodes : public CAccessCodeCheck {
public:
    bool AreSet() const override { return false; }
    std::optional<int> LevelFor(std::string_view) const override { return std::nullopt; }
};

} // namespace

bool CTorvaneApp::Login(CLoginPrompts& prompts, const CAccessCodeCheck& codes)
{
    CUserLogin login(m_CurrentUser, m_DataFiles->GetUserDataFile(), m_DataFiles->GetAddressDataFile(), m_Features,
                     codes, prompts);
    return login.Login();
}

bool CTorvaneApp::EditUnits(CLoginPrompts& prompts)
{
    const CNoAccessCodes noCodes;
    CUserLogin login(m_CurrentUser, m_DataFiles->GetUserDataFile(), m_DataFiles->GetAddressDataFile(), m_Features,
                     noCodes, prompts);
    return login.EditUnits();
}

void CTorvaneApp::Logout()
{
    // Logging out asks nothing of the person: no prompts are shown.
    class CNoPrompts : public CLoginPrompts {
        bool ShowLoginDialog(std::string&, std::string&) override { return false; }
        bool ShowUserDetails(std::string&, std::string&, CAddress&) override { return false; }
        bool ShowUnits(CUnitSettings&) override { return false; }
    } noPrompts;
    const CNoAccessCodes noCodes;
    CUserLogin login(m_CurrentUser, m_DataFiles->GetUserDataFile(), m_DataFiles->GetAddressDataFile(), m_Features,
                     noCodes, noPrompts);
    login.Logout();
}

void CTorvaneApp::OfferReleaseNotes(const std::function<void()>& showNotes)
{
    const int* current = m_Version.m_Current;
    const int* stored = m_Version.m_Stored;
    if (CompareVersions(current[0], current[1], current[2], current[3], stored[0], stored[1], stored[2], stored[3]) > 0 &&
        ShowMessage(LoadStringOrThrow(IDS_NEW_VERSION_INSTALLED), MB_YESNO | MB_ICONQUESTION) == IDYES && showNotes)
        showNotes();
    m_Version.StoreCurrent();
}

void CTorvaneApp::LoadSaveFolder()
{
    m_SaveFolder = m_Settings.GetString(SAVE_FOLDER_KEY, "", std::string());
}

void CTorvaneApp::StoreSaveFolder()
{
    m_Settings.SetString(SAVE_FOLDER_KEY, "", m_SaveFolder);
}

void CTorvaneApp::RegisterTemplates()
{
    for (const TEMPLATE_ENTRY& entry : TEMPLATES) {
        CDocTemplate& docTemplate = m_DocManager->AddTemplate(
            entry.resource, DOC_STRINGS::Parse(LoadStringOrThrow(entry.resource)), entry.documentClass,
            entry.viewClass);
        switch (entry.id) {
        case DocTemplateId::Config:
            m_pConfigTemplate = &docTemplate;
            break;
        case DocTemplateId::Route:
            m_pRouteTemplate = &docTemplate;
            docTemplate.SetDocumentClass<CJourneyDoc>();
            docTemplate.SetViewClass<CRouteView>();
            break;
        case DocTemplateId::Results:
            m_pResultsTemplate = &docTemplate;
            docTemplate.SetDocumentClass<CResultsDoc>();
            docTemplate.SetViewClass<CResultsView>();
            break;
        case DocTemplateId::SimComp:
            m_pSimCompTemplate = &docTemplate;
            docTemplate.SetDocumentClass<CSimCompDoc>();
            docTemplate.SetViewClass<CSimCompView>();
            break;
        case DocTemplateId::PerfComp:
            m_pPerfCompTemplate = &docTemplate;
            docTemplate.SetDocumentClass<CConfigCompDoc>();
            docTemplate.SetViewClass<CConfigCompView>();
            break;
        case DocTemplateId::Acceleration:
            docTemplate.SetViewClass<CAcceleration>();
            break;
        case DocTemplateId::FuelEcon:
            docTemplate.SetViewClass<CFuelEcon>();
            break;
        case DocTemplateId::FuelMap:
            docTemplate.SetViewClass<CFuelMap>();
            break;
        case DocTemplateId::EngPerfComparison:
            docTemplate.SetViewClass<CEngPerfComparison>();
            break;
        case DocTemplateId::PerfCompView:
            docTemplate.SetViewClass<CPerfCompView>();
            break;
        case DocTemplateId::AccelTableView:
            docTemplate.SetViewClass<CAccelTableView>();
            break;
        case DocTemplateId::FuelTableView:
            docTemplate.SetViewClass<CFuelTableView>();
            break;
        case DocTemplateId::GradeTableView:
            docTemplate.SetViewClass<CGradeTableView>();
            break;
        case DocTemplateId::Gradeability:
            docTemplate.SetViewClass<CGradeabilityView>();
            break;
        case DocTemplateId::OperatingRange:
            docTemplate.SetViewClass<COperatingRange>();
            break;
        case DocTemplateId::VehiclePower:
            docTemplate.SetViewClass<CVehiclePower>();
            break;
        case DocTemplateId::RangeTableView:
            docTemplate.SetViewClass<CRangeTableView>();
            break;
        case DocTemplateId::ShiftSchedule:
            docTemplate.SetViewClass<CShiftSchedule>();
            break;
        case DocTemplateId::ShiftTableView:
            docTemplate.SetViewClass<CShiftTableView>();
            break;
        case DocTemplateId::Startability:
            docTemplate.SetViewClass<CStartability>();
            break;
        case DocTemplateId::StartTableView:
            docTemplate.SetViewClass<CStartTableView>();
            break;
        case DocTemplateId::PowerTableView:
            docTemplate.SetViewClass<CPowerTableView>();
            break;
        case DocTemplateId::SimView:
            docTemplate.SetViewClass<CSimView>();
            break;
        case DocTemplateId::FuelHist:
            docTemplate.SetViewClass<CFuelHist>();
            break;
        case DocTemplateId::FuelHistTable:
            docTemplate.SetViewClass<CFuelHistTable>();
            break;
        case DocTemplateId::TimeHist:
            docTemplate.SetViewClass<CTimeHist>();
            break;
        case DocTemplateId::TimeHistTable:
            docTemplate.SetViewClass<CTimeHistTable>();
            break;
        case DocTemplateId::SpeedHist:
            docTemplate.SetViewClass<CSpeedHist>();
            break;
        case DocTemplateId::SpeedHistTable:
            docTemplate.SetViewClass<CSpeedHistTable>();
            break;
        case DocTemplateId::GearView:
            docTemplate.SetViewClass<CGearView>();
            break;
        case DocTemplateId::IdleFuelView:
            docTemplate.SetViewClass<CIdleFuelView>();
            break;
        case DocTemplateId::GearHistTable:
            docTemplate.SetViewClass<CGearHistTable>();
            break;
        case DocTemplateId::IdleFuelTableView:
            docTemplate.SetViewClass<CIdleFuelTableView>();
            break;
        default:
            break;
        }
    }
    m_pConfigTemplate->SetDocumentClass<CConfigDoc>();
    m_pConfigTemplate->SetViewClass<CConfigView>();
}

CDocTemplate& CTorvaneApp::GetTemplate(DocTemplateId id)
{
    return *m_DocManager->GetTemplates().at(static_cast<std::size_t>(id));
}

void CTorvaneApp::SetMainWindow(QWidget* mainWindow, QMdiArea* mdiArea)
{
    m_pMainWindow = mainWindow;
    m_DocManager->SetMdiArea(mdiArea);
}

// --- Current documents ---------------------------------------------------------------

CConfigDoc* CTorvaneApp::GetCurrentConfigDoc() const
{
    if (!m_pConfigTemplate || !m_pConfigTemplate->HasDocuments())
        return nullptr;
    if (m_pSelectedConfig)
        return m_pSelectedConfig;
    return qobject_cast<CConfigDoc*>(lastDocument(m_pConfigTemplate));
}

CTorvaneDoc* CTorvaneApp::GetCurrentResultsDoc() const
{
    if (const CConfigDoc* config = GetCurrentConfigDoc()) {
        if (CTorvaneDoc* results = config->GetResults().GetResultsDoc())
            return results;
    }
    return FindResultsDoc();
}

CTorvaneDoc* CTorvaneApp::FindResultsDoc() const { return lastDocument(m_pResultsTemplate); }

CTorvaneDoc* CTorvaneApp::FindRouteDoc() const { return firstDocument(m_pRouteTemplate); }

CTorvaneDoc* CTorvaneApp::FindPerfCompDoc(const CTorvaneDoc* skip) const
{
    return firstDocument(m_pPerfCompTemplate, skip);
}

CTorvaneDoc* CTorvaneApp::FindSimCompDoc(const CTorvaneDoc* skip) const
{
    return firstDocument(m_pSimCompTemplate, skip);
}

CDocumentView* CTorvaneApp::FindConfigView(CViewClass viewClass) const
{
    const CConfigDoc* config = GetCurrentConfigDoc();
    return config ? config->FindView(viewClass) : nullptr;
}

CDocumentView* CTorvaneApp::FindResultsView(CViewClass viewClass) const
{
    const CTorvaneDoc* results = m_pSelectedConfig ? m_pSelectedConfig->GetResults().GetResultsDoc() : nullptr;
    return results ? results->FindView(viewClass) : nullptr;
}

CDocumentView* CTorvaneApp::FindPerfCompView(CViewClass viewClass) const
{
    const CTorvaneDoc* comparison = FindPerfCompDoc();
    return comparison ? comparison->FindView(viewClass) : nullptr;
}

bool CTorvaneApp::IsCurrentConfigComplete() const
{
    const CConfigDoc* config = GetCurrentConfigDoc();
    return config && config->IsConfigComplete();
}

void CTorvaneApp::OnSimulationSelectRoute()
{
    auto* route = qobject_cast<CJourneyDoc*>(FindRouteDoc());
    if (!route)
        route = qobject_cast<CJourneyDoc*>(NewDocument(&GetTemplate(DocTemplateId::Route), true));
    if (route)
        route->SelectRoute();
}

void CTorvaneApp::OnSimulationRun()
{
    m_Features.UseFeature(FEATURE_SIMULATION);
    if (!FindRouteDoc()) {
        // A new route document left without a route closes itself again.
        if (auto* route = qobject_cast<CJourneyDoc*>(NewDocument(m_pRouteTemplate, true)))
            route->SelectRoute();
    }
    if (!FindRouteDoc()) {
        ShowMessage(LoadStringOrThrow(IDS_SELECT_ROUTE_FIRST), MB_OK | MB_ICONWARNING, IDS_SELECT_ROUTE_FIRST);
        return;
    }

    // The summary of the selected configuration's earlier results goes first.
    const CViewClass summary = CViewClass::Of<CResultsView>();
    if (FindResultsView(summary)) {
        if (ShowMessage(LoadStringOrThrow(IDS_CLOSE_EXISTING_RESULTS), MB_OKCANCEL | MB_ICONQUESTION,
                        IDS_CLOSE_EXISTING_RESULTS) != IDOK)
            return;
        while (CDocumentView* view = FindResultsView(summary)) {
            // Closing its last window closes the results document.
            if (QWidget* frame = view->GetParentFrame())
                delete frame;
            else
                delete view;
        }
    }

    // Whichever way the runs end, the selected configuration may change again
    // and the next command starts with its own round trip.
    struct RUN_SCOPE {
        CTorvaneApp& app;
        explicit RUN_SCOPE(CTorvaneApp& owner) : app(owner) { app.m_bRunInProgress = true; }
        ~RUN_SCOPE()
        {
            app.m_bRunRoundTrip = false;
            app.m_bRunInProgress = false;
            app.NotifyCurrentConfigChanged();
        }
    } scope(*this);

    // The runs join the open simulation comparison, or the automatic one.
    struct SUPPRESS_SCOPE {
        CTorvaneApp& app;
        explicit SUPPRESS_SCOPE(CTorvaneApp& owner) : app(owner) { app.m_bSuppressAutoComparison = false; }
        ~SUPPRESS_SCOPE() { app.m_bSuppressAutoComparison = true; }
    } suppress(*this);
    if (!FindSimCompDoc() && !newAutoSimComparison())
        return;

    std::vector<QPointer<CConfigDoc>> configs;
    for (CTorvaneDoc* document : m_pConfigTemplate->GetDocuments()) {
        if (auto* config = qobject_cast<CConfigDoc*>(document))
            configs.emplace_back(config);
    }
    int index = 0;
    for (const QPointer<CConfigDoc>& config : configs) {
        if (!config || !config->IsConfigComplete())
            continue;
        m_pSelectedConfig = config;
        // The document just made is the one run, not the configuration's
        // earlier results, which would refuse a second run.
        QPointer<CResultsDoc> results = qobject_cast<CResultsDoc*>(NewDocument(m_pResultsTemplate, true));
        if (!results)
            break;
        results->RunSimulation(index);
        ++index;
        if (!results || !config)
            continue;
        if (results->GetRunState() == CResultsDoc::RUN_STATE_RESULTS) {
            AddToAutoSimComparison("auto");
            // Earlier results of the configuration stay open but no longer
            // speak for it.
            if (auto* earlier = qobject_cast<CResultsDoc*>(config->GetResults().GetResultsDoc());
                earlier && earlier != results)
                earlier->SetConfigDoc(nullptr);
            config->GetResults().SetResultsDoc(results);
            results->SetConfigDoc(config);
        } else {
            // The run's own document, whatever the configuration is linked to.
            CloseCurrentResults(nullptr, results);
        }
    }
}

namespace {

// The batch's configurations are the documents it opens.
class CDocumentBatchSource : public CBatchConfigSource {
public:
    explicit CDocumentBatchSource(CTorvaneApp& app) : m_App(app) {}
    std::unique_ptr<CConfig> Open(const std::filesystem::path& path) override
    {
        const auto* config = qobject_cast<CConfigDoc*>(m_App.OpenDocumentFile(path.string()));
        return config ? std::make_unique<CConfig>(config->GetConfig()) : nullptr;
    }

private:
    CTorvaneApp& m_App;
};

} // namespace

void CTorvaneApp::RunBatchTests(const std::string& script)
{
    m_Features.UseFeature(FEATURE_CONFIG_AND_ROUTE_TESTS);
    CWaitCursor wait;
    CDocumentBatchSource source(*this);
    CAutomatedTest batch(source);
    if (batch.LoadScript(script))
        batch.Run();
}

bool CTorvaneApp::HasCurrentRoute() const
{
    const CTorvaneDoc* route = FindRouteDoc();
    return route && route->HasRoute();
}

bool CTorvaneApp::HasCurrentResults() const
{
    const CTorvaneDoc* results = FindResultsDoc();
    return results && results->HasResults();
}

const CTorvaneDoc* CTorvaneApp::CurrentConfigDocument() const { return GetCurrentConfigDoc(); }

void CTorvaneApp::DocumentViewActivated(CTorvaneDoc& document)
{
    auto* config = qobject_cast<CConfigDoc*>(&document);
    if (const auto* results = qobject_cast<CResultsDoc*>(&document))
        config = results->GetConfigDoc();
    if (config)
        SetSelectedConfig(config);
}

void CTorvaneApp::SetSelectedConfig(CConfigDoc* document)
{
    if (m_bRunInProgress)
        return;
    m_pSelectedConfig = document;
    if (m_CurrentConfigListener)
        m_CurrentConfigListener();
    if (m_pMainWindow && m_pMainWindow->isVisible())
        m_pMainWindow->repaint();
}

CConfigDoc* CTorvaneApp::GetSelectedConfig() const { return m_pSelectedConfig; }

void CTorvaneApp::MarkResultsOutdated()
{
    if (CTorvaneDoc* results = GetCurrentResultsDoc())
        results->MarkOutdated();
}

// --- New documents ----------------------------------------------------------------------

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
    CountOpenConfigs();
    if (m_nOpenConfigs < MAX_OPEN_CONFIGS)
        return true;
    ShowMessageBox(IDS_MAX_CONFIGS_OPEN);
    return false;
}

CConfigDoc* CTorvaneApp::NewConfiguration()
{
    if (m_nOpenConfigs >= MAX_OPEN_CONFIGS) {
        ShowMessageBox(IDS_MAX_CONFIGS_OPEN);
        return nullptr;
    }
    auto* config = qobject_cast<CConfigDoc*>(NewDocument(m_pConfigTemplate, true));
    if (!config)
        return nullptr;
    // The main window shows each component's status as the configuration sets it.
    if (auto* observer = dynamic_cast<CConfigStatusObserver*>(m_pMainWindow.data()))
        config->GetConfig().SetStatusObserver(observer);
    config->GetEngine().SetRating(DefaultEngineRecord(m_DataFiles->GetEngineDataFile()));
    CountOpenConfigs();
    return config;
}

void CTorvaneApp::CountOpenConfigs()
{
    int count = 0;
    if (m_pConfigTemplate) {
        for (CTorvaneDoc* document : m_pConfigTemplate->GetDocuments()) {
            if (qobject_cast<CConfigDoc*>(document))
                ++count;
        }
    }
    m_nOpenConfigs = count;
    if (m_CurrentConfigListener)
        m_CurrentConfigListener();
}

// --- Recent files and print fonts --------------------------------------------------------

void CTorvaneApp::AddToRecentFileList(const std::string& path) { m_RecentFiles.Add(path); }

void CTorvaneApp::CreatePrintFonts() { m_PrintFonts.Create(m_Settings, PROFILE_KEY); }

QPrinter& CTorvaneApp::Printer()
{
    if (!m_Printer)
        m_Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_Printer;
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
    if (m_pResultsTemplate && extension == m_pResultsTemplate->GetDocStrings().filterExt)
        return OpenDocumentFile(path, DocTemplateId::Results);
    if (m_pPerfCompTemplate && extension == m_pPerfCompTemplate->GetDocStrings().filterExt)
        return OpenDocumentFile(path, DocTemplateId::PerfComp);
    if (m_pSimCompTemplate && extension == m_pSimCompTemplate->GetDocStrings().filterExt)
        return OpenDocumentFile(path, DocTemplateId::SimComp);
    if (!m_pConfigTemplate || extension != m_pConfigTemplate->GetDocStrings().filterExt) {
        ShowMessage(FormatText(IDS_CANNOT_OPEN_DOCUMENT, path.c_str()), MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    return OpenDocumentFile(path, DocTemplateId::Config);
}

CTorvaneDoc* CTorvaneApp::OpenDocumentFile(const std::string& path, DocTemplateId kind)
{
    switch (kind) {
    case DocTemplateId::Results:
        return m_pResultsTemplate ? m_pResultsTemplate->OpenDocumentFile(path, true) : nullptr;
    case DocTemplateId::PerfComp:
        // One performance comparison at a time.
        if (!m_pPerfCompTemplate || !CloseOtherPerfCompDoc(nullptr))
            return nullptr;
        return m_pPerfCompTemplate->OpenDocumentFile(path, true);
    case DocTemplateId::SimComp:
        // One simulation comparison at a time.
        if (!m_pSimCompTemplate || !CloseOtherSimCompDoc(nullptr))
            return nullptr;
        return m_pSimCompTemplate->OpenDocumentFile(path, true);
    case DocTemplateId::Config:
        break;
    default:
        return nullptr;
    }
    if (!m_pConfigTemplate)
        return nullptr;
    // Counted, not refused: the limit of four is the New and Open commands'
    // (a file named on the command line or dropped on the window opens).
    auto* config = qobject_cast<CConfigDoc*>(m_pConfigTemplate->OpenDocumentFile(path, true));
    // The main window shows each component's status as the configuration sets it.
    if (config)
        config->GetConfig().SetStatusObserver(dynamic_cast<CConfigStatusObserver*>(m_pMainWindow.data()));
    CountOpenConfigs();
    return config;
}

void CTorvaneApp::NotifyCurrentConfigChanged()
{
    if (m_CurrentConfigListener)
        m_CurrentConfigListener();
}

void CTorvaneApp::AddToAutoPerfComparison(CConfigDoc& document, const std::string& name)
{
    auto* comparison = qobject_cast<CConfigCompDoc*>(FindPerfCompDoc());
    // The document the caller acts for, not whichever configuration is current:
    // its row is the one meant.
    if (!document.IsConfigComplete()) {
        ShowMessageBox(IDS_INVALID_CONFIGURATION_FOR_COMPARISON);
        return;
    }
    if (m_bSuppressAutoComparison)
        return;
    if (!comparison) {
        comparison = qobject_cast<CConfigCompDoc*>(NewDocument(m_pPerfCompTemplate, true));
        if (!comparison)
            return;
        comparison->SetPathName(CConfigCompDoc::AutoComparisonPath().string(), false);
        comparison->m_ConfigStore->m_Comment = LoadStringOrThrow(IDS_AUTO_PERF_COMPARISON_COMMENT);
    }
    const std::string rowName = document.GetTitle().empty() ? name : document.GetTitle();
    comparison->AddConfig(document.GetConfig(), rowName);

    // The comparison keeps the curves in internal units; whoever shows them
    // converts them once, for display.
    auto table = std::make_unique<CEnginePowerTable>(&document.GetConfig(), EnglishUnitSettings());
    const CUnitSettings units = CurrentUnitSettings();
    const CEngineRating& rated = document.GetConfig().GetEngine().m_Rated;
    const std::string text = EnginePowerText(rated.RatedHP * units.GetPowerFactor(), rated.RatedRPM,
                                             rated.PeakTorque * units.GetTorqueFactor());
    comparison->AddPowerTable(std::move(table), rowName, text, text);

    comparison->UpdateAllViews(nullptr);
    document.UpdateAllViews(nullptr);
}

void CTorvaneApp::RemoveFromAutoPerfComparison(const std::string& name)
{
    auto* comparison = qobject_cast<CConfigCompDoc*>(FindPerfCompDoc());
    if (!comparison)
        return;
    // The closing document passes its own title: its rows go, whichever
    // configuration is current. A title without an extension (a configuration
    // never saved) was stored with ".cfg", and is looked for so.
    comparison->RemoveConfig(name == "auto" ? name : AutoRowDescription(name, 0));
    comparison->RemovePowerTable(name);
    comparison->UpdateAllViews(nullptr);
    if (CConfigDoc* current = GetCurrentConfigDoc())
        current->UpdateAllViews(nullptr);
}

bool CTorvaneApp::CloseOtherPerfCompDoc(const CTorvaneDoc* keep)
{
    CTorvaneDoc* other = FindPerfCompDoc(keep);
    if (!other || other == keep)
        return true;
    if (!other->SaveModified())
        return false;
    other->OnCloseDocument();
    return true;
}

CSimCompDoc* CTorvaneApp::newAutoSimComparison()
{
    auto* comparison = qobject_cast<CSimCompDoc*>(NewDocument(m_pSimCompTemplate, true));
    if (!comparison)
        return nullptr;
    comparison->SetPathName(CSimCompDoc::AutoComparisonPath().string(), false);
    comparison->m_SimStore->m_Comment = LoadStringOrThrow(IDS_AUTO_SIM_COMPARISON_COMMENT);
    return comparison;
}

void CTorvaneApp::AddToAutoSimComparison(const std::string& name)
{
    auto* comparison = qobject_cast<CSimCompDoc*>(FindSimCompDoc());
    if (!comparison) {
        comparison = newAutoSimComparison();
        if (!comparison)
            return;
    }
    // The run just made is the last results document; the current
    // configuration's link may still name an earlier one.
    CTorvaneDoc* results = FindResultsDoc();
    if (!results || !results->HasResults()) {
        ShowMessageBox(IDS_UNABLE_TO_ADD_RESULTS);
        return;
    }
    const CConfigDoc* config = GetCurrentConfigDoc();
    const std::string rowName = config && !config->GetTitle().empty() ? config->GetTitle() : name;
    comparison->AddResults(rowName);
    results->UpdateAllViews(nullptr);
}

void CTorvaneApp::RemoveFromAutoSimComparison(const std::string& name)
{
    auto* comparison = qobject_cast<CSimCompDoc*>(FindSimCompDoc());
    if (!comparison)
        return;
    // The closing results document names its row by its configuration's
    // title; whether other results are open does not matter.
    comparison->RemoveResults(name);
    if (CTorvaneDoc* results = GetCurrentResultsDoc())
        results->UpdateAllViews(nullptr);
}

bool CTorvaneApp::CloseOtherSimCompDoc(const CTorvaneDoc* keep)
{
    CTorvaneDoc* other = FindSimCompDoc(keep);
    if (!other || other == keep)
        return true;
    if (!other->SaveModified())
        return false;
    other->OnCloseDocument();
    return true;
}

bool CTorvaneApp::CloseCurrentResults(const CTorvaneDoc* keep, CTorvaneDoc* current)
{
    CTorvaneDoc* results = current ? current : GetCurrentResultsDoc();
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
