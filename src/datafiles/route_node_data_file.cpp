/*
 * Composes trip names from two node ids, looking both up in this table and leaving the wording to
 * the message functions.
 */
#include "datafiles/route_node_data_file.h"

#include "datafiles/route_file_messages.h"
#include "datafiles/table_data_file_impl.h"

std::string CRouteNodeDataFile::DescribeTrip(int originId, int destinationId, bool reversed,
                                             const std::string& description) const
{
    const std::string suffix = description.empty() ? std::string() : TripDescriptionText(description);
    CRouteNodeData node;
    // The result is not needed: an id that is not found leaves node reset, which gives an empty
    // name.
    GetRouteNode(node, originId);
    const std::string origin = node.GetName(true);
    if (originId == destinationId)
        return origin + suffix;
    // The lookup resets node first, so a missing destination does not inherit the origin's name.
    GetRouteNode(node, destinationId);
    const std::string destination = node.GetName(true);
    return reversed ? TripFromToText(destination, origin, suffix)
                    : TripFromToText(origin, destination, suffix);
}

template class CRecordTable<CRouteNodeData>;
template class CTableDataFile<CRouteNodeData>;
template class CRouteTableDataFile<CRouteNodeData>;
