/*
 * Gives each document template the view class its windows show. Most bindings come from the VIEWS
 * rows; the table windows of configuration results come from RESULT_WINDOW_KINDS, so a result is
 * listed in one place. A check at compile time counts both sources together, and BindTemplateViews
 * then walks them in the same way at run time. The templates must already be registered, in the
 * order of DocTemplateId, because the id serves as the index.
 */
#include "reports/views/template_views.h"

#include "documents/doc_template_id.h"
#include "documents/result_window_kinds.h"
#include "reports/charts/graph_views.h"
#include "reports/views/config_comp_view.h"
#include "reports/views/config_view.h"
#include "reports/views/perf_comp_view.h"
#include "reports/views/results_view.h"
#include "reports/views/sim_comp_view.h"
#include "reports/views/table_views.h"
#include "uikit/doc_template.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Wraps the template argument in an ordinary function, so that each view class can be stored as a
// function pointer in a constexpr table.
template <class TView> void makeViews(CDocTemplate& docTemplate)
{
    docTemplate.SetViewClass<TView>();
}

struct VIEW_ENTRY {
    DocTemplateId id;
    void (*bindView)(CDocTemplate&);
};

// The view of every template, in the order of DocTemplateId, but the table
// windows of a configuration's results: those are bound from the result
// windows table.
constexpr VIEW_ENTRY VIEWS[] = {
    {DocTemplateId::Config, &makeViews<CConfigView>},
    {DocTemplateId::Route, &makeViews<CRouteView>},
    {DocTemplateId::Results, &makeViews<CResultsView>},
    {DocTemplateId::SimComp, &makeViews<CSimCompView>},
    {DocTemplateId::PerfComp, &makeViews<CConfigCompView>},
    {DocTemplateId::EngPerfComparison, &makeViews<CEngPerfComparison>},
    {DocTemplateId::PerfCompView, &makeViews<CPerfCompView>},
    {DocTemplateId::Gradeability, &makeViews<CGradeabilityView>},
    {DocTemplateId::ShiftSchedule, &makeViews<CShiftSchedule>},
    {DocTemplateId::VehiclePower, &makeViews<CVehiclePower>},
    {DocTemplateId::Startability, &makeViews<CStartability>},
    {DocTemplateId::Acceleration, &makeViews<CAcceleration>},
    {DocTemplateId::OperatingRange, &makeViews<COperatingRange>},
    {DocTemplateId::FuelEcon, &makeViews<CFuelEcon>},
    {DocTemplateId::FuelMap, &makeViews<CFuelMap>},
    {DocTemplateId::SimView, &makeViews<CSimView>},
    {DocTemplateId::FuelHist, &makeViews<CFuelHist>},
    {DocTemplateId::FuelHistTable, &makeViews<CFuelHistTable>},
    {DocTemplateId::TimeHist, &makeViews<CTimeHist>},
    {DocTemplateId::TimeHistTable, &makeViews<CTimeHistTable>},
    {DocTemplateId::SpeedHist, &makeViews<CSpeedHist>},
    {DocTemplateId::SpeedHistTable, &makeViews<CSpeedHistTable>},
    {DocTemplateId::GearView, &makeViews<CGearView>},
    {DocTemplateId::GearHistTable, &makeViews<CGearHistTable>},
    {DocTemplateId::IdleFuelView, &makeViews<CIdleFuelView>},
    {DocTemplateId::IdleFuelTableView, &makeViews<CIdleFuelTableView>},
};

// Every template gets one view: from a row above or as a result's table.
static_assert([] {
    // One counter for each template id, starting at 0. An id without a row stays at 0 and an id
    // bound twice reaches 2; either stops the build.
    std::array<int, static_cast<std::size_t>(DocTemplateId::Count)> bound{};
    for (const VIEW_ENTRY& entry : VIEWS)
        ++bound[static_cast<std::size_t>(entry.id)];
    // Must use the same condition as the loop in BindTemplateViews, or the count would no longer
    // describe what is really bound.
    for (const RESULT_WINDOW_KIND& kind : RESULT_WINDOW_KINDS)
        if (kind.config)
            ++bound[static_cast<std::size_t>(kind.table)];
    return std::ranges::all_of(bound, [](int views) { return views == 1; });
}());

} // namespace

void BindTemplateViews(CDocManager& docManager)
{
    // The lookups use at(), so an id beyond the registered templates throws instead of reading
    // past the end.
    const auto& templates = docManager.GetTemplates();
    for (const VIEW_ENTRY& entry : VIEWS)
        entry.bindView(*templates.at(static_cast<std::size_t>(entry.id)));
    for (const RESULT_WINDOW_KIND& kind : RESULT_WINDOW_KINDS) {
        // Rows without a configuration part get no CResultTableView. For the others
        // ResultTableKind throws when the result type has no table row, so a new result needs its
        // row in both tables.
        if (kind.config)
            templates.at(static_cast<std::size_t>(kind.table))
                ->SetViewClass<CResultTableView>(ResultTableKind(kind.config->type));
    }
}
