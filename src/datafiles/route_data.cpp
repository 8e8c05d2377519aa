/*
 * Names a route by its own description or by its end nodes, depending on its category.
 */
#include "datafiles/route_data.h"

#include "datafiles/route_node_data_file.h"

std::string CRouteData::GetDescription(const CRouteNodeDataFile& nodes, bool reversed) const
{
    if (IsNamedByDescription(m_RouteCategoryId))
        return m_Description;
    return nodes.DescribeTrip(m_OriginId, m_DestinationId, reversed, m_Description);
}
