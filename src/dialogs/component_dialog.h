#pragma once
// What the component dialogs share besides the field checks: the user's
// display units, the records of a component table, and Apply run so that an
// error reaches the user instead of the event loop.
#include "foundation/unit_settings.h"

#include <functional>
#include <vector>

CUnitSettings CurrentDialogUnits();

// Every record of a table, in its order.
template <class TRecord, class TFile> std::vector<TRecord> TableRecords(const TFile& file)
{
    std::vector<TRecord> records;
    TRecord record;
    for (int i = 0; file.GetRecord(record, i) == 0; ++i)
        records.push_back(record);
    return records;
}

// Runs apply; an error is told in a message box and the dialog stays open.
void RunDialogApply(const std::function<void()>& apply);
