/*
 * Keeps a chain of dependent lists, category to origin to destination to legs, in step with one
 * current route. A user's choice clears the current route's id and refills the lists below the
 * changed row; fillOrigins and fillDestinations take a negative id to mean "select a first row"
 * and any other to mean "find this route's row". fillPath ends the chain by loading the selected
 * destination's route, which makes an id current again. The fills run from top to bottom, since
 * each reads the row selected before it.
 */
#include "simulation/route_select.h"

#include "simulation/string_ids.h"

#include "datafiles/data_file_results.h"
#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_category_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/route_node_data_file.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"

#include <algorithm>

// The direction is stored before the look-up, so a failed one still changes it, along with the id
// and category.
int CRouteSelect::SetCurrentRoute(int routeId, bool reversed)
{
    m_Reversed = reversed;
    const int result = m_Network.routes.GetRoute(m_Current, routeId);
    if (result != DF_SUCCESS) {
        m_Current.m_RouteId = -1;
        m_Current.m_RouteCategoryId = 0;
    }
    return result;
}

void CRouteSelect::clearCurrentRoute()
{
    // Only the id goes: the category stays in m_Current, where fillOrigins and fillDestinations
    // still read it.
    m_Current.m_RouteId = -1;
}

void CRouteSelect::Open()
{
    fillCategories();
    m_RouteButtonsEnabled = !CRouteData::IsNamedByDescription(m_Current.m_RouteCategoryId);
    RefreshLists();
}

void CRouteSelect::RefreshLists()
{
    selectCurrentCategory();
    fillOrigins();
    fillDestinations();
    fillPath();
}

void CRouteSelect::fillCategories()
{
    m_Categories.clear();
    CRouteCategoryData category;
    for (int i = 0; m_Network.categories.GetRecord(category, i) == DF_SUCCESS; ++i)
        m_Categories.push_back({category.m_RouteCategoryId, category.m_Description});
    SortRows(m_Categories);
    m_Category = -1;
}

void CRouteSelect::selectCurrentCategory()
{
    const int row = FindRow(m_Categories, m_Current.m_RouteCategoryId);
    if (row >= 0) {
        m_Category = row;
        return;
    }
    // A category the table does not have (the 0 of no route, when there is
    // none) would list nothing under an empty drop-down: the lists follow the
    // category shown instead, the first when none is.
    if (m_Current.m_RouteId >= 0)
        return;
    if (m_Category < 0 && !m_Categories.empty())
        m_Category = 0;
    if (m_Category >= 0)
        m_Current.m_RouteCategoryId = m_Categories[static_cast<std::size_t>(m_Category)].key;
}

void CRouteSelect::fillOrigins()
{
    CUniqueListboxEntryList found;
    CRouteData route;
    for (int i = 0; m_Network.routes.GetRecord(route, i) == DF_SUCCESS; ++i) {
        if (route.m_RouteCategoryId != m_Current.m_RouteCategoryId)
            continue;
        // Nodes are gathered by id with no text, and the second loop looks up a name once per node
        // gathered; a node whose name is not found is left out.
        found.AddUnique(route.m_OriginId, std::string());
        if (route.m_Reversible)
            found.AddUnique(route.m_DestinationId, std::string());
    }
    m_Origins.clear();
    for (const LISTBOX_ENTRY& entry : found.Entries()) {
        std::string name;
        if (NodeName(m_Network.nodes, entry.key, m_SortByCity, name))
            m_Origins.push_back({entry.key, name});
    }
    SortRows(m_Origins);
    // A route entered at its destination has that node as its origin row: route 3 to 5 driven
    // reversed selects node 5.
    if (m_Current.m_RouteId < 0)
        m_Origin = m_Origins.empty() ? -1 : 0;
    else
        m_Origin = FindRow(m_Origins, m_Reversed ? m_Current.m_DestinationId : m_Current.m_OriginId);
}

// Rows are keyed by route id, not by node, so two routes to the same place stay two rows, told
// apart by their descriptions.
void CRouteSelect::fillDestinations()
{
    m_Destinations.clear();
    m_Destination = -1;
    if (m_Origin < 0)
        return;
    const int origin = selectedKey(m_Origins, m_Origin);
    CUniqueListboxEntryList found;
    std::vector<int> withLegs;
    CRouteData route;
    for (int i = 0; m_Network.routes.GetRecord(route, i) == DF_SUCCESS; ++i) {
        int otherEnd = -1;
        // With origin 5, a reversible route from 3 to 5 is listed under node 3's name. A route
        // that starts and ends at the origin takes the first branch and is listed once.
        if (route.m_OriginId == origin)
            otherEnd = route.m_DestinationId;
        else if (route.m_Reversible && route.m_DestinationId == origin)
            otherEnd = route.m_OriginId;
        else
            continue;
        std::string name;
        if (!NodeName(m_Network.nodes, otherEnd, m_SortByCity, name))
            continue;
        const std::string text = CRouteData::IsNamedByDescription(route.m_RouteCategoryId)
                                     ? route.m_Description
                                     : name + " (" + route.m_Description + ")";
        found.AddUnique(route.m_RouteId, text);
        if (!CRouteData::IsNamedByDescription(route.m_RouteCategoryId))
            withLegs.push_back(route.m_RouteId);
    }
    m_Destinations = found.Entries();
    SortRows(m_Destinations);
    if (m_Current.m_RouteId >= 0) {
        m_Destination = FindRow(m_Destinations, m_Current.m_RouteId);
        return;
    }
    // The list holds every category's routes from the origin. Outside the
    // urban categories, an urban route sorted first would open on an empty
    // path list: the first route that lists its legs is chosen instead.
    m_Destination = m_Destinations.empty() ? -1 : 0;
    if (CRouteData::IsNamedByDescription(m_Current.m_RouteCategoryId))
        return;
    // The search runs in display order: for rows with route ids 40, 12, 7 and withLegs holding 7
    // and 12, row 1 is chosen. When no row lists legs, row 0 stays.
    const auto first =
        std::find_if(m_Destinations.begin(), m_Destinations.end(), [&](const LISTBOX_ENTRY& row) {
            return std::find(withLegs.begin(), withLegs.end(), row.key) != withLegs.end();
        });
    if (first != m_Destinations.end())
        m_Destination = static_cast<int>(first - m_Destinations.begin());
}

// Loading the route also makes its category the current one, which can differ from the category
// row shown, because destinations are listed across categories.
void CRouteSelect::fillPath()
{
    m_PathRows.clear();
    m_PathName.reset();
    if (m_Destination < 0)
        return;
    // The destination was listed from the routes, so its route is there.
    static_cast<void>(SetCurrentRoute(selectedKey(m_Destinations, m_Destination), false));
    // The false passed above is provisional: for a route from 3 to 5, origin 3 gives false and
    // origin 5 true. This must be settled before the name and legs are read.
    m_Reversed = m_Current.m_OriginId != selectedKey(m_Origins, m_Origin);
    m_PathName = m_Current.GetDescription(m_Network.nodes, m_Reversed);
    if (CRouteData::IsNamedByDescription(m_Current.m_RouteCategoryId))
        return;
    CPathData path;
    for (int index = 0; m_Network.paths.GetPath(path, m_Current.m_RouteId, index) == DF_SUCCESS; ++index) {
        CLegData leg;
        m_Network.legs.GetLeg(leg, path.m_LegId);
        // Two reversals cancel out: a leg stored reversed in the path is described forwards when
        // the whole route is driven reversed.
        m_PathRows.push_back(leg.GetDescription(m_Network.nodes, m_Reversed != path.m_Reversed));
    }
    // The legs were read in the path's stored order, so A, B, C becomes C, B, A; each row was
    // already described in its driven direction.
    if (m_Reversed)
        std::reverse(m_PathRows.begin(), m_PathRows.end());
}

void CRouteSelect::SelectCategory(int row)
{
    if (row < 0 || row >= static_cast<int>(m_Categories.size()))
        return;
    m_Category = row;
    clearCurrentRoute();
    // The new category must be in m_Current before fillOrigins runs, as the origins are filtered
    // by it and not by m_Category.
    m_Current.m_RouteCategoryId = m_Categories[static_cast<std::size_t>(row)].key;
    m_RouteButtonsEnabled = !CRouteData::IsNamedByDescription(m_Current.m_RouteCategoryId);
    fillOrigins();
    fillDestinations();
    fillPath();
}

void CRouteSelect::SelectOrigin(int row)
{
    if (row < 0 || row >= static_cast<int>(m_Origins.size()))
        return;
    m_Origin = row;
    clearCurrentRoute();
    fillDestinations();
    fillPath();
}

void CRouteSelect::SelectDestination(int row)
{
    if (row < 0 || row >= static_cast<int>(m_Destinations.size()))
        return;
    m_Destination = row;
    clearCurrentRoute();
    fillPath();
}

void CRouteSelect::SetSortByCity(bool sortByCity)
{
    m_SortByCity = sortByCity;
    RefreshLists();
}

void CRouteSelect::RouteBuilt(int newRouteId)
{
    // Just built, so it is there.
    static_cast<void>(SetCurrentRoute(newRouteId, false));
    RefreshLists();
}

bool CRouteSelect::DeleteCurrentRoute()
{
    if (m_Current.m_RouteId < 0)
        return false;
    const std::string name = m_Current.GetDescription(m_Network.nodes, false);
    if (CRouteDataFile::IsBuiltInRoute(m_Current.m_RouteId)) {
        ShowMessage(FormatText(IDS_ROUTE_BUILT_IN, name.c_str()), MB_OK | MB_ICONERROR);
        return false;
    }
    if (ShowCaptionedMessage(FormatText(IDS_ROUTE_DELETE_QUESTION, name.c_str()),
                             LoadStringOrThrow(IDS_ROUTE_DELETE_CAPTION), MB_YESNO | MB_ICONERROR) != IDYES)
        return false;
    const std::size_t routeProblems = m_Network.routes.GetProblems().size();
    const std::size_t pathProblems = m_Network.paths.GetProblems().size();
    const int result = m_Network.routes.DeleteUserRoute(m_Current.m_RouteId, m_Network.paths);
    // A save the tables refused (DELETE_SAVE_FAILED) they have told, naming
    // the file and why.
    if (result != DF_SUCCESS && result != DELETE_SAVE_FAILED)
        ShowMessage(
            FormatText(
                IDS_ROUTE_NOT_DELETED, name.c_str(),
                RouteChangeProblem(m_Network.routes, routeProblems, m_Network.paths, pathProblems).c_str()),
            MB_OK | MB_ICONWARNING);
    if (result != DF_SUCCESS)
        return false;
    // The origins stay as they are: one left without routes is listed, with
    // no destinations, until the lists are filled again.
    const int origin = m_Origin;
    // SelectOrigin ignores a row outside the list, so the -1 set beforehand shows whether it took
    // effect. If not, as when no origin was selected, the block below clears the deleted route and
    // empties the destinations and path itself.
    m_Origin = -1;
    SelectOrigin(origin);
    if (m_Origin < 0) {
        clearCurrentRoute();
        fillDestinations();
        fillPath();
    }
    return true;
}
