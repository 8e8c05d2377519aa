#pragma once
// The component tables a transmission reads its model data, automatic gears,
// converter losses and torque converter from. The configuration fills it from
// the program's data-file manager; tests and tools from tables of their own.
// The tables are only read.
class CTransmissionDataFile;
class CAutomaticGearDataFile;
class CConverterLossDataFile;
class CTorqueConverterDataFile;

struct CTransmissionTables {
    const CTransmissionDataFile& transmissions;
    const CAutomaticGearDataFile& automaticGears;
    const CConverterLossDataFile& converterLosses;
    const CTorqueConverterDataFile& torqueConverters;
};
