#pragma once
// The constant-speed fuel economy result (type 3): the economy of the vehicle
// cruising on a level road in the two highest forward gears, against speed,
// one block per gear, with notes on the economy at the vehicle speed limit
// and at the highest speed the vehicle can hold.
//
// Columns (internal / display twin): speed 0 / 1 (mile/h), engine r/min 2,
// fuel economy 3 / 4 (mile/gal); 5 to 10 hold nothing and stay hidden. The
// chart reads columns 0 and 3 and splits the gears by the row headings.
//
// An engine without an advanced fuel map has no economy to show: its
// economy cells hold the text "***" (the chart reads them as 0) and a note
// says why.
#include "performance/result_frame.h"

#include <cstdint>

class CConfig;

class CFuelEconTable : public CResultTable {
public:
    explicit CFuelEconTable(const CConfig& config);

    using CDataTable::AddRow;
    // Appends the row of one speed (mile/h) in forward step gear.
    void AddRow(const CConfig& config, int gear, double speed, double density, double ratio, double revs);
    // Rebuilds the notes in the current user's units; run before each unit pass.
    void AddNotes(const CConfig& config);
    // Fills the display twins in the current user's units and hides the rest.
    void ConvertUnits();

    // The notes, then the unit pass.
    void PrepareForDisplay(const CConfig& config) override;
};
