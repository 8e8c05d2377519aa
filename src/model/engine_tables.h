#pragma once
// The component tables an engine reads its ratings and fuel maps from. The
// configuration fills it from the program's data-file manager; tests and
// tools from tables of their own. The tables are only read.
class CEngineDataFile;
class CCPEngineDataFile;
class CFuelMapDataFile;
class CFuelDataDataFile;

struct CEngineTables {
    const CEngineDataFile& engines;
    const CCPEngineDataFile& cruisePairs;
    const CFuelMapDataFile& fuelMaps;
    const CFuelDataDataFile& fuelData;
};
