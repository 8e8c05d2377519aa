#pragma once
// The RouteNode table: shipped only, in "Route Files". The descriptions of
// legs and routes take their end nodes' names from it.
#include "datafiles/route_node_data.h"
#include "datafiles/route_table_data_file.h"

#include <string>

// Instantiated once, in route_node_data_file.cpp.
extern template class CRecordTable<CRouteNodeData>;
extern template class CTableDataFile<CRouteNodeData>;
extern template class CRouteTableDataFile<CRouteNodeData>;

class CRouteNodeDataFile : public CRouteTableDataFile<CRouteNodeData> {
public:
    CRouteNodeDataFile() : CRouteTableDataFile("RouteNode", TablePolicy::BasePart) {}

    // Resets out, then copies the first node with that id: 0, or -1 when none.
    int GetRouteNode(CRouteNodeData& out, int routeNodeId) const
    {
        CRouteNodeData key;
        key.m_RouteNodeId = routeNodeId;
        return GetRecordByKey(out, key);
    }

    // The name of a trip between two nodes, as legs and routes give it: each
    // node by its name city first, empty when the node is not in the table;
    // the origin alone when both ids are the same (the ids count, not the
    // names), else "origin to destination", or "destination to origin" when
    // reversed; then " (description)" unless the description is empty.
    std::string DescribeTrip(int originId, int destinationId, bool reversed,
                             const std::string& description) const;
};
