#include "documents/results_doc.h"

#include "documents/app_host.h"
#include "documents/config_doc.h"
#include "documents/journey_doc.h"
#include "foundation/services.h"
#include "model/config.h"
#include "run_dialogs/prepare_sim_dialog.h"
#include "run_dialogs/progress_dialog.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"
#include "uikit/doc_template.h"
#include "uikit/view_formats.h"
#include "uikit/wait_cursor.h"

#include <optional>

namespace {

struct SIM_WINDOW_ENTRY {
    std::optional<ViewFormat> format; // none: the chart always
    DocTemplateId chart;
    DocTemplateId table;
};

// The windows of a result come from its row; the summary and the route chart
// are the document's own, with no choice.
SIM_WINDOW_ENTRY entryOf(SimResultWindow window)
{
    if (const RESULT_WINDOW_KIND* kind = FindResultWindowKind(window))
        return {kind->format, kind->chart, kind->table};
    const DocTemplateId own =
        window == SimResultWindow::RouteGraph ? DocTemplateId::SimView : DocTemplateId::Results;
    return {std::nullopt, own, own};
}

// The template of the window that formats chooses for a result; null without
// an application.
CDocTemplate* chosenTemplate(SimResultWindow window, const CViewFormats& formats)
{
    CAppHost* app = GetAppHost();
    if (!app)
        return nullptr;
    const SIM_WINDOW_ENTRY& entry = entryOf(window);
    const bool table = entry.format && formats.OpensTable(*entry.format);
    return &app->GetTemplate(table ? entry.table : entry.chart);
}

} // namespace

CResultsDoc::CResultsDoc() : m_SimData(std::make_unique<CSimData>()) {}

CResultsDoc::~CResultsDoc()
{
    // The windows go before the data they show.
    delete m_pProgressDialog.data();
    if (m_SimData)
        m_SimData->ClearStates();
}

const CSimData* CResultsDoc::GetFinishedSimData() const
{
    return m_nRunState == RUN_STATE_RESULTS ? m_SimData.get() : nullptr;
}

// --- The run ----------------------------------------------------------------------------

void CResultsDoc::RunSimulation(int index)
{
    if (m_bRunStarted)
        return;
    CAppHost* app = GetAppHost();
    if (!app)
        return;
    std::optional<CWaitCursor> wait(std::in_place);
    m_pProgressDialog = new CProgressDialog(app->GetMainWindow());
    m_bRunStarted = true;
    auto* route = qobject_cast<CJourneyDoc*>(app->FindRouteDoc());
    CConfigDoc* configDoc = app->GetCurrentConfigDoc();
    if (!route || !configDoc || !m_SimData)
        return;
    m_nOutdated = 0;
    CConfig& config = configDoc->GetConfig();
    const CLoadedRoute& loaded = route->GetLoadedRoute();
    wait.reset();

    const double grossWeight = config.GetApplication().GetGrossWeight(1.0);
    CPrepareSim trip(grossWeight, app->GetMainWindow());
    trip.SetConfig(&config, configDoc->GetTitle());
    // The same trip again by default, so that a second run joins the first in
    // the simulation comparison.
    const std::optional<TRIP_CHOICES>& lastTrip = configDoc->GetResults().GetLastTrip();
    if (lastTrip)
        trip.OfferLastTrip(*lastTrip, grossWeight);
    // The first configuration decides the round trip of all.
    trip.SetRoundTrip(index > 0 ? app->GetRunRoundTrip() : lastTrip && lastTrip->m_RoundTrip, index > 0);
    // An urban route prescribes its own trip: one way, for every configuration.
    if (loaded.m_Route.m_Duty == CRouteEng::DUTY_URBAN) {
        app->SetRunRoundTrip(false);
        trip.SetTripLocked(true);
    }
    if (trip.exec() != QDialog::Accepted)
        return;

    const CTripSetup& setup = trip.Setup();
    configDoc->GetResults().SetLastTrip(setup.Choices(grossWeight));
    setup.ApplyRegen(config, GetCurrentAccessLevel());
    m_nPercentIdle = setup.m_PercentIdle;
    m_nStops = static_cast<int>(setup.m_Stops);
    if (index == 0)
        app->SetRunRoundTrip(setup.m_RoundTrip);
    SetModifiedFlag(true);
    m_nRunState = RUN_STATE_NONE;
    RefreshViews();

    if (!m_pProgressDialog)
        return;
    RUN_OPTIONS options;
    setup.FillRunOptions(options);
    options.m_TraceTitle = configDoc->GetTitle();
    m_pProgressDialog->SetTitle(configDoc->GetTitle());
    m_pProgressDialog->SetRunCompleteHandler([this](int endCode) { OnRunComplete(endCode); });
    m_RunConfigDoc = configDoc;
    m_RunTitle = configDoc->GetTitle();
    const int result = RunRouteSimulation(m_pProgressDialog.data(), *m_SimData, loaded, &config, options);
    m_RunConfigDoc = nullptr;
    m_nRunState = (result == RUN_ERROR || result == RUN_NOT_AVAILABLE) ? RUN_STATE_FAILED : RUN_STATE_RESULTS;
    RefreshViews();
}

void CResultsDoc::OnRunComplete(int endCode)
{
    m_nEndCode = endCode;
    // A run that no strategy could drive has no more results than a failed one.
    if (endCode == RUN_ERROR || endCode == RUN_NOT_AVAILABLE) {
        m_SimData->ClearStates();
        m_nRunState = RUN_STATE_FAILED;
        return;
    }
    {
        CWaitCursor wait;
        m_SimData->AddIdleTime(m_nPercentIdle);
        m_nRunState = RUN_STATE_RESULTS;
        RefreshViews();
    }
    // Whatever the answer, the results stay.
    if (CConfigDoc* config = m_RunConfigDoc)
        static_cast<void>(config->PromptToSave(true));
}

// --- Life ---------------------------------------------------------------------------------

bool CResultsDoc::OnNewDocument()
{
    delete m_pProgressDialog.data();
    m_bRunStarted = false;
    if (!CTorvaneDoc::OnNewDocument()) {
        m_nRunState = RUN_STATE_FAILED;
        return false;
    }
    m_nRunState = RUN_STATE_NONE;
    return true;
}

bool CResultsDoc::OnOpenDocument(const std::string& path)
{
    return OpenWithoutFile(path);
}

bool CResultsDoc::OnSaveDocument(const std::string&)
{
    return SaveWithoutFile();
}

void CResultsDoc::OnCloseDocument()
{
    // The link goes first both ways, so that nothing reaches this document
    // through the configuration while it closes.
    if (CConfigDoc* config = m_ConfigDoc) {
        m_ConfigDoc = nullptr;
        if (config->GetResults().GetResultsDoc() == this)
            config->GetResults().SetResultsDoc(nullptr);
        const std::string title = config->GetTitle();
        if (CAppHost* app = GetAppHost(); app && !title.empty())
            app->RemoveFromAutoSimComparison(title);
        // The results close whatever the answer.
        static_cast<void>(config->PromptToSave(true));
    }
    CTorvaneDoc::OnCloseDocument();
}

bool CResultsDoc::PromptToSave(bool)
{
    return true;
}

// --- Result windows -------------------------------------------------------------------------

void CResultsDoc::ToggleResultWindow(SimResultWindow window, const CViewFormats& formats)
{
    ToggleTemplateView(chosenTemplate(window, formats));
}

bool CResultsDoc::CanOpenResultWindow(SimResultWindow window, const CViewFormats& formats)
{
    return CanOpenTemplateView(chosenTemplate(window, formats));
}

bool CResultsDoc::HasResultWindow(SimResultWindow window) const
{
    CAppHost* app = GetAppHost();
    if (!app)
        return false;
    const auto isOpen = [this, app](DocTemplateId id) { return HasTemplateView(app->GetTemplate(id)); };
    const SIM_WINDOW_ENTRY& entry = entryOf(window);
    return isOpen(entry.chart) || isOpen(entry.table);
}

void CResultsDoc::OnSimulationSummary()
{
    ToggleResultWindow(SimResultWindow::Summary, CViewFormats());
}
