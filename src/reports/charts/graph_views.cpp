#include "reports/charts/graph_views.h"

#include "reports/charts/acceleration_graph.h"
#include "reports/charts/profile_graphs.h"

CAcceleration::CAcceleration(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CAccelerationGraph>());
}

std::string CAcceleration::GetViewTitle() const { return "Acceleration"; }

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
