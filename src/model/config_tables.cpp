#include "model/config_tables.h"

#include "foundation/services.h"
#include "fueldata/data_file_manager.h"

namespace {

struct EmptyTables {
    CEngineDataFile engines;
    CCPEngineDataFile cruisePairs;
    CFuelMapDataFile fuelMaps;
    CFuelDataDataFile fuelData;
    CTransmissionDataFile transmissions;
    CAutomaticGearDataFile automaticGears;
    CConverterLossDataFile converterLosses;
    CTorqueConverterDataFile torqueConverters;
    CConverterCompatibilityDataFile compatibility;
};

} // namespace

CConfigTables ProgramConfigTables()
{
    if (const CDataFileManager* manager = GetDataFileManager()) {
        return {{manager->m_EngineDataFile, manager->m_CPEngineDataFile, manager->m_FuelMapDataFile,
                 manager->m_FuelDataDataFile},
                {manager->m_TransmissionDataFile, manager->m_AutomaticGearDataFile,
                 manager->m_ConverterLossDataFile, manager->m_TorqueConverterDataFile},
                manager->m_ConverterCompatibilityDataFile};
    }
    static const EmptyTables empty;
    return {{empty.engines, empty.cruisePairs, empty.fuelMaps, empty.fuelData},
            {empty.transmissions, empty.automaticGears, empty.converterLosses, empty.torqueConverters},
            empty.compatibility};
}
