/*
 * Describes a leg by passing its end node ids and description to the node table.
 */
#include "datafiles/leg_data.h"

#include "datafiles/route_node_data_file.h"

std::string CLegData::GetDescription(const CRouteNodeDataFile& nodes, bool reversed) const
{
    return nodes.DescribeTrip(m_OriginId, m_DestinationId, reversed, m_Description);
}
