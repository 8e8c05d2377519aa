#pragma once
// The trip activity page of one simulation run as rows of label, value and
// unit texts: the trip totals, idle, regeneration, diesel exhaust fluid,
// driving (the trip less idle), top gear and the gear below it, cruise and
// top-gear cruise, the shift counts and the route's grade and altitude
// extremes.
//
// Built whole by its constructor, in the units it is given, and never changed
// afterwards. Fuel figures read "-" for an automatic or an engine without an
// advanced fuel map, fluid figures for an engine without the fluid; labels and
// units stay. A figure divided by a zero trip time, driving fuel or fuel
// density reads "-" too, and so does the number of regenerations of a run
// without a final state.
#include "foundation/data_table.h"
#include "foundation/unit_settings.h"
#include "model/display_units.h"
#include "reports/tables/text_table.h"

class CSimData;

class CTripActivityTable : public CDataTable {
public:
    static constexpr int COLUMNS = 3;

    // Without run data, or without the configuration the run used, the table
    // stays empty: no rows, no columns. A text that cannot be loaded throws,
    // and nothing of the table is left.
    explicit CTripActivityTable(const CSimData* simData, const CUnitSettings& units = CurrentUnitSettings(),
                                report_text::TextLoader loadText = nullptr);
    ~CTripActivityTable() override;
};
