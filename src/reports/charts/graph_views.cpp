/*
 * Pairs report views with the charts they show. A view's constructor creates its chart and hands
 * it to CReportView through SetGraph, and GetViewTitle supplies the heading. Most views look their
 * title up on each call, while the histogram views pass chart and title to CSimHist, which stores
 * the text. Nothing here fills or draws a chart.
 */
#include "reports/charts/graph_views.h"

#include "foundation/string_table.h"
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
#include "reports/string_ids.h"

#include <QCoreApplication>

#include <utility>

CAcceleration::CAcceleration(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    // The base constructor has finished before this body runs, so SetGraph works on a complete
    // CReportView. Ownership of the chart moves with the unique_ptr, and no pointer to it is kept
    // here.
    SetGraph(std::make_unique<CAccelerationGraph>());
}

std::string CAcceleration::GetViewTitle() const
{
    // The context "ViewTitle" and the English text together form the lookup key. Rewording the
    // text therefore loses its translation until the catalogue is changed too, and the English
    // text is shown meanwhile.
    return QCoreApplication::translate("ViewTitle", "Acceleration").toStdString();
}

CGradeabilityView::CGradeabilityView(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    // CGradeGraph keeps its legend entries and cruise increments from its last fill, so every view
    // makes a chart of its own rather than sharing one.
    SetGraph(std::make_unique<CGradeGraph>());
}

std::string CGradeabilityView::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Gradeability").toStdString();
}

COperatingRange::COperatingRange(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    // The type named here alone decides which chart appears under this view's title. A type copied
    // from a neighbouring constructor would still compile, so chart and title have to be checked
    // together.
    SetGraph(std::make_unique<COpRangeGraph>());
}

std::string COperatingRange::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Operating Range").toStdString();
}

CFuelEcon::CFuelEcon(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CFuelEconGraph>());
}

std::string CFuelEcon::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Constant Speed Fuel Economy").toStdString();
}

CFuelMap::CFuelMap(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CFuelMapGraph>());
}

std::string CFuelMap::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Fuel Map").toStdString();
}

CEngPerfComparison::CEngPerfComparison(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CEngPerfCompGraph>());
}

std::string CEngPerfComparison::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Engine Power Comparison Graph").toStdString();
}

CShiftSchedule::CShiftSchedule(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CShiftGraph>());
}

std::string CShiftSchedule::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Shift Schedule").toStdString();
}

CStartability::CStartability(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CStartGraph>());
}

std::string CStartability::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Startability").toStdString();
}

CVehiclePower::CVehiclePower(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CVehiclePowerGraph>());
}

std::string CVehiclePower::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Vehicle Power").toStdString();
}

CRouteView::CRouteView(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CRouteGraph>());
}

std::string CRouteView::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Route Profile").toStdString();
}

CSimView::CSimView(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CSimGraph>());
}

std::string CSimView::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Distance vs Speed and Altitude").toStdString();
}

// Shared base of the histogram views: they supply the chart and the title as arguments and need no
// GetViewTitle of their own. The unique_ptr can't be copied, so it is moved on to SetGraph and
// graph is empty afterwards.
CSimHist::CSimHist(CTorvaneDoc& document, std::unique_ptr<CSimHistGraph> graph, std::string title,
                   QWidget* parent)
    : CReportView(document, parent), m_Title(std::move(title))
{
    SetGraph(std::move(graph));
}

std::string CSimHist::GetViewTitle() const
{
    // Fixed at construction, so a change of language while the view exists doesn't reach it,
    // unlike the titles translated on each call.
    return m_Title;
}

// The arguments are evaluated before the CSimHist constructor starts, so a translator has to be
// installed before the view is made for the title to be translated.
CTimeHist::CTimeHist(CTorvaneDoc& document, QWidget* parent)
    : CSimHist(document, std::make_unique<CTimeHistGraph>(),
               QCoreApplication::translate("ViewTitle", "Time Used in Load/RPM Bands").toStdString(), parent)
{
}

// This title comes from the string table by its id, not from the "ViewTitle" context, so a
// translation added there has no effect on it. If the lookup throws, no view comes into being, and
// a chart already made is freed by its unique_ptr.
CSpeedHist::CSpeedHist(CTorvaneDoc& document, QWidget* parent)
    : CSimHist(document, std::make_unique<CSpeedHistGraph>(), LoadStringOrThrow(IDS_SPEED_RPM_BANDS_TITLE),
               parent)
{
}

CFuelHist::CFuelHist(CTorvaneDoc& document, QWidget* parent)
    : CSimHist(document, std::make_unique<CFuelHistGraph>(),
               QCoreApplication::translate("ViewTitle", "Fuel Used in Load/RPM Bands").toStdString(), parent)
{
}

// Derives from CReportView directly, not from CSimHist, so it sets its own chart and translates
// its title on each call.
CGearView::CGearView(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CSimGearGraph>());
}

std::string CGearView::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Gear Summary").toStdString();
}

CIdleFuelView::CIdleFuelView(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CIdleFuelGraph>());
}

std::string CIdleFuelView::GetViewTitle() const
{
    // toStdString yields UTF-8, so a translated title may hold characters of several bytes. Code
    // that turns it back into a QString must decode it as UTF-8, as fromStdString does.
    return QCoreApplication::translate("ViewTitle", "Idle Fuel Analysis").toStdString();
}
