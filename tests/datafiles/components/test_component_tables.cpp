// The driveline, tire and regeneration tables on their fixtures: layout, the
// round trip through cache and CSV, and damaged files (the shared harness).
#include "datafiles/damage_harness.h"
#include "datafiles/table_harness.h"

#include "datafiles/driveline_data_file.h"
#include "datafiles/regen_data_file.h"
#include "datafiles/regen_details_data_file.h"
#include "datafiles/tire_data_file.h"

#include <string>
#include <vector>

// Supplies the per-table facts with which two shared typed test suites run over six component
// tables. DamageCase names the fixture for the damaged-file suite, and TableCase adds the expected
// name, count, size and header for the round-trip suite. Both suites take their types from the one
// ComponentTables list. Each specialization has to stand above the instantiation that uses it,
// which is why the file goes through the tables twice.
template <> struct DamageCase<CDrivelineDataFile> {
    static constexpr const char* fixture = "driveline";
};
template <> struct DamageCase<CTireDataFile> {
    static constexpr const char* fixture = "tire";
};
// The four regen tables name one and the same fixture, so a change to it reaches all four in both
// suites.
template <> struct DamageCase<CRegenDetailsDataFile> {
    static constexpr const char* fixture = "regen";
};
template <> struct DamageCase<CRegenTriggerDataFile> {
    static constexpr const char* fixture = "regen";
};
template <> struct DamageCase<CRegenAccumulatorDataFile> {
    static constexpr const char* fixture = "regen";
};
template <> struct DamageCase<CRegenDosageDataFile> {
    static constexpr const char* fixture = "regen";
};

namespace {
namespace TORVANE_UNITY_ID {

using ComponentTables =
    ::testing::Types<CDrivelineDataFile, CTireDataFile, CRegenDetailsDataFile, CRegenTriggerDataFile,
                     CRegenAccumulatorDataFile, CRegenDosageDataFile>;
// Google Test numbers the instances by their place in the type list, so the driveline table is 0
// and the dosage table 5. Reordering the list renames the tests.
INSTANTIATE_TYPED_TEST_SUITE_P(ComponentTables, DamagedTable, ComponentTables);

} // namespace TORVANE_UNITY_ID
} // namespace

// --- Layout and round trip (the shared harness) ------------------------------------

template <> struct TableCase<CDrivelineDataFile> {
    static constexpr const char* name = "Driveline";
    static constexpr bool hasUserFile = true;
    static constexpr const char* fixture = "driveline";
    static constexpr int count = 5;
    static constexpr int size = 86;
    // Written with a space after each comma, unlike the other five headers.
    static constexpr const char* header = "Manufacturer, Model, MDT";
};
template <> struct TableCase<CTireDataFile> {
    static constexpr const char* name = "Tire";
    static constexpr bool hasUserFile = true;
    static constexpr const char* fixture = "tire";
    static constexpr int count = 5;
    static constexpr int size = 28;
    static constexpr const char* header = "Type,Model,Size,LoadedRadius";
};
template <> struct TableCase<CRegenDetailsDataFile> {
    static constexpr const char* name = "Regen";
    static constexpr bool hasUserFile = true;
    static constexpr const char* fixture = "regen";
    static constexpr int count = 7;
    static constexpr int size = 72;
    // The last three columns bear the names that open the trigger, accumulator and dosage headers
    // below.
    static constexpr const char* header =
        "Application,ModelYear,EngineType,HPThreshold,TriggerID,AccumulatorID,DosageID";
};
template <> struct TableCase<CRegenTriggerDataFile> {
    static constexpr const char* name = "RegenTrigger";
    static constexpr bool hasUserFile = true;
    static constexpr const char* fixture = "regen";
    static constexpr int count = 5;
    static constexpr int size = 28;
    static constexpr const char* header = "TriggerID,TriggerHours,TriggerMiles,TriggerFuel";
};
template <> struct TableCase<CRegenAccumulatorDataFile> {
    static constexpr const char* name = "RegenAccumulator";
    static constexpr bool hasUserFile = true;
    static constexpr const char* fixture = "regen";
    static constexpr int count = 3;
    static constexpr int size = 52;
    static constexpr const char* header = "AccumulatorID,Time,Mile,Fuel,UrbanTime,UrbanMile,UrbanFuel";
};
template <> struct TableCase<CRegenDosageDataFile> {
    // The name says RegenDosing while the class and the columns say Dosage, so it cannot be worked
    // out from the class name.
    static constexpr const char* name = "RegenDosing";
    static constexpr bool hasUserFile = true;
    static constexpr const char* fixture = "regen";
    static constexpr int count = 3;
    static constexpr int size = 36;
    static constexpr const char* header = "DosageID,TimeInRegen,FuelDosage,UrbanTimeInRegen,UrbanFuelDosage";
};

namespace {
namespace TORVANE_UNITY_ID {

// The alias is found here because this block reopens the same unnamed namespace and the same inner
// one as above. The prefix may be used again, since it is joined to a different suite's name.
INSTANTIATE_TYPED_TEST_SUITE_P(ComponentTables, TableRoundTrip, ComponentTables);

} // namespace TORVANE_UNITY_ID
} // namespace
