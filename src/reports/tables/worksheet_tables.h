#pragma once
// The blocks of the blank interview worksheet that an engineer fills in by
// hand with the customer: fourteen small tables whose every cell is a text.
// "BOX" draws a check box, "---" a line to write on, " " nothing; the only
// texts that depend on anything are the unit labels, taken from the units a
// table is built with. Each constructor builds its table whole.
//
// Shape shared by all: a hidden row-heading column, texts printed as they are
// (value format 6), labels right-aligned and boxes, rules and units
// left-aligned. Two heading lines whose first carries the block's title on
// the last column and "???" on every other one, so that the title is centred
// over the whole block; the customer block has no heading lines at all.
#include "foundation/data_table.h"
#include "foundation/unit_settings.h"

#include <memory>
#include <vector>

// Places count labelled check boxes in pairs of columns of rowsPerPair rows:
// id i goes to row i % rowsPerPair of pair i / rowsPerPair, its text with ":"
// in the pair's first column and "BOX" in its second; an id of 0 leaves both
// cells " ".
void LayoutCheckBoxes(CDataTable& table, const unsigned* ids, int count, int rowsPerPair);

class CCustomerTable : public CDataTable {
public:
    CCustomerTable();
};

class CVehicleTypeTable : public CDataTable {
public:
    CVehicleTypeTable();
};

// The tables built with units label their rules in them; without units they
// label them in US customary units.
class CPreferencesTable : public CDataTable {
public:
    explicit CPreferencesTable(const CUnitSettings* units);
};

class CVehicleConfigTable : public CDataTable {
public:
    explicit CVehicleConfigTable(const CUnitSettings* units);
};

class CTiresTable : public CDataTable {
public:
    CTiresTable();
};

class CEngineTable : public CDataTable {
public:
    explicit CEngineTable(const CUnitSettings* units);
};

class CTransmissionTable : public CDataTable {
public:
    CTransmissionTable();
};

class CAccessoriesTable : public CDataTable {
public:
    explicit CAccessoriesTable(const CUnitSettings* units);
};

class CAxlesTable : public CDataTable {
public:
    CAxlesTable();
};

class CRoadSurfaceTable : public CDataTable {
public:
    CRoadSurfaceTable();
};

class CTerrainTable : public CDataTable {
public:
    CTerrainTable();
};

class CPerformanceReportTable : public CDataTable {
public:
    CPerformanceReportTable();
};

class CSimulationReportTable : public CDataTable {
public:
    CSimulationReportTable();
};

class CNotesTable : public CDataTable {
public:
    CNotesTable();
};

// The fourteen blocks in the order the worksheet prints them: customer,
// vehicle type, preferences, vehicle configuration, tires, engine,
// transmission, accessories and axles on its first page, road surface,
// terrain, performance reports, simulation reports and notes on its second.
enum WORKSHEET_TABLE : int {
    WS_CUSTOMER,
    WS_VEHICLE_TYPE,
    WS_PREFERENCES,
    WS_VEHICLE_CONFIG,
    WS_TIRES,
    WS_ENGINE,
    WS_TRANSMISSION,
    WS_ACCESSORIES,
    WS_AXLES,
    WS_ROAD_SURFACE,
    WS_TERRAIN,
    WS_PERFORMANCE_REPORTS,
    WS_SIMULATION_REPORTS,
    WS_NOTES,
    WORKSHEET_TABLE_COUNT
};

// All fourteen, indexed by WORKSHEET_TABLE, the unit-bearing ones in units.
std::vector<std::unique_ptr<CDataTable>> MakeWorksheetTables(const CUnitSettings& units);
