#pragma once
// The RouteCategory table: shipped only, in "Route Files", listed in the route
// dialogs' drop-down with GetFirst/GetNext.
#include "datafiles/route_category_data.h"
#include "datafiles/route_table_data_file.h"

// Instantiated once, in route_category_data_file.cpp.
extern template class CRecordTable<CRouteCategoryData>;
extern template class CTableDataFile<CRouteCategoryData>;
extern template class CRouteTableDataFile<CRouteCategoryData>;

class CRouteCategoryDataFile : public CRouteTableDataFile<CRouteCategoryData> {
public:
    CRouteCategoryDataFile() : CRouteTableDataFile("RouteCategory", TablePolicy::BasePart) {}

    // Resets out, then copies the first category with that id: 0, or -1 when none.
    int GetRouteCategory(CRouteCategoryData& out, int routeCategoryId) const
    {
        CRouteCategoryData key;
        key.m_RouteCategoryId = routeCategoryId;
        return GetRecordByKey(out, key);
    }
};
