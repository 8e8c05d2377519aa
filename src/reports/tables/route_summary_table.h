#pragma once
// The table of the simulation summary letter for one run as rows of label,
// value and unit texts: the trip, the route's figures, how the configuration
// performs in top gear at its cruising speed (cruise control on) or at its
// vehicle speed limit, its startability, and the run's results.
//
// Built whole by its constructor, in the units it is given, and never changed
// afterwards. Gradeability and constant-speed economy read "-" where the
// engine would run beyond governed r/min plus droop; fuel figures read "-"
// for an automatic or an engine without an advanced fuel map; the DEF economy
// reads "N/A" for an engine without the fluid.
#include "foundation/data_table.h"
#include "foundation/unit_settings.h"
#include "model/display_units.h"
#include "reports/tables/text_table.h"

class CSimData;

class CRouteSummaryTable : public CDataTable {
public:
    static constexpr int COLUMNS = 3;

    // Without run data, or without the configuration the run used, the table
    // stays empty: no rows, no columns. A text that cannot be loaded, or a
    // label text that does not take its speed and unit, throws, and nothing
    // of the table is left.
    explicit CRouteSummaryTable(const CSimData* simData, const CUnitSettings& units = CurrentUnitSettings(),
                                report_text::TextLoader loadText = nullptr);
    ~CRouteSummaryTable() override;
};
