#include "documents/document_templates.h"

#include "documents/config_comp_doc.h"
#include "documents/config_doc.h"
#include "documents/doc_template_id.h"
#include "documents/journey_doc.h"
#include "documents/results_doc.h"
#include "documents/sim_comp_doc.h"
#include "documents/string_ids.h"
#include "foundation/string_table.h"
#include "uikit/doc_template.h"

#include <iterator>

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

// Every template, in the order they are registered.
constexpr TEMPLATE_ENTRY TEMPLATES[] = {
    {DocTemplateId::Config, IDS_CONFIG_DOC_STRINGS, "CConfigDoc", "CConfigView", &makeDocuments<CConfigDoc>},
    {DocTemplateId::Route, IDS_ROUTE_DOC_STRINGS, "CJourneyDoc", "CRouteView", &makeDocuments<CJourneyDoc>},
    {DocTemplateId::Results, IDS_RESULTS_DOC_STRINGS, "CResultsDoc", "CResultsView", &makeDocuments<CResultsDoc>},
    {DocTemplateId::SimComp, IDS_SIMCOMP_DOC_STRINGS, "CSimCompDoc", "CSimCompView", &makeDocuments<CSimCompDoc>},
    {DocTemplateId::PerfComp, IDS_PERFCOMP_DOC_STRINGS, "CConfigCompDoc", "CConfigCompView", &makeDocuments<CConfigCompDoc>},
    {DocTemplateId::EngPerfComparison, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigCompDoc", "CEngPerfComparison", nullptr},
    {DocTemplateId::PerfCompView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigCompDoc", "CPerfCompView", nullptr},
    {DocTemplateId::Gradeability, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CGradeability", nullptr},
    {DocTemplateId::ShiftSchedule, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CShiftSchedule", nullptr},
    {DocTemplateId::VehiclePower, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CVehiclePower", nullptr},
    {DocTemplateId::Startability, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CStartability", nullptr},
    {DocTemplateId::Acceleration, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CAcceleration", nullptr},
    {DocTemplateId::AccelTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CAccelTableView", nullptr},
    {DocTemplateId::FuelTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CFuelTableView", nullptr},
    {DocTemplateId::GradeTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CGradeTableView", nullptr},
    {DocTemplateId::RangeTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CRangeTableView", nullptr},
    {DocTemplateId::ShiftTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CShiftTableView", nullptr},
    {DocTemplateId::StartTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CStartTableView", nullptr},
    {DocTemplateId::PowerTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CPowerTableView", nullptr},
    {DocTemplateId::OperatingRange, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "COperatingRange", nullptr},
    {DocTemplateId::FuelEcon, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CFuelEcon", nullptr},
    {DocTemplateId::FuelMap, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CFuelMap", nullptr},
    {DocTemplateId::SimView, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CSimView", nullptr},
    {DocTemplateId::FuelHist, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CFuelHist", nullptr},
    {DocTemplateId::FuelHistTable, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CFuelHistTable", nullptr},
    {DocTemplateId::TimeHist, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CTimeHist", nullptr},
    {DocTemplateId::TimeHistTable, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CTimeHistTable", nullptr},
    {DocTemplateId::SpeedHist, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CSpeedHist", nullptr},
    {DocTemplateId::SpeedHistTable, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CSpeedHistTable", nullptr},
    {DocTemplateId::GearView, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CGearView", nullptr},
    {DocTemplateId::GearHistTable, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CGearHistTable", nullptr},
    {DocTemplateId::IdleFuelView, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CIdleFuelView", nullptr},
    {DocTemplateId::IdleFuelTableView, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CIdleFuelTableView", nullptr},
};
static_assert(std::size(TEMPLATES) == static_cast<std::size_t>(DocTemplateId::Count));

} // namespace

void RegisterDocumentTemplates(CDocManager& docManager)
{
    for (const TEMPLATE_ENTRY& entry : TEMPLATES) {
        CDocTemplate& docTemplate =
            docManager.AddTemplate(entry.resource, DOC_STRINGS::Parse(LoadStringOrThrow(entry.resource)),
                                   entry.documentClass, entry.viewClass);
        if (entry.bindDocument)
            entry.bindDocument(docTemplate);
    }
}
