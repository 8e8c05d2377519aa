#include "documents/document_templates.h"

#include "documents/config_comp_doc.h"
#include "documents/config_doc.h"
#include "documents/doc_template_id.h"
#include "documents/journey_doc.h"
#include "documents/result_window_kinds.h"
#include "documents/results_doc.h"
#include "documents/sim_comp_doc.h"
#include "documents/string_ids.h"
#include "foundation/string_table.h"
#include "uikit/doc_template.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// The template makes documents of TDoc.
template <class TDoc> void makeDocuments(CDocTemplate& docTemplate)
{
    docTemplate.SetDocumentClass<TDoc>();
}

struct TEMPLATE_ENTRY {
    DocTemplateId id;
    unsigned resource; // the string of its document strings
    const char* documentClass;
    const char* viewClass;
    // Null for a template that opens windows on documents of another one.
    void (*bindDocument)(CDocTemplate&);
};

// The templates of the documents and of the windows that are no result's,
// in the order they are registered; a result's two windows are registered
// from its row of the result windows table.
constexpr TEMPLATE_ENTRY TEMPLATES[] = {
    {DocTemplateId::Config, IDS_CONFIG_DOC_STRINGS, "CConfigDoc", "CConfigView", &makeDocuments<CConfigDoc>},
    {DocTemplateId::Route, IDS_ROUTE_DOC_STRINGS, "CJourneyDoc", "CRouteView", &makeDocuments<CJourneyDoc>},
    {DocTemplateId::Results, IDS_RESULTS_DOC_STRINGS, "CResultsDoc", "CResultsView",
     &makeDocuments<CResultsDoc>},
    {DocTemplateId::SimComp, IDS_SIMCOMP_DOC_STRINGS, "CSimCompDoc", "CSimCompView",
     &makeDocuments<CSimCompDoc>},
    {DocTemplateId::PerfComp, IDS_PERFCOMP_DOC_STRINGS, "CConfigCompDoc", "CConfigCompView",
     &makeDocuments<CConfigCompDoc>},
    {DocTemplateId::FuelMap, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CFuelMap", nullptr},
    {DocTemplateId::SimView, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CSimView", nullptr},
};

// A result's window: its document's strings and class are its owner's.
constexpr TEMPLATE_ENTRY resultWindow(const RESULT_WINDOW_KIND& kind, DocTemplateId id, const char* viewClass)
{
    switch (kind.owner) {
    case ResultOwner::Config:
        return {id, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", viewClass, nullptr};
    case ResultOwner::PerfComp:
        return {id, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigCompDoc", viewClass, nullptr};
    case ResultOwner::Results:
        break;
    }
    return {id, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", viewClass, nullptr};
}

constexpr std::size_t TEMPLATE_COUNT = static_cast<std::size_t>(DocTemplateId::Count);

// Every template in the order of DocTemplateId; a template that neither list
// names is left without a view class.
constexpr std::array<TEMPLATE_ENTRY, TEMPLATE_COUNT> registrationOrder()
{
    std::array<TEMPLATE_ENTRY, TEMPLATE_COUNT> entries{};
    for (const TEMPLATE_ENTRY& entry : TEMPLATES)
        entries[static_cast<std::size_t>(entry.id)] = entry;
    for (const RESULT_WINDOW_KIND& kind : RESULT_WINDOW_KINDS) {
        entries[static_cast<std::size_t>(kind.chart)] = resultWindow(kind, kind.chart, kind.chartClass);
        entries[static_cast<std::size_t>(kind.table)] = resultWindow(kind, kind.table, kind.tableClass);
    }
    return entries;
}

// Each template is named once: by a row above or by a result's row.
static_assert([] {
    std::array<int, TEMPLATE_COUNT> named{};
    for (const TEMPLATE_ENTRY& entry : TEMPLATES)
        ++named[static_cast<std::size_t>(entry.id)];
    for (const RESULT_WINDOW_KIND& kind : RESULT_WINDOW_KINDS) {
        ++named[static_cast<std::size_t>(kind.chart)];
        ++named[static_cast<std::size_t>(kind.table)];
    }
    return std::ranges::all_of(named, [](int names) { return names == 1; });
}());

} // namespace

void RegisterDocumentTemplates(CDocManager& docManager)
{
    for (const TEMPLATE_ENTRY& entry : registrationOrder()) {
        CDocTemplate& docTemplate =
            docManager.AddTemplate(entry.resource, DOC_STRINGS::Parse(LoadStringOrThrow(entry.resource)),
                                   entry.documentClass, entry.viewClass);
        if (entry.bindDocument)
            entry.bindDocument(docTemplate);
    }
}
