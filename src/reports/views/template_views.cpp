#include "reports/views/template_views.h"

#include "documents/doc_template_id.h"
#include "performance/result_frame.h"
#include "reports/charts/graph_views.h"
#include "reports/views/config_comp_view.h"
#include "reports/views/config_view.h"
#include "reports/views/perf_comp_view.h"
#include "reports/views/results_view.h"
#include "reports/views/sim_comp_view.h"
#include "reports/views/table_views.h"
#include "uikit/doc_template.h"

#include <iterator>

namespace {

template <class TView> void makeViews(CDocTemplate& docTemplate)
{
    docTemplate.SetViewClass<TView>();
}

// The template opens the table window of a configuration's result
// (ResultType).
template <int ResultType> void makeResultTable(CDocTemplate& docTemplate)
{
    docTemplate.SetViewClass<CResultTableView>(ResultTableKind(ResultType));
}

struct VIEW_ENTRY {
    DocTemplateId id;
    void (*bindView)(CDocTemplate&);
};

// The view of every template, in the order of DocTemplateId.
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
    {DocTemplateId::AccelTableView, &makeResultTable<RESULT_ACCELERATION>},
    {DocTemplateId::FuelTableView, &makeResultTable<RESULT_FUEL_ECONOMY>},
    {DocTemplateId::GradeTableView, &makeResultTable<RESULT_GRADEABILITY>},
    {DocTemplateId::RangeTableView, &makeResultTable<RESULT_OPERATING_RANGE>},
    {DocTemplateId::ShiftTableView, &makeResultTable<RESULT_SHIFT_SCHEDULE>},
    {DocTemplateId::StartTableView, &makeResultTable<RESULT_STARTABILITY>},
    {DocTemplateId::PowerTableView, &makeResultTable<RESULT_VEHICLE_POWER>},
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
static_assert(std::size(VIEWS) == static_cast<std::size_t>(DocTemplateId::Count));

} // namespace

void BindTemplateViews(CDocManager& docManager)
{
    const auto& templates = docManager.GetTemplates();
    for (const VIEW_ENTRY& entry : VIEWS)
        entry.bindView(*templates.at(static_cast<std::size_t>(entry.id)));
}
