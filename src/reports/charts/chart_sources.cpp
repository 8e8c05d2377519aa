/*
 * Resolves the document a chart is drawn for by its run-time type, so a document of another kind,
 * or none, yields null rather than an error.
 */
#include "reports/charts/chart_sources.h"

#include "documents/sim_results_source.h"
#include "uikit/torvane_doc.h"

CConfigChartSource::CConfigChartSource(CTorvaneDoc* document)
    : m_Document(qobject_cast<CConfigDoc*>(document))
{
    if (m_Document)
        m_Wait.emplace();
}

const CSimData* FinishedRun(const CTorvaneDoc* document)
{
    const auto* results = dynamic_cast<const CSimResultsSource*>(document);
    return results ? results->GetFinishedSimData() : nullptr;
}
