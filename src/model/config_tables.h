#pragma once
// The component tables a configuration reads: its engine's and transmission's
// tables and the converter compatibility data. The program's come from the
// data-file manager; tests and tools give tables of their own. Only read.
#include "model/engine_tables.h"
#include "model/transmission_tables.h"

class CConverterCompatibilityDataFile;

struct CConfigTables {
    CEngineTables engine;
    CTransmissionTables transmission;
    const CConverterCompatibilityDataFile& compatibility;
};

// The data-file manager's tables; without a manager (tools, tests that give
// none), empty tables, which hold no engine or transmission and allow no
// automatic transmission.
CConfigTables ProgramConfigTables();
