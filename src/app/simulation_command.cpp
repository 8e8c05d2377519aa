#include "app/simulation_command.h"

#include "app/app_services.h"
#include "app/auto_comparisons.h"
#include "app/string_ids.h"
#include "app/torvane_app.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "documents/journey_doc.h"
#include "documents/results_doc.h"
#include "foundation/feature_tracker.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "reports/views/results_view.h"
#include "simulation/automated_test.h"
#include "uikit/doc_template.h"
#include "uikit/document_view.h"
#include "uikit/torvane_doc.h"
#include "uikit/wait_cursor.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <vector>

bool CSimulationCommand::IsRunInProgress() const
{
    return m_App.Finders().IsSelectionHeld();
}

void CSimulationCommand::SetRunInProgress(bool inProgress)
{
    m_App.Finders().HoldSelection(inProgress);
}

void CSimulationCommand::OnSimulationSelectRoute()
{
    auto* route = qobject_cast<CJourneyDoc*>(m_App.Finders().FindRouteDoc());
    if (!route)
        route = qobject_cast<CJourneyDoc*>(m_App.NewDocument(&m_App.GetTemplate(DocTemplateId::Route), true));
    if (route)
        route->SelectRoute();
}

void CSimulationCommand::OnSimulationRun()
{
    CDocumentFinders& finders = m_App.Finders();
    m_App.Services().Features().UseFeature(FEATURE_SIMULATION);
    if (!finders.FindRouteDoc()) {
        // A new route document left without a route closes itself again.
        if (auto* route = qobject_cast<CJourneyDoc*>(
                m_App.NewDocument(finders.FindTemplate(DocTemplateId::Route), true)))
            route->SelectRoute();
    }
    if (!finders.FindRouteDoc()) {
        ShowMessage(LoadStringOrThrow(IDS_SELECT_ROUTE_FIRST), MB_OK | MB_ICONWARNING,
                    IDS_SELECT_ROUTE_FIRST);
        return;
    }
    if (!closeEarlierSummaries())
        return;

    // Whichever way the runs end, the selected configuration may change again
    // and the next command starts with its own round trip.
    struct RUN_SCOPE {
        CSimulationCommand& command;
        explicit RUN_SCOPE(CSimulationCommand& owner) : command(owner) { command.SetRunInProgress(true); }
        ~RUN_SCOPE()
        {
            command.m_bRunRoundTrip = false;
            command.SetRunInProgress(false);
            command.m_App.Finders().NotifyCurrentConfigChanged();
        }
    } scope(*this);

    // The runs join the open simulation comparison, or the automatic one.
    CAutoComparisons& comparisons = m_App.Comparisons();
    struct SUPPRESS_SCOPE {
        CAutoComparisons& comparisons;
        explicit SUPPRESS_SCOPE(CAutoComparisons& owner) : comparisons(owner)
        {
            comparisons.SetSuppressAutoComparison(false);
        }
        ~SUPPRESS_SCOPE() { comparisons.SetSuppressAutoComparison(true); }
    } suppress(comparisons);
    if (!finders.FindSimCompDoc() && !comparisons.NewAutoSimComparison())
        return;
    runOpenConfigurations();
}

bool CSimulationCommand::closeEarlierSummaries()
{
    // The summary of the selected configuration's earlier results goes first.
    const CViewClass summary = CViewClass::Of<CResultsView>();
    CDocumentFinders& finders = m_App.Finders();
    if (!finders.FindResultsView(summary))
        return true;
    if (ShowMessage(LoadStringOrThrow(IDS_CLOSE_EXISTING_RESULTS), MB_OKCANCEL | MB_ICONQUESTION,
                    IDS_CLOSE_EXISTING_RESULTS) != IDOK)
        return false;
    while (CDocumentView* view = finders.FindResultsView(summary)) {
        // Closing its last window closes the results document.
        if (QWidget* frame = view->GetParentFrame())
            delete frame;
        else
            delete view;
    }
    return true;
}

void CSimulationCommand::runOpenConfigurations()
{
    CDocumentFinders& finders = m_App.Finders();
    std::vector<QPointer<CConfigDoc>> configs;
    if (const CDocTemplate* configTemplate = finders.FindTemplate(DocTemplateId::Config)) {
        for (CTorvaneDoc* document : configTemplate->GetDocuments()) {
            if (auto* config = qobject_cast<CConfigDoc*>(document))
                configs.emplace_back(config);
        }
    }
    CDocTemplate* resultsTemplate = finders.FindTemplate(DocTemplateId::Results);
    int index = 0;
    for (const QPointer<CConfigDoc>& config : configs) {
        if (!config || !config->IsConfigComplete())
            continue;
        finders.SelectRunConfig(config);
        // The document just made is the one run, not the configuration's
        // earlier results, which would refuse a second run.
        QPointer<CResultsDoc> results = qobject_cast<CResultsDoc*>(m_App.NewDocument(resultsTemplate, true));
        if (!results)
            break;
        results->RunSimulation(index);
        ++index;
        if (!results || !config)
            continue;
        if (results->GetRunState() == CResultsDoc::RUN_STATE_RESULTS) {
            m_App.Comparisons().AddToAutoSimComparison("auto");
            // Earlier results of the configuration stay open but no longer
            // speak for it.
            if (auto* earlier = qobject_cast<CResultsDoc*>(config->GetResults().GetResultsDoc());
                earlier && earlier != results)
                earlier->SetConfigDoc(nullptr);
            config->GetResults().SetResultsDoc(results);
            results->SetConfigDoc(config);
        } else if (!m_App.CloseCurrentResults(nullptr, results)) {
            // The run's own document, whatever the configuration is linked
            // to. A close refused stops the command there, as it stops the
            // other commands that close a document first.
            break;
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

void CSimulationCommand::RunBatchTests(const std::string& script)
{
    m_App.Services().Features().UseFeature(FEATURE_CONFIG_AND_ROUTE_TESTS);
    CWaitCursor wait;
    CDocumentBatchSource source(m_App);
    CAutomatedTest batch(source);
    // The batch has told the user of a script it could not read and of
    // results it could not write; the command has nothing to add.
    if (batch.LoadScript(script))
        static_cast<void>(batch.Run());
}
