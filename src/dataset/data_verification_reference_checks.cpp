// The foreign-key, gearing-recommendation and enumeration checks of the data
// verification test: every reference leads to a record, and every code is
// one of its values.
#include "dataset/data_verification_test.h"

#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/converter_loss_data_file.h"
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
#include "datafiles/transmission_data_file.h"
#include "dataset/data_verification_support.h"
#include "foundation/constants.h"
#include "foundation/format.h"
#include "fueldata/fuel_data_data_file.h"

#include <unordered_map>

using namespace verification;

// The fail lines' formats are this file's own literals, handed down to the
// passes that fill them in.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

namespace {

// One pass of a reference check, its own block: each child's line, "pass,
// none" when present says its reference has a record, else failOf's text.
// Only a check's first pass begins with an empty line.
enum class PASS { FIRST, LATER };

// Runs one foreign-key pass over the child rows. The caller gives three callables: present looks
// the reference up, prefixOf writes the start of the line and failOf its end. The prefix has no
// line end of its own, so the text from failOf must finish with "\r\n", as the callers' texts do.
// Children are neither sorted nor merged: two rows with the same bad reference give two fail lines
// and count as two errors.
template <class Record, class Present, class PrefixOf, class FailOf>
int referencePass(CDataVerificationTest& test, PASS pass, const std::vector<Record>& children,
                  Present present, PrefixOf prefixOf, FailOf failOf)
{
    // A check with several passes hands in FIRST once and LATER afterwards, so its blocks follow
    // each other without a gap. With no children, the block written is just this start: an empty
    // line, or nothing at all.
    std::string block = pass == PASS::FIRST ? "\r\n" : "";
    int errors = 0;
    for (const Record& child : children) {
        block += prefixOf(child);
        if (present(child)) {
            block += PASS_NONE;
            continue;
        }
        block += failOf(child);
        ++errors;
    }
    // The whole pass goes out in one call, and block is moved from, so nothing may read it after
    // this.
    test.WriteResult(std::move(block));
    return errors;
}

// One line per listed field of each record, in field order: "pass, none"
// when allowed says so, else failOf's text for the field's value.
struct ENUMERATED_FIELD {
    const char* failFormat; // takes the value, %d
    // A plain function pointer, so a lambda in a field table must not capture anything; otherwise
    // it would not convert.
    bool (*allowed)(int value);
};

// Checks several int fields of each record in a single block, unlike referencePass, which needs
// one pass per reference. The array is taken by reference so that N comes from the table itself:
// adding an entry to a caller's FIELDS is enough to have it checked. The member pointers must
// belong to the Record type of the table handed in.
template <class Table, class PrefixOf, std::size_t N>
int enumerationCheck(CDataVerificationTest& test, const Table& table, PrefixOf prefixOf,
                     const std::pair<int Table::Record::*, ENUMERATED_FIELD> (&fields)[N])
{
    int errors = 0;
    std::string block = "\r\n";
    for (const auto& record : ReadByPosition(table)) {
        // Built once per record and repeated for each field. A pass line does not name its field,
        // so only the order of the entries in fields tells which one it stands for.
        const std::string prefix = prefixOf(record);
        for (const auto& [member, field] : fields) {
            const int value = record.*member;
            if (field.allowed(value)) {
                block += prefix + PASS_NONE;
                continue;
            }
            block += prefix + FormatC(field.failFormat, value);
            // Counts fields, not records: a record with two bad values adds 2.
            ++errors;
        }
    }
    test.WriteResult(std::move(block));
    return errors;
}

// Accepts each combination of the four lowest bits, the empty one included: 0 and 15 pass, 16
// fails because it needs a fifth bit, and negative values fail.
bool isVehicleTypeSet(int value)
{
    return value >= 0 && value <= 15;
}
// Shared by the CPEngine and Engine tables, so a change of range here changes both checks. Zero is
// not a rating: 0 and 5 fail, 1 and 4 pass.
bool isRating(int value)
{
    return value >= 1 && value <= 4;
}

} // namespace

// --- Foreign keys --------------------------------------------------------------

int CDataVerificationTest::CheckAutomaticGearForeignKeys()
{
    // The parent keys are gathered into a set before the pass, so each child costs one lookup
    // instead of a search through the parent table. The lambda below holds this set by reference,
    // which is enough because referencePass has finished with it when it returns.
    const auto transmissions = ValuesOf(ReadByPosition(Manager().GetTransmissionDataFile()),
                                        &CTransmissionData::m_TransmissionNumber);
    return referencePass(
        *this, PASS::FIRST, ReadByPosition(Manager().GetAutomaticGearDataFile()),
        [&](const CAutomaticGearData& r) { return transmissions.contains(r.m_TransmissionNumber); },
        [](const CAutomaticGearData& r) {
            return FormatC("AutomaticGear, foreign key check, Transmission Number = %d; Gear = %d, ",
                           r.m_TransmissionNumber, r.m_Gear);
        },
        [](const CAutomaticGearData&) {
            // Needs no number of its own, since the prefix of the same line already shows the
            // Transmission Number that was looked up.
            return std::string("fail, foreign key 'Transmission Number' not present in parent table\r\n");
        });
}

// Works as the automatic gear check does, against the same parent keys, but the prefix carries
// only the transmission number. Several loss rows of one transmission therefore give identical
// lines, told apart only by their order.
int CDataVerificationTest::CheckConverterLossForeignKeys()
{
    const auto transmissions = ValuesOf(ReadByPosition(Manager().GetTransmissionDataFile()),
                                        &CTransmissionData::m_TransmissionNumber);
    return referencePass(
        *this, PASS::FIRST, ReadByPosition(Manager().GetConverterLossDataFile()),
        [&](const CConverterLossData& r) { return transmissions.contains(r.m_TransmissionNumber); },
        [](const CConverterLossData& r) {
            return FormatC("ConverterLoss, foreign key check, Transmission Number = %d, ",
                           r.m_TransmissionNumber);
        },
        [](const CConverterLossData&) {
            return std::string("fail, foreign key 'Transmission Number' not present in parent table\r\n");
        });
}

// Each row refers to the engine table twice, so the rows are walked in two passes: first all
// cruise engines, then all rated engines. A row with both references missing counts as two errors.
int CDataVerificationTest::CheckCPEngineForeignKeys()
{
    const auto engines = ValuesOf(ReadByPosition(Manager().GetEngineDataFile()), &CEngineData::m_EngineId);
    const auto cruisePower = ReadByPosition(Manager().GetCPEngineDataFile());
    // The member pointer selects which reference this pass reads, and the same one feeds the
    // lookup, the prefix and the fail text. The Engine ID in the prefix is thus the engine
    // referred to, and it changes between the two passes.
    const auto pass = [&](PASS which, int CCPEngineData::*reference, const char* failFormat) {
        return referencePass(
            *this, which, cruisePower, [&](const CCPEngineData& r) { return engines.contains(r.*reference); },
            [&](const CCPEngineData& r) {
                return FormatC("CPEngine, foreign key check, Engine ID = %d, ", r.*reference);
            },
            [&](const CCPEngineData& r) { return FormatC(failFormat, r.*reference); });
    };
    // The passes are separate statements because each one writes its block as it runs. Joined in a
    // single sum, C++ would leave their order open, and the LATER block could come out before the
    // FIRST.
    int errors = pass(PASS::FIRST, &CCPEngineData::m_CruiseEngineID,
                      "fail, foreign key 'Cruise Engine Id' %d not present in parent table\r\n");
    errors += pass(PASS::LATER, &CCPEngineData::m_RatedEngineID,
                   "fail, foreign key 'Rated Engine Id' %d not present in parent table\r\n");
    return errors;
}

// Checks the base and the advance fuel map of each engine in two passes. The references are
// strings here, so the fail formats take %s. The maps that serve as parents here are themselves
// the children in CheckFuelMapForeignKeys, which follows the chain on to the fuel data.
int CDataVerificationTest::CheckEngineForeignKeys()
{
    const auto mapRecords = ReadByPosition(Manager().GetFuelMapDataFile());
    const auto maps = ValuesOf(mapRecords, &CFuelMapData::m_FuelMap);
    const auto engines = ReadByPosition(Manager().GetEngineDataFile());
    // "NONE", exactly so, names no map; the search stops at the first map
    // record, so it passes only when there is one.
    const auto pass = [&](PASS which, std::string CEngineData::*reference, const char* failFormat) {
        return referencePass(
            *this, which, engines,
            [&](const CEngineData& r) {
                // With a single map "A" in the table, "A" and "NONE" pass, while "none" and "B"
                // fail. With an empty map table even "NONE" fails, which is why the records are
                // tested for emptiness and not just the set.
                return maps.contains(r.*reference) || (!mapRecords.empty() && r.*reference == KEY_NONE);
            },
            [](const CEngineData& r) {
                return FormatC("Engine, foreign key check, Engine ID = %d, ", r.m_EngineId);
            },
            [&](const CEngineData& r) { return FormatC(failFormat, (r.*reference).c_str()); });
    };
    int errors = pass(PASS::FIRST, &CEngineData::m_FuelMapBase,
                      "fail, foreign key 'FuelMap Base' %s not present in parent table\r\n");
    errors += pass(PASS::LATER, &CEngineData::m_FuelMapAdv,
                   "fail, foreign key 'FuelMap Advance' %s not present in parent table\r\n");
    return errors;
}

int CDataVerificationTest::CheckFuelMapForeignKeys()
{
    const auto fuelData =
        ValuesOf(ReadByPosition(Manager().GetFuelDataDataFile()), &CFuelDataData::FuelDataId);
    return referencePass(
        *this, PASS::FIRST, ReadByPosition(Manager().GetFuelMapDataFile()),
        [&](const CFuelMapData& r) { return fuelData.contains(r.m_FuelDataId); },
        [](const CFuelMapData& r) {
            return FormatC("FuelMap, foreign key check, FuelMap = %s, ", r.m_FuelMap.c_str());
        },
        [](const CFuelMapData& r) {
            // The prefix names the fuel map, so the fuel data number that was not found has to
            // appear here.
            return FormatC("fail, foreign key 'FuelData ID' %d not present in parent table\r\n",
                           r.m_FuelDataId);
        });
}

// Only the regen details rows are children; trigger, accumulator and dosage tables are parents.
// Each parent gets a pass of its own over the same details rows, so one row can add up to 3
// errors.
int CDataVerificationTest::CheckRegenForeignKeys()
{
    CDataFileManager& m = Manager();
    const auto details = ReadByPosition(m.GetRegenDetailsDataFile());
    // The parent set is a parameter because each reference leads to a different table. The set
    // must hold the keys that match the reference passed beside it; both are plain ints, so the
    // compiler would not notice a mix-up.
    const auto pass = [&](PASS which, const std::unordered_set<int>& parents,
                          int CRegenDetailsData::*reference, const char* failFormat) {
        return referencePass(
            *this, which, details, [&](const CRegenDetailsData& r) { return parents.contains(r.*reference); },
            [](const CRegenDetailsData& r) {
                // These four fields together say which row is meant; the ID that failed comes only
                // in the fail text.
                return FormatC(
                    "Regen, foreign key check, Application = %s; Model year = %d; EngineType = %s; "
                    "HpThreshold = %d, ",
                    r.m_Application.c_str(), r.m_ModelYear, r.m_EngineType.c_str(), r.m_HPThreshold);
            },
            [&](const CRegenDetailsData& r) { return FormatC(failFormat, r.*reference); });
    };
    // The set from ValuesOf is a temporary that lasts until this whole statement ends. That covers
    // the pass, which keeps only a reference to it; the two passes below rely on the same.
    int errors = pass(
        PASS::FIRST, ValuesOf(ReadByPosition(m.GetRegenTriggerDataFile()), &CRegenTriggerData::m_TriggerID),
        &CRegenDetailsData::m_TriggerID, "fail, foreign key 'Trigger ID' %d not present in parent table\r\n");
    errors += pass(
        PASS::LATER,
        ValuesOf(ReadByPosition(m.GetRegenAccumulatorDataFile()), &CRegenAccumulatorData::m_AccumulatorID),
        &CRegenDetailsData::m_AccumulatorID,
        "fail, foreign key 'Accumulator ID' %d not present in parent table\r\n");
    errors += pass(
        PASS::LATER, ValuesOf(ReadByPosition(m.GetRegenDosageDataFile()), &CRegenDosageData::m_DosageID),
        &CRegenDetailsData::m_DosageID, "fail, foreign key 'Dosage ID' %d not present in parent table\r\n");
    return errors;
}

// Both ends of a leg refer to the route node table, so one set serves both passes. A leg from node
// 1 to node 9, when only node 1 exists, passes in the origin block and fails in the destination
// block.
int CDataVerificationTest::CheckLegForeignKeys()
{
    const auto nodes =
        ValuesOf(ReadByPosition(Manager().GetRouteNodeDataFile()), &CRouteNodeData::m_RouteNodeId);
    const auto legs = ReadByPosition(Manager().GetLegDataFile());
    const auto pass = [&](PASS which, int CLegData::*reference, const char* failFormat) {
        return referencePass(
            *this, which, legs, [&](const CLegData& r) { return nodes.contains(r.*reference); },
            [](const CLegData& r) { return FormatC("Leg, foreign key check, Leg ID = %d, ", r.m_LegId); },
            [&](const CLegData& r) { return FormatC(failFormat, r.*reference); });
    };
    int errors = pass(PASS::FIRST, &CLegData::m_OriginId,
                      "fail, foreign key 'Origin ID' %d not present in parent table\r\n");
    errors += pass(PASS::LATER, &CLegData::m_DestinationId,
                   "fail, foreign key 'Destination ID' %d not present in parent table\r\n");
    return errors;
}

// Legs are the parents here, having been the children in the check above. One line is written per
// path row, so a leg used by several rows appears several times.
int CDataVerificationTest::CheckPathForeignKeys()
{
    const auto legs = ValuesOf(ReadByPosition(Manager().GetLegDataFile()), &CLegData::m_LegId);
    return referencePass(
        *this, PASS::FIRST, ReadByPosition(Manager().GetPathDataFile()),
        [&](const CPathData& r) { return legs.contains(r.m_LegId); },
        [](const CPathData& r) { return FormatC("Path, foreign key check, Leg ID = %d, ", r.m_LegId); },
        [](const CPathData& r) {
            return FormatC("fail, foreign key 'Leg ID' %d not present in parent table\r\n", r.m_LegId);
        });
}

// Three passes over the routes: two against the nodes and one against the categories.
int CDataVerificationTest::CheckRouteForeignKeys()
{
    CDataFileManager& m = Manager();
    const auto routes = ReadByPosition(m.GetRouteDataFile());
    const auto pass = [&](PASS which, const std::unordered_set<int>& parents, int CRouteData::*reference,
                          const char* failFormat) {
        return referencePass(
            *this, which, routes, [&](const CRouteData& r) { return parents.contains(r.*reference); },
            [](const CRouteData& r) {
                return FormatC("Route, foreign key check, Route ID = %d, ", r.m_RouteId);
            },
            [&](const CRouteData& r) { return FormatC(failFormat, r.*reference); });
    };
    // Kept in a variable because the origin and destination passes both read it; the category set
    // is used once and is built in its call.
    const auto nodes = ValuesOf(ReadByPosition(m.GetRouteNodeDataFile()), &CRouteNodeData::m_RouteNodeId);
    int errors = pass(PASS::FIRST, nodes, &CRouteData::m_OriginId,
                      "fail, foreign key 'Origin ID' %d not present in parent table\r\n");
    errors += pass(PASS::LATER, nodes, &CRouteData::m_DestinationId,
                   "fail, foreign key 'Destination ID' %d not present in parent table\r\n");
    errors +=
        pass(PASS::LATER,
             ValuesOf(ReadByPosition(m.GetRouteCategoryDataFile()), &CRouteCategoryData::m_RouteCategoryId),
             &CRouteData::m_RouteCategoryId,
             "fail, foreign key 'Route Category ID' %d not present in parent table\r\n");
    return errors;
}

// The line's second number is the type in the gearing record the search last
// read: the engine's own when found; the first gearing record's when the
// engine's type is -1 (no recommendation), which ends the search there
// without an error; and, when the search ran off the end, the record's reset
// value -1. An engine of type -1 fails when there is no gearing record at all.
int CDataVerificationTest::CheckGearingRecommendationForeignKeys()
{
    constexpr int NO_RECOMMENDATION = -1;
    const auto gearing = ReadByPosition(Manager().GetGearingRecommendationDataFile());
    // Includes whatever types the gearing records hold, and is empty when there are no records, so
    // every engine then reaches the fail branch below.
    const auto types = ValuesOf(gearing, &CGearingRecommendationData::m_GearingRecommendationType);
    const auto prefix = [](int engineType, int gearingType) {
        return FormatC("Gearing Recommendation, foreign key check, Gearing Recommendation Type = %d; "
                       "Engine Type = %d, ",
                       engineType, gearingType);
    };
    std::string block = "\r\n";
    int errors = 0;
    for (const CEngineData& engine : ReadByPosition(Manager().GetEngineDataFile())) {
        const int type = engine.m_GearingRecommendationType;
        // Must stay ahead of the lookup: if a gearing record itself had type -1, the engine would
        // otherwise be reported as found instead of ignored. The emptiness test also guards the
        // front() call in the next line.
        if (!gearing.empty() && type == NO_RECOMMENDATION) {
            block += prefix(type, gearing.front().m_GearingRecommendationType) + PASS_IGNORED;
            continue;
        }
        // With gearing types 3, 3 and 5, an engine of type 5 passes and shows 5 and 5, one of type
        // -1 is ignored and shows -1 and 3, and one of type 7 fails and shows 7 and -1. Only the
        // last counts as an error.
        if (types.contains(type)) {
            block += prefix(type, type) + PASS_NONE;
            continue;
        }
        block += prefix(type, CGearingRecommendationData().m_GearingRecommendationType) +
                 FormatC("fail, foreign key 'Gearing Recommendation Type' %d not present in parent table\r\n",
                         type);
        ++errors;
    }
    WriteResult(std::move(block));
    return errors;
}

// A type's Performance values are the same for each of its records, so each
// type's set is found once.
int CDataVerificationTest::CheckGearingRecommendationPerformance()
{
    const auto gearing = ReadByPosition(Manager().GetGearingRecommendationDataFile());
    std::unordered_map<int, unsigned> performancesOfType; // bit p set: a record of Performance p
    // Values outside 0 to 2 are left out, which keeps the shift valid for negative numbers and
    // limits the mask to three bits. Records of Performance 0 and 2 give 1 | 4 = 5; a repeated
    // value changes nothing.
    for (const CGearingRecommendationData& r : gearing)
        if (r.m_Performance >= 0 && r.m_Performance <= 2)
            performancesOfType[r.m_GearingRecommendationType] |= 1u << r.m_Performance;
    std::string block = "\r\n";
    int errors = 0;
    // A second walk, since a type's mask is complete only after all its records were read. The
    // verdict is repeated for each record, so an incomplete type with two records counts as two
    // errors.
    for (const CGearingRecommendationData& r : gearing) {
        const std::string prefix =
            FormatC("Gearing Recommendation, Performance 0/1/2 check, Gearing Recommendation Type = %d; "
                    "Engine Type = %d, ",
                    r.m_GearingRecommendationId, r.m_GearingRecommendationType);
        // A type whose records all lie outside 0 to 2 has no entry yet; operator[] adds one with
        // the value 0, which leads to a fail line with three zeros.
        const unsigned found = performancesOfType[r.m_GearingRecommendationType];
        if (found == 0b111) {
            block += prefix + PASS_NONE;
            continue;
        }
        // Turns the mask back into one flag per Performance value: a mask of 5 prints 1, 0, 1, so
        // the zero marks the value that is missing.
        block += prefix + FormatC("fail, Performance 0 = %d, Perf1 = %d, Perf2 = %d\r\n", found & 1u ? 1 : 0,
                                  found & 2u ? 1 : 0, found & 4u ? 1 : 0);
        ++errors;
    }
    WriteResult(std::move(block));
    return errors;
}

// --- Enumerations --------------------------------------------------------------

int CDataVerificationTest::CheckCPEngineEnumerations()
{
    // The order of the entries is the order of the lines for each record. Cert runs from 1 to 7
    // here but to 8 in the engine table, so the two ranges cannot be merged as isRating is.
    static const std::pair<int CCPEngineData::*, ENUMERATED_FIELD> FIELDS[] = {
        {&CCPEngineData::m_VehType, {"fail, bitfield value 'Type' %d is not valid\r\n", isVehicleTypeSet}},
        {&CCPEngineData::m_Rating, {"fail, enumeration value 'Rating' %d is not valid\r\n", isRating}},
        {&CCPEngineData::m_Cert,
         {"fail, enumeration value 'Cert' %d is not valid\r\n", [](int v) { return v >= 1 && v <= 7; }}},
    };
    return enumerationCheck(
        *this, Manager().GetCPEngineDataFile(),
        [](const CCPEngineData& r) {
            return FormatC("CPEngine, enumeration check, Cruise rating ID = %d, ", r.m_CruiseRatingID);
        },
        FIELDS);
}

// Gives four lines per engine. An engine with VehType 3, Fuel Type 3, Rating 4 and Cert 8 fails
// only on the fuel type and adds one error.
int CDataVerificationTest::CheckEngineEnumerations()
{
    // Fuel types: the two entries of the table of valid fuel types.
    static const std::pair<int CEngineData::*, ENUMERATED_FIELD> FIELDS[] = {
        {&CEngineData::m_VehType, {"fail, bitfield value 'VehType' %d is not valid\r\n", isVehicleTypeSet}},
        {&CEngineData::m_FuelType,
         {"fail, enumeration value 'Fuel Type' %d is not valid\r\n", [](int v) { return v == 1 || v == 2; }}},
        {&CEngineData::m_Rating, {"fail, enumeration value 'Rating' %d is not valid\r\n", isRating}},
        {&CEngineData::m_Cert,
         {"fail, enumeration value 'Cert' %d is not valid\r\n", [](int v) { return v >= 1 && v <= 8; }}},
    };
    return enumerationCheck(
        *this, Manager().GetEngineDataFile(),
        [](const CEngineData& r) {
            return FormatC("Engine, enumeration check, Engine ID = %d, ", r.m_EngineId);
        },
        FIELDS);
}

int CDataVerificationTest::CheckTireEnumerations()
{
    // One field, so one line per tire. Unlike the ratings, 0 is a valid value: 0 to 4 pass, -1 and
    // 5 fail.
    static const std::pair<int CTireData::*, ENUMERATED_FIELD> FIELDS[] = {
        {&CTireData::m_Type,
         {"fail, enumeration value 'Type' %d is not valid\r\n", [](int v) { return v >= 0 && v <= 4; }}},
    };
    return enumerationCheck(
        *this, Manager().GetTireDataFile(),
        [](const CTireData& r) {
            return FormatC("Tire, enumeration check, Model = %s, ", r.m_Model.c_str());
        },
        FIELDS);
}
