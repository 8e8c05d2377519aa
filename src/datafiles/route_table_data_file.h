#pragma once
// The tables of the route network (routes, legs, paths, route nodes, route
// categories) keep their files in the "Route Files" subfolder of the data
// folder, and of the user folder for the user parts; their cache headers keep
// the bare table name.
#include "datafiles/table_data_file.h"

template <class TRecord> class CRouteTableDataFile : public CTableDataFile<TRecord> {
public:
    // The path of the CSV (binary false) or of the cache of one part.
    std::string GetRouteFileName(bool binary, bool user = false) const
    {
        return this->GetPartFileName(binary, user);
    }

protected:
    CRouteTableDataFile(const char* name, TablePolicy policy) : CTableDataFile<TRecord>(name, policy)
    {
        this->SetFileStem(this->GetRouteSubfolder() + name);
    }
};
