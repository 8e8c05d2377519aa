/*
 * Builds a route leg by leg from the tables of the route network and hands it over to be stored.
 * Open fills the lists; the selected starting point decides which end points are offered, so a
 * change to the first list must be followed by a refill of the second. AddLeg and RemoveLeg change
 * the path and then move the starting point to where the path now ends, which keeps neighbouring
 * rows joined. Save turns the path rows into steps in table direction, and empties the path as
 * Cancel does.
 */
#include "simulation/route_builder.h"

#include "simulation/string_ids.h"

#include "datafiles/data_file_results.h"
#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_category_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/route_node_data_file.h"
#include "dataset/data_file_manager.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"

#include <algorithm>
#include <cctype>

ROUTE_NETWORK GetRouteNetwork(CDataFileManager& manager)
{
    return {manager.GetRouteDataFile(), manager.GetLegDataFile(), manager.GetPathDataFile(),
            manager.GetRouteNodeDataFile(), manager.GetRouteCategoryDataFile()};
}

int CUniqueListboxEntryList::AddUnique(int key, const std::string& text)
{
    for (const LISTBOX_ENTRY& entry : m_Entries)
        if (entry.key == key)
            return 1;
    m_Entries.push_back({key, text});
    return 0;
}

namespace {

bool lessWithoutCase(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // std::tolower is undefined for negative values other than EOF, so a plain char has to
        // pass through unsigned char first. With the folding, "austin" sorts before "Boston",
        // although 'B' is the smaller byte.
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

void SortRows(std::vector<LISTBOX_ENTRY>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const LISTBOX_ENTRY& a, const LISTBOX_ENTRY& b) {
        return lessWithoutCase(a.text, b.text);
    });
}

int FindRow(const std::vector<LISTBOX_ENTRY>& rows, int key)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].key == key)
            return static_cast<int>(i);
    return -1;
}

bool NodeName(const CRouteNodeDataFile& nodes, int nodeId, bool cityFirst, std::string& name)
{
    CRouteNodeData node;
    if (nodes.GetRouteNode(node, nodeId) != DF_SUCCESS)
        return false;
    name = node.GetName(cityFirst);
    return true;
}

std::string RouteChangeProblem(const CDataFile& first, std::size_t firstBefore, const CDataFile& second,
                               std::size_t secondBefore)
{
    // The second table is asked first, so its newest problem wins when both have reported; the
    // counts taken before the change keep older problems out.
    if (second.GetProblems().size() > secondBefore)
        return second.GetProblems().back();
    if (first.GetProblems().size() > firstBefore)
        return first.GetProblems().back();
    return LoadStringOrThrow(IDS_ROUTE_FILES_NOT_WRITTEN);
}

void CRouteBuilder::Open()
{
    fillCategories();
    fillStartPoints();
    fillEndPoints();
}

void CRouteBuilder::fillCategories()
{
    m_Categories.clear();
    CRouteCategoryData category;
    for (int i = 0; m_Network.categories.GetRecord(category, i) == DF_SUCCESS; ++i)
        m_Categories.push_back({category.m_RouteCategoryId, category.m_Description});
    SortRows(m_Categories);
    // Looks for the id 0, not row 0: after sorting, that category may stand anywhere in the list.
    m_Category = FindRow(m_Categories, 0);
    if (m_Category < 0)
        m_Category = m_Categories.empty() ? -1 : 0;
}

void CRouteBuilder::fillStartPoints()
{
    CUniqueListboxEntryList found;
    CLegData leg;
    for (int i = 0; m_Network.legs.GetRecord(leg, i) == DF_SUCCESS; ++i) {
        // Only the ids are collected here, with empty texts; the name is looked up once per node
        // below, and a node whose name cannot be found is left out.
        found.AddUnique(leg.m_OriginId, std::string());
        if (leg.m_Reversible)
            found.AddUnique(leg.m_DestinationId, std::string());
    }
    m_StartPoints.clear();
    for (const LISTBOX_ENTRY& entry : found.Entries()) {
        std::string name;
        if (NodeName(m_Network.nodes, entry.key, m_SortByCity, name))
            m_StartPoints.push_back({entry.key, name});
    }
    SortRows(m_StartPoints);
    // With a path, the start stays at the node where the last leg ends, whose row may move when
    // the names are turned round and sorted again.
    if (m_Path.empty())
        m_StartPoint = m_StartPoints.empty() ? -1 : 0;
    else
        m_StartPoint = FindRow(m_StartPoints, m_Path.back().entry.endNodeId);
}

void CRouteBuilder::fillEndPoints()
{
    m_EndPoints.clear();
    m_EndPoint = -1;
    if (m_StartPoint < 0)
        return;
    const int start = selectedKey(m_StartPoints, m_StartPoint);
    CUniqueListboxEntryList found;
    CLegData leg;
    for (int i = 0; m_Network.legs.GetRecord(leg, i) == DF_SUCCESS; ++i) {
        if (leg.m_OriginId == start)
            found.AddUnique(leg.m_DestinationId, std::string());
        else if (leg.m_Reversible && leg.m_DestinationId == start)
            found.AddUnique(leg.m_OriginId, std::string());
    }
    for (const LISTBOX_ENTRY& entry : found.Entries()) {
        std::string name;
        if (NodeName(m_Network.nodes, entry.key, m_SortByCity, name))
            m_EndPoints.push_back({entry.key, name});
    }
    SortRows(m_EndPoints);
    m_EndPoint = m_EndPoints.empty() ? -1 : 0;
}

void CRouteBuilder::SelectStartPoint(int row)
{
    // The start must stay put while a path exists: AddLeg takes its next leg from this row and
    // does not compare it with the end of the path.
    m_StartPoint = validRow(m_StartPoints, row);
    fillEndPoints();
}

void CRouteBuilder::SetSortByCity(bool sortByCity)
{
    m_SortByCity = sortByCity;
    fillStartPoints();
    fillEndPoints();
}

void CRouteBuilder::startFrom(int nodeId)
{
    m_StartPoint = FindRow(m_StartPoints, nodeId);
    fillEndPoints();
}

bool CRouteBuilder::AddLeg()
{
    if (m_StartPoint < 0 || m_EndPoint < 0)
        return false;
    const LISTBOX_ENTRY start = m_StartPoints[static_cast<std::size_t>(m_StartPoint)];
    const LISTBOX_ENTRY end = m_EndPoints[static_cast<std::size_t>(m_EndPoint)];
    CLegData leg;
    for (int i = 0; m_Network.legs.GetRecord(leg, i) == DF_SUCCESS; ++i) {
        const bool forwards = leg.m_OriginId == start.key && leg.m_DestinationId == end.key;
        // A leg that is not reversible is never driven backwards, even when
        // another leg offered its origin as an end point.
        const bool backwards =
            leg.m_Reversible && leg.m_OriginId == end.key && leg.m_DestinationId == start.key;
        if (!forwards && !backwards)
            continue;
        PATH_ROW row;
        row.text = start.text + " to " + end.text;
        // Start and end are kept in driving order. Leg 7 from node 3 to node 5, reversible, driven
        // from 5 to 3 gives {7, true, 5, 3, true}.
        row.entry = {leg.m_LegId, leg.m_Reversible, start.key, end.key, !forwards};
        m_Path.push_back(row);
        m_PathSelection = static_cast<int>(m_Path.size()) - 1;
        startFrom(end.key);
        return true;
    }
    return false;
}

bool CRouteBuilder::RemoveLeg()
{
    if (m_PathSelection < 0)
        return false;
    const int start = m_Path[static_cast<std::size_t>(m_PathSelection)].entry.startNodeId;
    m_Path.erase(m_Path.begin() + m_PathSelection, m_Path.end());
    // The row before the removed ones becomes selected: removing from row 2 of 4 leaves rows 0 and
    // 1 with row 1 selected, and removing from row 0 gives -1, no selection.
    m_PathSelection = m_PathSelection - 1;
    startFrom(start);
    return true;
}

void CRouteBuilder::Save(const std::string& description)
{
    m_NewRouteId = -1;
    if (m_Path.empty())
        return;
    std::vector<ROUTE_STEP> steps;
    for (const PATH_ROW& row : m_Path) {
        ROUTE_STEP step;
        step.leg.m_LegId = row.entry.legId;
        // Swaps the ends back for a leg driven backwards: the row {7, true, 5, 3, true} gives
        // origin 3 and destination 5, with the direction left to step.reversed.
        step.leg.m_OriginId = row.entry.reversed ? row.entry.endNodeId : row.entry.startNodeId;
        step.leg.m_DestinationId = row.entry.reversed ? row.entry.startNodeId : row.entry.endNodeId;
        step.leg.m_Reversible = row.entry.legReversible;
        step.reversed = row.entry.reversed;
        steps.push_back(step);
    }
    CRouteData route;
    route.m_Description = description;
    route.m_RouteCategoryId = selectedKey(m_Categories, m_Category);
    // Counted before AddUserRoute, so that a failure message quotes only a problem this save
    // raised.
    const std::size_t routeProblems = m_Network.routes.GetProblems().size();
    const std::size_t pathProblems = m_Network.paths.GetProblems().size();
    const int result = m_Network.routes.AddUserRoute(route, steps, m_Network.paths);
    // A save the tables refused (ADD_SAVE_FAILED) they have told, naming the
    // file and why: the builder tells only of a route they would not take.
    if (result == DF_SUCCESS) {
        m_NewRouteId = route.m_RouteId;
    } else if (result != ADD_SAVE_FAILED) {
        route.m_OriginId = m_Path.front().entry.startNodeId;
        route.m_DestinationId = m_Path.back().entry.endNodeId;
        CRouteDataFile::RemoveCommas(route);
        ShowMessage(
            FormatText(
                IDS_ROUTE_NOT_SAVED, route.GetDescription(m_Network.nodes, false).c_str(),
                RouteChangeProblem(m_Network.paths, pathProblems, m_Network.routes, routeProblems).c_str()),
            MB_OK | MB_ICONWARNING);
    }
    // The selection must be reset together with the path, because RemoveLeg checks only its sign
    // before using it as an index.
    m_Path.clear();
    m_PathSelection = -1;
}

void CRouteBuilder::Cancel()
{
    m_Path.clear();
    m_PathSelection = -1;
}
