// A fresh installation: the shipped data/ folder loads every table with a
// failure mask of 0 and without a problem, keeps every record it ships, and
// holds every default component and every model, maker and code that the
// program's rules and advisory notes name.
#include "datafiles/address_data_file.h"
#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/axle_data_file.h"
#include "datafiles/converter_compatibility_data_file.h"
#include "datafiles/converter_loss_data_file.h"
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/driveline_data_file.h"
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
#include "datafiles/segment_data_file.h"
#include "datafiles/tire_data_file.h"
#include "datafiles/torque_converter_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "datafiles/user_data_file.h"
#include "foundation/constants.h"
#include "fueldata/fuel_data_data_file.h"
#include "shipped_data_set.h"

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

namespace {
namespace TORVANE_UNITY_ID {

namespace fs = std::filesystem;

using ShippedLoad = ShippedDataSet;

// Counts newlines and takes one off for the header, so a header and three records, four newlines
// in all, give 3. This needs a newline after the last record and no blank lines or line breaks
// inside quoted fields, since each newline counts as a record. An empty file gives -1, which no
// table's count can equal.
int CsvRecords(const fs::path& csv)
{
    const std::string text = ReadFileBytes(csv);
    return static_cast<int>(std::count(text.begin(), text.end(), '\n')) - 1;
}

// One row per shipped table. The two functions hide the concrete table class, so that tables of
// different types fit in one list and a test can loop over them.
struct ShippedTable {
    const char* csv; // relative to the data folder
    std::function<CDataFile&(CDataFileManager&)> table;
    std::function<int(CDataFileManager&)> count;
};

// The second argument is pasted after "m.", so it must be a whole call such as GetAxleDataFile().
// The explicit reference return type matters: without it the lambda would return the table by
// value instead of the manager's own.
#define SHIPPED(csv, member)                                                                                 \
    ShippedTable                                                                                             \
    {                                                                                                        \
        csv, [](CDataFileManager& m) -> CDataFile& { return m.member; },                                     \
            [](CDataFileManager& m) { return static_cast<int>(m.member.GetRecordCount()); }                  \
    }

// The list is built on the first call and shared by the tests that need it. A CSV added to the
// data folder needs a row here unless it is a leg's segment file; otherwise the test that walks
// the folder fails on it.
const std::vector<ShippedTable>& Shipped()
{
    static const std::vector<ShippedTable> tables = {
        SHIPPED("AutomaticGear.csv", GetAutomaticGearDataFile()),
        SHIPPED("Axle.csv", GetAxleDataFile()),
        SHIPPED("ConverterCompatibility.csv", GetConverterCompatibilityDataFile()),
        SHIPPED("ConverterLoss.csv", GetConverterLossDataFile()),
        SHIPPED("CPEngine.csv", GetCPEngineDataFile()),
        SHIPPED("Engine.csv", GetEngineDataFile()),
        SHIPPED("FuelMap.csv", GetFuelMapDataFile()),
        SHIPPED("Tire.csv", GetTireDataFile()),
        SHIPPED("TorqueConverter.csv", GetTorqueConverterDataFile()),
        SHIPPED("Transmission.csv", GetTransmissionDataFile()),
        SHIPPED("Driveline.csv", GetDrivelineDataFile()),
        SHIPPED("GearingRecommendation.csv", GetGearingRecommendationDataFile()),
        SHIPPED("Route Files/Route.csv", GetRouteDataFile()),
        SHIPPED("Route Files/Leg.csv", GetLegDataFile()),
        SHIPPED("Route Files/Path.csv", GetPathDataFile()),
        SHIPPED("Route Files/RouteNode.csv", GetRouteNodeDataFile()),
        SHIPPED("Route Files/RouteCategory.csv", GetRouteCategoryDataFile()),
        SHIPPED("Regen.csv", GetRegenDetailsDataFile()),
        SHIPPED("RegenTrigger.csv", GetRegenTriggerDataFile()),
        SHIPPED("RegenAccumulator.csv", GetRegenAccumulatorDataFile()),
        SHIPPED("RegenDosing.csv", GetRegenDosageDataFile()),
    };
    return tables;
}

TEST_F(ShippedLoad, EveryTableLoadsWithoutAProblemAndKeepsEveryRecord)
{
    // The mask covers the load as a whole; the loop below then names the table at fault through
    // its trace.
    EXPECT_EQ(Mask(), 0);
    for (const ShippedTable& shipped : Shipped()) {
        SCOPED_TRACE(shipped.csv);
        EXPECT_EQ(Problems(shipped.table(Manager())), "");
        // A file holding only its header would pass the comparison below as 0 against 0, so an
        // empty table is ruled out first.
        EXPECT_GT(shipped.count(Manager()), 0);
        EXPECT_EQ(shipped.count(Manager()), CsvRecords(DataDir() / shipped.csv))
            << "records dropped or refused";
    }
    // The fuel-map lines are the built-in ones: no FuelData.csv replaces them.
    EXPECT_FALSE(fs::exists(DataDir() / "FuelData.csv"));
    EXPECT_GT(Manager().GetFuelDataDataFile().GetCount(), 0);
}

// Works in two passes: first it collects the path of each CSV that a table or a leg record
// accounts for, then it walks the folder and looks each CSV up in that set. A misspelt or
// left-over file shows up as a path with a count of 0.
TEST_F(ShippedLoad, EveryShippedCsvBelongsToATableOrALeg)
{
    // Paths compare by their spelling, not by the file they lead to. The entries therefore have to
    // be built from the same folder prefix that the directory walk below starts from.
    std::set<fs::path> known;
    for (const ShippedTable& shipped : Shipped())
        known.insert(DataDir() / shipped.csv);
    CLegData leg;
    // GetRecord returns 0 as long as the index names a record, so the first other value ends the
    // loop. The other table scans here rely on the same convention.
    for (int i = 0; Manager().GetLegDataFile().GetRecord(leg, i) == 0; ++i)
        known.insert(RouteFolder() / (leg.m_LegFileName + ".csv"));
    // The walk has to be recursive because the route tables lie in a subfolder.
    for (const auto& entry : fs::recursive_directory_iterator(DataDir())) {
        if (entry.is_regular_file() && entry.path().extension() == ".csv") {
            EXPECT_EQ(known.count(entry.path()), 1u) << entry.path() << " is read by no table";
        }
    }
}

TEST_F(ShippedLoad, EveryLegLoadsItsSegmentFileWhole)
{
    // One object loads the legs in turn, so each load must replace the rows of the leg before;
    // rows left over would make the count below too high.
    CSegmentDataFile segment;
    CLegData leg;
    int legs = 0;
    for (int i = 0; Manager().GetLegDataFile().GetRecord(leg, i) == 0; ++i, ++legs) {
        SCOPED_TRACE(leg.m_LegFileName);
        EXPECT_EQ(CSegmentDataFile::LegFileNameProblem(leg.m_LegFileName), "");
        // The start-up load wrote every leg's cache from its CSV.
        EXPECT_TRUE(fs::is_regular_file(RouteFolder() / (leg.m_LegFileName + ".leg")));
        // Stops the test on a failed load, as the count below would then say nothing about this
        // leg. The problem text is only fetched once the check has failed, so it describes the
        // load just tried.
        ASSERT_EQ(segment.LoadLegFile(leg.m_LegFileName), 0) << Problems(segment);
        EXPECT_EQ(segment.GetCount(), CsvRecords(RouteFolder() / (leg.m_LegFileName + ".csv")));
    }
    EXPECT_GT(legs, 0);
}

// The two halves belong together: once no file name ends in "U.csv", the guest and the address it
// points to cannot have come from such a file in the data folder.
TEST_F(ShippedLoad, NoUserFileIsShippedAndTheTablesMakeTheGuest)
{
    for (const auto& entry : fs::recursive_directory_iterator(DataDir())) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.ends_with("U.csv")) << name;
    }
    CUserData guest;
    // Asserted because the checks below read the guest's address id, which means nothing if the
    // look-up failed.
    ASSERT_EQ(Manager().GetUserDataFile().GetUser(guest, "guest"), 0);
    EXPECT_EQ(guest.m_AddressId, 100);
    CAddressData address;
    EXPECT_EQ(Manager().GetAddressDataFile().GetAddress(address, guest.m_AddressId), 0);
}

TEST_F(ShippedLoad, ANewConfigurationFindsEachOfItsDefaults)
{
    CEngineDataFile& engines = Manager().GetEngineDataFile();
    const int latest = engines.GetMaxModelYear();
    // The newest year in the whole table must also be the newest for the default model. If another
    // model alone had a newer year, the look-up below would ask for a year the default model
    // lacks.
    ASSERT_EQ(engines.GetLatestModelYear(0, DEFAULT_ENGINE_MODEL), latest);
    CEngineData engine;
    engines.GetEngineForYearAndModel(engine, 0, latest, DEFAULT_ENGINE_MODEL);
    EXPECT_EQ(engine.m_Model, DEFAULT_ENGINE_MODEL);
    EXPECT_FALSE(engine.m_CruisePowerOnlyFlag);

    // The transmission component looks its record up by maker, gear count and
    // model, all exactly.
    CTransmissionData box;
    // The gear count is kept apart from the record because the scan goes on overwriting it. If
    // several records match, the last one counts; if none does, -1 goes into the look-up, a count
    // no gearbox has.
    int forwardGears = -1;
    for (int i = 0; Manager().GetTransmissionDataFile().GetRecord(box, i) == 0; ++i)
        if (box.m_Manufacturer == DEFAULT_TRANSMISSION_MANUFACTURER &&
            box.m_Model == DEFAULT_TRANSMISSION_MODEL)
            forwardGears = box.m_NForwardGears;
    ASSERT_EQ(Manager().GetTransmissionDataFile().GetTransmission(box, DEFAULT_TRANSMISSION_MANUFACTURER,
                                                                  forwardGears, DEFAULT_TRANSMISSION_MODEL),
              0);
    EXPECT_FALSE(box.m_Automatic);

    // A new tire is a low profile radial (type 2) of the default size; a new
    // axle set is a tandem (two drive axles) of the default maker.
    CTireData tire;
    // Only the type and the size are filled in, as the search key; the rest of the record keeps
    // its defaults.
    tire.m_Type = 2;
    tire.m_Model = DEFAULT_TIRE_SIZE;
    EXPECT_NE(Manager().GetTireDataFile().FindTire(tire), nullptr);
    EXPECT_TRUE(Manager().GetAxleDataFile().HasAxle(DEFAULT_AXLE_MANUFACTURER, 2));
    // The house maker has to offer both single and tandem drive axles, while the default maker is
    // only asked for the tandem.
    for (int driveAxles : {1, 2})
        EXPECT_TRUE(Manager().GetAxleDataFile().HasAxle(HOUSE_AXLE_MANUFACTURER, driveAxles)) << driveAxles;
}

// Engine models that the rules name: the automated schedule and the approval
// of the automated family ("VK11", "VK14", "VK14TC", "VK17"), the engine-speed
// bands ("WRN9") and the first-to-second gear step note ("KELMAR 50").
class NamedEngineModel : public ShippedDataSet, public ::testing::WithParamInterface<const char*> {};

// Runs once per model in the list below. Cruise-only ratings do not count, so a model with one
// standard and one cruise-only rating reaches 1 and fails.
TEST_P(NamedEngineModel, HasStandardRatings)
{
    CEngineData engine;
    int ratings = 0;
    for (int i = 0; Manager().GetEngineDataFile().GetRecord(engine, i) == 0; ++i)
        if (engine.m_Model == GetParam() && !engine.m_CruisePowerOnlyFlag)
            ++ratings;
    EXPECT_GE(ratings, 2);
}

INSTANTIATE_TEST_SUITE_P(ShippedLoad, NamedEngineModel,
                         ::testing::Values("VK11", "VK14", "VK14TC", "VK16", "VK17", "VX13", "VB11", "WRN9",
                                           "KELMAR 50"),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "KELMAR 50" becomes "KELMAR_50". The results must also
                             // stay distinct.
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// The automated family ("VX9" in the model) in each engine class and top gear
// (DA, OA, DB, OB), with the 12 steps of its fixed shift schedule; an
// electronic automatic by "Allison", which the top-gear engine-speed note
// treats apart.
TEST_F(ShippedLoad, TheTransmissionsTheRulesNameExist)
{
    // Collects the codes seen across the family. Repeats collapse, so the comparison at the end
    // fails exactly when a code is missing, and prints the ones found.
    std::set<std::string> classes;
    bool allison = false;
    CTransmissionData box;
    for (int i = 0; Manager().GetTransmissionDataFile().GetRecord(box, i) == 0; ++i) {
        if (box.m_Model.find("VX9") != std::string::npos) {
            SCOPED_TRACE(box.m_Model);
            EXPECT_EQ(box.m_NForwardGears, 12);
            EXPECT_FALSE(box.m_Automatic);
            EXPECT_TRUE(box.m_Electronic);
            for (const char* code : {"DA", "OA", "DB", "OB"})
                if (box.m_Model.find(code) != std::string::npos)
                    classes.insert(code);
        }
        // All three conditions must hold for the same record; once one has matched, the flag stays
        // true.
        allison = allison || (box.m_Manufacturer == "Allison" && box.m_Automatic && box.m_Electronic);
    }
    EXPECT_EQ(classes, (std::set<std::string>{"DA", "OA", "DB", "OB"}));
    EXPECT_TRUE(allison);
}

// Every rating type (certification region) and model years before the base
// map applies (2007), before DEF (2010) and after.
TEST_F(ShippedLoad, EveryRatingTypeAndEraHasRatings)
{
    CEngineDataFile& engines = Manager().GetEngineDataFile();
    std::set<int> years;
    CEngineData engine;
    for (int i = 0; engines.GetRecord(engine, i) == 0; ++i)
        years.insert(engine.m_ModelYear);
    for (int ratingType = 0; ratingType <= 8; ++ratingType) {
        // Tries the years in turn until one yields a rating. A runtime_error counts as no rating
        // for that year and the search goes on; an exception of another type is not caught here
        // and fails the test.
        const bool found = std::any_of(years.begin(), years.end(), [&](int year) {
            try {
                CEngineData out;
                engines.GetEngineForYear(out, ratingType, year);
                return true;
            } catch (const std::runtime_error&) {
                return false;
            }
        });
        EXPECT_TRUE(found) << "rating type " << ratingType;
    }
    // Must come before the lines below, which dereference the first and last elements. The set is
    // sorted, so these are the oldest and newest years.
    ASSERT_FALSE(years.empty());
    EXPECT_LT(*years.begin(), 2007);
    // The middle era needs its own search: the years 2004 and 2012 alone would satisfy the checks
    // on both ends but fail here.
    EXPECT_TRUE(std::any_of(years.begin(), years.end(), [](int y) { return y >= 2007 && y < 2010; }));
    EXPECT_GE(*years.rbegin(), 2010);
}

TEST_F(ShippedLoad, TheUrbanCategoriesHaveRoutes)
{
    // Checks both directions: the category record itself must exist, and at least one route must
    // refer to it.
    for (int category : {100, 101}) {
        CRouteCategoryData found;
        EXPECT_EQ(Manager().GetRouteCategoryDataFile().GetRouteCategory(found, category), 0) << category;
        int routes = 0;
        CRouteData route;
        // The comparison adds 1 for a route of this category and 0 for any other.
        for (int i = 0; Manager().GetRouteDataFile().GetRecord(route, i) == 0; ++i)
            routes += route.m_RouteCategoryId == category;
        EXPECT_GT(routes, 0) << category;
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
