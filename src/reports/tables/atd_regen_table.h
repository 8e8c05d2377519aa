#pragma once
// The aftertreatment regeneration page of one simulation run as rows of
// label, value and unit texts: the trip, the vehicle's application and engine,
// the configuration's regeneration triggers and what the run did (number of
// regenerations, fuel and time spent in them).
//
// Built whole by its constructor, in the units it is given, and never changed
// afterwards. A figure that cannot be had reads "-" with its label and unit
// kept: the run's figures without a final state, every value divided by the
// run's fuel density when that is zero, and the regeneration fuel of an
// automatic or of an engine without an advanced fuel map.
#include "foundation/data_table.h"
#include "foundation/unit_settings.h"
#include "model/display_units.h"
#include "reports/tables/text_table.h"

class CSimData;

class CATDRegenTable : public CDataTable {
public:
    static constexpr int COLUMNS = 3;

    // Without run data, or without the configuration the run used, the table
    // stays empty: no rows, no columns. A text that cannot be loaded throws,
    // and nothing of the table is left.
    explicit CATDRegenTable(const CSimData* simData, const CUnitSettings& units = CurrentUnitSettings(),
                            report_text::TextLoader loadText = nullptr);
    ~CATDRegenTable() override;
};
