/*
 * Builds a node's display name; when both texts are empty, the first return yields an empty
 * string.
 */
#include "datafiles/route_node_data.h"

std::string CRouteNodeData::GetName(bool cityFirst) const
{
    const std::string& first = cityFirst ? m_City : m_Region;
    const std::string& second = cityFirst ? m_Region : m_City;
    if (first.empty())
        return second;
    if (second.empty())
        return first;
    return first + ", " + second;
}
