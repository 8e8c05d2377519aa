#pragma once
// "Select Route": the choice of a route from the route network by category,
// then origin, then destination, with the legs of the chosen route listed in
// the order they are driven. A reversible route is listed under both of its
// end nodes and, entered at its destination, is driven reversed. Routes the
// user built (ids above the shipped range) can be deleted here, and new ones
// built (route_builder.h).
//
// The lists are kept here as the dialog shows them: sorted by their text
// without regard to case, each row carrying the id of its category, node or
// route, by which it is found.
#include "simulation/route_builder.h"
#include "simulation/route_choice.h"

#include "datafiles/route_data.h"

#include <optional>
#include <string>
#include <vector>

class CRouteSelect {
public:
    explicit CRouteSelect(const ROUTE_NETWORK& network) : m_Network(network)
    {
        m_Current.m_RouteCategoryId = 0;
    }

    // Makes routeId the current route, driven reversed or not; its category
    // becomes the current one. 0; or, when there is no such route, the
    // look-up's result, and then there is no current route and the current
    // category is 0.
    [[nodiscard]] int SetCurrentRoute(int routeId, bool reversed);

    // Fills the categories, then the lists for the current route (or the
    // current category's first origin and its first destination).
    void Open();
    // The lists again, keeping the current route.
    void RefreshLists();

    const std::vector<LISTBOX_ENTRY>& Categories() const { return m_Categories; }
    const std::vector<LISTBOX_ENTRY>& Origins() const { return m_Origins; }
    const std::vector<LISTBOX_ENTRY>& Destinations() const { return m_Destinations; }
    // The legs of the current route, in the order they are driven.
    const std::vector<std::string>& PathRows() const { return m_PathRows; }
    // The name of the route whose legs are listed; none when no destination is selected.
    const std::optional<std::string>& PathName() const { return m_PathName; }
    // The selected rows; -1 for none.
    int GetCategory() const { return m_Category; }
    int GetOrigin() const { return m_Origin; }
    int GetDestination() const { return m_Destination; }

    // The user's choice of a row; each clears the current route, and the
    // lists below the changed one are filled again, each with its first row
    // selected, so that the first destination listed becomes the current
    // route; outside the urban categories, the first destination that lists
    // its legs (an urban route sorted before it would show an empty path).
    // A row outside a list changes nothing.
    void SelectCategory(int row);
    void SelectOrigin(int row);
    void SelectDestination(int row);

    bool IsSortByCity() const { return m_SortByCity; }
    void SetSortByCity(bool sortByCity);

    // Whether "City", "Region", "New Route..." and "Delete Route" are
    // enabled: not while the category chosen last (or the current route's
    // when the dialog opened) is 100 or 101.
    bool AreRouteButtonsEnabled() const { return m_RouteButtonsEnabled; }

    // After the route builder's OK: its new route (-1 when it saved none)
    // becomes the current one, and the lists are filled again.
    void RouteBuilt(int newRouteId);

    // "Delete Route": a shipped route is only named as one that cannot be
    // deleted; a route the user built is deleted with its path when the
    // user says yes, and the selected origin's destinations are listed
    // again. A failed deletion is told once (a save refused, by the tables)
    // and changes nothing. True when a route was deleted.
    [[nodiscard]] bool DeleteCurrentRoute();

    const CRouteData& GetCurrentRoute() const { return m_Current; }
    bool IsReversed() const { return m_Reversed; }
    ROUTE_CHOICE GetChoice() const { return {m_Current.m_RouteId, m_Reversed}; }

private:
    void fillCategories();
    void selectCurrentCategory();
    void fillOrigins();
    void fillDestinations();
    void fillPath();
    void clearCurrentRoute();
    int selectedKey(const std::vector<LISTBOX_ENTRY>& rows, int row) const
    {
        return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)].key : -1;
    }

    ROUTE_NETWORK m_Network;
    CRouteData m_Current; // RouteId -1 for none; its RouteCategoryId is the current category
    bool m_Reversed = false;
    bool m_SortByCity = true;
    std::vector<LISTBOX_ENTRY> m_Categories;
    std::vector<LISTBOX_ENTRY> m_Origins;
    std::vector<LISTBOX_ENTRY> m_Destinations;
    std::vector<std::string> m_PathRows;
    std::optional<std::string> m_PathName;
    int m_Category = -1;
    int m_Origin = -1;
    int m_Destination = -1;
    bool m_RouteButtonsEnabled = true;
};
