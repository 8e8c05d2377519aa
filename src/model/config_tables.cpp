/*
 * Chooses the set of tables that a configuration reads: those of the data-file manager if there is
 * one, otherwise a shared set of default-constructed tables. The choice is made anew on every
 * call, so a result obtained before a manager existed does not switch over to its tables.
 */
#include "model/config_tables.h"

#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/converter_compatibility_data_file.h"
#include "datafiles/converter_loss_data_file.h"
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "datafiles/torque_converter_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "dataset/data_file_manager.h"
#include "foundation/services.h"
#include "fueldata/fuel_data_data_file.h"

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
    // The nested braces follow the member order of CConfigTables: engine, transmission,
    // compatibility.
    if (const CDataFileManager* manager = GetDataFileManager()) {
        return {{manager->GetEngineDataFile(), manager->GetCPEngineDataFile(), manager->GetFuelMapDataFile(),
                 manager->GetFuelDataDataFile()},
                {manager->GetTransmissionDataFile(), manager->GetAutomaticGearDataFile(),
                 manager->GetConverterLossDataFile(), manager->GetTorqueConverterDataFile()},
                manager->GetConverterCompatibilityDataFile()};
    }
    // Static because CConfigTables holds a reference to the compatibility table, which would
    // dangle if the tables were local to the call.
    static const EmptyTables empty;
    return {{empty.engines, empty.cruisePairs, empty.fuelMaps, empty.fuelData},
            {empty.transmissions, empty.automaticGears, empty.converterLosses, empty.torqueConverters},
            empty.compatibility};
}
