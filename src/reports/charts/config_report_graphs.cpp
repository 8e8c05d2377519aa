/*
 * Chooses the chart class for a report page by its page type and makes two separate, still
 * unfilled objects of it, one to fill and one to take the copy.
 */
#include "reports/charts/config_report_graphs.h"

#include "reports/charts/eng_perf_comp_graph.h"
#include "reports/charts/fuel_econ_graph.h"
#include "reports/charts/grade_graph.h"
#include "reports/charts/op_range_graph.h"
#include "reports/charts/shift_graph.h"
#include "reports/charts/start_graph.h"
#include "reports/charts/vehicle_power_graph.h"
#include "reports/pages/report_pages.h"

namespace {

// Assigning the new charts destroys whatever the two pointers held. The result is always true, so
// that a case of the switch can return the call directly.
template <class TGraph>
bool makePair(std::unique_ptr<CTorvaneGraph>& chart, std::unique_ptr<CTorvaneGraph>& copy)
{
    chart = std::make_unique<TGraph>();
    copy = std::make_unique<TGraph>();
    return true;
}

} // namespace

bool MakeConfigReportGraphs(int pageType, std::unique_ptr<CTorvaneGraph>& chart,
                            std::unique_ptr<CTorvaneGraph>& copy)
{
    switch (pageType) {
    case PAGE_FUEL_ECONOMY:
        return makePair<CFuelEconGraph>(chart, copy);
    case PAGE_GRADEABILITY:
        return makePair<CGradeGraph>(chart, copy);
    case PAGE_OPERATING_RANGE:
        return makePair<COpRangeGraph>(chart, copy);
    case PAGE_SHIFT_SCHEDULE:
        return makePair<CShiftGraph>(chart, copy);
    case PAGE_STARTABILITY:
        return makePair<CStartGraph>(chart, copy);
    case PAGE_VEHICLE_POWER:
        return makePair<CVehiclePowerGraph>(chart, copy);
    case PAGE_ENGINE_PERFORMANCE_COMPARISON:
        return makePair<CEngPerfCompGraph>(chart, copy);
    default:
        // Charts left from an earlier call are dropped too, so the caller does not keep a pair
        // that belongs to another page type.
        chart.reset();
        copy.reset();
        return false;
    }
}
