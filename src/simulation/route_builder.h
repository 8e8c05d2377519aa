#pragma once
// "Build Route": a new route composed from the legs of the route network. The
// user picks a starting point, then one end point after another, each one leg
// away from the point before; "Save" stores the route with one path record
// per leg (CRouteDataFile::AddUserRoute), numbered above the shipped routes.
//
// The lists are kept here as the dialog shows them: sorted by their text
// without regard to case, each row carrying the id of its node or category,
// by which it is found.
#include <string>
#include <vector>

class CDataFile;
class CDataFileManager;
class CLegDataFile;
class CPathDataFile;
class CRouteCategoryDataFile;
class CRouteDataFile;
class CRouteNodeDataFile;

// The five tables of the route network that the route dialogs read and change.
struct ROUTE_NETWORK {
    CRouteDataFile& routes;
    CLegDataFile& legs;
    CPathDataFile& paths;
    CRouteNodeDataFile& nodes;
    CRouteCategoryDataFile& categories;
};
ROUTE_NETWORK GetRouteNetwork(CDataFileManager& manager);

// One row of a list: the id it stands for (a node, a route, a category) and its text.
struct LISTBOX_ENTRY {
    int key = -1;
    std::string text;
};

// Rows collected with each key once, in the order of their first appearance.
class CUniqueListboxEntryList {
public:
    // 1 when the key is listed already (its first text stays), 0 when appended.
    int AddUnique(int key, const std::string& text);
    const std::vector<LISTBOX_ENTRY>& Entries() const { return m_Entries; }

private:
    std::vector<LISTBOX_ENTRY> m_Entries;
};

// The order of a sorted list box: by text without regard to case, rows of
// equal text in the order given.
void SortRows(std::vector<LISTBOX_ENTRY>& rows);
// The index of the row with that key, or -1.
int FindRow(const std::vector<LISTBOX_ENTRY>& rows, int key);
// The name of node nodeId as the lists show it ("City, Region" or "Region,
// City"); false when the node is unknown.
bool NodeName(const CRouteNodeDataFile& nodes, int nodeId, bool cityFirst, std::string& name);

// What a row of the path holds: one leg, in the direction it is driven.
struct PATH_LIST_ENTRY {
    int legId = -1;
    bool legReversible = false;
    int startNodeId = -1;
    int endNodeId = -1;
    bool reversed = false; // driven from the leg's DestinationId to its OriginId
};

struct PATH_ROW {
    std::string text; // "Start to End", named as the lists named them when it was added
    PATH_LIST_ENTRY entry;
};

class CRouteBuilder {
public:
    explicit CRouteBuilder(const ROUTE_NETWORK& network) : m_Network(network) {}

    // Fills the categories (category 0 selected, else the first), the
    // starting points (the first selected) and its end points.
    void Open();

    const std::vector<LISTBOX_ENTRY>& Categories() const { return m_Categories; }
    const std::vector<LISTBOX_ENTRY>& StartPoints() const { return m_StartPoints; }
    const std::vector<LISTBOX_ENTRY>& EndPoints() const { return m_EndPoints; }
    const std::vector<PATH_ROW>& Path() const { return m_Path; }
    // The selected rows; -1 for none.
    int GetCategory() const { return m_Category; }
    int GetStartPoint() const { return m_StartPoint; }
    int GetEndPoint() const { return m_EndPoint; }
    int GetPathSelection() const { return m_PathSelection; }

    // A row outside a list selects none. A new starting point lists its end points.
    void SelectCategory(int row) { m_Category = validRow(m_Categories, row); }
    void SelectStartPoint(int row);
    void SelectEndPoint(int row) { m_EndPoint = validRow(m_EndPoints, row); }
    void SelectPathRow(int row)
    {
        m_PathSelection = row >= 0 && row < static_cast<int>(m_Path.size()) ? row : -1;
    }

    bool IsSortByCity() const { return m_SortByCity; }
    // Names the nodes the other way and lists them again; the rows of the
    // path keep their texts.
    void SetSortByCity(bool sortByCity);

    // "Add >>": the first leg in table order that joins the starting point
    // and the end point (driven forwards, or backwards when it is
    // reversible) joins the path, and its end becomes the starting point.
    // False when no end point is selected or no leg joins them.
    [[nodiscard]] bool AddLeg();
    // "Remove": the selected path row and every row after it go; its start
    // becomes the starting point again. False without a selected row.
    [[nodiscard]] bool RemoveLeg();

    // With a leg in the path, Save and Remove are enabled and the starting
    // point is fixed; without, the reverse.
    bool HasPath() const { return !m_Path.empty(); }

    // "Save": the route with the description (commas become blanks) and the
    // selected category, and its path, as one change that is saved at once.
    // Without a leg nothing is saved. A failure is told to the user once (a
    // save refused, by the tables) and leaves the tables as they were. The
    // path is emptied in every case.
    void Save(const std::string& description);
    // The RouteId that Save gave the route; -1 when it saved none.
    int GetNewRouteId() const { return m_NewRouteId; }

    // "Cancel": the path is dropped, nothing is written.
    void Cancel();

private:
    static int validRow(const std::vector<LISTBOX_ENTRY>& rows, int row)
    {
        return row >= 0 && row < static_cast<int>(rows.size()) ? row : -1;
    }
    int selectedKey(const std::vector<LISTBOX_ENTRY>& rows, int row) const
    {
        return row >= 0 ? rows[static_cast<std::size_t>(row)].key : -1;
    }
    void fillCategories();
    void fillStartPoints();
    void fillEndPoints();
    // Makes node the starting point when it is one; otherwise none is, and no
    // end point is offered: the path cannot go on from a node no leg leaves.
    void startFrom(int nodeId);

    ROUTE_NETWORK m_Network;
    std::vector<LISTBOX_ENTRY> m_Categories;
    std::vector<LISTBOX_ENTRY> m_StartPoints;
    std::vector<LISTBOX_ENTRY> m_EndPoints;
    std::vector<PATH_ROW> m_Path;
    int m_Category = -1;
    int m_StartPoint = -1;
    int m_EndPoint = -1;
    int m_PathSelection = -1;
    bool m_SortByCity = true;
    int m_NewRouteId = -1;
};

// The newest problem that either table reported since it had that many, or
// the general text of route files that could not be written.
std::string RouteChangeProblem(const CDataFile& first, std::size_t firstBefore, const CDataFile& second,
                               std::size_t secondBefore);
