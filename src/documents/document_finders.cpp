/*
 * Answers which document or view is current by looking through the templates' open documents at
 * each call. Configurations start from the selected one and fall back to the last opened; routes
 * and comparisons use the first opened. Selection changes, recounts and explicit notices all end
 * in the one listener, except SelectRunConfig, which sets the selection silently.
 */
#include "documents/document_finders.h"

#include "documents/config_doc.h"
#include "documents/results_doc.h"
#include "uikit/doc_template.h"
#include "uikit/document_view.h"
#include "uikit/torvane_doc.h"

namespace {

// Gives the earliest listed document other than skip; null when there is no template, no document,
// or skip is the only one.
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
    // back() on an empty list is undefined, so a template without documents is turned away first.
    if (!docTemplate || !docTemplate->HasDocuments())
        return nullptr;
    return docTemplate->GetDocuments().back();
}

} // namespace

CDocumentFinders::CDocumentFinders(const CDocManager& docManager) : m_DocManager(docManager) {}

CDocTemplate* CDocumentFinders::FindTemplate(DocTemplateId id) const
{
    // The templates are registered in the order of their ids.
    const std::vector<CDocTemplate*> templates = m_DocManager.GetTemplates();
    // The id doubles as the index, so a template registered out of order would shift every lookup.
    // The bounds check gives null while the list is still shorter than the id.
    const auto index = static_cast<std::size_t>(id);
    return index < templates.size() ? templates[index] : nullptr;
}

CConfigDoc* CDocumentFinders::GetCurrentConfigDoc() const
{
    const CDocTemplate* configs = FindTemplate(DocTemplateId::Config);
    if (!configs || !configs->HasDocuments())
        return nullptr;
    // The selection is a QPointer, so it reads as null once its document is destroyed and the last
    // opened configuration takes over.
    if (m_pSelectedConfig)
        return m_pSelectedConfig;
    return qobject_cast<CConfigDoc*>(lastDocument(configs));
}

CTorvaneDoc* CDocumentFinders::GetCurrentResultsDoc() const
{
    // The configuration's own results come first, even when another run's document was opened
    // later.
    if (const CConfigDoc* config = GetCurrentConfigDoc()) {
        if (CTorvaneDoc* results = config->GetResults().GetResultsDoc())
            return results;
    }
    return FindResultsDoc();
}

CTorvaneDoc* CDocumentFinders::FindResultsDoc() const
{
    return lastDocument(FindTemplate(DocTemplateId::Results));
}

CTorvaneDoc* CDocumentFinders::FindRouteDoc() const
{
    return firstDocument(FindTemplate(DocTemplateId::Route));
}

CTorvaneDoc* CDocumentFinders::FindPerfCompDoc(const CTorvaneDoc* skip) const
{
    return firstDocument(FindTemplate(DocTemplateId::PerfComp), skip);
}

CTorvaneDoc* CDocumentFinders::FindSimCompDoc(const CTorvaneDoc* skip) const
{
    return firstDocument(FindTemplate(DocTemplateId::SimComp), skip);
}

CDocumentView* CDocumentFinders::FindConfigView(CViewClass viewClass) const
{
    const CConfigDoc* config = GetCurrentConfigDoc();
    return config ? config->FindView(viewClass) : nullptr;
}

CDocumentView* CDocumentFinders::FindResultsView(CViewClass viewClass) const
{
    // Reads the selection itself, not GetCurrentConfigDoc, so there is no fallback to the last
    // opened configuration here.
    const CTorvaneDoc* results =
        m_pSelectedConfig ? m_pSelectedConfig->GetResults().GetResultsDoc() : nullptr;
    return results ? results->FindView(viewClass) : nullptr;
}

CDocumentView* CDocumentFinders::FindPerfCompView(CViewClass viewClass) const
{
    const CTorvaneDoc* comparison = FindPerfCompDoc();
    return comparison ? comparison->FindView(viewClass) : nullptr;
}

bool CDocumentFinders::IsCurrentConfigComplete() const
{
    const CConfigDoc* config = GetCurrentConfigDoc();
    return config && config->IsConfigComplete();
}

bool CDocumentFinders::HasCurrentRoute() const
{
    const CTorvaneDoc* route = FindRouteDoc();
    return route && route->HasRoute();
}

bool CDocumentFinders::HasCurrentResults() const
{
    // Looks at the last results document opened, which need not be the one GetCurrentResultsDoc
    // gives.
    const CTorvaneDoc* results = FindResultsDoc();
    return results && results->HasResults();
}

void CDocumentFinders::SetSelectedConfig(CConfigDoc* document)
{
    // A held selection returns before the listener and the repaint, so the call has no effect at
    // all.
    if (m_bSelectionHeld)
        return;
    m_pSelectedConfig = document;
    if (m_CurrentConfigListener)
        m_CurrentConfigListener();
    // repaint() draws before it returns, whereas update() would wait for the event loop; the
    // selection must therefore be set already.
    if (m_pMainWindow && m_pMainWindow->isVisible())
        m_pMainWindow->repaint();
}

CConfigDoc* CDocumentFinders::GetSelectedConfig() const
{
    return m_pSelectedConfig;
}

void CDocumentFinders::SelectRunConfig(CConfigDoc* document)
{
    // Sets the member directly, past the hold check in SetSelectedConfig, so it works while the
    // selection is held.
    m_pSelectedConfig = document;
}

void CDocumentFinders::DocumentViewActivated(CTorvaneDoc& document)
{
    auto* config = qobject_cast<CConfigDoc*>(&document);
    if (const auto* results = qobject_cast<CResultsDoc*>(&document))
        config = results->GetConfigDoc();
    // Routes and comparisons, and results without a configuration document, leave the selection as
    // it is.
    if (config)
        SetSelectedConfig(config);
}

void CDocumentFinders::CountOpenConfigs()
{
    int count = 0;
    if (const CDocTemplate* configs = FindTemplate(DocTemplateId::Config)) {
        for (CTorvaneDoc* document : configs->GetDocuments()) {
            if (qobject_cast<CConfigDoc*>(document))
                ++count;
        }
    }
    // Stored before the listener runs, so that a listener asking for GetOpenConfigCount gets the
    // new number.
    m_nOpenConfigs = count;
    if (m_CurrentConfigListener)
        m_CurrentConfigListener();
}

void CDocumentFinders::MarkResultsOutdated()
{
    if (CTorvaneDoc* results = GetCurrentResultsDoc())
        results->MarkOutdated();
}

void CDocumentFinders::NotifyCurrentConfigChanged()
{
    // Calling an empty std::function throws, so the listener is tested first.
    if (m_CurrentConfigListener)
        m_CurrentConfigListener();
}
