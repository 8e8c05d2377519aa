#include "reports/charts/graph_views.h"

#include "reports/charts/acceleration_graph.h"
#include "reports/charts/eng_perf_comp_graph.h"
#include "reports/charts/fuel_econ_graph.h"
#include "reports/charts/fuel_map_graph.h"
#include "reports/charts/grade_graph.h"
#include "reports/charts/idle_fuel_graph.h"
#include "reports/charts/op_range_graph.h"
#include "reports/charts/profile_graphs.h"
#include "reports/charts/shift_graph.h"
#include "reports/charts/sim_gear_graph.h"
#include "reports/charts/sim_hist_graph.h"
#include "reports/charts/start_graph.h"
#include "reports/charts/vehicle_power_graph.h"
#include "foundation/string_table.h"
#include "reports/string_ids.h"

#include <utility>

CAcceleration::CAcceleration(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CAccelerationGraph>());
}

std::string CAcceleration::GetViewTitle() const { return "Acceleration"; }

CGradeabilityView::CGradeabilityView(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CGradeGraph>());
}

std::string CGradeabilityView::GetViewTitle() const { return "Gradeability"; }

COperatingRange::COperatingRange(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<COpRangeGraph>());
}

std::string COperatingRange::GetViewTitle() const { return "Operating Range"; }

CFuelEcon::CFuelEcon(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CFuelEconGraph>());
}

std::string CFuelEcon::GetViewTitle() const { return "Constant Speed Fuel Economy"; }

CFuelMap::CFuelMap(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CFuelMapGraph>());
}

std::string CFuelMap::GetViewTitle() const { return "Fuel Map"; }

CEngPerfComparison::CEngPerfComparison(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CEngPerfCompGraph>());
}

std::string CEngPerfComparison::GetViewTitle() const { return "Engine Power Comparison Graph"; }

CShiftSchedule::CShiftSchedule(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CShiftGraph>());
}

std::string CShiftSchedule::GetViewTitle() const { return "Shift Schedule"; }

CStartability::CStartability(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CStartGraph>());
}

std::string CStartability::GetViewTitle() const { return "Startability"; }

CVehiclePower::CVehiclePower(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CVehiclePowerGraph>());
}

std::string CVehiclePower::GetViewTitle() const { return "Vehicle Power"; }

CRouteView::CRouteView(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CRouteGraph>());
}

std::string CRouteView::GetViewTitle() const { return "Route Profile"; }

CSimView::CSimView(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CSimGraph>());
}

std::string CSimView::GetViewTitle() const { return "Distance vs Speed and Altitude"; }

CSimHist::CSimHist(CTorvaneDoc& document, std::unique_ptr<CSimHistGraph> graph, std::string title, QWidget* parent)
    : CReportView(document, parent), m_Title(std::move(title))
{
    SetGraph(std::move(graph));
}

std::string CSimHist::GetViewTitle() const { return m_Title; }

CTimeHist::CTimeHist(CTorvaneDoc& document, QWidget* parent)
    : CSimHist(document, std::make_unique<CTimeHistGraph>(), "Time Used in Load/RPM Bands", parent)
{
}

CSpeedHist::CSpeedHist(CTorvaneDoc& document, QWidget* parent)
    : CSimHist(document, std::make_unique<CSpeedHistGraph>(), LoadStringOrThrow(IDS_SPEED_RPM_BANDS_TITLE), parent)
{
}

CFuelHist::CFuelHist(CTorvaneDoc& document, QWidget* parent)
    : CSimHist(document, std::make_unique<CFuelHistGraph>(), "Fuel Used in Load/RPM Bands", parent)
{
}

CGearView::CGearView(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CSimGearGraph>());
}

std::string CGearView::GetViewTitle() const { return "Gear Summary"; }

CIdleFuelView::CIdleFuelView(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CIdleFuelGraph>());
}

std::string CIdleFuelView::GetViewTitle() const { return "Idle Fuel Analysis"; }
