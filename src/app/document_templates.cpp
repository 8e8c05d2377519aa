/*
 * Registers the program's 33 document templates from one table, so that a new kind of document or
 * window needs a row here and not a code path of its own. Each row joins an id and a string
 * resource to the names of its classes and to a pointer to a small bind function that knows the
 * real types. RegisterDocumentTemplates walks the rows from top to bottom, adds a template for
 * each and has the bind function set the classes on it. The order of the rows is therefore the
 * order of registration, and it must follow DocTemplateId.
 */
#include "app/document_templates.h"

#include "app/string_ids.h"
#include "documents/config_comp_doc.h"
#include "documents/config_doc.h"
#include "documents/doc_template_id.h"
#include "documents/journey_doc.h"
#include "documents/results_doc.h"
#include "documents/sim_comp_doc.h"
#include "foundation/string_table.h"
#include "performance/result_frame.h"
#include "reports/charts/graph_views.h"
#include "reports/views/config_comp_view.h"
#include "reports/views/config_view.h"
#include "reports/views/perf_comp_view.h"
#include "reports/views/results_view.h"
#include "reports/views/sim_comp_view.h"
#include "reports/views/table_views.h"
#include "uikit/doc_template.h"
#include "uikit/string_ids.h"

#include <iterator>

namespace {

// The template makes documents of TDoc with a first window of TView.
template <class TDoc, class TView> void bind(CDocTemplate& docTemplate)
{
    // The five rows at the top of the table, Config to PerfComp, bind this way, since they alone
    // have a document to create as well as a window.
    docTemplate.SetDocumentClass<TDoc>();
    docTemplate.SetViewClass<TView>();
}

// The template opens windows of TView on documents of another template.
template <class TView> void bindView(CDocTemplate& docTemplate)
{
    // No document class is set here. The document such a window belongs to appears only as the
    // documentClass text of the row.
    docTemplate.SetViewClass<TView>();
}

// The template opens the table window of a configuration's result
// (ResultType) on documents of another template.
template <int ResultType> void bindResultTable(CDocTemplate& docTemplate)
{
    // The table windows share one view class, and the kind passed here is what tells them apart:
    // the AccelTableView row is built with RESULT_ACCELERATION, the FuelTableView row with
    // RESULT_FUEL_ECONOMY.
    docTemplate.SetViewClass<CResultTableView>(ResultTableKind(ResultType));
}

// One row of the table. The class names are text handed to the manager, while the types come from
// bindClasses, and the compiler does not compare the two. They need not match: the AccelTableView
// row is named "CAccelTableView" and binds CResultTableView.
struct TEMPLATE_ENTRY {
    // Not read during registration. It shows which id the row stands for, while the row's position
    // decides when it is registered.
    DocTemplateId id;
    // Not unique: 17 rows share the configuration graph strings and 11 the results graph strings,
    // so a template cannot be found by its resource.
    unsigned resource; // the string of its document strings
    const char* documentClass;
    const char* viewClass;
    // The types are fixed when the bind function is instantiated, which lets one plain pointer
    // type serve every row and keeps the table constexpr.
    void (*bindClasses)(CDocTemplate&);
};

// Every template, in the order they are registered.
constexpr TEMPLATE_ENTRY TEMPLATES[] = {
    {DocTemplateId::Config, IDS_CONFIG_DOC_STRINGS, "CConfigDoc", "CConfigView",
     &bind<CConfigDoc, CConfigView>},
    {DocTemplateId::Route, IDS_ROUTE_DOC_STRINGS, "CJourneyDoc", "CRouteView",
     &bind<CJourneyDoc, CRouteView>},
    {DocTemplateId::Results, IDS_RESULTS_DOC_STRINGS, "CResultsDoc", "CResultsView",
     &bind<CResultsDoc, CResultsView>},
    {DocTemplateId::SimComp, IDS_SIMCOMP_DOC_STRINGS, "CSimCompDoc", "CSimCompView",
     &bind<CSimCompDoc, CSimCompView>},
    {DocTemplateId::PerfComp, IDS_PERFCOMP_DOC_STRINGS, "CConfigCompDoc", "CConfigCompView",
     &bind<CConfigCompDoc, CConfigCompView>},
    {DocTemplateId::EngPerfComparison, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigCompDoc", "CEngPerfComparison",
     &bindView<CEngPerfComparison>},
    {DocTemplateId::PerfCompView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigCompDoc", "CPerfCompView",
     &bindView<CPerfCompView>},
    {DocTemplateId::Gradeability, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CGradeability",
     &bindView<CGradeabilityView>},
    {DocTemplateId::ShiftSchedule, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CShiftSchedule",
     &bindView<CShiftSchedule>},
    {DocTemplateId::VehiclePower, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CVehiclePower",
     &bindView<CVehiclePower>},
    {DocTemplateId::Startability, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CStartability",
     &bindView<CStartability>},
    {DocTemplateId::Acceleration, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CAcceleration",
     &bindView<CAcceleration>},
    {DocTemplateId::AccelTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CAccelTableView",
     &bindResultTable<RESULT_ACCELERATION>},
    {DocTemplateId::FuelTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CFuelTableView",
     &bindResultTable<RESULT_FUEL_ECONOMY>},
    {DocTemplateId::GradeTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CGradeTableView",
     &bindResultTable<RESULT_GRADEABILITY>},
    {DocTemplateId::RangeTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CRangeTableView",
     &bindResultTable<RESULT_OPERATING_RANGE>},
    {DocTemplateId::ShiftTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CShiftTableView",
     &bindResultTable<RESULT_SHIFT_SCHEDULE>},
    {DocTemplateId::StartTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CStartTableView",
     &bindResultTable<RESULT_STARTABILITY>},
    {DocTemplateId::PowerTableView, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CPowerTableView",
     &bindResultTable<RESULT_VEHICLE_POWER>},
    {DocTemplateId::OperatingRange, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "COperatingRange",
     &bindView<COperatingRange>},
    {DocTemplateId::FuelEcon, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CFuelEcon", &bindView<CFuelEcon>},
    {DocTemplateId::FuelMap, IDS_CONFIG_GRAPH_DOC_STRINGS, "CConfigDoc", "CFuelMap", &bindView<CFuelMap>},
    {DocTemplateId::SimView, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CSimView", &bindView<CSimView>},
    {DocTemplateId::FuelHist, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CFuelHist",
     &bindView<CFuelHist>},
    {DocTemplateId::FuelHistTable, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CFuelHistTable",
     &bindView<CFuelHistTable>},
    {DocTemplateId::TimeHist, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CTimeHist",
     &bindView<CTimeHist>},
    {DocTemplateId::TimeHistTable, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CTimeHistTable",
     &bindView<CTimeHistTable>},
    {DocTemplateId::SpeedHist, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CSpeedHist",
     &bindView<CSpeedHist>},
    {DocTemplateId::SpeedHistTable, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CSpeedHistTable",
     &bindView<CSpeedHistTable>},
    {DocTemplateId::GearView, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CGearView",
     &bindView<CGearView>},
    {DocTemplateId::GearHistTable, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CGearHistTable",
     &bindView<CGearHistTable>},
    {DocTemplateId::IdleFuelView, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CIdleFuelView",
     &bindView<CIdleFuelView>},
    {DocTemplateId::IdleFuelTableView, IDS_RESULTS_GRAPH_DOC_STRINGS, "CResultsDoc", "CIdleFuelTableView",
     &bindView<CIdleFuelTableView>},
};
// Compares the count only: an id added without a row stops the build, but two rows that changed
// places would still compile. A new row must go where its id stands in DocTemplateId.
static_assert(std::size(TEMPLATES) == static_cast<std::size_t>(DocTemplateId::Count));

} // namespace

// Calls AddTemplate for every row without looking at what the manager already holds, so a second
// call on the same manager would add them all again.
void RegisterDocumentTemplates(CDocManager& docManager)
{
    for (const TEMPLATE_ENTRY& entry : TEMPLATES) {
        CDocTemplate& docTemplate =
            docManager.AddTemplate(entry.resource, DOC_STRINGS::Parse(LoadStringOrThrow(entry.resource)),
                                   entry.documentClass, entry.viewClass);
        // Completes the template just added, before the next AddTemplate call, so the reference is
        // not held while the manager takes in more.
        entry.bindClasses(docTemplate);
    }
}
