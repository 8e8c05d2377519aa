#pragma once
// The engine performance comparison (page type 25): engine speed, power and
// torque of up to four compared engines side by side, built fresh from a
// comparison store whenever it is needed and in display units from the
// start. Engine e's rated curve stands in the visible columns 3e to 3e + 2
// under its name and description; its cruise curve is kept in the hidden
// columns 12 + 3e to 14 + 3e under its name and comment. A triple that no
// engine fills is headed "-".
#include "foundation/data_table.h"

#include <string>

// What the comparison reads of a performance comparison's store (the
// document's own store lives in the simulation layer above): at most four
// engines in the order they were added, each with its texts and its engine
// power table, whose columns 0 to 2 hold engine r/min, hp and lb-ft of the
// rated curve and 3 to 5 those of the cruise curve, in internal units (a
// point that a curve lacks is a text cell, which reads as 0).
class CPerfStoreReader {
public:
    virtual ~CPerfStoreReader() = default;
    virtual int GetCount() const = 0;
    virtual std::string GetName(int index) const = 0;
    virtual std::string GetDescription(int index) const = 0;
    virtual std::string GetComment(int index) const = 0;
    // Null when the entry has no power table.
    virtual const CDataTable* GetPowerTable(int index) const = 0;
};

class CEngPerfCompTable : public CDataTable {
public:
    static constexpr int kMaxEngines = 4;

    // Without a store the table stays empty, without columns.
    explicit CEngPerfCompTable(const CPerfStoreReader* store);
};
