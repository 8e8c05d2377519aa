// Damaged files of the transmission and converter tables, through the shared
// harness (damage_harness.h).
#include "datafiles/damage_harness.h"

#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/converter_compatibility_data_file.h"
#include "datafiles/converter_loss_data_file.h"
#include "datafiles/torque_converter_data_file.h"
#include "datafiles/transmission_data_file.h"

// Each specialisation ties a table class to the fixture whose files are damaged. They stand
// outside the unnamed namespace, because a template can be specialised only in a scope that
// encloses it, and before the suite is instantiated for their types.
template <> struct DamageCase<CTransmissionDataFile> {
    static constexpr const char* fixture = "transmission";
};
template <> struct DamageCase<CAutomaticGearDataFile> {
    static constexpr const char* fixture = "automatic-gear";
};
template <> struct DamageCase<CTorqueConverterDataFile> {
    static constexpr const char* fixture = "torque-converter";
};
template <> struct DamageCase<CConverterCompatibilityDataFile> {
    static constexpr const char* fixture = "converter-compatibility";
};
template <> struct DamageCase<CConverterLossDataFile> {
    static constexpr const char* fixture = "converter-loss";
};

namespace {
namespace TORVANE_UNITY_ID {

using TransmissionTables =
    ::testing::Types<CTransmissionDataFile, CAutomaticGearDataFile, CTorqueConverterDataFile,
                     CConverterCompatibilityDataFile, CConverterLossDataFile>;
// Runs each DamagedTable test once for each listed type, so a table added to the list needs a
// DamageCase of its own above.
INSTANTIATE_TYPED_TEST_SUITE_P(TransmissionTables, DamagedTable, TransmissionTables);

} // namespace TORVANE_UNITY_ID
} // namespace
