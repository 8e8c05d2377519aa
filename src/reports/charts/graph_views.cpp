#include "reports/charts/graph_views.h"

#include "reports/charts/acceleration_graph.h"

CAcceleration::CAcceleration(CTorvaneDoc& document, QWidget* parent) : CReportView(document, parent)
{
    SetGraph(std::make_unique<CAccelerationGraph>());
}

std::string CAcceleration::GetViewTitle() const { return "Acceleration"; }
