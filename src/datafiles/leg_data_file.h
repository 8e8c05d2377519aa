#pragma once
// The Leg table: every leg of the route network, shipped only, in "Route
// Files"; no record is added, changed or deleted after loading. A load also
// reports each leg whose LegFileName cannot name a segment file (a path, a
// wildcard, a control character, too long), naming the leg; such a leg stays
// in the table, and loading its segment file is refused.
#include "datafiles/leg_data.h"
#include "datafiles/route_table_data_file.h"

// Instantiated once, in leg_data_file.cpp.
extern template class CRecordTable<CLegData>;
extern template class CTableDataFile<CLegData>;
extern template class CRouteTableDataFile<CLegData>;

class CLegDataFile : public CRouteTableDataFile<CLegData> {
public:
    CLegDataFile() : CRouteTableDataFile("Leg", TablePolicy::BasePart) {}

    [[nodiscard]] int Load() override;

    // Resets out, then copies the first leg with that LegId: 0, or -1 when none.
    int GetLeg(CLegData& out, int legId) const
    {
        CLegData key;
        key.m_LegId = legId;
        return GetRecordByKey(out, key);
    }
};
