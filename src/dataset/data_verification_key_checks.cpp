// The primary-key checks of the data verification test: no two records of a
// table with the same key.
#include "dataset/data_verification_test.h"

#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/axle_data_file.h"
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "datafiles/gearing_recommendation_data_file.h"
#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/regen_data_file.h"
#include "datafiles/regen_details_data_file.h"
#include "datafiles/route_category_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/route_node_data_file.h"
#include "datafiles/tire_data_file.h"
#include "datafiles/torque_converter_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "dataset/data_verification_support.h"
#include "foundation/format.h"
#include "fueldata/fuel_data_data_file.h"

using namespace verification;

namespace {

// A record's later twins are listed one line each up to this many; the rest
// share one closing line with their count. A key repeated thousands of times
// (a row pasted over and over) would otherwise give a line for every pair of
// its copies, millions of them, and a report no one could read.
constexpr std::size_t LISTED_TWINS = 10;

// One block: each record's line, "pass, none" when no later record has its
// key, else a fail line for each later record that has it, the rest after
// LISTED_TWINS summed up in one. Every pair counts one error, listed or not.
// prefixes: each record's line start, with its key printed.
int keyBlock(CDataVerificationTest& test, const std::vector<std::string>& prefixes, const CLaterTwins& twins)
{
    // Kept in 64 bits because the pairs grow with the square of the copies: n records of one key
    // give n(n-1)/2 pairs, so 100,000 copies give 4,999,950,000, more than an int holds.
    std::int64_t errors = 0;
    // The block opens with a line break of its own, so a table without records still writes that
    // one blank line and adds no errors.
    std::string block = "\r\n";
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        const std::string& prefix = prefixes[i];
        const int position = static_cast<int>(i);
        // Each pair is seen once, from its earlier record. With keys A, B, A, A, record 0 has
        // twins 2 and 3, record 2 has twin 3, and records 1 and 3 have none: three errors. Record
        // 3 gets a pass line although its key is a duplicate, since its pairs were already
        // reported above.
        const std::span<const int> later = twins.Of(position);
        if (later.empty())
            block += prefix + PASS_NONE;
        // A single twin past the listed ones reads better on its own line.
        const std::size_t listed = later.size() > LISTED_TWINS + 1 ? LISTED_TWINS : later.size();
        // first() requires that listed not exceed the size, which both outcomes of the choice
        // above guarantee. With 11 twins all 11 get a line; with 12, ten do and the closing line
        // stands for the other two.
        for (const int j : later.first(listed))
            block += prefix + FormatC("fail, duplicate key found (indices %d and %d)\r\n", position, j);
        // Reached only with 12 or more twins, so later[listed] exists and differs from the last
        // one. If record 0 has twins 1 to 12, the line says 2 more times, indices 0 and 11, ...,
        // 12.
        if (listed < later.size())
            block += prefix +
                     FormatC("fail, duplicate key found %d more times (indices %d and %d, ..., %d)\r\n",
                             static_cast<int>(later.size() - listed), position, later[listed], later.back());
        // Adds the full number of twins rather than the lines written, so changing LISTED_TWINS
        // alters the report but not the error count.
        errors += static_cast<std::int64_t>(later.size());
    }
    // The whole table's block goes out in one call, after the loop; the string is moved because
    // nothing reads it afterwards.
    test.WriteResult(std::move(block));
    // The count becomes an int only here, after the last addition. A plain cast would not do:
    // 4,294,967,296 errors would turn into 0 and read as a clean table.
    return SaturatedCount(errors);
}

// The records are read by position (ReadByPosition) straight into their keys
// and line starts: keyOf gives the key compared (ExactKey), prefixOf the
// line's start with the key printed.
template <class Table, class KeyOf, class PrefixOf>
int primaryKeyCheck(CDataVerificationTest& test, const Table& table, KeyOf keyOf, PrefixOf prefixOf)
{
    using Record = typename Table::Record;
    // The element type is whatever keyOf returns, worked out at compile time without creating a
    // record, so each table can have a key of its own shape. keyOf must return by value, as a
    // vector cannot hold references.
    std::vector<decltype(keyOf(std::declval<const Record&>()))> keys;
    // Runs parallel to keys: entry i of both comes from the record at position i, and keyBlock
    // relies on that to pair a line start with its twins.
    std::vector<std::string> prefixes;
    // The count serves only to reserve memory; how many records are checked is decided by the read
    // loop below.
    keys.reserve(static_cast<std::size_t>(table.GetCount()));
    prefixes.reserve(static_cast<std::size_t>(table.GetCount()));
    // One object is reused for every read, so keys and line starts must hold their own copies of
    // what they take from it; a view into the record would change with the next read.
    Record record;
    // Reading goes on while GetRecord returns 0, one position after another from 0, so an index in
    // a fail line is the position to pass to GetRecord to see that record.
    for (int i = 0; table.GetRecord(record, i) == 0; ++i) {
        keys.push_back(keyOf(record));
        prefixes.push_back(prefixOf(record));
    }
    // The twins object is a temporary that lives until keyBlock has returned, so the spans taken
    // from it there stay valid.
    return keyBlock(test, prefixes, CLaterTwins(keys));
}

} // namespace

// --- Primary keys --------------------------------------------------------------

int CDataVerificationTest::CheckAutomaticGearPrimaryKeys()
{
    // Both fields make the key: transmission 5 may have gears 1 and 2, but gear 2 twice is a
    // duplicate.
    return primaryKeyCheck(
        *this, Manager().GetAutomaticGearDataFile(),
        [](const CAutomaticGearData& r) { return ExactKey(r.m_TransmissionNumber, r.m_Gear); },
        [](const CAutomaticGearData& r) {
            // The text ends in a comma and a space because keyBlock appends the verdict to it, as
            // in "Transmission Number = 5; Gear = 2, fail, duplicate key found (indices 3 and 7)".
            return FormatC("AutomaticGear, primary key check, Transmission Number = %d; Gear = %d, ",
                           r.m_TransmissionNumber, r.m_Gear);
        });
}

int CDataVerificationTest::CheckAxlePrimaryKeys()
{
    return primaryKeyCheck(
        *this, Manager().GetAxleDataFile(),
        [](const CAxleData& r) { return ExactKey(r.m_Manufacturer, r.m_NDriveAxles, r.m_Ratio); },
        [](const CAxleData& r) {
            // The ratio is printed to two decimals while the key takes the field itself: 3.551 and
            // 3.554 both show as 3.55, so lines that look alike need not mean equal keys.
            return FormatC("Axle, primary key check, Manufacturer = %s; NDriveAxle = %d; Ratio = %.2lf, ",
                           r.m_Manufacturer.c_str(), r.m_NDriveAxles, r.m_Ratio);
        });
}

int CDataVerificationTest::CheckCPEnginePrimaryKeys()
{
    return primaryKeyCheck(
        *this, Manager().GetCPEngineDataFile(),
        [](const CCPEngineData& r) { return ExactKey(r.m_CruiseRatingID); },
        [](const CCPEngineData& r) {
            return FormatC("CPEngine, primary key check, Cruise rating ID = %d, ", r.m_CruiseRatingID);
        });
}

int CDataVerificationTest::CheckEnginePrimaryKeys()
{
    return primaryKeyCheck(
        *this, Manager().GetEngineDataFile(), [](const CEngineData& r) { return ExactKey(r.m_EngineId); },
        [](const CEngineData& r) {
            return FormatC("Engine, primary key check, Engine ID = %d, ", r.m_EngineId);
        });
}

int CDataVerificationTest::CheckFuelDataPrimaryKeys()
{
    // One FuelDataId may have many records, one for each RPM; only the same pair twice is an
    // error.
    return primaryKeyCheck(
        *this, Manager().GetFuelDataDataFile(),
        [](const CFuelDataData& r) { return ExactKey(r.FuelDataId, r.RPM); },
        [](const CFuelDataData& r) {
            return FormatC("FuelData, primary key check, FuelData ID = %d; RPM = %d, ", r.FuelDataId, r.RPM);
        });
}

int CDataVerificationTest::CheckFuelMapPrimaryKeys()
{
    return primaryKeyCheck(
        *this, Manager().GetFuelMapDataFile(), [](const CFuelMapData& r) { return ExactKey(r.m_FuelMap); },
        [](const CFuelMapData& r) {
            return FormatC("FuelMap, primary key check, FuelMap = %s, ", r.m_FuelMap.c_str());
        });
}

int CDataVerificationTest::CheckRegenDetailsPrimaryKeys()
{
    return primaryKeyCheck(
        *this, Manager().GetRegenDetailsDataFile(),
        [](const CRegenDetailsData& r) {
            // All four fields must match, so records that differ only in the horsepower threshold
            // are separate keys.
            return ExactKey(r.m_Application, r.m_ModelYear, r.m_EngineType, r.m_HPThreshold);
        },
        [](const CRegenDetailsData& r) {
            // The two literals join into one format string, whose placeholders must stay in step
            // with the arguments: text, number, text, number.
            return FormatC(
                "RegenDetails, primary key check, Application = %s; Model year = %d; EngineType = %s; "
                "HpThreshold = %d, ",
                r.m_Application.c_str(), r.m_ModelYear, r.m_EngineType.c_str(), r.m_HPThreshold);
        });
}

int CDataVerificationTest::CheckRegenAccumulatorPrimaryKeys()
{
    return primaryKeyCheck(
        *this, Manager().GetRegenAccumulatorDataFile(),
        [](const CRegenAccumulatorData& r) { return ExactKey(r.m_AccumulatorID); },
        [](const CRegenAccumulatorData& r) {
            return FormatC("RegenAccumulator, primary key check, Accumulator ID = %d, ", r.m_AccumulatorID);
        });
}

int CDataVerificationTest::CheckRegenDosingPrimaryKeys()
{
    return primaryKeyCheck(
        *this, Manager().GetRegenDosageDataFile(),
        [](const CRegenDosageData& r) { return ExactKey(r.m_DosageID); },
        [](const CRegenDosageData& r) {
            // The report says Dosing where the table and its field say Dosage, so search the
            // report for the former.
            return FormatC("RegenDosing, primary key check, Dosing ID = %d, ", r.m_DosageID);
        });
}

int CDataVerificationTest::CheckRegenTriggerPrimaryKeys()
{
    return primaryKeyCheck(
        *this, Manager().GetRegenTriggerDataFile(),
        [](const CRegenTriggerData& r) { return ExactKey(r.m_TriggerID); },
        [](const CRegenTriggerData& r) {
            return FormatC("RegenTrigger, primary key check, Trigger ID = %d, ", r.m_TriggerID);
        });
}

int CDataVerificationTest::CheckTirePrimaryKeys()
{
    // Model and type form the key together, so one model may be listed under several types.
    return primaryKeyCheck(
        *this, Manager().GetTireDataFile(), [](const CTireData& r) { return ExactKey(r.m_Model, r.m_Type); },
        [](const CTireData& r) {
            // Only the model is printed, so records of one model with different types start alike;
            // the indices in a fail line tell them apart.
            return FormatC("Tire, primary key check, Model = %s, ", r.m_Model.c_str());
        });
}

int CDataVerificationTest::CheckTorqueConverterPrimaryKeys()
{
    return primaryKeyCheck(
        *this, Manager().GetTorqueConverterDataFile(),
        [](const CTorqueConverterData& r) { return ExactKey(r.m_ConverterNumber); },
        [](const CTorqueConverterData& r) {
            return FormatC("TorqueConverter, primary key check, Converter Number = %d, ",
                           r.m_ConverterNumber);
        });
}

int CDataVerificationTest::CheckTransmissionPrimaryKeys()
{
    return primaryKeyCheck(
        *this, Manager().GetTransmissionDataFile(),
        [](const CTransmissionData& r) {
            return ExactKey(r.m_Manufacturer, r.m_Model, r.m_TransmissionNumber);
        },
        [](const CTransmissionData& r) {
            // The arguments follow the order of this text, with the number before the model, not
            // the order of the fields in the key.
            return FormatC("Transmission, primary key check, Manufacturer = %s; Transmission Number = %d; "
                           "Model = %s, ",
                           r.m_Manufacturer.c_str(), r.m_TransmissionNumber, r.m_Model.c_str());
        });
}

int CDataVerificationTest::CheckLegPrimaryKeys()
{
    return primaryKeyCheck(
        *this, Manager().GetLegDataFile(), [](const CLegData& r) { return ExactKey(r.m_LegId); },
        [](const CLegData& r) { return FormatC("Leg, primary key check, Leg ID = %d, ", r.m_LegId); });
}

int CDataVerificationTest::CheckPathPrimaryKeys()
{
    // The path index needs to be unique only within its route: index 0 may occur under routes 1
    // and 2, but not twice under route 1.
    return primaryKeyCheck(
        *this, Manager().GetPathDataFile(),
        [](const CPathData& r) { return ExactKey(r.m_RouteId, r.m_PathIndex); },
        [](const CPathData& r) {
            return FormatC("Path, primary key check, Route ID = %d; Path Index = %d, ", r.m_RouteId,
                           r.m_PathIndex);
        });
}

int CDataVerificationTest::CheckRoutePrimaryKeys()
{
    return primaryKeyCheck(
        *this, Manager().GetRouteDataFile(), [](const CRouteData& r) { return ExactKey(r.m_RouteId); },
        [](const CRouteData& r) {
            return FormatC("Route, primary key check, Route ID = %d, ", r.m_RouteId);
        });
}

int CDataVerificationTest::CheckRouteCategoryPrimaryKeys()
{
    return primaryKeyCheck(
        *this, Manager().GetRouteCategoryDataFile(),
        [](const CRouteCategoryData& r) { return ExactKey(r.m_RouteCategoryId); },
        [](const CRouteCategoryData& r) {
            return FormatC("RouteCategory, primary key check, RouteCategory ID = %d, ", r.m_RouteCategoryId);
        });
}

int CDataVerificationTest::CheckRouteNodePrimaryKeys()
{
    // Only the ID is compared, so two nodes alike in everything else pass as long as their IDs
    // differ.
    return primaryKeyCheck(
        *this, Manager().GetRouteNodeDataFile(),
        [](const CRouteNodeData& r) { return ExactKey(r.m_RouteNodeId); },
        [](const CRouteNodeData& r) {
            return FormatC("RouteNode, primary key check, RouteNode ID = %d, ", r.m_RouteNodeId);
        });
}

int CDataVerificationTest::CheckGearingRecommendationPrimaryKeys()
{
    return primaryKeyCheck(
        *this, Manager().GetGearingRecommendationDataFile(),
        [](const CGearingRecommendationData& r) { return ExactKey(r.m_GearingRecommendationId); },
        [](const CGearingRecommendationData& r) {
            // The table's label is written here as two words, unlike the run-together labels of
            // the other checks, which matters when searching the report.
            return FormatC("Gearing Recommendation, primary key check, Gearing Recommendation Id = %d, ",
                           r.m_GearingRecommendationId);
        });
}
